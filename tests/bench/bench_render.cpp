// Draws N rotated, tinted sprites from a small atlas per frame, first
// through our layer and then through SDL_Renderer, and prints frames per
// second for both, their ratio and our draw calls per frame. Each frame ends
// by reading a pixel back, so the time covers the rendering itself.
//
//   SDL_VIDEODRIVER=offscreen ./bench_render [width height [sprites]]
#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "raylib.h"
#include "sdl/rl_sdl.h"

namespace {

// The three sprite counts measured; not const because a third argument replaces all three with one
// count.
int kCounts[] = {1000, 10000, 50000};
// The atlas is a 64x64 texture split into a 2x2 grid of 32-pixel cells, so a sprite's cell runs
// from 0 to 3.
constexpr int kAtlas = 64, kCell = 32;

// angle is the starting rotation in degrees and spin the degrees added each frame, from -3 to 3;
// cell picks the atlas quarter.
struct Sprite {
    float x, y, angle, spin;
    int cell;
    Color tint;
};

// Cell is row*2+column; odd cells hold a disc of radius under 14 (196 is 14 squared) and even
// cells a square out to 12 pixels from the centre, with alpha 0 elsewhere so blending shows the
// shape.
std::vector<unsigned char> atlasPixels() {
    std::vector<unsigned char> px(kAtlas * kAtlas * 4);
    for (int y = 0; y < kAtlas; y++)
        for (int x = 0; x < kAtlas; x++) {
            unsigned char *p = &px[(y * kAtlas + x) * 4];
            // lx and ly run from -16 to 15 within each cell, centring the shapes.
            int cell = (y / kCell) * 2 + x / kCell, lx = x % kCell - 16, ly = y % kCell - 16;
            bool inside = cell % 2 ? (lx * lx + ly * ly < 196) : (std::abs(lx) < 13 && std::abs(ly) < 13);
            // Each cell gets its own red and green, e.g. cell 3 gives red 240 and green 105; blue
            // stripes with x.
            p[0] = static_cast<unsigned char>(120 + cell * 40);
            p[1] = static_cast<unsigned char>(255 - cell * 50);
            p[2] = static_cast<unsigned char>(80 + (x * 4) % 160);
            p[3] = inside ? 255 : 0;
        }
    return px;
}

// The generator starts from a fixed seed, so every run and both contenders draw the same sprites.
std::vector<Sprite> scene(int n, int w, int h) {
    std::vector<Sprite> s(n);
    unsigned int seed = 12345;
    auto next = [&](int m) {
        // next(m) takes the bits above the lowest 8 and reduces them modulo m, giving 0 to m-1.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned int>(m));
    };
    for (auto &sp : s) {
        // Tint channels fall in 155 to 254 with alpha 255.
        sp = {static_cast<float>(next(w)), static_cast<float>(next(h)), static_cast<float>(next(360)),
              static_cast<float>(next(7) - 3), next(4),
              Color{static_cast<unsigned char>(155 + next(100)), static_cast<unsigned char>(155 + next(100)),
                    static_cast<unsigned char>(155 + next(100)), 255}};
    }
    return s;
}

double now() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }

// Frames per second, each contender measured in alternating rounds so that
// other load on the machine hits both alike.
struct Timing {
    int frames = 0;
    double seconds = 0;
    // Gives 0 rather than dividing when no time was measured.
    double fps() const { return seconds > 0 ? frames / seconds : 0; }
};
template <typename DrawFrame>
void round(Timing &t, DrawFrame drawFrame) {
    drawFrame(t.frames);  // warm-up, not counted
    int frames = 0;
    double start = now(), end = start;
    // A round lasts at least 3 frames and at least 0.4 seconds, whichever ends later.
    while (frames < 3 || end - start < 0.4) {
        drawFrame(t.frames + frames);
        frames++;
        end = now();
    }
    t.frames += frames;
    t.seconds += end - start;
}

}  // namespace

