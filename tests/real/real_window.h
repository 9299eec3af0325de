// One window for the whole test binary: SDL's offscreen display is 1024x768,
// so the size is always given.
#pragma once

#include <gtest/gtest.h>

#include "raylib.h"

struct RealWindow : ::testing::Test {
    static constexpr int kW = 640, kH = 360;
    static void SetUpTestSuite() {
        if (!IsWindowReady()) InitWindow(kW, kH, "smoke");
    }
    static void frame() {
        BeginDrawing();
        ClearBackground(BLACK);
        EndDrawing();
    }
};
