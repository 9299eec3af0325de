// A level with the play HUD and the overlay on the real backend at 1920x1080:
// status rows (one under the cursor), hearts with shrimp cells, part-full
// mana, the top banner, a full sidebar and the minimap, kept as hud_frame.png.
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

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
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "ui/hud.h"

namespace {

constexpr int kW = 1920, kH = 1080;

std::vector<unsigned char> readTarget(const RenderTexture2D &t) {
    rlsdl::flushBatch();
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glBindFramebuffer(GL_FRAMEBUFFER, t.id);
    std::vector<unsigned char> raw(static_cast<size_t>(kW) * kH * 4), px(raw.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    for (int y = 0; y < kH; y++)  // GL's first row is the bottom one
        std::copy_n(&raw[static_cast<size_t>(kH - 1 - y) * kW * 4], kW * 4, &px[static_cast<size_t>(y) * kW * 4]);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
    return px;
}

// The floors and walls under the HUD, so the picture has its room.
void drawroom() {
    for (const xtile &f : levels[0].floors)
        if (CheckCollisionRecs(f.rec, drawRec)) DrawTexturePro(imgs, floortile, f.rec, {0, 0}, 0, Fade(f.color, f.fade));
    for (const xtile &w : levels[0].walls)
        if (CheckCollisionRecs(w.rec, drawRec)) DrawTexturePro(imgs, walltile, w.rec, {0, 0}, 0, Fade(w.color, w.fade));
}

}  // namespace

TEST(HudFrame, PlayHudSidebarAndMinimapAt1920x1080) {
    startGame();
    intro = false;
    pause_ = false;
    scrW = kW;
    scrH = kH;
    scrWF32 = kW;
    scrHF32 = kH;
    scrW32 = kW;
    scrH32 = kH;
    makesizeclass();
    seedrand(4);
    makelevel();
    ASSERT_FALSE(levels[0].recs.empty());
    pl.cnt = levels[0].inf.empty() ? cnt : levels[0].inf[0].cnt;
    cams();
    pl.hpmax = 8;
    pl.hp = 5;
    pl.manamax = 5;
    pl.mana = 2;
    shrimpnum = 2;
    sodaT = fps * 12;
    slugT = fps * 40;
    pl.armorT = 59;
    watchT = fps * 7;
    toptx = "a wooden chest";
    toptxT = 1000;
    saveT = 0;
    for (int i = 1; i <= 12; i++) admsg("message number " + std::to_string(i), i % 2 ? WHITE : GOLD);
    levMins = 5;
    levSecs = 7;
    for (size_t i = 0; i < levels[0].inf.size(); i += 2) levels[0].inf[i].vis = true;

    RenderTexture2D target = LoadRenderTexture(kW, kH);
    std::vector<unsigned char> px;
    for (int f = 0; f < 5; f++) {
        frames++;
        // The second status row is under the cursor.
        cursorV2 = {kW - 1.25f * 64 + 20, sideY + 72 + 20};
        BeginDrawing();
        BeginTextureMode(target);
        ClearBackground(BLACK);
        BeginMode2D(cam2);
        drawroom();
        EndMode2D();
        drawnocam();
        drawnoRender();
        EndTextureMode();
        if (f == 4) px = readTarget(target);
        EndDrawing();
    }
    const std::string out = std::string(FRAME_DIR) + "/hud_frame.png";
    stbi_write_png(out.c_str(), kW, kH, 4, px.data(), kW * 4);
    // The hearts row at the bottom centre is drawn.
    long lit = 0;
    for (int x = kW / 2 - 200; x < kW / 2 + 200; x++) {
        const unsigned char *c = &px[(static_cast<size_t>(kH - 40) * kW + x) * 4];
        lit += c[0] + c[1] + c[2] > 60;
    }
    EXPECT_GT(lit, 50);
    UnloadRenderTexture(target);
    stopGame();
}
