// The camp drawn by the real game on the real backend (SDL's offscreen
// driver): a new run's camp, the camp with everything bought and won, and a
// frame of the portal on the way out, each kept as a PNG for a look.
#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "readback.h"
#include "camp/camp.h"
#include "enemies/enemies.h"
#include "rl_test.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

// Keeps the frame next to the test binary and says how much of it is lit.
long keep(const char *name) {
    return countlit(keeptarget(name));
}

void run(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

}  // namespace

TEST(CampFrames, NewRunEverythingUnlockedAndThePortal) {
    startGame();
    // Straight into the camp, as choosing an empty slot leaves the game.
    intro = startScreen = false;
    baseon = true;
    switchmusic(2);
    run(40);
    ASSERT_TRUE(baseon);
    const long whole = static_cast<long>(scrW32) * scrH32;
    EXPECT_GT(keep("camp_new.png"), whole / 3) << "the new camp is mostly dark";

    for (size_t i = 0; i < base.unlock.size(); i++) {
        base.unlock[i] = true;
        if (base.lev[i] > 0) base.lev[i] = 3;
    }
    bosskey1 = bosskey2 = bosskey3 = true;
    storeunlocked = true;
    mushroomTimer = mushroomTimerMax;
    campfxrecs.push_back(base.rec[7]);
    campfximgrecs.push_back(anm[199].rec);
    run(60);
    toptx = "mushroom patch > level 3";
    toptxT = fps;
    run(1);
    EXPECT_GT(keep("camp_unlocked.png"), whole / 3);

    exitcollis = true;
    run(12);
    EXPECT_TRUE(exiting);
    EXPECT_GT(keep("camp_portal.png"), whole / 50) << "no portal drawn";
    bosskey1 = bosskey2 = bosskey3 = false;
    stopGame();
}
