// What the emitting artifacts leave behind at their steady pace: traps under
// the hero, rings of fireballs, frisbees, fart fire, gas, freezing rings,
// flames, knives and sludge. Each product is an ordinary prop, friendly shot
// or effect that the world pass and the shot pass take over.
#include <cmath>

#include "combat/combat.h"
#include "items/timers.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

Rectangle squareon(Vector2 p, float side) { return {p.x - side / 2, p.y - side / 2, side, side}; }

// A trap is not laid on one of its own kind: standing still would stack them.
void laytrap(const xtile &t) {
    std::vector<xtile> &props = levels[static_cast<size_t>(levNum)].etc;
    for (size_t i = 0; i < props.size(); i++)
        if (props[i].nm == t.nm && CheckCollisionRecs(props[i].rec, t.rec)) return;
    props.push_back(t);
}

// Steps a frisbee's horizontal speed on two coin flips, as each extra one is
// thrown.
void turnfrisbee(xweap &s) {
    const bool turn = flipcoin();
    if (!turn) return;
    const bool right = flipcoin();
    if (right)
        s.dirX = 2;
    else
        s.dirX = s.dirX - 2;
}

Rectangle middle34(Rectangle r) {
    return {r.x + r.width / 8, r.y + r.height / 8, r.width * 3 / 4, r.height * 3 / 4};
}

}  // namespace

void emitlandmine() {
    xtile t;
    t.nm = "landmine";
    t.img = etc[150];
    t.rec = squareon(pl.cnt, b / 2);
    t.crec = t.rec;
    // The blinking light and the blast stand on the centre.
    t.cnt = makecnt(t.rec);
    laytrap(t);
    landmineT = fps * 7;
}

void emitbeartrap() {
    xtile t;
    t.nm = "beartrap";
    t.img = anm[86].rec;
    t.rec = squareon(pl.cnt, b + bq);
    t.crec = {t.rec.x + 8, t.rec.y + 12, t.rec.width - 16, 20};
    // The snap is drawn over the centre.
    t.cnt = makecnt(t.rec);
    laytrap(t);
    beartrapT = (12 - 2 * static_cast<int32_t>(beartrapnum)) * fps;
}

void emitpyroballs() {
    struct xdir {
        float dirX, dirY, ro;
    };
    static constexpr xdir dirs[] = {{0, -4, 180}, {0, 4, 0},    {4, 0, -90},   {-4, 0, 90},
                                    {4, 4, -45},  {4, -4, -135}, {-4, 4, 45}, {-4, -4, 135}};
    const float h = b + b / 2;
    for (const xdir &d : dirs) {
        xweap s;
        s.nm = "pigProj";
        s.dmg = 2;
        s.spd = 4;
        s.img = anm[135].rec;
        s.rec = squareon(makecnt(pl.rec), h);
        s.crec = {s.rec.x + h / 4, s.rec.y + h / 4, h / 2, h / 2};
        s.dirX = d.dirX;
        s.dirY = d.dirY;
        s.ro = d.ro;
        projPL.push_back(s);
    }
    pyroballT = fps * 7;
}

// The first frisbee flies away from the cursor, as the fart fire does, so
// the player steers the volley with the aim.
void emitfrisbees() {
    xweap s;
    s.nm = "mrfrisbeeProj";
    s.img = anm[116].rec;
    s.dmg = 2;
    s.bounce = 12;
    s.spd = 8;
    s.fd = 1;
    s.col = WHITE;
    s.rec = squareon(pl.cnt, b);
    s.crec = s.rec;
    s.WOrig = b;
    s.dirX = pl.cnt.x > cursorV2cam.x ? 8 : -8;
    s.dirY = pl.cnt.y > cursorV2cam.y ? 2 : -2;
    projPL.push_back(s);
    if (roll6() > 2) {
        s.dirY = 8;
        turnfrisbee(s);
        projPL.push_back(s);
    }
    if (roll6() > 2) {
        s.dirY = -8;
        turnfrisbee(s);
        projPL.push_back(s);
    }
    mrfrisbeeT = fps * 7;
}

