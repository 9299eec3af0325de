// A built level's enemies and the hero drawn through the enemy pass and the
// hero's step on the real backend at 1920x1080, read back from the render
// texture and kept as enemy_hero_frame.png for a look.
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "readback.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "raylib.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/hero_needs.h"
#include "world/passes.h"

namespace {

constexpr int kW = 1920, kH = 1080;

// The enemies whose rectangles a view centred on c shows.
int64_t enemiesseen(Vector2 c) {
    const Rectangle view = {c.x - kW / 2.0f / cam2.zoom, c.y - kH / 2.0f / cam2.zoom, kW / cam2.zoom, kH / cam2.zoom};
    int64_t n = 0;
    for (const xenm &e : levels[0].enm) n += CheckCollisionRecs(e.rec, view);
    return n;
}

// The floors and walls under the passes, so the picture has its room.
void drawroom() {
    for (const xtile &f : levels[0].floors)
        if (CheckCollisionRecs(f.rec, drawRec)) DrawTexturePro(imgs, floortile, f.rec, {0, 0}, 0, Fade(f.color, f.fade));
    for (const xtile &w : levels[0].walls)
        if (CheckCollisionRecs(w.rec, drawRec)) DrawTexturePro(imgs, walltile, w.rec, {0, 0}, 0, Fade(w.color, w.fade));
}

}  // namespace

TEST(EnemyHeroFrame, LevelEnemiesAndHeroAt1920x1080) {
    startGame();
    intro = false;
    pause_ = false;
    // The window is the offscreen display's size; the picture is drawn at
    // 1920x1080 with that screen's size class and camera.
    scrW = kW;
    scrH = kH;
    scrWF32 = kW;
    scrHF32 = kH;
    makesizeclass();
    seedrand(4);
    for (int k = 0; k < 4; k++) makelevel();  // a later level has more kinds
    ASSERT_FALSE(levels[0].enm.empty());
    // The hero stands a block beside the enemy with the most company in view.
    Vector2 best = levels[0].enm[0].cnt;
    for (const xenm &e : levels[0].enm)
        if (enemiesseen(e.cnt) > enemiesseen(best)) best = e.cnt;
    pl.cnt = {best.x + b2, best.y};
    upplayerrec();
    cams();
    ASSERT_GE(enemiesseen(pl.cnt), 3);
    // What the hero's step shows: two stars, two cups, the aura; one enemy
    // hit, one burning and poisoned.
    ninjanum = teanum = 2;
    lightbulbnum = 2;
    pl.hp = pl.hpmax = 1000;
    levels[0].enm[0].burnT = levels[0].enm[0].poisonT = 1000;

    RenderTexture2D target = LoadRenderTexture(kW, kH);
    std::vector<unsigned char> px;
    for (int f = 0; f < 40; f++) {
        frames++;
        cams();
        BeginDrawing();
        BeginTextureMode(target);
        ClearBackground(BLACK);
        BeginMode2D(cam2);
        drawroom();
        drawlightbulb();
        drawenemypass();
        drawhero();
        EndMode2D();
        EndTextureMode();
        if (f == 39) px = readframebuffer(target.id, kW, kH);
        EndDrawing();
    }
    const std::string out = std::string(FRAME_DIR) + "/enemy_hero_frame.png";
    stbi_write_png(out.c_str(), kW, kH, 4, px.data(), kW * 4);
    long lit = 0;
    for (size_t i = 0; i < px.size(); i += 4) lit += (px[i] + px[i + 1] + px[i + 2]) > 30;
    EXPECT_GT(lit, kW * kH / 10) << "the frame is nearly blank";
    // The hero sits at the picture's centre and is drawn there.
    const unsigned char *c = &px[(static_cast<size_t>(kH / 2) * kW + kW / 2) * 4];
    EXPECT_GT(c[0] + c[1] + c[2], 30);
    UnloadRenderTexture(target);
    stopGame();
}
