// Shared set-up of the hit tests: the game started headless once for the
// program, a built level with the hero on its centre and no artifacts, and
// helpers to place enemies, run the real loop and read the sounds.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "combat/harm_needs.h"
#include "content/content.h"
#include "level/level.h"
#include "raylib.h"
#include "world/world.h"

struct Hits : ::testing::Test {
    void SetUp() override { freshlevel(1); }
    void TearDown() override;
    // Level 1 built from `seed`, a fresh hero on the world centre, every
    // artifact, item timer and list of the fight cleared, the world running.
    static void freshlevel(uint64_t seed);
    // A copy of enemy kind nm centred on c with its boxes, appended to the
    // level (counted in enNum); its index.
    static int64_t addenemy(const std::string &nm, Vector2 c);
    static xenm &en(int64_t i) { return levels[static_cast<size_t>(levNum)].enm[static_cast<size_t>(i)]; }
    // Replaces the level with one open room of 20 x 12 blocks on the world
    // centre and nothing in it; addwall adds a wall tile.
    static void arena();
    static void addwall(Rectangle r);
    // Only the enemies added by the test remain.
    static void noenemies();
    static void frame(int n = 1);
    static void clearsounds();
    // How often audfx[row] was played since the log was cleared.
    static int64_t played(size_t row);
    static int64_t countfx(const std::string &nm);
    static int64_t countmsg(const std::string &txt);
    // Friendly shot: a copy of weapon row k (or a named shot) lying on c.
    static xweap weaponshot(int64_t k, Vector2 c);
    static xweap namedshot(const std::string &nm, Vector2 c, int64_t dmg);
    // Where the one-shot tests set their enemy: three blocks right of centre.
    static Vector2 spot();
    // Shot s strikes a fresh enemy of kind nm with hp hit points at spot();
    // the enemy's index.
    static int64_t strike(const xweap &s, const std::string &nm, int64_t hp);
};
