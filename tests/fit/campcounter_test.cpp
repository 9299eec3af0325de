// The camp's screen-space texts against the black bands a fitted camp leaves
// around its picture: above and below it on 5:4 and 4:3 screens, left and
// right of it on 21:9 ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/fixture.h"
#include "support/pagetour.h"

namespace {

bool dark(Color c) { return c.a >= 128 && c.r + c.g + c.b < 3 * 96; }

// Whether a rectangle lies within another, give or take rounding.
bool within(Rectangle r, Rectangle outer) {
    constexpr float slack = 0.5f;
    return r.x >= outer.x - slack && r.y >= outer.y - slack && r.x + r.width <= outer.x + outer.width + slack &&
           r.y + r.height <= outer.y + outer.height + slack;
}

struct CampBands : Game {};

}  // namespace

// On 16:9 and 16:10 the camp fills the screen and the scrap counter stands
// in its corner, its number in black. Where the camp fits the width of a
// narrower screen or the height of a wider one, the bands beside it are
// black: no text drawn dark may lie there (a dark shadow under a lighter
// copy of itself is no text of its own), and the counter's number stays on
// the camp's picture.
TEST_F(CampBands, DarkTextsKeepToTheCampsPictureOnEveryScreen) {
    std::vector<xscreensize> sizes = screensizes;
    sizes.push_back({3440, 1440});
    sizes.push_back({2560, 1080});
    for (const xscreensize &z : sizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        start(z.w, z.h);
        pagetour::showcamp();
        pagetour::run(kPageFrames);
        // The frame's own count: the update after the draw zeroes scrapNum.
        int64_t scrap = 0;
        for (const std::vector<xitm> *list : {&pl.invn, &storeItm})
            for (const xitm &it : *list) scrap += it.nm == "scrap" ? it.numof : 0;
        ASSERT_GT(scrap, 0);
        rltest::recordTextsAndShapes(true);
        runFrame();
        const std::vector<rltest::TextDraw> texts = rltest::textDraws();
        rltest::recordTextsAndShapes(false);

        const Vector2 a = GetWorldToScreen2D({baseBordRec.x, baseBordRec.y}, camBase);
        const Vector2 e =
            GetWorldToScreen2D({baseBordRec.x + baseBordRec.width, baseBordRec.y + baseBordRec.height}, camBase);
        const Rectangle picture{a.x, a.y, e.x - a.x, e.y - a.y};
        ASSERT_EQ(a.y < 0.5f, z.w * 10 >= z.h * 16) << "the camp fills the height where it is wide enough";
        ASSERT_EQ(a.x < 0.5f, z.w * 9 <= z.h * 16) << "and the width where it is narrow enough";
        const bool fills = a.x < 0.5f && a.y < 0.5f;

        const std::string count = std::to_string(scrap);
        const rltest::TextDraw *counter = nullptr;
        for (const rltest::TextDraw &t : texts)
            if (t.text == count && !t.inCamera) counter = &t;
        ASSERT_NE(counter, nullptr);
        if (fills) {
            const float side = med ? bq3 : xxl ? b2 : bq + b;
            const int size = med ? tx2 : xxl ? tx8 : tx4;
            EXPECT_EQ(counter->position.x, static_cast<float>(static_cast<int>(4 + side) + size / 3));
            EXPECT_EQ(counter->position.y, 6);
            EXPECT_EQ(counter->size, size);
            EXPECT_TRUE(counter->color.r == 0 && counter->color.g == 0 && counter->color.b == 0);
        }

        for (size_t k = 0; k < texts.size(); k++) {
            const rltest::TextDraw &t = texts[k];
            if (!dark(t.color) || t.text.empty()) continue;
            bool shadow = false;
            for (size_t m = k + 1; m < texts.size(); m++) shadow |= texts[m].text == t.text && !dark(texts[m].color);
            if (shadow) continue;
            const Rectangle r = rltest::screenBounds(t);
            EXPECT_TRUE(within(r, picture)) << "\"" << t.text << "\" drawn dark at (" << r.x << ", " << r.y
                                            << ") off the camp's picture, which begins at (" << picture.x << ", "
                                            << picture.y << ")";
        }
        TearDown();
    }
}
