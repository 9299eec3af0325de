// The screens' and HUD's run-wide flags and settings.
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
// The options panel steps these two in hundredths, within 0 to 0.99. The read-out shows stickMov
// as whole hundredths, so 0.55 shows as 55.
float deadZ = 0.3f;
float stickMov = 0.55f;
bool invenInfo;
bool inMenuOn;
int64_t inMenuItm = blankint;
int32_t invDisTxtT;
std::string disTxt1;
std::string disTxt2;
int32_t saveT;
std::string toptx;
int32_t toptxT;
bool treasureroom;
bool inquick;

float curRo;
