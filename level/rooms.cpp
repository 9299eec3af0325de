// The room tree of a regular level, its doors, floor tiles and ring walls.
#include <algorithm>

#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Full-opacity white: the tint that every tile made by maketile starts with.
const Color kWhite{255, 255, 255, 255};

// Tries at hanging rooms on the tree; a tree that still has room 0 alone
// afterwards is grown anew, and after that many failures room 1 is hung on
// room 0's right side by hand.
constexpr int kTreeTries = 100;
constexpr int kTreeRegrows = 20;

// Appends `rec` as room k, where k is the room count before the push, and cuts its door into room
// `parent` on `side`. recs, inf and dbg hold one entry per room, room 0 included, so they stay
// index-parallel. doors and doornums gain one entry only for rooms added here, so doors[i] belongs
// to room doornums[i].
void addroom(x1scr &lev, Rectangle rec, int64_t w, int64_t h, int64_t parent, int64_t side) {
    const int64_t k = static_cast<int64_t>(lev.recs.size());
    lev.doors.push_back(makedoor(side, lev.recs[static_cast<size_t>(parent)], rec));
    lev.doornums.push_back(k);
    lev.recs.push_back(rec);
    xinf in;
    in.num = k;
    in.numW = w;
    in.numH = h;
    // numW/numH keep the size in units of b, and W/H keep the same size scaled by b.
    in.W = static_cast<float>(w) * b;
    in.H = static_cast<float>(h) * b;
    in.cnt = makecnt(rec);
    lev.inf.push_back(in);
    lev.dbg.push_back({parent, side});
}

// Each call starts from empty vectors, so a failed tree leaves nothing behind. Room 0 is centred
// on cnt and is 5 to 14 units on a side. Up to kTreeTries draws then try to hang 11 to 24 more
// rooms, each 5 to 14 units on a side, on a random existing room.
void growtree(x1scr &lev) {
    lev.recs.clear();
    lev.inf.clear();
    lev.dbg.clear();
    lev.doors.clear();
    lev.doornums.clear();

    const int64_t w0 = rInt(0, 10) + 5;
    const int64_t h0 = rInt(0, 10) + 5;
    const float fw0 = static_cast<float>(w0) * b;
    const float fh0 = static_cast<float>(h0) * b;
    lev.recs.push_back({cnt.x - fw0 / 2, cnt.y - fh0 / 2, fw0, fh0});
    // Room 0 starts visible and gets no door; its dbg entry {0, 0} names no parent and no side.
    xinf in0;
    in0.vis = true;
    lev.inf.push_back(in0);
    lev.dbg.push_back({0, 0});

    int64_t wanted = rInt(0, 14) + 11;
    for (int t = 0; t < kTreeTries && wanted > 0; t++) {
        // While room 0 is alone, its size comes from w0/h0; after that, the parent's size is read
        // back from its rectangle.
        int64_t g = 0, wB = w0, hB = h0;
        if (lev.recs.size() > 1) {
            g = rInt(0, static_cast<int64_t>(lev.recs.size()));
            wB = static_cast<int64_t>(lev.recs[static_cast<size_t>(g)].width / b);
            hB = static_cast<int64_t>(lev.recs[static_cast<size_t>(g)].height / b);
        }
        const int64_t a = rInt(0, 10);
        const int64_t c = rInt(0, 10);
        const int64_t w = a + 5, h = c + 5;
        const int64_t s = rInt(0, 4) + 1;
        const Rectangle p = lev.recs[static_cast<size_t>(g)];
        Rectangle rec{0, 0, static_cast<float>(w) * b, static_cast<float>(h) * b};
        // Side 1 places the room above the parent, 3 below, 2 to its right and 4 to its left. The
        // offset r - a - 3 runs from -(a+3) to wB-3 units, so the new room shares at least two
        // units of the parent's side. Example: wB = 10, a = 4 (width 9) gives offsets -7..7; at -7
        // the room spans -7..2, sharing units 0..2.
        if (s == 1 || s == 3) {
            const int64_t r = rInt(0, wB + a + 1);
            rec.x = p.x + static_cast<float>(r - a - 3) * b;
            rec.y = s == 1 ? p.y - rec.height : p.y + static_cast<float>(hB) * b;
        } else {
            const int64_t r = rInt(0, hB + c + 1);
            rec.y = p.y + static_cast<float>(r - c - 3) * b;
            rec.x = s == 2 ? p.x + static_cast<float>(wB) * b : p.x - rec.width;
        }
        // Under raylib's strict comparison, rooms that only touch do not collide, so a room flush
        // against its parent passes. Only overlaps and rooms leaving inRec fail.
        if (checkrecaddto1scr(rec, lev.recs)) {
            addroom(lev, rec, w, h, g, s);
            wanted--;
        }
    }
}

// Removes every wall that overlaps a door.
void opendoors(x1scr &lev) {
    // Runs after all walls exist, so every wall tile under a door rectangle is gone, including
    // tiles that a neighbouring room's ring laid.
    std::erase_if(lev.walls, [&](const xtile &t) { return overlapsany(t.rec, lev.doors); });
}

}  // namespace

// A b by b tile at (x, y) with a fade drawn between fadeLo and fadeHi and a random second colour.
xtile maketile(Rectangle img, float x, float y, float fadeLo, float fadeHi) {
    xtile t;
    t.img = img;
    t.rec = {x, y, b, b};
    t.color = kWhite;
    t.fade = rF32(fadeLo, fadeHi);
    t.col2 = ranCol();
    return t;
}

