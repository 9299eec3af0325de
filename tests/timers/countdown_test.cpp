// Every row of the countdown: where it starts, how it falls, the frame it
// acts in and how it ends; the pause; the fart, the regeneration and the
// stats a boost hands back.
#include <gtest/gtest.h>

#include <vector>

#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "rl_test.h"
#include "support.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// A row that acts: how to ready the world for it, what it leaves when it
// acts, and the value it holds right after (its reload, or 1).
struct xactrow {
    // Name passed to SCOPED_TRACE so a failing row can be identified.
    const char *nm;
    // Points at the global countdown this row drives; the tests set and read the timer through it.
    int32_t *t;
    // Runs before the countdown is set, so the row has what it needs when it acts; none for rows
    // that need nothing.
    void (*prime)();
    // Checks the trace the row leaves when it acts; the tests also use it to show the row did not
    // act.
    bool (*acted)();
    int32_t after;
};

// Prime for rows that need no setup.
void none() {}

// A function-local static, built on the first call; every test walks the same table, and the
// pointers lead to the live globals each freshrun starts over.
const std::vector<xactrow> &actrows() {
    static const std::vector<xactrow> rows = {
        {"landmineT", &landmineT, none, [] { return countprops("landmine") == 1; }, fps * 7},
        {"pyroballT", &pyroballT, none, [] { return countshots("pigProj") == 8; }, fps * 7},
        {"spinnaT", &spinnaT, none,
         [] { return spinnaT2 == fps * 3 && pl.bosseffectrec.width == anm[123].rec.width; }, 1},
        {"mrfrisbeeT", &mrfrisbeeT, none, [] { return countshots("mrfrisbeeProj") >= 1; }, fps * 7},
        {"icecrystalT", &icecrystalT, none, [] { return countfx("icecrystal") == 1; }, fps * 5},
        {"saltT", &saltT, none, [] { return countmsg("salt ended") == 1; }, 1},
        {"bootsT", &bootsT, none, [] { return countmsg("no more boots") == 1; }, 1},
        {"psychedelicsT", &psychedelicsT, none, [] { return countmsg("back to dull gray") == 1; }, 1},
        {"gasmaskT", &gasmaskT, [] { gasmasknum = 3; }, [] { return countshots("poisongas") == 1; }, fps * 5},
        {"beartrapT", &beartrapT, [] { beartrapnum = 2; }, [] { return countprops("beartrap") == 1; }, fps * 8},
        {"steroidsT", &steroidsT,
         [] {
             // str2 holds the value to restore and str the boosted one, so acting shows as str
             // falling back from 5 to 2.
             stats.str2 = 2;
             stats.str = 5;
         },
         [] { return stats.str == 2; }, 1},
        {"powerT", &powerT,
         [] {
             // Each field gets its own restore value, so acted fails if one stat is restored from
             // another stat's field.
             stats.dex2 = 1, stats.int2 = 2, stats.luk2 = 3, stats.per2 = 4, stats.str2 = 2;
             stats.dex = stats.int_ = stats.luk = stats.per = stats.str = 5;
         },
         [] {
             return stats.dex == 1 && stats.int_ == 2 && stats.luk == 3 && stats.per == 4 && stats.str == 2;
         },
         1},
        {"teleportT", &teleportT,
         [] {
             // The hero is moved off the level start first, so acted can only pass if the teleport
             // brings him back to cnt and clears the flag.
             telCntr = true;
             movehero(cnt.x + b4, cnt.y + b2);
         },
         [] { return pl.cnt.x == cnt.x && pl.cnt.y == cnt.y && !telCntr; }, 1},
        {"intangibleT", &intangibleT, none, [] { return telCntr && teleportT == fps / 2; }, 1},
    };
    return rows;
}

