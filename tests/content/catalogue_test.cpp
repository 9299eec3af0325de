// The content catalogues against the game's tables: weapons, items, the hidden
// pool and crate loot, enemies, the starting hero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"
#include "content_fixture.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Returns true when no character is upper case, so an empty string passes; the lambda takes
// unsigned char so std::isupper never sees a negative value.
bool lowerCase(const std::string &s) {
    return std::none_of(s.begin(), s.end(), [](unsigned char c) { return std::isupper(c); });
}

// ------------------------------------------------------------------ weapons

struct weapExpect {
    // One expected weapon row: img indexes etc, siz is both sides of the square rec, and dmg is
    // checked against dmg, origDMG and the des7 text.
    const char *nm;
    int img;
    float siz;
    float spd;
    float rospd;
    int64_t dmg;
    const char *des;
};
// Indexed by weap row and in the same order, since row k is also checked for weapListNum == k; a
// reordered catalogue fails on every shifted row.
const weapExpect weapTable[19] = {
    {"kitchen knife", 8, 16, 4, 8, 1, "ye olde trusty knife"},
    {"bunch of carrots", 154, 16, 5, 0, 1, "3x projectiles"},
    {"window cleaner", 156, 16, 6, 0, 1, "projectiles increase in size"},
    {"rubber duck", 157, 16, 4, 5, 1, "bounce & squeak"},
    {"frying pan", 158, 16, 4, 5, 2, "collision shock wave"},
    {"rolling pin", 159, 16, 5, 7, 1, "collision > splinter projectiles"},
    {"mustard", 160, 16, 5, 7, 1, "projectiles increase in size"},
    {"mint ice cream", 163, 16, 5, 4, 1, "puddle of freeze"},
    {"lighter", 164, 16, 5, 4, 1, "burning trail"},
    {"magnifying glass", 165, 16, 4, 4, 2, "enemies increase in size"},
    {"raspberry", 166, 16.0f / 3, 5, 10, 1, "bounce & split"},
    {"pineapple", 168, 16, 3, 3, 2, "increases in size"},
    {"fork", 170, 16, 7, 0, 1, "multiple fast projectiles"},
    {"chilli", 171, 16, 5, 7, 1, "burn on hit"},
    {"emoji", 172, 16, 10, 5, 1, "fast bounce"},
    {"french fries", 173, 16, 8, 0, 1, "oil slick"},
    {"hot soup", 174, 16, 5, 4, 1, "puddle of hot soup burns"},
    {"guitar", 176, 16, 5, 0, 1, "multiple fast projectiles"},
    {"drawing pin", 177, 16, 7, 0, 1, "enemies freeze in place"},
};

// The catalogues copy their images from the atlas tables, which must be
// built, and built first, for any of the image checks to mean something.
TEST(StartUpOrder, AtlasTablesExistBeforeTheCatalogues) {
    // ASSERT rather than EXPECT, so a short table stops the test before etc[8] or anm[5] could be
    // read out of range.
    ASSERT_EQ(etc.size(), 214u);
    ASSERT_EQ(anm.size(), 206u);
    EXPECT_GT(etc[8].width, 0);
    EXPECT_GT(anm[5].rec.width, 0);
    // Two different weapon sprites must differ, so a table filled with one default rectangle fails
    // here.
    EXPECT_FALSE(sameRec(etc[154], etc[156]));
}

