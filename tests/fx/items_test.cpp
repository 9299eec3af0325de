// The item area effects: the belt's whip and its wounds, the tesla field on
// an enemy already dead, the disc and the tornado off the walls, the
// beetroots' fall and blasts, the shockwave and the ring of fire.
#include "support.h"

#include <algorithm>
#include <cmath>

#include "content/enemies.h"
#include "content/hero.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"

namespace {

// Returns a reference into the first level's enemy list; k is not range-checked.
xenm &en(size_t k) { return levels[0].enm[k]; }

// A moving effect: the frisbee uses row 93 and speed 5, the tornado row 90 and speed 3, each with
// its hit area set to its whole square.
xfx mover(const std::string &nm, Vector2 c, float dx, float dy) {
    const int64_t row = nm == "frisbee" ? 93 : 90;
    xfx f = FxTest::makefx(nm, sq(c, b3), row);
    f.crec = f.rec;
    f.spd = nm == "frisbee" ? 5 : 3;
    f.dirX = dx;
    f.dirY = dy;
    return f;
}

}  // namespace

TEST_F(FxTest, TheBeltWhipsAndWoundsOnceWhileTheHitGraceRuns) {
    const Vector2 c{cnt.x + b2, cnt.y};
    const size_t blob = addenemy(c, 10);
    const size_t bones = addenemy(c, 10, "skeleton");
    // One hit point and an active stun, so the blow kills it and its stun is replaced.
    const size_t croc = addenemy(c, 1, "crocodile");
    en(croc).stunT = 5;
    // Zeroed so the single wound reads as a count of 1.
    en(blob).bleed = 0;
    addfx(makefx("belt", sq(c, b6), 94));
    alignframes();
    upper();
    EXPECT_EQ(en(blob).hp, 9);
    EXPECT_EQ(en(blob).bleed, 1);
    EXPECT_EQ(en(blob).bleedT, fps * 2);
    // The skeleton takes the damage but gets no bleed, only the immunity message.
    EXPECT_EQ(en(bones).hp, 9);
    EXPECT_EQ(en(bones).bleedT, 0);
    EXPECT_EQ(newmsgs(), std::vector<std::string>{"immune to bleed"});
    // Killed, and still wounded and stunned anew by the blow.
    EXPECT_TRUE(en(croc).off);
    EXPECT_EQ(en(croc).bleedT, fps * 2);
    EXPECT_EQ(en(croc).stunT, fps * 2);
    // Ten more frames inside the hit grace add neither damage nor a second wound.
    upper(10);
    EXPECT_EQ(en(blob).hp, 9);
    EXPECT_EQ(en(blob).bleed, 1);
}

TEST_F(FxTest, ATeslaFieldOnAnEnemyKilledThisFrameGivesNoSecondDeath) {
    teslaT = fps;
    const size_t e = addenemy({cnt.x + b2, cnt.y}, 1);
    // Two overlapping fields over the same one-hit-point enemy.
    addfx(makefx("tesla", sq(cnt, b10), 91));
    addfx(makefx("tesla", sq(cnt, b10), 91));
    const int64_t xp = pl.xp;
    const int64_t alive = levels[0].enNum;
    upper();
    EXPECT_TRUE(en(e).off);
    EXPECT_EQ(pl.xp, xp + 7);
    EXPECT_EQ(levels[0].enNum, alive - 1);
    EXPECT_EQ(countfx("enm"), 1);
    // A second later the field still covers it: a flash at most.
    en(e).hpT = 0;
    upper();
    EXPECT_EQ(pl.xp, xp + 7);
    EXPECT_EQ(countfx("enm"), 1);
    EXPECT_EQ(levels[0].enNum, alive - 1);
}

TEST_F(FxTest, TheDiscStunsEvenWhomItKillsTheTornadoStunsButNeverHurts) {
    // The disc and tornado kinds only act while their shared timers run.
    frisbeeT = quailT = fps;
    const Vector2 c{cnt.x + b4, cnt.y};
    const size_t croc = addenemy(c, 1, "crocodile");
    addfx(mover("frisbee", c, 0, 0));
    upper();
    EXPECT_TRUE(en(croc).off);
    // The kill does not cancel the two-second stun.
    EXPECT_EQ(en(croc).stunT, fps * 2);

    // A fresh yard, so the dead crocodile and disc are gone before the tornado test.
    yard(24, 16);
    const size_t blob = addenemy(c, 10);
    const size_t stunned = addenemy(c, 10);
    en(stunned).stunT = 9;
    addfx(mover("tornado", c, 0, 0));
    upper(fps * 2);
    EXPECT_EQ(en(blob).hp, 10);
    EXPECT_EQ(en(blob).stunT, fps * 2);
    // An enemy already stunned keeps its 9 frames; the tornado stuns only the unstunned.
    EXPECT_EQ(en(stunned).stunT, 9);
}

