// The boss arena over many seeds, the choice of boss against the kill list,
// and each boss's starting record.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "arena.h"
#include "combat/collision.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

constexpr int kSeeds = 600;

// The boss level, built as the stairs of display level 10 build it.
void buildboss(uint64_t seed, std::vector<int64_t> killed = {}) {
    bosskillist = std::move(killed);
    buildafter(10, seed);
}

struct BossLevel : ::testing::Test {
    void TearDown() override {
        bosskillist.clear();
        freshrun();
    }
};

}  // namespace

TEST_F(BossLevel, ArenaHoldsItsShapeOverManySeeds) {
    for (uint64_t seed = 1; seed <= kSeeds; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        freshrun();
        const Rectangle heroBefore = pl.rec;
        buildboss(seed);
        ASSERT_EQ(levels.size(), 1u);
        const x1scr &lev = levels[levNum];
        ASSERT_TRUE(bosson && bosslevon);
        EXPECT_EQ(levNumDis, 0);

        // The hall: room 0, 17 to 24 by 12 to 18 blocks, centred.
        const Rectangle hall = lev.recs[0];
        const float hw = hall.width / b, hh = hall.height / b;
        EXPECT_TRUE(hw >= 17 && hw <= 24 && hw == std::floor(hw)) << hw;
        EXPECT_TRUE(hh >= 12 && hh <= 18 && hh == std::floor(hh)) << hh;
        EXPECT_EQ(hall.x + hall.width / 2, cnt.x);
        EXPECT_EQ(hall.y + hall.height / 2, cnt.y);

        // Side rooms: 1 to 10, each against a side of the hall with its size
        // for that side, inside the bound, none overlapping another.
        ASSERT_GE(lev.recs.size(), 2u);
        EXPECT_LE(lev.recs.size(), 11u);
        for (const std::string &bad : checksiderooms(lev, 5, 8, 3, 7)) ADD_FAILURE() << bad;

        // Closed, open between rooms, every wall once, a floor on every block.
        for (const std::string &bad : checkwallsfloors(lev)) ADD_FAILURE() << bad;
        const xclosed fill = checkclosed(lev);
        EXPECT_EQ(fill.leaked, "");
        for (size_t r = 0; r < lev.recs.size(); r++) EXPECT_TRUE(fill.rooms[r]) << "room " << r << " unreached";

        // Water and traps: at most one of each kind a room, clear of walls,
        // of each other and of where the hero stood.
        std::map<std::pair<int64_t, std::string>, int> perRoom;
        for (size_t k = 0; k < lev.etc.size(); k++) {
            const xtile &t = lev.etc[k];
            ASSERT_TRUE(t.nm == "water" || t.nm == "spiketrap" || t.nm == "flametrap") << t.nm;
            const int64_t r = findroomof(lev, t.rec);
            EXPECT_GE(r, 0) << t.nm;
            EXPECT_LE(++perRoom[std::make_pair(r, t.nm)], 1);
            EXPECT_TRUE(checkRecWalls(t.rec, lev));
            EXPECT_FALSE(CheckCollisionRecs(t.rec, heroBefore));
            for (size_t q = 0; q < k; q++) EXPECT_FALSE(CheckCollisionRecs(t.rec, lev.etc[q].rec));
            if (t.nm == "flametrap") {
                EXPECT_EQ(t.rec2.y, t.rec.y + 4.5f);
                EXPECT_EQ(t.rec2.height, 32);
            }
        }

        // One decal in the hall, 2 to 8 flowers, nothing of a regular level.
        ASSERT_EQ(lev.bgi.size(), 1u);
        const Rectangle d = lev.bgi[0].rec;
        EXPECT_TRUE(d.width >= b2 && d.width < b4);
        EXPECT_TRUE(d.x >= hall.x + b / 2 && d.x + d.width <= hall.x + hall.width - b / 2 + 0.01f);
        EXPECT_TRUE(lev.flowers.size() >= 2 && lev.flowers.size() <= 8);
        EXPECT_TRUE(lev.inf.empty() && lev.dbg.empty() && lev.doors.empty() && lev.doornums.empty());
        EXPECT_TRUE(lev.chst.empty() && lev.itm.empty() && lev.bgi2.empty());
        for (const xtile &t : lev.etc) EXPECT_NE(t.nm, "stairs");

        // The hero two blocks in from the hall's bottom-right corner.
        EXPECT_EQ(pl.cnt.x, hall.x + hall.width - b2);
        EXPECT_EQ(pl.cnt.y, hall.y + hall.height - b2);
        EXPECT_EQ(pl.rec.x + pl.rec.width / 2, pl.cnt.x);

        // The boss: enemy 0, the same record as `boss`, the count still 0.
        ASSERT_EQ(lev.enm.size(), 1u);
        EXPECT_EQ(lev.enNum, 0);
        EXPECT_EQ(lev.enm[0].nm, boss.nm);
        EXPECT_EQ(lev.enm[0].hp, boss.hp);
        EXPECT_EQ(lev.enm[0].rec.x, boss.rec.x);
        EXPECT_GE(bossnum, 1);
        EXPECT_LE(bossnum, 9);
    }
}

