// The character screen through the real loop: opening and closing, moving
// backpack items to the quick slots, every menu action, the menus' auto-close
// and the information panel's click guard.
#include "support.h"

#include "camp/camp.h"
#include "world/world.h"

TEST_F(CharScreen, OpensAndClosesByTabCloseBoxAndPad) {
    const Rectangle box = makecharlayout().closeBox;
    click(box);
    EXPECT_FALSE(charscr);
    EXPECT_FALSE(pause_);

    tapPad(GAMEPAD_BUTTON_RIGHT_FACE_UP);
    ASSERT_TRUE(charscr);
    EXPECT_TRUE(pause_);
    tapPad(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    frame();
    EXPECT_FALSE(charscr);
    EXPECT_FALSE(pause_);

    // In the camp the world stays paused when the screen closes.
    baseon = true;
    pause_ = true;
    tapKey(KEY_TAB);
    ASSERT_TRUE(charscr);
    click(box);
    EXPECT_FALSE(charscr);
    EXPECT_TRUE(pause_);
    baseon = false;
}

TEST_F(CharScreen, BackpackToQuickSlotsAndTheRefusals) {
    const xitm potion = kind("hp potion quarter", 3);
    const xitm art = kindwhere([](const xitm &r) { return r.art && !r.notquick; });
    const xitm notquick = kindwhere([](const xitm &r) { return r.notquick && !r.art; });
    const xitm both = kindwhere([](const xitm &r) { return r.notquick && r.art; });

    // A same-name quick stack takes the whole backpack stack.
    pl.quik.assign(4, xitm{});
    pl.quik[2] = kind("hp potion quarter", 2);
    pl.invn[4] = potion;
    click(invncell(4));
    EXPECT_EQ(pl.quik[2].numof, 5);
    EXPECT_TRUE(pl.invn[4].nm.empty());
    EXPECT_TRUE(pl.quik[0].nm.empty());

    // With every quick slot taken nothing moves, same-name stack or not.
    frame(fps / 4);
    pl.quik = {kind("hp potion quarter", 1), kind("scrap", 1), kind("scrap", 1), kind("scrap", 1)};
    pl.invn[4] = potion;
    click(invncell(4));
    EXPECT_EQ(pl.invn[4].numof, 3);
    EXPECT_EQ(pl.quik[0].numof, 1);

    struct xcase {
        const char *name;
        xitm item;
        bool refused;
    };
    for (const xcase &c : {xcase{"artifact", art, true}, xcase{"not for quick slots", notquick, true},
                           xcase{"both", both, false}}) {
        SCOPED_TRACE(c.name);
        pl.quik.assign(4, xitm{});
        cantmoveT = 0;
        pl.invn[6] = c.item;
        click(invncell(6));
        EXPECT_EQ(pl.invn[6].nm, c.item.nm);
        EXPECT_TRUE(pl.quik[0].nm.empty());
        EXPECT_EQ(cantmoveT > 0, c.refused);
        if (c.refused) {
            EXPECT_EQ(disTxt1, "cannot be used");
            EXPECT_EQ(disTxt2, "in quick slots");
        }
        pl.invn[6] = xitm{};
        frame(fps / 4);
    }
}

TEST_F(CharScreen, SplitScrapAndChestActions) {
    // split 5 -> 2 stay, 3 to the free slot
    pl.invn.assign(18, xitm{});
    pl.invn[0] = kind("hp potion quarter", 5);
    frame();
    const int64_t free = nxInvnNum;
    ASSERT_NE(free, blankint);
    itemaction(0, "split");
    EXPECT_EQ(pl.invn[0].numof, 2);
    EXPECT_EQ(pl.invn[free].nm, "hp potion quarter");
    EXPECT_EQ(pl.invn[free].numof, 3);
    pl.invn[1] = kind("hp potion quarter", 1);
    rightclick(invncell(1));
    for (const std::string &row : collectitemrows(1)) EXPECT_NE(row, "split");
    rightclick(invncell(1));  // closes it
    EXPECT_FALSE(inMenuOn);

    // scrap with no scrap stack: the cell becomes scrap; with one, it grows
    pl.invn.assign(18, xitm{});
    pl.invn[2] = kind("mana potion quarter", 4);
    itemaction(2, "scrap");
    EXPECT_EQ(pl.invn[2].nm, "scrap");
    EXPECT_EQ(pl.invn[2].numof, 4);
    pl.invn[5] = kind("mana potion quarter", 6);
    itemaction(5, "scrap");
    EXPECT_TRUE(pl.invn[5].nm.empty());
    EXPECT_EQ(pl.invn[2].numof, 10);

    // "> chest" merges into a same-name stack even in a full chest
    inchest = true;
    xchst chest;
    chest.itm.assign(5, kind("scrap", 1));
    chest.itm[3] = kind("hp potion quarter", 2);
    levels[levNum].chst = {chest};
    pl.invn[7] = kind("hp potion quarter", 4);
    itemaction(7, "> chest");
    EXPECT_EQ(levels[levNum].chst[0].itm[3].numof, 6);
    EXPECT_TRUE(pl.invn[7].nm.empty());
    // a new kind into a full chest is refused and stays
    pl.invn[7] = kind("mana potion quarter", 1);
    msg.clear();
    itemaction(7, "> chest");
    EXPECT_EQ(pl.invn[7].numof, 1);
    ASSERT_FALSE(msg.empty());
    EXPECT_EQ(msg.back().txt, "no free chest slots");
    // and with no chest in the level at all
    levels[levNum].chst.clear();
    itemaction(7, "> chest");
    EXPECT_EQ(pl.invn[7].numof, 1);
    inchest = false;
}

TEST_F(CharScreen, MapIsUsedOnceAndOnlyInTheCamp) {
    pl.invn[3] = kind("map", 2);
    rightclick(invncell(3));
    for (const std::string &row : collectitemrows(3)) EXPECT_NE(row, "use");  // in a level
    rightclick(invncell(3));
    click(invncell(3));  // a map never goes to the quick slots
    EXPECT_EQ(pl.invn[3].numof, 2);

    baseon = true;
    frame(fps / 4);
    treasureroom = false;
    itemaction(3, "use");
    EXPECT_TRUE(treasureroom);
    EXPECT_EQ(pl.invn[3].numof, 1);
    itemaction(3, "use");
    EXPECT_EQ(pl.invn[3].numof, 1);
    EXPECT_EQ(disTxt1, "treasure map is");
    EXPECT_EQ(disTxt2, "already active");
    treasureroom = false;
    baseon = false;
}

TEST_F(CharScreen, WeaponSlotSwapsAndTheInformationPanel) {
    pl.weaps = {weapon(3), xweap{}};
    pl.weaps[0].spec1 = 1;
    pl.weaps[0].spec2 = 5;
    const std::string first = pl.wp1.nm;
    const std::string stored = pl.weaps[0].nm;
    ASSERT_FALSE(first.empty());

    rightclick(weapcell(0));
    ASSERT_TRUE(inWeapMenuOn);
    click(weaprow("slot 1"));
    EXPECT_EQ(pl.wp1.nm, stored);
    EXPECT_EQ(pl.weaps[0].nm, first);
    EXPECT_FALSE(inWeapMenuOn);

    // "slot 2" on an empty cell takes the weapon out of the slot
    const std::string second = pl.wp2.nm;
    frame(fps / 3);
    rightclick(weapcell(1));
    click(weaprow("slot 2"));
    EXPECT_TRUE(pl.wp2.nm.empty());
    EXPECT_EQ(pl.weaps[1].nm, second);

    // The panel's close click never closes the screen too.
    pl.weaps[0] = weapon(3);
    pl.weaps[0].spec1 = 1;
    pl.weaps[0].spec2 = 5;
    frame(fps / 3);
    rightclick(weapcell(0));
    click(weaprow("info"));
    ASSERT_TRUE(invenInfo);
    EXPECT_TRUE(weapInfon);
    EXPECT_EQ(std::string(findspectext(1)) + findspectext(5), " +lightning +bomb");
    const Rectangle box = makecharlayout().closeBox;
    click(box);
    EXPECT_FALSE(invenInfo);
    EXPECT_TRUE(charscr);
    click(box);  // invInfoT still runs down
    EXPECT_TRUE(charscr);
    frame(fps / 2);
    click(box);
    EXPECT_FALSE(charscr);
}

TEST_F(CharScreen, MenuClosesAfterFortyFramesOutside) {
    pl.invn[0] = kind("hp potion quarter", 2);
    rightclick(invncell(0));
    ASSERT_TRUE(inMenuOn);
    const Rectangle menu = itemMenu.rec;
    moveto(GetWorldToScreen2D({menu.x + menu.width + 200, menu.y + menu.height + 200}, camInven));
    frame(30);
    moveto(onscreen(menu));  // back in: the count starts over
    EXPECT_EQ(itemMenu.exitT, 0);
    rltest::live().mouse = GetWorldToScreen2D({menu.x + menu.width + 200, menu.y}, camInven);
    while (itemMenu.exitT == 0) frame();
    frame(38);
    EXPECT_TRUE(inMenuOn);
    frame();
    EXPECT_FALSE(inMenuOn);
}

TEST_F(CharScreen, MenuOpenedOverTheOtherAddressesOnlyItsOwnList) {
    pl.weaps = {weapon(3), weapon(5)};
    pl.invn.assign(18, xitm{});
    pl.invn[1] = kind("hp potion quarter", 4);
    const auto weapsBefore = pl.weaps[1].nm;

    // The item menu of slot 1, then the weapon menu of cell 1 over it.
    rightclick(invncell(1));
    ASSERT_TRUE(inMenuOn);
    rightclick(weapcell(1));
    ASSERT_TRUE(inWeapMenuOn);
    EXPECT_FALSE(inMenuOn);
    click(weaprow("info"));
    EXPECT_TRUE(weapInfon);
    EXPECT_EQ(infoSlot, 1);
    EXPECT_EQ(pl.invn[1].numof, 4);
    rightclick(weapcell(1));  // closes the panel
    ASSERT_FALSE(invenInfo);

    // The weapon menu, then the item menu: its rows act on the backpack.
    frame(fps / 3);
    rightclick(weapcell(0));
    ASSERT_TRUE(inWeapMenuOn);
    frame(fps / 3);
    rightclick(invncell(1));
    ASSERT_TRUE(inMenuOn);
    EXPECT_FALSE(inWeapMenuOn);
    click(itemrow("split"));
    EXPECT_EQ(pl.invn[1].numof, 2);
    EXPECT_EQ(pl.weaps[1].nm, weapsBefore);
}

// Rows wrap before each cell, so with any backpack size every cell, usable
// or locked, lies inside the panel, one pitch apart, none on another.
TEST_F(CharScreen, EveryCellLiesInsideThePanel) {
    for (const size_t bag : {size_t{0}, size_t{18}, size_t{27}}) {
        pl.invn.assign(bag, xitm{});
        pl.weaps.assign(2, xweap{});
        const xcharlayout L = makecharlayout();
        EXPECT_EQ(L.invnCells.size() + L.lockCells.size(), static_cast<size_t>(invMax));
        EXPECT_EQ(L.weapCells.size() + L.weapLocks.size(), static_cast<size_t>(pl.weapmax));
        std::vector<Rectangle> all = L.invnCells;
        all.insert(all.end(), L.lockCells.begin(), L.lockCells.end());
        all.insert(all.end(), L.weapCells.begin(), L.weapCells.end());
        for (size_t i = 0; i < all.size(); i++) {
            EXPECT_GE(all[i].x, optionsRec.x) << bag << " cell " << i;
            EXPECT_LE(all[i].x + all[i].width, optionsRec.x + optionsRec.width) << bag << " cell " << i;
            for (size_t j = 0; j < i; j++) EXPECT_FALSE(CheckCollisionRecs(all[i], all[j])) << i << " on " << j;
        }
    }
}

// In the camp "use" and "drop" are refused with their hint lines and change
// nothing; in a level they use the item or lay it beside the hero.
TEST_F(CharScreen, UseAndDropInTheCampAndInALevel) {
    struct xcase {
        const char *row;
        const char *hint;
    };
    baseon = true;
    for (const xcase &c : {xcase{"use", "cannot use"}, xcase{"drop", "cannot drop"}}) {
        SCOPED_TRACE(c.row);
        pl.invn[0] = kind("hp potion quarter", 2);
        itemaction(0, c.row);
        EXPECT_EQ(pl.invn[0].numof, 2);
        EXPECT_EQ(disTxt1, c.hint);
        EXPECT_EQ(disTxt2, "items at camp");
    }
    // The weapon menu's refused drop keeps the menu open.
    pl.weaps = {weapon(3)};
    rightclick(weapcell(0));
    click(weaprow("drop"));
    EXPECT_TRUE(inWeapMenuOn);
    EXPECT_EQ(pl.weaps[0].nm, weapon(3).nm);
    baseon = false;

    const size_t lying = levels[levNum].itm.size();
    pl.invn[0] = kind("hp potion quarter", 2);
    itemaction(0, "drop");
    EXPECT_TRUE(pl.invn[0].nm.empty());
    ASSERT_EQ(levels[levNum].itm.size(), lying + 1);
    EXPECT_EQ(levels[levNum].itm.back().numof, 2);

    pl.hp = 1;
    pl.invn[0] = kind("hp potion quarter", 2);
    itemaction(0, "use");
    EXPECT_EQ(pl.invn[0].numof, 1);
    EXPECT_GT(pl.hp, 1);
}
