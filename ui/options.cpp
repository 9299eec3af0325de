// The options panel, the game's pause menu: its rows of settings, the four
// buttons that open the help, credits, load and exit pages, and the notice of
// a lost controller. Changes apply in the frame they are made.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "camp/camp.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/pages.h"
#include "ui/ui.h"

int64_t windowType;
int64_t prevWindowType;
int64_t steprowFrame = -1;

namespace {

constexpr Color darkred{139, 0, 0, 255};
constexpr float kBox = 36;  // b + be: the side of every small button

const char *const trackNames[] = {"random", "skool", "raver", "funky"};

void drawlabel(const std::string &text, float x, float y, int size) {
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    DrawText(text.c_str(), ix - 3, iy + 3, size, darkred);
    DrawText(text.c_str(), ix - 1, iy + 1, size, BLACK);
    DrawText(text.c_str(), ix, iy, size, BLACK);
}

void drawcentred(const std::string &text, float cx, float y, int size, Color col) {
    const int w = MeasureText(text.c_str(), size);
    DrawText(text.c_str(), static_cast<int>(cx) - w / 2, static_cast<int>(y), size, col);
}

// One arrow button of oplr and opadj; true on a primary press on it.
bool drawarrow(Rectangle r, const char *arrow) {
    const bool over = CheckCollisionPointRec(cursorV2camInven, r);
    DrawRectangleRec(r, over ? ranCol() : BLUE);
    DrawRectangleLinesEx(r, 3, BLACK);
    const int w = MeasureText(arrow, tx3);
    DrawText(arrow, static_cast<int>(r.x + r.width / 2) - w / 2, static_cast<int>(r.y + r.height / 2 - 15 + 1), tx3,
             BLACK);
    return over && inpL;
}

// The stick cursor speed and the dead zone move in hundredths; kept on whole
// hundredths so that many steps do not drift past the shown bounds.
void stephundredth(float &option, int64_t by) {
    const int64_t n = std::llround(static_cast<double>(option) * 100) + by;
    option = static_cast<float>(static_cast<double>(n) / 100);
}

void stepoption(int64_t numtype, int64_t by) {
    float *option = numtype == 1 ? &stickMov : (numtype == 2 ? &deadZ : nullptr);
    if (!option) return;
    if (by < 0 && *option > 0) stephundredth(*option, -1);
    if (by > 0 && *option < 0.99f) stephundredth(*option, 1);
}

// The left stick held past the dead zone (-1, 0 or 1), and the direction of a
// new push this frame (0 for none). The rows that resize or flip the window
// take the stick once a push; held, it would act every frame. A stick already
// held when the panel comes up counts as held, not as a new push.
int stickHeld = 0;
int stickPush = 0;
int64_t stickFrame = -1;

void upstickpush() {
    const float v = GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X);
    const int dir = v > deadZ ? 1 : (v < -deadZ ? -1 : 0);
    stickPush = stickFrame + 1 == frames && dir != stickHeld ? dir : 0;
    stickHeld = dir;
    stickFrame = frames;
}

// The panel's keys, stick and d-pad, read only for the row under the cursor.
// The stick steps every frame while held, or with `once` once a push.
bool readleft(bool once = false) {
    const bool stick = once ? stickPush < 0 : GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X) < 0;
    return IsKeyPressed(KEY_A) || IsKeyPressed(KEY_LEFT) || stick ||
           IsGamepadButtonPressed(0, GAMEPAD_BUTTON_LEFT_FACE_LEFT);
}
bool readright(bool once = false) {
    const bool stick = once ? stickPush > 0 : GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X) > 0;
    return IsKeyPressed(KEY_D) || IsKeyPressed(KEY_RIGHT) || stick ||
           IsGamepadButtonPressed(0, GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
}

// A row's hit rectangle: lit under the cursor, which is when the row listens.
bool drawrowhit(Rectangle r) {
    if (!CheckCollisionPointRec(cursorV2camInven, r)) return false;
    DrawRectangleRec(r, ranCol());
    return true;
}

// A stepped row's hit rectangle: the d-pad's left and right step the row in
// this frame, and the input step keeps them off the quick slots for it.
bool drawsteprowhit(Rectangle r) {
    if (!drawrowhit(r)) return false;
    steprowFrame = frames;
    return true;
}

