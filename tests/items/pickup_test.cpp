// Taking floor items: the routes into the quick slots and the backpack, the
// messages, "xp update", and several pick-ups in one frame.
#include <gtest/gtest.h>

#include "items/items.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

struct Pickup : ::testing::Test {
    void SetUp() override {
        freshhero();
        openfloor();
        upquik();
        upinven();
    }
    // Lays it on the floor and collects it; its floor index.
    static int64_t collect(const xitm &it) {
        levels[0].itm.push_back(lyingat(it, {cnt.x + b5, cnt.y}));
        const int64_t k = static_cast<int64_t>(levels[0].itm.size()) - 1;
        collectinvn(k);
        return k;
    }
    static bool taken(int64_t k) {
        const xitm &f = levels[0].itm[static_cast<size_t>(k)];
        return f.off && f.nm.empty() && f.numof == 0;
    }
};

TEST_F(Pickup, XpUpdateBecomesXpWhateverThePossessionsHold) {
    for (xitm &s : pl.invn) s = itemnamed("xp update");  // full, and of its name
    for (xitm &s : pl.quik) s = itemnamed("xp update");
    findnxinvnum();
    upquik();
    int64_t lo = 400, hi = 200;
    for (int i = 0; i < 200; i++) {
        msg.clear();
        rltest::clearAudioLog();
        const int64_t xp = pl.xp;
        const int64_t k = collect(itemnamed("xp update", 3));
        const int64_t n = pl.xp - xp;
        ASSERT_GE(n, 200);
        ASSERT_LE(n, 400);
        lo = std::min(lo, n);
        hi = std::max(hi, n);
        ASSERT_TRUE(taken(k));
        ASSERT_EQ(msgtexts(), std::vector<std::string>{std::to_string(n) + " xp added"});
        EXPECT_EQ(msg[0].col.g, GREEN.g);
        ASSERT_EQ(soundsplayed(), std::vector<std::string>{fxfile(103)});
    }
    EXPECT_LT(lo, 215);
    EXPECT_GT(hi, 385);
    for (const xitm &s : pl.invn) EXPECT_EQ(s.numof, 1);
    for (const xitm &s : pl.quik) EXPECT_EQ(s.numof, 1);
}

TEST_F(Pickup, RoutesMessagesAndPacking) {
    // not for the quick slots: onto the backpack's stack; the message counts
    pl.invn[3] = itemnamed("scroll paper", 2);
    int64_t k = collect(itemnamed("scroll paper", 4));
    EXPECT_TRUE(taken(k));
    EXPECT_EQ(pl.invn[0].nm, "scroll paper");  // and packed to the front
    EXPECT_EQ(pl.invn[0].numof, 6);
    EXPECT_EQ(msgtexts().back(), "collected 4 scroll paper");
    EXPECT_EQ(soundsplayed().back(), fxfile(1));
    EXPECT_EQ(nxInvnNum, 17);

    // quick-able with a quick slot free: the quick slot even though the
    // backpack holds the name
    pl.invn[1] = itemnamed("bomb", 2);
    upquik();
    collect(itemnamed("bomb"));
    EXPECT_EQ(pl.quik[0].nm, "bomb");
    EXPECT_EQ(pl.quik[0].numof, 1);
    EXPECT_EQ(pl.invn[1].numof, 2);
    EXPECT_EQ(msgtexts().back(), "collected bomb");

    // onto a quick stack of the name
    collect(itemnamed("bomb", 2));
    EXPECT_EQ(pl.quik[0].numof, 3);
    EXPECT_EQ(msgtexts().back(), "collected 2 bomb");

    // quick slots full: a quick stack of the name first, then the backpack's
    // stack, then a free backpack slot
    pl.quik = {itemnamed("bomb", 3), itemnamed("salt"), itemnamed("soda"), itemnamed("watch")};
    upquik();
    collect(itemnamed("salt", 2));
    EXPECT_EQ(pl.quik[1].numof, 3);
    collect(itemnamed("bomb"));
    EXPECT_EQ(pl.quik[0].numof, 4);
    EXPECT_EQ(pl.invn[1].numof, 2);
    collect(itemnamed("pistol"));
    EXPECT_EQ(pl.invn[2].nm, "pistol");

    // a picked-up record keeps its fields
    xitm cool = itemnamed("turtle");
    cool.coolT = 33;
    collect(cool);
    EXPECT_EQ(pl.invn[3].coolT, 33);

    // the backpack is packed after every pick-up, whatever the route
    pl.invn[0] = xitm{};
    collect(itemnamed("lead"));
    EXPECT_EQ(pl.invn[0].nm, "bomb");
    EXPECT_EQ(pl.invn[3].nm, "lead");
    EXPECT_TRUE(pl.invn[4].nm.empty());
}

