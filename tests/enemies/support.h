// Shared set-up of the enemy tests: the game started headless once, a small
// walled room to stage single turns in, built levels for the flow runs, and
// the hero placed by hand (his own update is not there to move him yet).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/enemies.h"
#include "level/level.h"

// Everything an enemy turn reads put back to quiet: no item timers, no boss
// fight, no shots, effects or messages, a hero with plenty of hit points and
// no timers, a zero frame time.
void calmworld();
// One room of 24 x 14 blocks centred on the screen centre, ringed by walls;
// no props, no enemies.
void makearena();
// The room's floor rectangle.
Rectangle arenaroom();
// A copy of the catalogue row `kind` centred on `at`, boxes computed, not
// moving. Not added to the level.
xenm makeenemy(const std::string &kind, Vector2 at);
// The fire patch a burst of redbomb leaves.
xenm makefire(Vector2 at);
// Adds e to the current level and counts it live; its index.
int64_t addenemy(const xenm &e);
// Runs the enemy pass n frames, the frame count moving on, and returns the
// frames, counted from 0, in which new enemy shots came.
std::vector<int64_t> collectshotframes(int64_t n);
// The hero centred on `at`, his rectangles rebuilt.
void heroat(Vector2 at);
// Counts the hero's timers down as his own update will.
void tickhero();
// A prop of the current level ("beartrap" or "landmine") of side b centred on
// `at`; its index in etc.
int64_t addtrap(const std::string &nm, Vector2 at);
// A wall block of the current level with its top-left at (x, y).
void addwall(float x, float y);
// Whether the sidebar holds the line.
bool hasmsg(const std::string &txt);
// Builds the level after display level `from` (0 to 9) with a fixed seed, or
// the treasure room for from = -1.
void buildlevel(int64_t from, uint64_t seed);
// The starting values the level generator gives a fresh copy of a kind.
void givestart(xenm &e);
// Whether the float is finite, for the property checks.
bool finite(float v);
bool finiterec(Rectangle r);
