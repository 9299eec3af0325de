// What bosses 5 to 9 share beyond the boss frame's helpers: a random course,
// the strip step by facing, and shots leaving from the side the boss faces.
#pragma once

#include <cstddef>
#include <string>

#include "content/weapons.h"
#include "raylib.h"

// A random step within boss.spd on each axis, x drawn first.
void turnboss();
// One step of the walk: backward along the left strip while the boss faces
// left, else forward along the right one.
void upbossstrip(size_t right, size_t left);
// The point a block beside the middle of the boss's body, on the side it faces.
Vector2 findbossmuzzle();
// A boss shot of the given side centred on the muzzle, its body the middle
// half; spd and dmg set, the course left to the caller.
xweap makemuzzleshot(const std::string &nm, Rectangle img, float side, float spd, int64_t dmg);
