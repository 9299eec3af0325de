// The rest of the world pass on the real backend at 1920x1080: crates (one
// flashing), a bear trap and a blinking mine as the hero's artifacts lay them,
// the teleporter pad with its digit, both turrets, a gas cloud, a spiked
// moving wall, switches up and down, boss 9 with its trail and hit flicker,
// both pets, floor items and weapons and an open chest with its slot strip,
// read back from the render texture and kept as world_rest_frame.png for a
// look.
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/yard.h"
#include "readback.h"
#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "raylib.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

constexpr int kW = 1920, kH = 1080;

// A hall of w x h blocks around the world centre, ringed by walls.
x1scr hall(int w, int h) {
    x1scr lev = makeyard(w, h);
    return lev;
}

// Block coordinates from the world centre.
float X(float bx) { return cnt.x + bx * b; }
float Y(float by) { return cnt.y + by * b; }

xtile prop(const char *nm, Rectangle img, Rectangle rec) {
    xtile t = makeblock(rec.x, rec.y);
    t.nm = nm;
    t.img = img;
    t.rec = rec;
    t.crec = rec;
    t.cnt = makecnt(rec);
    return t;
}

void furnish() {
    x1scr &lev = levels[0];
    // Crates: loot and scrap, the second just hit.
    for (int k = 0; k < 4; k++) {
        xtile c = prop("crate", etc[static_cast<size_t>(k + 1)], {X(-9 + 1.5f * k), Y(-4), b, b});
        c.hp = 3;
        c.solid = true;
        if (k == 1) c.hpT = 100000;
        lev.etc.push_back(c);
    }
    // The bear trap and the mine as the hero's artifacts lay them, where he
    // stood a moment ago.
    const Vector2 here = pl.cnt;
    pl.cnt = {X(-3) + (b + bq) / 2, Y(-4.5f) + (b + bq) / 2};
    upplayerrec();
    emitbeartrap();
    pl.cnt = {X(-1) + b / 4, Y(-4) + b / 4};
    upplayerrec();
    emitlandmine();
    pl.cnt = here;
    upplayerrec();
    xtile pad = prop("teleporter", anm[88].rec, {pl.cnt.x - 40, pl.cnt.y - 40, 80, 80});
    pad.crec = {pad.rec.x + pad.rec.width / 3, pad.rec.y, pad.rec.width / 3, pad.rec.height};
    lev.etc.push_back(pad);
    for (const auto &[nm, row, bx] : {std::tuple{"ladybugturret", 112, 3.0f}, std::tuple{"popcornturret", 122, 5.0f}}) {
        xtile t = prop(nm, etc[static_cast<size_t>(row)], {X(bx), Y(-4), bq3, bq3});
        t.moveT = fps;
        t.v2 = {t.cnt.x + b, t.cnt.y - b};
        lev.etc.push_back(t);
    }
    xtile up = prop("switch", etc[132], {X(-9), Y(3), b, b});
    up.numType = 1;
    up.T = fps * 3;
    xtile down = up;
    down.img = etc[135];
    down.rec.x = X(-7.5f);
    down.onoff = true;
    down.T = 100000;
    lev.etc.push_back(up);
    lev.etc.push_back(down);
    // A spiked wall on the right, moving up and down, its strips out.
    xtile w = makeblock(X(9), Y(-1));
    w.dirY = 0.5f;
    w.spikes = true;
    w.spikerecs.assign(4, Rectangle{w.rec.x + b / 4, w.rec.y + b / 4, b / 2, b / 2});
    lev.walls.push_back(w);
    // Floor items and weapons, bottom middle.
    const size_t rows[] = {2, 38, 104, 43};
    for (size_t k = 0; k < 4; k++) {
        xitm it = itmlist[rows[k]];
        it.numof = 1;
        it.cnt = {X(-1 + 1.2f * static_cast<float>(k)), Y(4)};
        it.rec = {it.cnt.x - it.rec.width / 2, it.cnt.y - it.rec.height / 2, it.rec.width, it.rec.height};
        lev.itm.push_back(it);
    }
    for (int64_t k : {3, 8}) {
        xweap wp = weap[static_cast<size_t>(k)];
        wp.weapListNum = k;
        wp.dropT = 100000;
        const Vector2 c{X(4 + 2 * static_cast<float>(k == 8)), Y(4)};
        wp.rec = {c.x - wp.rec.width / 2, c.y - wp.rec.height / 2, wp.rec.width, wp.rec.height};
        lev.weaps.push_back(wp);
    }
    // The chest just left of the hero, half full.
    xchst ch;
    ch.rec = {pl.cnt.x - 1.6f * b, pl.cnt.y - b / 2, b, b};
    ch.crec = ch.rec;
    ch.cnt = makecnt(ch.rec);
    ch.img = anm[4].rec;
    ch.slots = 6;
    ch.itm.resize(6);
    for (size_t k : {0u, 2u, 3u}) {
        ch.itm[k] = itmlist[5 + k];
        ch.itm[k].numof = 1;
    }
    lev.chst.push_back(ch);
    // The gas cloud, standing still.
    xweap g;
    g.nm = "poisongas";
    g.img = anm[76].rec;
    g.rec = {X(6.5f), Y(1), b2, b2};
    g.crec = g.rec;
    g.col = WHITE;
    g.fd = 1;
    g.T = 100000;
    g.rospd = 2;
    projPL.push_back(g);
    // The boss's hittable copy lives out of view; boss 9 was just hit.
    xenm hit;
    hit.hp = 10;
    hit.rec = {X(40), Y(40), b, b};
    hit.crec = hit.carec = hit.rec;
    hit.cnt = makecnt(hit.rec);
    hit.stat = true;
    lev.enm.push_back(hit);
    bossnum = 9;
    boss = xenm{};
    boss.img = anm[153].rec;
    boss.rec = {X(2.5f), Y(0.5f), b3, b3};
    boss.dirX = 3;
    boss.dirY = -1;
    boss.hpT = 100000;
    bosson = true;
    rollo = batty = true;
    rollocomp = xenm{};
    rollocomp.img = anm[153].rec;
    rollocomp.rec = {X(-5), Y(1), b, b};
    rollocomp.dirX = 2;
    rollocomp.dirY = 1;
    batcomp = xenm{};
    batcomp.img = anm[141].rec;
    batcomp.rec = {X(-7), Y(-1.5f), b, b};
}

}  // namespace

