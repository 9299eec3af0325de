// Attacks: which input fires which weapon, the cool-downs between volleys,
// what blocks an attack, the attack strip and the belt's cadence.
#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"
#include "support.h"
#include "ui/hud.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Frames at which a volley went off, from the cool-down jumping back up.
std::vector<int> volleys(int frames) {
    // The returned numbers are frame indices within this run, so the differences between them are
    // the cool-downs the table expects.
    std::vector<int> out;
    int32_t was = pl.atkT;
    for (int f = 0; f < frames; f++) {
        HeroTest::frame();
        if (pl.atkT > was) {
            out.push_back(f);
            // On each volley frame the attack must start at the hero's centre and aim at the
            // cursor in camera space.
            EXPECT_EQ(atkCNT.x, pl.cnt.x);
            EXPECT_EQ(atkCNT.y, pl.cnt.y);
            EXPECT_EQ(atkV2.x, cursorV2cam.x);
            EXPECT_EQ(atkV2.y, cursorV2cam.y);
        }
        was = pl.atkT;
    }
    return out;
}

}  // namespace

using Attack = HeroTest;

TEST_F(Attack, CoolDownsBetweenVolleys) {
    // Bit flags, so a case can hold several inputs at once through inputs.
    enum { mouseL = 1, mouseR = 2, padR = 4, padL = 8 };
    struct xcase {
        const char *name;
        int inputs;
        int32_t pistol;
        int64_t spec1, spec2;  // of wp1
        int64_t spec2b;        // spec2 of wp2
        int64_t candy;
        int32_t cooldown;
    };
    // cooldown is the expected gap between volleys: 20 plain, 6 with the pistol, 7 from attack
    // speed in either spec, and 12, 8 and 5 for five, seven and twelve candy canes. With both
    // buttons or both triggers held, only the second weapon's spec counts.
    const xcase cases[] = {
        {"plain", mouseL, 0, 0, 0, 0, 4, 20},
        {"no candy canes at all", mouseL, 0, 0, 0, 0, 0, 20},
        {"pistol", mouseL, 100000, 0, 0, 0, 4, 6},
        {"attack speed in spec1", mouseL, 0, 7, 0, 0, 4, 7},
        {"attack speed in spec2", mouseL, 0, 3, 7, 0, 4, 7},
        {"pistol beats attack speed", mouseL, 100000, 7, 0, 0, 4, 6},
        {"five candy canes", mouseL, 0, 0, 0, 0, 5, 12},
        {"seven candy canes", mouseL, 0, 0, 0, 0, 7, 8},
        {"twelve candy canes", mouseL, 0, 0, 0, 0, 12, 5},
        {"attack speed beats candy canes", mouseL, 0, 7, 0, 0, 12, 7},
        {"secondary fires the second weapon", mouseR, 0, 0, 0, 7, 4, 7},
        {"both held: the second weapon", mouseL | mouseR, 0, 0, 0, 7, 4, 7},
        {"both held: not the first weapon", mouseL | mouseR, 0, 7, 0, 0, 4, 20},
        {"right trigger fires the first", padR, 0, 7, 0, 0, 4, 7},
        {"left trigger fires the second", padL, 0, 0, 0, 7, 4, 7},
        {"both triggers: the second", padL | padR, 0, 7, 0, 0, 4, 20},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        yard(12, 8);
        pistolT = c.pistol;
        candycanenum = c.candy;
        pl.wp1 = weap[0];
        pl.wp1.spec1 = c.spec1;
        pl.wp1.spec2 = c.spec2;
        pl.wp2 = weap[3];
        pl.wp2.spec2 = c.spec2b;
        // The cursor is offset from the centre so that the aim has a direction.
        rltest::live().mouse = {cnt.x + 200, cnt.y - 50};
        rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = (c.inputs & mouseL) != 0;
        rltest::live().mouseButtons[MOUSE_BUTTON_RIGHT] = (c.inputs & mouseR) != 0;
        // The pad is marked present in every case, so the trigger states are read even when they
        // are false.
        rltest::live().padPresent = true;
        rltest::live().padButtons[GAMEPAD_BUTTON_RIGHT_TRIGGER_2] = (c.inputs & padR) != 0;
        rltest::live().padButtons[GAMEPAD_BUTTON_LEFT_TRIGGER_2] = (c.inputs & padL) != 0;
        // Two frames let the sampled input reach the hero before volleys are counted.
        frame(2);
        const std::vector<int> at = volleys(100);
        // At least four volleys give three gaps to check.
        ASSERT_GE(at.size(), 4u);
        for (size_t k = 1; k < at.size(); k++) EXPECT_EQ(at[k] - at[k - 1], c.cooldown) << k;
        // While a cool-down runs, strip 5 must show; with none running the expression is 5 and the
        // check passes.
        EXPECT_EQ(pl.atkT > 0 ? pl.aninum : 5, 5);  // the attack strip through the cool-down
        releaseall();
        // Thirty frames is longer than the slowest cool-down in the table (20), so atkT must be
        // back at 0.
        frame(30);
        EXPECT_EQ(pl.atkT, 0);
    }
    pistolT = 0;
    candycanenum = 4;
}

