// Once a frame: mouse, keys and gamepad 0 into click flags, quick-slot use,
// the stick cursor, the two panel toggles and the cursors in every space.
#include <cmath>

#include "camp/camp.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

// Moves one axis of the stick cursor; `limit` is the screen's size on it.
void stickaxis(int axis, float &coord, float limit) {
    const float v = GetGamepadAxisMovement(0, axis);
    if (std::fabs(v) > deadZ) coord = v * 100 * stickMov + delta + coord;
    if (coord > limit) coord = limit;
    if (coord < 0) coord = 0;
}

// The right stick took over: the stick cursor starts where the mouse is.
void stickstart() {
    if (!mouseoff) {
        mouseoffpos = GetMousePosition();
        gameCursor = mouseoffpos;
    }
    mouseoff = true;
}

void usequik(int64_t slot) {
    if (!pl.quik[static_cast<size_t>(slot)].nm.empty()) useitm(slot, 1);
}

bool menupage() { return options || exit_ || credits || intro || startScreen || endgame; }

// Whether this d-pad button already has a job this frame: walking the camp
// figure (every direction), or stepping the options panel's row under the
// cursor (left and right). A press there must not drink a potion as well;
// anywhere else it is a quick-slot key like 1 to 4.
bool checkdpadbusy(int button) {
    if (charscr || helpon) return false;
    if (options)
        return checksteprow() && (button == GAMEPAD_BUTTON_LEFT_FACE_LEFT || button == GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    return baseon && !bookon && !weaponshedon && !storeon && !apothercaryon;
}

}  // namespace

void inp() {
    if (controllerINITIAL && !IsGamepadAvailable(0) && !menupage()) {
        pause_ = true;
        options = true;
        disconnectT = fps * 3;
        controllerINITIAL = false;
    }

    inpL = IsMouseButtonPressed(MOUSE_BUTTON_LEFT) || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2) ||
           IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    inpR = IsMouseButtonPressed(MOUSE_BUTTON_RIGHT) || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2) ||
           IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_LEFT);

    const Vector2 mouse = GetMousePosition();
    if (mouse.x != mouseoffpos.x || mouse.y != mouseoffpos.y) mouseoff = false;

    for (int button = GAMEPAD_BUTTON_LEFT_FACE_UP; button <= GAMEPAD_BUTTON_LEFT_FACE_LEFT; button++) {
        if (IsGamepadButtonPressed(0, button) && !checkdpadbusy(button)) usequik(button - 1);
    }
    for (int key = KEY_ONE; key <= KEY_FOUR; key++) {
        if (IsKeyPressed(key)) usequik(key - KEY_ONE);
    }

    if (GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_X) != 0) {
        controllerINITIAL = true;
        stickstart();
        stickaxis(GAMEPAD_AXIS_RIGHT_X, gameCursor.x, scrWF32);
    }
    if (GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_Y) != 0) {
        stickstart();
        stickaxis(GAMEPAD_AXIS_RIGHT_Y, gameCursor.y, scrHF32);
    }

    if ((IsKeyPressed(KEY_TAB) || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_UP)) && !menupage()) {
        makebgpix();
        charscr = !charscr;
        if (!baseon) pause_ = !pause_;
        invenInfo = false;
        inMenuOn = false;
        inMenuItm = blankint;
        invDisTxtT = 0;
        PlaySound(audfx[17]);
    }
    if ((IsKeyPressed(KEY_ESCAPE) || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_MIDDLE_RIGHT)) && !helpon && !charscr &&
        !exit_ && !credits && !intro && !startScreen && !endgame) {
        makebgpix();
        options = !options;
        if (!baseon) pause_ = !pause_;
        PlaySound(audfx[19]);
    }

    cursorV2 = mouseoff ? gameCursor : mouse;
    cursorV2cam = GetScreenToWorld2D(cursorV2, cam2);
    cursorV2Base = GetScreenToWorld2D(cursorV2, camBase);
    cursorV2camInven = GetScreenToWorld2D(cursorV2, camInven);
    cursorV2Strucs = GetScreenToWorld2D(cursorV2, camStrucs);
}
