#include "enemies/boss59_shared.h"

#include "combat/collision.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

Rectangle moved(Rectangle r, float dx, float dy) { return {r.x + dx, r.y + dy, r.width, r.height}; }

}  // namespace

xbossblock stepboss() {
    const Rectangle next = moved(boss.crec, boss.dirX, boss.dirY);
    if (CheckCollisionRecs(next, pl.crec)) return xbossblock::hero;
    if (!checkRecWalls(next)) return xbossblock::wall;
    boss.rec = moved(boss.rec, boss.dirX, boss.dirY);
    boss.crec = next;
    boss.carec = moved(boss.carec, boss.dirX, boss.dirY);
    boss.cnt = makecnt(boss.rec);
    if (!levels.empty() && !levels[static_cast<size_t>(levNum)].enm.empty()) {
        xenm &copy = levels[static_cast<size_t>(levNum)].enm[0];
        copy.rec = boss.rec;
        copy.crec = boss.crec;
        copy.cnt = boss.cnt;
    }
    return xbossblock::none;
}

void stepbossstrip(int64_t right, int64_t left) {
    if (boss.lr) {
        stepBackward(boss.img.x, anm[static_cast<size_t>(left)]);
    } else {
        stepForward(boss.img.x, anm[static_cast<size_t>(right)]);
    }
}

void aimboss(float spd) {
    const Vector2 v = findSpdXY(boss.cnt, pl.cnt, spd);
    boss.dirX = v.x;
    boss.dirY = v.y;
}

void turnboss() {
    const float x = rF32(-boss.spd, boss.spd);
    boss.dirX = x;
    const float y = rF32(-boss.spd, boss.spd);
    boss.dirY = y;
}

Vector2 findbossmiddle() { return makecnt(boss.crec); }

xweap makebossshot(const char *nm, Rectangle img, float side, float spd, int64_t dmg) {
    const Vector2 m = findbossmiddle();
    const float x = boss.lr ? m.x - b : m.x + b;
    xweap s;
    s.nm = nm;
    s.img = img;
    s.rec = {x - side / 2, m.y - side / 2, side, side};
    s.crec = {s.rec.x + side / 4, s.rec.y + side / 4, side / 2, side / 2};
    s.spd = spd;
    s.dmg = dmg;
    return s;
}
