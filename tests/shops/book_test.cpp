// The book of unlock things in the real loop: prices in xp and in cook
// books, refusals, the click gate, and the loot pool learning of unlocks
// only when the book closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/shops.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "support.h"

namespace {

struct Book : Camp {};

// Linear scan of the crate loot pool by name; an empty pool gives false.
bool inpool(const std::string &nm) {
    for (const xitm &it : crateitm)
        if (it.nm == nm) return true;
    return false;
}

}  // namespace

// Each case relocks one kind, empties the slots, sets xp and cook books, clicks that kind's row
// once and checks who paid. In "xp pays", 150 - 125 leaves 25. In "above 100 only xp pays", the
// bear trap takes 500 - 150 = 350 and both books stay.
TEST_F(Book, PricesInXpAndCookBooks) {
    start();
    makebgpix();
    bookon = true;
    const struct {
        const char *what;
        int64_t xp, packBooks, storeBooks;
        const char *kind;  // its price: broccoli 75, amulet of disc 100, magicians hat 125, bear trap 150
        bool unlocks;
        int64_t xpAfter, packAfter, storeAfter;
    } cases[] = {
        {"xp pays", 150, 0, 0, "magicians hat", true, 25, 0, 0},
        {"the cook book pays though xp would", 500, 2, 0, "broccoli", true, 500, 1, 0},
        {"above 100 only xp pays", 500, 2, 0, "bear trap", true, 350, 2, 0},
        {"a book in the store room, cost exactly 100", 30, 0, 1, "amulet of disc", true, 30, 0, 0},
        {"a book cannot pay 125", 30, 0, 1, "magicians hat", false, 30, 0, 1},
        {"the backpack's book first", 0, 1, 1, "broccoli", true, 0, 0, 1},
        {"exactly the xp", 125, 0, 0, "magicians hat", true, 0, 0, 0},
        {"too little, no book", 149, 0, 0, "bear trap", false, 149, 0, 0},
    };
    for (const auto &c : cases) {
        const size_t row = rowof(c.kind);
        // Relocking keeps a kind unlocked in an earlier case from turning the click into a no-op.
        itmlist[row].unlok = false;
        emptyall();
        pl.xp = c.xp;
        if (c.packBooks) pl.invn[3] = item("cook book", c.packBooks);
        if (c.storeBooks) storeItm[6] = item("cook book", c.storeBooks);
        frame(20);  // the gate of the last case has run out
        clearsounds();
        clickscreen(bookcell(row), Hand::mouse);
        EXPECT_EQ(itmlist[row].unlok, c.unlocks) << c.what;
        EXPECT_EQ(pl.xp, c.xpAfter) << c.what;
        EXPECT_EQ(unitsall("cook book"), c.packAfter + c.storeAfter) << c.what;
        EXPECT_EQ(pl.invn[3].numof, c.packAfter) << c.what;
        EXPECT_EQ(storeItm[6].numof, c.storeAfter) << c.what;
        // Sound 44 follows a purchase and sound 43 a refusal; exactly one of them plays per click.
        EXPECT_EQ(played(44), c.unlocks ? 1 : 0) << c.what;
        EXPECT_EQ(played(43), c.unlocks ? 0 : 1) << c.what;
        // The book stays open after a purchase and after a refusal.
        EXPECT_TRUE(bookon);
    }
}

