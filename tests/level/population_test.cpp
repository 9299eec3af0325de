// The enemies of a regular level: how many by level and boss keys, their hit
// points against the hero's strength and best weapon, and their hit boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

// The fixture saves the best weapon damage and the hero's strength when it is built. TearDown puts
// both back, clears the three boss keys and calls freshrun, so values a case sets do not carry
// into later tests.
struct Population : ::testing::Test {
    const int64_t weapdmg = maxWeapDmg;
    const int64_t str = stats.str;
    void TearDown() override {
        maxWeapDmg = weapdmg;
        stats.str = str;
        bosskey1 = bosskey2 = bosskey3 = false;
        freshrun();
    }
};

// The enemies made afresh into the standing level as display level `lev`.
const std::vector<xenm> &populate(int64_t lev, uint64_t seed) {
    x1scr &l = levels[levNum];
    // Clearing enm and resetting enNum first keeps one seed's enemies from piling onto the last
    // one's.
    l.enm.clear();
    l.enNum = 0;
    levNumDis = lev;
    // Seeding just before makeenemies gives each seed the same enemies on every run, so the counts
    // and hit points below can be checked exactly.
    seedrand(seed);
    makeenemies();
    makenemcollisrecs();
    return l.enm;
}

const xenm &row(const std::string &nm) {
    for (const xenm &e : enmlist)
        if (e.nm == nm) return e;
    // A missing name is reported, but enmlist[0] is still returned so the caller's comparison can
    // go on.
    ADD_FAILURE() << "no catalogue row " << nm;
    return enmlist[0];
}

}  // namespace

TEST_F(Population, CountsCoverTheirRangesByLevelAndKeys) {
    struct Case {
        int64_t lev;
        bool k1, k2, k3;
        int64_t lo, hi;
    } cases[] = {
        {1, false, false, false, 10, 15}, {3, true, false, false, 10, 15},  // key 1 adds none
        {4, false, false, false, 15, 20}, {6, false, false, false, 15, 20}, {7, false, false, false, 20, 25},
        {9, false, false, false, 20, 25}, {10, false, false, false, 30, 35}, {2, false, true, false, 11, 18},
        {10, false, true, false, 31, 38}, {10, true, true, true, 32, 41},   {5, false, false, true, 16, 23},
    };
    // The level is built once; each seed only replaces its enemies.
    buildafter(5, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.lev) + " keys " + std::to_string(c.k1) + std::to_string(c.k2) +
                     std::to_string(c.k3));
        bosskey1 = c.k1;
        bosskey2 = c.k2;
        bosskey3 = c.k3;
        // lo starts above any expected count and hi at zero, so the first seed sets both. Over 300
        // seeds the extremes must land exactly on the range ends. For example, level 2 with key 2
        // gives 11 to 18, one to three more than the 10 to 15 of keys off.
        int64_t lo = 1000, hi = 0;
        for (uint64_t seed = 0; seed < 300; seed++) {
            const int64_t n = static_cast<int64_t>(populate(c.lev, seed).size());
            // The stored count must agree with the list itself for every seed.
            EXPECT_EQ(levels[levNum].enNum, n);
            lo = std::min(lo, n);
            hi = std::max(hi, n);
        }
        EXPECT_EQ(lo, c.lo);
        EXPECT_EQ(hi, c.hi);
    }
}

TEST_F(Population, HitPointsGrowWithTheBestWeaponAndStrength) {
    struct Case {
        int64_t dmg, str, bonus;
    } cases[] = {
        {2, 1, 0}, {3, 1, 1}, {4, 1, 2},  {5, 5, 7},  {6, 2, 5}, {7, 3, 6},
        {8, 4, 11}, {12, 1, 7}, {13, 1, 0}, {13, 5, 5}, {0, 0, 0}, {1, 6, 0},
    };
    buildafter(5, 4);
    bosskey2 = true;  // every kind can come
    for (const Case &c : cases) {
        SCOPED_TRACE("damage " + std::to_string(c.dmg) + " strength " + std::to_string(c.str));
        maxWeapDmg = c.dmg;
        stats.str = c.str;
        // Each case gets its own seed, for example damage 5 and strength 5 use seed 55.
        for (const xenm &e : populate(10, static_cast<uint64_t>(c.dmg * 10 + c.str))) {
            // Every enemy gets the same bonus over its catalogue row. For example, damage 4 with
            // strength 1 adds 2, and damage 13 with strength 1 adds nothing.
            EXPECT_EQ(e.hpmax, row(e.nm).hpmax + c.bonus) << e.nm;
            // Each enemy starts at full health.
            EXPECT_EQ(e.hp, e.hpmax) << e.nm;
        }
    }
}

TEST_F(Population, HitBoxesFollowTheKind) {
    // An enemy at (100, 200), 32 square; a marked awareness box shows where
    // the kind keeps the one it had.
    const Rectangle marked{1, 2, 3, 4};
    struct Case {
        const char *nm;
        Rectangle crec, carec;
    } cases[] = {
        {"bluespike", {104, 204, 24, 24}, marked},
        {"crocodile", {100, 218.67f, 32, 13.33f}, {-28, 218.67f, 288, 13.33f}},
        {"ghost", {104, 204, 24, 24}, {4, 104, 224, 224}},
        {"carrot", {104, 200, 24, 32}, {-28, 72, 288, 288}},
        {"robot", {108, 216, 16, 16}, {-52, 56, 336, 336}},
        {"greenpig", {110.67f, 214.67f, 10.67f, 10.67f}, marked},
        {"bush", {108, 208, 16, 24}, {-28, 72, 288, 288}},
        {"redeye", {100, 208, 32, 24}, marked},
        {"blackdot", {100, 200, 32, 32}, marked},
        {"spike", {100, 200, 32, 32}, marked},
    };
    for (const Case &c : cases) expecthitboxes(c.nm, marked, c.crec, c.carec);

    // In a built level every crocodile watches a band b4 to each side of its body.
    buildafter(5, 5);
    bosskey1 = true;
    int64_t crocodiles = 0;
    for (uint64_t seed = 0; seed < 20; seed++) {
        for (const xenm &e : populate(8, seed)) {
            if (e.nm != "crocodile") continue;
            crocodiles++;
            // In the table above, a crocodile body at x 100 and width 32 gets an awareness box at
            // -28 and width 288.
            EXPECT_TRUE(samerec(e.carec, {e.crec.x - b4, e.crec.y, e.crec.width + b8, e.crec.height}));
            // The body is the lower 5/12 of the enemy. For a 32 high enemy at y 200, that is 200 +
            // 32*7/12 = 218.67 and height 13.33.
            EXPECT_TRUE(samerec(e.crec, {e.rec.x, e.rec.y + e.rec.height * 7 / 12, e.rec.width, e.rec.height * 5 / 12}));
        }
    }
    // This guards against the loop having checked no crocodile at all.
    EXPECT_GT(crocodiles, 0);
}
