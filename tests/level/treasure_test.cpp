// The treasure room over many seeds: hall and alcoves, walls, the eight
// themes, the chest of locked kinds, the stairs, and the rebuild when the
// stairs find no place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "arena.h"
#include "camp/camp.h"
#include "content/content.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "ui/ui.h"

namespace {

constexpr int kSeeds = 1000;

// The treasure room built from the camp while display level `at` waits.
void buildtreasure(uint64_t seed, int64_t at = 4) {
    freshrun();
    levNumDis = at;
    treasureroom = true;
    seedrand(seed);
    makelevel();
}

// The chest's pool: rows from 27 up that are still locked and not marked nocrate. Rows below 27
// are never taken, and the set is empty once every such kind is unlocked, which the unlock test
// asserts.
std::set<int64_t> lockedrows() {
    std::set<int64_t> rows;
    for (size_t j = 27; j < itmlist.size(); j++)
        if (!itmlist[j].unlok && !itmlist[j].nocrate) rows.insert(static_cast<int64_t>(j));
    return rows;
}

// Ore names, whose chest count must fall in 40..70.
bool isore(const std::string &nm) {
    return nm == "gold" || nm == "silver" || nm == "bronze" || nm == "lead" || nm == "platinum";
}

// Names whose chest count must fall in 1..10; any other item keeps its list count.
bool ishandful(const std::string &nm) {
    static const std::set<std::string> names = {"beetroot", "honeycomb",    "bomb",   "soda",   "jar of gas",
                                                "jar of blood", "pistol",  "popcorn", "ladybug"};
    return names.count(nm) > 0;
}

// The b-square centred on R, e.g. x = R.x + R.width / 2 - b / 2; the stairs must sit exactly here.
Rectangle stairsat(Rectangle R) { return {R.x + R.width / 2 - b / 2, R.y + R.height / 2 - b / 2, b, b}; }

// Every test here sets treasureroom or the level counter, so TearDown puts the run back for later
// tests.
struct TreasureRoom : ::testing::Test {
    void TearDown() override { freshrun(); }
};

// Which theme a room shows, from its enemies: -1 when none fits.
int themeof(const std::map<std::string, int64_t> &kinds, size_t enemies) {
    // True only when the room holds exactly one kind, this name, with a count in lo..hi inclusive.
    auto only = [&](const char *nm, int64_t lo, int64_t hi) {
        auto it = kinds.find(nm);
        return kinds.size() == 1 && it != kinds.end() && it->second >= lo && it->second <= hi;
    };
    // The flamehead ranges 25..35 (theme 0) and 10..15 (theme 7) do not overlap, so the order of
    // these checks only matters for returning the first fit.
    if (only("flamehead", 25, 35)) return 0;
    if (only("balloon", 70, 90)) return 1;
    if (only("carrot", 25, 35)) return 2;
    if (only("redbomb", 40, 60)) return 3;
    if (only("fly", 20, 30)) return 4;
    if (only("redantenna", 5, 8)) return 5;
    // The mixed theme: exactly three kinds, 15..24 enemies in all, and each of spike, robot and
    // bush 5..8, e.g. 6 + 7 + 8 = 21; a missing kind or one out of range gives -1.
    if (kinds.size() == 3 && enemies >= 15 && enemies <= 24) {
        for (const char *nm : {"spike", "robot", "bush"}) {
            auto it = kinds.find(nm);
            if (it == kinds.end() || it->second < 5 || it->second > 8) return -1;
        }
        return 6;
    }
    if (only("flamehead", 10, 15)) return 7;
    return -1;
}

}  // namespace

