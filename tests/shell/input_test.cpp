#include <array>
#include <vector>

#include "camp/camp.h"
#include "content/content.h"
#include "fixture.h"
#include "level/level.h"

namespace {

struct Input : Game {
    void SetUp() override {
        start(1920, 1080);
        playing();
    }
    static void press(std::initializer_list<int> keys) {
        for (int k : keys) rltest::live().keys[k] = true;
        frame();
        for (int k : keys) rltest::live().keys[k] = false;
        frame();
    }
    static xitm potion(int64_t count) {
        xitm it;
        // Each drink adds one hit point: with room for all of them, every
        // press is a use that takes one.
        it.nm = "hp potion quarter";
        it.numof = count;
        return it;
    }
};

}  // namespace

TEST_F(Input, TabAndEscapeInOneFrameOpenOnlyTheCharacterScreen) {
    press({KEY_TAB, KEY_ESCAPE});
    EXPECT_TRUE(charscr);
    EXPECT_FALSE(options);
    EXPECT_TRUE(pause_);
    EXPECT_EQ(inMenuItm, blankint);
    tapKey(KEY_ESCAPE);  // ignored while the character screen is open
    EXPECT_FALSE(options);
    tapKey(KEY_TAB);
    EXPECT_FALSE(charscr);
    EXPECT_FALSE(pause_);
}

TEST_F(Input, PanelsIgnoreEachOtherAndTheFullScreenPages) {
    tapKey(KEY_ESCAPE);
    ASSERT_TRUE(options);
    ASSERT_TRUE(pause_);
    tapKey(KEY_TAB);  // nothing while the options are open
    EXPECT_FALSE(charscr);
    options = false;

    struct Flag {
        bool *flag;
        bool blocksTab, blocksEscape;
    };
    // The intro and start screen stand-ins hand over within the frame (the
    // start screen to the camp), before the input pass could see them.
    for (Flag f : {Flag{&endgame, true, true},
                   Flag{&helpon, false, true}, Flag{&exit_, true, true}, Flag{&credits, true, true}}) {
        pause_ = false;
        charscr = options = false;
        *f.flag = true;
        tapKey(KEY_TAB);
        EXPECT_EQ(charscr, !f.blocksTab);
        charscr = false;
        tapKey(KEY_ESCAPE);
        EXPECT_EQ(options, !f.blocksEscape);
        *f.flag = false;
    }
}

TEST_F(Input, EscapeOnTheLoadPageClosesTheOptionsAndKeepsThePage) {
    tapKey(KEY_ESCAPE);
    loadon = true;
    tapPad(GAMEPAD_BUTTON_MIDDLE_RIGHT);
    EXPECT_FALSE(options);
    EXPECT_TRUE(loadon);
    EXPECT_FALSE(pause_);
}

TEST_F(Input, InTheCampPanelsLeavePauseSet) {
    baseon = true;
    pause_ = true;
    tapPad(GAMEPAD_BUTTON_RIGHT_FACE_UP);
    EXPECT_TRUE(charscr);
    tapPad(GAMEPAD_BUTTON_RIGHT_FACE_UP);
    EXPECT_FALSE(charscr);
    tapKey(KEY_ESCAPE);
    tapKey(KEY_ESCAPE);
    EXPECT_TRUE(pause_);
}

TEST_F(Input, GameOverPageStillTogglesAndFlipsPause) {
    gameover = true;
    tapKey(KEY_TAB);
    EXPECT_TRUE(charscr);
    EXPECT_TRUE(pause_);
}

TEST_F(Input, TogglesRebuildTheMenuParticlesAndPlayTheirSounds) {
    const xbgpix before = bgpix[0];
    rltest::clearAudioLog();
    tapKey(KEY_TAB);
    EXPECT_FALSE(bgpix[0].v2.x == before.v2.x && bgpix[0].v2.y == before.v2.y);
    tapKey(KEY_TAB);
    tapKey(KEY_ESCAPE);
    if (assetThere(fxfile(17)) && assetThere(fxfile(19))) {
        std::vector<std::string> plays;
        for (const rltest::AudioEvent &e : rltest::audioLog()) {
            if (e.call == "PlaySound") plays.push_back(e.file);
        }
        EXPECT_EQ(plays, (std::vector<std::string>{"fx/17.ogg", "fx/17.ogg", "fx/19.ogg"}));
    }
}

