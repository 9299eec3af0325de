// The artifacts' flags and counters and the item timers that the fights,
// the enemies and the timed effects read. Collecting an artifact or using
// an item sets them; a new run clears them.
#pragma once

#include <cstdint>

// Artifact flags: the artifact is held.
extern bool thornson;    // ring of thorns
extern bool cloak;       // cloak of sparks
extern bool medikiton;   // a medikit is armed
extern bool frisbee;     // amulet of disc
extern bool purplerain;  // amulet of purple rain
extern bool tesla;       // tesla coil
// Artifact counters: how many are held.
extern int64_t toiletpapernum;
extern int64_t cleavernum;
extern int64_t tenderisernum;
extern int64_t broccolinum;
extern int64_t mugnum;
extern int64_t garlicnum;
extern int64_t gascannum;
extern int64_t deathbottlenum;
extern int64_t shrimpnum;   // shrimp-shell charges left
extern int64_t zombienum;   // zombie-head revives left
extern int64_t medikitnum;  // medikits ever taken in this run (cap 1)
// Kills counted toward the next amulet or coil burst.
extern int64_t frisbeecount;
extern int64_t purpleraincount;
extern int64_t teslacount;
// Item and artifact timers (frames left).
extern int32_t cloakT;
extern int32_t turtleT;
extern int32_t saltT;
extern int32_t frisbeeT;
extern int32_t purplerainT;
extern int32_t teslaT;
extern int32_t bloodT;
extern int32_t gasT;
extern int32_t honeycombT;
extern int32_t eggsT;
// The index of the "ring of vine" entry in pl.art as the HUD last saw it.
extern int64_t vineRingArtNum;

// Clears every value above, as a new run starts.
void resetartifacts();
