// The starting hero, the camp figure that shares his strips, and the rebuild
// at every new run.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content_fixture.h"
#include "shell/anim.h"
#include "shell/shell.h"

namespace {

// Compares the current rec as well, so a strip left stepped off its start counts as different.
bool sameAnim(const xanim &a, const xanim &b) {
    return a.frames == b.frames && a.H == b.H && a.W == b.W && a.X == b.X && a.YT == b.YT &&
           sameRec(a.rec, b.rec);
}

// Compares what a run starts with: everything makeplayer sets or leaves at
// zero, slot by slot.
void expectSameHero(const xplayer &a, const xplayer &b) {
    EXPECT_TRUE(sameV2(a.cnt, b.cnt));
    EXPECT_TRUE(sameRec(a.rec, b.rec));
    EXPECT_TRUE(sameRec(a.crec, b.crec));
    EXPECT_TRUE(sameRec(a.carec, b.carec));
    EXPECT_TRUE(sameRec(a.perrec, b.perrec));
    EXPECT_TRUE(sameRec(a.bosseffectrec, b.bosseffectrec));
    // An ASSERT in this void helper returns only from the helper. The calling test goes on.
    ASSERT_EQ(a.anim.size(), b.anim.size());
    for (size_t i = 0; i < a.anim.size(); i++) EXPECT_TRUE(sameAnim(a.anim[i], b.anim[i])) << i;
    EXPECT_EQ(a.wp1.nm, b.wp1.nm);
    EXPECT_EQ(a.wp1.level, b.wp1.level);
    EXPECT_EQ(a.wp1.dmg, b.wp1.dmg);
    EXPECT_EQ(a.wp1.spec1, b.wp1.spec1);
    EXPECT_EQ(a.wp2.nm, b.wp2.nm);
    ASSERT_EQ(a.invn.size(), b.invn.size());
    for (size_t i = 0; i < a.invn.size(); i++) EXPECT_EQ(a.invn[i].nm, b.invn[i].nm);
    ASSERT_EQ(a.quik.size(), b.quik.size());
    for (size_t i = 0; i < a.quik.size(); i++) EXPECT_EQ(a.quik[i].nm, b.quik[i].nm);
    EXPECT_EQ(a.art.size(), b.art.size());
    EXPECT_EQ(a.weaps.size(), b.weaps.size());
    EXPECT_EQ(a.direc, b.direc);
    EXPECT_EQ(a.gameover, b.gameover);
    EXPECT_EQ(a.spd, b.spd);
    EXPECT_EQ(a.spd2, b.spd2);
    EXPECT_EQ(a.spdmax, b.spdmax);
    EXPECT_EQ(a.hp, b.hp);
    EXPECT_EQ(a.hpmax, b.hpmax);
    EXPECT_EQ(a.mana, b.mana);
    EXPECT_EQ(a.manamax, b.manamax);
    EXPECT_EQ(a.xp, b.xp);
    EXPECT_EQ(a.aninum, b.aninum);
    EXPECT_EQ(a.weapmax, b.weapmax);
    // The thirteen timers are packed in this order so one loop can compare them. The "timer" index
    // in a failure maps back to it, e.g. 2 is burnT.
    const int32_t ta[] = {a.hpT, a.dampT, a.burnT, a.poisonT, a.atkT, a.pushT, a.resFireT,
                          a.resPoisT, a.invisT, a.armorT, a.enCollisT, a.freezeT, a.collectT};
    const int32_t tb[] = {b.hpT, b.dampT, b.burnT, b.poisonT, b.atkT, b.pushT, b.resFireT,
                          b.resPoisT, b.invisT, b.armorT, b.enCollisT, b.freezeT, b.collectT};
    for (int i = 0; i < 13; i++) EXPECT_EQ(ta[i], tb[i]) << "timer " << i;
}

TEST(StartingHero, RectanglesAtTheScreenCentre) {
    // Each box is centred on (640, 360). rec is 24 wide, so 640 - 12 = 628. crec narrows it by 4
    // per side, giving 632. carec is 56 wide, giving 612 and 332. perrec is 88 wide, giving 596
    // and 316. The camp figure's rec is 40 wide, giving 620 and 340.
    ASSERT_TRUE(sameV2(cnt, {testScrW / 2.0f, testScrH / 2.0f}));  // (640, 360)
    EXPECT_TRUE(sameV2(pl.cnt, {640, 360}));
    EXPECT_TRUE(sameRec(pl.rec, {628, 348, 24, 24}));
    EXPECT_TRUE(sameRec(pl.crec, {632, 348, 16, 24}));
    EXPECT_TRUE(sameRec(pl.carec, {612, 332, 56, 56}));
    EXPECT_TRUE(sameRec(pl.perrec, {596, 316, 88, 88}));
    EXPECT_TRUE(sameV2(pl2.cnt, {640, 360}));
    EXPECT_TRUE(sameRec(pl2.rec, {620, 340, 40, 40}));
    EXPECT_TRUE(sameRec(pl2.crec, {624, 340, 32, 40}));
    EXPECT_TRUE(sameRec(pl2.carec, pl.carec));
}

TEST(StartingHero, StartingValuesSlotsAndStrips) {
    EXPECT_EQ(pl.hp, 7);
    EXPECT_EQ(pl.hpmax, 7);
    // prevplayHP starts at the hero's starting health.
    EXPECT_EQ(prevplayHP, 7);
    EXPECT_EQ(pl.mana, 3);
    EXPECT_EQ(pl.manamax, 3);
    EXPECT_EQ(pl.spd, 8.0f);
    EXPECT_EQ(pl.spd2, 8.0f);
    EXPECT_EQ(pl.spdmax, 12.0f);
    EXPECT_EQ(pl.weapmax, 4);
    EXPECT_EQ(pl.xp, 0);
    EXPECT_EQ(pl.aninum, 0);
    EXPECT_FALSE(pl.gameover || pl.direc || pl.push);

    ASSERT_EQ(pl.quik.size(), 4u);
    ASSERT_EQ(pl.invn.size(), 18u);
    // Every quick and bag slot holds an item with an empty name; the slot counts stay fixed at 4
    // and 18.
    for (const xitm &i : pl.quik) EXPECT_EQ(i.nm, "");
    for (const xitm &i : pl.invn) EXPECT_EQ(i.nm, "");
    EXPECT_TRUE(pl.art.empty());
    EXPECT_TRUE(pl.weaps.empty());
    EXPECT_EQ(pl.wp1.nm, "kitchen knife");
    EXPECT_EQ(pl.wp1.weapListNum, 0);
    EXPECT_EQ(pl.wp1.level, 1);
    EXPECT_EQ(pl.wp2.nm, "");
    EXPECT_EQ(pl2.wp1.nm, "");  // the camp figure was copied before the knife

    EXPECT_EQ(stats.str, 1);
    EXPECT_EQ(stats.luk, 1);
    EXPECT_EQ(stats.dex, 1);
    EXPECT_EQ(stats.int_, 1);
    EXPECT_EQ(stats.per, 1);
    // Only the sum of the secondary stats is pinned, not how the 5 is split.
    EXPECT_EQ(stats.str2 + stats.luk2 + stats.dex2 + stats.int2 + stats.per2, 5);
    EXPECT_EQ(stats.crit, 0);
    EXPECT_EQ(stats.crit2, 6);

    // Nine strips covering x 0 to 1536 of the row at y 118, left-facing ones
    // starting at their right end.
    const float frames[9] = {3, 3, 5, 5, 3, 5, 5, 5, 5};
    // A left-facing strip's X is its right-hand frame. Each strip spans frames + 1 cells, e.g.
    // strip 0 covers 0 to 128, and strip 1 at X 224 with 3 frames covers 224 - 96 = 128 to 256.
    const float firstX[9] = {0, 224, 256, 608, 640, 768, 1120, 1152, 1504};
    const bool backward[9] = {false, true, false, true, false, false, true, false, true};
    ASSERT_EQ(pl.anim.size(), 9u);
    float covered = 0;
    for (int s = 0; s < 9; s++) {
        SCOPED_TRACE(s);
        const xanim &a = pl.anim[s];
        EXPECT_EQ(a.frames, frames[s]);
        EXPECT_EQ(a.X, firstX[s]);
        EXPECT_EQ(a.W, 32.0f);
        EXPECT_EQ(a.H, 0.0f);
        EXPECT_EQ(a.YT, 0.0f);
        EXPECT_TRUE(sameRec(a.rec, {firstX[s], 118, 32, 32}));
        float left = backward[s] ? a.X - a.W * a.frames : a.X;
        EXPECT_EQ(left, covered);
        covered = left + a.W * (a.frames + 1);
    }
    EXPECT_EQ(covered, 1536.0f);

    // Standing left runs backwards through four frames and starts again.
    xanim &left = pl.anim[1];
    std::vector<float> seen;
    for (int i = 0; i < 5; i++) {
        seen.push_back(left.rec.x);
        stepBackward(left.rec.x, left);
    }
    // Three frames mean four cells, 224 down to 128. The fifth step wraps back to X.
    EXPECT_EQ(seen, (std::vector<float>{224, 192, 160, 128, 224}));
    // The strip is shared with the camp figure and heroStrips, so it is put back for later tests.
    left.rec.x = left.X;
}

TEST(StartingHero, CampFigureSharesTheHerosStrips) {
    ASSERT_EQ(pl2.anim.size(), 9u);
    // Both records point at the same storage, compared by address. Stepping the camp's strip
    // therefore moves the hero's frame.
    EXPECT_EQ(&pl2.anim[0], &pl.anim[0]);
    EXPECT_EQ(&pl.anim[0], &heroStrips[0]);
    const Rectangle before = pl.anim[2].rec;
    pl2.anim[2].rec.x += pl2.anim[2].W;  // the camp steps its walking strip
    EXPECT_EQ(pl.anim[2].rec.x, before.x + 32);
    pl.anim[2].rec = before;
    // Its own body and step are its own.
    pl2.spd = 3;
    EXPECT_EQ(pl.spd, 8.0f);
    pl2.spd = 8;
}

// What the new-run reset does to the hero: clear the record, rebuild it.
void newRun() {
    // Resetting to a default record first means no field from the last run survives unless
    // makeplayer sets it.
    pl = xplayer{};
    makeplayer();
}

TEST(StartingHero, NewRunRebuildsAnEqualHero) {
    // The start-up's first level has since given the hero his grace period
    // (and other tests may have moved him); a new run starts from makeplayer.
    newRun();
    // The grace period from the first level is gone after the reset.
    EXPECT_EQ(pl.hpT, 0);
    // Copies from this first rebuild are the reference for both later rebuilds.
    const xplayer first = pl;
    const std::vector<xanim> firstStrips = heroStrips;
    const xstats firstStats = stats;

    // A run's worth of changes.
    pl.hp = 2;
    pl.hpmax = 9;
    pl.xp = 1234;
    pl.mana = 0;
    pl.cnt = {100, 100};
    pl.rec.x = 88;
    pl.invn[3] = itmlist[0];
    pl.invn.push_back(xitm{});
    pl.quik[0] = itmlist[5];
    pl.art.push_back(itmlist[83]);
    pl.weaps.push_back(weap[4]);
    pl.wp1.level = 5;
    pl.wp1.dmg = 4;
    pl.wp1.spec1 = 3;
    pl.wp2 = weap[7];
    pl.burnT = 40;
    pl.gameover = true;
    pl.aninum = 3;
    pl.anim[1].rec.x -= 32;
    pl2.cnt = {10, 10};
    stats.str = stats.str2 = 5;
    stats.crit = 2;
    prevplayHP = 1;

    newRun();
    expectSameHero(pl, first);
    ASSERT_EQ(heroStrips.size(), firstStrips.size());
    for (size_t i = 0; i < heroStrips.size(); i++) EXPECT_TRUE(sameAnim(heroStrips[i], firstStrips[i]));
    // The camp figure is also rebuilt at the centre and again shares the hero's strips.
    EXPECT_TRUE(sameV2(pl2.cnt, {640, 360}));
    EXPECT_TRUE(sameRec(pl2.rec, {620, 340, 40, 40}));
    EXPECT_EQ(&pl2.anim[0], &pl.anim[0]);
    EXPECT_EQ(stats.str, firstStats.str);
    EXPECT_EQ(stats.str2, firstStats.str2);
    EXPECT_EQ(stats.crit, 0);
    EXPECT_EQ(prevplayHP, 7);
    EXPECT_EQ(pl.wp1.level, 1);
    EXPECT_EQ(pl.wp1.dmg, 1);

    // And the next run again.
    newRun();
    expectSameHero(pl, first);
}

}  // namespace
