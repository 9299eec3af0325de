// The artifact table row by row through the single-unit rule: for every one
// of the 56 kinds, the value a unit raises, the cap at which a unit is
// refused and what else one unit does; a refused unit changes nothing.
// Caps and extras are written out here as the game's design states them,
// not read from the game's own cap values.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

// The hero's fields and timers the extras of the table touch, and the book
// prices a space helmet lowers: one row priced 150, one 25 (below the 35 a
// helmet needs) and one never in crates.
struct xwatch {
    int64_t hp, hpmax, mana, manamax;
    float spd, spd2;
    size_t invn, weaps;
    int32_t beartrapT, flamingoT, gasmaskT, spinnaT, pyroballT, landmineT, mrfrisbeeT, icecrystalT;
    int64_t zombienum;
    bool medikiton;
    int64_t cost150, cost25, costnocrate;
    bool emptyslots;  // every backpack slot and spare weapon cell empty

    bool operator==(const xwatch &) const = default;
};

int64_t costof(const char *nm) {
    for (const xitm &row : itmlist)
        if (row.nm == nm) return row.cost;
    ADD_FAILURE() << "no row " << nm;
    return 0;
}

xwatch watch() {
    bool empty = true;
    for (const xitm &s : pl.invn) empty = empty && s.nm.empty();
    for (const xweap &w : pl.weaps) empty = empty && w.nm.empty();
    return {pl.hp,      pl.hpmax,   pl.mana,   pl.manamax,          pl.spd,           pl.spd2,
            pl.invn.size(), pl.weaps.size(), beartrapT, flamingoT, gasmaskT, spinnaT,
            pyroballT, landmineT, mrfrisbeeT, icecrystalT, zombienum, medikiton,
            costof("bear trap"), costof("lead"), costof("tools"), empty};
}

std::string describe(const xwatch &w) {
    return "hp " + std::to_string(w.hp) + "/" + std::to_string(w.hpmax) + " mana " + std::to_string(w.mana) + "/" +
           std::to_string(w.manamax) + " spd " + std::to_string(w.spd) + "/" + std::to_string(w.spd2) + " invn " +
           std::to_string(w.invn) + " weaps " + std::to_string(w.weaps) + " timers " + std::to_string(w.beartrapT) +
           "," + std::to_string(w.flamingoT) + "," + std::to_string(w.gasmaskT) + "," + std::to_string(w.spinnaT) +
           "," + std::to_string(w.pyroballT) + "," + std::to_string(w.landmineT) + "," +
           std::to_string(w.mrfrisbeeT) + "," + std::to_string(w.icecrystalT) + " zombie " +
           std::to_string(w.zombienum) + " medikit " + std::to_string(w.medikiton) + " costs " +
           std::to_string(w.cost150) + "," + std::to_string(w.cost25) + "," + std::to_string(w.costnocrate) +
           " empty " + std::to_string(w.emptyslots);
}

xitm unit(const std::string &nm) { return catalogueitem(nm, 1); }

int64_t flag(bool b) { return b ? 1 : 0; }

// One row: the value a unit raises (a flag reads 0 or 1), the cap at which a
// unit is refused, what the n-th unit does besides (applied to the fields
// as they stood before the first unit), and what must hold before each unit.
struct xrow {
    const char *nm;
    std::function<int64_t()> state;
    int64_t cap;
    std::function<void(xwatch &, int64_t n)> extra = nullptr;
    std::function<void()> prep = nullptr;
};

void hpup(xwatch &w, int64_t n) {
    w.hpmax += n;
    w.hp += n;
}