TEST_F(Attack, NoAttackOverTheQuickSlotsAChestOrWhileFrozen) {
    // what 0 puts the cursor over the quick bar, 1 sets the chest-slot flag, and 2 freezes the
    // hero.
    for (int what = 0; what < 3; what++) {
        SCOPED_TRACE(what);
        yard(12, 8);
        // The HUD finds the quick bar under the cursor each frame: the
        // mouse goes there, and has arrived two frames later.
        const float a = byclass(32, 56, 56, 128);
        const Vector2 away{scrWF32 / 2 + 200, scrHF32 / 2};
        rltest::live().mouse = what == 0 ? Vector2{a / 4 + a / 2, scrHF32 - 1.25f * a + a / 2} : away;
        frame(3);
        inchestslot = what == 1;
        pl.freezeT = what == 2 ? 1000 : 0;
        mouse(MOUSE_BUTTON_LEFT, true);
        frame(30);
        EXPECT_EQ(pl.atkT, 0);
        rltest::live().mouse = away;
        inchestslot = false;
        pl.freezeT = 0;
        frame(3);
        // Once the blocker is cleared the attack starts, so the blocker was what held it back.
        EXPECT_GT(pl.atkT, 0);
        mouse(MOUSE_BUTTON_LEFT, false);
        frame(30);
    }
}

TEST_F(Attack, TheAttackStripWinsOverWalkingAndPushing) {
    yard(14, 8);
    // The crate sits 2 px right of the collision box, so walking right with D starts a push on the
    // first frame.
    addcrate(pl.crec.x + pl.crec.width + 2, cnt.y - b / 2);
    rltest::live().keys[KEY_D] = true;
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    rltest::live().mouse = {10, cnt.y};  // cursor to the left; walking right turns him right
    frame(2);
    EXPECT_GT(pl.atkT, 0);
    EXPECT_GT(pl.pushT, 0);
    // Attack, push and a rightward facing all hold at once, and the attack strip 5 is the one
    // shown.
    EXPECT_FALSE(pl.direc);
    EXPECT_EQ(pl.aninum, 5);
}

TEST_F(Attack, BeltStrikesEveryElevenLessBeltsAttacks) {
    struct xcase {
        int64_t belts;
        int64_t countbefore;  // attacks already counted
        std::vector<int> strikes;  // which of 24 attacks strike, from 1
    };
    // One belt strikes on attacks 10 and 20, five belts every 6th, and ten belts every attack.
    // With 8 already counted and a mark of 6, the first attack strikes, then every 6th.
    const xcase cases[] = {
        {0, 0, {}},
        {1, 0, {10, 20}},
        {5, 0, {6, 12, 18, 24}},
        {10, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        // A belt gained mid-count with more attacks counted than the new mark.
        {5, 8, {1, 7, 13, 19}},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE("belts " + std::to_string(c.belts) + " counted " + std::to_string(c.countbefore));
        yard(12, 8);
        beltnum = c.belts;
        beltAtk = c.countbefore;
        // The pistol's short cool-down brings the 24 attacks in few frames.
        pistolT = 100000;
        mouse(MOUSE_BUTTON_LEFT, true);
        std::vector<int> strikes;
        int attacks = 0;
        int32_t was = pl.atkT;
        while (attacks < 24) {
            // Clearing fx each frame means each belt strike is seen once, on the frame that made
            // it.
            fx.clear();
            frame();
            if (pl.atkT > was) attacks++;
            was = pl.atkT;
            for (const xfx &f : fx) {
                if (f.nm != "belt") continue;
                strikes.push_back(attacks);
                // The belt's rectangle is the hero's, moved left by b3 and grown by b6, and its
                // picture comes from strip 94.
                EXPECT_EQ(f.rec.x, pl.rec.x - b3);
                EXPECT_EQ(f.rec.width, pl.rec.width + b6);
                EXPECT_EQ(f.rec.height, pl.rec.height + b6);
                EXPECT_EQ(f.img.x, anm[94].rec.x);
                EXPECT_EQ(f.img.width, anm[94].rec.width);
            }
        }
        EXPECT_EQ(strikes, c.strikes);
        mouse(MOUSE_BUTTON_LEFT, false);
    }
    pistolT = 0;
    beltnum = 0;
    beltAtk = 0;
}
