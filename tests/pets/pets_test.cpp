// The companions on the real loop: where they may go, when they fire, how
// they follow, and that they stand still where the game stands still.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "support.h"

namespace {

bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool sameplace(const xenm &a, const xenm &b) {
    return a.cnt.x == b.cnt.x && a.cnt.y == b.cnt.y && a.rec.x == b.rec.x && a.rec.y == b.rec.y;
}

struct Pets : ::testing::Test {
    void SetUp() override { freshpets(); }
    void TearDown() override {
        batty = rollo = false;
        baseon = pause_ = false;
        bosson = bosslevon = false;
    }
};

// The four shots of a volley, in order, from the middle of where the pet was.
void expectvolley(const std::vector<xweap> &v, Vector2 from, float spd, int64_t dmg, float side,
                  const float (&legs)[4][3]) {
    ASSERT_EQ(v.size(), 4u);
    for (size_t k = 0; k < 4; k++) {
        SCOPED_TRACE("shot " + std::to_string(k));
        EXPECT_EQ(v[k].dirX, legs[k][0]);
        EXPECT_EQ(v[k].dirY, legs[k][1]);
        EXPECT_EQ(v[k].ro, legs[k][2]);
        EXPECT_EQ(v[k].spd, spd);
        EXPECT_EQ(v[k].dmg, dmg);
        EXPECT_FLOAT_EQ(v[k].rec.x + b / 2, from.x);
        EXPECT_FLOAT_EQ(v[k].rec.y + b / 2, from.y);
        EXPECT_EQ(v[k].rec.width, b);
        EXPECT_EQ(v[k].crec.width, side);
        EXPECT_FLOAT_EQ(v[k].crec.x + side / 2, from.x);
    }
}

}  // namespace

// Over many seeds of every kind of level: the rolling pet's body only ever
// moves onto free floor, the bat's centre never leaves the rooms, and the
// rolling pet's volleys come fps*3 - 1 frames after the level is built and
// every fps*3 - 1 frames after that, each one the four diagonals.
TEST_F(Pets, LevelsKeepThePetsInBoundsAndOnTime) {
    const float roll[4][3] = {{5, 5, 0}, {-5, 5, 0}, {5, -5, 0}, {-5, -5, 0}};
    const struct {
        xkind kind;
        int seeds;
    } kinds[] = {{xkind::regular, 120}, {xkind::boss, 40}, {xkind::treasure, 40}};
    for (const auto &k : kinds) {
        for (int s = 1; s <= k.seeds; s++) {
            SCOPED_TRACE("kind " + std::to_string(static_cast<int>(k.kind)) + " seed " + std::to_string(s));
            buildkind(k.kind, static_cast<uint64_t>(s) * 7717, s % 9);
            ASSERT_TRUE(checkV2inRooms(batcomp.cnt));
            std::vector<int> volleys;
            for (int f = 1; f <= 400; f++) {
                const xenm rollBefore = rollocomp;
                frame();
                const std::vector<xweap> shots = freshshots("rolloProj");
                if (!shots.empty()) {
                    volleys.push_back(f);
                    expectvolley(shots, rollBefore.cnt, 5, 1, b * 3 / 4, roll);
                }
                ASSERT_TRUE(finite(rollocomp.cnt) && finite(batcomp.cnt));
                if (!sameplace(rollBefore, rollocomp)) {
                    ASSERT_TRUE(checkRecWalls(rollocomp.rec)) << "frame " << f;
                    ASSERT_TRUE(checkRecSolid(rollocomp.rec)) << "frame " << f;
                }
                ASSERT_TRUE(checkV2inRooms(batcomp.cnt)) << "frame " << f;
            }
            EXPECT_EQ(volleys, (std::vector<int>{fps * 3 - 1, 2 * (fps * 3 - 1)}));
            freshshots("battyProj");
        }
    }
}

