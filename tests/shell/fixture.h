// Runs the real game headlessly: start-up on a chosen monitor, frames of the
// real loop with scripted input, and shutdown.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "raylib.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

struct Game : ::testing::Test {
    bool started = false;

    void start(int w = 1920, int h = 1080, bool pad = false) {
        rltest::setMonitorSize(w, h);
        rltest::releaseAll();
        rltest::live().padPresent = pad;
        rltest::live().mouse = {0, 0};
        rltest::clearAudioLog();
        seedrand(20261214);
        startGame();
        started = true;
    }
    void TearDown() override {
        if (started) stopGame();
        started = false;
    }
    static void frame(int n = 1) {
        for (int i = 0; i < n; i++) runFrame();
    }
    // A key or button goes down for one frame; the frame after reacts to it.
    static void tapKey(int key) {
        rltest::live().keys[key] = true;
        frame();
        rltest::live().keys[key] = false;
        frame();
    }
    static void tapPad(int button) {
        rltest::live().padPresent = true;
        rltest::live().padButtons[button] = true;
        frame();
        rltest::live().padButtons[button] = false;
        frame();
    }
    // Leaves the intro for a running level.
    static void playing() {
        intro = false;
        pause_ = false;
    }
};

// True when the file is there: tests that need a generated asset skip without it.
bool assetThere(const std::string &file);
