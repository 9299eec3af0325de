// Enemy attacks: the shots a turn appends to projEn and the other actions of
// the attack timer (blackdot splits, the robot's ring, the jersey's cloud,
// the greenpig's volleys). Firing plays no sound; the shot pass moves them.
#include <string>

#include "combat/combat.h"
#include "enemies/enemies.h"
#include "enemies/enemy_pass.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

constexpr int64_t kBlackdotRow = 10;
constexpr int64_t kBlackdotCap = 50;

// A shot of side `side` centred on the enemy; every field not set stays zero.
xweap makeenshot(const char *nm, Rectangle img, float side, Vector2 at) {
    xweap s;
    s.nm = nm;
    s.img = img;
    s.rec = {at.x - side / 2, at.y - side / 2, side, side};
    s.crec = s.rec;
    s.col = WHITE;
    s.fd = 1;
    s.dmg = 1;
    return s;
}

// Aimed at the hero's centre.
void aimenshot(xweap &s, Vector2 from, float spd) {
    s.spd = spd;
    const Vector2 v = findSpdXY(from, pl.cnt, spd);
    s.dirX = v.x;
    s.dirY = v.y;
}

void fireaimed(const char *nm, Rectangle img, float side, Vector2 at, float spd, float rospd, int64_t bounce) {
    xweap s = makeenshot(nm, img, side, at);
    aimenshot(s, at, spd);
    s.rospd = rospd;
    s.bounce = bounce;
    projEn.push_back(s);
}

void firegreenpig(Vector2 at) {
    static const Vector2 axes[4] = {{4, 0}, {-4, 0}, {0, 4}, {0, -4}};
    static const Vector2 diagonals[4] = {{4, 4}, {4, -4}, {-4, 4}, {-4, -4}};
    const Vector2 *dirs = flipcoin() ? axes : diagonals;
    for (int k = 0; k < 4; k++) {
        xweap s = makeenshot("greenpigProj", anm[132].rec, be3, at);
        s.spd = 4;
        s.dirX = dirs[k].x;
        s.dirY = dirs[k].y;
        s.bounce = 1;
        projEn.push_back(s);
    }
}

// The pink cart's shot homes from its own centre, which its flight never moves.
void firepinkcart(Vector2 at) {
    xweap s = makeenshot("pinkcartbull", anm[60].rec, b, at);
    s.cnt = makecnt(s.rec);
    s.fd = 0.7f;
    aimenshot(s, at, b / 12);
    projEn.push_back(s);
}

// A ground shot: it stays where it is made and hurts with its lower half.
void fireground(const char *nm, Rectangle img, float side, Vector2 at, int64_t dmg) {
    xweap s = makeenshot(nm, img, side, at);
    s.crec = {at.x - side / 2, at.y, side, side / 2};
    s.dmg = dmg;
    s.below = true;
    projEn.push_back(s);
}

// A copy of the catalogue blackdot beside its parent. Returns false when the
// parent may not split (no splits left, or the level is full of them).
bool splitblackdot(int64_t i) {
    if (enmat(i).numMax <= 0 || blackdotCount >= kBlackdotCap) return false;
    enmat(i).numMax--;
    xenm c = enmlist[static_cast<size_t>(kBlackdotRow)];
    if (roll6() == 6) {
        c.numMax = rInt(2, 5);
        c.atkT = fps * 2;
    }
    c.cnt = enmat(i).cnt;
    c.rec = {c.cnt.x - c.rec.width / 2, c.cnt.y - c.rec.height / 2, c.rec.width, c.rec.height};
    c.crec = c.rec;
    c.dirX = rF32(-c.spd, c.spd);
    c.dirY = rF32(-c.spd, c.spd);
    addenm(levels[static_cast<size_t>(levNum)].enm, c);
    levels[static_cast<size_t>(levNum)].enNum++;
    return true;
}

// What the attack timer sets off when it comes down to 1.
void actenm(int64_t i) {
    xenm &e = enmat(i);
    const std::string &nm = e.nm;
    const Vector2 at = e.cnt;
    if (nm == "robot") {
        e.onoff = true;
    } else if (nm == "jersey" || nm == "greenpig") {
        e.onoff = !e.onoff;
        e.atkT = fps * 2;
    } else if (nm == "redblob") {
        e.atkT = fps * 2;
        fireaimed("redblobbull", anm[71].rec, b / 2, at, b / 20, 8, 0);
    } else if (nm == "pinkcart") {
        e.atkT = rI32(1, 3) * fps;
        firepinkcart(at);
    } else if (nm == "reddevil") {
        e.atkT = fps / 2;
        fireground("reddevilFlame", anm[169].rec, b, at, 0);
    } else if (nm == "skeleton") {
        e.atkT = fps * 2;
        fireaimed("bonebull", etc[31], b / 2, at, b / 20, 8, 3);
    } else if (nm == "blackdot") {
        if (splitblackdot(i)) enmat(i).atkT = fps * 2;
    } else if (nm == "greenplant") {
        e.atkT = fps / 4;
        fireaimed("greenplantbull", anm[61].rec, be5, at, b / 20, 0, 0);
    } else if (nm == "redantenna") {
        e.atkT = fps;
        fireaimed("redantbull", anm[56].rec, be3, at, b / 24, 0, 0);
    } else if (nm == "yellowdino") {
        e.atkT = fps;
        fireground("yellowdinobull", anm[62].rec, b2, at, 1);
    }
}

}  // namespace

void upenmatk(int64_t i) {
    {
        // The timed shots ignore stun and freeze.
        const xenm &e = enmat(i);
        if (frames % 30 == 0) {
            if (e.nm == "bush" && !e.idl) fireaimed("bushProj", anm[173].rec, b, e.cnt, 4, 5, 2);
            else if (e.nm == "greenpig" && e.onoff) firegreenpig(e.cnt);
            else if (e.nm == "bird" && e.follow) fireaimed("birdProj", etc[152], b / 2, e.cnt, 4, 5, 2);
        }
    }
    xenm &e = enmat(i);
    if (e.atkT <= 0) return;
    e.atkT--;
    // A stun over the acting frame loses the action for good: the timer runs
    // on to 0 and nothing sets it again.
    if (e.atkT == 1 && e.stunT == 0) actenm(i);
}
