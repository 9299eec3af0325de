// A long seeded run: levels walked through with random input, the stairs
// taken every few seconds; nothing crashes and the shared lists stay bounded.
#include "support.h"

#include <algorithm>
#include <cstdio>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

Vector2 stairscentre() {
    for (const xtile &t : levels[0].etc)
        if (t.nm == "stairs") return makecnt(t.rec);
    return cnt;
}

}  // namespace

TEST_F(WorldTest, SeededRunWithRandomInputKeepsListsBounded) {
    const int keys[] = {KEY_W, KEY_A, KEY_S, KEY_D};
    size_t maxmsg = 0, maxfx = 0, maxen = 0, maxpl = 0;
    int64_t changes = 0;
    for (uint64_t seed = 1; seed <= 4; seed++) {
        level(seed * 101, 0, true);
        seedrand(seed);
        for (int f = 0; f < 7000; f++) {
            // Input of its own: every draw in its own statement.
            if (f % 20 == 0) {
                rltest::releaseAll();
                const int64_t k = randBelow(4);
                rltest::live().keys[keys[k]] = true;
                const int64_t click = randBelow(3);
                rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = click == 0;
                rltest::live().mouseButtons[MOUSE_BUTTON_RIGHT] = click == 1;
                const float mx = rF32(0, scrWF32);
                const float my = rF32(0, scrHF32);
                rltest::live().mouse = {mx, my};
            }
            if (pl.hp < 3) pl.hp = pl.hpmax;
            pl.gameover = false;
            gameover = false;
            // In the camp (after a treasure room) the run goes on in a level.
            if (baseon) {
                baseon = pause_ = false;
                level(seed * 7 + static_cast<uint64_t>(f), levNumDis, true);
            }
            // Every 700 frames he walks up to the stairs and waits on them.
            const int phase = f % 700;
            if (phase == 560) {
                const Vector2 s = stairscentre();
                place({s.x + b3, s.y});
                runFrame();
            }
            if (phase >= 560) {
                rltest::releaseAll();
                place(stairscentre());
            }
            const int64_t before = levNumDis;
            runFrame();
            if (levNumDis != before) changes++;
            maxmsg = std::max(maxmsg, msg.size());
            maxfx = std::max(maxfx, fx.size());
            maxen = std::max(maxen, projEn.size());
            maxpl = std::max(maxpl, projPL.size());
            ASSERT_LT(msg.size(), 500u) << f;
            ASSERT_LT(fx.size(), 3000u) << f;
            ASSERT_LT(projEn.size(), 1000u) << f;
            ASSERT_LT(projPL.size(), 1000u) << f;
        }
    }
    rltest::releaseAll();
    EXPECT_GT(changes, 3);
    std::printf("most msg %zu fx %zu projEn %zu projPL %zu, %lld level changes\n", maxmsg, maxfx, maxen, maxpl,
                static_cast<long long>(changes));
}
