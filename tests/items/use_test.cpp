// Using carried items: every potion's refusal and effect, the kinds without a
// use, the reusable kinds, and what a use takes from its stack.
#include <functional>

#include <gtest/gtest.h>

#include "items/items.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "world/world.h"

namespace {

// hp 10/10 and mana 6/6 give the full, half and quarter potions fixed caps to check against.
struct Use : ::testing::Test {
    void SetUp() override {
        freshhero();
        openfloor();
        pl.hpmax = 10;
        pl.hp = 10;
        pl.manamax = 6;
        pl.mana = 6;
    }
};

// One row per potion. arm and refuse set the hero's state before the use, and check asserts the
// effect after it. refusal is the one message text expected when the use is refused.
struct Potion {
    const char *nm;
    std::function<void()> arm;     // makes it usable
    std::function<void()> refuse;  // makes it refused
    const char *refusal;
    std::function<void()> check;   // its effect, after the use
};

// Runs each potion from the backpack (slotkind 0) and the quick slots (slotkind 1). A refused use
// changes nothing and writes one red line with sound 43. A working use takes one from a stack of 3
// and leaves one potionfx centred on the hero.
TEST_F(Use, EveryPotionIsRefusedWithNothingTakenOrWorksAndIsDrunk) {
    // Sets burn, poison and freeze together. The full hp potion must clear all three, while the
    // quarter one leaves burnT at 50.
    const auto burning = [] { pl.burnT = 50; pl.poisonT = 40; pl.freezeT = 30; };
    // Worked caps from the rows: the half hp potion takes hp from 9 to 10 and from 2 to 5, and the
    // half mana potion takes mana from 1 to 3. An hp or mana refusal with an empty refuse relies
    // on SetUp leaving the value at its max. Timed potions are refused while their timer holds any
    // nonzero value, even 1.
    const Potion potions[] = {
        {"hp potion full", [&] { pl.hp = 2; burning(); }, [] {}, "hp already full",
         [] { EXPECT_EQ(pl.hp, 10); EXPECT_EQ(pl.burnT + pl.poisonT + pl.freezeT, 0); }},
        {"hp potion half", [] { pl.hp = 9; }, [] { pl.hp = 11; }, "hp already full", [] { EXPECT_EQ(pl.hp, 10); }},
        {"hp potion half", [] { pl.hp = 2; }, [] {}, "hp already full", [] { EXPECT_EQ(pl.hp, 5); }},
        {"hp potion quarter", [&] { pl.hp = 9; burning(); }, [] {}, "hp already full",
         [] { EXPECT_EQ(pl.hp, 10); EXPECT_EQ(pl.burnT, 50); }},
        {"mana potion full", [] { pl.mana = 0; }, [] {}, "mana already full", [] { EXPECT_EQ(pl.mana, 6); }},
        {"mana potion half", [] { pl.mana = 5; }, [] { pl.mana = 7; }, "mana already full",
         [] { EXPECT_EQ(pl.mana, 6); }},
        {"mana potion half", [] { pl.mana = 1; }, [] {}, "mana already full", [] { EXPECT_EQ(pl.mana, 3); }},
        {"mana potion quarter", [] { pl.mana = 4; }, [] {}, "mana already full", [] { EXPECT_EQ(pl.mana, 5); }},
        {"resist fire full", [] {}, [] { pl.resFireT = 1; }, "currently active",
         [] { EXPECT_EQ(pl.resFireT, fps * 120); }},
        {"resist fire half", [] {}, [] { pl.resFireT = 500; }, "currently active",
         [] { EXPECT_EQ(pl.resFireT, fps * 60); }},
        {"resist fire quarter", [] {}, [] { pl.resFireT = 2; }, "currently active",
         [] { EXPECT_EQ(pl.resFireT, fps * 30); }},
        {"resist poison full", [] {}, [] { pl.resPoisT = 1; }, "currently active",
         [] { EXPECT_EQ(pl.resPoisT, fps * 120); }},
        {"resist poison half", [] {}, [] { pl.resPoisT = 9; }, "currently active",
         [] { EXPECT_EQ(pl.resPoisT, fps * 60); }},
        {"resist poison quarter", [] {}, [] { pl.resPoisT = 1; }, "currently active",
         [] { EXPECT_EQ(pl.resPoisT, fps * 30); }},
        {"invisibility full", [] {}, [] { pl.invisT = 1; }, "currently active", [] { EXPECT_EQ(pl.invisT, fps * 90); }},
        {"invisibility half", [] {}, [] { pl.invisT = 7; }, "currently active", [] { EXPECT_EQ(pl.invisT, fps * 60); }},
        {"invisibility quarter", [] {}, [] { pl.invisT = 7; }, "currently active",
         [] { EXPECT_EQ(pl.invisT, fps * 30); }},
        {"armor potion full", [] {}, [] { pl.armorT = 3; }, "currently active", [] { EXPECT_EQ(pl.armorT, fps * 60); }},
        {"armor potion half", [] {}, [] { pl.armorT = 3; }, "currently active", [] { EXPECT_EQ(pl.armorT, fps * 30); }},
        {"armor potion quarter", [] {}, [] { pl.armorT = 3; }, "currently active",
         [] { EXPECT_EQ(pl.armorT, fps * 15); }},
    };
    for (const Potion &p : potions) {
        for (int slotkind = 0; slotkind < 2; slotkind++) {
            // refused: the sound and the red line, nothing else
            SetUp();
            // slotkind 1 selects the quick slots and 0 the backpack, the same meaning as useitm's
            // second argument.
            std::vector<xitm> &list = slotkind ? pl.quik : pl.invn;
            list[2] = itemnamed(p.nm, 3);
            p.refuse();
            // Taken after refuse, so only useitm's own changes could make the snapshots differ.
            const std::string before = snapshot();
            useitm(2, slotkind);
            EXPECT_EQ(snapshot(), before) << p.nm;
            EXPECT_EQ(msgtexts(), std::vector<std::string>{p.refusal}) << p.nm;
            EXPECT_EQ(msg.back().col.r, RED.r);
            EXPECT_EQ(soundsplayed(), std::vector<std::string>{fxfile(43)}) << p.nm;

            // works: one taken, the sparkle where he stands, the drink sound
            SetUp();
            list[2] = itemnamed(p.nm, 3);
            p.arm();
            // Moves the hero off the floor centre, so the check that the effect is centred on
            // pl.cnt cannot pass by matching cnt instead.
            movehero({cnt.x + 40, cnt.y - 8});
            useitm(2, slotkind);
            p.check();
            EXPECT_EQ(list[2].numof, 2) << p.nm;
            ASSERT_EQ(fx.size(), 1u) << p.nm;
            EXPECT_EQ(fx[0].nm, "potionfx");
            EXPECT_EQ(fx[0].img.x, anm[188].rec.x);
            EXPECT_EQ(fx[0].rec.width, b4);
            EXPECT_EQ(makecnt(fx[0].rec).x, pl.cnt.x);
            EXPECT_EQ(makecnt(fx[0].rec).y, pl.cnt.y);
            EXPECT_EQ(soundsplayed(), std::vector<std::string>{fxfile(16)}) << p.nm;
        }
    }
}

// A resist potion also zeroes the matching burnT or poisonT and writes one line for it. The line
// is green for every row except the quarter fire potion, which is yellow. Only the r and g
// channels are compared.
TEST_F(Use, CuresTellWhatTheyCuredInTheirColours) {
    struct Case {
        const char *nm;
        int32_t *timer;
        const char *line;
        Color col;
    };
    const Case cases[] = {
        {"resist fire full", &pl.burnT, "flames extinguished", GREEN},
        {"resist fire half", &pl.burnT, "flames extinguished", GREEN},
        {"resist fire quarter", &pl.burnT, "flames extinguished", YELLOW},
        {"resist poison full", &pl.poisonT, "poison cured", GREEN},
        {"resist poison half", &pl.poisonT, "poison cured", GREEN},
        {"resist poison quarter", &pl.poisonT, "poison cured", GREEN},
    };
    for (const Case &c : cases) {
        SetUp();
        pl.quik[0] = itemnamed(c.nm);
        *c.timer = 90;
        useitm(0, 1);
        EXPECT_EQ(*c.timer, 0) << c.nm;
        ASSERT_EQ(msgtexts(), std::vector<std::string>{c.line}) << c.nm;
        EXPECT_EQ(msg[0].col.r, c.col.r) << c.nm;
        EXPECT_EQ(msg[0].col.g, c.col.g) << c.nm;
        // Made without a count, the item is a single one, so this one use must empty the slot.
        EXPECT_TRUE(pl.quik[0].nm.empty()) << "the last of a stack empties its slot";
        EXPECT_EQ(soundsplayed(), std::vector<std::string>{fxfile(16)});
        // not burning or poisoned: no line
        SetUp();
        pl.quik[0] = itemnamed(c.nm);
        useitm(0, 1);
        EXPECT_TRUE(msg.empty()) << c.nm;
    }
}

// Refused while resPoisT is 1 with nothing taken, then drunk once it is 0. The refusal depends
// only on the timer being nonzero.
TEST_F(Use, APotionRefusedWhileItsTimerRunsWorksOnceItEnds) {
    pl.invn[0] = itemnamed("resist poison quarter");
    pl.resPoisT = 1;
    useitm(0, 0);
    EXPECT_EQ(pl.invn[0].numof, 1);
    pl.resPoisT = 0;  // the hero's update counts it down in the next frame
    useitm(0, 0);
    EXPECT_TRUE(pl.invn[0].nm.empty());
    EXPECT_EQ(pl.resPoisT, fps * 30);
}

// Names with no use, or names that only resemble a potion's, must leave the snapshot, the messages
// and the sound log untouched. hp is 1, so any healing would show.
TEST_F(Use, KindsWithoutAUseAreKept) {
    const char *kept[] = {
        // no use at all: ores, mushrooms, paper and ink, artifacts kept for
        // the next run, an unknown name, an empty slot
        "gold", "platinum", "jade mushroom", "scroll paper", "scroll ink", "dice", "pearl", "map", "xp update", "",
        // a name that is close to a potion's is not that potion
        "hp potion", "Hp potion full", "hp potion full "};
    for (const char *nm : kept) {
        for (int slotkind = 0; slotkind < 2; slotkind++) {
            SetUp();
            pl.hp = 1;
            std::vector<xitm> &list = slotkind ? pl.quik : pl.invn;
            const std::string name = nm;
            // A name containing "potion" is made as a real full hp potion and then renamed. Every
            // other field is a potion's, so only the exact name (case, trailing space) decides
            // whether it is used.
            if (name.find("potion") != std::string::npos) {
                list[1] = itemnamed("hp potion full", 2);
                list[1].nm = name;
            } else if (!name.empty()) {
                list[1] = itemnamed(name, 2);
            }
            const std::string before = snapshot();
            useitm(1, slotkind);
            EXPECT_EQ(snapshot(), before) << nm;
            EXPECT_TRUE(msg.empty()) << nm;
            EXPECT_TRUE(soundsplayed().empty()) << nm;
        }
    }
}

// The second quarter potion sees the hp the first one left: from 8 the two uses reach the cap of
// 10. The third use is refused at full hp, and the stack stays at 3.
TEST_F(Use, TwoUsesInOneFrameSeeEachOther) {
    pl.hp = 8;
    pl.quik[0] = itemnamed("hp potion quarter", 5);
    useitm(0, 1);
    useitm(0, 1);
    EXPECT_EQ(pl.hp, 10);
    EXPECT_EQ(pl.quik[0].numof, 3);
    useitm(0, 1);
    EXPECT_EQ(pl.quik[0].numof, 3);
    EXPECT_EQ(msgtexts().back(), "hp already full");
    // the cool-down is never asked
    pl.hp = 1;
    // A large coolT does not stop the use: the stack still goes from 3 to 2.
    pl.quik[0].coolT = 100;
    useitm(0, 1);
    EXPECT_EQ(pl.quik[0].numof, 2);
}

}  // namespace
