// The friendly-shot pass on small made-up levels: walls, props and crates,
// the per-kind bounce rules, hits, growth, flames, the special movers and the
// end of the pass.
#include <cmath>

#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/util.h"
#include "shots.h"

namespace {

constexpr float kDelta = 1.0f / 60;

bool same(Rectangle a, Rectangle b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

// One open room with a wall block whose left edge is at x = 300, the hero far
// away.
void wallarena() {
    Shots::arena({0, 0, 1000, 1000});
    Shots::addwall({300, 0, 32, 1000});
    pl.cnt = {5000, 5000};
    upplayerrec();
    delta = kDelta;
}

}  // namespace

TEST_F(Shots, EveryKindLeavesItsPuffAtAWallWithNoBouncesLeft) {
    struct Case {
        const char *nm;
        const char *puff;  // nullptr: none
        Rectangle at;      // the puff's rectangle for a 16 px shot at (288, 500)
    };
    const Rectangle plain{288, 500, 16, 16};
    const Case cases[] = {
        {"fork", "blueWeapEnd", plain},           {"window cleaner", "blueWeapEnd", plain},
        {"emoji", "orangeWeapEnd", plain},        {"mustard", "orangeWeapEnd", plain},
        {"bunch of carrots", "orangeWeapEnd", plain},
        {"chilli", "redWeapEnd", {284, 496, 24, 24}},
        {"raspberry", "redWeapEnd", {272, 484, 48, 48}},
        {"ladybugproj", "redWeapEnd", plain},     {"guitar", "yellowWeapEnd", plain},
        {"pineapple", "yellowWeapEnd", plain},    {"rubber duck", "yellowWeapEnd", plain},
        {"french fries", "yellowWeapEnd", plain}, {"rolloProj", "yellowWeapEnd", plain},
        {"kitchen knife", "greyWeapEnd", plain},  {"lighter", "greyWeapEnd", plain},
        {"hot soup", "greyWeapEnd", plain},       {"frying pan", "greyWeapEnd", plain},
        {"drawing pin", "greyWeapEnd", plain},    {"battyProj", "greyWeapEnd", plain},
        {"popcornProj", "greyWeapEnd", plain},    {"mint ice cream", "greenWeapEnd", plain},
        {"rolling pin", "brownWeapEnd", plain},   {"magnifying glass", "brownWeapEnd", plain},
        {"", nullptr, plain},                     {"fartfire", nullptr, plain},
        {"pigProj", nullptr, plain},              {"mrfrisbeeProj", nullptr, plain},
        {"splinter", nullptr, plain},             {"firework", nullptr, plain},
    };
    for (const Case &c : cases) {
        wallarena();
        xweap s = makeshot(c.nm, {288, 500, 16, 16}, 5, 0);
        s.crec = {284, 500, 16, 16};  // the wall test looks at crec only
        s.T = 1000;                   // no lighter flame
        projPL.push_back(s);
        frames = 1;
        upprojPL();
        EXPECT_TRUE(projPL.empty()) << c.nm;
        if (!c.puff) {
            EXPECT_TRUE(fx.empty()) << c.nm;
            continue;
        }
        ASSERT_EQ(fx.size(), 1u) << c.nm;
        EXPECT_EQ(fx[0].nm, c.puff);
        // window cleaner, mustard and pineapple grew half a pixel first
        const bool grew = std::string(c.nm) == "window cleaner" || std::string(c.nm) == "mustard" ||
                          std::string(c.nm) == "pineapple";
        const Rectangle at = grew ? Rectangle{287.5f, 499.5f, 17, 17} : c.at;
        EXPECT_TRUE(same(fx[0].rec, at)) << c.nm << " " << fx[0].rec.x << "," << fx[0].rec.y << " "
                                         << fx[0].rec.width;
        EXPECT_TRUE(same(fx[0].img, anm[179].rec));
    }
}

// A wall bounce turns the shot and moves it in the same frame; a prop bounce
// only turns it. Carrots, pins, forks and fries turn their picture at walls.
TEST_F(Shots, WallBounceMovesAtOncePropBounceWaits) {
    for (const char *nm : {"bunch of carrots", "kitchen knife"}) {
        wallarena();
        const bool turns = std::string(nm) == "bunch of carrots";
        xweap s = makeshot(nm, {283, 500, 16, 16}, 5, 2, 2);
        s.ro = 10;
        s.rospd = 3;
        projPL.push_back(s);
        upprojPL();
        ASSERT_EQ(projPL.size(), 1u);
        xweap &t = projPL[0];
        EXPECT_EQ(t.bounce, 1);
        EXPECT_EQ(t.dirX, -5);
        EXPECT_EQ(t.dirY, -2);
        EXPECT_FLOAT_EQ(t.rec.x, 283 - 5 + kDelta);
        EXPECT_FLOAT_EQ(t.rec.y, 500 - 2 + kDelta);
        EXPECT_TRUE(same(t.crec, t.rec));
        EXPECT_FLOAT_EQ(t.ro, 10 + (turns ? 180 : 0) + 3);

        // a crate just left of it now
        const size_t k = addcrate({250, 480, 30, 60});
        t = projPL[0];
        projPL[0].rec.x = projPL[0].crec.x = 282;
        const Rectangle before = projPL[0].rec;
        upprojPL();
        ASSERT_EQ(projPL.size(), 1u);
        EXPECT_EQ(projPL[0].bounce, 0);
        EXPECT_EQ(projPL[0].dirX, 5);
        EXPECT_EQ(projPL[0].dirY, 2);
        EXPECT_TRUE(same(projPL[0].rec, before));
        EXPECT_FLOAT_EQ(projPL[0].ro, 10 + (turns ? 180 : 0) + 6);
        EXPECT_EQ(levels[0].etc[k].hpT, fps / 10);

        // no bounces left at a prop: gone without a puff, even at a crate
        projPL[0].dirX = -5;
        levels[0].etc[k].hpT = 0;
        upprojPL();
        EXPECT_TRUE(projPL.empty());
        EXPECT_TRUE(fx.empty());
    }
}

TEST_F(Shots, CratesTakeDamageByGraceDrillAndFirework) {
    struct Case {
        bool drill, firework;
        int32_t hpT;
        int64_t hp, hpTAfter;
        bool fireworkAfter;
    };
    // strength 2, damage 3: a hit takes 4
    const Case cases[] = {
        {false, false, 0, 6, fps / 10, false}, {false, true, 0, 6, fps / 10, true},
        {false, true, 3, 10, 3, false},        {true, false, 3, 0, 3, false},
        {true, true, 0, 0, 0, true},
    };
    for (const Case &c : cases) {
        wallarena();
        stats.str = 2;
        drillon = c.drill;
        const size_t k = addcrate({100, 500, 32, 32}, 10);
        levels[0].etc[k].hpT = c.hpT;
        xweap s = makeshot("kitchen knife", {134, 508, 16, 16}, -5, 0, 1);
        s.dmg = 3;
        s.firework = c.firework;
        projPL.push_back(s);
        upprojPL();
        const xtile &crate = levels[0].etc[k];
        EXPECT_EQ(crate.hp, c.hp);
        EXPECT_EQ(crate.hpT, c.hpTAfter);
        EXPECT_EQ(crate.firework, c.fireworkAfter);
        EXPECT_EQ(projPL.size(), 1u);  // bounced
    }
    drillon = false;
    // strength 1 and damage 0 take nothing; another solid prop takes nothing
    wallarena();
    stats.str = 1;
    const size_t k = addcrate({100, 500, 32, 32}, 10);
    xweap s = makeshot("fork", {134, 508, 16, 16}, -5, 0);
    s.dmg = 0;
    projPL.push_back(s);
    upprojPL();
    EXPECT_EQ(levels[0].etc[k].hp, 10);
    EXPECT_EQ(levels[0].etc[k].hpT, fps / 10);
    EXPECT_TRUE(fx.empty());  // a fork at a prop leaves no puff
    levels[0].etc[k].nm = "rock";
    levels[0].etc[k].hpT = 0;
    projPL.push_back(makeshot("fork", {134, 508, 16, 16}, -5, 0));
    upprojPL();
    EXPECT_EQ(levels[0].etc[k].hp, 10);
    EXPECT_EQ(levels[0].etc[k].hpT, 0);
}

TEST_F(Shots, RubberDuckDrawsItsNewSpeedsVerticalFirst) {
    for (uint64_t seed = 1; seed <= 10; seed++) {
        wallarena();
        xweap s = makeshot("rubber duck", {285, 500, 16, 16}, 4, -1, 3);
        s.spd = 4;
        projPL.push_back(s);
        seedrand(seed);
        const float y = rF32(1, 4);  // dirY now > 0
        const float x = rF32(-4, -1);
        seedrand(seed);
        upprojPL();
        ASSERT_EQ(projPL.size(), 1u);
        EXPECT_EQ(projPL[0].dirY, y);
        EXPECT_EQ(projPL[0].dirX, x);
        EXPECT_FLOAT_EQ(projPL[0].rec.x, 285 + x + kDelta);
    }
}

TEST_F(Shots, RaspberryCopiesOnlyWhileFewerThanFiftyShotsFly) {
    for (size_t others : {48u, 49u, 60u}) {
        wallarena();
        for (size_t i = 0; i < others; i++) projPL.push_back(makeshot("kitchen knife", {600, 100, 4, 4}, 0, 1));
        xweap r = makeshot("raspberry", {283, 500, 16, 16}, 5, 1, 2);
        projPL.push_back(r);
        seedrand(3);
        const float jx = rF32(-2, 2);
        const float jy = rF32(-2, 2);
        seedrand(3);
        upprojPL();
        const bool copied = others + 1 < 50;
        ASSERT_EQ(projPL.size(), others + 1 + (copied ? 1 : 0)) << others;
        if (!copied) continue;
        const xweap &base = projPL[others];
        const xweap &copy = projPL[others + 1];
        EXPECT_EQ(copy.bounce, 1);
        EXPECT_FLOAT_EQ(copy.dirX, -5 + jx);
        EXPECT_FLOAT_EQ(copy.dirY, -1 + jy);
        // the copy starts where the base turned and moves in the same pass
        EXPECT_FLOAT_EQ(base.rec.x, 283 - 5 + kDelta);
        EXPECT_FLOAT_EQ(copy.rec.x, 283 + copy.dirX + kDelta);
    }
}

// The stand-in hit marks the shot spent; the enemy loop ignores that mark,
// so a shot over two enemies hits both in one pass.
TEST_F(Shots, HitTestReadsGraceAfreshAndIgnoresTheShotsMark) {
    wallarena();
    stats.str = 1;
    xenm e;
    e.hp = 10;
    e.crec = {500, 500, 32, 32};
    levels[0].enm = {e, e, e, e};
    levels[0].enm[2].off = true;
    levels[0].enm[3].hpT = 5;
    levels[0].enNum = 4;
    xweap s = makeshot("kitchen knife", {510, 510, 16, 16}, 0, 0);
    s.dmg = 2;
    s.collisT = 1;
    projPL.push_back(s);
    upprojPL();  // grace: nothing hit, grace counted down
    ASSERT_EQ(projPL.size(), 1u);
    EXPECT_EQ(projPL[0].collisT, 0);
    EXPECT_EQ(levels[0].enm[0].hp, 10);
    upprojPL();
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(levels[0].enm[0].hp, 8);
    EXPECT_EQ(levels[0].enm[1].hp, 8);
    EXPECT_EQ(levels[0].enm[2].hp, 10);  // off
    EXPECT_EQ(levels[0].enm[3].hp, 10);  // in its grace

    // a shot already spent still takes the hit test once
    xweap spent = makeshot("beeProj", {510, 510, 16, 16}, 0, 0);
    spent.off = true;
    levels[0].enm[0].hpT = 0;
    projPL.push_back(spent);
    upprojPL();
    EXPECT_TRUE(projPL.empty());
    EXPECT_EQ(levels[0].enm[0].hp, 7);
}

TEST_F(Shots, GrowingShotsGrowAPixelAFrameToTheirSize) {
    struct Case {
        const char *nm;
        float from, to;
    };
    for (const Case c : {Case{"window cleaner", 16, 64}, Case{"mustard", 24, 48}, Case{"pineapple", 24, 80},
                         Case{"mustard", 50, 50}}) {
        arena({0, 0, 2000, 2000});
        xweap s = makeshot(c.nm, {1000 - c.from / 2, 1000 - c.from / 2, c.from, c.from}, 0, 0);
        s.rec.y = 1000 - c.from / 2;
        projPL.push_back(s);
        int n = 0;
        for (; n < 200 && projPL[0].rec.width < c.to; n++) {
            projPL[0].dirX = projPL[0].dirY = -delta;  // stay put
            upprojPL();
        }
        EXPECT_EQ(n, static_cast<int>(c.to - c.from)) << c.nm;
        EXPECT_FLOAT_EQ(projPL[0].rec.width, c.to);
        projPL[0].dirX = projPL[0].dirY = -delta;
        upprojPL();
        EXPECT_FLOAT_EQ(projPL[0].rec.width, c.to) << c.nm;
    }
}

TEST_F(Shots, LighterLaysFlamesOnlyAwayFromTheHero) {
    arena({0, 0, 2000, 2000});
    pl.cnt = {1000, 1000};
    upplayerrec();
    xweap s = makeshot("lighter", {1000, 1000, 24, 24}, 0, 0);
    projPL.push_back(s);
    for (int f = 0; f < 30; f++) {
        projPL[0].dirX = projPL[0].dirY = -delta;
        upprojPL();
    }
    EXPECT_TRUE(fx.empty());
    EXPECT_EQ(projPL[0].T, 0);
    projPL[0].rec.x = 1500;
    std::vector<int> at;
    for (int f = 0; f < 45; f++) {
        projPL[0].dirX = projPL[0].dirY = -delta;
        const size_t before = fx.size();
        upprojPL();
        if (fx.size() > before) at.push_back(f);
    }
    EXPECT_EQ(at, (std::vector<int>{0, 20, 40}));
    const xfx &f = fx[0];
    EXPECT_EQ(f.nm, "flamingoflame");
    EXPECT_TRUE(f.below);
    EXPECT_EQ(f.T, fps * 3);
    EXPECT_FLOAT_EQ(f.fade, 0.8f);
    EXPECT_TRUE(same(f.rec, {1500 - 8, 1000 - 8, 40, 40}));
    EXPECT_TRUE(same(f.crec, {1500 - 8 + 5, 1000 - 8 + 5, 30, 30}));
}

TEST_F(Shots, RocketFliesWithItsBoxLeftBehindAndBlastsAtTheRoomsEdge) {
    arena({0, 0, 1000, 1000});
    addwall({600, 400, 32, 200});  // walls do not stop it
    xweap r = makeshot("rocket", {484, 484, 32, 32}, 7, 0);
    r.rec3 = {448, 476, 48, 48};
    projPL.push_back(r);
    upprojPL();
    ASSERT_EQ(projPL.size(), 1u);
    EXPECT_FLOAT_EQ(projPL[0].rec.x, 484 + 7 + kDelta);
    EXPECT_FLOAT_EQ(projPL[0].rec.y, 484 + kDelta);
    EXPECT_FLOAT_EQ(projPL[0].rec3.x, 448 + 7 + kDelta);
    EXPECT_TRUE(same(projPL[0].crec, {484, 484, 32, 32}));
    EXPECT_FLOAT_EQ(projPL[0].cnt.x, 500 + 7 + kDelta);
    clearsounds();
    int n = 0;
    while (!projPL.empty() && n < 200) {
        upprojPL();
        n++;
    }
    // 70 more steps of 7 + delta bring its centre past 993; the next would leave
    EXPECT_EQ(n, 71);
    EXPECT_EQ(sounds(), std::vector<std::string>{"fx/94.ogg"});
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "bombExplode");
    EXPECT_FLOAT_EQ(fx[0].rec.width, 32 + 2 * b10);
}

