// The options panel in the real loop: every row by keys, stick, d-pad and
// mouse, the ways to close it, and its buttons with the pages they open.
#include "support.h"

#include <algorithm>

#include "content/content.h"
#include "content/hero.h"
#include "items/items.h"

namespace {

constexpr const char *kTwoStacks = "43,5,38,2,";

struct Options : Pages {
    void SetUp() override {
        startwith("777777777", kTwoStacks, "");
        inlevel();
        frame();
        openoptions();
        ASSERT_TRUE(options);
        ASSERT_TRUE(pause_);
    }
    // Points of the panel, in its own space, put on the screen.
    static Vector2 at(float dx, float y) { return panel(panelX() + dx, y); }
    static Vector2 rowpoint(const char *row) {
        const float W = optionsRec.width;
        const std::string r = row;
        if (r == "scan lines") return at(100, 180);
        if (r == "pixl noise") return at(W / 2 + 100, 180);
        if (r == "music on") return at(100, 228);
        if (r == "volume") return at(W / 2 + 40, 228);
        if (r == "track") return at(100, 278);
        if (r == "resolution") return at(100, 328);
        if (r == "display") return at(100, 378);
        if (r == "cursor speed") return at(W / 4 + 100, 428);
        if (r == "dead zone") return at(W / 4 + 100, 478);
        return at(W / 2, 120);  // the title: no row
    }
    // The two arrows of a row's control, right of the row's control x.
    static Vector2 lrarrow(float y, bool right) { return at(optionsRec.width - 64 + (right ? 18 : -18), y + 18); }
    static Vector2 adjarrow(float y, bool right, bool wide) {
        const float x = optionsRec.width - 64;
        const float left = wide ? x - 81 : x - 72;
        const float value = wide ? 54 : 36;
        return at(right ? left + 36 + value + 18 : left + 18, y + 18);
    }
    static void holdstick(float v, int n) {
        rltest::live().padPresent = true;
        rltest::live().axes[GAMEPAD_AXIS_LEFT_X] = v;
        frame(n);
        rltest::live().axes[GAMEPAD_AXIS_LEFT_X] = 0;
        frame();
    }
    static Vector2 button(const char *word) {
        const std::string w = word;
        const float x = w == "help" || w == "load" ? cnt.x - 120 : cnt.x + 120;
        const float y = w == "help" || w == "credits" ? 615 : 687;
        return panel(x, y);
    }
    static float lastvalue(const char *call) {
        float v = -1;
        for (const rltest::AudioEvent &e : rltest::audioLog()) {
            if (e.call == call) v = e.value;
        }
        return v;
    }
};

}  // namespace

TEST_F(Options, VolumeStepsByKeysStickAndPadOnlyWhileHoveredAndStopsAtItsBounds) {
    moveto(rowpoint("volume"));
    tapKey(KEY_D);
    EXPECT_EQ(volume, 6);
    tapKey(KEY_RIGHT);
    EXPECT_EQ(volume, 7);
    tapPad(GAMEPAD_BUTTON_LEFT_FACE_RIGHT);
    EXPECT_EQ(volume, 8);
    rltest::clearAudioLog();
    holdstick(1, 6);  // one step a frame while held, then the bound
    EXPECT_EQ(volume, 10);
    EXPECT_EQ(countsound(44), 2) << "two real changes, each applied once";
    EXPECT_FLOAT_EQ(lastvalue("SetMasterVolume"), 1.0f);
    EXPECT_FLOAT_EQ(rltest::musicVolume(music[static_cast<size_t>(currentMusic)]), 1.0f);
    click(adjarrow(210, true, false));
    EXPECT_EQ(volume, 10) << "the adjuster does not wrap either";
    holdstick(-1, 14);
    EXPECT_EQ(volume, 0);
    tapPad(GAMEPAD_BUTTON_LEFT_FACE_LEFT);
    tapKey(KEY_A);
    tapKey(KEY_LEFT);
    EXPECT_EQ(volume, 0);
    EXPECT_FLOAT_EQ(lastvalue("SetMasterVolume"), 0.0f);

    moveto(rowpoint("none"));
    tapKey(KEY_D);
    holdstick(1, 3);
    EXPECT_EQ(volume, 0) << "keys and stick act only on the hovered row";

    // The adjuster's arrows: a press at a bound still sounds, but changes
    // and applies nothing.
    rltest::clearAudioLog();
    click(adjarrow(210, false, false));
    EXPECT_EQ(volume, 0);
    EXPECT_EQ(countsound(44), 1);
    EXPECT_EQ(countaudio("SetMasterVolume", ""), 0);
    click(adjarrow(210, true, false));
    EXPECT_EQ(volume, 1);
    EXPECT_EQ(countsound(44), 3);
    EXPECT_FLOAT_EQ(lastvalue("SetMasterVolume"), 0.1f);
}

