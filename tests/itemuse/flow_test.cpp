// The real loop on built levels: every lasting item, tool and scroll used
// from the number keys and from the backpack, and the loop run until every
// effect has ended. Then also a property run over many seeds on what the
// uses make.
#include <cmath>

#include <gtest/gtest.h>

#include "../items/support.h"
#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// The 32 names used by the first flow test. That test expects used to be 32, so adding a name
// means changing that count.
const char *const kNames[] = {
    "salt", "soda", "boots", "watch", "pistol", "shrimp", "turtle", "lollipop", "steroids", "beetroot", "fart gas",
    "ice cream", "ice lolly", "honeycomb", "quail egg", "fried eggs", "jar of gas", "television", "jar of blood",
    "orange slice", "psychedelics", "flask of slug pee", "bomb", "ladybug", "popcorn", "long range scope",
    "scroll of poison gas", "scroll of frogs", "scroll of intangibility", "scroll of detection", "scroll of inflict",
    "scroll of power"};

// Holds the key down for one runFrame and up for the next, so the loop sees a single press.
void tapkey(int key) {
    rltest::live().keys[key] = true;
    runFrame();
    rltest::live().keys[key] = false;
    runFrame();
}

// Counts the live effects named "bomb".
int64_t bombs() {
    int64_t n = 0;
    for (const xfx &f : fx) n += f.nm == "bomb";
    return n;
}

// Counts ladybug and popcorn turrets among level 0's etc tiles.
int64_t turrets() {
    int64_t n = 0;
    for (const xtile &t : levels[0].etc) n += t.nm == "ladybugturret" || t.nm == "popcornturret";
    return n;
}

// (k + seed) % 2 picks the number key or the backpack. Seeds 11 and 12 differ in parity, so across
// the two seeds every item goes through both paths.
TEST(ItemUseFlow, EveryItemFromTheKeysAndTheBackpackRunsOutAndGivesBackTheHerosOwn) {
    for (const uint64_t seed : {11u, 12u}) {
        SCOPED_TRACE(seed);
        freshhero();
        builtfloor(seed);
        resetitemtimers(0);
        shrimpnum = 0;
        pl.hpmax = pl.hp = 500;
        // The hero's own stats, checked again at the end after every boost has run out.
        stats.dex = 2;
        stats.int_ = 3;
        stats.luk = 1;
        stats.per = 4;
        stats.str = 2;
        const float zoom0 = cam2.zoom;
        int64_t used = 0;
        for (size_t k = 0; k < std::size(kNames); k++) {
            pl.manamax = pl.mana = 5;
            const bool keys = (k + seed) % 2 == 0;
            if (keys) {
                pl.quik[0] = itemnamed(kNames[k], 2);
                tapkey(KEY_ONE);
                // Each use must either have taken one of the two or started a cool-down. A use
                // that did neither fails.
                EXPECT_TRUE(pl.quik[0].numof < 2 || pl.quik[0].coolT > 0) << kNames[k];
            } else {
                pl.invn[0] = itemnamed(kNames[k], 2);
                useitm(0, 0);
                EXPECT_TRUE(pl.invn[0].numof < 2 || pl.invn[0].coolT > 0) << kNames[k];
                runFrame();
            }
            used++;
            // Both slots are emptied, so the next name starts from clean slots.
            pl.quik[0] = xitm{};
            pl.invn[0] = xitm{};
        }
        EXPECT_EQ(used, 32);
        // One turret from the ladybug and one from the popcorn.
        EXPECT_EQ(turrets(), 2);
        EXPECT_EQ(bombs(), 1) << "the bomb lies where it was put";
        // a second scope while the view is wide, then power again while it runs
        pl.quik[0] = itemnamed("long range scope");
        for (int i = 0; i < 5; i++) runFrame();
        tapkey(KEY_ONE);
        pl.mana = 5;
        pl.quik[1] = itemnamed("scroll of power");
        tapkey(KEY_TWO);
        // Seventy seconds of frames, after which every timer listed below is expected to be 0 and
        // the zoom and stats restored.
        for (int i = 0; i < fps * 70; i++) runFrame();
        for (int32_t t : {saltT, sodaT, bootsT, watchT, pistolT, turtleT, lollipopT, steroidsT, beetrootT, fartT,
                          icecreamT, icelollyT, honeycombT, quailT, eggsT, gasT, tvT, bloodT, orangeT, psychedelicsT,
                          slugT, powerT, inflictT, intangibleT})
            EXPECT_EQ(t, 0);
        EXPECT_EQ(stats.dex, 2);
        EXPECT_EQ(stats.int_, 3);
        EXPECT_EQ(stats.luk, 1);
        EXPECT_EQ(stats.per, 4);
        EXPECT_EQ(stats.str, 2);
        EXPECT_FALSE(scopeon);
        EXPECT_FLOAT_EQ(cam2.zoom, zoom0);
        EXPECT_EQ(turrets(), 2) << "turrets stay while the level does";
        // The next level starts without them.
        makelevel();
        EXPECT_EQ(turrets(), 0);
        EXPECT_EQ(bombs(), 0);
    }
}