// The bat's volley timer runs on from level to level and stands still in
// the camp and in a paused level: volleys come every fps*7 - 1 dungeon frames.
TEST_F(Pets, BatVolleysCountDungeonFramesOnly) {
    const float cross[4][3] = {{0, -3, -90}, {0, 3, 90}, {-3, 0, 180}, {3, 0, 0}};
    buildkind(xkind::regular, 99);
    std::vector<int> volleys;
    int dungeon = 0;
    auto run = [&](int n) {
        for (int i = 0; i < n; i++) {
            const bool counts = !baseon && !pause_;
            const Vector2 from = {batcomp.rec.x + batcomp.rec.width / 2, batcomp.rec.y + batcomp.rec.height / 2};
            frame();
            if (counts) dungeon++;
            const std::vector<xweap> shots = freshshots("battyProj");
            if (shots.empty()) continue;
            ASSERT_TRUE(counts) << "a volley outside the dungeon";
            volleys.push_back(dungeon);
            expectvolley(shots, from, 3, 2, b / 2, cross);
        }
    };
    run(300);
    buildkind(xkind::treasure, 5);
    run(200);
    baseon = pause_ = true;  // the camp
    run(300);
    baseon = false;  // a paused level
    run(100);
    buildkind(xkind::boss, 8);
    run(300);
    buildkind(xkind::regular, 12, 4);
    run(500);
    // makeplayer leaves the bat timer where start-up set it.
    const int first = fps * 7 - 1;
    ASSERT_GE(volleys.size(), 3u);
    EXPECT_EQ(volleys[0], first);
    for (size_t k = 1; k < volleys.size(); k++) EXPECT_EQ(volleys[k] - volleys[k - 1], fps * 7 - 1);
}

// In a paused level neither pet moves, turns or counts down.
TEST_F(Pets, PausedLevelHoldsThemStill) {
    buildkind(xkind::regular, 31);
    frame(20);
    const xenm r = rollocomp, t = batcomp;
    pause_ = true;
    frame(300);
    EXPECT_TRUE(sameplace(r, rollocomp));
    EXPECT_TRUE(sameplace(t, batcomp));
    EXPECT_EQ(r.atkT, rollocomp.atkT);
    EXPECT_EQ(t.atkT, batcomp.atkT);
    EXPECT_EQ(t.moveChangeT, batcomp.moveChangeT);
    EXPECT_TRUE(freshshots("rolloProj").empty());
    EXPECT_TRUE(freshshots("battyProj").empty());
}

// In the camp, with the last view of the world holding the camp's centre,
// both roam inside it, the rolling pet outside every structure's body, and
// neither fires. A view that misses their starting point holds both still.
TEST_F(Pets, CampRoamsInsideTheLastView) {
    heroat(cnt);  // the view the camp will keep
    const Rectangle view = screenBordRec;
    baseon = pause_ = true;
    rollocomp.cnt = batcomp.cnt = cnt;
    int rollmoves = 0, batmoves = 0;
    for (int f = 0; f < 1500; f++) {
        const xenm r = rollocomp, t = batcomp;
        frame();
        ASSERT_EQ(screenBordRec.x, view.x);
        if (!sameplace(r, rollocomp)) rollmoves++;
        if (!sameplace(t, batcomp)) batmoves++;
        ASSERT_TRUE(CheckCollisionPointRec(rollocomp.cnt, view)) << f;
        ASSERT_TRUE(CheckCollisionPointRec(batcomp.cnt, view)) << f;
        for (const Rectangle &s : base.crec) ASSERT_FALSE(CheckCollisionPointRec(rollocomp.cnt, s)) << f;
    }
    EXPECT_GT(rollmoves, 1000);
    EXPECT_GT(batmoves, 1000);
    EXPECT_TRUE(freshshots("rolloProj").empty());
    EXPECT_TRUE(freshshots("battyProj").empty());

    // The view left round the world origin at start-up.
    screenBordRec = {-400, -300, 800, 600};
    rollocomp.cnt = batcomp.cnt = cnt;
    const xenm r = rollocomp, t = batcomp;
    frame(120);
    EXPECT_EQ(rollocomp.cnt.x, r.cnt.x);
    EXPECT_EQ(rollocomp.cnt.y, r.cnt.y);
    EXPECT_EQ(batcomp.cnt.x, t.cnt.x);
    EXPECT_EQ(batcomp.cnt.y, t.cnt.y);
}

