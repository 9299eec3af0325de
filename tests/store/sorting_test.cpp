// The store room's list operations: merging and packing the room, storing a
// slot into it, and the menus' scrap and split on either list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/store.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"
#include "store_support.h"

namespace {

struct Sorting : Store {
    void SetUp() override {
        start();
        emptyall();
    }
};

TEST_F(Sorting, StackMergesIntoEachNamesFirstSlotAndPackClosesTheGaps) {
    storeItm[7] = item("scrap", 60);
    storeItm[20] = item("scrap", 70);
    stackStore();
    EXPECT_EQ(storeItm[7].numof, 130);
    EXPECT_TRUE(storeItm[20].nm.empty());

    emptyall();
    storeItm[3] = item("garlic", 2);
    storeItm[10] = item("lead");
    storeItm[40] = item("garlic", 5);
    // A record that came in carrying off is an item all the same.
    storeItm[50] = item("gold", 3);
    storeItm[50].off = true;
    stackStore();
    EXPECT_EQ(storeItm[3].numof, 7);
    EXPECT_EQ(storeItm[10].nm, "lead");
    EXPECT_EQ(storeItm[10].numof, 1);
    EXPECT_TRUE(storeItm[40].nm.empty());
    EXPECT_EQ(storeItm[50].nm, "gold");
    EXPECT_EQ(storeItm[50].numof, 3);
    EXPECT_EQ(storeItm.size(), 90u);

    emptyall();
    storeItm[2] = item("lead", 2);
    storeItm[5] = item("gold");
    storeItm[80] = item("lead", 4);
    packStore();
    EXPECT_EQ(storeItm[0].nm, "lead");
    EXPECT_EQ(storeItm[0].numof, 2);
    EXPECT_EQ(storeItm[1].nm, "gold");
    EXPECT_EQ(storeItm[2].numof, 4);
    for (size_t i = 3; i < storeItm.size(); i++) EXPECT_TRUE(storeItm[i].nm.empty()) << i;
}

TEST_F(Sorting, StoringFindsTheFirstStackOfTheNameElseTheFirstGapElseRefuses) {
    storeItm[0] = item("gold");
    storeItm[30] = item("lead", 2);
    pl.invn[4] = item("lead", 3);
    pl.quik[1] = item("hp potion full", 2);
    EXPECT_TRUE(storeslot(pl.invn, 4));
    EXPECT_EQ(storeItm[30].numof, 5);
    EXPECT_TRUE(pl.invn[4].nm.empty());
    EXPECT_TRUE(storeslot(pl.quik, 1));
    EXPECT_EQ(storeItm[1].nm, "hp potion full");
    EXPECT_EQ(storeItm[1].numof, 2);

    for (size_t i = 0; i < storeItm.size(); i++)
        if (storeItm[i].nm.empty()) storeItm[i] = item("platinum");
    pl.invn[0] = item("bronze");
    pl.invn[1] = item("gold", 4);
    EXPECT_FALSE(storeslot(pl.invn, 0));
    EXPECT_EQ(pl.invn[0].nm, "bronze");
    // Store all takes what has a stack and leaves the rest.
    EXPECT_FALSE(storeallinvn());
    EXPECT_EQ(storeItm[0].numof, 5);
    EXPECT_TRUE(pl.invn[1].nm.empty());
    EXPECT_EQ(pl.invn[0].nm, "bronze");
}

TEST_F(Sorting, ScrapYieldsAsManyScrapInTheSameListAndSplitHalves) {
    // Onto a scrap stack elsewhere in the list.
    storeItm[9] = item("scrap", 12);
    storeItm[2] = item("gold");
    scrapslot(storeItm, 2);
    EXPECT_EQ(storeItm[9].numof, 13);
    EXPECT_TRUE(storeItm[2].nm.empty());
    // Without one the slot becomes the stack; the store's scrap is not used.
    pl.invn[3] = item("hp potion full", 5);
    scrapslot(pl.invn, 3);
    EXPECT_EQ(pl.invn[3].nm, "scrap");
    EXPECT_EQ(pl.invn[3].numof, 5);
    EXPECT_EQ(storeItm[9].numof, 13);
    // Scrapping the only scrap stack leaves it be.
    scrapslot(storeItm, 9);
    EXPECT_EQ(storeItm[9].nm, "scrap");
    EXPECT_EQ(storeItm[9].numof, 13);

    struct {
        int64_t n, kept, moved;
    } const halves[] = {{7, 3, 4}, {2, 1, 1}, {9, 4, 5}};
    for (const auto &h : halves) {
        pl.invn[0] = item("lead", h.n);
        pl.invn[6] = xitm{};
        EXPECT_TRUE(splitslot(pl.invn, 0, 6));
        EXPECT_EQ(pl.invn[0].numof, h.kept) << h.n;
        EXPECT_EQ(pl.invn[6].numof, h.moved) << h.n;
        EXPECT_EQ(pl.invn[6].nm, "lead");
    }
    // No free slot, a filled one, its own slot or a single item: refused.
    pl.invn[0] = item("lead", 7);
    for (const int64_t free : {blankint, int64_t{6}, int64_t{0}, int64_t{-1}, int64_t{18}})
        EXPECT_FALSE(splitslot(pl.invn, 0, free)) << free;
    pl.invn[1] = item("gold");
    EXPECT_FALSE(splitslot(pl.invn, 1, 2));
    EXPECT_EQ(pl.invn[0].numof, 7);
    EXPECT_EQ(pl.invn[1].numof, 1);
    EXPECT_TRUE(pl.invn[2].nm.empty());
}

}  // namespace
