// Freeze, stun and rain: the ice crystal that grows and freezes, the purple
// rain's drops and the cloak's sparks that sting, the ice boss's freezing
// burst on the hero and the frying pan's stunning ring.
#include <string>

#include "content/enemies.h"
#include "content/hero.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/draw.h"
#include "world/fxcases.h"
#include "world/world.h"

namespace {

void icecrystal(size_t i) {
    const Color col = ranBlue();
    const float f = rF32(0.1f, 0.2f);
    drawturnedshadowed(fxat(i).img, fxat(i).rec, fxat(i).ro, 20, Fade(col, f));
    xfx &c = fxat(i);
    c.ro += 12;
    if (onperiod(3)) {
        if (c.rec.width < b10) {
            c.rec = {c.rec.x - 4, c.rec.y - 4, c.rec.width + 8, c.rec.height + 8};
        } else {
            endfx(i);
        }
    }
    const Rectangle area = fxat(i).rec;
    for (size_t k = 0; k < encount(); k++) {
        xenm &e = enat(k);
        if (!CheckCollisionRecs(e.crec, area) || e.nodmg) continue;
        if (e.freezeT == 0) e.freezeT = fps * 3;
    }
}

// One point a drop or spark while the hit grace is over, then a second's
// stun for the kinds every blow stuns. The record is looked up again after
// each hit: a death appends to the effects.
void sting(Rectangle area) {
    for (size_t k = 0; k < encount(); k++) {
        if (!CheckCollisionRecs(enat(k).crec, area) || enat(k).nodmg || enat(k).hpT != 0) continue;
        hitfor(k, 1);
        if (stunkind(enat(k).nm)) stunfor(enat(k), fps);
    }
}

void rain(size_t i) {
    for (size_t j = 0; j < fxat(i).recs2.size(); j++) {
        const Rectangle drop = fxat(i).recs2[j];
        drawsprite(fxat(i).img, shrec(drop, 5), shcol());
        const float f = rF32(0.5f, 0.7f);
        drawsprite(fxat(i).img, drop, Fade(WHITE, f));
        sting(drop);
    }
    stepfwd(fxat(i).img.x, 92, 3);
    if (purplerainT <= 0) endfx(i);
}

void cloaksparks(size_t i) {
    for (size_t j = 0; j < fxat(i).recs2.size(); j++) {
        const Rectangle spark = fxat(i).recs2[j];
        // The spark sits on its own shadow.
        drawsprite(fxat(i).img, spark, shcol());
        const float f = rF32(0.2f, 0.4f);
        drawsprite(fxat(i).img, spark, Fade(WHITE, f));
        if (j < fxat(i).crecs.size()) sting(fxat(i).crecs[j]);
    }
    stepfwd(fxat(i).img.x, 96, 4);
    if (cloakT <= 0) endfx(i);
}

void icemanchange(size_t i) {
    const float f = rF32(0.2f, 0.5f);
    drawshadowed(fxat(i).img, fxat(i).rec, 20, Fade(WHITE, f));
    if (steponce(fxat(i).img.x, 109, 3)) endfx(i);
    if (!CheckCollisionRecs(pl.rec, fxat(i).rec)) return;
    if (pl.freezeT == 0 && saltT == 0) {
        pl.freezeT = fps * 2;
    } else if (saltT > 0) {
        gatedmsg("salt saves freeze", GREEN);
    }
}

void fryingshock(size_t i) {
    const Color col = ranCol();
    const float f = rF32(0.2f, 0.4f);
    drawshadowed(fxat(i).img, fxat(i).rec, 20, Fade(col, f));
    if (steponce(fxat(i).img.x, 178, 3)) endfx(i);
    const Rectangle area = fxat(i).rec;
    for (size_t k = 0; k < encount(); k++) {
        xenm &e = enat(k);
        if (!CheckCollisionRecs(e.crec, area) || e.nodmg || e.stunT != 0) continue;
        stunfor(e, fps * 2);
    }
}

}  // namespace

const std::vector<xfxentry> &freezecases() {
    static const std::vector<xfxentry> cases = {
        {"icecrystal", icecrystal},     {"purplerain", rain},   {"cloaksparks", cloaksparks},
        {"icemanchange", icemanchange}, {"fryingShock", fryingshock},
    };
    return cases;
}
