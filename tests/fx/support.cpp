/*
 * Builds the fixture for the effect tests. A global environment is registered once, and each
 * test's SetUp puts back the animation strips, input, hero, item timers, projectile and effect
 * lists and messages, then lays a fresh 24 x 16 yard. The helpers add enemies to levels[0] and
 * effects to the global fx list. Tests then step either the two effect loops alone or the whole
 * runFrame loop. g_msgseen holds how many messages newmsgs has already returned, so it is reset
 * together with msg.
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
#include "items/timers.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/frame.h"

namespace {

// Registering during static initialisation lets gtest run xgameenv before any test; the pointer is
// kept only so the call has somewhere to go.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

size_t g_msgseen = 0;
// The shared strips the bombs step, as the start-up left them.
std::vector<xanim> g_anm;

}  // namespace

Rectangle sq(Vector2 c, float s) { return {c.x - s / 2, c.y - s / 2, s, s}; }

void FxTest::SetUp() {
    // Only the first SetUp takes the copy, so every later test starts from the strips as the first
    // test found them, whatever an earlier test did to anm.
    if (g_anm.empty()) g_anm = anm;
    anm = g_anm;
    rltest::releaseAll();
    rltest::live().padPresent = false;
    rltest::live().mouse = {0, 0};
    rltest::recordTextureDraws(false);
    calmscreens();
    debug = false;
    pl = xplayer{};
    pl2 = xplayer{};
    makeplayer();
    resetworldneeds();
    resetartifacts();
    // Item timers and counters are zeroed so an effect that depends on one is off unless a test
    // turns it on.
    tvT = icelollyT = saltT = 0;
    teslaT = frisbeeT = quailT = beetrootT = purplerainT = cloakT = 0;
    ovenglovenum = 0;
    batty = rollo = vineRing = false;
    msgT = 0;
    toptxT = 0;
    toptx.clear();
    lightningEnm.clear();
    projPL.clear();
    projEn.clear();
    yard(24, 16);
    msg.clear();
    g_msgseen = 0;
    rltest::clearAudioLog();
}

void FxTest::TearDown() {
    rltest::releaseAll();
    rltest::recordTextureDraws(false);
    fx.clear();
    bosson = false;
}

// Every level is dropped and the yard becomes level 0, so the levels[0] that addenemy writes to is
// the level the loops run.
void FxTest::yard(int64_t w, int64_t h) {
    x1scr lev = makeyard(w, h);
    levels.clear();
    levels.push_back(std::move(lev));
    levNum = 0;
    fx.clear();
    place(cnt);
}

void FxTest::place(Vector2 p) {
    standhero(p);
}

// Starts from enmlist[0] and is overwritten by the last entry whose name matches nm. An unknown
// name therefore gives a copy of the first kind renamed to nm. Returns the new enemy's index in
// levels[0].enm.
size_t FxTest::addenemy(Vector2 c, int64_t hp, const std::string &nm) {
    xenm e = enmlist[0];
    for (const xenm &k : enmlist)
        if (k.nm == nm) e = k;
    e.nm = nm;
    e.rec = sq(c, b);
    e.cnt = c;
    e.crec = e.rec;
    e.carec = e.rec;
    e.hp = e.hpmax = hp;
    e.xp = 7;
    e.stat = true;
    e.spd = 0;
    e.dirX = e.dirY = 0;
    e.nodmg = false;
    levels[0].enm.push_back(e);
    // enNum is raised with each push so it keeps pace with enm.
    levels[0].enNum++;
    return levels[0].enm.size() - 1;
}

size_t FxTest::addfx(const xfx &f) {
    fx.push_back(f);
    return fx.size() - 1;
}

xfx FxTest::makefx(const std::string &nm, Rectangle rec, int64_t row) {
    xfx f;
    f.nm = nm;
    f.rec = rec;
    f.cnt = {rec.x + rec.width / 2, rec.y + rec.height / 2};
    // A negative row leaves img default-built; otherwise the source rectangle of that strip, with
    // x taken from the strip's X.
    if (row >= 0) f.img = anm[static_cast<size_t>(row)].rec;
    if (row >= 0) f.img.x = anm[static_cast<size_t>(row)].X;
    return f;
}

void FxTest::ground(int n) {
    for (int k = 0; k < n; k++) {
        // The counter moves before each pass, so after alignframes the first pass falls just past
        // a multiple of 60.
        frames++;
        if (!fx.empty()) drawgroundfx();
    }
}

void FxTest::upper(int n) {
    for (int k = 0; k < n; k++) {
        frames++;
        if (!fx.empty()) drawupperfx();
    }
}

void FxTest::frame(int n) {
    for (int k = 0; k < n; k++) runFrame();
}

// Rounds up to the next multiple of 60 strictly above the count: 125 gives 180, and 120 also gives
// 180. Sixty divides by each of 2 to 6.
void FxTest::alignframes() { frames = (frames / 60 + 1) * 60; }

std::vector<std::string> FxTest::newmsgs() { return collectnewmsgs(g_msgseen); }

int64_t FxTest::countfx(const std::string &nm) {
    int64_t n = 0;
    // Effects with off set are not counted; the bool adds 0 or 1.
    for (const xfx &f : fx) n += f.nm == nm && !f.off;
    return n;
}

int64_t FxTest::soundcalls(size_t row) {
    return countsoundcalls("PlaySound", row);
}

void FxTest::sturdy() { pl.hpmax = pl.hp = 1000000; }
