// Recipe lists, paying materials and placing a brewed item, called directly
// on a started game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/shops.h"
#include "items/items.h"
#include "shell/shell.h"
#include "support.h"

namespace {

// Starts a game, empties every slot and locks the store room, then sets both next-slot markers to
// blankint so that each test decides for itself which quick or backpack slot counts as free.
struct Recipes : Camp {
    void SetUp() override {
        start();
        emptyall();
        storeunlocked = false;
        nxQuikNum = nxInvnNum = blankint;
    }
};

// Slot number and count of a stack; a count of 0 means the slot is empty.
struct xstack {
    size_t slot;
    int64_t n;
};

// Overwrites only the listed slots with fresh catalogue stacks and leaves all other slots as they
// were, so callers empty the slots first; each slot index must lie inside the vector.
void lay(std::vector<xitm> &slots, const std::string &nm, const std::vector<xstack> &stacks) {
    for (const xstack &s : stacks) slots[s.slot] = item(nm, s.n);
}

// Checks only the listed slots. A count of 0 requires both an empty name and a zero count, so a
// stack that was paid off must be wiped, not left named with nothing in it. `where` labels each
// failure.
void expectstacks(const std::vector<xitm> &slots, const std::string &nm, const std::vector<xstack> &want,
                  const std::string &where) {
    for (const xstack &s : want) {
        if (s.n == 0) {
            EXPECT_TRUE(slots[s.slot].nm.empty()) << where << " slot " << s.slot;
            EXPECT_EQ(slots[s.slot].numof, 0) << where << " slot " << s.slot;
        } else {
            EXPECT_EQ(slots[s.slot].nm, nm) << where << " slot " << s.slot;
            EXPECT_EQ(slots[s.slot].numof, s.n) << where << " slot " << s.slot;
        }
    }
}

}  // namespace

TEST_F(Recipes, RebuildingGivesFreshListsAndLeavesTheCatalogueBare) {
    itmlist[2].img.x += 16;  // a row changed in place since start-up
    // Three rounds: a rebuild that appended instead of replacing would reach 36 and then 54
    // potions and fail the size asserts.
    for (int round = 0; round < 3; round++) {
        makePotionList();
        makeScrollList();
        ASSERT_EQ(potionList.size(), 18u);
        ASSERT_EQ(scrollList.size(), 8u);
    }
    for (size_t k = 0; k < 18; k++) {
        EXPECT_EQ(potionList[k].nm, itmlist[k].nm);
        EXPECT_EQ(potionList[k].listNum, static_cast<int64_t>(k));
        EXPECT_EQ(potionList[k].numof, 1);
        EXPECT_EQ(potionList[k].costPotion.size(), 6u);
        EXPECT_TRUE(potionList[k].costScroll.empty());
    }
    EXPECT_EQ(potionList[2].img.x, itmlist[2].img.x);
    // Every potion's mushrooms, row by row: amethyst, zircon, topaz,
    // rubelite, jade, larimar. A smaller potion does not always need the
    // kinds of its family's full one.
    const std::vector<int64_t> potions[18] = {
        {30, 0, 30, 30, 0, 0},     {0, 0, 20, 20, 0, 0},      {0, 0, 10, 10, 0, 0},
        {0, 30, 0, 0, 30, 30},     {0, 0, 0, 0, 20, 20},      {0, 0, 0, 0, 10, 10},
        {0, 30, 0, 30, 30, 0},     {0, 20, 0, 20, 20, 0},     {0, 15, 0, 0, 15, 0},
        {0, 30, 0, 0, 30, 30},     {0, 20, 0, 0, 20, 20},     {0, 15, 0, 0, 0, 15},
        {30, 0, 30, 30, 0, 30},    {20, 0, 0, 20, 0, 20},     {15, 0, 0, 15, 0, 15},
        {30, 30, 30, 30, 30, 30},  {0, 20, 20, 20, 20, 20},   {0, 0, 15, 15, 15, 15},
    };
    // Whole vectors are compared, so both the order of the six kinds and the length matter.
    for (size_t k = 0; k < 18; k++) EXPECT_EQ(potionList[k].costPotion, potions[k]) << potionList[k].nm;
    // Each scroll needs the same amount of both materials; for example, list entry 1 costs 20
    // paper and 20 ink, which the brewing test below pays.
    const int64_t scrolls[8] = {15, 20, 10, 15, 15, 10, 25, 40};
    for (size_t k = 0; k < 8; k++) {
        EXPECT_EQ(scrollList[k].nm, itmlist[18 + k].nm);
        EXPECT_EQ(scrollList[k].costScroll, (std::vector<int64_t>{scrolls[k], scrolls[k]})) << scrollList[k].nm;
        EXPECT_TRUE(scrollList[k].costPotion.empty());
    }
    EXPECT_EQ(scrollList[7].nm, "scroll of power");
    // The 18 potion rows and 8 scroll rows keep empty cost vectors, so the building writes costs
    // only into the list copies.
    for (size_t k = 0; k < 26; k++) {
        EXPECT_TRUE(itmlist[k].costPotion.empty()) << k;
        EXPECT_TRUE(itmlist[k].costScroll.empty()) << k;
    }
}

