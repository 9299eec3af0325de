// Small programs that draw through render textures the way a game might and
// the renderer's kept passes do not expect: a pass without a clear, a screen
// that holds something under the full-screen pass, a shader inside a pass, a
// shader whose name comes back, bilinear filtering, coordinates past the
// range of int, passes not kept for a while, full-screen shaders that say
// nothing of how they behave. Each is played twice, once with
// every pass drawn as it comes and once kept, and every frame of the screen
// must come out the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "readback.h"
#include "real_window.h"
#include "sdl/rl_sdl.h"

namespace {

constexpr int kW = RealWindow::kW, kH = RealWindow::kH;

// Brightens near texels brighter than half, as a bloom does, and says so:
// a texel of 127 gives step 0, and the taps lie 3 texels across or down.
const std::string kGlow = std::string(kHead) + R"(
// quiet: at most 127 within 3
vec3 bright(vec2 uv) { vec3 c = texture(texture0, uv).rgb; return c * step(0.5, max(c.r, max(c.g, c.b))); }
void main() {
    vec2 px = 1.0 / vec2(textureSize(texture0, 0));
    vec4 s = texture(texture0, fragTexCoord);
    vec3 g = bright(fragTexCoord + vec2(3.0, 0.0) * px) + bright(fragTexCoord - vec2(0.0, 3.0) * px);
    finalColor = vec4(min(s.rgb + g * 0.3, vec3(1.0)), s.a) * colDiffuse * fragColor;
}
)";
// The texel as it is: the vertex colour is not looked at.
const std::string kTexelOnly = std::string(kHead) + R"(
void main() { finalColor = texture(texture0, fragTexCoord); }
)";
// Eight times the vertex colour.
const std::string kBrighten = std::string(kHead) + R"(
void main() { finalColor = vec4(min(fragColor.rgb * 8.0, vec3(1.0)), fragColor.a) * texture(texture0, fragTexCoord); }
)";
// Half the vertex colour, in green.
const std::string kGreenHalf = std::string(kHead) + R"(
void main() { finalColor = vec4(0.0, fragColor.g * 0.5, 0.0, fragColor.a) * texture(texture0, fragTexCoord); }
)";
// Full-screen shaders that say nothing of how they behave. Each changes a
// picture only in a way no small sample of pictures need show: where on the
// screen a colour lies, one mixed colour, the dark edge of a bright shape.
const std::string kRedPastX600 = std::string(kHead) + R"(
void main() {
    vec4 s = texture(texture0, fragTexCoord);
    bool darkRed = all(lessThan(abs(s.rgb * 255.0 - vec3(130.0, 20.0, 20.0)), vec3(0.5)));
    finalColor = (gl_FragCoord.x > 600.0 && darkRed ? vec4(1.0) : s) * colDiffuse * fragColor;
}
)";
const std::string kOneMixedColour = std::string(kHead) + R"(
void main() {
    vec4 s = texture(texture0, fragTexCoord);
    bool brown = all(lessThan(abs(s.rgb * 255.0 - vec3(100.0, 50.0, 0.0)), vec3(0.5)));
    finalColor = (brown ? vec4(1.0) : s) * colDiffuse * fragColor;
}
)";
// Rings white shapes in yellow, on the dark pixels two texels around them.
const std::string kOutline = std::string(kHead) + R"(
bool white(vec2 uv) { vec3 c = texture(texture0, uv).rgb; return min(c.r, min(c.g, c.b)) > 0.9; }
void main() {
    vec2 px = 1.0 / vec2(textureSize(texture0, 0));
    vec4 s = texture(texture0, fragTexCoord);
    bool edge = white(fragTexCoord + vec2(2.0, 0.0) * px) || white(fragTexCoord - vec2(2.0, 0.0) * px) ||
                white(fragTexCoord + vec2(0.0, 2.0) * px) || white(fragTexCoord - vec2(0.0, 2.0) * px);
    bool dark = max(s.r, max(s.g, s.b)) < 0.2;
    finalColor = (dark && edge ? vec4(1.0, 0.9, 0.2, 1.0) : s) * colDiffuse * fragColor;
}
)";

// What a case draws with; made afresh for each play, so both plays start
// from the same pictures.
struct xscene {
    RenderTexture2D rt{}, other{};
    Shader glow{}, inner{};  // glow: the full-screen pass's shader
    Texture2D split{};  // 16 x 8 texels: grey 100 on the left half, white on the right
};