void stepwithin(int64_t &value, int64_t max, bool left, bool right) {
    if (left && value > 0) value--;
    if (right && value < max) value++;
}

void drawbgsquares() {
    for (size_t i = 0; i < bgpix.size(); i++) {
        xbgpix &p = bgpix[i];
        DrawRectangleRec({p.v2.x, p.v2.y, p.siz, p.siz}, Fade(p.col, p.fd));
        p.v2.x += p.dirX;
        p.v2.y += p.dirY;
        if (p.v2.x < 0) p.v2.x = scrWF32;
        if (p.v2.x > scrWF32) p.v2.x = 0;
        if (p.v2.y < 0) p.v2.y = scrHF32;
        if (p.v2.y > scrHF32) p.v2.y = 0;
        if (p.fd > 0) p.fd -= 0.005f;
        else p.fd = rF32(0.5f, 1);
    }
}

void closepanel() {
    PlaySound(audfx[41]);
    if (!baseon) pause_ = false;
    options = false;
}

// The close box of the panel and the load page; true on a press on it.
bool drawclosebox(float x, float y) {
    const Rectangle r{x, y, 32, 32};
    const bool over = CheckCollisionPointRec(cursorV2camInven, r);
    DrawRectangleRec(r, over ? darkred : BLACK);
    const Color cross = over ? BLACK : ORANGE;
    DrawLineEx({x + 8, y + 8}, {x + 24, y + 24}, 4, cross);
    DrawLineEx({x + 24, y + 8}, {x + 8, y + 24}, 4, cross);
    return over && inpL;
}

void applyvolume() {
    if (volume == prevol) return;
    PlaySound(audfx[44]);
    const float v = static_cast<float>(volume) / 10;
    SetMasterVolume(v);
    SetMusicVolume(music[static_cast<size_t>(currentMusic)], v);
    prevol = volume;
}

// Replaces whatever track plays, with music off too: its stream is then only
// not refilled.
void applytrack() {
    if (dispMusic == prevMusic) return;
    PlaySound(audfx[44]);
    switchmusic(dungeonmusic(dispMusic));
    prevMusic = dispMusic;
}

struct xpanel {
    float X, W;
};

void drawswitchrow(const char *label, float lx, float ly, Rectangle hit, float sx, float sy, bool &option) {
    if (drawrowhit(hit) && inpL) {
        PlaySound(audfx[44]);
        option = !option;
    }
    drawlabel(label, lx, ly, tx4);
    opswch(sx, sy, option);
}

void drawvolumerow(xpanel p) {
    if (drawsteprowhit({p.X + p.W / 2 - 2, 208, p.W / 2 - 12, 40}))
        stepwithin(volume, volumemax, readleft(), readright());
    drawlabel("volume", p.X + p.W / 2 + 12, 210, tx4);
    volume = opadj(volume, volumemax, p.X + p.W - 64, 210, false, 0);
    applyvolume();
}

void drawtrackrow(xpanel p) {
    if (drawsteprowhit({p.X + 4, 258, p.W / 2 + 96, 40})) stepwithin(dispMusic, 3, readleft(), readright());
    drawlabel("music track", p.X + 32, 260, tx4);
    const float x = p.X + 32 + static_cast<float>(MeasureText("music track", tx4)) + 96;
    dispMusic = opadj(dispMusic, 3, x, 260, false, 0);
    const size_t shown = dispMusic >= 0 && dispMusic <= 3 ? static_cast<size_t>(dispMusic) : 0;
    drawlabel(trackNames[shown], x + 80, 260, tx4);
    applytrack();
}

void drawresolutionrow(xpanel p) {
    const int64_t last = static_cast<int64_t>(reslist.size()) - 1;
    if (drawsteprowhit({p.X + 4, 308, p.W - 8, 40})) stepwithin(currentres, last, readleft(true), readright(true));
    drawlabel("resolution >>", p.X + 32, 310, tx4);
    if (currentres >= 0 && currentres <= last) {
        // The row's places were set for a narrower font than ours: its label
        // reaches the row's place, so the row keeps a small gap after it, and
        // a long row drops to the next whole size, which keeps the pixels
        // crisp, until it ends before the arrows, centred on the row's line.
        const std::string &row = reslist[static_cast<size_t>(currentres)];
        const float labelEnd = p.X + 32 + static_cast<float>(MeasureText("resolution >>", tx4));
        const float x = std::max(p.X + p.W / 2 - 24, labelEnd + tx);
        const float room = p.X + p.W - 64 - kBox - 8 - x;
        int size = tx4;
        while (size > tx && static_cast<float>(MeasureText(row.c_str(), size)) > room) size -= tx;
        drawlabel(row, x, static_cast<float>(310 + (tx4 - size) / 2), size);
    }
    currentres = oplr(currentres, last, p.X + p.W - 64, 310);
    if (currentres != prevres) changeresolution();
}

