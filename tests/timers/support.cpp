/*
 * Builds the shared timer-test set-up: a gtest global environment registers xgameenv once for the
 * whole program, freshrun rebuilds the hero and level 0 from a seed and zeroes the run's flags,
 * lists and counters, and small helpers count named entries in the level props, friendly shots,
 * effects and sidebar messages. The tests call freshrun first, because it builds levels[0] and
 * places the hero that movehero, the counters and catalogueitem's callers then work on.
 */
#include "support.h"

#include <gtest/gtest.h>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "rl_test.h"
#include "support/game_env.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// The pointer is registered during static initialisation, before any test runs; gtest takes
// ownership of it.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

}  // namespace

void freshrun(uint64_t seed) {
    // Both players are zeroed first, so makeplayer and reset start from default values and not
    // from the previous test's state.
    pl = xplayer{};
    pl2 = xplayer{};
    makeplayer();
    reset();
    intro = startScreen = gameover = endgame = false;
    charscr = helpon = options = credits = exit_ = loadon = false;
    baseon = pause_ = false;
    bosson = bosslevon = treasureroom = false;
    levNumDis = 1;
    // The seed is set before makelevel, so the same seed always builds the same level.
    seedrand(seed);
    makelevel();
    // Enemies and floor items are cleared so each test adds only its own.
    levels[0].enm.clear();
    levels[0].enNum = 0;
    levels[0].itm.clear();
    levels[0].weaps.clear();
    movehero(cnt.x, cnt.y);
    cursorV2cam = {cnt.x + b4, cnt.y};
    msgT = clickT = toptxT = 0;
    msg.clear();
    fx.clear();
    projPL.clear();
    projEn.clear();
    poisongasCount = 0;
    frames = 7;
    // Held input and the audio log are cleared, so nothing left from an earlier test reaches this
    // run's frames.
    rltest::releaseAll();
    rltest::clearAudioLog();
}

void movehero(float x, float y) {
    pl.cnt = {x, y};
    upplayerrec();
}

int64_t countprops(const std::string &nm) {
    int64_t n = 0;
    for (const xtile &t : levels[0].etc) n += t.nm == nm;
    return n;
}

int64_t countshots(const std::string &nm) {
    int64_t n = 0;
    for (const xweap &s : projPL) n += s.nm == nm;
    return n;
}

int64_t countfx(const std::string &nm) {
    int64_t n = 0;
    for (const xfx &f : fx) n += f.nm == nm;
    return n;
}

int64_t countmsg(const std::string &txt) {
    int64_t n = 0;
    for (const xmsg &m : msg) n += m.txt == txt;
    return n;
}

xitm catalogueitem(const std::string &nm, int64_t numof) {
    for (const xitm &it : itmlist)
        if (it.nm == nm) {
            xitm c = it;
            c.numof = numof;
            return c;
        }
    // ADD_FAILURE marks the test failed but keeps it running; the caller gets a default xitm.
    ADD_FAILURE() << "no row " << nm;
    return {};
}
