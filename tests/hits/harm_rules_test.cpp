// The hero's harm rule by rule: burn and poison ticks inside the hit grace,
// the cloak's spark spread by the kind of hit, the shrimp shell's grace, the
// thorn square, and the oven gloves' odds.
#include "support.h"

#include <cmath>
#include <functional>

#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Scans the whole message list, so a line posted earlier still counts; callers clear msg first
// when only the lines from the step under test should match.
bool said(const std::string &txt, Color col) {
    for (const xmsg &m : msg)
        if (m.txt == txt && ColorIsEqual(m.col, col)) return true;
    return false;
}

// The farthest a spark's centre lay from the hero on either axis, over
// `hits` hits, each in a fresh cloak cycle.
float sparkreach(const std::function<void()> &hit, int hits) {
    // Starts at 0, so if no spark ever appears the reach stays 0 and the lower bounds checked by
    // the caller fail.
    float far = 0;
    for (int k = 0; k < hits; k++) {
        fx.clear();
        // Grace cleared and hit points refilled so every pass's hit lands, with hit points far
        // above one hit's damage.
        pl.hpT = 0;
        pl.hp = 1000;
        // The cloak sets cloakT after sparking; zeroing it lets this pass spark again.
        cloakT = 0;
        hit();
        for (const xfx &f : fx) {
            if (f.nm != "cloaksparks") continue;
            for (const Rectangle &s : f.recs2) {
                // The reach is measured per axis from each spark rectangle's centre to the hero's
                // centre, so it is a square reach: a spark at dx 30, dy 70 counts as 70.
                const float dx = std::fabs(s.x + s.width / 2 - pl.cnt.x);
                const float dy = std::fabs(s.y + s.height / 2 - pl.cnt.y);
                far = std::max({far, dx, dy});
            }
        }
    }
    return far;
}

}  // namespace

