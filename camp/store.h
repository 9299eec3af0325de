// The store room: the stash of 90 slots that outlasts death, the screen that
// moves items between it and the hero, its two item menus and the info view.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/items.h"
#include "raylib.h"

// The backpack item menu of the store room is open (the store item menu is
// inMenuOn, shared with the character screen; both read inMenuItm).
extern bool inMenuOn2;
// The first empty store slot, or blankint; found again each frame.
extern int64_t nxStoreNum;

// What the open menu and the info view of the store room keep between frames.
struct xstoremenu {
    Rectangle rec{};       // the open menu
    int32_t exitT = 0;     // frames in a row the cursor has been outside it
    int32_t infoT = 0;     // held above 0 while the info view is open, then runs out
    // The menu belongs to the store (inMenuOn) or to the backpack (inMenuOn2),
    // and was opened on an item of this name. A flag that no longer matches
    // what this screen opened closes instead of acting on another slot.
    bool onstore = false;
    bool onbackpack = false;
    std::string nm;
    std::string txt;       // the message line's text, one frame's life
};
extern xstoremenu storemenu;

// Where everything of the store room screen lies, in the shop camera's space.
struct xstorelayout {
    Rectangle invBar{}, close{}, storeAll{}, storeBar{}, stack{}, pack{};
    std::vector<Rectangle> invCells, quikCells, storeCells;
    Vector2 quikCaption{}, msgPos{};
};
// The layout for the backpack's current length.
xstorelayout makestorelayout();

// ------------------------------------------------------- store to the hero

// The store path's artifact rules. One unit of the name: true when applied,
// false at its cap (nothing changed but "inventory max" for "backpack").
bool takestoreunit(const std::string &nm);
// A stack of n units of its kind: the units applied, k; when 0 < k < n they
// are already in pl.art.
int64_t takestorestack(const xitm &it, int64_t n);
// Store slot num into the hero; false when it, or an artifact stack's
// remainder, found no room. Ends with upInvenClearArt.
bool movestoreitm(int64_t num);
// Turns the artifacts lying in the backpack into held ones, unit by unit;
// capped units stay in the backpack.
void upInvenClearArt();

// ------------------------------------------------------------- the screen

// nxStoreNum becomes the first empty store slot, or blankint.
void findnextstoreslotnum();
// Slot i of list into the store room: onto the first store stack of its name,
// else into the first empty store slot. False (nothing moved) when the room
// is full. Plays no sound.
bool storeslot(std::vector<xitm> &list, size_t i);
// Every backpack slot into the store room; true when none was refused.
bool storeallinvn();
// Merges equal-named store stacks into each group's first slot.
void stackStore();
// Moves the store items to the front, order kept.
void packStore();

// ----------------------------------------------------- menus and info view

// Opens the backpack (backpack) or store item menu of slot beside cell; the
// other menu closes.
void openstoremenu(bool backpack, int64_t slot, Rectangle cell);
// Closes a menu whose slot is out of its list, empty, or holds another kind
// than it was opened on; the info view goes with it.
void checkstoremenus();
// The cursor lies on an open menu: clicks there are the menu's alone.
bool overstoremenu();
// Runs the open menus, then the info view, for one frame.
void drawstoremenus();
void drawstoreinfo();
// The two menu actions on slot i of list.
void scrapslot(std::vector<xitm> &list, size_t i);
// Halves slot i into slot free (blankint: refused, nothing moves); true when
// it split.
bool splitslot(std::vector<xitm> &list, size_t i, int64_t free);

// The store room screen's values of a fresh program.
void resetstore();
