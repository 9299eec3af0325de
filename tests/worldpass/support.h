// Shared set-up of the enemy-pass and hero-drawing tests: the game started
// headless once, an empty room around the hero with everything quiet, and the
// draw log of one call of a pass.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/enemies.h"
#include "raylib.h"
#include "rl_test.h"

// An empty level around the hero at the screen centre, the whole level in
// view, no timers, flags, shots, effects or messages. Enemies only tick and
// touch (the television runs), so none moves, turns or attacks by itself.
void quietworld();
// A copy of the catalogue row `kind` centred on `at`, added to the level;
// its index.
int64_t addkind(const std::string &kind, Vector2 at);
xenm &enm(int64_t i);
// Runs fn between the mode changes of a frame with the draw log on; the
// textured draws it made.
std::vector<rltest::TextureDraw> drawlog(const std::function<void()> &fn);
// The draws whose atlas source is src.
std::vector<rltest::TextureDraw> drawsof(const std::vector<rltest::TextureDraw> &log, Rectangle src);
bool hasmsg(const std::string &txt);
int64_t countmsg(const std::string &txt);
bool same(Rectangle a, Rectangle c);
