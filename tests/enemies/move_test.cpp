// Enemy movement in a walled room: the velocity towards a point, the move
// test, the step under the watch and when held, direction changes and idle
// cycles, the bounce rules, and the kinds that notice the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/combat.h"
#include "enemies/enemies.h"
#include "items/enemy_needs.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "world/world.h"

namespace {

// Each test starts from the same random seed, a calmed world and the walled arena, with the hero
// parked b2 in from the arena's top-left corner, well away from mid().
struct Move : ::testing::Test {
    void SetUp() override {
        seedrand(1732);
        calmworld();
        makearena();
        heroat(far());
        // Starting at 1 means the first pass() runs frame 2, which is not a multiple of 15, so no
        // chase step fires unless a test moves frames on purpose.
        frames = 1;
    }
    static Vector2 far() { return {arenaroom().x + b2, arenaroom().y + b2}; }
    static Vector2 mid() { return {cnt.x, cnt.y}; }
    static xenm &en(int64_t i) { return levels[levNum].enm[static_cast<size_t>(i)]; }
    // The frame counter is bumped before upenm(), so a test that sets frames to 15k - 1 gets its
    // chase frame on the very next pass.
    static void pass(int n = 1) {
        for (int k = 0; k < n; k++) {
            frames++;
            upenm();
        }
    }
    // A kind that keeps its direction and never idles on its own.
    static int64_t put(const char *kind, Vector2 at, float dirX, float dirY) {
        xenm e = makeenemy(kind, at);
        e.dirX = dirX;
        e.dirY = dirY;
        e.moveChangeT = 100000;
        e.idleT = 100000;
        return addenemy(e);
    }
};

// ------------------------------------------------------------- findSpdXY

TEST(FindSpdXY, TheLargerAxisGetsTheSpeed) {
    // The longer axis of the gap gets the full speed and the other is scaled to match, e.g. (0,0)
    // to (10,5) at 4 gives (4, 4 * 5/10) = (4, 2). A zero gap falls to (0, spd), and zero speed
    // gives (0, 0); neither may produce a NaN.
    struct xcase {
        Vector2 from, to;
        float spd;
        Vector2 want;
    } cases[] = {
        {{0, 0}, {10, 5}, 4, {4, 2}},    {{0, 0}, {-5, -10}, 4, {-2, -4}}, {{0, 0}, {5, 5}, 4, {4, 4}},
        {{0, 0}, {0, -10}, 3, {0, -3}},  {{7, 7}, {7, 7}, 4, {0, 4}},      {{-3, 2}, {-3, 2}, 2.5f, {0, 2.5f}},
        {{0, 0}, {10, 5}, 0, {0, 0}},    {{1, 1}, {1, 1}, 0, {0, 0}},
    };
    for (const xcase &c : cases) {
        const Vector2 v = findSpdXY(c.from, c.to, c.spd);
        EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
        EXPECT_FLOAT_EQ(v.x, c.want.x) << c.to.x << "," << c.to.y;
        EXPECT_FLOAT_EQ(v.y, c.want.y) << c.to.x << "," << c.to.y;
    }
}

// ----------------------------------------------------------- the move test

TEST_F(Move, WhatEachKindIsTestedAgainst) {
    const Rectangle R = arenaroom();
    // A solid prop 20 right of the middle, one tile wide and two tall, so a step of 16 from the
    // middle brings a body into it.
    xtile crate;
    crate.nm = "crate";
    crate.solid = true;
    crate.rec = {mid().x + 20, mid().y - b, b, b2};
    levels[levNum].etc.push_back(crate);
    struct xcase {
        const char *kind;
        Vector2 at;
        float dirX;
        bool may;
    } cases[] = {
        {"skeleton", mid(), 16, false},                          // into the crate
        {"ghost", mid(), 16, true},                              // flies over it
        {"flamehead", {R.x + R.width - 20, mid().y}, 16, false}, // not through a wall
        {"fly", {R.x + R.width - 5, mid().y}, 3, true},      // hangs over the wall
        {"balloon", {R.x + R.width - 5, mid().y}, 6, false}, // its centre would leave
        {"bird", {mid().x + 30, mid().y}, 1, true},          // over the crate
    };
    // Each case stands alone in the level; checkMoveEnm only answers whether the step of dirX
    // would be allowed, and the enemy is not moved.
    for (const xcase &c : cases) {
        levels[levNum].enm.clear();
        const int64_t i = put(c.kind, c.at, c.dirX, 0);
        EXPECT_EQ(checkMoveEnm(i), c.may) << c.kind;
    }
}

// Runs with no slowdown, with the global watch, and with oil on the enemy. Direction (2, -1)
// becomes (1, -0.5) when slowed, while the 0.25 frame time is added unhalved, so x ends 1.25 right
// and y 0.25 up.
TEST_F(Move, TheWatchHalvesTheDirectionButNotTheFrameTime) {
    for (int which = 0; which < 3; which++) {
        calmworld();
        levels[levNum].enm.clear();
        delta = 0.25f;
        const int64_t i = put("skeleton", mid(), 2, -1);
        if (which == 1) watchT = 5;
        if (which == 2) en(i).oilT = 5;
        pass();
        const float f = which == 0 ? 1.0f : 0.5f;
        EXPECT_FLOAT_EQ(en(i).cnt.x, mid().x + 2 * f + 0.25f) << which;
        EXPECT_FLOAT_EQ(en(i).cnt.y, mid().y - 1 * f + 0.25f) << which;
        // The drawing box is rebuilt from the centre after the move.
        EXPECT_FLOAT_EQ(en(i).rec.x, en(i).cnt.x - en(i).rec.width / 2);
    }
}

TEST_F(Move, TheWatchStillTestsTheFullStep) {
    const Rectangle R = arenaroom();
    watchT = 10;
    // The body's right edge 1.5 from the wall: half a step fits, a full one not.
    const int64_t i = put("skeleton", {R.x + R.width - 8 - 1.5f, mid().y}, 2, 0);
    const Vector2 at = en(i).cnt;
    pass();
    // An unchanged centre shows that the check used the full step of 2, not the halved step of 1
    // that would have fitted.
    EXPECT_EQ(en(i).cnt.x, at.x);
    EXPECT_LE(en(i).dirX, 0);
}

TEST_F(Move, DirectionlessEnemiesCreepByTheFrameTime) {
    delta = 0.25f;
    const int64_t i = put("skeleton", mid(), 0, 0);
    xenm bush = makeenemy("bush", {mid().x + b4, mid().y});
    bush.idl = true;
    const int64_t j = addenemy(bush);
    pass(10);
    EXPECT_FLOAT_EQ(en(i).cnt.x, mid().x + 2.5f);
    EXPECT_FLOAT_EQ(en(i).cnt.y, mid().y + 2.5f);
    EXPECT_FLOAT_EQ(en(j).cnt.x, mid().x + b4 + 5 * 0.25f) << "a hidden bush every second frame";
}

TEST_F(Move, HeldEnemiesStayButStillTurnNoticeAndBlast) {
    for (int hold = 0; hold < 3; hold++) {
        calmworld();
        levels[levNum].enm.clear();
        heroat({mid().x + b2, mid().y + 10});
        const int64_t i = put("fly", mid(), 0, 0);
        // Each of the three holds is given 9 frames, enough to cover the single pass.
        if (hold == 0) icecreamT = 9;
        if (hold == 1) en(i).stunT = 9;
        if (hold == 2) en(i).freezeT = 9;
        // The pass runs frame 30, a multiple of 15, so the notice step aims the fly at the hero.
        // The hero sits b2 right and 10 down, so x is the larger axis and takes the full speed.
        frames = 29;
        pass();
        EXPECT_EQ(en(i).cnt.x, mid().x) << hold;
        EXPECT_FLOAT_EQ(en(i).dirX, en(i).spd) << "it turned to chase " << hold;
    }
    calmworld();
    levels[levNum].enm.clear();
    heroat(mid());
    pl.enCollisT = 5;  // no plain contact this frame
    const int64_t c = put("carrot", mid(), 0, 0);
    // A long freeze, so the only way the carrot can end the pass switched off is its blast.
    en(c).freezeT = 50;
    pass();
    EXPECT_TRUE(en(c).off) << "a frozen carrot still blasts";
}

// ------------------------------------------------- turns and idle cycles

TEST_F(Move, DirectionChangeTable) {
    // Each kind gets 20 fresh draws; the new turn timer must land in whole seconds within lo..hi.
    // For a skeleton, 0..0 means it never sets one.
    struct xcase {
        const char *kind;
        int32_t lo, hi;  // the new timer's range, inclusive
    } cases[] = {
        {"bird", 3 * fps, 7 * fps}, {"robot", fps, fps},   {"spike", 2 * fps, 3 * fps}, {"jersey", 2 * fps, 3 * fps},
        {"greenplant", 2 * fps, 3 * fps}, {"yellowdino", 2 * fps, 3 * fps}, {"redblob", fps, fps},
        {"redantenna", fps, 3 * fps}, {"skeleton", 0, 0},
    };
    for (const xcase &c : cases) {
        for (int k = 0; k < 20; k++) {
            levels[levNum].enm.clear();
            xenm e = makeenemy(c.kind, mid());
            e.idl = false;
            e.dirX = 0.123f;
            e.dirY = 0.321f;
            const int64_t i = addenemy(e);
            // tvT and icecreamT are set just before the pass so the turn happens in place.
            tvT = 0;
            icecreamT = 1;  // turns, but stays in the middle
            frames = 1;     // and no chase frame
            pass();
            const xenm &t = en(i);
            EXPECT_GE(t.moveChangeT, c.lo) << c.kind;
            EXPECT_LE(t.moveChangeT, c.hi) << c.kind;
            EXPECT_EQ(t.moveChangeT % fps, 0) << c.kind;
            if (std::string(c.kind) == "redantenna") {
                // Exactly one axis is non-zero, and that one was redrawn past 0.4.
                EXPECT_TRUE((t.dirX == 0) != (t.dirY == 0)) << "one axis";
                EXPECT_GT(std::fabs(t.dirX + t.dirY), 0.4f);
            } else if (std::string(c.kind) == "skeleton") {
                EXPECT_EQ(t.dirX, 0.123f);
            } else if (std::string(c.kind) == "bird") {
                EXPECT_TRUE(t.follow);
                EXPECT_EQ(t.dirX, 0.123f) << "a bird that starts following keeps its heading";
            } else {
                EXPECT_NE(t.dirX, 0.123f) << c.kind;
                EXPECT_LE(std::fabs(t.dirX), t.spd);
            }
        }
    }
}

TEST_F(Move, AFollowingRobotKeepsItsTimerAtZero) {
    heroat({mid().x + b3, mid().y});
    xenm r = makeenemy("robot", mid());
    r.follow = true;
    const int64_t i = addenemy(r);
    // The pass runs frame 45, a chase frame; the hero is b3 to the right, so the chase sets dirX
    // to the full speed.
    frames = 44;
    pass();
    EXPECT_TRUE(en(i).follow);
    EXPECT_EQ(en(i).moveChangeT, 0);
    EXPECT_FLOAT_EQ(en(i).dirX, en(i).spd) << "the chase steers it";
    // Freezing the hero is enough to make the robot drop the chase on the next pass.
    pl.freezeT = 10;
    pass();
    EXPECT_FALSE(en(i).follow) << "a frozen hero is left alone";
}

TEST_F(Move, IdleCyclesAndFacing) {
    xenm e = makeenemy("redeye", mid());
    e.dirX = 0.5f;
    const int64_t i = addenemy(e);
    // A fresh redeye starts idling for one or two seconds on its first pass and does not step.
    pass();
    EXPECT_TRUE(en(i).idlon);
    EXPECT_TRUE(en(i).idleT == fps || en(i).idleT == 2 * fps);
    EXPECT_FALSE(en(i).lr);
    EXPECT_EQ(en(i).cnt.x, mid().x) << "an idler stands";
    // Forcing the idle timer to 0 ends the idle on the next pass and starts a walk of three or
    // four seconds. The facing flag then reads true only when dirX is not positive.
    en(i).idleT = 0;
    pass();
    EXPECT_FALSE(en(i).idlon);
    EXPECT_TRUE(en(i).idleT == 3 * fps || en(i).idleT == 4 * fps);
    EXPECT_EQ(en(i).lr, !(en(i).dirX > 0));
}

// ------------------------------------------------------------------ bounces

TEST_F(Move, BounceRules) {
    const Rectangle R = arenaroom();
    const char *turnback[] = {"fly",    "bird",    "bush",     "ghost",    "robot",    "spike",     "orange",    "carrot",
                              "jersey", "balloon", "redblob", "blackdot", "greenpig", "skeleton", "flamehead", "yellowdino"};
    const char *idlers[] = {"redeye", "redbomb", "pinkcart", "bluespike", "greenplant"};
    const char *sideways[] = {"worm", "crocodile", "redantenna"};
    // Puts the kind 2 from the arena's right wall with a step of 40 right and 1 down, so the wall
    // blocks it. Its centre must stay put; what it does to its direction is checked per group
    // below.
    auto blocked = [&](const char *kind) {
        levels[levNum].enm.clear();
        const int64_t i = put(kind, {R.x + R.width - 2, mid().y}, 40, 1);
        en(i).idl = false;
        en(i).fast = true;
        const Vector2 at = en(i).cnt;
        pass();
        EXPECT_EQ(en(i).cnt.x, at.x) << kind;
        return en(i);
    };
    // These reverse course: both axes end non-positive and no faster than spd.
    for (const char *k : turnback) {
        const xenm e = blocked(k);
        EXPECT_LE(e.dirX, 0) << k;
        EXPECT_GE(e.dirX, -e.spd) << k;
        EXPECT_LE(e.dirY, 0) << k;
        EXPECT_GE(e.dirY, -e.spd) << k;
    }
    // These stop to idle for one or two seconds and redraw each axis past 0.4 in size.
    for (const char *k : idlers) {
        const xenm e = blocked(k);
        EXPECT_TRUE(e.idlon) << k;
        EXPECT_TRUE(e.idleT == fps || e.idleT == 2 * fps) << k;
        EXPECT_GT(std::fabs(e.dirX), 0.4f) << k;
        EXPECT_GT(std::fabs(e.dirY), 0.4f) << k;
    }
    // These lose the fast flag, keep moving down by 1 and redraw only x.
    for (const char *k : sideways) {
        const xenm e = blocked(k);
        EXPECT_FALSE(e.fast) << k;
        EXPECT_GT(std::fabs(e.dirX), 0.4f) << k;
        EXPECT_EQ(e.dirY, 1) << k;
    }
    // Ten tries, since the reddevil's new y is random: x keeps the full speed, and y lands above a
    // fifth and at most half of it.
    for (int k = 0; k < 10; k++) {
        const xenm e = blocked("reddevil");
        EXPECT_FLOAT_EQ(std::fabs(e.dirX), e.spd);
        EXPECT_GT(std::fabs(e.dirY), e.spd / 5);
        EXPECT_LE(std::fabs(e.dirY), e.spd / 2);
    }
}

TEST_F(Move, TheLastOfAHundredDrawsStands) {
    const Rectangle R = arenaroom();
    for (const char *kind : {"redantenna", "redeye"}) {
        levels[levNum].enm.clear();
        const int64_t i = put(kind, {R.x + R.width - 2, mid().y}, 40, 0);
        // With every draw capped at 0.3, the redraw never passes 0.4 and stops at the hundredth
        // try.
        en(i).spd = 0.3f;  // no draw can pass 0.4
        en(i).idl = false;
        // Replaying seed 99 predicts that hundredth draw. For redeye, the idle length is drawn
        // before the direction pairs, so it is drawn here too to keep the sequence in step.
        seedrand(99);
        pass();
        seedrand(99);
        const bool pair = std::string(kind) == "redeye";
        if (pair) rI32(1, 3);  // the idle time comes first
        float x = 0, y = 0;
        for (int k = 0; k < 100; k++) {
            x = rF32(-0.3f, 0.3f);
            if (pair) y = rF32(-0.3f, 0.3f);
        }
        EXPECT_EQ(en(i).dirX, x) << kind;
        if (pair) {
            EXPECT_EQ(en(i).dirY, y);
        }
    }
}

// ------------------------------------------------------ noticing the hero

TEST_F(Move, TheChaseStepWaitsForAMultipleOfFifteen) {
    heroat({mid().x + b2, mid().y});
    const int64_t i = put("fly", mid(), 0, 0);
    // Passes run 601 to 614 without a chase. The 15th pass lands on 615, where the fly turns to
    // the hero.
    frames = 15 * 40;  // the first pass runs at 15k + 1
    pass(14);
    EXPECT_EQ(en(i).dirX, 0);
    pass();
    EXPECT_FLOAT_EQ(en(i).dirX, en(i).spd);
    // Another 15 passes cross frame 630, yet an invisible hero draws no turn.
    pl.invisT = 5;
    en(i).dirX = 0;
    pass(15);
    EXPECT_EQ(en(i).dirX, 0) << "an invisible hero is not noticed";
}

TEST_F(Move, ABirdFollowsEvenAnInvisibleHeroFarAway) {
    heroat(far());
    pl.invisT = 100;
    const int64_t i = put("bird", mid(), 0, 0);
    en(i).follow = true;
    // The single pass runs frame 15. The hero sits up and left of the middle, so both axes turn
    // negative even though he is invisible.
    frames = 14;
    pass();
    EXPECT_LT(en(i).dirX, 0);
    EXPECT_LT(en(i).dirY, 0);
}

TEST_F(Move, ABushShowsAndFleesNearTheHeroAndHidesAgain) {
    heroat({mid().x + b2, mid().y});
    xenm bush = makeenemy("bush", mid());
    bush.idl = true;
    const int64_t i = addenemy(bush);
    frames = 29;
    pass();  // frame 30: hidden, its idlon flips on and the turn ends
    EXPECT_TRUE(en(i).idl);
    pass(15);  // frame 45: it reaches the notice step
    EXPECT_FALSE(en(i).idl);
    EXPECT_FLOAT_EQ(en(i).dirX, -en(i).spd) << "it runs away";
    // The next pass, frame 46, is not a chase frame, yet the bush hides again and stops at once.
    heroat(far());
    pass();
    EXPECT_TRUE(en(i).idl);
    EXPECT_EQ(en(i).dirX, 0);
}

TEST_F(Move, TheCarrotBlastsWithoutPayingOrCountingAndBurnsThroughEverything) {
    heroat(mid());
    // Every fire protection is switched on, yet the blast still costs 1 hit point and burns for
    // three seconds.
    pl.enCollisT = 5;
    pl.dampT = pl.resFireT = 100;
    icelollyT = 100;
    ovenglovenum = 6;
    xenm c = makeenemy("carrot", mid());
    c.xp = 5;
    const int64_t i = addenemy(c);
    const int64_t live = levels[levNum].enNum;
    pass();
    EXPECT_TRUE(en(i).off);
    // The carrot's 5 experience is not paid out, and the live count is not lowered.
    EXPECT_EQ(pl.xp, 0);
    EXPECT_EQ(levels[levNum].enNum, live);
    EXPECT_EQ(pl.hp, 100000 - 1);
    EXPECT_EQ(pl.burnT, fps * 3);
    EXPECT_EQ(msg.size(), 1u) << "only the hit's own line";
    EXPECT_EQ(en(i).spd, 4);
    // The hero's blow leaves its blood splash beside the blast.
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_EQ(fx[1].nm, "plblood");
    fx.pop_back();
    EXPECT_EQ(fx[0].nm, "landmineExplod");
    EXPECT_EQ(fx[0].rec.width, b7);
    EXPECT_EQ(fx[0].crec.width, b7 * 3 / 4);
    // A second carrot blasts on a hero who is already burning.
    pl.burnT = 10;
    const int64_t k = addenemy(makeenemy("carrot", mid()));
    pass();
    EXPECT_TRUE(en(k).off);
    EXPECT_EQ(pl.burnT, 10) << "a burning hero's burn is not renewed";
    EXPECT_EQ(pl.hp, 100000 - 1) << "nor is a hurt hero hurt again";
}

TEST_F(Move, ACarrotAwayFromTheHeroSlowsDown) {
    const int64_t i = put("carrot", mid(), 0, 0);
    // Far from the hero, the carrot's speed of 4 drops to 2 in one pass.
    en(i).spd = 4;
    pass();
    EXPECT_EQ(en(i).spd, 2);
    EXPECT_FALSE(en(i).off);
}

TEST_F(Move, TheCrocodileChargesAtTheHeroUntilBlocked) {
    // The probe gives the row of the collision box, so the hero is placed 2 below its top, level
    // with the crocodile on either side.
    const xenm probe = makeenemy("crocodile", mid());
    for (bool left : {true, false}) {
        calmworld();
        levels[levNum].enm.clear();
        heroat({mid().x + (left ? -100.0f : 100.0f), probe.crec.y + 2});
        const int64_t i = put("crocodile", mid(), 0.3f, 0);
        pass();
        const xenm &c = en(i);
        EXPECT_TRUE(c.fast);
        EXPECT_EQ(c.lr, left);
        // A charge moves at twice the base speed towards the hero's side.
        EXPECT_FLOAT_EQ(c.dirX, (left ? -2 : 2) * c.spd);
        EXPECT_EQ(c.img.x, anm[left ? 59 : 58].rec.x) << "its picture jumps to the charge strip of its way";
        heroat({mid().x - (left ? -100.0f : 100.0f), probe.crec.y + 2});
        pass();
        EXPECT_FLOAT_EQ(en(i).dirX, (left ? -2 : 2) * en(i).spd) << "noticed again mid-charge: no change";
        heroat(far());
        // With the hero gone, the charge runs on until the wall stops it, and the speed falls back
        // within spd.
        pass(2000);
        EXPECT_FALSE(en(i).fast) << "a wall ends the charge";
        EXPECT_LE(std::fabs(en(i).dirX), en(i).spd);
    }
}

TEST_F(Move, TheCrocodileLooksWithLastFramesBox) {
    heroat({mid().x + 100, mid().y + 10});
    const int64_t i = put("crocodile", mid(), 0, 0);
    // The look box is read before the pass refreshes it. The first pass sees nothing through the
    // stale box, and the second, using the refreshed one, starts the charge.
    en(i).carec = {0, 0, 1, 1};  // a stale box far away
    pass();
    EXPECT_FALSE(en(i).fast);
    pass();
    EXPECT_TRUE(en(i).fast);
}

}  // namespace
