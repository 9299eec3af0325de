// Deaths by kind, the enemy-shot pass, crates, fireworks and darts, and the
// rates of the chance rules over many seeds.
#include "support.h"

#include <cmath>

#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Counts enemy shots whose name matches exactly.
int64_t countshots(const std::string &nm) {
    int64_t n = 0;
    for (const xweap &s : projEn)
        if (s.nm == nm) n++;
    return n;
}

}  // namespace

TEST_F(Hits, DeathReactionsByKind) {
    // For each kind: the shot name and count expected at death, and whether one "enm" burst effect
    // must appear.
    struct Case {
        const char *kind;
        const char *shot;
        int64_t shots;
        bool burst;
    } cases[] = {
        {"redeye", "redspikeproj", 8, true},
        {"bluespike", "bluespikeproj", 4, true},
        {"balloon", "", 0, false},
        {"skeleton", "", 0, true},
        {"redbomb", "", 0, true},
    };
    for (const Case &c : cases) {
        // Each case rebuilds the level, so shots, effects and sounds from the previous case cannot
        // carry over.
        freshlevel(1);
        noenemies();
        const int64_t i = addenemy(c.kind, spot());
        makeEnDeathFx(i);
        // addenemy raised enNum to 1, and the death must bring it back to 0.
        EXPECT_EQ(levels[levNum].enNum, 0) << c.kind;
        EXPECT_EQ(static_cast<int64_t>(projEn.size()), c.shots) << c.kind;
        if (c.shots) {
            EXPECT_EQ(countshots(c.shot), c.shots);
            // Every spawned shot must share the first shot's colour.
            for (const xweap &s : projEn) EXPECT_TRUE(ColorIsEqual(s.col, projEn[0].col)) << "one colour for all";
        }
        EXPECT_EQ(countfx("enm"), c.burst ? 1 : 0) << c.kind;
        if (c.burst) {
            // The index is the number of balloon explosions, which is 0 when none was made, so f
            // is then the first effect. Its circle count must lie between 40 and 54.
            const xfx &f = fx[static_cast<size_t>(countfx("balloonexplode"))];
            EXPECT_GE(f.circs.size(), 40u);
            EXPECT_LE(f.circs.size(), 54u);
        }
        // Each death plays exactly one sound, taken from rows 9, 10 and 11 together.
        EXPECT_EQ(played(9) + played(10) + played(11), 1);
    }
    // The balloon's explosion; the red bomb's fires, first on its centre and
    // not counted.
    freshlevel(1);
    noenemies();
    makeEnDeathFx(addenemy("balloon", spot()));
    EXPECT_EQ(countfx("balloonexplode"), 1);
    EXPECT_EQ(played(94), 1);
    noenemies();
    makeEnDeathFx(addenemy("redbomb", spot()));
    // Index 0 still holds the dead red bomb, so the fires start at 1. The first fire's box sits b
    // left of and b2 above spot, and no more than eight fires follow.
    const std::vector<xenm> &enm = levels[levNum].enm;
    ASSERT_GE(enm.size(), 2u);
    EXPECT_EQ(enm[1].nm, "fire");
    EXPECT_FLOAT_EQ(enm[1].rec.x, spot().x - b);
    EXPECT_FLOAT_EQ(enm[1].rec.y, spot().y - b2);
    EXPECT_LE(enm.size(), 1u + 8u);
    // Every fire spawned must deal no damage and stay static.
    for (size_t k = 1; k < enm.size(); k++) EXPECT_TRUE(enm[k].nodmg && enm[k].stat);
    EXPECT_EQ(levels[levNum].enNum, 0);
    EXPECT_EQ(played(104), 1);
}

