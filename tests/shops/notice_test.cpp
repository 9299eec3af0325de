// The shops' notice line as a player reads it: a shop opened again shows the
// rest of its own notice, however long the camp kept it waiting, and never
// the notice another shop left in the shared count.
#include <gtest/gtest.h>

#include <string>

#include "camp/camp.h"
#include "camp/shops.h"
#include "camp/store.h"
#include "content/content.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

// Whether a text of this frame holds `part`.
bool shows(const std::string &part) {
    for (const rltest::TextDraw &t : rltest::textDraws())
        if (t.text.find(part) != std::string::npos) return true;
    return false;
}

// The open shop is left by pad button 6 before its notice runs out.
void leave(bool &open) {
    button6();
    ASSERT_FALSE(open);
}

struct Notices : Camp {
    void SetUp() override {
        start();
        emptyall();
        storeunlocked = true;
        rltest::recordTextsAndShapes(true);
    }
    void TearDown() override {
        rltest::recordTextsAndShapes(false);
        Camp::TearDown();
    }
};

const char *const kOre = "not enough ore > keep exploring";
const char *const kMushrooms = "not enough mushrooms";

}  // namespace

TEST_F(Notices, AShopOpensWithTheRestOfItsOwnNoticeButNotAnothers) {
    // Hovering a store-room item writes the item's name on the notice line.
    storeItm[0] = item("lead", 3);
    openshop("store room");
    ASSERT_TRUE(storeon);
    hovershop(makecnt(makestorelayout().storeCells[0]), Hand::mouse);
    frame();  // the pointer is read a frame late
    ASSERT_TRUE(shows(">> lead"));
    leave(storeon);
    ASSERT_GT(storetxT, 0);

    // The shed was never clicked: the store room's count is not its ore notice.
    openshop("weapon shed");
    ASSERT_TRUE(weaponshedon);
    frame();
    EXPECT_FALSE(shows(kOre));
    // Its own refusal, cut short, comes back after a long while in the camp.
    clickshop(shedrow(0), Hand::mouse);
    ASSERT_TRUE(shows(kOre));
    leave(weaponshedon);
    const int32_t left = storetxT;
    ASSERT_GT(left, 2);
    frame(fps * 20);
    EXPECT_EQ(storetxT, left) << "the count runs only in a shop";
    openshop("weapon shed");
    frame();
    EXPECT_TRUE(shows(kOre)) << "the shed lost the rest of its own notice";
    leave(weaponshedon);

    // The apothecary does not say the shed's count in its words, and its own
    // refusal is there again at the next visit.
    base.lev[struc("apothecary")] = 1;
    apothTxt = kMushrooms;  // an old visit's words, whose time ran out
    openshop("apothecary");
    ASSERT_TRUE(apothercaryon);
    frame();
    EXPECT_FALSE(shows(kMushrooms));
    clickshop(potioncell(2), Hand::mouse);  // hp potion quarter
    frame();  // the notice is drawn before the recipes that set it
    ASSERT_TRUE(shows(kMushrooms));
    leave(apothercaryon);
    openshop("apothecary");
    frame();
    EXPECT_TRUE(shows(kMushrooms)) << "the apothecary lost the rest of its own notice";
    leave(apothercaryon);
    openshop("weapon shed");
    frame();
    EXPECT_FALSE(shows(kOre)) << "the apothecary's count became the shed's ore notice";

    // The shed's upgrade notice is its alone: a visit elsewhere leaves it.
    storeItm[1] = item("lead", 20);
    clickshop(shedrow(0), Hand::mouse);
    ASSERT_TRUE(shows("weapon upgraded"));
    leave(weaponshedon);
    openshop("store room");
    leave(storeon);
    openshop("weapon shed");
    frame();
    EXPECT_TRUE(shows("weapon upgraded")) << "the shed lost the rest of its upgrade notice";
}
