// Boss 2, mr frisbee: stalks the hero, hurts him at close quarters and in
// its attack phase throws frisbees that ricochet off the walls.
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// Draws of a sideways speed before the last one stands.
constexpr int kDirDraws = 100;

// A hero inside the contact box is hurt at most every half second, and only
// once his own hit grace has run out; the mark on the floor shows either way.
void upcontact() {
    if (!CheckCollisionRecs(boss.carec, pl.crec) || pl.enCollisT != 0) return;
    pl.enCollisT = fps / 2;
    if (pl.hpT == 0) hitPL(1);
    xfx f = makebossfx("mrfrisbeenear", 117, boss.carec);
    f.below = true;
    fx.push_back(f);
}

// A random heading: sideways at more than a third of the speed (unless every
// draw fails), with a slight vertical drift.
void randomheading() {
    const float spd = boss.spd;
    for (int k = 0; k < kDirDraws; k++) {
        boss.dirX = rF32(-spd, spd);
        if (getabs(boss.dirX) > spd / 3) break;
    }
    boss.dirY = rF32(-spd / 3, spd / 3);
}

void startwalk() {
    boss.walkT = fps * rI32(1, 3);
    randomheading();
}

void startattack() {
    boss.atkT = fps * rI32(2, 4);
    boss.atkT2 = fps / rI32(2, 3);
}

xweap makefrisbee() {
    xweap s = makebossshot("mrfrisbeeProj", anm[116].rec, makebosssquare(boss.cnt, b));
    s.WOrig = b;
    s.spd = 8;
    s.dmg = 2;
    s.bounce = 12;
    s.col = WHITE;
    s.fd = 1;
    s.dirX = pl.cnt.x > boss.cnt.x ? s.spd : -s.spd;
    s.dirY = pl.cnt.y > boss.cnt.y ? s.spd * 0.25f : -s.spd * 0.25f;
    return s;
}

// The follow-up frisbees start from the last one thrown: straight up or down
// at full speed, their sideways speed sometimes changed.
void addfollowup(xweap &last, float dirY) {
    if (roll6() <= 4) return;
    last.dirY = dirY;
    if (flipcoin()) {
        const bool two = flipcoin();
        if (two) last.dirX = 2;
        else last.dirX -= 2;
    }
    projEn.push_back(last);
}

void throwfrisbees() {
    xweap s = makefrisbee();
    projEn.push_back(s);
    addfollowup(s, s.spd);
    addfollowup(s, -s.spd);
}

void upattack() {
    boss.img.y = anm[114].YT;
    boss.state = 2;
    boss.atkT--;
    if (boss.atkT2 > 0) {
        boss.atkT2--;
        if (boss.atkT2 == 0) {
            throwfrisbees();
            boss.atkT2 = fps / rI32(2, 3);
        }
    }
    if (boss.atkT == 1) {
        if (flipcoin()) boss.idlT = fps * rI32(1, 3);
        else startwalk();
        boss.atkT = 0;
    }
}

void upidle() {
    boss.img.y = anm[110].YT;
    boss.state = 0;
    if (upbosstimer(boss.idlT)) {
        if (flipcoin()) startattack();
        else startwalk();
        boss.idlT = 0;
    }
}

void upwalk() {
    boss.img.y = anm[112].YT;
    boss.state = 1;
    if (upbosstimer(boss.walkT)) {
        if (flipcoin()) startattack();
        else boss.idlT = fps * rI32(1, 3);
        boss.walkT = 0;
    }
}

// The right-facing strip of each state; the left one is the next row.
size_t frisbeestrip() {
    switch (boss.state) {
    case 1: return 112;
    case 2: return 114;
    default: return 110;
    }
}

}  // namespace

void upfrisbee() {
    upcontact();
    // Every frame the heading points at the hero; a random one chosen at a
    // phase change lasts only for the rest of that frame.
    boss.dirX = pl.cnt.x > boss.cnt.x ? boss.spd : -boss.spd;
    boss.dirY = pl.cnt.y > boss.cnt.y ? boss.spd / 3 : -boss.spd / 3;
    if (boss.atkT > 0) upattack();
    if (boss.idlT > 0) upidle();
    if (boss.walkT > 0) upwalk();
    boss.lr = !(boss.dirX > 0);
    const size_t row = frisbeestrip();
    if (frames % 3 == 0) {
        if (boss.lr) upbossback(row + 1);
        else upbossfwd(row);
    }
    // The walk's strips are a frame shorter than the idle and attack
    // strips on their bands: an x carried over from those can point at an
    // empty cell of the walk band, so it goes to the facing strip's start.
    if (!checkbosscell(anm[row], false) && !checkbosscell(anm[row + 1], true))
        boss.img.x = anm[boss.lr ? row + 1 : row].X;
    if (boss.state == 1 && !upbossstep(boss.dirX, boss.dirY, true)) {
        boss.idlT = fps;
        boss.walkT = 0;
    }
}
