// The later bosses' phase rules row by row: what counts toward the pyro
// pig's ring, the batty's next behaviours, the mushee's changes and its
// lengthening wander, the zombo's stagger, the rollo's rolls, and the
// mushee's and the rollo's shots from making to their last wall.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "support/flight.h"

namespace {

struct PhaseRules : ::testing::Test {
    void TearDown() override {
        bosson = bosslevon = false;
        bosskillist.clear();
    }
};

Vector2 middle(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The hero in the hall's far corner, away from a boss that starts in the
// near one.
void heroaway() {
    const Rectangle hall = levels[0].recs[0];
    heroat({hall.x + hall.width - b2, hall.y + hall.height - b2});
}

// A wall block just right of the boss's body: a step of more than 1 pixel to
// the right runs into it (a step of exactly 1 only touches it).
void wallright() {
    xtile w;
    w.rec = {boss.crec.x + boss.crec.width + 0.5f, boss.crec.y, b, b};
    levels[0].walls.push_back(w);
}

// The hero just past the body's right edge.
void herobeside() {
    const Rectangle c = boss.crec;
    heroat({c.x + c.width + 10, c.y + c.height / 2});
}

bool near(float a, float c) { return std::fabs(a - c) < 0.001f; }

}  // namespace

// The pig's count rises at each wander's end, each charge's timed end and
// each wander step that bumps into something; a charge cut short counts
// nothing. The frame after it reaches three the ring goes out.
TEST_F(PhaseRules, PyroRingCountsWanderEndsChargeEndsAndWanderBumps) {
    enum xwhere { away, beside, walled };
    const struct {
        const char *name;
        int32_t moveChangeT, atkT;
        xwhere hero;
        bool wall;
        int64_t count;
        int32_t moveAfter;  // -1: not looked at
    } rows[] = {
        {"a free wander step", 50, 100, away, false, 0, 49},
        {"the wander's last step", 1, 100, away, false, 1, 0},
        {"a wander step into a wall", 50, 100, away, true, 1, fps * 2},
        {"a wander step into the hero", 50, 100, beside, false, 1, fps * 2},
        {"a free charge step", 0, 100, away, false, 0, 0},
        {"the charge's last frame", 0, 1, away, false, 1, fps * 2},
        {"a charge step into a wall", 0, 100, walled, true, 0, fps * 2},
        {"a charge step into the hero", 0, 100, beside, false, 0, fps * 2},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        buildboss(5, 51);
        boss.moveChangeT = r.moveChangeT;
        boss.atkT = r.atkT;
        boss.atkT2 = 100;
        boss.count = 0;
        boss.dirX = 4;
        boss.dirY = 0;
        if (r.wall) wallright();
        if (r.hero == beside) herobeside();
        else if (r.hero == walled) heroat({boss.crec.x + boss.crec.width + b6, middle(boss.crec).y});
        else heroaway();
        turn();
        EXPECT_EQ(boss.count, r.count);
        if (r.moveAfter >= 0) {
            EXPECT_EQ(boss.moveChangeT, r.moveAfter);
        }
        if (std::string(r.name) == "the wander's last step") {
            EXPECT_EQ(boss.atkT, fps * 4 - 1) << "a charge of four seconds, begun in the same frame";
        }
    }

    // Two counted, a third bump: the ring waits for the next frame.
    buildboss(5, 52);
    heroaway();
    boss.moveChangeT = 50;
    boss.count = 2;
    boss.dirX = 4;
    boss.dirY = 0;
    wallright();
    forgetshots();
    turn();
    EXPECT_EQ(boss.count, 3);
    EXPECT_TRUE(freshshots("pigProj").empty());
    turn();
    EXPECT_EQ(boss.count, 0);
    EXPECT_EQ(freshshots("pigProj").size(), 8u);
}

// When its second runs out the batty rolls one of three next behaviours,
// each as likely, by the behaviour it leaves; a drift always turns into
// chase-and-shoot.
TEST_F(PhaseRules, BattyPicksItsNextBehaviourFromItsTable) {
    const std::map<int64_t, std::set<int64_t>> next = {
        {0, {2, 1, 4}}, {1, {2, 0, 4}}, {2, {1, 0, 4}}, {3, {2}}, {4, {1, 0, 2}},
    };
    buildboss(7, 71);
    heroaway();
    const xenm built = boss;
    for (const auto &[from, allowed] : next) {
        SCOPED_TRACE("from " + std::to_string(from));
        std::map<int64_t, int> seen;
        const int rolls = 300;
        for (int k = 0; k < rolls; k++) {
            boss = built;
            boss.state = from;
            boss.moveChangeT = 0;
            seedrand(7000 + static_cast<uint64_t>(k));
            turn();
            seen[boss.state]++;
            EXPECT_EQ(boss.moveChangeT, fps) << "each behaviour lasts a second";
        }
        std::set<int64_t> got;
        for (const auto &[s, n] : seen) {
            got.insert(s);
            EXPECT_NEAR(static_cast<double>(n) / rolls, 1.0 / static_cast<double>(allowed.size()), 0.1) << "to " << s;
        }
        EXPECT_EQ(got, allowed);
    }
}

// Every two seconds a coin picks the mushee's next behaviour. A wander starts
// on a fresh random course, a chase on the hero, a shooting spell with its
// timer at half a second.
TEST_F(PhaseRules, MusheeChangesByTheCoinAndWandersOnAFreshCourse) {
    const float mark = 0.123f;  // a course no draw gives
    const struct {
        int64_t from;
        int64_t heads, tails;
    } rows[] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
    buildboss(8, 81);
    heroaway();
    const xenm built = boss;
    for (const auto &r : rows) {
        SCOPED_TRACE("from " + std::to_string(r.from));
        std::set<int64_t> got;
        for (uint64_t seed = 1; seed <= 40; seed++) {
            boss = built;
            boss.state = r.from;
            boss.moveChangeT = 0;
            boss.atkT = 50;
            boss.dirX = boss.dirY = mark;
            const Vector2 from = boss.cnt;
            seedrand(seed);
            turn();
            ASSERT_TRUE(boss.state == r.heads || boss.state == r.tails) << boss.state;
            got.insert(boss.state);
            EXPECT_EQ(boss.moveChangeT, fps * 2);
            switch (boss.state) {
            case 0:
                EXPECT_NE(boss.dirX, mark);
                EXPECT_NE(boss.dirY, mark);
                EXPECT_LE(std::fabs(boss.dirX), 2);
                EXPECT_LE(std::fabs(boss.dirY), 2);
                break;
            case 1: {
                const Vector2 v = findSpdXY(from, pl.cnt, 2);
                EXPECT_FLOAT_EQ(boss.dirX, v.x);
                EXPECT_FLOAT_EQ(boss.dirY, v.y);
                break;
            }
            default:
                EXPECT_EQ(boss.atkT, fps / 2 - 1) << "set to half a second, counted once";
                break;
            }
        }
        EXPECT_EQ(got, (std::set<int64_t>{r.heads, r.tails}));
    }

    // A wander's blocked step adds a second to what is left; a chase's sets
    // a second; a free step leaves the timer counting.
    const struct {
        const char *name;
        int64_t state;
        bool blocked;
        int32_t after;
    } steps[] = {
        {"a free wander", 0, false, 49},
        {"a blocked wander", 0, true, 49 + fps},
        {"a blocked chase", 1, true, fps},
    };
    for (const auto &s : steps) {
        SCOPED_TRACE(s.name);
        buildboss(8, 82);
        boss.state = s.state;
        boss.moveChangeT = 50;
        boss.atkT = 50;
        boss.dirX = 2;
        boss.dirY = 0;
        if (s.blocked) {
            wallright();
            heroat({boss.crec.x + boss.crec.width + b6, middle(boss.crec).y});
        } else {
            heroaway();
        }
        turn();
        EXPECT_EQ(boss.moveChangeT, s.after);
    }
}

// Blocked, the zombo staggers off on a random course for a second, slower
// than its speed on each axis, then takes up the chase again.
TEST_F(PhaseRules, ZomboStaggersASecondAfterABlock) {
    buildboss(6, 61);
    const Rectangle body = boss.crec;
    wallright();
    heroat({body.x + body.width + b6, middle(body).y});
    boss.moveChangeT = 0;
    turn();
    ASSERT_EQ(boss.moveChangeT, fps);
    EXPECT_LT(std::fabs(boss.dirX), 1);
    EXPECT_LT(std::fabs(boss.dirY), 1);
    levels[0].walls.pop_back();
    const float dx = boss.dirX, dy = boss.dirY;
    int staggered = 0;
    for (int t = 0; t < fps * 2; t++) {
        const Vector2 at = boss.cnt;
        const bool staggering = boss.moveChangeT >= 1;
        turn();
        if (!staggering) {
            const Vector2 v = findSpdXY(at, pl.cnt, 1);
            EXPECT_FLOAT_EQ(boss.dirX, v.x) << "chasing again at " << t;
            EXPECT_FLOAT_EQ(boss.dirY, v.y);
            break;
        }
        staggered++;
        EXPECT_EQ(boss.dirX, dx);
        EXPECT_EQ(boss.dirY, dy);
        EXPECT_TRUE(near(boss.cnt.x, at.x + dx) && near(boss.cnt.y, at.y + dy)) << t;
    }
    EXPECT_EQ(staggered, fps);
}

// The rollo rolls slowly at 3 to start, then fast at 14 for two or three
// seconds and slowly at 2 for one, by turns; bounces never change the speed.
TEST_F(PhaseRules, RolloRollsSlowThenFastByItsTimer) {
    buildboss(9, 91);
    heroaway();
    EXPECT_EQ(boss.spd, 3);
    std::vector<int> changes;
    std::set<int> fast, slow;
    int last = 0;
    for (int t = 1; t <= fps * 40; t++) {
        const int64_t was = boss.state;
        const float spd = boss.spd;
        turn();
        if (boss.state == was) {
            EXPECT_EQ(boss.spd, spd) << "only the roll timer changes the speed";
            continue;
        }
        const int len = t - last;
        last = t;
        if (changes.empty()) {
            EXPECT_EQ(len, fps * 2 + 1) << "the first slow roll";
        } else {
            (was == 1 ? fast : slow).insert(len);
        }
        changes.push_back(t);
        EXPECT_EQ(boss.spd, boss.state == 1 ? 14 : 2);
    }
    EXPECT_EQ(fast, (std::set<int>{fps * 2 + 1, fps * 3 + 1}));
    EXPECT_EQ(slow, (std::set<int>{fps + 1}));
}

// The mushee's and the rollo's shots as they leave the boss (a block beside
// its body on the side it faces, aimed from its centre), and how many walls
// each turns at before the next one ends it.
TEST_F(PhaseRules, MusheeAndRolloShotsAndTheirWalls) {
    const struct {
        int64_t num;
        const char *nm;
        size_t strip;
        float side, body;  // the picture's side and its body's
        float spd;
        int64_t dmg, bounce;
        bool turned;  // ro points from the boss at the hero
        int walls;
    } rows[] = {
        {8, "mushbossProj", 152, b2, b2 / 2, 2, 1, 3, true, 3},
        {9, "rolloProj", 155, b, b * 3 / 4, 2, 1, 0, false, 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.nm);
        buildboss(r.num, 93);
        const Rectangle hall = levels[0].recs[0];
        heroat({hall.x + hall.width - b2, middle(boss.crec).y + b2});
        boss.lr = false;
        boss.atkT = 0;
        if (r.num == 8) {
            boss.state = 2;
            boss.moveChangeT = 100;
        } else {
            boss.dirX = -3;  // into a wall block on its left: a bounce
            boss.dirY = 0;
            xtile w;
            w.rec = {boss.crec.x - b - 1, boss.crec.y, b, b};
            levels[0].walls.push_back(w);
        }
        const Vector2 from = boss.cnt;
        const Vector2 muzzle{middle(boss.crec).x + b, middle(boss.crec).y};
        forgetshots();
        turn();
        const std::vector<xweap> s = freshshots(r.nm);
        ASSERT_EQ(s.size(), 1u);
        const xweap &p = s[0];
        EXPECT_EQ(p.img.x, anm[r.strip].rec.x);
        EXPECT_FLOAT_EQ(middle(p.rec).x, muzzle.x);
        EXPECT_FLOAT_EQ(middle(p.rec).y, muzzle.y);
        EXPECT_FLOAT_EQ(p.rec.width, r.side);
        EXPECT_FLOAT_EQ(p.crec.width, r.body);
        EXPECT_FLOAT_EQ(p.crec.height, r.body);
        EXPECT_FLOAT_EQ(middle(p.crec).x, muzzle.x);
        EXPECT_FLOAT_EQ(middle(p.crec).y, muzzle.y);
        EXPECT_EQ(p.spd, r.spd);
        const Vector2 v = findSpdXY(from, pl.cnt, r.spd);
        EXPECT_FLOAT_EQ(p.dirX, v.x);
        EXPECT_FLOAT_EQ(p.dirY, v.y);
        EXPECT_EQ(p.dmg, r.dmg);
        EXPECT_EQ(p.bounce, r.bounce);
        if (r.turned) {
            EXPECT_FLOAT_EQ(p.ro, angl2points(pl.cnt, from) + 180);
        }

        // Alone in the hall, past a hero who cannot be hit.
        projEn.assign(1, p);
        pl.hpT = 0;
        EXPECT_EQ(flyshotalone(), r.walls);
    }
}