TEST_F(Shots, BeesGasAndTheChickenStepWithoutTheFrameTime) {
    arena({0, 0, 1000, 1000});
    xweap bee = makeshot("beeProj", {490, 490, 20, 20}, 2, -1);
    bee.moveT = 5;
    xweap gas = makeshot("poisongas", {480, 480, 40, 40}, -1, 1);
    gas.T = 3;
    xweap chicken = makeshot("chickenProj", {480, 480, 40, 40}, 1, 2);
    chicken.moveT = 2;
    projPL = {bee, gas, chicken};
    upprojPL();
    ASSERT_EQ(projPL.size(), 3u);
    EXPECT_FLOAT_EQ(projPL[0].rec.x, 492);
    EXPECT_FLOAT_EQ(projPL[0].rec.y, 489);
    EXPECT_TRUE(same(projPL[0].crec, projPL[0].rec));
    EXPECT_TRUE(projPL[0].direc);
    EXPECT_FLOAT_EQ(projPL[1].cnt.x, 499);
    EXPECT_TRUE(same(projPL[1].crec, {489, 491, 20, 20}));
    EXPECT_FLOAT_EQ(projPL[2].rec.x, 481);
    EXPECT_FLOAT_EQ(projPL[2].rec.y, 482);
    EXPECT_TRUE(same(projPL[2].crec, {480, 480, 40, 40}));  // the chicken's box stays
    EXPECT_EQ(poisongasCount, 1);
    upprojPL();  // the chicken lays an egg and turns
    EXPECT_EQ(projPL[2].moveT, fps * 2);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "chickenEgg");
    EXPECT_TRUE(fx[0].below);
    upprojPL();  // the gas cloud's time is up: it still moved, then goes
    EXPECT_EQ(projPL.size(), 2u);
    EXPECT_EQ(poisongasCount, 0);
    // a bee whose next step leaves the rooms stays and turns
    arena({0, 0, 1000, 1000});
    bee = makeshot("beeProj", {985, 500, 10, 10}, 20, 0);
    bee.moveT = 100;
    projPL = {bee};
    upprojPL();
    EXPECT_FLOAT_EQ(projPL[0].rec.x, 985);
    EXPECT_LE(std::fabs(projPL[0].dirX), 5);
}

