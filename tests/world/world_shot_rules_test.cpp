// Shots in the world pass, rule by rule: the ground flames fade out on screen
// and off it, the green pig shot poisons by touch, a shot out of view gets
// none of the pass's extras, the chicken goes with the fried eggs' time, and
// fireworks and the rocket trail their exhaust behind them.
#include "support.h"
#include "support/yard.h"

#include <cmath>
#include <functional>

#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// A 16x16 shot centred on c with full fade fd = 1 and a white colour. The caller's below flag is
// passed through unchanged.
xweap shotat(const char *nm, Vector2 c, bool below) {
    xweap s;
    s.nm = nm;
    s.rec = s.crec = {c.x - 8, c.y - 8, 16, 16};
    s.cnt = c;
    s.col = WHITE;
    s.fd = 1;
    s.below = below;
    s.img = anm[140].rec;
    return s;
}

// A place in the playfield but out of view, beside the hero.
Vector2 offscreen() {
    // Halfway between the right edge of drawRec and that of inRec. For example, edges at 800 and
    // 1200 give 1000, which lies outside the drawn area but inside inRec.
    const float x = (drawRec.x + drawRec.width + inRec.x + inRec.width) / 2;
    return {x, pl.cnt.y};
}
// Five blocks right and three down of the hero; the flame rule asserts that this point lies inside
// drawRec.
Vector2 onscreen() { return {pl.cnt.x + b5, pl.cnt.y + b3}; }

// Both the text and the colour must match, so "poisoned..." drawn in another colour does not
// count.
bool sidebarsays(const std::vector<rltest::TextDraw> &texts, const std::string &txt, Color col) {
    for (const rltest::TextDraw &t : texts)
        if (t.text == txt && ColorIsEqual(t.color, col)) return true;
    return false;
}

// One frame with its texts kept.
std::vector<rltest::TextDraw> textframe() {
    // Recording is switched off again so later frames do not add to the log.
    rltest::recordTextsAndShapes(true);
    WorldTest::frame();
    std::vector<rltest::TextDraw> texts = rltest::textDraws();
    rltest::recordTextsAndShapes(false);
    return texts;
}

// One frame with its textured draws kept.
std::vector<rltest::TextureDraw> drawframe() {
    // Clearing before and after keeps only this frame's draws and leaves no log behind for the
    // next caller.
    rltest::textureDraws().clear();
    rltest::recordTextureDraws(true);
    WorldTest::frame();
    std::vector<rltest::TextureDraw> log = rltest::textureDraws();
    rltest::recordTextureDraws(false);
    rltest::textureDraws().clear();
    return log;
}

bool samerec(Rectangle a, Rectangle c) {
    // Exact float equality on all four fields; the tests use it to pick out exhaust draws by their
    // source rectangle.
    return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height;
}

}  // namespace

