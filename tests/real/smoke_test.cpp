// Draws a scene of rotated sprites, shapes and text into a render texture,
// puts that on screen through a glow shader, reads the pixels back and
// checks what landed where. The frame is kept as smoke.png for a look.
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <algorithm>
#include <fstream>
#include <vector>

#include "real_window.h"
#include "rl_test.h"
#include "sdl/rl_sdl.h"

namespace {

constexpr Color kBackdrop{20, 20, 30, 255};

// Top half red, bottom half blue: anything drawn upside down shows at once.
void writeSprite(const char *path) {
    unsigned char px[16 * 16 * 4];
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++) {
            unsigned char *p = px + (y * 16 + x) * 4;
            p[0] = y < 8 ? 255 : 0;
            p[1] = 0;
            p[2] = y < 8 ? 0 : 255;
            p[3] = 255;
        }
    stbi_write_png(path, 16, 16, 4, px, 16 * 4);
}

// A few taps around each pixel; what is bright spills onto its neighbours.
const char *kGlow = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
uniform vec4 colDiffuse;
uniform vec2 texel;
out vec4 finalColor;
void main() {
    vec4 base = texture(texture0, fragTexCoord);
    vec3 glow = vec3(0.0);
    for (int i = 0; i < 8; i++) {
        float a = 6.2831853 * float(i) / 8.0;
        for (float r = 3.0; r <= 9.0; r += 3.0) {
            vec3 c = texture(texture0, fragTexCoord + vec2(cos(a), sin(a)) * r * texel).rgb;
            glow += max(c - vec3(0.6), vec3(0.0));
        }
    }
    finalColor = vec4(base.rgb + glow * 0.12, 1.0) * colDiffuse * fragColor;
}
)";

struct Pixels {
    int w, h;
    std::vector<unsigned char> rgba;  // top row first
    Color at(int x, int y) const {
        const unsigned char *p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
        return Color{p[0], p[1], p[2], p[3]};
    }
};

// What a framebuffer holds, top row first (the screen's, or a render
// texture's, whose picture is stored bottom row first just the same).
Pixels readPixels(GLuint fbo, int w, int h) {
    rlsdl::flushBatch();
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    Pixels px{w, h, {}};
    std::vector<unsigned char> raw(static_cast<size_t>(px.w) * px.h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, px.w, px.h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    px.rgba.resize(raw.size());
    for (int y = 0; y < px.h; y++)  // GL's first row is the bottom one
        std::copy_n(&raw[static_cast<size_t>(px.h - 1 - y) * px.w * 4], px.w * 4,
                    &px.rgba[static_cast<size_t>(y) * px.w * 4]);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
    return px;
}

Pixels readScreen() { return readPixels(0, GetRenderWidth(), GetRenderHeight()); }

bool isRed(Color c) { return c.r > 200 && c.g < 80 && c.b < 80; }
bool isBlue(Color c) { return c.b > 200 && c.r < 80 && c.g < 80; }
bool isBackdrop(Color c) { return c.r == kBackdrop.r && c.g == kBackdrop.g && c.b == kBackdrop.b; }

struct Smoke : RealWindow {};

}  // namespace

TEST_F(Smoke, BackendIsTheRealOne) {
    EXPECT_STREQ(rltest::backendName(), "sdl");
    EXPECT_EQ(GetScreenWidth(), kW);
    EXPECT_EQ(GetScreenHeight(), kH);
    EXPECT_GT(GetMonitorWidth(0), 0);
}

TEST_F(Smoke, BorderlessWindowCoversTheMonitorAndComesBack) {
    SetWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
    EXPECT_TRUE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));
    frame();
    EXPECT_EQ(GetScreenWidth(), GetMonitorWidth(0));
    EXPECT_EQ(GetScreenHeight(), GetMonitorHeight(0));
    ClearWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
    frame();
    EXPECT_FALSE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));
    EXPECT_EQ(GetScreenWidth(), kW);
    EXPECT_EQ(GetScreenHeight(), kH);
}

