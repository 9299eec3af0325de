// Checks shared by the boss arena and treasure room tests: both lie on the
// block grid that starts at the hall's top-left corner.
#pragma once

#include <string>
#include <vector>

#include "level/level.h"

// A fill over the block grid from the hero's block, stepping to all eight
// neighbours (so a gap at a corner counts), stopped by the walls that never
// move. `leaked` names the first block reached outside every room.
struct xclosed {
    std::string leaked;
    std::vector<bool> rooms;  // rooms whose blocks were reached
    int64_t blocks = 0;
};
xclosed checkclosed(const x1scr &lev);

// Failures of the shared wall and floor invariants: a wall inside a room, two
// walls on one place, a wall off the grid, a floor outside the rooms, a room
// block without its floor.
std::vector<std::string> checkwallsfloors(const x1scr &lev);

// The side room touches the hall along its whole length on side 1..4 (0 when
// on none), ending at least a block before the hall's far end.
int64_t findhallside(Rectangle hall, Rectangle rec);

// Failures of the side rooms (recs[1] on): each against a side of the hall,
// `along` blocks along it and `deep` blocks away from it (inclusive bounds),
// its corners inside bossBordRec, none overlapping another.
std::vector<std::string> checksiderooms(const x1scr &lev, float alongLo, float alongHi, float deepLo, float deepHi);

// Which room wholly holds rec; -1 when none.
int64_t findroomof(const x1scr &lev, Rectangle rec);
