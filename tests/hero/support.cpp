/*
 * Builds the fixture for the hero tests. A global environment is registered once. Each test resets
 * input, hero, item flags and the vine state, builds level 1 from seed 1 and runs two settling
 * frames before clearing the audio log and the unread messages. Yards, walls, crates and chests go
 * into levels[0]. The input helpers write the rltest live device state, then run one runFrame so
 * the change is read. g_msgseen counts the messages newmsgs has already returned and is reset
 * whenever msg is cleared.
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
#include "items/items.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

size_t g_msgseen = 0;

}  // namespace

void HeroTest::SetUp() {
    rltest::releaseAll();
    rltest::live().padPresent = false;
    // The cursor starts on the world centre point, where the hero stands.
    rltest::live().mouse = cnt;
    calmscreens();
    pl = xplayer{};
    pl2 = xplayer{};
    makeplayer();
    slugT = sodaT = pistolT = intangibleT = 0;
    candycanenum = 4;
    beltnum = basketballnum = 0;
    mirror = twin = drillon = false;
    inquick = inchestslot = false;
    atkV2 = atkCNT = {0, 0};
    plroom = beltAtk = 0;
    vineon = vineon2 = false;
    level(1);
    // Two frames: the cursor and the cameras settle, and the released input
    // is what the hero reads from then on.
    frame(2);
    rltest::clearAudioLog();
    // Messages from the settling frames are read off and dropped, so a test's newmsgs shows only
    // its own.
    newmsgs();
}

void HeroTest::TearDown() {
    // audfx[15] is the sound a push starts, as the walk tests show; a push that is still looping
    // at the end is stopped.
    if (IsSoundPlaying(audfx[15])) StopSound(audfx[15]);
    rltest::releaseAll();
}

void HeroTest::level(uint64_t seed) {
    levNumDis = 0;
    // The hero is placed at the world centre both before and after makelevel, so he ends there
    // whatever the build did.
    place(cnt.x, cnt.y);
    seedrand(seed);
    makelevel();
    place(cnt.x, cnt.y);
    fx.clear();
    msg.clear();
    g_msgseen = 0;
}

void HeroTest::yard(int64_t w, int64_t h) {
    x1scr lev = makeyard(w, h, false);
    levels.clear();
    levels.push_back(std::move(lev));
    projPL.clear();
    projEn.clear();
    fx.clear();
    // A push or cool-down left from the last room would otherwise go on in the new yard.
    pl.pushT = pl.atkT = 0;
    place(cnt.x, cnt.y);
}

void HeroTest::addwall(float x, float y) { levels[0].walls.push_back(makeblock(x, y)); }

// Returns the crate's index in etc, so a test can follow that crate as it moves.
int64_t HeroTest::addcrate(float x, float y) {
    xtile t = makeblock(x, y);
    t.nm = "crate";
    t.solid = true;
    t.hp = 3;
    levels[0].etc.push_back(t);
    return static_cast<int64_t>(levels[0].etc.size()) - 1;
}

void HeroTest::addchest(float x, float y) {
    xchst c;
    // The body and the collision rectangle are the same block-sized square.
    c.rec = c.crec = {x, y, b, b};
    c.cnt = {x + b / 2, y + b / 2};
    levels[0].chst.push_back(c);
}

void HeroTest::place(float x, float y) {
    pl.cnt = {x, y};
    upplayerrec();
    // The camera follows after the update; a hero put somewhere new would
    // otherwise face the cursor from where he was.
    cam2.target = pl.cnt;
}

void HeroTest::frame(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

void HeroTest::hold(int key) {
    rltest::live().keys[key] = true;
    frame();
}
void HeroTest::release(int key) {
    rltest::live().keys[key] = false;
    frame();
}
void HeroTest::stick(int axis, float v) {
    rltest::live().padPresent = true;
    rltest::live().axes[axis] = v;
    frame();
}
void HeroTest::mouse(int button, bool down) {
    rltest::live().mouseButtons[button] = down;
    frame();
}
void HeroTest::pad(int button, bool down) {
    rltest::live().padPresent = true;
    rltest::live().padButtons[button] = down;
    frame();
}
void HeroTest::releaseall() {
    rltest::releaseAll();
    frame();
}

// Walk tests compare each frame's displacement with this sum.
float HeroTest::stepsize() { return pl.spd + delta; }

// Only wall tiles count; crates and props in etc are not checked.
bool HeroTest::inwall() {
    for (const xtile &w : levels[0].walls)
        if (CheckCollisionRecs(pl.crec, w.rec)) return true;
    return false;
}

std::vector<std::string> HeroTest::newmsgs() { return collectnewmsgs(g_msgseen); }

int64_t HeroTest::soundcalls(const std::string &call, size_t row) {
    return countsoundcalls(call, row);
}
