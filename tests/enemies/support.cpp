/*
 * Prepares the world the enemy tests stage turns in: a googletest global environment registered
 * once, helpers that quiet the global state a turn reads, a walled room built as the only level,
 * catalogue copies of enemies, and hand placement of the hero, traps and walls. Almost every
 * helper writes into levels[levNum], so makearena or buildlevel has to run before enemies, walls
 * or traps are added. buildlevel calls calmworld itself. collectshotframes drives the enemy pass
 * directly, advancing the global frame counter as it goes.
 */
#include "support.h"

#include <cmath>

#include <gtest/gtest.h>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "rl_test.h"
#include "support/game_env.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Registered during static initialisation so the environment's set-up runs before any test;
// googletest takes ownership of the object.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

// Room size in blocks; multiplied by b to get pixels.
constexpr float kArenaW = 24, kArenaH = 14;

}  // namespace

void calmworld() {
    tvT = watchT = icecreamT = icelollyT = 0;
    ovenglovenum = 0;
    msgT = 0;
    bosson = bosslevon = false;
    baseon = false;
    pause_ = false;
    intro = startScreen = gameover = false;
    treasureroom = false;
    projEn.clear();
    projPL.clear();
    fx.clear();
    msg.clear();
    delta = 0;
    pl.gameover = false;
    // The hero's hit points are far above any loss a test produces, so contact damage never ends a
    // run.
    pl.hp = pl.hpmax = 100000;
    pl.hpT = pl.enCollisT = pl.burnT = pl.dampT = pl.resFireT = pl.invisT = pl.freezeT = pl.poisonT = 0;
    pl.xp = 0;
    // The hero's rectangles are filled in only while still empty, so sizes set earlier are kept.
    if (pl.rec.width == 0) pl.rec = {0, 0, 24, 24};
    if (pl.carec.width == 0) pl.carec = {0, 0, 56, 56};
}

Rectangle arenaroom() {
    // Centred on cnt: the left edge is cnt.x - 12b and the top is cnt.y - 7b.
    return {cnt.x - kArenaW * b / 2, cnt.y - kArenaH * b / 2, kArenaW * b, kArenaH * b};
}

void makearena() {
    // Any earlier level is dropped; the arena becomes level 0 and is the only one.
    levels.clear();
    levNum = 0;
    x1scr lev;
    const Rectangle R = arenaroom();
    lev.recs.push_back(R);
    levels.push_back(lev);
    // The top and bottom rows run from one block left of the room to one block past its right
    // edge, so they also fill the four corners; the side columns then cover only the room's own
    // height.
    for (float x = R.x - b; x < R.x + R.width + b; x += b) {
        addwall(x, R.y - b);
        addwall(x, R.y + R.height);
    }
    for (float y = R.y; y < R.y + R.height; y += b) {
        addwall(R.x - b, y);
        addwall(R.x + R.width, y);
    }
}

void addwall(float x, float y) {
    xtile w;
    w.rec = {x, y, b, b};
    levels[levNum].walls.push_back(w);
}

// Linear search over the catalogue in which a later matching row overrides an earlier one. An
// unknown kind leaves a default enemy, which the EXPECT reports without stopping the test.
xenm makeenemy(const std::string &kind, Vector2 at) {
    xenm e;
    for (const xenm &row : enmlist)
        if (row.nm == kind) e = row;
    EXPECT_EQ(e.nm, kind);
    e.cnt = at;
    e.rec.x = at.x - e.rec.width / 2;
    e.rec.y = at.y - e.rec.height / 2;
    e.dirX = e.dirY = 0;
    e.atkT = e.moveChangeT = e.idleT = 0;
    e.idlon = false;
    // The collision box is rebuilt after rec is moved, so it follows the new centre.
    makenemcollisrec(e);
    return e;
}

xenm makefire(Vector2 at) {
    xenm f;
    f.nm = "fire";
    f.stat = true;
    f.nodmg = true;
    f.hp = f.hpmax = 1;
    f.rec = {at.x - b / 2, at.y - b / 2, b, b};
    f.crec = f.rec;
    f.cnt = at;
    return f;
}