// A frog stands, jumps along one axis for a second, stands again; a wall
// stops it at once; its time up, it leaves with its effect.
TEST_F(Shots, FrogsAlternateJumpsAndStopsAndLeaveAtTheirTime) {
    arena({0, 0, 2000, 2000});
    xweap f = makeshot("frogProj", {1000, 1000, 32, 32}, 0, 0);
    f.spd = 2;
    f.moveT = 3;
    f.T = 200;
    f.crec = {1010, 1010, 12, 12};
    projPL = {f};
    for (int i = 0; i < 3; i++) upprojPL();
    const xweap &j = projPL[0];
    EXPECT_EQ(std::fabs(j.dirX) + std::fabs(j.dirY), 2);  // along one axis
    EXPECT_EQ(j.lr, !(j.dirX > 0));
    EXPECT_EQ(j.moveT, fps);
    const Rectangle r = j.rec;
    EXPECT_TRUE(same(j.crec, {r.x + 8 + 2, r.y + 8 + 2, 12, 12}));
    for (int i = 0; i < fps; i++) upprojPL();
    EXPECT_EQ(projPL[0].dirX, 0);
    EXPECT_EQ(projPL[0].dirY, 0);
    EXPECT_FLOAT_EQ(std::fabs(projPL[0].rec.x - 1000) + std::fabs(projPL[0].rec.y - 1000), 2.0f * fps);
    // a wall right beside it: the next jump is stopped at once
    projPL[0].moveT = 1;
    const Rectangle c = projPL[0].crec;
    addwall({c.x + c.width, c.y - 2, 2, c.height + 4});
    addwall({c.x - 2, c.y - 2, 2, c.height + 4});
    addwall({c.x - 2, c.y + c.height, c.width + 4, 2});
    addwall({c.x - 2, c.y - 2, c.width + 4, 2});
    upprojPL();
    EXPECT_EQ(projPL[0].dirX, 0);
    EXPECT_EQ(projPL[0].dirY, 0);
    EXPECT_EQ(projPL[0].moveT, fps);
    EXPECT_TRUE(same(projPL[0].img, anm[projPL[0].lr ? 79 : 78].rec));
    projPL[0].T = 1;
    upprojPL();
    EXPECT_TRUE(projPL.empty());
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "frogexit");
    EXPECT_EQ(fx[0].T, fps * 10);
}

TEST_F(Shots, SpentShotsGoAtTheEndKeepingTheOthersOrder) {
    wallarena();
    std::vector<xweap> list;
    for (int i = 0; i < 6; i++) {
        xweap s = makeshot("kitchen knife", {100, 100.0f + 40 * static_cast<float>(i), 8, 8}, 0, 1);
        s.dmg = i;
        s.off = i == 1 || i == 2 || i == 4;
        list.push_back(s);
    }
    list.push_back(makeshot("poisongas", {500, 500, 40, 40}, 1, 1));
    list.back().T = 100;
    list.push_back(makeshot("poisongas", {500, 500, 40, 40}, 1, 1));
    list.back().T = 100;
    projPL = list;
    upprojPL();
    ASSERT_EQ(projPL.size(), 5u);
    EXPECT_EQ(projPL[0].dmg, 0);
    EXPECT_EQ(projPL[1].dmg, 3);
    EXPECT_EQ(projPL[2].dmg, 5);
    EXPECT_EQ(poisongasCount, 2);
}
