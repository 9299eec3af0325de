// The character screen on the real backend at 1280x720 and 1920x1080: the
// backpack's 18 usable and 9 locked cells, the weapon row with its badges and
// locked cells, the buttons, the hint lines, the stats box and an open item
// menu (charscr_<w>x<h>.png), then a spare weapon's information panel with its
// special texts (charscr_info_<w>x<h>.png).
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "readback.h"
#include "content/content.h"
#include "content/hero.h"
#include "items/items.h"
#include "raylib.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/charscr.h"
#include "ui/ui.h"

namespace {

void setscreen(int w, int h) {
    scrW = w;
    scrH = h;
    scrW32 = w;
    scrH32 = h;
    scrWF32 = static_cast<float>(w);
    scrHF32 = static_cast<float>(h);
    cnt = {scrWF32 / 2, scrHF32 / 2};
    optionsRec = {cnt.x - b10, 0, 2 * b10, 2 * scrHF32};
    makesizeclass();
    makecameras();
    makebgpix();
}

xitm stackof(size_t row, int64_t n) {
    xitm it = itmlist.at(row);
    it.numof = n;
    return it;
}

// A backpack part full, two spare weapons with badges, two locked cells.
void fillhero() {
    pl.invn.assign(18, xitm{});
    pl.invn[0] = stackof(2, 3);
    pl.invn[1] = stackof(43, 27);
    pl.invn[2] = stackof(5, 1);
    pl.invn[4] = stackof(8, 2);
    pl.invn[9] = stackof(11, 12);
    pl.invn[10] = stackof(60, 1);
    pl.weapmax = 4;
    pl.weaps = {weap.at(3), weap.at(5)};
    pl.weaps[0].spec1 = 1;
    pl.weaps[0].spec2 = 5;
    pl.weaps[1].spec2 = 3;
    stats.per = 2;
    stats.crit = 1;
    stats.dex = 3;
    stats.int_ = 1;
    stats.luk = 4;
    stats.str = 2;
}

std::vector<unsigned char> drawframe(int w, int h, RenderTexture2D &target) {
    std::vector<unsigned char> px;
    for (int f = 0; f < 3; f++) {
        frames++;
        BeginDrawing();
        BeginTextureMode(target);
        ClearBackground(BLACK);
        drawnocam();
        drawnoRender();
        EndTextureMode();
        if (f == 2) px = readframebuffer(target.id, w, h);
        EndDrawing();
    }
    return px;
}

long countnear(const std::vector<unsigned char> &px, int w, int x0, int x1, int y, Color c) {
    long n = 0;
    for (int x = x0; x < x1; x++) {
        const unsigned char *p = &px[(static_cast<size_t>(y) * w + x) * 4];
        n += std::abs(p[0] - c.r) + std::abs(p[1] - c.g) + std::abs(p[2] - c.b) < 60;
    }
    return n;
}

}  // namespace

TEST(CharScreenFrame, BackpackWeaponsMenuAndInformationPanel) {
    for (const auto &[w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(w));
        startGame();
        intro = false;
        setscreen(w, h);
        fillhero();
        charscr = true;
        pause_ = true;
        const xcharlayout L = makecharlayout();
        ASSERT_EQ(L.invnCells.size(), 18u);
        ASSERT_EQ(L.lockCells.size(), 9u);
        ASSERT_EQ(L.weapCells.size(), 2u);
        ASSERT_EQ(L.weapLocks.size(), 2u);

        // The cursor on backpack cell 9, its item menu open beside cell 2.
        cursorV2 = GetWorldToScreen2D({L.invnCells[9].x + 20, L.invnCells[9].y + 20}, camInven);
        openitemmenu(2, L.invnCells[2]);
        sethints(pl.invn[9].nm, pl.invn[9].des);
        RenderTexture2D target = LoadRenderTexture(w, h);
        const std::vector<unsigned char> px = drawframe(w, h, target);
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        stbi_write_png((std::string(FRAME_DIR) + "/charscr_" + size + ".png").c_str(), w, h, 4, px.data(), w * 4);
        // The stats box's orange outline crosses the panel.
        const Vector2 statsTop = GetWorldToScreen2D({L.stats.x, L.stats.y + 1}, camInven);
        const int sy = std::clamp(static_cast<int>(statsTop.y), 0, h - 1);
        EXPECT_GT(countnear(px, w, w / 2 - 100, w / 2 + 100, sy, ORANGE), 100) << "row " << sy;

        // A spare weapon's information panel.
        inMenuOn = false;
        invenInfo = true;
        weapInfon = true;
        infoSlot = 0;
        invInfoT = fps;
        const std::vector<unsigned char> info = drawframe(w, h, target);
        stbi_write_png((std::string(FRAME_DIR) + "/charscr_info_" + size + ".png").c_str(), w, h, 4, info.data(),
                       w * 4);
        EXPECT_TRUE(invenInfo);
        UnloadRenderTexture(target);
        stopGame();
    }
}
