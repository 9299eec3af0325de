// Single turns of bosses 5 to 9 in a built boss level: their cadences, the
// bumps and bounces that cut a phase short, and where their shots leave from.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

struct Turns : ::testing::Test {
    void TearDown() override {
        bosson = bosslevon = false;
        bosskillist.clear();
    }
};

Vector2 middle(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// The hero just past the body's right edge: a step of more than 2 pixels to
// the right runs into him, the body as it stands does not touch him.
void herobeside() {
    const Rectangle c = boss.crec;
    heroat({c.x + c.width + 10, c.y + c.height / 2});
}

void heroaway() {
    const Rectangle hall = levels[0].recs[0];
    heroat({hall.x + hall.width - b2, hall.y + hall.height - b2});
}

}  // namespace

// The charge fires in its first frame, then every fps/10 + 1 frames, each
// shot aimed from the pig at the hero, leaving from the muzzle.
TEST_F(Turns, PyroChargeShootsAtOnceThenEverySeventhFrame) {
    buildboss(5, 11);
    heroaway();
    forgetshots();
    std::vector<int> shots;
    int chargeStart = 0;
    for (int t = 1; t <= 400 && shots.size() < 5; t++) {
        const Vector2 from = boss.cnt;
        const bool charging = boss.moveChangeT == 0;
        turn();
        const std::vector<xweap> fresh = freshshots("pigProj");
        forgetshots();
        if (!charging && boss.moveChangeT == 0 && chargeStart == 0) chargeStart = t;
        if (chargeStart == 0 || fresh.size() != 1) continue;
        shots.push_back(t);
        if (t == chargeStart) continue;  // the wander's last step came first
        const Vector2 v = findSpdXY(from, pl.cnt, 4);
        EXPECT_EQ(fresh[0].dirX, v.x);
        EXPECT_EQ(fresh[0].dirY, v.y);
        EXPECT_FLOAT_EQ(fresh[0].ro, 90 + angl2points(pl.cnt, from));
        EXPECT_EQ(fresh[0].rec.width, b2);
        EXPECT_EQ(fresh[0].dmg, 2);
    }
    ASSERT_GT(chargeStart, 0);
    ASSERT_EQ(shots.size(), 5u);
    EXPECT_EQ(shots[0], chargeStart);
    for (size_t k = 1; k < shots.size(); k++) EXPECT_EQ(shots[k] - shots[k - 1], fps / 10 + 1);
}

// A bump into the hero while wandering sets him burning (unless he burns
// already) and counts toward the ring; in a charge it does neither. Either
// way the pig stays where it was and wanders for two seconds.
TEST_F(Turns, PyroBumpsBurnOnlyWhileWandering) {
    const struct {
        int32_t moveChangeT, burnBefore, burnAfter;
        int64_t countAfter;
    } cases[] = {
        {50, 0, fps * 3, 1},  // wander
        {50, 7, 7, 1},        // wander, already burning
        {0, 0, 0, 0},         // charge
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("moveChangeT " + std::to_string(c.moveChangeT) + " burn " + std::to_string(c.burnBefore));
        buildboss(5, 12);
        boss.moveChangeT = c.moveChangeT;
        boss.atkT = 100;
        boss.count = 0;
        boss.dirX = 4;
        boss.dirY = 0;
        herobeside();
        pl.burnT = c.burnBefore;
        const Rectangle before = boss.rec;
        turn();
        EXPECT_EQ(pl.burnT, c.burnAfter);
        EXPECT_EQ(boss.count, c.countAfter);
        EXPECT_EQ(boss.moveChangeT, fps * 2);
        EXPECT_EQ(boss.rec.x, before.x);
        EXPECT_EQ(boss.rec.y, before.y);
    }
}

// The third count sends the ring of eight from the muzzle on the side the
// pig faces, never from its middle.
TEST_F(Turns, PyroRingLeavesTheMuzzle) {
    const float ring[8][3] = {{0, -4, 180}, {0, 4, 0},    {4, 0, -90},  {-4, 0, 90},
                              {4, 4, -45},  {4, -4, -135}, {-4, 4, 45}, {-4, -4, 135}};
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        buildboss(5, 13);
        boss.count = 3;
        boss.lr = left;
        const Vector2 m = middle(boss.crec);
        heroat({left ? m.x - b10 : m.x + b10, m.y});  // no turn this frame
        forgetshots();
        turn();
        const std::vector<xweap> s = freshshots("pigProj");
        ASSERT_GE(s.size(), 8u);
        EXPECT_EQ(boss.count, 0);
        for (size_t k = 0; k < 8; k++) {
            EXPECT_EQ(s[k].dirX, ring[k][0]);
            EXPECT_EQ(s[k].dirY, ring[k][1]);
            EXPECT_EQ(s[k].ro, ring[k][2]);
            EXPECT_FLOAT_EQ(middle(s[k].rec).x, left ? m.x - b : m.x + b);
            EXPECT_FLOAT_EQ(middle(s[k].rec).y, m.y);
            EXPECT_EQ(s[k].crec.width, b);
            EXPECT_EQ(s[k].bounce, 1);
        }
    }
}

