// The first bosses' phase changes, each row one end of a phase and the two
// ways the coin may send it, with the next phase's timer and the walking
// speeds; and what every boss's death gives back to the hero.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "fight.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The hero far below and right of the boss, out of every probe's way.
void herofar() {
    const Rectangle hall = levels[levNum].recs[0];
    pl.cnt = {hall.x + hall.width - b2, hall.y + hall.height - b2};
    pl.rec = {pl.cnt.x - 12, pl.cnt.y - 12, 24, 24};
    pl.crec = {pl.rec.x + 4, pl.rec.y, 16, 24};
}

// One way a phase may end: what the boss must hold after the turn.
struct xoutcome {
    const char *name;
    std::function<bool()> holds;
};

// One end of a phase: `arrange` sets the boss on the frame the phase ends,
// one turn runs, and over many seeds every turn must end in one of the
// outcomes and every outcome must come up.
struct xphaseend {
    const char *name;
    std::function<void()> arrange;
    std::function<void()> turn;
    std::vector<xoutcome> outcomes;
};

void runends(const xphaseend &p) {
    SCOPED_TRACE(p.name);
    std::vector<int> seen(p.outcomes.size(), 0);
    int none = 0;
    uint64_t first = 0;
    for (uint64_t seed = 1; seed <= 80; seed++) {
        p.arrange();
        seedrand(seed);
        p.turn();
        bool any = false;
        for (size_t k = 0; k < p.outcomes.size(); k++) {
            if (!p.outcomes[k].holds()) continue;
            seen[k]++;
            any = true;
        }
        if (!any && none++ == 0) first = seed;
    }
    EXPECT_EQ(none, 0) << "seed " << first << " and others ended in none of the outcomes";
    for (size_t k = 0; k < p.outcomes.size(); k++) EXPECT_GT(seen[k], 0) << p.outcomes[k].name << " never came";
}

}  // namespace

// The iceman's phases run by the phase timer: a timer started at N hands over
// N - 1 frames later. The next phase's block may run in the same frame, which
// lowers its fresh timer by one.
TEST_F(Fight, IcemanPhasesHandOverAsTheirTableSays) {
    makefight(1, 2);
    herofar();
    const xenm built = boss;
    const Rectangle start = boss.rec;
    auto reset = [built](int32_t idl, int32_t atk, int32_t walk) {
        boss.rec = built.rec;
        boss.crec = built.crec;
        boss.cnt = built.cnt;
        boss.idlT = idl;
        boss.atkT = atk;
        boss.walkT = walk;
        boss.atkT2 = 100;  // no ring in the way
        boss.onoff = true;
        boss.dirX = 1.5f;
        boss.ud = true;
    };
    auto walking = [start] {
        return boss.walkT == fps - 1 && std::fabs(boss.dirX) < 2 && boss.rec.x == start.x + boss.dirX &&
               (boss.state == 2 || boss.state == 3);
    };
    const xphaseend ends[] = {
        {"idle",
         [&] { reset(2, 0, 0); },
         upiceman,
         {{"an attack of two seconds", [] { return boss.idlT == 0 && boss.atkT == fps * 2 - 1 && boss.state == 1; }},
          {"a walk of a second", [&] { return boss.idlT == 0 && walking(); }}}},
        {"attack",
         [&] { reset(0, 2, 0); },
         upiceman,
         {{"an idle second", [] { return boss.atkT == 0 && boss.idlT == fps && boss.walkT == 0; }},
          {"a walk of a second", [&] { return boss.atkT == 0 && boss.idlT == 0 && walking(); }}}},
        {"walk",
         [&] { reset(0, 0, 2); },
         upiceman,
         {{"an attack of two seconds, standing",
           [] { return boss.walkT == 0 && boss.dirX == 0 && boss.atkT == fps * 2 && boss.idlT == 0; }},
          {"an idle second, standing",
           [] { return boss.walkT == 0 && boss.dirX == 0 && boss.idlT == fps && boss.atkT == 0; }}}},
    };
    for (const xphaseend &p : ends) runends(p);
}

