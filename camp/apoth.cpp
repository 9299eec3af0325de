// The apothecary screen: the mushroom, paper and ink stock, the potion grid
// and the scroll row with their recipes on hover, brewing on a click under
// the gates of the apothecary's level.
#include <string>

#include "camp/camp.h"
#include "camp/life.h"
#include "camp/shops.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

// Frames left to show apothTxt on the panel. drawApoth draws the text while this is above zero and
// takes one off each frame. A refusal sets three seconds' worth (fps * 3) and a brew sets two.
int32_t storetxT;
std::string storetxShop;
std::string apothTxt;

// Draws the atlas region src from imgs stretched over dest, with the origin at the top-left corner
// and no rotation.
void drawshopsprite(Rectangle src, Rectangle dest, Color tint) { DrawTexturePro(imgs, src, dest, {0, 0}, 0, tint); }

namespace {

// A text centred on the panel's middle in three layers, the lowest magenta.
void drawcaption(const std::string &t, int32_t size, int y, const int (&off)[3][2]) {
    // Centres the measured width on cnt.x. Each layer then moves by its own pair in off, and later
    // layers are drawn over earlier ones, so the magenta one only shows where the black ones leave
    // it uncovered.
    const int x = shopint(cnt.x) - MeasureText(t.c_str(), size) / 2;
    DrawText(t.c_str(), x + off[0][0], y + off[0][1], size, MAGENTA);
    DrawText(t.c_str(), x + off[1][0], y + off[1][1], size, BLACK);
    DrawText(t.c_str(), x + off[2][0], y + off[2][1], size, BLACK);
}

// Sets the panel message and a three-second timer. Unlike a brew, it leaves clickT alone, so a
// refusal adds no cooldown.
void refuse(const char *why) {
    PlaySound(audfx[43]);
    apothTxt = why;
    storetxT = fps * 3;
}

const char *const levelRefusal = "structure not required level > upgrade with scrap";

// Each of the first six costs is checked against the held count of the mushroom at the same index.
// Costs past six are ignored, and a list shorter than six needs nothing for the missing kinds. The
// mushroom check comes first, so a player lacking both mushrooms and level only sees the mushroom
// message.
void clickpotion(size_t r, const int64_t (&mush)[6], int64_t lev) {
    const xitm &e = potionList[r];
    for (size_t k = 0; k < 6 && k < e.costPotion.size(); k++) {
        // A zero cost means the recipe does not use that mushroom, so holding none of it is fine.
        if (e.costPotion[k] != 0 && mush[k] < e.costPotion[k]) {
            refuse("not enough mushrooms > continue exploring or use mushroom patch");
            return;
        }
    }
    if (!checkapothlevel(e.nm, lev)) {
        refuse(levelRefusal);
        return;
    }
    // drawApoth only calls this while clickT is zero, so this cooldown stops one press from
    // brewing again in the next frames.
    clickT = fps / 3;
    apothTxt = makePotion(static_cast<int64_t>(r));
    storetxT = fps * 2;
}

void clickscroll(size_t r, int64_t paper, int64_t ink, int64_t lev) {
    const xitm &e = scrollList[r];
    // A missing entry counts as zero. A costScroll of {3}, for example, needs three paper and no
    // ink.
    const int64_t needPaper = e.costScroll.size() > 0 ? e.costScroll[0] : 0;
    const int64_t needInk = e.costScroll.size() > 1 ? e.costScroll[1] : 0;
    if (paper < needPaper || ink < needInk) {
        refuse("not enough scroll components > continue exploring");
        return;
    }
    if (!checkapothlevel(e.nm, lev)) {
        refuse(levelRefusal);
        return;
    }
    clickT = fps / 3;
    apothTxt = makeScroll(static_cast<int64_t>(r));
    storetxT = fps * 2;
}

// One recipe cell; answers whether the cursor is over it.
bool drawrecipecell(float x, float y, Rectangle icon) {
    // Hovered cells get a new random colour every frame, which makes them flicker.
    const Rectangle cell{x, y, b3, b3};
    const bool over = CheckCollisionPointRec(cursorV2Strucs, cell);
    if (over) {
        const Color c = ranCol();
        DrawRectangleRec(cell, Fade(c, 0.5f));
    } else {
        DrawRectangleRec(cell, Fade(DARKGRAY, 0.7f));
    }
    // The shadow copy is drawn first, 5 px left and down, then the sprite on top.
    drawshopsprite(icon, shrec(cell, 5), shcol());
    drawshopsprite(icon, cell, WHITE);
    return over;
}

// The cells run right and wrap back to the left edge before the panel's end.
void stepcell(float &x, float &y, float left) {
    // The pitch is b3 + 24, and a row wraps once x comes within 2 * b3 of the panel's right edge.
    // With storeRec.x = 0, width 1000 and b3 = 100, cells sit at 0, 124, … 744; the next step
    // gives 868 ≥ 800, so the next cell starts a new row.
    x += b3 + 24;
    if (x >= storeRec.x + storeRec.width - 2 * b3) {
        x = left;
        y += b3 + 24;
    }
}

void steppotionicons() {
    // Icons move on every sixth frame only. A kind whose strip index is negative or past anm keeps
    // its picture.
    if (frames % 6 != 0) return;
    for (size_t i = 0; i < potionList.size(); i++) {
        const int64_t strip = findpotionstrip(potionList[i].nm);
        if (strip >= 0 && static_cast<size_t>(strip) < anm.size())
            stepForward(potionList[i].img.x, anm[static_cast<size_t>(strip)]);
    }
}

}  // namespace

