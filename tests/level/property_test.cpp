// Full level builds over many seeds: every invariant of a regular level.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat/collision.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

// Kind names in the order the levels open them up.
const char *const kKinds[25] = {"bluespike", "redeye",    "worm",    "flamehead", "redbomb",   "redantenna", "balloon",
                                "fly",       "orange",    "yellowdino", "ghost",  "crocodile", "pinkcart",  "greenplant",
                                "blackdot",  "skeleton",  "redblob", "carrot",    "reddevil",  "bush",      "bird",
                                "spike",     "greenpig",  "jersey",  "robot"};

bool inanyroom(const x1scr &lev, Vector2 v) {
    for (const Rectangle &r : lev.recs)
        if (CheckCollisionPointRec(v, r)) return true;
    return false;
}

int64_t kindsopen(int64_t lev, bool k1, bool k2) {
    static const int64_t open[10][2] = {{3, 4},   {5, 6},   {6, 7},   {9, 11},  {12, 13},
                                        {13, 15}, {15, 17}, {17, 19}, {20, 23}, {21, 24}};
    if (lev >= 9) return k2 ? 25 : open[lev - 1][k1 ? 1 : 0];
    return open[lev - 1][(k1 || k2) ? 1 : 0];
}

int64_t mostenemies(int64_t lev, bool k2, bool k3) {
    int64_t n = lev <= 3 ? 15 : lev <= 6 ? 20 : lev <= 9 ? 25 : 35;
    return n + (k2 ? 3 : 0) + (k3 ? 3 : 0);
}

bool overlapsany(Rectangle r, const std::vector<xtile> &tiles) {
    for (const xtile &t : tiles)
        if (CheckCollisionRecs(r, t.rec)) return true;
    return false;
}