// Walks all 19 weapon rows against weapTable; SCOPED_TRACE puts the row number on each failure.
TEST(WeaponCatalogue, EveryRowMatchesItsKind) {
    ASSERT_EQ(weap.size(), 19u);
    for (int k = 0; k < 19; k++) {
        SCOPED_TRACE(k);
        const xweap &w = weap[k];
        const weapExpect &e = weapTable[k];
        EXPECT_EQ(w.nm, e.nm);
        EXPECT_EQ(w.weapListNum, k);
        EXPECT_TRUE(sameRec(w.img, etc[e.img]));
        // The expected side is the float 16.0f / 3 for the raspberry and 16 for every other row.
        EXPECT_TRUE(sameRec(w.rec, {0, 0, e.siz, e.siz}));  // exact, 16/3 not rounded
        EXPECT_EQ(w.spd, e.spd);
        EXPECT_EQ(w.rospd, e.rospd);
        EXPECT_EQ(w.dmg, e.dmg);
        EXPECT_EQ(w.origDMG, e.dmg);
        EXPECT_EQ(w.des, e.des);
        // des7 is built from the damage, e.g. the frying pan's dmg 2 gives "dmg > 2".
        EXPECT_EQ(w.des7, "dmg > " + std::to_string(e.dmg));
        // Common to every row.
        EXPECT_EQ(w.level, 1);
        EXPECT_EQ(w.spec1, 0);
        EXPECT_EQ(w.spec2, 0);
        EXPECT_EQ(w.bounce, 0);
        EXPECT_EQ(w.num, 1);
        EXPECT_EQ(w.fd, 1.0f);
        EXPECT_TRUE(sameCol(w.col, WHITE));
        EXPECT_EQ(w.ro, 0.0f);
        EXPECT_EQ(w.dirX, 0.0f);
        EXPECT_EQ(w.dirY, 0.0f);
        // The ten effect flags are checked as one OR, so a failure does not say which flag was
        // set.
        EXPECT_FALSE(w.off || w.lightning || w.firework || w.turret || w.bomb || w.potion ||
                     w.xp || w.ringoffire || w.sludgegeyser || w.below);
        // Five lore lines, lower case, at most 47 characters.
        for (const std::string *l : {&w.des2, &w.des3, &w.des4, &w.des5, &w.des6}) {
            EXPECT_FALSE(l->empty());
            // size() counts bytes, so the 47 limit is on bytes.
            EXPECT_LE(l->size(), 47u) << *l;
            EXPECT_TRUE(lowerCase(*l)) << *l;
        }
    }
    // One exact lore text, checked so a shuffled set of lines would still be caught.
    EXPECT_EQ(weap[0].des2, "what better way to start any adventure than");
}

// Both tables are indexed by special code; code 0 is the empty shed text, and the shed and panel
// words may differ for a code, as for 11.
TEST(WeaponCatalogue, SpecialCodeTexts) {
    EXPECT_STREQ(specShedTxt[1], " +chain lightning");
    EXPECT_STREQ(specShedTxt[11], " +slude geysers");
    EXPECT_STREQ(specCharTxt[11], " +sludge geyser");
    EXPECT_STREQ(specCharTxt[2], " +arrows");
    EXPECT_STREQ(specShedTxt[0], "");
    // Shed texts start with a space and panel texts have '+' second, so either can be appended
    // straight after a damage or upgrade line.
    for (int c = 1; c <= 11; c++) {
        EXPECT_EQ(specShedTxt[c][0], ' ');
        EXPECT_EQ(specCharTxt[c][1], '+');
    }
}

// -------------------------------------------------------------------- items

