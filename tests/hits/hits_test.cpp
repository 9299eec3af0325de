// One friendly shot against one enemy, and the shared damage step: damage,
// critical hits, immunities, the strike effects and the shot's fate.
#include "support.h"

#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {



}  // namespace

TEST_F(Hits, DamageIsStrengthPlusDamageLessOneAndCritsDoubleIt) {
    struct Case {
        int64_t str, weaprow, crit, lost;
    } cases[] = {
        {1, 0, 0, 1},  // kitchen knife, dmg 1
        {1, 4, 0, 2},  // frying pan, dmg 2
        {3, 4, 0, 4},
        {5, 11, 0, 6},  // pineapple
        {1, 4, 6, 4},   // every strike critical at crit 6
        {2, 0, 6, 4},
    };
    for (const Case &c : cases) {
        freshlevel(1);
        noenemies();
        stats.str = c.str;
        stats.crit = c.crit;
        const int64_t i = strike(weaponshot(c.weaprow, spot()), "skeleton", 50);
        EXPECT_EQ(en(i).hp, 50 - c.lost) << "str " << c.str << " row " << c.weaprow << " crit " << c.crit;
        EXPECT_EQ(countmsg("critical hit x2 damage"), c.crit > 0 ? 1 : 0);
        EXPECT_EQ(en(i).hpT, fps);
        EXPECT_EQ(en(i).hpY, bq3);
        EXPECT_EQ(played(8), 1);
    }
    stats.crit = 0;
}

TEST_F(Hits, ExactlyZeroHitPointsKillsAndPaysTheXpOnceOrTwice) {
    for (bool doubled : {false, true}) {
        freshlevel(1);
        noenemies();
        xweap s = weaponshot(4, spot());
        s.xp = doubled;
        const int64_t live = levels[levNum].enNum + 1;
        const int64_t i = strike(s, "skeleton", 2);
        const int64_t xp = en(i).xp;
        EXPECT_TRUE(en(i).off);
        EXPECT_EQ(pl.xp, doubled ? 2 * xp : xp);
        EXPECT_EQ(levels[levNum].enNum, live - 1);
        EXPECT_EQ(played(8), 0);
        EXPECT_EQ(played(9) + played(10) + played(11), 1);
        EXPECT_EQ(countfx("enm"), 1);
        // A second strike on the dead enemy is no second kill.
        const int64_t xpafter = pl.xp;
        hitEnm(i, 5);
        EXPECT_EQ(pl.xp, xpafter);
        EXPECT_EQ(levels[levNum].enNum, live - 1);
    }
}

TEST_F(Hits, ImmunitiesAndTheFirstStrikeByName) {
    noenemies();
    // nodmg: nothing at all, no sound, the shot flies on.
    int64_t i = strike(weaponshot(0, spot()), "skeleton", 5);
    en(i).nodmg = true;
    projPL.push_back(weaponshot(0, spot()));
    clearsounds();
    projEnmCollis(static_cast<int64_t>(projPL.size()) - 1, i);
    EXPECT_FALSE(projPL.back().off);
    EXPECT_EQ(played(8), 0);

    // A frog misses a flier: no damage, no grace, but the hit sound; it flies on.
    freshlevel(1);
    noenemies();
    i = strike(namedshot("frogProj", spot(), 5), "bird", 9);
    EXPECT_EQ(en(i).hp, 9);
    EXPECT_EQ(en(i).hpT, 0);
    EXPECT_EQ(played(8), 1);
    EXPECT_FALSE(projPL.back().off);
    // On a walker it does its own dmg, strength left out, and stuns a crocodile.
    stats.str = 4;
    i = strike(namedshot("frogProj", spot(), 5), "crocodile", 9);
    EXPECT_EQ(en(i).hp, 4);
    EXPECT_EQ(en(i).stunT, fps);
    stats.str = 1;

    // Poison gas: no hit points; poisons once; the immune are told once a second.
    i = strike(namedshot("poisongas", spot(), 1), "redeye", 9);
    EXPECT_EQ(en(i).hp, 9);
    EXPECT_EQ(en(i).poisonT, fps * 3);
    EXPECT_FALSE(projPL.back().off);
    strike(namedshot("poisongas", spot(), 1), "ghost", 9);
    strike(namedshot("poisongas", spot(), 1), "skeleton", 9);
    EXPECT_EQ(countmsg("immune to poison"), 1);

    // A disguised bush: consumed, no damage, the hit grace.
    msgT = 0;
    const int64_t bush = addenemy("bush", spot());
    en(bush).idl = true;
    en(bush).hp = 3;
    projPL.push_back(weaponshot(4, spot()));
    projEnmCollis(static_cast<int64_t>(projPL.size()) - 1, bush);
    EXPECT_EQ(en(bush).hp, 3);
    EXPECT_EQ(en(bush).hpT, fps);
    EXPECT_TRUE(projPL.back().off);
    EXPECT_EQ(countmsg("immune - disguised as rock"), 1);
}

