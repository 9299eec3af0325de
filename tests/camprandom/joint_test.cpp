// One game state taken through the store room and the shops in turn: a
// random store session, random shopping, then the store room again, for
// several seeds. Each phase keeps its own rule (the room only ever turns
// units into scrap; the shops only ever make whole purchases) and between
// phases nothing may go negative, no named slot may be empty, the room keeps
// its 90 slots and the backpack its bounds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../camp/support.h"
#include "../shops/property.h"
#include "../store/session.h"
#include "camp/camp.h"
#include "camp/shops.h"
#include "camp/store.h"
#include "content/content.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

std::map<std::string, int64_t> units() {
    std::map<std::string, int64_t> m;
    for (const std::vector<xitm> *list : {&storeItm, &pl.invn, &pl.quik, &pl.art})
        for (const xitm &s : *list)
            if (!s.nm.empty()) m[s.nm] += s.numof;
    return m;
}

void checkwhole(const std::string &when) {
    ASSERT_EQ(storeItm.size(), 90u) << when;
    ASSERT_LE(static_cast<int64_t>(pl.invn.size()), invMax) << when;
    ASSERT_GE(pl.xp, 0) << when;
    for (const std::vector<xitm> *list : {&storeItm, &pl.invn, &pl.quik, &pl.art})
        for (const xitm &s : *list) {
            if (s.nm.empty()) {
                ASSERT_EQ(s.numof, 0) << when;
            } else {
                ASSERT_GE(s.numof, 1) << when << ": " << s.nm;
            }
        }
    for (const auto &[nm, n] : units()) ASSERT_GE(n, 0) << when << ": " << nm;
}

// Across a whole store phase: no kind grew but scrap, and scrap grew by
// exactly what the others lost.
void checkstorephase(const std::map<std::string, int64_t> &before, const std::string &when) {
    const auto after = units();
    int64_t lost = 0;
    for (const auto &[nm, n] : before) {
        const int64_t now = after.count(nm) ? after.at(nm) : 0;
        if (nm != "scrap") lost += n - now;
    }
    for (const auto &[nm, n] : after) {
        if (nm != "scrap") {
            ASSERT_LE(n, before.count(nm) ? before.at(nm) : 0) << when << ": " << nm << " grew";
        }
    }
    const int64_t scrapped = (after.count("scrap") ? after.at("scrap") : 0) -
                             (before.count("scrap") ? before.at("scrap") : 0);
    ASSERT_EQ(scrapped, lost) << when;
}

void openstore() {
    bookon = weaponshedon = apothercaryon = false;
    storeon = true;
    frame(2);
}

void leavestore() {
    if (charscr) {
        rltest::live().keys[KEY_TAB] = true;
        frame();
        rltest::live().keys[KEY_TAB] = false;
    }
    storeon = false;
    frame(2);
}

TEST_F(Camp, StoreAndShopsInTurnKeepEveryRule) {
    int scraps = 0;
    xshopsrun bought;
    for (uint64_t seed = 1; seed <= 6; seed++) {
        SCOPED_TRACE(seed);
        start(1920, 1080, seed);
        base.unlock[struc("store room")] = true;
        storeunlocked = true;
        ASSERT_TRUE(walkto(struc("store room")));
        ASSERT_TRUE(storeon);
        frame(2);
        stockstoreroom(seed);
        for (int round = 0; round < 2; round++) {
            const std::string at = "round " + std::to_string(round);
            const auto before = units();
            scraps += runstoresession(seed * 10 + static_cast<uint64_t>(round), 200).scraps;
            if (HasFatalFailure()) return;
            checkstorephase(before, at + " store");
            checkwhole(at + " after the store");
            if (HasFatalFailure()) return;

            leavestore();
            const xshopsrun r = runshopsproperty(seed * 10 + static_cast<uint64_t>(round), 2000, false);
            if (HasFailure()) return;
            bought.brews += r.brews;
            bought.upgrades += r.upgrades;
            bought.unlocks += r.unlocks;
            bought.campbuys += r.campbuys;
            checkwhole(at + " after the shops");
            if (HasFatalFailure()) return;
            openstore();
        }
        const auto before = units();
        scraps += runstoresession(seed * 10 + 9, 200).scraps;
        if (HasFatalFailure()) return;
        checkstorephase(before, "last store");
        checkwhole("the end");
        if (HasFatalFailure()) return;
        TearDown();
    }
    // The joint run reaches scrapping and some shopping at all.
    EXPECT_GT(scraps, 0);
    EXPECT_GT(bought.brews + bought.upgrades + bought.unlocks + bought.campbuys, 0);
    std::printf("scraps %d brews %d upgrades %d unlocks %d camp purchases %d\n", scraps, bought.brews,
                bought.upgrades, bought.unlocks, bought.campbuys);
}

}  // namespace
