#include "shell/shell.h"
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

// stand-ins until the screens, HUD and saves land: nothing is drawn, no slot
// is read or written, and a new run changes nothing.
void drawnocam() {}
void drawnoRender() {}
void readsaves() {}
void savestore() {}
void reset() {}
