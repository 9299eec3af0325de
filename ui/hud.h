// The HUD's own state and the pieces of the screen-space and overlay passes
// that tests look at without a picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"
#include "shell/shell.h"

// A HUD measure by the size class of the screen: med, lrg, xl, else xxl.
inline float byclass(float m, float l, float x, float xx) {
    if (med) return m;
    if (lrg) return l;
    if (xl) return x;
    return xx;
}

// Top of the status column; the sidebar writes it, the next frame's HUD reads it.
extern float sideY;

// The screen span that the bottom row's slots leave free between the quick
// slots' right end and the weapon slots' left end.
struct xspan {
    float lo = 0, hi = 0;
};
xspan findslotsgap();
// The factor, 1 or less, by which the hearts and mana row's cells shrink so
// that the row, centred as it is, keeps within that span.
float findheartrowscale();

// One row of the status column: its timer now, the atlas row of its icon and
// the words shown under the cursor.
struct xstatrow {
    int32_t t = 0;
    int64_t k = 0;
    const char *label = "";
    int64_t colour = 0;  // 0 white, 1 random orange, 2 random green, 3 random cyan, 4 random colour
};
// The 23 rows in their fixed order, with the timers' current values.
std::vector<xstatrow> collectstatusrows();
// "3s", or under the cursor "slug pee > 3s remaining".
std::string makestatustext(const xstatrow &row, bool hovered);

// The sidebar's pieces: indices into msg of the lines shown, newest first.
std::vector<int64_t> collectsidebarmsgs();
std::string makeclock(int64_t mins, int64_t secs);
std::string makeclockline();
std::string makeenemiesline(int64_t enNum);
std::string makexpline(int64_t xp);
// The minimap colour of room i of the current level.
Color findroomcolour(int64_t i);

// Pages, overlays and HUD slots the passes hand to.
void drawIntro();
void drawStartScreen();
void drawgameover();
void drawendgame();
void drawcharscr();
void drawhelp();
void drawOptions();
// The quick-slot bar, the two weapon slots with the swap button and the
// artifact column: drawn in screen space, and they act on the clicks.
void drawquickslots();
void drawweapslots();
void drawartifacts();
void drawDebug();

void drawsidebar();
void drawminimap();
void drawinvhints();
