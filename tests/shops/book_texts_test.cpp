// What the book of unlock things says, read from the frame's drawn texts:
// the xp line with " + cook book" while one is held in the backpack or the
// store room, and the bottom line, green only while some locked kind is
// within the xp (a cook book alone does not make it green).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/shops.h"
#include "content/content.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "support.h"

namespace {

struct BookTexts : Camp {
    void SetUp() override {
        start();
        makebgpix();
        bookon = true;
        rltest::recordTextsAndShapes(true);
    }
    void TearDown() override {
        rltest::recordTextsAndShapes(false);
        Camp::TearDown();
    }
};

}  // namespace

TEST_F(BookTexts, TheXpLineAndTheBottomLine) {
    const std::string green = "unlocked items will drop from crates";
    const std::string red = "not enough xp to unlock > kill some enemies...";
    enum { none, pack, store };
    // The cheapest kinds a new run finds locked: "drill" at 10 xp, then
    // "lead" and "teleporter crystal" at 25.
    const struct {
        const char *what;
        int64_t xp;
        int book;
        bool drillUnlocked, allUnlocked;
        const char *xpline;
        bool affordable;
    } cases[] = {
        {"plenty of xp", 150, none, false, false, "150xp to spend", true},
        {"one short of the cheapest", 9, none, false, false, "9xp to spend", false},
        {"exactly the cheapest", 10, none, false, false, "10xp to spend", true},
        {"a cook book alone", 0, pack, false, false, "0xp to spend + cook book", false},
        {"a cook book in the store room", 30, store, false, false, "30xp to spend + cook book", true},
        {"the cheapest already unlocked", 24, none, true, false, "24xp to spend", false},
        {"everything unlocked", 100000, pack, false, true, "100000xp to spend + cook book", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        emptyall();
        for (xitm &row : itmlist) row.unlok = c.allUnlocked || row.listNum == 2 || row.listNum == 5 ||
                                               row.listNum == 8 || row.listNum == 11 || row.listNum == 43;
        itmlist[rowof("drill")].unlok = c.drillUnlocked || c.allUnlocked;
        pl.xp = c.xp;
        if (c.book == pack) pl.invn[6] = item("cook book");
        if (c.book == store) storeItm[12] = item("cook book");
        frame();
        const std::vector<rltest::TextDraw> xp = drawsof(c.xpline);
        ASSERT_EQ(xp.size(), 4u);
        EXPECT_TRUE(sameColour(xp[0].color, MAGENTA));
        EXPECT_TRUE(sameColour(xp[3].color, WHITE));
        const std::vector<rltest::TextDraw> g = drawsof(green), r = drawsof(red);
        EXPECT_EQ(g.size(), c.affordable ? 1u : 0u);
        EXPECT_EQ(r.size(), c.affordable ? 0u : 1u);
        if (!g.empty()) {
            EXPECT_TRUE(sameColour(g[0].color, Color{0, 228, 48, 255}));
        }
        if (!r.empty()) {
            EXPECT_TRUE(sameColour(r[0].color, Color{139, 0, 0, 255}));
        }
    }
    // Spending the only cook book takes " + cook book" off from the next frame.
    emptyall();
    for (xitm &row : itmlist) row.unlok = false;
    pl.xp = 30;
    storeItm[12] = item("cook book");
    frame(20);
    clickscreen(bookcell(rowof("amulet of disc")), Hand::mouse);
    ASSERT_TRUE(itmlist[rowof("amulet of disc")].unlok);
    EXPECT_EQ(pl.xp, 30);
    frame();
    EXPECT_EQ(drawsof("30xp to spend").size(), 4u);
    EXPECT_TRUE(drawsof("30xp to spend + cook book").empty());
}
