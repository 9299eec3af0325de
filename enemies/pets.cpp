// The two companions: the rolling pet and the bat. In the camp they roam as
// decoration inside the last view of the world; in the dungeon they drift
// round the hero, keep within reach of him and fire volleys of four friendly
// shots whether or not anything is near.
#include <cstdint>
#include <vector>

#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// How many sign flips the rolling pet tries before the last one stands: a
// wall hugged from every side must not hang the frame.
constexpr int kTurnTries = 100;

Rectangle squareat(Vector2 c, float side) { return {c.x - side / 2, c.y - side / 2, side, side}; }

void centrerec(xenm &p) {
    p.rec.x = p.cnt.x - p.rec.width / 2;
    p.rec.y = p.cnt.y - p.rec.height / 2;
}

// The volley timer acts in the frame it drops from 2 to 1, so a reload of N
// fires every N - 1 frames.
bool tickvolley(xenm &p, int32_t reload) {
    if (p.atkT <= 0) return false;
    p.atkT--;
    if (p.atkT != 1) return false;
    p.atkT = reload;
    return true;
}

struct xvolleyleg {
    float dirX, dirY, ro;
};

void firevolley(const char *nm, Rectangle img, Rectangle rec, Rectangle crec, float spd, int64_t dmg,
                const xvolleyleg (&legs)[4]) {
    for (const xvolleyleg &l : legs) {
        xweap s;
        s.nm = nm;
        s.img = img;
        s.rec = rec;
        s.crec = crec;
        s.spd = spd;
        s.dmg = dmg;
        s.dirX = l.dirX;
        s.dirY = l.dirY;
        s.ro = l.ro;
        projPL.push_back(s);
    }
}

// The rolling pet's shots leave its centre along the four diagonals.
void firerollovolley() {
    const Rectangle r = squareat(rollocomp.cnt, b);
    const Rectangle c{r.x + b / 8, r.y + b / 8, r.width - b / 4, r.height - b / 4};
    static const xvolleyleg legs[4] = {{5, 5, 0}, {-5, 5, 0}, {5, -5, 0}, {-5, -5, 0}};
    firevolley("rolloProj", anm[155].rec, r, c, 5, 1, legs);
}

// The bat's shots leave the middle of its picture up, down, left and right.
void firebattyvolley() {
    const Rectangle r = squareat(makecnt(batcomp.rec), b);
    const Rectangle c{r.x + r.width / 4, r.y + r.height / 4, r.width / 2, r.height / 2};
    static const xvolleyleg legs[4] = {{0, -3, -90}, {0, 3, 90}, {-3, 0, 180}, {3, 0, 0}};
    firevolley("battyProj", anm[147].rec, r, c, 3, 2, legs);
}

float awayfrom(float v, float spd) {
    if (v > 0) return rF32(-spd, -spd / 4);
    return rF32(spd / 4, spd);
}

// Both components flip sign, each try reading what the last one left, until
// one of them is brisk enough; the pet stays put this frame.
void turnaway(xenm &p) {
    for (int t = 0; t < kTurnTries; t++) {
        const float x = awayfrom(p.dirX, p.spd);
        p.dirX = x;
        const float y = awayfrom(p.dirY, p.spd);
        p.dirY = y;
        if (getabs(p.dirY) > p.spd / 3 || getabs(p.dirX) > p.spd / 3) return;
    }
}

// Every 30th frame each axis on which the hero is more than five blocks off
// turns toward him at full speed; a closer axis keeps its drift.
void followhero(xenm &p) {
    if (frames % 30 != 0) return;
    if (absdiff(pl.cnt.x, p.cnt.x) > b5) p.dirX = pl.cnt.x > p.cnt.x ? p.spd : -p.spd;
    if (absdiff(pl.cnt.y, p.cnt.y) > b5) p.dirY = pl.cnt.y > p.cnt.y ? p.spd : -p.spd;
}

bool instructure(Vector2 v) {
    for (size_t i = 0; i < base.crec.size(); i++)
        if (CheckCollisionPointRec(v, base.crec[i])) return true;
    return false;
}

void rollocampstep(xenm &p) {
    const Vector2 next{p.cnt.x + p.dirX, p.cnt.y + p.dirY};
    if (CheckCollisionPointRec(next, screenBordRec) && !instructure(next)) {
        p.cnt = next;
        centrerec(p);
    } else {
        turnaway(p);
    }
    p.lr = !(p.dirX > 0);
}

void rollodungeonstep(xenm &p) {
    if (tickvolley(p, fps * 3)) firerollovolley();
    const Rectangle next{p.rec.x + p.dirX, p.rec.y + p.dirY, p.rec.width, p.rec.height};
    if (checkRecWalls(next) && checkRecSolid(next)) {
        p.rec = next;
        p.cnt = makecnt(p.rec);
    } else {
        turnaway(p);
    }
    p.lr = !(p.dirX > 0);
    followhero(p);
}

void newbatcourse(xenm &p) {
    const float x = rF32(-p.spd, p.spd);
    p.dirX = x;
    const float y = rF32(-p.spd, p.spd);
    p.dirY = y;
}

}  // namespace

void uprollo() {
    if (baseon) {
        rollocampstep(rollocomp);
    } else {
        rollodungeonstep(rollocomp);
    }
}

void upbatty() {
    xenm &p = batcomp;
    if (!baseon && tickvolley(p, fps * 7)) firebattyvolley();
    if (p.moveChangeT < 1) {
        p.moveChangeT = fps * rI32(1, 4);
        newbatcourse(p);
    } else {
        p.moveChangeT--;
    }
    p.lr = !(p.dirX > 0);
    // The frame time rides on each step, so the place tested is the place
    // reached: a bat tested a hair inside a room never ends a hair outside.
    const Vector2 next{p.cnt.x + (p.dirX + delta), p.cnt.y + (p.dirY + delta)};
    const bool free = baseon ? CheckCollisionPointRec(next, screenBordRec) : checkV2inRooms(next);
    if (free) {
        p.cnt = next;
        centrerec(p);
    } else {
        newbatcourse(p);
    }
    if (!baseon) followhero(p);
}
