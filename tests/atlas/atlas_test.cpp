// The atlas tables and strips against the values the game's code relies on,
// and against the picture itself: every table has its length, every fixed
// place is where the code expects it, no two pictures share pixels except
// where the fixed places themselves make them, every frame a strip can show
// (including the one shown a step past its end) holds a picture, and the
// stepping forms behave as the code that uses them expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "raylib.h"
#include "rl_test.h"
#include "shell/anim.h"
#include "shell/imgs.h"

namespace {

Image atlasImage{};

class AtlasStartUp : public ::testing::Environment {
  public:
    void SetUp() override {
        rltest::setMonitorSize(1920, 1080);
        InitWindow(0, 0, "atlas");
        makeimgs();
        atlasImage = LoadImage("img/imgs.png");
    }
    void TearDown() override {
        UnloadImage(atlasImage);
        for (Texture2D t : raylibAnim) UnloadTexture(t);
        CloseWindow();
    }
};
::testing::Environment *const startUp = ::testing::AddGlobalTestEnvironment(new AtlasStartUp);

bool same(Rectangle a, Rectangle b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }
std::string str(Rectangle r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ", " + std::to_string(int(r.width)) +
           ", " + std::to_string(int(r.height)) + ")";
}

// The strips that are stepped leftwards from X (left-facing strips).
const std::set<int> backwardRows = {24,  27,  30,  33,  35,  37,  39,  41,  44,  47,  50,  52,  54,  59,  64,
                                    66,  68,  70,  74,  79,  81,  102, 111, 113, 115, 119, 125, 127, 129, 134,
                                    139, 142, 144, 146, 149, 151, 154, 157, 159, 161, 163, 165, 167, 171};

Rectangle frameOf(int row, int i) {
    const xanim &a = anm[row];
    float x = backwardRows.count(row) ? a.X - a.W * i : a.X + a.W * i;
    return Rectangle{x, a.rec.y, a.W, a.rec.height};
}

int opaquePixels(Rectangle r) {
    const auto *px = static_cast<const uint8_t *>(atlasImage.data);
    int n = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x)
            if (x >= 0 && y >= 0 && x < atlasImage.width && y < atlasImage.height &&
                px[(size_t(y) * atlasImage.width + x) * 4 + 3] > 0)
                ++n;
    return n;
}

bool inside(Rectangle r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= atlasImage.width && r.y + r.height <= atlasImage.height;
}

}  // namespace

TEST(AtlasTables, LengthsAfterMakeimgs) {
    EXPECT_EQ(etc.size(), 214u);
    EXPECT_EQ(rocksI.size(), 6u);
    EXPECT_EQ(flowers.size(), 19u);
    EXPECT_EQ(bgilist.size(), 26u);
    EXPECT_EQ(bgilist2.size(), 7u);
    EXPECT_EQ(floortiles.size(), 72u);
    EXPECT_EQ(walltiles.size(), 23u);
    EXPECT_EQ(splat.size(), 7u);
    EXPECT_EQ(raylibAnim.size(), 57u);
    EXPECT_EQ(anm.size(), 206u);
}

TEST(AtlasTables, TileAndSplatRunsStopAtTheirBounds) {
    struct c {
        const std::vector<Rectangle> *t;
        size_t row;
        Rectangle want;
    };
    const c cases[] = {
        {&floortiles, 0, {0, 0, 16, 16}},       {&floortiles, 55, {880, 0, 16, 16}},
        {&floortiles, 56, {0, 1660, 16, 16}},   {&floortiles, 71, {240, 1660, 16, 16}},
        {&walltiles, 15, {240, 16, 16, 16}},    {&walltiles, 16, {0, 1676, 16, 16}},
        {&walltiles, 22, {96, 1676, 16, 16}},   {&splat, 0, {0, 772, 128, 128}},
        {&splat, 6, {768, 772, 128, 128}},
    };
    for (const c &k : cases) EXPECT_TRUE(same((*k.t)[k.row], k.want)) << "row " << k.row << " is " << str((*k.t)[k.row]);
}

