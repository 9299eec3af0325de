// A bought weapon level: damage, specials, the gain in words and the ore
// taken, called directly on a started game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/shops.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

// Each test starts from start() and then emptyall(), so the only ore the upgrade can find is the
// ore the test places.
struct Upgrade : Camp {
    void SetUp() override {
        start();
        emptyall();
    }
};

// Builds a test weapon from catalogue row 3 at the given level, with damage 4 plus one per level
// above 1, capped at plus 3. For example, level 2 gives 5, level 4 gives 7, and levels 5 and 6
// also give 7.
xweap weapon(int64_t level, int64_t spec1 = 0, int64_t spec2 = 0) {
    xweap w = weap[3];
    w.origDMG = 4;
    w.dmg = 4 + (level - 1 < 3 ? level - 1 : 3);
    w.level = level;
    w.spec1 = spec1;
    w.spec2 = spec2;
    return w;
}

// The gain text expected at levels 5 and 6 is "+3 dmg" followed by the shed texts of special a and
// then special b. With b left at 0, specShedTxt[0] is appended.
std::string spectext(int64_t a, int64_t b = 0) { return std::string("+3 dmg") + specShedTxt[a] + specShedTxt[b]; }

}  // namespace

// Each case raises pl.wp2 from one level to another and expects damage of 4 plus (to - 1), capped
// at 7, whatever the starting level. Going from 2 to 4 still gives 7, not 5 + 2. Only the target
// level's ore is charged: 20 lead for level 2, 25 bronze for 3 and 30 silver for 4. The gold
// beside it stays at 100.
TEST_F(Upgrade, LevelsDamageAndTexts) {
    const struct {
        int64_t from, to, dmg;
        const char *text, *ore;
        int64_t price;
    } cases[] = {
        {1, 2, 5, "+1 dmg", "lead", 20},   {1, 3, 6, "+2 dmg", "bronze", 25}, {1, 4, 7, "+3 dmg", "silver", 30},
        {2, 4, 7, "+3 dmg", "silver", 30}, {3, 4, 7, "+3 dmg", "silver", 30},
    };
    for (const auto &c : cases) {
        emptyall();
        pl.wp2 = weapon(c.from);
        storeItm[0] = item(c.ore, 100);
        storeItm[1] = item("gold", 100);
        clearsounds();
        // Slot 1 selects pl.wp2; the assertions below read that weapon.
        upWeapon(1, c.to);
        EXPECT_EQ(pl.wp2.level, c.to);
        EXPECT_EQ(pl.wp2.dmg, c.dmg) << "never cumulative: " << c.from << " to " << c.to;
        EXPECT_EQ(weapUpgTXT, c.text);
        EXPECT_EQ(pl.wp2.spec1, 0);
        EXPECT_EQ(pl.wp2.spec2, 0);
        EXPECT_EQ(storeItm[0].numof, 100 - c.price) << c.ore;
        EXPECT_EQ(storeItm[1].numof, 100) << "skipped levels are not charged";
        // clearsounds() before the call makes this a per-purchase count, so exactly one play of
        // sound 48 is expected.
        EXPECT_EQ(played(48), 1);
    }
}

