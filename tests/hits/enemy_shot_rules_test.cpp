// The enemy-shot pass kind by kind: who turns back at a wall and how, the
// homing and growing kinds, a shot that strikes while it leaves the
// playfield, and the dodge's message and egg.
#include "support.h"

#include <cmath>
#include <functional>

#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Looks for a message whose text and colour both match, so the same words in another colour do not
// count.
bool said(const std::string &txt, Color col) {
    for (const xmsg &m : msg)
        if (m.txt == txt && ColorIsEqual(m.col, col)) return true;
    return false;
}

// An open room with a wall whose right edge stands at x = cnt.x - b4, the
// hero on the world centre, well clear of it.
void wallroom() {
    Hits::arena();
    // The wall is b wide from cnt.x - b4 - b, so its right edge is cnt.x - b4, and it spans cnt.y
    // - b3 to cnt.y + b3, so a shot at cnt.y meets it mid-height.
    Hits::addwall({cnt.x - b4 - b, cnt.y - b3, b, b6});
}

// A 16 px shot of kind nm just right of that wall, flying into it.
xweap intowall(const std::string &nm, int64_t bounce) {
    // The shot starts 10 px right of that edge and moves left and slightly down, so every kind
    // that turns back must flip both signs, to dirX 4 and dirY -1.
    xweap s = Hits::namedshot(nm, {cnt.x - b4 + 10, cnt.y}, 1);
    s.dirX = -4;
    s.dirY = 1;
    s.bounce = bounce;
    return s;
}

// Adds a solid crate to the current level's etc list and returns the stored element rather than
// the local c, so later checks read the level's own hp.
xtile &addcrate(Rectangle r, int64_t hp) {
    xtile c;
    c.nm = "crate";
    c.solid = true;
    c.hp = hp;
    c.rec = r;
    levels[static_cast<size_t>(levNum)].etc.push_back(c);
    return levels[static_cast<size_t>(levNum)].etc.back();
}

}  // namespace

