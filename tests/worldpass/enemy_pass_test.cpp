// The enemy pass: strips by kind, tints and marks as drawn, the two cloud
// attacks, the caption, the culling and removal, and the light-bulb aura.
#include <gtest/gtest.h>

#include <string>

#include "combat/combat.h"
#include "content/content.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/anim.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "ui/ui.h"
#include "world/hero_needs.h"
#include "world/passes.h"
#include "world/world.h"

namespace {

Vector2 away() { return {cnt.x + 200, cnt.y + 200}; }

struct EnemyPass : ::testing::Test {
    void SetUp() override { quietworld(); }
};

struct xanimrow {
    const char *nm;
    int64_t period;
    int right;
    int left;
};

// The table of strips: period, strip facing right, strip facing left.
const xanimrow kRows[] = {
    {"bluespike", 6, 23, 24}, {"redeye", 6, 26, 27},     {"redbomb", 6, 29, 30},   {"ghost", 6, 32, 33},
    {"redantenna", 6, 34, 35}, {"crocodile", 6, 38, 39}, {"pinkcart", 4, 40, 41},  {"greenplant", 4, 43, 44},
    {"yellowdino", 4, 46, 47}, {"blackdot", 5, 49, 50},  {"worm", 12, 51, 52},     {"fly", 4, 53, 54},
    {"flamehead", 3, 63, 64},  {"orange", 3, 65, 66},    {"skeleton", 4, 67, 68},  {"redblob", 4, 69, 70},
    {"carrot", 6, 156, 157},   {"greenpig", 5, 158, 159}, {"robot", 3, 160, 161}, {"reddevil", 5, 162, 163},
    {"bird", 5, 164, 165},     {"jersey", 4, 166, 167},  {"bush", 5, 170, 171},    {"spike", 2, 184, 184},
};

}  // namespace

TEST_F(EnemyPass, EachKindStepsItsStripOnItsPeriodLeftStripsBackward) {
    for (const xanimrow &row : kRows) {
        for (bool left : {false, true}) {
            SCOPED_TRACE(std::string(row.nm) + (left ? " left" : " right"));
            quietworld();
            const int64_t i = addkind(row.nm, away());
            const xanim &a = anm[static_cast<size_t>(left ? row.left : row.right)];
            enm(i).lr = left;
            enm(i).img = a.rec;
            enm(i).img.x = a.X;
            frames = row.period * 7 + 1;  // not a multiple: no step
            drawenemypass();
            EXPECT_EQ(enm(i).img.x, a.X);
            frames = row.period * 7;
            drawenemypass();
            const bool forward = !left || row.right == row.left;
            EXPECT_EQ(enm(i).img.x, forward ? a.X + a.W : a.X - a.W);
            // The last cell wraps back to the first.
            enm(i).img.x = forward ? a.X + a.W * a.frames : a.X - a.W * a.frames;
            drawenemypass();
            EXPECT_EQ(enm(i).img.x, a.X);
        }
    }
}

TEST_F(EnemyPass, SpecialStrips) {
    // Idle strips step forward on their own period.
    int64_t i = addkind("pinkcart", away());
    enm(i).idlon = true;
    enm(i).img.x = 0;  // raised to the idle strip's first cell first
    frames = 13;
    drawenemypass();
    EXPECT_EQ(enm(i).img.x, anm[42].X);
    frames = 24;
    drawenemypass();
    EXPECT_EQ(enm(i).img.x, anm[42].X + anm[42].W);

    // A hit redantenna or crocodile shows its hit cell and does not step.
    quietworld();
    i = addkind("crocodile", away());
    enm(i).hpT = 30;
    enm(i).lr = true;
    frames = 6;
    drawenemypass();
    EXPECT_TRUE(same(enm(i).img, enm(i).hitImgL));
    // Charging: period 2 on strip 58; a walking step puts the strip's row back.
    enm(i).hpT = 0;
    enm(i).lr = false;
    enm(i).fast = true;
    enm(i).img.x = anm[58].X;
    frames = 2;
    drawenemypass();
    EXPECT_EQ(enm(i).img.x, anm[58].X + anm[58].W);
    enm(i).fast = false;
    enm(i).img.y = 0;
    frames = 6;
    drawenemypass();
    EXPECT_EQ(enm(i).img.y, anm[38].rec.y);

    // A hidden bush is its hiding picture.
    quietworld();
    i = addkind("bush", away());
    enm(i).idl = true;
    drawenemypass();
    EXPECT_TRUE(same(enm(i).img, etc[151]));

    // The balloon steps on its own period and draws a new one each step.
    quietworld();
    i = addkind("balloon", away());
    enm(i).animFrameT = 10;
    enm(i).img.x = anm[36].X;
    frames = 20;
    drawenemypass();
    EXPECT_EQ(enm(i).img.x, anm[36].X + anm[36].W);
    EXPECT_GE(enm(i).animFrameT, 12);
    EXPECT_LT(enm(i).animFrameT, 25);

    // Ice cream and a boss fight stop every strip.
    for (int k = 0; k < 2; k++) {
        quietworld();
        i = addkind("worm", away());
        enm(i).img.x = anm[51].X;
        if (k == 0) icecreamT = 100;
        else bosson = true;
        frames = 12;
        drawenemypass();
        EXPECT_EQ(enm(i).img.x, anm[51].X);
    }
}

