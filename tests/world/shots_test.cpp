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
    // A chain of the enemies now at these places.
    static std::vector<int64_t> chainof(std::initializer_list<size_t> at) {
        std::vector<int64_t> c;
        for (size_t i : at) c.push_back(levels[0].enm[i].serial);
        return c;
    }
};

TEST_F(Chain, ResolvesOnTheTwentyFirstFrame) {
    levels[0].enm[2].nodmg = true;
    lightningEnm = chainof({0, 1, 2});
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
    lightningEnm = chainof({3});
    lightningCount = 0;
    frame(30);
    EXPECT_EQ(levels[0].enm[3].hp, 5);
    EXPECT_EQ(lightningEnm.size(), 1u);

    levels[0].enm[0].hp = 1;
    levels[0].enm[1].hpT = fps;  // hit within the last second
    lightningEnm = chainof({0, 1});
    lightningCount = 0;
    const int64_t xp = pl.xp;
    frame();
    EXPECT_TRUE(levels[0].enm[0].off);
    EXPECT_EQ(pl.xp, xp + 7);
    EXPECT_EQ(levels[0].enm[1].hp, 5);
    EXPECT_GE(levels[0].enm[1].hpT, fps - 1);  // renewed
}

TEST_F(Chain, CompactionDuringTheBoltsStrikesTheChainedEnemiesStill) {
    // Chained: 0, 2 and the last; enemy 1 is finished and leaves the list
    // while the bolts are drawn, so every place behind it slides.
    lightningEnm = chainof({0, 2, 4});
    lightningCount = fps / 3;
    levels[0].enm[1].off = true;
    fx.clear();
    frame(fps);
    ASSERT_EQ(levels[0].enm.size(), 4u);
    // Now at 0, 1, 2, 3: once 0, 2, 3, 4; enemy 3 never was chained.
    EXPECT_EQ(levels[0].enm[0].hp, 4);
    EXPECT_EQ(levels[0].enm[1].hp, 4);
    EXPECT_EQ(levels[0].enm[2].hp, 5);
    EXPECT_EQ(levels[0].enm[3].hp, 4);
    EXPECT_TRUE(lightningEnm.empty());
}

TEST_F(Chain, AnInkSmudgeSplittingAsAnotherLeavesStrikesNoNewcomer) {
    // Two ink smudges on one spot beside a struck enemy. While the bolts are
    // drawn the first is finished and the second splits in the same frame:
    // the list closes up and the copy lands where the second stood.
    xenm dot;
    for (const xenm &e : enmlist)
        if (e.nm == "blackdot") dot = e;
    ASSERT_FALSE(dot.nm.empty());
    levels[0].enm.resize(1);
    const Vector2 at{cnt.x, cnt.y - b5};
    dot.cnt = at;
    dot.rec = dot.crec = dot.carec = {at.x - b / 4, at.y - b / 4, b / 2, b / 2};
    dot.atkT = 0;
    dot.numMax = 1;
    const int64_t full = dot.hp;
    ASSERT_GT(full, 1);
    addenm(levels[0].enm, dot);
    addenm(levels[0].enm, dot);

    // A lightning shot strikes enemy 0, which survives: the chain starts.
    xweap s;
    s.nm = "test shot";
    s.dmg = 1;
    s.lightning = true;
    s.rec = s.crec = levels[0].enm[0].crec;
    projPL.push_back(s);
    projEnmCollis(0, 0);
    projPL.clear();
    ASSERT_EQ(lightningEnm.size(), 3u);
    ASSERT_EQ(lightningCount, fps / 3);

    frame();
    levels[0].enm[1].off = true;
    levels[0].enm[2].atkT = 2;  // splits in the next enemy pass
    fx.clear();
    frame();
    ASSERT_EQ(levels[0].enm.size(), 3u);
    ASSERT_EQ(levels[0].enm[1].numMax, 0) << "the splitter closed up to place 1";
    frame(fps / 3 + 1);
    ASSERT_TRUE(lightningEnm.empty());
    ASSERT_EQ(levels[0].enm.size(), 3u);
    EXPECT_EQ(levels[0].enm[1].hp, full - 1) << "the chained smudge";
    EXPECT_EQ(levels[0].enm[2].hp, full) << "the copy was never chained";
    EXPECT_EQ(levels[0].enm[2].hpT, 0);
}
