// The two weapon upgrades that fire a volley of their own beside the weapon's:
// the arrow wall (code 2) and the rocket (code 6).
#include <cstddef>
#include <cstdint>

#include "combat/collision.h"
#include "combat/combat.h"
#include "combat/shots.h"
#include "content/content.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

void playfx(size_t row) {
    if (row < audfx.size()) PlaySound(audfx[row]);
}

// A line of arrows through the hero, across one of the four axis directions,
// as wide as the rooms let it be.
void makearrowwall() {
    playfx(108);
    xweap a;
    a.cnt = pl.cnt;
    a.rec = {pl.cnt.x - bq, pl.cnt.y - bq, b / 2, b / 2};
    a.spd = 10;
    a.img = etc[209];
    a.col = WHITE;
    a.fd = 1;
    a.dmg = 1;
    const int64_t dir = rInt(0, 4);
    switch (dir) {
    case 0: a.dirY = -10; a.ro = -45; break;
    case 1: a.dirX = 10; a.ro = 45; break;
    case 2: a.dirY = 10; a.ro = 135; break;
    default: a.dirX = -10; a.ro = 225; break;
    }
    projPL.push_back(a);
    // Each arrow is placed from the centre, so one left out (a wall between
    // two rooms) leaves a gap, not the end of its side.
    const bool alongX = dir == 0 || dir == 2;
    for (const int step : {1, 2, 3, 4, -1, -2, -3, -4, -5}) {
        xweap s = a;
        const float off = static_cast<float>(step) * (b / 2);
        if (alongX) {
            s.rec.x += off;
        } else {
            s.rec.y += off;
        }
        if (checkV2inRooms({s.rec.x + bq, s.rec.y + bq})) projPL.push_back(s);
    }
}

// A rocket at any of the level's enemies, whatever its state.
void makerocket() {
    const int64_t n = static_cast<int64_t>(levels[static_cast<size_t>(levNum)].enm.size());
    if (n < 2) return;
    playfx(111);
    const int64_t t = rInt(0, n);
    const Vector2 target = levels[static_cast<size_t>(levNum)].enm[static_cast<size_t>(t)].cnt;
    xweap r;
    r.nm = "rocket";
    r.cnt = pl.cnt;
    r.rec = {pl.cnt.x - b / 2, pl.cnt.y - b / 2, b, b};
    r.crec = r.rec;
    r.spd = 7;
    const Vector2 steps = findaimsteps(pl.cnt, target, r.spd);
    r.dirX = steps.x;
    r.dirY = steps.y;
    r.ro = 90 + angl2points(pl.cnt, target);
    r.img = etc[211];
    r.rec2 = anm[201].rec;
    r.rec3 = {r.rec.x - r.rec.width / 4 - 4 * r.dirX, r.rec.y - r.rec.width / 4 - 4 * r.dirY, 1.5f * r.rec.width,
              1.5f * r.rec.height};
    r.col = WHITE;
    r.fd = 1;
    projPL.push_back(r);
}

}  // namespace

void makeplProjSpecial(int64_t weapNum, int64_t spec1or2) {
    if (levels.empty()) return;
    const xweap *w = weapNum == 1 ? &pl.wp1 : weapNum == 2 ? &pl.wp2 : nullptr;
    int64_t code = 0;
    if (w && spec1or2 == 1) code = w->spec1;
    if (w && spec1or2 == 2) code = w->spec2;
    if (code == 2) makearrowwall();
    if (code == 6) makerocket();
}
