// The eleven weapon specials in words, code by code: what the shed says a
// bought level 5 or 6 gave (through the real upgrade), and how the character
// screen's weapon panel names them after the damage (read from its drawn
// texts).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "camp/camp.h"
#include "camp/shops.h"
#include "support.h"

namespace {

struct xspecial {
    const char *level5;  // the shed's words for a level 5 with this code
    const char *second;  // appended when it is the level-6 special
    const char *panel;   // appended to the panel's damage line
};
// Indexed by code; code 0 is no special.
const xspecial kSpecials[12] = {
    {"", "", ""},
    {"+3 dmg +chain lightning", " +chain lightning", " +lightning"},
    {"+3 dmg +arrow wall", " +arrow wall", " +arrows"},
    {"+3 dmg +crate fireworks", " +crate fireworks", " +fireworks"},
    {"+3 dmg +turret drop", " +turret drop", " +turret"},
    {"+3 dmg +bomb drop", " +bomb drop", " +bomb"},
    {"+3 dmg +rocket", " +rocket", " +rocket"},
    {"+3 dmg +attack speed", " +attack speed", " +attack speed"},
    {"+3 dmg +potion drop", " +potion drop", " +potion"},
    {"+3 dmg +double xp", " +double xp", " +double xp"},
    {"+3 dmg +ring of fire", " +ring of fire", " +ring of fire"},
    {"+3 dmg +slude geysers", " +slude geysers", " +sludge geyser"},
};

xweap atlevel(int64_t level, int64_t spec1) {
    xweap w = weap[5];
    w.level = level;
    w.spec1 = spec1;
    w.spec2 = 0;
    return w;
}

bool drawn(const std::string &t) {
    for (const rltest::TextDraw &d : rltest::textDraws())
        if (d.text == t) return true;
    return false;
}

}  // namespace

TEST_F(CharScreen, EachSpecialInTheShedsWordsAndOnTheWeaponPanel) {
    // A bought level 5 names the drawn code; over the seeds every code comes.
    std::set<int64_t> seen;
    for (uint64_t seed = 1; seed <= 400 && seen.size() < 11; seed++) {
        seedrand(seed);
        storeItm.assign(storeItm.size(), xitm{});
        storeItm[0] = kind("gold", 40);
        pl.wp1 = atlevel(4, 0);
        upWeapon(0, 5);
        const int64_t c = pl.wp1.spec1;
        ASSERT_GE(c, 1);
        ASSERT_LE(c, 11);
        seen.insert(c);
        EXPECT_EQ(weapUpgTXT, kSpecials[c].level5) << "code " << c;
    }
    EXPECT_EQ(seen.size(), 11u);
    // A bought level 6 keeps the first code's words and appends the second's.
    for (int64_t c = 1; c <= 11; c++) {
        storeItm[0] = kind("platinum", 50);
        pl.wp1 = atlevel(5, c);
        upWeapon(0, 6);
        const int64_t c2 = pl.wp1.spec2;
        ASSERT_GE(c2, 1);
        ASSERT_LE(c2, 11);
        EXPECT_EQ(weapUpgTXT, std::string(kSpecials[c].level5) + kSpecials[c2].second) << c << " then " << c2;
    }

    // The panel of a spare weapon: its damage, then each special it carries.
    pl.weaps = {atlevel(6, 1), xweap{}};
    pl.weaps[0].dmg = 5;
    rightclick(weapcell(0));
    click(weaprow("info"));
    ASSERT_TRUE(invenInfo);
    ASSERT_TRUE(weapInfon);
    rltest::recordTextsAndShapes(true);
    for (int64_t c = 1; c <= 11; c++) {
        for (int64_t c2 : {int64_t{0}, c % 11 + 1}) {
            pl.weaps[0].spec1 = c;
            pl.weaps[0].spec2 = c2;
            frame();
            const std::string line = std::string("dmg > 5") + kSpecials[c].panel + kSpecials[c2].panel;
            EXPECT_TRUE(drawn(line)) << line;
        }
    }
    rltest::recordTextsAndShapes(false);
}
