// Pointing and pressing in the store room by mouse or by the stick cursor,
// kept apart from the stocking helpers so other test folders can share it.
#include <algorithm>
#include <cmath>

#include "camp/camp.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "store_support.h"
#include "ui/ui.h"

void aim(Rectangle shop, Ptr how) {
    const Vector2 want = GetWorldToScreen2D(makecnt(shop), camStrucs);
    rltest::LiveInput &in = rltest::live();
    if (how == Ptr::mouse) {
        // Sampled at the frame's end, read by the next frame's input pass,
        // drawn with by the frame after.
        in.mouse = want;
        frame(2);
        return;
    }
    in.padPresent = true;
    stickMov = 0.1f;
    // The stick is read a frame late: steer, let go, look, and again.
    for (int round = 0; round < 30 && !CheckCollisionPointRec(cursorV2Strucs, shop); round++) {
        for (int k = 0; k < 400 && !CheckCollisionPointRec(cursorV2Strucs, shop); k++) {
            // Slow enough to stop on an entry of a menu, never inside the
            // dead zone while still off target.
            auto axis = [](float d) {
                if (std::fabs(d) < 1) return 0.0f;
                const float v = std::clamp(d / 40, -1.0f, 1.0f);
                return std::fabs(v) < 0.31f ? std::copysign(0.31f, d) : v;
            };
            in.axes[GAMEPAD_AXIS_RIGHT_X] = axis(want.x - cursorV2.x);
            in.axes[GAMEPAD_AXIS_RIGHT_Y] = axis(want.y - cursorV2.y);
            frame();
        }
        in.axes[GAMEPAD_AXIS_RIGHT_X] = in.axes[GAMEPAD_AXIS_RIGHT_Y] = 0;
        frame(2);
    }
    ASSERT_TRUE(mouseoff);
    ASSERT_TRUE(CheckCollisionPointRec(cursorV2Strucs, shop));
}

void press(bool primary, Ptr how) {
    rltest::LiveInput &in = rltest::live();
    bool &b = how == Ptr::mouse
                  ? in.mouseButtons[primary ? MOUSE_BUTTON_LEFT : MOUSE_BUTTON_RIGHT]
                  : in.padButtons[primary ? GAMEPAD_BUTTON_RIGHT_FACE_DOWN : GAMEPAD_BUTTON_RIGHT_FACE_LEFT];
    b = true;
    frame();
    b = false;
    frame(2);
}

void clickat(Rectangle shop, Ptr how) {
    aim(shop, how);
    press(true, how);
}

void rclickat(Rectangle shop, Ptr how) {
    aim(shop, how);
    press(false, how);
}

void padclose() {
    rltest::live().padPresent = true;
    rltest::live().padButtons[GAMEPAD_BUTTON_RIGHT_FACE_RIGHT] = true;
    frame();
    rltest::live().padButtons[GAMEPAD_BUTTON_RIGHT_FACE_RIGHT] = false;
    frame(2);
}

void tab() {
    rltest::live().keys[KEY_TAB] = true;
    frame();
    rltest::live().keys[KEY_TAB] = false;
    frame(2);
}

Rectangle entry(int k) {
    const Rectangle m = storemenu.rec;
    return {m.x, static_cast<float>(static_cast<int>(m.y) + 10 + k * (tx3 + 4)), m.width,
            static_cast<float>(tx3 + 4)};
}

xstorelayout lay() { return makestorelayout(); }
