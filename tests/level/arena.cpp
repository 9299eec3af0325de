/*
 * Checks generated level geometry against a block grid of size b anchored at the hall's top-left
 * corner, the hall being recs[0]. cellof turns a point into a grid cell and centreof turns a cell
 * back into a point, and roomat tells which room rectangle holds a point. checkclosed flood-fills
 * cells from the hero's block, and checkwallsfloors and checksiderooms collect failure strings
 * instead of asserting. findhallside and findroomof place a rectangle against the hall or inside a
 * room.
 */
#include "arena.h"

#include <cmath>
#include <deque>
#include <map>
#include <set>

#include "shell/shell.h"

namespace {

using cell = std::pair<int64_t, int64_t>;

// Flooring keeps cells left of or above the hall negative: x = hall.x - 1 gives -1, where
// truncation would give 0.
cell cellof(Rectangle hall, float x, float y) {
    return {static_cast<int64_t>(std::floor((x - hall.x) / b)), static_cast<int64_t>(std::floor((y - hall.y) / b))};
}

// Cell (0, 0) maps to hall.x + b/2, hall.y + b/2, the middle of the hall's first block.
Vector2 centreof(Rectangle hall, cell c) {
    return {hall.x + (static_cast<float>(c.first) + 0.5f) * b, hall.y + (static_cast<float>(c.second) + 0.5f) * b};
}

// Rooms are tried in order, so where two overlap the lower index wins.
int64_t roomat(const x1scr &lev, Vector2 v) {
    for (size_t r = 0; r < lev.recs.size(); r++)
        if (CheckCollisionPointRec(v, lev.recs[r])) return static_cast<int64_t>(r);
    return -1;
}

// Exact float compares: true only for a b-by-b rectangle whose offset from the hall is a whole
// number of blocks.
bool ongrid(Rectangle hall, Rectangle rec) {
    const float fx = (rec.x - hall.x) / b, fy = (rec.y - hall.y) / b;
    return rec.width == b && rec.height == b && fx == std::floor(fx) && fy == std::floor(fy);
}

}  // namespace

xclosed checkclosed(const x1scr &lev) {
    const Rectangle hall = lev.recs[0];
    std::set<cell> walls;
    for (const xtile &w : lev.walls)
        if (w.spd == 0) walls.insert(cellof(hall, w.rec.x + 1, w.rec.y + 1));
    xclosed out;
    out.rooms.assign(lev.recs.size(), false);
    std::set<cell> seen;
    std::deque<cell> q;
    const cell start = cellof(hall, pl.cnt.x, pl.cnt.y);
    seen.insert(start);
    q.push_back(start);
    // Stops when every reachable cell is done or at the first leak, so blocks counts the leaking
    // cell too.
    while (!q.empty() && out.leaked.empty()) {
        const cell c = q.front();
        q.pop_front();
        out.blocks++;
        const Vector2 v = centreof(hall, c);
        const int64_t r = roomat(lev, v);
        if (r < 0) {
            out.leaked = "block at " + std::to_string(v.x) + ", " + std::to_string(v.y);
            break;
        }
        out.rooms[static_cast<size_t>(r)] = true;
        // All eight neighbours are tried, so two walls meeting only at a corner still let the fill
        // through. The cell itself comes up too but is already in seen.
        for (int64_t dx = -1; dx <= 1; dx++)
            for (int64_t dy = -1; dy <= 1; dy++) {
                const cell n{c.first + dx, c.second + dy};
                // Cells are marked on entering the queue, so each is queued at most once.
                if (walls.count(n) || seen.count(n)) continue;
                seen.insert(n);
                q.push_back(n);
            }
    }
    return out;
}

