// The foods, drinks and gadgets whose effect lasts: each starts its own timer
// (the shrimp its shell charges) and is refused while that still runs.
#include <cmath>
#include <string>
#include <vector>

#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/usekinds.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// Turns seconds into frames: with fps at 60, secs(30) gives 1800.
int32_t secs(int32_t n) { return fps * n; }

void makebeetroot() {
    xfx f;
    f.nm = "beetroot";
    f.img = etc[104];
    // At most 100 draws are made, so the patch count can end below 20, or at zero, where few
    // points within b10 of the hero fall inside rooms. Each kept point adds one entry to each of
    // four parallel lists: the point, its b4 square, a point raised by inRec.height, and a false
    // flag.
    for (int tries = 0; tries < 100 && f.v2.size() < 20; tries++) {
        const float x = pl.cnt.x + rF32(-b10, b10);
        const float y = pl.cnt.y + rF32(-b10, b10);
        const Vector2 v{x, y};
        if (!checkV2inRooms(v)) continue;
        f.v2.push_back(v);
        f.recs2.push_back({v.x - b4 / 2, v.y - b4 / 2, b4, b4});
        f.v22.push_back({v.x, v.y - inRec.height});
        f.onoff.push_back(false);
    }
    fx.push_back(f);
}

void maketornado() {
    xfx f;
    f.nm = "tornado";
    f.img = anm[90].rec;
    f.rec = {pl.rec.x - b, pl.rec.y - b, pl.rec.width + b2, pl.rec.height + b2};
    // The hit box is the middle half of the drawn box's width and its full height.
    f.crec = {f.rec.x + f.rec.width / 4, f.rec.y, f.rec.width / 2, f.rec.height};
    f.spd = 3;
    // Too slow a heading would leave it standing; the last pair is kept when
    // the draws never get past 1.
    for (int pairs = 0; pairs < 100; pairs++) {
        f.dirX = rF32(-3, 3);
        f.dirY = rF32(-3, 3);
        if (std::fabs(f.dirX) > 1 || std::fabs(f.dirY) > 1) break;
    }
    // The centre is taken from the widened box, so it matches the hero's centre only while pl.rec
    // is centred on pl.cnt.
    f.cnt = {f.rec.x + f.rec.width / 2, f.rec.y + f.rec.height / 2};
    fx.push_back(f);
}

// Builds a hero projectile centred on the hero, with its hit box equal to its square and a heading
// drawn in -2..2 on each axis. Rows 100 and 102 are the strips that timers() steps while
// honeycombT and eggsT run, so every bee, or every chicken, shows the same frame.
xweap makecritter(const char *nm, float side, int64_t anim, int32_t moveT, int64_t dmg) {
    xweap w;
    w.nm = nm;
    w.cnt = pl.cnt;
    w.rec = {pl.cnt.x - side / 2, pl.cnt.y - side / 2, side, side};
    w.crec = w.rec;
    w.img = anm[static_cast<size_t>(anim)].rec;
    w.moveT = moveT;
    w.fd = 1;
    w.col = WHITE;
    w.dmg = dmg;
    w.spd = 2;
    w.dirX = rF32(-2, 2);
    w.dirY = rF32(-2, 2);
    return w;
}

// The bees start as one swarm: a single record appended 20 times.
void makebees() {
    const xweap bee = makecritter("beeProj", b / 2, 100, fps / 2, 5);
    for (int i = 0; i < 20; i++) projPL.push_back(bee);
}

void makechicken() { projPL.push_back(makecritter("chickenProj", b, 102, fps * 2, 0)); }

// One row of the table that usetimed searches by item name.
struct xtimed {
    const char *nm;
    int32_t *timer;     // refused while it runs; null for the watch
    int32_t coolsecs;   // reusable: the slot's cool-down; 0 when used up
    bool drinksound;
    void (*steps)();
};