TEST_F(Pickup, FullPossessionsRefuseOnceASecondAndLeaveTheItem) {
    for (xitm &s : pl.invn) s = itemnamed("gold");
    for (xitm &s : pl.quik) s = itemnamed("bomb");
    findnxinvnum();
    upquik();
    levels[0].itm.push_back(lyingat(itemnamed("lead"), pl.cnt));
    int refusals = 0;
    for (int f = 0; f < 3 * fps; f++) {
        msg.clear();
        collectinvn(0);
        if (!msg.empty()) {
            ASSERT_EQ(msgtexts(), std::vector<std::string>{"inventory full > drop, stack or use"});
            EXPECT_EQ(msg[0].col.r, RED.r);
            refusals++;
        }
        ASSERT_EQ(levels[0].itm[0].nm, "lead");
        ASSERT_FALSE(levels[0].itm[0].off);
        if (msgT > 0) msgT--;  // what the timers do once a frame
    }
    EXPECT_EQ(refusals, 3);
    // a stack of its name takes it all the same
    pl.invn[8] = itemnamed("lead");
    collectinvn(0);
    EXPECT_EQ(pl.invn[8].numof, 2);
}

TEST_F(Pickup, TwoPickupsInOneFrameKeepBothItems) {
    // the upkeep published slot 1 before the frame; both items are new names
    pl.quik[0] = itemnamed("salt");
    upquik();
    ASSERT_EQ(nxQuikNum, 1);
    levels[0].itm.push_back(lyingat(itemnamed("bomb"), pl.cnt));
    levels[0].itm.push_back(lyingat(itemnamed("soda"), pl.cnt));
    levels[0].itm.push_back(lyingat(itemnamed("pistol"), pl.cnt));
    levels[0].itm.push_back(lyingat(itemnamed("turtle"), pl.cnt));
    runFrame();
    EXPECT_TRUE(levels[0].itm.empty());
    EXPECT_EQ(pl.quik[1].nm, "bomb");
    EXPECT_EQ(pl.quik[2].nm, "soda");
    EXPECT_EQ(pl.quik[3].nm, "pistol");
    EXPECT_EQ(pl.invn[0].nm, "turtle");  // the fourth finds the quick slots full
    EXPECT_EQ(countunits().size(), 5u);

    // the slot a pick-up fills is no longer published as free
    pl.quik[2] = xitm{};
    pl.quik[3] = xitm{};
    upquik();
    collect(itemnamed("honeycomb"));
    EXPECT_EQ(pl.quik[2].nm, "honeycomb");
    EXPECT_EQ(nxQuikNum, 3);

    // slots filled since the last upkeep by anyone else are not written over
    pl.quik[3] = itemnamed("watch");
    pl.quik[1] = xitm{};
    collect(itemnamed("quail egg"));
    EXPECT_EQ(pl.quik[3].nm, "watch");
    EXPECT_EQ(pl.quik[1].nm, "quail egg");
    nxInvnNum = 0;
    collect(itemnamed("gold"));
    EXPECT_EQ(pl.invn[0].nm, "turtle");
    EXPECT_EQ(pl.invn[1].nm, "gold");
}

}  // namespace
