// The game's own atlas drawn through both of its bloom shaders on the real
// backend: the shaders must compile on Mesa, and the picture must come out
// upright and glowing. The frame is kept as game_bloom.png for a look.
#include <epoxy/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <string>
#include <vector>

#include "real_window.h"
#include "sdl/rl_sdl.h"

namespace {

std::string gameFile(const char *name) { return std::string(GAME_DIR) + "/" + name; }

std::vector<unsigned char> readScreen(int w, int h) {
    rlsdl::flushBatch();
    std::vector<unsigned char> raw(static_cast<size_t>(w) * h * 4), px(raw.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    for (int y = 0; y < h; y++)  // GL's first row is the bottom one
        std::copy_n(&raw[static_cast<size_t>(h - 1 - y) * w * 4], w * 4, &px[static_cast<size_t>(y) * w * 4]);
    return px;
}

long litPixels(const std::vector<unsigned char> &px) {
    long n = 0;
    for (size_t i = 0; i < px.size(); i += 4) n += (px[i] + px[i + 1] + px[i + 2]) > 30;
    return n;
}

struct GameAssets : RealWindow {};

}  // namespace

TEST_F(GameAssets, AtlasThroughBothBloomShaders) {
    Texture2D atlas = LoadTexture(gameFile("img/imgs.png").c_str());
    ASSERT_NE(atlas.id, 0u);
    const Shader fallback = LoadShader(nullptr, nullptr);
    RenderTexture2D target = LoadRenderTexture(kW, kH);

    // The same atlas region, decoded on the side, tells which way up the
    // screen shows it: compare the screen's top and bottom halves with it.
    int w = 0, h = 0, comp = 0;
    unsigned char *file = stbi_load(gameFile("img/imgs.png").c_str(), &w, &h, &comp, 4);
    ASSERT_NE(file, nullptr);
    auto fileLit = [&](int y0, int y1) {
        long n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = 0; x < kW; x++) n += file[(static_cast<size_t>(y) * w + x) * 4 + 3] > 0;
        return n;
    };

    for (const char *name : {"shaders/bloom.fs", "shaders/bloom_sml.fs"}) {
        Shader bloom = LoadShader(nullptr, gameFile(name).c_str());
        EXPECT_NE(bloom.id, fallback.id) << name << " did not compile or link";

        BeginDrawing();
        BeginTextureMode(target);
        ClearBackground(BLACK);
        DrawTexturePro(atlas, {0, 0, float(kW), float(kH)}, {0, 0, float(kW), float(kH)}, {0, 0}, 0, WHITE);
        EndTextureMode();
        ClearBackground(BLACK);
        BeginShaderMode(bloom);
        DrawTexturePro(target.texture, {0, 0, float(kW), -float(kH)}, {0, 0, float(kW), float(kH)}, {0, 0}, 0,
                       WHITE);
        EndShaderMode();
        std::vector<unsigned char> px = readScreen(kW, kH);
        if (std::string(name) == "shaders/bloom.fs") stbi_write_png("game_bloom.png", kW, kH, 4, px.data(), kW * 4);
        EndDrawing();

        EXPECT_GT(litPixels(px), kW * kH / 20) << name << ": the frame is nearly blank";
        // Upright: where the atlas holds more picture, so does the screen.
        std::vector<unsigned char> top(px.begin(), px.begin() + px.size() / 2);
        std::vector<unsigned char> bottom(px.begin() + px.size() / 2, px.end());
        const bool fileTopHeavier = fileLit(0, kH / 2) > fileLit(kH / 2, kH);
        EXPECT_EQ(litPixels(top) > litPixels(bottom), fileTopHeavier) << name << ": the frame is upside down";
        UnloadShader(bloom);
    }
    stbi_image_free(file);
    UnloadRenderTexture(target);
    UnloadTexture(atlas);
}
