// The scrolls: the mana payment and its refusal, each scroll's steps with its
// sounds and lines, the intelligence scaling, the inflict spell's kills and
// the detection of hidden floor items.
#include <cmath>

#include <gtest/gtest.h>

#include "../items/support.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "items/timers.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// All stats are 1 and their saved copies 0, so intelligence bonuses stay off unless a test raises
// int_. Mana is 6/6.
struct Scrolls : ::testing::Test {
    void SetUp() override {
        freshhero();
        openfloor();
        resetitemtimers(0);
        pl.manamax = 6;
        pl.mana = 6;
        stats.dex = stats.int_ = stats.luk = stats.per = stats.str = 1;
        stats.dex2 = stats.int2 = stats.luk2 = stats.per2 = stats.str2 = 0;
    }
};

// cost must equal the item's own mana field. sound is the fxfile index expected. fxs is the count
// of scrollfx effects, which is 0 for inflict.
struct Scroll {
    const char *nm;
    int64_t cost;
    int64_t sound;
    std::vector<std::string> lines;  // at intelligence 1
    size_t fxs;                      // scroll effects made
};

// Each scroll runs in both slot kinds. At cost minus one mana it is refused: one red "not enough
// mana" line, sound 43, nothing changed. At exactly its cost it is paid and read: mana 0, one
// taken from 2, a yellow line, its own sound, and its scrollfx effects.
TEST_F(Scrolls, EachIsRefusedBelowItsCostOrPaidAndReadWithItsSoundAndLines) {
    const Scroll scrolls[] = {
        {"scroll of home", 3, 69, {"bye bye"}, 1},
        {"scroll of beginning", 2, 70, {"back to the beginning"}, 1},
        {"scroll of power", 5, 72, {"i got the power"}, 1},
        {"scroll of intangibility", 2, 68, {"idclip"}, 1},
        {"scroll of frogs", 2, 67, {"reign in frogs"}, 1},
        {"scroll of poison gas", 1, 66, {"excuse me i farted"}, 1},
        {"scroll of inflict", 4, 71, {"take that you nasty beasts"}, 0},
        {"scroll of detection", 1, 39, {"abracadabra"}, 1},
    };
    for (const Scroll &s : scrolls) {
        for (int slotkind = 0; slotkind < 2; slotkind++) {
            SetUp();
            std::vector<xitm> &list = slotkind ? pl.quik : pl.invn;
            list[2] = itemnamed(s.nm, 2);
            // Guards the table: if an item's cost changes, this fails before the refusal check
            // could mislead.
            ASSERT_EQ(list[2].mana, s.cost) << s.nm;
            pl.mana = s.cost - 1;
            const std::string before = snapshot();
            useitm(2, slotkind);
            EXPECT_EQ(snapshot(), before) << s.nm;
            EXPECT_EQ(msgtexts(), std::vector<std::string>{"not enough mana"}) << s.nm;
            EXPECT_EQ(msg[0].col.r, RED.r);
            EXPECT_EQ(soundsplayed(), std::vector<std::string>{fxfile(43)}) << s.nm;

            // the whole mana pays: none left
            SetUp();
            list[2] = itemnamed(s.nm, 2);
            pl.mana = s.cost;
            useitm(2, slotkind);
            EXPECT_EQ(pl.mana, 0) << s.nm;
            EXPECT_EQ(list[2].numof, 1) << s.nm;
            EXPECT_EQ(msgtexts(), s.lines) << s.nm;
            EXPECT_EQ(msg[0].col.g, YELLOW.g);
            EXPECT_EQ(soundsplayed(), std::vector<std::string>{fxfile(s.sound)}) << s.nm;
            size_t made = 0;
            for (const xfx &f : fx) {
                if (f.nm != "scrollfx") continue;
                made++;
                // rec.x + b4/2 equal to pl.cnt.x means the b4-wide effect is centred on the hero
                // horizontally.
                EXPECT_FLOAT_EQ(f.rec.x + b4 / 2, pl.cnt.x);
                EXPECT_FLOAT_EQ(f.rec.width, b4);
            }
            EXPECT_EQ(made, s.fxs) << s.nm;
        }
    }
}

// Home sets teleportT to fps/2 and telBase. Reading it again with 3 frames left restarts the count
// at fps/2. Beginning, after a fresh SetUp, sets telCntr and leaves telBase false.
TEST_F(Scrolls, HomeAndBeginningSetUpTheirTeleportAndReadAgainRestartIt) {
    pl.quik[0] = itemnamed("scroll of home", 2);
    useitm(0, 1);
    EXPECT_EQ(teleportT, fps / 2);
    EXPECT_TRUE(telBase);
    teleportT = 3;
    useitm(0, 1);
    EXPECT_EQ(teleportT, fps / 2);
    SetUp();
    pl.quik[0] = itemnamed("scroll of beginning");
    useitm(0, 1);
    EXPECT_TRUE(telCntr);
    EXPECT_FALSE(telBase);
}

