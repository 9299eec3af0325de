// Dropping a carried stack or weapon into the first free hero-sized cell
// around the hero.
#include <vector>

#include "combat/collision.h"
#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

struct xcell {
    Rectangle rec;
    bool found;
};

// Top-left, top, top-right, left, right, bottom-left, bottom, bottom-right;
// a cell is free of chests, walls, solid props and floor items (and, for a
// weapon, floor weapons), asked in that order.
xcell finddropcell(bool weapon) {
    const float W = pl.rec.width;
    const float H = pl.rec.height;
    const float offs[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const auto &o : offs) {
        const Rectangle cell{pl.rec.x + o[0] * W, pl.rec.y + o[1] * H, W, H};
        if (!checkRecChests(cell) || !checkRecWalls(cell) || !checkRecSolid(cell) || !checkItemItem(cell)) continue;
        if (weapon && !checkWeapWeap(cell)) continue;
        return {cell, true};
    }
    admsg("no space nearby... move please ", RED);
    return {{}, false};
}

void centrein(Rectangle &rec, Rectangle cell) {
    rec.x = cell.x + cell.width / 2 - rec.width / 2;
    rec.y = cell.y + cell.height / 2 - rec.height / 2;
}

}  // namespace

void dropitm(int64_t num, int64_t inven0quik1) {
    std::vector<xitm> &list = inven0quik1 == 1 ? pl.quik : pl.invn;
    // Nothing to drop: an empty slot would leave a nameless record lying about.
    if (num < 0 || num >= static_cast<int64_t>(list.size()) || list[static_cast<size_t>(num)].nm.empty()) return;
    const xcell cell = finddropcell(false);
    if (!cell.found) return;
    xitm it = list[static_cast<size_t>(num)];
    it.dropT = fps;
    centrein(it.rec, cell.rec);
    it.cnt = makecnt(it.rec);
    levels[static_cast<size_t>(levNum)].itm.push_back(it);
    admsg("dropped " + it.nm, BLUE);
    list[static_cast<size_t>(num)] = xitm{};
}

void dropweap(int64_t num, int64_t numType) {
    xweap *from = &pl.wp2;
    if (numType == 0) {
        if (num < 0 || num >= static_cast<int64_t>(pl.weaps.size())) return;
        from = &pl.weaps[static_cast<size_t>(num)];
    }
    if (from->nm.empty()) return;
    const xcell cell = finddropcell(true);
    if (!cell.found) return;
    xweap w = *from;
    w.dropT = fps;
    centrein(w.rec, cell.rec);
    if (w.nm == "raspberry") {
        w.rec.x -= be;
        w.rec.y -= be;
        w.rec.width += bq;
        w.rec.height += bq;
    }
    levels[static_cast<size_t>(levNum)].weaps.push_back(w);
    admsg("dropped " + w.nm, BLUE);
    *from = xweap{};
}
