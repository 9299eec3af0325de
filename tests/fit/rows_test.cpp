// The layouts mended to fit: the options panel's resolution row, the book of
// unlock things, the hearts and mana row and the camp's camera, each held to
// the screen it is drawn on and, where it fits, to its wide-screen layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/fixture.h"
#include "support/pagetour.h"

namespace {

struct Fit : Game {
    // The texts of one frame.
    static std::vector<rltest::TextDraw> recordframe() {
        rltest::recordTextsAndShapes(true);
        frame();
        std::vector<rltest::TextDraw> texts = rltest::textDraws();
        rltest::recordTextsAndShapes(false);
        return texts;
    }
    // The top copy of a text drawn with shadows: the last one drawn.
    static const rltest::TextDraw *findtext(const std::vector<rltest::TextDraw> &texts, const std::string &t) {
        const rltest::TextDraw *found = nullptr;
        for (const rltest::TextDraw &d : texts)
            if (d.text == t) found = &d;
        return found;
    }
};

}  // namespace

// Every row of both families, on a monitor of each size class that offers
// it: the row starts after its label and ends before its arrows, as large as
// that room allows in whole sizes.
TEST_F(Fit, TheResolutionRowEndsBeforeItsArrowsAtEverySizeClass) {
    const xscreensize monitors[] = {{1280, 800}, {1920, 1080}, {2560, 1600}, {3840, 2160}, {3840, 2400}};
    for (const xscreensize &m : monitors) {
        SCOPED_TRACE(std::to_string(m.w) + "x" + std::to_string(m.h));
        start(m.w, m.h);
        intro = false;
        options = pause_ = true;
        const float X = std::round(optionsRec.x), W = optionsRec.width;
        const float label = X + 32 + static_cast<float>(MeasureText("resolution >>", tx4));
        const float arrows = X + W - 64 - 36;
        for (size_t i = 0; i < reslist.size(); i++) {
            currentres = prevres = static_cast<int64_t>(i);
            const std::vector<rltest::TextDraw> texts = recordframe();
            const rltest::TextDraw *row = findtext(texts, reslist[i]);
            ASSERT_NE(row, nullptr) << reslist[i];
            EXPECT_GT(row->position.x - 3, label) << reslist[i] << ": its shadow reaches the label";
            EXPECT_LT(row->position.x + static_cast<float>(row->width), arrows) << reslist[i];
            if (row->size < tx4) {
                EXPECT_GT(row->position.x + static_cast<float>(MeasureText(reslist[i].c_str(), row->size + tx)),
                          arrows - 8)
                    << reslist[i] << " would fit one size larger";
            }
            // the row's middle stays on the line of its label
            EXPECT_NEAR(row->position.y + static_cast<float>(row->size) / 2, 310 + tx4 / 2, 1) << reslist[i];
        }
        TearDown();
    }
}

// On 16:9 and 16:10 screens the grid is the one the book's own sizes give,
// pixel for pixel; on the narrower 5:4 and 4:3 its pitch shrinks until the
// fourteen columns lie a block inside the screen.
TEST_F(Fit, TheBookKeepsItsWideGridAndNarrowsOnlyWhereItWouldNotFit) {
    for (const xscreensize &z : screensizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        start(z.w, z.h);
        const float W = scrWF32, H = scrHF32;
        const float wide = (H - b2) / 9;
        const bool narrow = z.w * 10 < z.h * 16;
        const float p = narrow ? (W - b2) / 14 : wide;
        const float L = narrow ? b : W / 2 - 7 * wide;
        const float T = (xl || xxl) ? 128.0f : lrg ? 96.0f : 64.0f;
        if (!narrow) {
            EXPECT_LE(14 * wide, W - b2) << "a wide screen that would need the narrow grid";
        }
        for (int64_t k : {int64_t{0}, int64_t{13}, int64_t{14}, crateItmLen - 1}) {
            const Rectangle c = findbookcell(k);
            EXPECT_FLOAT_EQ(c.x, L + static_cast<float>(k % 14) * p) << k;
            EXPECT_FLOAT_EQ(c.y, T + static_cast<float>(k / 14) * p) << k;
            EXPECT_FLOAT_EQ(c.width, p - 12) << k;
            EXPECT_GE(c.x, 0);
            EXPECT_LE(c.x + c.width, W);
            EXPECT_LE(c.y + c.height, H);
        }
        TearDown();
    }
}

