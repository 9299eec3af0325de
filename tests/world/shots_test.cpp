// Shots in the world pass: the mine, the slime, the zombie shot's growth, the
// bee's end, and the chain lightning with a compaction of the enemies.
#include "support.h"

#include "combat/combat.h"
#include "content/hero.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

xweap shotat(const char *nm, Rectangle rec, bool below) {
    xweap s;
    s.nm = nm;
    s.rec = s.crec = rec;
    s.cnt = makecnt(rec);
    s.col = WHITE;
    s.fd = 1;
    s.below = below;
    s.img = anm[140].rec;
    return s;
}

}  // namespace

TEST_F(WorldTest, MineExplodesOnTheHeroAndBurnsOnlyTheUnburnt) {
    for (int burning = 0; burning <= 1; burning++) {
        SCOPED_TRACE(burning);
        yard(14, 10);
        pl.hp = pl.hpmax = 10;
        pl.hpT = pl.enCollisT = 0;
        pl.burnT = burning ? fps * 10 : 0;
        pl.dampT = 0;
        msgT = 0;
        projEn.push_back(shotat("mushLand", pl.crec, true));
        newmsgs();
        frame();
        EXPECT_TRUE(projEn.empty());  // ended here, deleted by the mover
        bool boom = false;
        for (const xfx &f : fx) boom = boom || f.nm == "landmineExplod";
        EXPECT_TRUE(boom);
        EXPECT_EQ(pl.hp, 9);
        const std::vector<std::string> m = newmsgs();
        bool burnmsg = false;
        for (const std::string &s : m) burnmsg = burnmsg || s == "burning...";
        EXPECT_EQ(burnmsg, burning == 0);
        if (!burning) {
            EXPECT_EQ(pl.burnT, 3 * fps - 1);
        }
    }
}

TEST_F(WorldTest, MineBlinksEveryTenthFrameOffScreenToo) {
    yard(14, 10);
    yard(40, 24);
    // In the playfield, out of view.
    projEn.push_back(shotat("mushLand", {cnt.x + b10 + b5, cnt.y + b10, 16, 16}, true));
    ASSERT_FALSE(CheckCollisionRecs(projEn[0].rec, drawRec));
    int flips = 0;
    bool was = projEn[0].onoff;
    for (int f = 0; f < 100; f++) {
        frame();
        ASSERT_EQ(projEn.size(), 1u);
        flips += projEn[0].onoff != was;
        was = projEn[0].onoff;
    }
    EXPECT_EQ(flips, 10);
}

TEST_F(WorldTest, SlimePoisonsByTheDrawnRectangleAndFadesAway) {
    sturdy();
    yard(14, 10);
    // Under the hero's drawn rectangle but beside his collision box.
    const Rectangle r{pl.rec.x, pl.rec.y, 3, pl.rec.height};
    ASSERT_FALSE(CheckCollisionRecs(r, pl.crec));
    projEn.push_back(shotat("zomboSlime", r, true));
    pl.poisonT = 0;
    frame();
    EXPECT_EQ(pl.poisonT, 3 * fps - 1);
    int f = 1;
    while (!projEn.empty() && f < 1000) {
        pl.rec = {0, 0, 1, 1};  // out of it, so the fade is all that counts
        frame();
        f++;
    }
    EXPECT_NEAR(f, 334, 2);  // 1 / 0.003 frames
}

TEST_F(WorldTest, ZombieShotGrowsOneHundredSixtyPixelsInASecondOnScreen) {
    yard(30, 20);
    projEn.push_back(shotat("zomboProj", {cnt.x + b8, cnt.y - b8, 32, 32}, false));
    const float w0 = projEn[0].rec.width;
    const Vector2 c0 = makecnt(projEn[0].rec);
    frame(fps);
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_EQ(projEn[0].rec.width - w0, 160);
    EXPECT_EQ(projEn[0].rec.height - w0, 160);
    EXPECT_NEAR(makecnt(projEn[0].rec).x, c0.x, 2);  // the mover adds the frame time
    EXPECT_EQ(projEn[0].crec.width, projEn[0].rec.width / 2);
    // That it does not grow out of view is held by the world's shot rules
    // table, with the shot kept inside the playfield.
}

