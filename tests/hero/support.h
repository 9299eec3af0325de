// The hero's tests: the game started headless once, a fresh hero and level
// for each test, scripted input, and small hand-laid yards where a test needs
// walls and crates in exact places.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "level/level.h"
#include "raylib.h"
#include "rl_test.h"

struct HeroTest : ::testing::Test {
    // A fresh hero at the world centre on level 1 built from seed 1, the world
    // running, no input held and the cursor on the screen centre (so the hero
    // keeps his facing).
    void SetUp() override;
    void TearDown() override;

    // Builds level 1 from `seed` with the hero at the world centre.
    static void level(uint64_t seed);
    // Replaces the level with one room of w x h blocks centred on the world
    // centre, ringed by wall blocks, without props, chests or enemies.
    static void yard(int64_t w, int64_t h);
    static Rectangle room() { return levels[0].recs[0]; }
    // Adds a wall block / a solid crate / a chest body with its top-left at (x, y).
    static void addwall(float x, float y);
    static int64_t addcrate(float x, float y);
    static void addchest(float x, float y);
    // Puts the hero's centre at (x, y), rebuilds his rectangles and moves the
    // camera with him.
    static void place(float x, float y);

    static void frame(int n = 1);
    // Input is sampled at the end of a frame: the frame after a change is
    // the first to see it. These change the input and run that frame.
    static void hold(int key);
    static void release(int key);
    static void stick(int axis, float v);
    static void mouse(int button, bool down);
    static void pad(int button, bool down);
    static void releaseall();

    // One walking step this frame.
    static float stepsize();
    // The hero's collision box overlaps a wall tile.
    static bool inwall();
    // The sidebar messages added since the last call.
    static std::vector<std::string> newmsgs();
    // How often `call` ran on the file of audfx[row] since the log was cleared.
    static int64_t soundcalls(const std::string &call, size_t row);
};
