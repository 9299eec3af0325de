// A render texture drawn over the whole screen through a shader is drawn in
// parts: a plain copy where the shader cannot change anything, the shader
// elsewhere, when the shader says in its source how far it is quiet. For
// shaders of every kind the screen must come out as if the shader had been
// drawn over all of it, frame after frame, while the picture changes; and a
// shader's word is taken only in the one shape it is given in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "readback.h"
#include "real_window.h"
#include "sdl/rl_sdl.h"

namespace {

// Brightens near texels above a threshold, as the game's bloom does, but
// says nothing of it, as none of the shaders here says anything: each is
// drawn whole.
const std::string kNearGlow = std::string(kHead) + R"(
uniform float gain;
vec3 bright(vec2 uv) { vec3 c = texture(texture0, uv).rgb; return c * step(0.5, max(c.r, max(c.g, c.b))); }
void main() {
    vec2 px = 1.0 / vec2(textureSize(texture0, 0));
    vec4 s = texture(texture0, fragTexCoord);
    vec3 g = bright(fragTexCoord + vec2(3.0, 0.0) * px) + bright(fragTexCoord - vec2(0.0, 3.0) * px);
    finalColor = vec4(min(s.rgb + g * 0.3 * gain, vec3(1.0)), s.a) * colDiffuse * fragColor;
}
)";
// Reaches nine texels across.
const std::string kFarGlow = std::string(kHead) + R"(
void main() {
    vec2 px = 1.0 / vec2(textureSize(texture0, 0));
    vec4 s = texture(texture0, fragTexCoord);
    vec3 g = texture(texture0, fragTexCoord + vec2(9.0, 0.0) * px).rgb;
    finalColor = vec4(min(s.rgb + g * step(0.5, g.g) * 0.3, vec3(1.0)), s.a) * colDiffuse * fragColor;
}
)";
// Darkens toward the edges: every pixel changes.
const std::string kVignette = std::string(kHead) + R"(
void main() {
    vec4 s = texture(texture0, fragTexCoord);
    float d = length(fragTexCoord - vec2(0.5));
    finalColor = vec4(s.rgb * (1.0 - d * 0.5), s.a) * colDiffuse * fragColor;
}
)";
// Darkens only the right of a wide screen.
const std::string kRightEdge = std::string(kHead) + R"(
void main() {
    vec4 s = texture(texture0, fragTexCoord);
    finalColor = vec4(gl_FragCoord.x > 600.0 ? s.rgb * 0.5 : s.rgb, s.a) * colDiffuse * fragColor;
}
)";
// Shows its texture coordinates themselves, where cut quads round them
// differently.
const std::string kCoordinates = std::string(kHead) + R"(
void main() {
    vec4 s = texture(texture0, fragTexCoord);
    finalColor = vec4(s.rgb + fract(fragTexCoord.xyx * 97.3) * 0.2, s.a) * colDiffuse * fragColor;
}
)";
// Makes every texel opaque, where the plain copy keeps its alpha.
const std::string kOpaque = std::string(kHead) + R"(
void main() { finalColor = vec4(texture(texture0, fragTexCoord).rgb, 1.0) * colDiffuse * fragColor; }
)";

struct Composite : RealWindow {};

// One frame: `draw` draws into `rt`, which is shown through `shader` over the
// whole screen; the screen as read back, its alpha made opaque (the screen
// has no alpha of its own).
template <class F>
std::vector<unsigned char> showframe(RenderTexture2D rt, Shader shader, F draw) {
    BeginDrawing();
    ClearBackground(BLACK);
    BeginTextureMode(rt);
    draw();
    EndTextureMode();
    BeginShaderMode(shader);
    DrawTextureRec(rt.texture, {0, 0, static_cast<float>(RealWindow::kW), -static_cast<float>(RealWindow::kH)}, {0, 0}, WHITE);
    EndShaderMode();
    std::vector<unsigned char> px = readframebuffer(0, RealWindow::kW, RealWindow::kH);
    EndDrawing();
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return px;
}

