// The small one-shot effects: a dying enemy's burst of circles, a broken
// crate's debris, the hero's blood, and six strips played once over a spot.
// They touch nothing and end by themselves.
#include <iterator>
#include <string>

#include "items/world_needs.h"
#include "shell/util.h"
#include "world/draw.h"
#include "world/fxcases.h"
#include "world/world.h"

namespace {

Color anycol() { return ranCol(); }

// The strips played once over a fixed spot, which differ only in numbers.
const xfxlook kstrips[] = {
    {"thorns", 89, 4, 12, ranRed, 0.4f, 0.4f},
    {"scrollfx", 186, 3, 20, anycol, 0.5f, 0.7f},
    {"switchfx", 180, 3, 20, anycol, 0.3f, 0.5f},
    {"potionfx", 188, 3, 20, anycol, 0.5f, 0.7f},
    {"frogexit", 82, 4, 5, nullptr, 0.7f, 0.7f},
    {"beartrap", 87, 6, 12, nullptr, 0.4f, 0.4f},
};

void strip(size_t i) {
    const xfxlook *look = findlook(kstrips, std::size(kstrips), fxat(i).nm);
    drawlook(*look, i);
    steplookonce(*look, i);
    const std::string &nm = fxat(i).nm;
    if (debug && (nm == "scrollfx" || nm == "switchfx" || nm == "potionfx"))
        DrawRectangleLinesEx(fxat(i).rec, 2, MAGENTA);
}

// Circles whose fade has run out are still moved; the burst lives its
// timer's frames plus one, however many circles it holds.
void enmburst(size_t i) {
    xfx &f = fxat(i);
    for (xcirc &c : f.circs) {
        DrawCircleV(c.cnt, c.rad, Fade(c.col, c.fd));
        c.fd -= 0.03f;
        c.cnt.x += c.dirX;
        c.cnt.y += c.dirY;
    }
    if (f.T < 1) {
        endfx(i);
    } else {
        f.T--;
    }
}

void descrate(size_t i) {
    xfx &f = fxat(i);
    for (xrec &r : f.recs) {
        DrawRectangleRec(r.rec, Fade(r.col, r.fd));
        r.fd -= 0.03f;
        r.rec.x += r.dirX;
        r.rec.y += r.dirY;
    }
    if (f.T > 0) {
        f.T--;
    } else {
        endfx(i);
    }
}

void plblood(size_t i) {
    xfx &f = fxat(i);
    drawsprite(f.img, f.rec, Fade(f.col, f.fade));
    if (f.fade > 0) f.fade -= 0.02f;
    if (f.fade <= 0) endfx(i);
}

}  // namespace

const std::vector<xfxentry> &oneshotcases() {
    static const std::vector<xfxentry> cases = [] {
        std::vector<xfxentry> out = {{"enm", enmburst}, {"desCrate", descrate}, {"plblood", plblood}};
        for (const xfxlook &s : kstrips) out.push_back({s.nm, strip});
        return out;
    }();
    return cases;
}
