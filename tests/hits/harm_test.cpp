// The hero's harm: the shield chain, the shot statuses and burn savers,
// thorns, the cloak, the ring of vine, revives and the end of the run.
#include "support.h"

#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

// An enemy shot of name nm and dmg lying on the hero; hitPLEnProj on it.
void shotat(const std::string &nm, int64_t dmg) {
    // The shot is appended and hit by its own index, so shots already in projEn stay where they
    // are.
    xweap s = Hits::namedshot(nm, pl.cnt, dmg);
    projEn.push_back(s);
    hitPLEnProj(static_cast<int64_t>(projEn.size()) - 1);
}

}  // namespace

TEST_F(Hits, TheShieldChainFirstMatchStopsDamageThornsAndCloak) {
    struct Case {
        const char *name;
        void (*arm)();
        const char *said;
    } cases[] = {
        {"vine", [] { vineon = true; }, "vine saves dmg"},
        {"turtle", [] { turtleT = 100; }, "turtle shell saves dmg"},
        {"armor", [] { pl.armorT = 100; }, "armor shield saves dmg"},
        {"shrimp", [] { shrimpnum = 2; }, "shrimp shell saves dmg"},
    };
    for (const Case &c : cases) {
        freshlevel(1);
        noenemies();
        // A skeleton on the hero's centre would lose a hit point if thorns were reached.
        const int64_t e = addenemy("skeleton", pl.cnt);
        en(e).hp = 5;
        thornson = cloak = true;
        c.arm();
        // A later shield armed too: the first one alone answers.
        const bool shrimp = std::string(c.name) == "shrimp";
        // Except in the shrimp case, shrimp charges are armed too. They must stay at 5 to show
        // that the earlier shield answered alone.
        if (!shrimp) shrimpnum = 5;
        // Two blows in a row. Each case expects hit points unchanged at 7 and exactly one saver
        // line. For the shrimp only the first blow spends a charge, 2 to 1.
        hitPL(1);
        hitPL(1);
        EXPECT_EQ(pl.hp, 7) << c.name;
        EXPECT_EQ(countmsg(c.said), 1) << c.name;
        EXPECT_EQ(en(e).hp, 5) << c.name << ": no thorns behind a shield";
        EXPECT_EQ(countfx("cloaksparks"), 0) << c.name;
        // One shrimp charge: the second hit fell in its grace.
        EXPECT_EQ(shrimpnum, shrimp ? 1 : 5) << c.name;
        vineon = false;
    }
}

TEST_F(Hits, GraceBlocksDamageButHitPLStillPricksAndSparks) {
    noenemies();
    const int64_t e = addenemy("skeleton", pl.cnt);
    en(e).hp = 5;
    thornson = cloak = true;
    // The hero is inside the grace: no hit points lost, but the thorns take the skeleton from 5 to
    // 4, one spark set appears and cloakT is set to fps/2.
    pl.hpT = 50;
    hitPL(1);
    EXPECT_EQ(pl.hp, 7);
    EXPECT_EQ(en(e).hp, 4);
    EXPECT_EQ(countfx("cloaksparks"), 1);
    EXPECT_EQ(cloakT, fps / 2);
    // The enemy-shot step in grace does nothing at all.
    en(e).hpT = 0;
    cloakT = 0;
    shotat("bushProj", 1);
    EXPECT_EQ(pl.hp, 7);
    EXPECT_EQ(en(e).hp, 4);
    EXPECT_EQ(countfx("cloaksparks"), 1);
}

TEST_F(Hits, BlowsTicksAndShotsWithTheirSoundsAndSplashes) {
    noenemies();
    // Blow from 7: hit points to 6, two seconds of grace, one blood splash, sound 14 once, and
    // prevplayHP records 6.
    hitPL(1);
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(pl.hpT, fps * 2);
    EXPECT_EQ(countfx("plblood"), 1);
    EXPECT_EQ(played(14), 1);
    EXPECT_EQ(prevplayHP, 6);
    pl.hpT = 0;
    // Argument 2 is read as a tick here: it costs one hit point like the blow, but only fps of
    // grace and no splash.
    hitPL(2);
    EXPECT_EQ(pl.hp, 5);
    EXPECT_EQ(pl.hpT, fps);
    EXPECT_EQ(countfx("plblood"), 1) << "a tick leaves no splash";
    EXPECT_EQ(played(14), 2);
    pl.hpT = 0;
    // A shot costs its own dmg, 5 to 3, and posts its damage line.
    shotat("bushProj", 2);
    EXPECT_EQ(pl.hp, 3);
    EXPECT_EQ(countmsg("-2 dmg"), 1);
    // Healed above the last loss: the next loss sounds all the same.
    pl.hp = 7;
    pl.hpT = 0;
    // The tick takes 7 to 6, above the last recorded loss of 3, so sound 14 plays again. Its count
    // goes from 3 to 4 because the shot also played it, and prevplayHP becomes 6.
    hitPL(2);
    EXPECT_EQ(played(14), 4) << "6 lies above the last loss's 3";
    EXPECT_EQ(prevplayHP, 6);
}