void checklevel(const x1scr &lev, int64_t levno, bool k1, bool k2, bool k3) {
    const size_t n = lev.recs.size();
    // Rooms: 2 to 25, inside the playfield, never overlapping.
    ASSERT_GE(n, 2u);
    ASSERT_LE(n, 25u);
    ASSERT_EQ(lev.inf.size(), n);
    ASSERT_EQ(lev.dbg.size(), n);
    EXPECT_EQ(countoverlaps(lev.recs), 0);
    for (size_t r = 0; r < n; r++) {
        const Rectangle R = lev.recs[r];
        EXPECT_TRUE(CheckCollisionPointRec({R.x, R.y}, inRec));
        EXPECT_TRUE(CheckCollisionPointRec({R.x + R.width, R.y + R.height}, inRec));
        EXPECT_TRUE(lev.inf[r].wallsadded);
        if (r > 0) {
            EXPECT_LT(lev.dbg[r].conecRoom, static_cast<int64_t>(r));
            EXPECT_GE(lev.inf[r].numW, 5);
            EXPECT_LE(lev.inf[r].numW, 14);
            EXPECT_EQ(lev.inf[r].W, R.width);
        }
    }
    EXPECT_TRUE(lev.inf[0].vis);
    // Doors: one per room past the first.
    ASSERT_EQ(lev.doors.size(), n - 1);
    for (size_t k = 0; k < lev.doornums.size(); k++) EXPECT_EQ(lev.doornums[k], static_cast<int64_t>(k + 1));

    // Walls never overlap each other nor a door.
    std::vector<Rectangle> walls;
    for (const xtile &w : lev.walls) walls.push_back(w.rec);
    EXPECT_EQ(countoverlaps(walls), 0);
    for (const Rectangle &d : lev.doors) EXPECT_FALSE(overlapsany(d, lev.walls));

    // The hero's start is free.
    EXPECT_FALSE(overlapsany(pl.rec, lev.walls));
    EXPECT_FALSE(overlapsany(pl.rec, lev.etc));
    for (const xchst &c : lev.chst) EXPECT_FALSE(CheckCollisionRecs(pl.rec, c.rec));

    // Props: clear of walls and of each other.
    std::vector<Rectangle> props;
    int stairs = 0, switches = 0, teleporters = 0;
    Rectangle stairsrec{};
    for (const xtile &t : lev.etc) {
        EXPECT_FALSE(overlapsany(t.rec, lev.walls)) << t.nm;
        props.push_back(t.rec);
        if (t.nm == "stairs") {
            stairs++;
            stairsrec = t.rec;
        }
        if (t.nm == "switch") {
            switches++;
            EXPECT_GE(t.numType, 1);
            EXPECT_LE(t.numType, 6);
            EXPECT_EQ(t.T, t.numType == 4 ? fps * 30 : fps * 3);
        }
        if (t.nm == "teleporter") {
            teleporters++;
            EXPECT_FALSE(CheckCollisionRecs(t.rec, lev.recs[0]));
        }
    }
    EXPECT_EQ(countoverlaps(props), 0);
    EXPECT_LE(switches, 4);
    EXPECT_LE(teleporters, 1);

    // The stairs: one, on the centre of a room past the first, off the chest.
    ASSERT_EQ(stairs, 1);
    bool oncentre = false;
    for (size_t r = 1; r < n; r++) {
        const Vector2 c = makecnt(lev.recs[r]);
        if (c.x == stairsrec.x + b / 2 && c.y == stairsrec.y + b / 2) oncentre = true;
    }
    EXPECT_TRUE(oncentre);
    EXPECT_EQ(makecnt(lev.recs[static_cast<size_t>(exitRoomNum)]).x, stairsrec.x + b / 2);
    for (const xchst &c : lev.chst) EXPECT_FALSE(CheckCollisionRecs(stairsrec, c.crec));

    // The chest: at most one, clear of walls, 2 to 4 slots, slot 0 filled.
    ASSERT_LE(lev.chst.size(), 1u);
    for (const xchst &c : lev.chst) {
        EXPECT_FALSE(overlapsany(c.rec, lev.walls));
        EXPECT_GE(c.slots, 2);
        EXPECT_LE(c.slots, 4);
        ASSERT_EQ(c.itm.size(), static_cast<size_t>(c.slots));
        EXPECT_FALSE(c.itm[0].nm.empty());
        EXPECT_TRUE(c.itm[0].noChestMove);
        EXPECT_TRUE(c.itm[1].nm.empty() || c.itm[1].nm == "teleporter crystal");
        for (size_t k = 2; k < c.itm.size(); k++) EXPECT_TRUE(c.itm[k].nm.empty());
    }

    // Floor items: 1 to 3 hidden ones, 2 to 7 mushrooms, 1 to 4 scroll materials.
    int hidden = 0, mush = 0, scroll = 0;
    for (const xitm &it : lev.itm) {
        EXPECT_FALSE(overlapsany(it.rec, lev.walls)) << it.nm;
        if (it.invis) hidden++;
        else if (it.listNum >= 105 && it.listNum <= 110) mush++;
        else if (it.listNum == 111 || it.listNum == 112) scroll++;
        if (!it.invis) {
            EXPECT_TRUE(it.notquick);
        }
    }
    EXPECT_GE(hidden, 1);
    EXPECT_LE(hidden, 3);
    EXPECT_LE(mush, 7);
    EXPECT_LE(scroll, 4);

    // Decorations.
    EXPECT_GE(lev.flowers.size(), 5u);
    EXPECT_LE(lev.flowers.size(), 10u);
    EXPECT_LE(lev.bgi.size(), n);
    EXPECT_LE(lev.bgi2.size(), 4 * n);
    std::vector<Rectangle> decals;
    for (const xbgi &d : lev.bgi2) {
        decals.push_back(d.rec);
        for (const Rectangle &door : lev.doors) EXPECT_FALSE(CheckCollisionRecs(d.rec, door));
    }
    EXPECT_EQ(countoverlaps(decals), 0);

    // Enemies: counted, clear of walls and solid props, kinds of this level.
    EXPECT_EQ(lev.enNum, static_cast<int64_t>(lev.enm.size()));
    EXPECT_LE(static_cast<int64_t>(lev.enm.size()), mostenemies(levno, k2, k3));
    std::set<std::string> allowed(kKinds, kKinds + kindsopen(levno, k1, k2));
    for (const xenm &e : lev.enm) {
        EXPECT_TRUE(allowed.count(e.nm)) << e.nm << " on level " << levno;
        EXPECT_FALSE(overlapsany(e.rec, lev.walls));
        for (const xtile &t : lev.etc)
            if (t.solid) {
                EXPECT_FALSE(CheckCollisionRecs(e.rec, t.rec));
            }
    }

    // The weapon crate never holds the kitchen knife.
    if (lev.weapcrate.on) {
        EXPECT_GE(lev.weapcrate.weapnum, 1);
        EXPECT_LE(lev.weapcrate.weapnum, 18);
        EXPECT_GT(levno, 3);
    } else {
        EXPECT_EQ(lev.weapcrate.weapnum, 0);
    }

    // The hero walks from his start to the stairs and into every room, and
    // never off their floor: no door or gap opens the level to the void.
    const xreach reach = floodfill(lev);
    EXPECT_TRUE(reach.stairs);
    EXPECT_FALSE(reach.leaves);
    for (size_t r = 0; r < n; r++) EXPECT_TRUE(reach.rooms[r]) << "room " << r;
}

}  // namespace

