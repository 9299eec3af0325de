// What the weapon shed says, read from the frame's drawn texts: each price
// row in its words, dark red while the ore in the store room and the
// backpack together falls short of its price and black once it is there;
// the max-level line; and which of the three notices the shed shows for
// which of its timers.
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

struct ShedTexts : Camp {
    void SetUp() override {
        start();
        emptyall();
        base.lev[struc("weapon shed")] = 3;
        pl.wp1 = weap[4];
        makebgpix();
        weaponshedon = true;
        selnumWeap = 0;
        storetxT = storetxT2 = storetxT3 = 0;
        rltest::recordTextsAndShapes(true);
    }
    void TearDown() override {
        rltest::recordTextsAndShapes(false);
        Camp::TearDown();
    }
};

struct xpricerow {
    const char *text;
    const char *ore;
    int64_t price;
};
const xpricerow kRows[] = {
    {"level 2 > 20 lead > +1 dmg", "lead", 20},
    {"level 3 > 25 bronze > +2 dmg", "bronze", 25},
    {"level 4 > 30 silver > +3 dmg", "silver", 30},
    {"level 5 > 40 gold > +3 dmg +1 random bonus", "gold", 40},
    {"level 6 > 50 platinum > +3 dmg +2 random bonus", "platinum", 50},
};

}  // namespace

TEST_F(ShedTexts, EachRowIsDarkRedWhileItsOreIsShortAndBlackOnceItIsThere) {
    const Color darkred{105, 0, 0, 255};
    // Every other row stocked to its price exactly, split between the store
    // room and the backpack; the rest one short; then the other way round.
    for (int flip = 0; flip < 2; flip++) {
        SCOPED_TRACE(flip);
        emptyall();
        for (size_t k = 0; k < 5; k++) {
            const bool enough = (k % 2 == 0) == (flip == 0);
            const int64_t n = kRows[k].price - (enough ? 0 : 1);
            storeItm[k] = item(kRows[k].ore, n - 5);
            pl.invn[k] = item(kRows[k].ore, 5);
        }
        storeItm[10] = item("lead", 500);  // a name that only begins with an ore's
        storeItm[10].nm = "leadx";
        frame();
        for (size_t k = 0; k < 5; k++) {
            SCOPED_TRACE(kRows[k].text);
            const bool enough = (k % 2 == 0) == (flip == 0);
            const std::vector<rltest::TextDraw> d = drawsof(kRows[k].text);
            ASSERT_EQ(d.size(), 3u) << "a white and a black layer under the row";
            EXPECT_TRUE(sameColour(d[0].color, WHITE));
            EXPECT_TRUE(sameColour(d[1].color, BLACK));
            EXPECT_TRUE(sameColour(d[2].color, enough ? BLACK : darkred));
            EXPECT_EQ(d[2].size, 40);
        }
    }

    // A weapon at level 3 is offered levels 4 to 6 only; at 6 the max line.
    pl.wp1.level = 3;
    frame();
    EXPECT_TRUE(drawsof(kRows[0].text).empty());
    EXPECT_TRUE(drawsof(kRows[1].text).empty());
    EXPECT_EQ(drawsof(kRows[2].text).size(), 3u);
    pl.wp1.level = 6;
    frame();
    for (const xpricerow &r : kRows) EXPECT_TRUE(drawsof(r.text).empty()) << r.text;
    const std::vector<rltest::TextDraw> max = drawsof("weapon is max level > no further upgrades");
    ASSERT_EQ(max.size(), 3u);
    EXPECT_TRUE(sameColour(max[2].color, BLACK));
}

TEST_F(ShedTexts, TheFirstRunningTimerOfOreLevelAndUpgradeChoosesTheNotice) {
    const std::string ore = "not enough ore > keep exploring";
    const std::string level = "structure not required level > upgrade with scrap";
    weapUpgTXT = "+2 dmg";
    const std::string upgrade = "weapon upgraded +2 dmg";
    const std::string none;
    const struct {
        int32_t ore, level, upgrade;
        const std::string &shows;
    } cases[] = {
        {10, 0, 0, ore},   {0, 10, 0, level},  {0, 0, 10, upgrade}, {10, 10, 10, ore},
        {10, 0, 10, ore},  {0, 10, 10, level}, {0, 0, 0, none},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.ore) + " " + std::to_string(c.level) + " " + std::to_string(c.upgrade));
        storetxT = c.ore;
        storetxT2 = c.level;
        storetxT3 = c.upgrade;
        frame();
        for (const std::string &t : {ore, level, upgrade}) {
            const std::vector<rltest::TextDraw> d = drawsof(t);
            if (t != c.shows) {
                EXPECT_TRUE(d.empty()) << t;
                continue;
            }
            ASSERT_EQ(d.size(), 2u) << t;
            for (const rltest::TextDraw &x : d) {
                EXPECT_TRUE(sameColour(x.color, BLACK));
                EXPECT_EQ(x.size, 30);
            }
        }
    }
}