TEST_F(Hits, KillCountersDeathBottleAndGarlic) {
    noenemies();
    frisbee = true;
    deathbottlenum = 3;
    int64_t starts = 0;
    for (int k = 1; k <= 21; k++) {
        // Clearing fx on each kill lets countfx see only this kill's frisbee effect. Effects must
        // appear on kills 7, 14 and 21 only, each setting frisbeeT to ten seconds' worth of
        // frames.
        fx.clear();
        makeEnDeathFx(addenemy("skeleton", spot()));
        if (countfx("frisbee")) {
            starts++;
            EXPECT_EQ(k % 7, 0);
            EXPECT_EQ(frisbeeT, fps * 10);
        }
    }
    EXPECT_EQ(starts, 3);
    // Each of the 21 skeleton kills must give 9 experience, 189 in all.
    EXPECT_EQ(pl.xp, 21 * 9);
    // Garlic never heals past the maximum, and heals at garlicnum/12.
    garlicnum = 12;
    pl.hp = pl.hpmax;
    makeEnDeathFx(addenemy("skeleton", spot()));
    EXPECT_EQ(pl.hp, pl.hpmax);
    garlicnum = 3;
    int64_t healed = 0;
    const int n = 3000;
    // Each trial resets hp to 1 and keeps a single enemy, so pl.hp - 1 is that kill's heal. Over
    // 3000 kills the mean must be near 3/12 = 0.25. fx is trimmed every 100 kills to keep the list
    // short.
    for (int k = 0; k < n; k++) {
        noenemies();
        pl.hp = 1;
        makeEnDeathFx(addenemy("skeleton", spot()));
        healed += pl.hp - 1;
        if (k % 100 == 0) fx.clear();
    }
    EXPECT_NEAR(static_cast<double>(healed) / n, 3.0 / 12, 0.03);
}

TEST_F(Hits, EnemyShotsCullHitDodgeAndEndAtWalls) {
    noenemies();
    // Off the playfield: removed in the same pass.
    xweap gone = namedshot("bushProj", {inRec.x - b2, inRec.y - b2}, 1);
    projEn.push_back(gone);
    upprojEn();
    EXPECT_TRUE(projEn.empty());
    // Contact: hit, grace set, the shot spent; a second shot passes through.
    projEn.push_back(namedshot("bushProj", pl.cnt, 1));
    projEn.push_back(namedshot("bushProj", pl.cnt, 1));
    // The second shot keeps moving. After the first hit sets the grace timer, it must survive the
    // pass and not be marked off.
    projEn[1].dirX = 2;
    upprojEn();
    EXPECT_EQ(pl.hp, 6);
    EXPECT_EQ(pl.enCollisT, fps);
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_FALSE(projEn[0].off);
    // A bird egg: four blocks wide at dexterity 1, no message.
    projEn.clear();
    // Both timers are cleared so the egg can connect.
    pl.hpT = pl.enCollisT = 0;
    projEn.push_back(namedshot("birdProj", pl.cnt, 1));
    upprojEn();
    ASSERT_EQ(countfx("birdegg"), 1);
    EXPECT_EQ(fx.back().rec.width, b4);
    EXPECT_EQ(countmsg("easter egg"), 0);
    // Below shots never move.
    projEn.clear();
    xweap mine = namedshot("mushLand", spot(), 1);
    mine.below = true;
    // Given dirX 3, its rec.x must still be unchanged after a pass.
    mine.dirX = 3;
    projEn.push_back(mine);
    upprojEn();
    EXPECT_EQ(projEn[0].rec.x, mine.rec.x);
}

TEST_F(Hits, AShotEndingAtAWallHoldsBackTheOnesBehindIt) {
    arena();
    // The wall spans cnt.x-5b to cnt.x-4b across and cnt.y+b to cnt.y+4b down. The first shot's
    // 16-wide box starts 4 px inside the wall's right edge and heads b further left.
    addwall({cnt.x - b4 - b, cnt.y + b, b, b3});
    // A shot aimed into the wall, then one flying freely.
    xweap into = namedshot("bushProj", {cnt.x - b4 + 4, cnt.y + b2}, 1);
    into.dirX = -b;
    xweap free = namedshot("greenplantbull", {cnt.x, cnt.y + b2}, 1);
    free.dirY = 0;
    free.dirX = 1;
    projEn = {into, free};
    upprojEn();
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_EQ(projEn[0].nm, "greenplantbull");
    // The free shot must keep its place during the pass that ended the first shot, then move on
    // the next pass.
    EXPECT_EQ(projEn[0].rec.x, free.rec.x) << "not moved in the pass that ended the first";
    EXPECT_EQ(countfx("redWeapEnd"), 1);
    upprojEn();
    EXPECT_GT(projEn[0].rec.x, free.rec.x);
}

