// Enemy movement: direction changes, idle cycles, the move test and the
// bounce when blocked, the step, the boxes, and each kind's way of noticing
// the hero (chasing, fleeing, following, the carrot's blast, the crocodile's
// charge).
#include <initializer_list>
#include <string>

#include "combat/collision.h"
#include "combat/combat.h"
#include "enemies/enemies.h"
#include "enemies/enemy_pass.h"
#include "items/enemy_needs.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// Bounded redraws: the last draw stands when none passes.
constexpr int kRedraws = 100;

bool is(const std::string &nm, std::initializer_list<const char *> kinds) {
    for (const char *k : kinds)
        if (nm == k) return true;
    return false;
}

// A fresh direction, each component uniform in [-spd, spd).
void randomdir(xenm &e) {
    e.dirX = rF32(-e.spd, e.spd);
    e.dirY = rF32(-e.spd, e.spd);
}

// One component drawn until its size passes 0.4.
float drawpast04(float spd) {
    float d = 0;
    for (int k = 0; k < kRedraws; k++) {
        d = rF32(-spd, spd);
        if (getabs(d) > 0.4f) break;
    }
    return d;
}

void upmovechange(xenm &e) {
    if (e.moveChangeT > 0) {
        e.moveChangeT--;
        return;
    }
    const std::string &nm = e.nm;
    if (nm == "bird") {
        e.follow = !e.follow;
        if (!e.follow) randomdir(e);
        e.moveChangeT = rI32(3, 8) * fps;
    } else if (nm == "robot") {
        // While it follows, the timer stays at 0 and the chase steers it.
        if (!e.follow) {
            randomdir(e);
            e.moveChangeT = fps;
        }
    } else if (is(nm, {"spike", "jersey", "greenplant", "yellowdino"})) {
        randomdir(e);
        e.moveChangeT = rI32(2, 4) * fps;
    } else if (nm == "redblob") {
        randomdir(e);
        e.moveChangeT = fps;
    } else if (nm == "redantenna") {
        // One axis at a time.
        e.dirX = 0;
        e.dirY = 0;
        if (flipcoin()) e.dirX = drawpast04(e.spd);
        else e.dirY = drawpast04(e.spd);
        e.moveChangeT = rI32(1, 4) * fps;
    }
}

bool idlingkind(const std::string &nm) { return is(nm, {"redeye", "redbomb", "pinkcart", "bluespike", "greenplant"}); }

void upidle(xenm &e) {
    if (!e.idl) return;
    if (e.idleT > 0) {
        e.idleT--;
        return;
    }
    e.idlon = !e.idlon;
    // A hidden bush has no cycle of its own: it flips every frame.
    if (!idlingkind(e.nm)) return;
    if (e.idlon) {
        e.idleT = rI32(1, 3) * fps;
    } else {
        randomdir(e);
        e.idleT = rI32(3, 5) * fps;
    }
}

// The hero is noticed inside the notice box unless he is invisible.
bool noticed(const xenm &e) { return CheckCollisionRecs(pl.crec, e.carec) && pl.invisT == 0; }

void chase(xenm &e) {
    const Vector2 v = findSpdXY(e.cnt, pl.cnt, e.spd);
    e.dirX = v.x;
    e.dirY = v.y;
}

// The carrot goes off: the hero is hurt and set burning, and no protection
// helps; the carrot gives no xp and still counts as a live enemy.
void blastcarrot(int64_t i) {
    const Vector2 at = enmat(i).cnt;
    makelandmineexplod(at, b7);
    enmat(i).off = true;
    if (pl.hpT == 0) hitPL(1);
    if (pl.burnT == 0) pl.burnT = fps * 3;
}

// Noticed, a crocodile charges sideways at double speed towards the hero
// until something blocks it. Its picture jumps onto the charge strip of the
// way it charges: the walk-left strip lies right of the left charge strip in
// the atlas, so a picture left where it was would play walk frames at charge
// speed before the charge frames come round.
void chargecrocodile(xenm &e) {
    if (e.fast || !noticed(e)) return;
    e.fast = true;
    if (pl.cnt.x < e.cnt.x) {
        e.lr = true;
        e.dirX = -2 * e.spd;
        e.img.x = anm[59].rec.x;
    } else {
        e.lr = false;
        e.dirX = 2 * e.spd;
        e.img.x = anm[58].rec.x;
    }
}

}  // namespace

Vector2 findSpdXY(Vector2 startV2, Vector2 destV2, float spd) {
    const float xdiff = absdiff(destV2.x, startV2.x);
    const float ydiff = absdiff(destV2.y, startV2.y);
    Vector2 v{0, 0};
    if (xdiff > ydiff) {
        v.x = spd;
        v.y = ydiff / (xdiff / spd);
    } else if (ydiff > 0) {
        v.y = spd;
        v.x = xdiff / (ydiff / spd);
    } else {
        // The same point: no way to aim, so straight down at full speed, as
        // a tie gives y the full speed.
        v.y = spd;
    }
    if (startV2.x > destV2.x) v.x = -v.x;
    if (startV2.y > destV2.y) v.y = -v.y;
    return v;
}

