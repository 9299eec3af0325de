// The store room screen: the backpack, the quick slots and the 90 store slots
// on one panel under the shop camera; clicks move items between them, three
// buttons store everything, merge stacks and close the gaps.
#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/shops.h"
#include "camp/store.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

bool inMenuOn2;
int64_t nxStoreNum = blankint;
xstoremenu storemenu;

namespace {

constexpr Color darkred{139, 0, 0, 255};

// The cells of one grid from origin: after each cell x moves on by a pitch,
// and a cell that would reach the panel's right margin starts the next row.
// next is where one more cell would go.
std::vector<Rectangle> placegrid(Vector2 origin, size_t count, Vector2 &next) {
    const float G = b2;
    const float left = storeRec.x + bq3;
    const float right = storeRec.x + storeRec.width - b;
    std::vector<Rectangle> cells;
    Vector2 p = origin;
    for (size_t i = 0; i < count; i++) {
        cells.push_back({p.x, p.y, G, G});
        p.x += G + 4;
        if (p.x + G >= right) {
            p.x = left;
            p.y += G + 4;
        }
    }
    next = p;
    return cells;
}

// The top of the first row below every cell of a grid. With a full last row
// it is the row the next cell would take; a grown backpack's part-filled
// second row keeps the rows below clear of its cells.
float belowgrid(Vector2 next) {
    const float left = storeRec.x + bq3;
    return next.x == left ? next.y : next.y + b2 + 4;
}

bool over(Rectangle r) { return CheckCollisionPointRec(cursorV2Strucs, r); }

void drawbar(Rectangle r, const char *caption) {
    DrawRectangleRec(r, ORANGE);
    DrawRectangleLinesEx(r, 4, BLACK);
    const int x = static_cast<int>(storeRec.x + static_cast<float>(tx3));
    DrawText(caption, x - 1, static_cast<int>(r.y + 9), tx5, BLACK);
    DrawText(caption, x, static_cast<int>(r.y + 8), tx5, BLACK);
}

// A button; true while hovered.
bool drawbutton(Rectangle r, const char *label) {
    const bool on = over(r);
    DrawRectangleRec(r, on ? darkred : ORANGE);
    DrawRectangleLinesEx(r, 4, BLACK);
    const int x = static_cast<int>(r.x) + static_cast<int>(r.width) / 2 - MeasureText(label, tx3) / 2;
    const int y = static_cast<int>(r.y) + static_cast<int>(r.height) / 2 - tx3 / 2;
    if (on) {
        DrawText(label, x, y, tx3, WHITE);
    } else {
        DrawText(label, x - 1, y + 1, tx3, BLACK);
        DrawText(label, x, y, tx3, BLACK);
    }
    return on;
}

bool drawclosebox(Rectangle r) {
    const bool on = over(r);
    DrawRectangleRec(r, on ? darkred : BLACK);
    const Color cross = on ? BLACK : ORANGE;
    const float S = r.width;
    DrawLineEx({r.x + 8, r.y + 8}, {r.x + S - 8, r.y + S - 8}, 4, cross);
    DrawLineEx({r.x + S - 8, r.y + 8}, {r.x + 8, r.y + S - 8}, 4, cross);
    return on;
}

void drawitem(const xitm &it, Rectangle c) {
    if (it.nm.empty()) return;
    DrawTexturePro(imgs, it.img, {c.x - 7, c.y + 7, c.width, c.height}, {0, 0}, 0, shcol());
    DrawTexturePro(imgs, it.img, c, {0, 0}, 0, WHITE);
    if (it.numof <= 1) return;
    const std::string n = std::to_string(it.numof);
    const int w = MeasureText(n.c_str(), tx2);
    const int X = static_cast<int>(c.x + c.width), Y = static_cast<int>(c.y + c.height);
    DrawText(n.c_str(), X - w - 6, Y - tx2 + 2, tx2, BLACK);
    DrawText(n.c_str(), X - w - 4, Y - tx2, tx2, GOLD);
}

// The cell's back and, when hovered over an item, the line's text; true when
// the grid's click rules are to run.
bool cellback(const xitm &it, Rectangle c) {
    const bool on = over(c);
    DrawRectangleRec(c, on ? Fade(ranCol(), 0.7f) : Fade(BLACK, 0.7f));
    if (!on || it.nm.empty()) return false;
    storetxT = 2 * fps;
    storemenu.txt = it.nm;
    return true;
}

void cellfront(const xitm &it, Rectangle c) {
    DrawRectangleLinesEx(c, 4, Fade(PURPLE, 0.7f));
    drawitem(it, c);
}

void refused() {
    PlaySound(audfx[43]);
    storetxT = 2 * fps;
    storemenu.txt = "no more space in store room";
}

// A backpack or quick-slot item into the store room, with its sound.
void storeone(std::vector<xitm> &list, size_t i) {
    if (storeslot(list, i))
        PlaySound(audfx[18]);
    else
        refused();
}

}  // namespace

