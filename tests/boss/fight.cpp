/*
 * Shared fixture for the boss tests. A global environment, registered once, starts the game;
 * endfight clears boss-run state; makefight forces a chosen boss through the kill list. The
 * remaining helpers run frames and check the boss's hittable copy.
 */
#include "fight.h"

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support/game_env.h"
#include "ui/ui.h"

namespace {

[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

}  // namespace

void endfight() {
    levNumDis = 0;
    bosson = bosslevon = false;
    treasureroom = storeunlocked = baseon = false;
    pause_ = endgame = false;
    intro = startScreen = false;
    bosskey1 = bosskey2 = bosskey3 = false;
    bossKeyChanged = false;
    bosskillist.clear();
    projEn.clear();
    projPL.clear();
    pl.gameover = false;
    gameover = false;
    pl.hp = pl.hpmax;
    // Only camp structures whose name begins with "boss key" are locked again, undoing keys an
    // earlier test granted.
    for (size_t i = 0; i < base.unlock.size(); i++)
        if (base.nm[i].rfind("boss key", 0) == 0) base.unlock[i] = false;
}

void makefight(int64_t num, uint64_t seed) {
    endfight();
    // Every boss number from 1 to 9 except num is marked killed, leaving num as the only choice;
    // for num 3 the list is 1, 2, 4 to 9.
    for (int64_t n = 1; n <= 9; n++)
        if (n != num) bosskillist.push_back(n);
    pl.cnt = cnt;
    pl.rec = {cnt.x - 12, cnt.y - 12, 24, 24};
    pl.crec = {pl.rec.x + 4, pl.rec.y, 16, 24};
    pl.carec = {pl.rec.x - 16, pl.rec.y - 16, 56, 56};
    levNumDis = 10;
    seedrand(seed);
    makelevel();
    bosskillist.clear();
    ASSERT_EQ(bossnum, num);
    ASSERT_TRUE(bosson);
}

bool fightframe() {
    pl.hp = pl.hpmax;
    return runFrame();
}

void hitcopy(int64_t dmg) {
    xweap s;
    s.nm = "test shot";
    s.dmg = dmg;
    s.rec = s.crec = levels[levNum].enm[0].crec;
    projPL.push_back(s);
    // The shot is the one just pushed, and its rect equals the copy's crec, so the collision pass
    // finds them overlapping.
    projEnmCollis(static_cast<int64_t>(projPL.size()) - 1, 0);
    projPL.clear();
}

bool samerec(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

bool copyinstep() {
    const xenm &e = levels[levNum].enm[0];
    return samerec(e.rec, boss.rec) && samerec(e.crec, boss.crec) && e.cnt.x == boss.cnt.x && e.cnt.y == boss.cnt.y;
}
