// Bear traps, landmines, the teleporter pad and crates, in the real frame
// loop on a hand-laid yard.
#include "support.h"

#include "combat/combat.h"
#include "content/content.h"
#include "camp/camp.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "items/timers.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "ui/ui.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

// A pad under the hero's feet.
void padunderhero() { RestTest::addprop("teleporter", cnt.x - b / 2, cnt.y - b / 2, 88); }

// A stack of n from catalogue row 104, the row the pad tests count through crystalsheld by its
// name.
xitm crystals(int64_t n) {
    xitm c = itmlist[104];
    c.numof = n;
    return c;
}

// Sums every stack of that name in the main inventory only; quick slots are not counted. Two
// stacks of one therefore give 2.
int64_t crystalsheld() {
    int64_t n = 0;
    for (const xitm &s : pl.invn)
        if (s.nm == "teleporter crystal") n += s.numof;
    return n;
}

// A crate prop with no animation strip (row -1), so its look comes only from etc[img]. The row
// decides its kind in these tests: 2 and 4 break on spikes, 1 and 3 do not. It is solid so the
// hero and pushes collide with it.
xtile &addcrate(float x, float y, size_t img, int64_t hp) {
    xtile &c = RestTest::addprop("crate", x, y, -1);
    c.img = etc[img];
    c.hp = hp;
    c.solid = true;
    return c;
}

}  // namespace

// Each case lays crystal stacks into given inventory slots and gives the exact frame on which the
// pad says "bye bye". With two stacks the count runs twice as fast, so it fires after fps frames
// instead of fps * 2.
TEST_F(RestTest, PadTakesTheHeroHomeAfterTwoSecondsWithACrystal) {
    struct xcase {
        const char *name;
        std::vector<std::pair<size_t, int64_t>> stacks;  // slot, count
        int frames;                                      // until "bye bye"
        int64_t left;
    };
    const xcase cases[] = {
        {"one crystal", {{0, 1}}, fps * 2, 0},
        {"a stack of three keeps two", {{3, 3}}, fps * 2, 2},
        {"two stacks count twice as fast", {{0, 1}, {5, 1}}, fps, 1},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp gives a fresh hero and yard, so each case's stacks overwrite slots of a new
        // inventory.
        SetUp();
        padunderhero();
        for (const auto &s : c.stacks) pl.invn[s.first] = crystals(s.second);
        // One frame short of the expected time, nothing has happened and teleportT is untouched;
        // the next single frame must bring the message.
        frame(c.frames - 1);
        EXPECT_EQ(countmsg("bye bye"), 0);
        EXPECT_EQ(teleportT, 0);
        frame();
        EXPECT_EQ(countmsg("bye bye"), 1);
        EXPECT_EQ(soundcalls(45), 1);
        EXPECT_TRUE(telBase);
        // One crystal is used per trip: a stack of three leaves two, and of two stacks of one, one
        // is left.
        EXPECT_EQ(crystalsheld(), c.left);
        // Half a second later the base is up and the game paused. SetUp does not reset either
        // flag, so they are cleared here before the next case.
        frame(fps / 2);
        EXPECT_TRUE(baseon);
        EXPECT_TRUE(pause_);
        baseon = pause_ = false;
    }
}

TEST_F(RestTest, PadWithoutACrystalSaysSoOnceASecondAndNeverCounts) {
    padunderhero();
    frame(150);
    EXPECT_EQ(countmsg("no teleporter crystal"), 3);
    // With no crystal the pad's count stays at the fps * 2 that SetUp sets, and no teleport
    // starts.
    EXPECT_EQ(teleportPauseT, fps * 2);
    EXPECT_FALSE(teleporting);
}

// A pending teleportT makes the pad skip the crystal. Its count is taken down one per frame from
// fps * 2 and keeps going past zero: after fps * 2 + 10 frames it reads -10.
TEST_F(RestTest, PadWithATeleportPendingUsesNoCrystalAndCountsOnBelowZero) {
    padunderhero();
    pl.invn[0] = crystals(2);
    teleportT = 100000;
    frame(fps * 2 + 10);
    EXPECT_EQ(soundcalls(45), 1);
    EXPECT_EQ(crystalsheld(), 2);
    EXPECT_EQ(countmsg("bye bye"), 0);
    EXPECT_EQ(teleportPauseT, -10);
    // Stepping off sets the pad back.
    place({cnt.x + b3, cnt.y});
    frame();
    EXPECT_EQ(teleportPauseT, fps * 2);
    EXPECT_FALSE(teleporting);
}

TEST_F(RestTest, SprungBearTrapPlaysOnceInViewThenGoes) {
    const xanim &a = anm[86];
    // An allowance of four game frames per strip cell, plus two cells of slack.
    const int playtime = static_cast<int>(a.frames + 2) * 4;
    // Out of view it waits, sprung.
    xtile &far = addprop("beartrap", cnt.x + 4000, cnt.y, 86);
    far.onoff = true;
    frame(playtime);
    ASSERT_EQ(findprop("beartrap"), 0);
    EXPECT_EQ(prop(0).img.x, a.X);
    // Near the hero it plays its strip once and leaves the level.
    prop(0).rec.x = cnt.x + b2;
    float last = a.X;
    bool forward = true;
    // The loop stops once the trap has left the level. While it remains, each image x is checked
    // never to go back, and the last seen must be the strip's final cell, X + W * frames.
    for (int f = 0; f < playtime && findprop("beartrap") == 0; f++) {
        frame();
        if (findprop("beartrap") == 0) {
            forward = forward && prop(0).img.x >= last;
            last = prop(0).img.x;
        }
    }
    EXPECT_TRUE(forward);
    EXPECT_EQ(last, a.X + a.W * a.frames);
    EXPECT_EQ(findprop("beartrap"), -1);
}