TEST_F(Smoke, SceneThroughRenderTextureAndGlowShader) {
    writeSprite("sprite.png");
    {
        std::ofstream("glow.fs") << kGlow;
    }
    Texture2D sprite = LoadTexture("sprite.png");
    ASSERT_NE(sprite.id, 0u);
    ASSERT_EQ(sprite.width, 16);
    RenderTexture2D target = LoadRenderTexture(kW, kH);
    ASSERT_NE(target.id, 0u);
    Shader glow = LoadShader(nullptr, "glow.fs");
    ASSERT_NE(glow.id, 0u);
    float texel[2] = {1.0f / kW, 1.0f / kH};
    SetShaderValue(glow, GetShaderLocation(glow, "texel"), texel, SHADER_UNIFORM_VEC2);

    BeginDrawing();
    BeginTextureMode(target);
    ClearBackground(kBackdrop);
    const Rectangle src{0, 0, 16, 16};
    DrawTexturePro(sprite, src, {40, 40, 64, 64}, {0, 0}, 0, WHITE);                // upright
    DrawTexturePro(sprite, {0, 0, 16, -16}, {140, 40, 64, 64}, {0, 0}, 0, WHITE);   // mirrored vertically
    DrawTexturePro(sprite, src, {300, 72, 64, 64}, {32, 32}, 90, WHITE);          // quarter turn clockwise
    for (int i = 0; i < 24; i++) {                                                // a ring of turning sprites
        float a = static_cast<float>(i) * 15.0f;
        Vector2 at{480 + 70 * std::cos(a * 3.14159f / 180), 110 + 70 * std::sin(a * 3.14159f / 180)};
        DrawTexturePro(sprite, src, {at.x, at.y, 20, 20}, {10, 10}, a, WHITE);
    }
    DrawRectangle(40, 150, 80, 40, GREEN);
    DrawCircle(200, 170, 25, YELLOW);
    DrawCircleGradient(270, 170, 25, WHITE, Fade(SKYBLUE, 0));
    DrawLineEx({320, 150}, {390, 190}, 4, ORANGE);
    DrawTriangle({420, 150}, {400, 190}, {440, 190}, PURPLE);
    DrawRectangleLines(40, 210, 80, 20, LIGHTGRAY);
    DrawText("POCKLEBY", 40, 250, 30, WHITE);
    DrawRectangle(520, 260, 20, 20, WHITE);  // the glow source
    EndTextureMode();
    Pixels scene = readPixels(target.id, kW, kH);

    ClearBackground(BLACK);
    BeginShaderMode(glow);
    DrawTexturePro(target.texture, {0, 0, float(kW), -float(kH)}, {0, 0, float(kW), float(kH)}, {0, 0}, 0, WHITE);
    EndShaderMode();
    Pixels px = readScreen();
    stbi_write_png("smoke.png", px.w, px.h, 4, px.rgba.data(), px.w * 4);
    EndDrawing();

    // The scene as drawn into the render texture.
    ASSERT_EQ(scene.w, kW);
    // Upright sprite: red on top; the mirrored one has blue on top.
    EXPECT_TRUE(isRed(scene.at(72, 41)));
    EXPECT_TRUE(isBlue(scene.at(72, 102)));
    EXPECT_TRUE(isBlue(scene.at(172, 41)));
    EXPECT_TRUE(isRed(scene.at(172, 102)));
    EXPECT_TRUE(isBackdrop(scene.at(72, 38)));
    EXPECT_TRUE(isBackdrop(scene.at(72, 105)));
    // Turned a quarter clockwise about its centre: its top (red) now faces right.
    EXPECT_TRUE(isRed(scene.at(330, 72)));
    EXPECT_TRUE(isBlue(scene.at(270, 72)));
    EXPECT_TRUE(isBackdrop(scene.at(300, 36)));
    // Outside the sprites the backdrop shows.
    EXPECT_TRUE(isBackdrop(scene.at(120, 72)));
    EXPECT_TRUE(isBackdrop(scene.at(10, 10)));
    // Every sprite of the ring is where it was put.
    for (int i = 0; i < 24; i++) {
        float a = static_cast<float>(i) * 15.0f * 3.14159f / 180;
        Color c = scene.at(static_cast<int>(480 + 70 * std::cos(a)), static_cast<int>(110 + 70 * std::sin(a)));
        EXPECT_TRUE(isRed(c) || isBlue(c)) << "ring sprite " << i;
    }
    EXPECT_TRUE(isBackdrop(scene.at(480, 110)));
    // Shapes and text.
    EXPECT_TRUE(ColorIsEqual(scene.at(80, 170), GREEN));
    EXPECT_TRUE(isBackdrop(scene.at(80, 191)));
    EXPECT_TRUE(ColorIsEqual(scene.at(200, 170), YELLOW));
    EXPECT_TRUE(ColorIsEqual(scene.at(200, 147), YELLOW));  // round to within a pixel
    EXPECT_TRUE(isBackdrop(scene.at(200, 143)));
    EXPECT_GT(scene.at(270, 170).r, 200);
    EXPECT_LT(scene.at(270 + 23, 170).r, 60);  // the gradient has faded by the rim
    EXPECT_FALSE(isBackdrop(scene.at(355, 170)));
    EXPECT_FALSE(isBackdrop(scene.at(420, 180)));
    EXPECT_TRUE(ColorIsEqual(scene.at(40, 210), LIGHTGRAY));
    EXPECT_TRUE(ColorIsEqual(scene.at(119, 229), LIGHTGRAY));
    EXPECT_TRUE(isBackdrop(scene.at(80, 220)));
    int lit = 0, beyond = 0;
    int width = MeasureText("POCKLEBY", 30);
    for (int y = 245; y < 290; y++)
        for (int x = 30; x < 60 + width; x++) {
            bool inside = y >= 250 && y < 280 && x >= 40 && x < 40 + width;
            (inside ? lit : beyond) += scene.at(x, y).r == 255;
        }
    EXPECT_GT(lit, 600);
    EXPECT_EQ(beyond, 0);  // text stays inside what MeasureText promised

    // On screen, through the glow: still upright, not blank, and a halo
    // around the white square that fades with distance.
    ASSERT_EQ(px.w, kW);
    EXPECT_TRUE(isRed(px.at(72, 50)));
    EXPECT_TRUE(isBlue(px.at(72, 95)));
    Color near = px.at(544, 270), far = px.at(600, 270);
    EXPECT_GT(near.g, kBackdrop.g + 20);
    EXPECT_TRUE(isBackdrop(far));
    EXPECT_TRUE(ColorIsEqual(px.at(530, 270), WHITE));

    UnloadShader(glow);
    UnloadRenderTexture(target);
    UnloadTexture(sprite);
}

