// The enemy catalogue: fixed values per kind, the boxes and hit images, and
// the random timers and directions drawn per row.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/content.h"
#include "content_fixture.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// One row of expected catalogue values, matched to enmlist by index. siz is the side of the square
// rec. strip picks the anm strip whose rec becomes img. crec is written as fractions of siz where
// the catalogue uses them, e.g. greenplant at 40 has an x of 40/3, about 13.33.
struct enmExpect {
    const char *nm;
    const char *nm2;
    int64_t hp;
    int64_t xp;
    float siz;
    float spd;
    int strip;  // -1: etc row 151
    Rectangle crec;
};

// The order must follow enmlist exactly, because every test here names rows by index: 4
// redantenna, 6 crocodile, 17 carrot, 20 reddevil, 21 bush, 22 bird, 23 jersey, 24 spike. Moving a
// row breaks every index-based check below.
const enmExpect enmTable[25] = {
    {"bluespike", "blue dude", 2, 4, 24, 2, 23, {3, 3, 18, 18}},
    {"redeye", "red dude", 2, 4, 24, 2, 26, {0, 6, 24, 18}},
    {"redbomb", "another red dude", 2, 5, 24, 2, 29, {0, 0, 24, 24}},
    {"ghost", "kasper", 5, 10, 32, 32.0f / 12, 32, {4, 4, 24, 24}},
    {"redantenna", "yet another red dude", 5, 8, 32, 32.0f / 14, 34, {32.0f / 6, 32.0f / 3, 32.0f * 2 / 3, 32.0f * 2 / 3}},
    {"balloon", "i lost my balloon", 1, 2, 48, 32.0f / 24, 36, {12, 4, 24, 24}},
    {"crocodile", "dundee", 5, 12, 48, 1.6f, 38, {0, 0, 0, 0}},
    {"pinkcart", "random pink dude", 5, 12, 48, 1.6f, 40, {12, -24, 24, 24}},
    {"greenplant", "mutant basil plant", 5, 10, 40, 32.0f / 14, 43, {40.0f / 3, 40.0f * 2 / 3, 40.0f / 3, 40.0f / 3}},
    {"yellowdino", "tera-giga-flopo-saurus", 7, 12, 40, 2, 46, {5, 40.0f / 3, 30, 40.0f * 2 / 3}},
    {"blackdot", "ink smudge", 3, 2, 16, 2, 49, {0, 0, 16, 16}},
    {"worm", "jim", 2, 4, 32, 0.7f, 51, {0, 24, 32, 8}},
    {"fly", "the", 3, 7, 20, 1.6f, 53, {2.5f, 2.5f, 15, 15}},
    {"flamehead", "light my fire", 2, 4, 32, 1.6f, 63, {0, 0, 32, 32}},
    {"orange", "eat fruit everyday", 2, 7, 32, 32.0f / 12, 65, {0, 0, 32, 32}},
    {"skeleton", "ubiquitous dungeon fiend", 8, 12, 32, 2, 67, {0, 0, 32, 32}},
    {"redblob", "too many red dudes in this game", 5, 10, 32, 32.0f / 30, 69, {0, 0, 32, 32}},
    {"carrot", "also eat vegetables everyday", 3, 5, 24, 2, 156, {0, 0, 24, 24}},
    {"robot", "stand back", 8, 15, 32, 1, 160, {8, 16, 16, 32}},
    {"greenpig", "pigs might fly", 5, 12, 64, 2, 158, {16, 32, 32, 64}},
    {"reddevil", "smoking hot", 5, 15, 28, 5, 162, {7, 14, 14, 28}},
    {"bush", "hide n seek", 5, 15, 32, 4, -1, {8, 16, 16, 32}},
    {"bird", "humpty dumpty", 4, 15, 32, 2, 164, {8, 16, 16, 32}},
    {"jersey", "originally from scotland", 8, 15, 36, 3, 166, {9, 18, 18, 36}},
    {"spike", "mr pockleby mince machine", 99, 100, 48, 2, 184, {0, 0, 48, 48}},
};

