// The zombo shambles after the hero, drops a pool of slime every second and
// throws at him every two; a blocked step sends it staggering off for a
// second before it takes up the chase again.
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/boss.h"
#include "enemies/boss59_shared.h"
#include "enemies/enemies.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int64_t kWalkR = 138, kWalkL = 139, kThrow = 140;

// The pool lies under the zombo's body; it never moves.
void dropslime() {
    xweap s;
    s.nm = "zomboSlime";
    s.below = true;
    const int64_t row = rInt(0, static_cast<int64_t>(splat.size()));
    s.img = splat[static_cast<size_t>(row)];
    const Vector2 m = findbossmiddle();
    s.rec = {m.x - b3 / 2, m.y - b3 / 2, b3, b3};
    s.crec = {s.rec.x + b3 / 8, s.rec.y + b3 / 8, b3 * 3 / 4, b3 * 3 / 4};
    s.fd = 0.7f;
    s.dmg = 1;
    projEn.push_back(s);
}

void throwat() {
    xweap s = makebossshot("zomboProj", anm[kThrow].rec, b, 2, 2);
    const Vector2 v = findSpdXY(boss.cnt, pl.cnt, 2);
    s.dirX = v.x;
    s.dirY = v.y;
    projEn.push_back(s);
}

}  // namespace

void upzombo() {
    xenm &B = boss;
    if (B.atkT2 < 1) {
        dropslime();
        B.atkT2 = fps;
    } else {
        B.atkT2--;
    }
    if (B.atkT < 1) {
        throwat();
        B.atkT = fps * 2;
    } else {
        B.atkT--;
    }
    const bool lr = !(pl.cnt.x > B.cnt.x);
    if (lr != B.lr) {
        B.lr = lr;
        B.img.x = lr ? anm[kWalkL].X : anm[kWalkR].X;
    }
    if (B.moveChangeT < 1) {
        aimboss(B.spd);
    } else {
        B.moveChangeT--;
    }
    if (stepboss() != xbossblock::none) {
        turnboss();
        B.moveChangeT = fps;
    }
    if (frames % 4 == 0) stepbossstrip(kWalkR, kWalkL);
}
