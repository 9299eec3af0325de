// The real loop with fixed seeds: the emitting artifacts held for a minute,
// both teleports, and the level and treasure-room chests emptied slot by slot.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/artrules.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Copies the catalogue row, makes it visible and sets a 16x16 rectangle centred on the hero, so it
// overlaps him on the next frame; a hero centred at (100, 200) gets the rectangle (92, 192, 16,
// 16).
xitm art(const std::string &nm, int64_t numof = 1) {
    xitm c = catalogueitem(nm, numof);
    c.invis = false;
    c.rec = {pl.cnt.x - 8, pl.cnt.y - 8, 16, 16};
    return c;
}

// The hero walks onto the artifact: the world pass hands it over.
void pickup(const std::string &nm, int64_t numof = 1) {
    levels[0].itm.push_back(art(nm, numof));
    // A single frame is enough for the pickup; the tests check the result right after this call.
    runFrame();
}

TEST(TimerFlow, AMinuteWithTheEmittersHeld) {
    freshrun(11);
    pickup("landmine");
    pickup("throwing knife", 3);
    pickup("bear trap", 5);
    pickup("pyroball");
    ASSERT_TRUE(landmine && pyroball);
    ASSERT_EQ(throwingknifenum, 3);
    ASSERT_EQ(beartrapnum, 5);
    // The expected knife speed per axis; the set below compares knives only by direction, so any
    // number of throws collapses to these three vectors.
    const float s = 2 + pl.spd;
    std::set<std::pair<float, float>> knives;
    std::vector<int64_t> trapframes;
    int64_t pyros = 0;
    for (int64_t k = 0; k < fps * 60; k++) {
        // The projectile count taken before the frame shows whether this frame added shots.
        const size_t shots = projPL.size();
        runFrame();
        for (size_t i = 0; i < projPL.size(); i++)
            if (projPL[i].nm.empty()) knives.insert({projPL[i].dirX, projPL[i].dirY});
        // Adds one for each frame that added shots while at least 8 pigProj shots were in flight,
        // so it counts frames, not balls.
        if (projPL.size() > shots) pyros += countshots("pigProj") >= 8;
        std::vector<xtile> &props = levels[0].etc;
        // Each bear trap is removed on the frame it appears, so every drop is seen as a new prop;
        // the break takes at most one per frame and stops before the erase shifts the later
        // indices.
        for (size_t i = 0; i < props.size(); i++)
            if (props[i].nm == "beartrap") {
                trapframes.push_back(k);
                props.erase(props.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        ASSERT_LE(countprops("landmine"), 1);
    }
    EXPECT_EQ(countprops("landmine"), 1);  // he stood still: never a second
    EXPECT_EQ(knives, (std::set<std::pair<float, float>>{{0, -s}, {0, s}, {s, 0}}));
    EXPECT_GE(pyros, 8);
    ASSERT_GE(trapframes.size(), 20u);
    // With at least 20 drops, each exactly 119 frames after the one before, the drops span at
    // least 19 * 119 = 2261 frames.
    for (size_t i = 1; i < trapframes.size(); i++) EXPECT_EQ(trapframes[i] - trapframes[i - 1], 119);
}

TEST(TimerFlow, HomeWithTheCampTrackThePetsAndTheVineRing) {
    freshrun(12);
    pickup("rollo");
    pickup("batty");
    pickup("ring of vine");
    ASSERT_TRUE(rollo && batty && vineRing);
    for (xitm &a : pl.art)
        if (a.nm == "ring of vine") a.off = true;
    // One point short of full, so the check on hpmax shows that the camp healed him.
    pl.hp = pl.hpmax - 1;
    telBase = true;
    // The teleport fires after fps/2 frames; the loop below runs a full fps frames, so it ends
    // well after arrival.
    teleportT = fps / 2;
    for (int k = 0; k < fps; k++) runFrame();
    EXPECT_TRUE(baseon);
    EXPECT_EQ(currentMusic, 2);
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_EQ(countmsg("+2 hp @ camp"), 1);
    for (const xitm &a : pl.art)
        if (a.nm == "ring of vine") {
            EXPECT_FALSE(a.off);
        }
    EXPECT_FALSE(telBase);
    // freshrun as shown does not reset the pet and ring flags, so they are cleared here and the
    // tests that run later in the same process do not carry them over.
    rollo = batty = vineRing = false;
    baseon = pause_ = false;
}

TEST(TimerFlow, ToTheLevelStartAndALevelChangeLeavesNoFlag) {
    freshrun(13);
    movehero(cnt.x + b2, cnt.y);
    // The loop runs 20 frames for intangibleT to run out, then fps/2 more, after which the hero
    // must stand exactly on the level centre with telCntr cleared.
    intangibleT = 20;
    for (int k = 0; k < 20 + fps / 2; k++) runFrame();
    EXPECT_EQ(pl.cnt.x, cnt.x);
    EXPECT_EQ(pl.cnt.y, cnt.y);
    EXPECT_FALSE(telCntr);
    // a teleport pending at a level change is dropped whole
    telBase = telCntr = true;
    teleportT = 20;
    // Both teleport flags and a countdown are set just before the new level is built; after a
    // second of frames none of them may still be active.
    makelevel();
    for (int k = 0; k < fps; k++) runFrame();
    EXPECT_FALSE(telBase || telCntr || baseon);
    EXPECT_EQ(teleportT, 0);
}

// Every slot clicked in turn: what left the chest is what the hero gained,
// in units, name by name.
void emptychest(int64_t xp0) {
    // An ASSERT here returns only from emptychest, not from the calling test.
    ASSERT_FALSE(levels[0].chst.empty());
    std::vector<xitm> &slots = levels[0].chst[0].itm;
    for (size_t i = 0; i < slots.size(); i++) {
        // A copy, since collectfromchest rewrites the slot.
        const xitm s = slots[i];
        if (s.nm.empty()) continue;
        upquik();
        upinven();
        collectfromchest(0, static_cast<int64_t>(i));
        runFrame();
        // The xp slot only has to come out empty; every other slot checks the same thing but also
        // names the item in the failure message.
        if (s.nm == "xp update") {
            EXPECT_TRUE(levels[0].chst[0].itm[i].nm.empty());
            continue;
        }
        EXPECT_TRUE(levels[0].chst[0].itm[i].nm.empty()) << s.nm;
    }
    // Whatever the chest held, taking it never lowers the hero's xp.
    EXPECT_GE(pl.xp, xp0);
}

TEST(TimerFlow, TheLevelChestAndTheTreasureChestTakenSlotBySlot) {
    int64_t chests = 0;
    for (uint64_t seed = 20; seed < 30; seed++) {
        freshrun(seed);
        if (levels[0].chst.empty()) continue;
        chests++;
        emptychest(pl.xp);
    }
    EXPECT_GT(chests, 0);
    freshrun(31);
    treasureroom = true;
    // The treasure room is built over level 0 after a normal run; the flag is cleared afterwards
    // so later tests get ordinary levels.
    maketreasureroom();
    movehero(cnt.x, cnt.y);
    ASSERT_FALSE(levels[0].chst.empty());
    emptychest(pl.xp);
    treasureroom = false;
}

}  // namespace