TEST_F(Input, QuickSlotKeysUseTheItemInEveryState) {
    rltest::live().padPresent = true;
    pl.hpmax = 100;
    pl.hp = 1;
    pl.quik[1] = potion(5);
    tapKey(KEY_TWO);
    EXPECT_EQ(pl.quik[1].numof, 4);
    tapPad(GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    EXPECT_EQ(pl.quik[1].numof, 3);

    // key and d-pad of the same slot in one frame of play: used twice
    rltest::live().keys[KEY_TWO] = true;
    rltest::live().padButtons[GAMEPAD_BUTTON_LEFT_FACE_RIGHT] = true;
    frame();
    rltest::releaseAll();
    frame();
    EXPECT_EQ(pl.quik[1].numof, 1);

    // the keys also while paused, in the camp, with a panel open
    pl.quik[3] = potion(3);
    pause_ = true;
    baseon = true;
    options = true;
    tapKey(KEY_FOUR);
    EXPECT_EQ(pl.quik[3].numof, 2);

    // held keys use nothing more; an empty slot does nothing
    pl.quik[0] = xitm{};
    rltest::live().keys[KEY_FOUR] = true;
    rltest::live().keys[KEY_ONE] = true;
    frame(5);
    rltest::releaseAll();
    EXPECT_EQ(pl.quik[3].numof, 1);
    EXPECT_TRUE(pl.quik[0].nm.empty());
}

TEST_F(Input, TheDpadUsesQuickSlotsExceptWhereItWalksTheCamp) {
    // The d-pad walks the camp figure; it must not drink a potion there.
    // Everywhere else, the options panel and its pages included, it is a
    // quick-slot key (but for left and right on a stepped row of the panel,
    // which the panel's own tests try).
    struct xstate {
        const char *name;
        bool camp;
        std::vector<bool *> flags;
        bool uses;
    };
    const std::vector<xstate> states = {
        {"running level", false, {}, true},
        {"paused level", false, {&pause_}, true},
        {"character screen", false, {&pause_, &charscr}, true},
        {"character screen in the camp", true, {&charscr}, true},
        {"help pages", false, {&pause_, &options, &helpon}, true},
        {"game-over page", false, {&pause_, &gameover}, true},
        {"store room", true, {&storeon}, true},
        {"weapon shed", true, {&weaponshedon}, true},
        {"apothecary", true, {&apothercaryon}, true},
        {"book", true, {&bookon}, true},
        {"load page", false, {&pause_, &options, &loadon}, true},
        {"exit page", false, {&pause_, &options, &exit_}, true},
        {"credits", false, {&pause_, &options, &credits}, true},
        {"camp", true, {}, false},
        {"options, the cursor off the panel", false, {&pause_, &options}, true},
        {"options in the camp, the cursor off the panel", true, {&options}, true},
    };
    const int pads[4] = {GAMEPAD_BUTTON_LEFT_FACE_UP, GAMEPAD_BUTTON_LEFT_FACE_RIGHT, GAMEPAD_BUTTON_LEFT_FACE_DOWN,
                         GAMEPAD_BUTTON_LEFT_FACE_LEFT};
    pl.hpmax = 100;
    rltest::live().mouse = {2, 2};
    for (const xstate &st : states) {
        SCOPED_TRACE(st.name);
        pl.hp = 1;
        for (xitm &q : pl.quik) q = potion(5);
        baseon = st.camp;
        if (st.camp) pause_ = true;
        for (bool *f : st.flags) *f = true;
        // Each direction takes from its own slot, or from none.
        for (size_t k = 0; k < 4; k++) {
            tapPad(pads[k]);
            EXPECT_EQ(pl.quik[k].numof, st.uses ? 4 : 5) << k;
        }
        EXPECT_EQ(pl.hp, st.uses ? 5 : 1);
        // The keys use the slots wherever the d-pad does not.
        tapKey(KEY_ONE);
        EXPECT_EQ(pl.quik[0].numof, st.uses ? 3 : 4);
        for (bool *f : st.flags) *f = false;
        baseon = false;
        pause_ = false;
        frame();
    }
}

TEST_F(Input, ClickFlagsLastOneFramePerPress) {
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    frame();
    frame();
    EXPECT_TRUE(inpL);
    EXPECT_FALSE(inpR);
    frame();
    EXPECT_FALSE(inpL);
    rltest::releaseAll();
    for (int button : {GAMEPAD_BUTTON_RIGHT_TRIGGER_2, GAMEPAD_BUTTON_RIGHT_FACE_DOWN}) {
        rltest::live().padPresent = true;
        rltest::live().padButtons[button] = true;
        frame(2);
        EXPECT_TRUE(inpL);
        frame();
        EXPECT_FALSE(inpL);
        rltest::releaseAll();
    }
    for (int button : {GAMEPAD_BUTTON_LEFT_TRIGGER_2, GAMEPAD_BUTTON_RIGHT_FACE_LEFT}) {
        rltest::live().padButtons[button] = true;
        frame(2);
        EXPECT_TRUE(inpR);
        EXPECT_FALSE(inpL);
        frame();
        EXPECT_FALSE(inpR);
        rltest::releaseAll();
    }
}

TEST_F(Input, StickCursorStartsAtTheMouseMovesBeyondTheDeadZoneAndStopsAtTheEdges) {
    rltest::live().padPresent = true;
    rltest::live().mouse = {300, 200};
    frame(2);
    EXPECT_EQ(cursorV2.x, 300);

    // inside the dead zone: the mode starts but the cursor stays
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 0.2f;
    frame(2);
    EXPECT_TRUE(mouseoff);
    EXPECT_TRUE(controllerINITIAL);
    EXPECT_EQ(gameCursor.x, 300);
    EXPECT_EQ(cursorV2.x, 300);

    // beyond it: v * 100 * stickMov + delta, in single precision
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 0.5f;
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_Y] = -0.5f;
    frame();
    const float dx = 0.5f * 100 * stickMov + delta;
    const float dy = -0.5f * 100 * stickMov + delta;
    frame();
    EXPECT_EQ(gameCursor.x, 300 + dx);
    EXPECT_EQ(gameCursor.y, 200 + dy);
    EXPECT_EQ(cursorV2.x, gameCursor.x);

    rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 1;
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_Y] = -1;
    frame(100);
    EXPECT_EQ(gameCursor.x, scrWF32);
    EXPECT_EQ(gameCursor.y, 0);

    // one pixel of mouse movement hands the cursor back at once
    rltest::releaseAll();
    rltest::live().mouse = {301, 200};
    frame(2);
    EXPECT_FALSE(mouseoff);
    EXPECT_EQ(cursorV2.x, 301);
    // and the cursor through each camera
    const Vector2 world = GetScreenToWorld2D(cursorV2, cam2);
    EXPECT_EQ(cursorV2cam.x, world.x);
    EXPECT_EQ(cursorV2Base.y, GetScreenToWorld2D(cursorV2, camBase).y);
    EXPECT_EQ(cursorV2camInven.y, GetScreenToWorld2D(cursorV2, camInven).y);
    EXPECT_EQ(cursorV2Strucs.x, GetScreenToWorld2D(cursorV2, camStrucs).x);
}

