// The level sequence walked from the first level through level 10 into the
// boss level and back, with the stairs taken by direct calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "ui/saves.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

int64_t storecount(const std::string &nm) {
    int64_t n = 0;
    for (const xitm &s : storeItm)
        if (s.nm == nm) n += s.numof;
    return n;
}

// Something the hero put into the level's chest (a chest is made when the
// level has none).
void putinchest(int64_t row, int64_t count) {
    x1scr &lev = levels[levNum];
    if (lev.chst.empty()) {
        xchst c;
        c.slots = 2;
        c.itm.resize(2);
        lev.chst.push_back(c);
    }
    xitm it = itmlist[static_cast<size_t>(row)];
    it.numof = count;
    it.noChestMove = false;
    lev.chst[0].itm.back() = it;
}

void takestairs() {
    freshrunhero();
    makelevel();
}

}  // namespace

TEST(LevelSequence, FirstLevelToBossAndBack) {
    freshrun();
    seedrand(7);
    storeItm.assign(90, xitm{});
    storeunlocked = true;
    currentSave = 1;  // a slot was chosen: each level change saves and shows the icon
    dispMusic = 0;
    saveT = 0;
    pl.xp = 0;

    makelevel();  // the start of a run
    EXPECT_EQ(levNumDis, 1);
    ASSERT_GE(msg.size(), 3u);
    EXPECT_EQ(msg[0].txt, "");
    EXPECT_EQ(msg[1].txt, "entering level 1");
    EXPECT_NE(std::find(welcome.begin(), welcome.end(), msg[2].txt), welcome.end());
    EXPECT_EQ(saveT, 0);  // nothing left behind, nothing saved
    EXPECT_EQ(pl.xp, 0);
    EXPECT_EQ(pl.hpT, fps * 3);

    int64_t gold = 0;
    for (int64_t next = 2; next <= 10; next++) {
        SCOPED_TRACE("level " + std::to_string(next));
        putinchest(38, 3);  // gold, put there by the hero
        gold += 3;
        const bool cleared = next % 2 == 0;
        if (cleared) levels[levNum].enNum = 0;
        const int64_t xp = pl.xp;
        pl.burnT = pl.freezeT = pl.dampT = 50;
        saveT = 0;
        takestairs();
        EXPECT_EQ(levNumDis, next);
        EXPECT_FALSE(bosson);
        EXPECT_FALSE(bosslevon);
        EXPECT_EQ(msg[1].txt, "entering level " + std::to_string(next));
        EXPECT_EQ(hasline("+100 xp cleared all enemies"), cleared);
        EXPECT_EQ(pl.xp, xp + (cleared ? 100 : 0));
        EXPECT_FALSE(xpadded);
        EXPECT_EQ(storecount("gold"), gold);
        EXPECT_TRUE(hasline("chest items moved to store room"));
        EXPECT_EQ(saveT, fps * 2);
        EXPECT_GE(currentMusic, 4);
        EXPECT_LE(currentMusic, 6);
        EXPECT_EQ(pl.burnT + pl.freezeT + pl.dampT, 0);
    }
    // Only one store slot holds the gold, stacked.
    EXPECT_EQ(std::count_if(storeItm.begin(), storeItm.end(), [](const xitm &s) { return s.nm == "gold"; }), 1);

    // Leaving level 10 with every enemy gone: the boss level, the bonus waits.
    const int64_t dungeontrack = currentMusic;
    levels[levNum].enNum = 0;
    const int64_t xp = pl.xp;
    takestairs();
    EXPECT_TRUE(bosson);
    EXPECT_TRUE(bosslevon);
    EXPECT_FALSE(bossKeyChanged);
    EXPECT_EQ(levNumDis, 0);
    EXPECT_EQ(currentMusic, 1);
    EXPECT_EQ(musicNumPrev, dungeontrack);
    EXPECT_EQ(pl.xp, xp + 100);
    EXPECT_TRUE(xpadded);

    // The boss's stairs: the camp with level 1 built, the dungeon track back.
    dispMusic = 2;
    pl.hp = 1;
    pl.mana = 0;
    saveT = 0;
    putinchest(38, 5);  // the boss level's chest moves nothing
    takestairs();
    EXPECT_FALSE(bosson);
    EXPECT_FALSE(bosslevon);
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(pause_);
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_EQ(pl.mana, pl.manamax);
    EXPECT_EQ(currentMusic, dungeontrack);
    EXPECT_EQ(saveT, fps * 2);
    EXPECT_EQ(levNumDis, 1);
    EXPECT_EQ(msg[1].txt, "entering level 1");
    EXPECT_TRUE(hasline("+100 xp cleared all enemies"));
    EXPECT_EQ(storecount("gold"), gold);
    currentSave = 0;
}