// The cases walk the store room in slot order and then the backpack; a stack that is used up is
// emptied. For the first case, 30 owed takes 10 from store slot 3, 10 from slot 7 and the last 10
// from the pack's 25.
TEST_F(Recipes, PayingWalksTheStoreRoomThenTheBackpack) {
    const std::string am = "amethyst mushroom";
    const struct {
        const char *what;
        std::vector<xstack> store, pack;
        int64_t amount;
        std::vector<xstack> storeAfter, packAfter;
    } cases[] = {
        {"two short store stacks, then the pack", {{3, 10}, {7, 10}}, {{0, 25}}, 30, {{3, 0}, {7, 0}}, {{0, 15}}},
        {"an exact stack ends the walk", {{1, 30}, {4, 50}}, {{0, 10}}, 30, {{1, 0}, {4, 50}}, {{0, 10}}},
        {"a larger stack is lowered", {{2, 45}}, {{0, 10}}, 30, {{2, 15}}, {{0, 10}}},
        {"the pack alone, slot order", {}, {{2, 10}, {5, 10}}, 15, {}, {{2, 0}, {5, 5}}},
        {"a zero amount touches nothing", {{0, 5}}, {{0, 5}}, 0, {{0, 5}}, {{0, 5}}},
        {"too little: everything goes, silently", {{0, 5}}, {{9, 5}}, 20, {{0, 0}}, {{9, 0}}},
    };
    // Each case starts from empty slots, so stacks from the case before cannot pay.
    for (const auto &c : cases) {
        emptyall();
        lay(storeItm, am, c.store);
        lay(pl.invn, am, c.pack);
        // A decoy of another kind, which must stay at 40.
        storeItm[10] = item("zircon mushroom", 40);
        pl.quik[0] = item(am, 50);
        payheld(am, c.amount);
        expectstacks(storeItm, am, c.storeAfter, std::string(c.what) + ": store");
        expectstacks(pl.invn, am, c.packAfter, std::string(c.what) + ": pack");
        EXPECT_EQ(storeItm[10].numof, 40) << c.what;
        EXPECT_EQ(pl.quik[0].numof, 50) << c.what << ": quick slots never pay";
    }
}

