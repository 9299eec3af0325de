/*
 * Drives the camp and its shops with seeded random input for many frames, and checks that whatever
 * changes in one frame is a single whole purchase. Around every frame, look takes an xlook
 * snapshot of held units, xp, unlock flags, the six weapon places and structure state, and
 * finddelta turns the unit totals into signed changes. isbrew, isupgrade, isunlock and iscampbuy
 * each accept one kind of purchase. runshopsproperty counts these in an xshopsrun and stops with a
 * failure at the first change that none of them accepts. checkslots enforces slot and xp
 * invariants after every frame.
 */
#include "property.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/shops.h"
#include "content/content.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

struct xlook {
    std::map<std::string, int64_t> units;  // store room, backpack, quick slots
    int64_t xp = 0;
    // One flag per itmlist row, in list order.
    std::vector<bool> unlok;
    std::vector<xweap> weaps;  // the six places, an absent one empty
    // Copies of base.unlock and base.lev, compared index by index.
    std::vector<bool> strucOpen;
    std::vector<int64_t> strucLev;
};

// Units are summed by name across the store room, backpack and quick slots, so moving a stack
// between places leaves every total unchanged.
xlook look() {
    xlook l;
    for (const auto *slots : {&storeItm, &pl.invn, &pl.quik})
        for (const xitm &s : *slots)
            if (!s.nm.empty()) l.units[s.nm] += s.numof;
    l.xp = pl.xp;
    for (const xitm &row : itmlist) l.unlok.push_back(row.unlok);
    for (int64_t k = 0; k < 6; k++) {
        const xweap *w = findweapplace(k);
        // A missing place is stored as a default xweap, so indices 0..5 always line up between two
        // snapshots.
        l.weaps.push_back(w ? *w : xweap{});
    }
    l.strucOpen = base.unlock;
    l.strucLev = base.lev;
    return l;
}

using xdelta = std::map<std::string, int64_t>;

// For each name, the change is after minus before: a name only in b counts from 0, and a name only
// in a becomes -n. Unchanged names are left out, so an empty delta means no unit total moved. For
// example, topaz going from 13 to 3 gives -10.
xdelta finddelta(const xlook &a, const xlook &b) {
    xdelta d;
    for (const auto &[nm, n] : b.units)
        if (n != (a.units.count(nm) ? a.units.at(nm) : 0)) d[nm] = n - (a.units.count(nm) ? a.units.at(nm) : 0);
    for (const auto &[nm, n] : a.units)
        if (!b.units.count(nm)) d[nm] = -n;
    return d;
}

// A brew: one more of a listed potion or scroll, its recipe less.
bool isbrew(const xdelta &d, const xlook &a, const xlook &b) {
    // A brew neither spends xp nor unlocks anything.
    if (a.xp != b.xp || a.unlok != b.unlok) return false;
    // The expected delta is +1 of the product and minus each non-zero amount of the material at
    // the same index. It must equal d exactly, so any extra change makes the frame fail to match.
    auto matches = [&](const xitm &e, const std::vector<int64_t> &amounts, const char *const *materials) {
        xdelta want{{e.nm, 1}};
        for (size_t k = 0; k < amounts.size(); k++)
            if (amounts[k] != 0) want[materials[k]] -= amounts[k];
        return want == d;
    };
    for (const xitm &e : potionList)
        if (matches(e, e.costPotion, mushroomNames)) return true;
    for (const xitm &e : scrollList)
        if (matches(e, e.costScroll, scrollMaterialNames)) return true;
    return false;
}

// One weapon place one or more levels up, that level's ore paid.
bool isupgrade(const xdelta &d, const xlook &a, const xlook &b) {
    if (a.xp != b.xp || a.unlok != b.unlok) return false;
    int changed = 0;
    bool ok = true;
    for (size_t k = 0; k < 6; k++) {
        const xweap &o = a.weaps[k], &n = b.weaps[k];
        if (o.level == n.level && o.dmg == n.dmg && o.spec1 == n.spec1 && o.spec2 == n.spec2) continue;
        changed++;
        const int64_t lev = n.level;
        // The level must rise and be at most 6, and damage must be origDMG plus lev - 1, capped at
        // 3: level 2 adds 1, and levels 4 to 6 each add 3.
        ok = ok && lev > o.level && lev <= 6 && n.dmg == n.origDMG + (lev - 1 < 3 ? lev - 1 : 3);
        // The only unit change allowed is the ore for the new level, priced for that level alone.
        ok = ok && d == xdelta{{findorename(lev), -findorecost(lev)}};
        // A level-6 place must have two different specials set.
        if (lev == 6) ok = ok && n.spec1 >= 1 && n.spec2 >= 1 && n.spec1 != n.spec2;
    }
    // Exactly one place changed, and every changed place passed its checks.
    return changed == 1 && ok;
}

