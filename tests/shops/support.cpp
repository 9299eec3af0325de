/*
 * Builds catalogue stacks, empties or counts every slot, and drives live mouse or pad input
 * through real frames to hover and click. It also computes screen points for shop cells, price
 * rows and close boxes from the layout globals. A click is a hover followed by a press; points
 * given in shop space go through camStrucs to the screen first. Read-back helpers filter the
 * recorded text draws and compare colours.
 */
#include "support.h"

#include <algorithm>
#include <cmath>

#include "camp/camp.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/shell.h"

// Copies the first catalogue row with this name, including its image and costs. An unknown name
// records a non-fatal failure and returns an empty item, so the test goes on.
xitm item(const std::string &nm, int64_t n) {
    for (const xitm &row : itmlist) {
        if (row.nm != nm) continue;
        xitm it = row;
        it.numof = n;
        return it;
    }
    ADD_FAILURE() << "no item kind " << nm;
    return xitm{};
}

void emptyall() {
    storeItm.assign(storeItm.size(), xitm{});
    pl.invn.assign(pl.invn.size(), xitm{});
    pl.quik.assign(pl.quik.size(), xitm{});
}

// Adds up counts by exact name over the store room, the backpack and the quick slots.
int64_t unitsall(const std::string &nm) {
    int64_t n = 0;
    for (const auto *slots : {&storeItm, &pl.invn, &pl.quik})
        for (const xitm &s : *slots)
            if (s.nm == nm) n += s.numof;
    return n;
}

namespace {

// The stick is read a frame late: steer, let go, look, and again.
void steer(Vector2 want) {
    rltest::LiveInput &in = rltest::live();
    in.padPresent = true;
    auto near = [&] { return std::fabs(cursorV2.x - want.x) < 20 && std::fabs(cursorV2.y - want.y) < 20; };
    // Each round pushes for up to 600 frames, then lets go and waits, because the stick is read
    // late. Near means within 20 px on both axes.
    for (int round = 0; round < 20 && !near(); round++) {
        for (int k = 0; k < 600 && !near(); k++) {
            // The slowest push past the dead zone still steps about 18 px.
            auto axis = [](float d) {
                // 110 px or more gives full tilt. Under 10 px gives nothing. Smaller pushes are
                // raised to 0.32: 30 px gives 0.27, which becomes 0.32, while -55 px stays at
                // -0.5.
                const float v = std::clamp(d / 110, -1.0f, 1.0f);
                if (std::fabs(d) < 10) return 0.0f;
                return std::fabs(v) < 0.32f ? std::copysign(0.32f, v) : v;
            };
            in.axes[GAMEPAD_AXIS_RIGHT_X] = axis(want.x - cursorV2.x);
            in.axes[GAMEPAD_AXIS_RIGHT_Y] = axis(want.y - cursorV2.y);
            frame();
        }
        in.axes[GAMEPAD_AXIS_RIGHT_X] = in.axes[GAMEPAD_AXIS_RIGHT_Y] = 0;
        frame(2);
    }
    // An ASSERT in a void helper ends only this helper, so the calling test carries on after the
    // failure is recorded.
    ASSERT_TRUE(near()) << cursorV2.x << "," << cursorV2.y << " want " << want.x << "," << want.y;
}

// The button is held for exactly one frame and released before the wait.
void press(int button, bool pad) {
    rltest::LiveInput &in = rltest::live();
    if (pad) {
        in.padButtons[button] = true;
    } else {
        in.mouseButtons[button] = true;
    }
    frame();
    if (pad) {
        in.padButtons[button] = false;
    } else {
        in.mouseButtons[button] = false;
    }
    // The devices are sampled at the frame's end and read by the next
    // frame's input step, so the click is handled in the frame after that.
    frame(2);
}

}  // namespace

void hoverscreen(Vector2 p, Hand how) {
    if (how == Hand::pad) {
        steer(p);
    } else {
        // The mouse jumps straight to the point; two frames let the sampled position reach the
        // game.
        rltest::live().mouse = p;
        frame(2);
    }
}

void hovershop(Vector2 p, Hand how) { hoverscreen(GetWorldToScreen2D(p, camStrucs), how); }

