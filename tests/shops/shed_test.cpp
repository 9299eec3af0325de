// The weapon shed walked into from the camp and used by mouse or by pad:
// selecting a spare weapon, buying with exactly the price and one ore short,
// the shed's level gates, and a weapon taken to level 6.
#include <gtest/gtest.h>

#include "camp/camp.h"
#include "camp/shops.h"
#include "content/content.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "support.h"

namespace {

struct Shed : Camp, ::testing::WithParamInterface<Hand> {};

xweap level1(size_t kind) {
    xweap w = weap[kind];
    w.level = 1;
    w.dmg = w.origDMG;
    w.spec1 = w.spec2 = 0;
    return w;
}

}  // namespace

TEST_P(Shed, SellsLevelsUnderItsOreAndLevelRules) {
    const Hand how = GetParam();
    start();
    emptyall();
    const size_t shed = struc("weapon shed");
    base.lev[shed] = 1;
    pl.wp1 = level1(1);
    pl.wp2 = level1(2);
    pl.weaps.assign(3, xweap{});
    pl.weaps[1] = level1(5);  // place 3; places 2 and 4 are empty cells
    const int64_t orig = pl.weaps[1].origDMG;
    openshop("weapon shed", how == Hand::pad ? Walk::stick : Walk::keys);
    ASSERT_TRUE(weaponshedon);
    EXPECT_EQ(selnumWeap, 0);

    // Three cells side by side; the third is place 3.
    clickshop(weapcell(2, 3), how);
    EXPECT_EQ(selnumWeap, 3);

    // Exactly the price: bought; the row of level 2 is the first.
    storeItm[7] = item("lead", 12);
    pl.invn[4] = item("lead", 8);
    clearsounds();
    clickshop(shedrow(0), how);
    EXPECT_EQ(pl.weaps[1].level, 2);
    EXPECT_EQ(pl.weaps[1].dmg, orig + 1);
    EXPECT_EQ(countheld("lead"), 0);
    EXPECT_EQ(played(48), 1);
    EXPECT_GT(storetxT3, 0);
    EXPECT_EQ(pl.wp1.level, 1);

    // One ore short: the ore notice, nothing changes.
    storeItm[8] = item("bronze", 24);
    clearsounds();
    clickshop(shedrow(0), how);  // now level 3
    EXPECT_EQ(pl.weaps[1].level, 2);
    EXPECT_EQ(countheld("bronze"), 24);
    EXPECT_EQ(played(43), 1);
    EXPECT_GT(storetxT, 0);

    // The gate: level 4 needs a shed of level 2, and the ore is tested first.
    storeItm[9] = item("silver", 29);
    clickshop(shedrow(1), how);  // level 4
    EXPECT_GT(storetxT, 0);
    EXPECT_EQ(storetxT2, 0);
    storeItm[9].numof = 30;
    clearsounds();
    clickshop(shedrow(1), how);
    EXPECT_EQ(pl.weaps[1].level, 2);
    EXPECT_EQ(countheld("silver"), 30);
    EXPECT_EQ(played(43), 1);
    EXPECT_GT(storetxT2, 0);
    EXPECT_EQ(storetxT, 0);
    base.lev[shed] = 2;
    clickshop(shedrow(1), how);
    EXPECT_EQ(pl.weaps[1].level, 4);
    EXPECT_EQ(pl.weaps[1].dmg, orig + 3);
    EXPECT_EQ(countheld("silver"), 0);

    // Level 6 straight from 4 needs a shed of level 3; platinum only.
    storeItm[10] = item("platinum", 30);
    pl.invn[11] = item("platinum", 30);
    storeItm[11] = item("gold", 40);
    clickshop(shedrow(1), how);  // rows now: 5, 6
    EXPECT_EQ(pl.weaps[1].level, 4);
    EXPECT_GT(storetxT2, 0);
    base.lev[shed] = 3;
    clickshop(shedrow(1), how);
    const xweap &w = pl.weaps[1];
    EXPECT_EQ(w.level, 6);
    EXPECT_EQ(w.dmg, orig + 3);
    EXPECT_NE(w.spec1, 0);
    EXPECT_NE(w.spec2, 0);
    EXPECT_NE(w.spec1, w.spec2);
    EXPECT_EQ(countheld("platinum"), 10);
    EXPECT_EQ(countheld("gold"), 40);
    EXPECT_EQ(weapUpgTXT, std::string("+3 dmg") + specShedTxt[w.spec1] + specShedTxt[w.spec2]);
    // Two bonus markers on its cell, each a dark sprite under a light one.
    rltest::recordTextureDraws(true);
    rltest::textureDraws().clear();
    frame();
    int markers = 0;
    for (const rltest::TextureDraw &d : rltest::textureDraws())
        markers += d.source.x == etc[181].x && d.source.y == etc[181].y && d.source.width == etc[181].width;
    rltest::recordTextureDraws(false);
    EXPECT_EQ(markers, 4);
    // Max level: the row's place sells nothing.
    clearsounds();
    clickshop(shedrow(0), how);
    EXPECT_EQ(played(43) + played(48), 0);
    EXPECT_EQ(countheld("gold"), 40);

    clearsounds();
    if (how == Hand::pad) {
        button6();
    } else {
        clickshop(shopclosebox(), how);
    }
    EXPECT_FALSE(weaponshedon);
    EXPECT_EQ(played(41), 1);
}

INSTANTIATE_TEST_SUITE_P(Shops, Shed, ::testing::Values(Hand::mouse, Hand::pad));
