// The artifact rules: the examples of stacks at and past their caps, the
// timers, floor artifacts and chest slots. The table row by row is in
// artifact_table_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

xitm art(const std::string &nm, int64_t numof = 1) { return catalogueitem(nm, numof); }

int64_t artunits(const std::string &nm) {
    int64_t n = 0;
    for (const xitm &a : pl.art) n += a.nm == nm ? a.numof : 0;
    return n;
}

int64_t invnunits(const std::string &nm) {
    int64_t n = 0;
    for (const xitm &a : pl.invn) n += a.nm == nm ? a.numof : 0;
    return n;
}

// One floor item under the hero; returns its index.
int64_t lay(const xitm &it) {
    xitm c = it;
    c.rec = {pl.cnt.x - 8, pl.cnt.y - 8, 16, 16};
    levels[0].itm.push_back(c);
    return static_cast<int64_t>(levels[0].itm.size()) - 1;
}

void fillbackpack() {
    for (xitm &s : pl.invn) s = art("gold");
    for (size_t i = 0; i < pl.invn.size(); i++) pl.invn[i].nm = "filler " + std::to_string(i);
    findnxinvnum();
}

TEST(ArtRules, TheExamplesOfStacksAtAndPastTheirCaps) {
    // garlic: 3 at 10 takes 2 silently and stores 1
    freshrun();
    garlicnum = 10;
    int64_t i = lay(art("garlic", 3));
    collectart(i);
    EXPECT_EQ(garlicnum, 12);
    EXPECT_EQ(artunits("garlic"), 2);
    EXPECT_EQ(invnunits("garlic"), 1);
    EXPECT_EQ(countmsg("collected artifact garlic"), 0);
    EXPECT_EQ(countmsg("artifact > garlic > max"), 1);
    EXPECT_EQ(countmsg("in backpack > store for next run"), 1);
    EXPECT_EQ(msgT, fps / 2);
    EXPECT_TRUE(levels[0].itm[static_cast<size_t>(i)].off);
    // exactly filling the room is a whole take
    freshrun();
    garlicnum = 10;
    collectart(lay(art("garlic", 2)));
    EXPECT_EQ(garlicnum, 12);
    EXPECT_EQ(countmsg("collected artifact garlic"), 1);
    // drill
    freshrun();
    collectart(lay(art("drill", 2)));
    EXPECT_TRUE(drillon);
    EXPECT_EQ(artunits("drill"), 1);
    EXPECT_EQ(invnunits("drill"), 1);
    // backpack: 4 with 25 slots
    freshrun();
    pl.invn.resize(25);
    findnxinvnum();
    collectart(lay(art("backpack", 4)));
    EXPECT_EQ(pl.invn.size(), 27u);
    EXPECT_EQ(countmsg("inventory max"), 1);
    EXPECT_EQ(artunits("backpack"), 2);
    EXPECT_EQ(invnunits("backpack"), 2);
    // weapon case: 3 at 2
    freshrun();
    weaponcasenum = 2;
    pl.weaps.resize(2);
    collectart(lay(art("weapon case", 3)));
    EXPECT_EQ(weaponcasenum, 4);
    EXPECT_EQ(pl.weaps.size(), 4u);
    EXPECT_EQ(invnunits("weapon case"), 1);
    // medikit: 2 at 0
    freshrun();
    collectart(lay(art("medikit", 2)));
    EXPECT_EQ(medikitnum, 1);
    EXPECT_TRUE(medikiton);
    EXPECT_EQ(invnunits("medikit"), 1);
    // dice: 3 at luk 3 takes 2 silently; 2 at luk 3 is a whole take
    freshrun();
    stats.luk = 3;
    collectart(lay(art("dice", 3)));
    EXPECT_EQ(stats.luk, 5);
    EXPECT_EQ(stats.luk2, 5);
    EXPECT_EQ(invnunits("dice"), 1);
    EXPECT_EQ(countmsg("collected artifact dice"), 0);
    freshrun();
    stats.luk = 3;
    collectart(lay(art("dice", 2)));
    EXPECT_EQ(artunits("dice"), 2);
    EXPECT_EQ(countmsg("collected artifact dice"), 1);
    // a boosted stat is refused whatever its saved copy holds
    freshrun();
    stats.str = 5;
    stats.str2 = 1;
    EXPECT_FALSE(takeoneart(art("dumbbell")));
}

