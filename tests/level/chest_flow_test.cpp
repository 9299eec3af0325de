// Items through chests across real level changes: what the hero takes out of
// the boss's reward chest or a generated chest, carries on and later puts into
// a chest (from the quick bar or with "> chest") reaches the store room; the
// stacks the game put into its own chests stay behind.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/anim.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "support/stand.h"
#include "ui/charscr.h"
#include "ui/hud.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// A catalogue row as the game fills its own chests with it: marked to stay.
xitm chestkind(const std::string &nm, int64_t n) {
    for (const xitm &row : itmlist)
        if (row.nm == nm) {
            xitm it = row;
            it.numof = n;
            it.noChestMove = true;
            return it;
        }
    ADD_FAILURE() << "no kind " << nm;
    return {};
}

xchst &chest() { return levels[levNum].chst[0]; }

// Nothing in the level moves or shoots: the hero stands at chests for a
// while.
void calmlevel() {
    levels[levNum].enm.clear();
    levels[levNum].enNum = 0;
    projEn.clear();
}

// The hero stands just above the level's chest, near enough for the world
// pass to open it, until its lid is up and its slots show.
void standatchest() {
    ASSERT_FALSE(levels[levNum].chst.empty()) << "the level has no chest";
    standhero({chest().cnt.x, chest().crec.y - 20});
    const xanim &lid = anm[4];
    for (int k = 0; k < fps * 2 && chest().img.x < lid.X + lid.W * lid.frames; k++) play(1);
    ASSERT_TRUE(inchest);
    ASSERT_TRUE(chest().opn);
}

// Input is sampled at the end of a frame, mapped by the update at the end of
// the next, and the passes act on it in the frame after that.
void settle() { play(2); }

// The mouse goes to p (screen pixels) and the button goes down for one frame,
// once the click guard is open, as a player would click.
void clickat(Vector2 p, int button = MOUSE_BUTTON_LEFT) {
    for (int k = 0; k < fps && clickT > 0; k++) play(1);
    rltest::live().mouse = p;
    settle();
    rltest::live().mouseButtons[button] = true;
    play(1);
    rltest::live().mouseButtons[button] = false;
    settle();
}

void clickchestslot(int64_t k) {
    const float z = xxl ? bq3 : be5;
    const float left = chest().cnt.x - static_cast<float>(chest().slots) * (2 + z) / 2;
    const Vector2 at{left + static_cast<float>(k) * (2 + z) + z / 2, chest().crec.y + chest().crec.height + 4 + z / 2};
    clickat(GetWorldToScreen2D(at, cam2));
}

void clickquickslot(int64_t i) {
    const float a = byclass(32, 56, 56, 128);
    const float gap = xxl ? 8.0f : 4.0f;
    clickat({a / 4 + static_cast<float>(i) * (a + gap) + a / 2, scrHF32 - 1.25f * a + a / 2});
}

void clickpanel(Rectangle r, int button = MOUSE_BUTTON_LEFT) {
    clickat(GetWorldToScreen2D({r.x + r.width / 2, r.y + r.height / 2}, camInven), button);
}

void tapkey(int key) {
    rltest::live().keys[key] = true;
    play(1);
    rltest::live().keys[key] = false;
    play(1);
}

// The backpack slot holding that many of the name.
int64_t findinvn(const std::string &nm, int64_t n) {
    for (size_t k = 0; k < pl.invn.size(); k++)
        if (pl.invn[k].nm == nm && pl.invn[k].numof == n) return static_cast<int64_t>(k);
    ADD_FAILURE() << "no " << n << " " << nm << " in the backpack";
    return 0;
}

// With the character screen open: "> chest" from the item menu of the
// backpack slot holding that many of the name.
void tochest(const std::string &nm, int64_t n) {
    const int64_t k = findinvn(nm, n);
    clickpanel(makecharlayout().invnCells.at(static_cast<size_t>(k)), MOUSE_BUTTON_RIGHT);
    ASSERT_TRUE(inMenuOn);
    const std::vector<std::string> rows = collectitemrows(k);
    for (size_t i = 0; i < rows.size(); i++)
        if (rows[i] == "> chest") {
            clickpanel(makerowrec(itemMenu.rec, static_cast<int64_t>(i)));
            return;
        }
    FAIL() << "no \"> chest\" row";
}

void putinbackpack(const xitm &it) {
    for (xitm &s : pl.invn)
        if (s.nm.empty()) {
            s = it;
            return;
        }
    ADD_FAILURE() << "no free backpack slot";
}

std::map<std::string, int64_t> storeunits() {
    std::map<std::string, int64_t> n;
    for (const xitm &s : storeItm)
        if (!s.nm.empty()) n[s.nm] += s.numof;
    return n;
}

struct ChestFlow : ::testing::Test {
    void TearDown() override {
        rltest::releaseAll();
        charscr = false;
        inMenuOn = false;
        bosskillist.clear();
        storeunlocked = false;
        storeItm.assign(90, xitm{});
        freshrun();
    }
};

}  // namespace

