// The rest of the world pass under test: the game started headless once, a
// hand-laid yard around a fresh hero, the real frame loop, and the draw and
// sound logs.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "level/level.h"
#include "raylib.h"
#include "rl_test.h"

struct RestTest : ::testing::Test {
    void SetUp() override;
    void TearDown() override;

    // One room of w x h blocks centred on the world centre, ringed by walls,
    // the hero at its centre with a sturdy body.
    static void yard(int64_t w, int64_t h);
    // The hero's centre at p with his rectangles, the cameras and the culling
    // rectangle on him, as the update would set them.
    static void place(Vector2 p);
    // A block-sized prop of kind nm at (x, y), on the first cell of strip
    // `row` (none for row < 0); crec is the whole block.
    static xtile &addprop(const std::string &nm, float x, float y, int64_t row);
    static xtile &prop(int64_t k);
    static int64_t findprop(const std::string &nm);
    // A wall block at (x, y); with dir it moves.
    static xtile &addwall(float x, float y, float dirX = 0, float dirY = 0);
    static void frame(int n = 1);
    static std::vector<std::string> newmsgs();
    static int64_t countmsg(const std::string &txt);
    static int64_t soundcalls(size_t row);
    // The textured draws fn made inside the world camera.
    static std::vector<rltest::TextureDraw> drawlog(const std::function<void()> &fn);
    static std::vector<rltest::TextureDraw> drawsof(const std::vector<rltest::TextureDraw> &log, Rectangle src);
};

bool same(Rectangle a, Rectangle c);