TEST(ArtRules, SpaceHelmetsLowerTheBookCostsForGood) {
    freshrun();
    std::vector<int64_t> before;
    for (const xitm &it : itmlist) before.push_back(it.cost);
    EXPECT_TRUE(takeoneart(art("space helmet")));
    EXPECT_EQ(takeartstack(art("space helmet", 2), 2), 2);
    for (size_t i = 0; i < itmlist.size(); i++) {
        int64_t want = before[i];
        for (int pass = 0; pass < 3; pass++)
            if (!itmlist[i].nocrate && want >= 35) want -= 25;
        EXPECT_EQ(itmlist[i].cost, want) << itmlist[i].nm;
        if (before[i] >= 10) {
            EXPECT_GE(itmlist[i].cost, 10);
        }
    }
    reset();
    for (size_t i = 0; i < itmlist.size(); i++) EXPECT_LE(itmlist[i].cost, before[i]);
    for (size_t i = 0; i < itmlist.size(); i++) itmlist[i].cost = before[i];
}

TEST(ArtRules, TimersSneakersZombieHeadAndCandyCanes) {
    // flamingo: first unit 90, third 30 if idle, never touched while running
    freshrun();
    EXPECT_TRUE(takeoneart(art("flamingo")));
    EXPECT_EQ(flamingoT, 90);
    EXPECT_TRUE(takeoneart(art("flamingo")));
    EXPECT_EQ(flamingoT, 90);
    flamingoT = 0;
    EXPECT_TRUE(takeoneart(art("flamingo")));
    EXPECT_EQ(flamingoT, 30);
    // bear trap: the second overrides a running timer
    freshrun();
    takeoneart(art("bear trap"));
    beartrapT = 77;
    takeoneart(art("bear trap"));
    EXPECT_EQ(beartrapT, 480);
    // the boss artifacts from a stack at seven seconds, a single crystal at five
    freshrun();
    EXPECT_EQ(takeartstack(art("ice crystal", 2), 2), 1);
    EXPECT_EQ(icecrystalT, fps * 7);
    freshrun();
    takeoneart(art("ice crystal"));
    EXPECT_EQ(icecrystalT, fps * 5);
    // sneakers: a stack past the cap sets the full speed
    freshrun();
    EXPECT_EQ(takeartstack(art("sneakers", 6), 6), 4);
    EXPECT_EQ(pl.spd2, pl.spdmax);
    EXPECT_EQ(pl.spd, pl.spdmax);
    freshrun();
    EXPECT_EQ(takeartstack(art("sneakers", 2), 2), 2);
    EXPECT_EQ(pl.spd2, 10);
    // zombie head: full health loses a point with the bar
    freshrun();
    const int64_t hpmax = pl.hpmax;
    takeoneart(art("zombie head"));
    EXPECT_EQ(pl.hpmax, hpmax - 1);
    EXPECT_EQ(pl.hp, hpmax - 1);
    EXPECT_EQ(zombienum, 2);
    freshrun();
    pl.hp = 3;
    takeoneart(art("zombie head"));
    EXPECT_EQ(pl.hp, 3);
    // ring of vine lifts only a single hit point
    freshrun();
    pl.hp = 1;
    takeoneart(art("ring of vine"));
    EXPECT_EQ(pl.hp, 2);
    // candy canes: 4 at start-up, 0 after a new-run reset
    freshrun();
    EXPECT_EQ(candycanenum, 0);
    resetitemtimers(4);
    EXPECT_EQ(takeartstack(art("candy cane", 20), 20), 8);
    // a name in no row is taken with no effect
    freshrun();
    xitm odd = art("garlic");
    odd.nm = "odd thing";
    EXPECT_TRUE(takeoneart(odd));
    EXPECT_EQ(takeartstack(odd, 3), 3);
}

TEST(FloorArt, ARefusedArtifactWithAFullBackpackStaysAndSpeaksOnce) {
    freshrun();
    garlicnum = garlicmax;
    fillbackpack();
    const int64_t i = lay(art("garlic"));
    for (int k = 0; k < 10; k++) {
        collectart(i);
        timers();
    }
    EXPECT_FALSE(levels[0].itm[static_cast<size_t>(i)].off);
    EXPECT_EQ(levels[0].itm[static_cast<size_t>(i)].numof, 1);
    EXPECT_EQ(countmsg("inventory full > drop, stack or use"), 1);
    // a stack keeps only the refused units
    freshrun();
    garlicnum = 10;
    fillbackpack();
    const int64_t j = lay(art("garlic", 5));
    collectart(j);
    EXPECT_EQ(levels[0].itm[static_cast<size_t>(j)].numof, 3);
    EXPECT_EQ(artunits("garlic"), 2);
    // an item already off is ignored
    levels[0].itm[static_cast<size_t>(j)].off = true;
    collectart(j);
    EXPECT_EQ(levels[0].itm[static_cast<size_t>(j)].numof, 3);
}

