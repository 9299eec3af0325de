// The bosses' rules one step at a time, each state machine called directly
// on a built boss level: the iceman's rings and phase order, mr frisbee's
// throws and contact, the spinna's whirl, the spzman's stream and flinch,
// the reward chest's slots and the track the options page returns to.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "content/content.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "fight.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// One expected shot: its direction `x`, `y` and its rotation `ro`, compared against each fired
// shot's `dirX`, `dirY` and `ro`.
struct xv {
    float x, y, ro;
};

// The ring in the order it is fired; the pairs come only on a lucky roll.
const std::vector<xv> kDown = {{0, 6, 0},       {1.5f, 6, -15}, {-1.5f, 6, 15}, {-3, 6, 30},
                               {-6 / 1.3f, 6, 45}, {3, 6, -30},  {6 / 1.3f, 6, -45}};
// The upward fan moves at 4 per frame where the downward one moves at 6. Its two outermost shots
// have a reduced sideways speed and the wider angle, as in the downward fan.
const std::vector<xv> kUp = {{0, -4, -180},      {-1, -4, -195}, {1, -4, 195}, {2, -4, 210},
                             {4 / 1.3f, -4, 235}, {-2, -4, -210}, {-4 / 1.3f, -4, -235}};
const std::vector<xv> kLeft = {{-4, 0, 90}, {-4, -1, 105}, {-4, 1, 75}};
// Two extra left shots, appended after the left trio only on the seeds where the first `roll12()`
// in the ring test is above 9.
const std::vector<xv> kLeftPair = {{-4, -2, 120}, {-4, 2, 60}};
const std::vector<xv> kRight = {{4, 0, -90}, {4, 1, -75}, {4, -1, -105}};
// Two extra right shots, appended after the right trio when the second roll is above 9.
const std::vector<xv> kRightPair = {{4, 2, -60}, {4, -2, -120}};

// Counts the effects in `fx` with this exact name, so a repeated burst counts once per copy.
int64_t countfx(const std::string &nm) {
    int64_t n = 0;
    for (const xfx &f : fx) n += f.nm == nm;
    return n;
}

// The hero's body put with its top edge `gap` pixels below the boss's body.
void herobelow(float gap) {
    // The body is 16 by 24 and lines up with the boss body's left edge. `rec` sits 4 pixels left
    // of it, the same inset that `heroat` uses, so `cnt` stays the body's centre.
    pl.crec = {boss.crec.x, boss.crec.y + boss.crec.height + gap, 16, 24};
    pl.rec = {pl.crec.x - 4, pl.crec.y, 24, 24};
    pl.cnt = makecnt(pl.rec);
}

// Puts the hero's 24-pixel square around `c`, with a 16-wide body set 4 pixels in from the left.
void heroat(Vector2 c) {
    pl.cnt = c;
    pl.rec = {c.x - 12, c.y - 12, 24, 24};
    pl.crec = {pl.rec.x + 4, pl.rec.y, 16, 24};
}

}  // namespace

// ------------------------------------------------------------------ iceman