// Per row: the icon ('a' strip of anm, 'e' sprite of etc), the cost and the
// number of lines under the effect line (lore plus rule lines).
struct itmExpect {
    char kind;
    int img;
    int64_t cost;
    int lines;
};
// Indexed by itmlist row; rows 27, 29, 32, 51 and 57 carry no lines under the effect line, and the
// last nine rows, 122 to 130, cost 0.
const itmExpect itmTable[131] = {
    {'a', 5, 100, 6},   {'a', 6, 75, 6},    {'a', 7, 75, 6},    {'a', 8, 100, 6},
    {'a', 9, 75, 6},    {'a', 10, 75, 6},   {'a', 11, 100, 5},  {'a', 12, 75, 5},
    {'a', 13, 75, 5},   {'a', 14, 100, 6},  {'a', 15, 75, 6},   {'a', 16, 75, 6},
    {'a', 17, 100, 5},  {'a', 18, 75, 5},   {'a', 19, 50, 5},   {'a', 20, 200, 6},
    {'a', 21, 150, 6},  {'a', 22, 100, 6},  {'e', 9, 100, 6},   {'e', 10, 150, 6},
    {'e', 11, 50, 6},   {'e', 12, 75, 6},   {'e', 13, 125, 6},  {'e', 14, 100, 6},
    {'e', 15, 200, 6},  {'e', 16, 250, 6},  {'e', 17, 50, 6},   {'e', 18, 50, 0},
    {'e', 19, 75, 6},   {'e', 20, 50, 0},   {'e', 21, 100, 6},  {'e', 22, 75, 6},
    {'e', 23, 75, 0},   {'e', 24, 75, 6},   {'e', 25, 200, 6},  {'e', 26, 150, 6},
    {'e', 27, 150, 6},  {'e', 28, 150, 6},  {'e', 50, 100, 6},  {'e', 51, 75, 6},
    {'e', 52, 50, 6},   {'e', 53, 25, 5},   {'e', 54, 150, 6},  {'e', 55, 150, 5},
    {'e', 56, 50, 6},   {'e', 57, 50, 6},   {'e', 58, 75, 6},   {'e', 59, 75, 6},
    {'e', 60, 100, 6},  {'e', 61, 125, 6},  {'e', 62, 50, 6},   {'e', 63, 50, 0},
    {'e', 64, 75, 6},   {'e', 65, 50, 6},   {'e', 66, 100, 6},  {'e', 67, 50, 6},
    {'e', 68, 50, 6},   {'e', 69, 25, 0},   {'e', 70, 75, 6},   {'e', 71, 10, 6},
    {'e', 72, 150, 6},  {'e', 73, 50, 6},   {'e', 74, 50, 6},   {'e', 75, 100, 6},
    {'e', 76, 75, 6},   {'e', 77, 75, 6},   {'e', 78, 100, 6},  {'e', 92, 150, 6},
    {'e', 91, 200, 6},  {'e', 90, 150, 6},  {'e', 93, 150, 6},  {'e', 94, 125, 6},
    {'e', 95, 125, 6},  {'e', 96, 75, 6},   {'e', 97, 125, 6},  {'e', 98, 100, 6},
    {'e', 99, 100, 6},  {'e', 100, 100, 6}, {'e', 101, 150, 6}, {'e', 102, 100, 6},
    {'e', 103, 75, 6},  {'e', 104, 50, 6},  {'e', 105, 125, 6}, {'e', 106, 200, 6},
    {'e', 107, 100, 6}, {'e', 108, 200, 6}, {'e', 109, 75, 6},  {'e', 110, 75, 6},
    {'e', 111, 100, 6}, {'e', 112, 100, 6}, {'e', 113, 75, 6},  {'e', 114, 75, 6},
    {'e', 115, 75, 6},  {'e', 116, 100, 6}, {'e', 117, 150, 6}, {'e', 118, 125, 6},
    {'e', 119, 75, 6},  {'e', 120, 150, 6}, {'e', 121, 125, 6}, {'e', 122, 75, 6},
    {'e', 123, 100, 6}, {'e', 124, 75, 6},  {'e', 125, 75, 6},  {'e', 126, 200, 6},
    {'e', 127, 25, 6},  {'e', 139, 25, 6},  {'e', 140, 25, 6},  {'e', 141, 25, 6},
    {'e', 142, 25, 6},  {'e', 143, 25, 6},  {'e', 144, 25, 6},  {'e', 145, 25, 6},
    {'e', 146, 25, 6},  {'a', 175, 100, 6}, {'a', 176, 100, 6}, {'e', 182, 75, 6},
    {'e', 183, 150, 6}, {'e', 184, 125, 6}, {'e', 186, 50, 6},  {'e', 187, 75, 6},
    {'e', 188, 125, 6}, {'e', 197, 1000, 6}, {'e', 200, 0, 6},  {'e', 202, 0, 6},
    {'e', 203, 0, 6},   {'e', 204, 0, 6},   {'e', 205, 0, 6},   {'e', 206, 0, 6},
    {'e', 207, 0, 6},   {'e', 150, 0, 6},   {'e', 208, 0, 6},
};

// Indices of the itmlist rows that satisfy pred; the plain function pointer accepts only lambdas
// that capture nothing.
std::set<int> rowsWhere(bool (*pred)(const xitm &)) {
    std::set<int> out;
    for (size_t k = 0; k < itmlist.size(); k++)
        if (pred(itmlist[k])) out.insert(static_cast<int>(k));
    return out;
}

// Inclusive at both ends, e.g. range(122, 130) has nine members; from > to gives an empty set.
std::set<int> range(int from, int to) {
    std::set<int> out;
    for (int k = from; k <= to; k++) out.insert(k);
    return out;
}