TEST_F(WorldTest, ShotsInTheWorldPassFollowItsRules) {
    struct Row {
        const char *rule;
        // Each rule runs as its own lambda under its own trace, after sturdy() is applied to the
        // hero.
        std::function<void()> check;
    };
    const Row rows[] = {
        {"red devil and yellow dino flames fade at their rates and end, in view or not",
         [] {
             struct Flame {
                 const char *nm;
                 float rate;
             } flames[] = {{"reddevilFlame", 0.005f}, {"yellowdinobull", 0.01f}};
             for (const Flame &f : flames) {
                 for (const bool seen : {true, false}) {
                     SCOPED_TRACE(std::string(f.nm) + (seen ? " in view" : " out of view"));
                     yard(56, 30);
                     const Vector2 at = seen ? onscreen() : offscreen();
                     projEn = {shotat(f.nm, at, true)};
                     // The two asserts separate the cases: a shot in view meets drawRec, and both
                     // cases stay inside inRec.
                     ASSERT_EQ(CheckCollisionRecs(projEn[0].rec, drawRec), seen);
                     ASSERT_TRUE(CheckCollisionRecs(projEn[0].rec, inRec));
                     // life is round(1 / rate): 0.005 gives 200 frames and 0.01 gives 100. At half
                     // life fd is near 0.5, and the shot must vanish within one frame of life, in
                     // view or not.
                     const int life = static_cast<int>(std::lround(1 / f.rate));
                     WorldTest::frame(life / 2);
                     ASSERT_EQ(projEn.size(), 1u);
                     EXPECT_NEAR(projEn[0].fd, 0.5f, 0.01f);
                     int n = life / 2;
                     while (!projEn.empty() && n < 2 * life) {
                         WorldTest::frame();
                         n++;
                     }
                     EXPECT_NEAR(n, life, 1);
                 }
             }
         }},
        {"the green pig shot poisons the hero it touches with \"poisoned...\" in green, once his poison has run out",
         [] {
             struct Touch {
                 const char *what;
                 int32_t poison;
                 bool seen;
                 bool poisons;
             } touches[] = {{"unpoisoned", 0, true, true}, {"still poisoned", 50, true, false},
                            {"shot drawn out of view", 0, false, false}};
             for (const Touch &t : touches) {
                 SCOPED_TRACE(t.what);
                 yard(56, 30);
                 // A single blank entry stands in as the level's first line.
                 msg.assign(1, xmsg{});  // a level's blank first line
                 pl.hpT = 1000;          // the shot passes through him, unspent
                 pl.poisonT = t.poison;
                 xweap s = shotat("greenpigProj", t.seen ? pl.cnt : offscreen(), false);
                 // Copying the hero's collision rectangle makes the shot touch him even when it is
                 // drawn off screen. The out-of-view row therefore shows that touching alone does
                 // not poison.
                 s.crec = pl.crec;
                 projEn = {s};
                 const std::vector<rltest::TextDraw> texts = textframe();
                 ASSERT_EQ(projEn.size(), 1u) << "still flying";
                 EXPECT_EQ(sidebarsays(texts, "poisoned...", GREEN), t.poisons);
                 // A new poison is set to 3 * fps and counted down once in the same frame.
                 // Otherwise the old timer drops by one, with a floor of 0: 50 becomes 49 and 0
                 // stays 0.
                 EXPECT_EQ(pl.poisonT, t.poisons ? 3 * fps - 1 : std::max(t.poison - 1, 0));
             }
         }},
        {"out of view a shot gets no extra spin and a zombie shot does not grow",
         [] {
             for (const char *nm : {"bushProj", "birdProj"}) {
                 for (const bool seen : {true, false}) {
                     SCOPED_TRACE(std::string(nm) + (seen ? " in view" : " out of view"));
                     yard(56, 30);
                     xweap s = shotat(nm, seen ? onscreen() : offscreen(), false);
                     // With rospd 5, one frame leaves ro at 10 in view and at 5 out of view, so
                     // the extra spin happens only in view.
                     s.rospd = 5;
                     projEn = {s};
                     WorldTest::frame();
                     ASSERT_EQ(projEn.size(), 1u);
                     EXPECT_FLOAT_EQ(projEn[0].ro, seen ? 10 : 5);
                 }
             }
             for (const bool seen : {true, false}) {
                 SCOPED_TRACE(seen ? "zombie shot in view" : "zombie shot out of view");
                 yard(56, 30);
                 projEn = {shotat("zomboProj", seen ? onscreen() : offscreen(), false)};
                 WorldTest::frame(30);
                 ASSERT_EQ(projEn.size(), 1u);
                 // Over 30 frames in view the zombie shot's width grows by 80; out of view it
                 // stays 16.
                 EXPECT_EQ(projEn[0].rec.width, seen ? 16 + 80 : 16);
             }
         }},
        {"a chicken in view ends when the fried eggs' time is out",
         [] {
             struct Chicken {
                 int32_t eggs;
                 bool seen;
                 bool ends;
             } chickens[] = {{100, true, false}, {0, true, true}, {0, false, false}};
             for (const Chicken &c : chickens) {
                 SCOPED_TRACE(::testing::Message() << "eggsT " << c.eggs << (c.seen ? " in view" : " out of view"));
                 yard(56, 30);
                 xweap s = shotat("chickenProj", c.seen ? onscreen() : offscreen(), false);
                 // A large moveT keeps the chicken from ending on its own timer within the two
                 // frames.
                 s.moveT = 1000;
                 projPL = {s};
                 eggsT = c.eggs;
                 WorldTest::frame(2);
                 // Only the case with eggsT at 0 and the chicken in view removes it.
                 EXPECT_EQ(projPL.empty(), c.ends);
             }
             eggsT = 0;
         }},
        {"each of a crate's eight fireworks shows its exhaust one width behind it",
         [] {
             yard(30, 20);
             xtile crate = makeblock(cnt.x + b5, cnt.y);
             crate.nm = "crate";
             crate.img = etc[2];
             crate.firework = true;
             levels[0].etc.push_back(crate);
             // Destroying a crate flagged firework must leave eight fireworks in projPL.
             destroycrate(static_cast<int64_t>(levels[0].etc.size()) - 1);
             levels[0].etc.back().off = true;
             ASSERT_EQ(projPL.size(), 8u);
             // The first firework's exhaust source rectangle is used as the key for finding trail
             // draws in the frame's log.
             const Rectangle exhaust = projPL[0].rec2;
             const std::vector<rltest::TextureDraw> log = drawframe();
             std::vector<rltest::TextureDraw> trails;
             for (const rltest::TextureDraw &d : log)
                 if (samerec(d.source, exhaust)) trails.push_back(d);
             ASSERT_EQ(projPL.size(), 8u);
             ASSERT_EQ(trails.size(), 8u);
             for (size_t k = 0; k < 8; k++) {
                 const xweap &f = projPL[k];
                 const float W = f.rec.width;
                 // Only the sign of the direction is used. A firework moving right and up (dirX >
                 // 0, dirY < 0) draws its trail at (c.x - W, c.y + W).
                 const float sx = f.dirX > 0 ? 1.0f : (f.dirX < 0 ? -1.0f : 0.0f);
                 const float sy = f.dirY > 0 ? 1.0f : (f.dirY < 0 ? -1.0f : 0.0f);
                 const Vector2 c = makecnt(f.rec);
                 EXPECT_FLOAT_EQ(trails[k].dest.x, c.x - sx * W) << k;
                 EXPECT_FLOAT_EQ(trails[k].dest.y, c.y - sy * W) << k;
             }
         }},
        {"the rocket's exhaust follows four steps of travel behind it",
         [] {
             yard(30, 20);
             addenemy(cnt.x + b8, cnt.y + b5, 50);
             addenemy(cnt.x + b8, cnt.y - b5, 50);
             pl.wp1 = weap[0];
             pl.wp1.spec2 = 6;
             // With spec2 at 6 and two enemies in the yard, this call must yield a single shot
             // named rocket.
             makeplProjSpecial(1, 2);
             ASSERT_EQ(projPL.size(), 1u);
             ASSERT_EQ(projPL[0].nm, "rocket");
             for (int f = 0; f < 5; f++) {
                 // The exhaust rectangle is read again before each frame, because the rocket's
                 // rec2 may change from frame to frame.
                 const Rectangle exhaust = projPL[0].rec2;
                 const std::vector<rltest::TextureDraw> log = drawframe();
                 ASSERT_EQ(projPL.size(), 1u);
                 const xweap &r = projPL[0];
                 int trails = 0;
                 for (const rltest::TextureDraw &d : log) {
                     if (!samerec(d.source, exhaust)) continue;
                     trails++;
                     const Vector2 c = makecnt(r.rec);
                     // The trail sits four steps of travel behind the centre. For example, dirX 3
                     // and dirY 0 put it 12 units to the left.
                     EXPECT_NEAR(d.dest.x, c.x - 4 * r.dirX, 1e-3) << "frame " << f;
                     EXPECT_NEAR(d.dest.y, c.y - 4 * r.dirY, 1e-3) << "frame " << f;
                 }
                 EXPECT_EQ(trails, 1) << "frame " << f;
             }
         }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.rule);
        sturdy();
        r.check();
    }
}
