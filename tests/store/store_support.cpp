/*
 * Helpers shared by the store tests. open walks a fresh 1920 x 1080 game into the unlocked store
 * room, and item copies a catalogue row with a unit count. emptyall clears the backpack, the quick
 * slots and the room. units and allunits sum stack sizes over the room, backpack, quick slots and
 * pl.art.
 */
#include "store_support.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "camp/camp.h"
#include "content/content.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

void Store::open(uint64_t seed) {
    start(1920, 1080, seed);
    base.unlock[struc("store room")] = true;
    storeunlocked = true;
    // A failed ASSERT here returns from open only; the calling test goes on unless it checks for
    // fatal failures.
    ASSERT_TRUE(walkto(struc("store room")));
    ASSERT_TRUE(storeon);
    frame(2);
}

xitm item(const std::string &nm, int64_t n) {
    for (const xitm &row : itmlist)
        if (row.nm == nm) {
            xitm it = row;
            it.numof = n;
            return it;
        }
    // An unknown name records a nonfatal failure and yields an empty record, so the test goes on
    // with a blank slot.
    ADD_FAILURE() << "no item " << nm;
    return xitm{};
}

void emptyall() {
    for (xitm &s : pl.invn) s = xitm{};
    for (xitm &s : pl.quik) s = xitm{};
    for (xitm &s : storeItm) s = xitm{};
}

int64_t units(const std::string &nm) {
    int64_t n = 0;
    for (const std::vector<xitm> *list : {&storeItm, &pl.invn, &pl.quik, &pl.art})
        for (const xitm &s : *list)
            if (s.nm == nm) n += s.numof;
    return n;
}

std::vector<std::pair<std::string, int64_t>> allunits() {
    std::map<std::string, int64_t> m;
    for (const std::vector<xitm> *list : {&storeItm, &pl.invn, &pl.quik, &pl.art})
        for (const xitm &s : *list)
            if (!s.nm.empty()) m[s.nm] += s.numof;
    // The map keeps kinds sorted by name, so results from two calls can be compared directly.
    return {m.begin(), m.end()};
}
