// The headless backend's script: window size, fixed time, input edges and
// the audio log.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "raylib.h"
#include "rl_test.h"

namespace {
// The monitor is set to 1600 x 900 before the window opens, and input held by an earlier test is
// released with the pad absent, so no test starts with stray edges; frame() runs one empty frame,
// which is where input is sampled.
struct Headless : ::testing::Test {
    void SetUp() override {
        rltest::setMonitorSize(1600, 900);
        rltest::releaseAll();
        rltest::live().padPresent = false;
        InitWindow(0, 0, "test");
    }
    void TearDown() override { CloseWindow(); }
    static void frame() {
        BeginDrawing();
        EndDrawing();
    }
};
}  // namespace

TEST_F(Headless, WindowTakesTheMonitorSize) {
    EXPECT_EQ(GetScreenWidth(), 1600);
    EXPECT_EQ(GetScreenHeight(), 900);
    EXPECT_EQ(GetMonitorWidth(0), 1600);
    // The borderless flag reads back once set, a resize changes the reported height, and the
    // window stays windowed until ToggleFullscreen.
    SetWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
    EXPECT_TRUE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));
    SetWindowSize(1280, 720);
    EXPECT_EQ(GetScreenHeight(), 720);
    EXPECT_FALSE(IsWindowFullscreen());
    ToggleFullscreen();
    EXPECT_TRUE(IsWindowFullscreen());
}

// Fullscreen and a hidden cursor belong to one window: reopening after CloseWindow must reset
// both.
TEST_F(Headless, ANewWindowStartsWindowedWithItsCursor) {
    ToggleFullscreen();
    HideCursor();
    CloseWindow();
    InitWindow(0, 0, "again");
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_FALSE(IsCursorHidden());
}

TEST_F(Headless, FrameTimeIsFixed) {
    EXPECT_FLOAT_EQ(GetFrameTime(), 1.0f / 60.0f);
    // Time moves only per frame, by a fixed 1/60 s, so 60 frames make exactly one second.
    for (int i = 0; i < 60; i++) frame();
    EXPECT_NEAR(GetTime(), 1.0, 1e-9);
}

TEST_F(Headless, KeyEdgesComeFromSamplesAtEndDrawing) {
    // Writing the live state changes nothing until the next frame samples it.
    rltest::live().keys[KEY_TAB] = true;
    EXPECT_FALSE(IsKeyDown(KEY_TAB));  // not sampled yet
    frame();
    EXPECT_TRUE(IsKeyPressed(KEY_TAB));
    EXPECT_TRUE(IsKeyDown(KEY_TAB));
    EXPECT_EQ(GetKeyPressed(), KEY_TAB);
    // The pressed-key queue gives each press once, then 0 when empty.
    EXPECT_EQ(GetKeyPressed(), 0);
    // A second frame with the key still held keeps it down but no longer pressed.
    frame();
    EXPECT_FALSE(IsKeyPressed(KEY_TAB));
    EXPECT_TRUE(IsKeyDown(KEY_TAB));
    rltest::live().keys[KEY_TAB] = false;
    frame();
    EXPECT_TRUE(IsKeyReleased(KEY_TAB));
    EXPECT_TRUE(IsKeyUp(KEY_TAB));
}

TEST_F(Headless, MouseAndPad) {
    rltest::live().mouse = {100, 50};
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    frame();
    EXPECT_TRUE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));
    EXPECT_FLOAT_EQ(GetMousePosition().x, 100);
    rltest::live().mouse = {110, 40};
    frame();
    // The delta is taken between the last two samples: (110 - 100, 40 - 50) = (10, -10).
    EXPECT_FLOAT_EQ(GetMouseDelta().x, 10);
    EXPECT_FLOAT_EQ(GetMouseDelta().y, -10);
    EXPECT_FALSE(IsMouseButtonPressed(MOUSE_BUTTON_LEFT));

    EXPECT_FALSE(IsGamepadAvailable(0));
    rltest::live().padPresent = true;
    rltest::live().padButtons[GAMEPAD_BUTTON_RIGHT_FACE_DOWN] = true;
    // At 0.09 the right stick is inside the dead band and reads 0, while -0.5 passes through
    // unchanged.
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 0.09f;
    rltest::live().axes[GAMEPAD_AXIS_LEFT_Y] = -0.5f;
    frame();
    EXPECT_TRUE(IsGamepadAvailable(0));
    EXPECT_TRUE(IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    EXPECT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_RIGHT_X), 0.0f);  // inside the dead band
    EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_Y), -0.5f);
    EXPECT_FALSE(IsGamepadButtonPressed(1, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
    // Removing the pad also drops its held buttons on the next frame.
    rltest::live().padPresent = false;
    frame();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_FALSE(IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN));
}

TEST_F(Headless, ExitKeyClosesUnlessCleared) {
    // The first press of Escape closes the window; after a release frame and SetExitKey(KEY_NULL),
    // a fresh press is only an ordinary key edge.
    SetExitKey(KEY_ESCAPE);
    rltest::live().keys[KEY_ESCAPE] = true;
    frame();
    EXPECT_TRUE(WindowShouldClose());
    rltest::live().keys[KEY_ESCAPE] = false;
    frame();
    SetExitKey(KEY_NULL);
    rltest::live().keys[KEY_ESCAPE] = true;
    frame();
    EXPECT_FALSE(WindowShouldClose());
    EXPECT_TRUE(IsKeyPressed(KEY_ESCAPE));
}

