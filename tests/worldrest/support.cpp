/*
 * Shared fixture for the world tests: SetUp clears input, replaces both players and resets every
 * timer and flag these tests read, then builds a fresh yard with the hero at its centre. Tests
 * then lay props, walls and items straight into levels[0] and advance the real loop with frame.
 * They check the results through message counts, the audio log and recorded texture draws. Props
 * are returned by reference into levels[0].etc, so a reference stays valid only until the next
 * prop is pushed onto that list.
 */
#include "support/calm.h"
#include "support/stand.h"
#include "support/yard.h"
#include "support.h"
#include "support/game_env.h"

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/world_needs.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Registered with gtest during static initialisation, so the environment is set up before any test
// runs.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

// How many messages newmsgs has already handed out. yard resets it to 0 whenever it clears msg, so
// it keeps in step with that list.
size_t g_msgseen = 0;

}  // namespace

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

// The player must be rebuilt by makeplayer before yard, because yard overwrites his health and
// places him. teleportPauseT gets fps * 2 because the pad tests expect that resting value.
void RestTest::SetUp() {
    rltest::releaseAll();
    rltest::live().padPresent = false;
    rltest::live().mouse = {0, 0};
    calmscreens();
    pl = xplayer{};
    pl2 = xplayer{};
    makeplayer();
    resetworldneeds();
    resetartifacts();
    resetartrules();
    resetitemtimers(4);
    tvT = icelollyT = watchT = icecreamT = 0;
    slugT = sodaT = pistolT = intangibleT = 0;
    ovenglovenum = 0;
    batty = rollo = vineRing = false;
    fireson = false;
    blackdotCount = 0;
    msgT = toptxT = clickT = 0;
    inchest = inchestslot = false;
    teleportPauseT = fps * 2;
    teleporting = false;
    lightningEnm.clear();
    levNumDis = 1;
    yard(12, 12);
    rltest::clearAudioLog();
}

void RestTest::TearDown() { rltest::releaseAll(); }

// enNum is set to 0 so the yard counts as holding no enemies. A health of one million keeps trap
// and dart tests from killing the hero.
void RestTest::yard(int64_t w, int64_t h) {
    x1scr lev = makeyard(w, h);
    lev.enNum = 0;
    levels.clear();
    levels.push_back(std::move(lev));
    levNum = 0;
    projPL.clear();
    projEn.clear();
    fx.clear();
    msg.clear();
    g_msgseen = 0;
    lightningEnm.clear();
    pl.hp = pl.hpmax = 1000000;
    pl.hpT = pl.enCollisT = 0;
    place(cnt);
}

void RestTest::place(Vector2 p) {
    standhero(p);
}

// Props go into levels[0].etc. With row >= 0 the image starts at that strip's first cell, X. A
// flametrap also gets rec2: b wide, 32 high, starting 4.5 below y.
xtile &RestTest::addprop(const std::string &nm, float x, float y, int64_t row) {
    xtile t = makeblock(x, y);
    t.nm = nm;
    if (row >= 0) t.img = anm[static_cast<size_t>(row)].rec;
    if (row >= 0) t.img.x = anm[static_cast<size_t>(row)].X;
    if (nm == "flametrap") t.rec2 = {x, y + 4.5f, b, 32};
    levels[0].etc.push_back(t);
    return levels[0].etc.back();
}

// No bounds check, so k must be a valid index, such as a non-negative result of findprop.
xtile &RestTest::prop(int64_t k) { return levels[0].etc[static_cast<size_t>(k)]; }

// Returns the index of the first prop with that name, or -1 if none.
int64_t RestTest::findprop(const std::string &nm) {
    for (size_t k = 0; k < levels[0].etc.size(); k++)
        if (levels[0].etc[k].nm == nm) return static_cast<int64_t>(k);
    return -1;
}

xtile &RestTest::addwall(float x, float y, float dirX, float dirY) {
    xtile t = makeblock(x, y);
    t.dirX = dirX;
    t.dirY = dirY;
    levels[0].walls.push_back(t);
    return levels[0].walls.back();
}

void RestTest::frame(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

std::vector<std::string> RestTest::newmsgs() { return collectnewmsgs(g_msgseen); }

// Counts exact text matches across the whole message list, so a line shown three times counts as
// 3.
int64_t RestTest::countmsg(const std::string &txt) {
    int64_t n = 0;
    for (const xmsg &m : msg) n += m.txt == txt;
    return n;
}

int64_t RestTest::soundcalls(size_t row) {
    return countsoundcalls("PlaySound", row);
}

// Recording is on only around fn inside the world camera. The log is cleared before and after so
// draws from frames run later do not leak into it.
std::vector<rltest::TextureDraw> RestTest::drawlog(const std::function<void()> &fn) {
    rltest::textureDraws().clear();
    rltest::recordTextureDraws(true);
    BeginMode2D(cam2);
    fn();
    EndMode2D();
    std::vector<rltest::TextureDraw> log = rltest::textureDraws();
    rltest::recordTextureDraws(false);
    rltest::textureDraws().clear();
    return log;
}

// Keeps the draws whose source rectangle equals src exactly, compared float by float through same.
std::vector<rltest::TextureDraw> RestTest::drawsof(const std::vector<rltest::TextureDraw> &log, Rectangle src) {
    std::vector<rltest::TextureDraw> out;
    for (const rltest::TextureDraw &d : log)
        if (same(d.source, src)) out.push_back(d);
    return out;
}
