// Screens, HUD and saves: the screen-space and overlay passes, the screen
// flags and options, the save slots and the new-run reset.
#pragma once

#include <cstdint>
#include <string>

// Full-screen pages (the first set one is shown).
extern bool intro;
extern bool startScreen;
extern bool gameover;
extern bool endgame;
// Overlays and the options panel's pages.
extern bool charscr;
extern bool helpon;
extern bool options;
extern bool credits;
extern bool exit_;
extern bool loadon;
extern float curRo;  // rotation of the game cursor, one degree more each frame it is drawn
// Options.
extern bool scanlines;
extern bool pixels;
extern float deadZ;     // gamepad dead zone
extern float stickMov;  // stick-cursor speed factor
// The frame in which the cursor last lay on a stepped row of the options
// panel (volume, track, resolution, display, cursor speed, dead zone).
extern int64_t steprowFrame;
// Whether it lies on one in this frame: the d-pad's left and right step that
// row, not the quick slots.
bool checksteprow();
// The character screen's item info, its item menu, the item that menu is
// about (blankint: none) and the frames left of its short info text.
extern bool invenInfo;
extern bool inMenuOn;
extern int64_t inMenuItm;
extern int32_t invDisTxtT;
// The character screen's two-line notice, shown while invDisTxtT runs.
extern std::string disTxt1;
extern std::string disTxt2;
// Frames left of the saving icon; the top banner and its frames left.
extern int32_t saveT;
extern std::string toptx;
extern int32_t toptxT;
// The cursor is over the quick-slot bar: no attack starts.
extern bool inquick;
// A map was used: the next trip goes to the treasure room.
extern bool treasureroom;

// The screen-space pass (inside the bloom target) and the overlay pass.
void drawnocam();
void drawnoRender();
// Reads the three save slots.
void readsaves();
// Writes the store room to the current slot; false when the slot kept its
// old file (a folder that could not be synced after the new file took its
// place is said on standard output, and is no lost save).
bool savestore();
// Empties slot num (1 to 3).
void clearsave(int64_t num);
// Starts a new run.
void reset();
