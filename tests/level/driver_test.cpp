// What one level change does besides building the level: the steps it runs
// once (timers, clock, crate, mushrooms, marks, store room, companions), the
// rebuild of a level whose stairs found no place, which repeats none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

int64_t lines(const std::string &txt) {
    return std::count_if(msg.begin(), msg.end(), [&](const xmsg &m) { return m.txt == txt; });
}

int64_t audiocalls(const std::string &call, const std::string &file) {
    int64_t n = 0;
    for (const rltest::AudioEvent &e : rltest::audioLog()) n += e.call == call && (file.empty() || e.file == file);
    return n;
}

int64_t storecount(const std::string &nm) {
    int64_t n = 0;
    for (const xitm &s : storeItm)
        if (s.nm == nm) n += s.numof;
    return n;
}

size_t mushroompatch() {
    for (size_t i = 0; i < base.nm.size(); i++)
        if (base.nm[i] == "mushroom patch") return i;
    ADD_FAILURE() << "the camp has no mushroom patch";
    return 0;
}

// The level being left holds a chest with `count` gold the hero put there.
void goldinchest(int64_t count) {
    x1scr &lev = levels[levNum];
    lev.chst.clear();
    xchst c;
    c.slots = 2;
    c.itm.resize(2);
    c.itm[1] = itmlist[38];
    c.itm[1].numof = count;
    c.itm[1].noChestMove = false;
    lev.chst.push_back(c);
}

// Puts back what the tests change beyond the level sequence.
struct LevelChange : ::testing::Test {
    const Rectangle playfield = inRec;
    const xplayer hero = pl;
    const xbas camp = base;
    const int64_t mushrooms = mushroomTimer;
    const int64_t musicoption = dispMusic;
    const xenm bat = batcomp, roller = rollocomp;
    void TearDown() override {
        inRec = playfield;
        pl = hero;
        base = camp;
        mushroomTimer = mushrooms;
        dispMusic = musicoption;
        batcomp = bat;
        rollocomp = roller;
        batty = rollo = false;
        storeunlocked = false;
        storeItm.assign(90, xitm{});
        freshrun();
    }
};

// One step that a level change runs once: what the test sets before it and
// what it finds after.
struct OnceStep {
    const char *name;
    std::function<void()> arrange;
    std::function<void()> check;
};

}  // namespace

