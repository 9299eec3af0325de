// Taking an ordinary floor item: onto a stack of its name, into a free quick
// slot or backpack slot; an "xp update" becomes xp.
#include <string>

#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

int64_t firstemptyquik() {
    for (size_t i = 0; i < pl.quik.size(); i++)
        if (pl.quik[i].nm.empty()) return static_cast<int64_t>(i);
    return blankint;
}

// The free slots were published by the last upkeep, a frame ago. A slot
// filled since then (by another pick-up in this frame, or by anyone else)
// must not be written over.
void checkfreeslots() {
    if (nxQuikNum != blankint) {
        const bool free = nxQuikNum >= 0 && nxQuikNum < static_cast<int64_t>(pl.quik.size()) &&
                          pl.quik[static_cast<size_t>(nxQuikNum)].nm.empty();
        if (!free) nxQuikNum = firstemptyquik();
    }
    if (nxInvnNum != blankint) {
        const bool free = nxInvnNum >= 0 && nxInvnNum < static_cast<int64_t>(pl.invn.size()) &&
                          pl.invn[static_cast<size_t>(nxInvnNum)].nm.empty();
        if (!free) findnxinvnum();
    }
}

// The backpack route: a quick stack of the name, a backpack stack of the
// name, then a free backpack slot.
bool tobackpack(const xitm &itm) {
    const xslotfound quik = checkQuikSameItm(itm);
    if (quik.found) {
        pl.quik[static_cast<size_t>(quik.num)].numof += itm.numof;
        return true;
    }
    const xslotfound invn = checkInvnSameItm(itm);
    if (invn.found) {
        pl.invn[static_cast<size_t>(invn.num)].numof += itm.numof;
        return true;
    }
    if (nxInvnNum == blankint) return false;
    pl.invn[static_cast<size_t>(nxInvnNum)] = itm;
    findnxinvnum();
    return true;
}

// The quick route: a quick stack of the name, else the free quick slot. The
// backpack is not asked.
void toquick(const xitm &itm) {
    const xslotfound quik = checkQuikSameItm(itm);
    if (quik.found) {
        pl.quik[static_cast<size_t>(quik.num)].numof += itm.numof;
        return;
    }
    pl.quik[static_cast<size_t>(nxQuikNum)] = itm;
    // A second pick-up in this frame must find another slot.
    nxQuikNum = firstemptyquik();
}

}  // namespace

void collectinvn(int64_t num) {
    std::vector<xitm> &floor = levels[static_cast<size_t>(levNum)].itm;
    if (num < 0 || num >= static_cast<int64_t>(floor.size())) return;
    const xitm itm = floor[static_cast<size_t>(num)];
    if (itm.nm == "xp update") {
        PlaySound(audfx[103]);
        const int64_t n = rInt(200, 401);
        pl.xp += n;
        floor[static_cast<size_t>(num)] = xitm{};
        floor[static_cast<size_t>(num)].off = true;
        admsg(std::to_string(n) + " xp added", GREEN);
        return;
    }

    checkfreeslots();
    if (itm.notquick || nxQuikNum == blankint) {
        if (!tobackpack(itm)) {
            if (msgT == 0) {
                admsg("inventory full > drop, stack or use", RED);
                msgT = fps;
            }
            return;
        }
    } else {
        toquick(itm);
    }

    if (itm.numof < 2) {
        admsg("collected " + itm.nm, GREEN);
    } else {
        admsg("collected " + std::to_string(itm.numof) + " " + itm.nm, GREEN);
    }
    floor[static_cast<size_t>(num)] = xitm{};
    floor[static_cast<size_t>(num)].off = true;
    pack();
    PlaySound(audfx[1]);
}
