/*
 * Gives the boss tests a shared world and ways to drive it. A global environment starts the game
 * once. calmboss resets the screen flags and the hero to an unkillable fresh player with no shots.
 * buildboss runs calmboss and then builds one boss level. turn then steps only the boss's own
 * routine, while frame runs the whole loop. freshshots and forgetshots tell new enemy shots from
 * old ones by marking their WOrig field.
 */
#include "support.h"

#include <gtest/gtest.h>

#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support/game_env.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Registered at static initialisation, so gtest runs it before any test.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

// An enemy shot's unused width of origin, set on every shot seen so far.
constexpr float kSeen = 12345;

}  // namespace

void calmboss() {
    rltest::releaseAll();
    rltest::live().mouse = cnt;
    intro = startScreen = gameover = endgame = false;
    charscr = helpon = options = credits = exit_ = loadon = false;
    baseon = pause_ = false;
    treasureroom = false;
    storeunlocked = false;
    batty = rollo = false;
    pl = xplayer{};
    pl2 = xplayer{};
    makeplayer();
    pl.hp = pl.hpmax = 1000000;
    projPL.clear();
    projEn.clear();
    fx.clear();
    msg.clear();
}

void buildboss(int64_t num, uint64_t seed) {
    calmboss();
    bosskillist.clear();
    for (int64_t k = 1; k <= 9; k++)
        if (k != num) bosskillist.push_back(k);
    bosson = bosslevon = false;
    levNumDis = 10;
    heroat(cnt);
    seedrand(seed);
    makelevel();
    fx.clear();
    msg.clear();
    // Placed again where makelevel put him, so his rectangles and the view follow.
    heroat(pl.cnt);
}

void heroat(Vector2 p) {
    pl.cnt = p;
    upplayerrec();
    const bool paused = pause_;
    // Cleared only around cams() and then restored, so the caller's pause state survives.
    pause_ = false;
    cams();
    pause_ = paused;
}

void turn(int n) {
    for (int i = 0; i < n; i++) {
        frames++;
        switch (bossnum) {
        case 5: uppyropig(); break;
        case 6: upzombo(); break;
        case 7: upbattyboss(); break;
        case 8: upmushee(); break;
        case 9: uprolloboss(); break;
        // FAIL() returns from turn alone, so a boss outside 5 to 9 fails on its first turn.
        default: FAIL() << "boss " << bossnum;
        }
    }
}

void frame(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

std::vector<xweap> freshshots(const std::string &nm) {
    std::vector<xweap> out;
    for (xweap &s : projEn) {
        // Copies are returned, so the caller never changes projEn.
        if (s.nm != nm || s.WOrig == kSeen) continue;
        out.push_back(s);
    }
    return out;
}

void forgetshots() {
    for (xweap &s : projEn) s.WOrig = kSeen;
}
