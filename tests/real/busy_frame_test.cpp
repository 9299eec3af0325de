// The draw calls of the busiest frames through the real backend: a level's
// whole population in view, the hero firing into it with shots, effects and
// health bars everywhere, stays within a handful of draw calls a frame; and
// the shapes that ride on a picture's own white texel come out in their own
// colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "busy_scene.h"
#include "readback.h"
#include "raylib.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"

using namespace busy;

TEST(BusyFrame, TheBusiestFramesNeedAtMostTenDrawCalls) {
    startGame();
    SetTargetFPS(0);
    intro = startScreen = false;
    xbench scene = makebusyscene(9, 1);
    ASSERT_GE(scene.population.size(), 20u);
    int most = 0;
    size_t busiest = 0;
    for (int f = 0; f < 600; f++) {
        keepbusy(scene);
        runFrame();
        if (f < 120) continue;  // until the lists fill
        most = std::max(most, rlsdl::drawCallsLastFrame());
        busiest = std::max(busiest, projPL.size() + projEn.size() + fx.size());
    }
    EXPECT_GE(busiest, 100u) << "the scene never got busy";
    EXPECT_GT(most, 0);
    EXPECT_LE(most, 10);
    std::printf("busiest frame: %zu shots and effects, at most %d draw calls\n", busiest, most);
    rltest::releaseAll();
    stopGame();
}

// Sprites of a picture with a white texel and solid shapes between them are
// one batch, and each shape keeps its colour; a picture without white sends
// the shapes to the font atlas, which costs a draw call each time.
TEST(BusyFrame, ShapesBetweenSpritesStayInTheirBatchAndColour) {
    SetConfigFlags(0);
    InitWindow(64, 32, "batch");
    ASSERT_TRUE(IsWindowReady());
    // 4x2: grey sprite texels and one white one at (3, 1).
    std::vector<unsigned char> withWhite(4 * 2 * 4, 90), noWhite(4 * 2 * 4, 90);
    for (size_t i = 3; i < withWhite.size(); i += 4) withWhite[i] = noWhite[i] = 255;
    std::fill_n(&withWhite[(1 * 4 + 3) * 4], 4, 255);
    Texture2D a = LoadTextureFromImage(Image{withWhite.data(), 4, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8});
    Texture2D g = LoadTextureFromImage(Image{noWhite.data(), 4, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8});
    auto drawrow = [](Texture2D t) {
        for (int k = 0; k < 4; k++) {
            DrawTexturePro(t, {0, 0, 2, 2}, {static_cast<float>(k * 16), 0, 8, 8}, {0, 0}, 0, WHITE);
            DrawRectangle(k * 16 + 8, 8, 8, 8, k % 2 ? RED : BLUE);
            DrawCircleV({static_cast<float>(k * 16 + 4), 24}, 4, GREEN);
        }
    };
    for (int pass = 0; pass < 2; pass++) {
        const Texture2D t = pass == 0 ? a : g;
        BeginDrawing();
        ClearBackground(BLACK);
        const int before = rlsdl::drawCallsThisFrame();
        drawrow(t);
        const std::vector<unsigned char> px = readframebuffer(0, 64, 32);
        const int calls = rlsdl::drawCallsThisFrame() - before;
        EndDrawing();
        if (pass == 0) EXPECT_EQ(calls, 1) << "shapes broke the sprites' batch";
        else EXPECT_GE(calls, 8) << "the grey picture has no white to draw shapes with";
        auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * 64 + x) * 4]; };
        for (int k = 0; k < 4; k++) {
            const unsigned char *r = at(k * 16 + 12, 12), *c = at(k * 16 + 4, 24), *s = at(k * 16 + 4, 4);
            EXPECT_EQ(r[0], k % 2 ? 230 : 0) << "pass " << pass << " rectangle " << k;
            EXPECT_EQ(r[2], k % 2 ? 55 : 241) << "pass " << pass << " rectangle " << k;
            EXPECT_EQ(c[1], GREEN.g) << "pass " << pass << " circle " << k;
            EXPECT_EQ(s[0], 90) << "pass " << pass << " sprite " << k;
        }
    }
    UnloadTexture(a);
    UnloadTexture(g);
    CloseWindow();
}