TEST_F(ChestFlow, WhatTheHeroTakesFromTheGamesChestsAndStoresInALaterOneReachesTheStoreRoom) {
    // The boss level, the store room open and empty, no slot chosen (nothing
    // is written to disk), the hero's hands empty.
    buildafter(10, 41);
    ASSERT_TRUE(bosson);
    intro = false;
    storeunlocked = true;
    storeItm.assign(90, xitm{});
    for (xitm &q : pl.quik) q = xitm{};
    for (xitm &s : pl.invn) s = xitm{};
    play(10);

    // The boss's reward: its metal, a hundred of it, goes into the backpack.
    killboss();
    calmlevel();
    standatchest();
    const std::string metal = chest().itm[2].nm;
    ASSERT_TRUE(metal == "gold" || metal == "platinum") << metal;
    ASSERT_TRUE(chest().itm[2].noChestMove);
    clickchestslot(2);
    findinvn(metal, 100);

    // Home, then level 1 with its generated chest: everything in it is
    // taken, three stacks into the quick slots and the scrap into the
    // backpack.
    climbstairs();
    ASSERT_TRUE(baseon);
    leavecamp();
    ASSERT_EQ(levNumDis, 1);
    calmlevel();
    ASSERT_FALSE(levels[levNum].chst.empty()) << "level 1 has no chest";
    chest().slots = 4;
    chest().itm = {chestkind("hp potion quarter", 3), chestkind("mana potion quarter", 2),
                   chestkind("resist poison quarter", 1), chestkind("scrap", 7)};
    standatchest();
    for (int64_t k = 0; k < 4; k++) clickchestslot(k);
    ASSERT_EQ(pl.quik[0].nm, "hp potion quarter");
    ASSERT_EQ(pl.quik[1].nm, "mana potion quarter");
    ASSERT_EQ(pl.quik[2].nm, "resist poison quarter");
    findinvn("scrap", 7);
    // Straight back into the chest, from the quick bar and with "> chest":
    // put in by the hero, so they leave with the level. So does the metal.
    clickquickslot(2);
    EXPECT_TRUE(pl.quik[2].nm.empty());
    tapkey(KEY_TAB);
    ASSERT_TRUE(charscr);
    tochest("scrap", 7);
    tochest(metal, 100);
    tapkey(KEY_TAB);
    ASSERT_FALSE(charscr);
    climbstairs();
    ASSERT_EQ(levNumDis, 2);
    EXPECT_EQ(storeunits(), (std::map<std::string, int64_t>{{metal, 100}, {"resist poison quarter", 1}, {"scrap", 7}}));
    // What he carries on is his now, in the quick slots too.
    for (const xitm &q : pl.quik) EXPECT_FALSE(q.noChestMove) << q.nm;

    // Level 2: the game's own chest of six slots holds a potion of each name
    // the hero brings, and one more. He found potions of those names on the
    // way.
    calmlevel();
    ASSERT_FALSE(levels[levNum].chst.empty()) << "level 2 has no chest";
    chest().slots = 6;
    chest().itm.assign(6, xitm{});
    chest().itm[0] = chestkind("mana potion quarter", 1);
    chest().itm[1] = chestkind("hp potion half", 1);
    chest().itm[2] = chestkind("resist fire quarter", 1);
    for (const auto &[nm, n] : {std::pair<const char *, int64_t>{"hp potion half", 5}, {"hp potion half", 2},
                                {"resist fire quarter", 4}}) {
        xitm found = chestkind(nm, n);
        found.noChestMove = false;
        putinbackpack(found);
    }
    standatchest();
    // from the quick bar, carried from level 1
    clickquickslot(0);
    EXPECT_TRUE(pl.quik[0].nm.empty());
    // moved to the backpack here, then "> chest": not onto the game's stack
    tapkey(KEY_TAB);
    ASSERT_TRUE(charscr);
    clickquickslot(1);
    EXPECT_TRUE(pl.quik[1].nm.empty());
    tochest("mana potion quarter", 2);
    // his own stack of a name the game's stack also has: a slot of its own
    tochest("hp potion half", 5);
    // the chest is full now: more of that name joins his stack there, while
    // the game's stack takes nothing
    for (const xitm &s : chest().itm) EXPECT_FALSE(s.nm.empty());
    tochest("hp potion half", 2);
    EXPECT_EQ(chest().itm[1].numof, 1);
    msg.clear();
    tochest("resist fire quarter", 4);
    EXPECT_TRUE(hasline("no free chest slots"));
    EXPECT_EQ(chest().itm[2].numof, 1);
    findinvn("resist fire quarter", 4);
    tapkey(KEY_TAB);
    ASSERT_FALSE(charscr);

    // Level 3: all he put in arrived, and nothing of the game's stacks.
    climbstairs();
    ASSERT_EQ(levNumDis, 3);
    EXPECT_EQ(storeunits(), (std::map<std::string, int64_t>{{metal, 100},
                                                           {"resist poison quarter", 1},
                                                           {"scrap", 7},
                                                           {"hp potion quarter", 3},
                                                           {"mana potion quarter", 2},
                                                           {"hp potion half", 7}}));
}