TEST_F(LevelChange, RunsEachOfItsOncePerChangeSteps) {
    const size_t patch = mushroompatch();
    const OnceStep steps[] = {
        {"the hero's status timers end, his item timers run on",
         [] {
             pl.freezeT = pl.burnT = pl.poisonT = pl.atkT = pl.enCollisT = pl.dampT = pl.pushT = 77;
             msgT = teleportT = toptxT = 77;
             pl.invisT = pl.armorT = pl.resFireT = 77;
             pl.hpT = 0;
         },
         [] {
             for (int32_t t : {pl.freezeT, pl.burnT, pl.poisonT, pl.atkT, pl.enCollisT, pl.dampT, pl.pushT}) EXPECT_EQ(t, 0);
             EXPECT_EQ(msgT, 0);
             EXPECT_EQ(teleportT, 0);
             EXPECT_EQ(toptxT, 0);
             EXPECT_EQ(pl.invisT + pl.armorT + pl.resFireT, 3 * 77);
             EXPECT_EQ(pl.hpT, fps * 3);
         }},
        {"the level clock starts again",
         [] {
             levT = 5000;
             levSecs = 23;
             levMins = 4;
         },
         [] { EXPECT_EQ(levT + levSecs + levMins, 0); }},
        {"both cursors go to the centre",
         [] { cursorV2 = gameCursor = {3, 4}; },
         [] {
             EXPECT_EQ(cursorV2.x, cnt.x);
             EXPECT_EQ(cursorV2.y, cnt.y);
             EXPECT_EQ(gameCursor.x, cnt.x);
             EXPECT_EQ(gameCursor.y, cnt.y);
         }},
        {"an unlocked mushroom patch grows by one",
         [patch] {
             base.unlock[patch] = true;
             mushroomTimer = mushroomTimerMax - 2;
         },
         [] { EXPECT_EQ(mushroomTimer, mushroomTimerMax - 1); }},
        {"the backpack's marks are cleared",
         [] {
             pl.invn.assign(3, itmlist[38]);
             for (xitm &it : pl.invn) it.noChestMove = true;
         },
         [] {
             ASSERT_EQ(pl.invn.size(), 3u);
             for (const xitm &it : pl.invn) EXPECT_FALSE(it.noChestMove);
         }},
        {"a locked store room takes nothing and saves nothing",
         [] {
             storeunlocked = false;
             storeItm.assign(90, xitm{});
             goldinchest(4);
             saveT = 0;
         },
         [] {
             EXPECT_EQ(storecount("gold"), 0);
             EXPECT_EQ(saveT, 0);
             EXPECT_EQ(lines("chest items moved to store room"), 0);
         }},
        {"the companions start again at the centre",
         [] {
             batty = rollo = true;
             batcomp.cnt = rollocomp.cnt = {1, 1};
             batcomp.rec = {1, 1, 30, 34};
             batcomp.moveChangeT = 1;
             rollocomp.rec = {1, 1, 3, 3};
             rollocomp.spd = rollocomp.dirX = rollocomp.dirY = 0;
             rollocomp.atkT = 1;
             rollocomp.img = {};
         },
         [] {
             EXPECT_EQ(batcomp.cnt.x, cnt.x);
             EXPECT_EQ(batcomp.cnt.y, cnt.y);
             EXPECT_EQ(batcomp.rec.x, cnt.x - 15);  // its own size, centred
             EXPECT_EQ(batcomp.rec.y, cnt.y - 17);
             EXPECT_EQ(batcomp.rec.width, 30);
             EXPECT_EQ(batcomp.moveChangeT, fps * 3);
             EXPECT_EQ(rollocomp.cnt.x, cnt.x);
             EXPECT_EQ(rollocomp.rec.x, cnt.x - 8);
             EXPECT_EQ(rollocomp.rec.y, cnt.y - 8);
             EXPECT_EQ(rollocomp.rec.width, 16);
             EXPECT_EQ(rollocomp.rec.height, 16);
             EXPECT_EQ(rollocomp.spd, 4);
             EXPECT_EQ(rollocomp.atkT, fps * 3);
             EXPECT_EQ(rollocomp.img.x, anm[153].rec.x);
             EXPECT_EQ(rollocomp.img.width, anm[153].rec.width);
             for (float d : {rollocomp.dirX, rollocomp.dirY}) {
                 EXPECT_GT(std::fabs(d), 4.0f / 3);
                 EXPECT_LT(std::fabs(d), 4);
             }
         }},
    };

    buildafter(4, 31);
    freshrunhero();
    for (const OnceStep &s : steps) s.arrange();
    seedrand(32);
    makelevel();
    ASSERT_EQ(levNumDis, 6);
    for (const OnceStep &s : steps) {
        SCOPED_TRACE(s.name);
        s.check();
    }

    // A full patch stays full; a locked one does not grow.
    mushroomTimer = mushroomTimerMax;
    makelevel();
    EXPECT_EQ(mushroomTimer, mushroomTimerMax);
    base.unlock[patch] = false;
    mushroomTimer = 0;
    makelevel();
    EXPECT_EQ(mushroomTimer, 0);
}

TEST_F(LevelChange, AWeaponCrateComesToAboutOneLevelInThreeFromLevelFourWithItsSound) {
    const std::string crateSound = fxfile(117);
    struct Tally {
        int64_t changes = 0, sounds = 0, crates = 0;
    };
    auto tally = [&](int64_t fromLo, int64_t fromHi, int64_t changes, bool treasure) {
        Tally t;
        batty = rollo = true;
        for (int64_t k = 0; k < changes; k++) {
            freshrun();
            levNumDis = fromLo + k % (fromHi - fromLo + 1);
            treasureroom = treasure;
            rltest::clearAudioLog();
            seedrand(static_cast<uint64_t>(1000 + k));
            makelevel();
            const int64_t sounds = audiocalls("PlaySound", crateSound);
            const xweapcrate &wc = levels[levNum].weapcrate;
            EXPECT_LE(sounds, 1);
            if (wc.on) {
                EXPECT_EQ(sounds, 1) << "a crate without its sound";
                EXPECT_GE(wc.weapnum, 1);
                EXPECT_LE(wc.weapnum, static_cast<int64_t>(weap.size()) - 1);
            }
            // The rolling companion's directions are drawn again until brisk.
            EXPECT_GT(std::fabs(rollocomp.dirX), 4.0f / 3);
            EXPECT_GT(std::fabs(rollocomp.dirY), 4.0f / 3);
            t.changes++;
            t.sounds += sounds;
            t.crates += wc.on;
        }
        return t;
    };
    // Into display levels 4 to 10: a roll of 9 or more on twelve.
    const Tally deep = tally(3, 9, 600, false);
    EXPECT_GE(deep.sounds, 600 * 27 / 100);
    EXPECT_LE(deep.sounds, 600 * 40 / 100);
    EXPECT_GE(deep.crates, deep.sounds * 9 / 10);  // the crate nearly always finds a side
    // Levels 1 to 3 and the treasure room never have one.
    const Tally early = tally(0, 2, 150, false);
    EXPECT_EQ(early.sounds + early.crates, 0);
    const Tally treasure = tally(4, 8, 60, true);
    EXPECT_EQ(treasure.sounds + treasure.crates, 0);
}

