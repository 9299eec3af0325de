// The scrolls: paid for in mana when read, most of them growing with the
// hero's intelligence. A scroll never looks at its own timer, so reading one
// again restarts it.
#include <cstdint>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/usekinds.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

Rectangle squareon(Vector2 c, float side) { return {c.x - side / 2, c.y - side / 2, side, side}; }

void makescrollfx() {
    xfx f;
    f.nm = "scrollfx";
    f.img = anm[186].rec;
    f.rec = squareon(pl.cnt, b4);
    f.cnt = pl.cnt;
    fx.push_back(f);
}

void improvedline() {
    if (stats.int_ > 1) admsg("spell improved > intelligence", MAGENTA);
}

void readhome() {
    PlaySound(audfx[69]);
    makescrollfx();
    admsg("bye bye", YELLOW);
    teleportT = fps / 2;
    telBase = true;
}

void readbeginning() {
    PlaySound(audfx[70]);
    makescrollfx();
    admsg("back to the beginning", YELLOW);
    teleportT = fps / 2;
    telCntr = true;
}

void readpower() {
    PlaySound(audfx[72]);
    admsg("i got the power", YELLOW);
    // A running boost already holds its stats at 5 and their copies hold the
    // hero's own values; saving the 5s would keep them past every boost.
    const bool powered = powerT != 0;
    powerT = fps * 30;
    if (!powered) {
        stats.dex2 = stats.dex;
        stats.int2 = stats.int_;
        stats.luk2 = stats.luk;
        stats.per2 = stats.per;
        if (steroidsT == 0) stats.str2 = stats.str;
    }
    stats.dex = stats.int_ = stats.luk = stats.per = stats.str = 5;
    makescrollfx();
}

void readintangibility() {
    PlaySound(audfx[68]);
    makescrollfx();
    admsg("idclip", YELLOW);
    intangibleT = static_cast<int32_t>(fps * 30 + fps * 5 * (stats.int_ - 1));
    improvedline();
}

void readfrogs() {
    PlaySound(audfx[67]);
    makescrollfx();
    admsg("reign in frogs", YELLOW);
    xweap frog;
    frog.nm = "frogProj";
    frog.cnt = pl.cnt;
    frog.rec = squareon(pl.cnt, b * 1.5f);
    frog.crec = squareon(pl.cnt, b * 0.75f);
    frog.img = anm[78].rec;
    frog.T = fps * 120;
    frog.moveT = fps / 6;
    frog.fd = 1;
    frog.col = WHITE;
    frog.dmg = 5;
    frog.spd = 2;
    for (int64_t i = 0; i < stats.int_ * 4; i++) projPL.push_back(frog);
    improvedline();
}

void readpoisongas() {
    PlaySound(audfx[66]);
    makescrollfx();
    admsg("excuse me i farted", YELLOW);
    xweap gas;
    gas.nm = "poisongas";
    gas.cnt = pl.cnt;
    gas.rec = squareon(pl.cnt, b4);
    gas.crec = squareon(pl.cnt, b4 / 2);
    gas.img = anm[76].rec;
    gas.T = fps * 30;
    gas.fd = 1;
    gas.col = WHITE;
    gas.rospd = rF32(2, 4);
    if (flipcoin()) gas.rospd = -gas.rospd;
    gas.dmg = 1;
    gas.spd = 4;
    gas.dirX = rF32(-4, 4);
    gas.dirY = rF32(-4, 4);
    projPL.push_back(gas);
    for (int64_t i = 1; i < stats.int_; i++) {
        gas.dirX = rF32(-4, 4);
        gas.dirY = rF32(-4, 4);
        projPL.push_back(gas);
    }
    improvedline();
}

// Every enemy in list order, whatever its hit flash. While a boss fight runs
// nothing dies here: the boss's own update carries its death out once.
void readinflict() {
    PlaySound(audfx[71]);
    admsg("take that you nasty beasts", YELLOW);
    inflictT = fps / 2;
    // the fire patches a death leaves behind are not hit by the same spell
    const size_t n = levels[static_cast<size_t>(levNum)].enm.size();
    for (size_t i = 0; i < n; i++) {
        xenm &e = levels[static_cast<size_t>(levNum)].enm[i];
        if (!e.nodmg) e.hp -= stats.int_;
        if (e.hp < 1 && !e.off && !bosson) {
            pl.xp += e.xp;
            makeEnDeathFx(static_cast<int64_t>(i));
            // the death effect may append to the level's lists
            levels[static_cast<size_t>(levNum)].enm[i].off = true;
        } else if (!e.nodmg) {
            e.hpT = fps;
            e.hpY = bosson ? b : bq3;
            e.hpY2 = bosson ? b / 2 : 0;
        }
    }
}

void readdetection() {
    makescrollfx();
    admsg("abracadabra", YELLOW);
    std::vector<xitm> &itm = levels[static_cast<size_t>(levNum)].itm;
    for (size_t i = 0; i < itm.size(); i++) {
        if (!itm[i].invis) continue;
        itm[i].invis = false;
        xfx f;
        f.nm = "summonitem";
        f.img = anm[108].rec;
        const Rectangle r = itm[i].rec;
        f.rec = {r.x - b, r.y - b, r.width + b2, r.height + b2};
        fx.push_back(f);
        admsg("invisible loot revealed", MAGENTA);
    }
    PlaySound(audfx[39]);
}

struct xscroll {
    const char *nm;
    void (*read)();
};

const xscroll kScrolls[] = {
    {"scroll of home", readhome},
    {"scroll of beginning", readbeginning},
    {"scroll of power", readpower},
    {"scroll of intangibility", readintangibility},
    {"scroll of frogs", readfrogs},
    {"scroll of poison gas", readpoisongas},
    {"scroll of inflict", readinflict},
    {"scroll of detection", readdetection},
};

}  // namespace

void usescroll(xuse &use, xitm &slot) {
    for (const xscroll &s : kScrolls) {
        if (slot.nm != s.nm) continue;
        if (slot.mana > pl.mana) return refuseuse(use, "not enough mana");
        pl.mana -= slot.mana;
        s.read();
        return;
    }
}