// The rows that only count down while something else reads them.
const std::vector<std::pair<const char *, int32_t *>> &countrows() {
    // These rows only have to reach zero; the test that walks them also checks that no message,
    // shot or effect appears.
    static const std::vector<std::pair<const char *, int32_t *>> rows = {
        {"eggsT", &eggsT},         {"honeycombT", &honeycombT}, {"lollipopT", &lollipopT}, {"orangeT", &orangeT},
        {"tvT", &tvT},             {"cloakT", &cloakT},         {"beetrootT", &beetrootT}, {"frisbeeT", &frisbeeT},
        {"purplerainT", &purplerainT}, {"teslaT", &teslaT},     {"quailT", &quailT},       {"reviveT", &reviveT},
        {"inflictT", &inflictT},   {"icelollyT", &icelollyT},   {"bloodT", &bloodT},       {"gasT", &gasT},
        {"icecreamT", &icecreamT}, {"sodaT", &sodaT},           {"msgT", &msgT},           {"turtleT", &turtleT},
        {"pistolT", &pistolT},     {"slugT", &slugT},           {"watchT", &watchT},       {"toptxT", &toptxT},
    };
    return rows;
}

TEST(Countdown, EachActingRowActsWhenLoweredFromTwoAndNotFromOne) {
    for (const xactrow &r : actrows()) {
        SCOPED_TRACE(r.nm);
        freshrun();
        r.prime();
        *r.t = 2;
        // One frame lowers the timer from 2 to 1, which is the frame these rows act in.
        timers();
        EXPECT_TRUE(r.acted());
        EXPECT_EQ(*r.t, r.after);
        // Rows whose after is 1 do not reload; they sit at 1 for one frame and then reach 0.
        if (r.after == 1) {
            // it ends in the next frame without acting again
            const size_t msgs = msg.size();
            // The 1-to-0 step must not act a second time, which shows as no new message.
            timers();
            EXPECT_EQ(*r.t, 0);
            EXPECT_EQ(msg.size(), msgs);
        }

        // A fresh run keeps the first half's effect out of the lowered-from-one check.
        freshrun();
        r.prime();
        *r.t = 1;
        // Lowered from 1 the row only reaches zero; acted must stay false.
        timers();
        EXPECT_FALSE(r.acted());
        EXPECT_EQ(*r.t, 0);
        // A timer at zero stays at zero and does not go negative.
        timers();
        EXPECT_EQ(*r.t, 0);
    }
}

// The flamingo acts on the 1-to-0 step, unlike the rows above. It reloads to 90 / n with integer
// division: n = 2 gives 45, n = 3 gives 30 and n = 5 gives 18.
TEST(Countdown, TheFlamingoActsWhenLoweredFromOneAndReloadsByItsCount) {
    for (int64_t n : {1, 2, 3, 5}) {
        freshrun();
        flamingonum = n;
        // A nonzero aninum; the Emitters test shows that with aninum 0 no flame is made.
        pl.aninum = 2;
        flamingoT = 2;
        // From 2 to 1: no flame yet, only the countdown.
        timers();
        EXPECT_EQ(countfx("flamingoflame"), 0);
        EXPECT_EQ(flamingoT, 1);
        timers();
        EXPECT_EQ(countfx("flamingoflame"), 1);
        EXPECT_EQ(flamingoT, 90 / n);
    }
}

TEST(Countdown, TheReadOnlyRowsFallByOneAndStopAtZero) {
    freshrun();
    // Starting at 5, three frames leave 2, and four more would leave -2 if the rows did not stop
    // at zero.
    for (const auto &[nm, t] : countrows()) *t = 5;
    for (int k = 0; k < 3; k++) timers();
    for (const auto &[nm, t] : countrows()) EXPECT_EQ(*t, 2) << nm;
    for (int k = 0; k < 4; k++) timers();
    for (const auto &[nm, t] : countrows()) EXPECT_EQ(*t, 0) << nm;
    EXPECT_TRUE(msg.empty());
    EXPECT_TRUE(projPL.empty());
    EXPECT_TRUE(fx.empty());
}

