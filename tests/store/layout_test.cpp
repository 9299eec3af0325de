// The store room's layout: the starting backpack's rows where the screen
// puts them, and a grown backpack pushing everything below it down so that
// no cell, bar or button lies over another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/store.h"
#include "content/content.h"
#include "shell/shell.h"
#include "store_support.h"

namespace {

struct Layout : Store {
    void SetUp() override { start(); }
};

TEST_F(Layout, EveryBackpackLengthKeepsEveryRectangleClearOfTheOthers) {
    pl.invn.assign(18, xitm{});
    const xstorelayout l = lay();
    EXPECT_EQ(l.invCells[0].y, 120);
    EXPECT_EQ(l.quikCells[0].y - l.invCells[0].y, 80);
    EXPECT_EQ(l.storeCells[0].y - l.quikCells[0].y, 200);
    EXPECT_EQ(l.stack.y, 772);
    EXPECT_EQ(l.pack.x + l.pack.width, storeRec.x + storeRec.width - b);
    EXPECT_EQ(l.storeCells[89].y, 672);

    for (size_t n = 18; n <= 27; n++) {
        pl.invn.assign(n, xitm{});
        const xstorelayout g = lay();
        std::vector<std::pair<std::string, Rectangle>> all = {
            {"inventory bar", g.invBar}, {"store all", g.storeAll}, {"store bar", g.storeBar},
            {"stack", g.stack},          {"pack", g.pack}};
        for (size_t i = 0; i < g.invCells.size(); i++) all.push_back({"backpack " + std::to_string(i), g.invCells[i]});
        for (size_t i = 0; i < g.quikCells.size(); i++) all.push_back({"quick " + std::to_string(i), g.quikCells[i]});
        for (size_t i = 0; i < g.storeCells.size(); i++) all.push_back({"store " + std::to_string(i), g.storeCells[i]});
        ASSERT_EQ(g.invCells.size(), n);
        for (size_t i = 0; i < all.size(); i++)
            for (size_t j = i + 1; j < all.size(); j++) {
                const Rectangle c = GetCollisionRec(all[i].second, all[j].second);
                EXPECT_EQ(c.width * c.height, 0) << n << " slots: " << all[i].first << " and " << all[j].first;
            }
        // The caption of the quick row starts right of its last cell.
        EXPECT_GT(g.quikCaption.x, g.quikCells[3].x + b2);
    }
}

}  // namespace
