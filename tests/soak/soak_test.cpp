// The short soak: the real loop from the intro under random play on a few
// fixed seeds, every rule checked after every frame. Each seed is its own
// case so that ctest -j and gtest sharding run them side by side.
#include <gtest/gtest.h>

#include <string>

#include "support/soak.h"

namespace {

// The sanitizer build runs the game several times slower; it plays fewer
// frames of the same seeds.
#ifdef POCKLEBY_SOAK_SHORT
constexpr int64_t kFrames = 4000;
#else
constexpr int64_t kFrames = 15000;
#endif

struct Soak : ::testing::Test {
    xsoakdir dir;
    xsoak s;

    void run(uint64_t seed, int64_t frames) {
        beginsoak(s, seed);
        while (s.frame < frames && s.broken.empty()) stepsoak(s);
        endsoak(s);
        for (size_t i = 0; i < s.broken.size() && i < 10; i++) ADD_FAILURE() << s.broken[i];
    }
    void expectvisited(const std::vector<std::string> &want) {
        for (const std::string &v : want) EXPECT_TRUE(s.visits.count(v)) << "never reached " << v << " (seed " << s.seed << ")";
    }
};

}  // namespace

TEST_F(Soak, SeedOne) {
    run(1, kFrames);
#ifndef POCKLEBY_SOAK_SHORT
    expectvisited({"intro", "start screen", "camp", "level 1", "level 2", "charscr", "options"});
#endif
}

TEST_F(Soak, SeedTwo) { run(2, kFrames); }
TEST_F(Soak, SeedThree) { run(3, kFrames); }
TEST_F(Soak, SeedFour) { run(4, kFrames); }