TEST_F(WorldTest, BeeShotsEndWithTheHoneycomb) {
    yard(30, 20);
    xweap bee = shotat("beeProj", {cnt.x + b4, cnt.y, 16, 16}, false);
    bee.T = fps * 30;
    projPL.push_back(bee);
    honeycombT = fps * 10;
    frame(3);
    EXPECT_EQ(projPL.size(), 1u);
    honeycombT = 0;
    frame(2);
    EXPECT_TRUE(projPL.empty());
}

struct Chain : WorldTest {
    void SetUp() override {
        WorldTest::SetUp();
        yard(40, 24);
        sturdy();
        // Far from the hero, standing still.
        for (int k = 0; k < 5; k++) addenemy(cnt.x - b10 + static_cast<float>(k) * b3, cnt.y - b5, 5);
        fx.clear();
    }
};

TEST_F(Chain, ResolvesOnTheTwentyFirstFrame) {
    levels[0].enm[2].nodmg = true;
    lightningEnm = {0, 1, 2};
    lightningCount = fps / 3;
    for (int f = 1; f <= 20; f++) {
        rltest::resetDrawStats();
        frame();
        ASSERT_EQ(levels[0].enm[0].hp, 5) << f;
        ASSERT_EQ(lightningEnm.size(), 3u);
    }
    EXPECT_EQ(lightningCount, 0);
    frame();
    EXPECT_EQ(levels[0].enm[0].hp, 4);
    EXPECT_EQ(levels[0].enm[1].hp, 4);
    EXPECT_EQ(levels[0].enm[2].hp, 4);  // no hit grace keeps it from the point
    EXPECT_GE(levels[0].enm[0].hpT, fps - 1);
    EXPECT_EQ(levels[0].enm[2].hpT, 0);
    EXPECT_EQ(levels[0].enm[3].hp, 5);
    EXPECT_TRUE(lightningEnm.empty());
}

TEST_F(Chain, KillsOnceAndSparesTheHitGrace) {
    // A chain of one is never drawn nor resolved.
    lightningEnm = {3};
    lightningCount = 0;
    frame(30);
    EXPECT_EQ(levels[0].enm[3].hp, 5);
    EXPECT_EQ(lightningEnm.size(), 1u);

    levels[0].enm[0].hp = 1;
    levels[0].enm[1].hpT = fps;  // hit within the last second
    lightningEnm = {0, 1};
    lightningCount = 0;
    const int64_t xp = pl.xp;
    frame();
    EXPECT_TRUE(levels[0].enm[0].off);
    EXPECT_EQ(pl.xp, xp + 7);
    EXPECT_EQ(levels[0].enm[1].hp, 5);
    EXPECT_GE(levels[0].enm[1].hpT, fps - 1);  // renewed
}

TEST_F(Chain, CompactionDuringTheBoltsStrikesNoUnchainedEnemy) {
    // Chained: 0, 2 and the last; enemy 1 is finished and leaves the list
    // while the bolts are drawn, so every index behind it slides.
    lightningEnm = {0, 2, 4};
    lightningCount = fps / 3;
    levels[0].enm[1].off = true;
    fx.clear();
    frame(fps);
    ASSERT_EQ(levels[0].enm.size(), 4u);
    // The enemies now at 1 and 2 (once 2 and 3) and 3 (once 4): only those
    // that were chained may have lost a point; enemy 3 never was chained.
    EXPECT_EQ(levels[0].enm[2].hp, 5);
    for (const xenm &e : levels[0].enm) EXPECT_GE(e.hp, 4);
    EXPECT_TRUE(lightningEnm.empty() || lightningEnm.back() < 4);
}
