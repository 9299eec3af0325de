// Pictures that the game turns by a rule: the rocket is turned by its flight
// angle plus 90 degrees, so its picture must point up for it to fly nose
// first with its exhaust behind its tail.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "raylib.h"
#include "shell/imgs.h"

TEST(AtlasFacing, TheRocketIsPaintedNoseUp) {
    Image atlas = LoadImage("img/imgs.png");
    ASSERT_NE(atlas.data, nullptr);
    const Rectangle r = etc[211];
    const auto *px = static_cast<const uint8_t *>(atlas.data);
    // Opaque pixels of each row: how wide the picture is there.
    int top = -1, bottom = -1, left = 1 << 30, right = -1;
    std::vector<int> span;
    for (int y = int(r.y); y < int(r.y + r.height); ++y) {
        int lo = 1 << 30, hi = -1;
        for (int x = int(r.x); x < int(r.x + r.width); ++x)
            if (px[(size_t(y) * atlas.width + x) * 4 + 3] > 0) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
        span.push_back(hi < 0 ? 0 : hi - lo + 1);
        if (hi < 0) continue;
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, lo);
        right = std::max(right, hi);
    }
    ASSERT_GE(top, 0);
    EXPECT_GT(bottom - top, right - left) << "long along the vertical";
    // The nose at the top is narrower than the fins at the tail.
    const int first = top - int(r.y), last = bottom - int(r.y);
    EXPECT_LT(span[static_cast<size_t>(first)], span[static_cast<size_t>(last)]);
    UnloadImage(atlas);
}