// For each intelligence from 1 to 5: frogs make 4 frogProj per point, each lasting fps*120 (12 at
// 3); poison gas makes one cloud per point, all sharing one rospd of size at least 2;
// intangibility lasts 30 s plus 5 s per point above 1 (40 s at 3).
TEST_F(Scrolls, IntelligenceScalesFrogsCloudsAndIntangibility) {
    for (int64_t in = 1; in <= 5; in++) {
        SetUp();
        stats.int_ = in;
        // 5 mana pays exactly frogs 2, gas 1 and intangibility 2.
        pl.mana = 5;
        pl.quik[0] = itemnamed("scroll of frogs");
        pl.quik[1] = itemnamed("scroll of poison gas");
        pl.quik[2] = itemnamed("scroll of intangibility");
        useitm(0, 1);
        ASSERT_EQ(static_cast<int64_t>(projPL.size()), in * 4);
        for (const xweap &w : projPL) {
            EXPECT_EQ(w.nm, "frogProj");
            EXPECT_EQ(w.T, fps * 120);
            EXPECT_EQ(w.dirX, 0);
        }
        // Cleared so the cloud count is not mixed with the frogs.
        projPL.clear();
        useitm(1, 1);
        ASSERT_EQ(static_cast<int64_t>(projPL.size()), in);
        for (const xweap &w : projPL) {
            EXPECT_EQ(w.nm, "poisongas");
            EXPECT_EQ(w.rospd, projPL[0].rospd);
            EXPECT_GE(std::fabs(w.rospd), 2);
            EXPECT_LE(std::fabs(w.dirX), 4);
        }
        useitm(2, 1);
        EXPECT_EQ(intangibleT, fps * (30 + 5 * (in - 1)));
        const std::string improved = "spell improved > intelligence";
        int64_t lines = 0;
        for (const xmsg &m : msg)
            if (m.txt == improved) {
                lines++;
                EXPECT_EQ(m.col.r, MAGENTA.r);
                EXPECT_EQ(m.col.g, MAGENTA.g);
            }
        // Above intelligence 1, each of the three scrolls adds one magenta "spell improved" line;
        // at 1 none is added.
        EXPECT_EQ(lines, in > 1 ? 3 : 0) << in;
        // The frogs scroll's own line is msg[0], so the first improved line sits at msg[1].
        if (in > 1) {
            // the line follows the scroll's own
            EXPECT_EQ(msg[1].txt, improved);
        }
    }
}

// Tries power alone, power twice, and power with steroids in both orders. Once every boost has run
// out, the hero's own stats must be back.
TEST_F(Scrolls, PowerSavesTheHerosOwnStatsWhateverBoostAlreadyRuns) {
    const auto own = [] {
        stats.dex = 2;
        stats.int_ = 3;
        stats.luk = 1;
        stats.per = 4;
        stats.str = 2;
    };
    const auto isown = [](const char *how) {
        EXPECT_EQ(stats.dex, 2) << how;
        EXPECT_EQ(stats.int_, 3) << how;
        EXPECT_EQ(stats.luk, 1) << how;
        EXPECT_EQ(stats.per, 4) << how;
        EXPECT_EQ(stats.str, 2) << how;
    };
    const std::vector<std::vector<const char *>> orders = {
        {"scroll of power"},
        {"scroll of power", "scroll of power"},
        {"scroll of power", "steroids"},
        {"steroids", "scroll of power"},
    };
    for (const auto &order : orders) {
        SetUp();
        own();
        for (const char *nm : order) {
            pl.mana = 5;
            pl.quik[0] = itemnamed(nm);
            useitm(0, 1);
            // Strength is 5 after each use, whichever item and whichever order.
            EXPECT_EQ(stats.str, 5);
            // Ten seconds pass between uses, so the second starts while the first still runs.
            for (int i = 0; i < fps * 10; i++) timers();
        }
        // 20 means dex, int, luk and per are each at 5.
        EXPECT_EQ(stats.dex + stats.int_ + stats.luk + stats.per, 20) << "boosted";
        for (int i = 0; i < fps * 40; i++) timers();
        EXPECT_EQ(powerT + steroidsT, 0);
        // The failure message names the second item used, or the only one.
        isown(order.size() == 1 ? order[0] : order[1]);
    }
}