int main(int argc, char **argv) {
    // Width and height are read only when both are given; a lone width is ignored.
    int w = argc > 2 ? std::atoi(argv[1]) : 1920, h = argc > 2 ? std::atoi(argv[2]) : 1080;
    if (argc > 3)  // one sprite count instead of the three, e.g. to profile
        for (int &c : kCounts) c = std::atoi(argv[3]);
    std::vector<unsigned char> pixels = atlasPixels();

    SetTraceLogLevel(LOG_WARNING);
    InitWindow(w, h, "bench");
    if (!IsWindowReady()) return 1;
    // Kept so the layer's context can be made current again after SDL_Renderer takes over.
    SDL_Window *ourWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext ourContext = SDL_GL_GetCurrentContext();
    Texture2D atlas = LoadTextureFromImage(Image{pixels.data(), kAtlas, kAtlas, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8});

    SDL_Window *window = SDL_CreateWindow("SDL_Renderer", 0, 0, w, h, SDL_WINDOW_SHOWN);  // a hidden one skips drawing
    SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Falls back to any renderer when no accelerated one can be created.
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "no SDL_Renderer: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    int outW = 0, outH = 0;
    // The output size can differ from the requested window size, so it is printed beside it.
    SDL_GetRendererOutputSize(renderer, &outW, &outH);
    SDL_Texture *tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kAtlas, kAtlas);
    SDL_UpdateTexture(tex, nullptr, pixels.data(), kAtlas * 4);
    // Blending makes the transparent cell corners drop out as they do in the layer.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);

    Timing ours[3], theirs[3];
    // Holds the draw calls of the last layer frame of the final round for each count.
    int calls[3] = {};
    for (int i = 0; i < 3; i++) {
        std::vector<Sprite> sprites = scene(kCounts[i], w, h);
        auto layerFrame = [&](int frame) {
            BeginDrawing();
            ClearBackground(BLACK);
            for (const Sprite &s : sprites) {
                Rectangle src{static_cast<float>(s.cell % 2 * kCell), static_cast<float>(s.cell / 2 * kCell),
                              kCell, kCell};
                // The origin of {16, 16} rotates about the sprite's centre and places that centre
                // at x, y, which the SDL path matches by subtracting 16.
                DrawTexturePro(atlas, src, {s.x, s.y, kCell, kCell}, {16, 16}, s.angle + s.spin * frame, s.tint);
            }
            // Flushing first makes the read below wait for every sprite to be drawn.
            rlsdl::flushBatch();
            unsigned char px[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
            EndDrawing();
        };
        auto sdlFrame = [&](int frame) {
            SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
            SDL_RenderClear(renderer);
            for (const Sprite &s : sprites) {
                SDL_Rect src{s.cell % 2 * kCell, s.cell / 2 * kCell, kCell, kCell};
                SDL_FRect dst{s.x - 16, s.y - 16, kCell, kCell};
                SDL_FPoint centre{16, 16};
                SDL_SetTextureColorMod(tex, s.tint.r, s.tint.g, s.tint.b);
                SDL_RenderCopyExF(renderer, tex, &src, &dst, s.angle + s.spin * frame, &centre, SDL_FLIP_NONE);
            }
            SDL_Rect one{0, h - 1, 1, 1};  // the same bottom-left pixel as above
            unsigned char px[4];
            SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, px, 4);
            SDL_RenderPresent(renderer);
        };
        // Four alternating rounds per count, each contender's totals summed across them.
        for (int r = 0; r < 4; r++) {
            SDL_GL_MakeCurrent(ourWindow, ourContext);  // SDL_Renderer switches to its own context
            round(ours[i], layerFrame);
            calls[i] = rlsdl::drawCallsLastFrame();
            round(theirs[i], sdlFrame);
        }
    }
    SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    // The layer's context must be current again before its texture is unloaded and its window
    // closed.
    SDL_GL_MakeCurrent(ourWindow, ourContext);
    UnloadTexture(atlas);
    CloseWindow();

    std::printf("bench_render %dx%d (SDL_Renderer output %dx%d, backend \"%s\")\n", w, h, outW, outH, info.name);
    std::printf("%8s %12s %12s %8s %18s\n", "sprites", "layer fps", "SDL fps", "ratio", "layer draws/frame");
    for (int i = 0; i < 3; i++)
        std::printf("%8d %12.1f %12.1f %8.2f %18d\n", kCounts[i], ours[i].fps(), theirs[i].fps(),
                    ours[i].fps() / theirs[i].fps(), calls[i]);
    return 0;
}
