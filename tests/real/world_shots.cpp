// Pictures of the world pass through the real backend, offscreen: a built
// level at its start and beside its stairs, at 1280x720 and 1920x1080 with
// the bloom shader, written as PNGs for a developer to look at; then the draw
// calls per frame and the frame time at 1920x1080.
//   cd build/game && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ../tests/real/world_shots [out folder]
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "combat/collision.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "level/level.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"
#include "resize.h"

namespace {

// The render target's picture (the world and the HUD, before the bloom).
void writetarget(const std::string &path) {
    rlsdl::flushBatch();
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glBindFramebuffer(GL_FRAMEBUFFER, renderTarget.id);
    const int w = renderTarget.texture.width, h = renderTarget.texture.height;
    std::vector<unsigned char> raw(static_cast<size_t>(w) * h * 4), px(raw.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    for (int y = 0; y < h; y++)
        std::copy_n(&raw[static_cast<size_t>(h - 1 - y) * w * 4], w * 4, &px[static_cast<size_t>(y) * w * 4]);
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
    stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4);
}

// The frame as shown, bloom included: the render target once more through
// the shader, into a picture of its own (the offscreen display is smaller
// than the sizes pictured here).
void writescreen(const std::string &path) {
    const int w = renderTarget.texture.width, h = renderTarget.texture.height;
    RenderTexture2D shown = LoadRenderTexture(w, h);
    BeginTextureMode(shown);
    ClearBackground(BLACK);
    BeginShaderMode(shader);
    const Texture2D &t = renderTarget.texture;
    DrawTextureRec(t, {0, 0, static_cast<float>(t.width), -static_cast<float>(t.height)}, {0, 0}, WHITE);
    EndShaderMode();
    EndTextureMode();
    RenderTexture2D keep = renderTarget;
    renderTarget = shown;
    writetarget(path);
    renderTarget = keep;
    UnloadRenderTexture(shown);
}

void hero(Vector2 p) {
    pl.cnt = p;
    upplayerrec();
    cams();
}

// A copy of the first prop of kind nm, moved to a free block near p.
void bring(const std::string &nm, Vector2 p, float dx, float dy) {
    for (size_t k = 0; k < levels[0].etc.size(); k++) {
        if (levels[0].etc[k].nm != nm) continue;
        xtile t = levels[0].etc[k];
        const float ox = p.x + dx - t.rec.x, oy = p.y + dy - t.rec.y;
        t.rec.x += ox;
        t.rec.y += oy;
        t.rec2.x += ox;
        t.rec2.y += oy;
        t.cnt = makecnt(t.rec);
        if (!checkRecWalls(t.rec)) return;
        levels[0].etc.push_back(t);
        return;
    }
}

}  // namespace

int main(int argc, char **argv) {
    const std::string out = argc > 1 ? std::string(argv[1]) + "/" : "";
    startGame();
    const int sizes[][2] = {{1280, 720}, {1920, 1080}};
    for (const auto &s : sizes) {
        resizegame(s[0], s[1]);
        intro = startScreen = false;
        pause_ = false;
        seedrand(20261214);
        levNumDis = 0;
        hero(cnt);
        makelevel();
        hero(cnt);
        for (int f = 0; f < 3; f++) runFrame();
        const std::string tag = std::to_string(s[0]) + "x" + std::to_string(s[1]);
        writetarget(out + "world_start_" + tag + ".png");
        writescreen(out + "world_start_bloom_" + tag + ".png");
        // Beside the stairs, with water and both traps brought into view.
        Vector2 st = cnt;
        for (const xtile &t : levels[0].etc)
            if (t.nm == "stairs") st = makecnt(t.rec);
        hero({st.x - b2, st.y});
        bring("water", st, -b4, -b3);
        bring("flametrap", st, b2, -b3);
        bring("spiketrap", st, b2, b2);
        for (int f = 0; f < 3; f++) runFrame();
        writetarget(out + "world_stairs_" + tag + ".png");
        writescreen(out + "world_stairs_bloom_" + tag + ".png");
        std::printf("%s: wrote the start and the stairs\n", tag.c_str());
    }
    // The frame at 1920x1080 with bloom, uncapped, back at the level's start.
    SetTargetFPS(0);
    hero(cnt);
    const int n = 300;
    int calls = 0, most = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (int f = 0; f < n; f++) {
        runFrame();
        calls += rlsdl::drawCallsLastFrame();
        most = std::max(most, rlsdl::drawCallsLastFrame());
    }
    const double sec = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("1920x1080 with bloom: %.2f ms a frame, %.1f draw calls a frame (most %d)\n", 1000 * sec / n,
                static_cast<double>(calls) / n, most);
    stopGame();
    return 0;
}
