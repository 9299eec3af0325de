// Walking: the inputs, strips and facing, walls, crates, intangibility, the
// boss's body and the rooms marked for the minimap.
#include <cmath>

#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "ui/ui.h"

namespace {

// key 0 selects the stick, with axis and value read instead.
struct xinput {
    const char *name;
    int key;     // 0: the stick
    int axis;
    float value;
};

// Sets one input as held (or not) in the device state, without a frame.
void setinput(const xinput &in, bool on) {
    // Only the device state changes; the caller runs the frames, so the sampling delay stays
    // visible.
    if (in.key != 0) {
        rltest::live().keys[in.key] = on;
    } else {
        rltest::live().padPresent = true;
        rltest::live().axes[in.axis] = on ? in.value : 0;
    }
}

}  // namespace

using Walk = HeroTest;

TEST_F(Walk, EveryInputStepsOnceWithItsStripAndFacing) {
    struct xcase {
        xinput in;
        float dx, dy;
        int64_t strip[2];  // facing right / left before the step
        bool leftafter[2];
    };
    // Up shows strip 4 and down shows 2 or 3 by facing, and both leave the facing as it was. Left
    // shows 3 and faces left; right shows 2 and faces right.
    const xcase cases[] = {
        {{"W", KEY_W, 0, 0}, 0, -1, {4, 4}, {false, true}},
        {{"Up", KEY_UP, 0, 0}, 0, -1, {4, 4}, {false, true}},
        {{"stick up", 0, GAMEPAD_AXIS_LEFT_Y, -0.5f}, 0, -1, {4, 4}, {false, true}},
        {{"S", KEY_S, 0, 0}, 0, 1, {2, 3}, {false, true}},
        {{"Down", KEY_DOWN, 0, 0}, 0, 1, {2, 3}, {false, true}},
        {{"stick down", 0, GAMEPAD_AXIS_LEFT_Y, 1.0f}, 0, 1, {2, 3}, {false, true}},
        {{"A", KEY_A, 0, 0}, -1, 0, {3, 3}, {true, true}},
        {{"Left", KEY_LEFT, 0, 0}, -1, 0, {3, 3}, {true, true}},
        {{"stick left", 0, GAMEPAD_AXIS_LEFT_X, -0.7f}, -1, 0, {3, 3}, {true, true}},
        {{"D", KEY_D, 0, 0}, 1, 0, {2, 2}, {false, false}},
        {{"Right", KEY_RIGHT, 0, 0}, 1, 0, {2, 2}, {false, false}},
        // Past raylib's own 0.1 the stick walks at full speed, inside the
        // options' dead zone too.
        {{"stick right, light", 0, GAMEPAD_AXIS_LEFT_X, 0.2f}, 1, 0, {2, 2}, {false, false}},
    };
    for (const xcase &c : cases)
        for (int left = 0; left < 2; left++) {
            SCOPED_TRACE(std::string(c.in.name) + (left ? ", facing left" : ", facing right"));
            yard(12, 8);
            pl.direc = left == 1;
            setinput(c.in, true);
            // Input is sampled at the end of a frame, so the first frame reads it and the second
            // takes the step.
            frame();  // the input is sampled
            const Vector2 at = pl.cnt;
            frame();
            EXPECT_NEAR(pl.cnt.x - at.x, c.dx * stepsize(), 1e-3);
            EXPECT_NEAR(pl.cnt.y - at.y, c.dy * stepsize(), 1e-3);
            EXPECT_EQ(pl.aninum, c.strip[left]);
            EXPECT_EQ(pl.direc, c.leftafter[left]);
            EXPECT_FLOAT_EQ(pl.rec.x, pl.cnt.x - pl.rec.width / 2);
            setinput(c.in, false);
            // Two frames let the release be sampled and the hero stop before the next case.
            frame(2);
        }
}

TEST_F(Walk, StickWithinRaylibsOwnZeroStandsStill) {
    yard(12, 8);
    // Both values are under raylib's 0.1, so neither moves him and the standing strip 0 stays.
    stick(GAMEPAD_AXIS_LEFT_X, 0.05f);
    stick(GAMEPAD_AXIS_LEFT_Y, -0.08f);
    const Vector2 at = pl.cnt;
    frame(5);
    EXPECT_EQ(pl.cnt.x, at.x);
    EXPECT_EQ(pl.cnt.y, at.y);
    EXPECT_EQ(pl.aninum, 0);
}

