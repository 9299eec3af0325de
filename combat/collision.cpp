/*
 * Free-space queries against the current level (levels[levNum]) or a level passed in, built on
 * three private scans of a tile list: any overlap, any overlap with a solid tile, and a point
 * inside any tile. The checks that walk several lists return false at the first blocker.
 * finddropside is the one query with side effects: it pushes an effect into fx and may post a
 * message.
 */
#include "combat/collision.h"

#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// Indexes levels with levNum unchecked; every query without a level parameter goes through here,
// so levNum must name a loaded level.
const x1scr &cur() { return levels[levNum]; }

// True when rec overlaps none of the tiles, solid or not; an empty list is always clear.
bool clearOfTiles(Rectangle rec, const std::vector<xtile> &tiles) {
    for (const xtile &t : tiles)
        if (CheckCollisionRecs(rec, t.rec)) return false;
    return true;
}

bool clearOfSolid(Rectangle rec, const std::vector<xtile> &tiles) {
    for (const xtile &t : tiles)
        if (t.solid && CheckCollisionRecs(rec, t.rec)) return false;
    return true;
}

// The reverse sense of the rectangle scans: true means the point is inside a tile, so its callers
// negate it.
bool pointInTiles(Vector2 v2, const std::vector<xtile> &tiles) {
    for (const xtile &t : tiles)
        if (CheckCollisionPointRec(v2, t.rec)) return true;
    return false;
}

}  // namespace

bool checkRecWalls(Rectangle rec, const x1scr &lev) { return clearOfTiles(rec, lev.walls); }
bool checkRecWalls(Rectangle rec) { return checkRecWalls(rec, cur()); }

// rec is taken by value, so the step is tested without moving the caller's box.
bool checkRecMoveWalls(Rectangle rec, float dirX, float dirY) {
    rec.x += dirX;
    rec.y += dirY;
    return checkRecWalls(rec);
}

bool checkRecSolid(Rectangle rec, const x1scr &lev) { return clearOfSolid(rec, lev.etc); }
bool checkRecSolid(Rectangle rec) { return checkRecSolid(rec, cur()); }

// Unlike checkRecSolid, this names the prop that blocked so the caller can act on it; the 0
// returned when clear is not an index.
xcanmove checkRecEtcSolid(Rectangle rec) {
    const std::vector<xtile> &etc = cur().etc;
    for (size_t j = 0; j < etc.size(); j++)
        if (etc[j].solid && CheckCollisionRecs(rec, etc[j].rec)) return {false, static_cast<int64_t>(j)};
    return {true, 0};
}

bool checkRecChests(Rectangle rec, const x1scr &lev) {
    for (const xchst &c : lev.chst)
        if (CheckCollisionRecs(rec, c.crec)) return false;
    return true;
}
bool checkRecChests(Rectangle rec) { return checkRecChests(rec, cur()); }

bool checkItemItem(Rectangle rec) {
    for (const xitm &i : cur().itm)
        if (CheckCollisionRecs(rec, i.rec)) return false;
    return true;
}

bool checkWeapWeap(Rectangle rec) {
    for (const xweap &w : cur().weaps)
        if (CheckCollisionRecs(rec, w.rec)) return false;
    return true;
}

// Only numType 1 skips a prop, and only etc[num]; any other numType tests every solid prop.
bool checkRecWallsChestsEtcSolid(Rectangle rec, int64_t num, int64_t numType) {
    const x1scr &lev = cur();
    if (!checkRecWalls(rec, lev)) return false;
    for (size_t j = 0; j < lev.etc.size(); j++) {
        if (numType == 1 && static_cast<int64_t>(j) == num) continue;
        if (lev.etc[j].solid && CheckCollisionRecs(rec, lev.etc[j].rec)) return false;
    }
    return checkRecChests(rec, lev);
}

bool checkmoveblok(const xtile &blok, int64_t num) {
    const x1scr &lev = cur();
    // The step tested is the step the wall takes, frame time and all: a
    // wall tested without it would end a fraction of a pixel inside the hero.
    Rectangle moved = blok.rec;
    if (blok.dirX != 0) moved.x += blok.dirX + delta;
    if (blok.dirY != 0) moved.y += blok.dirY + delta;
    // walls[num] is the block itself, which would always overlap its own moved box.
    for (size_t j = 0; j < lev.walls.size(); j++)
        if (static_cast<int64_t>(j) != num && CheckCollisionRecs(moved, lev.walls[j].rec)) return false;
    if (!checkRecChests(moved, lev)) return false;
    if (!checkRecSolid(moved, lev)) return false;
    // A wall that already covers the hero (a revive or a teleport set him
    // down on the world centre as it passed) moves on and leaves him; turned
    // back by him at every step it would hold him fast for good.
    return CheckCollisionRecs(blok.rec, pl.crec) || !CheckCollisionRecs(moved, pl.crec);
}

bool checkV2WallsLev(Vector2 v2, const x1scr &lev) { return !pointInTiles(v2, lev.walls); }
bool checkV2Walls(Vector2 v2) { return checkV2WallsLev(v2, cur()); }

bool checkV2water(Vector2 v2) {
    for (const xtile &t : cur().etc)
        if (t.nm == "water" && CheckCollisionPointRec(v2, t.rec2)) return false;
    return true;
}

bool checkV2inRooms(Vector2 v2) {
    for (const Rectangle &r : cur().recs)
        if (CheckCollisionPointRec(v2, r)) return true;
    return false;
}

bool checkV2chest(Vector2 v2) {
    const x1scr &lev = cur();
    if (lev.chst.empty()) return true;
    return !CheckCollisionPointRec(v2, lev.chst[0].rec);
}

Rectangle finddropside(Rectangle rec, int64_t msgonoff) {
    const float w = rec.width;
    // Left first, then round clockwise.
    const float offs[8][2] = {{-w, 0}, {-w, -w}, {0, -w}, {w, -w}, {w, 0}, {w, w}, {0, w}, {-w, w}};
    for (const auto &o : offs) {
        Rectangle place = rec;
        place.x += o[0];
        place.y += o[1];
        // Only walls are tested; a prop or chest may still lie on the place chosen.
        if (!checkRecWalls(place)) continue;
        xfx f;
        f.nm = "summonitem";
        f.img = anm[108].rec;
        // The effect's box starts b before the drop place and is b2 larger in each dimension.
        f.rec = {place.x - b, place.y - b, place.width + b2, place.height + b2};
        fx.push_back(f);
        if (msgonoff == 1) admsg("extra loot drop > luck", MAGENTA);
        return place;
    }
    return blankRec;
}
