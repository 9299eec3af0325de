// The library behaviour the game relies on, checked through the headless
// backend (the same common code serves the real one).
#include <gtest/gtest.h>

#include <cmath>

#include "raylib.h"
#include "rl_test.h"

TEST(Collision, RectanglesOverlapStrictly) {
    Rectangle a{0, 0, 10, 10};
    struct Case {
        Rectangle b;
        bool hit;
    } cases[] = {
        {{10, 0, 10, 10}, false},   // touching right edge
        {{0, 10, 10, 10}, false},   // touching bottom edge
        {{-10, 0, 10, 10}, false},  // touching left edge
        {{9.5f, 9.5f, 5, 5}, true},
        {{2, 2, 1, 1}, true},        // inside
        {{-5, -5, 20, 20}, true},    // around
        {{3, 3, 0, 0}, true},        // a zero-size rectangle inside still overlaps
    };
    for (const Case &c : cases) EXPECT_EQ(CheckCollisionRecs(a, c.b), c.hit) << c.b.x << "," << c.b.y;
}

TEST(Collision, PointInRectangleIncludesTopLeftOnly) {
    Rectangle r{0, 0, 10, 10};
    EXPECT_TRUE(CheckCollisionPointRec({0, 0}, r));
    EXPECT_TRUE(CheckCollisionPointRec({9.99f, 9.99f}, r));
    EXPECT_FALSE(CheckCollisionPointRec({10, 5}, r));
    EXPECT_FALSE(CheckCollisionPointRec({5, 10}, r));
    EXPECT_FALSE(CheckCollisionPointRec({-0.01f, 5}, r));
}

TEST(Collision, CirclesAndCircleRectangle) {
    EXPECT_TRUE(CheckCollisionCircles({0, 0}, 5, {10, 0}, 5));  // touching counts
    EXPECT_FALSE(CheckCollisionCircles({0, 0}, 5, {10.01f, 0}, 5));
    EXPECT_TRUE(CheckCollisionPointCircle({3, 4}, {0, 0}, 5));
    EXPECT_FALSE(CheckCollisionPointCircle({3, 4.1f}, {0, 0}, 5));
    Rectangle r{0, 0, 10, 10};
    EXPECT_TRUE(CheckCollisionCircleRec({15, 5}, 5, r));
    EXPECT_FALSE(CheckCollisionCircleRec({15.1f, 5}, 5, r));
    EXPECT_FALSE(CheckCollisionCircleRec({14, 14}, 5, r));  // off the corner
    EXPECT_TRUE(CheckCollisionCircleRec({13, 13}, 5, r));
    Rectangle c = GetCollisionRec({0, 0, 10, 10}, {5, 6, 10, 10});
    EXPECT_FLOAT_EQ(c.x, 5);
    EXPECT_FLOAT_EQ(c.y, 6);
    EXPECT_FLOAT_EQ(c.width, 5);
    EXPECT_FLOAT_EQ(c.height, 4);
    Rectangle none = GetCollisionRec({0, 0, 10, 10}, {10, 0, 10, 10});
    EXPECT_EQ(none.width, 0);
}

TEST(Colour, FadeClampsAndScalesAlpha) {
    EXPECT_EQ(Fade(RED, 0.7f).a, 178);  // 255 * 0.7 truncated
    EXPECT_EQ(Fade(RED, 1.5f).a, 255);
    EXPECT_EQ(Fade(RED, -1.0f).a, 0);
    EXPECT_EQ(Fade(RED, 0.5f).r, RED.r);
    EXPECT_EQ(ColorAlpha(BLUE, 0.5f).a, 127);
}

TEST(Colour, NamedColoursHaveTheLibraryValues) {
    EXPECT_TRUE(ColorIsEqual(RAYWHITE, Color{245, 245, 245, 255}));
    EXPECT_TRUE(ColorIsEqual(DARKGREEN, Color{0, 117, 44, 255}));
    EXPECT_TRUE(ColorIsEqual(GOLD, Color{255, 203, 0, 255}));
    EXPECT_TRUE(ColorIsEqual(BLANK, Color{0, 0, 0, 0}));
}

TEST(Camera, WorldAndScreenAreInverse) {
    Camera2D cam{{960, 540}, {100, -50}, 0, 2.0f};
    Vector2 s = GetWorldToScreen2D({100, -50}, cam);
    EXPECT_FLOAT_EQ(s.x, 960);
    EXPECT_FLOAT_EQ(s.y, 540);
    s = GetWorldToScreen2D({110, -50}, cam);
    EXPECT_FLOAT_EQ(s.x, 980);
    cam.rotation = 90;
    s = GetWorldToScreen2D({110, -50}, cam);  // +x turns to +y (clockwise on screen)
    EXPECT_NEAR(s.x, 960, 1e-3);
    EXPECT_NEAR(s.y, 560, 1e-3);
    Vector2 w = GetScreenToWorld2D(s, cam);
    EXPECT_NEAR(w.x, 110, 1e-3);
    EXPECT_NEAR(w.y, -50, 1e-3);
}

TEST(Text, MeasuresWithSpacingOfOneTenth) {
    int one = MeasureText("A", 10);
    EXPECT_GE(one, 4);
    EXPECT_LE(one, 6);
    EXPECT_EQ(MeasureText("AA", 10), 2 * one + 1);
    EXPECT_EQ(MeasureText("AA", 20), 4 * one + 2);
    EXPECT_EQ(MeasureText("A", 5), one);  // sizes below 10 measure as 10
    EXPECT_LT(MeasureText("i", 10), MeasureText("m", 10));
    EXPECT_EQ(MeasureText("AA\nA", 10), MeasureText("AA", 10));
    // the widths stay close to the library's default font: a typical line
    int w = MeasureText("Mr Pockleby Dungeon Adventure", 20);
    EXPECT_GT(w, 250);
    EXPECT_LT(w, 340);
}

TEST(Text, MeasuresEmptyAndManyLinesAsTheLibrary) {
    // No character: minus one spacing, which the game's banners are sized with.
    EXPECT_EQ(MeasureText("", 10), -1);
    EXPECT_EQ(MeasureText("", 20), -2);
    EXPECT_EQ(MeasureText("", 5), -1);
    EXPECT_EQ(MeasureText("\n", 30), -3);
    EXPECT_EQ(MeasureText(nullptr, 10), 0);
    // The widest line's glyphs and the most characters on any line count
    // apart, even when they come from different lines.
    const int i = MeasureText("i", 10), m = MeasureText("m", 10);
    ASSERT_GT(2 * m, 4 * i);
    EXPECT_EQ(MeasureText("iiii\nmm", 10), 2 * m + 3);
    EXPECT_EQ(MeasureText("mm\niiii", 20), 2 * (2 * m) + 3 * 2);
    EXPECT_EQ(MeasureText("m\n", 10), m);
}