namespace {

// The first build of a regular level, step by step as the level change makes
// it after drawing the level's two tile pictures and its greeting: whether
// its stairs found a place, and its floor tiles.
struct xfirstbuild {
    bool stairs;
    std::vector<xtile> floors;
};
xfirstbuild firstbuild(int64_t from, uint64_t seed) {
    freshrun();
    levNumDis = from + 1;
    seedrand(seed);
    rInt(0, static_cast<int64_t>(floortiles.size()));
    rInt(0, static_cast<int64_t>(walltiles.size()));
    rInt(0, static_cast<int64_t>(welcome.size()));
    levels.clear();
    x1scr lev;
    makeroomtree(lev);
    makeleveltiles(lev);
    makeinnerbloksetc(lev);
    makeswitches(lev);
    makechest(lev);
    makeitems(lev);
    cleardoorblocks(lev);
    levels.push_back(std::move(lev));
    makeenemies();
    makenemcollisrecs();
    makebgi();
    makerocks();
    makemushroomsink();
    const bool stairs = makeexit();
    return {stairs, levels[levNum].floors};
}

bool samefloors(const std::vector<xtile> &a, const std::vector<xtile> &c) {
    if (a.size() != c.size()) return false;
    for (size_t k = 0; k < a.size(); k++)
        if (a[k].rec.x != c[k].rec.x || a[k].rec.y != c[k].rec.y || a[k].fade != c[k].fade) return false;
    return true;
}

}  // namespace

TEST_F(LevelChange, AStairlessFirstBuildIsBuiltAgainWithoutRepeatingTheLevelChange) {
    // A playfield just wider than the largest start room: the tree hangs no
    // room of its own, so every build is the start room with one small room
    // beside it, where the teleporter often covers the only stairs place.
    inRec = {cnt.x - 7.25f * b, cnt.y - 7.25f * b, 14.5f * b, 14.5f * b};
    constexpr int64_t from = 5;
    std::vector<uint64_t> failing, fine;
    for (uint64_t seed = 1; seed <= 400 && (failing.size() < 6 || fine.empty()); seed++)
        (firstbuild(from, seed).stairs ? fine : failing).push_back(seed);
    ASSERT_GE(failing.size(), 3u);
    ASSERT_FALSE(fine.empty());

    const size_t patch = mushroompatch();
    // Leaving a cleared level whose chest holds gold, with the store room
    // open, the patch growing and the dungeon music on random.
    auto change = [&](uint64_t seed) {
        freshrun();
        levNumDis = from;
        levels.assign(1, x1scr{});
        goldinchest(3);
        storeunlocked = true;
        storeItm.assign(90, xitm{});
        base.unlock[patch] = true;
        mushroomTimer = 0;
        pl.xp = 0;
        xpadded = false;
        dispMusic = 0;
        rltest::clearAudioLog();
        seedrand(seed);
        makelevel();
    };
    // The first build above is the level change's own: a seed whose first
    // build has stairs keeps it.
    const xfirstbuild kept = firstbuild(from, fine[0]);
    change(fine[0]);
    EXPECT_TRUE(samefloors(levels[levNum].floors, kept.floors));

    for (uint64_t seed : failing) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const xfirstbuild first = firstbuild(from, seed);
        change(seed);
        ASSERT_EQ(levels.size(), 1u);
        const x1scr &lev = levels[levNum];
        EXPECT_FALSE(samefloors(lev.floors, first.floors)) << "the stairless build still stands";
        int64_t stairs = 0;
        for (const xtile &t : lev.etc) stairs += t.nm == "stairs";
        EXPECT_EQ(stairs, 1);
        // Each step of the change ran once.
        EXPECT_EQ(levNumDis, from + 1);
        EXPECT_EQ(mushroomTimer, 1);
        EXPECT_EQ(storecount("gold"), 3);
        EXPECT_EQ(lines("chest items moved to store room"), 1);
        EXPECT_EQ(pl.xp, 100);
        EXPECT_EQ(lines("+100 xp cleared all enemies"), 1);
        EXPECT_EQ(lines("entering level " + std::to_string(from + 1)), 1);
        EXPECT_EQ(msg.size(), 5u);  // blank, level, welcome, bonus, store room
        EXPECT_EQ(audiocalls("PlayMusicStream", ""), 1);
        EXPECT_LE(audiocalls("PlaySound", fxfile(117)), 1);
    }
}
