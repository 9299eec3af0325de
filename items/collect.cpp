// Artifacts picked up from the floor, and items taken from a chest slot by
// slot. Both go through the artifact rules; a refused take leaves its source
// as it was, or holding only the units the hero could not take.
#include <string>

#include "content/content.h"
#include "items/artrules.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

enum class xartpath { single, stack };

// Applies the rules to src; returns true when the source is to be emptied,
// else sets left to the units it keeps. The floor's gate ends at half a second on both
// paths, the chest's only on the stack path, where the chest's single-unit
// refusal always names the cap. The hero may stand on a refused artifact for
// many frames, so on the floor the refusal's sound and its "inventory max"
// come only while the gate is open, as the floor's other notices do; a chest
// slot answers each click.
bool takeart(const xitm &src, bool chest, int64_t &left) {
    const bool speak = chest || msgT == 0;
    left = src.numof;
    if (src.numof <= 1) {
        if (takeoneart(src, speak)) {
            creditart(src, 1);
            return true;
        }
        const bool stored = storeart(src, 1, !chest, speak);
        if (!chest) msgT = fps / 2;
        return stored;
    }
    const int64_t n = src.numof;
    const int64_t k = takeartstack(src, n, speak);
    if (k == n) {
        creditart(src, n);
        return true;
    }
    const bool stored = storeart(src, n - k, true, speak);
    msgT = fps / 2;
    left = n - k;
    return stored;
}

void refreshnxquiknum() {
    nxQuikNum = blankint;
    for (size_t i = 0; i < pl.quik.size(); i++)
        if (pl.quik[i].nm.empty()) {
            nxQuikNum = static_cast<int64_t>(i);
            return;
        }
}

bool usablequik() {
    return nxQuikNum != blankint && nxQuikNum >= 0 && nxQuikNum < static_cast<int64_t>(pl.quik.size()) &&
           pl.quik[static_cast<size_t>(nxQuikNum)].nm.empty();
}

bool intoinvn(const xitm &s) {
    if (nxInvnNum == blankint || nxInvnNum < 0 || nxInvnNum >= static_cast<int64_t>(pl.invn.size()) ||
        !pl.invn[static_cast<size_t>(nxInvnNum)].nm.empty())
        findnxinvnum();
    if (nxInvnNum == blankint) return false;
    pl.invn[static_cast<size_t>(nxInvnNum)] = s;
    findnxinvnum();
    return true;
}

// An ordinary item onto a stack of its name, else into a free slot.
bool takeitem(const xitm &s) {
    const xslotfound q = checkQuikSameItm(s);
    if (q.found) {
        pl.quik[static_cast<size_t>(q.num)].numof += s.numof;
        return true;
    }
    const xslotfound v = checkInvnSameItm(s);
    if (v.found) {
        pl.invn[static_cast<size_t>(v.num)].numof += s.numof;
        return true;
    }
    if (usablequik()) {
        if (s.notquick) return intoinvn(s);
        pl.quik[static_cast<size_t>(nxQuikNum)] = s;
        // A floor pick-up later in the same frame must not land on this slot.
        refreshnxquiknum();
        return true;
    }
    return intoinvn(s);
}

}  // namespace

void collectart(int64_t num) {
    xitm &it = levels[static_cast<size_t>(levNum)].itm[static_cast<size_t>(num)];
    if (it.off) return;
    const xitm src = it;
    int64_t left = 0;
    const bool emptied = takeart(src, false, left);
    xitm &after = levels[static_cast<size_t>(levNum)].itm[static_cast<size_t>(num)];
    if (emptied) {
        after = xitm{};
        after.off = true;
    } else {
        after.numof = left;
    }
}

void collectfromchest(int64_t chestnum, int64_t itemnum) {
    auto slot = [&]() -> xitm & {
        return levels[static_cast<size_t>(levNum)].chst[static_cast<size_t>(chestnum)].itm[static_cast<size_t>(itemnum)];
    };
    const xitm s = slot();
    if (s.nm == "xp update") {
        PlaySound(audfx[103]);
        const int64_t n = rInt(200, 401);
        pl.xp += n;
        slot() = xitm{};
        admsg(std::to_string(n) + " xp added", GREEN);
        return;
    }
    if (s.art) {
        int64_t left = 0;
        if (takeart(s, true, left))
            slot() = xitm{};
        else
            slot().numof = left;
        return;
    }
    if (!takeitem(s)) {
        if (msgT == 0) {
            admsg("inventory full > drop, stack or use", RED);
            msgT = fps;
        }
        return;
    }
    admsg("collected " + s.nm, MAGENTA);
    slot() = xitm{};
    PlaySound(audfx[7]);
}