TEST(EnemyCatalogue, EveryRowMatchesItsKind) {
    ASSERT_EQ(enmlist.size(), 25u);
    // Row indices whose fly or idl flag must be set. count(k) == 1 also requires every other row
    // to have the flag clear. The flyers are ghost, balloon, fly, flamehead, greenpig and bird.
    const std::set<int> flyers = {3, 5, 12, 13, 19, 22};
    const std::set<int> idlers = {0, 1, 2, 7, 8};
    for (int k = 0; k < 25; k++) {
        SCOPED_TRACE(k);
        const xenm &e = enmlist[k];
        const enmExpect &x = enmTable[k];
        EXPECT_EQ(e.nm, x.nm);
        EXPECT_EQ(e.nm2, x.nm2);
        EXPECT_EQ(e.hp, x.hp);
        // hpmax must equal hp, so each kind starts at full health.
        EXPECT_EQ(e.hpmax, x.hp);
        EXPECT_EQ(e.xp, x.xp);
        EXPECT_FLOAT_EQ(e.spd, x.spd);
        EXPECT_TRUE(sameV2(e.cnt, {0, 0}));
        EXPECT_TRUE(sameRec(e.rec, {0, 0, x.siz, x.siz}));
        // Only bush has strip -1, so it is the one row whose picture comes from etc rather than
        // from a strip.
        EXPECT_TRUE(sameRec(e.img, x.strip >= 0 ? anm[x.strip].rec : etc[151]));
        // crec is checked to within 1e-4 rather than exactly, since entries such as 32.0f/6 may
        // come out a last bit different from how the catalogue computes them.
        EXPECT_NEAR(e.crec.x, x.crec.x, 1e-4);
        EXPECT_NEAR(e.crec.y, x.crec.y, 1e-4);
        EXPECT_NEAR(e.crec.width, x.crec.width, 1e-4);
        EXPECT_NEAR(e.crec.height, x.crec.height, 1e-4);
        EXPECT_EQ(e.fly, flyers.count(k) == 1);
        EXPECT_EQ(e.idl, idlers.count(k) == 1);
        // Only the carrot is aware of the hero from the catalogue on, and only
        // redantenna and crocodile have hit images.
        if (k == 17)
            EXPECT_TRUE(sameRec(e.carec, {-32, -32, 88, 88}));
        else
            EXPECT_TRUE(sameRec(e.carec, {}));
        // Rows 4 and 6 are left out here and checked exactly after the loop.
        if (k != 4 && k != 6) {
            EXPECT_TRUE(sameRec(e.hitImgR, {}) && sameRec(e.hitImgL, {}));
        }
        // None of these run-time flags or counters may be set by the catalogue itself.
        EXPECT_FALSE(e.off || e.idlon || e.stat || e.nodmg || e.fast || e.follow || e.xl);
        EXPECT_EQ(e.numMax, 0);
        EXPECT_EQ(e.hpT, 0);
    }
    EXPECT_TRUE(sameRec(enmlist[4].hitImgR, {955, 84, 22, 22}));
    EXPECT_TRUE(sameRec(enmlist[4].hitImgL, {977, 84, 22, 22}));
    EXPECT_TRUE(sameRec(enmlist[6].hitImgR, {1237, 301, 32, 32}));
    EXPECT_TRUE(sameRec(enmlist[6].hitImgL, {1652, 301, 32, 32}));
}

// Each row draws from the generator, so the catalogue is rebuilt from many
// seeds here; the start-up's own catalogue is put back afterwards.
class EnemyDraws : public ::testing::Test {
  protected:
    // The copy and restore keep the last seed's rebuild from leaking into later tests, which
    // compare against the start-up catalogue.
    void SetUp() override { saved = enmlist; }
    void TearDown() override { enmlist = saved; }
    // Clears first, so the 25-row check after each rebuild counts only this build's rows.
    static void rebuild(uint64_t seed) {
        enmlist.clear();
        // Seeding before building makes every drawn value a function of the seed.
        // DrawsFollowTheRowOrder relies on this to reseed and replay.
        seedrand(seed);
        makeenemiesINITIAL();
    }
    std::vector<xenm> saved;
};

