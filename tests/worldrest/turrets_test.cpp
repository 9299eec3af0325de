// Turrets, gas clouds and moving walls.
#include <cmath>

#include "support.h"

#include "combat/combat.h"
#include "content/content.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

xtile &addturret(const char *nm, Vector2 at) {
    xtile &t = RestTest::addprop(nm, at.x - b / 2, at.y - b / 2, -1);
    t.img = etc[10];
    t.moveT = fps;
    t.ro = t.angl = 0;
    t.v2 = {t.cnt.x + b, t.cnt.y - b};
    return t;
}

int64_t shotsnamed(const char *nm) {
    int64_t n = 0;
    for (const xweap &s : projPL) n += s.nm == nm;
    return n;
}

// Four half-block strips on the wall's centre quarter, as the generator lays
// them.
xtile &spikedwall(float x, float y, float dirX) {
    xtile &w = RestTest::addwall(x, y, dirX, 0);
    w.spikes = true;
    for (int k = 0; k < 4; k++) w.spikerecs.push_back({x + b / 4, y + b / 4, b / 2, b / 2});
    return w;
}

}  // namespace

TEST_F(RestTest, TurretFarOffScreenFiresEverySecondInSilence) {
    for (const bool far : {true, false}) {
        SCOPED_TRACE(far ? "far" : "in view");
        SetUp();
        addturret("ladybugturret", {cnt.x + (far ? 4000.0f : b3), cnt.y});
        int shots = 0;
        for (int f = 1; f <= fps * 5; f++) {
            frame();
            if (prop(0).moveT != fps) continue;
            shots++;
            EXPECT_EQ(f % fps, 0) << f;
        }
        EXPECT_EQ(shots, 5);
        EXPECT_EQ(soundcalls(85), far ? 0 : 5);
    }
}

TEST_F(RestTest, LadybugAimHasTurnedAboutOneRadianAtTheFirstShot) {
    addturret("ladybugturret", {cnt.x + b3, cnt.y});
    frame(fps);
    ASSERT_EQ(shotsnamed("ladybugproj"), 1);
    const xweap &s = projPL.back();
    EXPECT_FLOAT_EQ(std::max(std::fabs(s.dirX), std::fabs(s.dirY)), 4);
    // The aim point started 45 degrees up and to the right.
    const float turned = std::atan2(s.dirY, s.dirX) + 0.7853982f;
    EXPECT_NEAR(turned, 1.03f, 0.01f);
    EXPECT_TRUE(s.bounce == 2 || s.bounce == 3);
    EXPECT_FLOAT_EQ(s.rec.width, b / 2);
    EXPECT_NEAR(prop(0).ro, 1.015f * fps, 0.01f);
}

// Over many volleys: 3, 4 and 5 kernels a quarter, a half and a quarter of the
// time; a volley shares its spin and bounce.
TEST_F(RestTest, PopcornVolleysComeAQuarterAHalfAndAQuarter) {
    addturret("popcornturret", {cnt.x + b3, cnt.y});
    seedrand(5);
    int sizes[6] = {};
    const int volleys = 4000;
    for (int v = 0; v < volleys; v++) {
        projPL.clear();
        prop(0).moveT = 1;
        drawlog([] { drawturrets(); });
        ASSERT_GE(projPL.size(), 3u);
        ASSERT_LE(projPL.size(), 5u);
        sizes[projPL.size()]++;
        for (const xweap &k : projPL) {
            EXPECT_EQ(k.rospd, projPL[0].rospd);
            EXPECT_EQ(k.bounce, projPL[0].bounce);
            EXPECT_EQ(k.dirY, -4);
            EXPECT_GE(k.dirX, -2);
            EXPECT_LT(k.dirX, 2);
            EXPECT_GE(std::fabs(k.rospd), 5);
            EXPECT_LT(std::fabs(k.rospd), 11);
        }
    }
    EXPECT_NEAR(sizes[3] / double(volleys), 0.25, 0.03);
    EXPECT_NEAR(sizes[4] / double(volleys), 0.5, 0.03);
    EXPECT_NEAR(sizes[5] / double(volleys), 0.25, 0.03);
}

TEST_F(RestTest, GasCloudIsGreenAndNeverFainterThanSevenTenths) {
    xweap g;
    g.nm = "poisongas";
    g.img = anm[76].rec;
    g.rec = {cnt.x + b2, cnt.y, b2, b2};
    g.crec = g.rec;
    g.rospd = 3;
    projPL.push_back(g);
    bool opaque = false;
    for (int n = 0; n < 300; n++) {
        const auto log = drawlog([] { drawgas(); });
        ASSERT_EQ(log.size(), 2u);
        const Color c = log[1].tint;
        EXPECT_GE(c.a, 178);
        EXPECT_GE(c.g, c.r);
        opaque = opaque || c.a == 255;
    }
    EXPECT_TRUE(opaque) << "draws above 1 show fully opaque";
    EXPECT_FLOAT_EQ(projPL[0].ro, 900);
}

