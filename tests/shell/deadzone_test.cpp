// The right stick's dead zone, deflection by deflection on either axis: the
// library itself reports nothing up to 0.1; beyond that the stick takes the
// cursor over from the mouse, and moves it only by deflections strictly
// beyond the dead zone the options hold.
#include "fixture.h"

TEST_F(Game, StickDeflectionsAgainstTheDeadZone) {
    start(1920, 1080);
    playing();
    const struct {
        int axis;
        float v, deadzone;
        bool takesover, moves;
    } cases[] = {
        {GAMEPAD_AXIS_RIGHT_X, 0.1f, 0.3f, false, false},
        {GAMEPAD_AXIS_RIGHT_X, 0.2f, 0.3f, true, false},
        {GAMEPAD_AXIS_RIGHT_X, 0.3f, 0.3f, true, false},
        {GAMEPAD_AXIS_RIGHT_X, 0.31f, 0.3f, true, true},
        {GAMEPAD_AXIS_RIGHT_X, -0.3f, 0.3f, true, false},
        {GAMEPAD_AXIS_RIGHT_X, -0.31f, 0.3f, true, true},
        {GAMEPAD_AXIS_RIGHT_Y, 0.3f, 0.3f, true, false},
        {GAMEPAD_AXIS_RIGHT_Y, -0.31f, 0.3f, true, true},
        {GAMEPAD_AXIS_RIGHT_X, 0.5f, 0.5f, true, false},
        {GAMEPAD_AXIS_RIGHT_Y, 0.51f, 0.5f, true, true},
        {GAMEPAD_AXIS_RIGHT_X, 0.25f, 0.2f, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE((c.axis == GAMEPAD_AXIS_RIGHT_X ? "x " : "y ") + std::to_string(c.v) + " against " +
                     std::to_string(c.deadzone));
        rltest::releaseAll();
        rltest::live().padPresent = true;
        rltest::live().mouse = {300, 200};
        frame(2);
        mouseoff = false;
        deadZ = c.deadzone;
        rltest::live().axes[c.axis] = c.v;
        frame(2);  // sampled at the end of one frame, read by the next
        EXPECT_EQ(mouseoff, c.takesover);
        const float step = c.moves ? c.v * 100 * stickMov + delta : 0;
        const Vector2 want = c.axis == GAMEPAD_AXIS_RIGHT_X ? Vector2{300 + step, 200} : Vector2{300, 200 + step};
        if (c.takesover) {
            EXPECT_EQ(gameCursor.x, want.x);
            EXPECT_EQ(gameCursor.y, want.y);
            EXPECT_EQ(cursorV2.x, want.x);
            EXPECT_EQ(cursorV2.y, want.y);
        } else {
            EXPECT_EQ(cursorV2.x, 300);
            EXPECT_EQ(cursorV2.y, 200);
        }
    }
    deadZ = 0.3f;
}
