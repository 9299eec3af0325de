// The boss and the companions as the world pass draws them, and the chest
// flags a level change leaves behind.
#include "support.h"

#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

// Resets the boss to a default with atlas picture etc[20], a b4 square right of the centre. It
// leaves level 0 with a single enemy of 10 hit points, the hittable copy whose presence and off
// flag decide whether drawboss draws anything.
void bossat(int64_t num) {
    bossnum = num;
    boss = xenm{};
    boss.img = etc[20];
    boss.rec = {cnt.x + b2, cnt.y, b4, b4};
    levels[0].enm.clear();
    xenm hit;
    hit.hp = 10;
    levels[0].enm.push_back(hit);
}

}  // namespace

TEST_F(RestTest, BossIsDrawnByNumberOnlyWhileItsHittableCopyLives) {
    struct xcase {
        const char *name;
        int64_t num;
        int64_t state;
        bool empty, dead;
        size_t draws;
        float shadow;  // offset of the first draw, 0: none
    };
    // Boss 9 makes five draws: four trail copies and then the body. State 4 of boss 1, an empty
    // enemy list and a dead copy each draw nothing.
    const xcase cases[] = {
        {"boss 2", 2, 0, false, false, 2, 7},   {"boss 5", 5, 0, false, false, 2, 17},
        {"boss 7", 7, 0, false, false, 2, 17},  {"boss 8", 8, 0, false, false, 2, 7},
        {"boss 9: a trail", 9, 0, false, false, 5, 0},
        {"boss 1 idle", 1, 0, false, false, 2, 7}, {"boss 1 in no drawn state", 1, 4, false, false, 0, 0},
        {"no enemies", 3, 0, true, false, 0, 0}, {"dead", 3, 0, false, true, 0, 0},
    };
    // Boss 1's own pictures, as making that boss loads them.
    if (bossIDL.id == 0) bossIDL = LoadTexture("img/boss/i1.png");
    // A zero id means the texture failed to load; the boss-1 case compares the body's texture
    // against this id.
    ASSERT_NE(bossIDL.id, 0u);
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        bossat(c.num);
        boss.state = c.state;
        if (c.empty) levels[0].enm.clear();
        if (c.dead) levels[0].enm[0].off = true;
        const auto log = drawlog([] { drawboss(); });
        ASSERT_EQ(log.size(), c.draws);
        if (c.draws == 0) continue;
        // The body is the last draw; the shadow, when there is one, comes first.
        const rltest::TextureDraw &body = log.back();
        EXPECT_TRUE(same(body.dest, boss.rec));
        EXPECT_EQ(body.tint.a, 255);
        // Boss 1 draws from its own texture, and every other number draws from the shared atlas.
        EXPECT_EQ(body.textureId, c.num == 1 ? bossIDL.id : imgs.id);
        if (c.shadow > 0) {
            // The shadow sits left and down by the same offset. For boss 5 that is x - 17 and y +
            // 17 from the body.
            EXPECT_FLOAT_EQ(log[0].dest.x, boss.rec.x - c.shadow);
            EXPECT_FLOAT_EQ(log[0].dest.y, boss.rec.y + c.shadow);
        }
    }
}

TEST_F(RestTest, TrailCopiesShrinkAndFadeBehindTheMotion) {
    bossat(9);
    boss.dirX = 3;
    boss.dirY = 0;
    const auto log = drawlog([] { drawboss(); });
    ASSERT_EQ(log.size(), 5u);
    // Each copy is fainter than the one before it: 51, then 38, 25 and 12.
    const unsigned char fades[4] = {51, 38, 25, 12};
    float w = boss.rec.width, cx = boss.rec.x + boss.rec.width / 2;
    for (size_t k = 0; k < 4; k++) {
        EXPECT_EQ(log[k].tint.a, fades[k]) << k;
        // Each copy is 7/8 the width of the previous draw. From a body of width b4 the first copy
        // is 7/8 b4 and the second 49/64 b4.
        EXPECT_FLOAT_EQ(log[k].dest.width, w * 7 / 8) << k;
        const float c = log[k].dest.x + log[k].dest.width / 2;
        // With dirX 3 the boss moves right, so each copy's centre lies further left.
        EXPECT_LT(c, cx) << "each copy further back along the motion";
        w = log[k].dest.width;
        cx = c;
    }
}

TEST_F(RestTest, HitBossFlickersAtHalfToSevenTenthsButNotItsShadow) {
    bossat(4);
    boss.hpT = 10;
    for (int n = 0; n < 50; n++) {
        const auto log = drawlog([] { drawboss(); });
        ASSERT_EQ(log.size(), 2u);
        // The shadow keeps a fixed alpha while the body's alpha varies, so fifty draws check it
        // across its whole range.
        EXPECT_EQ(log[0].tint.a, 178);  // the shadow
        EXPECT_GE(log[1].tint.a, 127);
        EXPECT_LE(log[1].tint.a, 179);
    }
}

TEST_F(RestTest, PetsAreDrawnAndStepEvenFramesAlsoWhileTheHeroIsDead) {
    rollo = batty = true;
    rollocomp = xenm{};
    rollocomp.img = anm[153].rec;
    rollocomp.rec = {cnt.x + b2, cnt.y, b, b};
    batcomp = xenm{};
    batcomp.img = anm[142].rec;
    batcomp.lr = true;
    batcomp.rec = {cnt.x - b2, cnt.y, b, b};
    // With the hero dead, the pets must still be drawn and keep stepping.
    pl.gameover = true;
    int batSteps = 0;
    for (int f = 0; f < 20; f++) {
        const float r = rollocomp.img.x, bt = batcomp.img.x;
        // Clears earlier records so this log holds only this frame's draws.
        rltest::textureDraws().clear();
        rltest::recordTextureDraws(true);
        frame();
        const std::vector<rltest::TextureDraw> log = rltest::textureDraws();
        rltest::recordTextureDraws(false);
        int seen = 0;
        for (const rltest::TextureDraw &d : log)
            seen += same(d.dest, rollocomp.rec) || same(d.dest, batcomp.rec);
        EXPECT_GE(seen, 2) << f;
        const bool even = frames % 2 == 0;
        EXPECT_EQ(rollocomp.img.x != r, even) << f;
        batSteps += batcomp.img.x != bt;
    }
    // Clears the recorder's log so later tests do not inherit these draws.
    rltest::textureDraws().clear();
    // The bat steps on half of the 20 frames; the test does not check which parity.
    EXPECT_EQ(batSteps, 10);
    pl.gameover = false;
    rollo = batty = false;
}

// The boss level has no chest: a slot strip left under the cursor must not
// hold back every attack of the fight.
TEST_F(RestTest, LevelChangeIntoTheBossLevelLeavesTheHeroAbleToAttack) {
    // The chest flags are set before the level is made, to check that the change into the boss
    // level clears them.
    inchest = inchestslot = true;
    levNumDis = 10;
    seedrand(3);
    makelevel();
    ASSERT_TRUE(bosson);
    EXPECT_FALSE(inchestslot);
    EXPECT_FALSE(inchest);
    pl.hp = pl.hpmax = 1000000;
    pl.wp1 = weap[1];
    // The mouse is placed right of the hero and the left button is held for three frames; a
    // running atkT shows that an attack started.
    rltest::live().mouse = {cnt.x + 100, cnt.y};
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    frame(3);
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = false;
    EXPECT_GT(pl.atkT, 0);
    // Restores the boss flags and the level number so later tests start outside the boss level.
    bosson = bosslevon = false;
    levNumDis = 1;
}