TEST_F(TreasureRoom, HoldsItsShapeThemeChestAndStairsOverManySeeds) {
    // Taken once, before any build, since no seed changes the unlock flags.
    const std::set<int64_t> pool = lockedrows();
    ASSERT_FALSE(pool.empty());
    // Tally per theme index; after all seeds each of the eight must have come at least once.
    std::map<int, int> themes;
    for (uint64_t seed = 1; seed <= kSeeds; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        buildtreasure(seed);
        ASSERT_EQ(levels.size(), 1u);
        const x1scr &lev = levels[levNum];
        EXPECT_EQ(levNumDis, 4);  // the map's room keeps the level number
        EXPECT_TRUE(treasureroom);

        // Hall and alcoves.
        const Rectangle hall = lev.recs[0];
        EXPECT_TRUE(hall.width >= 640 && hall.width <= 896) << hall.width;
        EXPECT_TRUE(hall.height >= 480 && hall.height <= 704) << hall.height;
        // The hall is centred on the screen centre cnt.
        EXPECT_EQ(hall.x + hall.width / 2, cnt.x);
        EXPECT_EQ(hall.y + hall.height / 2, cnt.y);
        // The chest takes the last room and the stairs one of rooms 1..size-2, so the hall plus
        // two alcoves is the least that works.
        ASSERT_GE(lev.recs.size(), 3u);  // stairs and chest need an alcove each
        EXPECT_LE(lev.recs.size(), 11u);
        for (const std::string &bad : checksiderooms(lev, 3, 5, 2, 4)) ADD_FAILURE() << bad;
        for (const std::string &bad : checkwallsfloors(lev)) ADD_FAILURE() << bad;
        // A flood fill from the hero: nothing may leak out and every room must be reached.
        const xclosed fill = checkclosed(lev);
        EXPECT_EQ(fill.leaked, "");
        for (size_t r = 0; r < lev.recs.size(); r++) EXPECT_TRUE(fill.rooms[r]) << "room " << r << " unreached";

        // The hero near the hall's bottom-right corner; nothing of the theme
        // but enemies on him.
        EXPECT_EQ(pl.cnt.x, hall.x + hall.width - b2);
        EXPECT_EQ(pl.cnt.y, hall.y + hall.height - b2);
        EXPECT_EQ(pl.rec.x + pl.rec.width / 2, pl.cnt.x);

        // Props: switches, traps and the stairs never overlap each other,
        // a fixed wall or the hero.
        int64_t switches = 0, traps = 0, stairs = 0;
        for (size_t k = 0; k < lev.etc.size(); k++) {
            const xtile &t = lev.etc[k];
            // Each pair of props is checked once, against the earlier ones only.
            for (size_t q = 0; q < k; q++) EXPECT_FALSE(CheckCollisionRecs(t.rec, lev.etc[q].rec)) << t.nm;
            // Moving blocks come after the traps and only keep off the hero.
            for (const xtile &w : lev.walls) {
                if (w.spd != 0) continue;
                EXPECT_FALSE(CheckCollisionRecs(t.rec, w.rec)) << t.nm;
            }
            // The stairs are counted and then skip the hero check below.
            if (t.nm == "stairs") {
                stairs++;
                continue;
            }
            EXPECT_FALSE(CheckCollisionRecs(t.rec, pl.rec)) << t.nm;
            if (t.nm == "switch") {
                switches++;
                // A switch's timer: numType 4 gets 30 seconds, every other type 3 seconds.
                EXPECT_EQ(t.T, t.numType == 4 ? fps * 30 : fps * 3);
                EXPECT_TRUE(t.numType >= 1 && t.numType <= 6);
                EXPECT_EQ(t.rec.width, b / 2);
            } else {
                // Any prop besides stairs and switches must be a trap, and the test stops on
                // anything else.
                ASSERT_TRUE(t.nm == "spiketrap" || t.nm == "flametrap") << t.nm;
                EXPECT_GE(findroomof(lev, t.rec), 0);
                traps++;
            }
        }
        int64_t bloks = 0;
        for (const xtile &w : lev.walls) {
            // Walls with a nonzero speed are the moving spiked blocks.
            if (w.spd == 0) continue;
            bloks++;
            const float s = w.rec.width;
            EXPECT_TRUE(w.spikes);
            EXPECT_TRUE(s >= b && s < b3);
            // Each block keeps at least its own size s from every hall edge.
            EXPECT_TRUE(w.rec.x >= hall.x + s && w.rec.x <= hall.x + hall.width - 2 * s);
            EXPECT_TRUE(w.rec.y >= hall.y + s && w.rec.y <= hall.y + hall.height - 2 * s);
            EXPECT_FALSE(CheckCollisionRecs(w.rec, pl.rec));
            // The speed is split over the two axes, e.g. dirX 2, dirY 0 with spd 2.
            EXPECT_EQ(std::fabs(w.dirX) + std::fabs(w.dirY), w.spd);
            ASSERT_EQ(w.spikerecs.size(), 4u);
            // Spike rectangle 2 is half the block wide and centred on it.
            EXPECT_EQ(w.spikerecs[2].x, w.rec.x + s / 4);
            EXPECT_EQ(w.spikerecs[2].width, s / 2);
        }

        // The theme, known by its enemies, and its switches and traps.
        std::map<std::string, int64_t> kinds;
        for (const xenm &e : lev.enm) {
            kinds[e.nm]++;
            EXPECT_NEAR(e.rec.x + e.rec.width / 2, e.cnt.x, 0.01);
            EXPECT_LE(std::fabs(e.dirX), e.spd);
        }
        EXPECT_EQ(lev.enNum, static_cast<int64_t>(lev.enm.size()));
        // Enemies alone decide the theme; switch, trap and block counts are then checked against
        // it.
        const int theme = themeof(kinds, lev.enm.size());
        ASSERT_NE(theme, -1) << "enemies " << lev.enm.size();
        themes[theme]++;
        // Theme 2 has 15..20 switches, themes 4..6 have 30..40, and the rest have none.
        if (theme == 2) {
            EXPECT_TRUE(switches >= 15 && switches <= 20) << switches;
        } else if (theme >= 4 && theme <= 6) {
            EXPECT_TRUE(switches >= 30 && switches <= 40) << switches;
        } else {
            EXPECT_EQ(switches, 0);
        }
        // Only theme 7 has traps and moving blocks.
        if (theme == 7) {
            EXPECT_TRUE(traps >= 10 && traps <= 21) << traps;
            EXPECT_TRUE(bloks >= 3 && bloks <= 7) << bloks;
        } else {
            EXPECT_EQ(traps, 0);
            EXPECT_EQ(bloks, 0);
        }
        if (theme == 5) {
            // In theme 5, attack timers are whole seconds from one to four.
            for (const xenm &e : lev.enm) EXPECT_TRUE(e.atkT % fps == 0 && e.atkT >= fps && e.atkT <= fps * 4);
        }

        // The chest on the last alcove's centre, four locked kinds.
        ASSERT_EQ(lev.chst.size(), 1u);
        const xchst &c = lev.chst[0];
        // The chest is centred on the last room: its rec is 2b wide and starts b left of the
        // centre, and its collision box is inset 16 by 28.
        const Vector2 m = makecnt(lev.recs.back());
        EXPECT_EQ(c.cnt.x, m.x);
        EXPECT_EQ(c.cnt.y, m.y);
        EXPECT_EQ(c.rec.x, m.x - b);
        EXPECT_EQ(c.rec.width, b2);
        EXPECT_EQ(c.crec.x, c.rec.x + 16);
        EXPECT_EQ(c.crec.y, c.rec.y + 28);
        EXPECT_EQ(c.crec.width, 32);
        EXPECT_NEAR(c.crec.height, 28.44, 0.01);
        EXPECT_EQ(c.img.x, anm[4].rec.x);
        EXPECT_EQ(c.slots, 4);
        ASSERT_EQ(c.itm.size(), 4u);
        for (const xitm &it : c.itm) {
            // Every item comes from the locked pool and may move to the store room.
            EXPECT_EQ(pool.count(it.listNum), 1u) << it.nm;
            EXPECT_FALSE(it.noChestMove);
            if (isore(it.nm)) {
                EXPECT_TRUE(it.numof >= 40 && it.numof <= 70) << it.nm << " " << it.numof;
            } else if (ishandful(it.nm)) {
                EXPECT_TRUE(it.numof >= 1 && it.numof <= 10) << it.nm << " " << it.numof;
            } else {
                EXPECT_EQ(it.numof, itmlist[static_cast<size_t>(it.listNum)].numof) << it.nm;
            }
        }

        // The stairs on another alcove's centre.
        ASSERT_EQ(stairs, 1);
        // The exit room is never the hall (0) and never the chest's last room.
        EXPECT_GE(exitRoomNum, 1);
        EXPECT_LT(exitRoomNum, static_cast<int64_t>(lev.recs.size()) - 1);
        for (const xtile &t : lev.etc)
            if (t.nm == "stairs") {
                const Rectangle want = stairsat(lev.recs[static_cast<size_t>(exitRoomNum)]);
                EXPECT_EQ(t.rec.x, want.x);
                EXPECT_EQ(t.rec.y, want.y);
                // The stairs never overlap the chest.
                EXPECT_FALSE(CheckCollisionRecs(t.rec, c.rec));
            }

        // Nothing of a regular level.
        EXPECT_TRUE(lev.inf.empty() && lev.dbg.empty() && lev.doors.empty() && lev.doornums.empty());
        EXPECT_TRUE(lev.itm.empty() && lev.bgi2.empty() && lev.weaps.empty());
        EXPECT_FALSE(lev.weapcrate.on);
        EXPECT_EQ(lev.bgi.size(), 1u);
        EXPECT_TRUE(lev.flowers.size() >= 2 && lev.flowers.size() <= 8);
    }
    for (int t = 0; t < 8; t++) EXPECT_GT(themes[t], 0) << "theme " << t << " never came";
}

