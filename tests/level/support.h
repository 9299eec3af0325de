// Shared set-up of the level tests: the game started headless once, and
// helpers that look at a built level.
#pragma once

#include <cstdint>
#include <vector>

#include "level/level.h"

// Puts the level sequence back to a fresh run: no level played yet, no boss
// level, no map, store room locked, hero at the centre.
void freshrun();
// Puts the hero at the centre with his rectangles, as the stairs do.
void freshrunhero();
// Builds the level after display level `from` with a fixed seed.
void buildafter(int64_t from, uint64_t seed);

// Which rooms and whether the stairs the hero can walk to from where he
// stands, against the walls that never move (moving blocks and crates left
// out), and whether he can step off the rooms' floor into the void (a gap in
// the outer walls).
struct xreach {
    std::vector<bool> rooms;
    bool stairs = false;
    bool leaves = false;
};
xreach floodfill(const x1scr &lev);

// Pairs (i, j), i < j, of rectangles that overlap.
int64_t countoverlaps(const std::vector<Rectangle> &recs);