// The hover caption and the xp line share the top line: at 16:9 a kind's
// name and a modest xp line keep the book's own text size and places; a long
// name beside a five-digit xp line drops a size, so the two never meet.
TEST_F(Fit, TheBookCaptionsDropASizeOnlyWhenTheyWouldMeet) {
    start(1920, 1080);
    pagetour::showbook();
    const Rectangle c = findbookcell(0);
    pagetour::pointat({c.x + c.width / 2, c.y + c.height / 2});
    pl.xp = 150;
    frame(2);
    std::vector<rltest::TextDraw> texts = recordframe();
    const rltest::TextDraw *xp = findtext(texts, "150xp to spend + cook book");
    ASSERT_NE(xp, nullptr);
    EXPECT_EQ(xp->size, tx4);
    const float R = scrWF32 / 2 + 7 * (scrHF32 - b2) / 9;
    EXPECT_EQ(xp->position.x, static_cast<float>(static_cast<int>(R - 12) - MeasureText(xp->text.c_str(), tx4) - 88));
    const rltest::TextDraw *name = nullptr;
    for (const rltest::TextDraw &d : texts)
        if (d.position.y == 20 && d.color.r == 255 && d.color.g == 255 && d.text != xp->text) name = &d;
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->size, tx4);
    EXPECT_EQ(name->position.x, static_cast<float>(static_cast<int>(scrWF32 / 2 - 7 * (scrHF32 - b2) / 9)));

    pl.xp = 99999;
    pagetour::showbook();  // the longest name under the cursor
    frame(2);
    texts = recordframe();
    xp = findtext(texts, "99999xp to spend + cook book");
    ASSERT_NE(xp, nullptr);
    EXPECT_LT(xp->size, tx4);
    float captionEnd = 0;
    for (const rltest::TextDraw &d : texts)
        if (d.position.y == 20 && d.text != xp->text) captionEnd = std::max(captionEnd, d.position.x + d.width);
    EXPECT_GT(captionEnd, 0);
    EXPECT_LT(captionEnd, xp->position.x - 3);
}

// A strong hero's hearts and mana at the Part's size would run into the
// quick slots and the weapon slots on a narrow screen: the cells shrink to
// the room between them. Where they fit they keep their size.
TEST_F(Fit, TheHeartsRowKeepsBetweenTheSlots) {
    for (const xscreensize &z : screensizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        start(z.w, z.h);
        pagetour::showhud();
        pl.hpmax = 12;
        pl.manamax = 8;
        shrimpnum = 2;
        rltest::recordTextureDraws(true);
        frame();
        const xspan gap = findslotsgap();
        float lo = scrWF32, hi = 0, side = 0;
        for (const rltest::TextureDraw &d : rltest::textureDraws()) {
            const bool cell = (d.source.x == etc[32].x && d.source.y == etc[32].y) ||
                              (d.source.x == etc[83].x && d.source.y == etc[83].y) ||
                              (d.source.x == etc[57].x && d.source.y == etc[57].y);
            if (!cell || d.inCamera) continue;
            lo = std::min(lo, d.dest.x);
            hi = std::max(hi, d.dest.x + d.dest.width);
            side = d.dest.width;
        }
        rltest::recordTextureDraws(false);
        EXPECT_GT(lo, gap.lo);
        EXPECT_LT(hi, gap.hi);
        const float D = byclass(32, 44, 64, 128);
        if (z.w * 9 == z.h * 16) {
            EXPECT_EQ(side, D) << "a 16:9 screen has room for 22 cells";
        }
        if (z.w * 10 < z.h * 16) {
            EXPECT_LT(side, D);
        }
        EXPECT_GE(side, D / 2);
        TearDown();
    }
}

// The camp fills the screen's height on 16:9 and 16:10 screens, as its own
// layout expects; on a narrower screen it fits the width, so every
// structure along its sides shows.
TEST_F(Fit, TheCampFitsTheWidthOfNarrowScreens) {
    for (const xscreensize &z : screensizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        start(z.w, z.h);
        const float fill = (scrHF32 - 720) / 720 + 1;
        if (z.w * 10 >= z.h * 16) {
            EXPECT_FLOAT_EQ(camBase.zoom, fill);
        } else {
            EXPECT_FLOAT_EQ(camBase.zoom, scrWF32 / 1280);
            const Vector2 a = GetWorldToScreen2D({baseBordRec.x, baseBordRec.y}, camBase);
            const Vector2 e = GetWorldToScreen2D({baseBordRec.x + baseBordRec.width, baseBordRec.y}, camBase);
            EXPECT_GE(a.x, -0.5f);
            EXPECT_LE(e.x, scrWF32 + 0.5f);
        }
        TearDown();
    }
}

// The minimap of a level whose rooms reach the playfield's four corners lies
// inside every screen; only the 4:3 one needs it moved.
TEST_F(Fit, TheMinimapKeepsInsideTheScreen) {
    for (const xscreensize &z : screensizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        start(z.w, z.h);
        pagetour::inlevel();
        const float s = 4 * b;
        const Rectangle P = inRec;
        levels[0].recs = {{P.x, P.y, s, s},
                          {P.x + P.width - s, P.y, s, s},
                          {P.x, P.y + P.height - s, s, s},
                          {P.x + P.width - s, P.y + P.height - s, s, s}};
        rltest::recordTextsAndShapes(true);
        frame();
        int rooms = 0;
        for (const rltest::ShapeDraw &d : rltest::shapeDraws()) {
            if (!d.inCamera || d.camera.zoom != camMap.zoom) continue;
            rooms++;
            const Rectangle r = rltest::screenBounds(d);
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.width, scrWF32);
            EXPECT_LE(r.y + r.height, scrHF32);
        }
        rltest::recordTextsAndShapes(false);
        EXPECT_EQ(rooms, 8);  // each room filled and outlined
        TearDown();
    }
}
