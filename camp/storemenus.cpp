// The store room's two item menus ("info", "scrap", "split") and the item info
// view that takes the whole screen while it is open.
#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/store.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/charscr.h"
#include "ui/ui.h"

namespace {

constexpr Color darkred{139, 0, 0, 255};

// The open menu's item, or nullptr when the flag is set but no longer fits
// what was opened: an index off its list (the character screen's toggle sets
// it to blankint), an empty slot, or another kind in it.
xitm *menuitem(bool open, bool ours, std::vector<xitm> &list) {
    // ours is the screen's own mark (onstore or onbackpack) set by openstoremenu, so inMenuOn
    // turned on by the character screen alone never yields a slot here.
    if (!open || !ours || inMenuItm < 0 || inMenuItm >= static_cast<int64_t>(list.size())) return nullptr;
    xitm &it = list[static_cast<size_t>(inMenuItm)];
    if (it.nm.empty() || it.nm != storemenu.nm) return nullptr;
    return &it;
}

// Clearing the ownership marks with the flags means a flag later set by another screen fails
// menuitem's ours test instead of reviving this screen's menu.
void closemenus() {
    inMenuOn = inMenuOn2 = false;
    storemenu.onstore = storemenu.onbackpack = false;
}

// Closing the view also closes the character screen's weapon panel and
// weapon menu, which share the info view's place.
void closeinfo() {
    invenInfo = false;
    weapInfon = false;
    inWeapMenuOn = false;
    closemenus();
}

// A free backpack slot for a split: the frame's index while it still names
// an empty slot, else the first empty one.
int64_t freeinvn() {
    // nxInvnNum comes from elsewhere and may be stale or blankint, so it is checked for range and
    // emptiness before use; otherwise the scan from slot 0 decides.
    if (nxInvnNum >= 0 && nxInvnNum < static_cast<int64_t>(pl.invn.size()) &&
        pl.invn[static_cast<size_t>(nxInvnNum)].nm.empty())
        return nxInvnNum;
    for (size_t i = 0; i < pl.invn.size(); i++)
        if (pl.invn[i].nm.empty()) return static_cast<int64_t>(i);
    return blankint;
}

// Entry k is a full-width row of height tx3 + 4, starting 10 below the menu's top; with tx3 = 20,
// entries begin at m.y + 10, + 34 and + 58, matching the texts drawn at y + 12, + 36 and + 60.
Rectangle entryrec(int k) {
    const Rectangle m = storemenu.rec;
    return {m.x, static_cast<float>(static_cast<int>(m.y) + 10 + k * (tx3 + 4)), m.width,
            static_cast<float>(tx3 + 4)};
}

// Runs entry k of the menu on slot i of list; the menu closes unless it is
// "info".
void actentry(int k, bool backpack, std::vector<xitm> &list, size_t i) {
    bool &flag = backpack ? inMenuOn2 : inMenuOn;
    if (k == 0) {
        PlaySound(audfx[40]);
        // drawstoreinfo raises infoT every frame and sends it back to fps after 2 * fps, so it
        // stays above 0 while the view is open; drawStore's close box waits for it to reach 0.
        storemenu.infoT = fps;
        invenInfo = true;
        // The flag is left set because drawstoreinfo finds its item through the open menu;
        // clearing it would close the view on its first frame.
        return;
    }
    if (k == 1) {
        PlaySound(audfx[40]);
        scrapslot(list, i);
    } else {
        // The spare half goes to the same list: the backpack through freeinvn, the store through a
        // fresh scan for its first empty slot.
        int64_t free = blankint;
        if (backpack) {
            free = freeinvn();
        } else {
            findnextstoreslotnum();
            free = nxStoreNum;
        }
        if (splitslot(list, i, free)) {
            PlaySound(audfx[40]);
        } else {
            PlaySound(audfx[43]);
            admsg(backpack ? "no free inventory slots" : "no free store room slots", RED);
        }
    }
    flag = false;
}

void runmenu(bool backpack) {
    bool &flag = backpack ? inMenuOn2 : inMenuOn;
    std::vector<xitm> &list = backpack ? pl.invn : storeItm;
    xitm *it = menuitem(flag, backpack ? storemenu.onbackpack : storemenu.onstore, list);
    if (!it) {
        // A flag that no longer fits its slot is dropped here, in the same frame the slot changed.
        if (flag) flag = false;
        return;
    }
    const size_t slot = static_cast<size_t>(inMenuItm);
    const Rectangle m = storemenu.rec;
    DrawRectangleRec(m, MAGENTA);
    DrawRectangleRec(m, Fade(BLACK, 0.7f));
    DrawRectangleLinesEx(m, 4, Fade(PURPLE, 0.7f));

    // With fps = 60 the menu closes after 40 frames in a row outside it; the integer fps / 3 makes
    // it 32 frames at fps = 50.
    if (CheckCollisionPointRec(cursorV2Strucs, m)) {
        storemenu.exitT = 0;
    } else if (++storemenu.exitT >= 2 * (fps / 3)) {
        storemenu.exitT = 0;
        flag = false;
    }

    // "split" is offered only for two or more units, the same bound at which splitslot refuses.
    const int entries = it->numof < 2 ? 2 : 3;
    for (int k = 0; k < entries; k++) {
        const Rectangle e = entryrec(k);
        if (!CheckCollisionPointRec(cursorV2Strucs, e)) continue;
        DrawRectangleRec(e, ranCol());
        // An entry acts and returns at once, so that frame skips the labels and the right-click
        // close.
        if (inpL) {
            actentry(k, backpack, list, slot);
            return;
        }
    }
    const int x = static_cast<int>(m.x) + 12, y = static_cast<int>(m.y);
    DrawText("info", x, y + 12, tx3, BLACK);
    DrawText("scrap", x, y + tx3 + 16, tx3, BLACK);
    if (entries == 3) DrawText("split", x, y + 2 * tx3 + 20, tx3, BLACK);

    // clickT blocks drawStore's right click from opening another menu for fps / 3 frames.
    if (clickT == 0 && inpR) {
        clickT = fps / 3;
        flag = false;
    }
}

}  // namespace