TEST_F(Walk, TwoKeysGoDiagonallyAndOppositeKeysCancel) {
    struct xcase {
        const char *name;
        std::vector<int> keys;
        float dx, dy;
        int64_t strip;
        bool left;
    };
    // Diagonals take a full step on each axis. Opposite keys cancel to no movement but show strip
    // 2.
    const xcase cases[] = {
        {"up and right", {KEY_W, KEY_D}, 1, -1, 2, false},
        {"down and left", {KEY_S, KEY_A}, -1, 1, 3, true},
        {"up and down", {KEY_W, KEY_S}, 0, 0, 2, false},
        {"left and right", {KEY_A, KEY_D}, 0, 0, 2, false},
        {"arrow up and S", {KEY_UP, KEY_S}, 0, 0, 2, false},
        {"all four", {KEY_W, KEY_A, KEY_S, KEY_D}, 0, 0, 2, false},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        yard(12, 8);
        pl.direc = false;
        for (int k : c.keys) rltest::live().keys[k] = true;
        frame();
        const Vector2 at = pl.cnt;
        frame(3);
        EXPECT_NEAR(pl.cnt.x - at.x, 3 * c.dx * stepsize(), 1e-3);
        EXPECT_NEAR(pl.cnt.y - at.y, 3 * c.dy * stepsize(), 1e-3);
        EXPECT_EQ(pl.aninum, c.strip);
        EXPECT_EQ(pl.direc, c.left);
        releaseall();
    }
}

TEST_F(Walk, OppositeKeysWithOneWayBlockedStillCancel) {
    // Up is free and down is walled: the up step stands and the down test,
    // taken from where he stood, is refused.
    yard(12, 8);
    const float s = stepsize();
    // The wall starts half a step below the collision box, so a step down would overlap it while a
    // step up is free.
    addwall(cnt.x - b / 2, pl.crec.y + pl.crec.height + s / 2);
    rltest::live().keys[KEY_W] = true;
    rltest::live().keys[KEY_S] = true;
    frame();
    const float y = pl.cnt.y;
    frame();
    EXPECT_NEAR(pl.cnt.y - y, -s, 1e-3);
    EXPECT_EQ(pl.aninum, 2);
}

TEST_F(Walk, TurnsTowardTheCursorAndKeepsFacingWhenLevel) {
    yard(12, 8);
    frame();
    // The hero's screen position, so the cursor cases can be set left of, right of or level with
    // him.
    const Vector2 screen = GetWorldToScreen2D(pl.cnt, cam2);
    struct xcase {
        float cursorx;
        bool startleft;
        bool left;
    };
    const xcase cases[] = {
        {screen.x - 100, false, true},
        {screen.x + 100, true, false},
        {screen.x, true, true},
        {screen.x, false, false},
        {screen.x - 0.5f, false, true},
    };
    for (const xcase &c : cases) {
        // The cursor the update reads is the one the input step made a frame
        // earlier from the device state sampled the frame before that.
        rltest::live().mouse = {c.cursorx, 300};
        frame(2);
        pl.direc = c.startleft;
        frame();
        EXPECT_EQ(pl.direc, c.left) << c.cursorx - screen.x;
        // Standing still, strip 1 shows when facing left and strip 0 when facing right.
        EXPECT_EQ(pl.aninum, c.left ? 1 : 0);
    }
    // Pushing, he keeps facing the crate whatever the cursor does.
    pl.pushT = 10;
    pl.direc = false;
    rltest::live().mouse = {screen.x - 300, 300};
    frame(2);
    EXPECT_FALSE(pl.direc);
    // Strip 7 is the push strip facing right.
    EXPECT_EQ(pl.aninum, 7);
}