void drawdisplayrow(xpanel p) {
    if (drawsteprowhit({p.X + 4, 358, p.W - 8, 40}) && (readleft(true) || readright(true)))
        windowType = windowType == 0 ? 1 : 0;
    drawlabel("display >>", p.X + 32, 360, tx4);
    const float x = p.X + 32 + static_cast<float>(MeasureText("display >>", tx4)) + 40;
    drawlabel(windowType == 0 ? "fullscreen" : "window", x, 360, tx4);
    windowType = oplr(windowType, 1, p.X + p.W - 64, 360);
    if (windowType != prevWindowType) changedisplaymode();
}

// Cursor speed and dead zone: the keys step the option itself; the shown
// number is worked out from it anew every frame.
void drawhundredthsrow(const char *label, float y, float &option, int64_t numtype, xpanel p) {
    const int64_t n = findhundredths(option);
    if (drawsteprowhit({p.X + p.W / 4, y - 2, 3 * p.W / 4 - 4, 40})) {
        if (readleft() && n > 0) {
            PlaySound(audfx[44]);
            stepoption(numtype, -1);
        }
        if (readright() && n < 99) {
            PlaySound(audfx[44]);
            stepoption(numtype, 1);
        }
    }
    drawlabel(label, p.X + 176, y, tx4);
    opadj(findhundredths(option), 99, p.X + p.W - 64, y, true, numtype);
}

void drawbuttons() {
    const char *const words[] = {"help", "credits", "load", "exit"};
    const float xs[] = {cnt.x - 232, cnt.x + 8, cnt.x - 232, cnt.x + 8};
    const float ys[] = {587, 587, 659, 659};
    for (int i = 0; i < 4; i++) {
        const Rectangle r{xs[i], ys[i], b7, static_cast<float>(tx4) + b / 2};
        const bool over = CheckCollisionPointRec(cursorV2camInven, r);
        DrawRectangleRec(r, over ? PINK : BLUE);
        DrawRectangleLinesEx(r, 4, BLACK);
        const int w = MeasureText(words[i], tx4);
        const int x = static_cast<int>(r.x + r.width / 2) - w / 2;
        const int y = static_cast<int>(r.y + r.height / 2) - tx4 / 2;
        DrawText(words[i], x - 1, y + 1, tx4, BLACK);
        DrawText(words[i], x, y, tx4, BLACK);
        if (!over || !inpL) continue;
        PlaySound(audfx[44]);
        if (i == 0) helpon = true;
        if (i == 1) credits = true;
        if (i == 2) {
            readsaves();
            savenum = 0;
            loadon = true;
        }
        if (i == 3) {
            exitmsg = exitTxt[static_cast<size_t>(rInt(0, static_cast<int64_t>(exitTxt.size())))];
            exit_ = true;
        }
    }
}

