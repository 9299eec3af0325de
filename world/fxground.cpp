// The ground effects: puddles that poison, burn, freeze or oil what walks
// through them, the flamingo's flame, eggs, the frisbee boss's nearness mark,
// and the bombs and chicken eggs that turn into blasts of the upper layer.
#include <string>

#include "combat/remove.h"
#include "content/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/draw.h"
#include "world/fxcases.h"
#include "world/world.h"

namespace {

// The status a puddle gives: which timer and for how long.
enum class xstatus { poison, burn, freeze, oil };

int32_t &statustimer(xenm &e, xstatus s) {
    switch (s) {
    case xstatus::poison: return e.poisonT;
    case xstatus::burn: return e.burnT;
    case xstatus::freeze: return e.freezeT;
    case xstatus::oil: break;
    }
    return e.oilT;
}

// A running status is never renewed, and what flies passes over untouched.
void statusstep(Rectangle area, xstatus s, int32_t frames_) {
    for (size_t k = 0; k < encount(); k++) {
        xenm &e = enat(k);
        if (!CheckCollisionRecs(e.crec, area)) continue;
        if (e.nodmg) continue;
        if (e.fly) {
            gatedmsg("immune > enemy is flying", YELLOW);
            continue;
        }
        int32_t &t = statustimer(e, s);
        if (t == 0) t = frames_;
    }
}

void caption(const Rectangle &rec, const char *txt) {
    if (!CheckCollisionPointRec(cursorV2cam, rec)) return;
    toptx = txt;
    toptxT = fps;
}

// A puddle fades by `by` a frame and ends once nothing of it is left.
void fadeaway(size_t i, float by) {
    fxat(i).fade -= by;
    if (fxat(i).fade <= 0) endfx(i);
}

void jitter(const xfx &f, Color tint) { drawsprite(f.img, brec(f.rec, 4), tint); }

void bomb(size_t i) {
    {
        const xfx &f = fxat(i);
        const Rectangle spark{f.rec.x - b / 4, f.rec.y - f.rec.height / 2 - b / 4, f.rec.width + b / 2,
                              f.rec.height + b / 2};
        drawsprite(anm[105].rec, spark, WHITE);
    }
    // The spark's strip is shared: every bomb on the floor steps it.
    stepshared(105, 4);
    drawshadowed(fxat(i).img, fxat(i).rec, 5, WHITE);
    fxat(i).T--;
    if (fxat(i).T > 0) return;
    PlaySound(audfx[94]);
    const Rectangle r = fxat(i).rec;
    xfx blast;
    blast.nm = "bombExplode";
    blast.img = anm[106].rec;
    blast.rec = {r.x - b10, r.y - b10, r.width + 2 * b10, r.height + 2 * b10};
    fx.push_back(blast);
    endfx(i);
}

void toxic(size_t i) {
    const Color body = ranGreen();
    drawshadowed(fxat(i).img, fxat(i).rec, 5, Fade(body, fxat(i).fade));
    const Color glow = ranGreen();
    jitter(fxat(i), Fade(glow, 0.1f));
    fadeaway(i, 0.005f);
    statusstep(fxat(i).crec, xstatus::poison, fps * 3);
}

void birdegg(size_t i) {
    drawshadowed(fxat(i).img, fxat(i).rec, 4, Fade(WHITE, fxat(i).fade));
    fadeaway(i, 0.007f);
}

void hotsoup(size_t i) {
    const Color soup{139, 0, 0, 255};
    drawshadowed(fxat(i).img, fxat(i).rec, 5, Fade(soup, fxat(i).fade));
    const float f = rF32(0.05f, 0.15f);
    jitter(fxat(i), Fade(soup, f));
    fadeaway(i, 0.005f);
    statusstep(fxat(i).crec, xstatus::burn, fps * 3);
    caption(fxat(i).rec, "hot soup");
}

void icecream(size_t i) {
    const Color body = ranBlue();
    const float f = rF32(0.1f, 0.3f);
    drawshadowed(fxat(i).img, fxat(i).rec, 5, Fade(body, f));
    const Color glow = ranBlue();
    const float g = rF32(0.05f, 0.15f);
    jitter(fxat(i), Fade(glow, g));
    fadeaway(i, 0.005f);
    statusstep(fxat(i).crec, xstatus::freeze, fps * 3);
    caption(fxat(i).rec, "ice cream sludge");
}

void chickenegg(size_t i) {
    const float f = rF32(0.4f, 0.7f);
    drawshadowed(fxat(i).img, fxat(i).rec, 5, Fade(WHITE, f));
    fxat(i).T--;
    if (fxat(i).T > 0) return;
    const Rectangle r = fxat(i).rec;
    xfx blast;
    blast.nm = "chickenExplode";
    blast.img = anm[104].rec;
    blast.rec = {r.x - b5, r.y - b8, r.width + b10, r.height + b10};
    blast.crec = {blast.rec.x + b2, blast.rec.y + b2, blast.rec.width - b4, blast.rec.height - b4};
    fx.push_back(blast);
    endfx(i);
}

void frenchfries(size_t i) {
    drawshadowed(fxat(i).img, fxat(i).rec, 5, Fade(BLACK, fxat(i).fade));
    const Color glow = ranBlue();
    const float g = rF32(0.05f, 0.15f);
    jitter(fxat(i), Fade(glow, g));
    fadeaway(i, 0.005f);
    statusstep(fxat(i).crec, xstatus::oil, fps * 5);
    caption(fxat(i).rec, "oil slick");
}

void sludgegeyser(size_t i) {
    const float f = rF32(0.5f, 0.7f);
    drawshadowed(fxat(i).img, fxat(i).rec, 5, Fade(WHITE, f));
    const Rectangle at = brec(fxat(i).rec, 5);
    const float g = rF32(0.3f, 0.5f);
    drawsprite(fxat(i).img, at, Fade(WHITE, g));
    if (steponce(fxat(i).img.x, 203, 5)) endfx(i);
    // The geyser's whole drawn square reaches, not an inner body.
    statusstep(fxat(i).rec, xstatus::poison, fps * 3);
}

// Its own list: only the kind named "fly" is immune, flying enemies burn.
bool flameimmune(const std::string &nm) {
    return nm == "flamehead" || nm == "yellowdino" || nm == "ghost" || nm == "fly" || nm == "reddevil";
}

void flamingoflame(size_t i) {
    drawshadowed(fxat(i).img, fxat(i).rec, 5, Fade(WHITE, fxat(i).fade));
    jitter(fxat(i), Fade(WHITE, 0.2f));
    stepfwd(fxat(i).img.x, 98, 4);
    xfx &f = fxat(i);
    f.T--;
    // In its last second it fades past nothing and still burns.
    if (f.T < fps) f.fade -= 0.05f;
    if (f.T <= 0) endfx(i);
    const Rectangle area = fxat(i).crec;
    for (size_t k = 0; k < encount(); k++) {
        xenm &e = enat(k);
        if (!CheckCollisionRecs(e.crec, area)) continue;
        if (e.nodmg || e.burnT != 0) continue;
        if (flameimmune(e.nm)) {
            gatedmsg("immune to burn", YELLOW);
        } else {
            e.burnT = fps * 3;
        }
    }
}

void mrfrisbeenear(size_t i) {
    const Color col = ranYellow();
    const float f = rF32(0.4f, 0.7f);
    drawshadowed(fxat(i).img, fxat(i).rec, 20, Fade(col, f));
    if (steponce(fxat(i).img.x, 117, 3)) endfx(i);
}

}  // namespace

const std::vector<xfxentry> &groundcases() {
    static const std::vector<xfxentry> cases = {
        {"bomb", bomb},
        {"toxic", toxic},
        {"birdegg", birdegg},
        {"hotsoup", hotsoup},
        {"icecream", icecream},
        {"chickenEgg", chickenegg},
        {"frenchfries", frenchfries},
        {"sludgegeyser", sludgegeyser},
        {"flamingoflame", flamingoflame},
        {"mrfrisbeenear", mrfrisbeenear},
    };
    return cases;
}
