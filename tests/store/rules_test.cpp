// Taking store slots into the hero: the artifact rules as the store path
// applies them, the order an ordinary item looks for room in, and the sweep
// of artifacts lying in the backpack, each checked for lost or made units.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/store.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/items.h"
#include "items/timers.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "store_support.h"

namespace {

// Checks of movestoreitm on store slot 5, written as tables of cases. Each Case gives a setup, the
// item placed in the slot, the expected return value and a check. Rules::run resets the hero with
// fresh, applies the setup, places the item and snapshots allunits. It then calls movestoreitm(5)
// and requires the unit counts to be unchanged and every named slot in the store, backpack, quick
// row and pl.art to hold at least one. Only after that does it run the case's own check. The
// helpers count posted lines, backpack units and held artifacts by name.
struct Case {
    const char *what;
    std::function<void()> setup;
    xitm store;
    bool found;
    std::function<void()> check;
};

// Used as the setup of cases that start from the fresh hero unchanged.
void nothing() {}

// Counts exact matches only, so a line posted three times gives 3; the garlic-over-cap case relies
// on this.
int said(const std::string &txt) {
    int n = 0;
    for (const xmsg &m : msg) n += m.txt == txt;
    return n;
}

// Sums numof over every backpack stack of the name, so split stacks add up; the quick row is not
// counted.
int64_t inpack(const std::string &nm) {
    int64_t n = 0;
    for (const xitm &s : pl.invn)
        if (s.nm == nm) n += s.numof;
    return n;
}

// Looks the artifact up in pl.art by name and returns its count, or 0 when the hero holds none.
int64_t held(const std::string &nm) {
    const xartfound f = foundsameart(nm);
    return f.found ? pl.art[static_cast<size_t>(f.num)].numof : 0;
}

// Takes the item by value and returns the copy under the new name, keeping every other field. "odd
// stone" built from dice this way has no artifact rule of its own.
xitm renamed(xitm it, const char *nm) {
    it.nm = nm;
    return it;
}

struct Rules : Store {
    std::vector<xitm> catalogue;
    void SetUp() override {
        // The catalogue is copied after start so that fresh can undo the cost changes the space
        // helmet cases make to itmlist.
        start();
        catalogue = itmlist;
    }
    // A new run's hero with empty lists, as the upkeep leaves the free slots.
    void fresh() {
        // Restores the catalogue first, so one case's lowered costs never reach the next.
        itmlist = catalogue;
        resetitemtimers(4);
        pl.art.clear();
        pl.weaps.clear();
        makeplayer();
        emptyall();
        // A zero msgT lets gated lines post; the gated-lines case sets it to fps / 2 to hold them
        // back instead.
        msgT = 0;
        // Clearing msg and the sound log here means said and played count only what this case's
        // move produced.
        msg.clear();
        clearsounds();
    }
    // Store slot 5 taken into the hero after setup; every kind's units are
    // where they were or in pl.art, with none made or lost.
    void run(const Case &c) {
        SCOPED_TRACE(c.what);
        fresh();
        c.setup();
        storeItm[5] = c.store;
        upinven();
        upquik();
        // Taken after the setup and the placement, so items the setup added count toward the total
        // that must survive the move.
        const auto before = allunits();
        // False can still mean part of the stack was used: in the full-backpack garlic case 2 of 5
        // units are applied and 3 stay in slot 5.
        EXPECT_EQ(movestoreitm(5), c.found);
        EXPECT_EQ(allunits(), before);
        // pl.art is walked as well, because artifacts taken from the stack land there.
        for (const std::vector<xitm> *list : {&storeItm, &pl.invn, &pl.quik, &pl.art})
            for (const xitm &s : *list)
                if (!s.nm.empty()) {
                    EXPECT_GE(s.numof, 1) << s.nm;
                }
        // Runs last so the case's own expectations see the state that already passed the unit and
        // count checks.
        c.check();
    }
};

TEST_F(Rules, EachRowOnceAsAStackAndAsOneUnit) {
    const Case cases[] = {
        {"a stack of 3 rollo takes one", nothing, item("rollo", 3), true,
         [] {
             EXPECT_TRUE(rollo);
             EXPECT_EQ(pl.hpmax, 8);
             EXPECT_EQ(pl.hp, 8);
             // With a base of 7 health, one rollo raises hpmax to 8; the other 2 units wait in the
             // backpack.
             EXPECT_EQ(held("rollo"), 1);
             EXPECT_EQ(inpack("rollo"), 2);
         }},
        {"a stack of 3 rollo with rollo on takes none", [] { rollo = true; }, item("rollo", 3), true,
         [] {
             // With rollo already on, none of the stack is used and hpmax stays 7.
             EXPECT_EQ(pl.hpmax, 7);
             EXPECT_EQ(held("rollo"), 0);
             EXPECT_EQ(inpack("rollo"), 3);
         }},
        {"garlic 10 and a stack of 5", [] { garlicnum = 10; }, item("garlic", 5), true,
         [] {
             // The cap is 12: from 10, 2 of the 5 are used and 3 go to the backpack. With a stack
             // of 2, both are used and nothing is left.
             EXPECT_EQ(garlicnum, 12);
             EXPECT_EQ(held("garlic"), 2);
             EXPECT_EQ(inpack("garlic"), 3);
         }},
        {"garlic 10 and a stack of 2 lands on the cap", [] { garlicnum = 10; }, item("garlic", 2), true,
         [] {
             EXPECT_EQ(garlicnum, 12);
             EXPECT_EQ(held("garlic"), 2);
             EXPECT_EQ(inpack("garlic"), 0);
         }},
        {"two space helmets lower the catalogue twice",
         [] {
             itmlist[0].cost = 100;
             itmlist[1].cost = 40;
             itmlist[2].cost = 34;
             for (xitm &row : itmlist)
                 if (row.nocrate) row.cost = 100;
         },
         item("space helmet", 2), true,
         [] {
             EXPECT_EQ(spacehelmetnum, 2);
             // Entry 0 drops from 100 to 50 and entry 1 from 40 to 15, while entry 2 at 34 and
             // every nocrate row stay as they were.
             EXPECT_EQ(itmlist[0].cost, 50);
             EXPECT_EQ(itmlist[1].cost, 15);
             EXPECT_EQ(itmlist[2].cost, 34);
             for (const xitm &row : itmlist)
                 if (row.nocrate) {
                     EXPECT_EQ(row.cost, 100) << row.nm;
                 }
         }},
        {"weapon case 3 and a stack of 3", [] { weaponcasenum = 3; }, item("weapon case", 3), true,
         [] {
             // Only one of the 3 cases is used, taking the count from 3 to 4, and the hero gets
             // one weapon.
             EXPECT_EQ(weaponcasenum, 4);
             EXPECT_EQ(pl.weaps.size(), 1u);
             EXPECT_EQ(inpack("weapon case"), 2);
         }},
        {"26 slots and a stack of 3 backpacks", [] { pl.invn.resize(26); }, item("backpack", 3), true,
         [] {
             // At 26 slots one backpack reaches the 27-slot limit and posts "inventory max"; the
             // other 2 stay in the pack.
             EXPECT_EQ(pl.invn.size(), 27u);
             EXPECT_GE(said("inventory max"), 1);
             EXPECT_EQ(inpack("backpack"), 2);
         }},
        {"lightbulb 4 and a stack of 4", [] { lightbulbnum = 4; }, item("lightbulb", 4), true,
         [] {
             // From 4 only one lightbulb is taken, to 5, leaving 3.
             EXPECT_EQ(lightbulbnum, 5);
             EXPECT_EQ(held("lightbulb"), 1);
             EXPECT_EQ(inpack("lightbulb"), 3);
         }},
        {"a stack of 2 medikits", nothing, item("medikit", 2), true,
         [] {
             EXPECT_EQ(medikitnum, 1);
             EXPECT_TRUE(medikiton);
             EXPECT_EQ(inpack("medikit"), 1);
         }},
        {"two gas masks set the timer once", nothing, item("gas mask", 2), true,
         [] {
             EXPECT_EQ(gasmasknum, 2);
             // Two masks count 2, but the timer is set to its fps * 6 once rather than added
             // twice.
             EXPECT_EQ(gasmaskT, fps * 6);
         }},
        {"two bear traps over one", [] { beartrapnum = 1; }, item("bear trap", 2), true,
         [] {
             EXPECT_EQ(beartrapnum, 3);
             EXPECT_EQ(beartrapT, fps * 6);
         }},
        {"a sneakers stack past its cap runs at top speed", [] { sneakersnum = 2; }, item("sneakers", 3), true,
         [] {
             // From 2 the stack path uses 2 of the 3, to 4, and clamps both speeds to 12.
             EXPECT_EQ(sneakersnum, 4);
             EXPECT_EQ(pl.spd2, 12);
             EXPECT_EQ(pl.spd, 12);
             EXPECT_EQ(inpack("sneakers"), 1);
         }},
        {"a sneakers stack within its cap stops at top speed", [] { pl.spd2 = 11.5f; }, item("sneakers", 2), true,
         [] {
             EXPECT_EQ(sneakersnum, 2);
             EXPECT_EQ(pl.spd2, 12);
             EXPECT_EQ(pl.spd, 12);
         }},
        // Single units go through the backpack and the sweep.
        {"one sneakers is not clamped", [] { pl.spd2 = 11.5f; }, item("sneakers"), true,
         [] {
             // A single unit goes through the backpack and the sweep, which add without clamping,
             // so 11.5 becomes 12.5 instead of the stack path's 12.
             EXPECT_EQ(sneakersnum, 1);
             EXPECT_EQ(pl.spd2, 12.5f);
             EXPECT_EQ(pl.spd, 12.5f);
             EXPECT_EQ(held("sneakers"), 1);
         }},
        {"one flamingo while its timer runs", [] { flamingoT = 50; }, item("flamingo"), true,
         [] {
             EXPECT_EQ(flamingonum, 1);
             // A running flamingo timer is left at 50; when it is still, taking one sets it to 90.
             EXPECT_EQ(flamingoT, 50);
         }},
        {"one flamingo while its timer is still", nothing, item("flamingo"), true,
         [] { EXPECT_EQ(flamingoT, 90); }},
        {"one dice while a boost holds luck at 5",
         [] {
             stats.luk = 5;
             stats.luk2 = 3;
         },
         item("dice"), true,
         [] {
             // A boost holding luck at 5 leaves luk2 untouched; the dice stays in the backpack and
             // the max line and sound 121 fire once.
             EXPECT_EQ(stats.luk2, 3);
             EXPECT_EQ(inpack("dice"), 1);
             EXPECT_EQ(held("dice"), 0);
             EXPECT_EQ(played(121), 1);
             EXPECT_EQ(said("artifact > dice > max"), 1);
         }},
        // The ten rows a single unit from the store would otherwise use up
        // for nothing.
        {"one ice crystal", nothing, item("ice crystal"), true,
         [] {
             EXPECT_TRUE(icecrystal);
             EXPECT_EQ(icecrystalT, fps * 7);
         }},
        {"one zombie head at full health", nothing, item("zombie head"), true,
         [] {
             EXPECT_TRUE(zombiehead);
             EXPECT_EQ(zombienum, 2);
             EXPECT_EQ(pl.hp, 6);
             EXPECT_EQ(pl.hpmax, 6);
         }},
        {"one weapon case", nothing, item("weapon case"), true,
         [] {
             EXPECT_EQ(weaponcasenum, 1);
             EXPECT_EQ(pl.weaps.size(), 1u);
         }},
        {"one batty", nothing, item("batty"), true,
         [] {
             EXPECT_TRUE(batty);
             EXPECT_EQ(pl.hpmax, 8);
         }},
        {"one landmine", nothing, item("landmine"), true,
         [] {
             EXPECT_TRUE(landmine);
             EXPECT_EQ(landmineT, fps * 7);
         }},
        {"one space helmet", [] { itmlist[0].cost = 100; }, item("space helmet"), true,
         [] {
             EXPECT_EQ(spacehelmetnum, 1);
             EXPECT_EQ(itmlist[0].cost, 75);
         }},
        {"a stack with no rule joins the list whole", nothing, renamed(item("dice", 3), "odd stone"), true,
         [] {
             EXPECT_EQ(held("odd stone"), 3);
             // The unknown name applies nothing of dice's effect: luck stays at its starting 1
             // while all 3 units join pl.art.
             EXPECT_EQ(stats.luk, 1);
         }},
        {"one with no rule joins the list", nothing, renamed(item("dice"), "odd stone"), true,
         [] { EXPECT_EQ(held("odd stone"), 1); }},
    };
    for (const Case &c : cases) run(c);
}

TEST_F(Rules, WhereTakenItemsGoAndWhatIsSaid) {
    auto fill = [] {
        // Every backpack slot gets a potion, so no empty slot is left; quikfull does the same for
        // the quick row. The [=] cases capture these lambdas to call them.
        for (size_t i = 0; i < pl.invn.size(); i++) pl.invn[i] = item("hp potion full");
    };
    auto quikfull = [] {
        for (xitm &q : pl.quik) q = item("mana potion full");
    };
    const Case cases[] = {
        {"a garlic stack within its cap", nothing, item("garlic", 5), true,
         [] {
             EXPECT_EQ(garlicnum, 5);
             EXPECT_EQ(held("garlic"), 5);
             EXPECT_EQ(played(74), 1);
             EXPECT_EQ(said("collected artifact garlic"), 1);
             EXPECT_TRUE(storeItm[5].nm.empty());
         }},
        {"a garlic stack over its cap", [] { garlicnum = 10; }, item("garlic", 5), true,
         // The kept stack moves on to the free slot the frame named, and
         // the sweep meets it there once more.
         [] {
             // Over the cap, the max line and sound 121 come three times: once on taking and again
             // as the sweep meets the kept stack. The gated line posts once and sets msgT to fps /
             // 2.
             EXPECT_EQ(played(121), 3);
             EXPECT_EQ(said("artifact > garlic > max"), 3);
             EXPECT_EQ(said("in backpack > store for next run"), 1);
             EXPECT_EQ(msgT, fps / 2);
         }},
        {"a garlic stack over its cap into a full backpack",
         [=] {
             garlicnum = 10;
             fill();
         },
         item("garlic", 5), false,
         [] {
             // With no free slot, the 3 kept units stay in store slot 5 and the move reports
             // false, though 2 garlic were already applied.
             EXPECT_EQ(storeItm[5].numof, 3);
             EXPECT_EQ(garlicnum, 12);
             EXPECT_EQ(said("inventory full > drop, stack or use"), 1);
         }},
        {"gated lines wait while the gate stands still in the camp",
         [] {
             garlicnum = 10;
             msgT = fps / 2;
         },
         item("garlic", 5), true,
         [] {
             // With msgT already at fps / 2, the gated line is held back and only the two ungated
             // max lines appear.
             EXPECT_EQ(said("in backpack > store for next run"), 0);
             EXPECT_EQ(said("artifact > garlic > max"), 2);  // the sweep's, ungated
             EXPECT_EQ(msgT, fps / 2);
         }},
        {"a potion joins its quick slot", [] { pl.quik[2] = item("hp potion full"); }, item("hp potion full", 3),
         true, [] { EXPECT_EQ(pl.quik[2].numof, 4); }},
        {"a backpack stack of the name comes before an earlier empty slot",
         [] {
             pl.invn[4] = item("hp potion full", 2);
             pl.quik[1] = item("hp potion full");
         },
         item("hp potion full", 3), true,
         [] {
             // The backpack stack of the name wins over both the empty backpack slot 0 and the
             // matching quick slot 1.
             EXPECT_EQ(pl.invn[4].numof, 5);
             EXPECT_EQ(pl.quik[1].numof, 1);
             EXPECT_TRUE(pl.invn[0].nm.empty());
         }},
        {"an empty quick slot comes before the backpack", nothing, item("hp potion full", 3), true,
         [] { EXPECT_EQ(pl.quik[0].numof, 3); }},
        {"a map is never put in a quick slot", nothing, item("map"), true,
         [] {
             EXPECT_TRUE(pl.quik[0].nm.empty());
             EXPECT_EQ(pl.invn[0].nm, "map");
         }},
        {"nothing fits", [=] {
             fill();
             quikfull();
         },
         item("scrap", 4), false, [] { EXPECT_EQ(storeItm[5].numof, 4); }},
        {"one dice below its cap is used at once", [] { stats.luk = 2; }, item("dice"), true,
         [] {
             EXPECT_EQ(stats.luk, 3);
             EXPECT_EQ(stats.luk2, 3);
             EXPECT_EQ(said("collected artifact dice"), 1);
             EXPECT_TRUE(pl.invn[0].nm.empty());
         }},
        {"one dice at its cap stays in the first empty slot", [] { stats.luk = 5; }, item("dice"), true,
         [] { EXPECT_EQ(pl.invn[0].nm, "dice"); }},
        // The remainder finds the slots its own stack has just added.
        {"backpacks into a full backpack", fill, item("backpack", 12), true,
         [] {
             // The full 18-slot backpack grows by 9 to 27 and the 3 left over fill slots the same
             // stack just added, so slot 5 empties.
             EXPECT_EQ(pl.invn.size(), 27u);
             EXPECT_EQ(inpack("backpack"), 3);
             EXPECT_TRUE(storeItm[5].nm.empty());
         }},
        // The free index of the frame names the slot the potion just took.
        {"a potion taken while a capped dice lies in the backpack",
         [=] {
             quikfull();
             stats.luk = 5;
             pl.invn[0] = item("dice");
         },
         item("hp potion full"), true,
         [] {
             EXPECT_EQ(inpack("dice"), 1);
             EXPECT_EQ(inpack("hp potion full"), 1);
             // The capped dice keeps slot 0, so the potion takes slot 1, the free slot the frame
             // then names.
             EXPECT_EQ(pl.invn[1].nm, "hp potion full");
         }},
        {"two dice below the cap are used up to it",
         [] {
             stats.luk = 4;
             pl.invn[2] = item("dice", 2);
         },
         item("hp potion full"), true,
         [] {
             // From luck 4 only one of the 2 backpack dice is used, reaching the cap of 5; the
             // other stays in the backpack.
             EXPECT_EQ(stats.luk, 5);
             EXPECT_EQ(stats.luk2, 5);
             EXPECT_EQ(held("dice"), 1);
             EXPECT_EQ(inpack("dice"), 1);
         }},
        {"three garlic below the cap are used whole",
         [] {
             garlicnum = 1;
             pl.invn[2] = item("garlic", 3);
         },
         item("hp potion full"), true,
         [] {
             // From 1, all 3 garlic lying in the backpack are used, giving 4, because the total
             // stays under the cap of 12.
             EXPECT_EQ(garlicnum, 4);
             EXPECT_EQ(held("garlic"), 3);
         }},
    };
    for (const Case &c : cases) run(c);
}

}  // namespace
