// The effects that only draw: each strip and puff lives its period times its
// pictures, the bursts their timer plus one, the blood about forty frames;
// the death effects' glow jitters and the puffs step on the frame counter.
#include "support.h"

#include <cmath>

#include <algorithm>

#include "items/timers.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"

namespace {

// Counts upper() calls until no effect of that name is left, capped at 10000 so an endless effect
// returns the cap and fails.
int lifeof(const std::string &nm) {
    int drawn = 0;
    while (FxTest::countfx(nm) > 0 && drawn < 10000) {
        FxTest::upper();
        drawn++;
    }
    return drawn;
}

}  // namespace

TEST_F(FxTest, EveryStripKindLivesItsPeriodTimesItsPictures) {
    struct Row {
        const char *nm;
        int64_t row;
        int period;
    };
    const Row rows[] = {
        {"thorns", 89, 4},         {"scrollfx", 186, 3},       {"switchfx", 180, 3},       {"potionfx", 188, 3},
        {"frogexit", 82, 4},       {"beartrap", 87, 6},        {"redWeapEnd", 179, 3},     {"greenWeapEnd", 179, 3},
        {"brownWeapEnd", 179, 3},  {"blueWeapEnd", 179, 3},    {"orangeWeapEnd", 179, 3},  {"greyWeapEnd", 179, 3},
        {"pinkWeapEnd", 179, 3},   {"yellowWeapEnd", 179, 3},  {"pineapple", 179, 3},      {"summonitem", 108, 4},
        {"weaponcrate", 181, 5},
        {"icedthfx", 189, 2},      {"frisbeedthfx", 190, 2},   {"spinnadthfx", 191, 2},    {"spzmandthfx", 192, 2},
        {"pyrodthfx", 193, 2},     {"zombodthfx", 194, 2},     {"battydthfx", 195, 2},     {"musheedthfx", 196, 2},
        {"rollodthfx", 197, 2},    {"bombExplode", 106, 2},    {"gascanExplode", 57, 4},   {"landmineExplod", 57, 3},
        {"beetrootExplode", 95, 4}, {"chickenExplode", 104, 4}, {"fryingShock", 178, 3},   {"icemanchange", 109, 3},
        {"shockwave", 99, 4},      {"belt", 94, 4},
    };
    // Held at 60 seconds through the table and reset after, so later tests start with it at 0.
    beetrootT = fps * 60;
    for (const Row &r : rows) {
        // Emptied per row, so only the row's effect is counted.
        fx.clear();
        // Placed b10 right of and b10 above the hero's centre.
        addfx(makefx(r.nm, sq({cnt.x + b10, cnt.y - b10}, b3), r.row));
        alignframes();
        // A period of 4 over 5 frames gives 4 * 6 = 24 calls.
        EXPECT_EQ(lifeof(r.nm), r.period * static_cast<int>(anm[static_cast<size_t>(r.row)].frames + 1)) << r.nm;
    }
    beetrootT = 0;
}

TEST_F(FxTest, APuffAtItsLastPictureEndsAtItsFirstStepAndAnyPuffStepsOnTheCounter) {
    xfx f = makefx("redWeapEnd", sq(cnt, b), 179);
    // Started on its last picture, so it lives just one period.
    f.img.x = anm[179].X + anm[179].W * anm[179].frames;
    addfx(f);
    alignframes();
    EXPECT_EQ(lifeof("redWeapEnd"), 3);
    // Made one frame before a multiple of 3: its first picture shows once.
    frames = 299;
    addfx(makefx("redWeapEnd", sq(cnt, b), 179));
    upper();
    // After that one call the puff already shows its second picture.
    EXPECT_EQ(fx[0].img.x, anm[179].X + anm[179].W);
}

TEST_F(FxTest, BurstsLiveTheirTimerPlusOneAndTheBloodAboutFortyFrames) {
    xfx burst = makefx("enm", sq(cnt, b));
    burst.T = fps;
    // 54 circles; the burst still ends on its timer, fps + 1 calls.
    for (int k = 0; k < 54; k++) burst.circs.push_back({cnt, RED, 0.8f, 4, 1, -1, 16});
    addfx(burst);
    EXPECT_EQ(lifeof("enm"), fps + 1);
    xfx debris = makefx("desCrate", sq(cnt, b));
    debris.T = fps / 2;
    debris.recs.push_back({sq(cnt, 4), BROWN, 0.8f, 1, 1, 1});
    addfx(debris);
    // The debris likewise lives fps / 2 + 1 calls.
    EXPECT_EQ(lifeof("desCrate"), fps / 2 + 1);
    xfx blood = makefx("plblood", sq(cnt, b2));
    blood.fade = 0.8f;
    blood.col = RED;
    addfx(blood);
    // Blood ends by fade, so its life is checked as a 40 to 41 range.
    const int life = lifeof("plblood");
    EXPECT_GE(life, 40);
    EXPECT_LE(life, 41);
}

TEST_F(FxTest, ABossDeathDrawsShadowBodyAndAGlowJitteringBySevenPixelsAtMost) {
    const Rectangle rec = sq(cnt, b7);
    addfx(makefx("pyrodthfx", rec, 193));
    rltest::recordTextureDraws(true);
    float most = 0;
    while (!fx.empty()) {
        rltest::textureDraws().clear();
        upper();
        const std::vector<rltest::TextureDraw> &d = rltest::textureDraws();
        // Three draws per frame: the shadow shifted 20 left and 20 down, the body on rec, then the
        // glow.
        ASSERT_EQ(d.size(), 3u);
        EXPECT_EQ(d[0].dest.x, rec.x - 20);
        EXPECT_EQ(d[0].dest.y, rec.y + 20);
        EXPECT_EQ(d[1].dest.x, rec.x);
        EXPECT_EQ(d[1].dest.y, rec.y);
        // The glow's colour is the body's; its own fade is fainter.
        EXPECT_EQ(d[2].tint.r, d[1].tint.r);
        // The glow's alpha stays at 64 or below, fainter than the body.
        EXPECT_LE(d[2].tint.a, 64);
        // The largest move of the glow from rec on either axis over the whole life.
        most = std::max({most, std::fabs(d[2].dest.x - rec.x), std::fabs(d[2].dest.y - rec.y)});
    }
    rltest::recordTextureDraws(false);
    EXPECT_LE(most, 7.0f);
    // Over 1 pixel, so the glow does jitter.
    EXPECT_GT(most, 1.0f);
}
