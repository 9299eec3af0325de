// The weapon shed screen: the ore stock, the carried weapons with one
// selected, and a priced row for every level above the selected weapon's.
#include <string>

#include "camp/camp.h"
#include "camp/life.h"
#include "camp/shops.h"
#include "content/content.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

// Timer for the notice that the shed's level is too low.
int32_t storetxT2;
// Timer for the upgrade-done notice.
int32_t storetxT3;

namespace {

// Weapon places 0 to 5 are scanned.
constexpr int64_t weapPlaces = 6;

// What the cell pass leaves for the caption and the rows.
struct xshedsel {
    // Empty name and level 0 when no shown cell is selected, which makes drawrows draw no rows.
    std::string nm;
    int64_t lev = 0;
};

// False for a place findweapplace has no weapon for, or one whose weapon has no name.
bool hasweapon(int64_t num) {
    const xweap *w = findweapplace(num);
    return w && !w->nm.empty();
}

void drawmarker(float x, float y) {
    // A black square with a white square inset 4 on each side.
    drawshopsprite(etc[181], {x, y, be7, be7}, BLACK);
    drawshopsprite(etc[181], {x + 4, y + 4, be7 - 8, be7 - 8}, WHITE);
}

// The cells of the places that hold a weapon, side by side with no gap for
// an empty place, each keeping its place number for the selection.
xshedsel drawweapcells() {
    int64_t n = 0;
    for (int64_t k = 0; k < weapPlaces; k++) n += hasweapon(k) ? 1 : 0;
    xshedsel sel;
    // Centres the row. Each cell takes b3 + 16, so three weapons start 1.5 cells left of cnt.x.
    float x = cnt.x - static_cast<float>(n) * (b3 + 16) / 2;
    const float y = 2 * b4;
    for (int64_t k = 0; k < weapPlaces; k++) {
        if (!hasweapon(k)) continue;
        const Rectangle inner{x + 8, y + 8, b3 - 16, b3 - 16};
        // A magenta backing offset 16 down.
        DrawRectangleRec({x, y + 16, b3 - 16, b3 - 16}, MAGENTA);
        DrawRectangleRec(inner, BLACK);
        if (k == selnumWeap) {
            const Color c = ranCol();
            DrawRectangleRec(inner, Fade(c, fadeblinkF));
        } else {
            if (CheckCollisionPointRec(cursorV2Strucs, {x, y, b3, b3})) {
                // A click changes selnumWeap before the check below, so sel already names the
                // clicked weapon in this same frame.
                if (inpL) selnumWeap = k;
                DrawRectangleRec(inner, Fade(GREEN, fadeblinkF));
            } else {
                DrawRectangleRec(inner, Fade(DARKGRAY, 0.5f));
            }
            DrawRectangleLinesEx(inner, 2, BLACK);
        }
        // findweapplace gives a weapon here, since hasweapon passed for k.
        const xweap &w = *findweapplace(k);
        drawshopsprite(w.img, {x - 12, y + 12, b3, b3}, shcol());
        drawshopsprite(w.img, {x, y, b3, b3}, WHITE);
        if (k == selnumWeap) {
            sel.nm = w.nm;
            sel.lev = w.level;
        }
        const float mx = x + b3 - (be7 - 4);
        const float my = y + b3 - 5 * be7 / 8;
        if (w.spec1 != 0) drawmarker(mx, my);
        // With both specials, the second marker moves left so the two do not overlap.
        if (w.spec2 != 0) drawmarker(w.spec1 != 0 ? mx - 9 * be7 / 12 : mx, my);
        x += 16 + b3;
    }
    return sel;
}

// A text centred on the panel's middle: white, black, then the top layer.
void drawrowtext(const std::string &t, int top, Color col) {
    // Three layers are offset up-left in turn: white, then black, then the given colour on top.
    const int left = shopint(cnt.x) - MeasureText(t.c_str(), tx4) / 2;
    DrawText(t.c_str(), left - 2, top + 2, tx4, WHITE);
    DrawText(t.c_str(), left - 1, top + 1, tx4, BLACK);
    DrawText(t.c_str(), left, top, tx4, col);
}

// Ore is tested before the shed's own level, so a short purse always hears
// about the ore; each notice silences the ones before it in showing order.
void clickrow(int64_t lev, int64_t held, int64_t levStruc) {
    // For example, clicking the level-4 row with less ore than findorecost(4) shows only the ore
    // notice, whatever the shed's level.
    if (held < findorecost(lev)) {
        PlaySound(audfx[43]);
        storetxT = 2 * fps;
        return;
    }
    if (levStruc >= findshedgate(lev)) {
        upWeapon(selnumWeap, lev);
        storetxT3 = 2 * fps;
        // Clearing the other timers is needed because drawnotice shows the ore notice first and
        // the level notice second.
        storetxT = storetxT2 = 0;
        return;
    }
    PlaySound(audfx[43]);
    storetxT2 = 2 * fps;
    storetxT = 0;
}

void drawrows(const xshedsel &sel, int ytx, const int64_t (&ore)[5], int64_t levStruc) {
    static const char *const gains[5] = {" lead > +1 dmg", " bronze > +2 dmg", " silver > +3 dmg",
                                         " gold > +3 dmg +1 random bonus", " platinum > +3 dmg +2 random bonus"};
    // Each row takes one and a half font sizes of height.
    const int rowL = tx4 + tx4 / 2;
    // Level 6 is the top, so only the no-upgrade line is drawn.
    if (sel.lev == 6) {
        drawrowtext("weapon is max level > no further upgrades", ytx + tx6 + 24, BLACK);
        return;
    }
    if (sel.lev < 1 || sel.lev > 5) return;
    int p = 0;
    // One row per level above the selected one. A level-3 weapon gets rows for levels 4, 5 and 6,
    // with p = 0..2.
    for (int64_t lev = sel.lev + 1; lev <= 6; lev++, p++) {
        // The click area spans the whole panel width and starts 4 above the row's text.
        const Rectangle hit{storeRec.x, static_cast<float>(ytx + tx6 + 20 + p * rowL), storeRec.width,
                            static_cast<float>(tx4 + 8)};
        // ore and gains are both indexed from level 2, so level lev reads slot lev - 2.
        const int64_t held = ore[lev - 2];
        if (CheckCollisionPointRec(cursorV2Strucs, hit)) {
            DrawRectangleRec(hit, ranCol());
            if (inpL) clickrow(lev, held, levStruc);
        }
        const std::string t =
            "level " + std::to_string(lev) + " > " + std::to_string(findorecost(lev)) + gains[lev - 2];
        // A row drawn in dark red is one the player cannot yet pay for.
        drawrowtext(t, ytx + tx6 + 24 + p * rowL, held < findorecost(lev) ? Color{105, 0, 0, 255} : BLACK);
    }
}

void drawnotice() {
    std::string t;
    // Only one notice shows, in the order ore, shed level, upgrade done.
    if (storetxT > 0) {
        t = "not enough ore > keep exploring";
    } else if (storetxT2 > 0) {
        t = "structure not required level > upgrade with scrap";
    } else if (storetxT3 > 0) {
        t = "weapon upgraded " + weapUpgTXT;
    }
    if (t.empty()) return;
    // Two black layers one pixel apart thicken the text.
    DrawText(t.c_str(), shopint(storeRec.x) + 15, shopint(storeRec.y) + 17, tx3, BLACK);
    DrawText(t.c_str(), shopint(storeRec.x) + 16, shopint(storeRec.y) + 16, tx3, BLACK);
}

}  // namespace