TEST(WorldRestFrame, PropsTurretsWallsSwitchesBossPetsPickupsAndChestAt1920x1080) {
    startGame();
    intro = startScreen = false;
    pause_ = baseon = false;
    scrW = kW;
    scrH = kH;
    scrWF32 = kW;
    scrHF32 = kH;
    makesizeclass();
    seedrand(6);
    makelevel();  // the level's floor and wall pictures
    levels[0] = hall(22, 12);
    projPL.clear();
    projEn.clear();
    fx.clear();
    pl.cnt = cnt;
    upplayerrec();
    pl.hp = pl.hpmax = 100000;
    pl.invn[0] = itmlist[104];
    pl.invn[0].numof = 2;
    cams();
    furnish();
    // The cursor on the chest's second slot.
    const xchst &ch = levels[0].chst[0];
    const float z = xxl ? bq3 : be5;
    cursorV2cam = {ch.cnt.x - 3 * (2 + z) + (2 + z) + z / 2, ch.crec.y + ch.crec.height + 4 + z / 2};

    RenderTexture2D target = LoadRenderTexture(kW, kH);
    std::vector<unsigned char> px;
    // Frame 55: the lid is open, the mine's light on, the pad shows "2".
    frames = 0;
    for (int f = 0; f < 55; f++) {
        frames++;
        BeginDrawing();
        BeginTextureMode(target);
        ClearBackground(BLACK);
        BeginMode2D(cam2);
        drawcam();
        EndMode2D();
        EndTextureMode();
        if (f == 54) px = readframebuffer(target.id, kW, kH);
        EndDrawing();
    }
    EXPECT_TRUE(inchest);
    EXPECT_TRUE(inchestslot);
    EXPECT_TRUE(levels[0].etc[5].onoff) << "the mine's light";
    EXPECT_GT(teleportPauseT, fps);
    const std::string out = std::string(FRAME_DIR) + "/world_rest_frame.png";
    stbi_write_png(out.c_str(), kW, kH, 4, px.data(), kW * 4);
    long lit = 0;
    for (size_t i = 0; i < px.size(); i += 4) lit += (px[i] + px[i + 1] + px[i + 2]) > 30;
    EXPECT_GT(lit, kW * kH / 10) << "the frame is nearly blank";
    UnloadRenderTexture(target);
    bosson = rollo = batty = false;
    stopGame();
}