TEST(Countdown, PauseFreezesEveryRowButTheBlinkAndTheClickGate) {
    freshrun();
    for (const xactrow &r : actrows()) *r.t = 100;
    for (const auto &[nm, t] : countrows()) *t = 100;
    flamingoT = 100;
    fartT = 100;
    throwingknifenum = 8;
    toxic = true;
    clickT = 20;
    pause_ = true;
    const bool blink = onoff15;
    frames = 180 * 5;  // a knife, sludge and regeneration frame
    // The frames 900 to 914 hold one multiple of 15, so the blink flips exactly once, and clickT
    // falls 15 times from 20 to 5 even while paused.
    for (int k = 0; k < 15; k++) {
        timers();
        frames++;
    }
    for (const xactrow &r : actrows()) EXPECT_EQ(*r.t, 100) << r.nm;
    for (const auto &[nm, t] : countrows()) EXPECT_EQ(*t, 100) << nm;
    EXPECT_EQ(flamingoT, 100);
    EXPECT_EQ(fartT, 100);
    // Knives and sludge are both armed and frame 900 is an acting frame, so an empty projectile
    // and fx list shows the emitters are frozen too.
    EXPECT_TRUE(projPL.empty());
    EXPECT_TRUE(fx.empty());
    EXPECT_EQ(clickT, 5);
    EXPECT_NE(onoff15, blink);  // flipped once, at the multiple of 15

    // an effect resumes where it stopped
    pause_ = false;
    // After the pause fartT goes on from 100 and is not reset.
    timers();
    EXPECT_EQ(fartT, 99);
}

TEST(Countdown, FartGasGivesSixtyShotsAndEndsOneFrameBeforeTheLast) {
    freshrun();
    fartT = fps * 30;
    std::vector<int32_t> shotsat;
    int32_t endedat = -1;
    // Five frames past the end of the gas show that no shot comes once fartT is at zero.
    for (int k = 0; k < fps * 30 + 5; k++) {
        const size_t before = projPL.size();
        timers();
        frames++;
        // Records fartT as it stands after the frame that added the shot.
        if (projPL.size() > before) shotsat.push_back(fartT);
        // Records the fartT of the first frame that shows the message; the test expects 1, one
        // frame before the last shot at 0.
        if (countmsg("flatulence ended") == 1 && endedat < 0) endedat = fartT;
    }
    ASSERT_EQ(shotsat.size(), 60u);
    EXPECT_EQ(shotsat.front(), 1770);
    EXPECT_EQ(shotsat.back(), 0);
    EXPECT_EQ(endedat, 1);
    EXPECT_EQ(countmsg("flatulence ended"), 1);
    EXPECT_EQ(countshots("fartfire"), 60);
    int64_t farts = 0;
    // Each shot plays one of four sound files, fxfile(98) to fxfile(101), counted by how the
    // played file name ends.
    for (const rltest::AudioEvent &e : rltest::audioLog())
        if (e.call == "PlaySound")
            for (int64_t k = 98; k <= 101; k++) farts += e.file.ends_with(fxfile(k));
    EXPECT_EQ(farts, 60);
}

TEST(Countdown, ThirtySecondsOfRegenerationGiveSixPointsWhateverTheStartFrame) {
    // Start frames on both sides of 300 check that the thirty seconds give six points wherever the
    // window begins; the extra second lets both timers run out.
    for (int64_t start : {1, 150, 299, 300, 7777}) {
        freshrun();
        frames = start;
        pl.hpmax = pl.manamax = 50;
        pl.hp = pl.mana = 1;
        orangeT = lollipopT = fps * 30;
        for (int k = 0; k < fps * 31; k++) {
            timers();
            frames++;
        }
        EXPECT_EQ(pl.hp, 7) << start;
        EXPECT_EQ(pl.mana, 7) << start;
    }
    // the point comes on the frame count, not at an offset from the start
    freshrun();
    pl.hp = 1;
    orangeT = 50;
    // Frame 600 gives a point on the first frame, though orangeT was only just set.
    frames = 600;
    timers();
    EXPECT_EQ(pl.hp, 2);
    // never past the bar's top
    freshrun();
    // At full health a frame that would give a point leaves hp at hpmax.
    pl.hp = pl.hpmax;
    orangeT = fps * 30;
    frames = 300;
    timers();
    EXPECT_EQ(pl.hp, pl.hpmax);
}

