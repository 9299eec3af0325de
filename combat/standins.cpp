#include "camp/camp.h"
#include "combat/combat.h"
#include "combat/collision.h"
#include "content/content.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

std::vector<xweap> projPL;
std::vector<xweap> projEn;
int32_t reviveT;

// stand-in until hits, deaths, enemy shots and hero damage land: a shot takes
// strength + dmg - 1 hit points and is spent.
void projEnmCollis(int64_t num, int64_t enNum) {
    projPL[static_cast<size_t>(num)].off = true;
    hitEnm(enNum, stats.str + projPL[static_cast<size_t>(num)].dmg - 1);
}

// stand-in until hits, deaths, enemy shots and hero damage land: the loss, the
// grace and the kill, without sounds or markers.
void hitEnm(int64_t enNum, int64_t n) {
    xenm &e = levels[static_cast<size_t>(levNum)].enm[static_cast<size_t>(enNum)];
    if (e.off) return;
    e.hp -= n;
    if (e.hp > 0) {
        e.hpT = fps;
        return;
    }
    if (bosson) return;
    pl.xp += e.xp;
    makeEnDeathFx(enNum);
    levels[static_cast<size_t>(levNum)].enm[static_cast<size_t>(enNum)].off = true;
}

// stand-in until hits, deaths, enemy shots and hero damage land: one fewer
// live enemy, nothing else.
void makeEnDeathFx(int64_t) { levels[static_cast<size_t>(levNum)].enNum--; }

// stand-in until hits, deaths, enemy shots and hero damage land: the shots
// fly straight, end at the playfield's edge, a wall or the hero, and a hit
// is a blow.
void upprojEn() {
    for (size_t i = 0; i < projEn.size(); i++) {
        xweap &s = projEn[i];
        if (s.off) continue;
        if (!CheckCollisionRecs(s.rec, inRec)) {
            s.off = true;
            continue;
        }
        if (CheckCollisionRecs(s.crec, pl.crec) && pl.hpT == 0 && pl.enCollisT == 0) {
            pl.enCollisT = fps;
            s.off = true;
            hitPL(1);
            continue;
        }
        if (s.below) continue;
        if (!checkRecMoveWalls(s.crec, s.dirX, s.dirY)) {
            projEn[i].off = true;
            continue;
        }
        s.rec.x += s.dirX + delta;
        s.rec.y += s.dirY + delta;
        s.crec.x += s.dirX + delta;
        s.crec.y += s.dirY + delta;
    }
    std::erase_if(projEn, [](const xweap &s) { return s.off; });
}

// stand-in until hits, deaths, enemy shots and hero damage land: one hit
// point with its grace; at none the hero is dead.
void hitPL(int64_t num) {
    if (pl.gameover || pl.hpT > 0 || pl.hp < 1) return;
    pl.hp--;
    admsg("-1 dmg", RED);
    pl.hpT = num == 1 ? fps * 2 : fps;
    if (pl.hp < 1) {
        pl.gameover = true;
        gameover = true;
    }
}

// stand-in until crates and darts land: a broken crate leaves nothing and a
// dart switch fires nothing.
void destroycrate(int64_t) {}
void makedarts(const xtile &) {}
