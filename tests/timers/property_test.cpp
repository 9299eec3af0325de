// Many seeds of random floor artifacts, stacks and chest clicks against
// backpacks from empty to full: no take ever loses or makes a unit, and no
// counter passes its cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

// Sums the stack sizes of every entry named nm; two stacks of 3 and 2 give 5, and a name that is
// missing gives 0.
int64_t units(const std::vector<xitm> &list, const std::string &nm) {
    int64_t n = 0;
    for (const xitm &it : list) n += it.nm == nm ? it.numof : 0;
    return n;
}

TEST(TakeProperty, EveryTakeAccountsForEveryUnit) {
    std::vector<size_t> arts, others;
    // The catalogue is split into an artifact pool and a pool of other rows, leaving out xp
    // update.
    for (size_t i = 0; i < itmlist.size(); i++) {
        if (itmlist[i].nm == "xp update") continue;
        (itmlist[i].art ? arts : others).push_back(i);
    }
    const std::vector<int64_t> costs = [] {
        std::vector<int64_t> c;
        for (const xitm &it : itmlist) c.push_back(it.cost);
        return c;
    }();
    int64_t refusedfull = 0, stackparts = 0;
    for (uint64_t seed = 1; seed <= 150; seed++) {
        freshrun(seed);
        // A random number of leading backpack slots get a copy of one non-artifact row. Each copy
        // gets a new name, so no later take can stack onto it or be counted by units.
        const int64_t filled = rInt(0, static_cast<int64_t>(pl.invn.size()) + 1);
        for (int64_t i = 0; i < filled; i++) {
            pl.invn[static_cast<size_t>(i)] = itmlist[others[0]];
            pl.invn[static_cast<size_t>(i)].nm = "filler " + std::to_string(i);
        }
        for (int take = 0; take < 40; take++) {
            upquik();
            upinven();
            const bool useart = rInt(0, 4) != 0;
            const std::vector<size_t> &pool = useart ? arts : others;
            const int64_t row = rInt(0, static_cast<int64_t>(pool.size()));
            xitm it = itmlist[pool[static_cast<size_t>(row)]];
            it.numof = rInt(1, 6);
            it.invis = false;
            it.rec = {pl.cnt.x - 8, pl.cnt.y - 8, 16, 16};
            // The stack size and the counts held before the take are the baseline for the balance
            // check below.
            const int64_t n = it.numof;
            const int64_t art0 = units(pl.art, it.nm);
            const int64_t kept0 = units(pl.invn, it.nm) + units(pl.quik, it.nm);
            // Non-artifacts always go through a chest; artifacts go through a chest or the floor.
            const bool fromchest = !useart || rInt(0, 2) == 0;
            int64_t left = 0;
            if (fromchest) {
                // A one-slot chest holding only this stack; whatever is still in the slot after
                // the click is counted as left.
                xchst c;
                c.slots = 1;
                c.itm = {it};
                levels[0].chst.assign(1, c);
                collectfromchest(0, 0);
                const xitm &s = levels[0].chst[0].itm[0];
                left = s.nm.empty() ? 0 : s.numof;
                if (!s.nm.empty()) {
                    EXPECT_EQ(s.nm, it.nm);
                }
            } else {
                levels[0].itm.push_back(it);
                const int64_t k = static_cast<int64_t>(levels[0].itm.size()) - 1;
                collectart(k);
                const xitm &s = levels[0].itm[static_cast<size_t>(k)];
                // A floor item marked off was taken in full; otherwise its remaining numof is what
                // was not taken.
                left = s.off ? 0 : s.numof;
                if (s.off) {
                    EXPECT_TRUE(s.nm.empty());
                }
            }
            const int64_t taken = units(pl.art, it.nm) - art0;
            const int64_t stored = units(pl.invn, it.nm) + units(pl.quik, it.nm) - kept0;
            // Every unit must be in exactly one place: if n is 5 and 2 reach the artifacts, none
            // are stored and 3 are left, then 2 + 0 + 3 = 5.
            ASSERT_EQ(taken + stored + left, n) << "seed " << seed << " " << it.nm;
            ASSERT_GE(taken, 0);
            ASSERT_GE(stored, 0);
            // A refusal counts for refusedfull, and a partial one where some units still reached
            // the artifacts also counts for stackparts.
            if (left > 0) {
                // a refusal stores nothing and keeps only what was refused
                EXPECT_EQ(stored, 0);
                refusedfull++;
                stackparts += taken > 0;
            }
            // Floor items that were taken are dropped, so the floor list does not grow and the
            // next floor take is again the last entry.
            levels[0].itm.erase(std::remove_if(levels[0].itm.begin(), levels[0].itm.end(),
                                               [](const xitm &x) { return x.off; }),
                                levels[0].itm.end());
            // On some takes the item timers also run, so the caps checked below are tested after
            // timers run as well.
            if (rInt(0, 3) == 0) timers();
        }
        // After 40 takes per seed, no list or counter may pass its maximum.
        EXPECT_LE(static_cast<int64_t>(pl.invn.size()), invMax);
        EXPECT_LE(static_cast<int64_t>(pl.weaps.size()), weaponcasemax);
        EXPECT_LE(garlicnum, garlicmax);
        EXPECT_LE(candycanenum, candycanemax);
        EXPECT_LE(stats.str, 5);
        EXPECT_LE(pl.spd2, pl.spdmax);
    }
    // the runs met full backpacks, and stacks split between art and floor
    EXPECT_GT(refusedfull, 0);
    EXPECT_GT(stackparts, 0);
    for (size_t i = 0; i < itmlist.size(); i++) itmlist[i].cost = costs[i];
}

}  // namespace