// Walks all 131 item rows against itmTable, checking the row index, stack of one, cost, icon,
// size, cleared state flags and text lengths.
TEST(ItemCatalogue, EveryRowMatchesItsKind) {
    ASSERT_EQ(itmlist.size(), 131u);
    for (int k = 0; k < 131; k++) {
        SCOPED_TRACE(k);
        const xitm &it = itmlist[k];
        const itmExpect &e = itmTable[k];
        EXPECT_EQ(it.listNum, k);
        EXPECT_EQ(it.numof, 1);
        EXPECT_EQ(it.cost, e.cost);
        // The icon's kind letter picks between an animation strip's first rectangle and a plain
        // sprite rectangle.
        Rectangle img = e.kind == 'a' ? anm[e.img].rec : etc[e.img];
        EXPECT_TRUE(sameRec(it.img, img));
        // Icons are 12 wide only for rows 70 to 73 and row 83, 20 for every other row.
        float siz = (k >= 70 && k <= 73) || k == 83 ? 12.0f : 20.0f;
        EXPECT_TRUE(sameRec(it.rec, {0, 0, siz, siz}));
        EXPECT_FALSE(it.off || it.invis || it.noChestMove);
        EXPECT_EQ(it.dropT, 0);
        EXPECT_EQ(it.coolT, 0);
        EXPECT_TRUE(it.costPotion.empty() && it.costScroll.empty());

        // Lines fill des2 onwards without gaps, up to the row's count.
        const std::string *lines[6] = {&it.des2, &it.des3, &it.des4, &it.des5, &it.des6, &it.des7};
        for (int l = 0; l < 6; l++) {
            // Line l is des2 plus l, and must be filled exactly when l is below the row's count,
            // e.g. a count of 5 fills des2 to des6 and leaves des7 empty.
            EXPECT_EQ(!lines[l]->empty(), l < e.lines) << "line " << l + 2;
            EXPECT_LE(lines[l]->size(), 58u) << *lines[l];
        }
        EXPECT_FALSE(it.nm.empty());
        // Names are capped at 23 bytes and effect lines at 35.
        EXPECT_LE(it.nm.size(), 23u);
        EXPECT_LE(it.des.size(), 35u);
    }
}

// Each flag is compared as a whole set of rows, so a row flagged by mistake fails just as a
// missing one does.
TEST(ItemCatalogue, FlagsManaAndSingledOutRows) {
    std::set<int> artRows = {28, 31, 34, 35, 36, 37, 49, 52, 54, 58, 59, 62, 63, 64, 65, 66, 67,
                             68, 69, 70, 71, 72, 74, 75, 76, 77, 78, 79, 80, 82, 83, 84, 85, 86,
                             87, 88, 90, 91, 92, 95, 101, 102, 103, 113, 114, 119, 120};
    // Rows 122 to 130 are all artifacts, on top of the listed ones.
    for (int k : range(122, 130)) artRows.insert(k);
    EXPECT_EQ(rowsWhere([](const xitm &i) { return i.art; }), artRows);

    std::set<int> noCrate = {27, 29, 32, 51, 57};
    for (int k : range(105, 112)) noCrate.insert(k);
    for (int k : range(122, 130)) noCrate.insert(k);
    EXPECT_EQ(rowsWhere([](const xitm &i) { return i.nocrate; }), noCrate);

    std::set<int> notQuick = {27, 29, 30, 31, 32, 38, 39, 40, 41, 42, 43, 51, 60, 104, 113, 114};
    for (int k : range(105, 112)) notQuick.insert(k);
    EXPECT_EQ(rowsWhere([](const xitm &i) { return i.notquick; }), notQuick);

    EXPECT_EQ(rowsWhere([](const xitm &i) { return i.unlok; }), (std::set<int>{2, 5, 8, 11, 43}));
    EXPECT_EQ(rowsWhere([](const xitm &i) { return i.uniq; }), (std::set<int>{44, 115, 116, 117, 118}));

    // Only rows 18 to 25 cost mana, e.g. row 19 costs mana[1] = 2 and row 24 costs mana[6] = 4,
    // matching their "mana cost" rule lines below.
    const int64_t mana[8] = {1, 2, 2, 1, 3, 2, 4, 5};
    for (int k = 0; k < 131; k++)
        EXPECT_EQ(itmlist[k].mana, k >= 18 && k <= 25 ? mana[k - 18] : 0) << k;

    // Effect lines that end in a space, and the rows with no description.
    EXPECT_EQ(itmlist[60].des, "1 free unlock < 100xp ");
    EXPECT_EQ(itmlist[79].des, "trail of poison sludge ");
    for (int k : {27, 29, 32}) EXPECT_EQ(itmlist[k].des, "") << k;
    EXPECT_EQ(itmlist[51].des, "store room key > unlock");
    EXPECT_EQ(itmlist[57].des, "unlocks new music");
    EXPECT_EQ(itmlist[121].nm, "xp update");
    EXPECT_EQ(itmlist[123].nm, "mr frisbee's frisbee");
}

