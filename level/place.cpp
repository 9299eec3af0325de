// Placement tests and random spots. Each test is written over a level passed
// in; the forms without a level ask the current one.
#include "combat/collision.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Proposals findranrecpos makes, each in a freshly drawn room, before it gives up and reports no
// spot.
constexpr int kRecTries = 100;
// Point draws per search; a search whose draws all land in walls still returns its last draw, so
// the caller gets a point that may lie in a wall.
constexpr int kPointTries = 1000;

// Up to 1000 points a block inside room r of lev, the first in no wall; the
// last one when none is free.
Vector2 findpointinroom(const x1scr &lev, size_t r) {
    const Rectangle R = lev.recs[r];
    Vector2 v{};
    for (int t = 0; t < kPointTries; t++) {
        // The point starts one block in from the room's left and top edges and ranges over the
        // room's size less b2.
        v.x = R.x + b + rF32(0, R.width - b2);
        v.y = R.y + b + rF32(0, R.height - b2);
        if (checkV2WallsLev(v, lev)) break;
    }
    return v;
}

size_t ranroom(const x1scr &lev) {
    // Any room may be drawn, room 0 (the start) included.
    return static_cast<size_t>(rInt(0, static_cast<int64_t>(lev.recs.size())));
}

}  // namespace

bool checkaddetc(Rectangle rec, const x1scr &lev) {
    for (const xtile &t : lev.etc)
        if (CheckCollisionRecs(rec, t.rec)) return false;
    return true;
}

// A spot for an inner tile must be clear of walls and not touch the hero; props and doors are not
// asked here.
bool checkaddtilerecInner(Rectangle rec, const x1scr &lev) {
    if (!checkRecWalls(rec, lev)) return false;
    return checkRecPlayer(rec);
}

bool checkRecEtc(Rectangle rec) { return checkaddetc(rec, levels[levNum]); }

bool checkRecDoors(Rectangle rec, const x1scr &lev) {
    for (const Rectangle &d : lev.doors)
        if (CheckCollisionRecs(rec, d)) return false;
    return true;
}

bool checkRecDoors(Rectangle rec) { return checkRecDoors(rec, levels[levNum]); }

// True when rec does not touch the hero's rectangle.
bool checkRecPlayer(Rectangle rec) { return !CheckCollisionRecs(rec, pl.rec); }

xfoundrec findranrecpos(Rectangle rec) {
    const x1scr &lev = levels[levNum];
    Rectangle found = rec;
    for (int t = 0; t < kRecTries; t++) {
        const Rectangle R = lev.recs[ranroom(lev)];
        // The proposal keeps half a block inside the room on both sides: room x 100, width 400,
        // rec width 50 and b 32 give x in [116, 434).
        found.x = rF32(R.x + b / 2, R.x + R.width - rec.width - b / 2);
        found.y = rF32(R.y + b / 2, R.y + R.height - rec.height - b / 2);
        // Accepted as soon as checkRecSolid and checkRecWalls both pass; doors, props and the hero
        // are not tested.
        if (checkRecSolid(found, lev) && checkRecWalls(found, lev)) return {found, true};
    }
    // After 100 failures the last proposal comes back with found false, so callers must check
    // found before using rec.
    return {found, false};
}

Vector2 findRanCntinRoom(Rectangle rec) {
    Vector2 v{};
    for (int t = 0; t < kPointTries; t++) {
        // Unlike findpointinroom, this keeps half a block from the edges of the rectangle given
        // and tests the walls of the current level.
        v.x = rec.x + b / 2 + rF32(0, rec.width - b);
        v.y = rec.y + b / 2 + rF32(0, rec.height - b);
        if (checkV2Walls(v)) break;
    }
    return v;
}

Vector2 findRanCntLev(const x1scr &lev) { return findpointinroom(lev, ranroom(lev)); }

Vector2 findRanCnt() { return findRanCntLev(levels[levNum]); }

Vector2 findRanCntLevTreasureRoom(const x1scr &lev) {
    size_t r = ranroom(lev);
    // When roll6 exceeds 3, room 0 replaces the drawn room, so treasure room points lean toward
    // room 0.
    if (roll6() > 3) r = 0;
    return findpointinroom(lev, r);
}
