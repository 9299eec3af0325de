// The enemy pass on the real game loop: a built level holding one enemy of
// every kind and a fire patch, run for thousands of frames with the hero
// standing, then with a hero who walks up to one enemy after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "world/world.h"

namespace {

const std::set<std::string> kShots = {"bushProj",    "greenpigProj", "birdProj",       "redblobbull", "pinkcartbull",
                                      "reddevilFlame", "bonebull",   "greenplantbull", "redantbull",  "yellowdinobull"};

// A red bomb's fires are placed by their foot point; the flame above it may
// reach into a wall.
bool pointkind(const std::string &nm) { return nm == "bird" || nm == "fly" || nm == "balloon" || nm == "fire"; }

bool inaroom(Vector2 v) {
    for (const Rectangle &r : levels[levNum].recs)
        if (CheckCollisionPointRec(v, r)) return true;
    return false;
}

int64_t countnamed(const std::string &nm) {
    int64_t n = 0;
    for (const xenm &e : levels[levNum].enm)
        if (e.nm == nm) n++;
    return n;
}

int64_t findnamed(const std::string &nm) {
    for (size_t i = 0; i < levels[levNum].enm.size(); i++)
        if (levels[levNum].enm[i].nm == nm && !levels[levNum].enm[i].off) return static_cast<int64_t>(i);
    return -1;
}

// What a run saw, for the checks made at its end.
struct xseen {
    std::set<std::string> shots;
    bool robotring = false, jerseycloud = false;
    int64_t hplost = 0;
    bool burned = false;
    int64_t maxblackdots = 0;
    bool carrotgone = false;
    bool beartrap = false, landmine = false;
};

// The level after display level 9 with one enemy of each kind placed clear
// of walls and props, each with the values the level generator gives it; the
// blackdot may split often enough to meet the cap. Bear trap and mine lie
// under the spike and the jersey.
void stagelevel(uint64_t seed) {
    buildlevel(9, seed);
    levels[levNum].enm.clear();
    levels[levNum].enNum = 0;
    for (const xenm &row : enmlist) {
        xenm e = row;
        givestart(e);
        const xfoundrec spot = findranrecpos(e.rec);
        ASSERT_TRUE(spot.found) << e.nm;
        e.rec = spot.rec;
        e.cnt = makecnt(e.rec);
        if (e.nm == "blackdot") e.numMax = 80;
        makenemcollisrec(e);
        addenemy(e);
    }
    const xfoundrec spot = findranrecpos({0, 0, b, b});
    ASSERT_TRUE(spot.found);
    addenemy(makefire(makecnt(spot.rec)));
    addtrap("beartrap", levels[levNum].enm[static_cast<size_t>(findnamed("spike"))].cnt);
    addtrap("landmine", levels[levNum].enm[static_cast<size_t>(findnamed("jersey"))].cnt);
}

// One frame of the real loop with the level's invariants checked around it.
void checkedframe(xseen &seen, int64_t frame) {
    const int64_t dotsbefore = countnamed("blackdot");
    const int64_t hpbefore = pl.hp;
    runFrame();
    tickhero();
    const x1scr &lev = levels[levNum];
    if (pl.hp < hpbefore) seen.hplost += hpbefore - pl.hp;
    if (pl.burnT > 0) seen.burned = true;
    const int64_t dots = countnamed("blackdot");
    if (dotsbefore >= 50) {
        ASSERT_LE(dots, dotsbefore) << "a blackdot split past the cap at frame " << frame;
    }
    seen.maxblackdots = std::max(seen.maxblackdots, dots);
    int64_t live = 0;
    bool carrot = false;
    for (const xenm &e : lev.enm) {
        if (e.nm == "carrot" && !e.off) carrot = true;
        if (!e.off && e.nm != "fire") live++;
        if (e.nm == "robot" && e.onoff) seen.robotring = true;
        if (e.nm == "jersey" && e.onoff) seen.jerseycloud = true;
        ASSERT_TRUE(CheckCollisionPointRec(e.cnt, inRec)) << e.nm << " left the playfield at frame " << frame;
        if (pointkind(e.nm)) {
            ASSERT_TRUE(inaroom(e.cnt)) << e.nm << " outside the rooms at frame " << frame;
        } else {
            ASSERT_TRUE(checkRecWalls(e.crec)) << e.nm << " in a wall at frame " << frame;
            if (!e.fly) {
                ASSERT_TRUE(checkRecSolid(e.crec)) << e.nm << " in a prop at frame " << frame;
            }
        }
    }
    if (!carrot) seen.carrotgone = true;
    // A blasted carrot is finished but never counted off; every other death
    // and every split moves the count.
    ASSERT_EQ(lev.enNum, live + (seen.carrotgone ? 1 : 0)) << "frame " << frame;
    for (const xweap &s : projEn) seen.shots.insert(s.nm);
    for (const xfx &f : fx) {
        if (f.nm == "beartrap") seen.beartrap = true;
        if (f.nm == "landmineExplod") seen.landmine = true;
    }
}

// Now and then an enemy is set burning at its last hit point, so that ticks
// kill on the loop as well.
void burnone(int64_t frame) {
    static const char *const victims[] = {"orange", "redbomb", "worm", "skeleton"};
    if (frame % 700 != 350) return;
    const int64_t i = findnamed(victims[(frame / 700) % 4]);
    if (i < 0) return;
    xenm &e = levels[levNum].enm[static_cast<size_t>(i)];
    e.hp = 1;
    e.burnT = fps + 2;
}

}  // namespace

