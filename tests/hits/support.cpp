/*
 * Implements the Hits fixture on top of the game's global state. A global test environment is
 * registered once at program start. freshlevel resets the globals a test touches and rebuilds the
 * level from a seed. The other helpers edit levels[levNum], drive the real loop through runFrame,
 * or count entries in the audio log, effect list and message list. The level helpers therefore
 * rely on freshlevel having run first, which SetUp does with seed 1.
 */
#include "support.h"

#include "rl_test.h"
#include "support/game_env.h"
#include "camp/camp.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

namespace {

// Registered during static initialisation, so the environment is in place before any test runs.
// gtest takes ownership of the new object, and the variable exists only to force the call.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

}  // namespace

void Hits::TearDown() { rltest::releaseAll(); }

void Hits::freshlevel(uint64_t seed) {
    rltest::releaseAll();
    intro = false;
    pause_ = false;
    baseon = false;
    gameover = false;
    bosson = bosslevon = false;
    treasureroom = false;
    levNumDis = 0;
    resetartifacts();
    mirror = twin = drillon = false;
    basketballnum = 0;
    vineRing = false;
    vineon = vineon2 = false;
    tvT = watchT = icecreamT = icelollyT = 0;
    ovenglovenum = 0;
    msgT = 0;
    // Resetting pl to a default value before makeplayer means nothing from an earlier test
    // survives unless makeplayer sets it again.
    pl = xplayer{};
    makeplayer();
    // Seeding just before makelevel makes any random draws in the level build start from the given
    // seed.
    seedrand(seed);
    makelevel();
    pl.cnt = cnt;
    pl.direc = false;
    // No entry grace: the tests time the hero's grace themselves.
    pl.hpT = 0;
    upplayerrec();
    // These lists are cleared after makelevel, so shots, effects, messages and sounds made while
    // building never enter the counts the tests take.
    projPL.clear();
    projEn.clear();
    fx.clear();
    msg.clear();
    lightningEnm.clear();
    reviveT = 0;
    resetharm();
    rltest::clearAudioLog();
}

// Uses the first enmlist entry with a matching name and works on a copy, so the template stays
// unchanged. The box is centred on c: a 32-wide enemy at c.x 400 gets rec.x 384. makenemcollisrec
// runs after that so the collision boxes follow. An unknown kind records a non-fatal failure and
// returns -1.
int64_t Hits::addenemy(const std::string &nm, Vector2 c) {
    for (const xenm &k : enmlist) {
        if (k.nm != nm) continue;
        xenm e = k;
        e.cnt = c;
        e.rec.x = c.x - e.rec.width / 2;
        e.rec.y = c.y - e.rec.height / 2;
        makenemcollisrec(e);
        x1scr &lev = levels[static_cast<size_t>(levNum)];
        addenm(lev.enm, e);
        lev.enNum++;
        return static_cast<int64_t>(lev.enm.size()) - 1;
    }
    ADD_FAILURE() << "no enemy kind " << nm;
    return -1;
}

// Overwrites the whole level, including walls, enemies and items. It then adds one room whose
// top-left lies 10 blocks left of and 6 above cnt.
void Hits::arena() {
    levels[static_cast<size_t>(levNum)] = x1scr{};
    levels[static_cast<size_t>(levNum)].recs.push_back({cnt.x - 10 * b, cnt.y - 6 * b, 20 * b, 12 * b});
}

void Hits::addwall(Rectangle r) {
    xtile t;
    t.rec = r;
    levels[static_cast<size_t>(levNum)].walls.push_back(t);
}

void Hits::noenemies() {
    // The list and enNum are cleared together so the count keeps matching the list.
    levels[static_cast<size_t>(levNum)].enm.clear();
    levels[static_cast<size_t>(levNum)].enNum = 0;
}

void Hits::frame(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

void Hits::clearsounds() { rltest::clearAudioLog(); }

int64_t Hits::played(size_t row) {
    // fxfile turns the row into a file name. Only PlaySound entries count, matched by substring
    // within the logged path.
    const std::string file = fxfile(static_cast<int64_t>(row));
    int64_t n = 0;
    for (const rltest::AudioEvent &e : rltest::audioLog())
        if (e.call == "PlaySound" && e.file.find(file) != std::string::npos) n++;
    return n;
}

int64_t Hits::countfx(const std::string &nm) {
    int64_t n = 0;
    for (const xfx &f : fx)
        if (f.nm == nm) n++;
    return n;
}

int64_t Hits::countmsg(const std::string &txt) {
    int64_t n = 0;
    for (const xmsg &m : msg)
        if (m.txt == txt) n++;
    return n;
}

xweap Hits::weaponshot(int64_t k, Vector2 c) {
    xweap s = weap[static_cast<size_t>(k)];
    s.rec.x = c.x - s.rec.width / 2;
    s.rec.y = c.y - s.rec.height / 2;
    s.crec = s.rec;
    s.cnt = c;
    // Setting dirX to spd sends the shot rightward at its own speed.
    s.dirX = s.spd;
    return s;
}

xweap Hits::namedshot(const std::string &nm, Vector2 c, int64_t dmg) {
    xweap s;
    s.nm = nm;
    // A 16 by 16 box centred on c, so c = (100, 50) gives rec (92, 42). dirX and dirY keep xweap's
    // defaults.
    s.rec = {c.x - 8, c.y - 8, 16, 16};
    s.crec = s.rec;
    s.cnt = c;
    s.dmg = dmg;
    s.spd = 4;
    s.fd = 1;
    s.col = WHITE;
    return s;
}

Vector2 Hits::spot() { return {cnt.x + b3, cnt.y}; }

int64_t Hits::strike(const xweap &s, const std::string &nm, int64_t hp) {
    const int64_t i = addenemy(nm, spot());
    en(i).hp = hp;
    projPL.push_back(s);
    // Calls projEnmCollis directly on the newly appended shot and the new enemy, so the hit
    // resolves without running a frame.
    projEnmCollis(static_cast<int64_t>(projPL.size()) - 1, i);
    return i;
}
