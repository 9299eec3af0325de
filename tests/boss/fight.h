// Shared set-up of the boss tests: the game started headless once, a boss
// level built with a chosen boss, and frames of the real loop with the hero
// kept standing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "content/enemies.h"
#include "raylib.h"

// The boss level after display level 10 with boss num, forced through the
// kill list, which is then emptied; no key won, the world unpaused.
void makefight(int64_t num, uint64_t seed);
// One frame of the real loop; the hero's hit points are topped up first so
// a long fight never ends in his death.
bool fightframe();
// Puts the run back to the state before any boss level.
void endfight();
// A friendly shot striking the hittable copy, as the friendly-shot pass hits.
void hitcopy(int64_t dmg);

bool samerec(Rectangle a, Rectangle c);
// The copy's rec, crec and cnt are the boss's.
bool copyinstep();

struct Fight : ::testing::Test {
    void TearDown() override { endfight(); }
};
