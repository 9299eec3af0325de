// The boss level and the treasure room inside the running game: frames of
// the real loop between the level changes, the stairs walked onto, the
// boss's death carried out by the boss update, and the camp left by walking
// out.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "ui/saves.h"
#include "ui/ui.h"

namespace {

struct SpecialFlow : ::testing::Test {
    // Display level 10 built, the store room unlocked and empty, a fixed
    // dungeon track playing.
    void atlevelten(uint64_t seed) {
        buildafter(9, seed);
        ASSERT_EQ(levNumDis, 10);
        intro = false;
        bosskillist.clear();
        storeunlocked = true;
        currentSave = 1;  // a slot was chosen: a level change saves and shows the icon
        storeItm.assign(90, xitm{});
        dispMusic = 2;
        switchmusic(5);
        pl.xp = 0;
    }
    void TearDown() override {
        bosskillist.clear();
        storeunlocked = false;
        currentSave = 0;
        storeItm.assign(90, xitm{});
        freshrun();
    }
};

}  // namespace

TEST_F(SpecialFlow, LevelTenToTheBossThenTheCampThenAMapToTheTreasureRoomAndBack) {
    atlevelten(17);
    play(30);

    // Level 10's stairs: the boss level, the boss track, the dungeon track kept.
    climbstairs();
    EXPECT_TRUE(bosson);
    EXPECT_TRUE(bosslevon);
    EXPECT_EQ(levNumDis, 0);
    EXPECT_EQ(currentMusic, 1);
    EXPECT_TRUE(rltest::musicPlaying(music[1]));
    EXPECT_EQ(musicNumPrev, 5);
    ASSERT_EQ(levels[levNum].enm.size(), 1u);
    EXPECT_EQ(levels[levNum].enm[0].nm, boss.nm);
    EXPECT_EQ(levels[levNum].enNum, 0);
    EXPECT_TRUE(levels[levNum].inf.empty());
    play(60);
    const int64_t beaten = bossnum;

    // The boss dies; its stairs lead to the camp with level 1 built.
    killboss();
    pl.hp = 1;
    climbstairs();
    EXPECT_FALSE(bosson);
    EXPECT_FALSE(bosslevon);
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(pause_);
    EXPECT_EQ(levNumDis, 1);
    EXPECT_EQ(currentMusic, 5);
    EXPECT_TRUE(rltest::musicPlaying(music[5]));
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_EQ(saveT, fps * 2);
    EXPECT_FALSE(levels[levNum].inf.empty());
    EXPECT_EQ(msg[1].txt, "entering level 1");
    EXPECT_EQ(std::count(bosskillist.begin(), bosskillist.end(), beaten), 1);
    for (const xitm &s : storeItm) EXPECT_EQ(s.nm, "");  // the reward stays behind
    play(30);

    // A map used in the camp: the camp exit builds the treasure room in place
    // of level 1, which keeps its number.
    treasureroom = true;
    leavecamp();
    EXPECT_TRUE(treasureroom);
    EXPECT_FALSE(baseon);
    EXPECT_FALSE(pause_);
    EXPECT_EQ(levNumDis, 1);
    EXPECT_EQ(currentMusic, 3);
    EXPECT_TRUE(rltest::musicPlaying(music[3]));
    const x1scr &room = levels[levNum];
    EXPECT_TRUE(room.inf.empty());
    ASSERT_EQ(room.chst.size(), 1u);
    EXPECT_EQ(room.chst[0].slots, 4);
    EXPECT_EQ(room.enNum, static_cast<int64_t>(room.enm.size()));
    EXPECT_EQ(pl.cnt.x, room.recs[0].x + room.recs[0].width - b2);
    EXPECT_EQ(pl2.cnt.x, cnt.x);
    play(60);

    // Every enemy beaten, the chest left untouched: the stairs lead to the
    // camp with level 2 built, the chest in the store room and the bonus.
    std::map<std::string, int64_t> chest;
    for (const xitm &it : levels[levNum].chst[0].itm) chest[it.nm] += it.numof;
    for (xenm &e : levels[levNum].enm) e.off = true;
    levels[levNum].enNum = 0;
    const int64_t xp = pl.xp;
    climbstairs();
    EXPECT_FALSE(treasureroom);
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(pause_);
    EXPECT_EQ(levNumDis, 2);
    EXPECT_EQ(currentMusic, 2);
    EXPECT_EQ(pl.xp, xp + 100);
    EXPECT_TRUE(hasline("+100 xp cleared all enemies"));
    EXPECT_TRUE(hasline("chest items moved to store room"));
    EXPECT_EQ(saveT, fps * 2);
    for (const auto &[nm, n] : chest) {
        int64_t stored = 0;
        for (const xitm &s : storeItm)
            if (s.nm == nm) stored += s.numof;
        EXPECT_EQ(stored, n) << nm;
    }
    play(30);
    leavecamp();
    play(30);
    EXPECT_EQ(levNumDis, 2);
}

TEST_F(SpecialFlow, AMapAtLevelTenLeadsThroughTheTreasureRoomToTheBossLevel) {
    atlevelten(23);
    baseon = true;  // home by the teleporter, a map used there
    pause_ = true;
    treasureroom = true;
    leavecamp();
    EXPECT_EQ(levNumDis, 10);
    EXPECT_FALSE(bosson);
    play(30);

    // The room's stairs show the camp and build the boss level behind it.
    pl2.cnt = {cnt.x + 100, cnt.y};
    climbstairs();
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(bosson);
    EXPECT_EQ(levNumDis, 0);
    EXPECT_EQ(currentMusic, 1);
    EXPECT_EQ(musicNumPrev, 2);  // the camp track, back after the boss
    // The hero, not the camp figure, stands in the arena.
    const Rectangle hall = levels[levNum].recs[0];
    EXPECT_EQ(pl.cnt.x, hall.x + hall.width - b2);
    EXPECT_EQ(pl.rec.x + pl.rec.width / 2, pl.cnt.x);
    EXPECT_EQ(pl.rec.y + pl.rec.height / 2, pl.cnt.y);
    EXPECT_EQ(pl2.cnt.x, cnt.x + 100);
    leavecamp();
    play(30);
    EXPECT_EQ(levels[levNum].enm[0].nm, boss.nm);
}

TEST_F(SpecialFlow, StairsTheBossLeavesUnderTheHeroCountDownAndTakeHimHome) {
    atlevelten(29);
    play(30);
    // In by the real stairs, whose wait ended at 0 there.
    climbstairs();
    ASSERT_TRUE(bosson);
    // He waits on the middle of the hall, where the stairs will appear.
    const Vector2 middle = makecnt(levels[levNum].recs[0]);
    pl.cnt = middle;
    upplayerrec();
    cams();
    killboss();
    bool under = false;
    for (const xtile &t : levels[levNum].etc) under = under || (t.nm == "stairs" && CheckCollisionRecs(t.rec, pl.crec));
    ASSERT_TRUE(under);
    int f = 0;
    while (f < fps * 4 && !baseon) {
        pl.hp = pl.hpmax;
        ASSERT_TRUE(runFrame());
        f++;
    }
    EXPECT_TRUE(baseon) << "the stairs never took him";
    EXPECT_EQ(f, fps * 2);
    EXPECT_FALSE(bosson);
    EXPECT_EQ(levNumDis, 1);
}
