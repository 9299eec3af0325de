// The two loops: what a case appends runs in the same loop and frame, an
// effect ended elsewhere is skipped and goes at the next removal, a name
// without a case is left alone, and every bomb steps the shared spark.
#include "support.h"

#include "content/enemies.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"

namespace {

xfx bomb(Vector2 c, int32_t T) {
    xfx f = FxTest::makefx("bomb", sq(c, bq3));
    f.img = etc[123];
    f.below = true;
    f.T = T;
    return f;
}

}  // namespace

TEST_F(FxTest, ADeathBurstAppendedByABlastRunsInTheSameLoop) {
    const size_t e = addenemy({cnt.x + b3, cnt.y}, 1);
    addfx(makefx("chickenExplode", sq({cnt.x + b3, cnt.y}, b8), 104));
    fx[0].crec = fx[0].rec;
    upper();
    ASSERT_TRUE(levels[0].enm[e].off);
    ASSERT_EQ(countfx("enm"), 1);
    for (const xfx &f : fx)
        if (f.nm == "enm") {
            EXPECT_EQ(f.T, fps - 1);
        }
}

TEST_F(FxTest, EffectsEndedElsewhereAreSkippedAndNamesWithoutACaseLeftAlone) {
    const size_t e = addenemy({cnt.x + b3, cnt.y}, 10);
    xfx gone = makefx("bombExplode", sq({cnt.x + b3, cnt.y}, b8), 106);
    gone.off = true;
    addfx(gone);
    addfx(makefx("nosuchthing", sq(cnt, b), 179));
    addfx(makefx("summonitem", sq(cnt, b), 108));
    fx.back().img.x = anm[108].X + anm[108].W * anm[108].frames;
    alignframes();
    upper(4);
    EXPECT_EQ(levels[0].enm[e].hp, 10);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "nosuchthing");
    EXPECT_EQ(fx[0].img.x, anm[179].X);
    EXPECT_FALSE(fx[0].off);
}

TEST_F(FxTest, EveryBombOnTheFloorStepsTheSharedSpark) {
    for (int bombs = 1; bombs <= 3; bombs++) {
        yard(24, 16);
        for (int k = 0; k < bombs; k++) addfx(bomb({cnt.x + static_cast<float>(k) * b2, cnt.y}, fps * 3));
        anm[105].rec.x = anm[105].X;
        alignframes();
        ground(4);
        EXPECT_EQ(anm[105].rec.x, anm[105].X + anm[105].W * static_cast<float>(bombs)) << bombs << " bombs";
    }
}

// Only kinds with a case get the developer's outlines and name.
TEST_F(FxTest, DebugOutlinesOnlyWhileTheSwitchIsOn) {
    addfx(makefx("toxic", sq(cnt, b5)));
    fx[0].below = true;
    fx[0].fade = 0.7f;
    addfx(makefx("landmineExplod", sq(cnt, b5), 57));
    addfx(makefx("nosuchthing", sq(cnt, b), 179));
    rltest::resetDrawStats();
    ground();
    upper();
    const int quiet = rltest::drawStats().shapes + rltest::drawStats().texts;
    debug = true;
    rltest::resetDrawStats();
    ground();
    upper();
    debug = false;
    EXPECT_EQ(rltest::drawStats().shapes + rltest::drawStats().texts - quiet, 5);
}