// The full hp potion costs 30 amethyst: store slots 3 and 7 give 10 each and the pack gives 10 of
// its 25. It costs 30 topaz, which is exactly store slot 8, and 30 rubelite, which leaves 1 of 31.
// It costs no zircon, so store slot 9 keeps 12.
TEST_F(Recipes, BrewingPaysTheRecipeAndPlacesOneItem) {
    makePotionList();
    makeScrollList();
    // hp potion full: 30 amethyst, 30 topaz, 30 rubelite; no zircon.
    storeItm[3] = item("amethyst mushroom", 10);
    storeItm[7] = item("amethyst mushroom", 10);
    pl.invn[0] = item("amethyst mushroom", 25);
    storeItm[8] = item("topaz mushroom", 30);
    pl.invn[1] = item("rubelite mushroom", 31);
    storeItm[9] = item("zircon mushroom", 12);
    // A same-kind stack in the backpack, which loses to the free quick slot.
    pl.invn[4] = item("hp potion full", 3);
    // Every quick slot holds a map except slot 2, and the marker points at slot 2.
    for (size_t q = 0; q < 4; q++) pl.quik[q] = item("map", 1);
    pl.quik[2] = xitm{};
    nxQuikNum = 2;
    nxInvnNum = 17;
    clearsounds();
    // The returned message and a single sound 48 mark success.
    EXPECT_EQ(makePotion(0), "created hp potion full");
    EXPECT_EQ(played(48), 1);
    EXPECT_EQ(pl.quik[2].nm, "hp potion full");
    EXPECT_EQ(pl.quik[2].numof, 1);
    EXPECT_EQ(pl.quik[2].costPotion.size(), 6u);  // a copy of the list entry
    EXPECT_EQ(pl.invn[4].numof, 3) << "a free quick slot wins over a backpack stack";
    EXPECT_EQ(nxQuikNum, 2) << "the upkeep, not the adder, moves it";
    EXPECT_TRUE(storeItm[3].nm.empty());
    EXPECT_TRUE(storeItm[7].nm.empty());
    EXPECT_EQ(pl.invn[0].numof, 15);
    EXPECT_TRUE(storeItm[8].nm.empty());
    EXPECT_EQ(pl.invn[1].numof, 1);
    EXPECT_EQ(storeItm[9].numof, 12);

    // A scroll: paper first, then ink, into the stack in quick slot 1.
    pl.quik[1] = item("scroll of frogs", 2);
    // 20 paper and then 20 ink: paper drops from 25 to 5 and the ink stack is emptied. The scroll
    // stacks onto the same kind in quick slot 1, which goes from 2 to 3.
    storeItm[0] = item("scroll paper", 25);
    pl.invn[2] = item("scroll ink", 20);
    clearsounds();
    EXPECT_EQ(makeScroll(1), "created scroll of frogs");
    EXPECT_EQ(pl.quik[1].numof, 3);
    EXPECT_EQ(storeItm[0].numof, 5);
    EXPECT_TRUE(pl.invn[2].nm.empty());
    EXPECT_EQ(played(48), 1);
}

// The quick slots and the whole backpack are full, the store room is locked and the markers are
// blankint, so no place can take the potion. The refusal must happen before any material is paid.
TEST_F(Recipes, NoRoomRefusesAndPaysNothing) {
    makePotionList();
    for (size_t q = 0; q < 4; q++) pl.quik[q] = item("map", 1);
    for (size_t k = 0; k < pl.invn.size(); k++) pl.invn[k] = item("lead", 1);
    pl.invn[0] = item("topaz mushroom", 40);
    storeItm[0] = item("rubelite mushroom", 40);
    storeItm[1] = item("amethyst mushroom", 40);
    clearsounds();
    EXPECT_EQ(makePotion(0), "no more space in inventory or store room");
    EXPECT_EQ(played(43), 1);
    EXPECT_EQ(played(48), 0);
    EXPECT_EQ(pl.invn[0].numof, 40);
    EXPECT_EQ(storeItm[0].numof, 40);
    EXPECT_EQ(storeItm[1].numof, 40);
    // Unlocked, the store room takes it in its first empty slot.
    storeunlocked = true;
    // Slots 0 and 1 still hold mushrooms after the refusal, and slots 2 to 4 hold gold, so slot 5
    // is the first empty one. Paying 30 amethyst leaves 10 of 40 in slot 1.
    for (size_t k = 2; k < 5; k++) storeItm[k] = item("gold", 1);
    EXPECT_EQ(makePotion(0), "created hp potion full");
    EXPECT_EQ(storeItm[5].nm, "hp potion full");
    EXPECT_EQ(storeItm[5].numof, 1);
    EXPECT_EQ(storeItm[1].numof, 10);
}