TEST_F(Walk, StopsFlushAtAWallAndSlidesAlongItsEdge) {
    yard(14, 8);
    // A column of three wall blocks 3 blocks right of the centre, covering his height.
    const float wallx = cnt.x + 3 * b;
    addwall(wallx, cnt.y - b / 2);
    addwall(wallx, cnt.y - 1.5f * b);
    addwall(wallx, cnt.y - 2.5f * b);
    hold(KEY_D);
    frame(40);
    const float right = pl.crec.x + pl.crec.width;
    EXPECT_LE(right, wallx);
    // He stops with his right edge at or before the wall, less than one step short of it.
    EXPECT_GT(right, wallx - stepsize());
    EXPECT_FALSE(inwall());
    EXPECT_EQ(pl.aninum, 2);  // still shows walking

    // Touching along the edge he walks up it; a step a fraction into it is refused.
    releaseall();
    // With edges touching, raylib's CheckCollisionRecs, which uses strict comparisons, finds no
    // overlap, so steps along the wall are allowed.
    place(wallx - (pl.crec.width / 2), cnt.y);
    ASSERT_EQ(pl.crec.x + pl.crec.width, wallx);
    hold(KEY_W);
    const float y = pl.cnt.y;
    frame();
    EXPECT_NEAR(pl.cnt.y - y, -stepsize(), 1e-3);
    releaseall();
    // A quarter pixel short of flush, a full step right would overlap, and no partial step is
    // taken: he stays put.
    place(wallx - pl.crec.width / 2 - 0.25f, cnt.y);
    hold(KEY_D);
    const float x = pl.cnt.x;
    frame(3);
    EXPECT_EQ(pl.cnt.x, x);
}

TEST_F(Walk, DiagonalStepNeverSlipsIntoACorner) {
    // A block up and to the right, one pixel clear on both axes: either step
    // alone is free, both together would overlap it.
    yard(14, 10);
    const Rectangle c = pl.crec;
    // The block's corner lies 1 px beyond both the right and top edges of the collision box.
    const float bx = c.x + c.width + 1, by = c.y - b - 1;
    addwall(bx, by);
    rltest::live().keys[KEY_W] = true;
    rltest::live().keys[KEY_D] = true;
    frame();
    const Vector2 at = pl.cnt;
    frame();
    EXPECT_FALSE(inwall());
    EXPECT_NEAR(pl.cnt.y - at.y, -stepsize(), 1e-3);
    // Of the two axis steps only the vertical one is kept; x does not change.
    EXPECT_EQ(pl.cnt.x, at.x);
    frame(20);
    EXPECT_FALSE(inwall());
}

TEST_F(Walk, StopsFlushOnBuiltLevelsInEveryDirection) {
    const int keys[] = {KEY_W, KEY_D, KEY_S, KEY_A};
    // dirs only labels a failure message.
    const int64_t dirs[] = {1, 2, 3, 4};
    for (uint64_t seed = 1; seed <= 12; seed++)
        for (int k = 0; k < 4; k++) {
            SCOPED_TRACE("seed " + std::to_string(seed) + " key " + std::to_string(keys[k]));
            level(seed);
            ASSERT_FALSE(inwall());
            hold(keys[k]);
            for (int f = 0; f < 200; f++) {
                frame();
                ASSERT_FALSE(inwall()) << "frame " << f;
            }
            // Come to rest against something solid, less than a step away.
            const Vector2 at = pl.cnt;
            frame();
            EXPECT_EQ(pl.cnt.x, at.x);
            EXPECT_EQ(pl.cnt.y, at.y);
            const float s = stepsize();
            // One more step in the held direction, in W, D, S, A order, to check he is blocked.
            const float ox[] = {0, s, 0, -s}, oy[] = {-s, 0, s, 0};
            const Rectangle moved{pl.crec.x + ox[k], pl.crec.y + oy[k], pl.crec.width, pl.crec.height};
            // checkRecWalls is true when the rectangle is clear of walls, as here and in the crate
            // tests, so either a wall or a solid etc tile must stop the step.
            EXPECT_TRUE(!checkRecWalls(moved) || !checkRecEtcSolid(moved).canmove) << dirs[k];
            releaseall();
        }
}

