// The real game run headlessly in a scratch folder with its own save files,
// driven by the mouse, keys and gamepad the way a player would.
#pragma once

#include <cmath>
#include <string>

#include "camp/camp.h"
#include "saves/scratch.h"
#include "shell/fixture.h"
#include "ui/pages.h"
#include "ui/saves.h"

struct Pages : Game {
    xscratch *scratch = nullptr;

    // Slot files as they lie on disk before the start ("" leaves one out).
    void startwith(const std::string &s1, const std::string &s2, const std::string &s3, int w = 1920, int h = 1080) {
        scratch = new xscratch;
        const std::string texts[] = {s1, s2, s3};
        for (int k = 1; k <= 3; k++) {
            if (!texts[k - 1].empty()) writefile(makeslotpath(k), texts[k - 1]);
        }
        std::filesystem::create_directories("save");
        start(w, h);
    }
    void TearDown() override {
        Game::TearDown();
        delete scratch;
        scratch = nullptr;
    }

    // The mouse goes to a screen point and stays; returns after the pages
    // have seen the cursor there.
    static void moveto(Vector2 p) {
        rltest::live().mouse = p;
        frame(3);
    }
    // A press of a mouse button at a screen point; returns after the frame
    // whose pages saw it.
    static void click(Vector2 p, int button = MOUSE_BUTTON_LEFT) {
        moveto(p);
        rltest::live().mouseButtons[button] = true;
        frame();
        rltest::live().mouseButtons[button] = false;
        frame();
        frame();
    }
    // A point of the menu camera's space on the screen.
    static Vector2 panel(float x, float y) { return GetWorldToScreen2D({x, y}, camInven); }
    static float panelX() { return std::round(optionsRec.x); }

    // How often a sound effect or track call was logged since the last clear.
    static int countaudio(const std::string &call, const std::string &file) {
        int n = 0;
        for (const rltest::AudioEvent &e : rltest::audioLog()) n += e.call == call && e.file == file;
        return n;
    }
    static int countsound(int64_t k) { return countaudio("PlaySound", fxfile(k)); }

    // Straight into a running level, paused by nothing.
    static void inlevel() {
        intro = false;
        startScreen = false;
        baseon = false;
        pause_ = false;
    }
    // Opens the options in a level with Escape.
    static void openoptions() {
        tapKey(KEY_ESCAPE);
        frame();
    }
};