// A b2 square with a black block 4 px left and down as its shadow. The count is drawn to its right
// in two black copies one pixel apart, and the label is centred under it.
void drawshopstock(float x, float y, Rectangle icon, int64_t total, const char *label) {
    const Rectangle cell{x, y, b2, b2};
    DrawRectangleRec(shrec(cell, 4), BLACK);
    DrawRectangleRec(cell, BLACK);
    DrawRectangleRec(cell, Fade(DARKGRAY, 0.5f));
    drawshopsprite(icon, shrec(cell, 5), shcol());
    drawshopsprite(icon, cell, WHITE);
    const std::string n = std::to_string(total);
    DrawText(n.c_str(), shopint(x) + shopint(b2) + 11, shopint(y) + 9, tx5, BLACK);
    DrawText(n.c_str(), shopint(x) + shopint(b2) + 12, shopint(y) + 8, tx5, BLACK);
    const int xc = shopint(x + b2 / 2) - MeasureText(label, tx3) / 2;
    DrawText(label, xc - 1, shopint(y) + shopint(b2) + 5, tx3, BLACK);
    DrawText(label, xc, shopint(y) + shopint(b2) + 4, tx3, BLACK);
}

// A square of side b2 − 32, 16 px in from the panel's right edge and bq + 16 down. Hovering turns
// it dark red with a black cross. A click (inpL) while hovering closes the screen.
void drawshopclose(bool &open) {
    const float s = b2 - 32;
    const float x = storeRec.x + storeRec.width - b2 + 16;
    const float y = storeRec.y + bq + 16;
    const bool over = CheckCollisionPointRec(cursorV2Strucs, {x, y, s, s});
    DrawRectangleRec({x, y, s, s}, over ? Color{139, 0, 0, 255} : BLACK);
    const Color cross = over ? BLACK : ORANGE;
    DrawLineEx({x + 8, y + 8}, {x + s - 8, y + s - 8}, 4, cross);
    DrawLineEx({x + s - 8, y + 8}, {x + 8, y + s - 8}, 4, cross);
    if (over && inpL) {
        PlaySound(audfx[41]);
        open = false;
    }
    // Pad button 6 closes wherever the cursor is; both may play this frame.
    if (IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) {
        PlaySound(audfx[41]);
        open = false;
    }
}

// Each pixel is drawn, then moved, and one that leaves the screen reappears at the opposite edge.
// Its fade drops 0.005 a frame until it reaches zero or below, then restarts at a random 0.5 to 1.
// A fade of 0.5 lasts 100 frames.
void drawshopbg() {
    for (xbgpix &p : bgpix) {
        DrawRectangleRec({p.v2.x, p.v2.y, p.siz, p.siz}, Fade(p.col, p.fd));
        p.v2.x += p.dirX;
        p.v2.y += p.dirY;
        if (p.v2.x < 0) p.v2.x = scrWF32;
        if (p.v2.x > scrWF32) p.v2.x = 0;
        if (p.v2.y < 0) p.v2.y = scrHF32;
        if (p.v2.y > scrHF32) p.v2.y = 0;
        if (p.fd > 0) {
            p.fd -= 0.005f;
        } else {
            p.fd = rF32(0.5f, 1);
        }
    }
}

