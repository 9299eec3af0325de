// Shared by the content tests: the start-up built once for the whole binary,
// and exact comparisons of the games-library value types.
#pragma once

#include "raylib.h"

inline bool sameRec(Rectangle a, Rectangle b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool sameV2(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
inline bool sameCol(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The screen the start-up runs on in these tests.
inline constexpr int testScrW = 1280;
inline constexpr int testScrH = 720;
