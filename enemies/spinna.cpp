// Boss 3, the spinna: idles, spins up, whirls across the hall in bouncing
// sweeps throwing aimed shots, spins down and idles again.
#include "combat/combat.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

void addspinnashot() {
    const float side = bq + b2;
    xweap s = makebossshot("spinnaProj", anm[123].rec, makebosssquare(boss.cnt, side));
    s.crec = {s.rec.x, s.rec.y + side / 4, side, side / 2};
    s.spd = 5;
    const Vector2 v = findbossaim(boss.cnt, pl.cnt, s.spd);
    s.dirX = v.x;
    s.dirY = v.y;
    s.dmg = 2;
    s.bounce = 1;
    projEn.push_back(s);
}

void upphase() {
    if (!upbosstimer(boss.moveChangeT)) return;
    if (boss.state == 0) {
        boss.state = 1;
        boss.img.x = anm[120].X;
    } else if (boss.state == 2) {
        boss.state = 3;
        boss.img.x = anm[122].X;
    }
}

// The spin-up runs from the first frame of its own row through the whirl's
// row, a step of the whirl's width every third frame.
void upspinup() {
    if (frames % 3 != 0) return;
    const xanim &w = anm[121];
    boss.img.x += w.W;
    if (boss.img.x <= w.X + w.W * w.frames) return;
    boss.state = 2;
    boss.moveChangeT = fps * 5;
    boss.dirY = boss.spd;
    if (pl.cnt.y < boss.cnt.y) {
        boss.dirY = -boss.spd;
        const float side = rF32(boss.spd / 3, boss.spd);
        boss.dirX = pl.cnt.x < boss.cnt.x ? -side : side;
    }
}

void upwhirl() {
    if (boss.atkT < 1) {
        addspinnashot();
        boss.atkT = fps / 2;
    } else {
        boss.atkT--;
    }
    upbossfwd(121);
    if (!upbossstep(boss.dirX, boss.dirY, true)) {
        boss.dirX = rF32(-boss.spd / 2, boss.spd / 2);
        boss.dirY = -boss.dirY;
    }
}

// The spin-down leaves img.x past its row's end; the idle steps bring it
// back onto the idle strip.
void upspindown() {
    if (frames % 3 != 0) return;
    const xanim &d = anm[122];
    boss.img.x += d.W;
    if (boss.img.x <= d.X + d.W * d.frames) return;
    boss.state = 0;
    boss.moveChangeT = fps * 2;
    boss.atkT = fps / 2;
}

}  // namespace

void upspinna() {
    upphase();
    switch (boss.state) {
    case 0:
        if (frames % 5 == 0) {
            if (boss.lr) upbossback(119);
            else upbossfwd(118);
        }
        break;
    case 1: upspinup(); break;
    case 2: upwhirl(); break;
    case 3: upspindown(); break;
    default: break;
    }
    upbossfacing();
}