// Missing files give empty handles: a texture with id 0 is skipped when drawn, the sound and music
// stay silent and not ready, and the shader falls back to the default one with a nonzero id.
TEST_F(Headless, MissingFilesGiveEmptyHandles) {
    Texture2D t = LoadTexture("no/such.png");
    EXPECT_EQ(t.id, 0u);
    rltest::resetDrawStats();
    DrawTexturePro(t, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0}, 0, WHITE);
    EXPECT_EQ(rltest::drawStats().textures, 0);
    Sound s = LoadSound("no/such.ogg");
    PlaySound(s);
    EXPECT_FALSE(IsSoundPlaying(s));
    Music m = LoadMusicStream("no/such.ogg");
    PlayMusicStream(m);
    UpdateMusicStream(m);
    EXPECT_FALSE(IsMusicReady(m));
    Shader sh = LoadShader(nullptr, "no/such.fs");
    EXPECT_NE(sh.id, 0u);  // the default shader
}

TEST_F(Headless, TexturesAreTrackedUntilUnloaded) {
    const char *path = "tex_track.png";
    {
        // a whole 1 x 1 RGBA picture: loading checks every chunk and decodes it
        const unsigned char png[] = {
            0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
            0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00,
            0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0xf0, 0x1f, 0x00, 0x05, 0x00, 0x01, 0xff,
            0x89, 0x99, 0x3d, 0x1d, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
        // The picture is written to the working folder and removed at the end of the test.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(png), sizeof png);
    }
    // The count is taken first so textures from other tests do not matter; two loads of one path
    // are tracked separately and each unload removes one.
    const int before = rltest::liveTextures();
    Texture2D a = LoadTexture(path);
    Texture2D b = LoadTexture(path);
    ASSERT_NE(a.id, 0u);
    EXPECT_EQ(rltest::liveTextures(path), 2);
    UnloadTexture(a);
    EXPECT_EQ(rltest::liveTextures(path), 1);
    UnloadTexture(b);
    EXPECT_EQ(rltest::liveTextures(), before);
    std::remove(path);
}

TEST_F(Headless, DrawsAreCountedAndRecorded) {
    RenderTexture2D rt = LoadRenderTexture(64, 32);
    EXPECT_EQ(rt.texture.width, 64);
    rltest::resetDrawStats();
    // The flipped source height of a render texture, -32, is recorded as given, and each draw kind
    // is counted on its own.
    rltest::recordTextureDraws(true);
    DrawTexturePro(rt.texture, {0, 0, 64, -32}, {0, 0, 64, 32}, {0, 0}, 0, WHITE);
    DrawRectangle(0, 0, 4, 4, RED);
    DrawText("hi", 0, 0, 10, WHITE);
    EXPECT_EQ(rltest::drawStats().textures, 1);
    EXPECT_EQ(rltest::drawStats().shapes, 1);
    EXPECT_EQ(rltest::drawStats().texts, 1);
    ASSERT_EQ(rltest::textureDraws().size(), 1u);
    EXPECT_FLOAT_EQ(rltest::textureDraws()[0].source.height, -32);
    rltest::recordTextureDraws(false);
}

// What a page says and where it stands: texts and shapes of the last frame,
// with camera-drawn ones mapped to the screen.
TEST_F(Headless, TextsAndShapesOfTheFrameAreRecordedWithTheirScreenPlace) {
    // Only the last frame is kept: "old frame" is dropped when the next BeginDrawing starts.
    rltest::recordTextsAndShapes(true);
    BeginDrawing();
    DrawText("old frame", 0, 0, 10, WHITE);
    EndDrawing();
    BeginDrawing();
    DrawText("two\nlines", 5, 6, 20, MAGENTA);
    DrawRectangleRec({10, 20, 30, 40}, RED);
    Camera2D cam{};
    cam.zoom = 2;
    cam.offset = {100, 50};
    BeginMode2D(cam);
    DrawCircleV({10, 10}, 5, BLUE);
    DrawText("world", 0, 0, 10, GREEN);
    EndMode2D();
    EndDrawing();
    ASSERT_EQ(rltest::textDraws().size(), 2u);
    const rltest::TextDraw &t = rltest::textDraws()[0];
    EXPECT_EQ(t.text, "two\nlines");
    EXPECT_EQ(t.size, 20);
    EXPECT_EQ(t.color.r, MAGENTA.r);
    EXPECT_EQ(t.color.b, MAGENTA.b);
    EXPECT_EQ(t.width, MeasureText("two\nlines", 20));
    EXPECT_EQ(t.height, 30 + 20);
    EXPECT_FALSE(t.inCamera);
    // The camera has zoom 2, offset (100, 50) and target (0, 0), so world point (0, 0) lands at x
    // 100 and size-10 text stands 20 high.
    Rectangle world = rltest::screenBounds(rltest::textDraws()[1]);
    EXPECT_FLOAT_EQ(world.x, 100);
    EXPECT_FLOAT_EQ(world.height, 20);
    ASSERT_EQ(rltest::shapeDraws().size(), 2u);
    EXPECT_FLOAT_EQ(rltest::shapeDraws()[0].bounds.width, 30);
    // The circle's world bounds (5, 5, 10, 10) become screen x = 100 + 5 * 2 = 110, y = 50 + 5 * 2
    // = 60, and width 10 * 2 = 20.
    Rectangle circle = rltest::screenBounds(rltest::shapeDraws()[1]);
    EXPECT_FLOAT_EQ(circle.x, 110);
    EXPECT_FLOAT_EQ(circle.y, 60);
    EXPECT_FLOAT_EQ(circle.width, 20);
    // Switching recording off empties the lists at once, and later draws are not recorded even
    // before EndDrawing.
    rltest::recordTextsAndShapes(false);
    BeginDrawing();
    DrawText("unrecorded", 0, 0, 10, WHITE);
    EXPECT_TRUE(rltest::textDraws().empty());
}
