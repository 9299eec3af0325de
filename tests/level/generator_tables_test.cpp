// The level generator's tables row by row, each over enough seeds to see
// every row come up: which enemy kinds each level draws from, the hit boxes
// of the kinds, the level chest's first slot and its teleporter crystal, the
// crates' pictures and hit points, the mushrooms and scroll materials, which
// boss guards the boss level, and which of the placed things stop the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "support/yard.h"

namespace {

struct GeneratorTables : ::testing::Test {
    void TearDown() override {
        bosskey1 = bosskey2 = bosskey3 = false;
        bosskillist.clear();
        freshrun();
    }
};

// The kinds in the order the levels open them up.
const char *const kKindOrder[25] = {
    "bluespike", "redeye",   "worm",    "flamehead", "redbomb",    "redantenna", "balloon", "fly",      "orange",
    "yellowdino", "ghost",   "crocodile", "pinkcart", "greenplant", "blackdot",  "skeleton", "redblob", "carrot",
    "reddevil",  "bush",     "bird",     "spike",     "greenpig",   "jersey",    "robot",
};

std::set<std::string> firstkinds(int64_t n) { return {kKindOrder, kKindOrder + n}; }

}  // namespace

// Each level draws its enemies from the first n kinds of the order, n by the
// level and the boss keys; every one of those n comes up, and no other.
TEST_F(GeneratorTables, EachLevelDrawsFromItsOwnKinds) {
    const struct {
        int64_t lev;
        bool k1, k2;
        int64_t n;
    } rows[] = {
        {1, false, false, 3},  {1, true, false, 4},   {2, false, false, 5},  {2, false, true, 6},
        {3, false, false, 6},  {3, true, false, 7},   {4, false, false, 9},  {4, true, false, 11},
        {5, false, false, 12}, {5, true, false, 13},  {6, false, false, 13}, {6, true, false, 15},
        {7, false, false, 15}, {7, true, false, 17},  {8, false, false, 17}, {8, false, true, 19},
        {9, false, false, 20}, {9, true, false, 23},  {9, false, true, 25},  {9, true, true, 25},
        {10, false, false, 21}, {10, true, false, 24}, {10, false, true, 25}, {10, true, true, 25},
        {11, true, true, 1},  // no level of the run: the first kind only
    };
    buildafter(5, 3);
    for (const auto &r : rows) {
        SCOPED_TRACE("level " + std::to_string(r.lev) + " keys " + std::to_string(r.k1) + std::to_string(r.k2));
        bosskey1 = r.k1;
        bosskey2 = r.k2;
        std::map<std::string, int> seen;
        int total = 0;
        for (uint64_t seed = 1; seed <= 120; seed++) {
            x1scr &l = levels[levNum];
            l.enm.clear();
            l.enNum = 0;
            levNumDis = r.lev;
            seedrand(seed);
            makeenemies();
            for (const xenm &e : l.enm) {
                seen[e.nm]++;
                total++;
            }
        }
        std::set<std::string> kinds;
        for (const auto &[nm, k] : seen) {
            kinds.insert(nm);
            // Each kind about as likely as the others.
            EXPECT_NEAR(static_cast<double>(k) / total, 1.0 / static_cast<double>(r.n), 0.5 / static_cast<double>(r.n))
                << nm;
        }
        EXPECT_EQ(kinds, firstkinds(r.n));
    }
}

// The kinds' boxes for an enemy drawn at (100, 200), 32 square: its body and,
// for the kinds that notice the hero, the box it notices him in.
TEST_F(GeneratorTables, HitBoxesOfTheRemainingKinds) {
    const Rectangle marked{1, 2, 3, 4};  // an awareness box the kind keeps
    const Rectangle grown3{4, 104, 224, 224};
    const struct {
        const char *nm;
        Rectangle crec, carec;
    } rows[] = {
        {"redbomb", {100, 208, 32, 24}, marked},
        {"redantenna", {105.33f, 210.67f, 21.33f, 21.33f}, marked},
        {"balloon", {108, 204, 16, 16}, marked},
        {"pinkcart", {108, 216, 16, 16}, marked},
        {"redblob", {108, 216, 16, 16}, marked},
        {"greenplant", {110.67f, 221.33f, 10.67f, 10.67f}, marked},
        {"yellowdino", {104, 210.67f, 24, 21.33f}, marked},
        {"worm", {100, 224, 32, 8}, marked},
        {"fly", {108, 208, 16, 16}, grown3},
        {"flamehead", {108, 200, 16, 32}, grown3},
        {"orange", {108, 210.67f, 16, 16}, grown3},
        {"skeleton", {108, 200, 16, 28}, marked},
        {"bird", {104, 204, 24, 24}, marked},
        {"jersey", {108, 216, 16, 16}, marked},
        {"reddevil", {100, 200, 32, 32}, marked},
    };
    for (const auto &r : rows) expecthitboxes(r.nm, marked, r.crec, r.carec);
}

