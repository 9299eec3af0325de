/*
 * Builds the shared fixture for the world tests. A global environment is registered once at static
 * initialisation, and SetUp resets input, screens, both heroes, needs, artifacts, item timers and
 * shot lists. It then builds level 1 from seed 1, runs two frames and starts each test with an
 * empty audio log and no unread messages. The helpers replace the level or yard, stand the hero,
 * add props and enemies, and drive the real frame loop. level() and newmsgs() share the message
 * cursor g_msgseen, which level() resets whenever it empties msg.
 */
#include "support/calm.h"
#include "support/stand.h"
#include "support/yard.h"
#include "support.h"
#include "support/game_env.h"

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// AddGlobalTestEnvironment hands ownership to gtest, which runs the environment's setup once
// before the first test.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

// Count of messages newmsgs has already returned. It must go back to zero whenever msg is cleared,
// or later messages would be skipped.
size_t g_msgseen = 0;

}  // namespace

void WorldTest::SetUp() {
    rltest::releaseAll();
    rltest::live().padPresent = false;
    rltest::live().mouse = cnt;
    calmscreens();
    pl = xplayer{};
    pl2 = xplayer{};
    makeplayer();
    resetworldneeds();
    resetartifacts();
    tvT = icelollyT = 0;
    ovenglovenum = 0;
    batty = rollo = vineRing = false;
    msgT = 0;
    lightningEnm.clear();
    projPL.clear();
    projEn.clear();
    // The two frames let the new level's first updates settle. Clearing the audio log and reading
    // the messages after them means each test counts only its own sounds and messages.
    level(1);
    frame(2);
    rltest::clearAudioLog();
    newmsgs();
}

void WorldTest::TearDown() { rltest::releaseAll(); }

void WorldTest::level(uint64_t seed, int64_t from, bool enemies) {
    // makelevel runs with levNumDis at `from`; the stairs test calls level(5, 0) and then finds
    // levNumDis at 1.
    levNumDis = from;
    place(cnt);
    seedrand(seed);
    makelevel();
    // Placing again after makelevel puts the hero's rectangles, cameras and culling back in step
    // with the new level.
    place(cnt);
    if (!enemies) levels[0].enm.clear();
    fx.clear();
    msg.clear();
    g_msgseen = 0;
}

void WorldTest::yard(int64_t w, int64_t h) {
    x1scr lev = makeyard(w, h);
    // The yard becomes the only level, so levels[0] is always the yard. Old shots and effects are
    // dropped so none carry over.
    levels.clear();
    levels.push_back(std::move(lev));
    projPL.clear();
    projEn.clear();
    fx.clear();
    lightningEnm.clear();
    place(cnt);
}

void WorldTest::place(Vector2 p) {
    standhero(p);
}

int64_t WorldTest::findprop(const std::string &nm) {
    for (size_t k = 0; k < levels[0].etc.size(); k++)
        if (levels[0].etc[k].nm == nm) return static_cast<int64_t>(k);
    // -1 when no prop of that name is in levels[0].etc.
    return -1;
}

int64_t WorldTest::addprop(const std::string &nm, float x, float y, int64_t row) {
    xtile t = makeblock(x, y);
    t.nm = nm;
    if (row >= 0) t.img = anm[static_cast<size_t>(row)].rec;
    // With row < 0 the image keeps makeblock's rectangle but its x is set to 0.
    t.img.x = row >= 0 ? anm[static_cast<size_t>(row)].X : 0;
    if (nm == "flametrap") t.rec2 = {x, y + 4.5f, b, 32};
    levels[0].etc.push_back(t);
    return static_cast<int64_t>(levels[0].etc.size()) - 1;
}

int64_t WorldTest::addenemy(float x, float y, int64_t hp) {
    // Starts from the first enemy template and pins it in place as a one-block square with zero
    // speed and direction. enNum is raised alongside the list so the two counts agree.
    xenm e = enmlist[0];
    e.rec = {x, y, b, b};
    e.cnt = {x + b / 2, y + b / 2};
    e.crec = e.rec;
    e.carec = e.rec;
    e.hp = e.hpmax = hp;
    e.xp = 7;
    e.stat = true;
    e.spd = 0;
    e.dirX = e.dirY = 0;
    addenm(levels[0].enm, e);
    levels[0].enNum++;
    return static_cast<int64_t>(levels[0].enm.size()) - 1;
}

void WorldTest::frame(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

std::vector<std::string> WorldTest::newmsgs() { return collectnewmsgs(g_msgseen); }

int64_t WorldTest::soundcalls(const std::string &call, size_t row) {
    return countsoundcalls(call, row);
}

void WorldTest::sturdy() {
    pl.hpmax = pl.hp = 1000000;
}