// Frame f of a scene that changes every frame: bright and dark shapes, a
// translucent panel, text, drawn into `rt` and shown through `shader`.
std::vector<unsigned char> drawframe(RenderTexture2D rt, Shader shader, int f) {
    return showframe(rt, shader, [f] {
        ClearBackground(BLACK);
        DrawRectangle(20, 20, 200, 120, Color{60, 50, 40, 255});
        DrawRectangle(40 + f * 7, 60, 30, 30, Color{250, 240, 90, 255});
        DrawCircle(400, 200 + f * 3, 25, Color{90, 200, 250, 200});
        DrawRectangle(300, 40, 320, 60, Fade(WHITE, 0.3f));
        DrawText("glow", 480 + f, 300, 20, WHITE);
        DrawRectangle(610, 100, 20, 200, Color{200, 60, 60, 255});
    });
}

}  // namespace

TEST_F(Composite, EveryShaderLooksAsIfDrawnOverTheWholeScreen) {
    struct xcase {
        const char *name;
        Shader shader;
    };
    const xcase cases[] = {
        {"game bloom", LoadShader(nullptr, GAME_DIR "/shaders/bloom.fs")},
        {"small bloom", LoadShader(nullptr, GAME_DIR "/shaders/bloom_sml.fs")},
        {"near glow", LoadShaderFromMemory(nullptr, kNearGlow.c_str())},
        {"far glow", LoadShaderFromMemory(nullptr, kFarGlow.c_str())},
        {"vignette", LoadShaderFromMemory(nullptr, kVignette.c_str())},
        {"right edge", LoadShaderFromMemory(nullptr, kRightEdge.c_str())},
        {"opaque", LoadShaderFromMemory(nullptr, kOpaque.c_str())},
        {"no shader", Shader{}},
        {"coordinates", LoadShaderFromMemory(nullptr, kCoordinates.c_str())},
    };
    RenderTexture2D rt = LoadRenderTexture(kW, kH);
    for (const xcase &c : cases) {
        const int gainAt = GetShaderLocation(c.shader, "gain");
        for (int f = 0; f < 6; f++) {
            // The near glow's gain goes off and on: what was found of it
            // with one value does not hold for the other.
            const float gain = f % 2 ? 1.0f : 0.0f;
            if (gainAt >= 0) SetShaderValue(c.shader, gainAt, &gain, SHADER_UNIFORM_FLOAT);
            rlsdl::keepPasses(false);
            const std::vector<unsigned char> whole = drawframe(rt, c.shader, f);
            rlsdl::keepPasses(true);
            const std::vector<unsigned char> parts = drawframe(rt, c.shader, f);
            EXPECT_TRUE(whole == parts) << c.name << ", frame " << f;
        }
    }
    UnloadRenderTexture(rt);
    for (const xcase &c : cases) UnloadShader(c.shader);
}

// A black quad is left out of a kept pass only where it changes nothing: over
// pixels still opaque black from the clear, with texels either opaque or
// clear. Over another clear colour, over something drawn, or with partly
// transparent texels (which take the target's alpha down), it is drawn.
TEST_F(Composite, BlackUnderLayersGoOnlyWhereTheyChangeNothing) {
    // 4x4 texels: the left half opaque white, the right half a quarter
    // transparent, or all opaque.
    auto picture = [](bool partial) {
        std::vector<unsigned char> px(4 * 4 * 4, 255);
        for (int y = 0; y < 4; y++)
            for (int x = 2; x < 4 && partial; x++) px[(y * 4 + x) * 4 + 3] = 64;
        return LoadTextureFromImage(Image{px.data(), 4, 4, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8});
    };
    const Texture2D opaque = picture(false), partial = picture(true);
    struct xcase {
        const char *name;
        Color clear;
        Texture2D tile;
        bool under;  // something drawn first where the black goes
    };
    const xcase cases[] = {
        {"black clear", BLACK, opaque, false},
        {"blue clear", BLUE, opaque, false},
        {"clear black, half alpha", Color{0, 0, 0, 128}, opaque, false},
        {"partly transparent texels", BLACK, partial, false},
        {"over a drawn square", BLACK, opaque, true},
    };
    RenderTexture2D rt = LoadRenderTexture(64, 64);
    for (const xcase &c : cases) {
        std::vector<unsigned char> seen[2];
        for (int keep = 0; keep < 2; keep++) {
            rlsdl::keepPasses(keep == 1);
            BeginDrawing();
            BeginTextureMode(rt);
            ClearBackground(c.clear);
            if (c.under) DrawRectangle(20, 20, 10, 10, RED);
            DrawTexturePro(c.tile, {0, 0, 4, 4}, {10, 10, 40, 40}, {0, 0}, 0, BLACK);
            DrawTexturePro(c.tile, {0, 0, 4, 4}, {10, 10, 40, 40}, {0, 0}, 0, Fade(WHITE, 0.1f));
            EndTextureMode();
            seen[keep] = readframebuffer(rt.id, 64, 64);
            EndDrawing();
        }
        EXPECT_TRUE(seen[0] == seen[1]) << c.name;
    }
    rlsdl::keepPasses(true);
    UnloadRenderTexture(rt);
    UnloadTexture(opaque);
    UnloadTexture(partial);
}