TEST_F(Options, TheDpadStepsOnlyTheSteppedRowUnderTheCursorAndUsesQuickSlotsElsewhere) {
    // Left and right step the row under the cursor where it is a stepped
    // row, and use no quick slot there; on a switch row, a button, the title
    // or off the panel they use quick slots 3 and 1, as keys 4 and 2 do. Up
    // and down use slots 0 and 2 everywhere.
    struct xplace {
        const char *name;
        bool steps;
    };
    const std::vector<xplace> places = {
        {"volume", true},        {"track", true},     {"resolution", true}, {"display", true},
        {"cursor speed", true},  {"dead zone", true}, {"scan lines", false}, {"pixl noise", false},
        {"music on", false},     {"none", false},     {"help", false},       {"exit", false},
        {"off the panel", false},
    };
    pl.hpmax = 100;
    for (const xplace &at : places) {
        SCOPED_TRACE(at.name);
        for (const int pad : {GAMEPAD_BUTTON_LEFT_FACE_LEFT, GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
                              GAMEPAD_BUTTON_LEFT_FACE_UP, GAMEPAD_BUTTON_LEFT_FACE_DOWN}) {
            const size_t slot = static_cast<size_t>(pad - GAMEPAD_BUTTON_LEFT_FACE_UP);
            const bool sideways = pad == GAMEPAD_BUTTON_LEFT_FACE_LEFT || pad == GAMEPAD_BUTTON_LEFT_FACE_RIGHT;
            // A step of the resolution row moves the panel on the screen: the
            // cursor is put on the place anew each time.
            const std::string name = at.name;
            moveto(name == "help" || name == "exit" ? button(at.name)
                   : name == "off the panel"        ? panel(panelX() - 200, 300)
                                                    : rowpoint(at.name));
            ASSERT_EQ(checksteprow(), at.steps);
            pl.hp = 1;
            pl.quik[slot] = xitm{};
            pl.quik[slot].nm = "hp potion quarter";
            pl.quik[slot].numof = 5;
            const int64_t volumeWas = volume;
            tapPad(pad);
            const bool uses = !(at.steps && sideways);
            EXPECT_EQ(pl.quik[slot].numof, uses ? 4 : 5) << "d-pad " << pad;
            EXPECT_EQ(pl.hp, uses ? 2 : 1) << "d-pad " << pad;
            if (name == "volume" && sideways) {
                EXPECT_EQ(volume, volumeWas + (pad == GAMEPAD_BUTTON_LEFT_FACE_LEFT ? -1 : 1));
            }
        }
    }
    EXPECT_TRUE(options);
}

TEST_F(Options, SwitchRowsFlipOnAClickOnlyAndTheTrackChangesWithMusicOff) {
    struct xswitch {
        const char *row;
        bool *option;
    };
    for (xswitch s : {xswitch{"scan lines", &scanlines}, xswitch{"pixl noise", &pixels}, xswitch{"music on", &musicon}}) {
        const bool before = *s.option;
        moveto(rowpoint(s.row));
        tapKey(KEY_D);
        EXPECT_EQ(*s.option, before) << s.row << ": keys do not flip a switch";
        click(rowpoint(s.row));
        EXPECT_NE(*s.option, before) << s.row;
    }
    ASSERT_FALSE(musicon);
    const int64_t old = currentMusic;
    rltest::clearAudioLog();
    moveto(rowpoint("track"));
    tapKey(KEY_A);  // funky to raver
    EXPECT_EQ(dispMusic, 2);
    EXPECT_EQ(currentMusic, 5);
    EXPECT_EQ(countaudio("StopMusicStream", rltest::musicFile(music[static_cast<size_t>(old)])), 1);
    EXPECT_TRUE(rltest::musicPlaying(music[5]));
    tapKey(KEY_D);
    tapKey(KEY_D);  // funky is the last choice
    EXPECT_EQ(dispMusic, 3);
    EXPECT_EQ(currentMusic, 6);
    for (int i = 0; i < 4; i++) tapKey(KEY_A);
    EXPECT_EQ(dispMusic, 0) << "random, and no wrap below it";
    EXPECT_GE(currentMusic, 4);
    EXPECT_LE(currentMusic, 6);
    EXPECT_TRUE(rltest::musicPlaying(music[static_cast<size_t>(currentMusic)]));
}

