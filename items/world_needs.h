// State the world pass reads or keeps that the items, the screens and the
// debug switch own in the end. Collecting an artifact or using an item sets
// these; a new run clears them.
#pragma once

#include <cstdint>

extern int32_t psychedelicsT;  // psychedelics: floors and walls in their second tint
extern bool debug;             // developer outlines; nothing in the game sets it
extern int32_t exitPauseT;     // frames left standing on the stairs
extern bool umbrella;          // held: puddles do not wet the hero
extern bool toaster;           // held: a puddle sends out a shockwave
extern bool feather;           // held: spike traps do no harm
extern int32_t bootsT;         // boots: traps do no harm
extern int32_t lightningCount; // frames of bolt drawing left for the chain

// Clears every value above, as a new run starts.
void resetworldneeds();
