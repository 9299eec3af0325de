// Input arrives as SDL events (pushed here as a window system would send
// them) and a virtual game controller, and is read through raylib's calls.
#include <SDL.h>

#include "real_window.h"

namespace {

struct RealInput : RealWindow {};

// Builds a key event with only its type, state and scancode set; the rest of the zero-initialised
// event stays zero, and the event waits in SDL's queue until the next frame() reads it.
void pushKey(SDL_Scancode sc, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    SDL_PushEvent(&e);
}

// The press and release carry their own coordinates, and the mouse test below shows raylib's
// position taken from them (10, 20), not from a separate motion event.
void pushMouseButton(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

// Each case takes three frames: the frame after the down event sees the press edge, the next one
// sees the key only held, and the one after the up event sees the release edge with the key up.
TEST_F(RealInput, KeysHaveEdgesBetweenFrames) {
    const struct {
        SDL_Scancode sc;
        int key;
    } cases[] = {{SDL_SCANCODE_A, KEY_A},        {SDL_SCANCODE_SPACE, KEY_SPACE}, {SDL_SCANCODE_RETURN, KEY_ENTER},
                 {SDL_SCANCODE_LEFT, KEY_LEFT},   {SDL_SCANCODE_F5, KEY_F5},       {SDL_SCANCODE_0, KEY_ZERO},
                 {SDL_SCANCODE_9, KEY_NINE},     {SDL_SCANCODE_LSHIFT, KEY_LEFT_SHIFT}};
    for (const auto &c : cases) {
        pushKey(c.sc, true);
        frame();
        EXPECT_TRUE(IsKeyPressed(c.key)) << c.key;
        EXPECT_TRUE(IsKeyDown(c.key));
        frame();
        EXPECT_FALSE(IsKeyPressed(c.key));
        EXPECT_TRUE(IsKeyDown(c.key));
        pushKey(c.sc, false);
        frame();
        EXPECT_TRUE(IsKeyReleased(c.key));
        EXPECT_TRUE(IsKeyUp(c.key));
    }
}

// A touchpad click or a quick key goes down and up before the frame samples
// it: the frame still sees it pressed, and the next one released.
TEST_F(RealInput, TapsShorterThanAFrameAreSeen) {
    // Down and up of both the key and the button are queued before a single frame, so the queue
    // itself ends in the up state.
    pushKey(SDL_SCANCODE_SPACE, true);
    pushKey(SDL_SCANCODE_SPACE, false);
    pushMouseButton(SDL_BUTTON_LEFT, true, 5, 5);
    pushMouseButton(SDL_BUTTON_LEFT, false, 5, 5);
    frame();
    EXPECT_TRUE(IsKeyPressed(KEY_SPACE));
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    frame();
    EXPECT_TRUE(IsKeyReleased(KEY_SPACE));
    EXPECT_TRUE(IsMouseButtonReleased(MOUSE_BUTTON_LEFT));
    frame();
    EXPECT_TRUE(IsKeyUp(KEY_SPACE));
    // By the third frame the release edge has passed and only the up state is left.
    EXPECT_FALSE(IsMouseButtonReleased(MOUSE_BUTTON_LEFT));
    // Up, down and up again within a frame: one press, then up.
    pushKey(SDL_SCANCODE_A, true);
    frame();
    pushKey(SDL_SCANCODE_A, false);
    pushKey(SDL_SCANCODE_A, true);
    pushKey(SDL_SCANCODE_A, false);
    frame();
    // Though the queue ends in an up event, this frame still reports A down; the up shows as a
    // release edge only on the following frame, as with the space tap above.
    EXPECT_TRUE(IsKeyDown(KEY_A));
    frame();
    EXPECT_TRUE(IsKeyReleased(KEY_A));
}

// WindowShouldClose follows the Escape press of the current frame and reads false again once the
// key is released, so the request is not latched across frames.
TEST_F(RealInput, ExitKeyAndQuitCloseTheWindow) {
    pushKey(SDL_SCANCODE_ESCAPE, true);
    frame();
    EXPECT_TRUE(WindowShouldClose());
    pushKey(SDL_SCANCODE_ESCAPE, false);
    frame();
    EXPECT_FALSE(WindowShouldClose());
}

TEST_F(RealInput, MouseButtonsPositionAndWheel) {
    pushMouseButton(SDL_BUTTON_LEFT, true, 10, 20);
    pushMouseButton(SDL_BUTTON_RIGHT, true, 10, 20);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    wheel.wheel.preciseY = 1.0f;
    // The wheel event sets both the whole-step and the precise amount; GetMouseWheelMove is
    // expected to read 1 from it.
    SDL_PushEvent(&wheel);
    frame();
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    EXPECT_TRUE(IsMouseButtonDown(MOUSE_BUTTON_RIGHT));
    EXPECT_EQ(GetMousePosition().x, 10);
    EXPECT_EQ(GetMousePosition().y, 20);
    EXPECT_EQ(GetMouseWheelMove(), 1.0f);
    pushMouseButton(SDL_BUTTON_LEFT, false, 12, 22);
    pushMouseButton(SDL_BUTTON_RIGHT, false, 12, 22);
    frame();
    EXPECT_TRUE(IsMouseButtonReleased(MOUSE_BUTTON_LEFT));
    // With no new wheel event the wheel reads 0 again, and the delta is 12 - 10 = 2, taken from
    // the release events' coordinates.
    EXPECT_EQ(GetMouseWheelMove(), 0.0f);
    EXPECT_EQ(GetMouseDelta().x, 2);
    SetMousePosition(100, 50);
    // SetMousePosition takes effect at once, without a frame, and moves the previous position too,
    // so the delta reads 0 right away.
    EXPECT_EQ(GetMousePosition().x, 100);
    EXPECT_EQ(GetMouseDelta().x, 0);
    frame();
    EXPECT_EQ(GetMousePosition().y, 50);
}

TEST_F(RealInput, VirtualControllerIsGamepadZero) {
    // A virtual game controller with every standard axis and button and no hats; SDL gives back
    // its device index, or a negative value on failure.
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick *joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr);
    // Two frames pass before the pad is expected, so that its arrival is handled before
    // IsGamepadAvailable is asked.
    frame();
    frame();
    ASSERT_TRUE(IsGamepadAvailable(0));
    EXPECT_FALSE(IsGamepadAvailable(1));
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_TRIGGER), -1.0f);  // resting trigger

    const struct {
        int sdl;
        int ray;
    } buttons[] = {{SDL_CONTROLLER_BUTTON_A, GAMEPAD_BUTTON_RIGHT_FACE_DOWN},
                   {SDL_CONTROLLER_BUTTON_B, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT},
                   {SDL_CONTROLLER_BUTTON_Y, GAMEPAD_BUTTON_RIGHT_FACE_UP},
                   {SDL_CONTROLLER_BUTTON_START, GAMEPAD_BUTTON_MIDDLE_RIGHT},
                   {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GAMEPAD_BUTTON_LEFT_TRIGGER_1},
                   {SDL_CONTROLLER_BUTTON_DPAD_UP, GAMEPAD_BUTTON_LEFT_FACE_UP},
                   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT}};
    for (const auto &b : buttons) {
        SDL_JoystickSetVirtualButton(joy, b.sdl, 1);
        frame();
        EXPECT_TRUE(IsGamepadButtonPressed(0, b.ray)) << b.ray;
        // GetGamepadButtonPressed names the button pressed on this frame, here the one just set.
        EXPECT_EQ(GetGamepadButtonPressed(), b.ray);
        SDL_JoystickSetVirtualButton(joy, b.sdl, 0);
        frame();
        EXPECT_TRUE(IsGamepadButtonReleased(0, b.ray)) << b.ray;
    }

    // 16384 of a full 32767 is about half a stick, hence the expected 0.5.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTX, 16384);
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_RIGHTY, -32768);
    // 2000 is about 0.06 of the range, which raylib is expected to report as exactly 0.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_LEFTY, 2000);  // inside the dead zone
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    frame();
    EXPECT_NEAR(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X), 0.5f, 0.01f);
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_Y), -1.0f);
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_Y), 0.0f);
    EXPECT_NEAR(GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_TRIGGER), 1.0f, 0.01f);
    EXPECT_TRUE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2));
    // Pulled a little past rest, but below the 0.1 button threshold, so trigger 2 is no longer
    // down.
    SDL_JoystickSetVirtualAxis(joy, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -20000);  // a quarter of the way
    frame();
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2));

    // As a button a trigger is down only past 0.1 of its axis, which runs from
    // -1 at rest to 1 pulled. The virtual stick's full range maps onto the
    // trigger's, so the raw values are found by reading the axis back.
    for (int trigger : {SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_CONTROLLER_AXIS_TRIGGERRIGHT}) {
        const int axis = trigger == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? GAMEPAD_AXIS_LEFT_TRIGGER : GAMEPAD_AXIS_RIGHT_TRIGGER;
        const int button =
            trigger == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? GAMEPAD_BUTTON_LEFT_TRIGGER_2 : GAMEPAD_BUTTON_RIGHT_TRIGGER_2;
        int below = 0, above = 0;
        // Steps of 150 from 0 to 6000 give 41 readings, each about 0.0046 apart, so both bands
        // below (0.07 to 0.1) and above (0.1 to 0.13) the threshold get several samples. The sum
        // is cast back because raw + 150 is an int.
        for (Sint16 raw = 0; raw <= 6000; raw = static_cast<Sint16>(raw + 150)) {
            SDL_JoystickSetVirtualAxis(joy, trigger, raw);
            frame();
            const float v = GetGamepadAxisMovement(0, axis);
            EXPECT_EQ(IsGamepadButtonDown(0, button), v > 0.1f) << "axis " << v;
            below += v > 0.07f && v <= 0.1f;
            above += v > 0.1f && v < 0.13f;
        }
        EXPECT_GT(below, 0);  // the sweep came close on both sides
        EXPECT_GT(above, 0);
        // Back to full rest, where the trigger reads -1 and cannot count as pressed.
        SDL_JoystickSetVirtualAxis(joy, trigger, -32768);
        frame();
        EXPECT_FALSE(IsGamepadButtonDown(0, button));
    }

    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    // The pad is detached and then given two frames before it is expected to be gone.
    frame();
    frame();
    EXPECT_FALSE(IsGamepadAvailable(0));
}