void clickscreen(Vector2 p, Hand how) {
    hoverscreen(p, how);
    if (how == Hand::pad) {
        press(GAMEPAD_BUTTON_RIGHT_FACE_DOWN, true);
    } else {
        press(MOUSE_BUTTON_LEFT, false);
    }
}

void clickshop(Vector2 p, Hand how) { clickscreen(GetWorldToScreen2D(p, camStrucs), how); }

void button6() {
    rltest::live().padPresent = true;
    press(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT, true);
}

// Unlocks the structure before walking to it; a failed walk ends this helper with a fatal failure.
void openshop(const std::string &nm, Walk how) {
    const size_t i = struc(nm);
    base.unlock[i] = true;
    ASSERT_TRUE(walkto(i, how)) << nm;
}

namespace {
float shopleft() { return cnt.x - 15 * (b2 + 8) / 2 - b; }
}  // namespace

// Nine cells to a row with a pitch of b3+24, centred by b3/2. For example, r=10 is column 1 of row
// 1.
Vector2 potioncell(size_t r) {
    return {shopleft() + static_cast<float>(r % 9) * (b3 + 24) + b3 / 2,
            b3 + b4 + static_cast<float>(r / 9) * (b3 + 24) + b3 / 2};
}

// One row at y 720 that starts four pitches left of centre, so r=4 sits half a cell right of
// cnt.x.
Vector2 scrollcell(size_t r) { return {cnt.x - 4 * (b3 + 24) + static_cast<float>(r) * (b3 + 24) + b3 / 2, 720 + b3 / 2}; }

// Cell k of n cells centred on cnt.x with a pitch of b3+16; the shed test uses k=2 of 3 for the
// third cell.
Vector2 weapcell(size_t k, size_t n) {
    return {cnt.x - static_cast<float>(n) * (b3 + 16) / 2 + static_cast<float>(k) * (b3 + 16) + b3 / 2, 2 * b4 + b3 / 2};
}

// Price row p; the rows are 60 px apart.
Vector2 shedrow(size_t p) { return {cnt.x, 3 * b4 + static_cast<float>(tx6 + 20) + static_cast<float>(p) * 60 + 24}; }

Vector2 shopclosebox() { return {storeRec.x + storeRec.width - b2 + 32, storeRec.y + bq + 32}; }

// Skips nocrate rows. Unlocked rows come first in catalogue order: an open row's index counts the
// open rows before it, and a locked row's index counts every open row plus the locked rows before
// it. Cells run 14 to a row at pitch p, starting 7 pitches left of centre.
Vector2 bookcell(size_t row) {
    size_t k = 0;
    const bool open = itmlist[row].unlok;
    for (size_t i = 0; i < itmlist.size(); i++) {
        if (itmlist[i].nocrate) continue;
        if (i < row && itmlist[i].unlok == open) k++;
        if (!open && itmlist[i].unlok) k++;
    }
    const float p = (scrHF32 - b2) / 9;
    const float L = scrWF32 / 2 - 7 * p;
    // The top margin depends on the screen-size flags.
    const float T = (xl || xxl) ? 128.0f : lrg ? 96.0f : 64.0f;
    return {L + static_cast<float>(k % 14) * p + (p - 12) / 2, T + static_cast<float>(k / 14) * p + (p - 12) / 2};
}

Vector2 bookclosebox() {
    const float p = (scrHF32 - b2) / 9;
    const float R = scrWF32 / 2 + 7 * p;
    // The box size also follows the screen-size flags.
    const float a = med ? b2 : xxl ? b3 : b / 2 + b2;
    return {R - a + 16 + (a - 32) / 2, 18 + (a - 32) / 2};
}

// Gives the first catalogue index with this name; an unknown name records a failure and answers 0.
size_t rowof(const std::string &nm) {
    for (size_t i = 0; i < itmlist.size(); i++)
        if (itmlist[i].nm == nm) return i;
    ADD_FAILURE() << "no item kind " << nm;
    return 0;
}

// Keeps the recorded draw order, so callers can read layers by index.
std::vector<rltest::TextDraw> drawsof(const std::string &t) {
    std::vector<rltest::TextDraw> out;
    for (const rltest::TextDraw &d : rltest::textDraws())
        if (d.text == t) out.push_back(d);
    return out;
}

// Compares all four channels, alpha included.
bool sameColour(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
