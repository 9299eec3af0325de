// Boss 4, the spzman: idles, walks straight at the hero firing a stream of
// small shots, and flinches when a friendly shot strikes him (the hit code
// puts him into state 2).
#include "combat/combat.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// The shot leaves a block beside the body on the facing side, but is aimed
// from the centre, so up close it misses the line between the two.
void addspzshot() {
    const float side = bq3;
    Vector2 muzzle = makecnt(boss.crec);
    muzzle.x += boss.lr ? -b : b;
    xweap s = makebossshot("spacemanProj", anm[131].rec, makebosssquare(muzzle, side));
    s.crec = {s.rec.x, s.rec.y + side / 4, side, side / 2};
    s.spd = 4;
    const Vector2 v = findbossaim(boss.cnt, pl.cnt, s.spd);
    s.dirX = v.x;
    s.dirY = v.y;
    s.dmg = 1;
    s.bounce = 1;
    projEn.push_back(s);
}

void upphase() {
    if (boss.moveChangeT < 1) {
        if (boss.state == 0) {
            boss.state = 1;
            boss.img = anm[boss.lr ? 127 : 126].rec;
            boss.moveChangeT = fps * rI32(2, 4);
            boss.atkT = fps / 10;
        } else if (boss.state == 1) {
            boss.state = 0;
            boss.moveChangeT = fps * rI32(1, 2);
        }
    } else {
        boss.moveChangeT--;
    }
    upbossfacing();
}

void upwalk() {
    const Vector2 v = findbossaim(boss.cnt, pl.cnt, boss.spd);
    boss.dirX = v.x;
    boss.dirY = v.y;
    if (boss.atkT < 1) {
        addspzshot();
        boss.atkT = fps / 10;
    } else {
        boss.atkT--;
    }
    // Held up by the hero or a wall, the walk starts its last second over.
    if (!upbossstep(boss.dirX, boss.dirY, true)) boss.moveChangeT = fps * rI32(1, 2);
    if (frames % 4 == 0) {
        if (boss.lr) upbossback(127);
        else upbossfwd(126);
    }
}

// The hurt strip plays once, then the spzman idles for a second.
void uphurt() {
    if (frames % 4 != 0) return;
    if (boss.lr) {
        const xanim &h = anm[129];
        boss.img.x -= h.W;
        if (boss.img.x < h.X - h.W * h.frames) {
            boss.state = 0;
            boss.moveChangeT = fps * rI32(1, 2);
            boss.img.x = anm[125].X;
        }
    } else {
        const xanim &h = anm[128];
        boss.img.x += h.W;
        if (boss.img.x > h.X + h.W * h.frames) {
            boss.state = 0;
            boss.moveChangeT = fps;
            boss.img.x = anm[124].X;
        }
    }
}

}  // namespace

void upspzman() {
    if (boss.state != 2) upphase();
    switch (boss.state) {
    case 0:
        if (frames % 5 == 0) {
            if (boss.lr) upbossback(125);
            else upbossfwd(124);
        }
        break;
    case 1: upwalk(); break;
    case 2: uphurt(); break;
    default: break;
    }
}
