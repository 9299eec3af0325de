// The apothecary walked into from the camp and used by mouse or by pad:
// brewing with enough stock, with too little, below the apothecary's level,
// and the click gate after a brew.
#include <gtest/gtest.h>

#include <string>

#include "camp/camp.h"
#include "camp/shops.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "support.h"

namespace {

struct Apothecary : Camp, ::testing::WithParamInterface<Hand> {};

int64_t held(const char *nm) { return countheld(nm); }

}  // namespace

TEST_P(Apothecary, BrewsUnderItsStockAndLevelRules) {
    const Hand how = GetParam();
    start();
    emptyall();
    storeunlocked = true;
    base.lev[struc("apothecary")] = 1;
    // hp potion quarter: 10 topaz and 10 rubelite, split over both places;
    // a stack of mushrooms in a quick slot is neither counted nor paid.
    storeItm[4] = item("topaz mushroom", 6);
    pl.invn[2] = item("topaz mushroom", 7);
    storeItm[5] = item("rubelite mushroom", 10);
    pl.invn[9] = item("hp potion quarter", 2);
    storeItm[0] = item("scroll paper", 10);
    pl.invn[3] = item("scroll ink", 12);
    openshop("apothecary", how == Hand::pad ? Walk::stick : Walk::keys);
    ASSERT_TRUE(apothercaryon);
    pl.quik[1] = item("topaz mushroom", 50);
    frame(2);

    clearsounds();
    clickshop(potioncell(2), how);
    EXPECT_EQ(apothTxt, "created hp potion quarter");
    EXPECT_EQ(played(48), 1);
    EXPECT_EQ(pl.quik[0].nm, "hp potion quarter") << "the first free quick slot wins";
    EXPECT_EQ(pl.invn[9].numof, 2);
    EXPECT_EQ(held("topaz mushroom"), 3);
    EXPECT_TRUE(storeItm[4].nm.empty());
    EXPECT_EQ(held("rubelite mushroom"), 0);
    EXPECT_EQ(pl.quik[1].numof, 50);
    EXPECT_GT(clickT, 0);

    // Too little: the mushroom text, nothing paid, and no gate started.
    frame(25);
    clearsounds();
    clickshop(potioncell(2), how);
    EXPECT_EQ(apothTxt, "not enough mushrooms > continue exploring or use mushroom patch");
    EXPECT_EQ(played(43), 1);
    EXPECT_EQ(held("topaz mushroom"), 3);
    EXPECT_EQ(unitsall("hp potion quarter"), 3);
    EXPECT_EQ(clickT, 0);

    // Below the level: armor potion full needs level 3. Short of stock as
    // well, the stock text wins.
    size_t slot = 10;
    for (const char *m : mushroomNames) pl.invn[slot++] = item(m, 29);
    clickshop(potioncell(15), how);
    EXPECT_EQ(apothTxt, "not enough mushrooms > continue exploring or use mushroom patch");
    for (size_t k = 10; k < 16; k++) pl.invn[k].numof = 30;
    clearsounds();
    clickshop(potioncell(15), how);
    EXPECT_EQ(apothTxt, "structure not required level > upgrade with scrap");
    EXPECT_EQ(played(43), 1);
    EXPECT_EQ(held("jade mushroom"), 30);
    base.lev[struc("apothecary")] = 3;
    clickshop(potioncell(15), how);
    EXPECT_EQ(apothTxt, "created armor potion full");
    EXPECT_EQ(held("jade mushroom"), 0);
    EXPECT_EQ(held("topaz mushroom"), 3);  // 3 + 30 held, 30 paid
    EXPECT_EQ(pl.quik[2].nm, "armor potion full");

    // Scrolls: intangibility at any level, power refused below level 3.
    base.lev[struc("apothecary")] = 2;
    frame(25);
    clickshop(scrollcell(2), how);
    EXPECT_EQ(apothTxt, "created scroll of intangibility");
    EXPECT_EQ(held("scroll paper"), 0);
    EXPECT_EQ(held("scroll ink"), 2);
    frame(25);
    clickshop(scrollcell(2), how);
    EXPECT_EQ(apothTxt, "not enough scroll components > continue exploring");
    storeItm[0] = item("scroll paper", 40);
    pl.invn[3] = item("scroll ink", 40);
    clickshop(scrollcell(7), how);
    EXPECT_EQ(apothTxt, "structure not required level > upgrade with scrap");
    EXPECT_EQ(held("scroll paper"), 40);

    // A brew gates the next click for a third of a second.
    base.lev[struc("apothecary")] = 3;
    frame(25);
    clickshop(scrollcell(7), how);
    EXPECT_EQ(apothTxt, "created scroll of power");
    storeItm[0] = item("scroll paper", 10);
    pl.invn[3] = item("scroll ink", 10);
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = how == Hand::mouse;
    rltest::live().padButtons[GAMEPAD_BUTTON_RIGHT_FACE_DOWN] = how == Hand::pad;
    if (how == Hand::mouse) rltest::live().mouse = GetWorldToScreen2D(scrollcell(5), camStrucs);
    frame(2);
    release();
    frame();
    EXPECT_EQ(apothTxt, "created scroll of power") << "the click under the gate is ignored";

    clearsounds();
    if (how == Hand::pad) {
        button6();
    } else {
        clickshop(shopclosebox(), how);
    }
    EXPECT_FALSE(apothercaryon);
    EXPECT_EQ(played(41), 1);
    frame(2);
    EXPECT_TRUE(baseon);
}

INSTANTIATE_TEST_SUITE_P(Shops, Apothecary, ::testing::Values(Hand::mouse, Hand::pad));
