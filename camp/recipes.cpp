// The apothecary's recipe lists and brewing: paying mushrooms, paper and ink
// out of the store room and the backpack, and placing the brewed item.
#include <array>

#include "camp/camp.h"
#include "camp/shops.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"

const char *const mushroomNames[6] = {"amethyst mushroom", "zircon mushroom", "topaz mushroom",
                                      "rubelite mushroom", "jade mushroom",   "larimar mushroom"};
const char *const scrollMaterialNames[2] = {"scroll paper", "scroll ink"};

namespace {

// Mushrooms per potion, catalogue rows 0 to 17, in the order of mushroomNames.
constexpr std::array<std::array<int64_t, 6>, 18> potionRecipes{{
    {30, 0, 30, 30, 0, 0},      // hp potion full
    {0, 0, 20, 20, 0, 0},       // hp potion half
    {0, 0, 10, 10, 0, 0},       // hp potion quarter
    {0, 30, 0, 0, 30, 30},      // mana potion full
    {0, 0, 0, 0, 20, 20},       // mana potion half
    {0, 0, 0, 0, 10, 10},       // mana potion quarter
    {0, 30, 0, 30, 30, 0},      // resist fire full
    {0, 20, 0, 20, 20, 0},      // resist fire half
    {0, 15, 0, 0, 15, 0},       // resist fire quarter
    {0, 30, 0, 0, 30, 30},      // resist poison full
    {0, 20, 0, 0, 20, 20},      // resist poison half
    {0, 15, 0, 0, 0, 15},       // resist poison quarter
    {30, 0, 30, 30, 0, 30},     // invisibility full
    {20, 0, 0, 20, 0, 20},      // invisibility half
    {15, 0, 0, 15, 0, 15},      // invisibility quarter
    {30, 30, 30, 30, 30, 30},   // armor potion full
    {0, 20, 20, 20, 20, 20},    // armor potion half
    {0, 0, 15, 15, 15, 15},     // armor potion quarter
}};

// Paper and ink per scroll, catalogue rows 18 to 25; always as much of each.
constexpr std::array<int64_t, 8> scrollRecipes{15, 20, 10, 15, 15, 10, 25, 40};

constexpr size_t firstScrollRow = 18;

// Takes what it can of n from one list; answers what is still owed.
int64_t payfrom(std::vector<xitm> &slots, const std::string &nm, int64_t n) {
    for (size_t k = 0; k < slots.size() && n > 0; k++) {
        if (slots[k].nm != nm) continue;
        if (slots[k].numof > n) {
            slots[k].numof -= n;
            return 0;
        }
        n -= slots[k].numof;
        slots[k] = xitm{};
    }
    return n;
}

int64_t firstnamed(const std::vector<xitm> &slots, const std::string &nm) {
    for (size_t k = 0; k < slots.size(); k++)
        if (slots[k].nm == nm) return static_cast<int64_t>(k);
    return -1;
}

int64_t firstempty(const std::vector<xitm> &slots) { return firstnamed(slots, ""); }

// A free-slot number the upkeep left, trusted only while it still names an
// empty slot of the list: a stale number must never overwrite an item.
bool freeslot(const std::vector<xitm> &slots, int64_t num) {
    return num != blankint && num >= 0 && static_cast<size_t>(num) < slots.size() &&
           slots[static_cast<size_t>(num)].nm.empty();
}

const xitm *entryof(const std::vector<xitm> &list, int64_t num) {
    if (num < 0 || static_cast<size_t>(num) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(num)];
}

// The room check and the adder ask the same questions in the same order, so
// an item that passed the check always finds its place after the payment.
bool checkadd(const xitm &it) {
    if (checkQuikSameItm(it).found) return true;
    if (freeslot(pl.quik, nxQuikNum)) return true;
    if (freeslot(pl.invn, nxInvnNum)) return true;
    if (checkInvnSameItm(it).found) return true;
    if (storeunlocked && firstnamed(storeItm, it.nm) >= 0) return true;
    return storeunlocked && firstempty(storeItm) >= 0;
}

xitm single(const xitm &it) {
    xitm one = it;
    one.numof = 1;
    return one;
}

bool add(const xitm &it) {
    const xslotfound quik = checkQuikSameItm(it);
    if (quik.found) {
        pl.quik[static_cast<size_t>(quik.num)].numof++;
        return true;
    }
    if (freeslot(pl.quik, nxQuikNum)) {
        // The quick-slot upkeep finds the next free slot at the frame's end.
        pl.quik[static_cast<size_t>(nxQuikNum)] = single(it);
        return true;
    }
    const xslotfound invn = checkInvnSameItm(it);
    if (freeslot(pl.invn, nxInvnNum)) {
        if (invn.found) {
            pl.invn[static_cast<size_t>(invn.num)].numof++;
        } else {
            pl.invn[static_cast<size_t>(nxInvnNum)] = single(it);
            findnxinvnum();
        }
        return true;
    }
    if (invn.found) {
        pl.invn[static_cast<size_t>(invn.num)].numof++;
        return true;
    }
    if (!storeunlocked) return false;
    const int64_t same = firstnamed(storeItm, it.nm);
    if (same >= 0) {
        storeItm[static_cast<size_t>(same)].numof++;
        return true;
    }
    const int64_t empty = firstempty(storeItm);
    if (empty < 0) return false;
    storeItm[static_cast<size_t>(empty)] = single(it);
    return true;
}

// The materials are paid even when the adder then finds no place; the room
// check before them rules that out.
std::string brew(const xitm &it, const std::vector<int64_t> &amounts, const char *const *materials) {
    if (!checkadd(it)) {
        PlaySound(audfx[43]);
        return "no more space in inventory or store room";
    }
    for (size_t k = 0; k < amounts.size(); k++)
        if (amounts[k] != 0) payheld(materials[k], amounts[k]);
    if (!add(it)) return "";
    PlaySound(audfx[48]);
    return "created " + it.nm;
}

}  // namespace

