// Where the game's screen shows in what a window or a monitor has, and the
// checks that it shows there whole: corner marks drawn last on the screen
// must land on the corners of the picture, with black bars around it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "raylib.h"

// Where a screen shows: its scale and its rectangle in the pixels looked at.
struct xshown {
    float scale;
    int x, y, w, h;
};

// A w x h screen in an area of aw x ah pixels at (ax, ay): the largest
// rectangle of its shape, centred.
inline xshown findshownin(int w, int h, int ax, int ay, int aw, int ah) {
    const float s = std::min(static_cast<float>(aw) / w, static_cast<float>(ah) / h);
    const int pw = std::min(aw, static_cast<int>(std::lround(w * s)));
    const int ph = std::min(ah, static_cast<int>(std::lround(h * s)));
    return {s, ax + (aw - pw) / 2, ay + (ah - ph) / 2, pw, ph};
}

// A w x h RGBA picture of what shows, top row first.
struct xshot {
    std::vector<unsigned char> px;
    int w = 0, h = 0;
    const unsigned char *at(int x, int y) const { return &px[(static_cast<size_t>(y) * w + x) * 4]; }
    bool is(int x, int y, Color c) const {
        const unsigned char *p = at(x, y);
        return std::abs(p[0] - c.r) < 8 && std::abs(p[1] - c.g) < 8 && std::abs(p[2] - c.b) < 8;
    }
    bool dark(int x, int y) const {
        const unsigned char *p = at(x, y);
        return p[0] + p[1] + p[2] < 12;
    }
};

inline void expectnear(Vector2 got, Vector2 want, float by) {
    EXPECT_NEAR(got.x, want.x, by);
    EXPECT_NEAR(got.y, want.y, by);
}

// Two squares of eight screen pixels in the screen's corners, drawn last.
inline void drawcorners() {
    DrawRectangle(0, 0, 8, 8, GREEN);
    DrawRectangle(GetScreenWidth() - 8, GetScreenHeight() - 8, 8, 8, MAGENTA);
}

// The corners of the screen show on the corners of `p`, and `shot` is black
// around it within `area` (all of the shot when it has no size).
inline void checkshown(const xshot &shot, const xshown &p, xshown area = {}) {
    if (area.w <= 0 || area.h <= 0) area = {1, 0, 0, shot.w, shot.h};
    if (p.x < 0 || p.y < 0 || shot.w < p.x + p.w || shot.h < p.y + p.h) {
        ADD_FAILURE() << "the picture at " << p.x << "," << p.y << " " << p.w << "x" << p.h << " is not all within "
                      << shot.w << "x" << shot.h;
        return;
    }
    EXPECT_TRUE(shot.is(p.x, p.y, GREEN)) << "top-left corner";
    EXPECT_TRUE(shot.is(p.x + p.w - 1, p.y + p.h - 1, MAGENTA)) << "bottom-right corner";
    // Each marker is eight screen pixels, scaled.
    const int side = static_cast<int>(8 * p.scale);
    EXPECT_TRUE(shot.is(p.x + side - 2, p.y + side - 2, GREEN));
    EXPECT_FALSE(shot.is(p.x + side + 2, p.y + side + 2, GREEN));
    EXPECT_TRUE(shot.is(p.x + p.w - side + 1, p.y + p.h - side + 1, MAGENTA));
    EXPECT_FALSE(shot.is(p.x + p.w - side - 3, p.y + p.h - side - 3, MAGENTA));
    long lit = 0;
    for (int y = std::max(0, area.y); y < std::min(shot.h, area.y + area.h); y += 3)
        for (int x = std::max(0, area.x); x < std::min(shot.w, area.x + area.w); x += 3)
            if (x < p.x || x >= p.x + p.w || y < p.y || y >= p.y + p.h) lit += !shot.dark(x, y);
    EXPECT_EQ(lit, 0) << "pixels lit in the bars";
}
