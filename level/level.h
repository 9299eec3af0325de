// The level generator: the current level record and the sequence of levels.
#pragma once

#include <cstdint>

// Replaces the current level with the next one of the sequence (regular level,
// boss level or treasure room) and settles what the old one leaves behind.
void makelevel();

// Index of the current level in `levels`; always 0.
extern int64_t levNum;
// The level number shown to the player; 0 while the boss level is played.
extern int64_t levNumDis;
// The level being built next is the boss level.
extern bool bosslevon;
// A boss level is being played.
extern bool bosson;
// Cleared on entering the boss level; set by the boss update with its key.
extern bool bossKeyChanged;
// The track that played when the boss level was entered.
extern int64_t musicNumPrev;
// A "+100 xp cleared all enemies" message waits for the next regular level.
extern bool xpadded;
