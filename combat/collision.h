// The shared collision queries against a level: yes-or-no questions about a
// rectangle or a point, true when the place is free (checkV2inRooms alone
// answers true for a point inside a room). Each is written once over a level
// passed in; the forms without a level ask the current one.
#pragma once

#include <cstdint>

#include "raylib.h"
#include "level/level.h"

bool checkRecWalls(Rectangle rec, const x1scr &lev);
bool checkRecWalls(Rectangle rec);
bool checkRecMoveWalls(Rectangle rec, float dirX, float dirY);
bool checkRecSolid(Rectangle rec, const x1scr &lev);
bool checkRecSolid(Rectangle rec);

// (false, index of the first solid prop overlapped) or (true, 0).
struct xcanmove {
    bool canmove;
    int64_t num;
};
xcanmove checkRecEtcSolid(Rectangle rec);

bool checkRecChests(Rectangle rec, const x1scr &lev);
bool checkRecChests(Rectangle rec);
bool checkItemItem(Rectangle rec);
bool checkWeapWeap(Rectangle rec);
// Walls, then solid props (with numType 1 leaving out etc[num], the crate being
// pushed), then chests.
bool checkRecWallsChestsEtcSolid(Rectangle rec, int64_t num, int64_t numType);
// Whether the moving block walls[num] may take its next step.
bool checkmoveblok(const xtile &blok, int64_t num);
bool checkV2Walls(Vector2 v2);
bool checkV2WallsLev(Vector2 v2, const x1scr &lev);
bool checkV2water(Vector2 v2);
bool checkV2inRooms(Vector2 v2);
// Outside the level's first chest; a level without a chest is clear.
bool checkV2chest(Vector2 v2);

// The first of the eight places around rec (offset by its width) that is free
// of walls, with a "summonitem" effect there (and, with msgonoff 1, the luck
// message); the zero rectangle when none is.
Rectangle finddropside(Rectangle rec, int64_t msgonoff);
// The never-written zero rectangle callers compare finddropside's answer with.
inline constexpr Rectangle blankRec{0, 0, 0, 0};