TEST_F(EnemyDraws, TimersAndDirectionsStayInTheirRanges) {
    // Each set gathers every value seen over all seeds, so the end checks can demand the whole
    // range and nothing outside it.
    std::set<int32_t> idle, redantennaMove, redantennaAtk, pinkAtk, plantMove, dinoMove, balloon, robotAtk;
    std::set<float> devilX;
    float birdMin = 0, birdMax = 0, jerseyMin = 0, jerseyMax = 0;
    for (uint64_t seed = 1; seed <= 400; seed++) {
        rebuild(seed);
        ASSERT_EQ(enmlist.size(), 25u);
        for (int k : {0, 1, 2, 7, 8}) idle.insert(enmlist[k].idleT);
        redantennaMove.insert(enmlist[4].moveChangeT);
        redantennaAtk.insert(enmlist[4].atkT);
        balloon.insert(enmlist[5].animFrameT);
        pinkAtk.insert(enmlist[7].atkT);
        plantMove.insert(enmlist[8].moveChangeT);
        dinoMove.insert(enmlist[9].moveChangeT);
        // With fps at 60, as the sets below imply, this allows only 60, 120, 180 or 240.
        for (int k : {9, 15, 16}) EXPECT_TRUE(enmlist[k].atkT % fps == 0 && enmlist[k].atkT >= fps && enmlist[k].atkT <= 4 * fps);
        // These three rows draw their move timer as one or two whole seconds.
        for (int k : {16, 18, 19}) EXPECT_TRUE(enmlist[k].moveChangeT == fps || enmlist[k].moveChangeT == 2 * fps);
        robotAtk.insert(enmlist[18].atkT);
        EXPECT_EQ(enmlist[19].atkT, 2 * fps);

        const xenm &devil = enmlist[20];
        devilX.insert(devil.dirX);
        // dirY is 5 / rF32(2, 9) with a random sign, so its size lies between 5/9 and 5/2 = 2.5.
        // The 1e-6 allows for float rounding at the low end.
        EXPECT_GT(std::abs(devil.dirY), 5.0f / 9 - 1e-6f);
        EXPECT_LE(std::abs(devil.dirY), 2.5f);
        // The devil's attack timer is fixed at 30 frames, not drawn.
        EXPECT_EQ(devil.atkT, 30);

        for (int k : {22, 24}) {
            EXPECT_EQ(enmlist[k].moveChangeT, 2 * fps);
            for (float d : {enmlist[k].dirX, enmlist[k].dirY}) {
                EXPECT_GE(d, -2.0f);
                EXPECT_LE(d, 2.0f);
                // bird and spike share these extremes. Both start at 0, so the end checks pass
                // only if draws really reach past plus and minus 1.5.
                birdMin = std::min(birdMin, d);
                birdMax = std::max(birdMax, d);
            }
        }
        const xenm &jersey = enmlist[23];
        EXPECT_EQ(jersey.moveChangeT, 2 * fps);
        EXPECT_EQ(jersey.atkT, 2 * fps);
        for (float d : {jersey.dirX, jersey.dirY}) {
            EXPECT_GE(d, -3.0f);
            EXPECT_LE(d, 3.0f);
            jerseyMin = std::min(jerseyMin, d);
            jerseyMax = std::max(jerseyMax, d);
        }

        // Values never leak into the rows that draw nothing of their own.
        for (int k = 0; k < 25; k++) {
            const xenm &e = enmlist[k];
            if (k != 20 && k != 22 && k != 23 && k != 24) {
                EXPECT_TRUE(e.dirX == 0 && e.dirY == 0) << k;
            }
            if (k != 5) {
                EXPECT_EQ(e.animFrameT, 0) << k;
            }
            if (k != 0 && k != 1 && k != 2 && k != 7 && k != 8) {
                EXPECT_EQ(e.idleT, 0) << k;
            }
        }
        // These ten rows draw neither an attack timer nor a move timer.
        for (int k : {3, 5, 6, 10, 11, 12, 13, 14, 17, 21}) {
            EXPECT_EQ(enmlist[k].atkT, 0) << k;
            EXPECT_EQ(enmlist[k].moveChangeT, 0) << k;
        }
    }
    // Every value of each range comes up, and nothing outside it.
    EXPECT_EQ(idle, (std::set<int32_t>{300, 360, 420, 480}));
    // secs(1, 4) gives 60 to 180 and never 240, so rI32 never returns its upper bound; likewise
    // secs(5, 9) above gives 300 to 480.
    EXPECT_EQ(redantennaMove, (std::set<int32_t>{60, 120, 180}));
    EXPECT_EQ(redantennaAtk, (std::set<int32_t>{60, 120, 180, 240}));
    EXPECT_EQ(pinkAtk, (std::set<int32_t>{60, 120}));
    EXPECT_EQ(plantMove, (std::set<int32_t>{120, 180, 240}));
    EXPECT_EQ(dinoMove, (std::set<int32_t>{120, 180}));
    // rI32(10, 25) gives the 15 values 10 to 24.
    EXPECT_EQ(*balloon.begin(), 10);
    EXPECT_EQ(*balloon.rbegin(), 24);
    EXPECT_EQ(balloon.size(), 15u);
    // rInt(fps, fps * 3) covers 60 to 179, so its upper bound is excluded as well.
    EXPECT_GE(*robotAtk.begin(), 60);
    EXPECT_LE(*robotAtk.rbegin(), 179);
    EXPECT_GT(robotAtk.size(), 60u);  // any frame count, not whole seconds
    EXPECT_EQ(devilX, (std::set<float>{-5.0f, 5.0f}));
    EXPECT_LT(birdMin, -1.5f);
    EXPECT_GT(birdMax, 1.5f);
    EXPECT_LT(jerseyMin, -2.5f);
    EXPECT_GT(jerseyMax, 2.5f);
}