// Mr frisbee walks at his speed straight across and a third of it up or
// down, always towards the hero; his phases last whole seconds.
TEST_F(Fight, FrisbeePhasesHandOverAsTheirTableSaysAndHeWalksAtThreeByOne) {
    makefight(2, 3);
    herofar();
    const xenm built = boss;
    const Rectangle start = boss.rec;
    auto reset = [built](int32_t idl, int32_t atk, int32_t walk) {
        boss.rec = built.rec;
        boss.crec = built.crec;
        boss.carec = built.carec;
        boss.cnt = built.cnt;
        boss.idlT = idl;
        boss.atkT = atk;
        boss.walkT = walk;
        boss.atkT2 = 100;  // no throw in the way
    };
    // A timer of n seconds, less the frame it has already run when its
    // block came later in the frame.
    auto secs = [](int32_t T, int n, int ran) { return T == fps * n - ran; };
    auto walked = [start] {
        // The walk's random heading carries it this one frame.
        const float dx = boss.rec.x - start.x, dy = boss.rec.y - start.y;
        return std::fabs(dx) > 1 && std::fabs(dx) <= 3 && std::fabs(dy) <= 1;
    };
    auto attack = [&](int n) {
        return xoutcome{n == 2 ? "an attack of two seconds" : "an attack of three",
                        [=] { return secs(boss.atkT, n, 0) && boss.atkT2 == fps / 2; }};
    };
    const xphaseend ends[] = {
        {"attack",
         [&] { reset(0, 2, 0); },
         upfrisbee,
         {{"an idle second", [&] { return boss.atkT == 0 && secs(boss.idlT, 1, 1) && boss.state == 0; }},
          {"two idle seconds", [&] { return boss.atkT == 0 && secs(boss.idlT, 2, 1) && boss.state == 0; }},
          {"a walk of a second", [&] { return boss.atkT == 0 && secs(boss.walkT, 1, 1) && walked(); }},
          {"a walk of two", [&] { return boss.atkT == 0 && secs(boss.walkT, 2, 1) && walked(); }}}},
        {"idle",
         [&] { reset(2, 0, 0); },
         upfrisbee,
         {attack(2), attack(3),
          {"a walk of a second", [&] { return boss.idlT == 0 && secs(boss.walkT, 1, 1) && walked(); }},
          {"a walk of two", [&] { return boss.idlT == 0 && secs(boss.walkT, 2, 1) && walked(); }}}},
        {"walk",
         [&] { reset(0, 0, 2); },
         upfrisbee,
         {attack(2), attack(3),
          {"an idle second", [&] { return boss.walkT == 0 && secs(boss.idlT, 1, 0); }},
          {"two idle seconds", [&] { return boss.walkT == 0 && secs(boss.idlT, 2, 0); }}}},
    };
    for (const xphaseend &p : ends) runends(p);

    // A walk frame: three across and one up or down, towards the hero.
    const struct {
        float hx, hy, dx, dy;
    } walks[] = {{b10, b10, 3, 1}, {-b10, b10, -3, 1}, {b10, -b10, 3, -1}, {-b10, -b10, -3, -1}};
    for (const auto &w : walks) {
        reset(0, 0, fps);
        pl.cnt = {boss.cnt.x + w.hx, boss.cnt.y + w.hy};
        pl.rec = {pl.cnt.x - 12, pl.cnt.y - 12, 24, 24};
        pl.crec = {pl.rec.x + 4, pl.rec.y, 16, 24};
        upfrisbee();
        EXPECT_FLOAT_EQ(boss.rec.x - start.x, w.dx) << w.hx << "," << w.hy;
        EXPECT_FLOAT_EQ(boss.rec.y - start.y, w.dy) << w.hx << "," << w.hy;
        EXPECT_TRUE(copyinstep());
    }
}

// The spzman stands a second, then walks at the hero for two or three
// seconds at its speed of 2, then stands again.
TEST_F(Fight, SpzmanWalksTwoOrThreeSecondsAtItsSpeedAndStandsOne) {
    makefight(4, 5);
    herofar();
    const Rectangle start = boss.rec;
    const Rectangle body = boss.crec;
    auto reset = [start, body](int64_t state) {
        boss.rec = start;
        boss.crec = body;
        boss.cnt = makecnt(start);
        boss.state = state;
        boss.moveChangeT = 0;
        boss.atkT = 100;
    };
    auto stepped = [start] {
        const Vector2 v = findSpdXY(makecnt(start), pl.cnt, 2);
        return boss.rec.x == start.x + v.x && boss.rec.y == start.y + v.y;
    };
    const xphaseend ends[] = {
        {"idle",
         [&] { reset(0); },
         upspzman,
         {{"a walk of two seconds",
           [&] { return boss.state == 1 && boss.moveChangeT == fps * 2 && boss.atkT == fps / 10 - 1 && stepped(); }},
          {"a walk of three",
           [&] { return boss.state == 1 && boss.moveChangeT == fps * 3 && boss.atkT == fps / 10 - 1 && stepped(); }}}},
    };
    for (const xphaseend &p : ends) runends(p);

    reset(1);
    upspzman();
    EXPECT_EQ(boss.state, 0);
    EXPECT_EQ(boss.moveChangeT, fps);
    EXPECT_TRUE(samerec(boss.rec, start)) << "a standing spzman does not move";
}

// Every boss's death refills the hero and pays him the copy's experience,
// with its own burst around the copy.
TEST_F(Fight, EachDeathRefillsTheHeroAndBurstsInItsOwnSize) {
    const struct {
        const char *fx;
        float side;
    } rows[9] = {{"icedthfx", b7},   {"frisbeedthfx", b9}, {"spinnadthfx", b7}, {"spzmandthfx", b7}, {"pyrodthfx", b9},
                 {"zombodthfx", b7}, {"battydthfx", b7},   {"musheedthfx", b7}, {"rollodthfx", b6}};
    for (int64_t num = 1; num <= 9; num++) {
        SCOPED_TRACE("boss " + std::to_string(num));
        makefight(num, 40 + static_cast<uint64_t>(num));
        fx.clear();
        pl.hp = 1;
        pl.mana = 0;
        const int64_t xp = pl.xp;
        levels[levNum].enm[0].hp = 0;
        const Vector2 c = levels[levNum].enm[0].cnt;
        upboss();
        EXPECT_EQ(pl.hp, pl.hpmax);
        EXPECT_EQ(pl.mana, pl.manamax);
        EXPECT_EQ(pl.xp, xp + 500);
        ASSERT_FALSE(fx.empty());
        const xfx &f = fx[0];
        EXPECT_EQ(f.nm, rows[num - 1].fx);
        EXPECT_TRUE(samerec(f.rec, makebosssquare(c, rows[num - 1].side)));
        EXPECT_EQ(f.img.x, anm[static_cast<size_t>(188 + num)].rec.x);
    }
}
