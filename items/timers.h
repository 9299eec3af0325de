// The item and artifact timers that `timers` counts down once a frame, the
// artifact counters that drive the periodic emitters, and the teleport flags.
// Item use and the artifact rules start them; a new run clears them.
#pragma once

#include <cstdint>

// Emitting artifacts: each acts when lowered from 2 to 1 and reloads itself.
extern int32_t landmineT;
extern int32_t pyroballT;
extern int32_t spinnaT;     // starts a spin; the world pass restarts it
extern int32_t spinnaT2;    // the spin running, counted by the world pass
extern int32_t mrfrisbeeT;
extern int32_t icecrystalT;
extern int32_t gasmaskT;
extern int32_t flamingoT;   // acts when lowered from 1 to 0
extern int32_t beartrapT;
// Timed items: an end message or an end effect, or only read while they run.
extern int32_t fartT;
extern int32_t bootsT;
extern int32_t psychedelicsT;
extern int32_t lollipopT;   // mana back every 300th frame
extern int32_t orangeT;     // hit points back every 300th frame
extern int32_t beetrootT;
extern int32_t quailT;
// reviveT (the revive grace) is the hero's: combat/combat.h.
extern int32_t steroidsT;   // strength back from stats.str2 at its end
extern int32_t powerT;      // all five stats back from their copies at its end
extern int32_t inflictT;

// Artifact counters the emitters read.
extern int64_t throwingknifenum;  // 0 to 8
extern bool toxic;                // toxic sludge held
extern int64_t gasmasknum;
extern int64_t flamingonum;
extern int64_t beartrapnum;

// A pending teleport's destinations: the camp, the level start, or both.
extern bool telBase;
extern bool telCntr;

// Clears every timer, counter and flag of the items and artifacts for a new
// run; candycanenum goes to cc (0 for the new-run reset, 4 at start-up).
// onoff15, clickT, msgT and toptxT keep running.
void resetitemtimers(int64_t cc);

// The periodic emitters; `timers` calls each in its turn.
void emitlandmine();
void emitbeartrap();
void emitpyroballs();
void emitfrisbees();
void emiticecrystal();
void emitfartfire();
void emitpoisongas();
void emitflamingoflame();
void emitknives();
void emittoxic();