// One kind unlocked, for its xp or for one cook book when it costs 100 or less.
bool isunlock(const xdelta &d, const xlook &a, const xlook &b) {
    int flipped = 0;
    int64_t cost = 0;
    for (size_t k = 0; k < a.unlok.size(); k++) {
        if (a.unlok[k] == b.unlok[k]) continue;
        // Relocking a row, or unlocking one marked nocrate, is never an unlock purchase.
        if (b.unlok[k] == false || itmlist[k].nocrate) return false;
        flipped++;
        cost = itmlist[k].cost;
    }
    if (flipped != 1) return false;
    // Paid in xp: no unit changes, and xp drops by exactly the kind's cost.
    if (d.empty() && a.xp - b.xp == cost) return true;
    // Paid with a book: the cost is at most 100, xp is untouched and exactly one cook book is
    // gone.
    return cost <= 100 && a.xp == b.xp && d == xdelta{{"cook book", -1}};
}

// A structure unlocked for its price, or raised a level for 20, in scrap.
bool iscampbuy(const xdelta &d, const xlook &a, const xlook &b) {
    if (a.xp != b.xp || a.unlok != b.unlok) return false;
    int changed = 0;
    int64_t price = 0;
    for (size_t i = 0; i < a.strucOpen.size(); i++) {
        if (a.strucOpen[i] != b.strucOpen[i]) {
            changed++;
            price = base.cost[i];
        }
        if (a.strucLev[i] != b.strucLev[i]) {
            changed++;
            // A level step other than +1 sets the price to -1, which the final check rejects.
            price = b.strucLev[i] == a.strucLev[i] + 1 ? 20 : -1;
        }
    }
    // Exactly one structure flag or level changed, and the only unit change is that price in
    // scrap.
    return changed == 1 && price >= 0 && d == xdelta{{"scrap", -price}};
}

// Weapons are compared on level, specials and damage only; origDMG is left out.
bool sameweaps(const xlook &a, const xlook &b) {
    for (size_t k = 0; k < 6; k++)
        if (a.weaps[k].level != b.weaps[k].level || a.weaps[k].spec1 != b.weaps[k].spec1 ||
            a.weaps[k].spec2 != b.weaps[k].spec2 || a.weaps[k].dmg != b.weaps[k].dmg)
            return false;
    return true;
}

// Named slots must hold at least one unit, empty slots none, and xp must never go negative. Each
// message carries the seed and the frame so the run can be replayed.
void checkslots(uint64_t seed, int f) {
    for (const auto *slots : {&storeItm, &pl.invn, &pl.quik})
        for (const xitm &s : *slots) {
            if (!s.nm.empty()) {
                EXPECT_GE(s.numof, 1) << "seed " << seed << " frame " << f << ": " << s.nm;
            } else {
                EXPECT_EQ(s.numof, 0) << "seed " << seed << " frame " << f;
            }
        }
    EXPECT_GE(pl.xp, 0) << "seed " << seed << " frame " << f;
}

// Sets a random kind to 1..45 units in a random store-room or backpack slot. The count replaces
// the old one rather than adding to it, and a slot that holds another kind is left alone.
void stock(std::mt19937 &rng) {
    static const char *const kinds[] = {"amethyst mushroom", "zircon mushroom", "topaz mushroom", "rubelite mushroom",
                                        "jade mushroom",     "larimar mushroom", "scroll paper",   "scroll ink",
                                        "lead",              "bronze",           "silver",         "gold",
                                        "platinum",          "cook book",        "scrap"};
    const std::string nm = kinds[rng() % std::size(kinds)];
    const int64_t n = 1 + static_cast<int64_t>(rng() % 45);
    std::vector<xitm> &slots = rng() % 2 ? storeItm : pl.invn;
    const size_t slot = rng() % slots.size();
    if (slots[slot].nm.empty() || slots[slot].nm == nm) slots[slot] = item(nm, n);
}

// Clears every shop flag and then opens the apothecary, the weapon shed, the book, or none, which
// leaves the camp itself.
void openone(std::mt19937 &rng) {
    bookon = weaponshedon = apothercaryon = storeon = false;
    makebgpix();
    switch (rng() % 4) {
    case 0:
        // The potion and scroll lists are built before the apothecary is shown open.
        makePotionList();
        makeScrollList();
        apothercaryon = true;
        break;
    case 1:
        weaponshedon = true;
        // Selects place 1 when wp1 is empty, otherwise 0.
        selnumWeap = pl.wp1.nm.empty() ? 1 : 0;
        break;
    case 2:
        bookon = true;
        break;
    default:
        break;  // the camp itself
    }
}

