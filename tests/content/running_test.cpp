// The catalogues are built once at start-up and only copied from afterwards:
// the real frame loop, through the intro and then in the first level with
// the hero walking and firing, leaves every weapon and enemy row as it was.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content_fixture.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

bool sameWeap(const xweap &a, const xweap &b) {
    return a.nm == b.nm && a.des == b.des && a.des2 == b.des2 && a.des7 == b.des7 &&
           sameRec(a.img, b.img) && sameRec(a.rec, b.rec) && sameRec(a.crec, b.crec) &&
           a.spd == b.spd && a.rospd == b.rospd && a.dirX == b.dirX && a.dirY == b.dirY &&
           a.ro == b.ro && a.dmg == b.dmg && a.origDMG == b.origDMG && a.level == b.level &&
           a.spec1 == b.spec1 && a.spec2 == b.spec2 && a.bounce == b.bounce &&
           a.weapListNum == b.weapListNum && a.off == b.off;
}

bool sameEnm(const xenm &a, const xenm &b) {
    return a.nm == b.nm && a.nm2 == b.nm2 && a.hp == b.hp && a.hpmax == b.hpmax && a.xp == b.xp &&
           sameV2(a.cnt, b.cnt) && sameRec(a.img, b.img) && sameRec(a.rec, b.rec) &&
           sameRec(a.crec, b.crec) && sameRec(a.carec, b.carec) && a.dirX == b.dirX &&
           a.dirY == b.dirY && a.idleT == b.idleT && a.moveChangeT == b.moveChangeT &&
           a.animFrameT == b.animFrameT && a.atkT == b.atkT && a.off == b.off && a.lr == b.lr;
}

void runFrames(int n) {
    for (int i = 0; i < n; i++) ASSERT_TRUE(runFrame());
}

TEST(RunningGame, LeavesTheCatalogueRowsAlone) {
    const std::vector<xweap> weapBefore = weap;
    const std::vector<xenm> enmBefore = enmlist;
    const size_t itmCount = itmlist.size(), poolCount = invisItm.size();

    runFrames(120);  // intro, paused

    // Into the first level: walk right and fire for a few seconds.
    intro = false;
    startScreen = false;
    pause_ = false;
    rltest::live().keys[KEY_D] = true;
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    runFrames(240);
    rltest::releaseAll();
    runFrames(60);

    ASSERT_EQ(weap.size(), weapBefore.size());
    for (size_t k = 0; k < weap.size(); k++) EXPECT_TRUE(sameWeap(weap[k], weapBefore[k])) << k;
    ASSERT_EQ(enmlist.size(), enmBefore.size());
    for (size_t k = 0; k < enmlist.size(); k++) EXPECT_TRUE(sameEnm(enmlist[k], enmBefore[k])) << k;
    EXPECT_EQ(itmlist.size(), itmCount);
    EXPECT_EQ(invisItm.size(), poolCount);
    // The camp figure still draws from the hero's own strips.
    EXPECT_EQ(pl2.anim.list, pl.anim.list);

    // Back to how the other tests expect the game: paused, a fresh hero.
    pause_ = true;
    pl = xplayer{};
    makeplayer();
}

}  // namespace