// Whether a pixel centre lies inside the 36-sided polygon raylib draws for a
// circle (1), outside it (0), or too near an edge to tell (-1).
int inCircle36(Vector2 centre, float radius, float px, float py) {
    constexpr double kPi = 3.14159265358979;
    int verdict = 1;
    for (int k = 0; k < 36; k++) {
        double a0 = kPi * 10 * k / 180, a1 = kPi * 10 * (k + 1) / 180;
        double x0 = centre.x + radius * std::cos(a0), y0 = centre.y + radius * std::sin(a0);
        double x1 = centre.x + radius * std::cos(a1), y1 = centre.y + radius * std::sin(a1);
        // Distance inwards from the edge: the centre's side is positive.
        double ex = x1 - x0, ey = y1 - y0, len = std::sqrt(ex * ex + ey * ey);
        double side = ((px - x0) * ey - (py - y0) * ex) / len;
        double centreSide = ((centre.x - x0) * ey - (centre.y - y0) * ex) / len;
        double d = centreSide > 0 ? side : -side;
        if (d < -1e-3) return 0;
        if (d < 1e-3) verdict = -1;
    }
    return verdict;
}

TEST_F(Smoke, CirclesAreThirtySixSided) {
    const struct {
        Vector2 centre;
        float radius;
    } circles[] = {{{20, 20}, 3},    {{50, 20}, 6},     {{30.4f, 60.3f}, 8}, {{70.6f, 60.2f}, 10},
                   {{90, 30}, 12},   {{150.3f, 50.6f}, 20.5f}, {{260, 60}, 45}, {{460, 180}, 150}};
    BeginDrawing();
    ClearBackground(BLACK);
    for (const auto &c : circles) {
        if (c.centre.x == std::floor(c.centre.x))
            DrawCircle(static_cast<int>(c.centre.x), static_cast<int>(c.centre.y), c.radius, WHITE);
        else
            DrawCircleV(c.centre, c.radius, WHITE);
    }
    Pixels px = readScreen();
    EndDrawing();
    for (const auto &c : circles) {
        int wrong = 0, lit = 0;
        const int r = static_cast<int>(c.radius) + 2;
        for (int y = static_cast<int>(c.centre.y) - r; y <= static_cast<int>(c.centre.y) + r; y++)
            for (int x = static_cast<int>(c.centre.x) - r; x <= static_cast<int>(c.centre.x) + r; x++) {
                int want = inCircle36(c.centre, c.radius, x + 0.5f, y + 0.5f);
                bool on = px.at(x, y).r > 127;
                lit += on;
                if (want >= 0) wrong += on != (want == 1);
            }
        EXPECT_EQ(wrong, 0) << "radius " << c.radius << ": " << lit << " pixels lit";
    }
}