const std::vector<xrow> &rows() {
    static const std::vector<xrow> table = {
        // Stats, refused at 5; the saved copy follows (checked below).
        {"dumbbell", [] { return stats.str; }, 5},
        {"dice", [] { return stats.luk; }, 5},
        {"basketball sneakers", [] { return stats.dex; }, 5},
        {"brain", [] { return stats.int_; }, 5},
        {"eyeball", [] { return stats.per; }, 5},
        {"sunglasses", [] { return stats.crit; }, 6},  // crit2 of a new hero
        // Counters.
        {"pearl", [] { return pearlnum; }, 5, hpup},
        {"magicians hat", [] { return magicianshatnum; }, 5,
         [](xwatch &w, int64_t n) {
             w.manamax += n;
             w.mana += n;
         }},
        {"sneakers", [] { return sneakersnum; }, 4,
         [](xwatch &w, int64_t n) {
             w.spd2 = std::min(w.spd2 + static_cast<float>(n), 12.0f);
             w.spd = w.spd2;
         }},
        {"backpack", [] { return static_cast<int64_t>(pl.invn.size()); }, 27,
         [](xwatch &w, int64_t n) { w.invn += static_cast<size_t>(n); }},
        {"weapon case", [] { return weaponcasenum; }, 4,
         [](xwatch &w, int64_t n) { w.weaps += static_cast<size_t>(n); }},
        {"space helmet", [] { return spacehelmetnum; }, 4,
         [](xwatch &w, int64_t n) {
             for (int64_t i = 0; i < n; i++)
                 if (w.cost150 >= 35) w.cost150 -= 25;
         }},
        {"medikit", [] { return medikitnum; }, 1, [](xwatch &w, int64_t) { w.medikiton = true; }},
        {"bear trap", [] { return beartrapnum; }, 5,
         [](xwatch &w, int64_t n) { w.beartrapT = 60 * static_cast<int32_t>(12 - 2 * n); }},
        // The flamingo's and gas mask's timers start only while at 0.
        {"flamingo", [] { return flamingonum; }, 5,
         [](xwatch &w, int64_t n) { w.flamingoT = 90 / static_cast<int32_t>(n); }, [] { flamingoT = 0; }},
        {"gas mask", [] { return gasmasknum; }, 5,
         [](xwatch &w, int64_t n) { w.gasmaskT = 480 - 60 * static_cast<int32_t>(n); }, [] { gasmaskT = 0; }},
        {"garlic", [] { return garlicnum; }, 12},
        {"throwing knife", [] { return throwingknifenum; }, 8},
        {"basketball", [] { return basketballnum; }, 10},
        {"mug of tea", [] { return teanum; }, 2},
        {"ninja star", [] { return ninjanum; }, 2},
        {"candy cane", [] { return candycanenum; }, 12},
        {"bottle of death", [] { return deathbottlenum; }, 5},
        {"belt of whipping", [] { return beltnum; }, 5},
        {"lightbulb", [] { return lightbulbnum; }, 5},
        {"oven glove", [] { return ovenglovenum; }, 5},
        {"broccoli", [] { return broccolinum; }, 6},
        {"cleaver", [] { return cleavernum; }, 6},
        {"gas can", [] { return gascannum; }, 6},
        {"toilet paper", [] { return toiletpapernum; }, 6},
        {"mugging", [] { return mugnum; }, 6},
        {"tenderiser", [] { return tenderisernum; }, 6},
        // Flags: refused once set.
        {"drill", [] { return flag(drillon); }, 1},
        {"mirror", [] { return flag(mirror); }, 1},
        {"noodles", [] { return flag(noodles); }, 1},
        {"toaster", [] { return flag(toaster); }, 1},
        {"feather", [] { return flag(feather); }, 1},
        {"umbrella", [] { return flag(umbrella); }, 1},
        {"tesla coil", [] { return flag(tesla); }, 1},
        {"toxic sludge", [] { return flag(toxic); }, 1},
        {"map exit pin", [] { return flag(mappin); }, 1},
        {"map chest pin", [] { return flag(chestpin); }, 1},
        {"ring of twin", [] { return flag(twin); }, 1},
        {"ring of thorns", [] { return flag(thornson); }, 1},
        {"ring of vine", [] { return flag(vineRing); }, 1, [](xwatch &w, int64_t) { w.hp = 2; },
         [] { pl.hp = 1; }},
        {"amulet of disc", [] { return flag(frisbee); }, 1},
        {"amulet of purple rain", [] { return flag(purplerain); }, 1},
        {"cloak of sparks", [] { return flag(cloak); }, 1},
        {"rollo", [] { return flag(rollo); }, 1, hpup},
        {"batty", [] { return flag(batty); }, 1, hpup},
        {"spinna", [] { return flag(spinna); }, 1, [](xwatch &w, int64_t) { w.spinnaT = 60 * 7; }},
        {"pyroball", [] { return flag(pyroball); }, 1, [](xwatch &w, int64_t) { w.pyroballT = 60 * 7; }},
        {"landmine", [] { return flag(landmine); }, 1, [](xwatch &w, int64_t) { w.landmineT = 60 * 7; }},
        {"mr frisbee's frisbee", [] { return flag(mrfrisbee); }, 1,
         [](xwatch &w, int64_t) { w.mrfrisbeeT = 60 * 7; }},
        {"ice crystal", [] { return flag(icecrystal); }, 1, [](xwatch &w, int64_t) { w.icecrystalT = 60 * 5; }},
        {"zombie head", [] { return flag(zombiehead); }, 1,
         [](xwatch &w, int64_t) {
             w.zombienum = 2;
             if (w.hp == w.hpmax) w.hp--;
             w.hpmax--;
         }},
    };
    return table;
}

std::vector<int64_t> allstates() {
    std::vector<int64_t> s;
    for (const xrow &r : rows()) s.push_back(r.state());
    return s;
}