// The names are unique, so the first match is the only one. Rows with drinksound set call no
// PlaySound of their own; usetimed sets use.audnum = 1 for them instead. Those rows are soda, jar
// of gas, jar of blood and flask of slug pee.
const xtimed kTimed[] = {
    {"salt", &saltT, 90, false, [] { PlaySound(audfx[102]); saltT = secs(30); }},
    {"soda", &sodaT, 0, true,
     [] {
         admsg("boosted", YELLOW);
         sodaT = secs(30);
         // Soda heals one hp, and only below the maximum.
         if (pl.hp < pl.hpmax) pl.hp++;
     }},
    {"boots", &bootsT, 60, false, [] { PlaySound(audfx[96]); bootsT = secs(30); }},
    {"watch", nullptr, 60, false,
     [] {
         PlaySound(audfx[76]);
         admsg("hurry up while you can", YELLOW);
         // The watch has no timer to check, so using it again while it runs restarts watchT.
         watchT = secs(30);
     }},
    {"pistol", &pistolT, 0, false,
     [] {
         PlaySound(audfx[78]);
         admsg("attack, attack, attack!", YELLOW);
         pistolT = secs(30);
     }},
    {"shrimp", nullptr, 0, false,
     [] {
         PlaySound(audfx[77]);
         admsg("+3 shrimp shells", YELLOW);
         // The count is set rather than added to; usetimed refuses the shrimp while any shells
         // remain.
         shrimpnum = 3;
     }},
    {"turtle", &turtleT, 0, false,
     [] {
         PlaySound(audfx[79]);
         admsg("TMNT", YELLOW);
         turtleT = secs(15);
     }},
    {"lollipop", &lollipopT, 0, false,
     [] {
         PlaySound(audfx[90]);
         lollipopT = secs(30);
         admsg("mana regeneration", GREEN);
     }},
    {"steroids", &steroidsT, 0, false,
     [] {
         PlaySound(audfx[75]);
         admsg("rambo returns", YELLOW);
         steroidsT = secs(30);
         // While the scroll of power runs, the copy already holds the hero's
         // own strength; saving the raised 5 would keep it for good.
         if (powerT == 0) stats.str2 = stats.str;
         stats.str = 5;
     }},
    {"beetroot", &beetrootT, 0, false,
     [] {
         PlaySound(audfx[83]);
         beetrootT = secs(3);
         makebeetroot();
     }},
    {"fart gas", &fartT, 90, false, [] { PlaySound(audfx[97]); fartT = secs(30); }},
    {"ice cream", &icecreamT, 0, false,
     [] {
         PlaySound(audfx[80]);
         admsg("use the opportunity", YELLOW);
         icecreamT = secs(10);
     }},
    {"ice lolly", &icelollyT, 0, false,
     [] {
         PlaySound(audfx[81]);
         // A burn already running is cleared at once.
         pl.burnT = 0;
         admsg("cool like a brussel sprout", YELLOW);
         icelollyT = secs(15);
     }},
    {"honeycomb", &honeycombT, 0, false,
     [] {
         PlaySound(audfx[91]);
         honeycombT = secs(60);
         admsg("buzzy bees", YELLOW);
         // The bees are spawned once, here; while honeycombT runs, timers() only steps their
         // shared strips.
         makebees();
     }},
    {"quail egg", &quailT, 0, false,
     [] {
         PlaySound(audfx[82]);
         admsg("a blustery day", YELLOW);
         quailT = secs(30);
         maketornado();
     }},
    {"fried eggs", &eggsT, 0, false,
     [] {
         PlaySound(audfx[92]);
         eggsT = secs(60);
         admsg("chicky boom boom", YELLOW);
         makechicken();
     }},
    {"jar of gas", &gasT, 0, true,
     [] {
         admsg("burn baby burn", YELLOW);
         gasT = secs(30);
     }},
    {"television", &tvT, 0, false, [] { PlaySound(audfx[89]); tvT = secs(10); }},
    {"jar of blood", &bloodT, 0, true,
     [] {
         admsg("count dracula", YELLOW);
         bloodT = secs(30);
         std::vector<xenm> &enm = levels[static_cast<size_t>(levNum)].enm;
         // Every enemy on the level has its bleed reset to 0.
         for (size_t i = 0; i < enm.size(); i++) enm[i].bleed = 0;
     }},
    {"orange slice", &orangeT, 0, false,
     [] {
         PlaySound(audfx[88]);
         orangeT = secs(30);
         admsg("health regeneration", GREEN);
     }},
    {"psychedelics", &psychedelicsT, 60, false,
     [] {
         PlaySound(audfx[95]);
         psychedelicsT = secs(60);
     }},
    {"flask of slug pee", &slugT, 0, true,
     [] {
         admsg("run like the wind", YELLOW);
         slugT = secs(30);
     }},
};

}  // namespace

void usetimed(xuse &use, xitm &slot) {
    for (const xtimed &t : kTimed) {
        if (slot.nm != t.nm) continue;
        // A row with a null timer is never refused, except the shrimp, which is refused while
        // shrimpnum is non-zero.
        const bool running = t.timer != nullptr ? *t.timer != 0 : (slot.nm == "shrimp" && shrimpnum != 0);
        // A refused use runs no steps, sets no cool-down and leaves the timer as it was.
        if (running) return refuseuse(use, "currently active");
        t.steps();
        // The cool-down is set after the effect has run and is counted in frames: 60 seconds gives
        // secs(60).
        if (t.coolsecs > 0) slot.coolT = secs(t.coolsecs);
        if (t.drinksound) use.audnum = 1;
        return;
    }
}