TEST_F(Hits, HarmToTheHeroFollowsItsRules) {
    struct Row {
        const char *rule;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"a burn or poison tick inside the hit grace says its line and costs nothing; two ticks at once cost one",
         [] {
             // burn and poison are the timers set before one frame, grace is the hero's hpT and
             // lost is the hit points that frame must take. Grace 10 costs 0 even with a timer
             // running; grace 0 costs 1, and costs only 1 with both timers running.
             struct Tick {
                 int32_t burn, poison, grace;
                 int64_t lost;
             } ticks[] = {
                 {fps + 1, 0, 10, 0},
                 {0, fps + 1, 10, 0},
                 {fps + 1, 0, 0, 1},
                 {0, fps + 1, 0, 1},
                 {fps + 1, fps + 1, 0, 1},
             };
             for (const Tick &t : ticks) {
                 SCOPED_TRACE(::testing::Message() << "burn " << t.burn << " poison " << t.poison << " grace "
                                                   << t.grace);
                 Hits::arena();
                 msg.clear();
                 pl.hp = 5;
                 pl.hpT = t.grace;
                 pl.burnT = t.burn;
                 pl.poisonT = t.poison;
                 // The burn and poison lines are expected whenever their timer is set, inside the
                 // grace or not.
                 Hits::frame();
                 EXPECT_EQ(pl.hp, 5 - t.lost);
                 EXPECT_EQ(said("burning...", ORANGE), t.burn > 0);
                 EXPECT_EQ(said("poisoned...", RED), t.poison > 0);
             }
         }},
        {"cloak sparks fall within five blocks of a blow and within eight of an enemy shot",
         [] {
             Hits::arena();
             // A single square room of side 4*b10 centred on cnt.
             levels[levNum].recs = {{cnt.x - 2 * b10, cnt.y - 2 * b10, 4 * b10, 4 * b10}};
             cloak = true;
             const float blowfar = sparkreach([] { hitPL(1); }, 40);
             const float shotfar = sparkreach(
                 [] {
                     projEn = {Hits::namedshot("bushProj", pl.cnt, 1)};
                     hitPLEnProj(0);
                 },
                 40);
             // Upper bound: no spark centre beyond the limit. Lower bound: over 40 hits the
             // farthest spark reaches the last tenth, so a spread shrunk to half its size fails.
             EXPECT_LE(blowfar, b5);
             EXPECT_GT(blowfar, b5 * 0.9f);
             EXPECT_LE(shotfar, b8);
             EXPECT_GT(shotfar, b8 * 0.9f);
             cloak = false;
         }},
        {"a shrimp charge gives two seconds of grace and says so even while the gate runs",
         [] {
             shrimpnum = 2;
             // A nonzero message gate; the shrimp line must still be posted.
             msgT = 30;
             // The blow uses one of the two charges: grace becomes fps*2 and hit points stay at 7.
             hitPL(1);
             EXPECT_EQ(pl.hpT, fps * 2);
             EXPECT_EQ(pl.hp, 7);
             EXPECT_TRUE(said("shrimp shell saves dmg", GREEN));
             // Grace cleared so the enemy shot is not swallowed by the blow's grace; the shot uses
             // the last charge and again sets two seconds of grace.
             pl.hpT = 0;
             projEn = {Hits::namedshot("bushProj", pl.cnt, 1)};
             hitPLEnProj(0);
             EXPECT_EQ(pl.hpT, fps * 2);
             EXPECT_EQ(shrimpnum, 0);
             EXPECT_EQ(pl.hp, 7);
         }},
        {"thorns prick what touches the eight-block square on the hero, and nothing beyond",
         [] {
             thornson = true;
             const Vector2 h = pl.cnt;
             // Half of the b8 side of the square.
             const float R = b4;  // half the side
             // A 2 px body at each place: straddling the edge, or just
             // touching it from outside (no overlap).
             struct Body {
                 Rectangle at;
                 bool pricked;
             } bodies[] = {
                 {{h.x + R - 1, h.y, 2, 2}, true},      {{h.x + R, h.y, 2, 2}, false},
                 {{h.x - R - 1, h.y, 2, 2}, true},      {{h.x - R - 2, h.y, 2, 2}, false},
                 {{h.x, h.y + R - 1, 2, 2}, true},      {{h.x, h.y + R, 2, 2}, false},
                 {{h.x, h.y - R - 1, 2, 2}, true},      {{h.x, h.y - R - 2, 2, 2}, false},
             };
             std::vector<int64_t> ids;
             for (const Body &bd : bodies) {
                 // The centre is placed one pixel in so it matches the body, then crec is
                 // overwritten with the exact body rectangle.
                 const int64_t i = Hits::addenemy("skeleton", {bd.at.x + 1, bd.at.y + 1});
                 Hits::en(i).crec = bd.at;
                 // Five hit points, so a prick shows as 4 and no body dies.
                 Hits::en(i).hp = 5;
                 ids.push_back(i);
             }
             thorns();
             for (size_t k = 0; k < ids.size(); k++)
                 EXPECT_EQ(Hits::en(ids[k]).hp, bodies[k].pricked ? 4 : 5) << "body " << k;
             thornson = false;
         }},
        {"n oven gloves save from a burning shot with n chances in 6",
         [] {
             // Saved share expected as gloves/6: for 3 gloves that is 0.5.
             for (int64_t gloves = 1; gloves <= 5; gloves++) {
                 SCOPED_TRACE(gloves);
                 ovenglovenum = gloves;
                 int64_t saved = 0;
                 const int shots = 2400;
                 for (int k = 0; k < shots; k++) {
                     // Each shot starts with no grace and no burn so the flame lands and its burn
                     // is read fresh. msg and fx are cleared so the counts see this shot only.
                     pl.hp = 1000;
                     pl.hpT = pl.burnT = 0;
                     msg.clear();
                     fx.clear();
                     projEn = {Hits::namedshot("reddevilFlame", pl.cnt, 1)};
                     hitPLEnProj(0);
                     const bool burns = pl.burnT > 0;
                     saved += !burns;
                     // Exactly one of the two lines per shot: the glove line when saved, the
                     // burning line when not.
                     EXPECT_EQ(Hits::countmsg("oven glove saves burn"), burns ? 0 : 1);
                     EXPECT_EQ(Hits::countmsg("burning..."), burns ? 1 : 0);
                 }
                 // Over 2400 shots a rate near 0.5 has a standard deviation of about 0.01, so 0.03
                 // is about three of those.
                 EXPECT_NEAR(static_cast<double>(saved) / shots, gloves / 6.0, 0.03);
             }
             ovenglovenum = 0;
         }},
    };
    // Every row runs on a fresh level 1 with no enemies; the trace tags each failure with the rule
    // text.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.rule);
        freshlevel(1);
        noenemies();
        r.check();
    }
}
