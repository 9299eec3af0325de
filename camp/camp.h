// The camp between dungeon trips, its structures and shops, and the store room.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/items.h"
#include "raylib.h"

// The camp record: one entry per structure in each list.
struct xbas {
    std::vector<std::string> nm;
    std::vector<bool> unlock;
};

extern xbas base;
// The camp is shown; its leave-for-the-dungeon animation is running.
extern bool baseon;
extern bool exiting;
// The camp's border, 1280 x 720 around cnt.
extern Rectangle baseBordRec;
// The store room's 90 slots (an empty slot has an empty name); saved only
// once it is unlocked.
extern std::vector<xitm> storeItm;
extern bool storeunlocked;
// The mushroom patch's growth in levels built, and when it can be harvested.
extern int64_t mushroomTimer;
extern int64_t mushroomTimerMax;
// The apothecary's recipe lists.
extern std::vector<xitm> potionList;
extern std::vector<xitm> scrollList;

// Builds the camp into base, which must be empty.
void makebase();
void makePotionList();
void makeScrollList();