void drawApoth() {
    // The background is drawn before the 2D camera begins, in screen space; the panel and cursor
    // tests below use camStrucs.
    drawshopbg();
    BeginMode2D(camStrucs);
    DrawRectangleRec(storeRec, BLACK);
    DrawRectangleRec(storeRec, Fade(ORANGE, 0.7f));
    if (storetxT > 0) {
        if (!apothTxt.empty()) {
            DrawText(apothTxt.c_str(), shopint(storeRec.x) + 15, shopint(storeRec.y) + 17, tx3, BLACK);
            DrawText(apothTxt.c_str(), shopint(storeRec.x) + 16, shopint(storeRec.y) + 16, tx3, BLACK);
        }
        storetxT--;
    }
    const int64_t lev = findstruclev("apothecary");

    // The recipe labels carry trailing spaces so that joined parts stay apart, as in "2 amethyst
    // 1 topaz  ".
    static const char *const mushLabels[6] = {"amethyst", "zircon", "topaz", "rubelite", "jade", "larimar"};
    static const char *const recipeLabels[6] = {" amethyst  ", " zircon  ", " topaz  ",
                                                " rubelite  ", " jade  ",   " larimar"};
    int64_t mush[6];
    for (size_t k = 0; k < 6; k++) mush[k] = countheld(mushroomNames[k]);
    // Six stocks 2.7 × (b2 + 8) apart span 13.5 such units plus one cell. That is close to the 15
    // units centred on cnt.x, shifted left by b.
    const float left = cnt.x - 15 * (b2 + 8) / 2 - b;
    const float pitch = 2.7f * (b2 + 8);
    float y = b3;
    for (size_t k = 0; k < 6; k++)
        drawshopstock(left + static_cast<float>(k) * pitch, y, etc[139 + k], mush[k], mushLabels[k]);

    // Potions: one click a frame at most, since no two cells overlap.
    y += b4;
    float x = left;
    std::string hoverNm, hoverRecipe;
    for (size_t r = 0; r < potionList.size(); r++) {
        if (drawrecipecell(x, y, potionList[r].img)) {
            hoverNm = potionList[r].nm;
            hoverRecipe.clear();
            // Only nonzero costs appear. Costs {2, 0, 1} give "2 amethyst  1 topaz  ".
            for (size_t k = 0; k < 6 && k < potionList[r].costPotion.size(); k++)
                if (potionList[r].costPotion[k] != 0)
                    hoverRecipe += std::to_string(potionList[r].costPotion[k]) + recipeLabels[k];
            if (inpL && clickT == 0) clickpotion(r, mush, lev);
        }
        stepcell(x, y, left);
    }
    // The caption uses y as stepcell left it, which is the row the next cell would take.
    if (!hoverNm.empty()) {
        drawcaption(hoverNm, tx4, shopint(y), {{-3, -1}, {-1, -3}, {0, -4}});
        drawcaption(hoverRecipe, tx3, shopint(y), {{-2, tx4 + 6}, {-1, tx4 + 5}, {0, tx4 + 4}});
    }

    // Paper and ink are counted once per frame, and these counts are what clickscroll tests.
    const int64_t paper = countheld(scrollMaterialNames[0]);
    const int64_t ink = countheld(scrollMaterialNames[1]);
    y += b4;
    drawshopstock(left, y, etc[145], paper, "paper");
    drawshopstock(left + pitch, y, etc[146], ink, "ink");

    y += b4;
    // The scroll row starts centred on cnt.x by its full width. If it wraps, the next row starts
    // at left instead.
    x = cnt.x - static_cast<float>(scrollList.size()) * (b3 + 24) / 2;
    // hoverRecipe is not cleared here: it is only read when hoverNm is set, and hovering a scroll
    // overwrites it.
    hoverNm.clear();
    for (size_t r = 0; r < scrollList.size(); r++) {
        if (drawrecipecell(x, y, scrollList[r].img)) {
            const xitm &e = scrollList[r];
            hoverNm = e.nm;
            const int64_t p = e.costScroll.size() > 0 ? e.costScroll[0] : 0;
            const int64_t i = e.costScroll.size() > 1 ? e.costScroll[1] : 0;
            hoverRecipe = std::to_string(p) + " paper " + std::to_string(i) + " ink";
            if (inpL && clickT == 0) clickscroll(r, paper, ink, lev);
        }
        stepcell(x, y, left);
    }
    if (!hoverNm.empty()) {
        drawcaption(hoverNm, tx4, shopint(y), {{-3, -7}, {-1, -9}, {0, -10}});
        drawcaption(hoverRecipe, tx3, shopint(y), {{-2, tx4}, {-1, tx4 - 1}, {0, tx4 - 2}});
    }

    // The close button is drawn inside the camera mode because it tests cursorV2Strucs against
    // panel coordinates.
    drawshopclose(apothercaryon);
    EndMode2D();
    // The icons step after the grid is drawn, so this frame shows the old picture and the next
    // frame the new one.
    steppotionicons();
}

void resetshops() {
    storetxT = storetxT2 = storetxT3 = 0;
    storetxShop.clear();
    apothTxt.clear();
    weapUpgTXT.clear();
}
