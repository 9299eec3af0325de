// The items whose effect lasts: each one's refusal while its timer runs, its
// timer, cool-down, sounds and lines, and what it makes.
#include <cmath>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "../items/support.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// Item timers are zeroed and hp is 10/10, so each use starts unrefused and soda's heal has a known
// cap.
struct Timed : ::testing::Test {
    void SetUp() override {
        freshhero();
        openfloor();
        resetitemtimers(0);
        pl.hpmax = 10;
        pl.hp = 10;
    }
};

// For shrimp, timer is null and shrimpnum is the count checked instead. len is the value expected
// after the use. cool is 0 when the use takes one from the stack. Otherwise the stack stays at 2
// and coolT takes this value.
struct Row {
    const char *nm;
    int32_t *timer;  // null: the shrimp's charges
    int32_t len;
    int32_t cool;    // 0: used up
    std::vector<int64_t> sounds;
    std::vector<std::string> lines;
};

// Each row runs in both slot kinds. With its timer at 1 (or shrimpnum at 1) the use is refused:
// "currently active", sound 43, stack and coolT of 7 kept. From zeroed timers the use sets len,
// then either takes one or starts the cool-down, and plays its sounds and lines.
TEST_F(Timed, EveryItemIsRefusedWhileItsTimerRunsOrStartsItWithItsSoundsAndLines) {
    const Row rows[] = {
        {"salt", &saltT, fps * 30, fps * 90, {102}, {}},
        {"soda", &sodaT, fps * 30, 0, {16}, {"boosted"}},
        {"boots", &bootsT, fps * 30, fps * 60, {96}, {}},
        {"pistol", &pistolT, fps * 30, 0, {78}, {"attack, attack, attack!"}},
        {"shrimp", nullptr, 3, 0, {77}, {"+3 shrimp shells"}},
        {"turtle", &turtleT, fps * 15, 0, {79}, {"TMNT"}},
        {"lollipop", &lollipopT, fps * 30, 0, {90}, {"mana regeneration"}},
        {"steroids", &steroidsT, fps * 30, 0, {75}, {"rambo returns"}},
        {"beetroot", &beetrootT, fps * 3, 0, {83}, {}},
        {"fart gas", &fartT, fps * 30, fps * 90, {97}, {}},
        {"ice cream", &icecreamT, fps * 10, 0, {80}, {"use the opportunity"}},
        {"ice lolly", &icelollyT, fps * 15, 0, {81}, {"cool like a brussel sprout"}},
        {"honeycomb", &honeycombT, fps * 60, 0, {91}, {"buzzy bees"}},
        {"quail egg", &quailT, fps * 30, 0, {82}, {"a blustery day"}},
        {"fried eggs", &eggsT, fps * 60, 0, {92}, {"chicky boom boom"}},
        {"jar of gas", &gasT, fps * 30, 0, {16}, {"burn baby burn"}},
        {"television", &tvT, fps * 10, 0, {89}, {}},
        {"jar of blood", &bloodT, fps * 30, 0, {16}, {"count dracula"}},
        {"orange slice", &orangeT, fps * 30, 0, {88}, {"health regeneration"}},
        {"psychedelics", &psychedelicsT, fps * 60, fps * 60, {95}, {}},
        {"flask of slug pee", &slugT, fps * 30, 0, {16}, {"run like the wind"}},
    };
    for (const Row &r : rows) {
        for (int slotkind = 0; slotkind < 2; slotkind++) {
            // refused, even with one frame left: stack and cool-down kept
            SetUp();
            std::vector<xitm> &list = slotkind ? pl.quik : pl.invn;
            list[1] = itemnamed(r.nm, 2);
            list[1].coolT = 7;
            // 1 is the smallest running value, so the row checks the refusal on a timer that is
            // just about to end.
            if (r.timer) *r.timer = 1; else shrimpnum = 1;
            const std::string before = snapshot();
            useitm(1, slotkind);
            EXPECT_EQ(snapshot(), before) << r.nm;
            EXPECT_EQ(r.timer ? *r.timer : shrimpnum, 1) << r.nm;
            EXPECT_EQ(msgtexts(), std::vector<std::string>{"currently active"}) << r.nm;
            EXPECT_EQ(soundsplayed(), std::vector<std::string>{fxfile(43)}) << r.nm;

            // works
            SetUp();
            list[1] = itemnamed(r.nm, 2);
            useitm(1, slotkind);
            EXPECT_EQ(r.timer ? *r.timer : shrimpnum, r.len) << r.nm;
            EXPECT_EQ(list[1].nm, r.nm);
            // For example, salt keeps 2 with coolT fps*90, while soda drops to 1 with coolT 0.
            EXPECT_EQ(list[1].numof, r.cool ? 2 : 1) << r.nm;
            EXPECT_EQ(list[1].coolT, r.cool) << r.nm;
            std::vector<std::string> sounds;
            for (int64_t k : r.sounds) sounds.push_back(fxfile(k));
            EXPECT_EQ(soundsplayed(), sounds) << r.nm;
            EXPECT_EQ(msgtexts(), r.lines) << r.nm;
            for (const xmsg &m : msg) {
                // The two regeneration lines (lollipop, orange slice) are green and all others
                // yellow.
                const bool green = m.txt.find("regeneration") != std::string::npos;
                EXPECT_EQ(m.col.g, (green ? GREEN : YELLOW).g) << m.txt;
                EXPECT_EQ(m.col.r, (green ? GREEN : YELLOW).r) << m.txt;
            }
        }
    }
}