// The level chest: 2 to 4 slots, the first from thirty catalogue rows, each
// as likely, a teleporter crystal in the second one time in six, and nothing
// else; what the generator puts there stays behind at the level change.
TEST_F(GeneratorTables, TheLevelChestDrawsItsFirstSlotFromItsThirtyRows) {
    const std::set<std::string> firsts = {
        "turtle",          "scroll of frogs", "scroll of detection",  "throwing knife", "honeycomb",
        "noodles",         "hp potion full",  "mana potion full",     "armor potion quarter", "invisibility quarter",
        "quail egg",       "tenderiser",      "ring of vine",         "mugging",        "toaster",
        "popcorn",         "map exit pin",    "map chest pin",        "oven glove",     "bomb",
        "sunglasses",      "toxic sludge",    "television",           "flamingo",       "bear trap",
        "flask of slug pee", "psychedelics",  "salt",                 "broccoli",       "steroids",
    };
    ASSERT_EQ(firsts.size(), 30u);
    buildafter(3, 8);
    const x1scr built = levels[levNum];
    std::map<std::string, int> seen;
    std::set<int64_t> slots;
    int chests = 0, crystals = 0;
    for (uint64_t seed = 1; seed <= 3000; seed++) {
        x1scr lev = built;
        lev.chst.clear();
        seedrand(seed);
        makechest(lev);
        if (lev.chst.empty()) continue;
        chests++;
        const xchst &c = lev.chst[0];
        slots.insert(c.slots);
        ASSERT_EQ(c.itm.size(), static_cast<size_t>(c.slots));
        const xitm &first = c.itm[0];
        seen[first.nm]++;
        EXPECT_TRUE(first.noChestMove);
        EXPECT_EQ(first.numof, itmlist[static_cast<size_t>(first.listNum)].numof) << first.nm;
        if (!c.itm[1].nm.empty()) {
            crystals++;
            EXPECT_EQ(c.itm[1].nm, "teleporter crystal");
            EXPECT_TRUE(c.itm[1].noChestMove);
        }
        for (size_t k = 2; k < c.itm.size(); k++) EXPECT_TRUE(c.itm[k].nm.empty());
    }
    ASSERT_GT(chests, 2900);
    std::set<std::string> got;
    for (const auto &[nm, k] : seen) {
        got.insert(nm);
        EXPECT_NEAR(static_cast<double>(k) / chests, 1.0 / 30, 0.5 / 30) << nm;
    }
    EXPECT_EQ(got, firsts);
    EXPECT_NEAR(static_cast<double>(crystals) / chests, 1.0 / 6, 0.03);
    EXPECT_EQ(slots, (std::set<int64_t>{2, 3, 4}));
}

// One to three hidden items a level, each a copy of one of the 32 rows of the
// hidden pool, each row as likely, hidden until the hero's perception shows it.
TEST_F(GeneratorTables, HiddenItemsComeOneToThreeFromTheirPool) {
    const std::set<int64_t> pool = {30, 115, 60, 67, 68, 69, 15, 12, 9,  6,  3,   0,   19,  20,  22,  35,
                                    36, 121, 63, 84, 85, 74, 75, 76, 78, 83, 90, 116, 117, 118, 119, 120};
    ASSERT_EQ(pool.size(), 32u);
    buildafter(6, 9);
    const x1scr built = levels[levNum];
    std::set<size_t> counts;
    std::map<int64_t, int> seen;
    int items = 0;
    for (uint64_t seed = 1; seed <= 1500; seed++) {
        x1scr lev = built;
        lev.itm.clear();
        seedrand(seed);
        makeitems(lev);
        counts.insert(lev.itm.size());
        for (const xitm &it : lev.itm) {
            EXPECT_TRUE(it.invis);
            EXPECT_EQ(it.nm, itmlist[static_cast<size_t>(it.listNum)].nm);
            seen[it.listNum]++;
            items++;
        }
    }
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
    std::set<int64_t> got;
    for (const auto &[row, n] : seen) {
        got.insert(row);
        EXPECT_NEAR(static_cast<double>(n) / items, 1.0 / 32, 0.5 / 32) << "row " << row;
    }
    EXPECT_EQ(got, pool);
}