void openstoremenu(bool backpack, int64_t slot, Rectangle cell) {
    std::vector<xitm> &list = backpack ? pl.invn : storeItm;
    if (slot < 0 || slot >= static_cast<int64_t>(list.size())) return;
    const xitm &it = list[static_cast<size_t>(slot)];
    if (it.nm.empty()) return;
    PlaySound(audfx[44]);
    // drawStore's close box, buttons and right clicks wait for clickT to reach 0, so the opening
    // click does nothing else for fps / 4 frames.
    clickT = fps / 4;
    // One index serves both menus, so only one of them is open at a time.
    inMenuOn2 = backpack;
    inMenuOn = !backpack;
    storemenu.onbackpack = backpack;
    storemenu.onstore = !backpack;
    storemenu.nm = it.nm;
    storemenu.exitT = 0;
    const float G = b2;
    // The menu lies one cell pitch right of the cell and is two pitches square; with G = 64 it
    // starts at cell.x + 68 and is 132 wide. A single unit drops the split row, so the height
    // loses G / 2.
    storemenu.rec = {cell.x + G + 4, cell.y, 2 * G + 4, 2 * G + 4};
    if (it.numof == 1) storemenu.rec.height = 2 * G + 4 - G / 2;
    // Past that point the menu moves left by its width plus one pitch, to sit left of the cell.
    if (cursorV2.x > cnt.x + (2 * G + 4)) storemenu.rec.x -= (2 * G + 4) + G + 4;
    inMenuItm = slot;
}

void checkstoremenus() {
    if (inMenuOn && !menuitem(inMenuOn, storemenu.onstore, storeItm)) inMenuOn = false;
    if (inMenuOn2 && !menuitem(inMenuOn2, storemenu.onbackpack, pl.invn)) inMenuOn2 = false;
    // The info view lives only as long as one of the menus does.
    if (invenInfo && !inMenuOn && !inMenuOn2) invenInfo = false;
}

bool overstoremenu() {
    return (inMenuOn || inMenuOn2) && CheckCollisionPointRec(cursorV2Strucs, storemenu.rec);
}

void drawstoremenus() {
    if (inMenuOn2) runmenu(true);
    if (inMenuOn) runmenu(false);
}

// The units join the first other "scrap" stack in the same list; with none, the slot becomes the
// catalogue's row 43 holding the scrapped count. Five units scrapped beside a stack of 3 scrap
// leave 8 there and this slot empty.
void scrapslot(std::vector<xitm> &list, size_t i) {
    const int64_t n = list[i].numof;
    list[i] = xitm{};
    // A record without units yields none: no scrap of count 0.
    if (n < 1) return;
    for (size_t j = 0; j < list.size(); j++)
        if (j != i && list[j].nm == "scrap") {
            list[j].numof += n;
            return;
        }
    list[i] = itmlist[43];
    list[i].numof = n;
}