// A hero more than five blocks off draws both pets in: after a while neither
// strays further than one following period's drift beyond that.
TEST_F(Pets, BothFollowAFarHero) {
    for (uint64_t seed : {3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        buildkind(xkind::boss, seed);
        const Rectangle hall = levels[0].recs[0];
        const Vector2 far{hall.x + b, hall.y + b};
        heroat(far);
        levels[0].etc.clear();  // nothing but the walls in the way
        rollocomp.cnt = batcomp.cnt = {hall.x + hall.width - b2, hall.y + hall.height - b2};
        rollocomp.rec = {rollocomp.cnt.x - b / 4, rollocomp.cnt.y - b / 4, b / 2, b / 2};
        batcomp.rec = {batcomp.cnt.x - b / 2, batcomp.cnt.y - b / 2, b, b};
        ASSERT_GT(std::fabs(rollocomp.cnt.x - far.x), b5 + 31 * 4);
        ASSERT_GT(std::fabs(rollocomp.cnt.y - far.y), b5 + 31 * 4);
        frame(600);
        for (int f = 0; f < 600; f++) {
            frame();
            EXPECT_LE(std::fabs(rollocomp.cnt.x - pl.cnt.x), b5 + 31 * rollocomp.spd);
            EXPECT_LE(std::fabs(rollocomp.cnt.y - pl.cnt.y), b5 + 31 * rollocomp.spd);
            EXPECT_LE(std::fabs(batcomp.cnt.x - pl.cnt.x), b5 + 31 * (batcomp.spd + 1));
            EXPECT_LE(std::fabs(batcomp.cnt.y - pl.cnt.y), b5 + 31 * (batcomp.spd + 1));
        }
    }
}

// A rolling pet walled in on every side turns in place and still fires; a
// turn-away that can never succeed (no speed to turn with) ends all the same.
TEST_F(Pets, BoxedInRollingPetTurnsInPlace) {
    buildkind(xkind::regular, 17);
    const Vector2 at = rollocomp.cnt;
    for (float dx : {-b, 0.0f, b})
        for (float dy : {-b, 0.0f, b}) {
            if (dx == 0 && dy == 0) continue;
            xtile w;
            w.rec = {at.x + dx - b / 2, at.y + dy - b / 2, b, b};
            levels[0].walls.push_back(w);
        }
    // Every turn gives both components at least 10 pixels: each step lands
    // in the ring.
    rollocomp.dirX = 20;
    rollocomp.dirY = 20;
    rollocomp.spd = 40;
    heroat({at.x + b4, at.y});
    int turns = 0;
    size_t shots = 0;
    for (int f = 0; f < 200; f++) {
        const float x = rollocomp.dirX;
        frame();
        shots += freshshots("rolloProj").size();
        if ((x > 0) != (rollocomp.dirX > 0)) turns++;
        ASSERT_EQ(rollocomp.cnt.x, at.x);
        ASSERT_EQ(rollocomp.cnt.y, at.y);
    }
    EXPECT_GT(turns, 100);
    EXPECT_EQ(shots, 4u);

    rollocomp.spd = 0;
    rollocomp.dirX = rollocomp.dirY = 0;
    uprollo();  // returns: the tries are bounded
    EXPECT_EQ(rollocomp.cnt.x, at.x);
    baseon = true;
    screenBordRec = {0, 0, 1, 1};
    uprollo();
    EXPECT_EQ(rollocomp.cnt.x, at.x);
}

// The bat's step carries the frame time, so the room test looks at the point
// the step really reaches: a step that would end just past a room's edge
// only because of the frame time is refused.
TEST_F(Pets, BatTestsThePointItReaches) {
    buildkind(xkind::boss, 21);
    const Rectangle hall = levels[0].recs[0];
    float right = hall.x + hall.width;
    for (const Rectangle &r : levels[0].recs)  // the hall's right edge where no side room goes on
        if (r.x == right && r.y <= cnt.y && r.y + r.height > cnt.y) right = r.x + r.width;
    batcomp.cnt = {right - 1.2f, cnt.y};
    batcomp.rec = {batcomp.cnt.x - b / 2, batcomp.cnt.y - b / 2, b, b};
    batcomp.dirX = 1;
    batcomp.dirY = 0;
    batcomp.moveChangeT = 100;
    delta = 0.5f;
    upbatty();
    delta = 0;
    EXPECT_EQ(batcomp.cnt.x, right - 1.2f);
    EXPECT_TRUE(checkV2inRooms(batcomp.cnt));
}