// The saved copies of the stats follow their stat.
void expectsavedstats() {
    EXPECT_EQ(stats.str2, stats.str);
    EXPECT_EQ(stats.luk2, stats.luk);
    EXPECT_EQ(stats.dex2, stats.dex);
    EXPECT_EQ(stats.int2, stats.int_);
    EXPECT_EQ(stats.per2, stats.per);
}

TEST(ArtifactTable, EveryKindTakesUnitsUpToItsCapWithItsEffectsAndThenRefuses) {
    // Every artifact kind of the catalogue has its row, and no other.
    std::set<std::string> kinds, listed;
    for (const xitm &it : itmlist)
        if (it.art) kinds.insert(it.nm);
    for (const xrow &r : rows()) listed.insert(r.nm);
    ASSERT_EQ(listed, kinds);
    ASSERT_EQ(rows().size(), 56u);

    std::vector<int64_t> costs;
    for (const xitm &row : itmlist) costs.push_back(row.cost);
    for (size_t i = 0; i < rows().size(); i++) {
        const xrow &r = rows()[i];
        SCOPED_TRACE(r.nm);
        freshrun();
        // A run's start: stats at 1, counters at 0, flags down, an 18-slot
        // backpack.
        const int64_t from = r.state();
        ASSERT_LT(from, r.cap);
        if (r.prep) r.prep();
        const xwatch start = watch();
        for (int64_t n = 1; from + n <= r.cap; n++) {
            SCOPED_TRACE("unit " + std::to_string(n));
            if (r.prep) r.prep();
            // The extras after n units, counted from the run's start.
            xwatch want = start;
            if (r.extra) r.extra(want, n);
            std::vector<int64_t> others = allstates();
            others[i] = from + n;
            EXPECT_TRUE(takeoneart(unit(r.nm)));
            EXPECT_EQ(r.state(), from + n);
            EXPECT_EQ(allstates(), others) << "a unit raises its own kind only";
            const xwatch got = watch();
            EXPECT_TRUE(got == want) << "got  " << describe(got) << "\nwant " << describe(want);
            expectsavedstats();
        }
        // At the cap: refused, and nothing moves.
        if (r.prep) r.prep();
        const xwatch before = watch();
        const std::vector<int64_t> states = allstates();
        const size_t lines = msg.size();
        EXPECT_FALSE(takeoneart(unit(r.nm)));
        EXPECT_EQ(allstates(), states);
        const xwatch got = watch();
        EXPECT_TRUE(got == before) << "got  " << describe(got) << "\nwant " << describe(before);
        if (std::string(r.nm) == "backpack") {
            ASSERT_EQ(msg.size(), lines + 1);
            EXPECT_EQ(msg.back().txt, "inventory max");
            EXPECT_TRUE(ColorIsEqual(msg.back().col, RED));
        } else {
            EXPECT_EQ(msg.size(), lines) << "only the backpack speaks when refused";
        }
        for (size_t k = 0; k < itmlist.size(); k++) itmlist[k].cost = costs[k];
    }
}

// The same rows offered as one stack of one more than the room: the stack
// takes the room at once, its effects as for that many single units (the
// boss artifacts' timers at seven seconds, the ice crystal's too), credits
// the taken units silently and leaves one over.
TEST(ArtifactTable, AStackTakesTheRoomAtOnceAndLeavesTheRest) {
    std::vector<int64_t> costs;
    for (const xitm &row : itmlist) costs.push_back(row.cost);
    for (size_t i = 0; i < rows().size(); i++) {
        const xrow &r = rows()[i];
        SCOPED_TRACE(r.nm);
        freshrun();
        if (r.prep) r.prep();
        const int64_t from = r.state();
        const int64_t room = r.cap - from;
        xwatch want = watch();
        if (r.extra) r.extra(want, room);
        if (std::string(r.nm) == "ice crystal") want.icecrystalT = 60 * 7;
        std::vector<int64_t> others = allstates();
        others[i] = r.cap;
        xitm stack = unit(r.nm);
        stack.numof = room + 1;
        EXPECT_EQ(takeartstack(stack, room + 1), room);
        EXPECT_EQ(r.state(), r.cap);
        EXPECT_EQ(allstates(), others);
        const xwatch got = watch();
        EXPECT_TRUE(got == want) << "got  " << describe(got) << "\nwant " << describe(want);
        expectsavedstats();
        ASSERT_EQ(pl.art.size(), 1u);
        EXPECT_EQ(pl.art[0].nm, r.nm);
        EXPECT_EQ(pl.art[0].numof, room);
        if (std::string(r.nm) == "backpack") {
            ASSERT_EQ(msg.size(), 1u);
            EXPECT_EQ(msg[0].txt, "inventory max");
        } else {
            EXPECT_TRUE(msg.empty());
        }
        for (size_t k = 0; k < itmlist.size(); k++) itmlist[k].cost = costs[k];
    }
}

}  // namespace