// A second use while watchT is 5 and coolT is 9 restarts both, to fps*30 and fps*60. The single
// watch is never taken, and each use plays sound 76 and writes its line.
TEST_F(Timed, TheWatchIsNeverRefusedAndRestartsItsTimerAndCoolDown) {
    pl.quik[0] = itemnamed("watch");
    useitm(0, 1);
    watchT = 5;
    pl.quik[0].coolT = 9;
    useitm(0, 1);
    EXPECT_EQ(watchT, fps * 30);
    EXPECT_EQ(pl.quik[0].coolT, fps * 60);
    EXPECT_EQ(pl.quik[0].numof, 1);
    EXPECT_EQ(soundsplayed(), (std::vector<std::string>{fxfile(76), fxfile(76)}));
    EXPECT_EQ(msgtexts(), (std::vector<std::string>{"hurry up while you can", "hurry up while you can"}));
}

// At full hp soda still works, and hp stays 10. From 4 it heals to 5, and this second use empties
// the stack of 2.
TEST_F(Timed, SodaAtFullHealthStillWorksAndBelowItHealsOne) {
    pl.quik[0] = itemnamed("soda", 2);
    useitm(0, 1);
    EXPECT_EQ(pl.hp, 10);
    // Reset by hand, since a running sodaT would refuse the second use.
    sodaT = 0;
    pl.hp = 4;
    useitm(0, 1);
    EXPECT_EQ(pl.hp, 5);
    EXPECT_TRUE(pl.quik[0].nm.empty());
}

// The ice lolly zeroes burnT, and the jar of blood zeroes bleed on every enemy of level 0.
TEST_F(Timed, IceLollyEndsTheBurnAndJarOfBloodStopsEveryBleed) {
    pl.burnT = 80;
    pl.quik[0] = itemnamed("ice lolly");
    useitm(0, 1);
    EXPECT_EQ(pl.burnT, 0);
    levels[0].enm.resize(3);
    for (xenm &e : levels[0].enm) e.bleed = 4;
    pl.quik[0] = itemnamed("jar of blood");
    useitm(0, 1);
    for (const xenm &e : levels[0].enm) EXPECT_EQ(e.bleed, 0);
}

// Honeycomb makes 20 beeProj, all with one heading, dmg 5, moveT fps/2 and width b/2, centred on
// the hero's x. Fried eggs appends one chickenProj at index 20 with dmg 0, moveT fps*2 and width
// b.
TEST_F(Timed, HoneycombMakesTwentyIdenticalBeesAndFriedEggsOneChicken) {
    pl.quik[0] = itemnamed("honeycomb");
    pl.quik[1] = itemnamed("fried eggs");
    useitm(0, 1);
    ASSERT_EQ(projPL.size(), 20u);
    for (const xweap &w : projPL) {
        EXPECT_EQ(w.nm, "beeProj");
        EXPECT_EQ(w.dirX, projPL[0].dirX);
        EXPECT_EQ(w.dirY, projPL[0].dirY);
        EXPECT_EQ(w.dmg, 5);
        EXPECT_EQ(w.moveT, fps / 2);
        EXPECT_EQ(w.rec.width, b / 2);
        EXPECT_FLOAT_EQ(w.rec.x + w.rec.width / 2, pl.cnt.x);
    }
    useitm(1, 1);
    ASSERT_EQ(projPL.size(), 21u);
    EXPECT_EQ(projPL[20].nm, "chickenProj");
    EXPECT_EQ(projPL[20].dmg, 0);
    EXPECT_EQ(projPL[20].moveT, fps * 2);
    EXPECT_EQ(projPL[20].rec.width, b);
}

