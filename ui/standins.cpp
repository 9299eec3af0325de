#include "items/timers.h"
#include "camp/camp.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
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

// stand-ins until the screens, HUD and saves land: nothing is drawn, no slot
// is read or written, and a new run changes nothing.
float curRo;

// The pages themselves are a stand-in: the intro hands straight over to the
// start screen, which shows nothing yet. The game's own cursor is real, so the
// loop can be seen running through the bloom pass.
void drawnocam() {
    if (intro) {
        intro = false;
        startScreen = true;
        return;
    }
    // stand-in until the screens land: the start screen hands straight over
    // to the camp with the camp's track, and the camp is the only overlay.
    if (startScreen) {
        startScreen = false;
        baseon = true;
        switchmusic(2);
        return;
    }
    if (baseon && !charscr && !helpon && !options && !gameover && !endgame) drawBase();
    if (etc.size() <= 7) return;
    const float side = med ? 32.0f : 48.0f;
    const float shadow = 17.0f;
    const Rectangle dest{cursorV2.x, cursorV2.y, side, side};
    const Vector2 origin{side / 2, side / 2};
    DrawTexturePro(imgs, etc[7], {dest.x - shadow, dest.y + shadow, side, side}, origin, curRo, shcol());
    DrawTexturePro(imgs, etc[7], dest, origin, curRo, ranCol());
    curRo += 1;
}
void drawnoRender() {}
void readsaves() {}
void savestore() {}
// stand-in until the new-run reset lands: only the item and artifact state.
void reset() { resetitemtimers(0); }