// Refused when free is off the list, is slot i itself, is occupied, or the stack has under two
// units. With n = 5, slot i keeps 2 and the new slot gets 3, a copy of the item with the larger
// half.
bool splitslot(std::vector<xitm> &list, size_t i, int64_t free) {
    const int64_t n = list[i].numof;
    if (free < 0 || free >= static_cast<int64_t>(list.size()) || static_cast<size_t>(free) == i ||
        !list[static_cast<size_t>(free)].nm.empty() || n < 2)
        return false;
    list[i].numof = n / 2;
    xitm half = list[i];
    half.numof = n - n / 2;
    list[static_cast<size_t>(free)] = half;
    return true;
}

void drawstoreinfo() {
    const xitm *item = nullptr;
    // The backpack menu wins when both flags are set.
    if (inMenuOn2)
        item = menuitem(inMenuOn2, storemenu.onbackpack, pl.invn);
    else if (inMenuOn)
        item = menuitem(inMenuOn, storemenu.onstore, storeItm);
    if (!item) {
        closeinfo();
        return;
    }
    const xitm it = *item;
    if (++storemenu.infoT > 2 * fps) storemenu.infoT = fps;
    const Rectangle O = optionsRec;
    DrawRectangleRec(O, MAGENTA);
    const Rectangle bar{O.x, O.y + b / 2, O.width, b / 4 + b2};
    DrawRectangleRec(bar, ORANGE);
    DrawRectangleLinesEx(bar, 4, BLACK);
    const float s = O.width / 2;
    const Rectangle box{O.x + O.width / 4, b / 2 + b3, s, s};
    DrawRectangleRec(box, Fade(BLACK, 0.8f));
    DrawRectangleLinesEx(box, 8, BLACK);

    const Rectangle spr{box.x + b, box.y + b, s - b2, s - b2};
    DrawTexturePro(imgs, it.img, {spr.x - 8, spr.y + 8, spr.width, spr.height}, {0, 0}, 0, shcol());
    DrawTexturePro(imgs, it.img, spr, {0, 0}, 0, WHITE);
    DrawText(it.nm.c_str(), static_cast<int>(cnt.x) - MeasureText(it.nm.c_str(), tx4) / 2,
             static_cast<int>(bar.y) + static_cast<int>(bar.height) / 2 - tx4 / 2, tx4, BLACK);

    const int y0 = tx6 + static_cast<int>(box.y + b) + static_cast<int>(s - b2);
    const Rectangle effect{O.x, static_cast<float>(y0 - 4), O.width, static_cast<float>(tx4 + 12)};
    DrawRectangleRec(effect, ORANGE);
    DrawRectangleLinesEx(effect, 4, BLACK);
    DrawText(it.des.c_str(), static_cast<int>(cnt.x) - MeasureText(it.des.c_str(), tx4) / 2, y0, tx4, BLACK);

    const float y1 = static_cast<float>(y0 - 4) + static_cast<float>(tx4 + 12) + b / 2;
    const Rectangle lore{O.x, y1, O.width, b10 + b / 2};
    DrawRectangleRec(lore, BLACK);
    DrawRectangleLinesEx(lore, 4, ORANGE);
    DrawText(">> more info...", static_cast<int>(O.x) + tx3, static_cast<int>(y1) + tx, tx5, ORANGE);
    int y = static_cast<int>(y1) + tx5 + tx2 + tx2 / 2;
    // Empty lore lines are skipped, so the filled ones stack with no gaps, each tx2 * 1.5 below
    // the last.
    for (const std::string *line : {&it.des2, &it.des3, &it.des4, &it.des5, &it.des6, &it.des7}) {
        if (line->empty()) continue;
        DrawText(line->c_str(), static_cast<int>(cnt.x) - MeasureText(line->c_str(), tx2) / 2, y, tx2, YELLOW);
        y += tx2 + tx2 / 2;
    }

    // A right click closes at once and leaves infoT as it was, so it still runs down in drawStore
    // before the store's close box answers.
    if (inpR) {
        closeinfo();
        return;
    }
    const float side = (b / 4 + b2) - 32;
    const Rectangle close{O.x + O.width - (b / 4 + b2) + 16, bar.y + 16, side, side};
    const bool on = CheckCollisionPointRec(cursorV2Strucs, close);
    DrawRectangleRec(close, on ? darkred : BLACK);
    const Color cross = on ? BLACK : ORANGE;
    DrawLineEx({close.x + 8, close.y + 8}, {close.x + side - 8, close.y + side - 8}, 4, cross);
    DrawLineEx({close.x + side - 8, close.y + 8}, {close.x + 8, close.y + side - 8}, 4, cross);
    if (on && inpL && clickT == 0) {
        PlaySound(audfx[41]);
        clickT = fps / 4;
        // Setting infoT to fps / 2 keeps the store's close box from acting on the clicks that
        // follow.
        storemenu.infoT = fps / 2;
        closeinfo();
    }
}