TEST_F(Walk, PushesACrateTwiceItsSpeedOverTwoFramesWithTheLoop) {
    yard(14, 8);
    // The crate sits 4 px right of the hero's collision box.
    const int64_t k = addcrate(pl.crec.x + pl.crec.width + 4, cnt.y - b / 2);
    const float x0 = levels[0].etc[static_cast<size_t>(k)].rec.x;
    hold(KEY_D);
    const float herox = pl.cnt.x;
    rltest::live().keys[KEY_D] = false;
    frame();  // the one frame that reads D
    const xtile &crate = levels[0].etc[static_cast<size_t>(k)];
    EXPECT_EQ(pl.cnt.x, herox);  // blocked by the crate, he stays
    // One push sets a two-frame move of spd per frame along x, so the crate ends 2*spd further on
    // while the hero stays.
    EXPECT_EQ(crate.moveT, 2);
    EXPECT_EQ(crate.dirX, pl.spd);
    EXPECT_EQ(crate.dirY, 0);
    // A push starts pushT at fps/4 - 1 and starts the loop sound once.
    EXPECT_EQ(pl.pushT, fps / 4 - 1);
    EXPECT_EQ(pl.aninum, 7);
    EXPECT_TRUE(IsSoundPlaying(audfx[15]));
    EXPECT_EQ(soundcalls("PlaySound", 15), 1);
    frame();
    EXPECT_FLOAT_EQ(levels[0].etc[static_cast<size_t>(k)].rec.x, x0 + pl.spd);
    frame();
    EXPECT_FLOAT_EQ(levels[0].etc[static_cast<size_t>(k)].rec.x, x0 + 2 * pl.spd);
    EXPECT_EQ(levels[0].etc[static_cast<size_t>(k)].dirX, 0);
    frame(3);
    EXPECT_FLOAT_EQ(levels[0].etc[static_cast<size_t>(k)].rec.x, x0 + 2 * pl.spd);
    EXPECT_FLOAT_EQ(levels[0].etc[static_cast<size_t>(k)].cnt.x, x0 + 2 * pl.spd + b / 2);
    // The push strip and the loop last while pushT runs, and stop with it.
    int frames = 0;
    while (pl.pushT > 0 && frames < 100) {
        EXPECT_EQ(pl.aninum, 7);
        frame();
        frames++;
    }
    // Five frames have run since the push frame (1 + 1 + 3), so the strip holds for the remaining
    // fps/4 - 1 - 5.
    EXPECT_EQ(frames, fps / 4 - 1 - 5);
    frame();
    EXPECT_EQ(pl.aninum, 0);
    EXPECT_FALSE(IsSoundPlaying(audfx[15]));
    EXPECT_EQ(soundcalls("PlaySound", 15), 1);
    // The loop was played once and stopped once.
    EXPECT_EQ(soundcalls("StopSound", 15), 1);
}

TEST_F(Walk, AHeldPushCarriesTheCrateToTheWall) {
    yard(14, 8);
    const int64_t k = addcrate(pl.crec.x + pl.crec.width + 4, cnt.y - b / 2);
    hold(KEY_D);
    // For 120 held frames the crate never overlaps the hero and is always clear of walls.
    for (int f = 0; f < 120; f++) {
        frame();
        ASSERT_FALSE(inwall());
        const Rectangle c = levels[0].etc[static_cast<size_t>(k)].rec;
        ASSERT_FALSE(CheckCollisionRecs(pl.crec, c)) << f;
        ASSERT_TRUE(checkRecWalls(c)) << f;
    }
    const Rectangle c = levels[0].etc[static_cast<size_t>(k)].rec;
    // The crate ends within two speeds of the room's right edge, with the hero less than a step
    // behind it.
    EXPECT_GT(c.x + c.width, room().x + room().width - 2 * pl.spd);
    EXPECT_GT(pl.crec.x + pl.crec.width, c.x - stepsize());
    EXPECT_GT(soundcalls("PlaySound", 15), 0);
}