bool checkMoveEnm(int64_t num) {
    const xenm &e = enmat(num);
    const x1scr &lev = levels[static_cast<size_t>(levNum)];
    if (is(e.nm, {"bird", "fly", "balloon"})) {
        const Vector2 ahead{e.cnt.x + e.dirX + delta, e.cnt.y + e.dirY + delta};
        for (const Rectangle &r : lev.recs)
            if (CheckCollisionPointRec(ahead, r)) return true;
        return false;
    }
    // The box tested is built the way the step builds it (centre, then
    // rectangle, then body), so the box reached is the box tested to the last
    // bit of the float: moved by the step directly it could differ by a
    // rounding and end a hair inside a wall it was tested clear of.
    xenm ahead = e;
    ahead.cnt.x = e.cnt.x + e.dirX + delta;
    ahead.cnt.y = e.cnt.y + e.dirY + delta;
    ahead.rec.x = ahead.cnt.x - ahead.rec.width / 2;
    ahead.rec.y = ahead.cnt.y - ahead.rec.height / 2;
    makenemcollisrec(ahead);
    const Rectangle r = ahead.crec;
    if (!e.fly && !checkRecEtcSolid(r).canmove) return false;
    return checkRecWalls(r, lev);
}

void upenmturns(int64_t i) {
    xenm &e = enmat(i);
    upmovechange(e);
    upidle(e);
    e.lr = !(e.dirX > 0);
}

void upenmbounce(int64_t i) {
    xenm &e = enmat(i);
    const std::string &nm = e.nm;
    if (is(nm, {"fly", "bird", "bush", "ghost", "robot", "spike", "orange", "carrot", "jersey", "balloon", "redblob",
                "blackdot", "greenpig", "skeleton", "flamehead", "yellowdino"})) {
        // Turn back on both axes.
        e.dirX = e.dirX > 0 ? rF32(-e.spd, 0) : rF32(0, e.spd);
        e.dirY = e.dirY > 0 ? rF32(-e.spd, 0) : rF32(0, e.spd);
    } else if (idlingkind(nm)) {
        e.idlon = true;
        e.idleT = rI32(1, 3) * fps;
        for (int k = 0; k < kRedraws; k++) {
            randomdir(e);
            if (getabs(e.dirX) > 0.4f && getabs(e.dirY) > 0.4f) break;
        }
    } else if (is(nm, {"worm", "crocodile", "redantenna"})) {
        e.fast = false;
        e.dirX = drawpast04(e.spd);
    } else if (nm == "reddevil") {
        e.dirX = e.dirX < 0 ? e.spd : -e.spd;
        if (flipcoin()) e.dirX = -e.dirX;
        e.dirY = e.spd / rF32(2, 5);
        if (flipcoin()) e.dirY = -e.dirY;
    }
}

void upenmmove(int64_t i) {
    {
        // A held enemy keeps its place but still turns, notices and blasts.
        xenm &e = enmat(i);
        if (icecreamT == 0 && e.stunT == 0 && e.freezeT == 0) {
            if (watchT > 0 || e.oilT > 0) {
                e.cnt.x += e.dirX * 0.5f + delta;
                e.cnt.y += e.dirY * 0.5f + delta;
            } else {
                // Summed in the order the move test sums the point ahead, so
                // the place reached is exactly the place tested, to the last
                // bit of the float.
                e.cnt.x = e.cnt.x + e.dirX + delta;
                e.cnt.y = e.cnt.y + e.dirY + delta;
            }
        }
        e.rec.x = e.cnt.x - e.rec.width / 2;
        e.rec.y = e.cnt.y - e.rec.height / 2;
        const Rectangle lastcarec = e.carec;
        makenemcollisrec(e);
        if (e.nm == "crocodile") {
            // The charge test still sees last frame's notice box.
            const Rectangle carec = e.carec;
            e.carec = lastcarec;
            chargecrocodile(e);
            e.carec = carec;
        }
    }
    xenm &e = enmat(i);
    const std::string &nm = e.nm;
    const bool chaseframe = frames % 15 == 0;
    if (is(nm, {"fly", "ghost", "orange", "flamehead"})) {
        if (noticed(e) && chaseframe) chase(e);
    } else if (nm == "bird") {
        if (e.follow && chaseframe) chase(e);
    } else if (nm == "bush") {
        if (noticed(e)) {
            e.idl = false;
            if (chaseframe) {
                chase(e);
                e.dirX = -e.dirX;
                e.dirY = -e.dirY;
            }
        } else {
            e.idl = true;
            e.dirX = 0;
            e.dirY = 0;
        }
    } else if (nm == "robot") {
        if (noticed(e) && pl.freezeT == 0) {
            e.follow = true;
            if (chaseframe) chase(e);
        } else {
            e.follow = false;
        }
    } else if (nm == "carrot") {
        if (noticed(e)) {
            e.spd = 4;
            if (chaseframe) chase(e);
            if (CheckCollisionRecs(pl.crec, e.crec)) blastcarrot(i);
        } else {
            e.spd = 2;
        }
    }
}
