// The pages around the play: the intro and the start screen, the options
// panel with its load, exit and credits pages, the help pages, game over and
// the end of the game, the resolution and display-mode change, and the
// developer read-out. Their state lives here so that tests can look at it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/items.h"
#include "raylib.h"

// ------------------------------------------------------------------ intro

extern int32_t gamestartT;     // blank frames before the first card
extern Rectangle makerLogoRec;  // card 1, which slides out on card 2
extern float makerLogoF;
extern Rectangle toolLogoRec;  // card 2, sliding in
extern int64_t raylibFrameNum;  // card 3's animation frame
extern bool endIntro;          // the title was confirmed: the cover fades in
extern float introfd;          // the title's fade, later the start screen's fade-in
extern float introfd2;         // the cover that ends the intro

// ---------------------------------------------------------- slot choosing

extern int64_t savenum;     // the highlighted slot box, 0 to 2
extern int64_t selSave;     // the slot chosen this frame (1 to 3), 0 for none
extern bool delsave;        // a deletion is armed
extern int64_t delsaveNum;  // the slot armed for deletion, 0 for none
extern int32_t loadtxT;     // frames left of the load page's "slot is empty"

// ---------------------------------------------------------------- options

extern int64_t windowType;  // 0 "fullscreen", 1 "window"
extern int64_t prevWindowType;
extern bool help1;          // the second help page is shown

// ---------------------------------------------------------- end of the game

extern bool end1, end2;
extern float endfd, endfd2;
extern bool endgameclose;  // the credits shown are the final ones: a press quits

// The credits' names, in their order, and where each is drawn.
extern const std::vector<std::string> creditlist;
std::vector<Vector2> collectcreditplaces();

// ------------------------------------------------------------------ widgets

// A switch box showing opt; the row around it handles the click.
void opswch(float x, float y, bool opt);
// "<<" and ">>" cycling num through 0..nummax, wrapping, silent.
int64_t oplr(int64_t num, int64_t nummax, float x, float y);
// "<<", the value and ">>": num within 0..nummax, no wrap, sound 44 on every
// press. numtype 1 also steps the stick cursor speed, 2 the dead zone.
int64_t opadj(int64_t num, int64_t nummax, float x, float y, bool xl, int64_t numtype);
// A hundredths option as the panel shows it: 0.55 gives 55.
int64_t findhundredths(float option);

// ------------------------------------------------------------------ pages

// Moves a fade one step toward target; true once it is there. A float step
// that would stop a hair short lands on the target instead.
bool stepfade(float &f, float step, float target);
// The big turning sprites behind the title, start and exit pages, drawn and
// moved; `doubled` draws them twice their size.
void drawintrobg(bool doubled);

void drawcredits();
void drawexit();
void drawload();

// --------------------------------------------------------- slots, quitting

// Does slot k (1 to 3) hold a save.
bool checkslotsaved(int64_t k);
// The store room becomes slot k's stacks, and is unlocked.
void makestorefromslot(int64_t k);
// Saves while the store room is unlocked, stops the track and asks the shell
// to end the loop after this frame.
void quitgame();

// ------------------------------------------------------ resolution change

void changeresolution();
void changedisplaymode();

// The developer read-out's lines; none while the level has no enemies.
std::vector<std::string> collectdebuglines();

// The pages' values of a fresh program.
void resetpages();
