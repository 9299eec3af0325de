// The hero's step: the spin, stars and cups against the level's enemies, the
// boss's copy, the tint priority, and what the revive and teleport hide.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/combat.h"
#include "content/hero.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "world/hero_needs.h"
#include "world/passes.h"
#include "world/world.h"

namespace {

struct HeroPass : ::testing::Test {
    void SetUp() override { quietworld(); }
};

// An enemy centred on the first star's next place (angle 0: right of the hero).
int64_t onstar(const char *kind) { return addkind(kind, {pl.cnt.x + b3, pl.cnt.y}); }

Rectangle bodyrect() {
    const Rectangle r = pl.rec;
    return {r.x - b / 8, r.y - b / 5, r.width + b / 4, r.height + b / 4};
}

// The body's own draw (not its shadow or the mirror's ghost) this frame.
rltest::TextureDraw bodydraw() {
    const Rectangle B = bodyrect();
    for (const rltest::TextureDraw &d : drawlog([] { drawhero(); }))
        if (same(d.source, pl.anim[static_cast<size_t>(pl.aninum)].rec) && same(d.dest, B)) return d;
    ADD_FAILURE() << "no body drawn";
    return {};
}

}  // namespace

TEST_F(HeroPass, OrbitersStrikeInOrderAndAHitBlocksTheNextOne) {
    // The spin's band and the first star both cover the enemy: the spin's
    // hit timer keeps the star off it.
    spinnaT2 = 100;
    ninjanum = 1;
    const int64_t i = onstar("skeleton");
    enm(i).crec = {pl.cnt.x - b2, pl.cnt.y - 8, b4, 16};  // reaches both
    drawhero();
    EXPECT_EQ(enm(i).hp, 98);
    EXPECT_EQ(enm(i).hpT, fps);
    // Without the spin, the star hits for one; a stun kind is stunned too.
    quietworld();
    ninjanum = 2;
    const int64_t c = onstar("crocodile");
    const int64_t s = onstar("skeleton");
    drawhero();
    EXPECT_EQ(enm(c).hp, 99);
    EXPECT_EQ(enm(c).stunT, fps * 2);
    EXPECT_EQ(enm(s).hp, 99);
    EXPECT_EQ(enm(s).stunT, 0);
    // Cups stun only, and leave a running stun and a no-damage enemy alone.
    quietworld();
    teanum = 1;
    const int64_t k = addkind("skeleton", {pl.cnt.x + b2, pl.cnt.y});
    const int64_t f = addkind("skeleton", {pl.cnt.x + b2, pl.cnt.y});
    enm(f).nodmg = true;
    drawhero();
    EXPECT_EQ(enm(k).hp, 100);
    EXPECT_EQ(enm(k).stunT, fps * 2);
    EXPECT_EQ(enm(f).stunT, 0);
}

TEST_F(HeroPass, OrbitersActOutOfViewAndTurnTogether) {
    drawRec = {0, 0, 1, 1};
    ninjanum = 1;
    teanum = 1;
    const int64_t i = onstar("skeleton");
    drawhero();
    EXPECT_EQ(enm(i).hp, 99);
    EXPECT_FLOAT_EQ(pl.ro, 30);
    EXPECT_FLOAT_EQ(pl.angl3, 4);
    EXPECT_FLOAT_EQ(pl.angl, 5);
    EXPECT_NEAR(pl.v3.x, pl.cnt.x + b3, 1e-3);
    // The second star circles the other way.
    ninjanum = 2;
    drawhero();
    EXPECT_FLOAT_EQ(pl.angl4, -4);
    EXPECT_FLOAT_EQ(pl.ro, 30 + 50);
}

TEST_F(HeroPass, OrbiterBlowThatEmptiesTheBossCopyLeavesItsDeathToTheBoss) {
    bosson = true;
    ninjanum = 1;
    const int64_t i = onstar("skeleton");
    enm(i).hp = 1;
    enm(i).xp = 500;
    const int64_t live = levels[0].enNum;
    drawhero();
    EXPECT_LT(enm(i).hp, 1);
    EXPECT_FALSE(enm(i).off);
    EXPECT_EQ(pl.xp, 0);
    EXPECT_EQ(levels[0].enNum, live);
    EXPECT_TRUE(fx.empty());
    // Out of a boss fight the same blow kills.
    quietworld();
    ninjanum = 1;
    const int64_t j = onstar("skeleton");
    enm(j).hp = 1;
    enm(j).xp = 500;
    drawhero();
    EXPECT_TRUE(enm(j).off);
    EXPECT_EQ(pl.xp, 500);
}

TEST_F(HeroPass, SpinSetsTheNextSpinOneFrameBeforeItsEnd) {
    spinnaT2 = 3;
    pl.bosseffectrec = anm[123].rec;
    pl.bosseffectrec.x = anm[123].X;
    frames = 3;
    drawhero();
    EXPECT_EQ(spinnaT2, 2);
    EXPECT_EQ(spinnaT, 0);
    EXPECT_EQ(pl.bosseffectrec.x, anm[123].X + anm[123].W);
    drawhero();
    EXPECT_EQ(spinnaT2, 1);
    EXPECT_EQ(spinnaT, fps * 7);
    // Three draws of the blade and a shadow.
    spinnaT2 = 50;
    frames = 4;
    const Rectangle blade = pl.bosseffectrec;
    EXPECT_EQ(drawsof(drawlog([] { drawhero(); }), blade).size(), 4u);
}

