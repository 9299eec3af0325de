// The area effects of items and artifacts: the whip ring of the belt, the
// tesla field, the bouncing disc, the quail egg's tornado, the toaster's
// shockwave, the falling beetroots and the ring of fire. Each strikes or
// hampers the enemies inside it every frame, at most one hit point a second
// an enemy, however many of them overlap.
#include <cstdint>
#include <string>

#include "combat/collision.h"
#include "combat/remove.h"
#include "content/enemies.h"
#include "items/artifacts.h"
#include "items/timers.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/draw.h"
#include "world/fxcases.h"
#include "world/world.h"

namespace {

// A running stun is not renewed.
void stunstep(xenm &e) {
    if (e.stunT == 0) stunfor(e, fps * 2);
}

// One hit point while the hit grace is over; the crocodile and the red
// antenna are stunned anew by the blow, dead or alive.
void hitstep(size_t k) {
    if (enat(k).hpT != 0) return;
    hitfor(k, 1);
    xenm &e = enat(k);
    if (stunkind(e.nm)) stunfor(e, fps * 2);
}

enum class xrule { stunhit, hitstun, stun };

// Every enemy under area, in list order, by the effect's rule.
void strike(Rectangle area, xrule rule) {
    for (size_t k = 0; k < encount(); k++) {
        if (!CheckCollisionRecs(enat(k).crec, area) || enat(k).nodmg) continue;
        switch (rule) {
        case xrule::stunhit:
            stunstep(enat(k));
            hitstep(k);
            break;
        case xrule::hitstun:
            hitstep(k);
            stunstep(enat(k));
            break;
        case xrule::stun: stunstep(enat(k)); break;
        }
    }
}

bool bleedimmune(const std::string &nm) {
    return nm == "flamehead" || nm == "skeleton" || nm == "ghost" || nm == "robot";
}

void belt(size_t i) {
    drawshadowed(fxat(i).img, fxat(i).rec, 5, WHITE);
    if (steponce(fxat(i).img.x, 94, 4)) endfx(i);
    const Rectangle area = fxat(i).rec;
    for (size_t k = 0; k < encount(); k++) {
        if (!CheckCollisionRecs(enat(k).crec, area) || enat(k).nodmg) continue;
        // Within its hit grace the whip neither hurts nor opens a wound.
        if (enat(k).hpT != 0) continue;
        hitstep(k);
        xenm &e = enat(k);
        if (bleedimmune(e.nm)) {
            gatedmsg("immune to bleed", YELLOW);
        } else {
            e.bleed += 1;
            e.bleedT = fps * 2;
        }
    }
}

void teslafield(size_t i) {
    const float f = rF32(0.1f, 0.3f);
    drawshadowed(fxat(i).img, fxat(i).rec, 18, Fade(WHITE, f));
    stepfwd(fxat(i).img.x, 91, 4);
    if (teslaT <= 0) endfx(i);
    strike(fxat(i).rec, xrule::stunhit);
}

// The disc's and the tornado's hit areas, rebuilt from rec after a move.
Rectangle disccrec(Rectangle r) {
    const float w = r.width * 3 / 4;
    return {r.x + r.width / 8, r.y + r.width / 8, w, r.height - w / 4};
}

Rectangle tornadocrec(Rectangle r) { return {r.x + r.width / 4, r.y, r.width / 2, r.height}; }

// One step ahead; into a wall it stands this frame and draws a new heading
// whose larger part beats `least`, keeping the last pair after 100 draws.
void wander(size_t i, float least, Rectangle (*crecof)(Rectangle)) {
    xfx &f = fxat(i);
    const Vector2 next{f.cnt.x + f.dirX, f.cnt.y + f.dirY};
    if (checkV2Walls(next)) {
        f.cnt = next;
        f.rec.x = next.x - f.rec.width / 2;
        f.rec.y = next.y - f.rec.height / 2;
        f.crec = crecof(f.rec);
        return;
    }
    for (int tries = 0; tries < 100; tries++) {
        f.dirX = rF32(-f.spd, f.spd);
        f.dirY = rF32(-f.spd, f.spd);
        if (getabs(f.dirX) > least || getabs(f.dirY) > least) break;
    }
}

void disc(size_t i) {
    const Color col = ranCol();
    const float f = rF32(0.7f, 0.9f);
    drawturnedshadowed(fxat(i).img, fxat(i).rec, fxat(i).ro, 18, Fade(col, f));
    stepfwd(fxat(i).img.x, 93, 4);
    fxat(i).ro += 8;
    if (frisbeeT <= 0) endfx(i);
    wander(i, 2, disccrec);
    strike(fxat(i).crec, xrule::hitstun);
}

void tornado(size_t i) {
    const float f = rF32(0.2f, 0.4f);
    drawshadowed(fxat(i).img, fxat(i).rec, 18, Fade(WHITE, f));
    stepfwd(fxat(i).img.x, 90, 4);
    if (quailT <= 0) endfx(i);
    wander(i, 1, tornadocrec);
    strike(fxat(i).crec, xrule::stun);
}

void shockwave(size_t i) {
    const float f = rF32(0.2f, 0.5f);
    drawshadowed(fxat(i).img, fxat(i).rec, 12, Fade(WHITE, f));
    if (steponce(fxat(i).img.x, 99, 4)) endfx(i);
    strike(fxat(i).rec, xrule::stunhit);
}

// The lists are parallel; a short one ends the walk rather than the game.
size_t beetroots(const xfx &f) {
    size_t n = f.v2.size();
    if (f.v22.size() < n) n = f.v22.size();
    if (f.recs2.size() < n) n = f.recs2.size();
    if (f.onoff.size() < n) n = f.onoff.size();
    return n;
}

void beetroot(size_t i) {
    for (size_t k = 0; k < beetroots(fxat(i)); k++) {
        xfx &f = fxat(i);
        if (f.v22[k].y < f.v2[k].y) {
            drawshadowed(f.img, square(f.v22[k], bq3), 12, WHITE);
            f.v22[k].y += b / 2;
        }
        if (f.v22[k].y >= f.v2[k].y && !f.onoff[k]) {
            f.onoff[k] = true;
            xfx blast;
            blast.nm = "beetrootExplode";
            blast.img = anm[95].rec;
            blast.rec = f.recs2[k];
            fx.push_back(blast);
        }
    }
    if (beetrootT <= 0) endfx(i);
}

void ringoffire(size_t i) {
    const float f = rF32(0.5f, 0.7f);
    drawturnedshadowed(fxat(i).img, fxat(i).rec, fxat(i).ro, 20, Fade(WHITE, f));
    const float dists[2] = {5, 12};
    const float los[2] = {0.3f, 0.1f};
    const float his[2] = {0.5f, 0.3f};
    for (int g = 0; g < 2; g++) {
        const Rectangle at = brec(drec(fxat(i).rec), dists[g]);
        const float gf = rF32(los[g], his[g]);
        DrawTexturePro(imgs, fxat(i).img, at, orgn(fxat(i).rec), fxat(i).ro, Fade(WHITE, gf));
    }
    if (onperiod(2)) {
        stepfwd(fxat(i).img.x, 202, 2);
        xfx &r = fxat(i);
        if (r.rec.width < 2 * b10) {
            r.rec = {r.rec.x - 5, r.rec.y - 5, r.rec.width + 10, r.rec.height + 10};
        } else {
            endfx(i);
        }
    }
    const Rectangle area = fxat(i).rec;
    for (size_t k = 0; k < encount(); k++) {
        xenm &e = enat(k);
        if (!CheckCollisionRecs(e.crec, area) || e.nodmg) continue;
        burnrule(e);
    }
}

}  // namespace

const std::vector<xfxentry> &itemcases() {
    static const std::vector<xfxentry> cases = {
        {"belt", belt},           {"tesla", teslafield},         {"frisbee", disc},       {"tornado", tornado},
        {"shockwave", shockwave}, {"beetroot", beetroot},   {"ringoffire", ringoffire},
    };
    return cases;
}
