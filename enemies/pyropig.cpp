// The pyro pig: it wanders in straight lines, then charges the hero spitting
// fire balls at him; bumping into him while wandering sets him alight, and
// every third phase end or wander bump bursts out a ring of eight fire balls.
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/boss.h"
#include "enemies/boss59_shared.h"
#include "enemies/enemies.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr size_t kWalkR = 133, kWalkL = 134, kFireball = 135;

enum class xbump { none, hero, wall };

// The hero stops the pig before a wall does: the two bumps differ.
xbump steppig(float dx, float dy) {
    Rectangle next = boss.crec;
    next.x += dx;
    next.y += dy;
    if (CheckCollisionRecs(next, pl.crec)) return xbump::hero;
    return upbossstep(dx, dy, false) ? xbump::none : xbump::wall;
}

xweap makefireball() {
    xweap s = makemuzzleshot("pigProj", anm[kFireball].rec, b2, 4, 2);
    s.bounce = 1;
    return s;
}

// All eight leave the muzzle, not the pig's middle.
void firering() {
    static const float ring[8][3] = {{0, -4, 180}, {0, 4, 0},   {4, 0, -90},  {-4, 0, 90},
                                     {4, 4, -45},  {4, -4, -135}, {-4, 4, 45}, {-4, -4, 135}};
    const xweap t = makefireball();
    for (const auto &r : ring) {
        xweap s = t;
        s.dirX = r[0];
        s.dirY = r[1];
        s.ro = r[2];
        projEn.push_back(s);
    }
}

void fireaimed() {
    xweap s = makefireball();
    const Vector2 v = findbossaim(boss.cnt, pl.cnt, 4);
    s.dirX = v.x;
    s.dirY = v.y;
    s.ro = 90 + angl2points(pl.cnt, boss.cnt);
    projEn.push_back(s);
}

void wander() {
    xenm &B = boss;
    B.moveChangeT--;
    switch (steppig(B.dirX, B.dirY)) {
    case xbump::hero:
        turnboss();
        B.moveChangeT = fps * 2;
        B.count++;
        if (pl.burnT == 0) pl.burnT = fps * 3;
        break;
    case xbump::wall:
        B.count++;
        turnboss();
        B.moveChangeT = fps * 2;
        break;
    case xbump::none:
        break;
    }
    if (B.moveChangeT == 0) {
        B.count++;
        B.atkT = fps * 4;
        turnboss();
    }
}

// A charge step that meets anything sends the pig wandering without a count
// and burns no one.
void charge() {
    xenm &B = boss;
    const bool last = B.atkT == 1;
    B.atkT--;
    if (last) {
        B.moveChangeT = fps * 2;
        B.count++;
    }
    if (B.atkT2 < 1) {
        fireaimed();
        B.atkT2 = fps / 10;
    } else {
        B.atkT2--;
    }
    const Vector2 v = findbossaim(B.cnt, pl.cnt, B.spd);
    B.dirX = v.x;
    B.dirY = v.y;
    if (steppig(B.dirX, B.dirY) != xbump::none) {
        turnboss();
        B.moveChangeT = fps * 2;
    }
}

}  // namespace

void uppyropig() {
    xenm &B = boss;
    if (B.count == 3) {
        B.count = 0;
        firering();
    }
    if (B.moveChangeT > 0) wander();
    if (B.moveChangeT == 0) charge();
    const bool was = B.lr;
    upbossfacing();
    if (B.lr != was) B.img.x = B.lr ? anm[kWalkL].X : anm[kWalkR].X;
    if (frames % 4 == 0) upbossstrip(kWalkR, kWalkL);
}
