// Shared set-up of the shot tests: the game started headless once for the
// program, a built level with the hero on its centre, and helpers to fire,
// step the real loop and read the sounds played.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "raylib.h"
#include "shell/shell.h"
#include "world/world.h"

struct Shots : ::testing::Test {
    // A fresh regular level built from `seed`, the hero on its centre facing
    // right, no shots, effects or artifacts, the world running.
    void SetUp() override { freshlevel(1); }
    static void freshlevel(uint64_t seed);
    // Replaces the level with one open room (x, y, w, h) and nothing in it.
    static x1scr &arena(Rectangle room);
    static void addwall(Rectangle r);
    // A solid crate prop with hp and its index in etc.
    static size_t addcrate(Rectangle r, int64_t hp = 5);
    // Frames of the real loop.
    static void frame(int n = 1);
    // Puts weapon row k in slot `slot` and fires it from the hero's centre
    // at `aim`, with the audio log cleared first.
    static void fire(int64_t slot, int64_t k, Vector2 aim);
    static void clearsounds();
    // The files of the sounds played since the log was cleared.
    static std::vector<std::string> sounds();
    // The names of the effects in fx.
    static std::vector<std::string> fxnames();
};

// A shot record with a name and a rectangle, course and bounces, as another
// maker (a companion, a turret, an item) would append it.
xweap makeshot(const std::string &nm, Rectangle rec, float dirX, float dirY, int64_t bounce = 0);