TEST_F(Options, ResolutionAndDisplayRowsStepByKeysAndWrapByTheirArrows) {
    ASSERT_EQ(reslist.size(), 5u);
    ASSERT_EQ(currentres, 4);
    moveto(rowpoint("resolution"));
    tapKey(KEY_D);
    EXPECT_EQ(currentres, 4) << "keys do not wrap";
    EXPECT_EQ(scrW, 1920);
    click(lrarrow(310, true));  // wraps to the first row
    EXPECT_EQ(currentres, 0);
    EXPECT_EQ(scrW, 1280);
    EXPECT_EQ(scrH, 720);
    EXPECT_TRUE(med);
    // The first change leaves the borderless start for a framed window in
    // the same frame.
    EXPECT_EQ(windowType, 1);
    EXPECT_EQ(prevWindowType, 1);
    EXPECT_FALSE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));
    EXPECT_EQ(GetScreenWidth(), 1280);
    // The panel's camera changed with the class: its points move.
    click(lrarrow(310, false));  // and back round to the last
    EXPECT_EQ(currentres, 4);
    EXPECT_EQ(scrH, 1080);
    EXPECT_TRUE(lrg);

    moveto(rowpoint("display"));
    tapKey(KEY_A);
    EXPECT_EQ(windowType, 0);
    EXPECT_TRUE(IsWindowFullscreen());
    tapKey(KEY_RIGHT);
    EXPECT_EQ(windowType, 1);
    EXPECT_FALSE(IsWindowFullscreen());
    click(lrarrow(360, true));
    EXPECT_EQ(windowType, 0) << "the arrows wrap between the two";
}

TEST_F(Options, CursorSpeedAndDeadZoneStepInHundredthsWithinTheirBounds) {
    EXPECT_EQ(findhundredths(stickMov), 55);
    moveto(rowpoint("cursor speed"));
    for (int i = 0; i < 10; i++) tapKey(KEY_D);
    EXPECT_EQ(findhundredths(stickMov), 65);
    stickMov = 0.98f;
    tapKey(KEY_D);
    tapKey(KEY_D);
    click(adjarrow(410, true, true));
    EXPECT_FLOAT_EQ(stickMov, 0.99f);
    EXPECT_EQ(findhundredths(stickMov), 99);

    moveto(rowpoint("dead zone"));
    holdstick(-1, 40);
    EXPECT_EQ(findhundredths(deadZ), 0);
    EXPECT_GE(deadZ, 0) << "never below nothing";
    click(adjarrow(460, false, true));
    EXPECT_GE(deadZ, 0);
    click(adjarrow(460, true, true));
    EXPECT_EQ(findhundredths(deadZ), 1);
    EXPECT_EQ(findhundredths(0.05f), 5);
}

