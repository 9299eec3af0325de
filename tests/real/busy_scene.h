// The busiest frames of play, for the frame benchmark and the draw-call
// test: a built level's whole population brought into the hero's view, the
// hero firing into them with a turn of weapons and artifacts that add shots
// and effects, while they fire back, die in bursts and are replaced.
#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/artrules.h"
#include "items/items.h"
#include "level/level.h"
#include "raylib.h"
#include "rl_test.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace busy {

inline void buildlevel(int64_t from, uint64_t seed) {
    levNumDis = from;
    bosson = bosslevon = false;
    baseon = treasureroom = storeunlocked = false;
    pl.cnt = cnt;
    upplayerrec();
    seedrand(seed);
    makelevel();
}

inline x1scr &lev() { return levels[static_cast<size_t>(levNum)]; }

// Moves an enemy by (dx, dy) with its boxes.
inline void shift(xenm &e, float dx, float dy) {
    e.cnt.x += dx;
    e.cnt.y += dy;
    e.rec.x += dx;
    e.rec.y += dy;
    e.carec.x += dx;
    e.carec.y += dy;
    makenemcollisrec(e);
}

// Puts enemy e at a random free place in the hero's view; false when none
// was found.
inline bool bringintoview(xenm &e) {
    const Rectangle v = screenBordRec;
    for (int tries = 0; tries < 200; tries++) {
        const float x = rF32(v.x + b, v.x + v.width - b);
        const float y = rF32(v.y + b, v.y + v.height - b);
        const float dx = x - e.cnt.x, dy = y - e.cnt.y;
        Rectangle r = e.rec;
        r.x += dx;
        r.y += dy;
        if (!checkRecWalls(r) || CheckCollisionRecs(r, pl.rec)) continue;
        shift(e, dx, dy);
        return true;
    }
    return false;
}

inline int64_t enemiesinview() {
    int64_t n = 0;
    for (const xenm &e : lev().enm) n += !e.off && CheckCollisionRecs(e.rec, screenBordRec);
    return n;
}

inline size_t particles() {
    size_t n = 0;
    for (const xfx &f : fx) n += f.circs.size() + f.recs.size() + f.recs2.size() + f.v2.size();
    return n;
}

// How busy a frame looks: what the world pass has to show.
inline size_t busyness() { return static_cast<size_t>(enemiesinview()) * 4 + projPL.size() + projEn.size() + fx.size() + particles() / 4; }

// The weapons the hero turns through, every special of the attack speed, so
// the view stays full of his shots, their splits, trails and puddles.
inline const int kWeapons[] = {10, 12, 17, 8, 3, 13};  // raspberry, fork, guitar, lighter, rubber duck, chilli

struct xbench {
    std::vector<xenm> population;  // the level's enemies, as brought into view
    size_t nextenemy = 0;
    int64_t weapon = 0;
};

// What keeps the scene at its busiest between frames: the hero cannot die,
// turns weapons every two seconds and aims at the nearest enemy; a fallen
// enemy is replaced by the next of the population.
inline void keepbusy(xbench &s) {
    pl.hp = pl.hpmax = 1000000000;
    pl.gameover = false;
    gameover = false;
    if (frames % (fps * 2) == 0) {
        s.weapon = (s.weapon + 1) % static_cast<int64_t>(std::size(kWeapons));
        pl.wp1 = weap[static_cast<size_t>(kWeapons[s.weapon])];
        pl.wp1.spec1 = 7;
    }
    while (lev().enm.size() < s.population.size() && lev().enNum < static_cast<int64_t>(s.population.size())) {
        xenm e = s.population[s.nextenemy++ % s.population.size()];
        if (!bringintoview(e)) break;
        lev().enm.push_back(e);
        lev().enNum++;
    }
    // The cursor on the nearest enemy, or ahead of the hero.
    Vector2 aim = {pl.cnt.x + b4, pl.cnt.y};
    float best = 1e30f;
    for (const xenm &e : lev().enm) {
        const float dx = e.cnt.x - pl.cnt.x, dy = e.cnt.y - pl.cnt.y, d = dx * dx + dy * dy;
        if (!e.off && d < best && d > b * b) {
            best = d;
            aim = e.cnt;
        }
    }
    const Vector2 onscreen = GetWorldToScreen2D(aim, cam2);
    rltest::live().mouse = onscreen;
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
}

// The level `from` + 1 of `seed` with its enemies in the view of the hero at
// the screen's centre, his artifacts and first weapon set; the world runs.
inline xbench makebusyscene(int64_t from, uint64_t seed) {
    buildlevel(from, seed);
    pause_ = false;
    pl.cnt = cnt;
    upplayerrec();
    cams();
    xbench scene;
    seedrand(seed + 20261215);
    for (xenm &e : lev().enm) bringintoview(e);
    scene.population = lev().enm;
    twin = true;
    mirror = true;
    ninjanum = teanum = 2;
    lightbulbnum = 2;
    beltnum = 5;
    pl.wp1 = weap[static_cast<size_t>(kWeapons[0])];
    pl.wp1.spec1 = 7;
    return scene;
}

}  // namespace busy