xscene makeScene(const std::string &inner, const std::string &pass = kGlow) {
    xscene s;
    s.rt = LoadRenderTexture(kW, kH);
    s.other = LoadRenderTexture(kW, kH);
    s.glow = LoadShaderFromMemory(nullptr, pass.c_str());
    s.inner = LoadShaderFromMemory(nullptr, inner.c_str());
    std::vector<unsigned char> px(16 * 8 * 4, 255);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) px[(y * 16 + x) * 4] = px[(y * 16 + x) * 4 + 1] = px[(y * 16 + x) * 4 + 2] = 100;
    s.split = LoadTextureFromImage(Image{px.data(), 16, 8, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8});
    return s;
}

void dropScene(xscene &s) {
    UnloadRenderTexture(s.rt);
    UnloadRenderTexture(s.other);
    UnloadShader(s.glow);
    UnloadShader(s.inner);
    UnloadTexture(s.split);
}

// `rt` over the whole screen through `shader`, as the game shows its world.
void show(RenderTexture2D rt, Shader shader) {
    BeginShaderMode(shader);
    DrawTextureRec(rt.texture, {0, 0, static_cast<float>(kW), -static_cast<float>(kH)}, {0, 0}, WHITE);
    EndShaderMode();
}

// Something that moves every frame, so that no two frames are the same.
void mover(int f) { DrawRectangle(30 + f * 23, 300, 16, 16, Color{250, 240, 90, 255}); }

// The frame most cases draw, as the game does: a black screen, `draw` and the
// mover in a pass into `rt` that begins with a black clear, shown through the glow.
void inworld(xscene &s, int f, const std::function<void()> &draw) {
    ClearBackground(BLACK);
    BeginTextureMode(s.rt);
    ClearBackground(BLACK);
    draw();
    mover(f);
    EndTextureMode();
    show(s.rt, s.glow);
}

// A partly transparent picture over whatever the screen holds already.
void overscreen(xscene &s, int f) {
    BeginTextureMode(s.rt);
    ClearBackground(BLANK);
    DrawRectangle(100, 100, 300, 150, Fade(WHITE, 0.5f));
    mover(f);
    EndTextureMode();
    show(s.rt, s.glow);
}

struct xcase {
    const char *name;
    std::function<void(xscene &, int)> frame;  // between BeginDrawing and the read-back
    std::string inner = kTexelOnly;            // the shader drawn inside a pass, if any
    std::function<bool(int)> kept = [](int) { return true; };  // whether frame f keeps its passes, when keeping
    std::string pass = kGlow;  // the full-screen pass's shader
};