TEST_F(HeroPass, BodyTintPriority) {
    auto orange = [](Color c) { return c.r == 255 && c.g >= 70 && c.g < 170 && c.b < 50; };
    auto lime = [](Color c) { return c.r == LIME.r && c.g == LIME.g && c.b == LIME.b; };
    auto cyan = [](Color c) { return c.r < 120 && c.g >= 200 && c.b >= 150; };
    auto faint = [](Color c) { return c.a >= 51 && c.a <= 102; };
    auto white = [](Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; };
    EXPECT_TRUE(white(bodydraw().tint));
    // Each timer on top of the ones after it: the first one wins.
    pl.invisT = 100;
    EXPECT_TRUE(faint(bodydraw().tint));
    pl.dampT = 100;
    EXPECT_TRUE(cyan(bodydraw().tint));
    pl.hpT = 100;
    pl.poisonT = 100;
    EXPECT_TRUE(lime(bodydraw().tint));
    pl.burnT = 100;
    for (int k = 0; k < 10; k++) EXPECT_TRUE(orange(bodydraw().tint));
    // Burning and poisoned: the bubbles still show above him.
    EXPECT_EQ(drawsof(drawlog([] { drawhero(); }), anm[174].rec).size(), 1u);
}

TEST_F(HeroPass, ReviveAndTeleportHideTheHeroButTheOrbitersRun) {
    for (int32_t *t : {&reviveT, &teleportT}) {
        quietworld();
        *t = 30;
        ninjanum = 1;
        pl.burnT = 100;
        const Rectangle cell0 = pl.anim[0].rec;
        frames = 21;  // a multiple of 7 and 3: every hero strip would step
        const std::vector<rltest::TextureDraw> log = drawlog([] { drawhero(); });
        EXPECT_TRUE(drawsof(log, cell0).empty());
        EXPECT_TRUE(drawsof(log, anm[3].rec).empty());
        EXPECT_EQ(drawsof(log, etc[115]).size(), 2u);
        EXPECT_EQ(pl.anim[0].rec.x, cell0.x);
        EXPECT_EQ(drawsof(log, t == &reviveT ? anm[85].rec : anm[83].rec).size(), 1u);
        *t = 0;
    }
    // Back to normal the strips step.
    quietworld();
    for (size_t k = 0; k < 9; k++) pl.anim[k].rec.x = pl.anim[k].X;
    frames = 21;
    drawhero();
    // Right-facing strips forward, left-facing ones backward; walking up too.
    for (size_t k : {0u, 2u, 4u, 5u, 7u}) EXPECT_EQ(pl.anim[k].rec.x, pl.anim[k].X + pl.anim[k].W) << k;
    for (size_t k : {1u, 3u, 6u, 8u}) EXPECT_EQ(pl.anim[k].rec.x, pl.anim[k].X - pl.anim[k].W) << k;
    frames = 24;  // only the period-3 strips
    drawhero();
    EXPECT_EQ(pl.anim[0].rec.x, pl.anim[0].X + pl.anim[0].W);
    EXPECT_EQ(pl.anim[2].rec.x, pl.anim[2].X + 2 * pl.anim[2].W);
    // A dead hero: nothing at all.
    quietworld();
    pl.gameover = true;
    spinnaT2 = 10;
    EXPECT_TRUE(drawlog([] { drawhero(); }).empty());
    EXPECT_EQ(spinnaT2, 10);
}

// Built levels with the hero among their enemies, every orbiter, the spin and
// the aura on, for many frames: deaths append fire patches and the removal
// compacts the list under the passes.
TEST(HeroPassLevels, OrbitersAmongLiveEnemiesForManyFrames) {
    for (uint64_t seed : {3u, 8u, 21u}) {
        SCOPED_TRACE(seed);
        quietworld();
        tvT = 0;
        seedrand(seed);
        makelevel();
        ASSERT_FALSE(levels[0].enm.empty());
        ninjanum = teanum = 2;
        lightbulbnum = 3;
        pl.hp = pl.hpmax = 100000;
        int64_t xp = 0;
        for (int f = 0; f < 900; f++) {
            frames++;
            // Every 30 frames the hero stands on the next live enemy.
            if (f % 30 == 0) {
                for (const xenm &e : levels[0].enm)
                    if (!e.off && !e.nodmg) {
                        pl.cnt = e.cnt;
                        break;
                    }
                upplayerrec();
            }
            if (spinnaT2 == 0) spinnaT2 = fps;
            drawRec = {pl.cnt.x - b10 * 2, pl.cnt.y - b10, b10 * 4, b10 * 2};
            fx.clear();
            drawlightbulb();
            drawenemypass();
            drawhero();
            pl.hp = 100000;
            pl.gameover = false;
            EXPECT_GE(pl.xp, xp);
            xp = pl.xp;
        }
        // Kills happened; the list itself may have grown by the fire patches
        // and blackdot splits the deaths and the enemies' turns append.
        EXPECT_GT(pl.xp, 0);
        for (const xenm &e : levels[0].enm) EXPECT_FALSE(e.off && CheckCollisionRecs(e.rec, drawRec)) << e.nm;
    }
}