TEST_F(Hits, StrikeEffectsByWeaponAndArtifact) {
    noenemies();
    // Drawing pin adds two seconds of freeze to what is left.
    int64_t i = addenemy("skeleton", spot());
    en(i).hp = 50;
    en(i).freezeT = 10;
    projPL.push_back(weaponshot(18, spot()));
    projEnmCollis(0, i);
    EXPECT_EQ(en(i).freezeT, 10 + fps * 2);

    // Fart fire burns all but the four fiery kinds.
    for (const char *nm : {"skeleton", "ghost"}) {
        msgT = 0;
        i = strike(namedshot("fartfire", spot(), 1), nm, 50);
        EXPECT_EQ(en(i).burnT, std::string(nm) == "ghost" ? 0 : fps * 3) << nm;
    }
    EXPECT_EQ(countmsg("immune to burn"), 1);

    // The magnifying glass enlarges once, about the centre.
    i = strike(weaponshot(9, spot()), "skeleton", 50);
    const float w = en(i).rec.width;
    EXPECT_TRUE(en(i).xl);
    EXPECT_FLOAT_EQ(en(i).rec.x + w / 2, en(i).cnt.x);
    en(i).hpT = 0;
    projPL.push_back(weaponshot(9, spot()));
    projEnmCollis(static_cast<int64_t>(projPL.size()) - 1, i);
    EXPECT_FLOAT_EQ(en(i).rec.width, w);

    // The chilli sets 3 to 6 fire patches on open floor; ice cream a splat.
    fx.clear();
    strike(weaponshot(13, spot()), "skeleton", 50);
    EXPECT_GE(countfx("flamingoflame"), 3);
    EXPECT_LE(countfx("flamingoflame"), 6);
    for (const xfx &f : fx) EXPECT_TRUE(f.below);
    strike(weaponshot(7, spot()), "skeleton", 50);
    EXPECT_EQ(countfx("icecream"), 1);

    // Jar of blood bleeds (not a robot), jar of gas burns.
    bloodT = gasT = 10;
    msgT = 0;
    i = strike(weaponshot(0, spot()), "redeye", 50);
    EXPECT_EQ(en(i).bleed, 1);
    EXPECT_EQ(en(i).bleedT, fps * 2);
    EXPECT_EQ(en(i).burnT, fps * 3);
    i = strike(weaponshot(0, spot()), "robot", 50);
    EXPECT_EQ(en(i).bleed, 0);
    EXPECT_EQ(countmsg("immune to bleed"), 1);
    bloodT = gasT = 0;

    // Certain tenderiser stuns, certain broccoli leaves a cloud.
    tenderisernum = broccolinum = 6;
    const size_t before = projPL.size();
    i = strike(weaponshot(0, spot()), "skeleton", 50);
    EXPECT_EQ(en(i).stunT, fps);
    ASSERT_EQ(projPL.size(), before + 2);
    EXPECT_EQ(projPL.back().nm, "poisongas");
    EXPECT_EQ(projPL.back().T, fps * 5);
    tenderisernum = broccolinum = 0;

    // The space man's copy sends the boss into its hit state.
    boss.state = 0;
    strike(weaponshot(0, spot()), "skeleton", 50);
    const int64_t sp = addenemy("skeleton", spot());
    en(sp).nm = "spzman";
    en(sp).hp = 50;
    projPL.push_back(weaponshot(0, spot()));
    projEnmCollis(static_cast<int64_t>(projPL.size()) - 1, sp);
    EXPECT_EQ(boss.state, 2);
}

TEST_F(Hits, TheCleaverSplitsButNeverASplinter) {
    noenemies();
    cleavernum = 6;
    basketballnum = 2;
    strike(weaponshot(1, spot()), "skeleton", 50);
    ASSERT_EQ(projPL.size(), 3u);
    for (size_t k = 1; k < 3; k++) {
        EXPECT_EQ(projPL[k].nm, "bunch of carrots");
        EXPECT_FALSE(projPL[k].off);
        EXPECT_EQ(projPL[k].bounce, 2);
        EXPECT_TRUE(getabs(projPL[k].dirX) > projPL[k].spd / 2 || getabs(projPL[k].dirY) > projPL[k].spd / 2);
    }
    EXPECT_TRUE(projPL[0].off);
    projPL.clear();
    strike(namedshot("splinter", spot(), 1), "skeleton", 50);
    EXPECT_EQ(projPL.size(), 1u);
    cleavernum = 0;
    basketballnum = 0;
}