TEST_F(EnemyPass, BodyTintsByGroupAndShadowOffsets) {
    struct xcase {
        const char *nm;
        float d;
        bool pinkhit;  // others are hit in pink, the groups in any colour
        bool oilfreezes;
    };
    const xcase cases[] = {{"fly", 12, false, false},
                           {"ghost", 12, false, false},
                           {"blackdot", 4, false, true},
                           {"skeleton", 5, true, true}};
    auto body = [](int64_t i) {
        const Rectangle img = enm(i).img, rec = enm(i).rec;
        std::vector<rltest::TextureDraw> log = drawsof(drawlog([] { drawenemypass(); }), img);
        EXPECT_EQ(log.size(), 2u);
        if (log.size() != 2) return rltest::TextureDraw{};
        // Turned about its centre; the shadow first, moved left and down.
        EXPECT_EQ(log[1].dest.x, rec.x + rec.width / 2);
        EXPECT_EQ(log[1].origin.x, rec.width / 2);
        EXPECT_EQ(log[0].tint.a, static_cast<unsigned char>(255 * 0.7f));
        EXPECT_FLOAT_EQ(log[1].dest.x - log[0].dest.x, log[0].dest.y - log[1].dest.y);
        log[1].source.x = log[1].dest.x - log[0].dest.x;  // the offset, handed back
        return log[1];
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.nm);
        quietworld();
        const int64_t i = addkind(c.nm, away());
        rltest::TextureDraw d = body(i);
        EXPECT_FLOAT_EQ(d.source.x, c.d);
        const bool ghost = std::string(c.nm) == "ghost";
        if (ghost) {
            EXPECT_GE(d.tint.a, 51);
            EXPECT_LE(d.tint.a, 128);
        } else {
            EXPECT_EQ(d.tint.r + d.tint.g + d.tint.b + d.tint.a, 4 * 255);
        }
        // Hit.
        for (int k = 0; k < 20; k++) {
            enm(i).hpT = 30;
            d = body(i);
            if (c.pinkhit) {
                EXPECT_GE(d.tint.r, 200);
                EXPECT_GE(d.tint.b, 130);
                EXPECT_LT(d.tint.g, 110);
            }
        }
        // Frozen beats hit; oil freezes only the dot and the others.
        enm(i).hpT = 30;
        enm(i).oilT = 30;
        bool cyan = true;
        for (int k = 0; k < 20; k++) {
            d = body(i);
            cyan = cyan && d.tint.r < 120 && d.tint.g >= 200 && d.tint.b >= 150;
        }
        EXPECT_EQ(cyan, c.oilfreezes);
        enm(i).oilT = 0;
        enm(i).freezeT = 30;
        d = body(i);
        EXPECT_TRUE(d.tint.r < 120 && d.tint.g >= 200 && d.tint.b >= 150);
    }
    // No body in a boss fight, but the marks still show.
    quietworld();
    const int64_t i = addkind("skeleton", away());
    bosson = true;
    enm(i).burnT = 10;
    std::vector<rltest::TextureDraw> log = drawlog([] { drawenemypass(); });
    EXPECT_TRUE(drawsof(log, enm(i).img).empty());
    EXPECT_EQ(drawsof(log, etc[79]).size(), 2u);
}