TEST(Countdown, TheBeeAndChickenStripsAreSteppedInPlace) {
    freshrun();
    const float egg103 = anm[103].rec.x, egg102 = anm[102].rec.x;
    const float bee101 = anm[101].rec.x, bee100 = anm[100].rec.x;
    eggsT = honeycombT = 100;
    frames = 6;  // even and a multiple of 3
    timers();
    EXPECT_NE(anm[103].rec.x, egg103);
    EXPECT_NE(anm[102].rec.x, egg102);
    EXPECT_NE(anm[101].rec.x, bee101);
    EXPECT_NE(anm[100].rec.x, bee100);
    // whatever the start, a strip never leaves its own frames
    for (int k = 0; k < 500; k++) {
        frames++;
        timers();
        // Row 102 is only checked for stepping; rows 100, 101 and 103 must stay between X and X +
        // W * frames on every frame.
        for (size_t row : {100u, 101u, 103u}) {
            const xanim &a = anm[row];
            EXPECT_GE(a.rec.x, a.X);
            EXPECT_LE(a.rec.x, a.X + a.W * a.frames);
        }
    }
}

TEST(Countdown, BoostsEndWithTheHerosOwnStats) {
    freshrun();
    const xstats own = stats;
    // The hero's own value is kept in str2 before the boost, as the item would keep it; after fps
    // * 30 frames both boosts must have put back the saved values.
    stats.str2 = stats.str;
    stats.str = 5;
    steroidsT = fps * 30;
    stats.dex2 = stats.dex, stats.int2 = stats.int_, stats.luk2 = stats.luk, stats.per2 = stats.per;
    stats.dex = stats.int_ = stats.luk = stats.per = 5;
    powerT = fps * 30;
    for (int k = 0; k < fps * 30; k++) timers();
    EXPECT_EQ(stats.str, own.str);
    EXPECT_EQ(stats.dex, own.dex);
    EXPECT_EQ(stats.int_, own.int_);
    EXPECT_EQ(stats.luk, own.luk);
    EXPECT_EQ(stats.per, own.per);
}

TEST(Countdown, AFullAirSkipsTheMasksCloudButTheMaskKeepsBreathing) {
    freshrun();
    gasmasknum = 5;
    // With the gas count at 11 the mask's cloud is skipped, but gasmaskT still reloads to fps * 3.
    poisongasCount = 11;
    gasmaskT = 2;
    timers();
    EXPECT_EQ(countshots("poisongas"), 0);
    EXPECT_EQ(gasmaskT, fps * 3);
    // At 10 the next cycle emits; fps * 3 frames take the timer down through its acting frame.
    poisongasCount = 10;
    for (int k = 0; k < fps * 3; k++) timers();
    EXPECT_EQ(countshots("poisongas"), 1);
}

TEST(Countdown, ANewRunClearsTheItemStateAndTheCandyCanesStartAtZero) {
    freshrun();
    for (const xactrow &r : actrows()) *r.t = 50;
    for (const auto &[nm, t] : countrows()) *t = 50;
    // reset must clear these counts, candycanenum and the three flags; the countrows timers set to
    // 50 are not checked, except msgT and toptxT.
    throwingknifenum = gasmasknum = flamingonum = beartrapnum = 3;
    toxic = telBase = telCntr = true;
    candycanenum = 9;
    msgT = toptxT = 50;
    reset();
    for (const xactrow &r : actrows()) EXPECT_EQ(*r.t, 0) << r.nm;
    EXPECT_EQ(throwingknifenum + gasmasknum + flamingonum + beartrapnum + candycanenum, 0);
    EXPECT_FALSE(toxic || telBase || telCntr);
    // the new run's first level ends the message gate and the banner
    EXPECT_EQ(msgT, 0);
    EXPECT_EQ(toptxT, 0);
}

}  // namespace
