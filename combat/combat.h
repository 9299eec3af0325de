// The hero's update and the projectiles in flight.
#pragma once

#include <cstdint>
#include <vector>

#include "content/weapons.h"

// Live friendly shots (they hit enemies) and enemy shots (they hit the hero).
extern std::vector<xweap> projPL;
extern std::vector<xweap> projEn;
// Frames left of the revive animation.
extern int32_t reviveT;
// The enemies the chain lightning jumps between, by index in the level.
extern std::vector<int64_t> lightningEnm;

// The hero's per-frame update; returns at once while the camp is shown.
void upplayer();
// Rebuilds the hero's rectangles (the camp figure's while the camp is shown)
// around his centre.
void upplayerrec();
