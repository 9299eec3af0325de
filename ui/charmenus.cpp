// The character screen's two context menus: the item menu of a backpack cell
// and the weapon menu of a spare-weapon cell. Each menu keeps the slot of its
// own list it was opened for, and every action checks that slot against that
// list before touching it: the shared inMenuItm only tells the other screens
// which slot was opened last.
#include <cstddef>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "content/hero.h"
#include "content/items.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/charscr.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

bool inlist(int64_t slot, std::size_t size) { return slot >= 0 && slot < static_cast<int64_t>(size); }

void drawmenubox(Rectangle r) {
    DrawRectangleRec(r, MAGENTA);
    DrawRectangleRec(r, Fade(BLACK, 0.7f));
    DrawRectangleLinesEx(r, 4, Fade(PURPLE, 0.7f));
}

// Counts the frames the cursor spends outside; true once the menu should
// close (40 frames).
bool stepexit(xcharmenu &m) {
    if (CheckCollisionPointRec(cursorV2camInven, m.rec)) {
        m.exitT = 0;
        return false;
    }
    m.exitT++;
    if (m.exitT < 2 * (fps / 3)) return false;
    m.exitT = 0;
    return true;
}

// Draws the rows; the index of the row clicked this frame, or -1.
int64_t drawrows(Rectangle r, const std::vector<std::string> &rows) {
    int64_t clicked = -1;
    for (size_t i = 0; i < rows.size(); i++) {
        const Rectangle band = makerowrec(r, static_cast<int64_t>(i));
        if (CheckCollisionPointRec(cursorV2camInven, band)) {
            DrawRectangleRec(band, ranCol());
            if (inpL) clicked = static_cast<int64_t>(i);
        }
        DrawText(rows[i].c_str(), static_cast<int>(r.x + 12), static_cast<int>(band.y + 2), tx3, BLACK);
    }
    return clicked;
}

void refuse(const std::string &first, const std::string &second) {
    PlaySound(audfx[43]);
    sethints(first, second);
}

void usemap(xitm &it) {
    if (treasureroom) {
        refuse("treasure map is", "already active");
        return;
    }
    PlaySound(audfx[40]);
    treasureroom = true;
    if (it.numof < 2) it = xitm{};
    else it.numof--;
}

void scrap(int64_t slot) {
    xitm &it = pl.invn[static_cast<size_t>(slot)];
    const int64_t n = it.numof;
    PlaySound(audfx[40]);
    it = xitm{};
    for (size_t k = 0; k < pl.invn.size(); k++) {
        if (static_cast<int64_t>(k) != slot && pl.invn[k].nm == "scrap") {
            pl.invn[k].numof += n;
            return;
        }
    }
    if (itmlist.size() <= 43) return;
    it = itmlist[43];
    it.numof = n;
}

void split(int64_t slot) {
    xitm &it = pl.invn[static_cast<size_t>(slot)];
    if (it.notquick) PlaySound(audfx[40]);
    if (nxInvnNum == blankint || !inlist(nxInvnNum, pl.invn.size()) || nxInvnNum == slot) {
        PlaySound(audfx[43]);
        admsg("no free inventory slots", RED);
        return;
    }
    PlaySound(audfx[40]);
    xitm half = it;
    it.numof /= 2;
    half.numof -= it.numof;
    pl.invn[static_cast<size_t>(nxInvnNum)] = half;
    findnxinvnum();
}

void tochest(int64_t slot) {
    // inchest can outlive the level whose chest set it.
    if (levels.empty() || levels[static_cast<size_t>(levNum)].chst.empty()) {
        PlaySound(audfx[43]);
        admsg("no chest here", RED);
        return;
    }
    xitm &it = pl.invn[static_cast<size_t>(slot)];
    // What the hero puts in goes to the store room at the level change; the
    // generator's own stacks stay behind, so his never joins one of them.
    std::vector<xitm> &chest = levels[static_cast<size_t>(levNum)].chst[0].itm;
    for (xitm &c : chest) {
        if (c.nm == it.nm && !c.noChestMove) {
            c.numof += it.numof;
            it = xitm{};
            return;
        }
    }
    const xslotfound free = checkChestSlots();
    if (!free.found || !inlist(free.num, chest.size())) {
        PlaySound(audfx[43]);
        admsg("no free chest slots", RED);
        return;
    }
    PlaySound(audfx[40]);
    chest[static_cast<size_t>(free.num)] = it;
    chest[static_cast<size_t>(free.num)].noChestMove = false;
    it = xitm{};
}

