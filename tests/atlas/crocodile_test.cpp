// The crocodile through its strips as its owners step it: the enemy update
// starts and ends a charge and sets the hit look, the world pass steps the
// copy. They change only x between the walk strips, the charge strips and
// the hit images (a walk step sets y, to its strip's y), so every cell it can
// show must be a crocodile cell of the atlas. Each scenario's drawn cells are
// cut from the real picture and written side by side, one row a scenario, to
// atlas-review/crocodile_steps.png next to the game folder, for looking at.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "raylib.h"
#include "shell/anim.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int fps = 60;
constexpr int frameCount = 120;  // long enough for every scenario to settle
// The enemy catalogue's hit looks of the crocodile.
constexpr Rectangle hitR{1237, 301, 32, 32}, hitL{1652, 301, 32, 32};
constexpr int walkR = 38, walkL = 39, chargeR = 58, chargeL = 59;

struct xcroc {
    Rectangle img{};
    bool fast = false, lr = false;
    int hpT = 0;
};

// The enemy update's charge test: noticed while not charging.
void startCharge(xcroc &c, bool heroLeft) {
    if (c.fast) return;
    c.fast = true;
    if (c.img.x < anm[chargeR].rec.x) c.img.x = anm[chargeR].rec.x;
    c.lr = heroLeft;
}

// The world pass's animation step for a crocodile on frame `t`.
void animate(xcroc &c, int t) {
    if (c.hpT > 0) {
        c.img = c.lr ? hitL : hitR;
    } else if (c.fast) {
        if (t % 2 == 0) c.lr ? stepBackward(c.img.x, anm[chargeL]) : stepForward(c.img.x, anm[chargeR]);
    } else if (t % 6 == 0) {
        const xanim &s = anm[c.lr ? walkL : walkR];
        c.img.y = s.rec.y;
        c.lr ? stepBackward(c.img.x, s) : stepForward(c.img.x, s);
    }
}

// What a drawn cell is: a frame of one of the four strips, or a hit look.
struct xcell {
    int row = -1;  // 38, 39, 58, 59; -1 none
    int frame = -1;
    int hit = 0;   // 1 right, 2 left
};
bool same(Rectangle a, Rectangle b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }
xcell whatIs(Rectangle r) {
    xcell c;
    if (same(r, hitR)) c.hit = 1;
    if (same(r, hitL)) c.hit = 2;
    for (int row : {walkR, walkL, chargeR, chargeL}) {
        const xanim &a = anm[row];
        bool back = row == walkL || row == chargeL;
        for (int i = 0; i <= int(a.frames); ++i) {
            Rectangle f{back ? a.X - a.W * i : a.X + a.W * i, a.rec.y, a.W, a.rec.height};
            if (same(r, f)) {
                c.row = row;
                c.frame = i;
            }
        }
    }
    return c;
}
std::string name(Rectangle r) {
    xcell c = whatIs(r);
    std::string at = " at (" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ")";
    if (c.hit) return (c.hit == 1 ? "hit right" : "hit left") + at;
    if (c.row >= 0) return "strip " + std::to_string(c.row) + " frame " + std::to_string(c.frame) + at;
    return "no crocodile cell" + at;
}

struct xevent {
    int t;
    enum { charge, block, hit } what;
    bool left;  // charge: the hero is on the left; block: the new way is left
};
struct xscenario {
    const char *name;
    bool startLeft;
    std::vector<xevent> events;
};

struct xdrawn {
    Rectangle img;
    bool fast, lr;
    int hpT;
    bool step;   // the world pass stepped the copy this frame
    bool began;  // a charge began this frame
};

// Plays a scenario with every event after the first put off by `shift`
// frames, so that each charge and hit ends on each frame of its strip.
std::vector<xdrawn> run(const xscenario &s, int frames, int shift = 0) {
    xcroc c;
    c.img = anm[walkR].rec;  // every crocodile is made on the walk-right strip
    c.lr = s.startLeft;
    std::vector<xdrawn> out;
    for (int t = 1; t <= frames; ++t) {
        if (c.hpT > 0) --c.hpT;
        bool began = false;
        for (size_t i = 0; i < s.events.size(); ++i) {
            const xevent &e = s.events[i];
            if (e.t + (i > 0 ? shift : 0) == t) {
                if (e.what == xevent::charge) {
                    began = !c.fast;
                    startCharge(c, e.left);
                }
                if (e.what == xevent::block) {
                    c.fast = false;
                    c.lr = e.left;
                }
                if (e.what == xevent::hit) c.hpT = fps;
            }
        }
        bool step = c.hpT == 0 && (c.fast ? t % 2 == 0 : t % 6 == 0);
        animate(c, t);
        out.push_back({c.img, c.fast, c.lr, c.hpT, step, began});
    }
    return out;
}