TEST_F(Fight, AnIceRingHoldsItsFansInOrderWithAPairPerLuckyRoll) {
    makefight(1, 2);
    std::set<size_t> sizes;
    // Each seed is drawn twice. The first pass predicts the two side rolls, left then right. The
    // reseed then makes `upiceman` see the same draws in the same order.
    for (uint64_t seed = 1; seed <= 60; seed++) {
        boss.idlT = boss.walkT = 0;
        // Puts the boss at the very start of a two-second attack with the ring timer at 0, so the
        // ring fires in this one call.
        boss.atkT = fps * 2;
        boss.atkT2 = 0;
        projEn.clear();
        seedrand(seed);
        const bool left = roll12() > 9;
        const bool right = roll12() > 9;
        seedrand(seed);
        upiceman();
        // The ring's order: the down fan, the up fan, the left trio and its pair, then the right
        // trio and its pair. That gives 7 + 7 + 3 + 3 = 20 shots, plus 2 for each lucky side.
        std::vector<xv> want = kDown;
        want.insert(want.end(), kUp.begin(), kUp.end());
        want.insert(want.end(), kLeft.begin(), kLeft.end());
        if (left) want.insert(want.end(), kLeftPair.begin(), kLeftPair.end());
        want.insert(want.end(), kRight.begin(), kRight.end());
        if (right) want.insert(want.end(), kRightPair.begin(), kRightPair.end());
        ASSERT_EQ(projEn.size(), want.size()) << "seed " << seed;
        sizes.insert(want.size());
        for (size_t i = 0; i < want.size(); i++) {
            const xweap &s = projEn[i];
            EXPECT_EQ(s.nm, "icemanProj");
            EXPECT_FLOAT_EQ(s.dirX, want[i].x) << i;
            EXPECT_FLOAT_EQ(s.dirY, want[i].y) << i;
            EXPECT_FLOAT_EQ(s.ro, want[i].ro) << i;
            EXPECT_EQ(s.dmg, 2);
            // Each shot starts as a b-square on the boss's centre. Its body is the middle half of
            // that square's width and its full height.
            EXPECT_TRUE(samerec(s.rec, makebosssquare(boss.cnt, b)));
            EXPECT_TRUE(samerec(s.crec, {s.rec.x + b / 4, s.rec.y, b / 2, b}));
            EXPECT_TRUE(samerec(s.img, etc[148]));
            EXPECT_EQ(s.fd, 1.0f);
            EXPECT_EQ(s.col.a, 255);
        }
        // After a ring, the ring timer restarts at half a second.
        EXPECT_EQ(boss.atkT2, fps / 2);
    }
    // Over 60 seeds, rings with no pair, one pair and both pairs must all turn up.
    EXPECT_EQ(sizes, (std::set<size_t>{20, 22, 24}));
}

TEST_F(Fight, IcemanRingsFollowEveryThirtyOneFramesOfAttackFromTheCountLeftBefore) {
    makefight(1, 2);
    boss.idlT = boss.walkT = 0;
    boss.atkT = fps * 2;
    // With the ring timer at 10, the first ring fires on frame 11. The expected list then steps by
    // 31 frames each time.
    boss.atkT2 = 10;
    boss.onoff = true;
    std::vector<int> rings;
    int length = 0;
    // The loop runs while the boss is attacking, or on the first frame, and stops before any call
    // made once `atkT` has reached 0. `length` is the last frame that ran.
    for (int f = 1; boss.state == 1 || f == 1; f++) {
        if (boss.atkT == 0) break;
        projEn.clear();
        upiceman();
        if (!projEn.empty()) rings.push_back(f);
        length = f;
    }
    EXPECT_EQ(rings, (std::vector<int>{11, 42, 73, 104}));
    // Started at N, the phase ran N - 1 frames.
    EXPECT_EQ(length, fps * 2 - 1);
}

TEST_F(Fight, IcemanPhaseChosenInOneBlockActsAtOnceWithOneBurst) {
    makefight(1, 2);
    // Seeds on which the idle phase hands over to an attack.
    int attacks = 0;
    for (uint64_t seed = 1; seed <= 20; seed++) {
        // `idlT` of 2 is the count at which the timer hands over, so the idle phase ends in this
        // call.
        boss.idlT = 2;
        boss.atkT = boss.walkT = 0;
        boss.atkT2 = 0;
        boss.onoff = true;
        projEn.clear();
        fx.clear();
        seedrand(seed);
        const Rectangle r = boss.rec;
        upiceman();
        EXPECT_EQ(boss.idlT, 0);
        EXPECT_EQ(countfx("icemanchange"), 1);
        // `fx` was cleared, so the change burst is expected to be the first effect. Its rect is
        // the pre-turn body rect grown by b on each side.
        const xfx &f = fx[0];
        EXPECT_TRUE(samerec(f.rec, {r.x - b, r.y - b, r.width + b2, r.height + b2}));
        if (boss.state == 1) {
            attacks++;
            EXPECT_GE(projEn.size(), 20u);  // the ring in the same frame
        } else {
            EXPECT_GT(boss.walkT, 0);
            EXPECT_TRUE(boss.state == 2 || boss.state == 3);
        }
    }
    // Both branches must occur within 20 seeds: at least one attack and at least one walk.
    EXPECT_GT(attacks, 0);
    EXPECT_LT(attacks, 20);
}