// A point worth clicking in whatever is open, in screen space.
Vector2 target(std::mt19937 &rng) {
    const auto shop = [](Vector2 p) { return GetWorldToScreen2D(p, camStrucs); };
    // One time in eight, any point on the screen.
    if (rng() % 8 == 0) return {static_cast<float>(rng() % static_cast<uint32_t>(scrW32)),
                                static_cast<float>(rng() % static_cast<uint32_t>(scrH32))};
    if (apothercaryon) return rng() % 3 ? shop(potioncell(rng() % 18)) : shop(scrollcell(rng() % 8));
    if (weaponshedon) return rng() % 3 ? shop(shedrow(rng() % 5)) : shop(weapcell(rng() % 4, 4));
    if (bookon) {
        std::vector<size_t> rows;
        for (size_t i = 0; i < itmlist.size(); i++)
            if (!itmlist[i].nocrate) rows.push_back(i);
        // Book cells are returned without a camera transform, unlike the other shops' cells.
        return bookcell(rows[rng() % rows.size()]);
    }
    const size_t i = rng() % base.rec.size();
    // In the camp, the centre of a random structure, through camBase.
    return GetWorldToScreen2D(makecnt(base.rec[i]), camBase);
}

}  // namespace

xshopsrun runshopsproperty(uint64_t seed, int frames, bool fresh) {
    // Only the low 32 bits of the seed reach the generator.
    std::mt19937 rng(static_cast<uint32_t>(seed));
    xshopsrun run;
    weapstandon = false;  // its once-a-run change swaps the weapon for nothing
    // A fresh run randomises the store lock, xp from 0 to 599, zero to four weapons (each with a
    // two-in-three chance of being a random weap), and 40 stock writes.
    if (fresh) {
        emptyall();
        storeunlocked = rng() % 2;
        pl.xp = static_cast<int64_t>(rng() % 600);
        pl.weaps.assign(rng() % 5, xweap{});
        for (size_t k = 0; k < pl.weaps.size(); k++)
            if (rng() % 3) pl.weaps[k] = weap[rng() % weap.size()];
        for (int k = 0; k < 40; k++) stock(rng);
    }
    rltest::LiveInput &in = rltest::live();
    in.padPresent = true;
    for (int f = 0; f < frames; f++) {
        // Releasing first means each press lasts a single frame.
        release();
        if (rng() % 200 == 0) openone(rng);
        if (rng() % 40 == 0) stock(rng);
        if (rng() % 150 == 0) {
            const size_t i = rng() % base.lev.size();
            // Only structures already above level 0 are reset, to a level from 1 to 3.
            if (base.lev[i] > 0) base.lev[i] = 1 + static_cast<int64_t>(rng() % 3);
        }
        if (rng() % 300 == 0) pl.xp += static_cast<int64_t>(rng() % 200);
        if (rng() % 6 == 0) in.mouse = target(rng);
        // Three twelfths of frames press the left mouse button, one twelfth the pad's bottom face
        // button, and one in 120 the right face button.
        const uint32_t act = rng() % 12;
        if (act < 3) in.mouseButtons[MOUSE_BUTTON_LEFT] = true;
        if (act == 3) in.padButtons[GAMEPAD_BUTTON_RIGHT_FACE_DOWN] = true;
        if (act == 4 && rng() % 10 == 0) in.padButtons[GAMEPAD_BUTTON_RIGHT_FACE_RIGHT] = true;
        // The snapshot is taken after this frame's random setup, so stock writes, level resets and
        // xp gifts are never charged to the frame.
        const xlook before = look();
        frame();
        checkslots(seed, f);
        const xlook after = look();
        const xdelta d = finddelta(before, after);
        // Nothing changed in this frame.
        if (d.empty() && before.xp == after.xp && before.unlok == after.unlok && sameweaps(before, after) &&
            before.strucOpen == after.strucOpen && before.strucLev == after.strucLev)
            continue;
        // Checked in this order; every branch except upgrades also requires the weapons to be
        // unchanged.
        if (isbrew(d, before, after) && sameweaps(before, after)) {
            run.brews++;
        } else if (isupgrade(d, before, after)) {
            run.upgrades++;
        } else if (isunlock(d, before, after) && sameweaps(before, after)) {
            run.unlocks++;
        } else if (iscampbuy(d, before, after) && sameweaps(before, after)) {
            run.campbuys++;
        } else {
            std::string what;
            for (const auto &[nm, n] : d) what += " " + nm + " " + std::to_string(n);
            ADD_FAILURE() << "seed " << seed << " frame " << f << ": a change that is no whole purchase:" << what
                          << " xp " << before.xp << " -> " << after.xp;
            // The run stops at the first change that is not a whole purchase.
            return run;
        }
    }
    // Releasing again leaves no button held after the run.
    release();
    return run;
}
