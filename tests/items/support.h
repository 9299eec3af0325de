// Shared set-up of the item tests: the game started headless once for the
// whole program, a plain open floor or a built level to stand the hero in,
// and helpers that make and count items.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/content.h"
#include "level/level.h"

// A new run's hero at the screen centre, the world running, no messages.
void freshhero();
// The current level becomes one wide room around the hero with nothing in it.
void openfloor();
// A regular level built from a seed, with its enemies and floor items taken
// away, and the hero at its start.
void builtfloor(uint64_t seed);
// A copy of the catalogue row of that name, numof units.
xitm itemnamed(const std::string &nm, int64_t numof = 1);
xweap weaponnamed(const std::string &nm);
// The item lying centred on p.
xitm lyingat(xitm it, Vector2 p);
// The hero's centre moves to p, his rectangles with him.
void movehero(Vector2 p);
// The hero's rectangle moved by (dx, dy) of its own size: a drop cell.
Rectangle cellbeside(int dx, int dy);
// A wall tile on rec.
void addwall(Rectangle rec);

// Units of every item name on the floor, in the quick slots, in the backpack
// and in the artifacts.
std::map<std::string, int64_t> countunits();
// The weapons by name: equipped, spare and on the floor.
std::map<std::string, int64_t> countweapons();
// Everything a refused use or drop must leave as it was.
std::string snapshot();
// The sound files played since the audio log was last cleared.
std::vector<std::string> soundsplayed();
// The sidebar's texts.
std::vector<std::string> msgtexts();