const xcase kCases[] = {
    {"a fading trail",
     [](xscene &s, int f) {
         ClearBackground(BLACK);
         BeginTextureMode(s.rt);
         DrawRectangle(0, 0, kW, kH, Fade(BLACK, 0.25f));
         mover(f);
         EndTextureMode();
         show(s.rt, s.glow);
     }},
    {"the same translucent squares again",
     [](xscene &s, int) {
         ClearBackground(BLACK);
         BeginTextureMode(s.rt);
         DrawRectangle(100, 100, 300, 150, Fade(RED, 0.2f));
         DrawRectangle(200, 50, 200, 200, Fade(SKYBLUE, 0.2f));
         EndTextureMode();
         show(s.rt, s.glow);
     }},
    {"a second pass into the target",
     [](xscene &s, int f) {
         ClearBackground(BLACK);
         BeginTextureMode(s.rt);
         ClearBackground(BLACK);
         DrawRectangle(100, 100, 300, 150, Color{60, 50, 40, 255});
         mover(f);
         EndTextureMode();
         BeginTextureMode(s.rt);
         DrawText("HUD", 10, 10, 20, WHITE);
         EndTextureMode();
         show(s.rt, s.glow);
     }},
    {"a blue screen under a partly transparent picture",
     [](xscene &s, int f) {
         ClearBackground(BLUE);
         overscreen(s, f);
     }},
    {"something on the screen first",
     [](xscene &s, int f) {
         ClearBackground(BLACK);
         if (f >= 5) DrawRectangle(0, 0, kW, kH / 2, DARKGREEN);
         overscreen(s, f);
     }},
    {"a black quad through a shader that ignores its colour",
     [](xscene &s, int f) {
         inworld(s, f, [&] {
             BeginShaderMode(s.inner);
             DrawRectangle(100, 100, 200, 100, BLACK);
             EndShaderMode();
         });
     }},
    {"a dark quad drawn bright by a shader",
     [](xscene &s, int f) {
         inworld(s, f, [&] {
             BeginShaderMode(s.inner);
             DrawRectangle(100, 100, 200, 100, Color{30, 30, 30, 255});
             EndShaderMode();
         });
     },
     kBrighten},
    {"bilinear filtering",
     [](xscene &s, int f) {
         if (f == 0) SetTextureFilter(s.split, TEXTURE_FILTER_BILINEAR);
         inworld(s, f, [&] { DrawTexturePro(s.split, {0, 0, 8, 8}, {100, 60, 320, 160}, {0, 0}, 0, WHITE); });
     }},
    {"coordinates past the range of int",
     [](xscene &s, int f) {
         inworld(s, f, [&] {
             DrawRectangleRec({-3e9f, -3e9f, 6e9f, 6e9f}, Color{200, 200, 60, 255});
             DrawRectangleRec({3e9f, 10, 1e9f, 10}, WHITE);  // wholly off the target
         });
     }},
    {"texture coordinates past the range of int",
     // Past the texture's right edge its white edge texels are read.
     [](xscene &s, int f) {
         inworld(s, f, [&] {
             DrawTexturePro(s.split, {0, 0, 3e9f, 8}, {100, 60, 320, 160}, {0, 0}, 0, WHITE);
         });
     }},
    {"passes not kept for two frames",
     // `other` is drawn at the first frame and again while passes are not
     // kept; `rt` shows it, drawn only while they are.
     [](xscene &s, int f) {
         ClearBackground(BLACK);
         if (f == 0 || f == 4) {
             BeginTextureMode(s.other);
             ClearBackground(BLACK);
             DrawRectangle(0, 0, kW, kH, f == 0 ? Color{100, 100, 100, 255} : WHITE);  // quiet, then glowing
             EndTextureMode();
         }
         if (f != 3 && f != 4) {
             BeginTextureMode(s.rt);
             ClearBackground(BLACK);
             DrawTextureRec(s.other.texture, {0, 0, static_cast<float>(kW), -static_cast<float>(kH)}, {0, 0}, WHITE);
             mover(f);
             EndTextureMode();
         }
         show(s.rt, s.glow);
     },
     kTexelOnly, [](int f) { return f != 3 && f != 4; }},
    {"a shader that whitens a dark red right of x = 600",
     [](xscene &s, int f) {
         inworld(s, f, [] {
             DrawRectangle(560, 100, 80, 30, Color{130, 20, 20, 255});  // 1200 of its pixels lie right of 600
         });
     },
     kTexelOnly, [](int) { return true; }, kRedPastX600},
    {"a shader that whitens one mixed colour",
     [](xscene &s, int f) {
         inworld(s, f, [] { DrawRectangle(100, 100, 74, 50, Color{100, 50, 0, 255}); });
     },
     kTexelOnly, [](int) { return true; }, kOneMixedColour},
    {"a shader that outlines white shapes",
     [](xscene &s, int f) {
         inworld(s, f, [] {
             DrawRectangle(200, 150, 120, 60, WHITE);
             DrawRectangle(420, 40, 30, 200, Color{40, 40, 40, 255});
         });
     },
     kTexelOnly, [](int) { return true; }, kOutline},
};

constexpr int kFrames = 10;

// The screen after each frame of case `c`, passes kept or drawn as they come.
std::vector<std::vector<unsigned char>> play(const xcase &c, bool keep) {
    xscene s = makeScene(c.inner, c.pass);
    std::vector<std::vector<unsigned char>> frames;
    for (int f = 0; f < kFrames; f++) {
        rlsdl::keepPasses(keep && c.kept(f));
        BeginDrawing();
        c.frame(s, f);
        std::vector<unsigned char> px = readframebuffer(0, kW, kH);
        EndDrawing();
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the screen has no alpha of its own
        frames.push_back(std::move(px));
    }
    dropScene(s);
    rlsdl::keepPasses(true);
    return frames;
}

// The frames kept that differ from those drawn whole, and where the first
// of them first differs; empty when none does.
std::string differences(const std::vector<std::vector<unsigned char>> &kept,
                        const std::vector<std::vector<unsigned char>> &whole) {
    std::string frames, first;
    for (size_t f = 0; f < kept.size(); f++) {
        const std::vector<unsigned char> &a = kept[f], &b = whole[f];
        if (a == b) continue;
        frames += " " + std::to_string(f);
        long n = 0;
        for (size_t i = 0; i < a.size(); i += 4) {
            if (a[i] == b[i] && a[i + 1] == b[i + 1] && a[i + 2] == b[i + 2]) continue;
            if (n++ == 0 && first.empty())
                first = "; first at (" + std::to_string(i / 4 % kW) + ", " + std::to_string(i / 4 / kW) + "): " +
                        std::to_string(a[i]) + "," + std::to_string(a[i + 1]) + "," + std::to_string(a[i + 2]) +
                        " kept, " + std::to_string(b[i]) + "," + std::to_string(b[i + 1]) + "," +
                        std::to_string(b[i + 2]) + " whole";
        }
        frames += " (" + std::to_string(n) + " pixels)";
    }
    return frames.empty() ? "" : "frames" + frames + first;
}

