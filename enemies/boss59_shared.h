// What bosses 5 to 9 share of a boss's frame: its one step a frame, its
// strip steps, its aim, its random course and the shots it leaves.
#pragma once

#include <cstdint>

#include "content/enemies.h"
#include "content/weapons.h"
#include "raylib.h"

enum class xbossblock { none, hero, wall };

// Moves the boss's body by its step when that is clear of the hero and the
// walls, carrying its pictures along and telling the hittable copy; otherwise
// says what stood in the way and leaves it where it was.
xbossblock stepboss();
// One strip step: forward along the right strip, backward along the left.
void stepbossstrip(int64_t right, int64_t left);
// The boss's step aimed at the hero's centre at speed spd.
void aimboss(float spd);
// A random step within spd on each axis, x drawn first.
void turnboss();
// A boss shot of side `side` centred `b` beside the body's middle on the side
// the boss faces, its body the middle half; only nm, img, rec, crec, spd and
// dmg are set.
xweap makebossshot(const char *nm, Rectangle img, float side, float spd, int64_t dmg);
// The middle of the boss's body.
Vector2 findbossmiddle();
