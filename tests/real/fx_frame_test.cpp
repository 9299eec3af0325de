// Every kind of effect drawn by the two effect loops on the real backend at
// 1920x1080, laid out on a grid over a plain floor and read back from the
// render texture: fx_ground.png, fx_blasts.png, fx_areas.png and
// fx_puffs.png, kept for a look.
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
#include "items/artifacts.h"
#include "items/timers.h"
#include "level/level.h"
#include "raylib.h"
#include "sdl/rl_sdl.h"
#include "shell/anim.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

// The size the suite forces on the screen variables, the render texture and the readback; cell
// also divides it by the zoom to get the view in world units.
constexpr int kW = 1920, kH = 1080;

// A square of side s centred on c: c = (100, 50) and s = 20 give {90, 40, 20, 20}.
Rectangle sq(Vector2 c, float s) { return {c.x - s / 2, c.y - s / 2, s, s}; }

// Makes an effect whose draw rectangle and crec are both `rec`, centred on it, at full fade. A row
// of -1 leaves `img` empty for the caller to fill from splat or etc.
xfx made(const std::string &nm, Rectangle rec, int64_t row) {
    xfx f;
    f.nm = nm;
    f.rec = rec;
    f.crec = rec;
    f.cnt = {rec.x + rec.width / 2, rec.y + rec.height / 2};
    if (row >= 0) f.img = anm[static_cast<size_t>(row)].rec;
    // The image rectangle comes from the anm row, but its x is replaced by that row's X.
    if (row >= 0) f.img.x = anm[static_cast<size_t>(row)].X;
    f.fade = 1;
    return f;
}

// The centre of cell k of a cols x rows grid over the view.
Vector2 cell(int k, int cols, int rows) {
    // At zoom 0.8 the view is 2400 x 1350 world units. Cell k sits in column k % cols and row k /
    // cols. For k = 7 on a 5 x 2 grid that is column 2 and row 1, so x = target.x and y = target.y
    // + H / 4.
    const float W = kW / cam2.zoom, H = kH / cam2.zoom;
    const float x = cam2.target.x - W / 2 + W * (static_cast<float>(k % cols) + 0.5f) / static_cast<float>(cols);
    const float y = cam2.target.y - H / 2 + H * (static_cast<float>(k / cols) + 0.5f) / static_cast<float>(rows);
    return {x, y};
}

// One started game serves every test in the suite. SetUpTestSuite pins the screen at 1920x1080 and
// builds a level from seed 9. It clears the first level's enemies, gives the hero 1000 hp, and
// sets six timers to fps * 60.
struct FxFrame : ::testing::Test {
    static void SetUpTestSuite() {
        startGame();
        intro = false;
        pause_ = false;
        scrW = kW;
        scrH = kH;
        scrWF32 = kW;
        scrHF32 = kH;
        makesizeclass();
        seedrand(9);
        makelevel();
        levels[0].enm.clear();
        pl.hp = pl.hpmax = 1000;
        teslaT = frisbeeT = quailT = beetrootT = purplerainT = cloakT = fps * 60;
    }
    static void TearDownTestSuite() { stopGame(); }

    // Draws `n` frames of both loops over a plain floor and
    // keeps the last as a PNG; returns the share of lit pixels.
    // The view on the hero at the given zoom, set before laying out a grid.
    static void aim(float zoom) {
        // Each test starts from an empty effect list. The hero is put at the screen's centre. cell
        // reads cam2, so aim must run before any grid is laid out.
        fx.clear();
        cam2.target = pl.cnt;
        cam2.offset = {kW / 2.0f, kH / 2.0f};
        cam2.zoom = zoom;
    }

    // Each frame bumps `frames`, so the animated strips advance across the n frames. Only the last
    // frame is read back, and it is read from the texture before EndDrawing.
    static double shoot(const char *file, int n) {
        const float zoom = cam2.zoom;
        RenderTexture2D target = LoadRenderTexture(kW, kH);
        std::vector<unsigned char> px;
        const float W = kW / zoom, H = kH / zoom;
        for (int f = 0; f < n; f++) {
            frames++;
            BeginDrawing();
            BeginTextureMode(target);
            ClearBackground(BLACK);
            BeginMode2D(cam2);
            // Floor tiles of side b start one tile before the view's edge and run one tile past
            // it, so no edge is left bare at any zoom.
            for (float x = cam2.target.x - W / 2 - b; x < cam2.target.x + W / 2 + b; x += b)
                for (float y = cam2.target.y - H / 2 - b; y < cam2.target.y + H / 2 + b; y += b)
                    DrawTexturePro(imgs, floortile, {x, y, b, b}, {0, 0}, 0, Fade(DARKGRAY, 0.8f));
            // Both loops are skipped when there is no effect to draw.
            if (!fx.empty()) drawgroundfx();
            if (!fx.empty()) drawupperfx();
            EndMode2D();
            EndTextureMode();
            if (f == n - 1) px = readframebuffer(target.id, kW, kH);
            EndDrawing();
        }
        keeppng(file, px, kW, kH);
        UnloadRenderTexture(target);
        // Counts pixels lit above 120 and divides by the frame's area. The tests' 0.02 threshold
        // means about 41,472 of the 2,073,600 pixels.
        return static_cast<double>(countlit(px, 120)) / (kW * kH);
    }
};

}  // namespace