TEST_F(Hits, StatusByShotNameAndTheBurnSavers) {
    noenemies();
    // Darts stack poison.
    pl.poisonT = 30;
    shotat("dart", 1);
    // Stacked on the 30 left, not replaced.
    EXPECT_EQ(pl.poisonT, 30 + fps * 3);
    // Frost: salt saves, an already frozen hero is not refreshed.
    pl.hpT = 0;
    saltT = 10;
    shotat("icemanProj", 1);
    EXPECT_EQ(pl.freezeT, 0);
    EXPECT_EQ(countmsg("salt saves freeze"), 1);
    saltT = 0;
    pl.hpT = 0;
    // A hero already frozen keeps his 7 and gets no frozen line.
    pl.freezeT = 7;
    shotat("icemanProj", 1);
    EXPECT_EQ(pl.freezeT, 7);
    EXPECT_EQ(countmsg("frozen"), 0);

    // Timers for damp, ice lolly and resist fire, plus a glove count. Any one saver saves the burn
    // with its own line. Two or three together still save it but post no line, and six gloves save
    // every time. Only with none at all does the hero burn for fps*3.
    struct Case {
        int32_t damp, lolly, resfire;
        int64_t gloves;
        const char *said;  // nullptr: no saver line
        bool burns;
    } cases[] = {
        {10, 0, 0, 0, "damp saves burn", false},
        {0, 10, 0, 0, "ice lolly saves burn", false},
        {0, 0, 10, 0, "resist fire saves burn", false},
        {10, 10, 0, 0, nullptr, false},
        {10, 10, 10, 0, nullptr, false},
        {0, 0, 0, 6, "oven glove saves burn", false},
        {0, 0, 0, 0, nullptr, true},
    };
    for (const Case &c : cases) {
        freshlevel(1);
        pl.dampT = c.damp;
        icelollyT = c.lolly;
        pl.resFireT = c.resfire;
        ovenglovenum = c.gloves;
        shotat("reddevilFlame", 1);
        EXPECT_EQ(pl.burnT, c.burns ? fps * 3 : 0);
        // All four saver lines are summed so that a wrong line, or two lines, fails the case.
        int64_t saverlines = 0;
        for (const char *l : {"damp saves burn", "ice lolly saves burn", "resist fire saves burn", "oven glove saves burn"})
            saverlines += countmsg(l);
        EXPECT_EQ(saverlines, c.said ? 1 : 0);
        if (c.said) {
            EXPECT_EQ(countmsg(c.said), 1);
        }
        // Already burning: no longer burn, no saver line.
        pl.hpT = 0;
        // burnT is read before the second shot and must be unchanged, whether the case left it at
        // fps*3 or at 0.
        const int32_t burn = pl.burnT;
        shotat("yellowdinobull", 1);
        EXPECT_EQ(pl.burnT, burn);
    }
    icelollyT = 0;
    ovenglovenum = 0;
}

TEST_F(Hits, ThornsOncePerSecondAndOnlyTheTouchable) {
    noenemies();
    thornson = true;
    // a stands on the hero with one hit point. c stands one b away. graced has enemy grace, immune
    // has nodmg, and far stands b8 away.
    const int64_t a = addenemy("skeleton", pl.cnt);
    const int64_t c = addenemy("skeleton", {pl.cnt.x + b, pl.cnt.y});
    const int64_t graced = addenemy("skeleton", pl.cnt);
    const int64_t immune = addenemy("skeleton", pl.cnt);
    const int64_t far = addenemy("skeleton", {pl.cnt.x + b8, pl.cnt.y});
    en(a).hp = 1;
    en(c).hp = 5;
    en(graced).hp = 5;
    en(graced).hpT = 3;
    en(immune).hp = 5;
    en(immune).nodmg = true;
    en(far).hp = 5;
    const int64_t xp = en(a).xp;
    thorns();
    // The prick kills a and pays its xp.
    EXPECT_TRUE(en(a).off) << "a prick can kill";
    EXPECT_EQ(pl.xp, xp);
    EXPECT_EQ(en(c).hp, 4);
    // A pricked enemy gets one second of grace.
    EXPECT_EQ(en(c).hpT, fps);
    EXPECT_EQ(en(graced).hp, 5);
    EXPECT_EQ(en(immune).hp, 5);
    EXPECT_EQ(en(far).hp, 5);
    // One thorns line and one thorns effect for the whole call, though two enemies were pricked.
    EXPECT_EQ(countmsg("ouch... thorns"), 1);
    EXPECT_EQ(countfx("thorns"), 1);
}

