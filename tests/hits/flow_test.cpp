// The real loop: the hero shoots the level's enemies down, dart volleys and
// spikes wear him down through his revives to the end of the run, and fights
// with every artifact at its cap stay bounded.
#include "support.h"

#include <cmath>

#include "rl_test.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

namespace {

void aim(Vector2 screenoffset) {
    rltest::live().mouse = {scrWF32 / 2 + screenoffset.x, scrHF32 / 2 + screenoffset.y};
}

}  // namespace

TEST_F(Hits, TheHeroShootsAnEnemyDownAndItsSpikesFly) {
    noenemies();
    pl.hp = 1000;
    icecreamT = fps * 600;  // the enemies stand still
    const int64_t i = addenemy("redeye", {cnt.x + b3, cnt.y});
    en(i).hp = 3;
    const int64_t xp = en(i).xp;
    pl.wp1 = weap[0];
    aim({300, 0});
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    int64_t lasthp = 3;
    bool killed = false;
    for (int f = 0; f < 600 && !killed; f++) {
        clearsounds();
        frame();
        const xenm &e = en(i);
        if (e.off) {
            killed = true;
            EXPECT_EQ(lasthp, 1);
            EXPECT_EQ(played(9) + played(10) + played(11), 1);
            EXPECT_EQ(played(8), 0);
            break;
        }
        if (e.hp != lasthp) {
            EXPECT_EQ(e.hp, lasthp - (stats.str + pl.wp1.dmg - 1));
            EXPECT_GE(e.hpT, fps - 1);
            EXPECT_EQ(played(8), 1);
            lasthp = e.hp;
        }
    }
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = false;
    ASSERT_TRUE(killed);
    EXPECT_EQ(pl.xp, xp);
    EXPECT_EQ(levels[levNum].enNum, 0);
    EXPECT_EQ(countfx("enm"), 1);
    int64_t spikes = 0;
    for (const xweap &s : projEn) spikes += s.nm == "redspikeproj";
    EXPECT_GE(spikes, 7) << "the spikes fly as enemy shots";
    // The spikes move on the next frames and are culled in time.
    const Rectangle was = projEn[0].rec;
    frame();
    if (!projEn.empty()) {
        EXPECT_FALSE(projEn[0].rec.x == was.x && projEn[0].rec.y == was.y);
    }
    // The dead enemy stays listed while an effect runs, then goes.
    frame(fps * 61);
    EXPECT_TRUE(projEn.empty());
    EXPECT_TRUE(fx.empty());
    EXPECT_TRUE(levels[levNum].enm.empty());
    icecreamT = 0;
}

TEST_F(Hits, DartsAndSpikesThroughBothRevivesToTheEndOfTheRun) {
    noenemies();
    pl.resPoisT = fps * 600;  // the darts' poison is shrugged off at once
    medikiton = true;
    zombienum = 1;
    icecreamT = fps * 600;
    xtile sw;
    sw.room = 0;
    // Waits until a volley has struck and the grace has run out.
    auto volley = [&](int64_t hpafter) {
        sw.cnt = pl.cnt;
        makedarts(sw);
        for (int f = 0; f < fps * 3 && pl.hp != hpafter; f++) frame();
        EXPECT_EQ(pl.hp, hpafter);
        frame(fps * 2 + 1);
        EXPECT_EQ(pl.hpT, 0);
        projEn.clear();
    };
    pl.hp = 2;
    volley(1);
    pl.cnt = {cnt.x + b, cnt.y};
    upplayerrec();
    volley(7);  // medikit
    EXPECT_EQ(pl.cnt.x, cnt.x);
    EXPECT_FALSE(medikiton);
    EXPECT_EQ(countmsg("revived by medikit"), 1);
    // The first hit after the revive sounds like any other.
    clearsounds();
    volley(6);
    EXPECT_EQ(played(14), 1);
    // A redeye dies beside him; its spikes take his last hit point.
    pl.hp = 1;
    const int64_t r = addenemy("redeye", {cnt.x + b2, cnt.y});
    hitEnm(r, 100);
    for (int f = 0; f < fps * 2 && pl.hpmax == 7; f++) frame();
    EXPECT_EQ(pl.hpmax, 6);
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(zombienum, 0);
    frame(fps * 3);
    projEn.clear();
    // The next death ends the run once.
    clearsounds();
    pl.hp = 1;
    sw.cnt = pl.cnt;
    makedarts(sw);
    for (int f = 0; f < fps * 3 && !pl.gameover; f++) frame();
    ASSERT_TRUE(pl.gameover);
    EXPECT_TRUE(gameover);
    const Vector2 at = pl.cnt;
    const int64_t before = frames;
    rltest::live().keys[KEY_D] = true;
    sw.cnt = pl.cnt;
    makedarts(sw);
    frame(fps * 3);
    rltest::live().keys[KEY_D] = false;
    EXPECT_EQ(frames, before + fps * 3) << "the loop runs on";
    EXPECT_EQ(pl.cnt.x, at.x) << "the hero update has stopped";
    EXPECT_EQ(played(123), 1);
    pl.gameover = false;
    gameover = false;
    icecreamT = 0;
}

