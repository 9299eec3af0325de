// The camp as built: its lists, geometry, floor and draws, and the two step
// tests with the layer's edge rules.
#include <gtest/gtest.h>

#include "camp/camp.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

// Compares all four fields with float tolerance and tags each failure with what, so a mismatch
// names the rectangle and the field.
void expectrec(Rectangle got, Rectangle want, const std::string &what) {
    EXPECT_FLOAT_EQ(got.x, want.x) << what;
    EXPECT_FLOAT_EQ(got.y, want.y) << what;
    EXPECT_FLOAT_EQ(got.width, want.width) << what;
    EXPECT_FLOAT_EQ(got.height, want.height) << what;
}

// Resetting base to a default xbas before makebase means the checks see only what one build
// produces, not anything left by start() or an earlier build.
void rebuild() {
    base = xbas{};
    makebase();
}

// Returns want when all ten parallel lists have that size, otherwise the first size that differs,
// so a failed EXPECT_EQ(listsize(15), 15u) prints the size that is off.
size_t listsize(size_t want) {
    const size_t sizes[] = {base.img.size(),    base.rec.size(),  base.crec.size(), base.carec.size(),
                            base.nm.size(),     base.unlock.size(), base.cost.size(), base.lev.size(),
                            base.desc.size(),   base.fd.size()};
    for (size_t s : sizes)
        if (s != want) return s;
    return want;
}

}  // namespace

// Builds twice, each time after setting the boss-key flags and a nonzero mushroom timer, to show
// that every build resets the timer and keeps the three keys locked whatever the flags say.
TEST_F(Camp, TwoBuildsGiveFifteenStructuresAndAFloorOf240AndTheKeysLocked) {
    start();
    bosskey1 = bosskey2 = bosskey3 = true;
    for (int build = 0; build < 2; build++) {
        // A nonzero timer before each build is what makes the check for 0 below prove that the
        // build resets it.
        mushroomTimer = 5;
        rebuild();
        EXPECT_EQ(listsize(15), 15u);
        EXPECT_EQ(baseBG.size(), 240u);
        EXPECT_EQ(mushroomTimer, 0);
        EXPECT_EQ(mushroomTimerMax, 12);
        for (const char *key : {"boss key 1", "boss key 2", "boss key 3"}) {
            EXPECT_FALSE(base.unlock[struc(key)]) << key;
            EXPECT_EQ(base.desc[struc(key)], "kill boss > unlocks ");
        }
    }
    // The flags are cleared again so later code in this test does not run with all keys held.
    bosskey1 = bosskey2 = bosskey3 = false;
    // The floor: 20 a row, the last column ending on the border, the last row
    // overhanging it by 48.
    const float L = baseBordRec.x, T = baseBordRec.y;
    // Tile 19 is the twentieth of the first row: 19 * 64 = 1216, so it spans L+1216 to L+1280, the
    // border's width. Tile 239 is in row 239 / 20 = 11, at y T + 11 * 64 = T+704, and ends at
    // T+768, which is 48 past the 720 border.
    expectrec(baseBG[19].rec, {L + 1216, T, 64, 64}, "last of the first row");
    expectrec(baseBG[239].rec, {L + 1216, T + 704, 64, 64}, "last tile");
    // Economy as built.
    const struct {
        const char *nm;
        bool unlock;
        int64_t cost, lev;
        float fd;
    } want[] = {{"tent", true, 0, 0, 1},          {"weapon stand", false, 10, 0, 1}, {"store room", false, 10, 0, 0},
                {"weapon shed", false, 10, 1, 0}, {"apothecary", false, 10, 1, 0},   {"mushroom patch", false, 10, 1, 0},
                {"to the dungeon", true, 0, 0, 1}};
    // struc fails the test on a missing name but returns 0, so the checks then run against
    // structure 0.
    for (const auto &w : want) {
        const size_t i = struc(w.nm);
        EXPECT_EQ(base.unlock[i], w.unlock) << w.nm;
        EXPECT_EQ(base.cost[i], w.cost) << w.nm;
        EXPECT_EQ(base.lev[i], w.lev) << w.nm;
        EXPECT_EQ(base.fd[i], w.fd) << w.nm;
    }
    // The first and last names pin both ends of the build order.
    EXPECT_EQ(base.nm[0], "tent");
    EXPECT_EQ(base.nm[14], "boss key 3");
}