TEST_F(Hits, BouncersGrowersHomingAndCrates) {
    arena();
    addwall({cnt.x - b4 - b, cnt.y + b, b, b3});
    xweap bone = namedshot("bonebull", {cnt.x - b4 + 4, cnt.y + b2}, 1);
    bone.dirX = -b;
    // With one bounce, the wall must flip dirX from -b to b and use up the bounce, with no grey
    // puff.
    bone.bounce = 1;
    projEn = {bone};
    upprojEn();
    ASSERT_EQ(projEn.size(), 1u);
    EXPECT_EQ(projEn[0].dirX, b);
    EXPECT_EQ(projEn[0].bounce, 0);
    EXPECT_EQ(countfx("greyWeapEnd"), 0);
    // Out of bounces it ends at the wall with its grey puff.
    projEn[0].dirX = -b;
    // Put back at its starting box and aimed left again, now with no bounces left.
    projEn[0].rec = projEn[0].crec = bone.rec;
    upprojEn();
    EXPECT_TRUE(projEn.empty());
    EXPECT_EQ(countfx("greyWeapEnd"), 1);
    // Growth by 0.2 a pass about its centre.
    xweap blob = namedshot("redblobbull", {cnt.x, cnt.y + b3}, 1);
    projEn = {blob};
    upprojEn();
    // A 16-wide blob must become 16.2 wide after one pass.
    EXPECT_FLOAT_EQ(projEn[0].rec.width, blob.rec.width + 0.2f);
    // Homing from the launch point, never a NaN even on the hero's centre.
    xweap pink = namedshot("pinkcartbull", pl.cnt, 1);
    pink.spd = 4;
    pl.enCollisT = 100;
    projEn = {pink};
    upprojEn();
    EXPECT_FALSE(std::isnan(projEn[0].dirX));
    // Launched on the hero's centre, the distance is zero, and dirX must come out 0 rather than
    // NaN.
    EXPECT_EQ(projEn[0].dirX, 0);
    // A crate struck: one hit point and its flash, only when the flash is over.
    projEn.clear();
    xtile crate;
    crate.nm = "crate";
    crate.solid = true;
    crate.hp = 3;
    crate.rec = {cnt.x + b4, cnt.y + b2, b, b};
    levels[levNum].etc.push_back(crate);
    const size_t ci = levels[levNum].etc.size() - 1;
    // The shot's centre is 9 px left of the crate's left edge, so its 16-wide box ends 1 px short,
    // and dirX 4 carries it in. Two identical shots over two passes must cost only one hit point
    // (3 to 2), since the second arrives during the flash. Both shots must be used up.
    xweap hit = namedshot("bushProj", {cnt.x + b4 - 9, cnt.y + b2 + b / 2}, 1);
    hit.dirX = 4;
    projEn = {hit, hit};
    upprojEn();
    upprojEn();
    EXPECT_EQ(levels[levNum].etc[ci].hp, 2);
    EXPECT_TRUE(projEn.empty());
}

TEST_F(Hits, DodgeRatesByDexterity) {
    for (int64_t dex = 2; dex <= 5; dex++) {
        // One seed per dexterity. hp of a million keeps the hero alive over 6000 hits, and
        // clearing grace each trial lets every shot connect. The dodge share must be near dex/12,
        // for example 0.25 at dex 3, within 0.025. Grace is set and the shot spent whether or not
        // the hit was dodged.
        freshlevel(static_cast<uint64_t>(dex));
        noenemies();
        stats.dex = dex;
        pl.hp = 1000000;
        int64_t dodged = 0;
        const int n = 6000;
        for (int k = 0; k < n; k++) {
            pl.hpT = pl.enCollisT = 0;
            const int64_t before = pl.hp;
            projEn = {namedshot("bushProj", pl.cnt, 1)};
            upprojEn();
            if (pl.hp == before) dodged++;
            EXPECT_EQ(pl.enCollisT, fps);
            EXPECT_TRUE(projEn.empty());
        }
        EXPECT_NEAR(static_cast<double>(dodged) / n, dex / 12.0, 0.025) << "dex " << dex;
        msgT = 0;
        fx.clear();
        msg.clear();
    }
}