TEST(ItemUseFlow, HomeTakesTheHeroToTheCampAndBeginningToTheLevelStart) {
    freshhero();
    builtfloor(31);
    resetitemtimers(0);
    movehero({cnt.x + b4, cnt.y + b2});
    pl.mana = 5;
    pl.quik[2] = itemnamed("scroll of beginning");
    tapkey(KEY_THREE);
    for (int i = 0; i < fps; i++) runFrame();
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
    EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y);
    EXPECT_FALSE(telCntr);
    EXPECT_TRUE(pl.quik[2].nm.empty());
    pl.mana = 5;
    pl.quik[3] = itemnamed("scroll of home");
    tapkey(KEY_FOUR);
    EXPECT_EQ(pl.mana, 2);
    for (int i = 0; i < fps; i++) runFrame();
    EXPECT_TRUE(baseon);
    EXPECT_FALSE(telBase);
    // baseon and pause_ are globals, reset by hand so later tests don't start in the camp or
    // paused.
    baseon = false;
    pause_ = false;
}

// For 40 built floors, checks three things: at most 20 beetroot targets, all inside rooms; tornado
// headings with a component above 1 in size; no NaN in any effect or player projectile.
TEST(ItemUseProperty, BeetrootsInRoomsTornadoHeadingsAndNoNaN) {
    for (uint64_t seed = 1; seed <= 40; seed++) {
        SCOPED_TRACE(seed);
        freshhero();
        builtfloor(seed);
        resetitemtimers(0);
        seedrand(seed * 7);
        // seed % 5 runs 0 to 4, so intelligence cycles through 1 to 5 over the seeds.
        stats.int_ = 1 + static_cast<int64_t>(seed % 5);
        for (const char *nm : {"beetroot", "quail egg", "honeycomb", "fried eggs", "bomb", "scroll of frogs",
                               "scroll of poison gas", "scroll of detection"}) {
            // Mana is refilled before each use so no scroll is refused for mana.
            pl.mana = 5;
            pl.quik[0] = itemnamed(nm);
            useitm(0, 1);
        }
        for (const xfx &f : fx) {
            if (f.nm == "beetroot") {
                EXPECT_LE(f.v2.size(), 20u);
                for (const Vector2 &v : f.v2) EXPECT_TRUE(checkV2inRooms(v));
            }
            if (f.nm == "tornado") {
                EXPECT_TRUE(std::fabs(f.dirX) > 1 || std::fabs(f.dirY) > 1);
            }
            for (float v : {f.rec.x, f.rec.y, f.rec.width, f.dirX, f.dirY, f.cnt.x, f.cnt.y})
                EXPECT_FALSE(std::isnan(v)) << f.nm;
        }
        for (const xweap &w : projPL)
            for (float v : {w.rec.x, w.rec.y, w.crec.x, w.dirX, w.dirY, w.rospd, w.cnt.x})
                EXPECT_FALSE(std::isnan(v)) << w.nm;
    }
}

}  // namespace
