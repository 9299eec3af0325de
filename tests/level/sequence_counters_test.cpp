// The counters of the level sequence, one level change per row: the level
// number shown, whether the boss level is on, the boss key still to be dealt
// with on entering it (so a second boss of the run grants the next key), and
// the 100 xp for leaving a level with no enemy alive, which the boss level
// never pays.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/content.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/shell.h"
#include "support.h"
#include "world/world.h"

namespace {

struct SequenceCounters : ::testing::Test {
    void TearDown() override {
        bosskillist.clear();
        bossKeyChanged = false;
        freshrun();
    }
};

}  // namespace

TEST_F(SequenceCounters, EachLevelChangeCountsAsItsRowSays) {
    const struct {
        const char *name;
        std::function<void()> arrange;  // the level being left, and the way out
        int64_t enNum;                  // its enemies still alive
        int64_t levNumDis;
        bool bosson;
        int64_t xp;
    } rows[] = {
        {"level 4 left with enemies alive", [] { buildafter(3, 11); }, 5, 5, false, 0},
        {"level 4 left cleared", [] { buildafter(3, 11); }, 0, 5, false, 100},
        {"level 10 left cleared: the boss level", [] { buildafter(9, 12); }, 0, 0, true, 100},
        {"the boss level left: level 1 behind the camp", [] { buildafter(10, 13); }, 0, 1, false, 0},
        {"a map used in the camp: the treasure room in place of level 5",
         [] {
             buildafter(4, 14);
             treasureroom = true;
         },
         5, 5, false, 0},
        {"the treasure room left cleared",
         [] {
             buildafter(4, 15);
             treasureroom = true;
             makelevel();
             treasureroom = false;  // its stairs clear the map
         },
         0, 6, false, 100},
        {"the treasure room of level 10 left: the boss level",
         [] {
             buildafter(9, 16);
             treasureroom = true;
             makelevel();
             treasureroom = false;
         },
         3, 0, true, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        bosskillist.clear();
        r.arrange();
        levels[levNum].enNum = r.enNum;
        pl.xp = 0;
        bossKeyChanged = true;  // the key of an earlier boss level, dealt with
        freshrunhero();
        makelevel();
        EXPECT_EQ(levNumDis, r.levNumDis);
        EXPECT_EQ(bosson, r.bosson);
        EXPECT_EQ(bosslevon, r.bosson);
        EXPECT_EQ(pl.xp, r.xp);
        EXPECT_EQ(bossKeyChanged, !r.bosson) << "cleared on entering a boss level only";
        freshrun();
    }
}