TEST_F(Hits, CrateLootByImage) {
    struct Case {
        size_t img;
        int64_t minscrap, maxscrap;
        bool item;
    } cases[] = {{2, 0, 1, false}, {4, 1, 2, false}, {1, 0, 0, true}, {3, 0, 0, true}};
    for (const Case &c : cases) {
        int64_t none = 0;
        const int n = 600;
        for (int k = 0; k < n; k++) {
            // A new seed each trial varies the draws. Every dropped item must be centred on the
            // crate's x.
            freshlevel(static_cast<uint64_t>(k + 1));
            x1scr &lev = levels[levNum];
            lev.itm.clear();
            xtile crate;
            crate.nm = "crate";
            crate.img = etc[c.img];
            crate.cnt = cnt;
            lev.etc.push_back(crate);
            destroycrate(static_cast<int64_t>(lev.etc.size()) - 1);
            int64_t scraps = 0;
            for (const xitm &it : lev.itm) {
                EXPECT_FLOAT_EQ(it.rec.x + it.rec.width / 2, cnt.x);
                if (it.nm == "scrap") scraps++;
                if (c.item) {
                    const bool ore = it.nm == "lead" || it.nm == "bronze" || it.nm == "silver" || it.nm == "gold" || it.nm == "platinum";
                    if (ore) {
                        EXPECT_GE(it.numof, 10);
                        EXPECT_LE(it.numof, 20);
                    }
                }
            }
            if (c.item) {
                EXPECT_EQ(lev.itm.size(), 1u);
            } else {
                EXPECT_GE(scraps, c.minscrap);
                EXPECT_LE(scraps, c.maxscrap);
                if (scraps == c.minscrap) none++;
            }
            // Each break must make one destroy effect of 40 to 50 rectangles and play sound row 2
            // once.
            ASSERT_EQ(countfx("desCrate"), 1);
            EXPECT_GE(fx[0].recs.size(), 40u);
            EXPECT_LE(fx[0].recs.size(), 50u);
            EXPECT_EQ(played(2), 1);
        }
        if (!c.item) {
            // The lowest scrap count must turn up in about half of the 600 crates, within 0.07.
            EXPECT_NEAR(static_cast<double>(none) / n, 0.5, 0.07) << "image " << c.img;
        }
    }
}

TEST_F(Hits, ToiletPaperLuckAndFireworks) {
    // Six toilet papers: always at least one scrap from a half-empty crate.
    int64_t lucky = 0;
    const int n = 1200;
    for (int k = 0; k < n; k++) {
        freshlevel(static_cast<uint64_t>(k + 7));
        x1scr &lev = levels[levNum];
        lev.itm.clear();
        xtile crate;
        crate.nm = "crate";
        crate.cnt = cnt;
        // Odd trials use image 2 and must give at least one item. Even trials use image 1, where a
        // second item, with a summon effect and a different position, is the luck bonus. Its share
        // over the 600 even trials must be near 3/6.
        crate.img = etc[k % 2 ? 2 : 1];
        crate.firework = k == 0;
        lev.etc.push_back(crate);
        toiletpapernum = 6;
        stats.luk = 3;
        destroycrate(static_cast<int64_t>(lev.etc.size()) - 1);
        if (k % 2) {
            EXPECT_GE(lev.itm.size(), 1u);
        } else if (lev.itm.size() == 2) {
            lucky++;
            EXPECT_EQ(countfx("summonitem"), 1);
            EXPECT_FALSE(lev.itm[1].rec.x == lev.itm[0].rec.x && lev.itm[1].rec.y == lev.itm[0].rec.y);
        }
        // Only the first crate carries a firework. It must launch eight harmless, moving firework
        // shots that are not fireworks themselves, and the fifth must fly diagonally at (5, 5).
        if (k == 0) {
            ASSERT_EQ(projPL.size(), 8u);
            EXPECT_EQ(played(109), 1);
            for (const xweap &f : projPL) {
                EXPECT_EQ(f.nm, "firework");
                EXPECT_FALSE(f.firework);
                EXPECT_EQ(f.dmg, 0);
                EXPECT_EQ(std::fabs(f.dirX) + std::fabs(f.dirY) > 0, true);
            }
            EXPECT_EQ(projPL[4].dirX, 5);
            EXPECT_EQ(projPL[4].dirY, 5);
        }
    }
    EXPECT_NEAR(static_cast<double>(lucky) / (n / 2), 3.0 / 6, 0.07);
    toiletpapernum = 0;
    stats.luk = 1;
    // A crate walled in on every side gets no luck bonus.
    freshlevel(3);
    x1scr &lev = levels[levNum];
    lev.itm.clear();
    // Every neighbouring place lies in the wall; the crate's own spot is not
    // tested.
    addwall({cnt.x - b2, cnt.y - b2, b4, b4});
    stats.luk = 6;
    for (int k = 0; k < 50; k++) {
        xtile crate;
        crate.nm = "crate";
        crate.cnt = cnt;
        crate.img = etc[1];
        lev.etc.push_back(crate);
        destroycrate(static_cast<int64_t>(lev.etc.size()) - 1);
    }
    EXPECT_EQ(lev.itm.size(), 50u);
    stats.luk = 1;
}