TEST_F(TreasureRoom, ABuildWithoutStairsIsRebuiltWithoutRepeatingTheLevelChange) {
    // Seeds whose first room finds no place for its stairs, found by building
    // rooms directly.
    std::vector<uint64_t> failing;
    // Scans up to 3000 seeds and stops at eight whose direct build returns false, i.e. finds no
    // place for the stairs.
    for (uint64_t seed = 1; seed <= 3000 && failing.size() < 8; seed++) {
        freshrunhero();
        treasureroom = true;
        seedrand(seed);
        if (!buildtreasureroom()) failing.push_back(seed);
    }
    ASSERT_FALSE(failing.empty());

    for (uint64_t seed : failing) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The store room is unlocked only after this build, so only a chest moved by the level
        // change below would reach it.
        buildafter(5, seed);  // regular level 6: its chest's items stay behind
        freshrunhero();
        storeunlocked = true;
        storeItm.assign(90, xitm{});
        const int64_t before = levNumDis;
        treasureroom = true;
        // The same seed makes the first attempt inside makelevel fail as it did above, forcing the
        // rebuild.
        seedrand(seed);
        makelevel();
        // The first room was thrown away: its chest never reached the store
        // room, the level number stands, and the room standing has stairs.
        for (const xitm &s : storeItm) EXPECT_EQ(s.nm, "") << s.nm;
        EXPECT_EQ(levNumDis, before);
        ASSERT_EQ(levels.size(), 1u);
        int64_t stairs = 0;
        for (const xtile &t : levels[levNum].etc) stairs += t.nm == "stairs";
        EXPECT_EQ(stairs, 1);
        ASSERT_EQ(levels[levNum].chst.size(), 1u);
        for (const xitm &it : levels[levNum].chst[0].itm) EXPECT_NE(it.nm, "");
    }
    storeunlocked = false;
    storeItm.assign(90, xitm{});
}

