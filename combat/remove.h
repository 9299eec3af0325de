// Removal of finished things, the ageing of effects and two small drawing
// helpers. Finished effects, props, floor items and enemies are only marked
// `off` where they finish; rem deletes the marked entries later.
#pragma once

#include <cstdint>

#include "raylib.h"

// Deletes the entries marked off of one list, keeping the others' order:
// 1 the effects, 2 the props, 3 the floor items, 4 the enemies (only while no
// effect runs). Any other number does nothing.
void rem(int64_t num);
// Ages every effect by one unpaused frame and ends those older than a minute.
void upfxclear();
// rec jittered by up to dist in x, then in y.
Rectangle brec(Rectangle rec, float dist);
Rectangle blrec(Rectangle rec, float amount);