xstorelayout makestorelayout() {
    const float L = storeRec.x, W = storeRec.width, T = storeRec.y;
    const float H = b / 4 + b2;
    xstorelayout l;
    l.invBar = {L, T + b / 2, W, H};
    l.close = {L + W - H + 16, l.invBar.y + 16, H - 32, H - 32};
    Vector2 next{};
    l.invCells = placegrid({L + bq3, l.invBar.y + H + b}, pl.invn.size(), next);
    const float quikY = belowgrid(next) + 12;
    l.quikCells = placegrid({L + bq3, quikY}, pl.quik.size(), next);
    l.quikCaption = {next.x + b / 2, quikY + 4};
    const float w = static_cast<float>(MeasureText("store all", tx3)) + b2;
    l.storeAll = {L + W - w - b, quikY + b / 2, w, 1.5f * b};
    l.storeBar = {L, quikY + b3, W, H};
    l.storeCells = placegrid({L + bq3, l.storeBar.y + H + b}, storeItm.size(), next);
    l.stack = {L + W - (2 * b4 + b + b / 4), belowgrid(next) + b, b4, 1.5f * b};
    l.pack = {l.stack.x + b4 + b / 4, l.stack.y, b4, 1.5f * b};
    l.msgPos = {L + b, l.stack.y - static_cast<float>(tx4) / 2};
    return l;
}

void findnextstoreslotnum() {
    nxStoreNum = blankint;
    for (size_t i = 0; i < storeItm.size(); i++)
        if (storeItm[i].nm.empty()) {
            nxStoreNum = static_cast<int64_t>(i);
            return;
        }
}

bool storeslot(std::vector<xitm> &list, size_t i) {
    for (xitm &s : storeItm)
        if (s.nm == list[i].nm) {
            s.numof += list[i].numof;
            list[i] = xitm{};
            return true;
        }
    for (xitm &s : storeItm)
        if (s.nm.empty()) {
            s = list[i];
            list[i] = xitm{};
            return true;
        }
    return false;
}

bool storeallinvn() {
    bool all = true;
    for (size_t i = 0; i < pl.invn.size(); i++) {
        // An empty slot changes nothing, but a full room refuses it as well.
        if (pl.invn[i].nm.empty()) {
            findnextstoreslotnum();
            if (nxStoreNum == blankint) all = false;
            continue;
        }
        if (!storeslot(pl.invn, i)) all = false;
    }
    return all;
}

void stackStore() {
    const size_t n = storeItm.size();
    bool twin = false;
    for (size_t i = 0; i < n && !twin; i++)
        for (size_t j = i + 1; j < n && !twin; j++) twin = storeItm[i].nm == storeItm[j].nm;
    if (!twin) return;
    // The merged slots are marked here, not in the items' off: a stored
    // record may carry off from elsewhere and must not be taken for merged.
    std::vector<bool> merged(n, false);
    for (size_t i = 0; i < n; i++)
        for (size_t j = 0; j < n; j++) {
            if (j == i || merged[j] || storeItm[j].nm != storeItm[i].nm) continue;
            merged[j] = true;
            storeItm[i].numof += storeItm[j].numof;
            storeItm[j].numof = 0;
            storeItm[j].nm.clear();
        }
    for (size_t i = 0; i < n; i++)
        if (merged[i]) storeItm[i] = xitm{};
}

void packStore() {
    const std::vector<xitm> was = storeItm;
    for (xitm &s : storeItm) s = xitm{};
    size_t next = 0;
    for (const xitm &it : was)
        if (!it.nm.empty()) storeItm[next++] = it;
}