// A null des6 in the table means that row's des6 is not checked; des7 always is.
TEST(ItemCatalogue, RuleLinesStandLast) {
    struct rule {
        int row;
        const char *des6;
        const char *des7;
    };
    const char *six = "max 6 > rolls 1 dice > 6 = 100% chance";
    const rule rules[] = {
        {18, nullptr, "max int 5 = 5 gas clouds > mana cost > 1"},
        {19, "mana cost > 2", "max int 5 = 20 (5x4) frogs"},
        {20, nullptr, "mana cost > 2 > return to dungeon center at end"},
        {24, "mana cost > 4", "damage = intelligence"},
        {26, nullptr, "cooldown > 10s"},
        {30, nullptr, "can only be used at camp"},
        {34, nullptr, "full hp > return to dungeon center"},
        {44, nullptr, "cooldown 30s"},
        {58, "increased stack > increased chance of gas", six},
        {62, nullptr, six},
        {63, nullptr, "max 12 > rolls 2 dice > 12 = 100% chance"},
        {66, nullptr, "max 5"},
        {101, nullptr, "max 5 > rolls 1 dice = 83% chance of save"},
        {115, nullptr, "cooldown > 60s"},
        {118, nullptr, "cooldown > 90s"},
        {125, nullptr, "max 4 = 100xp less cost > min 10xp"},
    };
    for (const rule &r : rules) {
        SCOPED_TRACE(r.row);
        if (r.des6) {
            EXPECT_EQ(itmlist[r.row].des6, r.des6);
        }
        EXPECT_EQ(itmlist[r.row].des7, r.des7);
    }
    // Boss rows 122 to 130 except 125, which keeps its own cost rule.
    for (int k : {122, 123, 124, 126, 127, 128, 129, 130})
        EXPECT_EQ(itmlist[k].des7, "boss item > not found in crates") << k;
}

TEST(ItemCatalogue, SharedLoreTexts) {
    // The six lines under the effect line, des2 to des7, as one comparable vector.
    auto lore = [](int k) {
        const xitm &i = itmlist[k];
        return std::vector<std::string>{i.des2, i.des3, i.des4, i.des5, i.des6, i.des7};
    };
    // In each pair the rows after the first repeat the first row's lines, e.g. {0, 5} compares
    // rows 1 to 5 with row 0.
    for (auto [from, to] : {std::pair{0, 5}, {9, 11}, {12, 14}, {15, 17}, {105, 110}, {122, 124}})
        for (int k = from + 1; k <= to; k++) EXPECT_EQ(lore(k), lore(from)) << k;
    // Resist fire: one text whose fourth line names the potion's duration.
    const char *secs[3] = {"120", "60", "30"};
    // Rows 6 to 8 must name 120, 60 and 30 seconds in des5 in that order, while sharing row 6's
    // des2.
    for (int k = 6; k <= 8; k++) {
        EXPECT_NE(itmlist[k].des5.find(secs[k - 6]), std::string::npos) << itmlist[k].des5;
        EXPECT_EQ(itmlist[k].des2, itmlist[6].des2);
    }
    // Scroll paper and ink share their last four lines only.
    auto paper = lore(111), ink = lore(112);
    EXPECT_NE(paper[0], ink[0]);
    // Index 2 onward is des4 to des7, the last four lines; des2 must differ.
    EXPECT_TRUE(std::equal(paper.begin() + 2, paper.end(), ink.begin() + 2));
    // The space helmet shares the boss items' lore but keeps its own rule.
    auto helmet = lore(125), boss = lore(122);
    // The first five lines, des2 to des6, match; des7 is left free for the helmet's "max 4" rule.
    EXPECT_TRUE(std::equal(helmet.begin(), helmet.begin() + 5, boss.begin()));
}

