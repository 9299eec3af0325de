// Taking an ordinary item from a chest slot, case by case in the order the
// take tries its places: a stack of the name in the quick slots, then in the
// backpack (which wins over a free quick slot), then a free quick slot
// (not for the kinds kept out of it), then a free backpack slot. A take
// says "collected " and the name in magenta and plays the collect sound; a
// refusal says the backpack is full in red, plays nothing and keeps the slot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp/camp.h"
#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "support/stand.h"

namespace {

xitm row(const std::string &nm, int64_t numof = 1) { return catalogueitem(nm, numof); }

// Fills every slot of a list with kinds of their own.
void fill(std::vector<xitm> &slots, const std::string &prefix) {
    for (size_t i = 0; i < slots.size(); i++) {
        slots[i] = row("scroll ink");
        slots[i].nm = prefix + std::to_string(i);
    }
}

int64_t plays() {
    int64_t n = 0;
    for (const rltest::AudioEvent &e : rltest::audioLog()) n += e.call == "PlaySound";
    return n;
}

// Units of the kind in the quick slots and the backpack together.
int64_t units(const std::string &nm) {
    int64_t n = 0;
    for (const xitm &s : pl.quik) n += s.nm == nm ? s.numof : 0;
    for (const xitm &s : pl.invn) n += s.nm == nm ? s.numof : 0;
    return n;
}

enum class xwhere { quik, invn, refused };

struct xcase {
    const char *what;
    std::vector<std::pair<size_t, int64_t>> quik, invn;  // stacks of the slot's kind already held
    bool quikfull, invnfull;                               // every other slot of the list taken
    const char *kind;                                       // the chest slot's kind, 3 of it
    xwhere where;
    size_t slot;
    int64_t after;
};

TEST(ChestTake, EachPlaceInItsOrderWithItsWordsAndSound) {
    const xcase cases[] = {
        {"onto a quick stack", {{1, 2}}, {}, false, false, "hp potion full", xwhere::quik, 1, 5},
        {"a backpack stack wins over a free quick slot", {}, {{4, 2}}, false, false, "hp potion full", xwhere::invn, 4,
         5},
        {"a quick stack wins over a backpack stack", {{2, 1}}, {{0, 1}}, false, false, "hp potion full", xwhere::quik,
         2, 4},
        {"a free quick slot", {}, {}, false, false, "hp potion full", xwhere::quik, 0, 3},
        {"kept out of the quick slots: the backpack", {}, {}, false, false, "gold", xwhere::invn, 0, 3},
        {"no free quick slot: the backpack", {}, {}, true, false, "hp potion full", xwhere::invn, 0, 3},
        {"kept out of the quick slots, backpack full", {}, {}, false, true, "gold", xwhere::refused, 0, 0},
        {"all full, no stack", {}, {}, true, true, "hp potion full", xwhere::refused, 0, 0},
        {"all full, a backpack stack", {}, {{7, 1}}, true, true, "gold", xwhere::invn, 7, 4},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.what);
        freshrun();
        if (c.quikfull) fill(pl.quik, "quick ");
        if (c.invnfull) fill(pl.invn, "pack ");
        for (const auto &[s, n] : c.quik) pl.quik[s] = row(c.kind, n);
        for (const auto &[s, n] : c.invn) pl.invn[s] = row(c.kind, n);
        upquik();
        upinven();
        const std::vector<xitm> quik = pl.quik, invn = pl.invn;
        const int64_t unitsbefore = units(c.kind);
        xchst chest;
        chest.slots = 1;
        chest.itm = {row(c.kind, 3)};
        levels[0].chst.assign(1, chest);
        rltest::clearAudioLog();

        collectfromchest(0, 0);

        const xitm &slot = levels[0].chst[0].itm[0];
        if (c.where == xwhere::refused) {
            EXPECT_EQ(slot.nm, c.kind);
            EXPECT_EQ(slot.numof, 3);
            ASSERT_EQ(msg.size(), 1u);
            EXPECT_EQ(msg[0].txt, "inventory full > drop, stack or use");
            EXPECT_TRUE(ColorIsEqual(msg[0].col, RED));
            EXPECT_EQ(plays(), 0);
            for (size_t i = 0; i < quik.size(); i++) EXPECT_EQ(pl.quik[i].nm, quik[i].nm) << i;
            for (size_t i = 0; i < invn.size(); i++) EXPECT_EQ(pl.invn[i].nm, invn[i].nm) << i;
            // Clicked again within the second: nothing more is said.
            collectfromchest(0, 0);
            EXPECT_EQ(msg.size(), 1u);
            continue;
        }
        EXPECT_TRUE(slot.nm.empty());
        ASSERT_EQ(msg.size(), 1u);
        EXPECT_EQ(msg[0].txt, std::string("collected ") + c.kind);
        EXPECT_TRUE(ColorIsEqual(msg[0].col, MAGENTA));
        EXPECT_EQ(countsoundcalls("PlaySound", 7), 1);
        EXPECT_EQ(plays(), 1);
        const std::vector<xitm> &into = c.where == xwhere::quik ? pl.quik : pl.invn;
        EXPECT_EQ(into[c.slot].nm, c.kind);
        EXPECT_EQ(into[c.slot].numof, c.after);
        // Nowhere else did the kind land.
        EXPECT_EQ(units(c.kind), unitsbefore + 3);
    }
}

TEST(ChestTake, ExperienceIsAddedAtOnceInGreenWithItsOwnSound) {
    freshrun();
    xchst chest;
    chest.slots = 1;
    chest.itm = {row("xp update")};
    chest.itm[0].art = true;  // whatever its flags say
    levels[0].chst.assign(1, chest);
    rltest::clearAudioLog();
    collectfromchest(0, 0);
    ASSERT_EQ(msg.size(), 1u);
    EXPECT_EQ(msg[0].txt, std::to_string(pl.xp) + " xp added");
    EXPECT_TRUE(ColorIsEqual(msg[0].col, GREEN));
    EXPECT_EQ(countsoundcalls("PlaySound", 103), 1);
    EXPECT_EQ(plays(), 1);
    EXPECT_TRUE(levels[0].chst[0].itm[0].nm.empty());
    EXPECT_TRUE(pl.art.empty());
}

}  // namespace
