// The blasts: a bomb's, a gas can's, a balloon's, a landmine's, a landed
// beetroot's and a hatched chicken egg's. Each draws its strip and, while it
// lasts, acts on what stands in it: an enemy is hit again whenever its hit
// grace has run out, so at most once a second.
#include <iterator>
#include <string>

#include "combat/combat.h"
#include "content/enemies.h"
#include "content/hero.h"
#include "items/enemy_needs.h"
#include "items/timers.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/draw.h"
#include "world/fxcases.h"
#include "world/world.h"

namespace {

// Their looks; the balloon's blast alone loops, its timer ends it.
const xfxlook kblasts[] = {
    {"bombExplode", 106, 2, 12, ranOrange, 0.4f, 0.7f},  {"gascanExplode", 57, 4, 5, nullptr, 0.7f, 0.7f},
    {"balloonexplode", 57, 4, 5, nullptr, 0.5f, 0.5f},   {"landmineExplod", 57, 3, 20, nullptr, 0.4f, 0.7f},
    {"beetrootExplode", 95, 4, 12, ranRed, 0.4f, 0.7f},  {"chickenExplode", 104, 4, 12, nullptr, 0.2f, 0.5f},
};

const xfxlook &look(size_t i) { return *findlook(kblasts, std::size(kblasts), fxat(i).nm); }

void drawonce(size_t i) {
    drawlook(look(i), i);
    steplookonce(look(i), i);
}

void kindstun(xenm &e) {
    if (stunkind(e.nm)) stunfor(e, fps * 2);
}

// Three points; a survivor is stunned by kind and set burning, the dead get
// neither.
void bombexplode(size_t i) {
    drawonce(i);
    const Rectangle area = fxat(i).rec;
    for (size_t k = 0; k < encount(); k++) {
        if (!CheckCollisionRecs(enat(k).crec, area) || enat(k).nodmg || enat(k).hpT != 0) continue;
        if (hitfor(k, 3)) continue;
        kindstun(enat(k));
        burnrule(enat(k));
    }
}

// Fire only, and it reaches what takes no damage too.
void gascanexplode(size_t i) {
    drawonce(i);
    const Rectangle area = fxat(i).rec;
    for (size_t k = 0; k < encount(); k++)
        if (CheckCollisionRecs(enat(k).crec, area)) burnrule(enat(k));
}

// Whether a balloon's blast sets the hero burning: one protection running
// saves him with its own word, two or more say nothing, none leaves it to
// the oven gloves.
void balloonburn() {
    const bool damp = pl.dampT > 0, lolly = icelollyT > 0, resist = pl.resFireT > 0;
    const int held = static_cast<int>(damp) + static_cast<int>(lolly) + static_cast<int>(resist);
    if (held == 0) {
        bool burns = true;
        if (ovenglovenum > 0) {
            const int64_t r = roll6();
            burns = ovenglovenum < r;
        }
        if (burns) {
            admsg("burning...", ORANGE);
            pl.burnT += fps * 3;
        } else {
            admsg("oven glove saves burn", GREEN);
        }
    } else if (held == 1) {
        if (damp) admsg("damp saves burn", GREEN);
        if (lolly) admsg("ice lolly saves burn", GREEN);
        if (resist) admsg("resist fire saves burn", GREEN);
    }
}

void balloonexplode(size_t i) {
    drawlook(look(i), i);
    stepfwd(fxat(i).img.x, 57, 4);
    if (fxat(i).T < 1) {
        endfx(i);
    } else {
        fxat(i).T--;
    }
    if (!CheckCollisionRecs(pl.crec, fxat(i).rec) || pl.hpT != 0) return;
    hitPL(2);
    pl.hpT = fps;
    if (pl.burnT > 0) return;
    balloonburn();
}

void landmineexplod(size_t i) { drawonce(i); }

// Stuns first, then three points with the kind stun for the dead too; all
// the blasts of one beetroot throw end with its timer.
void beetrootexplode(size_t i) {
    drawonce(i);
    const Rectangle area = fxat(i).rec;
    for (size_t k = 0; k < encount(); k++) {
        if (!CheckCollisionRecs(enat(k).crec, area) || enat(k).nodmg) continue;
        if (enat(k).stunT == 0) stunfor(enat(k), fps * 2);
        if (enat(k).hpT != 0) continue;
        hitfor(k, 3);
        kindstun(enat(k));
    }
    if (beetrootT <= 0) endfx(i);
}

// Tested against its inner body; burns whatever the hit grace says.
void chickenexplode(size_t i) {
    drawonce(i);
    const Rectangle area = fxat(i).crec;
    for (size_t k = 0; k < encount(); k++) {
        if (!CheckCollisionRecs(enat(k).crec, area) || enat(k).nodmg) continue;
        if (enat(k).hpT == 0) {
            hitfor(k, 1);
            kindstun(enat(k));
        }
        burnrule(enat(k));
    }
}

}  // namespace

const std::vector<xfxentry> &explodecases() {
    static const std::vector<xfxentry> cases = {
        {"bombExplode", bombexplode},       {"gascanExplode", gascanexplode},
        {"balloonexplode", balloonexplode}, {"landmineExplod", landmineexplod},
        {"beetrootExplode", beetrootexplode}, {"chickenExplode", chickenexplode},
    };
    return cases;
}
