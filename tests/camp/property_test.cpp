// Random camp input over many seeds: keys, stick, d-pad, clicks and the shop
// close button, with scrap to spend. The camp must keep its invariants.
#include <gtest/gtest.h>

#include <random>

#include "camp/camp.h"
#include "content/content.h"
#include "items/items.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "support.h"
#include "ui/ui.h"

namespace {

// Totals scrap in the store room and the backpack, the two places this test lays it.
int64_t owned() {
    int64_t n = 0;
    for (const xitm &s : storeItm)
        if (s.nm == "scrap") n += s.numof;
    for (const xitm &s : pl.invn)
        if (s.nm == "scrap") n += s.numof;
    return n;
}

// Left and top edges may sit on the border, while right and bottom edges must stay strictly
// inside. This matches the edge rules of the step tests.
bool inside(Rectangle r) {
    const Rectangle B = baseBordRec;
    return r.x >= B.x && r.y >= B.y && r.x + r.width < B.x + B.width && r.y + r.height < B.y + B.height;
}

// Any overlap with any structure's body box counts, whether that structure is locked or not.
bool offbodies(Rectangle r) {
    for (const Rectangle &c : base.crec)
        if (CheckCollisionRecs(r, c)) return false;
    return true;
}

}  // namespace

// Eight seeds: odd seeds run at 1080 high and even seeds at 1200. The quickbar is emptied and 70
// scrap (37 + 25 + 8) is laid to spend over 3000 frames of random input.
TEST_F(Camp, RandomInputKeepsTheCampWhole) {
    for (uint64_t seed = 1; seed <= 8; seed++) {
        start(1920, seed % 2 ? 1080 : 1200, seed);
        std::mt19937 rng(static_cast<uint32_t>(seed));
        pl.quik.assign(pl.quik.size(), xitm{});
        clearscrap();
        storescrap(0, 37);
        packscrap(0, 25);
        packscrap(5, 8);
        storeunlocked = true;
        mushroomTimer = mushroomTimerMax;
        bool pigeonAway = false, pigeonBack = false;
        int64_t spent = 0;
        rltest::LiveInput &in = rltest::live();
        in.padPresent = true;
        for (int f = 0; f < 3000; f++) {
            release();
            // Values 0 to 3 press a key, 4 to 7 press a d-pad button, and 8 presses neither.
            const int dir = static_cast<int>(rng() % 9);
            static const int keys[4] = {KEY_W, KEY_D, KEY_S, KEY_A};
            static const int pads[4] = {GAMEPAD_BUTTON_LEFT_FACE_UP, GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
                                        GAMEPAD_BUTTON_LEFT_FACE_DOWN, GAMEPAD_BUTTON_LEFT_FACE_LEFT};
            if (dir < 4) in.keys[keys[dir]] = true;
            if (dir >= 4 && dir < 8) in.padButtons[pads[dir - 4]] = true;
            // About one frame in four sets axis 0 or 1 to -1, 0 or 1.
            if (rng() % 4 == 0) in.axes[rng() % 2] = static_cast<float>(static_cast<int>(rng() % 3) - 1);
            if (rng() % 20 == 0) in.mouse = {static_cast<float>(rng() % 1920), static_cast<float>(rng() % 1080)};
            if (rng() % 15 == 0) in.mouseButtons[MOUSE_BUTTON_LEFT] = true;
            if (rng() % 40 == 0) in.padButtons[GAMEPAD_BUTTON_RIGHT_FACE_RIGHT] = true;
            // Leaving through the way out turns baseon off. The loop puts the figure back in the
            // camp so the run keeps testing camp input.
            if (!baseon) {  // the way out was taken: back into the camp
                baseon = true;
                pause_ = true;
            }
            // Snapshots taken before the frame let the frame's purchases be priced exactly.
            std::vector<bool> unlockBefore = base.unlock;
            std::vector<int64_t> levBefore = base.lev;
            const int64_t scrapBefore = owned();
            frame();
            ASSERT_EQ(base.nm.size(), 15u);
            ASSERT_EQ(base.rec.size(), 15u);
            ASSERT_EQ(base.unlock.size(), 15u);
            ASSERT_EQ(base.lev.size(), 15u);
            int64_t paid = 0;
            for (size_t i = 0; i < 15; i++) {
                if (base.unlock[i] && !unlockBefore[i]) paid += base.cost[i];
                // Each level step is priced at 20 scrap, so going from level 1 to 3 counts 40. An
                // unlock counts its listed cost.
                if (base.lev[i] != levBefore[i]) paid += 20 * (base.lev[i] - levBefore[i]);
                if (levBefore[i] > 0) {
                    ASSERT_TRUE(base.lev[i] >= 1 && base.lev[i] <= 3);
                }
            }
            spent += paid;
            ASSERT_GE(owned(), 0);
            // The scrap lost in the frame must equal what the unlocks and level changes priced, so
            // nothing is spent without a purchase and nothing is bought for free.
            ASSERT_EQ(scrapBefore - owned(), paid) << "seed " << seed << " frame " << f;
            ASSERT_TRUE(inside(pl2.crec)) << "seed " << seed << " frame " << f;
            ASSERT_TRUE(offbodies(pl2.crec)) << "seed " << seed << " frame " << f;
            ASSERT_TRUE(inside(base.mouse.rec));
            ASSERT_TRUE(offbodies(base.mouse.rec));
            pigeonAway = pigeonAway || base.pigeonoff;
            // pigeonBack latches only after the pigeon has been seen away.
            pigeonBack = pigeonBack || (pigeonAway && !base.pigeonoff);
            ASSERT_EQ(campfxrecs.size(), campfximgrecs.size());
            ASSERT_EQ(campfxrecs2.size(), campfximgrecs2.size());
        }
        // Left alone, the effects drain and the pigeon keeps coming back.
        release();
        // With every shop closed, the loop waits up to 1500 frames for the pigeon to return, then
        // 200 more frames before the effect lists are checked for empty.
        bookon = storeon = weaponshedon = apothercaryon = false;
        for (int f = 0; f < 1500 && !pigeonBack; f++) {
            frame();
            pigeonAway = pigeonAway || base.pigeonoff;
            pigeonBack = pigeonBack || (pigeonAway && !base.pigeonoff);
        }
        frame(200);
        EXPECT_TRUE(campfxrecs.empty()) << seed;
        EXPECT_TRUE(campfxrecs2.empty()) << seed;
        EXPECT_TRUE(pigeonBack) << seed;
        // Fails a seed whose random run never bought anything, since then the payment checks
        // proved nothing.
        EXPECT_GT(spent, 0) << seed << ": the run bought nothing";
        TearDown();
    }
}