TEST(LevelSequence, TreasureRoomKeepsTheLevelNumber) {
    buildafter(4, 11);
    ASSERT_EQ(levNumDis, 5);
    treasureroom = true;
    makelevel();  // the camp exit with a map used
    EXPECT_EQ(levNumDis, 5);
    treasureroom = false;  // the treasure room's stairs clear it
    takestairs();
    EXPECT_EQ(levNumDis, 6);
}

TEST(LevelSequence, AFixedTrackStaysAcrossLevels) {
    freshrun();
    seedrand(3);
    dispMusic = 2;
    switchmusic(5);
    for (int k = 0; k < 3; k++) takestairs();
    EXPECT_EQ(currentMusic, 5);
}

TEST(StoreRoom, ItemsStackOrTakeTheFirstEmptySlotAndAFullRoomSaysSo) {
    buildafter(2, 5);
    storeunlocked = true;
    storeItm.assign(90, xitm{});
    storeItm[0].nm = "silver";
    storeItm[0].numof = 1;
    x1scr &lev = levels[levNum];
    lev.chst.clear();
    xchst c;
    c.itm.resize(5);
    c.itm[0] = itmlist[39];  // silver: onto slot 0
    c.itm[0].numof = 2;
    c.itm[1] = itmlist[40];  // bronze: first empty slot
    c.itm[1].numof = 1;
    c.itm[2] = itmlist[40];  // bronze again: onto that slot
    c.itm[2].numof = 4;
    c.itm[3] = itmlist[41];  // generated: stays
    c.itm[3].noChestMove = true;
    lev.chst.push_back(c);
    takestairs();
    EXPECT_EQ(storeItm[0].numof, 3);
    EXPECT_EQ(storeItm[1].nm, "bronze");
    EXPECT_EQ(storeItm[1].numof, 5);
    EXPECT_EQ(storecount("lead"), 0);
    EXPECT_FALSE(hasline("store room full: bronze left behind"));

    // A full store room: the item stays behind and the player is told.
    for (size_t k = 0; k < storeItm.size(); k++) {
        storeItm[k].nm = "thing " + std::to_string(k);
        storeItm[k].numof = 1;
    }
    putinchest(42, 1);  // platinum
    takestairs();
    EXPECT_EQ(storecount("platinum"), 0);
    EXPECT_TRUE(hasline("store room full: platinum left behind"));
    EXPECT_FALSE(hasline("chest items moved to store room"));
    storeItm.assign(90, xitm{});
    storeunlocked = false;
}

TEST(LevelBuild, ExitWithoutAFreeCentreFailsAndTheForcedExitClearsOne) {
    buildafter(0, 21);
    x1scr &lev = levels[levNum];
    std::erase_if(lev.etc, [](const xtile &t) { return t.nm == "stairs"; });
    // A crate on every room centre past the start room.
    for (size_t r = 1; r < lev.recs.size(); r++) {
        xtile c;
        c.nm = "crate";
        c.solid = true;
        const Vector2 m = makecnt(lev.recs[r]);
        c.rec = {m.x - 4, m.y - 4, 8, 8};
        lev.etc.push_back(c);
    }
    const size_t props = lev.etc.size();
    EXPECT_FALSE(makeexit());
    EXPECT_EQ(lev.etc.size(), props);
    forceexit();
    int stairs = 0;
    for (const xtile &t : lev.etc) {
        if (t.nm == "stairs") {
            stairs++;
            EXPECT_EQ(t.rec.x + b / 2, makecnt(lev.recs[1]).x);
        } else {
            EXPECT_FALSE(CheckCollisionRecs(t.rec, {makecnt(lev.recs[1]).x - b / 2, makecnt(lev.recs[1]).y - b / 2, b, b}));
        }
    }
    EXPECT_EQ(stairs, 1);
    EXPECT_EQ(exitRoomNum, 1);
}

TEST(LevelBuild, PlacementGivesUpWhenTheHeroCoversEverything) {
    // With the hero's rectangle over the whole playfield nothing that keeps
    // off him finds a place: the build still ends, with stairs.
    freshrun();
    seedrand(9);
    pl.rec = {inRec.x - b4, inRec.y - b4, inRec.width + b8, inRec.height + b8};
    makelevel();
    const x1scr &lev = levels[levNum];
    int stairs = 0;
    for (const xtile &t : lev.etc) {
        EXPECT_TRUE(t.nm == "stairs") << t.nm;
        stairs += t.nm == "stairs";
    }
    EXPECT_EQ(stairs, 1);
    EXPECT_TRUE(lev.chst.empty());
    int hidden = 0;
    for (const xitm &it : lev.itm) hidden += it.invis;
    EXPECT_EQ(hidden, 0);
    freshrun();
}
