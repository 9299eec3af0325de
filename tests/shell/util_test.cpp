/*
 * Checks the shell's random, geometry, message and colour helpers, mostly by replaying the
 * primitive draws seedrand, randBelow and randUnit. Each random test reseeds so that a helper's
 * result can be compared with the exact draws it must have made, and with the draw that comes
 * right after it. A table of colour families drives one loop that checks channel order, exact
 * ranges and that no extra draw is taken. The other tests pin edge cases: empty or reversed
 * ranges, the coin threshold, angle quadrants and the wrap to 360.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "shell/util.h"

namespace {

// Draw-for-draw replays of a helper against the primitive draws.
struct Family {
    const char *name;
    std::function<Color()> fn;
    int lo[3], count[3];  // count 0: the channel is fixed at lo and not drawn
};

// Per channel r, g, b: the lowest value and how many values follow it. For example, ranGreen's
// green is 140 plus a draw below 116, so 140..255, while ranOrange's red has count 0 and stays at
// 255.
const Family kFamilies[] = {
    {"ranCol", ranCol, {0, 0, 0}, {256, 256, 256}},
    {"ranGreen", ranGreen, {0, 140, 0}, {60, 116, 60}},
    {"ranRed", ranRed, {140, 0, 0}, {116, 60, 60}},
    {"ranPink", ranPink, {200, 10, 130}, {56, 100, 50}},
    {"ranBlue", ranBlue, {0, 0, 140}, {180, 180, 116}},
    {"ranCyan", ranCyan, {0, 200, 150}, {120, 56, 106}},
    {"ranYellow", ranYellow, {245, 200, 0}, {11, 56, 100}},
    {"ranOrange", ranOrange, {255, 70, 0}, {0, 100, 50}},
    {"ranBrown", ranBrown, {100, 50, 30}, {50, 70, 60}},
    {"ranGrey", ranGrey, {170, 170, 170}, {50, 50, 50}},
};

}  // namespace

// For each family and each of 3000 seeds, the helper's colour is replayed draw by draw in r, g, b
// order, and then the helper is run again to check where the stream stands afterwards.
TEST(Random, ColourFamiliesDrawTheirChannelsInOrderAndCoverTheirRanges) {
    for (const Family &f : kFamilies) {
        SCOPED_TRACE(f.name);
        int minc[3] = {255, 255, 255}, maxc[3] = {0, 0, 0};
        for (int i = 0; i < 3000; i++) {
            seedrand(1000 + i);
            const Color c = f.fn();
            const int got[3] = {c.r, c.g, c.b};
            seedrand(1000 + i);
            for (int ch = 0; ch < 3; ch++) {
                // A channel with count 0 takes no draw, so the replay must skip randBelow for it,
                // or the later channels would shift by one draw.
                const int want = f.lo[ch] + (f.count[ch] ? static_cast<int>(randBelow(f.count[ch])) : 0);
                ASSERT_EQ(got[ch], want);
                minc[ch] = std::min(minc[ch], got[ch]);
                maxc[ch] = std::max(maxc[ch], got[ch]);
            }
            ASSERT_EQ(c.a, 255);
            // the next draw continues right after the helper's own
            const int64_t after = randBelow(1000000);
            // Reseeding and rerunning leaves the stream just past the helper's own draws. If it
            // drew more or fewer times than the replay, this draw would differ from `after`.
            seedrand(1000 + i);
            f.fn();
            ASSERT_EQ(randBelow(1000000), after);
        }
        // 3000 draws must reach both ends of every range. For a fixed channel, max(count, 1) - 1
        // is 0, so its lowest and highest values both equal lo.
        for (int ch = 0; ch < 3; ch++) {
            EXPECT_EQ(minc[ch], f.lo[ch]);
            EXPECT_EQ(maxc[ch], f.lo[ch] + std::max(f.count[ch], 1) - 1);
        }
    }
}

// rInt's upper bound is exclusive, so rInt(5, 6) and rI32(9, 10) can only give their lower bound.
TEST(Random, IntegerRollsStayInTheirRanges) {
    seedrand(7);
    std::set<int64_t> r6, r12, ri;
    for (int i = 0; i < 20000; i++) {
        r6.insert(roll6());
        r12.insert(roll12());
        ri.insert(rInt(-3, 2));
        ASSERT_EQ(rInt(5, 6), 5);
        ASSERT_EQ(rI32(9, 10), 9);
    }
    EXPECT_EQ(r6, (std::set<int64_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(*r12.begin(), 1);
    EXPECT_EQ(*r12.rbegin(), 12);
    EXPECT_EQ(r12.size(), 12u);
    EXPECT_EQ(ri, (std::set<int64_t>{-3, -2, -1, 0, 1}));  // never max
}

// Equal or reversed bounds return the first argument, so {9, 2} gives 9, and they take no draw:
// the next randBelow after reseeding is unchanged.
TEST(Random, EmptyOrReversedIntegerRangesGiveTheLowerBoundWithoutADraw) {
    for (auto range : {std::pair<int64_t, int64_t>{4, 4}, {9, 2}, {0, -1}}) {
        seedrand(3);
        EXPECT_EQ(rInt(range.first, range.second), range.first);
        EXPECT_EQ(rI32(range.first, range.second), range.first);
        const int64_t next = randBelow(1000);
        seedrand(3);
        EXPECT_EQ(randBelow(1000), next);
    }
}

// rF32 takes its bounds in either order, so rF32(5, 2) stays within [2, 5], and equal bounds give
// that value.
TEST(Random, RealRangesIncludingReversedAndEmpty) {
    seedrand(11);
    EXPECT_EQ(rF32(2, 2), 2);
    float lo = 10, hi = -10;
    for (int i = 0; i < 10000; i++) {
        const float v = rF32(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LE(v, 5);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 2.01f);
    EXPECT_GT(hi, 4.99f);
    // one real draw, worked in double: min + u * (max - min)
    seedrand(12);
    const double u = randUnit();
    seedrand(12);
    // For example, u = 0.25 gives -16 + 0.25 * 32 = -8.
    EXPECT_EQ(rF32(-16, 16), static_cast<float>(-16.0 + u * 32.0));
}

// flipcoin is one randBelow(100001) draw that counts as true above 50000. That is 50000 of the
// 100001 outcomes, and 200000 flips check the balance to within 1%.
TEST(Random, CoinComesUpTrueForTheUpperHalfOfOneHundredThousandAndOne) {
    for (int s = 0; s < 500; s++) {
        seedrand(s);
        const bool coin = flipcoin();
        seedrand(s);
        ASSERT_EQ(coin, randBelow(100001) > 50000);
    }
    seedrand(99);
    int heads = 0;
    for (int i = 0; i < 200000; i++) heads += flipcoin();
    EXPECT_NEAR(heads / 200000.0, 0.5, 0.01);
}

TEST(Random, SameSeedSameGame) {
    seedrand(42);
    const int64_t a = randBelow(1 << 30);
    const double ua = randUnit();
    seedrand(42);
    EXPECT_EQ(randBelow(1 << 30), a);
    EXPECT_EQ(randUnit(), ua);
    seedrand(43);
    EXPECT_NE(randBelow(1 << 30), a);
}

// Angles are in degrees from +x toward +y, and equal points give 0.
TEST(Geometry, AnglesCentresAndDifferences) {
    EXPECT_EQ(angl2points({0, 0}, {10, 0}), 0);
    EXPECT_EQ(angl2points({0, 0}, {0, 10}), 90);
    EXPECT_EQ(angl2points({0, 0}, {-10, 0}), 180);
    EXPECT_EQ(angl2points({0, 0}, {0, -10}), 270);
    EXPECT_EQ(angl2points({3, 3}, {3, 3}), 0);
    EXPECT_NEAR(angl2points({5, 5}, {6, 6}), 45, 1e-5);
    // a hair below the X axis rounds up to exactly 360 in single precision
    EXPECT_EQ(angl2points({0, 0}, {1e6f, -1e-6f}), 360.0f);
    EXPECT_EQ(absdiff(-3, 2), 5);
    EXPECT_EQ(absdiff(-3, -5), 2);
    EXPECT_EQ(absdiff(4, 4), 0);
    EXPECT_EQ(getabs(-2.5f), 2.5f);
    // makecnt of {x, y, w, h} is the centre: 10 + 30/2 = 25 and 20 + 40/2 = 40.
    const Vector2 c = makecnt({10, 20, 30, 40});
    EXPECT_EQ(c.x, 25);
    EXPECT_EQ(c.y, 40);
}

TEST(Messages, AdmsgAppendsInOrder) {
    msg.clear();
    admsg("damp...", BLUE);
    admsg("bye bye", YELLOW);
    ASSERT_EQ(msg.size(), 2u);
    EXPECT_EQ(msg[1].txt, "bye bye");
    EXPECT_EQ(msg[0].col.b, BLUE.b);
}

// 0.7 * 255 is 178.5, which is stored as 178.
TEST(Colour, ShadowIsBlackAtSevenTenths) {
    const Color c = shcol();
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.a, 178);
}
