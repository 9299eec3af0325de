/*
 * Shared setup for the pet tests, in the order they use it. freshpets resets the game flags and
 * rebuilds the hero and both companions as start-up leaves them. buildkind then makes one seeded
 * level of a chosen kind, with no enemies, effects or messages. heroat moves the hero and
 * refreshes the cameras, frame runs the real loop, and freshshots reports each friendly shot of a
 * given name only once.
 */
#include "support.h"

#include <gtest/gtest.h>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/anim.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support/game_env.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Registers the game environment during static initialisation, so googletest runs it around every
// test in the binary.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

// A friendly shot's unused width of origin, set on every shot seen so far.
constexpr float kSeen = 12345;

}  // namespace

void freshpets() {
    rltest::releaseAll();
    rltest::live().mouse = cnt;
    intro = startScreen = gameover = endgame = false;
    charscr = helpon = options = credits = exit_ = loadon = false;
    baseon = pause_ = false;
    bosson = bosslevon = treasureroom = false;
    storeunlocked = false;
    bosskillist.clear();
    pl = xplayer{};
    pl2 = xplayer{};
    makeplayer();
    // The huge health keeps the hero alive through runs that last hundreds of frames.
    pl.hp = pl.hpmax = 1000000;
    batty = rollo = true;
    // As start-up leaves them.
    rollocomp = xenm{};
    rollocomp.img = anm[153].rec;
    rollocomp.cnt = cnt;
    rollocomp.rec = {cnt.x - b / 4, cnt.y - b / 4, b / 2, b / 2};
    rollocomp.spd = 4;
    rollocomp.dirX = 3;
    rollocomp.dirY = -2;
    rollocomp.atkT = fps * 7;
    batcomp = xenm{};
    batcomp.img = anm[141].rec;
    batcomp.cnt = cnt;
    batcomp.rec = {cnt.x - b / 2, cnt.y - b / 2, b, b};
    batcomp.moveChangeT = fps * 3;
    batcomp.spd = 2;
    batcomp.dirX = 1;
    batcomp.dirY = -1;
    batcomp.atkT = fps * 7;
    projPL.clear();
    projEn.clear();
    heroat(cnt);
}

void heroat(Vector2 p) {
    // In the camp the hero is pl2, elsewhere pl.
    xplayer &h = baseon ? pl2 : pl;
    h.cnt = p;
    upplayerrec();
    // pause_ is lifted only around cams(), so the cameras are computed as in a running level, and
    // the caller's pause flag comes back unchanged.
    const bool paused = pause_;
    pause_ = false;
    cams();
    pause_ = paused;
}

void buildkind(xkind kind, uint64_t seed, int64_t from) {
    // These flags are cleared so that makelevel builds a dungeon level. treasureroom holds only
    // during the build. A boss level always uses level number 10, and other kinds use from.
    baseon = pause_ = false;
    bosson = bosslevon = false;
    treasureroom = kind == xkind::treasure;
    levNumDis = kind == xkind::boss ? 10 : from;
    heroat(cnt);
    // Seeding just before the build means the same seed always gives the same layout.
    seedrand(seed);
    makelevel();
    treasureroom = false;
    levels[0].enm.clear();
    levels[0].enNum = 0;
    fx.clear();
    msg.clear();
    // This refreshes the cameras at wherever makelevel placed the hero.
    heroat(pl.cnt);
    // Every pet shot that already exists is marked as seen, so tests count only volleys fired
    // after the build.
    freshshots("rolloProj");
    freshshots("battyProj");
}

void frame(int n) {
    // n runFrame calls; a value of zero or less runs none.
    for (int i = 0; i < n; i++) runFrame();
}

std::vector<xweap> freshshots(const char *nm) {
    std::vector<xweap> out;
    for (xweap &s : projPL) {
        // The loop takes each shot by reference, so setting WOrig to kSeen marks the stored shot
        // and a later call skips it. The returned copies are taken before the mark.
        if (s.nm != nm || s.WOrig == kSeen) continue;
        out.push_back(s);
        s.WOrig = kSeen;
    }
    return out;
}