TEST_F(FxTest, DiscAndTornadoStandAtAWallAndLeaveOnANewHeading) {
    struct Row {
        const char *nm;
        // After a turn, at least one heading component must exceed this.
        float least;
    };
    for (const Row r : {Row{"frisbee", 2}, Row{"tornado", 1}}) {
        SCOPED_TRACE(r.nm);
        yard(10, 10);
        // Thirty seconds, longer than the 20 seconds run, so neither kind ends mid-test.
        frisbeeT = quailT = fps * 30;
        // Heading straight at the right wall.
        const Rectangle room = levels[0].recs[0];
        // Starts b short of the right wall, heading 3 to the right.
        const size_t i = addfx(mover(r.nm, {room.x + room.width - b, cnt.y}, 3, 0));
        int turned = 0;
        for (int f = 0; f < fps * 20; f++) {
            // A copy, since upper() may change the list the reference points into.
            const xfx before = fx[i];
            upper();
            const xfx &now = fx[i];
            ASSERT_TRUE(CheckCollisionPointRec(now.cnt, room)) << f;
            // A frame without movement is a turn frame: the new heading must be big enough and no
            // component may exceed the speed.
            if (before.cnt.x == now.cnt.x && before.cnt.y == now.cnt.y) {
                turned++;
                EXPECT_TRUE(std::fabs(now.dirX) > r.least || std::fabs(now.dirY) > r.least);
                EXPECT_LE(std::max(std::fabs(now.dirX), std::fabs(now.dirY)), now.spd);
            } else {
                // The hit area follows: rebuilt from the moved rectangle.
                const float w = now.rec.width;
                // With w = 48, the frisbee's body starts 6 in and is 9 shorter; the tornado's
                // starts 12 in and is 24 wide.
                if (std::string(r.nm) == "frisbee") {
                    EXPECT_FLOAT_EQ(now.crec.x, now.rec.x + w / 8);
                    EXPECT_FLOAT_EQ(now.crec.height, now.rec.height - w * 3 / 16);
                } else {
                    EXPECT_FLOAT_EQ(now.crec.x, now.rec.x + w / 4);
                    EXPECT_FLOAT_EQ(now.crec.width, w / 2);
                }
            }
        }
        // More than two turns in 20 seconds show it keeps bouncing.
        EXPECT_GT(turned, 2);
    }
}

TEST_F(FxTest, BeetrootsFallLandAndExplodeOnceEach) {
    beetrootT = fps * 3;
    xfx f = makefx("beetroot", {});
    f.img = etc[104];
    for (int k = 0; k < 5; k++) {
        // Five landing points, b2 apart across and one block lower each, each starting one inRec
        // height above where it lands.
        const Vector2 land{cnt.x + static_cast<float>(k - 2) * b2, cnt.y + static_cast<float>(k) * b};
        f.v2.push_back(land);
        f.v22.push_back({land.x, land.y - inRec.height});
        f.recs2.push_back(sq(land, b4));
        f.onoff.push_back(false);
    }
    addfx(f);
    int64_t blasts = 0;
    std::vector<Rectangle> where;
    // The test counts beetrootT down itself each frame, and stops once the list empties or three
    // seconds and five frames pass.
    for (int fr = 0; fr < fps * 3 + 5 && !fx.empty(); fr++) {
        beetrootT = std::max(0, beetrootT - 1);
        upper();
        for (size_t k = 0; k < fx.size(); k++)
            if (fx[k].nm == "beetrootExplode" && fx[k].clearT == 0) {
                // clearT is used as a mark so each blast is counted once across frames.
                fx[k].clearT = 1;  // counted
                blasts++;
                where.push_back(fx[k].rec);
            }
    }
    EXPECT_EQ(blasts, 5);
    ASSERT_EQ(where.size(), 5u);
    // Each blast has the b4 size of its landing square.
    for (size_t k = 0; k < 5; k++) EXPECT_EQ(where[k].width, b4);
    EXPECT_TRUE(fx.empty());
}

TEST_F(FxTest, ABeetrootThrowWithNothingToDropEndsWithItsTimer) {
    // With no landing points, the throw ends only when beetrootT reaches 0.
    beetrootT = 2;
    addfx(makefx("beetroot", {}));
    upper();
    EXPECT_EQ(fx.size(), 1u);
    beetrootT = 0;
    upper();
    EXPECT_TRUE(fx.empty());
}

TEST_F(FxTest, TheRingOfFireGrowsForAboutTwoSecondsAndBurnsFliers) {
    const Vector2 c{cnt.x + b2, cnt.y};
    const size_t bird = addenemy(c, 10, "bird");
    en(bird).fly = true;
    const size_t ghost = addenemy(c, 10, "ghost");
    addfx(makefx("ringoffire", sq(c, b2), 202));
    alignframes();
    upper();
    EXPECT_EQ(en(bird).burnT, fps * 3);
    EXPECT_EQ(en(ghost).burnT, 0);
    EXPECT_EQ(newmsgs(), std::vector<std::string>{"immune to burn"});
    // Starts at 1 for the call already made.
    int live = 1;
    while (!fx.empty() && live < fps * 5) {
        upper();
        live++;
    }
    // 118 frames, just under two seconds of upper() calls.
    EXPECT_EQ(live, 59 * 2);
}

TEST_F(FxTest, TheShockwaveStunsAndHitsAndEndsWithItsStrip) {
    const size_t e = addenemy({cnt.x + b2, cnt.y}, 10);
    addfx(makefx("shockwave", sq(cnt, b10), 99));
    alignframes();
    int live = 0;
    while (!fx.empty() && live < 1000) {
        upper();
        live++;
    }
    // Four frames per picture over frames + 1 pictures.
    EXPECT_EQ(live, static_cast<int>(anm[99].frames + 1) * 4);
    // Hit once, for one point, over its whole life, with a two-second stun.
    EXPECT_EQ(en(e).hp, 9);
    EXPECT_EQ(en(e).stunT, fps * 2);
}