TEST_F(RestTest, SpikedWallStandsUnderTheTelevisionButItsSpikesStillHurt) {
    const float wx = cnt.x + b2;
    spikedwall(wx, cnt.y - b / 2, 1);
    // The hero's right side ten pixels short of the wall.
    place({wx - 10 - (pl.crec.x + pl.crec.width - pl.cnt.x), cnt.y});
    pl.hp = pl.hpmax = 10;
    tvT = fps * 100;
    const size_t w = levels[0].walls.size() - 1;
    float top = levels[0].walls[w].spikerecs[0].y, lowest = top, highest = top;
    for (int f = 0; f < fps * 2; f++) {
        frame();
        lowest = std::min(lowest, levels[0].walls[w].spikerecs[0].y);
        highest = std::max(highest, levels[0].walls[w].spikerecs[0].y);
    }
    EXPECT_FLOAT_EQ(levels[0].walls[w].rec.x, wx);
    EXPECT_FLOAT_EQ(lowest, cnt.y - b / 2 - b / 2) << "the top strip went fully out";
    EXPECT_LT(pl.hp, 10);
    EXPECT_GT(pl.enCollisT + pl.hpT, 0);
    tvT = 0;
}

TEST_F(RestTest, MovingWallTurnsBackAtTheHero) {
    const float wx = cnt.x + b2;
    addwall(wx, cnt.y - b / 2, -2, 0);
    const size_t w = levels[0].walls.size() - 1;
    bool turned = false;
    for (int f = 0; f < fps && !turned; f++) {
        frame();
        const Rectangle r = levels[0].walls[w].rec;
        EXPECT_LE(pl.crec.x + pl.crec.width - r.x, 1.0f) << "never into the hero";
        turned = levels[0].walls[w].dirX > 0;
    }
    EXPECT_TRUE(turned);
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
}

TEST_F(RestTest, PsychedelicWallBodyTakesItsSecondTintButTheShimmerItsOwn) {
    addwall(cnt.x + b2, cnt.y, 1, 0);
    psychedelicsT = 5;
    const auto log = drawsof(drawlog([] { drawmovingwalls(); }), walltile);
    psychedelicsT = 0;
    ASSERT_EQ(log.size(), 4u);  // shadow, black, body, shimmer
    EXPECT_EQ(log[2].tint.r, RED.r);
    EXPECT_EQ(log[2].tint.g, RED.g);
    EXPECT_EQ(log[3].tint.r, 255);
    EXPECT_EQ(log[3].tint.g, 255);
    EXPECT_EQ(log[3].tint.a, 76);
}

// A wall one step plus a fraction of the frame time short of the hero takes
// the step it tested, not a hair more: the hero never stands in it.
TEST_F(RestTest, MovingWallNeverEndsInsideTheHero) {
    struct xcase {
        float dirX, dirY;
    };
    for (const xcase c : {xcase{1, 0}, xcase{2, 0}, xcase{0, 1}, xcase{0, 2}}) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dirX << "," << c.dirY);
        SetUp();
        // The gap between wall and hero: the step without the frame time
        // plus half of it, so only the step with it reaches him.
        const float gap = c.dirX + c.dirY + 0.5f / fps;
        const float x = c.dirX != 0 ? pl.crec.x - gap - b : pl.crec.x;
        const float y = c.dirY != 0 ? pl.crec.y - gap - b : pl.crec.y;
        addwall(x, y, c.dirX, c.dirY);
        const size_t w = levels[0].walls.size() - 1;
        for (int f = 0; f < 10; f++) {
            frame();
            EXPECT_FALSE(CheckCollisionRecs(levels[0].walls[w].rec, pl.crec)) << "frame " << f;
        }
        TearDown();
    }
}

// The hero set down on a moving wall as it passes (a revive, a teleport to
// the world centre) is not held fast: the wall moves on and he walks again.
TEST_F(RestTest, MovingWallPassingOverTheHeroMovesOnAndFreesHim) {
    struct xcase {
        float dirX, dirY;
    };
    for (const xcase c : {xcase{3, 0}, xcase{-3, 0}, xcase{0, 3}, xcase{0, -3}}) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dirX << "," << c.dirY);
        SetUp();
        addwall(pl.cnt.x - b / 2, pl.cnt.y - b / 2, c.dirX, c.dirY);
        const size_t w = levels[0].walls.size() - 1;
        int covered = 0;
        while (CheckCollisionRecs(levels[0].walls[w].rec, pl.crec) && covered < fps) {
            frame();
            covered++;
        }
        EXPECT_LT(covered, fps / 2) << "the wall held the hero";
        const float x = pl.cnt.x;
        rltest::live().keys[c.dirX > 0 ? KEY_A : KEY_D] = true;
        frame(3);
        rltest::live().keys[c.dirX > 0 ? KEY_A : KEY_D] = false;
        EXPECT_NE(pl.cnt.x, x) << "he walks again";
        TearDown();
    }
}
