// The apothecary, the weapon shed and the book of unlock things drawn by the
// real game on the real backend (SDL's offscreen driver), each with stock,
// a hovered cell and a notice, kept as PNGs for a look.
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "readback.h"
#include "camp/camp.h"
#include "camp/shops.h"
#include "content/content.h"
#include "items/items.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

long keep(const char *name) {
    return countlit(keeptarget(name));
}

void run(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

// The stick cursor stands still on a screen point: the mouse never moves here.
void cursorat(Vector2 screen) {
    mouseoff = true;
    mouseoffpos = GetMousePosition();
    gameCursor = screen;
}

xitm stack(const std::string &nm, int64_t n) {
    for (const xitm &row : itmlist)
        if (row.nm == nm) {
            xitm it = row;
            it.numof = n;
            return it;
        }
    ADD_FAILURE() << nm;
    return xitm{};
}

}  // namespace

TEST(ShopFrames, ApothecaryShedAndBook) {
    startGame();
    // Straight into the camp, as choosing an empty slot leaves the game.
    intro = startScreen = false;
    baseon = true;
    switchmusic(2);
    run(40);
    ASSERT_TRUE(baseon);
    const long whole = static_cast<long>(scrW32) * scrH32;
    storeItm.assign(storeItm.size(), xitm{});
    pl.invn.assign(pl.invn.size(), xitm{});
    const char *const kinds[] = {"amethyst mushroom", "zircon mushroom", "topaz mushroom", "rubelite mushroom",
                                 "jade mushroom",     "larimar mushroom", "scroll paper",   "scroll ink"};
    for (size_t k = 0; k < 8; k++) storeItm[k] = stack(kinds[k], 10 + 7 * static_cast<int64_t>(k));
    pl.invn[0] = stack("topaz mushroom", 3);

    // The apothecary with a hovered potion and a notice.
    makebgpix();
    makePotionList();
    makeScrollList();
    apothercaryon = true;
    apothTxt = "created hp potion full";
    storetxT = fps;
    const float left = cnt.x - 15 * (b2 + 8) / 2 - b;
    cursorat(GetWorldToScreen2D({left + 3 * (b3 + 24) + b3 / 2, b3 + b4 + b3 / 2}, camStrucs));
    run(3);
    EXPECT_GT(keep("shops_apothecary.png"), whole / 4);
    apothercaryon = false;

    // The weapon shed: a level-1 weapon selected, lead enough, bronze short,
    // a level-6 and a level-5 weapon with their bonus markers.
    storeItm[10] = stack("lead", 20);
    storeItm[11] = stack("bronze", 12);
    pl.invn[1] = stack("platinum", 50);
    pl.wp1 = weap[1];
    pl.wp2 = weap[4];
    pl.wp2.level = 6;
    pl.wp2.spec1 = 3;
    pl.wp2.spec2 = 9;
    pl.weaps.assign(2, xweap{});
    pl.weaps[1] = weap[7];
    pl.weaps[1].level = 5;
    pl.weaps[1].spec1 = 2;
    selnumWeap = 0;
    weapUpgTXT = "+3 dmg +crate fireworks +double xp";
    storetxT = 0;
    storetxT3 = fps;
    makebgpix();
    weaponshedon = true;
    cursorat(GetWorldToScreen2D({cnt.x, 3 * b4 + tx6 + 20 + 24}, camStrucs));
    run(3);
    EXPECT_GT(keep("shops_weaponshed.png"), whole / 4);
    weaponshedon = false;

    // The book: 150 xp and a cook book, a hovered affordable kind.
    pl.xp = 150;
    pl.invn[2] = stack("cook book", 1);
    makebgpix();
    bookon = true;
    const float p = (scrHF32 - b2) / 9;
    size_t unlocked = 0;
    for (const xitm &row : itmlist) unlocked += !row.nocrate && row.unlok;
    size_t k = unlocked;  // the first locked kind's cell, then the hat's
    for (const xitm &row : itmlist) {
        if (row.nocrate || row.unlok) continue;
        if (row.nm == "magicians hat") break;
        k++;
    }
    const float L = scrWF32 / 2 - 7 * p;
    const float T = (xl || xxl) ? 128.0f : lrg ? 96.0f : 64.0f;
    cursorat({L + static_cast<float>(k % 14) * p + p / 2 - 6, T + static_cast<float>(k / 14) * p + p / 2 - 6});
    run(3);
    EXPECT_GT(keep("shops_book.png"), whole / 20);
    bookon = false;
    stopGame();
}