TEST_F(TreasureRoom, WithEveryKindUnlockedTheChestStillFillsFromTheCrateKinds) {
    // The unlock flags are saved here and restored at the end so the other tests see them
    // unchanged.
    std::vector<bool> was(itmlist.size());
    std::set<int64_t> all;
    for (size_t j = 0; j < itmlist.size(); j++) {
        was[j] = itmlist[j].unlok;
        if (j >= 27 && !itmlist[j].nocrate) {
            itmlist[j].unlok = true;
            all.insert(static_cast<int64_t>(j));
        }
    }
    // With the locked pool empty, the chest must still fill from the crate kinds.
    ASSERT_TRUE(lockedrows().empty());
    for (uint64_t seed = 1; seed <= 50; seed++) {
        buildtreasure(seed);
        const xchst &c = levels[levNum].chst[0];
        ASSERT_EQ(c.itm.size(), 4u);
        for (const xitm &it : c.itm) {
            EXPECT_NE(it.nm, "");
            EXPECT_EQ(all.count(it.listNum), 1u) << it.nm;
        }
    }
    for (size_t j = 0; j < itmlist.size(); j++) itmlist[j].unlok = was[j];
}

TEST_F(TreasureRoom, DrawsTheHallWidthFirstAndTheDecalPictureBeforeItsPlace) {
    for (uint64_t seed = 1; seed <= 20; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        freshrunhero();
        treasureroom = true;
        seedrand(seed);
        // Replays the draws in order: floor tile, wall tile, width, height. The hall matches only
        // if width is drawn before height, after the two tile picks.
        rInt(0, static_cast<int64_t>(floortiles.size()));
        rInt(0, static_cast<int64_t>(walltiles.size()));
        const int64_t w = 20 + rInt(0, 9);
        const int64_t h = 15 + rInt(0, 8);
        seedrand(seed);
        buildtreasureroom();
        EXPECT_EQ(levels[levNum].recs[0].width, static_cast<float>(w) * b);
        EXPECT_EQ(levels[levNum].recs[0].height, static_cast<float>(h) * b);
    }

    x1scr lev;
    const Rectangle hall{0, 0, 20 * b, 15 * b};
    seedrand(3);
    // The picture is drawn before the x position, which is b / 2 + rF32(0, width - (b + b2)).
    const Rectangle img = bgilist[static_cast<size_t>(rInt(0, static_cast<int64_t>(bgilist.size())))].img;
    const float x = b / 2 + rF32(0, hall.width - (b + b2));
    seedrand(3);
    makefloordecal(lev, hall, b2, true);
    ASSERT_EQ(lev.bgi.size(), 1u);
    EXPECT_EQ(lev.bgi[0].img.x, img.x);
    EXPECT_EQ(lev.bgi[0].img.y, img.y);
    EXPECT_EQ(lev.bgi[0].rec.x, x);
}