TEST(AtlasTables, FixedRocksFlowersAndDecals) {
    EXPECT_TRUE(same(rocksI[0], {777, 1251, 96, 96}));
    EXPECT_TRUE(same(rocksI[4], {878, 1333, 136, 136}));
    EXPECT_TRUE(same(rocksI[5], {1018, 1351, 103, 103}));
    EXPECT_TRUE(same(flowers[0], {1695, 383, 18, 18}));
    EXPECT_TRUE(same(flowers[13], {1765, 322, 16, 16}));
    EXPECT_TRUE(same(flowers[18], {1767, 386, 12, 12}));
    EXPECT_TRUE(same(bgilist[3].img, {419, 1087, 73, 73}));
    EXPECT_TRUE(same(bgilist[25].img, {45, 1330, 125, 125}));
    EXPECT_TRUE(same(bgilist2[5].img, {1341, 154, 36, 36}));
    for (size_t i = 0; i < bgilist.size(); ++i) {
        EXPECT_EQ(bgilist[i].sml, i < 4) << i;
        EXPECT_TRUE(same(bgilist[i].rec, {0, 0, 0, 0}));
        EXPECT_EQ(bgilist[i].fd, 0.0f);
        EXPECT_EQ(bgilist[i].ro, 0.0f);
    }
    for (const xbgi &t : bgilist2) {
        EXPECT_FALSE(t.sml);
        EXPECT_TRUE(same(t.rec, {0, 0, 0, 0}));
    }
}

TEST(AtlasTables, SpriteRowSizes) {
    // Only these rows are not square.
    const std::set<int> oblong = {44, 45, 190, 191, 212};
    for (int r = 0; r < 214; ++r)
        if (!oblong.count(r)) {
            EXPECT_EQ(etc[r].width, etc[r].height) << "row " << r;
        }
    struct c {
        int row, w, h;
    };
    const c cases[] = {{0, 13, 13},    {7, 16, 16},     {8, 21, 21},     {33, 114, 114}, {44, 211, 240},
                       {45, 207, 250}, {147, 16, 16},   {149, 256, 256}, {179, 128, 128}, {180, 256, 256},
                       {190, 1075, 229}, {191, 400, 157}, {192, 500, 500}, {212, 667, 129}, {213, 88, 88},
                       {166, 15, 15},  {30, 9, 9}};
    for (const c &k : cases) {
        EXPECT_EQ(etc[k.row].width, k.w) << "row " << k.row;
        EXPECT_EQ(etc[k.row].height, k.h) << "row " << k.row;
    }
}

TEST(AtlasStrips, RowsAsBuilt) {
    for (int r = 0; r < 206; ++r) {
        const xanim &a = anm[r];
        EXPECT_EQ(a.rec.x, a.X) << r;
        EXPECT_EQ(a.rec.width, a.W) << r;
        EXPECT_EQ(a.H, 0.0f) << r;
        if (r == 2) {
            EXPECT_EQ(a.W, 32.0f);
            EXPECT_EQ(a.rec.height, 41.0f);
        } else {
            EXPECT_EQ(a.rec.height, a.W) << r;
        }
        bool banded = (r >= 110 && r <= 115) || (r >= 141 && r <= 152);
        EXPECT_EQ(a.YT, banded ? a.rec.y : 0.0f) << r;
    }
}