int64_t countheld(const std::string &nm) {
    int64_t n = 0;
    for (const xitm &s : storeItm)
        if (s.nm == nm) n += s.numof;
    for (const xitm &s : pl.invn)
        if (s.nm == nm) n += s.numof;
    return n;
}

void payheld(const std::string &nm, int64_t n) {
    if (n <= 0) return;
    n = payfrom(storeItm, nm, n);
    payfrom(pl.invn, nm, n);
}

void makePotionList() {
    potionList = std::vector<xitm>{};
    for (size_t k = 0; k < potionRecipes.size() && k < itmlist.size(); k++) {
        xitm e = itmlist[k];
        e.costPotion.assign(potionRecipes[k].begin(), potionRecipes[k].end());
        potionList.push_back(e);
    }
}

void makeScrollList() {
    scrollList = std::vector<xitm>{};
    for (size_t k = 0; k < scrollRecipes.size() && firstScrollRow + k < itmlist.size(); k++) {
        xitm e = itmlist[firstScrollRow + k];
        e.costScroll.assign(2, scrollRecipes[k]);
        scrollList.push_back(e);
    }
}

bool checkaddpotion(int64_t num) {
    const xitm *it = entryof(potionList, num);
    return it && checkadd(*it);
}

bool checkaddscroll(int64_t num) {
    const xitm *it = entryof(scrollList, num);
    return it && checkadd(*it);
}

bool addpotion(int64_t num) {
    const xitm *it = entryof(potionList, num);
    return it && add(xitm(*it));
}

bool addscroll(int64_t num) {
    const xitm *it = entryof(scrollList, num);
    return it && add(xitm(*it));
}

std::string makePotion(int64_t num) {
    const xitm *it = entryof(potionList, num);
    if (!it) return "";
    const xitm entry = *it;
    return brew(entry, entry.costPotion, mushroomNames);
}

std::string makeScroll(int64_t num) {
    const xitm *it = entryof(scrollList, num);
    if (!it) return "";
    const xitm entry = *it;
    return brew(entry, entry.costScroll, scrollMaterialNames);
}

int64_t findstruclev(const std::string &nm) {
    for (size_t i = 0; i < base.nm.size() && i < base.lev.size(); i++)
        if (base.nm[i] == nm) return base.lev[i];
    return 0;
}

bool checkapothlevel(const std::string &nm, int64_t lev) {
    static const char *const fromTwo[] = {"resist fire full",     "resist fire half",    "resist fire quarter",
                                          "resist poison full",   "resist poison half",  "resist poison quarter",
                                          "scroll of home",       "scroll of detection", "scroll of poison gas"};
    static const char *const fromThree[] = {"invisibility full",  "invisibility half",   "invisibility quarter",
                                            "armor potion full",  "armor potion half",   "armor potion quarter",
                                            "scroll of frogs",    "scroll of power",     "scroll of inflict"};
    for (const char *n : fromTwo)
        if (nm == n) return lev >= 2;
    for (const char *n : fromThree)
        if (nm == n) return lev >= 3;
    return true;
}

int64_t findpotionstrip(const std::string &nm) {
    static const char *const potions[18] = {
        "hp potion full",       "hp potion half",        "hp potion quarter",    "mana potion full",
        "mana potion half",     "mana potion quarter",   "resist fire full",     "resist fire half",
        "resist fire quarter",  "resist poison full",    "resist poison half",   "resist poison quarter",
        "invisibility full",    "invisibility half",     "invisibility quarter", "armor potion full",
        "armor potion half",    "armor potion quarter"};
    for (int64_t k = 0; k < 18; k++)
        if (nm == potions[k]) return 5 + k;
    return -1;
}