TEST_F(EnemyPass, StatusIconsSitSideBySideBelowTheBody) {
    // burn, bleed, poison -> the x of each drawn icon relative to cnt.x.
    struct xcase {
        bool burn, bleed, poison;
        float xs[3];
    };
    const xcase cases[] = {
        {true, false, false, {-6, 0, 0}},   {false, true, false, {0, -6, 0}},   {false, false, true, {0, 0, -6}},
        {true, true, false, {-18, -6, 0}},  {true, false, true, {-18, 0, -6}},  {false, true, true, {0, -18, -6}},
        {true, true, true, {-24, -12, 0}},
    };
    for (const xcase &c : cases) {
        quietworld();
        const int64_t i = addkind("skeleton", away());
        enm(i).burnT = c.burn ? 50 : 0;
        enm(i).bleedT = c.bleed ? 50 : 0;
        enm(i).poisonT = c.poison ? 50 : 0;
        const Rectangle crec = enm(i).crec;
        const float x0 = enm(i).cnt.x;
        std::vector<rltest::TextureDraw> log = drawlog([] { drawenemypass(); });
        const bool on[3] = {c.burn, c.bleed, c.poison};
        for (int k = 0; k < 3; k++) {
            SCOPED_TRACE(k);
            std::vector<rltest::TextureDraw> icon = drawsof(log, etc[static_cast<size_t>(79 + k)]);
            ASSERT_EQ(icon.size(), on[k] ? 2u : 0u);
            if (!on[k]) continue;
            EXPECT_FLOAT_EQ(icon[1].dest.x, x0 + c.xs[k]);
            EXPECT_FLOAT_EQ(icon[1].dest.y, crec.y + crec.height + 4);
            EXPECT_FLOAT_EQ(icon[1].dest.width, be3);
            EXPECT_FLOAT_EQ(icon[0].dest.x, icon[1].dest.x - 5);  // its shadow
            if (k == 0) {
                EXPECT_EQ(icon[1].tint.r, 255);  // an orange
            }
        }
    }
}

TEST_F(EnemyPass, PoisonCloudPoisonsOnceAndEndsOnTheSharedStripsWrap) {
    const int64_t a = addkind("jersey", pl.cnt);
    const int64_t c = addkind("jersey", away());
    enm(a).onoff = enm(c).onoff = true;
    anm[172].rec.x = anm[172].X;
    frames = 3;
    drawenemypass();
    EXPECT_EQ(pl.poisonT, fps * 3);
    EXPECT_EQ(countmsg("posioned..."), 1);
    // Two clouds step the shared strip twice in one frame.
    EXPECT_EQ(anm[172].rec.x, anm[172].X + 2 * anm[172].W);
    EXPECT_EQ(enm(a).ro2, 5);
    frames = 4;
    drawenemypass();
    EXPECT_EQ(countmsg("posioned..."), 1);  // already poisoned
    // The wrap ends the attack of the cloud that made it; the other goes on.
    anm[172].rec.x = anm[172].X + anm[172].W * anm[172].frames;
    frames = 6;
    drawenemypass();
    EXPECT_FALSE(enm(a).onoff);
    EXPECT_GE(enm(a).atkT, fps);
    EXPECT_LT(enm(a).atkT, 3 * fps);
    EXPECT_TRUE(enm(c).onoff);
    EXPECT_EQ(anm[172].rec.x, anm[172].X + anm[172].W);
    pl.poisonT = 0;
    frames = 7;
    drawenemypass();
    EXPECT_EQ(countmsg("posioned..."), 1);  // the ended cloud poisons no more
}