TEST(EnemyFlow, StandingHeroOnTheLoop) {
    stagelevel(314);
    const xfoundrec at = findranrecpos({0, 0, 24, 24});
    ASSERT_TRUE(at.found);
    heroat(makecnt(at.rec));
    xseen seen;
    for (int64_t f = 0; f < 6000; f++) {
        burnone(f);
        checkedframe(seen, f);
        if (HasFatalFailure()) return;
    }
    // Those that shoot whatever the hero does.
    for (const char *s : {"greenpigProj", "birdProj", "redblobbull", "pinkcartbull", "reddevilFlame", "bonebull",
                          "greenplantbull", "redantbull", "yellowdinobull"})
        EXPECT_TRUE(seen.shots.count(s)) << s;
    EXPECT_TRUE(seen.jerseycloud);
    EXPECT_GE(seen.maxblackdots, 50);
    EXPECT_TRUE(seen.beartrap);
    EXPECT_TRUE(seen.landmine);
}

TEST(EnemyFlow, HeroWalkingUpToEachEnemy) {
    stagelevel(2718);
    heroat(levels[levNum].enm[0].cnt);
    xseen seen;
    // The hero walks to the next kind in catalogue order, fire last, and
    // moves on after touching it or after four seconds.
    std::vector<std::string> order;
    for (const xenm &row : enmlist) order.push_back(row.nm);
    order.push_back("fire");
    size_t target = 0;
    int64_t since = 0;
    bool burnline = false;  // looked for each frame: the list keeps only its newest lines
    for (int64_t f = 0; f < 7000; f++) {
        const int64_t i = findnamed(order[target % order.size()]);
        if (i < 0 || since > 240 ||
            CheckCollisionRecs(pl.crec, levels[levNum].enm[static_cast<size_t>(i)].crec)) {
            target++;
            since = 0;
        } else {
            const Vector2 to = levels[levNum].enm[static_cast<size_t>(i)].cnt;
            const Vector2 v = findSpdXY(pl.cnt, to, 5);
            heroat({pl.cnt.x + (std::fabs(to.x - pl.cnt.x) < 5 ? to.x - pl.cnt.x : v.x),
                    pl.cnt.y + (std::fabs(to.y - pl.cnt.y) < 5 ? to.y - pl.cnt.y : v.y)});
            since++;
        }
        burnone(f);
        checkedframe(seen, f);
        if (HasFatalFailure()) return;
        burnline = burnline || hasmsg("burning...") || hasmsg("oven glove saves burn");
    }
    for (const std::string &s : kShots) EXPECT_TRUE(seen.shots.count(s)) << s;
    EXPECT_TRUE(seen.robotring);
    EXPECT_TRUE(seen.jerseycloud);
    EXPECT_GT(seen.hplost, 0);
    EXPECT_TRUE(seen.burned);
    EXPECT_TRUE(burnline);
    EXPECT_TRUE(seen.carrotgone);
    EXPECT_GE(seen.maxblackdots, 50);
}