// The game's two blooms, each of which says how far it is quiet.
const char *const kBlooms[] = {GAME_DIR "/shaders/bloom.fs", GAME_DIR "/shaders/bloom_sml.fs"};

// Over a still picture the full-screen pass keeps its last picture and draws
// again only where the shader's reach takes in something that changed: a
// bright square moving across the edges of the cells it is kept in lights
// its neighbours too, and every frame must match the frame drawn whole.
TEST_F(Composite, TheKeptPictureIsDrawnAgainWhereverAChangeReaches) {
    for (const char *file : kBlooms) {
        const Shader bloom = LoadShader(nullptr, file);
        RenderTexture2D rt = LoadRenderTexture(kW, kH);
        auto play = [&](bool keep) {
            rlsdl::keepPasses(keep);
            std::vector<std::vector<unsigned char>> frames;
            for (int f = 0; f < 24; f++)
                frames.push_back(showframe(rt, bloom, [f] {
                    ClearBackground(BLACK);
                    DrawRectangle(0, 200, kW, 160, Color{230, 230, 200, 255});  // bright and still
                    DrawRectangle(40, 40, 300, 100, Color{70, 60, 50, 255});
                    DrawRectangle(20 + f * 3, 90 + (f % 3), 4, 4, WHITE);  // crosses a cell edge every few frames
                }));
            return frames;
        };
        const int start = rlsdl::keptPictureFrames();
        const auto kept = play(true);
        EXPECT_GT(rlsdl::keptPictureFrames(), start) << file << " was never kept";
        const auto whole = play(false);
        for (size_t f = 0; f < kept.size(); f++) EXPECT_TRUE(kept[f] == whole[f]) << file << ", frame " << f;
        rlsdl::keepPasses(true);
        UnloadRenderTexture(rt);
        UnloadShader(bloom);
    }
}

// A picture that changed all over, then came to rest, is kept again: the
// pass goes back to drawing only what changes.
TEST_F(Composite, AFrameThatChangedAllOverIsKeptOnceItRests) {
    for (const char *file : kBlooms) {
        const Shader bloom = LoadShader(nullptr, file);
        RenderTexture2D rt = LoadRenderTexture(kW, kH);
        auto frame = [&](Color ground) {
            return showframe(rt, bloom, [ground] {
                ClearBackground(ground);
                DrawRectangle(0, 200, kW, 160, Color{230, 230, 200, 255});
            });
        };
        rlsdl::keepPasses(true);
        const int start = rlsdl::keptPictureFrames();
        for (int f = 0; f < 10; f++) frame(Color{20, 30, 40, 255});
        const int restingA = rlsdl::keptPictureFrames();
        frame(Color{60, 20, 20, 255});  // every pixel changes
        const int changed = rlsdl::keptPictureFrames();
        std::vector<unsigned char> last;
        for (int f = 0; f < 10; f++) last = frame(Color{60, 20, 20, 255});
        const int restingB = rlsdl::keptPictureFrames();
        EXPECT_GT(restingA - start, 0) << file;
        EXPECT_GE(restingB - changed, 8) << file << ": the kept picture was not used again after the change";

        rlsdl::keepPasses(false);
        const std::vector<unsigned char> whole = frame(Color{60, 20, 20, 255});
        EXPECT_TRUE(last == whole) << file;
        rlsdl::keepPasses(true);
        UnloadRenderTexture(rt);
        UnloadShader(bloom);
    }
}