TEST(AtlasStrips, FramesSizesAndFixedFirstFrames) {
    struct c {
        int row, frames, w, x, y;  // x, y -1: the atlas chooses
    };
    const c cases[] = {
        {0, 3, 16, 273, 17},      {2, 13, 32, 900, 1},        {5, 7, 16, 0, 152},      {7, 7, 16, 256, 152},
        {13, 7, 16, 256, 186},   {14, 7, 16, 0, 203},    {22, 7, 16, 256, 237},      {23, 5, 16, 269, 55},    {24, 5, 16, 445, 55},
        {32, 3, 18, 871, 65},     {33, 3, 18, 1033, 65},      {55, 18, 96, -1, -1},    {62, 4, 64, -1, -1},
        {100, 3, 16, 432, 589},   {101, 3, 16, 432, 605},     {102, 13, 34, 1237, 1143}, {103, 13, 34, 792, 1101},
        {110, 8, 48, 552, 1658},  {111, 8, 48, 1368, 1658},   {112, 7, 48, 600, 1706}, {113, 7, 48, 1320, 1706},
        {114, 8, 48, 552, 1754},  {115, 8, 48, 1368, 1754},   {120, 4, 32, 888, 1816}, {121, 6, 32, 1048, 1816},
        {122, 6, 32, 1048, 1816}, {141, 7, 64, 0, 2180},      {142, 7, 64, 960, 2180}, {143, 7, 64, 0, 2244},
        {144, 7, 64, 960, 2244},  {145, 11, 64, 0, 2308},     {146, 11, 64, 1472, 2308}, {148, 9, 64, 1036, 2244},
        {149, 9, 64, 2252, 2244}, {150, 7, 64, 1032, 2181},   {151, 7, 64, 1992, 2181}, {158, 9, 90, -1, -1},
        {173, 5, 32, 1562, 2060}, {174, 3, 16, 1243, 1398},   {175, 25, 48, 0, 2568},  {176, 25, 48, 0, 2624},
        {182, 3, 16, 2085, 0},    {183, 3, 16, 2151, 0},      {189, 17, 64, -1, -1},   {190, 10, 64, -1, -1},
        {196, 17, 64, -1, -1},    {197, 14, 64, -1, -1},      {198, 11, 50, -1, -1},   {204, 15, 64, 1376, 3416},
        {205, 19, 96, 0, 3548},
    };
    for (const c &k : cases) {
        const xanim &a = anm[k.row];
        EXPECT_EQ(a.frames, k.frames) << "row " << k.row;
        EXPECT_EQ(a.W, k.w) << "row " << k.row;
        if (k.x >= 0) {
            EXPECT_EQ(a.X, k.x) << "row " << k.row;
            EXPECT_EQ(a.rec.y, k.y) << "row " << k.row;
        }
    }
}

TEST(AtlasStrips, OwnersSwitchingByXShareABand) {
    // Strips one owner moves between by changing only x lie on one atlas row.
    const std::vector<std::vector<int>> groups = {
        {23, 24, 25},   {26, 27, 28},   {29, 30, 31},  {32, 33},    {34, 35},    {36, 37},    {38, 39, 58, 59},
        {40, 41, 42},   {43, 44, 45},   {46, 47},      {49, 50},    {51, 52},    {53, 54},    {63, 64},
        {65, 66},       {67, 68},       {69, 70},      {73, 74},    {78, 79, 80, 81},         {118, 119, 120, 121, 122},
        {124, 125, 126, 127, 128, 129}, {133, 134},    {138, 139},  {141, 142},  {153, 154},  {156, 157},
        {158, 159},     {160, 161},     {162, 163},    {164, 165},  {166, 167},  {170, 171},  {182, 183}};
    for (const auto &g : groups)
        for (int r : g) EXPECT_EQ(anm[r].rec.y, anm[g[0]].rec.y) << "row " << r << " vs " << g[0];
    // The hidden bush steps into its strips from its still sprite; the hurt
    // redantenna and crocodile step from their hit images.
    EXPECT_EQ(etc[151].y, anm[170].rec.y);
    EXPECT_EQ(84, anm[34].rec.y) << "redantenna hit images";
    EXPECT_EQ(301, anm[38].rec.y) << "crocodile hit images";
}

TEST(AtlasStrips, ForwardAndBackwardLoopsOnTheGhost) {
    // Row 32 runs forward from 871, row 33 backward from 1033; four 18-pixel frames each.
    float cur = anm[32].X;
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        stepForward(cur, anm[32]);
        seen.push_back(cur);
    }
    EXPECT_EQ(seen, (std::vector<float>{889, 907, 925, 871, 889}));
    cur = anm[33].X;
    seen.clear();
    for (int i = 0; i < 5; ++i) {
        stepBackward(cur, anm[33]);
        seen.push_back(cur);
    }
    EXPECT_EQ(seen, (std::vector<float>{1015, 997, 979, 1033, 1015}));
    // A copy lying in the other strip returns to the first frame at the next step.
    cur = 1015;
    stepForward(cur, anm[32]);
    EXPECT_EQ(cur, 871);
    cur = 889;
    stepBackward(cur, anm[33]);
    EXPECT_EQ(cur, 1033);
}

