#include <algorithm>
#include <vector>

#include "camp/camp.h"
#include "content/content.h"
#include "fixture.h"
#include "items/items.h"

namespace {

// Frames until the value sequence repeats its first `window` values.
int period(const std::vector<float> &v) {
    for (size_t p = 1; p + 8 < v.size(); p++) {
        bool same = true;
        for (size_t i = 0; i + p < v.size() && same; i++) same = v[i] == v[i + p];
        if (same) return static_cast<int>(p);
    }
    return -1;
}

// What the long range scope does when it is used.
void usescope() {
    cam2Zorig = cam2.zoom;
    scopeZmax = cam2.zoom - scopeZ;
    if (scopeZmax < 0.5f) scopeZmax = 0.5f;
    scopeT = fps;
    scopeon = true;
}

}  // namespace

TEST_F(Game, LevelClockCountsUnpausedFramesOnly) {
    start();
    playing();
    frame(59);
    EXPECT_EQ(levSecs, 0);
    frame();
    EXPECT_EQ(levT, 60);
    EXPECT_EQ(levSecs, 1);
    pause_ = true;
    frame(500);
    EXPECT_EQ(levT, 60);
    pause_ = false;
    frame(3540);
    EXPECT_EQ(levMins, 1);
    EXPECT_EQ(levSecs, 0);
}

TEST_F(Game, BlinkFadersSwingWithSinglePrecisionSteps) {
    start();
    std::vector<float> f1, f2;
    for (int i = 0; i < 400; i++) {
        frame();  // faders swing while paused too
        f1.push_back(fadeblinkF);
        f2.push_back(fadeblinkF2);
    }
    EXPECT_EQ(period(f1), 26);
    EXPECT_EQ(period(f2), 104);
    EXPECT_FLOAT_EQ(*std::max_element(f1.begin(), f1.end()), 0.7f);
    EXPECT_NEAR(*std::min_element(f1.begin(), f1.end()), 0.1f, 1e-5f);
    const float low2 = *std::min_element(f2.begin(), f2.end());
    EXPECT_LT(low2, 0.5f);
    EXPECT_GT(low2, 0.485f);
    // a bound only turns the direction: the value holds for one frame
    int holds = 0;
    for (size_t i = 1; i < 26 * 4; i++) holds += f1[i] == f1[i - 1];
    EXPECT_EQ(holds, 8);
}

TEST_F(Game, ScopeZoomsOutHoldsAndComesBack) {
    struct Case {
        int h;
        float zoom;
        int outFrames;
        float lowest;
    };
    for (const Case c : {Case{2160, 4, 21, 1.9f}, Case{768, 1.75f, 13, 0.45f}, Case{700, 1, 5, 0.5f}}) {
        SCOPED_TRACE(c.h);
        start(c.h * 16 / 9, c.h);
        playing();
        ASSERT_EQ(cam2.zoom, c.zoom);
        usescope();
        std::vector<float> z;
        while (scopeon || cam2.zoom < c.zoom) {
            frame();
            z.push_back(cam2.zoom);
            ASSERT_LT(z.size(), 400u);
        }
        int out = 0;
        while (z[static_cast<size_t>(out)] > scopeZmax) out++;
        out++;  // the step that reaches or passes scopeZmax
        EXPECT_EQ(out, c.outFrames);
        EXPECT_NEAR(z[static_cast<size_t>(out) - 1], c.lowest, 0.011f);
        EXPECT_EQ(z.back(), c.zoom);  // back exactly where it started
        // out, 60 frames of hold (the last of which clears the scope), back
        EXPECT_EQ(static_cast<int>(z.size()), c.outFrames + 60 + c.outFrames);
        // the view follows the zoom
        EXPECT_FLOAT_EQ(screenBordRec.width, scrWF32 / cam2.zoom);
        EXPECT_FLOAT_EQ(drawRec.width, screenBordRec.width + b4);
        TearDown();
    }
}

TEST_F(Game, OpeningAPanelFreezesTheScope) {
    start(3840, 2160);
    playing();
    usescope();
    frame(5);
    tapKey(KEY_TAB);  // character screen: pauses the level
    ASSERT_TRUE(pause_);
    const float z = cam2.zoom;
    frame(30);
    EXPECT_EQ(cam2.zoom, z);
    tapKey(KEY_TAB);
    EXPECT_FALSE(pause_);
    frame();
    EXPECT_LT(cam2.zoom, z);
}

TEST_F(Game, CameraFollowsTheHeroOnUnpausedFramesOnly) {
    start(1920, 1080);
    playing();
    pl.cnt = {100, 200};
    camBoss.target = camBoss.offset = {0, 0};
    frame();
    EXPECT_EQ(cam2.target.x, 100);
    EXPECT_EQ(cam2.offset.x, 960);
    // the boss camera keeps to the world centre whatever the hero does
    EXPECT_EQ(camBoss.target.x, cnt.x);
    EXPECT_EQ(camBoss.target.y, cnt.y);
    EXPECT_EQ(camBoss.offset.y, 540);
    EXPECT_EQ(screenBordRec.x, 100 - 960 / 2.5f);
    EXPECT_EQ(drawRec.height, 1080 / 2.5f + b4);
    pause_ = true;
    pl.cnt = {500, 500};
    frame();
    EXPECT_EQ(cam2.target.x, 100);
}

TEST_F(Game, DeadHeroStopsHeroAndSlotUpkeepButNotTheWorld) {
    start();
    playing();
    pl.gameover = true;
    pl.cnt = {40, 40};
    frame(60);
    EXPECT_EQ(levSecs, 1);       // the level clock runs on
    EXPECT_EQ(cam2.target.x, 40);  // and the cameras
}

TEST_F(Game, LeavingTheCampAnimationFlagClearsOutsideTheCamp) {
    start();
    intro = false;  // the start screen would open the camp
    exiting = true;
    baseon = true;
    frame();
    EXPECT_TRUE(exiting);
    baseon = false;
    frame();
    EXPECT_FALSE(exiting);
}
