// The hero's timers: burn, poison, damp and speed, the vine climb, freezing,
// and his rectangles.
#include <algorithm>
#include <cmath>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"
#include "support.h"

namespace {

// Runs frames and notes, for each message named, the timer's value after the
// frame that added it.
std::vector<std::pair<std::string, int32_t>> follow(const int32_t &timer, int frames) {
    // The timer is taken by reference, so each note holds its value just after the frame. The "-1
    // dmg" lines are dropped, so only the named status lines remain.
    std::vector<std::pair<std::string, int32_t>> out;
    for (int f = 0; f < frames; f++) {
        HeroTest::frame();
        for (const std::string &m : HeroTest::newmsgs())
            if (m != "-1 dmg") out.push_back({m, timer});
    }
    return out;
}

using xlog = std::vector<std::pair<std::string, int32_t>>;

}  // namespace

using Timers = HeroTest;

TEST_F(Timers, BurnHurtsEachSecondAndAtTheEnd) {
    yard(12, 8);
    newmsgs();
    // 180 frames of burn: a line when the timer reaches 120 and 60, then extinguished at 1, and a
    // last burning and extinguished pair at 0.
    pl.burnT = 180;
    const int64_t hp = pl.hp;
    const xlog got = follow(pl.burnT, 200);
    const xlog want = {{"burning...", 120}, {"burning...", 60}, {"flames extinguished", 1},
                       {"burning...", 0},   {"flames extinguished", 0}};
    EXPECT_EQ(got, want);
    EXPECT_LT(pl.hp, hp);
}

TEST_F(Timers, PoisonHurtsEachSecondButNotAtTheEnd) {
    yard(12, 8);
    newmsgs();
    pl.poisonT = 180;
    const xlog got = follow(pl.poisonT, 200);
    // Poison gives the same per-second lines as burn but adds nothing when it runs out.
    const xlog want = {{"poisoned...", 120}, {"poisoned...", 60}};
    EXPECT_EQ(got, want);
}

TEST_F(Timers, WaterPutsOutFireSilentlyAndResistanceEndsPoisonWithItsLine) {
    yard(12, 8);
    newmsgs();
    pl.burnT = 180;
    // Any damp time clears the burn in one frame, and no line containing "burn" appears.
    pl.dampT = 30;
    frame();
    EXPECT_EQ(pl.burnT, 0);
    for (const std::string &m : newmsgs()) EXPECT_EQ(m.find("burn"), std::string::npos) << m;
    pl.poisonT = 500;
    // Poison resistance ends the poison at once, with its line exactly once.
    pl.resPoisT = 100;
    frame();
    EXPECT_EQ(pl.poisonT, 0);
    const std::vector<std::string> lines = newmsgs();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "resist poison saves poisoning"), 1);
}