TEST(AtlasStrips, PlayOnceShowsTheLastFrameForAFullPeriod) {
    const xanim &a = anm[57];  // explosion, frames 4
    float cur = a.X;
    int steps = 0;
    while (!stepOnce(cur, a)) ++steps;
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(cur, a.X + a.W * a.frames);
}

TEST(AtlasStrips, HandOverGoesOnePastTheEnd) {
    const xanim &a = anm[168];  // robot overlay, frames 5
    float cur = a.X;
    int steps = 1;
    while (!stepHandOver(cur, a)) ++steps;
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(cur, a.X + a.W * (a.frames + 1));
}

TEST(AtlasStrips, ThereAndBackNeverShowsTheLastFrame) {
    const xanim &a = anm[1];  // spike trap, frames 9
    float cur = a.X, last = a.X + a.W * a.frames, highest = cur;
    bool onoff = true;
    int steps = 0;
    do {
        stepThereAndBack(cur, onoff, a);
        highest = std::max(highest, cur);
        ++steps;
    } while (cur > a.X && steps < 100);
    EXPECT_FALSE(onoff);
    EXPECT_EQ(highest, last - a.W);
    EXPECT_EQ(cur, a.X);
    EXPECT_EQ(steps, 17);  // 8 frames up, turning within the ninth step, then 8 back
    // At rest it stays put.
    stepThereAndBack(cur, onoff, a);
    EXPECT_EQ(cur, a.X);
}

// ------------------------------------------------------------ the picture

TEST(AtlasPicture, LoadsThroughTheLayer) {
    ASSERT_NE(atlasImage.data, nullptr);
    EXPECT_EQ(atlasImage.format, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8);
    Texture2D t = LoadTexture("img/imgs.png");
    EXPECT_NE(t.id, 0u);
    EXPECT_EQ(t.width, atlasImage.width);
    EXPECT_EQ(t.height, atlasImage.height);
    UnloadTexture(t);
}

TEST(AtlasPicture, StoredSmallForAQuickStartUp) {
    // Start-up decodes the whole picture: it is stored with one byte a pixel
    // (an indexed PNG) and no wider than its furthest fixed picture, the
    // portal strip and the frame a step past it, needs.
    std::ifstream f("img/imgs.png", std::ios::binary);
    char head[26] = {};
    ASSERT_TRUE(f.read(head, sizeof head));
    EXPECT_EQ(std::string(head + 12, 4), "IHDR");
    EXPECT_EQ(int(head[24]), 8) << "bit depth";
    EXPECT_EQ(int(head[25]), 3) << "colour type: indexed";
    const xanim &portal = anm[204];
    EXPECT_LE(atlasImage.width, int(portal.X + portal.W * (portal.frames + 2)) + 15);
}

TEST(AtlasPicture, EveryPictureIsInsideAndDrawn) {
    for (int r = 0; r < 214; ++r) {
        EXPECT_TRUE(inside(etc[r])) << "etc " << r;
        EXPECT_GT(opaquePixels(etc[r]), 0) << "etc " << r << " is empty";
    }
    for (int r = 0; r < 206; ++r)
        for (int i = 0; i <= int(anm[r].frames); ++i) {
            EXPECT_TRUE(inside(frameOf(r, i))) << "strip " << r << " frame " << i;
            EXPECT_GT(opaquePixels(frameOf(r, i)), 0) << "strip " << r << " frame " << i << " is empty";
        }
    for (auto *t : {&rocksI, &flowers, &floortiles, &walltiles, &splat})
        for (const Rectangle &r : *t) {
            EXPECT_TRUE(inside(r));
            EXPECT_GT(opaquePixels(r), 0) << str(r);
        }
    for (auto *t : {&bgilist, &bgilist2})
        for (const xbgi &b : *t) EXPECT_GT(opaquePixels(b.img), 0) << str(b.img);
}