TEST_F(TreasureRoom, ASpecialSpikeTrapTakesItsTintPlacedOrNot) {
    freshrunhero();
    x1scr lev;
    // hi lies 2b past lo on each axis.
    const Vector2 lo{cnt.x + b8, cnt.y + b8}, hi{cnt.x + b10, cnt.y + b10};
    for (bool blocked : {false, true}) {
        SCOPED_TRACE(blocked ? "blocked" : "free");
        lev.walls.clear();
        lev.etc.clear();
        if (blocked) {
            xtile wall;
            // The wall runs from b before lo to 7b past it, covering the whole lo..hi range, so no
            // spot is free.
            wall.rec = {lo.x - b, lo.y - b, b8, b8};
            lev.walls.push_back(wall);
        }
        seedrand(4);
        // Draw order of a placement: x, y, then the tint, then whatever comes next.
        rF32(lo.x, hi.x);
        rF32(lo.y, hi.y);
        const Color tint = ranCol();
        const int64_t next = rInt(0, 1000000);
        seedrand(4);
        // The call returns true only when the trap was placed.
        EXPECT_EQ(maketrapat(lev, "spiketrap", lo, hi, true), !blocked);
        // The next draw matches in both cases, so the tint is drawn even when the trap finds no
        // place.
        EXPECT_EQ(rInt(0, 1000000), next);
        if (!blocked) {
            ASSERT_EQ(lev.etc.size(), 1u);
            // The tint is stored in col2.
            EXPECT_EQ(lev.etc[0].col2.r, tint.r);
            EXPECT_EQ(lev.etc[0].col2.b, tint.b);
        }
    }
}