// Every target lies within b10 of the hero's x. Each has matching recs2, v22 and onoff entries,
// with v22 sitting inRec.height above it. An effect is made even when no target is found.
TEST_F(Timed, BeetrootTargetsLieInRoomsAndTheEffectComesEvenWithNone) {
    pl.quik[0] = itemnamed("beetroot", 3);
    useitm(0, 1);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].v2.size(), 20u) << "the open floor takes every try";
    // a room that only just holds the hero: few or no targets
    levels[0].recs = {{pl.cnt.x - 4, pl.cnt.y - 4, 8, 8}};
    // beetrootT is reset by hand before each further use, since a running timer would refuse it.
    beetrootT = 0;
    useitm(0, 1);
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_LT(fx[1].v2.size(), 20u);
    levels[0].recs.clear();
    beetrootT = 0;
    useitm(0, 1);
    ASSERT_EQ(fx.size(), 3u);
    EXPECT_TRUE(fx[2].v2.empty());
    for (const xfx &f : fx) {
        EXPECT_EQ(f.nm, "beetroot");
        ASSERT_EQ(f.recs2.size(), f.v2.size());
        ASSERT_EQ(f.v22.size(), f.v2.size());
        ASSERT_EQ(f.onoff.size(), f.v2.size());
        for (size_t i = 0; i < f.v2.size(); i++) {
            EXPECT_LE(std::fabs(f.v2[i].x - pl.cnt.x), b10);
            EXPECT_FLOAT_EQ(f.v22[i].y, f.v2[i].y - inRec.height);
            EXPECT_FLOAT_EQ(f.recs2[i].width, b4);
        }
    }
}

// Steroids raise str to 5 and save the own 2 in str2, and 31 seconds of timers bring it back to 2.
// When str is already 5 under power, str2 must keep the own 2, not the raised 5.
TEST_F(Timed, SteroidsDuringThePowerBoostGiveBackTheHerosOwnStrength) {
    pl.quik[0] = itemnamed("steroids");
    stats.str = 2;
    stats.str2 = 0;
    // steroids alone first: the plain case
    useitm(0, 1);
    EXPECT_EQ(stats.str, 5);
    EXPECT_EQ(stats.str2, 2);
    for (int i = 0; i < fps * 31; i++) timers();
    EXPECT_EQ(stats.str, 2);
    // steroids while the power boost holds strength at 5 keeps the saved 2
    powerT = fps * 5;
    // Raised by hand to the power boost's value, with powerT set as if the scroll were running.
    stats.str = 5;
    pl.quik[0] = itemnamed("steroids");
    useitm(0, 1);
    EXPECT_EQ(stats.str2, 2);
    for (int i = 0; i < fps * 31; i++) timers();
    EXPECT_EQ(powerT, 0);
    EXPECT_EQ(steroidsT, 0);
    EXPECT_EQ(stats.str, 2);
}

// For both end orders, str must hold 5 while either timer is above 1, end at the own 2, and dex
// must return only when power ends.
TEST_F(Timed, StrengthStaysRaisedUntilTheLastStrengthBoostEnds) {
    for (const bool steroidsfirst : {true, false}) {
        SCOPED_TRACE(steroidsfirst ? "the steroids end first" : "the power ends first");
        SetUp();
        stats.str = stats.str2 = 2;
        stats.dex = stats.dex2 = 1;
        const char *order[2] = {"steroids", "scroll of power"};
        if (!steroidsfirst) std::swap(order[0], order[1]);
        for (const char *nm : order) {
            pl.mana = 5;
            pl.quik[0] = itemnamed(nm);
            useitm(0, 1);
            // Ten seconds between the two uses, so the first used is the first to end.
            for (int k = 0; k < fps * 10; k++) timers();
        }
        // Each boost acts when its timer is lowered from 2: while either has
        // that still to come, strength holds at 5.
        int64_t dropped = 0, firstdex = -1;
        for (int k = 0; k < fps * 30 && (steroidsT > 0 || powerT > 0); k++) {
            timers();
            // Counts frames where a boost still has its end step to come, yet strength is not 5.
            if ((steroidsT > 1 || powerT > 1) && stats.str != 5) dropped++;
            if (firstdex < 0 && stats.dex == 1) firstdex = k;
        }
        EXPECT_EQ(dropped, 0);
        EXPECT_EQ(steroidsT + powerT, 0);
        EXPECT_EQ(stats.str, 2);
        // The power's other stats come back at its own end, whichever ends first.
        EXPECT_EQ(stats.dex, 1);
        // firstdex is powerT at loop start minus 2, because dex returns on the call that lowers
        // the timer from 2. The expected values mean power holds fps*20 at loop start when read
        // second and fps*10 when read first.
        EXPECT_EQ(firstdex, steroidsfirst ? fps * 20 - 2 : fps * 10 - 2);
    }
}

}  // namespace
