// The real loop on a built level with one floor record of every item row:
// the hero walks over them all, drops one and drinks from the number keys.
#include <gtest/gtest.h>

#include "items/artrules.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

// The key goes down for one frame and up for the next.
void tapkey(int key) {
    rltest::live().keys[key] = true;
    runFrame();
    rltest::live().keys[key] = false;
    runFrame();
}

TEST(ItemFlow, TheHeroWalksOverEveryItemRowDropsOneAndDrinksFromTheNumberKeys) {
    freshhero();
    builtfloor(4242);
    const Vector2 start = pl.cnt;
    // every row once, in row order along his way east, a block apart
    for (size_t k = 0; k < itmlist.size(); k++) {
        xitm it = lyingat(itmlist[k], {start.x + b2 + b * static_cast<float>(k), start.y});
        it.invis = false;
        levels[0].itm.push_back(it);
    }
    const std::map<std::string, int64_t> units0 = countunits();
    const int64_t xp0 = pl.xp;
    upquik();
    upinven();

    std::vector<int64_t> refusals;  // frames of the full-backpack line
    int64_t frame = 0;
    while (pl.cnt.x < start.x + b2 + b * static_cast<float>(itmlist.size()) + b2) {
        movehero({pl.cnt.x + 2, pl.cnt.y});
        // The list keeps only its newest lines: each frame's are read, then
        // let go.
        msg.clear();
        runFrame();
        frame++;
        for (const xmsg &m : msg)
            if (m.txt == "inventory full > drop, stack or use") refusals.push_back(frame);
    }

    // every artifact went to his list (the "backpack" one adding a slot);
    // everything else that found room was taken, and nothing was lost on the
    // way
    int64_t lying = 0, arts = 0;
    for (const xitm &it : itmlist) arts += it.art;
    for (const xitm &it : levels[0].itm) {
        ASSERT_FALSE(it.off);
        ASSERT_FALSE(it.art);
        lying++;
        EXPECT_NE(it.nm, "xp update");
    }
    int64_t kept = 0;
    for (const std::vector<xitm> *list : {&pl.quik, &pl.invn})
        for (const xitm &it : *list) kept += !it.nm.empty();
    EXPECT_EQ(kept, 23);
    EXPECT_EQ(pl.invn.size(), 19u);
    // less the xp, the artifacts and the kept ones
    EXPECT_EQ(static_cast<int64_t>(levels[0].itm.size()), static_cast<int64_t>(itmlist.size()) - 1 - arts - 23);
    EXPECT_GT(lying, 40);
    std::map<std::string, int64_t> units = countunits();
    std::map<std::string, int64_t> want = units0;
    want.erase("xp update");
    EXPECT_EQ(units, want);
    EXPECT_GE(pl.xp - xp0, 200);
    EXPECT_LE(pl.xp - xp0, 400);
    // the backpack was packed: no gap before a filled slot
    for (size_t i = 1; i < pl.invn.size(); i++) EXPECT_FALSE(pl.invn[i - 1].nm.empty() && !pl.invn[i].nm.empty());
    // the quick slots took the first four quick-able rows in his way
    EXPECT_EQ(pl.quik[0].nm, "hp potion full");
    EXPECT_EQ(pl.quik[3].nm, "mana potion full");

    // refused while he walked over the rest, at most once a second
    ASSERT_GE(refusals.size(), 5u);
    for (size_t i = 1; i < refusals.size(); i++) EXPECT_GE(refusals[i] - refusals[i - 1], fps) << i;

    // a dropped item is not taken back while its delay runs, even under him
    // (the noodles he walked over would pull the rest of the row to him)
    noodles = false;
    dropitm(1, 1);
    ASSERT_TRUE(pl.quik[1].nm.empty());
    const xitm dropped = levels[0].itm.back();
    ASSERT_EQ(dropped.nm, "hp potion half");
    movehero(dropped.cnt);
    for (int f = 1; f < fps; f++) {
        runFrame();
        ASSERT_EQ(levels[0].itm.back().nm, "hp potion half") << "frame " << f;
        ASSERT_EQ(levels[0].itm.back().dropT, fps - f);
    }
    runFrame();
    EXPECT_NE(levels[0].itm.back().nm, "hp potion half");
    EXPECT_EQ(pl.quik[1].nm, "hp potion half");

    // the number keys drink, refuse a full bar, and work while paused
    movehero({pl.cnt.x, pl.cnt.y - b4});
    pl.hp = 1;
    pl.mana = 0;
    rltest::clearAudioLog();
    tapkey(KEY_ONE);
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_TRUE(pl.quik[0].nm.empty());
    tapkey(KEY_TWO);
    EXPECT_EQ(pl.quik[1].nm, "hp potion half");
    EXPECT_EQ(msgtexts().back(), "hp already full");
    tapkey(KEY_FOUR);
    EXPECT_EQ(pl.mana, pl.manamax);
    pl.hp = 1;
    pause_ = true;
    tapkey(KEY_THREE);
    EXPECT_EQ(pl.hp, 2);
    EXPECT_EQ(soundsplayed(), (std::vector<std::string>{fxfile(16), fxfile(43), fxfile(16), fxfile(16)}));
    pause_ = false;
}

}  // namespace