// How often each room of a regular level and of the boss arena gets its
// furnishing. A thing whose one spot is taken is left out, so the rates
// come out a little under the chances.
TEST_F(GeneratorTables, RoomsAreFurnishedByTheirChances) {
    struct xtally {
        int64_t rooms = 0;
        std::map<std::string, int64_t> things;
    };
    auto tally = [](xtally &t) {
        const x1scr &lev = levels[levNum];
        t.rooms += static_cast<int64_t>(lev.recs.size());
        for (const xtile &p : lev.etc) t.things[p.nm]++;
        for (const xtile &w : lev.walls)
            if (w.dirX != 0 || w.dirY != 0) t.things["moving block"]++;
    };
    xtally regular, arena;
    int64_t levelsbuilt = 0;
    for (uint64_t seed = 1; seed <= 40; seed++) {
        buildafter(4, 500 + seed);
        tally(regular);
        levelsbuilt++;
        EXPECT_LE(regular.things["teleporter"], levelsbuilt) << "one teleporter a level at most";
    }
    for (uint64_t seed = 1; seed <= 80; seed++) {
        bosskillist.clear();
        buildafter(10, 600 + seed);
        ASSERT_TRUE(bosson);
        tally(arena);
    }
    const struct {
        const char *where, *thing;
        double chance;
    } rows[] = {
        {"regular", "crate", 1},
        {"regular", "moving block", 1.0 / 3},
        {"regular", "water", 1.0 / 6},
        {"regular", "spiketrap", 1.0 / 6},
        {"regular", "flametrap", 1.0 / 6},
        {"arena", "water", 1.0 / 6},
        {"arena", "spiketrap", 1.0 / 6},
        {"arena", "flametrap", 1.0 / 6},
        {"arena", "crate", 0},
        {"arena", "moving block", 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.where) + " " + r.thing);
        xtally &t = std::string(r.where) == "arena" ? arena : regular;
        const double rate = static_cast<double>(t.things[r.thing]) / static_cast<double>(t.rooms);
        EXPECT_LE(rate, r.chance + 0.04);
        EXPECT_GE(rate, r.chance * 0.75 - 0.04);
    }
    EXPECT_GE(regular.things["teleporter"], levelsbuilt * 9 / 10) << "nearly every level has its teleporter";
}

// Crates by picture: the first and third pictures are loot crates of 3 and
// 4 hit points, the second and fourth scrap crates of 1 and 2; every crate
// is a solid square of seven eighths of a block.
TEST_F(GeneratorTables, CratesTakeTheirHitPointsFromTheirPicture) {
    const struct {
        size_t pic;
        int64_t hp;
    } rows[] = {{1, 3}, {2, 1}, {3, 4}, {4, 2}};
    std::map<size_t, int> seen;
    for (uint64_t seed = 1; seed <= 12; seed++) {
        buildafter(2, 100 + seed);
        for (const xtile &t : levels[levNum].etc) {
            if (t.nm != "crate") continue;
            bool known = false;
            for (const auto &r : rows) {
                const Rectangle p = etc[r.pic];
                if (t.img.x != p.x || t.img.y != p.y || t.img.width != p.width) continue;
                known = true;
                seen[r.pic]++;
                EXPECT_EQ(t.hp, r.hp) << "picture " << r.pic;
            }
            EXPECT_TRUE(known) << "a crate of another picture";
            EXPECT_TRUE(t.solid);
            EXPECT_EQ(t.rec.width, be7);
            EXPECT_EQ(t.rec.height, be7);
        }
    }
    EXPECT_EQ(seen.size(), 4u) << "every picture comes up";
}