void resetstore() {
    inMenuOn2 = false;
    nxStoreNum = blankint;
    storemenu = xstoremenu{};
}

void drawStore() {
    findnextstoreslotnum();
    storemenu.txt.clear();
    if (invDisTxtT > 0) invDisTxtT--;
    if (storemenu.infoT > 0) storemenu.infoT--;
    if (storetxT > 0) storetxT--;
    drawshopbg();
    checkstoremenus();

    BeginMode2D(camStrucs);
    if (invenInfo) {
        drawstoreinfo();
        EndMode2D();
        return;
    }
    const xstorelayout l = makestorelayout();
    // A click on an open menu is the menu's: nothing under it reacts.
    const bool free = !overstoremenu();
    const bool L = inpL && free;
    const bool R = inpR && free;

    DrawRectangleRec(storeRec, Fade(MAGENTA, 0.9f));
    drawbar(l.invBar, ">> inventory");
    if (drawclosebox(l.close) && L && storemenu.infoT == 0 && clickT == 0) {
        PlaySound(audfx[41]);
        storeon = false;
    }
    if (IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) {
        PlaySound(audfx[41]);
        storeon = false;
    }

    for (size_t i = 0; i < l.invCells.size() && i < pl.invn.size(); i++) {
        const Rectangle c = l.invCells[i];
        if (cellback(pl.invn[i], c)) {
            if (L && !inMenuOn2) storeone(pl.invn, i);
            // A slot emptied by this frame's left click opens no menu.
            if (R && clickT == 0 && !inMenuOn2 && !pl.invn[i].nm.empty())
                openstoremenu(true, static_cast<int64_t>(i), c);
        }
        cellfront(pl.invn[i], c);
    }
    for (size_t i = 0; i < l.quikCells.size(); i++) {
        const Rectangle c = l.quikCells[i];
        if (cellback(pl.quik[i], c) && L && !inMenuOn2) storeone(pl.quik, i);
        cellfront(pl.quik[i], c);
    }
    const int qx = static_cast<int>(l.quikCaption.x), qy = static_cast<int>(l.quikCaption.y);
    DrawText("<< quick slots", qx - 1, qy + 1, tx5, BLACK);
    DrawText("<< quick slots", qx, qy, tx5, BLACK);

    if (drawbutton(l.storeAll, "store all") && L) {
        PlaySound(audfx[18]);
        if (!storeallinvn()) refused();
    }

    drawbar(l.storeBar, mouseoff ? ">> store room > x for menu" : ">> store room > right click for menu");
    for (size_t i = 0; i < l.storeCells.size(); i++) {
        const Rectangle c = l.storeCells[i];
        if (storeItm[i].nm == "map") storeItm[i].notquick = false;
        if (cellback(storeItm[i], c)) {
            if (L && !inMenuOn) {
                if (movestoreitm(static_cast<int64_t>(i))) {
                    PlaySound(audfx[18]);
                } else {
                    PlaySound(audfx[43]);
                    storetxT = 2 * fps;
                    storemenu.txt = "no more space in inventory";
                }
            }
            if (R && clickT == 0 && !inMenuOn && !storeItm[i].nm.empty())
                openstoremenu(false, static_cast<int64_t>(i), c);
        }
        cellfront(storeItm[i], c);
    }

    if (drawbutton(l.stack, "stack") && L && clickT == 0) {
        PlaySound(audfx[44]);
        clickT = fps / 4;
        stackStore();
    }
    if (drawbutton(l.pack, "pack") && L && clickT == 0) {
        PlaySound(audfx[44]);
        clickT = fps / 4;
        packStore();
    }

    if (storetxT > 0) {
        const std::string line = ">> " + storemenu.txt;
        const int x = static_cast<int>(l.msgPos.x), y = static_cast<int>(l.msgPos.y);
        DrawText(line.c_str(), x - 3, y + 3, tx4, YELLOW);
        DrawText(line.c_str(), x - 1, y + 1, tx4, BLACK);
        DrawText(line.c_str(), x, y, tx4, BLACK);
    }

    drawstoremenus();
    EndMode2D();
}
