// The store room in the real loop: walked into from the camp, items moved
// both ways by mouse and by the stick cursor and pad, the buttons, every menu
// entry and the info view, the refusals, and the sequences that once left a
// menu pointing at the wrong slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/shops.h"
#include "camp/store.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/items.h"
#include "items/timers.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "store_support.h"
#include "ui/ui.h"

namespace {

void settle() { frame(25); }

struct Flow : Store, ::testing::WithParamInterface<Ptr> {};

// Stocks both lists, then moves items each way, presses the three buttons,
// and runs every entry of both menus and the info view with one pointer.
TEST_P(Flow, ItemsBothWaysButtonsMenusAndTheInfoView) {
    const Ptr how = GetParam();
    open();
    emptyall();
    pl.invn[0] = item("hp potion full", 2);
    pl.invn[1] = item("lead", 3);
    pl.quik[0] = item("mana potion full");
    storeItm[0] = item("gold", 4);
    storeItm[1] = item("garlic", 3);
    storeItm[2] = item("dice");
    storeItm[3] = item("mana potion full", 2);
    upinven();
    frame();
    const xstorelayout l = lay();
    const auto total = allunits();

    // The hovered item names itself on the message line.
    aim(l.storeCells[0], how);
    frame();
    EXPECT_EQ(storemenu.txt, "gold");
    EXPECT_EQ(storetxT, 2 * fps);

    clearsounds();
    clickat(l.invCells[1], how);
    EXPECT_TRUE(pl.invn[1].nm.empty());
    EXPECT_EQ(storeItm[4].nm, "lead");
    clickat(l.quikCells[0], how);
    EXPECT_TRUE(pl.quik[0].nm.empty());
    EXPECT_EQ(storeItm[3].numof, 3) << "onto the store's stack of its name";
    EXPECT_EQ(played(18), 2);

    clickat(l.storeCells[0], how);  // gold: the first empty backpack slot
    EXPECT_EQ(pl.invn[1].nm, "gold");
    EXPECT_EQ(pl.invn[1].numof, 4);
    clickat(l.storeCells[3], how);  // mana potions: the empty quick slot
    EXPECT_EQ(pl.quik[0].numof, 3);
    clickat(l.storeCells[1], how);  // garlic: applied at once
    EXPECT_EQ(garlicnum, 3);
    clickat(l.storeCells[2], how);  // dice: through the backpack into luck
    EXPECT_EQ(stats.luk, 2);
    EXPECT_EQ(played(74), 1);
    EXPECT_EQ(allunits(), total);

    // Store all empties the backpack; the quick row stays.
    clickat(l.storeAll, how);
    for (const xitm &s : pl.invn) EXPECT_TRUE(s.nm.empty());
    EXPECT_EQ(pl.quik[0].numof, 3);
    EXPECT_EQ(allunits(), total);

    // Stack and pack.
    storeItm[60] = item("gold", 2);
    storeItm[70] = item("lead", 1);
    settle();
    clickat(l.stack, how);
    EXPECT_TRUE(storeItm[60].nm.empty());
    EXPECT_TRUE(storeItm[70].nm.empty());
    settle();
    clickat(l.pack, how);
    size_t filled = 0;
    while (filled < storeItm.size() && !storeItm[filled].nm.empty()) filled++;
    for (size_t i = filled; i < storeItm.size(); i++) EXPECT_TRUE(storeItm[i].nm.empty()) << i;

    // The store menu of a stack: three entries; split, then scrap.
    storeItm[10] = item("bronze", 7);
    settle();
    rclickat(l.storeCells[10], how);
    ASSERT_TRUE(inMenuOn);
    EXPECT_FALSE(inMenuOn2);
    EXPECT_EQ(storemenu.rec.height, 132);
    clickat(entry(2), how);
    EXPECT_FALSE(inMenuOn);
    EXPECT_EQ(storeItm[10].numof, 3);
    EXPECT_EQ(storeItm[filled].numof, 4) << "the first free store slot";
    settle();
    rclickat(l.storeCells[filled], how);
    ASSERT_TRUE(inMenuOn);
    clickat(entry(1), how);
    EXPECT_EQ(storeItm[filled].nm, "scrap");
    EXPECT_EQ(storeItm[filled].numof, 4);
    EXPECT_EQ(units("bronze"), 3);

    // The backpack menu of a single item: two entries, 100 high; info, then
    // out by a right click; the close box waits out the view's timer.
    pl.invn[5] = item("map");
    settle();
    rclickat(l.invCells[5], how);
    ASSERT_TRUE(inMenuOn2);
    EXPECT_EQ(storemenu.rec.height, 100);
    clickat(entry(0), how);
    EXPECT_TRUE(invenInfo);
    aim(l.close, how);
    clearsounds();
    press(false, how);
    EXPECT_FALSE(invenInfo);
    EXPECT_FALSE(inMenuOn2);
    EXPECT_EQ(played(41), 0);
    EXPECT_GT(storemenu.infoT, 0);
    press(true, how);
    EXPECT_TRUE(storeon) << "the close box waits for the info view's timer";

    // Info again, out by its own close box.
    settle();
    frame(40);
    rclickat(l.invCells[5], how);
    ASSERT_TRUE(inMenuOn2);
    clickat(entry(0), how);
    ASSERT_TRUE(invenInfo);
    const float side = (b / 4 + b2) - 32;
    const Rectangle box{optionsRec.x + optionsRec.width - (b / 4 + b2) + 16, optionsRec.y + b / 2 + 16, side, side};
    settle();
    clearsounds();
    clickat(box, how);
    EXPECT_FALSE(invenInfo);
    EXPECT_EQ(played(41), 1);
    EXPECT_EQ(storemenu.infoT, fps / 2);
    EXPECT_TRUE(storeon);

    // Scrap from the backpack menu: the map becomes one scrap in its slot.
    settle();
    rclickat(l.invCells[5], how);
    clickat(entry(1), how);
    EXPECT_EQ(pl.invn[5].nm, "scrap");
    EXPECT_EQ(pl.invn[5].numof, 1);
    EXPECT_EQ(units("scrap"), 5);

    settle();
    clearsounds();
    if (how == Ptr::mouse)
        clickat(l.close, how);
    else
        padclose();
    EXPECT_FALSE(storeon);
    EXPECT_EQ(played(41), 1);
    frame(2);
    EXPECT_TRUE(baseon);
}

INSTANTIATE_TEST_SUITE_P(Store, Flow, ::testing::Values(Ptr::mouse, Ptr::pad));

TEST_F(Store, AFullRoomAndAFullBackpackRefuseAndMoveNothing) {
    open();
    emptyall();
    for (size_t i = 0; i < storeItm.size(); i++) storeItm[i] = item(i % 2 ? "lead" : "gold", 1 + static_cast<int64_t>(i));
    pl.invn[0] = item("bronze", 2);
    frame();
    const xstorelayout l = lay();
    clearsounds();
    clickat(l.invCells[0], Ptr::mouse);
    EXPECT_EQ(pl.invn[0].numof, 2);
    EXPECT_EQ(played(43), 1);
    EXPECT_EQ(storemenu.txt, "no more space in store room");
    frame();
    EXPECT_EQ(storeItm.size(), 90u);

    for (xitm &s : pl.invn) s = item("bronze");
    for (xitm &s : pl.quik) s = item("mana potion full");
    upinven();
    clearsounds();
    const xitm before = storeItm[4];
    clickat(l.storeCells[4], Ptr::mouse);
    EXPECT_EQ(storeItm[4].nm, before.nm);
    EXPECT_EQ(storeItm[4].numof, before.numof);
    EXPECT_EQ(played(43), 1);
    EXPECT_EQ(storemenu.txt, "no more space in inventory");
}

TEST_F(Store, PadButtonSixClosesUnderAnOpenMenuAndTheMenuComesBack) {
    open();
    emptyall();
    storeItm[0] = item("gold", 3);
    frame();
    rclickat(lay().storeCells[0], Ptr::mouse);
    ASSERT_TRUE(inMenuOn);
    padclose();
    EXPECT_FALSE(storeon);
    EXPECT_TRUE(inMenuOn);
    frame(5);
    storeon = true;
    frame();
    EXPECT_TRUE(inMenuOn) << "the menu shows again with the screen";
    // Held outside it for 40 frames it closes; back in time, the count restarts.
    aim(lay().storeCells[40], Ptr::mouse);
    frame(30);
    aim(storemenu.rec, Ptr::mouse);
    aim(lay().storeCells[40], Ptr::mouse);
    frame(30);
    EXPECT_TRUE(inMenuOn);
    frame(15);
    EXPECT_FALSE(inMenuOn);
}

// Sequences where the menus' one index could have pointed into the wrong
// list or past its end.
TEST_F(Store, MenusNeverActOnAnotherSlotOrOutsideTheirList) {
    open();
    emptyall();
    storeItm[0] = item("gold", 3);
    storeItm[1] = item("lead", 2);
    storeItm[2] = item("platinum");
    pl.invn[0] = item("bronze", 4);
    pl.invn[1] = item("hp potion full", 2);
    upinven();
    frame();
    const xstorelayout l = lay();

    // Menus of both grids: the second closes the first.
    rclickat(l.invCells[0], Ptr::mouse);
    ASSERT_TRUE(inMenuOn2);
    settle();
    rclickat(l.storeCells[1], Ptr::mouse);
    EXPECT_TRUE(inMenuOn);
    EXPECT_FALSE(inMenuOn2);
    EXPECT_EQ(inMenuItm, 1);
    // A click on an entry lying over another cell acts on the menu alone.
    const Rectangle scrap = entry(1);
    ASSERT_TRUE(CheckCollisionPointRec({scrap.x + 20, scrap.y + 15}, l.storeCells[2]));
    clickat({scrap.x + 10, scrap.y + 10, 20, 10}, Ptr::mouse);
    EXPECT_EQ(units("scrap"), 2);
    EXPECT_EQ(storeItm[2].nm, "platinum");
    EXPECT_EQ(storeItm[0].numof, 3);
    EXPECT_EQ(pl.invn[0].numof, 4);

    // A backpack menu near the right edge opens leftward over "store all":
    // its split entry there splits and stores nothing.
    pl.invn[16] = item("lead", 7);
    settle();
    rclickat(l.invCells[16], Ptr::mouse);
    ASSERT_TRUE(inMenuOn2);
    const Rectangle split = entry(2);
    const Rectangle both = GetCollisionRec(split, l.storeAll);
    ASSERT_GT(both.width * both.height, 0);
    clickat(both, Ptr::mouse);
    EXPECT_EQ(pl.invn[16].numof, 3);
    EXPECT_EQ(units("lead"), 7);
    EXPECT_EQ(pl.invn[0].nm, "bronze");
    settle();

    // Tab twice over an open backpack menu: the index is gone, the menu
    // closes without acting.
    settle();
    rclickat(l.invCells[1], Ptr::mouse);
    ASSERT_TRUE(inMenuOn2);
    tab();
    tab();
    EXPECT_EQ(inMenuItm, blankint);
    aim(entry(1), Ptr::mouse);
    press(true, Ptr::mouse);
    EXPECT_FALSE(inMenuOn2);
    EXPECT_EQ(pl.invn[1].numof, 2);

    // Store all under an open menu takes its item away: the menu closes.
    settle();
    rclickat(l.invCells[1], Ptr::mouse);
    ASSERT_TRUE(inMenuOn2);
    clickat(l.storeAll, Ptr::mouse);
    frame();
    EXPECT_FALSE(inMenuOn2);

    // Both clicks in one frame: the item leaves, no menu opens on its slot.
    pl.invn[2] = item("gold", 2);
    settle();
    for (const Rectangle c : {l.storeCells[2], l.invCells[2]}) {
        aim(c, Ptr::mouse);
        clearsounds();
        rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = rltest::live().mouseButtons[MOUSE_BUTTON_RIGHT] = true;
        frame();
        rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = rltest::live().mouseButtons[MOUSE_BUTTON_RIGHT] = false;
        frame(2);
        EXPECT_FALSE(inMenuOn || inMenuOn2);
        EXPECT_EQ(played(44), 0);
        EXPECT_EQ(played(18), 1);
        settle();
    }

    // A new run with a menu left open on a grown backpack's last slot.
    pl.invn.resize(24);
    pl.invn[23] = item("lead", 5);
    rclickat(lay().invCells[23], Ptr::mouse);
    ASSERT_TRUE(inMenuOn2);
    const Rectangle lastsplit = entry(2);
    pl.art.clear();
    makeplayer();
    storeon = true;
    aim(lastsplit, Ptr::mouse);
    press(true, Ptr::mouse);
    EXPECT_FALSE(inMenuOn2);
    EXPECT_EQ(pl.invn.size(), 18u);
    for (const std::vector<xitm> *list : {&storeItm, &pl.invn, &pl.quik})
        for (const xitm &s : *list)
            if (!s.nm.empty()) {
                EXPECT_GE(s.numof, 1) << s.nm;
            }
}

}  // namespace