// Every mix of the places' states: the check answers what the adder then
// does, and a placed item is exactly one more unit of its kind.
TEST_F(Recipes, TheRoomCheckAgreesWithTheAdder) {
    makePotionList();
    makeScrollList();
    const std::string nm = "mana potion half";
    // Seven bits give 128 masks, one for each mix of place states. For example, mask 20 (free
    // backpack slots and an unlocked store) must place the potion in backpack slot 6 and move the
    // marker to 11.
    for (int mask = 0; mask < 128; mask++) {
        const bool quikSame = mask & 1, quikFree = mask & 2, invnFree = mask & 4, invnSame = mask & 8,
                   unlocked = mask & 16, storeSame = mask & 32, storeFull = mask & 64;
        emptyall();
        for (size_t q = 0; q < 4; q++) pl.quik[q] = item("map", 1);
        for (size_t k = 0; k < pl.invn.size(); k++) pl.invn[k] = item("lead", 1);
        // The store room is either all gold or all empty, never partly full.
        for (size_t k = 0; k < storeItm.size(); k++) storeItm[k] = storeFull ? item("gold", 1) : xitm{};
        if (quikSame) pl.quik[1] = item(nm, 2);
        nxQuikNum = blankint;
        if (quikFree) {
            pl.quik[3] = xitm{};
            nxQuikNum = 3;
        }
        nxInvnNum = blankint;
        if (invnFree) {
            pl.invn[6] = xitm{};
            pl.invn[11] = xitm{};
            nxInvnNum = 6;
        }
        if (invnSame) pl.invn[9] = item(nm, 4);
        if (storeSame) storeItm[40] = item(nm, 5);
        storeunlocked = unlocked;
        // Snapshots for the names-unchanged check when nothing is placed.
        const std::vector<xitm> store = storeItm, pack = pl.invn, quik = pl.quik;
        const int64_t before = unitsall(nm);
        // List entry 4 must be the kind named `nm`, or the unit count below cannot change.
        const bool room = checkaddpotion(4);
        const bool placed = addpotion(4);
        EXPECT_EQ(room, placed) << "mask " << mask;
        EXPECT_EQ(unitsall(nm), before + (placed ? 1 : 0)) << "mask " << mask;
        if (!placed) {
            for (size_t k = 0; k < storeItm.size(); k++) EXPECT_EQ(storeItm[k].nm, store[k].nm) << mask;
            for (size_t k = 0; k < pl.invn.size(); k++) EXPECT_EQ(pl.invn[k].nm, pack[k].nm) << mask;
        }
        // Where it went, by the rules' order.
        if (quikSame) {
            EXPECT_EQ(pl.quik[1].numof, 3) << mask;
        } else if (quikFree) {
            EXPECT_EQ(pl.quik[3].nm, nm) << mask;
        } else if (invnFree && invnSame) {
            EXPECT_EQ(pl.invn[9].numof, 5) << mask;
            EXPECT_EQ(nxInvnNum, 6) << mask;
        } else if (invnFree) {
            EXPECT_EQ(pl.invn[6].nm, nm) << mask;
            EXPECT_EQ(nxInvnNum, 11) << "the last empty slot is next, mask " << mask;
        } else if (invnSame) {
            EXPECT_EQ(pl.invn[9].numof, 5) << mask;
        } else if (unlocked && storeSame) {
            EXPECT_EQ(storeItm[40].numof, 6) << mask;
        } else if (unlocked && !storeFull) {
            EXPECT_EQ(storeItm[0].nm, nm) << mask;
        }
        // Compared on the state left after this mask's add, which is a second mix of states.
        EXPECT_EQ(checkaddscroll(0), checkaddpotion(0)) << "twins, mask " << mask;
    }
    // Filling the last free backpack slot leaves none.
    emptyall();
    for (size_t q = 0; q < 4; q++) pl.quik[q] = item("map", 1);
    for (size_t k = 0; k < pl.invn.size(); k++) pl.invn[k] = item("lead", 1);
    pl.invn[13] = xitm{};
    nxQuikNum = blankint;
    nxInvnNum = 13;
    // With only backpack slot 13 free, scroll list entry 2 fills it, and the marker falls back to
    // blankint because no empty slot is left.
    EXPECT_TRUE(addscroll(2));
    EXPECT_EQ(pl.invn[13].nm, "scroll of intangibility");
    EXPECT_EQ(nxInvnNum, blankint);
}
