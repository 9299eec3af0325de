// The per-frame upkeep of the quick slots and the backpack.
#include <gtest/gtest.h>

#include "content/content.h"
#include "items/items.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "support.h"

namespace {

struct Upkeep : ::testing::Test {
    void SetUp() override {
        freshhero();
        openfloor();
    }
};

// Checks upquik: each call lowers coolT by one in every quick slot, including slots after an empty
// one, while pause_ is off. nxQuikNum is set to the index of the first empty slot, which is 1
// here.
TEST_F(Upkeep, CoolDownsCountWhileUnpausedInEverySlotAndTheFirstGapIsPublished) {
    pl.quik = {itemnamed("watch"), xitm{}, itemnamed("boots"), xitm{}};
    pl.quik[0].coolT = 100;
    pl.quik[2].coolT = 50;
    upquik();
    EXPECT_EQ(pl.quik[0].coolT, 99);
    // behind the gap too: a reusable item there must not stay active for good
    EXPECT_EQ(pl.quik[2].coolT, 49);
    EXPECT_EQ(nxQuikNum, 1);

    // Ten calls while paused must leave both counters where the unpaused call left them, at 99 and
    // 49.
    pause_ = true;
    for (int i = 0; i < 10; i++) upquik();
    EXPECT_EQ(pl.quik[0].coolT, 99);
    EXPECT_EQ(pl.quik[2].coolT, 49);
    pause_ = false;

    // a cool-down runs out and stays at 0
    pl.quik[0].coolT = 1;
    upquik();
    upquik();
    EXPECT_EQ(pl.quik[0].coolT, 0);

    // a full backpack: every slot counts, no free slot
    for (xitm &s : pl.invn) {
        s = itemnamed("salt");
        s.coolT = 3;
    }
    nxInvnNum = 4;
    upinven();
    EXPECT_EQ(nxInvnNum, blankint);
    for (const xitm &s : pl.invn) EXPECT_EQ(s.coolT, 2);
    // With gaps at 7 and 12, upinven publishes the lowest empty index, 7.
    pl.invn[7] = xitm{};
    pl.invn[12] = xitm{};
    upinven();
    EXPECT_EQ(nxInvnNum, 7);
}

// The icon's img.x of each potion steps one frame width every time frames is a multiple of 6. It
// does so while paused, in the quick slots and in the backpack alike.
TEST_F(Upkeep, PotionIconsStepEverySixthFrameEvenPausedAndWrapAtTheStripEnd) {
    pause_ = true;
    pl.quik = {xitm{}, itemnamed("mana potion half"), xitm{}, itemnamed("gold")};
    pl.invn[4] = itemnamed("armor potion quarter");
    // anm[9] and anm[22] are the strips that the mana and armor potion icons are compared against.
    const xanim &mana = anm[9];
    const xanim &armor = anm[22];
    const Rectangle goldimg = pl.quik[3].img;
    ASSERT_EQ(pl.quik[1].img.x, mana.X);
    std::vector<float> seen;
    // Runs 6*(mana.frames+2) frames, so the strip is stepped mana.frames+2 times. For a 3-frame
    // strip, frames 6, 12, 18, 24 and 30 give X+W, X+2W, X+3W, then X on the wrap, then X+W.
    for (int64_t f = 1; f <= 6 * (static_cast<int64_t>(mana.frames) + 2); f++) {
        frames = f;
        upquik();
        upinven();
        if (f % 6 == 0) seen.push_back(pl.quik[1].img.x);
        if (f == 5) {
            EXPECT_EQ(pl.quik[1].img.x, mana.X) << "no step off the sixth frame";
        }
    }
    std::vector<float> want;
    for (int k = 1; k <= static_cast<int>(mana.frames); k++) want.push_back(mana.X + mana.W * static_cast<float>(k));
    want.push_back(mana.X);
    want.push_back(mana.X + mana.W);
    EXPECT_EQ(seen, want);
    EXPECT_EQ(pl.invn[4].img.x, armor.X + armor.W);  // behind the backpack's gaps too
    EXPECT_EQ(pl.quik[3].img.x, goldimg.x);          // other kinds keep their icon
}

// Checks upinven: maxWeapDmg becomes the highest dmg among wp1, wp2 and every cell of pl.weaps,
// counting a weapon only if it has a name, and scrapNum becomes 0. Both are preset to 77 and 12 in
// each case, so a value left from an earlier case would show.
TEST_F(Upkeep, BestWeaponDamageCountsNamedWeaponsAndEverySpareCell) {
    auto named = [](int64_t dmg) {
        xweap w = weaponnamed("fork");
        w.dmg = dmg;
        return w;
    };
    struct Case {
        const char *what;
        xweap wp1, wp2;
        std::vector<xweap> weaps;
        int64_t want;
    };
    // Has dmg 9 but no name. If unnamed weapons counted, each case that uses it would see 9
    // instead of the expected value.
    xweap unnamed;
    unnamed.dmg = 9;
    const Case cases[] = {
        {"no weapon at all", xweap{}, xweap{}, {}, 0},
        {"an unnamed second weapon is no weapon", named(2), unnamed, {}, 2},
        {"the second weapon when higher", named(2), named(4), {}, 4},
        {"an unnamed first weapon is no weapon", unnamed, named(3), {}, 3},
        {"a spare cell when higher", named(2), named(4), {xweap{}, named(6), named(5)}, 6},
        {"spare cells below", named(5), xweap{}, {named(1), xweap{}}, 5},
    };
    for (const Case &c : cases) {
        pl.wp1 = c.wp1;
        pl.wp2 = c.wp2;
        pl.weaps = c.weaps;
        maxWeapDmg = 77;
        scrapNum = 12;
        upinven();
        EXPECT_EQ(maxWeapDmg, c.want) << c.what;
        EXPECT_EQ(scrapNum, 0) << c.what;
    }
}

}  // namespace
