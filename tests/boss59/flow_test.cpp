// Bosses 5 to 9 on the real loop, each forced through the kill list: every
// phase comes round within twenty seconds, the body keeps clear of the walls,
// the hittable copy follows every move, and direct damage ends the fight with
// exactly one death. Each fight's pictures are cut from the atlas for review
// and must all be whole frames of the boss's own strips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/collision.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "world/world.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Flow : ::testing::Test {
    void SetUp() override { bosskey1 = bosskey2 = bosskey3 = false; }
    void TearDown() override {
        rltest::releaseAll();
        bosson = bosslevon = false;
        endgame = pause_ = false;
        bosskillist.clear();
        bosskey1 = bosskey2 = bosskey3 = false;
    }
};

bool finitev(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool samerec(Rectangle a, Rectangle b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

// What each boss shows: its strips, right-facing ones first of each pair.
const std::map<int64_t, std::vector<int>> kStrips = {
    {5, {133, 134}}, {6, {138, 139}}, {7, {141, 142, 143, 144, 145, 146}}, {8, {148, 149, 150, 151}}, {9, {153, 154}}};

// The strips the boss shows in its present state: the batty and the mushee
// have a pair for each state.
std::vector<int> findstrips(int64_t num) {
    if (num == 7) {
        if (boss.state == 0) return {145, 146};
        if (boss.state == 2 || boss.state == 4) return {143, 144};
        return {141, 142};
    }
    if (num == 8) return boss.state == 2 ? std::vector<int>{150, 151} : std::vector<int>{148, 149};
    return kStrips.at(num);
}

// Whether the picture is a whole frame of one of the strips of the boss's
// state: a left strip runs backwards from its X.
bool ownframe(int64_t num, Rectangle r) {
    for (int row : findstrips(num)) {
        const xanim &a = anm[static_cast<size_t>(row)];
        const bool back = row == 134 || row == 139 || row == 142 || row == 144 || row == 146 || row == 149 ||
                          row == 151 || row == 154;
        for (int i = 0; i <= static_cast<int>(a.frames); i++) {
            const Rectangle f{back ? a.X - a.W * static_cast<float>(i) : a.X + a.W * static_cast<float>(i), a.rec.y,
                              a.W, a.rec.height};
            if (samerec(r, f)) return true;
        }
    }
    return false;
}

struct xrecord {
    std::set<std::string> phases;
    std::vector<Rectangle> looks;  // each picture shown, once, in order of first showing
    std::string bad;               // the first broken rule, if any
};

// The phase names the fight must show, by boss.
const std::map<int64_t, std::set<std::string>> kPhases = {
    {5, {"wander", "charge", "ring"}},
    {6, {"chase", "stagger"}},
    {7, {"0", "1", "2", "3", "4"}},
    {8, {"0", "1", "2", "mine"}},
    {9, {"slow", "fast", "bounce"}},
};

// One frame of the fight as it looks from outside.
void observe(int64_t num, xrecord &rec, const Vector2 before, size_t shotsBefore) {
    const xenm &copy = levels[0].enm[0];
    if (rec.bad.empty()) {
        if (!finitev(boss.cnt) || !std::isfinite(boss.dirX) || !std::isfinite(boss.dirY)) rec.bad = "not finite";
        else if (!checkRecWalls(boss.crec)) rec.bad = "body in a wall";
        else if (!samerec(copy.rec, boss.rec) || !samerec(copy.crec, boss.crec) || copy.cnt.x != boss.cnt.x ||
                 copy.cnt.y != boss.cnt.y)
            rec.bad = "copy out of step";
        else if (!ownframe(num, boss.img))
            rec.bad = "a picture from outside the strips of its state";
    }
    bool known = false;
    for (const Rectangle &r : rec.looks) known |= samerec(r, boss.img);
    if (!known) rec.looks.push_back(boss.img);
    int fresh = 0;
    std::string freshnm;
    for (size_t k = shotsBefore; k < projEn.size(); k++) {
        fresh++;
        freshnm = projEn[k].nm;
    }
    const bool moved = before.x != boss.cnt.x || before.y != boss.cnt.y;
    switch (num) {
    case 5:
        rec.phases.insert(boss.moveChangeT > 0 ? "wander" : "charge");
        EXPECT_EQ(boss.lr, !(pl.cnt.x > boss.cnt.x));
        for (size_t k = shotsBefore; k + 7 < projEn.size(); k++)
            if (projEn[k].nm == "pigProj" && projEn[k + 7].nm == "pigProj") rec.phases.insert("ring");
        break;
    case 6: rec.phases.insert(boss.moveChangeT < 1 ? "chase" : "stagger"); break;
    case 7:
        rec.phases.insert(std::to_string(boss.state));
        EXPECT_EQ(boss.lr, !(pl.cnt.x > boss.cnt.x));
        break;
    case 8:
        rec.phases.insert(std::to_string(boss.state));
        // A wander faces its way; a chase and a volley face the hero.
        EXPECT_EQ(boss.lr, boss.state == 0 ? !(boss.dirX > 0) : !(pl.cnt.x > boss.cnt.x));
        for (size_t k = shotsBefore; k < projEn.size(); k++)
            if (projEn[k].nm == "mushLand") rec.phases.insert("mine");
        break;
    case 9:
        rec.phases.insert(boss.state == 0 ? "slow" : "fast");
        if (!moved) rec.phases.insert("bounce");
        EXPECT_EQ(boss.lr, !(pl.cnt.x > boss.cnt.x));
        break;
    default: break;
    }
}

// Runs the fight's frames. Shots are marked before each frame, so the ones
// the boss appended in it are the unmarked ones.
void fight(int64_t num, xrecord &rec, int frames_, void (*script)(int)) {
    for (int f = 0; f < frames_; f++) {
        if (script) script(f);
        const Vector2 before = boss.cnt;
        for (xweap &s : projEn) s.WOrig = 1;
        frame();
        if (levels[0].enm.empty() || levels[0].enm[0].hp <= 0) return;
        size_t firstFresh = projEn.size();
        for (size_t k = 0; k < projEn.size(); k++)
            if (projEn[k].WOrig != 1) {
                firstFresh = k;
                break;
            }
        observe(num, rec, before, firstFresh);
    }
}

// The frames the fight showed, cut from the atlas side by side, each scaled
// to 96 pixels high, for a person to look at.
void writelooks(int64_t num, const std::vector<Rectangle> &looks) {
    Image atlas = LoadImage("img/imgs.png");
    if (atlas.data == nullptr) return;
    constexpr int cell = 96, gap = 4, perRow = 12;
    const int n = static_cast<int>(looks.size());
    const int cols = n < perRow ? n : perRow, rows = (n + perRow - 1) / perRow;
    const int W = cols * (cell + gap) + gap, H = rows * (cell + gap) + gap;
    std::vector<unsigned char> out(static_cast<size_t>(W * H * 4), 40);
    const auto *src = static_cast<const unsigned char *>(atlas.data);
    for (int i = 0; i < n; i++) {
        const Rectangle r = looks[static_cast<size_t>(i)];
        const int ox = gap + (i % perRow) * (cell + gap), oy = gap + (i / perRow) * (cell + gap);
        for (int y = 0; y < cell; y++)
            for (int x = 0; x < cell; x++) {
                const int sx = static_cast<int>(r.x) + x * static_cast<int>(r.width) / cell;
                const int sy = static_cast<int>(r.y) + y * static_cast<int>(r.height) / cell;
                if (sx < 0 || sy < 0 || sx >= atlas.width || sy >= atlas.height) continue;
                for (int c = 0; c < 4; c++)
                    out[static_cast<size_t>(((oy + y) * W + ox + x) * 4 + c)] =
                        src[static_cast<size_t>((sy * atlas.width + sx) * 4 + c)];
            }
    }
    UnloadImage(atlas);
    std::filesystem::create_directories("../boss-review");
    const std::string file = "../boss-review/boss" + std::to_string(num) + "_frames.png";
    stbi_write_png(file.c_str(), W, H, 4, out.data(), W * 4);
}

int64_t countstairs() {
    int64_t n = 0;
    for (const xtile &t : levels[0].etc) n += t.nm == "stairs";
    return n;
}

// Hits the copy until it dies, then lets the fight settle: one death, one
// chest, one flight of stairs, one key and one entry on the kill list.
void killandcheck(int64_t num) {
    ASSERT_FALSE(bosskey1);
    for (int f = 0; f < 2000 && !levels[0].enm.empty() && levels[0].enm[0].hp > 0; f++) {
        hitEnm(0, 3);
        frame();
    }
    // The mines lie under the boss's body, where the hero does not stand:
    // none of them goes with the boss.
    const auto mines = [] { return std::count_if(projEn.begin(), projEn.end(), [](const xweap &s) { return s.nm == "mushLand"; }); };
    const auto minesAtDeath = mines();
    // The stairs come on the hall's centre: a hero left standing there would
    // take them during the wait and leave the level.
    const Rectangle hall = levels[0].recs[0];
    const Vector2 mid{hall.x + hall.width / 2, hall.y + hall.height / 2};
    if (std::fabs(pl.cnt.x - mid.x) < b3 && std::fabs(pl.cnt.y - mid.y) < b3) {
        pl.cnt = {mid.x + b4, mid.y};
        upplayerrec();
    }
    frame(400);
    if (num == 8) {
        EXPECT_EQ(mines(), minesAtDeath);
    }
    EXPECT_TRUE(levels[0].enm.empty() || levels[0].enm[0].off);
    EXPECT_EQ(levels[0].chst.size(), 1u);
    if (!levels[0].chst.empty()) {
        EXPECT_EQ(levels[0].chst[0].slots, 5);
    }
    EXPECT_EQ(countstairs(), 1);
    EXPECT_TRUE(bosskey1);
    EXPECT_FALSE(bosskey2);
    int64_t listed = 0;
    for (int64_t k : bosskillist) listed += k == num;
    EXPECT_EQ(listed, 1);
}

// The hero on the keys: a new heading every 20 frames, from the generator.
void walkatrandom(int f) {
    if (f % 20 != 0) return;
    rltest::releaseAll();
    const int keys[4] = {KEY_W, KEY_A, KEY_S, KEY_D};
    const int64_t pick = rInt(0, 9);
    if (pick < 4) rltest::live().keys[keys[pick]] = true;
    if (pick >= 4 && pick < 8) {
        rltest::live().keys[keys[pick - 4]] = true;
        rltest::live().keys[keys[(pick - 3) % 4]] = true;
    }
}

}  // namespace

// Each boss with a standing hero (the mushee's chase would stand against him
// for ever, so he walks): every phase within twenty seconds, clear of the
// walls, its copy in step; then the death, once.
TEST_F(Flow, EveryPhaseThenOneDeath) {
    for (int64_t num = 5; num <= 9; num++) {
        SCOPED_TRACE("boss " + std::to_string(num));
        std::set<std::string> seen;
        xrecord all;
        for (uint64_t seed = 1; seed <= 3; seed++) {
            buildboss(num, seed * 101);
            ASSERT_EQ(bossnum, num);
            xrecord rec;
            fight(num, rec, 20 * fps, num == 8 ? walkatrandom : nullptr);
            rltest::releaseAll();
            EXPECT_EQ(rec.bad, "") << "seed " << seed;
            EXPECT_EQ(rec.phases, kPhases.at(num)) << "seed " << seed;
            for (const Rectangle &r : rec.looks) {
                bool known = false;
                for (const Rectangle &q : all.looks) known |= samerec(q, r);
                if (!known) all.looks.push_back(r);
            }
            killandcheck(num);
            bosskey1 = false;
            bosskillist.clear();
        }
        writelooks(num, all.looks);
    }
}

// Many seeds of each boss with the hero walking at random and the copy
// killed at a random frame: nothing goes wrong on the way and the death
// comes exactly once.
TEST_F(Flow, RandomHeroRandomKill) {
    for (int64_t num = 5; num <= 9; num++) {
        for (uint64_t seed = 1; seed <= 20; seed++) {
            SCOPED_TRACE("boss " + std::to_string(num) + " seed " + std::to_string(seed));
            buildboss(num, seed * 7 + static_cast<uint64_t>(num));
            const int64_t killAt = rInt(1, 1500);
            xrecord rec;
            fight(num, rec, static_cast<int>(killAt), walkatrandom);
            EXPECT_EQ(rec.bad, "");
            rltest::releaseAll();
            killandcheck(num);
            bosskey1 = false;
            bosskillist.clear();
        }
    }
}