TEST(FloorArt, StandingOnARefusedBackpackSpeaksOnceUntilTheHeroStepsAway) {
    freshrun();
    while (static_cast<int64_t>(pl.invn.size()) < invMax) pl.invn.push_back(xitm{});
    fillbackpack();
    const Vector2 spot = pl.cnt;
    lay(art("backpack"));
    const std::string refused = rltest::soundFile(audfx[121]);
    auto refusals = [&] {
        int64_t n = 0;
        for (const rltest::AudioEvent &e : rltest::audioLog()) n += e.call == "PlaySound" && e.file == refused;
        return n;
    };
    rltest::clearAudioLog();
    for (int k = 0; k < fps * 2; k++) runFrame();
    EXPECT_EQ(countmsg("inventory max"), 1);
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(levels[0].itm.size(), 1u) << "the backpack stays on the floor";
    // Half a second away, and back on it: once more.
    movehero(spot.x + b4, spot.y);
    for (int k = 0; k < fps / 2 + 1; k++) runFrame();
    movehero(spot.x, spot.y);
    for (int k = 0; k < fps; k++) runFrame();
    EXPECT_EQ(countmsg("inventory max"), 2);
    EXPECT_EQ(refusals(), 2);
}

TEST(FloorArt, ASingleRolloIsTakenAndASecondGoesToTheBackpack) {
    freshrun();
    const int64_t hp = pl.hp;
    collectart(lay(art("rollo")));
    EXPECT_TRUE(rollo);
    EXPECT_EQ(pl.hp, hp + 1);
    EXPECT_EQ(countmsg("collected artifact rollo"), 1);
    collectart(lay(art("rollo")));
    EXPECT_EQ(invnunits("rollo"), 1);
    rollo = false;
}

void chestwith(std::vector<xitm> slots) {
    xchst c;
    c.slots = static_cast<int64_t>(slots.size());
    c.itm = std::move(slots);
    levels[0].chst.assign(1, c);
}

TEST(Chest, EachKindOfSlotGoesWhereItShould) {
    freshrun();
    upquik();
    upinven();
    xitm potion = art("hp potion full");
    ASSERT_FALSE(potion.nm.empty());
    potion.numof = 3;
    xitm xp = art("xp update");
    chestwith({xp, potion, art("gold"), art("garlic", 2)});
    const int64_t xp0 = pl.xp;
    collectfromchest(0, 0);
    EXPECT_GE(pl.xp - xp0, 200);
    EXPECT_LE(pl.xp - xp0, 400);
    EXPECT_TRUE(levels[0].chst[0].itm[0].nm.empty());
    // onto a free quick slot, then the next free one is named at once
    collectfromchest(0, 1);
    EXPECT_EQ(countmsg("collected hp potion full"), 1);
    ASSERT_NE(nxQuikNum, blankint);
    EXPECT_TRUE(pl.quik[static_cast<size_t>(nxQuikNum)].nm.empty());
    // a notquick item goes to the backpack
    collectfromchest(0, 2);
    EXPECT_EQ(invnunits("gold"), 1);
    for (const xitm &q : pl.quik) EXPECT_NE(q.nm, "gold");
    collectfromchest(0, 3);
    EXPECT_EQ(garlicnum, 2);
    for (const xitm &s : levels[0].chst[0].itm) EXPECT_TRUE(s.nm.empty());
}

TEST(Chest, EverythingFullRefusesOnceAndKeepsTheSlot) {
    freshrun();
    for (xitm &q : pl.quik) q = art("mana potion full");
    for (size_t i = 0; i < pl.quik.size(); i++) pl.quik[i].nm = "quick " + std::to_string(i);
    fillbackpack();
    upquik();
    chestwith({art("hp potion full")});
    for (int k = 0; k < 5; k++) collectfromchest(0, 0);
    EXPECT_EQ(countmsg("inventory full > drop, stack or use"), 1);
    EXPECT_EQ(levels[0].chst[0].itm[0].nm, "hp potion full");
    // a single artifact at its cap names the cap on every click
    garlicnum = garlicmax;
    chestwith({art("garlic")});
    for (int k = 0; k < 3; k++) collectfromchest(0, 0);
    EXPECT_EQ(countmsg("artifact > garlic > max"), 3);
    EXPECT_EQ(levels[0].chst[0].itm[0].numof, 1);
}

}  // namespace