TEST_F(Fight, IcemanWalkStepsHalfAPixelButStopsAPixelShortWithoutABurst) {
    makefight(1, 2);
    struct xcase {
        float dirX;
        bool ud;
        float gap;  // the hero below the body, pixels
        bool moves;
        int64_t state;
    };
    // `moves` says whether the boss should step. `state` is 2 for a positive sideways speed and 3
    // otherwise, which includes zero. `ud` picks a drift down or up.
    const xcase cases[] = {
        {1, true, 20, true, 2},     // free: right, drifting down
        {-1, false, 0.5f, true, 3}, // the hero below does not stop a walk up
        {0, true, 20, true, 3},     // no sideways speed walks "left"
        {1, true, 0.5f, false, 2},  // the probe a pixel down meets the hero
    };
    for (const xcase &c : cases) {
        // Each case rebuilds the fight, so no case inherits the previous case's position or
        // timers.
        makefight(1, 2);
        boss.idlT = boss.atkT = 0;
        boss.walkT = fps;
        boss.dirX = c.dirX;
        boss.ud = c.ud;
        boss.onoff = true;
        herobelow(c.gap);
        fx.clear();
        const Rectangle before = boss.rec;
        upiceman();
        EXPECT_EQ(boss.state, c.state);
        // No case makes a burst, not even the blocked one that falls back to idle.
        EXPECT_EQ(fx.size(), 0u);
        if (c.moves) {
            EXPECT_FLOAT_EQ(boss.rec.x, before.x + c.dirX);
            EXPECT_FLOAT_EQ(boss.rec.y, before.y + (c.ud ? 0.5f : -0.5f));
            EXPECT_EQ(boss.walkT, fps - 1);
        } else {
            // Blocked: the boss stays put, the walk ends at once, and an idle second begins.
            EXPECT_TRUE(samerec(boss.rec, before));
            EXPECT_EQ(boss.walkT, 0);
            EXPECT_EQ(boss.idlT, fps);
        }
        // The level's copy of the boss must match `boss` after the step.
        EXPECT_TRUE(copyinstep());
    }
}

// -------------------------------------------------------------- mr frisbee