TEST(AtlasPicture, AStepPastAStripShowsAPicture) {
    // The camp mouse's right strip ends two pixels short of its left strip;
    // there the step past straddles the two and is never shown by the camp.
    for (int r = 0; r < 206; ++r) {
        if (r == 182) continue;
        const xanim &a = anm[r];
        int past = int(a.frames) + 1;
        Rectangle f = frameOf(r, past);
        ASSERT_TRUE(inside(f)) << "strip " << r;
        EXPECT_GT(opaquePixels(f), int(a.W * a.rec.height) / 40) << "strip " << r << " shows nothing past its end";
    }
}

TEST(AtlasPicture, NoTwoPicturesShareAPixel) {
    struct pic {
        std::string name;
        Rectangle r;
    };
    std::vector<pic> pics;
    for (int r = 0; r < 214; ++r)
        pics.push_back({"etc " + std::to_string(r), etc[r]});
    for (int r = 0; r < 206; ++r) {
        if (r == 122) continue;  // the same strip as row 121
        for (int i = 0; i <= int(anm[r].frames); ++i)
            pics.push_back({"strip " + std::to_string(r) + "." + std::to_string(i), frameOf(r, i)});
    }
    for (size_t i = 0; i < rocksI.size(); ++i) pics.push_back({"rock " + std::to_string(i), rocksI[i]});
    for (size_t i = 0; i < flowers.size(); ++i) pics.push_back({"flower " + std::to_string(i), flowers[i]});
    for (size_t i = 0; i < bgilist.size(); ++i) pics.push_back({"decal " + std::to_string(i), bgilist[i].img});
    for (size_t i = 0; i < bgilist2.size(); ++i) pics.push_back({"wall decal " + std::to_string(i), bgilist2[i].img});
    for (size_t i = 0; i < floortiles.size(); ++i) pics.push_back({"floor " + std::to_string(i), floortiles[i]});
    for (size_t i = 0; i < walltiles.size(); ++i) pics.push_back({"wall " + std::to_string(i), walltiles[i]});
    for (size_t i = 0; i < splat.size(); ++i) pics.push_back({"splat " + std::to_string(i), splat[i]});
    pics.push_back({"redantenna hit right", {955, 84, 22, 22}});
    pics.push_back({"redantenna hit left", {977, 84, 22, 22}});
    pics.push_back({"crocodile hit right", {1237, 301, 32, 32}});
    pics.push_back({"crocodile hit left", {1652, 301, 32, 32}});
    // The overlaps that the fixed places themselves make: rock 1's bottom rows
    // over rock 4's top, floor decals 4 and 5, boss 8's second band one row
    // into its first, and the crocodile's left hit image on decal 6's last row.
    auto allowed = [](const std::string &a, const std::string &b) {
        auto is = [&](const char *p, const char *q) {
            return (a.rfind(p, 0) == 0 && b.rfind(q, 0) == 0) || (a.rfind(q, 0) == 0 && b.rfind(p, 0) == 0);
        };
        return is("rock 1", "rock 4") || is("decal 4", "decal 5") || is("decal 6", "crocodile hit") || is("strip 150.", "strip 148.") || is("strip 150.", "strip 149.") ||
               is("strip 151.", "strip 148.") || is("strip 151.", "strip 149.");
    };
    int bad = 0;
    for (size_t i = 0; i < pics.size(); ++i)
        for (size_t j = i + 1; j < pics.size(); ++j) {
            const Rectangle &a = pics[i].r, &b = pics[j].r;
            bool over = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
            if (over && !allowed(pics[i].name, pics[j].name) && bad++ < 20)
                ADD_FAILURE() << pics[i].name << " " << str(a) << " overlaps " << pics[j].name << " " << str(b);
        }
    EXPECT_EQ(bad, 0);
}

TEST(AtlasPicture, HeroStripsAndHitImagesHoldPictures) {
    // The hero's nine strips cover x 0 to 1536 along y 118.
    EXPECT_GT(opaquePixels({0, 118, 1536, 32}), 1536 * 32 / 8);
    const Rectangle hits[] = {{955, 84, 22, 22}, {977, 84, 22, 22}, {1237, 301, 32, 32}, {1652, 301, 32, 32}};
    for (const Rectangle &h : hits) EXPECT_GT(opaquePixels(h), 30) << str(h);
}
