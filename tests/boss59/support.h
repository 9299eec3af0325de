// Shared set-up of the tests of bosses 5 to 9: the game started headless
// once, a boss level forced to one boss through the kill list, the hero put
// where a test wants him, and single boss turns or the real frame loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/weapons.h"
#include "raylib.h"

// Nothing paused or shown, a hero who cannot die, no shots or effects.
void calmboss();
// The boss level of boss `num` (5 to 9), built from `seed`: every other boss
// is on the kill list. The hero stands where the level put him.
void buildboss(int64_t num, uint64_t seed);
// The hero's centre at p, his rectangles and the view on him.
void heroat(Vector2 p);
// One turn of the boss's own state machine (not the whole boss update), the
// frame counter moved on first as the loop would.
void turn(int n = 1);
// One frame of the real loop.
void frame(int n = 1);
// Enemy shots of kind nm appended since the last call (fresh ones are told by
// a mark the game never sets).
std::vector<xweap> freshshots(const std::string &nm);
// Forgets every shot seen so far.
void forgetshots();
