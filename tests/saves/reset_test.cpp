// The new-run reset: the run's state comes back as at a fresh start, and what
// belongs to the program run stays.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/saves.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// The run's state by name: the hero, the camp, the unlocks, the flags,
// counters and timers a run changes.
std::map<std::string, std::string> collectrunstate() {
    std::map<std::string, std::string> s;
// KEEP files each value under its own source text, so a failing comparison names the variable;
// std::to_string takes only numbers, so flags come out as "0" or "1" and containers go in by size.
#define KEEP(v) s[#v] = std::to_string(v)
    KEEP(levNumDis); KEEP(treasureroom); KEEP(bosson); KEEP(bosslevon); KEEP(weapstandon);
    KEEP(scopeon); KEEP(drillon); KEEP(telBase); KEEP(telCntr); KEEP(medikiton); KEEP(vineon); KEEP(vineon2);
    KEEP(vineRing); KEEP(thornson); KEEP(twin); KEEP(tesla); KEEP(purplerain); KEEP(frisbee); KEEP(mirror);
    KEEP(toxic); KEEP(feather); KEEP(cloak); KEEP(toaster); KEEP(noodles); KEEP(mappin); KEEP(chestpin);
    KEEP(umbrella); KEEP(icecrystal); KEEP(mrfrisbee); KEEP(spinna); KEEP(pyroball); KEEP(zombiehead);
    KEEP(batty); KEEP(landmine); KEEP(rollo);
    KEEP(shrimpnum); KEEP(basketballnum); KEEP(broccolinum); KEEP(garlicnum); KEEP(tenderisernum);
    KEEP(cleavernum); KEEP(deathbottlenum); KEEP(gascannum); KEEP(beartrapnum); KEEP(toiletpapernum);
    KEEP(teslacount); KEEP(purpleraincount); KEEP(frisbeecount); KEEP(beltnum); KEEP(beltAtk);
    KEEP(throwingknifenum); KEEP(magicianshatnum); KEEP(pearlnum); KEEP(lightbulbnum); KEEP(mugnum);
    KEEP(teanum); KEEP(ninjanum); KEEP(ovenglovenum); KEEP(poisongasCount); KEEP(medikitnum);
    KEEP(sneakersnum); KEEP(weaponcasenum); KEEP(spacehelmetnum); KEEP(zombienum); KEEP(flamingonum);
    KEEP(gasmasknum);
    KEEP(watchT); KEEP(scopeT); KEEP(slugT); KEEP(pistolT); KEEP(turtleT); KEEP(sodaT); KEEP(icecreamT);
    KEEP(gasT); KEEP(bloodT); KEEP(icelollyT); KEEP(intangibleT); KEEP(teleportT); KEEP(inflictT);
    KEEP(powerT); KEEP(steroidsT); KEEP(reviveT); KEEP(beartrapT); KEEP(quailT); KEEP(teslaT);
    KEEP(purplerainT); KEEP(frisbeeT); KEEP(beetrootT); KEEP(cloakT); KEEP(flamingoT); KEEP(orangeT);
    KEEP(tvT); KEEP(lollipopT); KEEP(honeycombT); KEEP(eggsT); KEEP(gasmaskT); KEEP(psychedelicsT);
    KEEP(bootsT); KEEP(fartT); KEEP(teleportPauseT); KEEP(exitPauseT); KEEP(saltT); KEEP(icecrystalT); KEEP(mrfrisbeeT);
    KEEP(spinnaT); KEEP(spinnaT2); KEEP(pyroballT); KEEP(landmineT);
    KEEP(inchest); KEEP(inchestslot); KEEP(unlockNum);
    KEEP(pl.hp); KEEP(pl.hpmax); KEEP(pl.mana); KEEP(pl.manamax); KEEP(pl.xp); KEEP(pl.weapmax);
    KEEP(pl.gameover); KEEP(pl.invn.size()); KEEP(pl.quik.size()); KEEP(pl.art.size()); KEEP(pl.weaps.size());
    KEEP(stats.str); KEEP(stats.luk); KEEP(stats.dex); KEEP(stats.int_); KEEP(stats.per); KEEP(stats.crit);
    KEEP(bosskillist.size()); KEEP(base.nm.size());
#undef KEEP
    // Names and lists are joined as text, one name and a comma per entry, so the order and the
    // contents count and not only the sizes.
    s["pl.wp1"] = pl.wp1.nm;
    s["pl.wp2"] = pl.wp2.nm;
    for (const xitm &it : pl.invn) s["pl.invn"] += it.nm + ",";
    for (const xitm &it : pl.quik) s["pl.quik"] += it.nm + ",";
    // Each camp entry becomes its name followed by "+" when unlocked or "-" when locked, in the
    // order base.nm holds them.
    for (size_t k = 0; k < base.nm.size(); k++) s["base"] += base.nm[k] + (base.unlock[k] ? "+" : "-");
    // One digit per item row in itmlist order: rows locked, unlocked, locked give "010".
    for (const xitm &row : itmlist) s["unlok"] += row.unlok ? "1" : "0";
    for (const xitm &it : crateitm) s["crateitm"] += it.nm + ",";
    return s;
}

