// Game over, the end of the game with the final credits, the credits'
// layout and the developer read-out.
#include <cctype>
#include <set>

#include "support.h"

#include "combat/harm_needs.h"
#include "content/hero.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "ui/hud.h"

namespace {

// Fixture for the end-of-game pages. SetUp writes slot 1 as "777777777", leaves slots 2 and 3
// absent, drops straight into a running level and runs one frame, so every test starts from a live
// level.
struct Ending : Pages {
    void SetUp() override {
        startwith("777777777", "", "");
        inlevel();
        frame();
    }
    template <class F>
    static int framesuntil(F done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            frame();
            n++;
        }
        return n;
    }
};

}  // namespace

TEST_F(Ending, DeathCoversTheWorldThenStartsOneNewRunInTheCamp) {
    pl.hp = 0;
    playerDeath();
    ASSERT_TRUE(gameover);
    rltest::clearAudioLog();
    const int32_t levT0 = levT;
    // The count restarts here, so 50 is the cover alone. levT advancing by the same 50 shows that
    // the level kept ticking underneath.
    const int cover = framesuntil([] { return gameoverfd >= 1; });
    EXPECT_EQ(cover, 50);
    EXPECT_EQ(levT - levT0, 50) << "the world runs under the cover";
    EXPECT_FALSE(pause_);
    frame();
    EXPECT_TRUE(pause_) << "and stands still once covered";
    // The picture grows 48 every second frame from 128 to twice 1080.
    const int grow = framesuntil([] { return baseon; });
    // The growth needs (2160 - 128) / 48 ≈ 42.3, so 43 steps at one step per two frames, about 86
    // frames. The 51 adds the 50 cover frames and the single frame above.
    EXPECT_NEAR(grow + 51, 2 * 43, 3);
    EXPECT_TRUE(gameoverreset);
    EXPECT_FALSE(pl.gameover) << "the new run's hero lives";
    const int fade = framesuntil([] { return !gameover; });
    EXPECT_NEAR(fade, 100, 2);
    // audioLog was cleared before the death, so exactly one camp track start means the reset began
    // one run and not two.
    frame(30);
    EXPECT_EQ(countaudio("PlayMusicStream", "music/camp.ogg"), 1) << "one new run, whose camp track starts once";
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(pause_);
}

TEST_F(Ending, TheEndRunsItsPhasesThenTheFinalCreditsGuardThenQuitWithASave) {
    endgame = true;
    pause_ = true;
    currentSave = 1;
    storeunlocked = true;
    storeItm[0] = itmlist[43];
    storeItm[0].numof = 4;
    // Each framesuntil counts from its own start: end1 comes 100 frames in, and end2 comes 250
    // frames after that.
    EXPECT_EQ(framesuntil([] { return end1; }), 100);
    EXPECT_EQ(framesuntil([] { return end2; }), 250);
    // The 1e-4 margin keeps a float fade that lands a hair under 0.7 from counting as not yet
    // risen.
    const int rise = framesuntil([] { return endfd2 >= 0.7f - 1e-4f; });
    EXPECT_NEAR(rise, 70, 1);
    click(cnt);
    ASSERT_FALSE(endgame);
    EXPECT_TRUE(options);
    EXPECT_TRUE(credits);
    EXPECT_TRUE(endgameclose);
    EXPECT_TRUE(pause_);
    // clickT above 50 is the guard that the following presses must fall inside.
    EXPECT_GT(clickT, 50);
    click(cnt);  // inside the 60 guarded frames
    click(cnt, MOUSE_BUTTON_RIGHT);
    tapKey(KEY_ESCAPE);
    EXPECT_TRUE(credits);
    EXPECT_FALSE(quitRequested());
    // Once the 60 guarded frames have passed, the same right press quits. It saves slot 1 as each
    // store item's index and count with a trailing comma, which here is item 43 with 4 of them.
    frame(60);
    click(cnt, MOUSE_BUTTON_RIGHT);
    EXPECT_TRUE(quitRequested());
    EXPECT_EQ(readfile(makeslotpath(1)), "43,4,");
}

