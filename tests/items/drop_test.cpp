// Dropping a stack or a weapon into the ring of cells around the hero.
#include <gtest/gtest.h>

#include "combat/collision.h"
#include "items/items.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

struct Drop : ::testing::Test {
    void SetUp() override {
        freshhero();
        openfloor();
    }
};

// The ring in the order it is tried.
const int kRing[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

// Centres are compared exactly. An 8-wide box at x 12 is centred in a 16-wide cell at x 8, since
// both centres are 16.
bool centredin(Rectangle r, Rectangle cell) {
    return r.x + r.width / 2 == cell.x + cell.width / 2 && r.y + r.height / 2 == cell.y + cell.height / 2;
}

TEST_F(Drop, ItemsFillTheRingInOrderThenAreRefusedWithNothingChanged) {
    // Gold stacks of 1 to 8 go into invn slots 0 to 7. A second argument of 0 drops from invn and
    // 1 from quik. Each drop must take the next cell in kRing order, keep its count, set dropT to
    // fps, empty its slot and post a blue message.
    for (int i = 0; i < 8; i++) pl.invn[static_cast<size_t>(i)] = itemnamed("gold", i + 1);
    for (int i = 0; i < 8; i++) {
        dropitm(i, 0);
        const xitm &f = levels[0].itm.back();
        ASSERT_EQ(levels[0].itm.size(), static_cast<size_t>(i + 1));
        EXPECT_EQ(f.numof, i + 1);
        EXPECT_EQ(f.dropT, fps);
        EXPECT_TRUE(centredin(f.rec, cellbeside(kRing[i][0], kRing[i][1]))) << "drop " << i;
        EXPECT_EQ(f.rec.width, itemnamed("gold").rec.width);  // keeps its own size
        EXPECT_TRUE(pl.invn[static_cast<size_t>(i)].nm.empty());
        EXPECT_EQ(msgtexts().back(), "dropped gold");
        EXPECT_EQ(msg.back().col.b, BLUE.b);
    }
    pl.quik[2] = itemnamed("bomb", 5);
    // With the ring full, the refused drop is tried twice. Each try must leave the snapshot
    // unchanged and show only the red message.
    for (int again = 0; again < 2; again++) {
        msg.clear();
        const std::string before = snapshot();
        dropitm(2, 1);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(msgtexts(), std::vector<std::string>{"no space nearby... move please "});
        EXPECT_EQ(msg[0].col.r, RED.r);
    }
}

TEST_F(Drop, EachBlockerClosesACellAndOnlyWeaponsMindFloorWeapons) {
    // Each case gives a way to close a cell and whether that closes it for item drops and for
    // weapon drops.
    struct Case {
        const char *what;
        void (*block)(Rectangle cell);
        bool blocksItems;
        bool blocksWeapons;
    };
    const Case cases[] = {
        {"wall", [](Rectangle c) { addwall(c); }, true, true},
        {"chest",
         [](Rectangle c) {
             xchst ch;
             // A chest blocks through a 4 by 4 crec inside the cell.
             ch.crec = {c.x + 2, c.y + 2, 4, 4};
             levels[0].chst.push_back(ch);
         },
         true, true},
        {"solid prop",
         [](Rectangle c) {
             xtile t;
             t.nm = "crate";
             t.solid = true;
             // A 6 by 6 solid crate in the cell's top-right corner covers only part of the cell,
             // yet still blocks.
             t.rec = {c.x + c.width - 7, c.y + 1, 6, 6};
             levels[0].etc.push_back(t);
         },
         true, true},
        {"prop that is not solid",
         [](Rectangle c) {
             xtile t;
             t.nm = "water";
             // Water covers the whole cell but is not solid, so it blocks nothing.
             t.rec = c;
             levels[0].etc.push_back(t);
         },
         false, false},
        {"floor item", [](Rectangle c) { levels[0].itm.push_back(lyingat(itemnamed("lead"), makecnt(c))); }, true, true},
        {"floor weapon",
         [](Rectangle c) {
             xweap w = weaponnamed("fork");
             // An 8 by 8 weapon at the cell's corner closes it for weapon drops only.
             w.rec = {c.x, c.y, 8, 8};
             levels[0].weaps.push_back(w);
         },
         false, true},
    };
    for (const Case &c : cases) {
        // Each blocker is tested twice, for an item and then a weapon, on a fresh hero and floor,
        // with blockers in cells (-1,-1) and (1,-1).
        for (int weapon = 0; weapon < 2; weapon++) {
            freshhero();
            openfloor();
            c.block(cellbeside(-1, -1));
            c.block(cellbeside(1, -1));
            const bool blocked = weapon ? c.blocksWeapons : c.blocksItems;
            // the first cell tried, or the second when the blocker closes it
            const Rectangle want = blocked ? cellbeside(0, -1) : cellbeside(-1, -1);
            if (weapon) {
                pl.wp2 = weaponnamed("fork");
                // Source 1 drops wp2.
                dropweap(0, 1);
                EXPECT_TRUE(centredin(levels[0].weaps.back().rec, want)) << c.what << " weapon";
                EXPECT_TRUE(pl.wp2.nm.empty());
            } else {
                pl.quik[0] = itemnamed("bomb");
                dropitm(0, 1);
                EXPECT_TRUE(centredin(levels[0].itm.back().rec, want)) << c.what << " item";
            }
        }
    }
}

TEST_F(Drop, WallsAboveAndLeftSendTheItemToTheRight) {
    // Walls fill the first four ring cells: the whole row above plus the left cell. The fifth
    // cell, (1,0), must take the stack of 5, and the quik slot must end empty with a count of 0.
    for (int i = 0; i < 4; i++) addwall(cellbeside(kRing[i][0], kRing[i][1]));
    pl.quik[1] = itemnamed("bomb", 5);
    dropitm(1, 1);
    ASSERT_EQ(levels[0].itm.size(), 1u);
    EXPECT_TRUE(centredin(levels[0].itm[0].rec, cellbeside(1, 0)));
    EXPECT_EQ(levels[0].itm[0].numof, 5);
    EXPECT_TRUE(pl.quik[1].nm.empty());
    EXPECT_EQ(pl.quik[1].numof, 0);
}

TEST_F(Drop, WeaponsFromBothSourcesAndTheRaspberryGrows) {
    pl.weaps = {weaponnamed("fork"), weaponnamed("raspberry")};
    const Rectangle carried = pl.weaps[1].rec;
    // Dropping from pl.weaps slot 1 must grow the raspberry by bq in width and height and leave
    // the fork in slot 0.
    dropweap(1, 0);
    ASSERT_EQ(levels[0].weaps.size(), 1u);
    const xweap &r = levels[0].weaps[0];
    EXPECT_EQ(r.nm, "raspberry");
    EXPECT_EQ(r.dropT, fps);
    EXPECT_FLOAT_EQ(r.rec.width, carried.width + bq);
    EXPECT_FLOAT_EQ(r.rec.height, carried.height + bq);
    EXPECT_TRUE(centredin(r.rec, cellbeside(-1, -1)));
    EXPECT_TRUE(pl.weaps[1].nm.empty());
    EXPECT_EQ(pl.weaps[0].nm, "fork");
    EXPECT_EQ(msgtexts().back(), "dropped raspberry");

    // the second weapon, whatever the cell number says
    pl.wp2 = weaponnamed("chilli");
    // The slot number 7 has no effect here. Cell (-1,-1) already holds the raspberry, so the
    // chilli lands in (0,-1).
    dropweap(7, 1);
    EXPECT_EQ(levels[0].weaps.back().nm, "chilli");
    EXPECT_TRUE(centredin(levels[0].weaps.back().rec, cellbeside(0, -1)));
    EXPECT_TRUE(pl.wp2.nm.empty());

    // nothing to drop: an empty second weapon leaves no nameless weapon
    const std::string before = snapshot();
    // wp2 is empty after the drop above.
    dropweap(0, 1);
    EXPECT_EQ(snapshot(), before);
}

}  // namespace