// Returns a copy of the first row with this name; a name that matches no row gives a default xitm
// rather than failing.
xitm findkind(const std::string &nm) {
    for (const xitm &row : itmlist)
        if (row.nm == nm) return row;
    return {};
}

// A run well under way: possessions, artifacts, timers, unlocks, a map used.
void playarun() {
    // Each change moves a value the tests compare after reset away from where a fresh start leaves
    // it.
    pl.xp = 900;
    pl.hp = 2;
    pl.gameover = true;
    pl.invn[3] = findkind("scrap");
    pl.quik[1] = findkind("hp potion quarter");
    pl.weaps.resize(2);
    pl.art.push_back(findkind("noodles"));
    stats.str = 5;
    for (xitm &row : itmlist) row.unlok = true;
    upunlocks();
    mirror = twin = drillon = noodles = mappin = icecrystal = rollo = batty = vineon = scopeon = true;
    shrimpnum = beltnum = lightbulbnum = teanum = beltAtk = poisongasCount = 3;
    // A fresh start gives 4 and reset gives 0; 9 differs from both, so either outcome shows.
    candycanenum = 9;
    slugT = gasT = bloodT = steroidsT = spinnaT2 = landmineT = scopeT = 50;
    exitPauseT = 7;
    teleportPauseT = 5;  // the hero left the pad in the middle of its count
    treasureroom = true;
    weapstandon = false;
    inchest = inchestslot = true;
    bosskillist = {1, 2};
    for (size_t k = 0; k < base.unlock.size(); k++) base.unlock[k] = true;
}

// Only this track plays.
void expectonlytrack(int64_t row) {
    // Track k must play exactly when k equals row: with row 2 and three tracks that is false,
    // false, true.
    for (size_t k = 0; k < music.size(); k++)
        EXPECT_EQ(rltest::musicPlaying(music[k]), static_cast<int64_t>(k) == row) << "track " << k;
    EXPECT_EQ(currentMusic, row);
}

struct Reset : ::testing::Test {
    void SetUp() override {
        // Stopping and starting again gives each test a fresh game; releaseAll drops any input the
        // test double still holds, and the fixed seed makes every level build the same.
        stopGame();
        rltest::releaseAll();
        seedrand(20261214);
        testing::internal::CaptureStdout();  // the slot files' reading errors
        startGame();
        testing::internal::GetCapturedStdout();
    }
};

}  // namespace

TEST_F(Reset, RunStateEqualsAFreshStartsButForCandyCanes) {
    // Taken right after start, so it is what a fresh start looks like.
    const auto fresh = collectrunstate();
    // Candy canes are not in the map and are the one value reset must not bring back to the fresh
    // start's, so the fresh count is pinned here.
    ASSERT_EQ(candycanenum, 4);
    playarun();
    reset();
    const auto after = collectrunstate();
    // Keys come from the fresh snapshot; a list key exists only when its list has entries, so one
    // missing after reset makes at() throw and the test fail.
    for (const auto &[name, value] : fresh) EXPECT_EQ(after.at(name), value) << name;
    EXPECT_EQ(candycanenum, 0);
    EXPECT_TRUE(bosskillist.empty());
    expectonlytrack(2);
}