TEST_F(Timers, DampSlowsForTwoSecondsWithItsLines) {
    yard(12, 8);
    newmsgs();
    pl.dampT = 120;
    frame();
    // One frame of damp already lowers the speed by 2 from spd2.
    EXPECT_EQ(pl.spd, pl.spd2 - 2);
    pl.dampT = 120;
    newmsgs();
    const xlog got = follow(pl.dampT, 150);
    // Damp's lines fall at 119 and 59, one frame after burn's, and dry again at 1, after which the
    // speed is back at spd2.
    const xlog want = {{"-2 speed", 119}, {"-2 speed", 59}, {"dry again", 1}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(pl.dampT, 0);
    EXPECT_EQ(pl.spd, pl.spd2);
}

TEST_F(Timers, SpeedFromDampSlugAndSoda) {
    struct xcase {
        bool damp, slug, soda;
        float spd2, spdmax;
        float spd;
        bool dampruns;
    };
    // Slug adds 2, soda adds 1 and damp alone takes 2. Damp together with slug or soda neither
    // slows nor counts down. Slug and soda together are capped at spdmax: 10 + 2 + 1 = 13 becomes
    // 12.
    const xcase cases[] = {
        {false, false, false, 8, 12, 8, false},
        {true, false, false, 8, 12, 6, true},
        {true, true, false, 8, 12, 8, false},
        {true, false, true, 8, 12, 8, false},
        {true, true, true, 8, 12, 8, false},
        {false, true, false, 8, 12, 10, false},
        {false, false, true, 8, 12, 9, false},
        {false, true, true, 8, 12, 11, false},
        {false, true, true, 10, 12, 12, false},
        // Only slug and soda together are held to the cap.
        {false, true, false, 11, 12, 13, false},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(std::to_string(c.damp) + std::to_string(c.slug) + std::to_string(c.soda) + " " +
                     std::to_string(c.spd2));
        yard(12, 8);
        pl.spd2 = c.spd2;
        pl.spdmax = c.spdmax;
        pl.dampT = c.damp ? 100 : 0;
        slugT = c.slug ? 100 : 0;
        sodaT = c.soda ? 100 : 0;
        // hold runs the frame that samples D, so the frame after it is the first step that is
        // measured.
        hold(KEY_D);
        const float x = pl.cnt.x;
        const int32_t damp = pl.dampT;
        frame();
        EXPECT_EQ(pl.spd, c.spd);
        // The step is the speed plus delta.
        EXPECT_NEAR(pl.cnt.x - x, c.spd + delta, 1e-3);
        if (c.damp) {
            EXPECT_EQ(pl.dampT, c.dampruns ? damp - 1 : damp);
        }
        releaseall();
    }
    slugT = sodaT = 0;
}

TEST_F(Timers, VineClimbsOutOverTheTopAndBackToTheCentre) {
    yard(12, 8);
    // Starting 3 blocks right and 1 down makes the climb's fixed x and the swing to cnt.x show.
    place(cnt.x + 3 * b, cnt.y + b);
    pl.hp = 1;  // the rescue starts at one hit point
    const int64_t hp = pl.hp;
    hold(KEY_A);  // ignored while climbing
    vineon = true;
    pl.burnT = 200;
    newmsgs();
    const float x0 = pl.cnt.x, y0 = pl.cnt.y;
    float y = pl.cnt.y;
    int up = 0, down = 0;
    bool burning = false;
    while (vineon && up + down < 1000) {
        // The phase is read before the frame, so each frame is judged by the phase it began in.
        const bool second = vineon2;
        frame();
        burning = burning || !newmsgs().empty();
        if (!second) {
            // Straight up through whatever is there, without the frame time;
            // over the top he swings to the centre line.
            EXPECT_EQ(pl.cnt.x, vineon2 ? cnt.x : x0);
            EXPECT_EQ(pl.cnt.y, y - pl.spd);
            up++;
        } else if (vineon) {
            EXPECT_EQ(pl.cnt.x, cnt.x);
            EXPECT_EQ(pl.cnt.y, y + pl.spd);
            down++;
        } else {
            EXPECT_EQ(pl.cnt.y, y);
        }
        y = pl.cnt.y;
    }
    EXPECT_FALSE(vineon);
    EXPECT_FALSE(vineon2);
    // The frames up are the distance to inRec.y over the speed, rounded up; 100 px at speed 8
    // takes 13.
    EXPECT_EQ(up, static_cast<int>(std::ceil((y0 - inRec.y) / pl.spd)));
    EXPECT_EQ(down, static_cast<int>(std::ceil((cnt.y - inRec.y) / pl.spd)));
    EXPECT_GE(pl.cnt.y, cnt.y);
    // The landing adds 2 hit points and sets hpT to 120.
    EXPECT_EQ(pl.hp, hp + 2);
    EXPECT_EQ(pl.hpT, 120);
    EXPECT_TRUE(burning);
    // Burn kept counting during the climb, at least one per frame up.
    EXPECT_LT(pl.burnT, 200 - up);
    // Back on his feet, he walks again.
    const float x = pl.cnt.x;
    frame();
    EXPECT_LT(pl.cnt.x, x);
}

TEST_F(Timers, FrozenHeStandsWhileHisTimersRun) {
    yard(12, 8);
    pl.freezeT = 30;
    pl.poisonT = 70;
    hold(KEY_D);
    const float x = pl.cnt.x;
    const int32_t freeze = pl.freezeT;
    // hold already ran one frozen frame, so with freeze 30 this loop adds 29, and poison drops by
    // 30 to 40.
    for (int32_t f = 1; f < freeze; f++) {
        frame();
        ASSERT_EQ(pl.cnt.x, x) << f;
    }
    EXPECT_EQ(pl.poisonT, 70 - freeze);
    frame();
    EXPECT_EQ(pl.freezeT, 0);
    // The first frame with freezeT at 0 moves him again.
    EXPECT_GT(pl.cnt.x, x);
}

TEST_F(Timers, RectanglesFollowTheCentreAndPerception) {
    for (int64_t per : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(per);
        stats.per = per;
        place(cnt.x + 10.5f, cnt.y - 7);
        // A perception of 0 counts as 1. perrec grows by b per point in all, half on each side.
        const float grow = b / 2 * static_cast<float>(std::max<int64_t>(1, per));
        // rec is centred on cnt with its corner 12 px up and left; crec is a 16 x 24 box 4 px in
        // from rec.
        EXPECT_FLOAT_EQ(pl.rec.x, pl.cnt.x - 12);
        EXPECT_FLOAT_EQ(pl.rec.y, pl.cnt.y - 12);
        EXPECT_FLOAT_EQ(pl.crec.x, pl.rec.x + 4);
        EXPECT_FLOAT_EQ(pl.crec.width, 16);
        EXPECT_FLOAT_EQ(pl.crec.height, 24);
        EXPECT_FLOAT_EQ(pl.carec.x, pl.cnt.x - 28);
        EXPECT_FLOAT_EQ(pl.perrec.x, pl.carec.x - grow);
        EXPECT_FLOAT_EQ(pl.perrec.y, pl.carec.y - grow);
        EXPECT_FLOAT_EQ(pl.perrec.width, pl.carec.width + b * static_cast<float>(std::max<int64_t>(1, per)));
        EXPECT_FLOAT_EQ(pl.perrec.height, pl.carec.height + b * static_cast<float>(std::max<int64_t>(1, per)));
    }
    stats.per = 1;
}

TEST_F(Timers, InTheCampOnlyTheCampFigureMovesAndNothingCountsDown) {
    place(cnt.x, cnt.y);
    const xplayer before = pl;
    stats.per = 3;
    baseon = true;
    pl2.cnt = {cnt.x + 100, cnt.y + 40};
    // In the camp, upplayerrec rebuilds only the camp figure pl2; the hero's rec stays put, though
    // his perrec still follows per 3 as 1.5 blocks.
    upplayerrec();
    EXPECT_FLOAT_EQ(pl2.rec.x, pl2.cnt.x - pl2.rec.width / 2);
    EXPECT_FLOAT_EQ(pl2.crec.x, pl2.rec.x + 4);
    EXPECT_FLOAT_EQ(pl2.carec.y, pl2.cnt.y - pl2.carec.height / 2);
    EXPECT_EQ(pl.rec.x, before.rec.x);
    EXPECT_FLOAT_EQ(pl.perrec.x, pl.carec.x - 1.5f * b);
    pl.burnT = 100;
    pl.atkT = 5;
    // upplayer counts neither burn nor the attack cool-down down while baseon is set.
    upplayer();
    EXPECT_EQ(pl.burnT, 100);
    EXPECT_EQ(pl.atkT, 5);
    baseon = false;
    stats.per = 1;
}

// Healed to his most during the climb, he lands with no more than that.
TEST_F(Timers, VineLandingNeverLiftsHitPointsPastTheirMost) {
    // The starts are 1, one below the most, and the most; the expected end is min(start + 2,
    // hpmax).
    for (const int64_t start : {int64_t{1}, pl.hpmax - 1, pl.hpmax}) {
        SCOPED_TRACE(start);
        yard(12, 8);
        place(cnt.x + 3 * b, cnt.y + b);
        pl.hp = start;
        vineon = true;
        for (int f = 0; vineon && f < 1000; f++) frame();
        ASSERT_FALSE(vineon);
        EXPECT_EQ(pl.hp, std::min(start + 2, pl.hpmax));
        EXPECT_LE(pl.hp, pl.hpmax);
    }
}
