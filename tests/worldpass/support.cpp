/*
 * Gives the world-pass tests a quiet one-room world and helpers to place catalogue enemies and
 * inspect what a pass draws. quietworld resets the global game state the passes read. addkind
 * copies a catalogue row into level 0 and returns its vector index, which enm reads back. drawlog
 * records the textured draws of one call made inside camera mode, and drawsof and same filter that
 * log by atlas source rectangle.
 */
#include "support.h"
#include "support/game_env.h"

#include <gtest/gtest.h>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/hero_needs.h"
#include "world/world.h"

namespace {

// Registers the game environment with gtest, which takes ownership of it and sets it up once
// before any test runs.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

}  // namespace

void quietworld() {
    // A fixed seed makes the random choices inside the passes repeat from run to run.
    seedrand(17);
    levels.clear();
    levNum = 0;
    x1scr lev;
    lev.recs.push_back({cnt.x - b10, cnt.y - b10, 2 * b10, 2 * b10});
    levels.push_back(lev);
    pause_ = baseon = intro = startScreen = gameover = false;
    bosson = bosslevon = treasureroom = false;
    // A large tvT limits enemies to ticking and touching; tests that need whole turns set it to 0.
    tvT = fps * 1000;
    watchT = icecreamT = icelollyT = 0;
    saltT = turtleT = 0;
    msgT = toptxT = 0;
    toptx.clear();
    reviveT = teleportT = 0;
    resetheroneeds();
    mirror = vineon = false;
    projEn.clear();
    projPL.clear();
    fx.clear();
    msg.clear();
    frames = 1;
    pl.gameover = false;
    // The huge hit points keep contact damage in any test from ending the hero.
    pl.hp = pl.hpmax = 100000;
    pl.hpT = pl.enCollisT = pl.burnT = pl.dampT = pl.invisT = pl.freezeT = pl.poisonT = pl.armorT = 0;
    pl.xp = 0;
    pl.ro = pl.angl = pl.angl2 = pl.angl3 = pl.angl4 = 0;
    pl.aninum = 0;
    pl.direc = false;
    pl.cnt = cnt;
    // Rebuilds the hero's rectangle after moving his centre, so the collision checks see the new
    // place.
    upplayerrec();
    // The view is twice the room's size on each side, so the whole room counts as in view.
    drawRec = {cnt.x - 2 * b10, cnt.y - 2 * b10, 4 * b10, 4 * b10};
    // The cursor starts far outside the world, so no enemy caption is set by accident.
    cursorV2cam = {-100000, -100000};
}

int64_t addkind(const std::string &kind, Vector2 at) {
    xenm e;
    // The last matching row wins. An unknown kind leaves e default; the EXPECT records a failure,
    // but the enemy is still added.
    for (const xenm &row : enmlist)
        if (row.nm == kind) e = row;
    EXPECT_EQ(e.nm, kind);
    e.cnt = at;
    e.rec.x = at.x - e.rec.width / 2;
    e.rec.y = at.y - e.rec.height / 2;
    e.dirX = e.dirY = 0;
    e.idlon = e.idl = e.lr = e.fast = e.onoff = false;
    e.hpT = e.stunT = e.burnT = e.bleedT = e.poisonT = e.freezeT = e.oilT = 0;
    // Every placed enemy starts at 100, so tests can expect exact losses such as 99 or 98.
    e.hp = 100;
    // Builds the body box only after rec has been moved to the new centre.
    makenemcollisrec(e);
    levels[0].enm.push_back(e);
    // Keeps the live count in step with the list.
    levels[0].enNum++;
    return static_cast<int64_t>(levels[0].enm.size()) - 1;
}

xenm &enm(int64_t i) { return levels[0].enm[static_cast<size_t>(i)]; }

std::vector<rltest::TextureDraw> drawlog(const std::function<void()> &fn) {
    rltest::recordTextureDraws(true);
    BeginMode2D(cam2);
    fn();
    EndMode2D();
    // The log is copied before recording is turned off.
    std::vector<rltest::TextureDraw> log = rltest::textureDraws();
    rltest::recordTextureDraws(false);
    return log;
}

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

std::vector<rltest::TextureDraw> drawsof(const std::vector<rltest::TextureDraw> &log, Rectangle src) {
    std::vector<rltest::TextureDraw> out;
    for (const rltest::TextureDraw &d : log)
        if (same(d.source, src)) out.push_back(d);
    return out;
}

int64_t countmsg(const std::string &txt) {
    int64_t n = 0;
    for (const xmsg &m : msg) n += m.txt == txt;
    return n;
}
bool hasmsg(const std::string &txt) { return countmsg(txt) > 0; }