std::vector<std::string> checkwallsfloors(const x1scr &lev) {
    std::vector<std::string> bad;
    const Rectangle hall = lev.recs[0];
    std::map<cell, int> walls;
    for (const xtile &w : lev.walls) {
        if (w.spd != 0) continue;
        if (!ongrid(hall, w.rec)) bad.push_back("wall off the grid");
        if (!w.solid) bad.push_back("wall not solid");
        // The message fires once, when a cell's count reaches 2, not again at 3.
        if (++walls[cellof(hall, w.rec.x + 1, w.rec.y + 1)] == 2) bad.push_back("two walls on one block");
        // raylib's overlap test is strict, so a wall flush against a room's edge passes. One
        // overlapping several rooms is reported once for each.
        for (const Rectangle &R : lev.recs)
            if (CheckCollisionRecs(w.rec, R)) bad.push_back("wall inside a room");
    }
    std::set<cell> floors;
    for (const xtile &f : lev.floors) {
        if (!ongrid(hall, f.rec)) bad.push_back("floor off the grid");
        if (roomat(lev, {f.rec.x + b / 2, f.rec.y + b / 2}) < 0) bad.push_back("floor outside the rooms");
        // The set drops duplicates, so the size check below catches floors laid twice.
        floors.insert(cellof(hall, f.rec.x + 1, f.rec.y + 1));
    }
    int64_t blocks = 0;
    // Truncated blocks per room: a 20-by-15-block hall adds 300.
    for (const Rectangle &R : lev.recs) blocks += static_cast<int64_t>(R.width / b) * static_cast<int64_t>(R.height / b);
    // Both counts must match: with one floor doubled and another missing, the vector still holds
    // 300 but the set only 299.
    if (static_cast<int64_t>(floors.size()) != blocks || static_cast<int64_t>(lev.floors.size()) != blocks)
        bad.push_back("floors " + std::to_string(lev.floors.size()) + " for " + std::to_string(blocks) + " blocks");
    return bad;
}

int64_t findhallside(Rectangle hall, Rectangle rec) {
    // The room must end at least a block before the hall's far edge: in a hall 20b wide, a room
    // from 15b to 20b fails alongX.
    const bool alongX = rec.x >= hall.x && rec.x + rec.width <= hall.x + hall.width - b;
    const bool alongY = rec.y >= hall.y && rec.y + rec.height <= hall.y + hall.height - b;
    // Sides: 1 above the hall, 2 to its right, 3 below, 4 to its left.
    if (alongX && rec.y + rec.height == hall.y) return 1;
    if (alongY && rec.x == hall.x + hall.width) return 2;
    if (alongX && rec.y == hall.y + hall.height) return 3;
    if (alongY && rec.x + rec.width == hall.x) return 4;
    return 0;
}

std::vector<std::string> checksiderooms(const x1scr &lev, float alongLo, float alongHi, float deepLo, float deepHi) {
    std::vector<std::string> bad;
    const Rectangle hall = lev.recs[0];
    for (size_t r = 1; r < lev.recs.size(); r++) {
        const Rectangle R = lev.recs[r];
        const std::string nm = "side room " + std::to_string(r);
        const int64_t side = findhallside(hall, R);
        if (side == 0) {
            bad.push_back(nm + " not against the hall");
            continue;
        }
        // Sides 1 and 3 run along x, so along is the width there and the height on 2 and 4.
        const float along = side % 2 == 1 ? R.width / b : R.height / b;
        const float deep = side % 2 == 1 ? R.height / b : R.width / b;
        if (along < alongLo || along > alongHi) bad.push_back(nm + " " + std::to_string(along) + " along");
        if (deep < deepLo || deep > deepHi) bad.push_back(nm + " " + std::to_string(deep) + " deep");
        if (!checkcornersin(R, bossBordRec)) bad.push_back(nm + " outside the bound");
        // Each room is compared only with earlier side rooms, so an overlapping pair is reported
        // once, under the later index.
        for (size_t q = 1; q < r; q++)
            if (CheckCollisionRecs(R, lev.recs[q])) bad.push_back(nm + " overlaps " + std::to_string(q));
    }
    return bad;
}

int64_t findroomof(const x1scr &lev, Rectangle rec) {
    for (size_t r = 0; r < lev.recs.size(); r++) {
        const Rectangle R = lev.recs[r];
        // Edges are inclusive, so a rectangle equal to a room counts. The first room that holds it
        // wins.
        if (rec.x >= R.x && rec.y >= R.y && rec.x + rec.width <= R.x + R.width && rec.y + rec.height <= R.y + R.height)
            return static_cast<int64_t>(r);
    }
    return -1;
}
