// The level chest and the hidden items of a regular level.
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int kChestTries = 100;
constexpr int kItemTries = 101;

// Catalogue rows the level chest draws its first item from.
const int64_t kChestRows[30] = {48, 19, 21, 80, 97, 102, 0,  3,   17,  14, 73, 64, 70, 86,  95,
                                99, 113, 114, 101, 100, 52, 79, 94, 91, 37, 46, 115, 118, 58, 33};
constexpr int64_t kTeleporterCrystal = 104;

xitm chestitem(int64_t row) {
    xitm it = itmlist[static_cast<size_t>(row)];
    it.noChestMove = true;
    return it;
}

}  // namespace

void makechest(x1scr &lev) {
    xchst c;
    c.slots = rInt(2, 5);
    c.itm.assign(static_cast<size_t>(c.slots), xitm{});
    c.img = anm[4].rec;
    const int64_t n = static_cast<int64_t>(lev.recs.size());
    for (int t = 0; t < kChestTries; t++) {
        const int64_t j = rInt(0, n);
        const Rectangle R = lev.recs[static_cast<size_t>(j)];
        c.rec = {R.x + b + rF32(0, R.width - 2 * b2), R.y + b + rF32(0, R.height - 2 * b2), b2, b2};
        if (!checkaddtilerecInner(c.rec, lev) || !checkaddetc(c.rec, lev)) continue;
        chestRoomNum = j;
        c.cnt = makecnt(c.rec);
        c.crec = {c.rec.x + c.rec.width / 4, c.cnt.y - 4, c.rec.width / 2, c.rec.height / 9 * 4};
        c.itm[0] = chestitem(kChestRows[rInt(0, 30)]);
        if (rInt(0, 6) == 5) c.itm[1] = chestitem(kTeleporterCrystal);
        lev.chst.push_back(c);
        return;
    }
}

void makeitems(x1scr &lev) {
    int64_t n = rInt(1, 4);
    // A kind that finds no spot is replaced by another; the redraws are
    // bounded so that a level without free floor cannot hold the build up.
    for (int redraw = 0; n > 0 && redraw < kItemRedraws; redraw++) {
        xitm it = invisItm[static_cast<size_t>(rInt(0, static_cast<int64_t>(invisItm.size())))];
        it.invis = true;
        for (int t = 0; t < kItemTries; t++) {
            it.cnt = findRanCntLev(lev);
            it.rec.x = it.cnt.x - it.rec.width / 2;
            it.rec.y = it.cnt.y - it.rec.height / 2;
            if (checkaddtilerecInner(it.rec, lev) && checkaddetc(it.rec, lev)) {
                lev.itm.push_back(it);
                n--;
                break;
            }
        }
    }
}