// --------------------------------------------------------- pool and crates

TEST(HiddenPool, ThirtyTwoKindsInOrder) {
    // The pool's itmlist rows in the order the pool must hold them.
    const int rows[32] = {30, 115, 60, 67, 68, 69, 15, 12, 9, 6, 3, 0, 19, 20, 22, 35,
                          36, 121, 63, 84, 85, 74, 75, 76, 78, 83, 90, 116, 117, 118, 119, 120};
    ASSERT_EQ(invisItm.size(), 32u);
    for (int i = 0; i < 32; i++) {
        SCOPED_TRACE(i);
        const xitm &p = invisItm[i];
        EXPECT_EQ(p.listNum, rows[i]);
        EXPECT_EQ(p.nm, itmlist[rows[i]].nm);
        // A pool entry always has invis, unlok and nocrate false, whatever its source row says.
        EXPECT_FALSE(p.invis);
        EXPECT_FALSE(p.unlok);
        EXPECT_FALSE(p.nocrate);
    }
    EXPECT_EQ(invisItm[0].nm, "map");
    EXPECT_EQ(invisItm[31].nm, "weapon case");
}

// The itmlist row of each crate entry, in list order.
std::vector<int64_t> crateRows() {
    std::vector<int64_t> out;
    for (const xitm &i : crateitm) out.push_back(i.listNum);
    return out;
}

// What a new run does to the unlocks.
void resetUnlocks() {
    for (xitm &i : itmlist) i.unlok = false;
    for (int k : {2, 5, 8, 11, 43}) itmlist[k].unlok = true;
    upunlocks();
}

TEST(CrateLoot, StartUpUnlocksAndRebuilds) {
    // 109 kinds can ever enter crates, but at start-up only the five unlocked rows do, and
    // unlockNum counts the entries.
    EXPECT_EQ(crateItmLen, 109);
    EXPECT_EQ(crateRows(), (std::vector<int64_t>{2, 5, 8, 11, 43}));
    EXPECT_EQ(unlockNum, 5);
    // Entry 4 is row 43, the last of the five.
    EXPECT_EQ(crateitm[4].nm, "scrap");

    // Bought in the book, in another order than the rows: the list follows
    // the rows. A boss item never enters, whatever its flag says.
    itmlist[68].unlok = true;
    itmlist[30].unlok = true;
    itmlist[122].unlok = true;
    EXPECT_EQ(crateitm.size(), 5u);  // nothing changes until the rebuild
    upunlocks();
    // Rows 30 and 68 slot in by row number, giving seven entries; row 122 is nocrate and stays
    // out.
    EXPECT_EQ(crateRows(), (std::vector<int64_t>{2, 5, 8, 11, 30, 43, 68}));
    EXPECT_EQ(unlockNum, 7);

    // Entries are the rows as they stood at the rebuild.
    int64_t oldCost = itmlist[68].cost;
    // The cost is restored afterwards so later tests see the real row.
    itmlist[68].cost = 1;
    EXPECT_EQ(crateitm[6].cost, oldCost);
    itmlist[68].cost = oldCost;

    // Everything unlocked: every crate-eligible kind, nothing more.
    for (xitm &i : itmlist) i.unlok = true;
    // With every flag set the list reaches crateItmLen: 131 rows minus the 22 nocrate rows gives
    // 109.
    upunlocks();
    EXPECT_EQ(static_cast<int64_t>(crateitm.size()), crateItmLen);
    EXPECT_EQ(unlockNum, 109);

    // Back to the five start rows, proving a rebuild also removes entries.
    resetUnlocks();
    EXPECT_EQ(crateRows(), (std::vector<int64_t>{2, 5, 8, 11, 43}));
    EXPECT_EQ(unlockNum, 5);
    // The pool is no copy of the live rows: unlocks never reach it.
    for (const xitm &p : invisItm) EXPECT_FALSE(p.unlok);
}

}  // namespace