TEST_F(Ending, APressBeforeTheEndPictureHasFadedInIsIgnored) {
    endgame = true;
    pause_ = true;
    // 380 frames are the 100 and 250 before end2 plus 30 of the roughly 70-frame rise, so endfd2
    // is still under 0.7.
    frame(380);
    click(cnt);
    EXPECT_TRUE(endgame);
    EXPECT_FALSE(credits);
}

TEST_F(Ending, CreditNamesWrapWholeInsideTheShopPanel) {
    ASSERT_EQ(creditlist.size(), 51u);
    std::set<std::string> unique(creditlist.begin(), creditlist.end());
    EXPECT_EQ(unique.size(), 51u);
    for (const std::string &n : creditlist) {
        // The cast to unsigned char keeps islower defined for any byte of the name.
        for (char c : n) EXPECT_TRUE(std::islower(static_cast<unsigned char>(c))) << n;
    }
    const std::vector<Vector2> at = collectcreditplaces();
    const float right = std::floor(storeRec.x + storeRec.width);
    int rows = 1;
    for (size_t i = 0; i < at.size(); i++) {
        const float w = static_cast<float>(MeasureText(creditlist[i].c_str(), tx3));
        EXPECT_LE(at[i].x + w, right) << creditlist[i];
        EXPECT_GE(at[i].x, std::floor(storeRec.x));
        if (i == 0) continue;
        // A larger y starts a new row. That row must begin at the floored left edge, 40 below the
        // previous row, and only because the previous name's end plus the 60 gap plus this width
        // would pass the right edge.
        if (at[i].y > at[i - 1].y) {
            rows++;
            EXPECT_EQ(at[i].x, std::floor(storeRec.x));
            EXPECT_EQ(at[i].y - at[i - 1].y, 40);
            // It went down only because it would not fit after the last one.
            const float prevEnd = at[i - 1].x + static_cast<float>(MeasureText(creditlist[i - 1].c_str(), tx3)) + 60;
            EXPECT_GT(prevEnd + w, right) << creditlist[i];
        } else {
            EXPECT_GT(at[i].x, at[i - 1].x);
        }
    }
    // More than three rows make sure the wrapping was exercised and not just one long line.
    EXPECT_GT(rows, 3);
}

TEST_F(Ending, TheReadOutShowsOnlyItsPanelWithoutEnemiesAndTheShownCursorSpeed) {
    debug = true;
    // With no enemies the read-out draws only its panel shape, with no text and no lines.
    levels[static_cast<size_t>(levNum)].enm.clear();
    rltest::resetDrawStats();
    drawDebug();
    EXPECT_EQ(rltest::drawStats().shapes, 1);
    EXPECT_EQ(rltest::drawStats().texts, 0);
    EXPECT_TRUE(collectdebuglines().empty());
    levels[static_cast<size_t>(levNum)].enm.push_back(enmlist[3]);
    const std::vector<std::string> lines = collectdebuglines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "stickMov 55"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "len(levels[levNum].enm) 1"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "scrWF32 1920"), lines.end());
    // the four zooms in their order, the boss camera's first
    const auto boss = std::find(lines.begin(), lines.end(), "camBoss.Zoom 3");
    ASSERT_NE(boss, lines.end());
    // This guards the three reads past boss so they stay inside the vector.
    ASSERT_LT(boss + 3, lines.end());
    EXPECT_EQ(boss[1], "camBase.Zoom 1.5");
    // rfind(..., 0) == 0 is a prefix test, because cam2's zoom changes with the resolution class.
    EXPECT_EQ(boss[2].rfind("cam2.Zoom ", 0), 0u);
    EXPECT_EQ(boss[3], "camInven.Zoom 1");
    // This runs the real loop with the read-out on, then clears the global debug flag so no later
    // test inherits it.
    frame(2);
    debug = false;
}