TEST_F(Options, ClosesByEscapeButtonsAndTheBoxKeepingPauseInTheCamp) {
    struct xway {
        const char *name;
        int how;  // 0 Escape, 1 pad 15, 2 pad 6, 3 the close box
    };
    for (bool camp : {false, true}) {
        for (xway w : {xway{"escape", 0}, xway{"pad 15", 1}, xway{"pad 6", 2}, xway{"box", 3}}) {
            SCOPED_TRACE(std::string(w.name) + (camp ? " in the camp" : " in a level"));
            baseon = camp;
            options = true;
            pause_ = true;
            moveto(rowpoint("none"));
            ASSERT_TRUE(options);
            if (w.how == 0) tapKey(KEY_ESCAPE);
            if (w.how == 1) tapPad(GAMEPAD_BUTTON_MIDDLE_RIGHT);
            if (w.how == 2) tapPad(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
            if (w.how == 3) click(at(optionsRec.width - 32, 40));
            EXPECT_FALSE(options);
            EXPECT_EQ(pause_, camp);
        }
    }
}

TEST_F(Options, HelpTakesTwoPressesAndCreditsOneWhileEscapeLeavesBothAlone) {
    click(button("help"));
    ASSERT_TRUE(helpon);
    tapKey(KEY_ESCAPE);
    EXPECT_TRUE(helpon);
    EXPECT_TRUE(options);
    click(cnt);
    EXPECT_TRUE(help1);
    EXPECT_TRUE(helpon);
    click(cnt, MOUSE_BUTTON_RIGHT);
    EXPECT_FALSE(helpon);
    EXPECT_FALSE(help1);
    // The rows react again.
    moveto(rowpoint("volume"));
    tapKey(KEY_D);
    EXPECT_EQ(volume, 6);

    click(button("credits"));
    ASSERT_TRUE(credits);
    tapKey(KEY_ESCAPE);
    EXPECT_TRUE(credits);
    EXPECT_TRUE(options);
    click(cnt);
    EXPECT_FALSE(credits);
    EXPECT_TRUE(options);
}

TEST_F(Options, TheDisconnectionNoticeCountsOnlyWhileThePanelIsDrawn) {
    disconnectT = 3 * fps;
    frame(10);
    EXPECT_EQ(disconnectT, 3 * fps - 10);
    helpon = true;
    frame(10);
    loadon = true;
    helpon = false;
    frame(10);
    EXPECT_EQ(disconnectT, 3 * fps - 10);
    loadon = false;
    frame(200);
    EXPECT_EQ(disconnectT, 0);
}

TEST_F(Options, ExitYesSavesOnlyAnUnlockedStoreRoomThenQuits) {
    for (bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        TearDown();
        SetUp();
        currentSave = 1;
        storeunlocked = unlocked;
        storeItm[0] = itmlist[43];
        storeItm[0].numof = 7;
        click(button("exit"));
        ASSERT_TRUE(exit_);
        EXPECT_NE(std::find(exitTxt.begin(), exitTxt.end(), exitmsg), exitTxt.end());
        tapKey(KEY_ESCAPE);
        EXPECT_TRUE(exit_) << "only yes or no leave the page";
        const Vector2 c = GetScreenToWorld2D({scrWF32 / 2, scrHF32 / 2}, camInven);
        click(panel(c.x + b / 2 + 64, c.y - b2 + 31));  // "no"
        EXPECT_FALSE(exit_);
        EXPECT_FALSE(quitRequested());
        click(button("exit"));
        click(panel(c.x - b4 - b / 2 + 64, c.y - b2 + 31));  // "yes"
        EXPECT_TRUE(quitRequested());
        EXPECT_FALSE(runFrame()) << "the loop ends after the frame";
        EXPECT_EQ(readfile(makeslotpath(1)), unlocked ? "43,7," : "777777777");
        EXPECT_FALSE(rltest::musicPlaying(music[static_cast<size_t>(currentMusic)]));
    }
}

TEST_F(Options, LoadingSlotTwoFromALevelStartsANewRunInTheCamp) {
    storeItm[0] = itmlist[40];
    storeItm[0].numof = 3;
    pl.xp = 999;
    click(button("load"));
    ASSERT_TRUE(loadon);
    EXPECT_EQ(savenum, 0);
    // An empty slot only says so, for 120 frames from each press.
    click(panel(cnt.x, 352));
    EXPECT_EQ(savenum, 2);
    EXPECT_EQ(loadtxT, 2 * fps - 1);
    frame(50);
    click(panel(cnt.x, 352));
    EXPECT_EQ(loadtxT, 2 * fps - 1);
    EXPECT_TRUE(loadon);
    // Escape closes the panel; the load page is kept for the next opening.
    tapKey(KEY_ESCAPE);
    EXPECT_FALSE(options);
    EXPECT_TRUE(loadon);
    openoptions();
    ASSERT_TRUE(options);
    ASSERT_TRUE(loadon);

    click(panel(cnt.x, 272));
    EXPECT_FALSE(options);
    EXPECT_FALSE(loadon);
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(pause_);
    EXPECT_EQ(currentSave, 2);
    EXPECT_EQ(loadedT, 2 * fps);
    EXPECT_EQ(pl.xp, 0) << "a new run";
    EXPECT_TRUE(storeunlocked);
    EXPECT_EQ(storeItm[0].nm, itmlist[43].nm);
    EXPECT_EQ(storeItm[0].numof, 5);
    EXPECT_EQ(storeItm[1].numof, 2);
    EXPECT_TRUE(storeItm[2].nm.empty()) << "the run's own stack is gone";
    EXPECT_EQ(currentMusic, 2);
    storeItm[2] = itmlist[39];
    storeItm[2].numof = 1;
    ASSERT_TRUE(savestore());
    EXPECT_EQ(readfile(makeslotpath(2)), "43,5,38,2,39,1,");
}

TEST_F(Options, TheLoadPageClosesByItsBoxOrPadSixBackToTheRows) {
    for (bool pad : {false, true}) {
        click(button("load"));
        ASSERT_TRUE(loadon);
        if (pad) tapPad(GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
        else click(at(optionsRec.width - 32, 40));
        EXPECT_FALSE(loadon);
        EXPECT_TRUE(options) << "back on the panel's rows";
    }
}

TEST_F(Options, TheStickActsOnceAPushOnTheResolutionAndDisplayRows) {
    // Held for half a second on the display row: one flip, not one a frame.
    moveto(rowpoint("display"));
    ASSERT_EQ(windowType, 0);
    rltest::live().padPresent = true;
    rltest::live().axes[GAMEPAD_AXIS_LEFT_X] = 1;
    int flips = 0;
    for (int f = 0; f < 30; f++) {
        const int64_t was = windowType;
        frame();
        flips += windowType != was;
    }
    rltest::live().axes[GAMEPAD_AXIS_LEFT_X] = 0;
    frame();
    EXPECT_EQ(flips, 1);
    holdstick(-1, 30);
    EXPECT_EQ(windowType, 0) << "a second push flips back";

    // The resolution row: one row a push, so a middle row can be chosen; a
    // push that stays inside the dead zone is none.
    ASSERT_EQ(currentres, 4);
    moveto(rowpoint("resolution"));
    holdstick(-1, 30);
    EXPECT_EQ(currentres, 3);
    EXPECT_EQ(scrW, 1760);
    moveto(rowpoint("resolution"));
    holdstick(-(deadZ - 0.1f), 10);
    EXPECT_EQ(currentres, 3);
    holdstick(-1, 30);
    EXPECT_EQ(currentres, 2);
    EXPECT_EQ(scrW, 1600);
}

TEST_F(Options, AResolutionChangeSetsTheZoomTheScopeReturnsTo) {
    // The scope used and over before the panel opens, or still widening:
    // either way the view settles on the new class's zoom, not the old one.
    xitm scope;
    for (const xitm &it : itmlist)
        if (it.nm == "long range scope") scope = it;
    ASSERT_FALSE(scope.nm.empty());
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running ? "scope running" : "scope over");
        TearDown();
        SetUp();
        tapKey(KEY_ESCAPE);
        ASSERT_FALSE(options);
        ASSERT_FLOAT_EQ(cam2.zoom, 2.5f);
        pl.quik[0] = scope;
        tapKey(KEY_ONE);
        ASSERT_TRUE(scopeon);
        for (int f = 0; f < 300 && !running && (scopeon || cam2.zoom < 2.5f); f++) frame();
        openoptions();
        ASSERT_TRUE(options);
        click(lrarrow(310, true));  // wraps to "1280 x 720"
        ASSERT_EQ(scrH, 720);
        ASSERT_FLOAT_EQ(cam2.zoom, 1.75f);
        tapKey(KEY_ESCAPE);
        ASSERT_FALSE(options);
        float least = cam2.zoom;
        for (int f = 0; f < 240; f++) {
            frame();
            least = std::min(least, cam2.zoom);
        }
        EXPECT_FALSE(scopeon);
        EXPECT_FLOAT_EQ(cam2.zoom, 1.75f);
        if (running) {
            EXPECT_LT(least, 1.0f) << "the running scope still widens the view";
        }
    }
}