int64_t addenemy(const xenm &e) {
    levels[levNum].enm.push_back(e);
    // Fire patches are not counted as live enemies.
    if (e.nm != "fire") levels[levNum].enNum++;
    return static_cast<int64_t>(levels[levNum].enm.size()) - 1;
}

void heroat(Vector2 at) {
    pl.cnt = at;
    upplayerrec();
}

void tickhero() {
    if (pl.hpT > 0) pl.hpT--;
    if (pl.enCollisT > 0) pl.enCollisT--;
    if (pl.burnT > 0) pl.burnT--;
    if (pl.freezeT > 0) pl.freezeT--;
}

int64_t addtrap(const std::string &nm, Vector2 at) {
    xtile t;
    t.nm = nm;
    t.cnt = at;
    t.rec = {at.x - b / 2, at.y - b / 2, b, b};
    t.crec = t.rec;
    levels[levNum].etc.push_back(t);
    return static_cast<int64_t>(levels[levNum].etc.size()) - 1;
}

bool hasmsg(const std::string &txt) {
    for (const xmsg &m : msg)
        if (m.txt == txt) return true;
    return false;
}

void buildlevel(int64_t from, uint64_t seed) {
    calmworld();
    // A negative value means the treasure room, built from display level 1; the flag is cleared
    // again after generation.
    levNumDis = from < 0 ? 1 : from;
    treasureroom = from < 0;
    pl.cnt = cnt;
    pl.rec = {cnt.x - 12, cnt.y - 12, 24, 24};
    upplayerrec();
    seedrand(seed);
    makelevel();
    // The moving walls stand still (a wall slides over an enemy in its way)
    // and no switch summons more (a summoned enemy's body may start on a
    // wall): these runs look at the enemies' own steps.
    for (xtile &w : levels[levNum].walls) w.dirX = w.dirY = 0;
    // Switch props are removed so no switch can summon extra enemies.
    std::erase_if(levels[levNum].etc, [](const xtile &t) { return t.nm == "switch"; });
    treasureroom = false;
    baseon = false;
    pause_ = false;
}

void givestart(xenm &e) {
    const std::string &nm = e.nm;
    if (nm == "worm" || nm == "crocodile" || nm == "redantenna") {
        // Draws again until the magnitude exceeds 0.4, so these kinds always start with a real
        // horizontal move.
        do e.dirX = rF32(-e.spd, e.spd);
        while (std::fabs(e.dirX) <= 0.4f);
    } else if (nm != "reddevil" && nm != "bush" && nm != "bird" && nm != "spike" && nm != "jersey" && nm != "robot") {
        // The kinds excluded above keep the zero direction that makeenemy gave them.
        e.dirX = rF32(-e.spd, e.spd);
        e.dirY = rF32(-e.spd, e.spd);
    }
    // A whole number of seconds drawn by rI32, converted to frames.
    if (nm == "redantenna") e.atkT = fps * rI32(1, 5);
    if (nm == "pinkcart") e.atkT = fps * rI32(1, 3);
    if (nm == "greenplant") {
        e.moveChangeT = fps * rI32(2, 5);
        e.atkT = fps / 4;
    }
    if (nm == "blackdot") {
        e.numMax = rInt(4, 11);
        e.atkT = fps;
    }
    if (nm == "bush") {
        e.idl = true;
        e.moveChangeT = fps * 2;
    }
}

bool finite(float v) { return std::isfinite(v); }
bool finiterec(Rectangle r) { return finite(r.x) && finite(r.y) && finite(r.width) && finite(r.height); }

// The frame counter is advanced before each upenm, as in a real frame. A frame is recorded once,
// by its loop index, whenever projEn has grown, even if it gained several shots.
std::vector<int64_t> collectshotframes(int64_t n) {
    std::vector<int64_t> at;
    for (int64_t f = 0; f < n; f++) {
        const size_t before = projEn.size();
        frames++;
        upenm();
        if (projEn.size() > before) at.push_back(f);
    }
    return at;
}