TEST_F(Fight, FrisbeeThrowsAimTheFirstAndCarryTheSidewaysSpeedOn) {
    makefight(2, 3);
    const Vector2 c = boss.cnt;
    struct xq {
        Vector2 at;
        float x, y;
    };
    // The hero sits diagonally b8 away in each quadrant. The first throw's speed is 8 sideways and
    // 2 vertically, with signs towards the hero.
    const xq quads[] = {{{c.x + b8, c.y + b8}, 8, 2}, {{c.x - b8, c.y + b8}, -8, 2},
                        {{c.x + b8, c.y - b8}, 8, -2}, {{c.x - b8, c.y - b8}, -8, -2}};
    std::set<size_t> counts;
    bool odd = false;
    for (const xq &q : quads) {
        for (uint64_t seed = 1; seed <= 60; seed++) {
            heroat(q.at);
            boss.idlT = boss.walkT = 0;
            boss.atkT = fps * 2;
            // With the throw timer at 1, the throw happens in this call.
            boss.atkT2 = 1;
            projEn.clear();
            seedrand(seed);
            upfrisbee();
            ASSERT_GE(projEn.size(), 1u);
            ASSERT_LE(projEn.size(), 3u);
            counts.insert(projEn.size());
            EXPECT_FLOAT_EQ(projEn[0].dirX, q.x);
            EXPECT_FLOAT_EQ(projEn[0].dirY, q.y);
            for (size_t i = 0; i < projEn.size(); i++) {
                const xweap &s = projEn[i];
                EXPECT_EQ(s.nm, "mrfrisbeeProj");
                EXPECT_EQ(s.dmg, 2);
                EXPECT_EQ(s.bounce, 12);
                EXPECT_EQ(s.spd, 8);
                EXPECT_EQ(s.WOrig, b);
                // Every throw starts as a b-square on the boss's centre from before the call, and
                // its body is that same square.
                EXPECT_TRUE(samerec(s.rec, makebosssquare(c, b)) && samerec(s.crec, s.rec));
                if (i == 0) continue;
                // A follow-up flies straight up or down, from the last
                // one's sideways speed, sometimes changed to 2 or 2 less.
                const float prev = projEn[i - 1].dirX;
                EXPECT_TRUE(s.dirX == prev || s.dirX == 2 || s.dirX == prev - 2) << s.dirX;
                EXPECT_TRUE(s.dirY == 8 || s.dirY == -8);
                if (i == 2) {
                    // Whenever there is a third throw, it always flies up.
                    EXPECT_FLOAT_EQ(s.dirY, -8);
                }
                // Records that some follow-up's sideways speed was neither ±8 nor 2, which shows
                // the "2 less" branch ran on a value other than 2.
                odd = odd || (s.dirX != 8 && s.dirX != -8 && s.dirX != 2);
            }
            EXPECT_EQ(boss.atkT2, fps / 2);
        }
    }
    // Volleys of one, two and three throws must all appear across the four quadrants and 60 seeds.
    EXPECT_EQ(counts, (std::set<size_t>{1, 2, 3}));
    EXPECT_TRUE(odd);
}

TEST_F(Fight, FrisbeeContactHurtsOnlyWithTheHerosGraceOverAndMarksEitherWay) {
    struct xcase {
        int32_t enCollisT, hpT;
        bool marks, hurts;
    };
    // Rows are {grace timer, hurt timer, marks, hurts}. With both timers at 0, contact marks and
    // hurts. With only the hurt timer running, it marks without hurting. With the grace timer
    // running, nothing happens.
    const xcase cases[] = {{0, 0, true, true}, {0, 30, true, false}, {5, 0, false, false}};
    for (const xcase &k : cases) {
        makefight(2, 3);
        // An idle timer keeps him standing, so the contact box does not move during the call.
        boss.idlT = fps;  // standing
        heroat(makecnt(boss.carec));
        // The hero's body corner is moved onto the contact box's corner.
        pl.crec.x = boss.carec.x;  // inside the contact box, outside the body
        pl.crec.y = boss.carec.y;
        pl.enCollisT = k.enCollisT;
        pl.hpT = k.hpT;
        pl.hp = pl.hpmax;
        fx.clear();
        upfrisbee();
        EXPECT_EQ(countfx("mrfrisbeenear"), k.marks ? 1 : 0);
        for (const xfx &f : fx) {
            if (f.nm != "mrfrisbeenear") continue;
            // A mark restarts the hero's grace timer at half a second and draws the effect below,
            // over the contact box.
            EXPECT_EQ(pl.enCollisT, fps / 2);
            EXPECT_TRUE(f.below);
            EXPECT_TRUE(samerec(f.rec, boss.carec));
        }
        EXPECT_EQ(pl.hp < pl.hpmax, k.hurts);
    }
}

// ------------------------------------------------------------------ spinna

