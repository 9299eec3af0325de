// Random use of every shop and the camp's purchases over many seeds.
#include <gtest/gtest.h>

#include "property.h"
#include "support.h"

TEST_F(Camp, RandomShoppingOnlyEverMakesWholePurchases) {
    xshopsrun total;
    for (uint64_t seed = 1; seed <= 16; seed++) {
        start(1920, seed % 3 ? 1080 : 1440, seed);
        const xshopsrun r = runshopsproperty(seed, 4000);
        total.brews += r.brews;
        total.upgrades += r.upgrades;
        total.unlocks += r.unlocks;
        total.campbuys += r.campbuys;
        TearDown();
    }
    // The run reaches every kind of purchase.
    EXPECT_GT(total.brews, 5);
    EXPECT_GT(total.upgrades, 5);
    EXPECT_GT(total.unlocks, 5);
    EXPECT_GT(total.campbuys, 2);
    std::printf("brews %d upgrades %d unlocks %d camp purchases %d\n", total.brews, total.upgrades, total.unlocks,
                total.campbuys);
}
