// The hero's update and the projectiles in flight.
#pragma once

#include <cstdint>
#include <vector>

#include "raylib.h"
#include "content/weapons.h"

// Live friendly shots (they hit enemies) and enemy shots (they hit the hero).
extern std::vector<xweap> projPL;
extern std::vector<xweap> projEn;
// Frames left of the revive animation.
extern int32_t reviveT;
// The enemies the chain lightning jumps between, by their serials, in the
// order of the level's list.
extern std::vector<int64_t> lightningEnm;

// ------------------------------------------------------------------ the hero

// The aim point and the origin of the attack being fired (world space).
extern Vector2 atkV2;
extern Vector2 atkCNT;
// The room the hero stands in (read by the minimap).
extern int64_t plroom;
// Attacks counted toward the next belt strike.
extern int64_t beltAtk;
// The ring of vine's rescue: climbing out, then back down to the centre.
extern bool vineon;
extern bool vineon2;

// The hero's per-frame update; returns at once while the camp is shown.
void upplayer();
// Rebuilds the hero's rectangles (the camp figure's while the camp is shown)
// around his centre.
void upplayerrec();
// Whether the hero may step in direction direc (1 up, 2 right, 3 down,
// 4 left); a crate in the way is pushed.
bool checkplayermove(int64_t direc);
// Sets the crate etc[num] sliding in direction direc when it has room.
void pushcrate(int64_t num, int64_t direc);

// -------------------------------------------------------- the friendly shots

// The number of poison gas clouds in flight after the last friendly-shot pass.
extern int64_t poisongasCount;

// Fires one volley of weapon slot num (1 = pl.wp1, 2 = pl.wp2) from atkCNT
// towards atkV2.
void makeplproj(int64_t num);
// The arrow wall (code 2) or the rocket (code 6) of weapon slot weapNum's
// spec1 (spec1or2 = 1) or spec2 (2).
void makeplProjSpecial(int64_t weapNum, int64_t spec1or2);
// The per-frame pass over projPL.
void upprojPL();

// ------------------------------------------------------------ hits and harm

// Friendly shot projPL[num] touches the live enemy levels[levNum].enm[enNum].
void projEnmCollis(int64_t num, int64_t enNum);
// The enemy enNum loses n hit points; a survivor gets its hit grace, a dead
// one gives its xp, sets off its death and is marked off. An enemy already
// off is never killed twice, and nothing dies here during a boss fight (the
// boss update carries out the boss's death).
void hitEnm(int64_t enNum, int64_t n);
// Everything an enemy's death sets off but the xp and the removal mark.
void makeEnDeathFx(int64_t enNum);
// The per-frame pass over projEn.
void upprojEn();
// The hero is hurt: 1 a blow, 2 a tick or a flame.
void hitPL(int64_t num);

// ------------------------------------------------------- crates and darts

struct xtile;
// Breaks the crate levels[levNum].etc[num] (its caller marks it off).
void destroycrate(int64_t num);
// The dart volley of a pressed dart switch.
void makedarts(const xtile &tile);