TEST_F(Upgrade, SpecialsOfLevelsFiveAndSix) {
    // Four default weapons make index 2 exist; upWeapon(4, ...) is then checked against
    // pl.weaps[2].
    pl.weaps.assign(4, xweap{});
    for (uint64_t seed = 1; seed <= 60; seed++) {
        seedrand(seed);
        // Both stocks are refilled on every seed, so the totals checked after the loop reflect
        // only the last seed's three purchases.
        storeItm[0] = item("platinum", 500);
        storeItm[1] = item("gold", 500);
        // 1 to 6 at once: both drawn, spec1 first, different.
        pl.weaps[2] = weapon(1);
        // Jumping from 1 to 6 must draw both specials in 1..11, with spec1 differing from spec2.
        upWeapon(4, 6);
        const xweap &w = pl.weaps[2];
        EXPECT_EQ(w.level, 6);
        EXPECT_EQ(w.dmg, 7);
        EXPECT_GE(w.spec1, 1);
        EXPECT_LE(w.spec1, 11);
        EXPECT_GE(w.spec2, 1);
        EXPECT_LE(w.spec2, 11);
        EXPECT_NE(w.spec1, w.spec2);
        EXPECT_EQ(weapUpgTXT, spectext(w.spec1, w.spec2));
        // 5 to 6 keeps the first special.
        pl.wp1 = weapon(5, 7);
        // From 5 to 6, the existing spec1 of 7 is kept and only spec2 is drawn, and it must not
        // repeat 7.
        upWeapon(0, 6);
        EXPECT_EQ(pl.wp1.spec1, 7);
        EXPECT_NE(pl.wp1.spec2, 7);
        EXPECT_EQ(weapUpgTXT, spectext(7, pl.wp1.spec2));
        // Level 5 draws anew over an earlier special.
        pl.wp1 = weapon(4, 7);
        // From 4 to 5, the old spec1 is replaced by a fresh draw, and the text names only that one
        // special.
        upWeapon(0, 5);
        EXPECT_GE(pl.wp1.spec1, 1);
        EXPECT_LE(pl.wp1.spec1, 11);
        EXPECT_EQ(weapUpgTXT, spectext(pl.wp1.spec1));
    }
    // The last seed charged level 6 twice, at 50 platinum each, and level 5 once, at 40 gold: 500
    // - 100 platinum and 500 - 40 gold remain.
    EXPECT_EQ(storeItm[1].numof, 500 - 40);
    EXPECT_EQ(storeItm[0].numof, 500 - 100);
    // Over the seeds, a level-5 draw is not stuck on the old special.
    int changed = 0;
    for (uint64_t seed = 1; seed <= 30; seed++) {
        seedrand(seed);
        pl.wp1 = weapon(4, 7);
        // Exactly 40 gold, the level-5 price, is given each time.
        storeItm[1] = item("gold", 40);
        upWeapon(0, 5);
        changed += pl.wp1.spec1 != 7;
    }
    // More than 20 of 30 draws must differ from 7, so the new draw is not a copy of the old
    // special.
    EXPECT_GT(changed, 20);
}

// Ore is taken from store-room slots in ascending order, then from backpack slots, and stops once
// the price is met. In the first case, 50 platinum comes from slot 2 (10) and slot 9 (40 of 60,
// leaving 20), and the pack is untouched. When stock is short, everything found is taken and the
// level is still granted.
TEST_F(Upgrade, OreIsTakenFromTheStoreRoomFirstAndStopsOncePaid) {
    const struct {
        const char *what;
        int64_t to;
        const char *ore;
        std::vector<std::pair<size_t, int64_t>> store, pack, storeAfter, packAfter;
    } cases[] = {
        {"a short first stack, then a later one", 6, "platinum", {{2, 10}, {9, 60}}, {{0, 20}},
         {{2, 0}, {9, 20}}, {{0, 20}}},
        {"the store room short, two pack stacks", 2, "lead", {{0, 15}}, {{1, 10}, {4, 10}}, {{0, 0}},
         {{1, 5}, {4, 10}}},
        {"an exact stack, later ones untouched", 3, "bronze", {{5, 25}, {6, 25}}, {{0, 25}},
         {{5, 0}, {6, 25}}, {{0, 25}}},
        {"two gold stacks of 50", 5, "gold", {{0, 50}, {1, 50}}, {}, {{0, 10}, {1, 50}}, {}},
        {"too little: all of it, level granted", 4, "silver", {{0, 10}}, {{3, 5}}, {{0, 0}}, {{3, 0}}},
    };
    for (const auto &c : cases) {
        emptyall();
        // A target of 6 starts from level 4 and any other target starts from level 1. Only the
        // target level is charged, so the starting level does not change the price.
        pl.wp1 = weapon(c.to - 1 > 4 ? 4 : 1);
        for (const auto &[slot, n] : c.store) storeItm[slot] = item(c.ore, n);
        for (const auto &[slot, n] : c.pack) pl.invn[slot] = item(c.ore, n);
        // When the case's ore is silver, slot 30 holds the same ore and may be spent. The check on
        // slot 30 is therefore made only for other ores.
        storeItm[30] = item("silver", 7);
        // The quick slot holds 99 of the same ore and must still hold 99 afterwards.
        pl.quik[0] = item(c.ore, 99);
        upWeapon(0, c.to);
        EXPECT_EQ(pl.wp1.level, c.to) << c.what;
        for (const auto &[slot, n] : c.storeAfter) EXPECT_EQ(storeItm[slot].numof, n) << c.what << " store " << slot;
        for (const auto &[slot, n] : c.packAfter) EXPECT_EQ(pl.invn[slot].numof, n) << c.what << " pack " << slot;
        EXPECT_EQ(pl.quik[0].numof, 99) << c.what;
        if (std::string(c.ore) != "silver") {
            EXPECT_EQ(storeItm[30].numof, 7) << c.what << ": another ore";
        }
    }
}