TEST_F(Hits, TheRingOfVineAtExactlyOneFoundByName) {
    // An index into itmlist, used as the vine entry.
    const int64_t vine = 70;
    for (int shield = 0; shield < 2; shield++) {
        freshlevel(1);
        noenemies();
        vineRing = true;
        pl.art.push_back(itmlist[0]);
        pl.art.push_back(itmlist[static_cast<size_t>(vine)]);
        // vineRingArtNum points at art[0], yet art[1], the vine entry, must be the one spent and
        // art[0] left on.
        vineRingArtNum = 0;  // stale: the HUD last saw another list
        pl.hp = 2;
        pl.burnT = 50;
        // The second pass starts at one hit point behind the armor shield; both passes expect the
        // hero at 1, vine on and burn cleared.
        if (shield) {
            pl.hp = 1;
            pl.armorT = 10;
        }
        hitPL(1);
        EXPECT_EQ(pl.hp, 1);
        EXPECT_TRUE(vineon);
        EXPECT_TRUE(pl.art[1].off);
        EXPECT_FALSE(pl.art[0].off);
        EXPECT_EQ(pl.burnT, 0);
        EXPECT_EQ(countmsg("just in the nick of vine"), 1);
    }
    // From 2 to 0 there is no rescue; no entry, no rescue.
    freshlevel(1);
    vineRing = true;
    medikiton = true;
    pl.art.push_back(itmlist[static_cast<size_t>(vine)]);
    pl.hp = 2;
    // A 2-damage shot from 2 reaches 0. The test expects the medikit, not the vine, to take it:
    // the hero is back to hpmax and vine stays off.
    projEn.push_back(namedshot("bushProj", pl.cnt, 2));
    hitPLEnProj(0);
    EXPECT_FALSE(vineon);
    EXPECT_EQ(pl.hp, pl.hpmax) << "the medikit took it";
    // With no vine entry in pl.art, a blow from 2 to 1 brings no rescue.
    freshlevel(1);
    vineRing = true;
    pl.hp = 2;
    hitPL(1);
    EXPECT_FALSE(vineon);
}

TEST_F(Hits, MedikitThenZombieHeadThenGameOverOnce) {
    noenemies();
    medikiton = true;
    zombienum = 2;
    xitm medikit;
    medikit.nm = "medikit";
    xitm zombie;
    zombie.nm = "zombie head";
    pl.art = {medikit, zombie};
    const int32_t mx = 40;
    // Three deaths from one hit point. The medikit answers the first and the two zombie heads the
    // next two, counted by the lines below. Each revive puts the hero back at cnt.x from 40 px
    // right, clears poison, sets reviveT to fps/2 and fills hit points.
    for (int death = 0; death < 3; death++) {
        pl.cnt = {cnt.x + mx, cnt.y};
        pl.hp = 1;
        pl.hpT = 0;
        pl.poisonT = pl.burnT = 20;
        hitPL(2);
        EXPECT_EQ(pl.cnt.x, cnt.x);
        EXPECT_EQ(pl.poisonT, 0);
        EXPECT_EQ(reviveT, fps / 2);
        EXPECT_EQ(pl.hp, pl.hpmax);
    }
    EXPECT_EQ(pl.hpmax, 5);
    EXPECT_TRUE(pl.art[0].off);
    EXPECT_TRUE(pl.art[1].off);
    EXPECT_EQ(countmsg("revived by medikit"), 1);
    EXPECT_EQ(countmsg("revived by zombie head"), 2);
    pl.hp = 1;
    pl.hpT = 0;
    // No revive left: this blow ends the run with the game-over rectangle and sound 123 once.
    hitPL(1);
    EXPECT_TRUE(pl.gameover);
    EXPECT_TRUE(gameover);
    EXPECT_EQ(gameoverRec.width, b4);
    EXPECT_EQ(played(123), 1);
    // A dead hero takes no further hit.
    pl.hpT = 0;
    gameover = false;
    hitPL(1);
    projEn.push_back(namedshot("bushProj", pl.cnt, 1));
    hitPLEnProj(0);
    EXPECT_EQ(pl.hp, 0);
    EXPECT_EQ(played(123), 1);
    EXPECT_FALSE(gameover);
    pl.gameover = false;
}
