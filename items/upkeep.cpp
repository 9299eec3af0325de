// The per-frame upkeep of the quick slots and the backpack: cool-downs,
// potion icons, the first free slot, and the best weapon damage.
#include <string>
#include <vector>

#include "content/content.h"
#include "items/items.h"
#include "shell/anim.h"
#include "shell/shell.h"

int64_t maxWeapDmg;
int64_t scrapNum;

namespace {

// The icon strip of a potion name (full, half, quarter of each kind on
// consecutive rows from 5), or -1 for any other name.
int64_t potionstrip(const std::string &nm) {
    static const char *const kinds[] = {"hp potion", "mana potion", "resist fire",
                                        "resist poison", "invisibility", "armor potion"};
    static const char *const sizes[] = {" full", " half", " quarter"};
    for (int64_t k = 0; k < 6; k++)
        for (int64_t s = 0; s < 3; s++)
            if (nm == std::string(kinds[k]) + sizes[s]) return 5 + k * 3 + s;
    return -1;
}

// Every slot is kept, not only those before the first empty one: a reusable
// item behind a gap would otherwise stay "currently active" for good.
// Returns the first empty slot, or blankint.
int64_t upslots(std::vector<xitm> &slots) {
    int64_t first = blankint;
    for (size_t i = 0; i < slots.size(); i++) {
        xitm &it = slots[i];
        if (!pause_ && it.coolT > 0) it.coolT--;
        if (it.nm.empty()) {
            if (first == blankint) first = static_cast<int64_t>(i);
            continue;
        }
        if (frames % 6 != 0) continue;
        const int64_t row = potionstrip(it.nm);
        if (row >= 0 && row < static_cast<int64_t>(anm.size())) stepForward(it.img.x, anm[static_cast<size_t>(row)]);
    }
    return first;
}

}  // namespace

void upquik() { nxQuikNum = upslots(pl.quik); }

void upinven() {
    scrapNum = 0;
    nxInvnNum = upslots(pl.invn);
    maxWeapDmg = 0;
    if (!pl.wp1.nm.empty()) maxWeapDmg = pl.wp1.dmg;
    if (!pl.wp2.nm.empty() && pl.wp2.dmg > maxWeapDmg) maxWeapDmg = pl.wp2.dmg;
    for (const xweap &w : pl.weaps)
        if (w.dmg > maxWeapDmg) maxWeapDmg = w.dmg;
}
