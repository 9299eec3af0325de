// The world pass's tests: the game started headless once, a fresh hero on a
// built level or in a hand-laid yard, and the real frame loop.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "level/level.h"
#include "raylib.h"
#include "rl_test.h"

struct WorldTest : ::testing::Test {
    void SetUp() override;
    void TearDown() override;

    // Level 1 (after display level `from`) built from `seed`, hero at the
    // centre, enemies kept or cleared.
    static void level(uint64_t seed, int64_t from = 0, bool enemies = false);
    // One room of w x h blocks centred on the world centre, ringed by walls.
    static void yard(int64_t w, int64_t h);
    // Puts the hero's centre at p with his rectangles, and the cameras and the
    // culling rectangle on him, as the update would.
    static void place(Vector2 p);
    static int64_t findprop(const std::string &nm);
    // A prop of kind nm at (x, y), a block in size, on the first cell of its
    // strip row (or of no strip with row < 0).
    static int64_t addprop(const std::string &nm, float x, float y, int64_t row);
    static int64_t addenemy(float x, float y, int64_t hp);
    static void frame(int n = 1);
    static std::vector<std::string> newmsgs();
    static int64_t soundcalls(const std::string &call, size_t row);
    // The hero cannot die or be hurt by anything but what a test sets up.
    static void sturdy();
};