void emiticecrystal() {
    xfx f;
    f.nm = "icecrystal";
    f.img = etc[201];
    f.rec = squareon(pl.cnt, b3);
    f.cnt = pl.cnt;
    fx.push_back(f);
    icecrystalT = fps * 5;
}

void emitfartfire() {
    const int64_t sound = rInt(98, 102);
    PlaySound(audfx[static_cast<size_t>(sound)]);
    xweap s;
    s.nm = "fartfire";
    s.img = anm[185].rec;
    s.dmg = 1;
    s.spd = 4;
    s.fd = 1;
    s.col = WHITE;
    s.rec = squareon(pl.cnt, bq3);
    s.crec = {s.rec.x + b / 4, s.rec.y + b / 4, bq3 - b / 2, bq3 - b / 2};
    s.ro = angl2points(pl.cnt, cursorV2cam) + 180;
    const float dx = std::fabs(pl.cnt.x - cursorV2cam.x);
    const float dy = std::fabs(pl.cnt.y - cursorV2cam.y);
    if (dx > dy) {
        s.dirX = 4;
        s.dirY = dy / (dx / 4);
    } else if (dy > 0) {
        s.dirY = 4;
        s.dirX = dx / (dy / 4);
    } else {
        // The cursor on the hero gives no direction to flee: straight down,
        // as the aiming of every shot does for equal points.
        s.dirY = 4;
    }
    if (pl.cnt.x <= cursorV2cam.x) s.dirX = -s.dirX;
    if (pl.cnt.y < cursorV2cam.y) s.dirY = -s.dirY;
    projPL.push_back(s);
}

void emitpoisongas() {
    xweap s;
    s.nm = "poisongas";
    s.img = anm[76].rec;
    s.T = fps * 30;
    s.dmg = 1;
    s.spd = 4;
    s.fd = 1;
    s.col = WHITE;
    s.rec = squareon(pl.cnt, b4);
    s.crec = {s.rec.x + b4 / 4, s.rec.y + b4 / 4, b4 / 2, b4 / 2};
    s.cnt = makecnt(s.rec);
    s.dirX = rF32(-4, 4);
    s.dirY = rF32(-4, 4);
    s.rospd = rF32(2, 4);
    if (flipcoin()) s.rospd = -s.rospd;
    projPL.push_back(s);
}

// Only a moving or fighting hero leaves flames; the two standing strips do not.
void emitflamingoflame() {
    if (pl.aninum == 0 || pl.aninum == 1) return;
    xfx f;
    f.nm = "flamingoflame";
    f.img = anm[98].rec;
    f.rec = {pl.rec.x - b / 4, pl.rec.y - b / 4, pl.rec.width + b / 2, pl.rec.height + b / 2};
    f.crec = middle34(f.rec);
    f.T = fps * 3;
    f.below = true;
    f.fade = 0.8f;
    fx.push_back(f);
}

void emitknives() {
    const float s = 2 + pl.spd;
    struct xdir {
        float dirX, dirY, ro;
    };
    const xdir dirs[] = {{0, -s, -45}, {0, s, 135}, {s, 0, 45},  {-s, 0, -135},
                         {s, -s, 0},   {-s, s, 180}, {s, s, 90}, {-s, -s, 270}};
    for (int64_t k = 0; k < throwingknifenum && k < 8; k++) {
        xweap w;
        w.img = etc[103];
        w.dmg = 1;
        w.fd = 1;
        w.col = WHITE;
        w.rec = squareon(pl.cnt, b / 2);
        w.crec = w.rec;
        w.dirX = dirs[k].dirX;
        w.dirY = dirs[k].dirY;
        w.ro = dirs[k].ro;
        projPL.push_back(w);
    }
}

void emittoxic() {
    xfx f;
    f.nm = "toxic";
    const int64_t row = rInt(0, static_cast<int64_t>(splat.size()));
    f.img = splat[static_cast<size_t>(row)];
    f.rec = {pl.rec.x - b, pl.rec.y - b, pl.rec.width + b2, pl.rec.height + b2};
    f.crec = middle34(f.rec);
    f.fade = 0.7f;
    f.below = true;
    fx.push_back(f);
}
