// Shared set-up of the companion tests: the game started headless once, a
// fresh hero who owns both pets, levels built from fixed seeds, and the real
// frame loop.
#pragma once

#include <cstdint>
#include <vector>

#include "content/weapons.h"
#include "raylib.h"

// The hero rebuilt, nothing paused, no screen open, both pets owned and set up
// as at start-up.
void freshpets();
// The next level built from `seed`: 0 a regular level (after display level
// `from`), 1 the boss level, 2 the treasure room. The hero stands at the
// centre, the level's enemies are cleared so nothing but walls ends a shot.
enum class xkind { regular, boss, treasure };
void buildkind(xkind kind, uint64_t seed, int64_t from = 0);
// The hero's centre at p, his rectangles and the view on him.
void heroat(Vector2 p);
void frame(int n = 1);
// The friendly shots of kind nm appended since the last call: the fresh ones
// are told by a mark the game never sets.
std::vector<xweap> freshshots(const char *nm);