// Runs at 1920x1080 and 1920x1200. d is 1 on 16:10 and 0 on 16:9, so the outcrop sits at L+16 on
// 16:9 and L+96 on 16:10, and the dungeon at L+1005.7143 or L+965.7143.
TEST_F(Camp, GeometryOnBothAspectsAndTheMouseAtTheCentre) {
    for (const bool wide1610 : {false, true}) {
        start(1920, wide1610 ? 1200 : 1080);
        ASSERT_EQ(asp1610, wide1610);
        const float L = baseBordRec.x, T = baseBordRec.y;
        expectrec(baseBordRec, {cnt.x - 640, cnt.y - 360, 1280, 720}, "border");
        const float d = wide1610 ? 1 : 0;
        expectrec(base.rec[struc("an attractive rocky outcrop")], {L + 16 + 80 * d, T + 624, 80, 80}, "outcrop");
        expectrec(base.rec[struc("store room")], {L + 96, T + 8 + 30 * d, 240, 240}, "store room");
        expectrec(base.rec[struc("to the dungeon")], {L + 1280 - 274.2857f - 40 * d, T + 400, 240, 240}, "dungeon");
        expectrec(base.rec[struc("weapon shed")], {L + 106.666664f, T + 296 + 20 * d, 240, 240}, "shed");
        // Nothing else moves with the aspect.
        expectrec(base.rec[struc("apothecary")], {L + 960, T + 80, 240, 240}, "apothecary");
        expectrec(base.crec[struc("weapon stand")], {L + 488, T + 180, 320.0f / 3 - 16, 320.0f / 3}, "stand body");
        // The stand's way-in box starts 8 to the left and 8 above its body. It is 16 wider than
        // the body and 16 taller, so it overlaps the body on every side.
        expectrec(base.carec[struc("weapon stand")], {L + 480, T + 172, 320.0f / 3, 320.0f / 3 + 16}, "stand way in");
        // The store's way-in box starts 16 left of the store room and 44 below its top, and is 272
        // wide, 32 wider than the room.
        expectrec(base.carec[struc("store room")], {L + 80, T + 52 + 30 * d, 272, 192}, "store way in");
        expectrec(base.carec[struc("to the dungeon")],
                  {L + 1280 - 274.2857f - 40 * d + 45, T + 460, 150, 180}, "dungeon way in");
        expectrec(base.rec[struc("boss key 2")], {L + 796, T + 720 - 200.0f / 3, 50, 50}, "key 2");
        expectrec(base.crec[struc("a tree")], {L + 746.6667f + 20, T + 24, 120, 120}, "tree body");
        expectrec(base.rec[struc("campfire")], {L + 428.66666f, T + 32, 64, 64}, "campfire");
        expectrec(base.pigeon.rec, {L + 4, T + 4, 32, 32}, "pigeon");
        EXPECT_EQ(base.pigeon.dirX, 4);
        const xenm &m = base.mouse;
        // The mouse is a 20x20 square centred on cnt, and each velocity component lies in (-2, 2].
        expectrec(m.rec, {cnt.x - 10, cnt.y - 10, 20, 20}, "mouse");
        EXPECT_GT(m.dirX, -2);
        EXPECT_LE(m.dirX, 2);
        EXPECT_GT(m.dirY, -2);
        EXPECT_LE(m.dirY, 2);
        // Tearing down inside the loop lets start() run again for the second aspect. The fixture's
        // own TearDown then finds started false and only releases input.
        TearDown();
    }
}

// Replays the random stream from seed 77 in the order the build is expected to draw it: a coin for
// the mouse frame, two floats for its velocity, then for each tile a d6 and, on a 6, an rInt(1, 5)
// picking a variant. Any other draw order would shift every later value.
TEST_F(Camp, TheBuildDrawsTheCoinBothVelocitiesThenTheFloorInThatOrder) {
    start();
    seedrand(77);
    rebuild();
    const xenm mouse = base.mouse;
    std::vector<Rectangle> tiles;
    for (const xbgi &t : baseBG) tiles.push_back(t.img);

    seedrand(77);
    const bool coin = flipcoin();
    const float x = rF32(-2, 2);
    const float y = rF32(-2, 2);
    EXPECT_EQ(mouse.onoff, coin);
    EXPECT_EQ(mouse.img.x, coin ? anm[183].rec.x : anm[182].rec.x);
    EXPECT_EQ(mouse.dirX, -x);
    EXPECT_EQ(mouse.dirY, -y);
    int variants = 0;
    for (const Rectangle &img : tiles) {
        Rectangle want = etc[34];
        if (roll6() == 6) {
            // On a 6 the tile becomes one of etc[35] to etc[39]; otherwise it is the plain
            // etc[34].
            want = etc[static_cast<size_t>(34 + rInt(1, 5))];
            variants++;
        }
        EXPECT_EQ(img.x, want.x);
    }
    // Guards the variant branch: over 240 tiles at one in six, seed 77 must hit at least one 6.
    EXPECT_GT(variants, 0);
}