TEST_F(Fight, SpinnaShootsAtOnceInItsFirstWhirlAndHalfASecondInAfterwards) {
    makefight(3, 4);
    heroat({boss.cnt.x + b6, boss.cnt.y + b3});
    std::vector<std::vector<int>> whirls;
    int start = -1;
    for (int f = 0; f < fps * 24; f++) {
        // The spinna's update reads the global frame count, so each call advances it as the game
        // would.
        frames++;
        const int64_t was = boss.state;
        projEn.clear();
        upspinna();
        // The whirl's own work starts in the frame after the one that
        // entered it.
        if (was == 2 && start < 0) {
            start = f;
            whirls.emplace_back();
        }
        if (was != 2) start = -1;
        for (const xweap &s : projEn) {
            ASSERT_EQ(s.nm, "spinnaProj");
            ASSERT_TRUE(start >= 0);
            whirls.back().push_back(f - start);
        }
        ASSERT_TRUE(copyinstep());
    }
    ASSERT_GE(whirls.size(), 3u);
    // The last whirl is skipped because the 24-second run may cut it short. The first whirl fires
    // at offset 0, later whirls at half a second, and then every fps/2 + 1 frames.
    for (size_t w = 0; w + 1 < whirls.size(); w++) {
        ASSERT_FALSE(whirls[w].empty());
        EXPECT_EQ(whirls[w][0], w == 0 ? 0 : fps / 2) << "whirl " << w;
        for (size_t k = 1; k < whirls[w].size(); k++) EXPECT_EQ(whirls[w][k] - whirls[w][k - 1], fps / 2 + 1);
    }
}

TEST_F(Fight, SpinnaSpinUpHeadsUpTowardsAHeroAboveAndKeepsItsDriftOtherwise) {
    struct xcase {
        float dx, dy;  // the hero from the boss's centre
        float dirY;
        int sign;  // of the new drift; 0 keeps the old one
    };
    // Rows are {hero dx, hero dy, expected dirY, sign of the new drift}. A hero above yields an
    // upward whirl and a fresh drift towards him. A hero level with or below the boss yields a
    // downward whirl that keeps the old 1.25.
    const xcase cases[] = {{-b4, -b2, -7, -1}, {b4, -b2, -7, 1}, {b4, 0, 7, 0}, {-b4, b3, 7, 0}};
    for (const xcase &c : cases) {
        makefight(3, 4);
        heroat({boss.cnt.x + c.dx, boss.cnt.y + c.dy});
        boss.state = 1;
        boss.moveChangeT = 0;
        boss.dirX = 1.25f;
        // The spin-up image is put on the last frame of row 121, so the spin-up finishes in this
        // call.
        boss.img.x = anm[121].X + anm[121].W * anm[121].frames;
        frames = 300;
        upspinna();
        ASSERT_EQ(boss.state, 2);
        EXPECT_EQ(boss.moveChangeT, fps * 5);
        EXPECT_FLOAT_EQ(boss.dirY, c.dirY);
        if (c.sign == 0) {
            EXPECT_FLOAT_EQ(boss.dirX, 1.25f);
        } else {
            // The new drift's size lies in [7/3, 7).
            EXPECT_GE(boss.dirX * static_cast<float>(c.sign), 7.0f / 3);
            EXPECT_LT(boss.dirX * static_cast<float>(c.sign), 7.0f);
        }
    }
}

TEST_F(Fight, ABlockedWhirlStaysPutReversesAndDrawsASmallDrift) {
    makefight(3, 4);
    boss.state = 2;
    boss.moveChangeT = fps * 5;
    boss.atkT = 10;
    boss.dirX = 0;
    boss.dirY = 7;
    // The hero is 3 pixels below a whirl heading down at 7, so the step is blocked.
    herobelow(3);
    const Rectangle before = boss.rec;
    upspinna();
    EXPECT_TRUE(samerec(boss.rec, before));
    EXPECT_FLOAT_EQ(boss.dirY, -7);
    // The blocked step reverses the vertical speed and draws a sideways drift under 3.5.
    EXPECT_LT(std::fabs(boss.dirX), 3.5f);
    // The next step leads away.
    upspinna();
    EXPECT_LT(boss.rec.y, before.y);
}

// ------------------------------------------------------------------ spzman