struct KeptCases : RealWindow {};

}  // namespace

// The last kept frame of each case is written as kept_case_NN.png beside the
// test binary, to look at.
TEST_F(KeptCases, EveryFrameLooksAsIfEachPassWereDrawnWhole) {
    for (size_t i = 0; i < std::size(kCases); i++) {
        const xcase &c = kCases[i];
        const auto whole = play(c, false);
        const auto kept = play(c, true);
        EXPECT_EQ(differences(kept, whole), "") << c.name;
        char name[32];
        std::snprintf(name, sizeof name, "kept_case_%02zu.png", i);
        stbi_write_png(name, kW, kH, 4, kept.back().data(), kW * 4);
    }
}

// This driver never gives a program's name to another; others give it to
// the next program made. Its calls that make and delete programs are stood
// in for here: a program deleted is set aside, and the next one made is that
// one, emptied of its shaders, under the same name.
std::vector<GLuint> g_setAside;
PFNGLCREATEPROGRAMPROC g_createProgram = nullptr;
PFNGLDELETEPROGRAMPROC g_deleteProgram = nullptr;

GLuint EPOXY_CALLSPEC createGivingBack() {
    if (g_setAside.empty()) return g_createProgram();
    const GLuint p = g_setAside.back();
    g_setAside.pop_back();
    GLuint shaders[8];
    GLsizei n = 0;
    glGetAttachedShaders(p, 8, &n, shaders);
    for (GLsizei i = 0; i < n; i++) glDetachShader(p, shaders[i]);
    return p;
}

void EPOXY_CALLSPEC deleteSettingAside(GLuint p) { g_setAside.push_back(p); }

struct xnamesGivenBack {
    xnamesGivenBack() {
        // Called once, so that the pointers hold the driver's own functions
        // and not libepoxy's first-call resolvers, which would put them back.
        UnloadShader(LoadShaderFromMemory(nullptr, kTexelOnly.c_str()));
        g_createProgram = epoxy_glCreateProgram;
        g_deleteProgram = epoxy_glDeleteProgram;
        epoxy_glCreateProgram = createGivingBack;
        epoxy_glDeleteProgram = deleteSettingAside;
    }
    ~xnamesGivenBack() {
        epoxy_glCreateProgram = g_createProgram;
        epoxy_glDeleteProgram = g_deleteProgram;
        for (GLuint p : g_setAside) glDeleteProgram(p);
        g_setAside.clear();
    }
};

// A shader unloaded while its draws are kept, and another loaded under the
// same name: the kept draws are not taken for the new shader's.
TEST_F(KeptCases, AShaderWhoseNameComesBackIsANewShader) {
    const xnamesGivenBack givenBack;
    auto play = [](bool keep) {
        rlsdl::keepPasses(keep);
        xscene s = makeScene(kGreenHalf);
        bool reused = true;
        std::vector<std::vector<unsigned char>> frames;
        for (int f = 0; f < kFrames; f++) {
            if (f == 5) {
                const unsigned int old = s.inner.id;
                UnloadShader(s.inner);
                s.inner = LoadShaderFromMemory(nullptr, kTexelOnly.c_str());
                reused = s.inner.id == old;
            }
            BeginDrawing();
            ClearBackground(BLACK);
            BeginTextureMode(s.rt);
            ClearBackground(BLACK);
            BeginShaderMode(s.inner);
            DrawRectangle(0, 0, kW, kH / 2, WHITE);
            EndShaderMode();
            mover(f);
            EndTextureMode();
            show(s.rt, s.glow);
            std::vector<unsigned char> px = readframebuffer(0, kW, kH);
            EndDrawing();
            for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
            frames.push_back(std::move(px));
        }
        dropScene(s);
        rlsdl::keepPasses(true);
        EXPECT_TRUE(reused) << "the stand-in did not give the name back";
        return frames;
    };
    const auto whole = play(false);
    const auto kept = play(true);
    EXPECT_EQ(differences(kept, whole), "");
}