// An empty list never overlaps, so the first room added to an empty vector always passes this
// test.
bool overlapsany(Rectangle rec, const std::vector<Rectangle> &recs) {
    for (const Rectangle &r : recs)
        if (CheckCollisionRecs(rec, r)) return true;
    return false;
}

// Lays one tile per b step from each room's top-left corner; a room whose size is a whole number
// of b gets exactly numW × numH tiles.
void makefloortiles(x1scr &lev, Rectangle img) {
    for (const Rectangle &r : lev.recs)
        for (float y = r.y; y < r.y + r.height; y += b)
            for (float x = r.x; x < r.x + r.width; x += b)
                lev.floors.push_back(maketile(img, x, y, 0.04f, 0.08f));
}

// All four corners must lie in `bound`; for axis-aligned rectangles, that means `rec` lies inside
// `bound`.
bool checkcornersin(Rectangle rec, Rectangle bound) {
    const Vector2 corners[4] = {{rec.x, rec.y},
                                {rec.x + rec.width, rec.y},
                                {rec.x + rec.width, rec.y + rec.height},
                                {rec.x, rec.y + rec.height}};
    for (const Vector2 &v : corners)
        if (!CheckCollisionPointRec(v, bound)) return false;
    return true;
}

// Overlap is tested first, then containment in inRec; the room must pass both.
bool checkrecaddto1scr(Rectangle rec, const std::vector<Rectangle> &recs) {
    if (overlapsany(rec, recs)) return false;
    return checkcornersin(rec, inRec);
}

// The door spans the x range (sides 1, 3) or y range (sides 2, 4) that both rooms share, at a
// random whole-unit offset, and reaches across the shared edge. Example: parent x 0..10b, child x
// -7b..2b: left 0, right 2b, n = 2, r = 0, door at x = 0. Any other side value gives an empty
// rectangle.
Rectangle makedoor(int64_t side, Rectangle preRec, Rectangle rec) {
    if (side == 1 || side == 3) {
        const float left = std::max(rec.x, preRec.x);
        const float right = std::min(rec.x + rec.width, preRec.x + preRec.width);
        const int64_t n = static_cast<int64_t>((right - left) / b);
        // n - 1 is the exclusive bound, so the door's second unit still lies inside the shared
        // span; growtree's offsets keep n at 2 or more.
        const int64_t r = rInt(0, n - 1);
        const float y = side == 1 ? preRec.y - b2 : preRec.y + preRec.height - b;
        return {left + static_cast<float>(r) * b, y, b2, b3};
    }
    if (side == 2 || side == 4) {
        const float top = std::max(rec.y, preRec.y);
        const float bottom = std::min(rec.y + rec.height, preRec.y + preRec.height);
        const int64_t n = static_cast<int64_t>((bottom - top) / b);
        const int64_t r = rInt(0, n - 1);
        const float x = side == 2 ? rec.x - b : preRec.x - b2;
        return {x, top + static_cast<float>(r) * b, b3, b2};
    }
    return {0, 0, 0, 0};
}

// Regrows until at least one room hangs on room 0, trying at most kTreeRegrows times.
void makeroomtree(x1scr &lev) {
    for (int k = 0; k < kTreeRegrows; k++) {
        growtree(lev);
        if (lev.recs.size() > 1) return;
    }
    // Room 0 is at most 14 blocks across and centred, so a 5 x 5 room always
    // fits beside it inside the playfield.
    const Rectangle p = lev.recs[0];
    // The fallback room is 5 × 5, flush with room 0's right side and top edge, on side 2, so its
    // door spans its full 5-unit height.
    addroom(lev, {p.x + p.width, p.y, 5 * b, 5 * b}, 5, 5, 0, 2);
}

// A tile is refused if it hits an existing wall or any room whose ring is already laid. A later
// ring therefore never covers the floor of an earlier room.
bool checkaddtilerec(Rectangle rec, const x1scr &lev) {
    for (const xtile &t : lev.walls)
        if (CheckCollisionRecs(rec, t.rec)) return false;
    for (size_t i = 0; i < lev.recs.size(); i++)
        if (lev.inf[i].wallsadded && CheckCollisionRecs(rec, lev.recs[i])) return false;
    return true;
}

// Rings are laid in room order, and wallsadded is set only after each room's own ring. Room 0's
// ring is therefore laid over the edge cells of the rooms against it, and opendoors then cuts the
// passages.
void makeleveltiles(x1scr &lev) {
    makefloortiles(lev, floortile);

    auto lay = [&](float x, float y) {
        xtile t = maketile(walltile, x, y, 0.3f, 0.9f);
        if (checkaddtilerec(t.rec, lev)) lev.walls.push_back(t);
    };
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle r = lev.recs[i];
        for (float x = r.x; x < r.x + r.width; x += b) {
            lay(x, r.y - b);
            lay(x, r.y + r.height);
        }
        // The side columns run one step past both ends, from r.y - b to r.y + r.height, so they
        // also fill the four corners.
        for (float y = r.y - b; y <= r.y + r.height; y += b) {
            lay(r.x - b, y);
            lay(r.x + r.width, y);
        }
        lev.inf[i].wallsadded = true;
    }
    opendoors(lev);
}

// The same sweep as opendoors, for walls that are added after makeleveltiles.
void cleardoorblocks(x1scr &lev) { opendoors(lev); }
