// The rollo rolls in straight lines, slow and fast by turns, and bounces off
// the walls and the hero; a bounce may fire a swelling shot at him.
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/boss.h"
#include "enemies/boss59_shared.h"
#include "enemies/enemies.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr size_t kRollR = 153, kRollL = 154, kShot = 155;
// Redraws of a course before the last one stands.
constexpr int kTries = 100;

// A fresh course, brisk on at least one axis.
void newcourse() {
    xenm &B = boss;
    for (int t = 0; t < kTries; t++) {
        turnboss();
        if (getabs(B.dirX) > B.spd / 2 || getabs(B.dirY) > B.spd / 2) return;
    }
}

float awayfrom(float v, float spd) {
    if (v > 0) return rF32(-spd, -spd / 4);
    return rF32(spd / 4, spd);
}

// Both signs flip on each try, so a second try flips them back.
void bounce() {
    xenm &B = boss;
    for (int t = 0; t < kTries; t++) {
        const float x = awayfrom(B.dirX, B.spd);
        B.dirX = x;
        const float y = awayfrom(B.dirY, B.spd);
        B.dirY = y;
        if (getabs(B.dirX) > B.spd / 2 || getabs(B.dirY) > B.spd / 2) return;
    }
}

void fireat() {
    xweap s = makebossshot("rolloProj", anm[kShot].rec, makebosssquare(findbossmuzzle(), b));
    s.crec = {s.rec.x + b / 8, s.rec.y + b / 8, b - b / 4, b - b / 4};
    s.spd = 2;
    s.dmg = 1;
    const Vector2 v = findbossaim(boss.cnt, pl.cnt, 2);
    s.dirX = v.x;
    s.dirY = v.y;
    projEn.push_back(s);
}

}  // namespace

void uprolloboss() {
    xenm &B = boss;
    if (B.atkT > 0) B.atkT--;
    // A bounce takes the frame: the new course rolls from the next one.
    const bool bounced = !upbossstep(B.dirX, B.dirY, true);
    if (bounced) bounce();
    if (bounced && B.atkT == 0) {
        fireat();
        B.atkT = fps / 2;
    }
    if (frames % (B.state == 0 ? 5 : 3) == 0) upbossstrip(kRollR, kRollL);
    if (B.moveChangeT > 0) {
        B.moveChangeT--;
    } else if (B.state == 0) {
        B.spd = 14;
        newcourse();
        B.state = 1;
        B.moveChangeT = fps * rI32(2, 4);
    } else {
        B.spd = 2;
        newcourse();
        B.state = 0;
        B.moveChangeT = fps * rI32(1, 2);
    }
    upbossfacing();
}
