// Long seeded runs of random walking and firing on built levels.
#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

using Roam = HeroTest;

TEST_F(Roam, NeverInAWallOverManySeedsOfRandomWalkingAndFiring) {
    const int keys[] = {KEY_W, KEY_A, KEY_S, KEY_D, KEY_UP, KEY_LEFT, KEY_DOWN, KEY_RIGHT};
    int64_t moved = 0, pushes = 0, volleys = 0;
    // Each of the 100 seeds builds its own level and runs 2000 frames on it.
    for (uint64_t seed = 1; seed <= 100; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        level(seed);
        ASSERT_FALSE(inwall());
        // The input stream gets its own seed taken from the level seed, so the levels and the
        // inputs vary together but differ.
        seedrand(seed * 7919);
        rltest::releaseAll();
        for (int f = 0; f < 2000; f++) {
            rltest::LiveInput &in = rltest::live();
            // About one frame in eight toggles a random movement key, so keys stay held for
            // stretches.
            if (randBelow(8) == 0) {
                const int k = keys[randBelow(8)];
                in.keys[k] = !in.keys[k];
            }
            if (randBelow(30) == 0) {
                in.padPresent = true;
                in.axes[GAMEPAD_AXIS_LEFT_X] = randBelow(3) == 0 ? rF32(-1, 1) : 0;
                in.axes[GAMEPAD_AXIS_LEFT_Y] = randBelow(3) == 0 ? rF32(-1, 1) : 0;
            }
            if (randBelow(20) == 0) {
                const float mx = rF32(0, 1920);
                const float my = rF32(0, 1080);
                in.mouse = {mx, my};
            }
            if (randBelow(10) == 0) in.mouseButtons[MOUSE_BUTTON_LEFT] = randBelow(2) == 0;
            if (randBelow(25) == 0) in.mouseButtons[MOUSE_BUTTON_RIGHT] = randBelow(4) == 0;
            // Slug, soda, damp, freeze, pistol and candy canes are switched at random so that each
            // speed and cool-down rule is walked through.
            if (randBelow(200) == 0) slugT = randBelow(2) == 0 ? 0 : 300;
            if (randBelow(200) == 0) sodaT = randBelow(2) == 0 ? 0 : 300;
            if (randBelow(300) == 0) pl.dampT = 120;
            if (randBelow(500) == 0) pl.freezeT = 40;
            if (randBelow(400) == 0) pistolT = randBelow(2) == 0 ? 0 : 200;
            if (randBelow(400) == 0) candycanenum = randBelow(13);
            // The level's enemies fight back; this run is about walking.
            pl.hp = pl.hpmax;
            const Vector2 at = pl.cnt;
            const int32_t atk = pl.atkT;
            frame();
            ASSERT_FALSE(inwall()) << "frame " << f << " at " << pl.cnt.x << ", " << pl.cnt.y;
            moved += at.x != pl.cnt.x || at.y != pl.cnt.y;
            // pushT equals fps/4 - 1 only on the frame a push starts, so this counts pushes
            // started.
            pushes += pl.pushT == fps / 4 - 1;
            // A rise in atkT marks a volley, as in the attack tests.
            volleys += pl.atkT > atk;
        }
        // The item timers are released and restored between seeds, so the next level starts plain.
        rltest::releaseAll();
        slugT = sodaT = pistolT = 0;
        candycanenum = 4;
    }
    // The runs did walk, push and fire.
    EXPECT_GT(moved, 50000);
    EXPECT_GT(pushes, 0);
    EXPECT_GT(volleys, 1000);
}
