// One window for the whole test binary: SDL's offscreen display is 1024x768,
// so the size is always given.
#pragma once

#include <gtest/gtest.h>

#include "raylib.h"

// What every fragment shader of the tests begins with: the inputs and the
// output the layer's vertex stage and raylib's uniforms give it.
inline constexpr const char *kHead = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
out vec4 finalColor;
)";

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