// The rows draw in table order, each row's values in the order listed for it.
TEST_F(EnemyDraws, DrawsFollowTheRowOrder) {
    // After each rebuild the same seed is set again, and the catalogue's draws are replayed in the
    // order it makes them. A draw added, removed or reordered in the catalogue shifts every
    // comparison after it.
    for (uint64_t seed : {7u, 1234u, 99999u}) {
        rebuild(seed);
        seedrand(seed);
        // Converts a drawn number of seconds into frames.
        auto secs = [](int64_t lo, int64_t hi) { return fps * rI32(lo, hi); };
        EXPECT_EQ(enmlist[0].idleT, secs(5, 9));
        EXPECT_EQ(enmlist[1].idleT, secs(5, 9));
        EXPECT_EQ(enmlist[2].idleT, secs(5, 9));
        EXPECT_EQ(enmlist[4].moveChangeT, secs(1, 4));
        EXPECT_EQ(enmlist[4].atkT, secs(1, 5));
        EXPECT_EQ(enmlist[5].animFrameT, rI32(10, 25));
        EXPECT_EQ(enmlist[7].idleT, secs(5, 9));
        EXPECT_EQ(enmlist[7].atkT, secs(1, 3));
        EXPECT_EQ(enmlist[8].idleT, secs(5, 9));
        EXPECT_EQ(enmlist[8].moveChangeT, secs(2, 5));
        EXPECT_EQ(enmlist[9].moveChangeT, secs(2, 4));
        EXPECT_EQ(enmlist[9].atkT, secs(1, 5));
        EXPECT_EQ(enmlist[15].atkT, secs(1, 5));
        EXPECT_EQ(enmlist[16].moveChangeT, secs(1, 3));
        EXPECT_EQ(enmlist[16].atkT, secs(1, 5));
        EXPECT_EQ(enmlist[18].moveChangeT, secs(1, 3));
        // The robot's attack timer is drawn directly in frames, not in whole seconds.
        EXPECT_EQ(enmlist[18].atkT, rInt(fps, fps * 3));
        EXPECT_EQ(enmlist[19].moveChangeT, secs(1, 3));
        // The devil draws three times, in this order: the sign of X, the divisor for Y, then the
        // sign of Y.
        bool negX = flipcoin();
        EXPECT_EQ(enmlist[20].dirX, negX ? -5.0f : 5.0f);
        float dy = 5 / rF32(2, 9);
        bool negY = flipcoin();
        EXPECT_EQ(enmlist[20].dirY, negY ? -dy : dy);
        EXPECT_EQ(enmlist[22].dirX, rF32(-2, 2));
        EXPECT_EQ(enmlist[22].dirY, rF32(-2, 2));
        EXPECT_EQ(enmlist[23].dirX, rF32(-3, 3));
        EXPECT_EQ(enmlist[23].dirY, rF32(-3, 3));
        EXPECT_EQ(enmlist[24].dirX, rF32(-2, 2));
        EXPECT_EQ(enmlist[24].dirY, rF32(-2, 2));
    }
}

}  // namespace
