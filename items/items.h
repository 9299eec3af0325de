// Item use, the quick slots and backpack upkeep, and the timed effects.
#pragma once

#include <cstdint>
#include <string>

#include "content/items.h"

// The hero owns the bat companion / the rolling companion.
extern bool batty;
extern bool rollo;
// The ring of vine is held.
extern bool vineRing;
// How far the long range scope zooms out.
extern float scopeZ;
// The zoom the scope widens to from the zoom `from`: scopeZ less, not below 0.5.
float findscopezoom(float from);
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

// The scrap count the camp shows; the backpack upkeep zeroes it each frame and
// the camp counts it again.
extern int64_t scrapNum;

// ------------------------------------------------------------ possessions
// An empty slot is a record with an empty name, and an emptied slot is the
// all-zero record. Two records are the same item when their names are equal.

// The answer of a slot search: whether one was found, and its index (0 when
// none was).
struct xslotfound {
    bool found;
    int64_t num;
};
// foundsameart answers the other way round: the index first.
struct xartfound {
    int64_t num;
    bool found;
};

xslotfound checkArtSameItm(const xitm &itm);
xartfound foundsameart(const std::string &nm);
xslotfound checkQuikSameItm(const xitm &itm);
xslotfound checkInvnSameItm(const xitm &itm);
// The first empty slot of the level's chest; (false, 0) when it is full or
// the level has no chest.
xslotfound checkChestSlots();
// nxInvnNum becomes the last empty backpack slot, or blankint.
void findnxinvnum();
// Moves the filled backpack slots to the front, keeping their order.
void pack();
// Merges every name's backpack stacks into its lowest slot; nothing moves.
void stack();
// Quick slot num into the backpack: onto a stack of its name, else into a
// free slot. With neither, nothing changes.
void movequik2invn(int64_t num);

// ------------------------------------------------ pick-up, drop and upkeep

// Takes the ordinary floor item levels[levNum].itm[num] into the quick slots
// or the backpack, or turns an "xp update" into xp.
void collectinvn(int64_t num);
// Takes the floor artifact levels[levNum].itm[num].
void collectart(int64_t num);
// Takes slot itemnum of chest chestnum into the hero's possessions.
void collectfromchest(int64_t chestnum, int64_t itemnum);
// Drops quick slot num (inven0quik1 = 1) or backpack slot num (0) beside the
// hero, the whole stack.
void dropitm(int64_t num, int64_t inven0quik1);
// Drops the spare weapon pl.weaps[num] (numType 0) or the secondary weapon
// pl.wp2 (any other numType) beside the hero.
void dropweap(int64_t num, int64_t numType);

// Uses the item in slot num of the quick slots (inven0quik1 = 1) or of the
// backpack (0). The caller guarantees the slot exists and holds an item.
void useitm(int64_t num, int64_t inven0quik1);
// Once a frame while the hero lives, paused or not: the slots' cool-downs
// (only while unpaused) and potion icons, and the first free slot in
// nxQuikNum / nxInvnNum; upinven also sets maxWeapDmg and zeroes scrapNum.
void upquik();
void upinven();
// The per-frame countdowns; stops short while the world is paused.
void timers();
