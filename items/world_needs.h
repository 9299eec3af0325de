// State the world pass reads or keeps. The items own psychedelicsT and bootsT
// (timers) and umbrella, toaster and feather (artifacts held); the hits own
// lightningCount (frames of bolt drawing left for the chain).
#pragma once

#include <cstdint>

#include "combat/harm_needs.h"
#include "items/artrules.h"
#include "items/timers.h"

extern bool debug;          // developer outlines; nothing in the game sets it
extern int32_t exitPauseT;  // frames left standing on the stairs

// Clears the values above and the ones it reads, as a new run starts.
void resetworldneeds();
