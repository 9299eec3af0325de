// Thousands of frames of the real loop under scripted, seeded input.
#include "camp/camp.h"
#include "content/content.h"
#include "fixture.h"

TEST_F(Game, LongScriptedSessionKeepsPanelsPauseAndCursorConsistent) {
    start(1600, 900, true);
    playing();
    seedrand(77);
    int64_t unpaused = 0;
    int64_t closes = 0;  // frames the character screen closed in
    const int32_t levT0 = levT;
    const int keys[] = {KEY_TAB, KEY_ESCAPE, KEY_ONE, KEY_TWO, KEY_THREE, KEY_FOUR};
    for (int f = 0; f < 3000; f++) {
        rltest::LiveInput &in = rltest::live();
        in.keys[keys[randBelow(6)]] = randBelow(8) == 0;
        in.axes[GAMEPAD_AXIS_RIGHT_X] = randBelow(3) == 0 ? rF32(-1, 1) : 0;
        in.axes[GAMEPAD_AXIS_RIGHT_Y] = randBelow(3) == 0 ? rF32(-1, 1) : 0;
        // the pointer stays inside the window, which the options may shrink
        if (randBelow(50) == 0) in.mouse = {rF32(0, scrWF32), rF32(0, scrHF32)};
        in.mouseButtons[MOUSE_BUTTON_LEFT] = randBelow(4) == 0;
        if (randBelow(40) == 0) pl.quik[static_cast<size_t>(randBelow(4))].nm = "hp potion full";

        const bool wasPaused = pause_;
        const bool wasCharscr = charscr;
        const Vector2 mouse = GetMousePosition();  // what this frame's input step reads
        frame();
        unpaused += !wasPaused;
        closes += wasCharscr && !charscr;

        // outside the camp the world stops exactly while a panel is open
        ASSERT_EQ(pause_, charscr || options) << "frame " << f;
        ASSERT_FALSE(charscr && options);
        ASSERT_GE(gameCursor.x, 0);
        ASSERT_LE(gameCursor.x, scrWF32);
        ASSERT_GE(gameCursor.y, 0);
        ASSERT_LE(gameCursor.y, scrHF32);
        ASSERT_EQ(cursorV2.x, mouseoff ? gameCursor.x : mouse.x);
    }
    // A click on the character screen's close box unpauses the world in the
    // draw pass, so that frame's update may already count.
    EXPECT_GE(levT - levT0, unpaused);
    EXPECT_LE(levT - levT0, unpaused + closes);
    EXPECT_EQ(frames, 3000);
}
