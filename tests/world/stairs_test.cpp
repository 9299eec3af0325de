// The stairs in the real frame loop: the count-down, stepping off, the
// treasure room's way to the camp, and a run walked down to the boss.
#include "support.h"

#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "items/world_needs.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

Vector2 stairsat() {
    for (const xtile &t : levels[0].etc)
        if (t.nm == "stairs") return makecnt(t.rec);
    ADD_FAILURE() << "no stairs";
    return cnt;
}

// Walks up to the stairs: a frame beside them (in view, off them), then on.
void stepon() {
    const Vector2 s = stairsat();
    WorldTest::place({s.x + b3, s.y});
    runFrame();
    WorldTest::place(s);
}

// Frames the hero stands on the stairs until the level changes (0: never
// within `most`).
int standuntilchange(int most) {
    const int64_t before = levNumDis;
    const bool boss = bosson;
    for (int f = 1; f <= most; f++) {
        runFrame();
        if (levNumDis != before || bosson != boss || baseon) return f;
    }
    return 0;
}

}  // namespace

TEST_F(WorldTest, StairsDigitTwoThenNothingThenOne) {
    int twos = 0, blanks = 0, ones = 0, firstone = 0;
    for (int32_t left = fps * 2 - 1; left >= 1; left--) {
        const char *d = stairsdigit(left);
        if (!d) blanks++;
        else if (std::string(d) == "2") twos++;
        else if (std::string(d) == "1") {
            ones++;
            if (!firstone) firstone = fps * 2 - left;
        }
    }
    EXPECT_EQ(twos, fps - 1);
    EXPECT_EQ(blanks, 1);
    EXPECT_EQ(ones, fps - 1);
    EXPECT_EQ(firstone, fps + 1);  // the 61st frame on the stairs
}

TEST_F(WorldTest, StairsChangeTheLevelOnTheHundredTwentiethFrame) {
    sturdy();
    place(stairsat());
    const int64_t level = levNumDis;
    // The stairs' label and digit are the only texts that come and go: the
    // frame with no digit draws two texts fewer than its neighbours.
    std::vector<int> texts;
    for (int f = 1; f < fps * 2; f++) {
        rltest::resetDrawStats();
        runFrame();
        texts.push_back(rltest::drawStats().texts);
        ASSERT_EQ(levNumDis, level) << "frame " << f;
        EXPECT_EQ(exitPauseT, fps * 2 - f);
    }
    EXPECT_EQ(texts[fps - 1], texts[fps - 2] - 2);
    EXPECT_EQ(texts[fps - 1], texts[fps] - 2);
    for (int f = 0; f < fps - 1; f++) EXPECT_EQ(texts[static_cast<size_t>(f)], texts[0]) << f;
    runFrame();
    EXPECT_EQ(levNumDis, level + 1);
    // The new level is built around the hero at the centre.
    EXPECT_EQ(pl.cnt.x, cnt.x);
    EXPECT_EQ(pl.cnt.y, cnt.y);
}

TEST_F(WorldTest, SteppingOffTheStairsRestartsTheCount) {
    sturdy();
    const Vector2 s = stairsat();
    place(s);
    frame(fps + 20);  // "1" shows
    EXPECT_EQ(exitPauseT, fps - 20);
    place({s.x + b4, s.y});
    // Off the stairs but still in view: back to two seconds.
    frame(1);
    EXPECT_EQ(exitPauseT, fps * 2);
    place(s);
    EXPECT_EQ(standuntilchange(fps * 3), fps * 2);
}

TEST_F(WorldTest, StairsOutOfViewNeitherCountNorReset) {
    sturdy();
    const Vector2 s = stairsat();
    place(s);
    frame(30);
    const int32_t left = exitPauseT;
    // Far away: the stairs are culled, their count stands.
    place({s.x + scrWF32, s.y + scrHF32});
    frame(5);
    EXPECT_EQ(exitPauseT, left);
}

TEST_F(WorldTest, TreasureRoomStairsLeadToTheCampWithItsTrack) {
    sturdy();
    treasureroom = true;
    levNumDis = 3;
    place(cnt);
    seedrand(77);
    makelevel();
    ASSERT_TRUE(treasureroom);
    levels[0].enm.clear();
    place(stairsat());
    const int64_t level = levNumDis;
    EXPECT_EQ(standuntilchange(fps * 3), fps * 2);
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(pause_);
    EXPECT_FALSE(treasureroom);
    EXPECT_EQ(currentMusic, 2);
    EXPECT_TRUE(rltest::musicPlaying(music[2]));
    EXPECT_EQ(levNumDis, level + 1);
}

// The next level after the treasure room is laid around the hero at the
// centre, not around where he stood in the treasure room: nothing solid on
// his spot, over many seeds.
TEST_F(WorldTest, LevelAfterTheTreasureRoomKeepsTheEntryFree) {
    int64_t blocked = 0;
    for (uint64_t seed = 1; seed <= 40; seed++) {
        baseon = pause_ = false;
        treasureroom = true;
        levNumDis = 2;
        place(cnt);
        seedrand(seed);
        makelevel();
        levels[0].enm.clear();
        sturdy();
        stepon();
        ASSERT_EQ(standuntilchange(fps * 3), fps * 2) << seed;
        ASSERT_TRUE(baseon);
        // The hero's own rectangles were rebuilt at the centre.
        EXPECT_EQ(makecnt(pl.rec).x, cnt.x) << seed;
        EXPECT_EQ(makecnt(pl.rec).y, cnt.y) << seed;
        bool hit = !checkRecWalls(pl.crec) || !checkRecSolid(pl.crec) || !checkRecChests(pl.crec);
        for (const xtile &w : levels[0].walls) hit = hit || CheckCollisionRecs(w.rec, pl.crec);
        if (hit) blocked++;
    }
    EXPECT_EQ(blocked, 0);
}

TEST_F(WorldTest, LevelsOneToTenWalkedDownToTheBoss) {
    sturdy();
    level(5, 0);
    for (int64_t n = 1; n <= 10; n++) {
        ASSERT_EQ(levNumDis, n);
        ASSERT_FALSE(bosson);
        levels[0].enm.clear();
        projEn.clear();
        sturdy();
        stepon();
        ASSERT_EQ(standuntilchange(fps * 3), fps * 2) << "level " << n;
    }
    EXPECT_TRUE(bosson);
    EXPECT_EQ(levNumDis, 0);
    EXPECT_FALSE(baseon);
}
