// The enemies' rhythms and odds: how long idling, walking and a bird's
// following last, how often a blackdot's copy can split again, how often a
// fleeing bush turns, and which kinds only look at the point ahead of them.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "combat/combat.h"
#include "enemies/enemies.h"
#include "items/enemy_needs.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

struct CycleRules : ::testing::Test {
    void SetUp() override {
        seedrand(4711);
        calmworld();
        makearena();
        heroat({arenaroom().x + b2, arenaroom().y + b2});
        frames = 1;
    }
    void TearDown() override { icecreamT = 0; }
    static Vector2 mid() { return {cnt.x, cnt.y}; }
    static xenm &en(int64_t i) { return levels[levNum].enm[static_cast<size_t>(i)]; }
};

// Seconds as frames of a phase reloaded with that many seconds: its timer
// counts down to 0 and the phase changes in the frame after.
std::set<int64_t> phases(std::initializer_list<int64_t> seconds) {
    std::set<int64_t> out;
    for (int64_t s : seconds) out.insert(s * fps + 1);
    return out;
}

TEST_F(CycleRules, IdlingWalkingAndFollowingLastTheirSeconds) {
    const struct {
        const char *kind;
        std::set<int64_t> on, off;  // lengths with the flag set and clear
    } rows[] = {
        {"redeye", phases({1, 2}), phases({3, 4})},
        {"redbomb", phases({1, 2}), phases({3, 4})},
        {"pinkcart", phases({1, 2}), phases({3, 4})},
        {"bluespike", phases({1, 2}), phases({3, 4})},
        {"greenplant", phases({1, 2}), phases({3, 4})},
        {"bird", phases({3, 4, 5, 6, 7}), phases({3, 4, 5, 6, 7})},
    };
    // The ice cream holds every enemy in place, so no wall cuts a walk short.
    icecreamT = 1000000;
    for (const auto &r : rows) {
        SCOPED_TRACE(r.kind);
        levels[levNum].enm.clear();
        projEn.clear();
        xenm e = makeenemy(r.kind, mid());
        const bool bird = std::string(r.kind) == "bird";
        if (!bird) e.idl = true;
        addenemy(e);
        auto flag = [&] { return bird ? en(0).follow : en(0).idlon; };
        std::set<int64_t> on, off;
        bool was = flag();
        int64_t since = -1;  // the first phase is cut by the start
        for (int64_t f = 0; f < 40000; f++) {
            frames++;
            upenm();
            projEn.clear();
            const bool now = flag();
            if (now == was) continue;
            if (since >= 0) (was ? on : off).insert(f - since);
            since = f;
            was = now;
        }
        EXPECT_EQ(on, r.on);
        EXPECT_EQ(off, r.off);
    }
}

// A copy that rolled a 6 may split again; the others are the catalogue's
// blackdot, which never splits.
TEST_F(CycleRules, OneBlackdotCopyInSixCanSplitAgain) {
    const int splits = 3000;
    int splitters = 0;
    std::set<int64_t> allowance;
    for (int k = 0; k < splits; k++) {
        levels[levNum].enm.clear();
        xenm e = makeenemy("blackdot", mid());
        e.numMax = 5;
        e.atkT = 2;
        e.idlon = true;
        addenemy(e);
        seedrand(static_cast<uint64_t>(90000 + k));
        frames++;
        upenm();
        ASSERT_EQ(levels[levNum].enm.size(), 2u);
        const xenm &c = en(1);
        if (c.numMax > 0) {
            splitters++;
            allowance.insert(c.numMax);
            EXPECT_EQ(c.atkT, fps * 2 - 1) << "its timer set, then its own first turn";
        } else {
            EXPECT_EQ(c.numMax, enmlist[10].numMax);
            EXPECT_EQ(c.atkT, std::max(enmlist[10].atkT - 1, 0));
        }
    }
    EXPECT_NEAR(static_cast<double>(splitters) / splits, 1.0 / 6, 0.03);
    EXPECT_EQ(allowance, (std::set<int64_t>{2, 3, 4}));
}

// A bush that sees the hero turns away from him only on every 15th frame and
// keeps its course in between.
TEST_F(CycleRules, AShownBushTurnsToFleeOnEveryFifteenthFrameOnly) {
    heroat({mid().x + b2, mid().y + b});
    xenm bush = makeenemy("bush", mid());
    bush.idl = false;
    bush.dirX = 0.25f;
    bush.dirY = 0.5f;
    addenemy(bush);
    frames = 15 * 30;
    for (int k = 1; k <= 30; k++) {
        const float x = en(0).dirX, y = en(0).dirY;
        const Vector2 at = en(0).cnt;
        frames++;
        upenm();
        ASSERT_FALSE(en(0).idl) << "it stays shown while the hero is near";
        if (frames % 15 != 0) {
            EXPECT_EQ(en(0).dirX, x) << frames;
            EXPECT_EQ(en(0).dirY, y) << frames;
        } else {
            // Away from the hero: the chase step turned round.
            const Vector2 v = findSpdXY(at, pl.cnt, en(0).spd);
            EXPECT_LT(en(0).dirX, 0) << frames;
            EXPECT_LT(en(0).dirY, 0) << frames;
            EXPECT_NEAR(std::fabs(en(0).dirX) + std::fabs(en(0).dirY), std::fabs(v.x) + std::fabs(v.y), 0.05f);
        }
    }
}

// The flyers that only ask whether the point ahead of their centre lies in a
// room: they may hang over a wall, but not step their centre out of the rooms.
TEST_F(CycleRules, PointAheadKindsHangOverWallsButKeepTheirCentreInARoom) {
    const Rectangle R = arenaroom();
    const struct {
        const char *kind;
        float x, dirX;
        bool may;
    } rows[] = {
        {"balloon", R.x + R.width - 5, 3, true},   // its body over the wall
        {"balloon", R.x + R.width - 5, 6, false},  // its centre would leave
        {"fly", R.x + R.width - 5, 3, true},
        {"fly", R.x + R.width - 5, 6, false},
        {"bird", R.x + R.width - 5, 3, true},
        {"bird", R.x + R.width - 5, 6, false},
        {"ghost", R.x + R.width - 5, 3, false},  // a flyer with a body: not through walls
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(std::string(r.kind) + " by " + std::to_string(r.dirX));
        levels[levNum].enm.clear();
        xenm e = makeenemy(r.kind, {r.x, mid().y});
        e.dirX = r.dirX;
        e.dirY = 0;
        const int64_t i = addenemy(e);
        EXPECT_EQ(checkMoveEnm(i), r.may);
    }
}

}  // namespace
