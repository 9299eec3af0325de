// The short soak: the real loop from the intro under random play on a few
// fixed seeds, every rule checked after every frame. Each seed is its own
// case, and the folder runs as four shards, so ctest -j runs them side by
// side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/soak.h"

namespace {

// The sanitizer build runs the game many times slower: it plays fewer frames
// of the same seeds and leaves the visit sets to the normal build.
#ifdef POCKLEBY_SOAK_SHORT
constexpr int64_t kFrames = 30000;
constexpr int64_t kFullFrames = 60000;
constexpr bool kVisits = false;
#else
constexpr int64_t kFrames = 40000;
// The seed of the full tour reaches every place in under 200,000 frames;
// the cap leaves room for changes in the game's draws.
constexpr int64_t kFullFrames = 400000;
constexpr bool kVisits = true;
#endif

struct Soak : ::testing::Test {
    xsoakdir dir;
    xsoak s;

    bool visitedall(const std::vector<std::string> &want) const {
        for (const std::string &v : want)
            if (!s.visits.count(v)) return false;
        return true;
    }
    // Plays the seed for `frames`, or until every place of `want` was seen
    // when stop is set; stops at the first broken rule and reports the first
    // few.
    void run(uint64_t seed, int64_t frames, const std::vector<std::string> &want, bool stop) {
        beginsoak(s, seed);
        while (s.frame < frames && s.broken.empty()) {
            stepsoak(s);
            if (stop && s.frame % 1000 == 0 && visitedall(want)) break;
        }
        endsoak(s);
        for (size_t i = 0; i < s.broken.size() && i < 10; i++) ADD_FAILURE() << s.broken[i];
        if (!kVisits) return;
        for (const std::string &v : want)
            EXPECT_TRUE(s.visits.count(v)) << "seed " << s.seed << " never reached " << v << " in " << s.frame
                                           << " frames";
    }
};

// What even a short seed sees: the pages, the camp and the first levels.
const std::vector<std::string> kShortVisits = {"intro", "start screen", "camp", "level 1", "level 2"};

std::vector<std::string> fulltour() {
    std::vector<std::string> want = soakmustvisit();
    for (const std::string &v : soakbosses()) want.push_back(v);
    want.push_back("end game");
    want.push_back("quit");
    return want;
}

}  // namespace

TEST_F(Soak, SeedOneThroughTheFirstLevels) { run(1, kFrames, kShortVisits, false); }
TEST_F(Soak, SeedTwoThroughTheFirstLevels) { run(2, kFrames, kShortVisits, false); }
TEST_F(Soak, SeedThreeThroughTheFirstLevels) { run(3, kFrames, kShortVisits, false); }

// Every level, every boss, the treasure room, the camp and its shops, the
// store room, the character screen, the options, death, game over, a new
// run, the end of the game and a quit with its restart.
TEST_F(Soak, SeedOneThousandAndEightVisitsEveryPlace) { run(1008, kFullFrames, fulltour(), true); }
