#include "items/timers.h"
#include "camp/camp.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/hud.h"
#include "ui/ui.h"

bool intro;
bool startScreen;
bool gameover;
bool endgame;
bool charscr;
bool helpon;
bool options;
bool credits;
bool exit_;
bool loadon;
bool scanlines;
bool pixels;
float deadZ = 0.3f;
float stickMov = 0.55f;
bool invenInfo;
bool inMenuOn;
int64_t inMenuItm = blankint;
int32_t invDisTxtT;
int32_t saveT;
std::string toptx;
int32_t toptxT;
bool treasureroom;
bool inquick;

float curRo;

// Stand-ins until the screens, HUD slots and saves land: no page or overlay
// draws anything, no slot is read or written, and a new run changes nothing.
// The intro and the start screen keep their hand-overs so the game still
// reaches the camp.
void drawIntro() {
    intro = false;
    startScreen = true;
}
// stand-in until the start screen lands: straight on to the camp with its track.
void drawStartScreen() {
    startScreen = false;
    baseon = true;
    switchmusic(2);
}
// stand-in until the game-over and end pages land.
void drawgameover() {}
void drawendgame() {}
// stand-in until the character screen, help and options land.
void drawcharscr() {}
void drawhelp() {}
void drawOptions() {}
// stand-in until the quick slots, weapon slots and artifact column land.
void drawquickslots() {}
void drawweapslots() {}
void drawartifacts() {}
// stand-in until the debug overlay lands.
void drawDebug() {}
void readsaves() {}
void savestore() {}
// stand-in until the new-run reset lands: only the item and artifact state.
void reset() { resetitemtimers(0); }