TEST_F(Walk, WhatStopsACrateFromBeingPushed) {
    // The crate is the hero's right-hand neighbour; each case lays something
    // near it, and says whether a push starts.
    struct xcase {
        const char *name;
        // 0 nothing, 1 wall, 2 crate, 3 chest, 4 a solid prop earlier in the
        // list, 5 a wall the step also meets, 6 the crate named otherwise
        int what;
        float gap; // from the crate's right side to the thing
        bool pushed;
    };
    // The cases put the pushing bound between a gap of 15 and one of 16.
    const xcase cases[] = {
        {"free way", 0, 0, true},
        {"wall right behind", 1, 0, false},
        {"wall within twice the speed", 1, 15, false},
        {"wall just past twice the speed", 1, 16, true},
        {"another crate behind", 2, 4, false},
        {"a chest behind", 3, 4, false},
        {"a solid prop earlier in the list", 4, 0, false},
        {"a wall the step meets too", 5, 0, false},
        {"not a crate by name", 6, 0, false},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        yard(14, 8);
        const float cx = pl.crec.x + pl.crec.width + 4, cy = cnt.y - b / 2;
        // The rock lies half a block lower, overlapping the crate's lower half, and comes before
        // the crate in etc.
        if (c.what == 4) {
            xtile rock;
            rock.nm = "rock";
            rock.solid = true;
            rock.rec = {cx, cy + b / 2, b, b};
            levels[0].etc.push_back(rock);
        }
        const int64_t k = addcrate(cx, cy);
        // The name must match "crate" exactly; "crates" is not pushed.
        if (c.what == 6) levels[0].etc[static_cast<size_t>(k)].nm = "crates";
        const float behind = cx + b + c.gap;
        if (c.what == 1) addwall(behind, cy);
        if (c.what == 2) addcrate(behind, cy);
        if (c.what == 3) addchest(behind, cy);
        // This wall lies in the hero's own path, so the step that would push is refused first.
        if (c.what == 5) addwall(pl.crec.x + pl.crec.width + 2, cy - b + 4);
        hold(KEY_D);
        rltest::live().keys[KEY_D] = false;
        // D was held for one sampled frame only, so this frame makes a single push attempt.
        frame();
        frame(3);
        const xtile &crate = levels[0].etc[static_cast<size_t>(k)];
        // A push is judged by the crate having left its starting x.
        EXPECT_EQ(crate.rec.x != cx, c.pushed);
        EXPECT_EQ(pl.pushT > 0, c.pushed);
        EXPECT_FALSE(inwall());
        releaseall();
    }
}

TEST_F(Walk, PushStripGivesWayToUpAndDown) {
    struct xcase {
        const char *name;
        std::vector<int> keys;
        bool startleft;
        int64_t strip;
    };
    // Pushing shows 7 or 8 by facing. Up or down override it with 4, 2 or 3. Up with right keeps
    // 7, and down with left shows 3.
    const xcase cases[] = {
        {"nothing held", {}, false, 7},
        {"nothing held, facing left", {}, true, 8},
        {"up held", {KEY_W}, false, 4},
        {"down held", {KEY_S}, false, 2},
        {"down held, facing left", {KEY_S}, true, 3},
        {"up and right held", {KEY_W, KEY_D}, false, 7},
        {"down and left held", {KEY_S, KEY_A}, false, 3},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        yard(14, 8);
        pl.direc = c.startleft;
        for (int k : c.keys) rltest::live().keys[k] = true;
        frame();
        // pushT is set after the keys are sampled, so the next frame decrements it from 5 to 4 and
        // picks the strip.
        pl.pushT = 5;
        frame();
        EXPECT_EQ(pl.aninum, c.strip);
        EXPECT_EQ(pl.pushT, 4);
        releaseall();
        frame(5);
    }
}

TEST_F(Walk, IntangibleHeWalksThroughWallsButNotOutOfTheRooms) {
    yard(10, 6);
    intangibleT = 1000;
    const float wallx = cnt.x + 2 * b;
    addwall(wallx, cnt.y - b / 2);
    addcrate(cnt.x - 2 * b, cnt.y - b / 2);
    hold(KEY_D);
    float x = pl.cnt.x;
    bool crossed = false;
    for (int f = 0; f < 60; f++) {
        frame();
        // One step a frame at most: only the update moves him.
        const float d = pl.cnt.x - x;
        // Each frame moves him by 0 or exactly one step, even through walls.
        EXPECT_TRUE(std::fabs(d) < 1e-3 || std::fabs(d - stepsize()) < 1e-3) << d;
        x = pl.cnt.x;
        crossed = crossed || pl.crec.x > wallx + b;
        // His centre never leaves the room rectangle.
        ASSERT_TRUE(CheckCollisionPointRec(pl.cnt, room()));
    }
    EXPECT_TRUE(crossed);
    // He ends within a step of the room's right edge.
    EXPECT_GT(pl.cnt.x, room().x + room().width - stepsize());
    releaseall();
    // Through a crate without pushing it.
    hold(KEY_A);
    frame(60);
    // moveT 0 and pushT 0 show he walked through the crate without pushing it.
    EXPECT_EQ(levels[0].etc[0].moveT, 0);
    EXPECT_EQ(pl.pushT, 0);
    EXPECT_LT(pl.cnt.x, cnt.x - 3 * b);
    EXPECT_GE(pl.cnt.x, room().x);
    intangibleT = 0;
}

