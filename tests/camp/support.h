// The real game, started headlessly and walked into the camp, with scripted
// input and helpers to find structures, stock scrap and read the sounds.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "camp/camp.h"
#include "raylib.h"

struct Camp : ::testing::Test {
    bool started = false;
    // Starts the game at the given screen size and lets the intro and start
    // screen hand over to the camp.
    void start(int w = 1920, int h = 1080, uint64_t seed = 20261214);
    void TearDown() override;
};

void frame(int n = 1);
// The index of the structure named nm (the tests fail on a missing one).
size_t struc(const std::string &nm);
// Empties the store room and the backpack of scrap, then lays stacks.
void clearscrap();
void storescrap(size_t slot, int64_t n);
void packscrap(size_t slot, int64_t n);
// The mouse (and the stick cursor) over a camp point, read next frame.
void pointat(Vector2 campPoint);
// Times the sound of effect row k was played since the log was cleared.
int played(int64_t k);
void clearsounds();
// How the figure is walked: keys, the left stick, or the d-pad.
enum class Walk { keys, stick, dpad };
// Finds the figure's shortest walk (half steps, as the camp screen takes
// them) into structure i's activation box and plays it through real input;
// false when no walk reaches it.
bool walkto(size_t i, Walk how = Walk::keys);
// Releases every key, button and axis.
void release();