const std::vector<xscenario> &scenarios() {
    using E = xevent;
    static const std::vector<xscenario> all = {
        {"walk right, charge right, walk right", false, {{37, E::charge, false}, {61, E::block, false}}},
        {"walk left, charge left, walk left", true, {{37, E::charge, true}, {61, E::block, true}}},
        {"walk right, charge left, walk right", false, {{37, E::charge, true}, {61, E::block, false}}},
        {"walk left, charge right, walk left", true, {{37, E::charge, false}, {61, E::block, true}}},
        {"charge right, hit, charge on", false, {{24, E::charge, false}, {40, E::hit, false}}},
        {"charge left, hit, charge on", true, {{13, E::charge, true}, {40, E::hit, false}}},
        {"hit walking left, then charge right", true, {{20, E::hit, false}, {90, E::charge, false}}},
        {"hit walking right, then charge left", false, {{20, E::hit, false}, {90, E::charge, true}}},
        {"charge right, blocked, charge left at once", false,
         {{31, E::charge, false}, {61, E::block, true}, {62, E::charge, true}}},
        {"charge left, blocked, charge right at once", true,
         {{31, E::charge, true}, {61, E::block, false}, {62, E::charge, false}}},
    };
    return all;
}

// A crocodile picture: a fair number of drawn pixels, mostly green.
bool looksLikeACrocodile(const Image &atlas, Rectangle r, std::string &why) {
    const auto *px = static_cast<const uint8_t *>(atlas.data);
    int drawn = 0, green = 0;
    for (int y = int(r.y); y < int(r.y + r.height); ++y)
        for (int x = int(r.x); x < int(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= atlas.width || y >= atlas.height) continue;
            const uint8_t *p = px + (size_t(y) * atlas.width + x) * 4;
            if (p[3] == 0) continue;
            ++drawn;
            if (p[1] > p[0] && p[1] > p[2]) ++green;
        }
    why = std::to_string(drawn) + " pixels drawn, " + std::to_string(green) + " green";
    return drawn > 100 && green * 2 > drawn;
}

}  // namespace

class CrocodileSteps : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { atlas = LoadImage("img/imgs.png"); }
    static void TearDownTestSuite() { UnloadImage(atlas); }
    void SetUp() override { ASSERT_NE(atlas.data, nullptr); }
    static Image atlas;
};
Image CrocodileSteps::atlas{};

// Every event after a scenario's first is also tried this many frames later,
// so each charge, block and hit falls on every frame of the strips' clocks.
constexpr int shifts = 12;

TEST_F(CrocodileSteps, EveryDrawnCellIsACrocodileCell) {
    for (const xscenario &s : scenarios())
        for (int shift = 0; shift < shifts; ++shift)
            for (const xdrawn &d : run(s, frameCount, shift)) {
                xcell c = whatIs(d.img);
                ASSERT_TRUE(c.row >= 0 || c.hit) << s.name << " (+" << shift << "): " << name(d.img);
                std::string why;
                ASSERT_TRUE(looksLikeACrocodile(atlas, d.img, why))
                    << s.name << " (+" << shift << "): " << name(d.img) << ": " << why;
            }
}

