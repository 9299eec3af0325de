// The HUD on the real backend at 1280x720 and 1920x1080, three scenes each,
// kept as PNGs: the play HUD (status rows with one under the cursor, hearts
// with shrimp cells, part-full mana, quick slots with counts and a cooling
// item, weapon slots with special badges, a two-column artifact column with a
// depleted entry, the banner, a full sidebar and the minimap); a boss fight
// (boss banner with pips, the saving icon, "paused"); and the slots with the
// character screen open, a quick slot hovered.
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
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "ui/hud.h"

namespace {

// The floors and walls under the HUD, so the picture has its room.
void drawroom() {
    for (const xtile &f : levels[0].floors)
        if (CheckCollisionRecs(f.rec, drawRec)) DrawTexturePro(imgs, floortile, f.rec, {0, 0}, 0, Fade(f.color, f.fade));
    for (const xtile &w : levels[0].walls)
        if (CheckCollisionRecs(w.rec, drawRec)) DrawTexturePro(imgs, walltile, w.rec, {0, 0}, 0, Fade(w.color, w.fade));
}

xitm itemrow(const std::string &nm, int64_t n) {
    for (const xitm &it : itmlist)
        if (it.nm == nm) {
            xitm c = it;
            c.numof = n;
            return c;
        }
    ADD_FAILURE() << "no item row " << nm;
    return {};
}

void setscreen(int w, int h) {
    scrW = w;
    scrH = h;
    scrWF32 = static_cast<float>(w);
    scrHF32 = static_cast<float>(h);
    scrW32 = w;
    scrH32 = h;
    makesizeclass();
}

// The hero's possessions every scene shows.
void fillslots() {
    pl.quik[0] = itemrow("soda", 3);
    pl.quik[1] = itemrow("steroids", 1);
    pl.quik[1].coolT = fps * 4;
    pl.quik[2] = itemrow("bomb", 12);
    pl.wp1 = weap[3];
    pl.wp1.spec1 = 2;
    pl.wp1.spec2 = 5;
    pl.wp2 = weap[5];
    pl.wp2.spec1 = 7;
    pl.art.clear();
    const char *const arts[] = {"dice", "brain", "eyeball", "sunglasses", "dumbbell", "ring of vine", "magicians hat"};
    for (int k = 0; k < 24; k++) pl.art.push_back(itemrow(arts[k % 7], k % 3 + 1));
    pl.art[2].off = true;
}

// Five frames of the screen-space and overlay passes into a target of the
// screen's size; the last one is written as name.png and returned.
// The middle of the second status row, where the column starts this frame.
Vector2 secondrow() {
    const float S = byclass(32, 64, 64, 96);
    float y = sideY;
    if (med) y -= 32;
    if (xxl) y += 64;
    return {scrWF32 - 1.25f * S + S / 2, y + S + 8 + S / 2};
}

// cursor {-1, -1} follows the second status row.
std::vector<unsigned char> drawscene(const std::string &name, int w, int h, Vector2 cursor) {
    RenderTexture2D target = LoadRenderTexture(w, h);
    std::vector<unsigned char> px;
    for (int f = 0; f < 5; f++) {
        frames++;
        cursorV2 = cursor.x < 0 ? secondrow() : cursor;
        BeginDrawing();
        BeginTextureMode(target);
        ClearBackground(BLACK);
        BeginMode2D(cam2);
        drawroom();
        EndMode2D();
        drawnocam();
        drawnoRender();
        EndTextureMode();
        if (f == 4) px = readframebuffer(target.id, w, h);
        EndDrawing();
    }
    keeppng(std::string(name) + ".png", px, w, h);
    UnloadRenderTexture(target);
    return px;
}

// Pixels brighter than dark grey along row y between x0 and x1.
long litrow(const std::vector<unsigned char> &px, int w, int y, int x0, int x1) {
    long lit = 0;
    for (int x = x0; x < x1; x++) {
        const unsigned char *c = &px[(static_cast<size_t>(y) * w + x) * 4];
        lit += c[0] + c[1] + c[2] > 60;
    }
    return lit;
}

}  // namespace

TEST(HudFrame, PlayBossAndCharacterScreenScenesAtTwoSizes) {
    startGame();
    for (const auto &[w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(w);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        intro = false;
        pause_ = false;
        charscr = false;
        bosson = false;
        setscreen(w, h);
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
        tvT = 0;
        toptx = "a wooden chest";
        toptxT = 1000;
        saveT = 0;
        // A long stay in the level: the sidebar keeps only the newest lines.
        msg.clear();
        admsg("", WHITE);
        for (int i = 1; i <= 500; i++) admsg("message number " + std::to_string(i), i % 2 ? WHITE : GOLD);
        levMins = 5;
        levSecs = 7;
        for (size_t i = 0; i < levels[0].inf.size(); i += 2) levels[0].inf[i].vis = true;
        fillslots();

        // The play HUD, the second status row under the cursor.
        auto px = drawscene("hud_play_" + size, w, h, {-1, -1});
        const float a = byclass(32, 56, 56, 128);
        EXPECT_GT(litrow(px, w, static_cast<int>(h - 1.25f * a + a / 2), 0, static_cast<int>(3 * a)), 10)
            << "quick slot icons";
        EXPECT_GT(litrow(px, w, static_cast<int>(h - 1.25f * a + a / 2), w - static_cast<int>(3 * a), w), 10)
            << "weapon slot icons";

        // A boss fight: the banner with pips, the saving icon, paused by the television.
        bosson = true;
        boss.nm = "spinna";
        boss.hpmax = 60;
        xenm copy;
        copy.hpmax = 60;
        copy.hp = 35;
        levels[0].enm.insert(levels[0].enm.begin(), copy);
        saveT = fps * 2;
        tvT = fps * 3;
        px = drawscene("hud_boss_" + size, w, h, {static_cast<float>(w) / 2, static_cast<float>(h) / 2});
        bosson = false;
        tvT = 0;
        saveT = 0;

        // The slots with the character screen open, the first quick slot hovered.
        charscr = true;
        pause_ = true;
        px = drawscene("hud_charscr_" + size, w, h, {a / 4 + a / 2, h - 1.25f * a + a / 2});
        charscr = false;
        pause_ = false;
    }
    stopGame();
}