// Inflict takes int_ (2 here) from every enemy without nodmg, even one hit a moment ago or already
// dead. In a boss fight the kill is left to the boss update: no off, no xp, and hpT is set on the
// dying enemy too.
TEST_F(Scrolls, InflictHitsEveryEnemyKillsOnceAndNeverDuringABossFight) {
    const auto enemies = [] {
        levels[0].enm.assign(4, xenm{});
        for (xenm &e : levels[0].enm) {
            e.nm = "rat";
            e.xp = 7;
            e.rec = {pl.cnt.x + 100, pl.cnt.y, b, b};
            e.cnt = {pl.cnt.x + 100 + b / 2, pl.cnt.y + b / 2};
        }
        levels[0].enm[0].hp = 2;   // dies
        levels[0].enm[1].hp = 9;   // survives, shows the hit
        levels[0].enm[1].hpT = 5;  // hit a moment ago: hit all the same
        levels[0].enm[2].hp = 9;
        levels[0].enm[2].nodmg = true;
        levels[0].enm[3].hp = 0;   // dead already and marked
        levels[0].enm[3].off = true;
        // enNum 3 counts the live enemies, leaving out the one already marked off.
        levels[0].enNum = 3;
    };
    for (const bool boss : {false, true}) {
        SetUp();
        enemies();
        bosson = boss;
        stats.int_ = 2;
        pl.xp = 0;
        pl.mana = 4;
        pl.quik[0] = itemnamed("scroll of inflict");
        useitm(0, 1);
        EXPECT_EQ(inflictT, fps / 2);
        const std::vector<xenm> &e = levels[0].enm;
        EXPECT_EQ(e[0].hp, 0);
        // The enemy brought to 0 is marked off and gives its 7 xp only outside a boss fight.
        EXPECT_EQ(e[0].off, !boss) << boss;
        EXPECT_EQ(pl.xp, boss ? 0 : 7);
        EXPECT_EQ(e[1].hp, 7);
        EXPECT_EQ(e[1].hpT, fps);
        // The hit's bar offsets differ by fight: b and b/2 in a boss fight, bq3 and 0 otherwise.
        EXPECT_FLOAT_EQ(e[1].hpY, boss ? b : bq3);
        EXPECT_FLOAT_EQ(e[1].hpY2, boss ? b / 2 : 0);
        EXPECT_EQ(e[2].hp, 9);
        EXPECT_EQ(e[2].hpT, 0);
        // The dead enemy is still hit: from 0 to -2.
        EXPECT_EQ(e[3].hp, -2);
        if (boss) {
            EXPECT_EQ(e[0].hpT, fps) << "left below 1 for the boss update";
        }
    }
    // bosson is global and is reset so later tests don't inherit the boss fight.
    bosson = false;
}

// The single enemy loses exactly int_: 49 at intelligence 1, down to 45 at 5.
TEST_F(Scrolls, InflictDamageRunsFromOneToFive) {
    for (int64_t in = 1; in <= 5; in++) {
        SetUp();
        stats.int_ = in;
        levels[0].enm.assign(1, xenm{});
        levels[0].enm[0].hp = 50;
        pl.quik[0] = itemnamed("scroll of inflict");
        pl.mana = 4;
        useitm(0, 1);
        EXPECT_EQ(levels[0].enm[0].hp, 50 - in);
    }
}

// Each hidden floor item loses invis and gets one magenta line and one summonitem effect. The
// effect's x is b less than the item's, and it is b2 wider. fx[0] is the scroll's own scrollfx, so
// the two summonitems are fx[1] and fx[2].
TEST_F(Scrolls, DetectionRevealsEachHiddenItemOnceAndSoundsEvenWithNone) {
    pl.quik[0] = itemnamed("scroll of detection", 3);
    levels[0].itm = {lyingat(itemnamed("gold"), {cnt.x + 60, cnt.y}), lyingat(itemnamed("pearl"), {cnt.x, cnt.y + 60}),
                     lyingat(itemnamed("salt"), {cnt.x - 60, cnt.y})};
    levels[0].itm[0].invis = true;
    levels[0].itm[2].invis = true;
    useitm(0, 1);
    EXPECT_EQ(msgtexts(), (std::vector<std::string>{"abracadabra", "invisible loot revealed", "invisible loot revealed"}));
    EXPECT_EQ(msg[1].col.r, MAGENTA.r);
    for (const xitm &it : levels[0].itm) EXPECT_FALSE(it.invis);
    ASSERT_EQ(fx.size(), 3u);
    EXPECT_EQ(fx[1].nm, "summonitem");
    EXPECT_FLOAT_EQ(fx[1].rec.x, levels[0].itm[0].rec.x - b);
    EXPECT_FLOAT_EQ(fx[2].rec.width, levels[0].itm[2].rec.width + b2);
    EXPECT_EQ(soundsplayed(), std::vector<std::string>{fxfile(39)});
    // nothing left hidden
    msg.clear();
    rltest::clearAudioLog();
    useitm(0, 1);
    EXPECT_EQ(msgtexts(), std::vector<std::string>{"abracadabra"});
    EXPECT_EQ(soundsplayed(), std::vector<std::string>{fxfile(39)});
}

}  // namespace