TEST_F(Walk, TheBossBodyBlocksOnlyInTheBossFight) {
    for (bool fight : {false, true}) {
        yard(14, 8);
        boss = xenm{};
        // The boss's collision square lies 2 px right of the hero's collision box.
        boss.crec = {pl.crec.x + pl.crec.width + 2, cnt.y - b, b2, b2};
        bosson = fight;
        hold(KEY_D);
        const float x = pl.cnt.x;
        frame(2);
        // He is blocked only with bosson set.
        EXPECT_EQ(pl.cnt.x == x, fight);
        releaseall();
        bosson = false;
    }
}

TEST_F(Walk, MarksTheRoomsHeEntersOnABuiltLevel) {
    level(5);
    const x1scr &lev = levels[0];
    // Level 5 has at least three rooms, so walking can enter more than one.
    ASSERT_GT(lev.recs.size(), 2u);
    // Room 0 holds the hero from the first frame.
    frame();
    EXPECT_TRUE(lev.inf[0].vis);
    seedrand(99);
    std::vector<bool> entered(lev.recs.size(), false);
    for (int f = 0; f < 3000; f++) {
        // Every 25 frames the keys are released and one or two random movement keys are held.
        if (f % 25 == 0) {
            releaseall();
            const int keys[] = {KEY_W, KEY_A, KEY_S, KEY_D};
            rltest::live().keys[keys[randBelow(4)]] = true;
            if (randBelow(2) == 0) rltest::live().keys[keys[randBelow(4)]] = true;
        }
        frame();
        // When several rooms overlap him, plroom must be the last of them by index.
        int64_t last = -1;
        for (size_t i = 0; i < lev.recs.size(); i++)
            if (CheckCollisionRecs(pl.rec, lev.recs[i])) {
                entered[i] = true;
                last = static_cast<int64_t>(i);
            }
        if (last >= 0) {
            ASSERT_EQ(plroom, last) << f;
        }
    }
    int64_t seen = 0;
    for (size_t i = 0; i < lev.recs.size(); i++) {
        // vis is true exactly for the rooms whose rectangles he touched.
        EXPECT_EQ(lev.inf[i].vis, entered[i]) << i;
        seen += entered[i];
    }
    EXPECT_GT(seen, 1);
}

TEST_F(Walk, RoomsAreNotMarkedInTheBossFightTheTreasureRoomOrPastTheRoomEntries) {
    struct xcase {
        const char *name;
        bool boss, treasure;
        size_t entries;
        std::vector<bool> vis;
        int64_t room;
    };
    // The hero stands where rooms 0, 1 and 2 overlap.
    const xcase cases[] = {
        {"plain", false, false, 3, {true, true, true}, 2},
        {"boss fight", true, false, 3, {false, false, false}, 77},
        {"treasure room", false, true, 3, {false, false, false}, 77},
        {"one entry for three rooms", false, false, 1, {true}, 0},
        {"no entries", false, false, 0, {}, 77},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        yard(10, 6);
        // Two rooms are laid over the hero's spot, so rooms 0, 1 and 2 all touch him.
        levels[0].recs.push_back({cnt.x - b, cnt.y - b, b2, b2});
        levels[0].recs.push_back({cnt.x, cnt.y, b2, b2});
        // A vector of its own, so that a write past the entries leaves it.
        levels[0].inf = std::vector<xinf>(c.entries);
        // 77 marks a plroom the update never set.
        plroom = 77;
        bosson = c.boss;
        treasureroom = c.treasure;
        frame(2);
        ASSERT_EQ(levels[0].inf.size(), c.entries);
        // With one entry only room 0 is marked and plroom becomes 0; with none plroom stays 77.
        for (size_t i = 0; i < c.entries; i++) EXPECT_EQ(levels[0].inf[i].vis, c.vis[i]) << i;
        EXPECT_EQ(plroom, c.room);
        bosson = false;
        treasureroom = false;
    }
}