// Fights with every artifact at its cap: the cleaver and rolling pins, the
// broccoli, red bombs and balloons.
TEST_F(Hits, FightsAtEveryCapStayBounded) {
    const int64_t weapons[] = {5, 1, 4, 3, 13, 11, 15, 16, 18, 9};
    for (uint64_t seed = 1; seed <= 12; seed++) {
        freshlevel(seed);
        noenemies();
        cleavernum = tenderisernum = broccolinum = mugnum = gascannum = 6;
        garlicnum = 12;
        deathbottlenum = 5;
        toiletpapernum = 6;
        basketballnum = 10;
        thornson = cloak = frisbee = purplerain = tesla = true;
        stats.crit = 6;
        pl.hp = pl.hpmax = 1000000;
        pl.wp1 = weap[static_cast<size_t>(weapons[seed % 10])];
        pl.wp1.spec1 = 1;
        pl.wp1.spec2 = 9;
        const char *kinds[] = {"redbomb", "balloon", "redeye", "bluespike", "skeleton", "crocodile", "blackdot"};
        const Rectangle R = levels[levNum].recs[0];
        for (int k = 0; k < 20; k++) {
            const Vector2 p{rF32(R.x + b, R.x + R.width - b), rF32(R.y + b, R.y + R.height - b)};
            const int64_t e = addenemy(kinds[k % 7], p);
            en(e).hp = 3;
        }
        rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
        for (int f = 0; f < 1500; f++) {
            if (f % 20 == 0) {
                const float x = rF32(-400, 400);
                const float y = rF32(-300, 300);
                aim({x, y});
            }
            frame();
            const x1scr &lev = levels[levNum];
            ASSERT_LT(projPL.size(), 4000u) << "seed " << seed << " frame " << f;
            ASSERT_LT(projEn.size(), 1000u);
            ASSERT_LT(lev.enm.size(), 600u);
            ASSERT_LT(fx.size(), 6000u);
            int64_t live = 0;
            for (const xenm &e : lev.enm)
                if (!e.off && e.nm != "fire") live++;
            ASSERT_EQ(lev.enNum, live) << "seed " << seed << " frame " << f;
            for (const xfx &x : fx) ASSERT_LE(x.clearT, fps * 60 + 1);
            for (const xweap &s : projPL) ASSERT_FALSE(std::isnan(s.rec.x) || std::isnan(s.rec.y) || std::isnan(s.dirX));
            for (const xweap &s : projEn) ASSERT_FALSE(std::isnan(s.rec.x) || std::isnan(s.rec.y) || std::isnan(s.dirX));
        }
        rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = false;
        EXPECT_GT(pl.xp, 0) << "seed " << seed << ": the fight killed";
        // Every effect ends by age.
        frame(fps * 61 + 2);
        for (const xfx &x : fx) EXPECT_LE(x.clearT, fps * 60 + 1);
    }
    resetartifacts();
    basketballnum = 0;
    stats.crit = 0;
}