TEST_F(Hits, DartsFromEachEdgeFlyTouching) {
    const Rectangle R = levels[levNum].recs[0];
    xtile sw;
    sw.room = 0;
    // The switch sits 5 px right of and 7 px below the first room's centre.
    sw.cnt = {R.x + R.width / 2 + 5, R.y + R.height / 2 + 7};
    bool seen[4] = {};
    // Each of the 39 seeds picks one side, read from the first dart's direction, and all four
    // sides must turn up.
    for (uint64_t seed = 1; seed < 40; seed++) {
        seedrand(seed);
        projEn.clear();
        makedarts(sw);
        ASSERT_EQ(projEn.size(), 3u);
        const xweap &d = projEn[0];
        int side = -1;
        // dirY > 0 means the darts come from the top edge (rec.y = R.y), dirX < 0 from the right
        // edge, and so on round. Each dart moves on one axis at speed b/4.
        if (d.dirY > 0) side = 0;
        if (d.dirX < 0) side = 1;
        if (d.dirY < 0) side = 2;
        if (d.dirX > 0) side = 3;
        ASSERT_GE(side, 0);
        seen[side] = true;
        const float ro[4] = {135, -135, -45, 45};
        for (const xweap &s : projEn) {
            EXPECT_EQ(s.nm, "dart");
            EXPECT_EQ(s.ro, ro[side]);
            EXPECT_EQ(s.dmg, 1);
            EXPECT_FLOAT_EQ(std::fabs(s.dirX + s.dirY), b / 4);
            EXPECT_TRUE(s.rec.x == s.crec.x && s.rec.width == 16);
        }
        if (side == 0) {
            EXPECT_EQ(d.rec.y, R.y);
        }
        if (side == 1) {
            EXPECT_EQ(d.rec.x, R.x + R.width - 16);
        }
        if (side == 2) {
            EXPECT_EQ(d.rec.y, R.y + R.height - 16);
        }
        if (side == 3) {
            EXPECT_EQ(d.rec.x, R.x);
        }
        // Three darts fly abreast: the middle one at the switch's coordinate minus 8, the others
        // 16 either side, so their 16-wide boxes touch.
        const bool vertical = side == 0 || side == 2;
        const float mid = vertical ? projEn[0].rec.x : projEn[0].rec.y;
        EXPECT_EQ(mid, vertical ? sw.cnt.x - 8 : sw.cnt.y - 8);
        EXPECT_EQ(vertical ? projEn[1].rec.x : projEn[1].rec.y, mid - 16);
        EXPECT_EQ(vertical ? projEn[2].rec.x : projEn[2].rec.y, mid + 16);
    }
    for (bool s : seen) EXPECT_TRUE(s);
}
