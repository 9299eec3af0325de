// Many seeds of each of the first four bosses against a hero walking at
// random, the boss killed at a random frame: the numbers stay finite, the
// body stays clear of the walls, the copy in step, and the death happens
// exactly once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "combat/collision.h"
#include "combat/combat.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "fight.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

constexpr uint64_t kSeeds = 30;

bool finite(Rectangle r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

bool bossfinite() {
    return finite(boss.rec) && finite(boss.crec) && std::isfinite(boss.cnt.x) && std::isfinite(boss.cnt.y) &&
           std::isfinite(boss.dirX) && std::isfinite(boss.dirY) && std::isfinite(boss.img.x);
}

bool shotsfinite() {
    for (const xweap &s : projEn)
        if (!finite(s.rec) || !std::isfinite(s.dirX) || !std::isfinite(s.dirY)) return false;
    return true;
}

// The walking keys held for a stretch, drawn from the test's own generator
// so the game's draws stay the game's.
void holdrandomkeys(uint64_t &state) {
    const int keys[4] = {KEY_W, KEY_A, KEY_S, KEY_D};
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    for (int k = 0; k < 4; k++) rltest::live().keys[keys[k]] = ((state >> (33 + k)) & 1) != 0;
}

}  // namespace

TEST_F(Fight, ManySeedsStayFiniteClearOfWallsAndDieOnce) {
    for (int64_t num = 1; num <= 4; num++) {
        for (uint64_t seed = 1; seed <= kSeeds; seed++) {
            SCOPED_TRACE("boss " + std::to_string(num) + " seed " + std::to_string(seed));
            makefight(num, seed * 31 + static_cast<uint64_t>(num));
            uint64_t walk = seed;
            walk = walk * 2862933555777941757ULL + 3037000493ULL;
            const int killat = fps + static_cast<int>((walk >> 33) % (fps * 15));
            const int64_t xp = pl.xp;
            int deaths = 0;
            bool wasoff = false;
            for (int f = 0; f < killat + fps * 2; f++) {
                if (f % 20 == 0) holdrandomkeys(walk);
                if (f == killat) hitEnm(0, levels[levNum].enm[0].hp);
                ASSERT_TRUE(fightframe());
                ASSERT_TRUE(bossfinite()) << "frame " << f;
                ASSERT_TRUE(shotsfinite()) << "frame " << f;
                ASSERT_TRUE(checkRecWalls(boss.crec)) << "frame " << f;
                // Once its death burst has played out the dead copy leaves.
                if (levels[levNum].enm.empty()) {
                    ASSERT_TRUE(wasoff) << "frame " << f;
                    break;
                }
                const bool off = levels[levNum].enm[0].off;
                if (!off) {
                    ASSERT_TRUE(copyinstep()) << "frame " << f;
                }
                if (off && !wasoff) deaths++;
                wasoff = off;
            }
            rltest::releaseAll();
            EXPECT_EQ(deaths, 1);
            EXPECT_EQ(pl.xp, xp + 500);
            EXPECT_EQ(levels[levNum].chst.size(), 1u);
            EXPECT_EQ(bosskillist.size(), 1u);
            EXPECT_TRUE(bosskey1 && !bosskey2);
        }
    }
}
