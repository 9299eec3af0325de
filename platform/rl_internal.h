// Shared between the layer's common code and its two backends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"
#include "rl_test.h"

namespace rlx {

// Input: the backend writes device changes into live(); sampleInput() copies
// them into the frame's state at EndDrawing, keeping the previous sample for
// the pressed and released edges.
struct InputSample {
    bool keys[512] = {};
    bool mouseButtons[8] = {};
    Vector2 mouse{0, 0};
    float wheel = 0;
    bool padPresent = false;
    bool padButtons[32] = {};
    float axes[6] = {};
};
struct InputState {
    InputSample cur;
    InputSample prev;
    std::vector<int> keyQueue;  // keys that went down in the last sample, in order
    int lastPadButton = 0;      // last pad button that went down
    int exitKey = KEY_ESCAPE;
    bool exitKeyHit = false;
};
InputState &input();
void sampleInput();  // called by each backend's EndDrawing, after its events

// Default font, shared so that both backends measure text alike.
struct Glyph {
    int width = 0;            // ink width in font pixels
    uint16_t rows[10] = {};   // bit x set: pixel (x, row) is lit
};
constexpr int kFontBase = 10;
const Glyph &glyph(int c);
// Line advance in pixels for a font size, as DrawText steps after '\n'.
int lineAdvance(int fontSize);

// Log with the level set by SetTraceLogLevel.
void log(int level, const std::string &text);

// Camera as a 2x3 affine transform (world to screen).
struct Affine {
    float a, b, c, d, tx, ty;  // x' = a x + c y + tx ; y' = b x + d y + ty
};
Affine cameraMatrix(const Camera2D &cam);

bool fileExists(const char *path);

}  // namespace rlx
