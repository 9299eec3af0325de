// One bought weapon level: damage over the kind's base, the random specials
// of levels 5 and 6, the gain in words, and that one level's ore.
#include "camp/shops.h"
#include "content/content.h"
#include "shell/shell.h"
#include "shell/util.h"

std::string weapUpgTXT;

namespace {

const char *specname(int64_t code) { return code >= 0 && code <= 11 ? specShedTxt[code] : ""; }

// Level 5 names the first special after the damage; level 6 adds the second.
std::string speclevel5(int64_t code) { return std::string("+3 dmg") + specname(code); }

int64_t makespecial() {
    const int64_t code = rInt(1, 12);
    return code;
}

}  // namespace

const char *findorename(int64_t lev) {
    static const char *const ores[5] = {"lead", "bronze", "silver", "gold", "platinum"};
    if (lev < 2 || lev > 6) return "";
    return ores[lev - 2];
}

int64_t findorecost(int64_t lev) {
    static const int64_t costs[5] = {leadcost, bronzecost, silvercost, goldcost, platinumcost};
    if (lev < 2 || lev > 6) return 0;
    return costs[lev - 2];
}

int64_t findshedgate(int64_t lev) {
    if (lev >= 6) return 3;
    if (lev >= 4) return 2;
    return 1;
}

xweap *findweapplace(int64_t num) {
    if (num == 0) return &pl.wp1;
    if (num == 1) return &pl.wp2;
    if (num >= 2 && static_cast<size_t>(num - 2) < pl.weaps.size()) return &pl.weaps[static_cast<size_t>(num - 2)];
    return nullptr;
}

void upWeapon(int64_t num, int64_t newlev) {
    xweap *w = findweapplace(num);
    if (w && newlev >= 2 && newlev <= 6) {
        w->level = newlev;
        // Never cumulative: each level's bonus is counted from the base.
        w->dmg = w->origDMG + (newlev - 1 < 3 ? newlev - 1 : 3);
        if (newlev <= 4) {
            weapUpgTXT = "+" + std::to_string(newlev - 1) + " dmg";
        } else if (newlev == 5) {
            w->spec1 = makespecial();
            weapUpgTXT = speclevel5(w->spec1);
        } else {
            if (w->spec1 == 0) w->spec1 = makespecial();
            w->spec2 = makespecial();
            while (w->spec2 == w->spec1) w->spec2 = makespecial();
            weapUpgTXT = speclevel5(w->spec1) + specname(w->spec2);
        }
        payheld(findorename(newlev), findorecost(newlev));
    }
    PlaySound(audfx[48]);
}