TEST_F(CrocodileSteps, EachStripIsPlayedInOrderFacingItsWay) {
    for (const xscenario &s : scenarios())
        for (int shift = 0; shift < shifts; ++shift) {
            std::vector<xdrawn> seq = run(s, frameCount, shift);
            bool leadIn = false;
            for (size_t i = 1; i < seq.size(); ++i) {
                const xdrawn &d = seq[i], &before = seq[i - 1];
                xcell c = whatIs(d.img), prev = whatIs(before.img);
                std::string at = std::string(s.name) + " (+" + std::to_string(shift) + "), frame " +
                                 std::to_string(i + 1) + ": " + name(d.img) + " after " + name(before.img);
                // A left charge begun on the walk-left strip plays the walk
                // frames left of its own on into the charge strip, which lies
                // next to them; nothing else may lead into a strip.
                if (d.began && d.lr && prev.row == walkL) leadIn = true;
                if (!d.fast || d.hpT > 0 || c.row == chargeL) leadIn = false;
                if (d.hpT > 0) {
                    ASSERT_EQ(c.hit, d.lr ? 2 : 1) << at;
                    continue;
                }
                if (!d.step) {
                    // Between steps the cell stays, unless the charge itself
                    // moved it onto the charge-right strip's first frame.
                    if (!same(d.img, before.img)) {
                        ASSERT_TRUE(d.began && c.row == chargeR && c.frame == 0) << at;
                    }
                    continue;
                }
                const int row = d.fast ? (d.lr ? chargeL : chargeR) : (d.lr ? walkL : walkR);
                if (leadIn) {
                    ASSERT_TRUE(c.row == walkL && c.frame == prev.frame + 1) << at;
                    continue;
                }
                ASSERT_EQ(c.row, row) << at;
                // Within a strip one frame on; entering it, its first frame (its
                // second when the charge test put the copy on the first in the
                // same frame).
                int want = prev.row == row ? (prev.frame + 1) % (int(anm[row].frames) + 1) : 0;
                if (d.began && row == chargeR && before.img.x < anm[chargeR].X) want = 1;
                ASSERT_EQ(c.frame, want) << at;
            }
        }
}

TEST_F(CrocodileSteps, TheLeftChargeFromTheWalkLeftStripReachesItsStripSoon) {
    // A charge begun on any walk-left frame is on its own strip within seven steps.
    for (int start = 0; start < 7; ++start) {
        const int t = 6 * (start + 1) + 1;
        xscenario s{"walk left then charge left", true, {{t, xevent::charge, true}}};
        std::vector<xdrawn> seq = run(s, t + 2 * 7);
        EXPECT_EQ(whatIs(seq[t - 2].img).row, walkL);
        EXPECT_EQ(whatIs(seq[t - 2].img).frame, start);
        EXPECT_EQ(whatIs(seq.back().img).row, chargeL) << "charge begun on walk-left frame " << start;
    }
}

TEST_F(CrocodileSteps, WritesTheDrawnCellsForReview) {
    // One row a scenario: each new cell at twice its size, with a bar under it
    // telling what the owners were doing (grey walking, red charging, yellow hit).
    const int k = 2, cell = 32 * k + 4, bar = 6, rowH = cell + bar + 6, maxCells = 36;
    const int w = maxCells * cell, h = int(scenarios().size()) * rowH;
    std::vector<uint8_t> out(size_t(w) * h * 4, 0);
    for (size_t i = 0; i < out.size(); i += 4) out[i] = 40, out[i + 1] = 36, out[i + 2] = 52, out[i + 3] = 255;
    const auto *src = static_cast<const uint8_t *>(atlas.data);
    for (size_t si = 0; si < scenarios().size(); ++si) {
        std::vector<xdrawn> seq = run(scenarios()[si], frameCount);
        int n = 0;
        for (size_t i = 0; i < seq.size() && n < maxCells; ++i) {
            if (i > 0 && same(seq[i].img, seq[i - 1].img)) continue;
            const Rectangle r = seq[i].img;
            const int ox = n * cell + 2, oy = int(si) * rowH + 2;
            for (int y = 0; y < 32 * k; ++y)
                for (int x = 0; x < 32 * k; ++x) {
                    int sx = int(r.x) + x / k, sy = int(r.y) + y / k;
                    if (sx < 0 || sy < 0 || sx >= atlas.width || sy >= atlas.height) continue;
                    const uint8_t *p = src + (size_t(sy) * atlas.width + sx) * 4;
                    uint8_t *q = &out[(size_t(oy + y) * w + ox + x) * 4];
                    int a = p[3];
                    for (int ch = 0; ch < 3; ++ch) q[ch] = uint8_t((p[ch] * a + q[ch] * (255 - a)) / 255);
                }
            const uint8_t grey[3] = {150, 150, 150}, red[3] = {230, 60, 60}, yellow[3] = {240, 220, 60};
            const uint8_t *col = seq[i].hpT > 0 ? yellow : seq[i].fast ? red : grey;
            for (int y = 0; y < bar; ++y)
                for (int x = 0; x < 32 * k; ++x) {
                    uint8_t *q = &out[(size_t(oy + 32 * k + 2 + y) * w + ox + x) * 4];
                    q[0] = col[0], q[1] = col[1], q[2] = col[2];
                }
            ++n;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories("../atlas-review", ec);
    EXPECT_NE(stbi_write_png("../atlas-review/crocodile_steps.png", w, h, 4, out.data(), w * 4), 0);
}