TEST_F(RestTest, LandmineLightIsOnTenFramesAndOffTen) {
    addprop("landmine", cnt.x + b2, cnt.y, -1);
    std::vector<int> runs;
    bool prev = prop(0).onoff;
    int run = 0;
    for (int f = 0; f < 95; f++) {
        frame();
        if (prop(0).onoff == prev) {
            run++;
            continue;
        }
        runs.push_back(run);
        prev = prop(0).onoff;
        run = 1;
    }
    ASSERT_GE(runs.size(), 5u);
    // The first run is skipped because the light's phase at the start is not aligned to a run;
    // every later run must be exactly ten frames.
    for (size_t k = 1; k < runs.size(); k++) EXPECT_EQ(runs[k], 10) << k;
}

TEST_F(RestTest, ScrapCrateOnSpikesBreaksLootCrateNever) {
    struct xcase {
        const char *name;
        size_t img;
        bool breaks;
    };
    // Crates from sprite rows 2 and 4 are scrap and break; rows 1 and 3 are loot and never take
    // harm.
    const xcase cases[] = {{"scrap etc 2", 2, true}, {"scrap etc 4", 4, true}, {"loot etc 1", 1, false},
                           {"loot etc 3", 3, false}};
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const float x = cnt.x + b3, y = cnt.y;
        addprop("spiketrap", x, y, 1);
        addcrate(x, y, c.img, 3);
        frame();
        const int64_t k = findprop("crate");
        ASSERT_GE(k, 0);
        // The first frame on the spikes takes one hit from a scrap crate, 3 down to 2, and none
        // from a loot crate.
        EXPECT_EQ(prop(k).hp, c.breaks ? 2 : 3);
        int firings = 0;
        bool was = false;
        for (int f = 0; f < fps * 10 && findprop("crate") >= 0; f++) {
            frame();
            const xtile &t = prop(findprop("spiketrap"));
            // Counts only rising edges of the trap's onoff, so a trap held on for several frames
            // counts once.
            firings += t.onoff && !was;
            was = t.onoff;
        }
        if (c.breaks) {
            EXPECT_EQ(findprop("crate"), -1);
            EXPECT_EQ(soundcalls(2), 1) << "it broke once";
        } else {
            ASSERT_GE(findprop("crate"), 0);
            EXPECT_EQ(prop(findprop("crate")).hp, 3);
            EXPECT_GE(firings, 5) << "the crate keeps springing the trap";
        }
        // The traps sit three blocks from the hero, so his health must stay full in every case.
        EXPECT_EQ(pl.hp, pl.hpmax);
    }
}

TEST_F(RestTest, CrateOnAFlameTriggerFiresItHarmlessly) {
    const float x = cnt.x + b3, y = cnt.y;
    addprop("flametrap", x, y, 2);
    addcrate(x, y, 1, 3);
    frame();
    // Firing shows as either the trap being on or its image having left the first cell of strip 2.
    EXPECT_TRUE(prop(findprop("flametrap")).onoff || prop(findprop("flametrap")).img.x != anm[2].X);
    EXPECT_EQ(soundcalls(13), 0);
    EXPECT_EQ(pl.burnT, 0);
    EXPECT_EQ(pl.hp, pl.hpmax);
}

TEST_F(RestTest, PushedCrateEndsInsideTheWallByLessThanAStep) {
    // The yard's right wall stands at cnt.x + 6 blocks.
    const float wallx = cnt.x + 6 * b;
    // The crate's right edge starts 14 short of the wall. Moving 5 a step it comes to 9 short,
    // then 4 short, then 1 inside, and that last step stands before moveT and dirX are zeroed.
    xtile &c = addcrate(wallx - b - 14, cnt.y - b * 3, 1, 3);
    c.moveT = 20;
    c.dirX = 5;
    frame(25);
    const xtile &after = prop(findprop("crate"));
    const float overlap = after.rec.x + after.rec.width - wallx;
    EXPECT_GT(overlap, 0) << "the step into the wall is taken";
    EXPECT_LE(overlap, 5);
    EXPECT_EQ(after.moveT, 0);
    EXPECT_EQ(after.dirX, 0);
    EXPECT_FLOAT_EQ(after.cnt.x, after.rec.x + after.rec.width / 2);
}

TEST_F(RestTest, HitCrateFlashesAndEveryCrateHasTwoShadows) {
    // The two crates with hpT set are hit and flash. Rows 2 and 3 flash with different sprites,
    // while row 4 is drawn plainly.
    addcrate(cnt.x + b2, cnt.y, 2, 3).hpT = 5;
    addcrate(cnt.x - b3, cnt.y, 3, 3).hpT = 5;
    addcrate(cnt.x, cnt.y + b3, 4, 3);
    const auto log = drawlog([] {
        drawcrateshadows();
        drawcrates();
    });
    EXPECT_EQ(drawsof(log, etc[6]).size(), 1u) << "etc 2 flashes with etc 6";
    EXPECT_EQ(drawsof(log, etc[5]).size(), 1u) << "other crates with etc 5";
    // etc[4]: two shadows and its own sprite; the flashing ones two shadows.
    EXPECT_EQ(drawsof(log, etc[4]).size(), 3u);
    // Each crate's two shadows use its own sprite. The flashing row-2 crate shows only those two
    // draws of etc[2], while the unhit row-4 crate adds its sprite to make three.
    EXPECT_EQ(drawsof(log, etc[2]).size(), 2u);
    // One call of drawcrates counts a hit crate's hpT down by one, from 5 to 4.
    EXPECT_EQ(prop(0).hpT, 4);
}