TEST_F(Reset, KeepsWhatBelongsToTheProgramRun) {
    // Reset must keep the store room's state either way, together with the camp entry that goes
    // with it.
    for (const bool unlocked : {true, false}) {
        SCOPED_TRACE(unlocked ? "store room unlocked" : "store room locked");
        // Values belonging to the program run are set to unusual values before the run, so a reset
        // that touched them would show.
        storeItm.assign(kStoreSlots, xitm{});
        storeItm[4] = findkind("scrap");
        storeItm[4].numof = 12;
        storeunlocked = unlocked;
        currentSave = 3;
        bosskey1 = bosskey2 = true;
        mushroomTimer = 5;
        msg = {{"a line", RED}};
        saveT = 33;
        volume = 7;
        playarun();
        reset();
        EXPECT_EQ(storeItm[4].numof, 12);
        EXPECT_EQ(storeunlocked, unlocked);
        // The camp entry is found by name, and its unlock flag must follow storeunlocked.
        bool roomunlocked = false;
        for (size_t k = 0; k < base.nm.size(); k++)
            if (base.nm[k] == "store room") roomunlocked = base.unlock[k];
        EXPECT_EQ(roomunlocked, unlocked);
        EXPECT_EQ(currentSave, 3);
        EXPECT_TRUE(bosskey1 && bosskey2);
        EXPECT_GE(mushroomTimer, 5);  // the level build grows it, nothing sets it back
        EXPECT_EQ(saveT, 33);
        EXPECT_EQ(volume, 7);
        // a map used before the end does not carry over
        EXPECT_FALSE(treasureroom);
        EXPECT_EQ(levNumDis, 1);
    }
    // Cleared after the loop, so tests run later in the same process do not start with both keys
    // held.
    bosskey1 = bosskey2 = false;
}

TEST_F(Reset, FiveKindsUnlockedAndTheCratePoolMatches) {
    playarun();
    reset();
    // Collects the unlocked rows in itmlist order and, from those without nocrate, the crate pool
    // it expects.
    std::vector<std::string> unlocked;
    std::string pool;
    for (const xitm &row : itmlist) {
        if (!row.unlok) continue;
        unlocked.push_back(row.nm);
        if (!row.nocrate) pool += row.nm + ",";
    }
    // Compared through the rows' names, so the test does not depend on what the items are called.
    EXPECT_EQ(unlocked, (std::vector<std::string>{itmlist[2].nm, itmlist[5].nm, itmlist[8].nm, itmlist[11].nm,
                                                  itmlist[43].nm}));
    std::string got;
    for (const xitm &it : crateitm) got += it.nm + ",";
    // The crate list must hold exactly the pool's names, in the same order.
    EXPECT_EQ(got, pool);
    // unlockNum counts the crate list's entries.
    EXPECT_EQ(unlockNum, static_cast<int64_t>(crateitm.size()));
}

TEST_F(Reset, DuringABossFightTheLevelBuildLeavesTheBossLevel) {
    levNumDis = 10;
    // Level 10 builds a boss level, so the run is in a boss fight with the boss track (1) playing
    // before reset.
    makelevel();
    ASSERT_TRUE(bosson);
    ASSERT_EQ(currentMusic, 1);
    playarun();
    treasureroom = false;
    reset();
    // Reset leaves the boss level for level 1 with an empty boss list, and the music goes back to
    // track 2, as in the first test.
    EXPECT_FALSE(bosson);
    EXPECT_FALSE(bosslevon);
    EXPECT_EQ(levNumDis, 1);
    EXPECT_TRUE(bosskillist.empty());
    expectonlytrack(2);
}
