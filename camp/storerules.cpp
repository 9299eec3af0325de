// Store items to the hero: the store path's artifact rules over the shared
// rule table, taking a store slot into the hero, and the backpack sweep that
// turns artifacts lying there into held ones.
#include <algorithm>
#include <string>

#include "camp/camp.h"
#include "camp/store.h"
#include "content/content.h"
#include "items/artrules.h"
#include "items/items.h"
#include "items/timers.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Where one unit taken from the store differs from one picked up: the store
// never clamps a sneaker's step to the top speed, and its ice crystal starts
// the long timer a stack would.
struct xstoreunit {
    const char *nm;
    void (*apply)(const xartrow &r);
};

const xstoreunit storeunits[] = {
    {"sneakers",
     [](const xartrow &r) {
         *r.num += 1;
         if (pl.spd2 < pl.spdmax) {
             pl.spd2 += 1;
             pl.spd = pl.spd2;
         }
     }},
    {"ice crystal",
     [](const xartrow &r) {
         *r.flag = true;
         icecrystalT = fps * 7;
     }},
};

const xstoreunit *findstoreunit(const std::string &nm) {
    for (const xstoreunit &u : storeunits)
        if (nm == u.nm) return &u;
    return nullptr;
}

// k units of it into pl.art, silently.
void intoart(const xitm &it, int64_t k) {
    const xslotfound e = checkArtSameItm(it);
    if (e.found) {
        pl.art[static_cast<size_t>(e.num)].numof += k;
        return;
    }
    xitm copy = it;
    copy.numof = k;
    pl.art.push_back(copy);
}

// The gated line about capped units kept in (or refused by) the backpack.
void keptmsg(bool kept) {
    if (msgT != 0) return;
    if (kept)
        admsg("in backpack > store for next run", MAGENTA);
    else
        admsg("inventory full > drop, stack or use", RED);
    msgT = fps;
}

bool emptyinvn(int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(pl.invn.size()) && pl.invn[static_cast<size_t>(i)].nm.empty();
}

// An ordinary item, or a single artifact, into the backpack or a quick slot.
bool moveplain(size_t num) {
    const xitm I = storeItm[num];
    size_t empty = pl.invn.size();
    for (size_t i = 0; i < pl.invn.size(); i++) {
        if (pl.invn[i].nm.empty()) {
            if (empty == pl.invn.size()) empty = i;
            continue;
        }
        if (pl.invn[i].nm == I.nm) {
            pl.invn[i].numof += I.numof;
            storeItm[num] = xitm{};
            return true;
        }
    }
    if (!I.notquick && !I.art) {
        const xslotfound q = checkQuikSameItm(I);
        if (q.found) {
            pl.quik[static_cast<size_t>(q.num)].numof += I.numof;
            storeItm[num] = xitm{};
            return true;
        }
        for (xitm &slot : pl.quik)
            if (slot.nm.empty()) {
                slot = I;
                storeItm[num] = xitm{};
                return true;
            }
    }
    if (empty == pl.invn.size()) return false;
    pl.invn[empty] = I;
    storeItm[num] = xitm{};
    return true;
}

// An artifact stack: applied at once, what its rule refuses to the backpack.
bool movestack(size_t num) {
    const xitm I = storeItm[num];
    const int64_t n = I.numof;
    const int64_t k = takestorestack(I, n);
    if (k == n) {
        creditart(I, n);
        storeItm[num] = xitm{};
        return true;
    }
    // The backpack step finds its free slot afresh: a "backpack" stack has
    // just added slots the frame's free index does not know of.
    const bool stored = storeart(I, n - k);
    if (stored)
        storeItm[num] = xitm{};
    else
        storeItm[num].numof = n - k;
    msgT = fps / 2;
    return stored;
}

}  // namespace

bool takestoreunit(const std::string &nm) {
    const xartrow *r = findartrow(nm);
    if (!r) return true;
    if (artroom(*r) <= 0) {
        if (r->kind == xartkind::backpack) admsg("inventory max", RED);
        return false;
    }
    if (const xstoreunit *u = findstoreunit(nm))
        u->apply(*r);
    else
        applyart(*r, 1, 1, false);
    return true;
}

int64_t takestorestack(const xitm &it, int64_t n) { return takeartstack(it, n); }

bool movestoreitm(int64_t num) {
    bool found = false;
    if (num >= 0 && num < static_cast<int64_t>(storeItm.size()) && !storeItm[static_cast<size_t>(num)].nm.empty()) {
        const size_t s = static_cast<size_t>(num);
        found = storeItm[s].numof > 1 && storeItm[s].art ? movestack(s) : moveplain(s);
    }
    upInvenClearArt();
    return found;
}

void upInvenClearArt() {
    // The length is read at every step: "backpack" units append slots.
    for (size_t i = 0; i < pl.invn.size(); i++) {
        if (!pl.invn[i].art || pl.invn[i].nm.empty()) continue;
        const xitm it = pl.invn[i];
        const int64_t units = std::max<int64_t>(it.numof, 1);
        // Unit by unit up to the cap, so that no unit is counted in pl.art
        // without its effect.
        int64_t taken = 0;
        if (!findartrow(it.nm))
            taken = units;
        else
            while (taken < units && takestoreunit(it.nm)) taken++;
        if (taken > 0) {
            intoart(it, taken);
            admsg("collected artifact " + it.nm, MAGENTA);
        }
        if (taken == units) {
            pl.invn[i] = xitm{};
            continue;
        }
        pl.invn[i].numof = units - taken;
        PlaySound(audfx[121]);
        admsg("artifact > " + it.nm + " > max", RED);
        size_t same = pl.invn.size();
        for (size_t j = 0; j < pl.invn.size() && same == pl.invn.size(); j++)
            if (j != i && pl.invn[j].nm == it.nm) same = j;
        if (same != pl.invn.size()) {
            pl.invn[same].numof += pl.invn[i].numof;
            keptmsg(true);
            pl.invn[i] = xitm{};
            continue;
        }
        if (nxInvnNum == static_cast<int64_t>(i)) {
            keptmsg(true);
            continue;
        }
        // The frame's free index may name a slot filled since (an item just
        // taken from the store): only an empty slot is written.
        if (!emptyinvn(nxInvnNum)) findnxinvnum();
        if (nxInvnNum == blankint) {
            keptmsg(false);
            continue;
        }
        pl.invn[static_cast<size_t>(nxInvnNum)] = pl.invn[i];
        findnxinvnum();
        keptmsg(true);
        pl.invn[i] = xitm{};
    }
}