TEST_F(Hits, TheShotsFate) {
    noenemies();
    // Rolling pin: eight splinters and a stun.
    int64_t i = strike(weaponshot(5, spot()), "skeleton", 50);
    EXPECT_TRUE(projPL[0].off);
    ASSERT_EQ(projPL.size(), 9u);
    for (size_t k = 1; k < 9; k++) EXPECT_EQ(projPL[k].nm, "splinter");
    EXPECT_EQ(en(i).stunT, fps);
    // Frying pan: the shock and its sound.
    projPL.clear();
    strike(weaponshot(4, spot()), "skeleton", 50);
    EXPECT_EQ(countfx("fryingShock"), 1);
    EXPECT_EQ(played(105), 1);
    // Pineapple: its burst.
    strike(weaponshot(11, spot()), "skeleton", 50);
    EXPECT_EQ(countfx("pineapple"), 1);
    // The duck bounces: not spent, seven frames of grace, a new course.
    projPL.clear();
    strike(weaponshot(3, spot()), "skeleton", 50);
    ASSERT_EQ(projPL.size(), 1u);
    EXPECT_FALSE(projPL[0].off);
    EXPECT_EQ(projPL[0].collisT, 7);
    EXPECT_GT(getabs(projPL[0].dirX), projPL[0].spd / 2);
    EXPECT_GT(getabs(projPL[0].dirY), projPL[0].spd / 2);
    // A chicken flies on.
    projPL.clear();
    strike(namedshot("chickenProj", spot(), 0), "skeleton", 50);
    EXPECT_FALSE(projPL[0].off);
}

TEST_F(Hits, NoKillInABossFightAndNoLightningThere) {
    noenemies();
    bosson = true;
    xweap s = weaponshot(4, spot());
    s.lightning = true;
    const int64_t i = strike(s, "skeleton", 1);
    EXPECT_FALSE(en(i).off);
    EXPECT_LT(en(i).hp, 1);
    EXPECT_EQ(en(i).hpY, b);
    EXPECT_EQ(en(i).hpY2, b / 2);
    EXPECT_EQ(played(107), 0);
    EXPECT_EQ(lightningCount, 0);
    // The shared step never kills in a boss fight either.
    hitEnm(i, 3);
    EXPECT_FALSE(en(i).off);
    bosson = false;
}

TEST_F(Hits, ChainLightningOnlyOnASurvivedStrike) {
    noenemies();
    const int64_t far = addenemy("skeleton", {cnt.x + b10 + b, cnt.y});
    en(far).hp = 50;
    xweap s = weaponshot(0, spot());
    s.lightning = true;
    int64_t i = strike(s, "skeleton", 50);
    EXPECT_EQ(played(107), 1);
    EXPECT_EQ(lightningCount, fps / 3);
    EXPECT_EQ(lightningEnm, std::vector<int64_t>{en(i).serial});
    lightningEnm.clear();
    clearsounds();
    strike(s, "skeleton", 1);
    EXPECT_EQ(played(107), 0);
    EXPECT_TRUE(lightningEnm.empty());
}

TEST_F(Hits, OnKillSpecials) {
    // Hot soup and fries always leave their splats; flagged specials one in
    // four each, so over many kills each comes about a quarter of the time.
    noenemies();
    strike(weaponshot(16, spot()), "skeleton", 1);
    EXPECT_EQ(countfx("hotsoup"), 1);
    strike(weaponshot(15, spot()), "skeleton", 1);
    EXPECT_EQ(countfx("frenchfries"), 1);
    fx.clear();
    xweap s = weaponshot(0, spot());
    s.bomb = s.potion = s.turret = s.ringoffire = true;
    const size_t props = levels[levNum].etc.size();
    const size_t items = levels[levNum].itm.size();
    const int kills = 400;
    for (int k = 0; k < kills; k++) {
        noenemies();
        strike(s, "skeleton", 1);
    }
    const double q = kills / 4.0;
    EXPECT_NEAR(countfx("bomb"), q, q * 0.35);
    EXPECT_NEAR(countfx("ringoffire"), q, q * 0.35);
    EXPECT_NEAR(static_cast<double>(levels[levNum].itm.size() - items), q, q * 0.35);
    EXPECT_NEAR(static_cast<double>(levels[levNum].etc.size() - props), q, q * 0.35);
    for (size_t k = items; k < levels[levNum].itm.size(); k++) EXPECT_LT(levels[levNum].itm[k].listNum, 18);
}
