#include "camp/camp.h"
#include "items/items.h"
#include "shell/shell.h"

namespace {
std::vector<xitm> copyrows(size_t first, size_t last) {
    std::vector<xitm> out;
    for (size_t i = first; i <= last && i < itmlist.size(); i++) out.push_back(itmlist[i]);
    return out;
}

// stand-in until the shops land: an empty panel with the close box every
// shop has, under the shop camera; its click or pad button 6 closes it.
void drawshoppanel(bool &flag, const char *title) {
    BeginMode2D(camStrucs);
    DrawRectangleRec(storeRec, Fade(BLACK, 0.85f));
    DrawText(title, static_cast<int>(storeRec.x + b), static_cast<int>(b2), tx4, WHITE);
    const Rectangle close{storeRec.x + storeRec.width - b2, b / 2, b, b};
    const bool over = CheckCollisionPointRec(cursorV2Strucs, close);
    DrawRectangleRec(close, over ? Color{139, 0, 0, 255} : Fade(WHITE, 0.2f));
    DrawRectangleLinesEx(close, 2, WHITE);
    EndMode2D();
    if ((over && inpL) || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) {
        PlaySound(audfx[41]);
        flag = false;
    }
}
}  // namespace

// stand-ins until the apothecary lands: plain copies of the item rows, recipes
// as the catalogue gives them.
void makePotionList() { potionList = copyrows(0, 17); }
void makeScrollList() { scrollList = copyrows(18, 25); }

void drawBook() { drawshoppanel(bookon, "book of unlock things"); }
void drawWeaponShed() { drawshoppanel(weaponshedon, "weapon shed"); }
void drawApoth() { drawshoppanel(apothercaryon, "apothecary"); }
