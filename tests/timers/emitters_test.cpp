// What the emitting artifacts leave in the world, and the two teleports.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "world/world.h"

namespace {

// Knives are the shots with an empty name; the set drops repeated directions, so its size is the
// number of distinct directions.
std::set<std::pair<float, float>> knifedirs() {
    std::set<std::pair<float, float>> d;
    for (const xweap &s : projPL)
        if (s.nm.empty()) d.insert({s.dirX, s.dirY});
    return d;
}

TEST(Emitters, KnivesFlyInAsManyDirectionsAsTheHeroHoldsEveryThreeSeconds) {
    freshrun();
    // Knife speed: 2 plus the hero's speed, carried in dirX and dirY while the spd field stays 0.
    const float s = 2 + pl.spd;
    throwingknifenum = 3;
    // fps * 3 is a throwing frame; three knives go up, down and right.
    frames = fps * 3;
    timers();
    EXPECT_EQ(knifedirs(), (std::set<std::pair<float, float>>{{0, -s}, {0, s}, {s, 0}}));
    for (const xweap &k : projPL) EXPECT_EQ(k.spd, 0);
    for (int64_t n = 1; n <= 8; n++) {
        projPL.clear();
        throwingknifenum = n;
        // fps * 3 * n is a multiple of fps * 3, so each n from 1 to 8 gets a throwing frame and
        // exactly n knives in n directions.
        frames = fps * 3 * n;
        timers();
        EXPECT_EQ(projPL.size(), static_cast<size_t>(n));
        EXPECT_EQ(knifedirs().size(), static_cast<size_t>(n));
        frames++;  // not a throwing frame
        timers();
        EXPECT_EQ(projPL.size(), static_cast<size_t>(n));
    }
}

TEST(Emitters, TheFartFireFliesAwayFromTheCursor) {
    struct xcase {
        float cx, cy;      // cursor offset from the hero
        float dirX, dirY;  // the fire's speed
    };
    const xcase cases[] = {
        {b4, 0, -4, 0},   // cursor right: straight left
        {-b4, 0, 4, 0},   // cursor left: straight right
        {0, b4, 0, -4},   // cursor below: straight up
        {b4, b2, -4, -2},  // the longer axis gets the full speed
        {b2, b4, -2, -4},
        {0, 0, 0, 4},     // on the hero: straight down, never NaN
    };
    for (const xcase &c : cases) {
        freshrun();
        // The cursor is placed relative to the hero's centre, so each case's offset is the one the
        // fire turns away from.
        cursorV2cam = {pl.cnt.x + c.cx, pl.cnt.y + c.cy};
        emitfartfire();
        ASSERT_EQ(projPL.size(), 1u);
        EXPECT_FLOAT_EQ(projPL[0].dirX, c.dirX) << c.cx << "," << c.cy;
        EXPECT_FLOAT_EQ(projPL[0].dirY, c.dirY) << c.cx << "," << c.cy;
        // With the cursor on the hero the rotation must still be finite, as well as the direction.
        EXPECT_TRUE(std::isfinite(projPL[0].ro));
    }
}

TEST(Emitters, PyroballsRingTheHeroInEightDirections) {
    freshrun();
    emitpyroballs();
    ASSERT_EQ(countshots("pigProj"), 8);
    std::set<std::pair<float, float>> dirs;
    for (const xweap &s : projPL) {
        dirs.insert({s.dirX, s.dirY});
        // Every pyroball starts centred on the hero horizontally and deals 2 damage; the eight
        // directions must all differ.
        EXPECT_FLOAT_EQ(s.rec.x + s.rec.width / 2, pl.rec.x + pl.rec.width / 2);
        EXPECT_EQ(s.dmg, 2);
    }
    EXPECT_EQ(dirs.size(), 8u);
    EXPECT_EQ(pyroballT, fps * 7);
}

TEST(Emitters, TheFirstFrisbeeFliesAwayFromTheCursorAndOneToThreeFollow) {
    std::set<size_t> counts;
    // Forty seeds must give each count from 1 to 3, while the first frisbee's direction never
    // depends on the seed.
    for (uint64_t seed = 1; seed <= 40; seed++) {
        freshrun();
        seedrand(seed);
        cursorV2cam = {pl.cnt.x + b2, pl.cnt.y - b};  // up and to the right
        emitfrisbees();
        ASSERT_GE(projPL.size(), 1u);
        ASSERT_LE(projPL.size(), 3u);
        counts.insert(projPL.size());
        // The first frisbee goes away from the cursor, which is up and right, so dirY is positive
        // here.
        EXPECT_EQ(projPL[0].dirX, -8);
        EXPECT_EQ(projPL[0].dirY, 2);
        if (projPL.size() == 3) {
            EXPECT_EQ(projPL[1].dirY, 8);
            EXPECT_EQ(projPL[2].dirY, -8);
        }
        EXPECT_EQ(mrfrisbeeT, fps * 7);
    }
    EXPECT_EQ(counts.size(), 3u);
}

TEST(Emitters, FlamesOnlyWhileTheHeroMovesButTheTimerReloadsEitherWay) {
    freshrun();
    flamingonum = 2;
    pl.aninum = 0;
    // Standing still on the acting frame makes no flame, but the timer still reloads to 90 / 2 =
    // 45.
    flamingoT = 1;
    timers();
    EXPECT_EQ(countfx("flamingoflame"), 0);
    EXPECT_EQ(flamingoT, 45);
    pl.aninum = 3;
    // Once moving, the 45 frames take the timer down through its next acting frame, which makes
    // one flame.
    for (int k = 0; k < 45; k++) timers();
    EXPECT_EQ(countfx("flamingoflame"), 1);
}

TEST(Emitters, NoTrapIsLaidOnOneOfItsOwnKind) {
    freshrun();
    landmineT = 2;
    beartrapnum = 5;
    beartrapT = 2;
    // The hero never moves, so each later landmine and beartrap would land on the one already
    // there and none is laid.
    for (int k = 0; k < fps * 60; k++) timers();
    EXPECT_EQ(countprops("landmine"), 1);
    EXPECT_EQ(countprops("beartrap"), 1);
    // After the first frame acts and reloads to fps * 7, each cycle takes fps * 7 - 1 frames (fps
    // * 7 - 2 down to 2, then the acting one), so the other fps * 60 - 1 frames leave fps * 7
    // minus their remainder.
    EXPECT_EQ(landmineT, fps * 7 - (fps * 60 - 1) % (fps * 7 - 1));
    // Moved off the first mine, the hero can have a second one laid.
    movehero(pl.cnt.x + b2, pl.cnt.y);
    landmineT = 2;
    timers();
    EXPECT_EQ(countprops("landmine"), 2);
}

TEST(Emitters, SludgeAndIceCrystalLieOnTheHero) {
    freshrun();
    toxic = true;
    frames = fps * 3;
    timers();
    // The sludge is laid on frame fps * 3 and must overlap the hero; the ice crystal must be
    // centred on him.
    ASSERT_EQ(countfx("toxic"), 1);
    EXPECT_TRUE(CheckCollisionRecs(fx[0].crec, pl.rec));
    emiticecrystal();
    EXPECT_EQ(fx.back().cnt.x, pl.cnt.x);
    EXPECT_EQ(fx.back().cnt.y, pl.cnt.y);
}

TEST(Teleport, HomeAtFullHealthAddsNothingAndBelowItTwoPoints) {
    for (int64_t missing : {0, 1, 5}) {
        freshrun();
        // Home adds 2 hp up to hpmax: 0 missing adds nothing and shows no message, 1 missing fills
        // the bar, and 5 missing leaves 3 missing.
        pl.hp = pl.hpmax - missing;
        telBase = true;
        teleportT = 2;
        timers();
        EXPECT_TRUE(baseon && pause_);
        EXPECT_FALSE(telBase);
        EXPECT_EQ(pl.hp, pl.hpmax - std::max<int64_t>(missing - 2, 0));
        EXPECT_EQ(countmsg("+2 hp @ camp"), missing > 0 ? 1 : 0);
        EXPECT_EQ(currentMusic, 2);
    }
}

TEST(Teleport, HomeReadiesTheVineRingsAndBringsBothPetsToTheCentre) {
    freshrun();
    vineRing = batty = rollo = true;
    xitm ring;
    ring.nm = "ring of vine";
    ring.off = true;
    pl.art = {ring, ring};
    batcomp.rec = {10, 10, 40, 30};
    rollocomp.rec = {20, 20, 24, 24};
    telBase = telCntr = true;
    // Both telBase and telCntr are set; one teleport must clear both and leave the hero at the
    // level start.
    movehero(cnt.x + b4, cnt.y);
    teleportT = 2;
    timers();
    for (const xitm &a : pl.art) EXPECT_FALSE(a.off);
    EXPECT_FLOAT_EQ(batcomp.rec.x + batcomp.rec.width / 2, cnt.x);
    EXPECT_FLOAT_EQ(rollocomp.rec.y + rollocomp.rec.height / 2, cnt.y);
    EXPECT_EQ(batcomp.moveChangeT, fps * 3);
    EXPECT_EQ(pl.cnt.x, cnt.x);  // both flags in one teleport
    EXPECT_FALSE(telBase || telCntr);
    vineRing = batty = rollo = false;
}

TEST(Teleport, IntangibilityEndsWithTheHeroAtTheLevelStartHalfASecondLater) {
    freshrun();
    movehero(cnt.x + b4, cnt.y + b2);
    intangibleT = 2;
    timers();
    EXPECT_TRUE(telCntr);
    // The first frame loads teleportT with fps / 2; fps / 2 - 2 more frames bring it to 2 with the
    // hero still away, and the next frame moves him.
    for (int k = 0; k < fps / 2 - 2; k++) timers();
    EXPECT_NE(pl.cnt.x, cnt.x);
    timers();
    EXPECT_EQ(pl.cnt.x, cnt.x);
    EXPECT_EQ(pl.cnt.y, cnt.y);
    // The destination is the level start, not the camp.
    EXPECT_FALSE(baseon);
}

TEST(Teleport, ALevelChangeDropsThePendingTeleportWithItsDestinations) {
    freshrun();
    telBase = telCntr = true;
    teleportT = 10;
    // makelevel must drop the pending teleport and both destinations.
    makelevel();
    EXPECT_EQ(teleportT, 0);
    EXPECT_FALSE(telBase || telCntr);
    // a later teleport to the level start goes there, not to the camp
    telCntr = true;
    teleportT = 2;
    timers();
    EXPECT_FALSE(baseon);
}

}  // namespace