// On a 5 x 2 grid at zoom 1.25, cells 0–3 take four puddles with splat images, 4–6 take three
// strips, and 7–9 take two eggs and a bomb. All are marked `below`, so they go through the ground
// loop.
TEST_F(FxFrame, GroundEffectsAndABombWithItsSpark) {
    aim(1.25f);
    const char *puddles[] = {"toxic", "hotsoup", "icecream", "frenchfries"};
    const float sides[] = {b4, b8, b5, b7};
    // Puddle k takes splat image k and its own side from `sides`.
    for (int k = 0; k < 4; k++) {
        xfx f = made(puddles[k], sq(cell(k, 5, 2), sides[k]), -1);
        f.img = splat[static_cast<size_t>(k)];
        f.below = true;
        f.fade = 0.9f;
        fx.push_back(f);
    }
    const int64_t rows[] = {203, 98, 117};
    const char *strips[] = {"sludgegeyser", "flamingoflame", "mrfrisbeenear"};
    for (int k = 0; k < 3; k++) {
        xfx f = made(strips[k], sq(cell(4 + k, 5, 2), k == 2 ? b6 : b3), rows[k]);
        f.below = true;
        f.T = fps * 3;
        f.fade = 0.8f;
        fx.push_back(f);
    }
    const char *eggs[] = {"birdegg", "chickenEgg", "bomb"};
    const size_t imgrows[] = {153, 130, 123};
    for (int k = 0; k < 3; k++) {
        // The bomb, k == 2, is drawn at b2 and the two eggs at b.
        xfx f = made(eggs[k], sq(cell(7 + k, 5, 2), k == 2 ? b2 : b), -1);
        f.img = etc[imgrows[k]];
        f.below = true;
        f.T = fps * 3;
        fx.push_back(f);
    }
    EXPECT_GT(shoot("fx_ground.png", 10), 0.02);
}

// Six blasts fill a 3 x 2 grid at zoom 0.8, each with T = fps and six frames drawn.
TEST_F(FxFrame, EachExplosion) {
    aim(0.8f);
    const char *blasts[] = {"bombExplode", "gascanExplode", "balloonexplode",
                            "landmineExplod", "beetrootExplode", "chickenExplode"};
    const int64_t rows[] = {106, 57, 57, 57, 95, 104};
    const float sides[] = {b10 + b4, b7, b8, b7, b4, b10};
    for (int k = 0; k < 6; k++) {
        xfx f = made(blasts[k], sq(cell(k, 3, 2), sides[k]), rows[k]);
        f.T = fps;
        fx.push_back(f);
    }
    EXPECT_GT(shoot("fx_blasts.png", 6), 0.02);
}

