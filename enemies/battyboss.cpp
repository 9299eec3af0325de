// The batty switches every second between idling, chasing, drifting,
// chasing while shooting and standing to shoot a four-way cross. Drifting
// only follows a chase that was blocked.
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/boss.h"
#include "enemies/boss59_shared.h"
#include "enemies/enemies.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

enum : int64_t { kIdle = 0, kChase = 1, kChaseShoot = 2, kDrift = 3, kCross = 4 };

constexpr size_t kShot = 147;
constexpr int32_t kReload = fps - fps / 3;

// The right-facing strip of each state's pair; the left one is the next row.
int64_t pairof(int64_t state) {
    if (state == kIdle) return 145;
    if (state == kChaseShoot || state == kCross) return 143;
    return 141;
}

// The pair's first frame for the way the boss faces.
void startpair(int64_t state) {
    const int64_t right = pairof(state);
    boss.img.y = anm[static_cast<size_t>(right)].YT;
    boss.img.x = anm[static_cast<size_t>(boss.lr ? right + 1 : right)].X;
}

void stepstrip(int64_t pair) {
    if (frames % 2 == 0) upbossstrip(static_cast<size_t>(pair), static_cast<size_t>(pair + 1));
}

// The timer's change: a roll of 1 to 3 picks the next state, except after a
// drift, which always turns into chase-and-shoot.
int64_t findnextstate(int64_t from) {
    if (from == kDrift) return kChaseShoot;
    if (from < kIdle || from > kCross) from = kIdle;  // no state of this boss: start over idle
    const int64_t r = rInt(1, 4);
    static const int64_t next[5][3] = {
        {kChaseShoot, kChase, kCross}, {kChaseShoot, kIdle, kCross}, {kChase, kIdle, kCross}, {}, {kChase, kIdle, kChaseShoot}};
    return next[from][r - 1];
}

// A blocked move ends the state early: a random course, the walk pair and a
// full second in the new state.
void breakoff(int64_t state) {
    turnboss();
    boss.state = state;
    startpair(state);
    boss.moveChangeT = fps;
}

void aimstep() {
    const Vector2 v = findbossaim(boss.cnt, pl.cnt, boss.spd);
    boss.dirX = v.x;
    boss.dirY = v.y;
}

xweap makebatshot() { return makemuzzleshot("battyProj", anm[kShot].rec, b3, 3, 2); }

void fireaimed() {
    xweap s = makebatshot();
    const Vector2 v = findbossaim(boss.cnt, pl.cnt, 3);
    s.dirX = v.x;
    s.dirY = v.y;
    s.ro = angl2points(pl.cnt, boss.cnt) + 180;
    projEn.push_back(s);
}

void firecross() {
    static const float cross[4][3] = {{0, -3, -90}, {0, 3, 90}, {-3, 0, 180}, {3, 0, 0}};
    const xweap t = makebatshot();
    for (const auto &c : cross) {
        xweap s = t;
        s.dirX = c[0];
        s.dirY = c[1];
        s.ro = c[2];
        projEn.push_back(s);
    }
}

// The attack timer counts only while shooting, so it keeps what a volley
// left over the states in between.
void countshot(void (*fire)()) {
    if (boss.atkT < 1) {
        fire();
        boss.atkT = kReload;
    } else {
        boss.atkT--;
    }
}

}  // namespace

void upbattyboss() {
    xenm &B = boss;
    if (B.moveChangeT < 1) {
        B.state = findnextstate(B.state);
        startpair(B.state);
        B.moveChangeT = fps * rI32(1, 2);
    } else {
        B.moveChangeT--;
    }
    // Each branch ends with a step of the pair it began with, on whatever
    // frame a change within the branch has just set.
    const int64_t pair = pairof(B.state);
    switch (B.state) {
    case kIdle:
        break;
    case kChase:
        aimstep();
        if (!upbossstep(B.dirX, B.dirY, true)) breakoff(kDrift);
        break;
    case kChaseShoot:
        countshot(fireaimed);
        aimstep();
        if (!upbossstep(B.dirX, B.dirY, true)) breakoff(kChase);
        break;
    case kDrift:
        if (!upbossstep(B.dirX, B.dirY, true)) breakoff(kChase);
        break;
    case kCross:
        countshot(firecross);
        break;
    default:
        break;
    }
    stepstrip(pair);
    const bool was = B.lr;
    upbossfacing();
    if (B.lr != was) {
        if (B.state == kIdle || B.state == kChase || B.state == kChaseShoot) startpair(B.state);
    }
}