TEST_F(Fight, SpzmanFiresEverySeventhFrameFromBesideItsBodyAimedFromItsCentre) {
    makefight(4, 5);
    // The hero is left of the boss and slightly below, so it faces left.
    heroat({boss.cnt.x - b6, boss.cnt.y + b});
    boss.moveChangeT = 0;
    std::vector<int> shots;
    for (int f = 1; f <= 40; f++) {
        frames++;
        projEn.clear();
        const xenm before = boss;
        upspzman();
        ASSERT_EQ(boss.state, 1);
        if (projEn.empty()) continue;
        shots.push_back(f);
        const xweap &s = projEn[0];
        EXPECT_EQ(s.nm, "spacemanProj");
        EXPECT_EQ(s.bounce, 1);
        EXPECT_EQ(s.dmg, 1);
        // The boss faces left, towards the hero.
        const Vector2 muzzle{makecnt(before.crec).x - b, makecnt(before.crec).y};
        EXPECT_TRUE(samerec(s.rec, makebosssquare(muzzle, bq3)));
        const Vector2 v = findSpdXY(before.cnt, pl.cnt, 4);
        EXPECT_FLOAT_EQ(s.dirX, v.x);
        EXPECT_FLOAT_EQ(s.dirY, v.y);
        EXPECT_LT(s.dirX, 0);
    }
    // Starting from this state, the first shot comes on frame 7 and then one every seventh frame.
    EXPECT_EQ(shots, (std::vector<int>{7, 14, 21, 28, 35}));
}

TEST_F(Fight, ABlockedSpzmanWalkNeverEndsAndKeepsFiring) {
    makefight(4, 5);
    boss.state = 1;
    boss.moveChangeT = 10;
    boss.atkT = 0;
    // The hero 1 pixel below blocks the walk.
    herobelow(1);
    const Rectangle before = boss.rec;
    int shots = 0;
    for (int f = 0; f < fps * 3; f++) {
        frames++;
        projEn.clear();
        upspzman();
        shots += static_cast<int>(projEn.size());
        ASSERT_EQ(boss.state, 1);
        // While blocked, the walk timer is held at fps, so the walk never hands over.
        ASSERT_EQ(boss.moveChangeT, fps);
    }
    EXPECT_TRUE(samerec(boss.rec, before));
    // With `atkT` at 0, a shot comes on the first call and then every seventh. Over fps*3 calls
    // that makes the ceiling of fps*3/7 shots.
    EXPECT_EQ(shots, (fps * 3 + 6) / 7);
}

TEST_F(Fight, AFriendlyHitMakesTheSpzmanFlinchThenIdleASecond) {
    for (bool left : {false, true}) {
        makefight(4, 5);
        heroat({boss.cnt.x + (left ? -b6 : b6), boss.cnt.y});
        boss.state = 1;
        boss.moveChangeT = fps;
        boss.lr = left;
        // A hit starts the flinch at once. Its picture comes from row 129 when facing left and row
        // 128 when facing right.
        hitcopy(1);
        EXPECT_EQ(boss.state, 2);
        EXPECT_EQ(boss.moveChangeT, 0);
        EXPECT_TRUE(samerec(boss.img, anm[left ? 129 : 128].rec));
        const Rectangle before = boss.rec;
        int f = 0;
        // The loop limits of 100 and 200 only stop the test from hanging if a phase never ends.
        while (boss.state == 2 && f < 100) {
            frames++;
            f++;
            upspzman();
            ASSERT_TRUE(samerec(boss.rec, before));
        }
        ASSERT_EQ(boss.state, 0);
        EXPECT_EQ(boss.moveChangeT, fps);
        EXPECT_EQ(boss.img.x, anm[left ? 125 : 124].X);
        int idle = 0;
        while (boss.state == 0 && idle < 200) {
            frames++;
            idle++;
            upspzman();
        }
        // The idle after a flinch lasts fps + 1 calls.
        EXPECT_EQ(idle, fps + 1);
    }
}

// --------------------------------------------------------- death and keys