TEST_F(Smoke, ThousandsOfSpritesAreAFewDrawCalls) {
    writeSprite("sprite.png");
    Texture2D sprite = LoadTexture("sprite.png");
    BeginDrawing();
    ClearBackground(BLACK);
    for (int i = 0; i < 5000; i++)
        DrawTexturePro(sprite, {0, 0, 16, 16}, {float(i % 600), float(i / 20), 16, 16}, {8, 8}, float(i), WHITE);
    DrawRectangle(0, 0, 100, 20, DARKGRAY);
    DrawText("HUD", 4, 4, 10, WHITE);
    DrawFPS(10, 30);
    EndDrawing();
    EXPECT_LE(rlsdl::drawCallsLastFrame(), 4);
    UnloadTexture(sprite);
}

TEST_F(Smoke, MissingFilesYieldEmptyHandlesThatDrawNothing) {
    Texture2D none = LoadTexture("no/such/file.png");
    EXPECT_EQ(none.id, 0u);
    Shader broken = LoadShader(nullptr, "no/such/shader.fs");
    {
        std::ofstream("broken.fs") << "#version 330\nthis is not glsl\n";
    }
    Shader bad = LoadShader(nullptr, "broken.fs");
    EXPECT_NE(broken.id, 0u);
    EXPECT_EQ(bad.id, broken.id);  // both fall back to the default shader

    BeginDrawing();
    ClearBackground(kBackdrop);
    BeginShaderMode(bad);
    DrawTexturePro(none, {0, 0, 16, 16}, {0, 0, 64, 64}, {0, 0}, 0, WHITE);
    DrawRectangle(100, 100, 10, 10, RED);
    EndShaderMode();
    Pixels px = readScreen();
    EndDrawing();
    EXPECT_TRUE(isBackdrop(px.at(10, 10)));
    EXPECT_TRUE(isRed(px.at(105, 105)));  // the default shader drew it
    UnloadShader(bad);
}

TEST_F(Smoke, CameraAndFrameTiming) {
    Camera2D cam{{320, 180}, {1000, 1000}, 0, 2};
    SetTargetFPS(50);
    frame();
    BeginDrawing();
    ClearBackground(BLACK);
    BeginMode2D(cam);
    DrawRectangle(1000, 1000, 5, 5, WHITE);  // lands at the offset, twice as large
    EndMode2D();
    Pixels px = readScreen();
    EndDrawing();
    EXPECT_EQ(px.at(321, 181).r, 255);
    EXPECT_EQ(px.at(329, 189).r, 255);
    EXPECT_EQ(px.at(331, 191).r, 0);
    double t0 = GetTime();
    for (int i = 0; i < 5; i++) frame();
    EXPECT_GE(GetTime() - t0, 5 * 0.02 - 0.005);  // paced to 50 FPS
    EXPECT_GE(GetFrameTime(), 0.0195f);  // never early (a busy machine may make it late)
    SetTargetFPS(0);
    // A benchmark's fixed frame time stands for every frame, however long it
    // took, until it is lifted.
    rlsdl::fixFrameTime(1.0f / 60);
    frame();
    EXPECT_EQ(GetFrameTime(), 1.0f / 60);
    SetTargetFPS(10);
    frame();
    EXPECT_EQ(GetFrameTime(), 1.0f / 60);
    rlsdl::fixFrameTime(0);
    EXPECT_GE(GetFrameTime(), 0.095f);
    SetTargetFPS(0);
}
