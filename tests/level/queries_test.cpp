// The collision queries, finddropside and removal over small hand-made levels.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "combat/collision.h"
#include "combat/remove.h"
#include "content/content.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "world/world.h"

namespace {

xtile tileat(Rectangle r, const char *nm = "", bool solid = false) {
    xtile t;
    t.rec = r;
    t.nm = nm;
    t.solid = solid;
    return t;
}

// One level with the given walls as the current one; the hero far away, and
// no frame time added to the steps tested (a flow test run before may leave
// one).
x1scr &uselevel(std::vector<Rectangle> walls = {}) {
    delta = 0;
    levels.clear();
    levels.emplace_back();
    for (const Rectangle &w : walls) levels[0].walls.push_back(tileat(w));
    pl.crec = {-1000, -1000, 16, 24};
    pl.rec = pl.crec;
    fx.clear();
    msg.clear();
    return levels[0];
}

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

}  // namespace

TEST(Queries, RectanglesTouchingOnlyAlongAnEdgeAreFree) {
    uselevel({{100, 100, 32, 32}});
    struct Case {
        Rectangle rec;
        bool free;
    } cases[] = {
        {{68, 100, 32, 32}, true},    // left neighbour, shares the edge
        {{132, 100, 32, 32}, true},   // right neighbour
        {{100, 132, 32, 32}, true},   // below
        {{132, 132, 10, 10}, true},   // corner only
        {{68.5f, 100, 32, 32}, false},  // half a pixel in
        {{100, 131.9f, 32, 32}, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(checkRecWalls(c.rec), c.free) << c.rec.x << "," << c.rec.y;
        EXPECT_EQ(checkRecMoveWalls({c.rec.x - 5, c.rec.y, c.rec.width, c.rec.height}, 5, 0), c.free);
    }
    uselevel();
    EXPECT_TRUE(checkRecWalls({0, 0, 1e6f, 1e6f}));
}

TEST(Queries, PointsOnLeftAndTopEdgesAreInside) {
    x1scr &lev = uselevel({{100, 100, 32, 32}});
    lev.recs.push_back({100, 100, 32, 32});
    struct Case {
        Vector2 v;
        bool inside;
    } cases[] = {{{100, 100}, true}, {{100, 131.9f}, true}, {{132, 110}, false}, {{110, 132}, false}, {{99.9f, 110}, false}};
    for (const Case &c : cases) {
        EXPECT_EQ(checkV2Walls(c.v), !c.inside);
        EXPECT_EQ(checkV2WallsLev(c.v, lev), !c.inside);
        EXPECT_EQ(checkV2inRooms(c.v), c.inside);
    }
    uselevel();
    EXPECT_FALSE(checkV2inRooms({0, 0}));  // no room at all
    EXPECT_TRUE(checkV2Walls({0, 0}));
}

TEST(Queries, SolidPropsReportTheFirstInListOrder) {
    x1scr &lev = uselevel();
    lev.etc.push_back(tileat({0, 0, 50, 50}, "water"));           // not solid
    lev.etc.push_back(tileat({40, 0, 20, 20}, "crate", true));    // 1
    lev.etc.push_back(tileat({10, 0, 20, 20}, "crate", true));    // 2
    const Rectangle both{15, 5, 30, 5};
    const xcanmove hit = checkRecEtcSolid(both);
    EXPECT_FALSE(hit.canmove);
    EXPECT_EQ(hit.num, 1);
    const xcanmove miss = checkRecEtcSolid({0, 30, 5, 5});  // only the water
    EXPECT_TRUE(miss.canmove);
    EXPECT_EQ(miss.num, 0);
    EXPECT_TRUE(checkRecSolid({0, 30, 5, 5}));
    EXPECT_FALSE(checkRecEtc({0, 30, 5, 5}));  // every prop counts here
}

TEST(Queries, PushedCrateIsLeftOutOnlyWithTypeOne) {
    x1scr &lev = uselevel({{200, 0, 32, 32}});
    lev.etc.push_back(tileat({0, 0, 28, 28}, "crate", true));
    lev.etc.push_back(tileat({0, 100, 28, 28}, "crate", true));
    xchst c;
    c.crec = {100, 0, 32, 28};
    lev.chst.push_back(c);
    const Rectangle onfirst{4, 0, 28, 28};
    EXPECT_TRUE(checkRecWallsChestsEtcSolid(onfirst, 0, 1));
    EXPECT_FALSE(checkRecWallsChestsEtcSolid(onfirst, 0, 0));
    EXPECT_FALSE(checkRecWallsChestsEtcSolid(onfirst, 1, 1));    // another crate left out
    EXPECT_FALSE(checkRecWallsChestsEtcSolid({110, 0, 5, 5}, 0, 1));  // chest
    EXPECT_FALSE(checkRecWallsChestsEtcSolid({210, 0, 5, 5}, 0, 1));  // wall
    EXPECT_FALSE(checkRecChests({110, 0, 5, 5}));
    EXPECT_TRUE(checkRecChests({110, 28, 5, 5}));
}

TEST(Queries, MovingBlockStepsOverItselfButNotTheHeroOrChests) {
    x1scr &lev = uselevel({{0, 0, 32, 32}, {100, 0, 32, 32}});
    xtile blok = lev.walls[0];
    blok.dirX = 4;
    EXPECT_TRUE(checkmoveblok(blok, 0));   // overlaps only itself
    EXPECT_FALSE(checkmoveblok(blok, 1));  // now walls[0] is "another" wall
    blok.dirX = 70;
    EXPECT_FALSE(checkmoveblok(blok, 0));  // into walls[1]
    blok.dirX = 0;
    blok.dirY = 40;
    EXPECT_TRUE(checkmoveblok(blok, 0));
    lev.etc.push_back(tileat({0, 40, 32, 32}, "water"));  // not solid: passes
    EXPECT_TRUE(checkmoveblok(blok, 0));
    // A solid prop stops it wherever it lies in the list.
    lev.etc.push_back(tileat({40, 10, 10, 10}, "rock", true));
    lev.etc.push_back(tileat({20, 70, 28, 28}, "crate", true));
    EXPECT_FALSE(checkmoveblok(blok, 0));  // the crate below
    lev.etc.back().rec.y = 72;  // touching along an edge only
    EXPECT_TRUE(checkmoveblok(blok, 0));
    blok.dirX = 9;
    blok.dirY = 0;
    EXPECT_FALSE(checkmoveblok(blok, 0));  // the rock beside it
    lev.etc[1].solid = false;
    EXPECT_TRUE(checkmoveblok(blok, 0));
    blok.dirX = 0;
    blok.dirY = 40;
    lev.etc.resize(1);
    pl.crec = {10, 60, 16, 24};
    EXPECT_FALSE(checkmoveblok(blok, 0));
    pl.crec = {-1000, -1000, 16, 24};
    xchst c;
    c.crec = {0, 60, 10, 10};
    lev.chst.push_back(c);
    EXPECT_FALSE(checkmoveblok(blok, 0));
}

TEST(Queries, WaterIsItsSplatAreaAndItsExactName) {
    x1scr &lev = uselevel();
    xtile w = tileat({0, 0, 32, 32}, "water");
    w.rec2 = {0, 0, 10, 10};
    lev.etc.push_back(w);
    xtile other = tileat({100, 0, 32, 32}, "waterfall");
    other.rec2 = other.rec;
    lev.etc.push_back(other);
    EXPECT_FALSE(checkV2water({5, 5}));
    EXPECT_TRUE(checkV2water({20, 20}));    // on rec, outside rec2
    EXPECT_TRUE(checkV2water({110, 10}));   // not named "water"
}

TEST(Queries, ChestPointTestIsClearWithoutAChest) {
    x1scr &lev = uselevel();
    EXPECT_TRUE(checkV2chest({0, 0}));
    xchst c;
    c.rec = {0, 0, 64, 64};
    lev.chst.push_back(c);
    EXPECT_FALSE(checkV2chest({0, 0}));
    EXPECT_TRUE(checkV2chest({64, 10}));
}

TEST(Queries, FindDropSideTriesRoundFromTheLeft) {
    // A rectangle 10 wide and 30 high: its eight places lie 10 away in both
    // axes, each free of walls only where none of the eight before it is.
    const Rectangle rec{100, 100, 10, 30};
    const Rectangle places[8] = {{90, 100, 10, 30}, {90, 90, 10, 30},   {100, 90, 10, 30}, {110, 90, 10, 30},
                                 {110, 100, 10, 30}, {110, 110, 10, 30}, {100, 110, 10, 30}, {90, 110, 10, 30}};
    // A wall over place j that leaves place `spare` free: the strip that only
    // place j covers, or, for left and right, which their neighbours cover
    // between them, the part shared with the upper neighbour unless that one
    // is spared.
    auto wallover = [](int j, int spare) -> Rectangle {
        switch (j) {
        case 0: return spare == 1 ? Rectangle{90, 125, 10, 5} : Rectangle{90, 100, 10, 5};
        case 1: return {90, 90, 10, 0.5f};
        case 2: return {100, 90, 10, 0.5f};
        case 3: return {110, 90, 10, 0.5f};
        case 4: return spare == 3 ? Rectangle{110, 125, 10, 5} : Rectangle{110, 100, 10, 5};
        case 5: return {119.5f, 130, 0.5f, 10};
        case 6: return {100, 139.5f, 10, 0.5f};
        default: return {90, 139.5f, 10, 0.5f};
        }
    };
    struct Case {
        std::vector<Rectangle> walls;
        Rectangle want;
    } cases[] = {
        {{}, places[0]},                                                    // left
        {{{90, 125, 10, 5}}, places[1]},                                     // up-left
        {{{90, 90, 10, 40}, {100, 90, 10, 10}, {110, 90, 10, 10}}, places[4]},  // right
        {{{90, 100, 10, 10}, {100, 90, 10, 10}, {110, 90, 10, 20}}, places[5]},  // down-right
        {{rec}, places[0]},  // a wall on the rectangle itself does not matter
    };
    for (const Case &c : cases) {
        uselevel(c.walls);
        const Rectangle got = finddropside(rec, 1);
        EXPECT_TRUE(same(got, c.want)) << got.x << "," << got.y;
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].nm, "summonitem");
        EXPECT_TRUE(same(fx[0].rec, {got.x - b, got.y - b, got.width + b2, got.height + b2}));
        ASSERT_EQ(msg.size(), 1u);
        EXPECT_EQ(msg[0].txt, "extra loot drop > luck");
    }
    // Round the eight in order: with the first k places walled, place k wins,
    // and so it does with every place but k walled.
    for (int k = 0; k < 8; k++) {
        SCOPED_TRACE("place " + std::to_string(k));
        std::vector<Rectangle> before, allbut;
        for (int j = 0; j < 8; j++) {
            if (j < k) before.push_back(wallover(j, k));
            if (j != k) allbut.push_back(wallover(j, k));
        }
        uselevel(before);
        for (int j = 0; j < k; j++) EXPECT_FALSE(checkRecWalls(places[j])) << "place " << j;
        EXPECT_TRUE(same(finddropside(rec, 0), places[k]));
        uselevel(allbut);
        for (int j = 0; j < 8; j++) EXPECT_EQ(checkRecWalls(places[j]), j == k) << "place " << j;
        EXPECT_TRUE(same(finddropside(rec, 0), places[k]));
    }
    // Every side blocked.
    uselevel({{0, 0, 300, 300}});
    EXPECT_TRUE(same(finddropside(rec, 1), blankRec));
    EXPECT_TRUE(fx.empty());
    EXPECT_TRUE(msg.empty());
    // Without the message, the effect still comes.
    uselevel();
    finddropside(rec, 0);
    EXPECT_EQ(fx.size(), 1u);
    EXPECT_TRUE(msg.empty());
}

