// The effect pass's tests: the game started headless once, the hero in a
// walled yard of his own, enemies of any kind set down where a test wants
// them, and the two effect loops run alone or inside the real frame loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"
#include "rl_test.h"
#include "world/world.h"

struct FxTest : ::testing::Test {
    void SetUp() override;
    void TearDown() override;

    // One room of w x h blocks centred on the world centre, ringed by walls,
    // with the hero at its centre.
    static void yard(int64_t w, int64_t h);
    static void place(Vector2 p);
    // An enemy of kind nm, a block in size, centred on c, standing still.
    static size_t addenemy(Vector2 c, int64_t hp, const std::string &nm = "redblob");
    static size_t addfx(const xfx &f);
    // An effect of kind nm on the first picture of strip row, over rec.
    static xfx makefx(const std::string &nm, Rectangle rec, int64_t row = -1);
    // The effect loops alone, each run one frame later by the frame counter.
    static void ground(int n = 1);
    static void upper(int n = 1);
    // The real frame loop.
    static void frame(int n = 1);
    // Sets the frame counter so that the next frame is the first after a
    // multiple of every period the pass uses (2 to 6).
    static void alignframes();
    static std::vector<std::string> newmsgs();
    static int64_t countfx(const std::string &nm);
    static int64_t soundcalls(size_t row);
    // The hero cannot die.
    static void sturdy();
};

// A square of side s centred on c.
Rectangle sq(Vector2 c, float s);
