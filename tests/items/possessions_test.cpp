// The searches, the free backpack slot, pack, stack and the move of a quick
// slot into the backpack.
#include <gtest/gtest.h>

#include "items/items.h"
#include "shell/shell.h"
#include "support.h"

namespace {

struct Possessions : ::testing::Test {
    void SetUp() override {
        freshhero();
        openfloor();
    }
    // The backpack from (name, count) pairs, "" for an empty slot.
    static void setinvn(const std::vector<std::pair<std::string, int64_t>> &slots) {
        pl.invn.assign(slots.size(), xitm{});
        for (size_t i = 0; i < slots.size(); i++)
            if (!slots[i].first.empty()) pl.invn[i] = itemnamed(slots[i].first, slots[i].second);
    }
    static std::vector<std::pair<std::string, int64_t>> getinvn() {
        std::vector<std::pair<std::string, int64_t>> out;
        for (const xitm &it : pl.invn) out.emplace_back(it.nm, it.numof);
        return out;
    }
};

using Slots = std::vector<std::pair<std::string, int64_t>>;

TEST_F(Possessions, PackAndStackGiveTheListsOfTheExamples) {
    struct Case {
        const char *what;
        void (*op)();
        Slots before, after;
        int64_t nx;
    };
    const Case cases[] = {
        {"pack keeps the order, gaps go last", pack,
         {{"gold", 1}, {"", 0}, {"silver", 1}, {"", 0}, {"lead", 1}},
         {{"gold", 1}, {"silver", 1}, {"lead", 1}, {"", 0}, {"", 0}}, 4},
        {"pack of a full backpack", pack, {{"gold", 1}, {"lead", 2}}, {{"gold", 1}, {"lead", 2}}, blankint},
        {"stack merges into the lowest slot and moves nothing", stack,
         {{"gold", 2}, {"silver", 1}, {"gold", 3}, {"", 0}, {"silver", 4}},
         {{"gold", 5}, {"silver", 5}, {"", 0}, {"", 0}, {"", 0}}, 4},
        {"stack without repeats changes only the free slot", stack,
         {{"", 0}, {"gold", 2}, {"", 0}, {"lead", 1}},
         {{"", 0}, {"gold", 2}, {"", 0}, {"lead", 1}}, 2},
        {"stack of three of a name behind a gap", stack,
         {{"", 0}, {"lead", 1}, {"lead", 1}, {"gold", 1}, {"lead", 1}},
         {{"", 0}, {"lead", 3}, {"", 0}, {"gold", 1}, {"", 0}}, 4},
    };
    for (const Case &c : cases) {
        setinvn(c.before);
        nxInvnNum = 0;
        c.op();
        EXPECT_EQ(getinvn(), c.after) << c.what;
        EXPECT_EQ(nxInvnNum, c.nx) << c.what;
        for (const xitm &it : pl.invn) EXPECT_FALSE(it.off) << c.what;
    }
}

TEST_F(Possessions, StackKeepsARecordThatCameInMarked) {
    // off means nothing on a backpack record; stack must not read it as its
    // own mark and throw the item away
    setinvn({{"gold", 1}, {"lead", 2}, {"gold", 1}});
    pl.invn[1].off = true;
    stack();
    EXPECT_EQ(getinvn(), (Slots{{"gold", 2}, {"lead", 2}, {"", 0}}));
}

TEST_F(Possessions, QuickSlotMovesOntoItsStackOrIntoAFreeSlotOrNowhere) {
    // onto the stack of its name: the free slot stays what it was
    setinvn({{"hp potion full", 2}, {"", 0}, {"", 0}});
    nxInvnNum = 1;
    pl.quik[2] = itemnamed("hp potion full", 3);
    movequik2invn(2);
    EXPECT_EQ(getinvn(), (Slots{{"hp potion full", 5}, {"", 0}, {"", 0}}));
    EXPECT_TRUE(pl.quik[2].nm.empty());
    EXPECT_EQ(nxInvnNum, 1);

    // into the published free slot, then the last empty one is published
    pl.quik[0] = itemnamed("bomb", 2);
    pl.quik[0].coolT = 9;
    movequik2invn(0);
    EXPECT_EQ(getinvn(), (Slots{{"hp potion full", 5}, {"bomb", 2}, {"", 0}}));
    EXPECT_EQ(pl.invn[1].coolT, 9);  // the whole record moves
    EXPECT_EQ(nxInvnNum, 2);

    // a published slot that was filled since is not written over
    pl.invn[2] = itemnamed("gold");
    pl.invn.push_back(xitm{});
    pl.quik[1] = itemnamed("salt");
    movequik2invn(1);
    EXPECT_EQ(pl.invn[2].nm, "gold");
    EXPECT_EQ(pl.invn[3].nm, "salt");
    EXPECT_EQ(nxInvnNum, blankint);

    // a full backpack without its name: nothing changes, nothing is read
    // at blankint
    pl.quik[3] = itemnamed("soda");
    movequik2invn(3);
    EXPECT_EQ(pl.quik[3].nm, "soda");
    EXPECT_EQ(pl.invn.size(), 4u);
    EXPECT_EQ(nxInvnNum, blankint);
}

TEST_F(Possessions, SearchesAnswerTheFirstSlotOfTheName) {
    EXPECT_FALSE(foundsameart("dice").found);
    EXPECT_EQ(foundsameart("dice").num, 0);
    pl.art = {itemnamed("pearl"), itemnamed("dice"), itemnamed("dice")};
    EXPECT_EQ(foundsameart("dice").num, 1);
    EXPECT_TRUE(foundsameart("dice").found);
    EXPECT_EQ(checkArtSameItm(itemnamed("dice")).num, 1);
    EXPECT_FALSE(checkArtSameItm(itemnamed("brain")).found);

    pl.quik[3] = itemnamed("bomb");
    EXPECT_EQ(checkQuikSameItm(itemnamed("bomb")).num, 3);
    EXPECT_FALSE(checkQuikSameItm(itemnamed("salt")).found);
    pl.invn[5] = itemnamed("gold");
    pl.invn[9] = itemnamed("gold");
    EXPECT_EQ(checkInvnSameItm(itemnamed("gold")).num, 5);
    // same item means same name: another count or row makes no difference
    xitm other = itemnamed("lead", 7);
    other.nm = "gold";
    EXPECT_TRUE(checkInvnSameItm(other).found);
}

TEST_F(Possessions, ChestSlotsAnswerTheFirstFreeOneOrNoneWithoutAChest) {
    EXPECT_FALSE(checkChestSlots().found);  // no chest in the level
    EXPECT_EQ(checkChestSlots().num, 0);
    xchst c;
    c.slots = 4;
    c.itm.assign(4, xitm{});
    c.itm[0] = itemnamed("gold");
    c.itm[1] = itemnamed("bomb");
    levels[0].chst.push_back(c);
    EXPECT_TRUE(checkChestSlots().found);
    EXPECT_EQ(checkChestSlots().num, 2);
    for (xitm &s : levels[0].chst[0].itm) s = itemnamed("lead");
    EXPECT_FALSE(checkChestSlots().found);
    EXPECT_EQ(checkChestSlots().num, 0);
}

}  // namespace
