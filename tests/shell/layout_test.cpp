/*
 * Starts the real game at chosen monitor sizes and checks what start-up derives from them: the
 * resolution lists and their starting entry, scan-line spacing and count, the layout rectangles,
 * the menu particles and the pets. Every case runs a full start-up through the fixture and tears
 * it down before the next, so each starts fresh. The last test reseeds the shared random stream
 * and replays its draws, which pins the exact order in which the particle builders take values.
 */
#include <cmath>

#include "camp/camp.h"
#include "enemies/enemies.h"
#include "fixture.h"

namespace {

// One monitor size, the aspect flags it should set, the list the options should offer and the
// index of the entry it starts on.
struct ResCase {
    int w, h;
    bool a169, a1610;
    std::vector<std::string> list;
    int64_t current;
};

}  // namespace

TEST_F(Game, ResolutionListsMatchTheMonitor) {
    const std::vector<std::string> all169 = {"1280 x 720",  "1366 x 768",  "1600 x 900", "1760 x 990",
                                             "1920 x 1080", "2560 x 1440", "3840 x 2160"};
    const std::vector<std::string> all1610 = {"1280 x 800",  "1440 x 900",  "1680 x 1050",
                                              "1920 x 1200", "2560 x 1600", "3840 x 2400"};
    // The first n entries of a list; n must not exceed its size.
    const auto upto = [](const std::vector<std::string> &list, size_t n) {
        return std::vector<std::string>(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    };
    std::vector<ResCase> cases;
    // a monitor of a listed size: that list up to its own row, which it starts on
    const int w169[] = {1280, 1366, 1600, 1760, 1920, 2560, 3840};
    const int h169[] = {720, 768, 900, 990, 1080, 1440, 2160};
    // Case i expects its list through row i and starts on row i, so 1600 x 900 (row 2) gets three
    // entries, current 2.
    for (size_t i = 0; i < 7; i++) cases.push_back({w169[i], h169[i], true, false, upto(all169, i + 1), int64_t(i)});
    const int w1610[] = {1280, 1440, 1680, 1920, 2560, 3840};
    const int h1610[] = {800, 900, 1050, 1200, 1600, 2400};
    for (size_t i = 0; i < 6; i++) {
        cases.push_back({w1610[i], h1610[i], false, true, upto(all1610, i + 1), int64_t(i)});
    }
    // neither shape: the common list up to the screen's height ("1366 x 768"
    // is never in it), on the first entry of the screen's height, else the first
    const std::vector<std::string> other = {"1280 x 720",  "1280 x 800",  "1440 x 900",  "1600 x 900",
                                            "1760 x 990",  "1680 x 1050", "1920 x 1080", "1920 x 1200",
                                            "2560 x 1440", "2560 x 1600", "3840 x 2160", "3840 x 2400"};
    // Entries are kept by height alone: 1280 x 1024 keeps the five of height up to 1024; none has
    // height 1024, so it starts on entry 0.
    cases.push_back({1280, 1024, false, false, upto(other, 5), 0});
    // Nine entries run up to "2560 x 1440", which has the screen's height and sits at index 8.
    cases.push_back({3440, 1440, false, false, upto(other, 9), 8});
    // The width does not filter: "1440 x 900" stays on a 1200-wide screen and is the first of
    // height 900, index 2.
    cases.push_back({1200, 900, false, false, upto(other, 4), 2});
    cases.push_back({1024, 768, false, false, upto(other, 1), 0});
    cases.push_back({1400, 1050, false, false, upto(other, 6), 5});
    // Taller than every entry: the whole list, and with no height match it starts on the first.
    cases.push_back({5120, 2880, false, false, other, 0});
    // lower than every entry: its own size is the one entry, never an empty list
    cases.push_back({1024, 600, false, false, {"1024 x 600"}, 0});
    // One pixel below the lowest listed height already drops to the own-size list.
    cases.push_back({1280, 719, false, false, {"1280 x 719"}, 0});
    for (const ResCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The fixture's TearDown clears started, so the end-of-test TearDown after the last case
        // stops nothing twice.
        start(c.w, c.h);
        EXPECT_EQ(asp169, c.a169);
        EXPECT_EQ(asp1610, c.a1610);
        EXPECT_EQ(reslist, c.list);
        EXPECT_EQ(currentres, c.current);
        EXPECT_EQ(prevres, c.current);
        // The full 16:9 and 16:10 lists stay the same whatever the monitor.
        EXPECT_EQ(res169, all169);
        EXPECT_EQ(res1610, all1610);
        TearDown();
    }
}

TEST_F(Game, ScanLinesPerSizeClass) {
    struct Case {
        int w, h;
        float spc;
        size_t lines;
    };
    for (const Case c : {Case{1920, 1080, 8, 138}, Case{1280, 720, 4, 183}, Case{2560, 1440, 5, 291},
                         Case{3840, 2160, 15, 147}}) {
        SCOPED_TRACE(c.h);
        start(c.w, c.h);
        EXPECT_EQ(scanlineSpc, c.spc);
        EXPECT_EQ(scan.size(), c.lines);
        // The first line starts one spacing above the top edge at x 0; the last may reach at most
        // one spacing below the bottom.
        EXPECT_EQ(scan.front().y, -c.spc);
        EXPECT_EQ(scan.front().x, 0);
        EXPECT_LE(scan.back().y, c.spc + c.h);
        TearDown();
    }
}

TEST_F(Game, LayoutRectanglesAndTheEmptyStoreRoom) {
    start(1920, 1080);
    // Centred rectangles: at 1920 x 1080 the centre is 960, 540, so half-sizes 928 and 496 give x
    // 32, y 44.
    EXPECT_EQ(inRec.x, 960 - 928);
    EXPECT_EQ(inRec.y, 540 - 496);
    EXPECT_EQ(inRec.width, 1856);
    EXPECT_EQ(inRec.height, 992);
    EXPECT_EQ(endRec.x, 600);
    EXPECT_EQ(endRec.y, 180 - 64);
    EXPECT_EQ(endRec.width, 720);
    EXPECT_EQ(optionsRec.x, 960 - 320);
    EXPECT_EQ(optionsRec.width, 640);
    // Both panels are twice the screen's height at this size.
    EXPECT_EQ(optionsRec.height, 2160);
    EXPECT_EQ(storeRec.x, 960 - 640);
    EXPECT_EQ(storeRec.width, 1280);
    EXPECT_EQ(storeRec.height, 2160);
    // The store room has 90 slots, all empty after start-up.
    ASSERT_EQ(storeItm.size(), 90u);
    for (const xitm &it : storeItm) EXPECT_TRUE(it.nm.empty());
}

TEST_F(Game, MenuParticlesAndPets) {
    start(1920, 1080);
    ASSERT_EQ(bgpix.size(), 100u);
    for (const xbgpix &p : bgpix) {
        EXPECT_EQ(p.dirX, bgpix[0].dirX);  // one shared direction
        EXPECT_EQ(p.dirY, bgpix[0].dirY);
        EXPECT_GE(p.siz, 2);
        EXPECT_LE(p.siz, 5);
        EXPECT_GE(p.fd, 0.5f);
        EXPECT_LE(p.fd, 1);
        EXPECT_EQ(p.col.a, 255);
        EXPECT_LE(std::fabs(p.dirX), 16);
        EXPECT_LE(p.v2.x, scrWF32);
    }
    ASSERT_EQ(introbg.size(), 20u);
    EXPECT_GE(introbgimgnum, 1);
    EXPECT_LE(introbgimgnum, 4);
    for (const xbgpix &p : introbg) {
        EXPECT_EQ(std::fabs(p.dirX), 2);  // diagonal, one of four ways
        EXPECT_EQ(std::fabs(p.dirY), 2);
        EXPECT_EQ(p.siz, 128);
        EXPECT_EQ(p.fd, 0.15f);
        EXPECT_EQ(p.col.g, 0);
        EXPECT_EQ(p.col.b, 130);
    }
    // The walking pet has width 16 and is centred on the screen centre, so its x is cnt.x - 8.
    EXPECT_GT(std::fabs(rollocomp.dirX), 4.0f / 3);
    EXPECT_GT(std::fabs(rollocomp.dirY), 4.0f / 3);
    EXPECT_EQ(rollocomp.rec.width, 16);
    EXPECT_EQ(rollocomp.rec.x, cnt.x - 8);
    EXPECT_EQ(rollocomp.atkT, 420);
    EXPECT_EQ(batcomp.rec.width, 32);
    EXPECT_EQ(batcomp.moveChangeT, 180);
    EXPECT_LT(std::fabs(batcomp.dirX), 2.0001f);
}

TEST_F(Game, ParticleBuildersDrawInTheListedOrder) {
    start(1920, 1080);
    seedrand(5);
    // With seed 5 the draws replay as one shared direction (x, then y), then per particle colour,
    // size, fade, x and y; any reordering in the builder fails these checks.
    makebgpix();
    const std::vector<xbgpix> built = bgpix;
    seedrand(5);
    const float dx = rF32(-16, 16);
    const float dy = rF32(-16, 16);
    for (const xbgpix &p : built) {
        const Color c = ranCol();
        ASSERT_EQ(p.col.r, c.r);
        ASSERT_EQ(p.siz, rF32(2, 5));
        ASSERT_EQ(p.fd, rF32(0.5f, 1));
        ASSERT_EQ(p.v2.x, rF32(0, scrWF32));
        ASSERT_EQ(p.v2.y, rF32(0, scrHF32));
        ASSERT_EQ(p.dirX, dx);
        ASSERT_EQ(p.dirY, dy);
    }

    seedrand(6);
    makeintroexitbg();
    const std::vector<xbgpix> intro = introbg;
    const int64_t img = introbgimgnum;
    seedrand(6);
    // The intro background draws its image number first, then per tile two coin flips and a
    // position.
    EXPECT_EQ(img, 1 + randBelow(4));
    for (const xbgpix &p : intro) {
        ASSERT_EQ(p.dirX, flipcoin() ? -2.0f : 2.0f);
        ASSERT_EQ(p.dirY, flipcoin() ? -2.0f : 2.0f);
        ASSERT_EQ(p.v2.x, rF32(0, scrWF32));
        ASSERT_EQ(p.v2.y, rF32(0, scrHF32));
    }
}
