// "split" in the store room's two item menus, clicked in the real loop: with
// a free slot in its own list it halves the stack with the menu sound; with
// its list full it refuses with the refusal sound and names the full list in
// red, and nothing moves, whatever room the other list has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/store.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "store_support.h"
#include "ui/ui.h"

namespace {

// Every slot of a list taken by a single item of a kind of its own.
void fill(std::vector<xitm> &slots, const std::string &prefix) {
    for (size_t i = 0; i < slots.size(); i++) {
        slots[i] = item("lead");
        slots[i].nm = prefix + std::to_string(i);
    }
}

std::vector<std::string> names(const std::vector<xitm> &slots) {
    std::vector<std::string> out;
    for (const xitm &s : slots) out.push_back(s.nm + "/" + std::to_string(s.numof));
    return out;
}

}  // namespace

TEST_F(Store, SplitHalvesIntoItsOwnListOrRefusesNamingIt) {
    open();
    const struct {
        const char *what;
        bool backpack;      // the backpack menu, else the store room's
        bool full;          // the menu's own list has no free slot
        const char *refusal;
    } cases[] = {
        {"backpack with room", true, false, nullptr},
        {"backpack full, the store room empty", true, true, "no free inventory slots"},
        {"store room with room", false, false, nullptr},
        {"store room full, the backpack empty", false, true, "no free store room slots"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        emptyall();
        std::vector<xitm> &own = c.backpack ? pl.invn : storeItm;
        if (c.full) fill(own, "filler ");
        own[2] = item("bronze", 7);
        upinven();
        frame(25);
        const xstorelayout l = lay();
        const Rectangle cell = c.backpack ? l.invCells[2] : l.storeCells[2];
        rclickat(cell);
        ASSERT_TRUE(c.backpack ? inMenuOn2 : inMenuOn);
        const std::vector<std::string> invn = names(pl.invn), store = names(storeItm);
        msg.clear();
        clearsounds();
        clickat(entry(2));
        EXPECT_FALSE(inMenuOn || inMenuOn2) << "the menu closes either way";
        if (c.refusal) {
            EXPECT_EQ(played(43), 1);
            EXPECT_EQ(played(40), 0);
            ASSERT_EQ(msg.size(), 1u);
            EXPECT_EQ(msg[0].txt, c.refusal);
            EXPECT_TRUE(ColorIsEqual(msg[0].col, RED));
            EXPECT_EQ(names(pl.invn), invn);
            EXPECT_EQ(names(storeItm), store);
            continue;
        }
        EXPECT_EQ(played(40), 1);
        EXPECT_EQ(played(43), 0);
        EXPECT_TRUE(msg.empty());
        EXPECT_EQ(own[2].numof, 3);
        EXPECT_EQ(own[0].nm, "bronze") << "the first free slot of the same list";
        EXPECT_EQ(own[0].numof, 4);
        EXPECT_EQ(units("bronze"), 7);
    }
}