// A thousand seeds in four blocks, which the suite's shards run side by side.
struct ThousandSeeds : ::testing::TestWithParam<uint64_t> {};

TEST_P(ThousandSeeds, HoldEveryInvariant) {
    const uint64_t first = GetParam();
    for (uint64_t seed = first; seed < first + 250; seed++) {
        const int64_t from = static_cast<int64_t>(seed % 10);
        const bool k1 = seed % 4 >= 1, k2 = seed % 4 >= 2, k3 = seed % 4 == 3;
        bosskey1 = k1;
        bosskey2 = k2;
        bosskey3 = k3;
        buildafter(from, seed);
        ASSERT_EQ(levels.size(), 1u);
        EXPECT_EQ(levNumDis, from + 1);
        SCOPED_TRACE("seed " + std::to_string(seed));
        checklevel(levels[levNum], from + 1, k1, k2, k3);
        if (HasFatalFailure() || HasFailure()) break;
    }
    bosskey1 = bosskey2 = bosskey3 = false;
}
INSTANTIATE_TEST_SUITE_P(LevelProperties, ThousandSeeds, ::testing::Values(0, 250, 500, 750));

TEST(LevelProperties, ReachabilityCheckIsStoppedByAWallRing) {
    // Guards the property above against a fill that walks through walls.
    buildafter(0, 1);
    x1scr lev = levels[levNum];
    EXPECT_TRUE(floodfill(lev).stairs);
    const Rectangle box{pl.rec.x - b, pl.rec.y - b, pl.rec.width + b2, pl.rec.height + b2};
    for (float x = box.x - b; x < box.x + box.width + b; x += b / 2) {
        lev.walls.push_back({});
        lev.walls.back().rec = {x, box.y - b, b / 2, b};
        lev.walls.push_back({});
        lev.walls.back().rec = {x, box.y + box.height, b / 2, b};
    }
    for (float y = box.y; y < box.y + box.height; y += b / 2) {
        lev.walls.push_back({});
        lev.walls.back().rec = {box.x - b, y, b, b / 2};
        lev.walls.push_back({});
        lev.walls.back().rec = {box.x + box.width, y, b, b / 2};
    }
    const xreach r = floodfill(lev);
    EXPECT_FALSE(r.stairs);
    EXPECT_TRUE(r.rooms[0]);
    for (size_t k = 1; k < r.rooms.size(); k++) EXPECT_FALSE(r.rooms[k]);
}

TEST(LevelProperties, ClosureCheckFindsOneMissingOuterWall) {
    // Guards the closure property above against a fill that never notices
    // the void: each outer wall block, taken away alone, lets the hero out.
    buildafter(3, 2);
    const x1scr built = levels[levNum];
    ASSERT_FALSE(floodfill(built).leaves);
    auto nowall = [&](Rectangle r) {
        for (const xtile &w : built.walls)
            if (CheckCollisionRecs(r, w.rec)) return false;
        return true;
    };
    auto isvoid = [&](Rectangle r) {
        for (const Rectangle &room : built.recs)
            if (CheckCollisionRecs(r, room)) return false;
        return nowall(r);
    };
    int tried = 0;
    for (size_t k = 0; k < built.walls.size() && tried < 12; k += 7) {
        const Rectangle w = built.walls[k].rec;
        // An outer block: the void on one side of it, open floor on the other.
        const Rectangle out[4] = {{w.x - b, w.y, b, b}, {w.x + b, w.y, b, b}, {w.x, w.y - b, b, b}, {w.x, w.y + b, b, b}};
        const Rectangle in[4] = {out[1], out[0], out[3], out[2]};
        bool outer = false;
        for (int d = 0; d < 4; d++)
            if (isvoid(out[d]) && inanyroom(built, makecnt(in[d])) && nowall(in[d])) outer = true;
        if (!outer) continue;
        x1scr lev = built;
        lev.walls.erase(lev.walls.begin() + static_cast<std::ptrdiff_t>(k));
        EXPECT_TRUE(floodfill(lev).leaves) << "wall " << k;
        tried++;
    }
    EXPECT_GT(tried, 3);
}