void doitemrow(const std::string &row, int64_t slot) {
    xitm &it = pl.invn[static_cast<size_t>(slot)];
    if (row == "use") {
        if (it.nm == "map") usemap(it);
        else if (baseon) refuse("cannot use", "items at camp");
        else {
            PlaySound(audfx[40]);
            useitm(slot, 0);
        }
    } else if (row == "drop") {
        if (baseon) refuse("cannot drop", "items at camp");
        else {
            PlaySound(audfx[40]);
            dropitm(slot, 0);
        }
    } else if (row == "info") {
        PlaySound(audfx[40]);
        invInfoT = fps;
        invenInfo = true;
        weapInfon = false;
        infoSlot = slot;
    } else if (row == "scrap") {
        scrap(slot);
    } else if (row == "split") {
        split(slot);
    } else if (row == "> chest") {
        tochest(slot);
    }
}

// Returns false when the menu stays open.
bool doweaprow(const std::string &row, int64_t slot) {
    xweap &w = pl.weaps[static_cast<size_t>(slot)];
    if (row == "slot 1") std::swap(pl.wp1, w);
    else if (row == "slot 2") std::swap(pl.wp2, w);
    else if (row == "info") {
        invInfoT = fps;
        invenInfo = true;
        weapInfon = true;
        infoSlot = slot;
    } else if (row == "drop") {
        if (baseon) {
            sethints("cannot drop", "items at camp");
            return false;
        }
        dropweap(slot, 0);
    }
    return true;
}

void drawweapmenu() {
    if (!inWeapMenuOn) return;
    // Only an open weapon menu takes the secondary click: taken while closed,
    // the click would set clickT before the item menu saw it, and that menu
    // could then never be closed by it.
    if (inpR && clickT == 0) {
        clickT = fps / 3;
        inWeapMenuOn = false;
        return;
    }
    if (!inlist(weapMenu.slot, pl.weaps.size())) {
        inWeapMenuOn = false;
        return;
    }
    drawmenubox(weapMenu.rec);
    if (stepexit(weapMenu)) {
        inWeapMenuOn = false;
        return;
    }
    const std::vector<std::string> rows = collectweaprows();
    const int64_t clicked = drawrows(weapMenu.rec, rows);
    if (clicked >= 0 && doweaprow(rows[static_cast<size_t>(clicked)], weapMenu.slot)) inWeapMenuOn = false;
}

void drawitemmenu() {
    if (!inMenuOn) return;
    if (!inlist(itemMenu.slot, pl.invn.size()) || pl.invn[static_cast<size_t>(itemMenu.slot)].nm.empty()) {
        inMenuOn = false;
        return;
    }
    drawmenubox(itemMenu.rec);
    if (stepexit(itemMenu)) {
        inMenuOn = false;
        return;
    }
    if (inpR && clickT == 0) {
        clickT = fps / 3;
        inMenuOn = false;
        return;
    }
    const std::vector<std::string> rows = collectitemrows(itemMenu.slot);
    const int64_t clicked = drawrows(itemMenu.rec, rows);
    if (clicked < 0) return;
    inMenuOn = false;
    doitemrow(rows[static_cast<size_t>(clicked)], itemMenu.slot);
}

// The menu's rectangle beside the cell, or to its left when the cursor is on
// the right of the screen.
Rectangle placemenu(float x, Rectangle cell, float h) {
    const float c = b2;
    Rectangle r{x, cell.y, 2 * c + 4, h};
    if (cursorV2.x > cnt.x + 2 * c + 4) r.x -= 3 * c + 8;
    return r;
}

}  // namespace

std::vector<std::string> collectitemrows(int64_t slot) {
    if (!inlist(slot, pl.invn.size())) return {};
    const xitm &it = pl.invn[static_cast<size_t>(slot)];
    std::vector<std::string> rows;
    if (!it.notquick) rows.push_back("use");
    rows.insert(rows.end(), {"drop", "info", "scrap"});
    if (it.numof >= 2) rows.push_back("split");
    if (inchest) rows.push_back("> chest");
    return rows;
}

std::vector<std::string> collectweaprows() { return {"slot 1", "slot 2", "info", "drop"}; }

Rectangle makerowrec(Rectangle rec, int64_t i) {
    const float y = rec.y + 12 + static_cast<float>(i) * static_cast<float>(tx3 + 4);
    return {rec.x, y - 2, rec.width, static_cast<float>(tx3 + 4)};
}

void openitemmenu(int64_t slot, Rectangle cell) {
    const float c = b2;
    inWeapMenuOn = false;
    inMenuOn = true;
    inMenuItm = slot;
    itemMenu.slot = slot;
    itemMenu.exitT = 0;
    itemMenu.rec = placemenu(cell.x + c + 4, cell, 3 * c + 8 + (inchest ? c / 2 : 0));
    inMenuRec = itemMenu.rec;
}

void openweapmenu(int64_t slot, Rectangle cell) {
    const float c = b2;
    inMenuOn = false;
    inWeapMenuOn = true;
    inMenuItm = slot;
    weapMenu.slot = slot;
    weapMenu.exitT = 0;
    weapMenu.rec = placemenu(cell.x + cell.width + 4, cell, c / 2 + 2 * c + 4);
    inMenuRec = weapMenu.rec;
}

void drawcharmenus() {
    drawweapmenu();
    drawitemmenu();
}
