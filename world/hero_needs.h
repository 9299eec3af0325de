// The artifact counts and item timers the hero's drawing and the light-bulb
// aura read. Collecting the artifacts and using the items set them; the
// timed effects count the timers down; a new run clears them.
#pragma once

#include <cstdint>

extern int64_t lightbulbnum;  // light bulbs held: the aura's size
extern int64_t ninjanum;      // ninja stars circling the hero, 0 to 2
extern int64_t teanum;        // tea cups circling the hero, 0 to 2
extern int32_t spinnaT;       // frames to the next spin of the spinning blade
extern int32_t spinnaT2;      // frames left of the spin running now
extern int32_t inflictT;      // the inflict aura

// Clears every value above.
void resetheroneeds();