TEST_F(EnemyPass, FreezeCloudFreezesOnceAndSaltSavesOnceASecond) {
    const int64_t r = addkind("robot", pl.cnt);
    enm(r).onoff = true;
    anm[168].rec.x = anm[168].X;
    frames = 5;
    drawenemypass();
    EXPECT_EQ(pl.freezeT, fps * 2);
    EXPECT_EQ(countmsg("frozen..."), 1);
    frames = 7;
    drawenemypass();
    EXPECT_EQ(countmsg("frozen..."), 1);
    // With salt: never frozen, the notice at most once a second.
    pl.freezeT = 0;
    saltT = 100;
    for (int k = 0; k < 10; k++) {
        frames = 7 + k;
        drawenemypass();
    }
    EXPECT_EQ(pl.freezeT, 0);
    EXPECT_EQ(countmsg("salt saves freeze"), 1);
    EXPECT_EQ(msgT, fps);
    msgT = 0;
    frames = 17;
    drawenemypass();
    EXPECT_EQ(countmsg("salt saves freeze"), 2);
    // The strip steps every 6th frame; its wrap ends the attack.
    anm[168].rec.x = anm[168].X + anm[168].W * anm[168].frames;
    frames = 18;
    drawenemypass();
    EXPECT_FALSE(enm(r).onoff);
    EXPECT_EQ(anm[168].rec.x, anm[168].X);
}

TEST_F(EnemyPass, CaptionNamesTheLastEnemyUnderTheCursor) {
    const int64_t a = addkind("skeleton", away());
    const int64_t c = addkind("worm", away());
    enm(c).nm2 = "the worm";
    const Rectangle both = GetCollisionRec(enm(a).crec, enm(c).crec);
    ASSERT_GT(both.width, 0);
    cursorV2cam = {both.x + both.width / 2, both.y + both.height / 2};
    drawenemypass();
    EXPECT_EQ(toptx, "the worm");
    EXPECT_EQ(toptxT, fps * 2);
}

TEST_F(EnemyPass, OffViewEnemiesAreSkippedAndTheDeadInViewRemoved) {
    const int64_t out = addkind("worm", {drawRec.x - 400, drawRec.y - 400});
    enm(out).off = true;
    enm(out).img.x = anm[51].X;
    frames = 12;
    std::vector<rltest::TextureDraw> log = drawlog([] { drawenemypass(); });
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(levels[0].enm.size(), 1u);  // no dead enemy in view: no removal
    const int64_t in = addkind("worm", away());
    enm(in).off = true;
    const int64_t live = addkind("skeleton", away());
    (void)live;
    drawenemypass();
    // Both dead ones go, the live one stays.
    ASSERT_EQ(levels[0].enm.size(), 1u);
    EXPECT_EQ(levels[0].enm[0].nm, "skeleton");
}

TEST_F(EnemyPass, HitMarkClimbsOnePixelAFrameWhileTheHitRuns) {
    const int64_t i = addkind("skeleton", away());
    enm(i).hpT = 60;
    enm(i).hpY = bq3;
    enm(i).hpY2 = 0;
    int shown = 0;
    for (int k = 0; k < 40; k++) shown += !drawsof(drawlog([] { drawenemypass(); }), etc[29]).empty();
    EXPECT_EQ(shown, static_cast<int>(bq3));
}

TEST_F(EnemyPass, LightBulbStunsTheWholeLevelWithinRangeButRenewsNoStun) {
    lightbulbnum = 1;
    const float r = b2 + b / 3;
    const int64_t in = addkind("skeleton", {pl.cnt.x + r * 0.7f, pl.cnt.y});
    const int64_t dead = addkind("skeleton", {pl.cnt.x, pl.cnt.y + r * 0.7f});
    enm(dead).off = true;
    const int64_t outofrange = addkind("skeleton", {pl.cnt.x + r * 0.8f, pl.cnt.y});
    const int64_t stunned = addkind("skeleton", {pl.cnt.x - r * 0.5f, pl.cnt.y});
    enm(stunned).stunT = 7;
    drawRec = {0, 0, 1, 1};  // nothing in view: the aura does not care
    drawlightbulb();
    EXPECT_EQ(enm(in).stunT, fps * 2);
    EXPECT_FLOAT_EQ(enm(in).stunF, 0.9f);
    EXPECT_FLOAT_EQ(enm(in).stunSiz, b / 4);
    EXPECT_FLOAT_EQ(enm(in).stunY, enm(in).cnt.y);
    EXPECT_EQ(enm(dead).stunT, fps * 2);
    EXPECT_EQ(enm(outofrange).stunT, 0);
    EXPECT_EQ(enm(stunned).stunT, 7);
    // Five bulbs reach further; a dead hero has no aura.
    lightbulbnum = 5;
    drawlightbulb();
    EXPECT_EQ(enm(outofrange).stunT, fps * 2);
    pl.gameover = true;
    lightbulbnum = 1;
    rltest::resetDrawStats();
    drawlightbulb();
    EXPECT_EQ(rltest::drawStats().shapes, 0);
}

