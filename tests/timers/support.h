// Shared set-up of the timer tests: the game started headless once for the
// program, a fresh run's hero standing in a built level, and counts of what
// the emitters left in the world.
#pragma once

#include <cstdint>
#include <string>

#include "content/items.h"

// A new run's hero in a built level from the seed, with its enemies and
// floor items taken away, every item timer and counter at its start, the
// world running and frames at a count no periodic step falls on.
void freshrun(uint64_t seed = 7);
// The hero's centre moves to p, his rectangles with him.
void movehero(float x, float y);
// The level's props of that name; the friendly shots and effects of that name.
int64_t countprops(const std::string &nm);
int64_t countshots(const std::string &nm);
int64_t countfx(const std::string &nm);
// How often the sidebar shows txt.
int64_t countmsg(const std::string &txt);

// A copy of the catalogue row named nm as a stack of numof (fails on a
// missing name).
xitm catalogueitem(const std::string &nm, int64_t numof);
