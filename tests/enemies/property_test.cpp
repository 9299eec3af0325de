// Built levels 1 to 10 and treasure rooms over many seeds on the real loop,
// with a hero wandering at random: every enemy and shot value stays finite,
// and no enemy step takes a body into a wall or a solid prop, nor the centre
// of a bird, fly or balloon out of the rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "combat/collision.h"
#include "combat/combat.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "support.h"

namespace {

bool pointkind(const std::string &nm) { return nm == "bird" || nm == "fly" || nm == "balloon"; }

bool inaroom(Vector2 v) {
    for (const Rectangle &r : levels[levNum].recs)
        if (CheckCollisionPointRec(v, r)) return true;
    return false;
}

// Where an enemy stood clear: of walls, of solid props, or with its centre
// in a room (the kinds that test only that).
bool standsclear(const xenm &e) {
    if (pointkind(e.nm)) return inaroom(e.cnt);
    if (!checkRecWalls(e.crec)) return false;
    return e.fly || checkRecSolid(e.crec);
}

std::string badvalues(const xenm &e) {
    const float fs[] = {e.cnt.x, e.cnt.y, e.spd, e.dirX, e.dirY, e.hpY, e.hpY2, e.stunF, e.stunSiz, e.stunY};
    for (float v : fs)
        if (!finite(v)) return e.nm + " value";
    for (Rectangle r : {e.rec, e.crec, e.carec, e.img})
        if (!finiterec(r)) return e.nm + " rectangle";
    return "";
}

std::string badvalues(const xweap &s) {
    const float fs[] = {s.cnt.x, s.cnt.y, s.spd, s.dirX, s.dirY, s.ro, s.fd, s.rospd};
    for (float v : fs)
        if (!finite(v)) return s.nm + " value";
    for (Rectangle r : {s.rec, s.crec, s.img})
        if (!finiterec(r)) return s.nm + " rectangle";
    return "";
}

// The hero picks one of eight headings now and then and walks it while the
// way is clear of walls.
struct xwanderer {
    std::mt19937 gen;
    Vector2 dir{0, 0};
    void step(int64_t f) {
        if (f % 30 == 0) {
            const int k = static_cast<int>(gen() % 8);
            const float dx[] = {1, 1, 0, -1, -1, -1, 0, 1}, dy[] = {0, 1, 1, 1, 0, -1, -1, -1};
            dir = {dx[k] * 4, dy[k] * 4};
        }
        Rectangle next = pl.crec;
        next.x += dir.x;
        next.y += dir.y;
        if (checkRecWalls(next)) heroat({pl.cnt.x + dir.x, pl.cnt.y + dir.y});
        else dir = {-dir.x, -dir.y};
    }
};

// Runs one level; returns the first broken rule, or "".
std::string runlevel(int64_t from, uint64_t seed, int64_t frames) {
    buildlevel(from, seed);
    xwanderer hero{std::mt19937(static_cast<uint32_t>(seed)), {0, 0}};
    int64_t nextid = 1;
    std::map<int64_t, bool> wasclear;
    for (int64_t f = 0; f < frames; f++) {
        // Each enemy gets a tag in its spare counter so it can be followed
        // across the removals at the end of a frame.
        // A copy made last frame carries its parent's tag: it gets its own.
        wasclear.clear();
        for (xenm &e : levels[levNum].enm) {
            if (e.count == 0 || wasclear.count(e.count) != 0) e.count = nextid++;
            wasclear[e.count] = standsclear(e);
        }
        // A level the hero reaches by the stairs gets its moving walls held
        // too: a moving wall slides over an enemy in its way by design.
        for (xtile &w : levels[levNum].walls) w.dirX = w.dirY = 0;
        hero.step(f);
        runFrame();
        tickhero();
        for (const xenm &e : levels[levNum].enm) {
            const std::string bad = badvalues(e);
            if (!bad.empty()) return bad + " at frame " + std::to_string(f);
            // The first frame of a treasure room moves its enemies with the
            // boxes of the catalogue rows; they are right from then on.
            if (f == 0) continue;
            // A copy made this frame shares its parent's tag and has no
            // frame before this one to compare with.
            const auto tagged = std::count_if(levels[levNum].enm.begin(), levels[levNum].enm.end(),
                                              [&e](const xenm &o) { return o.count == e.count; });
            const auto was = wasclear.find(e.count);
            if (tagged == 1 && was != wasclear.end() && was->second && !standsclear(e))
                return e.nm + " stepped into a wall at frame " + std::to_string(f);
        }
        for (const xweap &s : projEn) {
            const std::string bad = badvalues(s);
            if (!bad.empty()) return bad + " at frame " + std::to_string(f);
        }
        if (pl.gameover) return "the hero died";
    }
    return "";
}

}  // namespace

// Ten seeds in two blocks, which the suite's shards run side by side.
struct ManySeeds : ::testing::TestWithParam<uint64_t> {};

TEST_P(ManySeeds, RegularLevelsAndTreasureRooms) {
    for (uint64_t seed = GetParam(); seed < GetParam() + 5; seed++) {
        for (int64_t from = -1; from <= 9; from++) {
            const std::string bad = runlevel(from, seed * 7919 + static_cast<uint64_t>(from + 1), 600);
            ASSERT_EQ(bad, "") << "seed " << seed << " level after " << from;
        }
    }
}
INSTANTIATE_TEST_SUITE_P(EnemyProperty, ManySeeds, ::testing::Values(1, 6));
