// Friendly shots by their own flight rules: when a bee turns, the fart
// fire's smaller body, and the size of the chicken's egg.
#include <cmath>
#include <functional>

#include "shell/imgs.h"
#include "shell/util.h"
#include "shots.h"

namespace {

// Compares all four fields exactly, with no tolerance.
bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

}  // namespace

// Each row is one rule run as a lambda. The loop below gives every row a fresh 1000-by-1000 arena
// with the hero far outside it.
TEST_F(Shots, FriendlyShotsTurnShrinkAndLayByTheirRules) {
    struct Row {
        const char *rule;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"a bee turns when its count-down reaches exactly 0, then every half second",
         [] {
             xweap bee = makeshot("beeProj", {490, 490, 20, 20}, 1, 0.5f);
             bee.spd = 2;
             // The count-down starts at 3, so the first turn falls on pass 3 and is reset to fps /
             // 2. With fps at 60, the turns come on passes 3, 33 and 63, three within the 3 + fps
             // passes.
             bee.moveT = 3;
             projPL = {bee};
             int turns = 0;
             float dx = bee.dirX, dy = bee.dirY;
             for (int pass = 1; pass <= 3 + fps; pass++) {
                 upprojPL();
                 ASSERT_EQ(projPL.size(), 1u);
                 const bool turned = projPL[0].dirX != dx || projPL[0].dirY != dy;
                 dx = projPL[0].dirX;
                 dy = projPL[0].dirY;
                 const bool due = pass == 3 || pass == 3 + fps / 2 || pass == 3 + fps;
                 EXPECT_EQ(turned, due) << "pass " << pass;
                 if (due) {
                     EXPECT_EQ(projPL[0].moveT, fps / 2) << "pass " << pass;
                 }
                 turns += turned;
                 // After any turn, neither component of the direction may exceed the bee's speed
                 // of 2.
                 EXPECT_LE(std::fabs(dx), 2);
                 EXPECT_LE(std::fabs(dy), 2);
             }
             EXPECT_EQ(turns, 3);
         }},
        {"fart fire strikes with its rectangle less an eighth of a block on every side",
         [] {
             projPL = {makeshot("fartfire", {500, 500, 32, 32}, 3, -2)};
             upprojPL();
             ASSERT_EQ(projPL.size(), 1u);
             const Rectangle r = projPL[0].rec;
             // The collision rectangle is inset by b / 8 on each side, so each dimension shrinks
             // by b / 4.
             EXPECT_TRUE(same(projPL[0].crec, {r.x + b / 8, r.y + b / 8, r.width - b / 4, r.height - b / 4}));
             // A plain shot strikes with all of it.
             projPL = {makeshot("emoji", {500, 500, 32, 32}, 3, -2)};
             upprojPL();
             EXPECT_TRUE(same(projPL[0].crec, projPL[0].rec));
         }},
        {"the chicken's egg is its rectangle less a quarter block on every side",
         [] {
             xweap chicken = makeshot("chickenProj", {500, 500, 48, 48}, 0, 0);
             // With a count-down of 1, a single pass lays the egg into fx.
             chicken.moveT = 1;
             projPL = {chicken};
             upprojPL();
             ASSERT_EQ(fx.size(), 1u);
             EXPECT_EQ(fx[0].nm, "chickenEgg");
             // The egg is inset by b / 4 on every side, lasts fps * 3 and is drawn below.
             EXPECT_TRUE(same(fx[0].rec, {500 + b / 4, 500 + b / 4, 48 - b / 2, 48 - b / 2}));
             EXPECT_EQ(fx[0].T, fps * 3);
             EXPECT_TRUE(fx[0].below);
         }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.rule);
        arena({0, 0, 1000, 1000});
        // The hero is placed at (5000, 5000), outside the arena, so he stays clear of the shots
        // under test.
        pl.cnt = {5000, 5000};
        upplayerrec();
        r.check();
    }
}