// When the hero crosses its centre line, a walker's strip starts again at the
// first frame of the other strip in that same frame.
TEST_F(Turns, FacingChangeRestartsTheWalk) {
    const struct {
        int64_t num, right, left;
    } walkers[] = {{5, 133, 134}, {6, 138, 139}};
    for (const auto &w : walkers) {
        SCOPED_TRACE("boss " + std::to_string(w.num));
        buildboss(w.num, 14);
        boss.lr = false;
        boss.img.x = anm[w.right].X + 3 * anm[w.right].W;
        heroat({boss.cnt.x - b10, boss.cnt.y + b10});
        if ((frames + 1) % 4 == 0) frames++;
        turn();
        EXPECT_TRUE(boss.lr);
        EXPECT_EQ(boss.img.x, anm[w.left].X);
        heroat({boss.cnt.x + b10, boss.cnt.y + b10});
        if ((frames + 1) % 4 == 0) frames++;
        turn();
        EXPECT_FALSE(boss.lr);
        EXPECT_EQ(boss.img.x, anm[w.right].X);
    }
}

// From its start the zombo drops slime at fps + 1 frames and every fps + 1
// after, and throws at 2 fps + 1 and every 2 fps + 1 after; the slime lies
// under its body.
TEST_F(Turns, ZomboSlimeAndThrowCadence) {
    buildboss(6, 21);
    heroaway();
    forgetshots();
    std::vector<int> slimes, throws;
    for (int t = 1; t <= 4 * fps + 4; t++) {
        const Rectangle body = boss.crec;
        turn();
        for (const xweap &s : freshshots("zomboSlime")) {
            slimes.push_back(t);
            EXPECT_TRUE(s.below);
            EXPECT_FLOAT_EQ(s.fd, 0.7f);
            EXPECT_EQ(s.rec.width, b3);
            EXPECT_FLOAT_EQ(middle(s.rec).x, middle(body).x);
            EXPECT_FLOAT_EQ(middle(s.rec).y, middle(body).y);
            EXPECT_EQ(s.crec.width, b3 * 3 / 4);
            bool known = false;
            for (const Rectangle &r : splat) known |= r.x == s.img.x && r.y == s.img.y;
            EXPECT_TRUE(known);
        }
        throws.resize(throws.size() + freshshots("zomboProj").size(), t);
        forgetshots();
    }
    EXPECT_EQ(slimes, (std::vector<int>{fps + 1, 2 * (fps + 1), 3 * (fps + 1), 4 * (fps + 1)}));
    EXPECT_EQ(throws, (std::vector<int>{2 * fps + 1, 2 * (2 * fps + 1)}));
}

// Two equal centres give the aim a finite course, straight down at full
// speed, for the throw and for the chase.
TEST_F(Turns, AimAtTheSamePointStaysFinite) {
    buildboss(6, 22);
    boss.atkT = 0;
    heroat(boss.cnt);
    forgetshots();
    turn();
    const std::vector<xweap> s = freshshots("zomboProj");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].dirX, 0);
    EXPECT_EQ(s[0].dirY, 2);
    EXPECT_TRUE(std::isfinite(boss.dirX) && std::isfinite(boss.dirY));
}

