// The overlay pass, drawn after the bloom shader so it stays crisp: the
// sidebar of messages, clock, enemies and xp, the minimap and the inventory
// hints.
#include <algorithm>
#include <string>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "items/artrules.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/hud.h"
#include "ui/ui.h"

float sideY;

namespace {

std::string maketwodigits(int64_t v) {
    if (v >= 0 && v < 10) return "0" + std::to_string(v);
    return std::to_string(v);
}

// Right-aligned to the margin f, BLACK shadow at (-2, +2), then a new random colour.
void drawrightline(const std::string &text, int f, float y, int size) {
    const int width = MeasureText(text.c_str(), size);
    const int x = scrW32 - f - width;
    const int iy = static_cast<int>(y);
    DrawText(text.c_str(), x - 2, iy + 2, size, BLACK);
    DrawText(text.c_str(), x, iy, size, ranCol());
}

}  // namespace

std::vector<int64_t> collectsidebarmsgs() {
    std::vector<int64_t> shown;
    // Entry 0 never shows: the level's blank first line, or on the boss level
    // and in the treasure room the first message added.
    for (int64_t i = static_cast<int64_t>(msg.size()) - 1; i >= 1 && shown.size() < 10; i--) shown.push_back(i);
    return shown;
}

std::string makeclock(int64_t mins, int64_t secs) { return maketwodigits(mins) + ":" + maketwodigits(secs); }

std::string makeclockline() {
    const std::string clock = makeclock(levMins, levSecs);
    if (bosson || treasureroom) return clock;
    return "level " + std::to_string(levNumDis) + " >> " + clock;
}

std::string makeenemiesline(int64_t enNum) {
    if (enNum < 1) return "cleared > +100xp @ end level";
    if (enNum == 1) return "1 enemy remains";
    return std::to_string(enNum) + " enemies remain";
}

std::string makexpline(int64_t xp) {
    if (xp == 0) return "zero xp";
    return std::to_string(xp) + " xp";
}

Color findroomcolour(int64_t i) {
    if (i == plroom) return YELLOW;
    if (mappin && i == exitRoomNum) return MAGENTA;
    if (chestpin && i == chestRoomNum) return BLUE;
    if (!levels.empty()) {
        const auto &inf = levels[levNum].inf;
        if (i >= 0 && i < static_cast<int64_t>(inf.size()) && inf[i].vis) return GREEN;
    }
    return RED;
}

void drawsidebar() {
    const int f = med ? 10 : (xxl ? 40 : 20);
    const float ff = static_cast<float>(f);
    float y = 0;
    if (treasureroom) y = 16;
    else if (bosson) y = 150;
    else y = med || lrg ? 120 : (xl ? 200 : 250);
    // With the character screen open on a screen narrower than 16:9 a long
    // message would run into its panel: it drops to the next whole size
    // until it ends right of it.
    const float panel = charscr ? GetWorldToScreen2D({optionsRec.x + optionsRec.width, 0}, camInven).x + 8 : 0;
    for (int64_t i : collectsidebarmsgs()) {
        const xmsg &m = msg[i];
        int size = f;
        while (size > tx && static_cast<float>(scrW32 - f - MeasureText(m.txt.c_str(), size)) < panel) size -= tx;
        const int width = MeasureText(m.txt.c_str(), size);
        const int x = scrW32 - f - width;
        DrawText(m.txt.c_str(), x - 1, static_cast<int>(y) + 1, size, BLACK);
        DrawText(m.txt.c_str(), x, static_cast<int>(y), size, m.col);
        y += ff;
    }
    drawrightline(makeclockline(), f, y + ff, f);
    const float A = y + 10 + 2 * ff;
    sideY = A + 80;
    if (!bosson) {
        const int64_t enNum = levels.empty() ? 0 : levels[levNum].enNum;
        drawrightline(makeenemiesline(enNum), f, A, f);
    }
    drawrightline(makexpline(pl.xp), f, bosson ? A + 7 : A + 7 + ff, 2 * f);
}

void drawminimap() {
    if (med) camMap.offset = {scrWF32 - scrWF32 / 7.5f, 24};
    else if (lrg) camMap.offset = {scrWF32 - scrWF32 / 8, 12};
    else if (xl) camMap.offset = {scrWF32 - scrWF32 / 7.5f, -16};
    else camMap.offset = {scrWF32 - scrWF32 / 6.5f, -96};
    // On a 4:3 screen a room at the playfield's right edge would land past
    // the screen's: the map moves left just enough to show it.
    const float right = scrWF32 - (inRec.x + inRec.width) * camMap.zoom;
    if (camMap.offset.x > right) camMap.offset.x = right;
    if (levels.empty()) return;
    BeginMode2D(camMap);
    const auto &recs = levels[levNum].recs;
    for (size_t i = 0; i < recs.size(); i++) {
        const Color col = findroomcolour(static_cast<int64_t>(i));
        DrawRectangleRec(recs[i], Fade(col, 0.4f));
        DrawRectangleLinesEx(recs[i], 8, col);
    }
    EndMode2D();
}

void drawinvhints() {
    const char *first = mouseoff ? "X inventory item menu" : "right click inventory item menu";
    const char *second = mouseoff ? "A move quick slot items" : "left click move quick slot items";
    // On a screen narrower than 16:9 the character screen's panel comes
    // close to the left edge: the hints drop to the next whole size until
    // they end before it.
    const float panel = GetWorldToScreen2D({optionsRec.x, 0}, camInven).x - 8;
    int z = xxl ? 40 : 20;
    while (z > tx && static_cast<float>(10 + std::max(MeasureText(first, z), MeasureText(second, z))) > panel) z -= tx;
    DrawText(first, 10, 10, z, WHITE);
    DrawText(second, 10, 10 + z + 5, z, WHITE);
}

void drawnoRender() {
    if (!baseon && !options && !intro && !startScreen && !gameover && !endgame && !helpon) drawsidebar();
    if (!bosson && !baseon && !options && !intro && !startScreen && !treasureroom && !gameover && !endgame && !helpon) {
        drawminimap();
    }
    if (charscr) drawinvhints();
    if (debug) drawDebug();
}
