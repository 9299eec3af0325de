// What the hero carries: the searches over his lists, the free backpack slot,
// and the tidying of the backpack.
#include <string>
#include <vector>

#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"

int64_t invMax = 27;
int64_t nxQuikNum = blankint;
int64_t nxInvnNum = blankint;

namespace {

xslotfound findname(const std::vector<xitm> &list, const std::string &nm) {
    for (size_t i = 0; i < list.size(); i++)
        if (list[i].nm == nm) return {true, static_cast<int64_t>(i)};
    return {false, 0};
}

// Whether nxInvnNum names a backpack slot that is still empty.
bool invnfree() {
    return nxInvnNum >= 0 && nxInvnNum < static_cast<int64_t>(pl.invn.size()) &&
           pl.invn[static_cast<size_t>(nxInvnNum)].nm.empty();
}

}  // namespace

xslotfound checkArtSameItm(const xitm &itm) { return findname(pl.art, itm.nm); }

xartfound foundsameart(const std::string &nm) {
    const xslotfound f = findname(pl.art, nm);
    return {f.num, f.found};
}

xslotfound checkQuikSameItm(const xitm &itm) { return findname(pl.quik, itm.nm); }
xslotfound checkInvnSameItm(const xitm &itm) { return findname(pl.invn, itm.nm); }

xslotfound checkChestSlots() {
    // The screens only ask at an open chest, but a level without one must not
    // be read past its end.
    if (levels.empty() || levels[static_cast<size_t>(levNum)].chst.empty()) return {false, 0};
    return findname(levels[static_cast<size_t>(levNum)].chst[0].itm, "");
}

void findnxinvnum() {
    nxInvnNum = blankint;
    for (size_t i = 0; i < pl.invn.size(); i++)
        if (pl.invn[i].nm.empty()) nxInvnNum = static_cast<int64_t>(i);
}

void pack() {
    const std::vector<xitm> was = pl.invn;
    for (xitm &slot : pl.invn) slot = xitm{};
    size_t next = 0;
    for (const xitm &it : was) {
        if (it.nm.empty()) continue;
        pl.invn[next] = it;
        next++;
    }
    findnxinvnum();
}

void stack() {
    std::vector<xitm> &inv = pl.invn;
    // off is only this walk's mark: a record that came in carrying it must
    // not be taken for a merged one and cleared.
    for (xitm &slot : inv) slot.off = false;
    for (size_t i = 0; i < inv.size(); i++) {
        // An emptied slot has no name left to gather others under.
        if (inv[i].nm.empty()) continue;
        for (size_t j = 0; j < inv.size(); j++) {
            if (j == i || inv[j].off || inv[j].nm != inv[i].nm) continue;
            inv[j].off = true;
            inv[i].numof += inv[j].numof;
            inv[j].numof = 0;
            inv[j].nm.clear();
        }
    }
    for (xitm &slot : inv)
        if (slot.off) slot = xitm{};
    findnxinvnum();
}

void movequik2invn(int64_t num) {
    if (num < 0 || num >= static_cast<int64_t>(pl.quik.size())) return;
    xitm &q = pl.quik[static_cast<size_t>(num)];
    if (q.nm.empty()) return;
    const xslotfound same = checkInvnSameItm(q);
    if (same.found) {
        pl.invn[static_cast<size_t>(same.num)].numof += q.numof;
    } else {
        if (!invnfree()) findnxinvnum();
        // A full backpack keeps the item where it is.
        if (nxInvnNum == blankint) return;
        pl.invn[static_cast<size_t>(nxInvnNum)] = q;
        findnxinvnum();
    }
    q = xitm{};
}
