// The arrow wall and the rocket, made directly and on forced rolls.
#include <cmath>

#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/util.h"
#include "shots.h"

namespace {

// The first seed whose first rInt(0, n) gives `want`.
uint64_t seedfor(int64_t n, int64_t want) {
    // Counts up from seed 1 with no upper bound, so it returns only once some seed's first draw
    // equals want.
    for (uint64_t s = 1;; s++) {
        seedrand(s);
        // This draw moves the generator on, so callers must pass the result to seedrand again
        // before the code under test makes the same first roll.
        if (rInt(0, n) == want) return s;
    }
}

// Exact float equality: the tests expect whole-pixel positions.
bool same(Rectangle a, Rectangle b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

}  // namespace

// Two rooms with a two-arrow gap between them: arrows whose centres fall in
// the gap are left out, and the line goes on beyond it.
TEST_F(Shots, ArrowWallKeepsArrowsInRoomsAndGoesOnPastAGap) {
    struct Case {
        int64_t dir;
        float dirX, dirY, ro;
        Vector2 hero;
        // Each case's dir is the forced direction roll. The expected lists show the arrow line's
        // layout: the centre arrow, then four 16 px steps one way and five the other. Each arrow
        // is kept only if its centre falls inside a room.
        std::vector<Vector2> at;  // arrow top-lefts in list order
    };
    const std::vector<Case> cases = {
        {0, 0, -10, -45, {124, 200}, {{116, 192}, {132, 192}, {180, 192}, {100, 192}}},
        {2, 0, 10, 135, {124, 200}, {{116, 192}, {132, 192}, {180, 192}, {100, 192}}},
        // the hero's own centre in the gap: the centre arrow still flies
        {0, 0, -10, -45, {160, 200}, {{152, 192}, {184, 192}, {200, 192}, {216, 192}, {136, 192}, {120, 192}, {104, 192}}},
        // across the rooms' height every step is inside
        {1, 10, 0, 45, {124, 200},
         {{116, 192}, {116, 208}, {116, 224}, {116, 240}, {116, 256}, {116, 176}, {116, 160}, {116, 144}, {116, 128},
          {116, 112}}},
        {3, -10, 0, 225, {124, 200},
         {{116, 192}, {116, 208}, {116, 224}, {116, 240}, {116, 256}, {116, 176}, {116, 160}, {116, 144}, {116, 128},
          {116, 112}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dir);
        x1scr &l = arena({100, 100, 48, 200});
        // Second room from x 180 to 280. The first ends at 148, leaving a 32 px gap, two arrows
        // wide.
        l.recs.push_back({180, 100, 100, 200});
        pl.cnt = c.hero;
        upplayerrec();
        pl.wp2 = weap[3];
        pl.wp2.spec2 = 2;
        clearsounds();
        // Forces the first rInt(0, 4) inside makeplProjSpecial to give c.dir.
        seedrand(seedfor(4, c.dir));
        makeplProjSpecial(2, 2);
        EXPECT_EQ(sounds(), std::vector<std::string>{"fx/108.ogg"});
        ASSERT_EQ(projPL.size(), c.at.size());
        for (size_t i = 0; i < c.at.size(); i++) {
            const xweap &a = projPL[i];
            EXPECT_TRUE(same(a.rec, {c.at[i].x, c.at[i].y, 16, 16})) << i << ": " << a.rec.x << "," << a.rec.y;
            EXPECT_EQ(a.dirX, c.dirX);
            EXPECT_EQ(a.dirY, c.dirY);
            EXPECT_EQ(a.ro, c.ro);
            EXPECT_TRUE(a.nm.empty());
            EXPECT_TRUE(same(a.crec, {0, 0, 0, 0}));
            EXPECT_TRUE(same(a.img, etc[209]));
            EXPECT_EQ(a.dmg, 1);
            EXPECT_EQ(a.spd, 10);
            // Every arrow keeps the hero's centre in cnt, not its own.
            EXPECT_EQ(a.cnt.x, c.hero.x);
            EXPECT_EQ(a.cnt.y, c.hero.y);
        }
    }
}

TEST_F(Shots, SpecialsNeedTheirCodeInTheNamedSlot) {
    arena({0, 0, 1000, 1000});
    pl.cnt = {500, 500};
    pl.wp1 = weap[0];
    pl.wp1.spec1 = 2;
    pl.wp2 = weap[0];
    // Each pair is a slot and a code: the code must be in the weapon's own spec field for that
    // slot, and slots 0 and 3 or codes 0 and 3 fire nothing.
    for (auto [w, k] : {std::pair{1, 2}, {2, 1}, {0, 1}, {3, 1}, {1, 0}, {1, 3}}) {
        makeplProjSpecial(w, k);
        EXPECT_TRUE(projPL.empty()) << w << " " << k;
    }
    makeplProjSpecial(1, 1);
    EXPECT_FALSE(projPL.empty());
}

TEST_F(Shots, RocketNeedsTwoEnemiesAndMayTargetAnOffOne) {
    x1scr &l = arena({0, 0, 1000, 1000});
    pl.cnt = {500, 500};
    upplayerrec();
    pl.wp1 = weap[0];
    pl.wp1.spec1 = 6;
    xenm e;
    e.cnt = {900, 900};
    l.enm.push_back(e);
    clearsounds();
    // With one enemy there is no rocket and no sound.
    makeplProjSpecial(1, 1);
    EXPECT_TRUE(projPL.empty());
    EXPECT_TRUE(sounds().empty());

    e.cnt = {640, 560};
    e.off = true;
    levels[0].enm.push_back(e);
    // Forces the target roll among two enemies onto index 1, the one marked off.
    seedrand(seedfor(2, 1));
    makeplProjSpecial(1, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"fx/111.ogg"});
    ASSERT_EQ(projPL.size(), 1u);
    const xweap &r = projPL[0];
    EXPECT_EQ(r.nm, "rocket");
    // The offset (140, 60) from the hero becomes a course of (7, 3), keeping its 7:3 ratio.
    EXPECT_FLOAT_EQ(r.dirX, 7);
    EXPECT_FLOAT_EQ(r.dirY, 3);
    EXPECT_FLOAT_EQ(r.ro, 90 + angl2points({500, 500}, {640, 560}));
    EXPECT_TRUE(same(r.rec, {484, 484, 32, 32}));
    EXPECT_TRUE(same(r.crec, r.rec));
    EXPECT_TRUE(same(r.rec2, anm[201].rec));
    // A 48 px trail box centred on the hero (484 - 8), moved back by four steps of the course (4 ×
    // 7 = 28, 4 × 3 = 12).
    EXPECT_TRUE(same(r.rec3, {484 - 8 - 28, 484 - 8 - 12, 48, 48}));
    EXPECT_TRUE(same(r.img, etc[211]));
    EXPECT_EQ(r.dmg, 0);
    EXPECT_EQ(r.bounce, 0);
    EXPECT_FALSE(r.lightning);
}

// A zero offset must not be divided by itself: the course falls back to (0, 7), straight down.
TEST_F(Shots, RocketAtAnEnemyOnTheHerosCentreFliesDownNotNaN) {
    x1scr &l = arena({0, 0, 1000, 1000});
    pl.cnt = {500, 500};
    upplayerrec();
    pl.wp1 = weap[0];
    pl.wp1.spec2 = 6;
    xenm e;
    e.cnt = {500, 500};
    l.enm.assign(2, e);
    makeplProjSpecial(1, 2);
    ASSERT_EQ(projPL.size(), 1u);
    EXPECT_EQ(projPL[0].dirX, 0);
    EXPECT_EQ(projPL[0].dirY, 7);
    EXPECT_FALSE(std::isnan(projPL[0].rec3.x));
}