// The first purchase starts the click gate. A second click three frames later is refused with
// sound 43 and costs nothing, and after 15 more frames the same click goes through. Unlocks reach
// the loot pool only when the book closes.
TEST_F(Book, AQuickSecondClickIsRefusedAndThePoolWaitsForTheClose) {
    start();
    makebgpix();
    bookon = true;
    const size_t hat = rowof("magicians hat"), trap = rowof("bear trap");
    ASSERT_FALSE(itmlist[hat].unlok);
    ASSERT_FALSE(itmlist[trap].unlok);
    const int64_t poolBefore = unlockNum;
    pl.xp = 1000;
    frame();
    clickscreen(bookcell(hat), Hand::mouse);
    ASSERT_TRUE(itmlist[hat].unlok);
    // Within a quarter second: refused, nothing paid.
    clearsounds();
    // The pointer moves a frame before the press, and the press and the release fall on separate
    // frames, as with a real click.
    rltest::live().mouse = bookcell(trap);
    frame();
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    frame();
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = false;
    frame(2);
    EXPECT_GT(clickT, 0) << "the second click came within the gate";
    EXPECT_FALSE(itmlist[trap].unlok);
    EXPECT_EQ(played(43), 1);
    // Only the hat was paid: 1000 - 125.
    EXPECT_EQ(pl.xp, 1000 - 125);
    frame(15);
    clickscreen(bookcell(trap), Hand::mouse);
    EXPECT_TRUE(itmlist[trap].unlok);
    EXPECT_EQ(pl.xp, 1000 - 125 - 150);
    // Open: the pool is as it was.
    EXPECT_EQ(unlockNum, poolBefore);
    EXPECT_FALSE(inpool("magicians hat"));
    clearsounds();
    button6();
    EXPECT_FALSE(bookon);
    EXPECT_EQ(played(41), 1);
    // Closing adds both kinds at once. The pool size matching crateitm and the strictly rising
    // listNum show the pool is rebuilt in list order, with no duplicates.
    EXPECT_EQ(unlockNum, poolBefore + 2);
    ASSERT_EQ(crateitm.size(), static_cast<size_t>(unlockNum));
    for (size_t k = 1; k < crateitm.size(); k++) EXPECT_LT(crateitm[k - 1].listNum, crateitm[k].listNum);
    EXPECT_TRUE(inpool("magicians hat"));
    EXPECT_TRUE(inpool("bear trap"));
}

// Walked into from the camp, used with the mouse or with the stick cursor.
TEST_F(Book, WalkedIntoAndUsedByMouseAndPad) {
    // The same walk-in runs once per hand; the TearDown at the end of the loop resets state before
    // the next start().
    for (const Hand how : {Hand::mouse, Hand::pad}) {
        start();
        emptyall();
        const size_t broccoli = rowof("broccoli"), hat = rowof("magicians hat"), trap = rowof("bear trap");
        pl.xp = 130;
        pl.invn[0] = item("cook book", 1);
        openshop("book of unlock things", how == Hand::pad ? Walk::stick : Walk::keys);
        ASSERT_TRUE(bookon);
        const int64_t poolBefore = unlockNum;
        // With 130 xp and one cook book, broccoli at 75 is paid by the book, so xp stays 130.
        clickscreen(bookcell(broccoli), how);  // the book pays
        EXPECT_TRUE(itmlist[broccoli].unlok);
        EXPECT_EQ(pl.xp, 130);
        EXPECT_EQ(unitsall("cook book"), 0);
        frame(16);
        // No book is left, so the hat's 125 comes from xp: 130 - 125 = 5.
        clickscreen(bookcell(hat), how);  // xp pays
        EXPECT_TRUE(itmlist[hat].unlok);
        EXPECT_EQ(pl.xp, 5);
        frame(16);
        clearsounds();
        // The bear trap costs 150 against 5 xp and no book, so it is refused and the pool size is
        // unchanged.
        clickscreen(bookcell(trap), how);  // refused
        EXPECT_FALSE(itmlist[trap].unlok);
        EXPECT_EQ(played(43), 1);
        EXPECT_EQ(pl.xp, 5);
        EXPECT_EQ(unlockNum, poolBefore);
        // The pad closes the book with button 6, the mouse with the close box.
        if (how == Hand::pad) {
            button6();
        } else {
            clickscreen(bookclosebox(), how);
        }
        EXPECT_FALSE(bookon);
        EXPECT_EQ(unlockNum, poolBefore + 2);
        frame(3);
        EXPECT_TRUE(baseon);
        TearDown();
    }
}