TEST_F(EnemyPass, TrapsTheHeroLaysStandAndGoOffWhereTheyLie) {
    struct xcase {
        const char *artifact, *prop, *effect;
        Rectangle blast;  // the effect's rectangle, from the trap's centre
        int64_t hploss;
    };
    const xcase cases[] = {
        {"landmine", "landmine", "landmineExplod", {-b5 / 2, -b5 / 2, b5, b5}, 2},
        {"bear trap", "beartrap", "beartrap", {-b2, -b4, b4, b4}, 1},
    };
    auto findprop = [](const char *nm) -> const xtile * {
        for (const xtile &t : levels[0].etc)
            if (t.nm == nm) return &t;
        return nullptr;
    };
    auto findfx = [](const char *nm) -> const xfx * {
        for (const xfx &f : fx)
            if (f.nm == nm) return &f;
        return nullptr;
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.artifact);
        quietworld();
        tvT = 0;  // enemies take their whole turn, traps included
        landmine = false;
        beartrapnum = 0;
        landmineT = beartrapT = 0;
        pl.art.clear();
        // The hero, well away from the world's origin, walks onto the
        // artifact; its timer lays the trap under him in the real loop.
        const Vector2 spot{cnt.x + b3, cnt.y + b2};
        pl.cnt = spot;
        upplayerrec();
        for (const xitm &row : itmlist)
            if (row.nm == c.artifact) levels[0].itm.push_back(row);
        ASSERT_EQ(levels[0].itm.size(), 1u);
        levels[0].itm[0].rec = {spot.x - 8, spot.y - 8, 16, 16};
        levels[0].itm[0].invis = false;
        for (int k = 0; k < fps * 11 && !findprop(c.prop); k++) ASSERT_TRUE(runFrame());
        ASSERT_NE(findprop(c.prop), nullptr) << "no trap laid";
        const Vector2 at = makecnt(findprop(c.prop)->rec);
        EXPECT_EQ(at.x, spot.x);
        EXPECT_EQ(at.y, spot.y);
        // A mine's light blinks two pixels above its middle.
        if (std::string(c.prop) == "landmine") {
            rltest::recordTextsAndShapes(true);
            bool lit = false;
            for (int k = 0; k < 20 && !lit; k++) {
                ASSERT_TRUE(runFrame());
                for (const rltest::ShapeDraw &s : rltest::shapeDraws())
                    if (s.inCamera && s.color.r == RED.r && s.color.g == RED.g && s.bounds.width == 2) {
                        lit = true;
                        EXPECT_EQ(s.bounds.x, at.x - 1);
                        EXPECT_EQ(s.bounds.y, at.y - 3);
                    }
            }
            rltest::recordTextsAndShapes(false);
            EXPECT_TRUE(lit);
        }
        // He walks off; an enemy steps on the trap, its feet (its body box)
        // on the trap's middle.
        pl.cnt = {spot.x + b10, spot.y};
        upplayerrec();
        int64_t e = addkind("worm", at);
        const Vector2 feet = makecnt(enm(e).crec);
        levels[0].enm.pop_back();
        levels[0].enNum--;
        e = addkind("worm", {2 * at.x - feet.x, 2 * at.y - feet.y});
        const int64_t hp = enm(e).hp;
        for (int k = 0; k < 30 && !findfx(c.effect); k++) ASSERT_TRUE(runFrame());
        const xfx *blast = findfx(c.effect);
        ASSERT_NE(blast, nullptr) << "the trap did not go off";
        EXPECT_EQ(blast->rec.x, at.x + c.blast.x);
        EXPECT_EQ(blast->rec.y, at.y + c.blast.y);
        EXPECT_EQ(blast->rec.width, c.blast.width);
        EXPECT_EQ(blast->rec.height, c.blast.height);
        EXPECT_EQ(enm(e).hp, hp - c.hploss);
    }
    landmine = false;
    beartrapnum = 0;
    landmineT = beartrapT = 0;
    pl.art.clear();
}
