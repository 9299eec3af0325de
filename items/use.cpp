// Using a carried item: the choice of behaviour by name, the potions, and
// what a use takes from its stack.
#include <algorithm>
#include <string>
#include <vector>

#include "content/content.h"
#include "items/items.h"
#include "items/usekinds.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

using usefn = void (*)(xuse &use, xitm &slot, int64_t secs);

void refuse(xuse &use, const char *txt) { refuseuse(use, txt); }

// The drink's sparkle, left where the hero stood.
void makepotionfx() {
    xfx f;
    f.nm = "potionfx";
    f.img = anm[188].rec;
    f.rec = {pl.cnt.x - b4 / 2, pl.cnt.y - b4 / 2, b4, b4};
    f.cnt = pl.cnt;
    fx.push_back(f);
}

void drink(xuse &use) {
    makepotionfx();
    use.audnum = 1;
}

// The hp potions: 0 fills the bar and ends burning, poison and freezing;
// otherwise adds that many points (the half potion up to the bar's top).
void usehp(xuse &use, xitm &, int64_t add) {
    if (pl.hp >= pl.hpmax) return refuse(use, "hp already full");
    drink(use);
    if (add == 0) {
        pl.hp = pl.hpmax;
        pl.burnT = pl.poisonT = pl.freezeT = 0;
    } else if (add == 3) {
        pl.hp = std::min(pl.hp + 3, pl.hpmax);
    } else {
        pl.hp += add;
    }
}

void usemana(xuse &use, xitm &, int64_t add) {
    if (pl.mana >= pl.manamax) return refuse(use, "mana already full");
    drink(use);
    if (add == 0) {
        pl.mana = pl.manamax;
    } else if (add == 2) {
        pl.mana = std::min(pl.mana + 2, pl.manamax);
    } else {
        pl.mana += add;
    }
}

// The resistances and the other timed potions start at full length and are
// refused while they run, so a running effect is never lengthened.
void usefire(xuse &use, xitm &, int64_t secs) {
    if (pl.resFireT != 0) return refuse(use, "currently active");
    drink(use);
    if (pl.burnT > 0) {
        pl.burnT = 0;
        admsg("flames extinguished", secs == 30 ? YELLOW : GREEN);
    }
    pl.resFireT = static_cast<int32_t>(fps * secs);
}

void usepoison(xuse &use, xitm &, int64_t secs) {
    if (pl.resPoisT != 0) return refuse(use, "currently active");
    drink(use);
    if (pl.poisonT > 0) {
        pl.poisonT = 0;
        admsg("poison cured", GREEN);
    }
    pl.resPoisT = static_cast<int32_t>(fps * secs);
}

void useinvis(xuse &use, xitm &, int64_t secs) {
    if (pl.invisT != 0) return refuse(use, "currently active");
    drink(use);
    pl.invisT = static_cast<int32_t>(fps * secs);
}

void usearmor(xuse &use, xitm &, int64_t secs) {
    if (pl.armorT != 0) return refuse(use, "currently active");
    drink(use);
    pl.armorT = static_cast<int32_t>(fps * secs);
}

void usetimedkind(xuse &use, xitm &slot, int64_t) { usetimed(use, slot); }
void usetoolkind(xuse &use, xitm &slot, int64_t) { usetool(use, slot); }
void usescrollkind(xuse &use, xitm &slot, int64_t) { usescroll(use, slot); }

struct xusekind {
    const char *nm;
    usefn fn;
    int64_t arg;
};

const xusekind kUses[] = {
    {"hp potion full", usehp, 0},
    {"hp potion half", usehp, 3},
    {"hp potion quarter", usehp, 1},
    {"mana potion full", usemana, 0},
    {"mana potion half", usemana, 2},
    {"mana potion quarter", usemana, 1},
    {"resist fire full", usefire, 120},
    {"resist fire half", usefire, 60},
    {"resist fire quarter", usefire, 30},
    {"resist poison full", usepoison, 120},
    {"resist poison half", usepoison, 60},
    {"resist poison quarter", usepoison, 30},
    {"invisibility full", useinvis, 90},
    {"invisibility half", useinvis, 60},
    {"invisibility quarter", useinvis, 30},
    {"armor potion full", usearmor, 60},
    {"armor potion half", usearmor, 30},
    {"armor potion quarter", usearmor, 15},
    {"scroll of poison gas", usescrollkind, 0},
    {"scroll of frogs", usescrollkind, 0},
    {"scroll of intangibility", usescrollkind, 0},
    {"scroll of detection", usescrollkind, 0},
    {"scroll of home", usescrollkind, 0},
    {"scroll of beginning", usescrollkind, 0},
    {"scroll of inflict", usescrollkind, 0},
    {"scroll of power", usescrollkind, 0},
    {"salt", usetimedkind, 0},
    {"soda", usetimedkind, 0},
    {"boots", usetimedkind, 0},
    {"watch", usetimedkind, 0},
    {"pistol", usetimedkind, 0},
    {"shrimp", usetimedkind, 0},
    {"turtle", usetimedkind, 0},
    {"lollipop", usetimedkind, 0},
    {"steroids", usetimedkind, 0},
    {"beetroot", usetimedkind, 0},
    {"fart gas", usetimedkind, 0},
    {"ice cream", usetimedkind, 0},
    {"ice lolly", usetimedkind, 0},
    {"honeycomb", usetimedkind, 0},
    {"quail egg", usetimedkind, 0},
    {"fried eggs", usetimedkind, 0},
    {"jar of gas", usetimedkind, 0},
    {"television", usetimedkind, 0},
    {"jar of blood", usetimedkind, 0},
    {"orange slice", usetimedkind, 0},
    {"psychedelics", usetimedkind, 0},
    {"flask of slug pee", usetimedkind, 0},
    {"bomb", usetoolkind, 0},
    {"ladybug", usetoolkind, 0},
    {"popcorn", usetoolkind, 0},
    {"long range scope", usetoolkind, 0},
};

// These set their slot's cool-down instead of being used up.
bool reusable(const std::string &nm) {
    return nm == "long range scope" || nm == "watch" || nm == "psychedelics" || nm == "boots" || nm == "fart gas" ||
           nm == "salt";
}

}  // namespace

void refuseuse(xuse &use, const char *txt) {
    PlaySound(audfx[43]);
    admsg(txt, RED);
    use.remove = false;
}

void useitm(int64_t num, int64_t inven0quik1) {
    std::vector<xitm> &list = inven0quik1 != 0 ? pl.quik : pl.invn;
    if (num < 0 || num >= static_cast<int64_t>(list.size())) return;
    const std::string itnm = list[static_cast<size_t>(num)].nm;
    xuse use;
    bool known = false;
    for (const xusekind &k : kUses) {
        if (itnm != k.nm) continue;
        k.fn(use, list[static_cast<size_t>(num)], k.arg);
        known = true;
        break;
    }
    // A kind without a use (ores, mushrooms, paper and ink, an artifact kept
    // for the next run, an empty slot) is kept whole.
    if (!known) use.remove = false;
    if (use.remove && !reusable(itnm)) {
        xitm &slot = list[static_cast<size_t>(num)];
        if (slot.numof < 2) {
            slot = xitm{};
        } else {
            slot.numof--;
        }
    }
    if (use.remove && use.audnum == 1) PlaySound(audfx[16]);
}