TEST_F(Fight, TheRewardChestDrawsItsSlotsInOrder) {
    makefight(1, 1);
    const char *own[9] = {"ice crystal", "mr frisbee's frisbee", "spinna", "space helmet", "pyroball",
                          "zombie head", "batty", "landmine", "rollo"};
    const char *trinkets[10] = {"magicians hat", "lightbulb", "ring of vine", "ring of twin", "brain",
                                "eyeball", "dice", "sunglasses", "dumbbell", "basketball sneakers"};
    std::set<std::string> seen;
    for (int64_t num = 1; num <= 9; num++) {
        for (uint64_t seed = 1; seed <= 40; seed++) {
            // The draws are predicted in the order the chest makes them: the gold coin, the case
            // coin, then the trinket index. Reseeding lets `makebosschest` repeat them.
            seedrand(seed);
            const bool gold = flipcoin();
            const bool weapcase = flipcoin();
            const int64_t k = rInt(0, 10);
            seedrand(seed);
            const xchst c = makebosschest(num);
            ASSERT_EQ(c.slots, 5);
            ASSERT_EQ(c.itm.size(), 5u);
            EXPECT_EQ(c.itm[0].nm, own[num - 1]);
            EXPECT_EQ(c.itm[1].nm, "pearl");
            EXPECT_EQ(c.itm[2].nm, gold ? "gold" : "platinum");
            EXPECT_EQ(c.itm[2].numof, 100);
            EXPECT_EQ(c.itm[3].nm, weapcase ? "weapon case" : "backpack");
            EXPECT_EQ(c.itm[4].nm, trinkets[k]);
            seen.insert(c.itm[4].nm);
            for (const xitm &it : c.itm) EXPECT_TRUE(it.noChestMove);
            // The chest is a b2-square centred b2 below `cnt`.
            EXPECT_TRUE(samerec(c.rec, makebosssquare({cnt.x, cnt.y + b2}, b2)));
            EXPECT_TRUE(samerec(c.crec, {c.rec.x + b2 / 4, c.rec.y + b - 4, b, b2 * 4 / 9}));
            EXPECT_TRUE(samerec(c.img, anm[4].rec));
            EXPECT_FALSE(c.opn || c.aud);
        }
    }
    // Over 9 bosses × 40 seeds, every trinket must turn up.
    EXPECT_EQ(seen.size(), 10u);
}

// ------------------------------------------------------------- the shared

TEST_F(Fight, ThePhaseTimerHandsOverWhenSeenAtTwoTheAimStaysFiniteAndATieFacesLeft) {
    struct xt {
        int32_t T, after;
        bool seen2;
    };
    // The timer counts down only positive values and reports true only when it sees 2. Negative
    // values stay as they are. That is why a phase started at N ends N - 1 frames later.
    for (const xt &c : {xt{3, 2, false}, xt{2, 1, true}, xt{1, 0, false}, xt{0, 0, false}, xt{-4, -4, false}}) {
        int32_t T = c.T;
        EXPECT_EQ(upbosstimer(T), c.seen2) << c.T;
        EXPECT_EQ(T, c.after);
    }
    const Vector2 p{100, 100};
    // Aiming at its own spot must still give a finite vector whose absolute parts sum to the
    // speed.
    const Vector2 same = findbossaim(p, p, 5);
    EXPECT_TRUE(std::isfinite(same.x) && std::isfinite(same.y));
    EXPECT_FLOAT_EQ(std::fabs(same.x) + std::fabs(same.y), 5);
    // When |dx| and |dy| are equal, the aim is expected to be full speed on both axes: (-5, 5) for
    // a hero at (-10, +10).
    const Vector2 tie = findbossaim(p, {90, 110}, 5);
    EXPECT_FLOAT_EQ(tie.x, -5);
    EXPECT_FLOAT_EQ(tie.y, 5);

    makefight(4, 5);
    for (float dx : {1.0f, 0.0f, -1.0f}) {
        heroat({boss.cnt.x + dx, boss.cnt.y + b4});
        upbossfacing();
        // The boss faces left when the hero's x is at or left of its centre, so a tie faces left.
        EXPECT_EQ(boss.lr, dx <= 0) << dx;
    }
}