// No roll of the timer leads to the drift: it comes only from a chase that
// was blocked in that very frame, and a drift that runs out always turns
// into chase-and-shoot (or, blocked at once, into a plain chase).
TEST_F(Turns, BattyDriftsOnlyAfterABlockedChase) {
    int drifts = 0, driftEnds = 0;
    for (uint64_t seed = 1; seed <= 6; seed++) {
        buildboss(7, seed);
        heroat({levels[0].recs[0].x + levels[0].recs[0].width / 2, levels[0].recs[0].y + levels[0].recs[0].height / 2});
        for (int t = 0; t < 3000; t++) {
            const int64_t was = boss.state;
            const bool timer = boss.moveChangeT < 1;
            const Vector2 at = boss.cnt;
            turn();
            const bool moved = at.x != boss.cnt.x || at.y != boss.cnt.y;
            if (boss.state == 3 && was != 3) {
                drifts++;
                EXPECT_FALSE(moved);
                EXPECT_TRUE(was == 1 || timer) << was;
            }
            if (was == 3 && timer) {
                driftEnds++;
                EXPECT_TRUE(boss.state == 2 || (boss.state == 1 && !moved)) << boss.state;
            }
        }
    }
    EXPECT_GT(drifts, 5);
    EXPECT_GT(driftEnds, 1);
}

// The batty's attack timer fires every 41 frames of shooting states and
// keeps its count through the states in between: the cross from the point
// beside it, the aimed shot toward the hero.
TEST_F(Turns, BattyVolleysCountOnlyWhileShooting) {
    const float cross[4][3] = {{0, -3, -90}, {0, 3, 90}, {-3, 0, 180}, {3, 0, 0}};
    buildboss(7, 31);
    heroat({boss.cnt.x + b10, boss.cnt.y});
    boss.state = 4;
    boss.moveChangeT = 100000;
    boss.atkT = 0;
    forgetshots();
    std::vector<int> volleys;
    auto run = [&](int n, int64_t state, int &t) {
        boss.state = state;
        for (int i = 0; i < n; i++) {
            const Vector2 m = middle(boss.crec);
            const Vector2 from = boss.cnt;
            turn();
            t++;
            const std::vector<xweap> s = freshshots("battyProj");
            forgetshots();
            if (s.empty()) continue;
            volleys.push_back(t);
            ASSERT_EQ(s.size(), state == 4 ? 4u : 1u);
            for (size_t k = 0; k < s.size(); k++) {
                EXPECT_FLOAT_EQ(middle(s[k].rec).x, m.x + b);  // faces the hero on the right
                EXPECT_FLOAT_EQ(middle(s[k].rec).y, m.y);
                EXPECT_EQ(s[k].rec.width, b3);
                EXPECT_EQ(s[k].crec.width, b3 / 2);
                if (state == 4) {
                    EXPECT_EQ(s[k].dirX, cross[k][0]);
                    EXPECT_EQ(s[k].dirY, cross[k][1]);
                    EXPECT_EQ(s[k].ro, cross[k][2]);
                } else {
                    EXPECT_EQ(s[k].dirX, findSpdXY(from, pl.cnt, 3).x);
                    EXPECT_FLOAT_EQ(s[k].ro, angl2points(pl.cnt, from) + 180);
                }
            }
        }
    };
    int t = 0;
    run(90, 4, t);  // fires at 1, 42, 83
    run(10, 4, t);  // 100: 17 frames counted since the last volley
    int idle = 0;
    run(200, 0, idle);
    EXPECT_EQ(idle, 200);
    run(30, 2, t);  // 24 more frames to go: fires at 124
    EXPECT_EQ(volleys, (std::vector<int>{1, 42, 83, 124}));
}

// The mushee's first frame already tries for a mine, then every 31 frames
// while it walks; a mine lies under its body and is laid one time in three.
TEST_F(Turns, MusheeMinesFromTheFirstFrame) {
    int firstFrame = 0, laid = 0, tries = 0;
    for (uint64_t seed = 1; seed <= 60; seed++) {
        buildboss(8, seed * 31);
        heroaway();
        forgetshots();
        for (int t = 1; t <= 100; t++) {  // the opening chase
            const Rectangle body = boss.crec;
            turn();
            ASSERT_EQ(boss.state, 1);
            const std::vector<xweap> m = freshshots("mushLand");
            forgetshots();
            if ((t - 1) % 31 == 0) tries++;
            if (m.empty()) continue;
            ASSERT_EQ(m.size(), 1u);
            EXPECT_EQ((t - 1) % 31, 0) << t;
            laid++;
            if (t == 1) firstFrame++;
            EXPECT_TRUE(m[0].below);
            EXPECT_EQ(m[0].dmg, 2);
            EXPECT_EQ(m[0].rec.width, b / 2);
            EXPECT_FLOAT_EQ(middle(m[0].rec).x, middle(body).x);
            EXPECT_FLOAT_EQ(m[0].cnt.y, middle(body).y);
        }
    }
    EXPECT_GT(firstFrame, 5);
    EXPECT_NEAR(static_cast<double>(laid) / tries, 1.0 / 3, 0.1);
}

