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

constexpr size_t kWalkR = 138, kWalkL = 139, kThrow = 140;

// The pool lies under the zombo's body; it never moves.
void dropslime() {
    xweap s;
    s.nm = "zomboSlime";
    s.below = true;
    const int64_t row = rInt(0, static_cast<int64_t>(splat.size()));
    s.img = splat[static_cast<size_t>(row)];
    s.rec = makebosssquare(makecnt(boss.crec), b3);
    s.crec = {s.rec.x + b3 / 8, s.rec.y + b3 / 8, b3 * 3 / 4, b3 * 3 / 4};
    s.fd = 0.7f;
    s.dmg = 1;
    projEn.push_back(s);
}

void throwat() {
    xweap s = makemuzzleshot("zomboProj", anm[kThrow].rec, b, 2, 2);
    const Vector2 v = findbossaim(boss.cnt, pl.cnt, 2);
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
    const bool was = B.lr;
    upbossfacing();
    if (B.lr != was) B.img.x = B.lr ? anm[kWalkL].X : anm[kWalkR].X;
    if (B.moveChangeT < 1) {
        const Vector2 v = findbossaim(B.cnt, pl.cnt, B.spd);
        B.dirX = v.x;
        B.dirY = v.y;
    } else {
        B.moveChangeT--;
    }
    if (!upbossstep(B.dirX, B.dirY, true)) {
        turnboss();
        B.moveChangeT = fps;
    }
    if (frames % 4 == 0) upbossstrip(kWalkR, kWalkL);
}
