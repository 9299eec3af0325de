// Item use, the quick slots and backpack upkeep, and the timed effects.
#pragma once

#include <cstdint>

// The hero owns the bat companion / the rolling companion.
extern bool batty;
extern bool rollo;
// The ring of vine is held.
extern bool vineRing;
// How far the long range scope zooms out.
extern float scopeZ;
// The backpack never grows past this many slots.
extern int64_t invMax;
// A free quick slot / backpack slot, or blankint.
extern int64_t nxQuikNum;
extern int64_t nxInvnNum;
// Highest damage among the carried weapons.
extern int64_t maxWeapDmg;
// Flips every 15 frames; blinking things read it.
extern bool onoff15;
// Gate between two clicks of the menus.
extern int32_t clickT;
// The once-a-second gate of repeated messages; a pending teleport.
extern int32_t msgT;
extern int32_t teleportT;

// Item timers that the hero's update and shots read (frames left).
extern int32_t slugT;        // flask of slug pee: faster
extern int32_t sodaT;        // soda: faster
extern int32_t pistolT;      // pistol: quick attacks
extern int32_t intangibleT;  // scroll of intangibility: through walls
// Artifacts held.
extern int64_t candycanenum;   // candy canes: shorter attack cool-down above 4
extern int64_t beltnum;        // belts: a belt strike every 11 - beltnum attacks
extern int64_t basketballnum;  // basketballs: extra bounces
extern bool mirror;            // mirror: a mirrored copy of each volley
extern bool twin;              // ring of twin: a reversed copy of each volley
extern bool drillon;           // drill: shots break crates

// Uses the item in slot num of the quick slots (inven0quik1 = 1) or of the
// backpack (0). The caller guarantees the slot exists and holds an item.
void useitm(int64_t num, int64_t inven0quik1);
void upquik();
void upinven();
// The per-frame countdowns; stops short while the world is paused.
void timers();
