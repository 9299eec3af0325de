// The whole-screen pictures and the bloom shaders, loaded through the layer
// from the game folder as the game loads them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "raylib.h"
#include "rl_test.h"

namespace {

// Each test gets its own window. The monitor size is set before InitWindow(0, 0), so the window
// takes the monitor's size, and TearDown closes it so the next test starts fresh.
struct Pictures : ::testing::Test {
    void SetUp() override {
        rltest::setMonitorSize(1920, 1080);
        InitWindow(0, 0, "pictures");
    }
    void TearDown() override { CloseWindow(); }
};

// A file that cannot be opened leaves the stream empty, so the result is an empty string and every
// declaration search below fails for that file.
std::string readFile(const char *path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// One frame of a strip picture, as RGBA bytes.
std::vector<unsigned char> frameOf(const Image &img, int k, int side, bool mirrored = false) {
    std::vector<unsigned char> out;
    const unsigned char *px = static_cast<const unsigned char *>(img.data);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Frame k begins at column k * side, and a mirrored read walks its columns right to
            // left; for example side 256, k 2, x 0 mirrored gives sx = 512 + 255 = 767.
            int sx = k * side + (mirrored ? side - 1 - x : x);
            // Pixels are taken as 4 bytes each with rows img.width pixels long, and the size_t
            // cast keeps the offset out of int arithmetic on wide strips.
            const unsigned char *p = px + (size_t(y) * img.width + sx) * 4;
            out.insert(out.end(), p, p + 4);
        }
    return out;
}

// Counts pixels whose alpha byte, the fourth of each group of four, is above zero.
int opaquePixels(const std::vector<unsigned char> &rgba) {
    int n = 0;
    for (size_t i = 3; i < rgba.size(); i += 4) n += rgba[i] > 0;
    return n;
}

}  // namespace

// Each page must load and be exactly the listed side in both width and height.
TEST_F(Pictures, PagesHaveTheSizesTheScreensDrawFrom) {
    struct {
        const char *file;
        int side;
    } pages[] = {{"img/help.png", 720}, {"img/controls.png", 720}, {"img/end.png", 800}};
    for (auto &p : pages) {
        Texture2D t = LoadTexture(p.file);
        EXPECT_NE(t.id, 0u) << p.file;
        EXPECT_EQ(t.width, p.side) << p.file;
        EXPECT_EQ(t.height, p.side) << p.file;
        UnloadTexture(t);
    }
}

TEST_F(Pictures, LogoAnimationHas57FramesOf288ThatMove) {
    std::vector<unsigned char> previous;
    int changes = 0;
    // Files 00 to 56; a frame counts as a change when its bytes differ from the one before, so at
    // most 56 changes are possible.
    for (int i = 0; i < 57; ++i) {
        char name[40];
        std::snprintf(name, sizeof name, "img/raylib_logo/%02d.png", i);
        Texture2D t = LoadTexture(name);
        ASSERT_NE(t.id, 0u) << name;
        EXPECT_GE(t.width, 288) << name;
        EXPECT_GE(t.height, 288) << name;
        Image img = LoadImage(name);
        // Copies width * height * 4 bytes, so frames of different sizes also compare unequal.
        std::vector<unsigned char> now(static_cast<unsigned char *>(img.data),
                                       static_cast<unsigned char *>(img.data) + size_t(img.width) * img.height * 4);
        if (!previous.empty() && now != previous) ++changes;
        previous = now;
        UnloadImage(img);
    }
    EXPECT_GT(changes, 40);  // an animation, not a still held for two seconds
    FILE *f = std::fopen("img/raylib_logo/57.png", "rb");
    EXPECT_EQ(f, nullptr);  // the intro reads exactly frames 00 to 56
    if (f) std::fclose(f);
}

// Boss 1 steps its strips across 256-pixel frames from x 0 up to and with
// x = 256 * frames, so each picture holds frames + 1 frames side by side.
TEST_F(Pictures, IcemanStripsHoldTheirFrameCounts) {
    struct {
        const char *file;
        int frames;
    } strips[] = {{"img/boss/wl1.png", 19}, {"img/boss/wr1.png", 19}, {"img/boss/a1.png", 23}, {"img/boss/i1.png", 19}};
    for (auto &s : strips) {
        Texture2D t = LoadTexture(s.file);
        ASSERT_NE(t.id, 0u) << s.file;
        // For example wl1 with 19 frames must be 256 * 20 = 5120 pixels wide.
        EXPECT_EQ(t.width, 256 * (s.frames + 1)) << s.file;
        EXPECT_EQ(t.height, 256) << s.file;
        Image img = LoadImage(s.file);
        // The bound is inclusive, so frames 0 to s.frames are checked, each needing more than 5000
        // of its 65536 pixels to be visible.
        for (int k = 0; k <= s.frames; ++k) EXPECT_GT(opaquePixels(frameOf(img, k, 256)), 5000) << s.file << " frame " << k;
        // The middle frame, 19 / 2 = 9 for a 19-frame strip, must differ from frame 0.
        EXPECT_NE(frameOf(img, 0, 256), frameOf(img, s.frames / 2, 256)) << s.file << " does not move";
        UnloadImage(img);
    }
}

TEST_F(Pictures, IcemanWalksLeftAsTheMirrorOfRight) {
    Image right = LoadImage("img/boss/wr1.png"), left = LoadImage("img/boss/wl1.png");
    ASSERT_NE(right.data, nullptr);
    ASSERT_NE(left.data, nullptr);
    // Frames 0, 5, 10 and 15 of the left strip must equal the right strip's frames read column by
    // column from the right.
    for (int k = 0; k < 20; k += 5) EXPECT_EQ(frameOf(left, k, 256), frameOf(right, k, 256, true)) << "frame " << k;
    UnloadImage(right);
    UnloadImage(left);
}

TEST_F(Pictures, BloomShadersLoadForTheDefaultVertexStage) {
    // With no files, LoadShader gives the default shader's id, which the headless test shows a
    // failed load also returns; a bloom shader that reuses this id did not load.
    unsigned int fallback = LoadShader(nullptr, nullptr).id;
    for (const char *file : {"shaders/bloom.fs", "shaders/bloom_sml.fs"}) {
        Shader s = LoadShader(nullptr, file);
        EXPECT_NE(s.id, fallback) << file;
        std::string src = readFile(file);
        // Every file must declare the names raylib's default vertex stage feeds and the output it
        // expects, or it could not pair with that stage.
        for (const char *decl : {"#version 330", "in vec2 fragTexCoord;", "in vec4 fragColor;", "uniform sampler2D texture0;",
                                 "uniform vec4 colDiffuse;", "out vec4 finalColor;"})
            EXPECT_NE(src.find(decl), std::string::npos) << file << " lacks " << decl;
        UnloadShader(s);
    }
}