TEST_F(BossLevel, NeverABossBeatenInThisRun) {
    // Random kill lists of up to eight; with eight the one left must come.
    for (uint64_t seed = 1; seed <= 400; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        seedrand(seed * 7919);
        std::vector<int64_t> killed;
        const int64_t n = seed % 9;
        while (static_cast<int64_t>(killed.size()) < n) {
            const int64_t k = rInt(1, 10);
            if (std::find(killed.begin(), killed.end(), k) == killed.end()) killed.push_back(k);
        }
        buildboss(seed, killed);
        EXPECT_EQ(std::find(killed.begin(), killed.end(), bossnum), killed.end()) << bossnum;
        EXPECT_EQ(levels[levNum].enm[0].nm, boss.nm);
    }
    // 3 and 7 beaten: never "spinna" or "batty".
    for (uint64_t seed = 1; seed <= 100; seed++) {
        buildboss(seed, {3, 7});
        EXPECT_NE(boss.nm, "spinna");
        EXPECT_NE(boss.nm, "batty");
    }
    // Every boss beaten (no run gets there): a boss all the same, no hang.
    buildboss(5, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_GE(bossnum, 1);
    EXPECT_LE(bossnum, 9);
}

TEST_F(BossLevel, EachBossStartsAsItsRowSays) {
    struct Row {
        const char *nm;
        float size;
        int64_t hp;
        float spd;
        int32_t atkT, atkT2, idlT, moveChangeT;
        int64_t state;
        size_t strip;  // 0: its own textures
    };
    const Row rows[9] = {
        {"iceman", 224, 50, 2, 0, 30, 120, 0, 0, 0},      {"mr frisbee", 256, 50, 3, 0, 0, 60, 0, 0, 110},
        {"spinna", 112, 30, 7, 0, 0, 0, 60, 0, 118},      {"spzman", 160, 55, 2, 0, 0, 0, 60, 0, 124},
        {"pyro pig", 224, 35, 4, 240, 0, 0, 60, 0, 133},  {"zombo", 160, 40, 1, 120, 60, 0, 0, 0, 138},
        {"batty", 192, 60, 2, 0, 0, 0, 60, 0, 145},       {"mushee", 160, 50, 2, 0, 0, 0, 120, 1, 148},
        {"rollo", 64, 20, 3, 0, 0, 0, 120, 0, 153},
    };
    for (int64_t num = 1; num <= 9; num++) {
        for (uint64_t seed = 1; seed <= 30; seed++) {
            SCOPED_TRACE(std::to_string(num) + " seed " + std::to_string(seed));
            std::vector<int64_t> others;
            for (int64_t k = 1; k <= 9; k++)
                if (k != num) others.push_back(k);
            buildboss(seed, others);
            ASSERT_EQ(bossnum, num);
            const Row &w = rows[num - 1];
            const xenm &e = levels[levNum].enm[0];
            const Rectangle hall = levels[levNum].recs[0];
            EXPECT_EQ(e.nm, w.nm);
            EXPECT_EQ(e.hp, w.hp);
            EXPECT_EQ(e.hpmax, w.hp);
            EXPECT_EQ(e.xp, 500);
            EXPECT_EQ(e.spd, w.spd);
            EXPECT_EQ(e.atkT, w.atkT);
            EXPECT_EQ(e.atkT2, w.atkT2);
            EXPECT_EQ(e.idlT, w.idlT);
            EXPECT_EQ(e.moveChangeT, w.moveChangeT);
            EXPECT_EQ(e.state, w.state);
            EXPECT_EQ(e.hpT, 0);
            EXPECT_FALSE(e.off);
            const Rectangle r{hall.x + b / 2, hall.y + b / 2, w.size, w.size};
            EXPECT_EQ(e.rec.x, r.x);
            EXPECT_EQ(e.rec.y, r.y);
            EXPECT_EQ(e.rec.width, w.size);
            EXPECT_EQ(e.rec.height, w.size);
            EXPECT_EQ(e.cnt.x, r.x + w.size / 2);
            const float X = r.x, Y = r.y, W = w.size;
            Rectangle c{X + W / 3, Y + W / 3, W / 3, W / 3};
            if (num == 1) c = {X + W / 3 - 8, Y + W / 3, W / 3 + 16, W / 3 + 16};
            if (num == 3) c = {X + W / 4, Y, W / 2, W};
            if (num == 4) c = {X + W / 3, Y + W / 2 - 12, W / 3, W / 2};
            if (num == 5 || num == 6) c = {X + W / 3, Y + W / 3 + 8, W / 3, W / 3};
            if (num == 9) c = r;
            EXPECT_NEAR(e.crec.x, c.x, 0.01);
            EXPECT_NEAR(e.crec.y, c.y, 0.01);
            EXPECT_NEAR(e.crec.width, c.width, 0.01);
            EXPECT_NEAR(e.crec.height, c.height, 0.01);
            if (num == 2) {
                EXPECT_NEAR(e.carec.x, c.x - b, 0.01);
                EXPECT_NEAR(e.carec.width, c.width + b2, 0.01);
            } else {
                EXPECT_EQ(e.carec.width, 0);
            }
            if (w.strip) {
                EXPECT_EQ(e.img.x, anm[w.strip].rec.x);
                EXPECT_EQ(e.img.width, anm[w.strip].rec.width);
            }
            // Starting directions.
            const float ax = std::fabs(e.dirX), ay = std::fabs(e.dirY);
            switch (num) {
            case 1:
            case 4: EXPECT_TRUE(ax == 0 && ay == 0); break;
            case 2: EXPECT_TRUE(ax > 1 && ax < 3 && ay <= 1); break;
            case 3: EXPECT_TRUE(ax == 0 && ay == 7); break;
            case 9: EXPECT_TRUE((ax > 1.5f || ay > 1.5f) && ax <= 3 && ay <= 3); break;
            default: EXPECT_TRUE(ax <= w.spd && ay <= w.spd); break;
            }
            // The copy the boss update drives is the same record.
            EXPECT_EQ(boss.nm, e.nm);
            EXPECT_EQ(boss.crec.x, e.crec.x);
            EXPECT_EQ(boss.dirY, e.dirY);
        }
    }
}

TEST_F(BossLevel, TheIcemanLoadsItsFourPicturesEachTime) {
    std::vector<int64_t> others = {2, 3, 4, 5, 6, 7, 8, 9};
    buildboss(3, others);
    ASSERT_EQ(bossnum, 1);
    const Texture2D *tex[4] = {&bossWALKL, &bossWALKR, &bossATK, &bossIDL};
    const int widths[4] = {5120, 5120, 6144, 5120};
    unsigned first[4];
    for (int k = 0; k < 4; k++) {
        EXPECT_NE(tex[k]->id, 0u) << k;
        EXPECT_EQ(tex[k]->width, widths[k]) << k;
        EXPECT_EQ(tex[k]->height, 256) << k;
        first[k] = tex[k]->id;
    }
    const xenm &e = levels[levNum].enm[0];
    const xanim *strips[4] = {&e.walkL, &e.walkR, &e.atk, &e.idlA};
    const float frames[4] = {19, 19, 23, 19};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(strips[k]->frames, frames[k]);
        EXPECT_EQ(strips[k]->W, 256);
        EXPECT_EQ(strips[k]->X, 0);
        EXPECT_EQ(strips[k]->H, 0);
        EXPECT_EQ(strips[k]->rec.width, 256);
        // Every frame of the strip lies on its texture.
        EXPECT_LE(strips[k]->X + strips[k]->W * (strips[k]->frames + 1), static_cast<float>(tex[k]->width));
    }
    EXPECT_EQ(e.img.x, 0);
    EXPECT_EQ(e.img.width, 256);
    EXPECT_EQ(boss.walkL.frames, 19);

    // The next iceman loads them anew (the old ones freed first).
    buildboss(4, others);
    ASSERT_EQ(bossnum, 1);
    for (int k = 0; k < 4; k++) {
        EXPECT_NE(tex[k]->id, first[k]);
        EXPECT_EQ(tex[k]->width, widths[k]);
    }
    // However often the iceman is made, one copy of each picture is loaded.
    buildboss(5, others);
    for (const char *file : {"img/boss/wl1.png", "img/boss/wr1.png", "img/boss/a1.png", "img/boss/i1.png"})
        EXPECT_EQ(rltest::liveTextures(file), 1) << file;
}

TEST_F(BossLevel, TheClosureCheckFindsAMissingCorner) {
    buildboss(12);
    x1scr &lev = levels[levNum];
    const Rectangle hall = lev.recs[0];
    // The hall's top-left outer corner is never in a side room and is the
    // first block laid; without it the hero could slip out diagonally.
    ASSERT_EQ(lev.walls[0].rec.x, hall.x - b);
    ASSERT_EQ(lev.walls[0].rec.y, hall.y - b);
    EXPECT_EQ(checkclosed(lev).leaked, "");
    lev.walls.erase(lev.walls.begin());
    EXPECT_NE(checkclosed(lev).leaked, "");
}