TEST(Removal, MarkedEntriesGoInOneCallAndEnemiesWaitForEffects) {
    x1scr &lev = uselevel();
    fx.resize(5);
    fx[0].off = fx[1].off = fx[2].off = true;
    fx[3].nm = "kept";
    rem(1);
    ASSERT_EQ(fx.size(), 2u);
    EXPECT_EQ(fx[0].nm, "kept");

    lev.enm.resize(3);
    lev.enm[1].off = true;
    rem(4);
    EXPECT_EQ(lev.enm.size(), 3u);  // an effect still runs
    fx.clear();
    rem(4);
    EXPECT_EQ(lev.enm.size(), 2u);

    lev.etc.push_back(tileat({}, "a"));
    lev.etc.push_back(tileat({}, "b"));
    lev.etc[0].off = true;
    lev.itm.resize(2);
    lev.itm[1].off = true;
    rem(2);
    rem(3);
    rem(7);  // nothing
    ASSERT_EQ(lev.etc.size(), 1u);
    EXPECT_EQ(lev.etc[0].nm, "b");
    EXPECT_EQ(lev.itm.size(), 1u);
}

TEST(Removal, AdjacentMarkedEntriesAllGoInOneCallAndTheRestKeepTheirOrder) {
    // Marks at the front, in a run in the middle and at the back.
    const bool marks[9] = {true, true, false, true, true, true, false, false, true};
    const std::vector<std::string> kept = {"2", "6", "7"};
    struct Case {
        int64_t list;
        std::function<void(x1scr &)> fill;
        std::function<std::vector<std::string>(x1scr &)> names;
    };
    auto fillwith = [&](auto &list) {
        list.resize(9);
        for (size_t k = 0; k < 9; k++) {
            list[k].nm = std::to_string(k);
            list[k].off = marks[k];
        }
    };
    auto namesof = [](const auto &list) {
        std::vector<std::string> v;
        for (const auto &e : list) v.push_back(e.nm);
        return v;
    };
    const Case cases[] = {
        {1, [&](x1scr &) { fillwith(fx); }, [&](x1scr &) { return namesof(fx); }},
        {2, [&](x1scr &l) { fillwith(l.etc); }, [&](x1scr &l) { return namesof(l.etc); }},
        {3, [&](x1scr &l) { fillwith(l.itm); }, [&](x1scr &l) { return namesof(l.itm); }},
        {4, [&](x1scr &l) { fillwith(l.enm); }, [&](x1scr &l) { return namesof(l.enm); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE("list " + std::to_string(c.list));
        x1scr &lev = uselevel();
        // Every list marked alike (the effects stay empty for the enemies).
        for (const Case &all : cases)
            if (all.list != 1 || c.list != 4) all.fill(lev);
        rem(c.list);
        for (const Case &other : cases) {
            if (other.list == 1 && c.list == 4) continue;
            EXPECT_EQ(other.names(lev).size(), other.list == c.list ? kept.size() : 9u) << "list " << other.list;
        }
        EXPECT_EQ(c.names(lev), kept);
    }
}

TEST(Removal, EffectsEndAfterAMinuteOfUnpausedFrames) {
    uselevel();
    fx.resize(1);
    for (int k = 0; k < fps * 60; k++) upfxclear();
    EXPECT_FALSE(fx[0].off);
    upfxclear();  // frame 3601
    EXPECT_TRUE(fx[0].off);
    EXPECT_EQ(fx.size(), 1u);
    upfxclear();
    EXPECT_TRUE(fx.empty());
}

TEST(Removal, JitterOfNothingLeavesTheRectangle) {
    const Rectangle r{1, 2, 3, 4};
    EXPECT_TRUE(same(brec(r, 0), r));
    for (int k = 0; k < 100; k++) {
        const Rectangle j = blrec(r, 2);
        EXPECT_GE(j.x, -1);
        EXPECT_LT(j.x, 3);
        EXPECT_EQ(j.width, 3);
    }
}