void drawWeaponShed() {
    // The shed's own level, taken from base by name; it is 0 if no structure has that name.
    const int64_t levStruc = findstruclev("weapon shed");
    drawshopbg();
    BeginMode2D(camStrucs);
    DrawRectangleRec(storeRec, BLACK);
    DrawRectangleRec(storeRec, Fade(ORANGE, 0.7f));

    // Counted once, before anything is bought this frame.
    int64_t ore[5];
    // Ore for levels 2 to 6, counted in the store room and the backpack together.
    for (int64_t lev = 2; lev <= 6; lev++) ore[lev - 2] = countheld(findorename(lev));
    static const size_t oreIcons[5] = {53, 52, 51, 50, 54};
    for (size_t k = 0; k < 5; k++) {
        // The five stock icons sit three cell widths apart, the first one 7.5 cell widths left of
        // cnt.x.
        const float x = cnt.x - 15 * (b2 + 8) / 2 + 3 * static_cast<float>(k) * (b2 + 8);
        drawshopstock(x, b4, etc[oreIcons[k]], ore[k], findorename(static_cast<int64_t>(k) + 2));
    }

    const xshedsel sel = drawweapcells();
    const int ytx = shopint(2 * b4 + b4);
    // Drawn even with nothing selected, when it reads " > level 0".
    const std::string caption = sel.nm + " > level " + std::to_string(sel.lev);
    const int left = shopint(cnt.x) - MeasureText(caption.c_str(), tx6) / 2;
    DrawText(caption.c_str(), left - 3, ytx + 3, tx6, MAGENTA);
    DrawText(caption.c_str(), left - 1, ytx + 1, tx6, BLACK);
    DrawText(caption.c_str(), left, ytx, tx6, BLACK);

    // The timers run down before the rows, so a click this frame sets a full two seconds that
    // starts showing in this very frame.
    if (storetxT > 0) storetxT--;
    if (storetxT2 > 0) storetxT2--;
    if (storetxT3 > 0) storetxT3--;
    drawrows(sel, ytx, ore, levStruc);
    drawnotice();
    drawshopclose(weaponshedon);
    EndMode2D();
}