TEST_F(Hits, EnemyShotsTurnSteerShrinkAndStrikeByTheirKind) {
    struct Row {
        const char *rule;
        std::function<void()> check;
    };
    // Each row names one rule and checks it against the shared globals; the loop below runs them
    // one by one.
    const Row rows[] = {
        {"spinna, bird and green pig shots turn straight back at a wall and fly on at once",
         [] {
             for (const char *nm : {"spinnaProj", "birdProj", "greenpigProj"}) {
                 SCOPED_TRACE(nm);
                 // A fresh room for each kind, so the previous kind's bounce leaves no trace.
                 wallroom();
                 const xweap s = intowall(nm, 1);
                 projEn = {s};
                 upprojEn();
                 ASSERT_EQ(projEn.size(), 1u);
                 EXPECT_EQ(projEn[0].dirX, 4);
                 EXPECT_EQ(projEn[0].dirY, -1);
                 EXPECT_EQ(projEn[0].bounce, 0);
                 // Turning and flying on happen in the same pass: the shot's x grows by the
                 // reversed speed 4 plus delta.
                 EXPECT_FLOAT_EQ(projEn[0].rec.x, s.rec.x + 4 + delta);
                 EXPECT_TRUE(fx.empty()) << "no puff while it bounces";
             }
         }},
        {"a shot of no bouncing kind ends at the wall whatever its bounces",
         [] {
             wallroom();
             // Three bounces do not save a kind that cannot bounce.
             projEn = {intowall("bushProj", 3)};
             upprojEn();
             EXPECT_TRUE(projEn.empty());
         }},
        {"the mushroom boss shot takes new speeds from the boss's speed, against its sign",
         [] {
             // The boss's speed of 6 sets the range: each new speed must lie between 6 / 4 = 1.5
             // and 6.
             boss.spd = 6;
             // The draw's reach, for x and for y after each sign of dirY.
             float lo[3] = {100, 100, 100}, hi[3] = {0, 0, 0};
             for (uint64_t seed = 1; seed <= 300; seed++) {
                 wallroom();
                 seedrand(seed);
                 xweap s = intowall("mushbossProj", 1);
                 s.dirX = -3;
                 // Odd seeds start the shot moving down (+2) and even seeds start it moving up
                 // (-2), so both signs are tried.
                 const float down = seed % 2 ? 2.0f : -2.0f;
                 s.dirY = down;
                 s.spd = 40;  // its own speed plays no part
                 projEn = {s};
                 upprojEn();
                 ASSERT_EQ(projEn.size(), 1u);
                 EXPECT_GT(projEn[0].dirX, 0) << seed;
                 // The new dirY points against the old one: a shot that moved down now moves up.
                 EXPECT_EQ(projEn[0].dirY > 0, down < 0) << seed;
                 const float x = projEn[0].dirX, y = std::fabs(projEn[0].dirY);
                 EXPECT_GE(x, 6.0f / 4) << seed;
                 EXPECT_LE(x, 6.0f) << seed;
                 EXPECT_GE(y, 6.0f / 4) << seed;
                 EXPECT_LE(y, 6.0f) << seed;
                 lo[0] = std::min(lo[0], x);
                 hi[0] = std::max(hi[0], x);
                 // Bin 1 holds the y draws after a downward start and bin 2 those after an upward
                 // start, so each sign's range is checked on its own.
                 const int bin = down > 0 ? 1 : 2;
                 lo[bin] = std::min(lo[bin], y);
                 hi[bin] = std::max(hi[bin], y);
             }
             for (int axis = 0; axis < 3; axis++) {
                 // Below 1.8 and above 5.7, inside 1.5 to 6, shows that the draws spread across
                 // the range rather than landing on one value.
                 EXPECT_LT(lo[axis], 1.8f) << "the draws reach down to a quarter of the boss's speed";
                 EXPECT_GT(hi[axis], 5.7f) << "and up to all of it";
             }
             // The boss's speed is put back so the rows that follow see 0.
             boss.spd = 0;
         }},
        {"the frisbee shot flips each axis on its own coin: a quarter keep their course",
         [] {
             // Bit 0 records a flipped x and bit 1 a flipped y; for example x flipped with y kept
             // lands in slot 1.
             int64_t outcome[4] = {};
             const int n = 800;
             for (int k = 0; k < n; k++) {
                 wallroom();
                 seedrand(static_cast<uint64_t>(k + 1));
                 projEn = {intowall("mrfrisbeeProj", 1)};
                 upprojEn();
                 ASSERT_EQ(projEn.size(), 1u);
                 EXPECT_EQ(projEn[0].bounce, 0);
                 const bool flippedx = projEn[0].dirX > 0, flippedy = projEn[0].dirY < 0;
                 outcome[(flippedx ? 1 : 0) + (flippedy ? 2 : 0)]++;
             }
             // With 800 shots, each outcome must fall between 160 and 240, which is 0.25 ± 0.05 of
             // them.
             for (int o = 0; o < 4; o++) EXPECT_NEAR(static_cast<double>(outcome[o]) / n, 0.25, 0.05) << o;
         }},
        {"a bone turns at two props without moving or wearing the crate, and ends at the third without a puff",
         [] {
             Hits::arena();
             // The crate is b wide and b2 tall around cnt.y; the bone starts 10 px left of it,
             // flying right.
             const Rectangle box{cnt.x + b4, cnt.y - b, b, b2};
             addcrate(box, 3);
             xweap s = Hits::namedshot("bonebull", {box.x - 10, cnt.y}, 1);
             s.dirX = 4;
             s.bounce = 2;
             // Each turn starts again from s facing the crate, so each pass must reverse it, spend
             // one bounce and leave both its x and the crate's hp unchanged.
             for (int turn = 1; turn <= 2; turn++) {
                 projEn = {s};
                 upprojEn();
                 ASSERT_EQ(projEn.size(), 1u) << turn;
                 EXPECT_EQ(projEn[0].dirX, -4) << turn;
                 EXPECT_EQ(projEn[0].bounce, s.bounce - 1) << turn;
                 EXPECT_EQ(projEn[0].rec.x, s.rec.x) << "it waits a pass";
                 EXPECT_EQ(levels[levNum].etc[0].hp, 3);
                 s.bounce--;
             }
             // With no bounces left, the bone is removed and the crate goes from 3 hp to 2.
             projEn = {s};
             upprojEn();
             EXPECT_TRUE(projEn.empty());
             EXPECT_EQ(levels[levNum].etc[0].hp, 2);
             EXPECT_TRUE(fx.empty());
         }},
        {"the pink cart shot steers from its launch point to where the hero stands now",
         [] {
             Hits::arena();
             // enCollisT is held high, as it is after a hit, so the shot's passes never count as a
             // hit.
             pl.enCollisT = 1000;
             xweap s = Hits::namedshot("pinkcartbull", {cnt.x - b2, cnt.y + b2}, 1);
             s.cnt = {cnt.x - b5, cnt.y};  // where it was made
             s.spd = 4;
             projEn = {s};
             // The hero is b5 right of the launch point on the same row, so the whole speed goes
             // to x: dirX 4, dirY 0.
             upprojEn();
             ASSERT_EQ(projEn.size(), 1u);
             EXPECT_FLOAT_EQ(projEn[0].dirX, 4);
             EXPECT_FLOAT_EQ(projEn[0].dirY, 0);
             // The hero b2 left of the launch point and a block below it:
             // the longer axis at full speed, the other in proportion.
             pl.cnt = {cnt.x - b7, cnt.y + b};
             // The hero's rectangles are recomputed after his centre moves.
             upplayerrec();
             upprojEn();
             ASSERT_EQ(projEn.size(), 1u);
             EXPECT_FLOAT_EQ(projEn[0].dirX, -4);
             EXPECT_FLOAT_EQ(projEn[0].dirY, 2);
             // From the launch point the hero is b2 to the left and b down, which gives dirX -4
             // and dirY 4·b/b2 = 2.
             EXPECT_EQ(projEn[0].cnt.x, s.cnt.x) << "the launch point stays";
         }},
        {"the roll-o shot strikes with its middle three quarters",
         [] {
             Hits::arena();
             xweap s = Hits::namedshot("rolloProj", {cnt.x + b4, cnt.y}, 1);
             s.rec = {cnt.x + b4, cnt.y, 40, 40};
             projEn = {s};
             upprojEn();
             ASSERT_EQ(projEn.size(), 1u);
             const Rectangle r = projEn[0].rec, c = projEn[0].crec;
             // For the 40 px shot this means an inset of 5 on each side and a size of 30.
             EXPECT_FLOAT_EQ(c.x, r.x + r.width / 8);
             EXPECT_FLOAT_EQ(c.y, r.y + r.height / 8);
             EXPECT_FLOAT_EQ(c.width, r.width * 0.75f);
             EXPECT_FLOAT_EQ(c.height, r.height * 0.75f);
             // Its corner over the hero's body does not touch him.
             pl.enCollisT = pl.hpT = 0;
             // The shot's rectangle overlaps the hero's body by 2 px at his lower-right corner.
             projEn[0].rec.x = pl.crec.x + pl.crec.width - 2;
             projEn[0].rec.y = pl.crec.y + pl.crec.height - 2;
             projEn[0].rec.width = projEn[0].rec.height = b3;
             projEn[0].crec = {0, 0, 1, 1};  // the pass sets it from rec
             projEn[0].dirX = projEn[0].dirY = 0;
             // Two still passes: the first sets crec from rec, and the second tests the hit with
             // that crec.
             upprojEn();
             upprojEn();
             EXPECT_EQ(pl.enCollisT, 0);
             EXPECT_EQ(pl.hp, 7);
         }},
        {"a shot that strikes the hero as it leaves the playfield still hits",
         [] {
             Hits::arena();
             // The shot lies b4 up and left of the playfield's corner, but its crec is copied from
             // the hero's, so it overlaps him while it is culled.
             xweap s = Hits::namedshot("bushProj", {inRec.x - b4, inRec.y - b4}, 1);
             s.crec = pl.crec;
             projEn = {s};
             upprojEn();
             // The hit still lands: hp goes from 7 to 6 and the grace timer is set to fps.
             EXPECT_EQ(pl.hp, 6);
             EXPECT_EQ(pl.enCollisT, fps);
             EXPECT_TRUE(projEn.empty());
         }},
        {"\"dodged > dexterity\" waits while the message gate runs and then shuts it for a second",
         [] {
             Hits::arena();
             stats.dex = 12;  // every roll dodged
             // A running message gate holds the dodge message back and leaves the gate's timer
             // unchanged.
             msgT = 10;
             projEn = {Hits::namedshot("bushProj", pl.cnt, 1)};
             upprojEn();
             EXPECT_EQ(Hits::countmsg("dodged > dexterity"), 0);
             EXPECT_EQ(msgT, 10);
             msgT = 0;
             // enCollisT is cleared before each shot so that both shots face the dodge roll; the
             // first says the message and shuts the gate, and the second is dodged silently.
             for (int k = 0; k < 2; k++) {
                 pl.enCollisT = 0;
                 projEn = {Hits::namedshot("bushProj", pl.cnt, 1)};
                 upprojEn();
             }
             EXPECT_EQ(Hits::countmsg("dodged > dexterity"), 1);
             EXPECT_TRUE(said("dodged > dexterity", GREEN));
             EXPECT_EQ(msgT, fps);
             EXPECT_EQ(pl.hp, 7);
             stats.dex = 1;
         }},
        {"a bird shot that wins against the dodge roll leaves a small egg and says \"easter egg\", gate or not",
         [] {
             Hits::arena();
             // A low dex lets some rolls fail, and a large hp lets those hits land without ending
             // the run.
             stats.dex = 2;
             pl.hp = 1000;
             bool hit = false;
             for (uint64_t seed = 1; seed < 200 && !hit; seed++) {
                 seedrand(seed);
                 pl.hpT = pl.enCollisT = 0;
                 // The gate runs on every try, so the egg message must come out despite it.
                 msgT = 30;
                 fx.clear();
                 projEn = {Hits::namedshot("birdProj", pl.cnt, 1)};
                 upprojEn();
                 hit = pl.hp < 1000;
                 if (!hit) {
                     // A dodged bird shot leaves no egg.
                     EXPECT_EQ(Hits::countfx("birdegg"), 0);
                 }
             }
             ASSERT_TRUE(hit);
             ASSERT_EQ(Hits::countfx("birdegg"), 1);
             const Rectangle egg = fx.back().rec;
             // The egg is the newest effect: a bq3 square centred on the hero.
             EXPECT_EQ(egg.width, bq3);
             EXPECT_EQ(egg.height, bq3);
             EXPECT_FLOAT_EQ(egg.x + egg.width / 2, pl.cnt.x);
             EXPECT_FLOAT_EQ(egg.y + egg.height / 2, pl.cnt.y);
             EXPECT_EQ(Hits::countmsg("easter egg"), 1);
             EXPECT_TRUE(said("easter egg", YELLOW));
             stats.dex = 1;
         }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.rule);
        // Every row starts from level 1 with no enemies; globals that a row changes beyond that
        // are put back inside the row.
        freshlevel(1);
        noenemies();
        r.check();
    }
}
