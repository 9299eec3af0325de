// Shared between the layer's common code and its two backends.
#pragma once

#include <cstddef>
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
// A start-up the program cannot go on from: says why on stderr, whatever the
// log level, and ends the program with a failure code, as raylib's fatal log.
[[noreturn]] void fail(const std::string &text);
// An asset that did not load, on stderr whatever the log level: a missing
// picture or sound must never pass unseen. `kind` is "TEXTURE", "SOUND", ...
void reportLoadFailure(const char *kind, const char *file, const std::string &why);
// Why a file cannot be loaded whole ("" when it looks sound): missing, not a
// regular file, empty, too large, or damaged by its own format's rules: a PNG
// chunk by chunk (checksums, a header within the limits below, the end chunk
// last), an Ogg stream page by page (checksums, the last page closing it), a
// WAV no shorter than its header says. Other kinds must be text (no NUL).
std::string damage(const char *path);
// The same check on a file's bytes in memory; `name` gives the kind by its
// ending. damage() reads the file whole and hands it here.
std::string damageOf(const std::string &name, const unsigned char *bytes, size_t size);
// A picture file checked by damage() and decoded to RGBA8; on failure an
// empty image and `why` says what is wrong with it.
Image decodeImage(const char *fileName, std::string &why);
// No asset the game ships comes near these; a larger one is a damaged or
// foreign file, refused before anything is allocated for it.
constexpr unsigned long long kAssetBytesMax = 256ull << 20;
constexpr uint32_t kPictureSideMax = 16384;
constexpr uint64_t kPicturePixelsMax = 64ull << 20;  // 256 MB decoded as RGBA

// Camera as a 2x3 affine transform (world to screen).
struct Affine {
    float a, b, c, d, tx, ty;  // x' = a x + c y + tx ; y' = b x + d y + ty
};
Affine cameraMatrix(const Camera2D &cam);

bool fileExists(const char *path);

}  // namespace rlx