// Mushrooms: 2 to 7 of the six kinds, each as likely; scroll materials: 1 to
// 4 of paper or ink; all of them copies of their catalogue rows that can
// never go in a quick slot.
TEST_F(GeneratorTables, MushroomsAndScrollMaterialsComeInTheirNumbersAndKinds) {
    const std::map<int64_t, const char *> rows = {
        {105, "amethyst mushroom"}, {106, "zircon mushroom"}, {107, "topaz mushroom"}, {108, "rubelite mushroom"},
        {109, "jade mushroom"},     {110, "larimar mushroom"}, {111, "scroll paper"},   {112, "scroll ink"},
    };
    buildafter(4, 21);
    std::set<size_t> mushcounts, scrollcounts;
    std::map<int64_t, int> seen;
    for (uint64_t seed = 1; seed <= 300; seed++) {
        levels[levNum].itm.clear();
        seedrand(seed);
        makemushroomsink();
        size_t mush = 0, scroll = 0;
        for (const xitm &it : levels[levNum].itm) {
            ASSERT_TRUE(rows.count(it.listNum)) << it.nm;
            EXPECT_EQ(it.nm, rows.at(it.listNum));
            EXPECT_TRUE(it.notquick);
            EXPECT_EQ(it.rec.width, b / 2);
            EXPECT_EQ(it.numof, itmlist[static_cast<size_t>(it.listNum)].numof);
            seen[it.listNum]++;
            (it.listNum <= 110 ? mush : scroll)++;
        }
        mushcounts.insert(mush);
        scrollcounts.insert(scroll);
    }
    EXPECT_EQ(mushcounts, (std::set<size_t>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(scrollcounts, (std::set<size_t>{1, 2, 3, 4}));
    EXPECT_EQ(seen.size(), rows.size());
    int mushrooms = 0;
    for (int64_t r = 105; r <= 110; r++) mushrooms += seen[r];
    for (int64_t r = 105; r <= 110; r++) EXPECT_NEAR(static_cast<double>(seen[r]) / mushrooms, 1.0 / 6, 0.05) << r;
    EXPECT_NEAR(static_cast<double>(seen[111]) / (seen[111] + seen[112]), 0.5, 0.08);
}

// Any of the nine bosses guards a boss level, each as likely, but never one
// beaten earlier in the run.
TEST_F(GeneratorTables, EveryBossCanGuardTheBossLevel) {
    freshrun();
    levNumDis = 10;
    seedrand(5);
    makelevel();
    ASSERT_TRUE(bosson);
    const struct {
        std::vector<int64_t> killed;
        std::set<int64_t> drawn;
    } rows[] = {
        {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {{2, 5}, {1, 3, 4, 6, 7, 8, 9}},
        {{1, 2, 3, 4, 5, 6, 7, 9}, {8}},
    };
    for (const auto &r : rows) {
        bosskillist = r.killed;
        std::map<int64_t, int> seen;
        const int draws = 450;
        for (int k = 0; k < draws; k++) {
            levels[levNum].enm.clear();
            seedrand(300 + static_cast<uint64_t>(k));
            makeboss();
            seen[bossnum]++;
            EXPECT_EQ(levels[levNum].enm.size(), 1u);
        }
        std::set<int64_t> got;
        for (const auto &[num, n] : seen) {
            got.insert(num);
            EXPECT_NEAR(static_cast<double>(n) / draws, 1.0 / static_cast<double>(r.drawn.size()),
                        0.5 / static_cast<double>(r.drawn.size()))
                << "boss " << num;
        }
        EXPECT_EQ(got, r.drawn);
    }
    bosson = bosslevon = false;
}

// What the generator places and whether it stops the hero's step: walls and
// crates do; water, traps, switches, the teleporter, the stairs and rocks he
// walks over.
TEST_F(GeneratorTables, OnlyWallsAndCratesStopTheHero) {
    const std::map<std::string, bool> rows = {
        {"crate", true},     {"water", false},  {"spiketrap", false}, {"flametrap", false},
        {"teleporter", false}, {"switch", false}, {"stairs", false},   {"rock", false},
    };
    // One of each kind as a level places it, the first that comes up.
    std::map<std::string, xtile> found;
    xtile inner, moving;
    for (uint64_t seed = 1; seed <= 60 && (found.size() < rows.size() || moving.rec.width == 0); seed++) {
        buildafter(5, 200 + seed);
        const x1scr &lev = levels[levNum];
        for (const xtile &t : lev.etc)
            if (rows.count(t.nm) && !found.count(t.nm)) found[t.nm] = t;
        for (const xtile &w : lev.walls) {
            if (w.dirX != 0 || w.dirY != 0) moving = w;
            else if (inner.rec.width == 0) inner = w;
        }
    }
    ASSERT_EQ(found.size(), rows.size());
    ASSERT_GT(moving.rec.width, 0);

    // Each alone in a yard, the hero one pixel left of it, stepping right.
    auto blocks = [](const xtile &t, bool wall) {
        levels.clear();
        levels.push_back(makeyard(20, 12));
        xtile placed = t;
        const Rectangle r = t.nm == "teleporter" ? t.crec : t.rec;
        const float dx = cnt.x - r.x, dy = cnt.y - r.y;
        placed.rec.x += dx;
        placed.rec.y += dy;
        placed.rec2.x += dx;
        placed.rec2.y += dy;
        placed.crec.x += dx;
        placed.crec.y += dy;
        (wall ? levels[0].walls : levels[0].etc).push_back(placed);
        pl.cnt = {cnt.x - 40, cnt.y + 4};
        upplayerrec();
        const float gap = cnt.x - (pl.crec.x + pl.crec.width);
        pl.cnt.x += gap - 1;  // the body's right edge one pixel short
        upplayerrec();
        return !checkplayermove(2);
    };
    ASSERT_GT(pl.spd, 1);
    for (const auto &[nm, stops] : rows) {
        SCOPED_TRACE(nm);
        EXPECT_EQ(found[nm].solid, stops);
        EXPECT_EQ(blocks(found[nm], false), stops);
    }
    EXPECT_TRUE(blocks(inner, true)) << "a wall";
    EXPECT_TRUE(blocks(moving, true)) << "a moving block";
    freshrun();
    buildafter(1, 1);
}