void drawpanel() {
    const xpanel p{std::round(optionsRec.x), optionsRec.width};
    DrawRectangleRec(optionsRec, Fade(YELLOW, 0.9f));
    cursorV2camInven = GetScreenToWorld2D(cursorV2, camInven);

    upstickpush();
    const bool boxpressed = drawclosebox(p.X + p.W - b2 + 16, bq + 16);
    if (boxpressed || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) closepanel();

    const int tw = MeasureText("options", tx10);
    const int tx0 = static_cast<int>(cnt.x) - tw / 2;
    DrawText("options", tx0 - 5, 40 + 5, tx10, darkred);
    DrawText("options", tx0 - 1, 40 + 1, tx10, WHITE);
    DrawText("options", tx0, 40, tx10, BLACK);

    drawswitchrow("scan lines", p.X + 32, 160, {p.X + 4, 161, p.W / 2 - 12, 40}, p.X + p.W / 2 - 64, 163, scanlines);
    drawswitchrow("pixl noise", p.X + p.W / 2 + 12, 160, {p.X + p.W / 2 - 2, 161, p.W / 2 - 12, 40}, p.X + p.W - 64,
                  163, pixels);
    drawswitchrow("music on", p.X + 32, 210, {p.X + 4, 208, p.W / 2 - 12, 40}, p.X + p.W / 2 - 64, 210, musicon);
    drawvolumerow(p);
    drawtrackrow(p);
    drawresolutionrow(p);
    drawdisplayrow(p);
    DrawTexturePro(imgs, etc[199], {p.X + 32, 410 - b / 3, b4, b4}, {0, 0}, 0, WHITE);
    drawhundredthsrow("cursor speed", 410, stickMov, 1, p);
    drawhundredthsrow("dead zone", 460, deadZ, 2, p);

    const std::string hint = ">> mouse+keyb recommended";
    const int hw = MeasureText(hint.c_str(), tx4);
    drawlabel(hint, cnt.x - static_cast<float>(hw / 2), 527, tx4);

    drawbuttons();

    if (disconnectT > 0) {
        const std::string note = "controller disconnected";
        const int nw = MeasureText(note.c_str(), tx4);
        const int nx = static_cast<int>(cnt.x) - nw / 2;
        DrawText(note.c_str(), nx - 3, 725 + 3, tx4, darkred);
        DrawText(note.c_str(), nx - 1, 725 + 1, tx4, BLACK);
        DrawText(note.c_str(), nx, 725, tx4, ranCol());
        disconnectT--;
    }
}

}  // namespace

bool checksteprow() { return steprowFrame == frames; }

int64_t findhundredths(float option) {
    // Two decimals with the leading zeros and the point dropped: 0.55 is 55,
    // 0.05 is 5 and 0.00 is 0.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(option));
    std::string s = buf;
    size_t k = 0;
    while (k < s.size() && (s[k] == '0' || s[k] == '.')) k++;
    s = s.substr(k);
    int64_t n = 0;
    for (char c : s) {
        if (c == '.') continue;
        if (c < '0' || c > '9') break;
        n = n * 10 + (c - '0');
    }
    return n;
}

void opswch(float x, float y, bool opt) {
    const Rectangle r{x, y, kBox, kBox};
    DrawRectangleRec(r, BLUE);
    DrawRectangleLinesEx(r, 3, BLACK);
    const Rectangle in{x + 7, y + 7, kBox - 14, kBox - 14};
    DrawRectangleRec(in, opt ? darkred : BLACK);
    DrawRectangleLinesEx(in, 2, WHITE);
}

int64_t oplr(int64_t num, int64_t nummax, float x, float y) {
    if (drawarrow({x - kBox, y, kBox, kBox}, "<<")) num = num == 0 ? nummax : num - 1;
    if (drawarrow({x, y, kBox, kBox}, ">>")) num = num == nummax ? 0 : num + 1;
    return num;
}

int64_t opadj(int64_t num, int64_t nummax, float x, float y, bool xl, int64_t numtype) {
    const float left = xl ? x - 2 * kBox - kBox / 4 : x - 2 * kBox;
    const float valueW = xl ? 1.5f * kBox : kBox;
    if (drawarrow({left, y, kBox, kBox}, "<<")) {
        PlaySound(audfx[44]);
        // The option moves with the number, so it never passes the bounds
        // the number shows.
        if (num > 0) {
            num--;
            stepoption(numtype, -1);
        }
    }
    const Rectangle value{left + kBox, y, valueW, kBox};
    DrawRectangleRec(value, PINK);
    DrawRectangleLinesEx(value, 3, BLACK);
    drawcentred(std::to_string(num), value.x + value.width / 2, y + kBox / 2 - 15 + 1, tx3, BLACK);
    if (drawarrow({value.x + valueW, y, kBox, kBox}, ">>")) {
        PlaySound(audfx[44]);
        if (num < nummax) {
            num++;
            stepoption(numtype, 1);
        }
    }
    return num;
}

void drawOptions() {
    if (!exit_) drawbgsquares();
    BeginMode2D(camInven);
    if (credits) drawcredits();
    else if (exit_) drawexit();
    else if (loadon) drawload();
    else drawpanel();
    EndMode2D();
}
