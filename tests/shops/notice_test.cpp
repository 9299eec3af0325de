// The shops' notice line as a player reads it: a shop opens saying nothing,
// whatever another shop or an earlier visit left in the shared count.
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

TEST_F(Notices, AShopOpensWithoutTheNoticeOfAnotherOrOfItsLastVisit) {
    // Hovering a store-room item writes the item's name on the notice line.
    storeItm[0] = item("lead", 3);
    openshop("store room");
    ASSERT_TRUE(storeon);
    hovershop(makecnt(makestorelayout().storeCells[0]), Hand::mouse);
    frame();  // the pointer is read a frame late
    ASSERT_TRUE(shows(">> lead"));
    leave(storeon);

    // The shed was never clicked: no ore notice on arrival.
    openshop("weapon shed");
    ASSERT_TRUE(weaponshedon);
    frame();
    EXPECT_FALSE(shows(kOre));
    // Its own refusal shows, and is gone at the next visit.
    clickshop(shedrow(0), Hand::mouse);
    ASSERT_TRUE(shows(kOre));
    leave(weaponshedon);
    openshop("weapon shed");
    frame();
    EXPECT_FALSE(shows(kOre)) << "the shed repeats its last notice";
    leave(weaponshedon);

    // The apothecary, refused for want of mushrooms, then visited again.
    base.lev[struc("apothecary")] = 1;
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
    EXPECT_FALSE(shows(kMushrooms)) << "the apothecary repeats its last notice";
}