// Twelve effects fill a 4 x 3 grid; k moves one cell after each push.
TEST_F(FxFrame, AreaEffectsRainSparksCrystalAndIceBurst) {
    aim(0.8f);
    int k = 0;
    const Rectangle hero = {0, 0, b, b2};
    // A hero-sized b x b2 rectangle on cell k, grown by `grow` on every side. grow = b gives 3b x
    // (b2 + 2b).
    auto around = [&](float grow) {
        const Vector2 c = cell(k, 4, 3);
        return Rectangle{c.x - hero.width / 2 - grow, c.y - hero.height / 2 - grow, hero.width + 2 * grow,
                         hero.height + 2 * grow};
    };
    fx.push_back(made("belt", around(b3), 94));
    k++;
    fx.push_back(made("tesla", around(b5 / 2), 91));
    k++;
    fx.push_back(made("frisbee", around(b), 93));
    fx.back().dirX = 2;
    fx.back().spd = 5;
    k++;
    fx.push_back(made("tornado", around(b), 90));
    fx.back().dirY = 1;
    fx.back().spd = 3;
    k++;
    fx.push_back(made("shockwave", around(b4), 99));
    k++;
    {
        // Five landing points sit b2 apart, with j - 2 running from -2 to 2, placed b2 below the
        // cell centre. Each start point in v22 lies b6 + j * b2 above its landing point, so each
        // falls from a different height.
        xfx f = made("beetroot", {}, -1);
        f.img = etc[104];
        for (int j = 0; j < 5; j++) {
            const Vector2 land{cell(k, 4, 3).x + static_cast<float>(j - 2) * b2, cell(k, 4, 3).y + b2};
            f.v2.push_back(land);
            f.v22.push_back({land.x, land.y - b6 - static_cast<float>(j) * b2});
            f.recs2.push_back(sq(land, b4));
            f.onoff.push_back(false);
        }
        fx.push_back(f);
    }
    k++;
    fx.push_back(made("ringoffire", sq(cell(k, 4, 3), b2), 202));
    k++;
    {
        xfx f = made("purplerain", {}, 92);
        for (int j = 0; j < 12; j++) {
            // The scatter is spread by modulo: (j * 37) % 9 - 4 stays in -4..4. For j = 1 that is
            // 37 % 9 - 4 = -3, so dx = -1.5b.
            const float dx = static_cast<float>((j * 37) % 9 - 4) * b / 2;
            const float dy = static_cast<float>((j * 53) % 7 - 3) * b / 2;
            f.recs2.push_back(sq({cell(k, 4, 3).x + dx, cell(k, 4, 3).y + dy}, b2));
        }
        fx.push_back(f);
    }
    k++;
    {
        xfx f = made("cloaksparks", {}, 96);
        for (int j = 0; j < 10; j++) {
            // Offsets stay in -3..3 and -2..2 tiles. Each crec is a b/3 square inset by b/3 into
            // its spark's square.
            const float dx = static_cast<float>((j * 29) % 7 - 3) * b;
            const float dy = static_cast<float>((j * 31) % 5 - 2) * b;
            const Rectangle s = sq({cell(k, 4, 3).x + dx, cell(k, 4, 3).y + dy}, b);
            f.recs2.push_back(s);
            f.crecs.push_back({s.x + b / 3, s.y + b / 3, b / 3, b / 3});
        }
        fx.push_back(f);
    }
    k++;
    {
        xfx f = made("icecrystal", sq(cell(k, 4, 3), b3), -1);
        f.img = etc[201];
        fx.push_back(f);
    }
    k++;
    fx.push_back(made("icemanchange", around(b), 109));
    k++;
    fx.push_back(made("fryingShock", around(b2), 178));
    EXPECT_GT(shoot("fx_areas.png", 12), 0.02);
}

// On a 7 x 4 grid at zoom 0.6, the 26 table rows take cells 0–25. The enemy burst takes cell 26
// and the blood takes cell 27, filling all 28 cells.
TEST_F(FxFrame, EndPuffsStripsBurstsAndBossDeaths) {
    aim(0.6f);
    struct Row {
        const char *nm;
        int64_t row;
        float side;
    };
    const Row rows[] = {
        {"redWeapEnd", 179, b2},   {"greenWeapEnd", 179, b2}, {"brownWeapEnd", 179, b2}, {"blueWeapEnd", 179, b2},
        {"orangeWeapEnd", 179, b2}, {"greyWeapEnd", 179, b2}, {"pinkWeapEnd", 179, b2},  {"yellowWeapEnd", 179, b2},
        {"summonitem", 108, b3},   {"weaponcrate", 181, b4},  {"thorns", 89, b5},        {"scrollfx", 186, b4},
        {"switchfx", 180, b4},     {"potionfx", 188, b4},     {"frogexit", 82, b2},      {"beartrap", 87, b4},
        {"icedthfx", 189, b7},     {"frisbeedthfx", 190, b9}, {"spinnadthfx", 191, b7},  {"spzmandthfx", 192, b7},
        {"pyrodthfx", 193, b9},    {"zombodthfx", 194, b7},   {"battydthfx", 195, b7},   {"musheedthfx", 196, b7},
        {"rollodthfx", 197, b6},   {"pineapple", 179, 2.5f * b},
    };
    int k = 0;
    for (const Row &r : rows) fx.push_back(made(r.nm, sq(cell(k++, 7, 4), r.side), r.row));
    xfx burst = made("enm", sq(cell(k, 7, 4), b), -1);
    burst.T = fps;
    // 48 circles share the burst's centre. Their radii are 4..15, dirX is in -5..5 and dirY is in
    // -4..4.
    for (int j = 0; j < 48; j++) {
        xcirc c;
        c.cnt = cell(k, 7, 4);
        c.rad = static_cast<float>(4 + j % 12);
        c.col = ranRed();
        c.fd = 0.8f;
        c.dirX = static_cast<float>((j * 7) % 11 - 5);
        c.dirY = static_cast<float>((j * 5) % 9 - 4);
        burst.circs.push_back(c);
    }
    fx.push_back(burst);
    k++;
    xfx blood = made("plblood", sq(cell(k, 7, 4), b3), -1);
    // The blood uses splat image 2 in a random red at fade 0.8.
    blood.img = splat[2];
    blood.col = ranRed();
    blood.fade = 0.8f;
    fx.push_back(blood);
    EXPECT_GT(shoot("fx_puffs.png", 8), 0.02);
}
