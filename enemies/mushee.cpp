// The mushee tosses a coin every two seconds between wandering, chasing the
// hero and standing to fire bouncing shots at him; while it walks it now and
// then drops a mine where it stands, and the mines outlast it.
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

// The state also picks the picture pair: shoot uses the attack rows, and wander and chase use the
// walk rows.
enum : int64_t { kWander = 0, kChase = 1, kShoot = 2 };

constexpr int64_t kWalkR = 148, kAttackR = 150;
constexpr size_t kShot = 152, kMinePic = 150;

int64_t pairof(int64_t state) { return state == kShoot ? kAttackR : kWalkR; }

// Each pair keeps its right-facing row first and the left-facing row just after it, so a mushee
// facing left (lr) starts on row right + 1.
void startpair(int64_t state) {
    const int64_t right = pairof(state);
    boss.img.y = anm[static_cast<size_t>(right)].YT;
    boss.img.x = anm[static_cast<size_t>(boss.lr ? right + 1 : right)].X;
}

// Leaving shoot, heads wanders and tails chases. From wander or chase, tails starts shooting and
// heads swaps the two. Entering wander always turns the mushee.
void changestate() {
    xenm &B = boss;
    const bool heads = flipcoin();
    if (B.state == kShoot) {
        B.state = heads ? kWander : kChase;
        if (heads) turnboss();
    } else if (!heads) {
        B.state = kShoot;
        // The shot timer restarts, so the first shot waits half a second.
        B.atkT = fps / 2;
    } else if (B.state == kWander) {
        B.state = kChase;
    } else {
        B.state = kWander;
        turnboss();
    }
    startpair(B.state);
    B.moveChangeT = fps * rI32(2, 3);
}

void laymine() {
    xweap s;
    s.nm = "mushLand";
    s.img = etc[kMinePic];
    // A half-block mine centred on the mushee's body goes into the enemy shot list, so it stays
    // after the mushee is gone.
    s.rec = makebosssquare(makecnt(boss.crec), b / 2);
    s.crec = s.rec;
    s.cnt = makecnt(s.rec);
    s.below = true;
    s.dmg = 2;
    projEn.push_back(s);
}

void fireat() {
    xweap s = makemuzzleshot("mushbossProj", anm[kShot].rec, b2, 2, 1);
    s.bounce = 3;
    const Vector2 v = findbossaim(boss.cnt, pl.cnt, 2);
    s.dirX = v.x;
    s.dirY = v.y;
    // Half a turn from the angle angl2points gives for the hero and the mushee.
    s.ro = angl2points(pl.cnt, boss.cnt) + 180;
    projEn.push_back(s);
}


void stepstrip() {
    const int64_t right = pairof(boss.state);
    if (frames % 4 == 0) upbossstrip(static_cast<size_t>(right), static_cast<size_t>(right + 1));
}

}  // namespace

void upmushee() {
    xenm &B = boss;
    if (B.moveChangeT < 1) {
        changestate();
    } else {
        B.moveChangeT--;
    }
    // Outside shoot, the attack timer paces the mines: every half second, a roll above 4 lays one.
    if (B.state != kShoot) {
        if (B.atkT < 1) {
            if (roll6() > 4) laymine();
            B.atkT = fps / 2;
        } else {
            B.atkT--;
        }
    }
    switch (B.state) {
    case kWander:
        stepstrip();
        // Every blocked step lengthens the wander by a second.
        if (!upbossstep(B.dirX, B.dirY, true)) {
            turnboss();
            B.moveChangeT += fps;
        }
        B.lr = !(B.dirX > 0);
        break;
    case kChase: {
        stepstrip();
        const Vector2 v = findbossaim(B.cnt, pl.cnt, B.spd);
        B.dirX = v.x;
        B.dirY = v.y;
        if (!upbossstep(B.dirX, B.dirY, true)) {
            turnboss();
            // A blocked chase ends within a second.
            B.moveChangeT = fps;
        }
        upbossfacing();
        break;
    }
    default:
        // At fps 60 the timer is reset to 30 and counts down to 0, so a shot leaves every 31
        // frames while the mushee stands still.
        if (B.atkT < 1) {
            fireat();
            B.atkT = fps / 2;
        } else {
            B.atkT--;
        }
        stepstrip();
        upbossfacing();
        break;
    }
}
