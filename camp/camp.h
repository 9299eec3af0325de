// The camp between dungeon trips, its structures and shops, and the store room.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/enemies.h"
#include "content/items.h"
#include "level/level.h"
#include "raylib.h"

// The camp record: fifteen structures as parallel lists (entry k of each list
// belongs to structure k), the pigeon and the mouse. Everyone outside the camp
// screen finds a structure by its name, never by its index.
struct xbas {
    std::vector<Rectangle> img;    // atlas source; the campfire's current frame
    std::vector<Rectangle> rec;    // where it is drawn, and its hover area
    std::vector<Rectangle> crec;   // body: nothing walks into it, locked or not
    std::vector<Rectangle> carec;  // the figure walking into it acts on it
    std::vector<std::string> nm;
    std::vector<bool> unlock;
    std::vector<int64_t> cost;     // scrap to unlock
    std::vector<int64_t> lev;      // 1 to 3 for the structures with levels, else 0
    std::vector<std::string> desc;
    std::vector<float> fd;         // fade-in of the unlocked look
    xtile pigeon;
    int32_t pigeonT = 0;           // the pigeon's absence count-down
    bool pigeonoff = false;        // the pigeon is away
    xenm mouse;
};

extern xbas base;
// The camp is shown; its leave-for-the-dungeon animation is running.
extern bool baseon;
extern bool exiting;
// The camp's border, 1280 x 720 around cnt.
extern Rectangle baseBordRec;
// The grass under the camp: 20 by 12 tiles.
extern std::vector<xbgi> baseBG;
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

// ---------------------------------------------------------- the camp screen

// A shop screen is open and gets the whole frame.
extern bool bookon;
extern bool weaponshedon;
extern bool storeon;
extern bool apothercaryon;
// The figure touched "to the dungeon": the way out runs, no shop opens.
extern bool exitcollis;
// The weapon place the weapon shed selects when it opens.
extern int64_t selnumWeap;
// Frames left of the floating notices.
extern int32_t notenoughscrapT;
extern int32_t weapchangedT;
extern int32_t loadedT;
// Frames the unripe patch stays silent after a harvest; the ripe patch's tint.
extern int64_t mushPause;
extern Color mushCol;
// The weapon stand's change of this run is still to be had; its spin.
extern bool weapstandon;
extern float weapstandro;
// Running unlock effects and upgrade effects: where, and the current frame.
extern std::vector<Rectangle> campfxrecs;
extern std::vector<Rectangle> campfximgrecs;
extern std::vector<Rectangle> campfxrecs2;
extern std::vector<Rectangle> campfximgrecs2;

// Builds the camp into base, which must be empty.
void makebase();
// May the mouse take its next step of (dirX, dirY)?
bool checkmovemouse();
// May the camp figure step a whole pl2.spd that way (1 up, 2 right, 3 down,
// 4 left; anything else tests where it stands)?
bool checkplayermoveBase(int64_t direc);
// Draws and runs the camp, or the open shop screen, for one frame.
void drawBase();
// Takes price scrap from the store room, then the backpack, slot 0 upward.
void payscrap(int64_t price);
// The camp screen's values of a fresh program.
void resetcampscreen();

void makePotionList();
void makeScrollList();
// The four shop screens.
void drawBook();
// Where the book draws its cell k on this screen, in screen pixels.
Rectangle findbookcell(int64_t k);
void drawWeaponShed();
void drawStore();
void drawApoth();