// Each case box is tested in place with directions 0 and 5, then reached by an 8-pixel step from
// each side, so every direction must agree on the box where the step lands. Left and top edges may
// lie on the border; right and bottom edges may not. Merely touching a body edge is allowed.
TEST_F(Camp, StepTestsFollowTheLayersEdgeRules) {
    start();
    const float L = baseBordRec.x, T = baseBordRec.y, W = baseBordRec.width, H = baseBordRec.height;
    const Rectangle keep = pl2.crec;
    // The step cases start 8 pixels away, which matches a step only with this speed.
    pl2.spd = 8;
    const float w = keep.width, h = keep.height;
    const Rectangle tent = base.crec[struc("tent")];
    const Rectangle shed = base.crec[struc("weapon shed")];  // locked at build
    // The last case expects the shed's body to block, so this check pins that the shed is still
    // locked.
    ASSERT_FALSE(base.unlock[struc("weapon shed")]);
    const struct {
        const char *what;
        Rectangle box;  // where the moved box lands (direction 0: in place)
        bool free;
    } cases[] = {
        {"right edge on the border", {L + W - w, T + 300, w, h}, false},
        {"right edge a hair inside", {L + W - w - 0.5f, T + 300, w, h}, true},
        {"bottom edge on the border", {L + 300, T + H - h, w, h}, false},
        {"left edge on the border", {L, T + 300, w, h}, true},
        {"a free box mid-camp", {L + 640, T + H / 2, w, h}, true},
        {"left of the border", {L - 1, T + 300, w, h}, false},
        {"touching the tent's body from below", {tent.x, tent.y + tent.height, w, h}, true},
        {"touching the tent's body from the left", {tent.x - w, tent.y, w, h}, true},
        {"a pixel into the tent's body", {tent.x - w + 1, tent.y, w, h}, false},
        {"into the locked shed's body", {shed.x + 4, shed.y + 4, w, h}, false},
    };
    for (const auto &c : cases) {
        pl2.crec = c.box;
        EXPECT_EQ(checkplayermoveBase(0), c.free) << c.what;
        EXPECT_EQ(checkplayermoveBase(5), c.free) << c.what;
        // The same box reached by a step from each side.
        pl2.crec = {c.box.x, c.box.y + 8, w, h};
        EXPECT_EQ(checkplayermoveBase(1), c.free) << c.what << " stepping up";
        pl2.crec = {c.box.x - 8, c.box.y, w, h};
        EXPECT_EQ(checkplayermoveBase(2), c.free) << c.what << " stepping right";
        pl2.crec = {c.box.x, c.box.y - 8, w, h};
        EXPECT_EQ(checkplayermoveBase(3), c.free) << c.what << " stepping down";
        pl2.crec = {c.box.x + 8, c.box.y, w, h};
        EXPECT_EQ(checkplayermoveBase(4), c.free) << c.what << " stepping left";
        // The mouse's test treats its moved square alike.
        base.mouse.rec = {c.box.x - 1, c.box.y - 2, w, h};
        base.mouse.dirX = 1;
        base.mouse.dirY = 2;
        EXPECT_EQ(checkmovemouse(), c.free) << c.what << " (mouse)";
    }
    // Only the top edge: the box at the top border.
    pl2.crec = {L + 640, T, w, h};
    EXPECT_TRUE(checkplayermoveBase(0));
    pl2.crec = {L + 640, T - 0.5f, w, h};
    EXPECT_FALSE(checkplayermoveBase(0));
    // The player's box is put back from the copy taken at the start, since the cases overwrote it.
    pl2.crec = keep;
}