// A shader that whitens one dark colour, (100, 50, 0), under each way of
// saying it is quiet at that brightness, which is untrue: where the word is
// taken, the colour is copied plain and the frame differs from the one drawn
// whole; in any other shape, or once it cannot speak for the shader, it is
// not taken.
TEST_F(Composite, AShaderIsTakenAtItsWordOnlyInTheShapeItIsGiven) {
    const std::string body = R"(
void main() {
    vec4 s = texture(texture0, fragTexCoord);
    bool brown = all(lessThan(abs(s.rgb * 255.0 - vec3(100.0, 50.0, 0.0)), vec3(0.5)));
    finalColor = (brown ? vec4(1.0) : s) * colDiffuse * fragColor;
}
)";
    // Does what the layer's own stage does, but the word cannot know that.
    const char *vertex = R"(#version 330
in vec3 vertexPosition; in vec2 vertexTexCoord; in vec4 vertexColor;
uniform mat4 mvp;
out vec2 fragTexCoord; out vec4 fragColor;
void main() { fragTexCoord = vertexTexCoord; fragColor = vertexColor; gl_Position = mvp * vec4(vertexPosition, 1.0); }
)";
    struct xcase {
        const char *name;
        std::string words;  // before the body
        bool taken;
        const char *vertex = nullptr;
        bool uniformSet = false;
    };
    const xcase cases[] = {
        {"as it should be", "// quiet: at most 140 within 4\n", true},
        {"with tabs and a carriage return", "\t//\tquiet:\tat most 140\twithin 4\r\n", true},
        {"a word more", "// quiet: at most 140 within 4 texels\n", false},
        {"a word fewer", "// quiet: at most 140\n", false},
        {"a threshold past 255", "// quiet: at most 256 within 4\n", false},
        {"a negative threshold", "// quiet: at most -1 within 4\n", false},
        {"a threshold not whole", "// quiet: at most 140.0 within 4\n", false},
        {"a reach past the neighbouring cells", "// quiet: at most 140 within 33\n", false},
        {"said twice", "// quiet: at most 140 within 4\n// quiet: at most 140 within 4\n", false},
        {"said in a block comment", "/* an old word:\n// quiet: at most 140 within 4\n*/\n", false},
        {"said after code", "float unused; // quiet: at most 140 within 4\n", false},
        {"with a vertex stage of its own", "// quiet: at most 140 within 4\n", false, vertex},
        {"with a uniform set since", "// quiet: at most 140 within 4\n", false, nullptr, true},
    };
    RenderTexture2D rt = LoadRenderTexture(kW, kH);
    for (const xcase &c : cases) {
        const std::string fragment = std::string(kHead) + c.words + body;
        const Shader shader = LoadShaderFromMemory(c.vertex, fragment.c_str());
        ASSERT_NE(shader.id, LoadShaderFromMemory(nullptr, nullptr).id) << c.name << ": did not compile";
        if (c.uniformSet) {
            const float white[4] = {1, 1, 1, 1};
            SetShaderValue(shader, GetShaderLocation(shader, "colDiffuse"), white, SHADER_UNIFORM_VEC4);
        }
        int differ = 0;
        for (int f = 0; f < 4; f++) {
            auto draw = [f] {
                ClearBackground(BLACK);
                DrawRectangle(100, 100, 74, 50, Color{100, 50, 0, 255});
                DrawRectangle(300 + f * 5, 200, 20, 20, WHITE);
            };
            rlsdl::keepPasses(false);
            const std::vector<unsigned char> whole = showframe(rt, shader, draw);
            rlsdl::keepPasses(true);
            differ += showframe(rt, shader, draw) != whole;
        }
        EXPECT_EQ(differ > 0, c.taken) << c.name << ": " << differ << " of 4 frames differ";
        UnloadShader(shader);
    }
    UnloadRenderTexture(rt);
}