// A full shooting phase fires three bouncing shots and lays no mine.
TEST_F(Turns, MusheeShootsThreeTimesAPhaseAndLaysNoMines) {
    int phases = 0;
    for (uint64_t seed = 1; seed <= 4; seed++) {
        buildboss(8, seed);
        heroaway();
        forgetshots();
        int shots = 0, mines = 0, len = 0;
        for (int t = 0; t < 3000; t++) {
            const int64_t was = boss.state;
            turn();
            const size_t s = freshshots("mushbossProj").size();
            const size_t m = freshshots("mushLand").size();
            forgetshots();
            if (boss.state == 2 && was != 2) shots = mines = len = 0;
            if (boss.state == 2) {
                shots += static_cast<int>(s);
                mines += static_cast<int>(m);
                len++;
            }
            if (was == 2 && boss.state != 2) {
                EXPECT_EQ(len, 2 * fps + 1);
                EXPECT_EQ(shots, 3);
                EXPECT_EQ(mines, 0);
                phases++;
            }
        }
    }
    EXPECT_GT(phases, 4);
}

// A rollo meeting a wall or the hero bounces in place: it does not move in
// that frame, and (but for the one try in nine that flips them back) both
// signs of its course turn.
TEST_F(Turns, RolloBounceFrameDoesNotMove) {
    for (bool hero : {false, true}) {
        SCOPED_TRACE(hero ? "hero" : "wall");
        int flipped = 0;
        for (uint64_t seed = 1; seed <= 40; seed++) {
            buildboss(9, seed);
            boss.dirX = hero ? 3 : -3;
            boss.dirY = 0.5f;
            boss.atkT = 0;
            if (hero) {
                herobeside();
            } else {
                heroaway();
                xtile w;  // a wall block just left of the body
                w.rec = {boss.crec.x - b - 1, boss.crec.y, b, b};
                levels[0].walls.push_back(w);
            }
            const Rectangle before = boss.rec;
            forgetshots();
            turn();
            EXPECT_EQ(boss.rec.x, before.x);
            EXPECT_EQ(boss.rec.y, before.y);
            EXPECT_TRUE(std::fabs(boss.dirX) > 1.5f || std::fabs(boss.dirY) > 1.5f);
            if ((boss.dirX > 0) == !hero && boss.dirY < 0) flipped++;
            EXPECT_EQ(freshshots("rolloProj").size(), 1u);
        }
        EXPECT_GE(flipped, 30);
    }
}

// Walled in so that every frame bounces, the rollo fires at once and then
// every fps/2 frames, and its rolls change at speeds 14 and then 2, each new
// course brisk on one axis at least.
TEST_F(Turns, RolloBoxedInFiresEveryHalfSecond) {
    buildboss(9, 42);
    heroaway();
    const Rectangle r = boss.rec;
    for (float x = r.x - b; x < r.x + r.width + b; x += b) {
        xtile top, bottom;
        top.rec = {x, r.y - b, b, b};
        bottom.rec = {x, r.y + r.height, b, b};
        levels[0].walls.push_back(top);
        levels[0].walls.push_back(bottom);
    }
    for (float y = r.y; y < r.y + r.height; y += b) {
        xtile lft, rgt;
        lft.rec = {r.x - b, y, b, b};
        rgt.rec = {r.x + r.width, y, b, b};
        levels[0].walls.push_back(lft);
        levels[0].walls.push_back(rgt);
    }
    forgetshots();
    std::vector<int> shots;
    std::set<float> speeds;
    for (int t = 1; t <= 400; t++) {
        const int64_t was = boss.state;
        turn();
        ASSERT_EQ(boss.rec.x, r.x);
        if (!freshshots("rolloProj").empty()) shots.push_back(t);
        forgetshots();
        if (boss.state != was) {
            speeds.insert(boss.spd);
            EXPECT_EQ(boss.spd, boss.state == 1 ? 14 : 2);
            EXPECT_TRUE(std::fabs(boss.dirX) > boss.spd / 2 || std::fabs(boss.dirY) > boss.spd / 2);
        }
    }
    ASSERT_GE(shots.size(), 10u);
    EXPECT_EQ(shots[0], 1);
    for (size_t k = 1; k < shots.size(); k++) EXPECT_EQ(shots[k] - shots[k - 1], fps / 2);
    EXPECT_EQ(speeds, (std::set<float>{14, 2}));
}