TEST_F(Input, VerticalStickAloneDoesNotArmTheWatch) {
    rltest::live().padPresent = true;
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_Y] = 0.8f;
    frame(2);
    EXPECT_TRUE(mouseoff);
    EXPECT_FALSE(controllerINITIAL);
    // buttons alone never arm it either
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_Y] = 0;
    tapPad(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    rltest::live().padPresent = false;
    frame(2);
    EXPECT_FALSE(options);
}

TEST_F(Input, LosingThePadInUseOpensTheOptionsOnce) {
    rltest::live().padPresent = true;
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 0.5f;
    frame(2);
    rltest::releaseAll();
    ASSERT_TRUE(controllerINITIAL);
    rltest::clearAudioLog();
    rltest::live().padPresent = false;
    frame(2);
    EXPECT_TRUE(options);
    EXPECT_TRUE(pause_);
    EXPECT_EQ(disconnectT, 180);
    EXPECT_FALSE(controllerINITIAL);
    for (const rltest::AudioEvent &e : rltest::audioLog()) EXPECT_NE(e.call, "PlaySound");
    options = false;
    pause_ = false;
    frame(5);
    EXPECT_FALSE(options);  // fired once
}

TEST_F(Input, PadLostWhileTheOptionsAreOpenWaitsForThemToClose) {
    TearDown();
    start(1920, 1080, true);  // present at start-up
    playing();
    ASSERT_TRUE(controllerINITIAL);
    tapKey(KEY_ESCAPE);
    ASSERT_TRUE(options);
    rltest::live().padPresent = false;
    frame(10);
    EXPECT_TRUE(controllerINITIAL);
    EXPECT_EQ(disconnectT, 0);
    tapKey(KEY_ESCAPE);  // closes them; the next frame's check opens them again
    EXPECT_FALSE(options);
    frame();
    EXPECT_TRUE(options);
    EXPECT_TRUE(pause_);
    EXPECT_EQ(disconnectT, 180);
}

TEST_F(Input, AfterALevelIsBuiltTheStickCursorGoesOnFromTheCentre) {
    rltest::live().padPresent = true;
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 1;
    frame(30);
    ASSERT_NE(gameCursor.x, cnt.x);
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 0;
    frame();
    makelevel();
    EXPECT_EQ(cursorV2.x, cnt.x);
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_Y] = 0.5f;
    frame(2);
    EXPECT_EQ(gameCursor.x, cnt.x);
    EXPECT_EQ(gameCursor.y, cnt.y + (0.5f * 100 * stickMov + delta));
    EXPECT_EQ(cursorV2.x, cnt.x);
}
