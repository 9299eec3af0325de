// The two effect loops of the world pass: the ground layer under the props
// and the upper layer over everything but the boss and the hero. Each walks
// `fx` by index and reads its length at every step, so an explosion or a
// death burst that a case appends runs and draws in the same loop and frame.
// Finished effects leave the list once, after a loop in which one ended.
#include <string>
#include <unordered_map>

#include "combat/combat.h"
#include "combat/remove.h"
#include "content/enemies.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/draw.h"
#include "world/frame.h"
#include "world/fxcases.h"
#include "world/world.h"

namespace {

using xcasemap = std::unordered_map<std::string, xfxcase>;

void addcases(xcasemap &m, const std::vector<xfxentry> &cases) {
    for (const xfxentry &c : cases) m.emplace(c.nm, c.run);
}

const xcasemap &groundmap() {
    static const xcasemap m = [] {
        xcasemap out;
        addcases(out, groundcases());
        return out;
    }();
    return m;
}

const xcasemap &uppermap() {
    static const xcasemap m = [] {
        xcasemap out;
        addcases(out, itemcases());
        addcases(out, oneshotcases());
        addcases(out, puffcases());
        addcases(out, explodecases());
        addcases(out, freezecases());
        return out;
    }();
    return m;
}

xfxcase findcase(const xcasemap &m, const std::string &nm) {
    const auto it = m.find(nm);
    return it == m.end() ? nullptr : it->second;
}

// The puddles and the flame outline their areas for a developer; the geyser
// has no body of its own.
bool groundoutlined(const std::string &nm) {
    return nm == "toxic" || nm == "hotsoup" || nm == "icecream" || nm == "frenchfries" || nm == "flamingoflame";
}

void outline(const xfx &f) {
    DrawRectangleLinesEx(f.rec, 2, YELLOW);
    DrawRectangleLinesEx(f.crec, 2, MAGENTA);
}

enum class xran { nocase, ran, ended };

// Runs the case of effect i when it has one; a name without a case is
// neither drawn nor ended (the ageing takes it after a minute).
xran runcase(const xcasemap &m, size_t i) {
    const xfxcase run = findcase(m, fx[i].nm);
    if (run == nullptr) return xran::nocase;
    run(i);
    return fx[i].off ? xran::ended : xran::ran;
}

}  // namespace

void drawgroundfx() {
    bool ended = false;
    for (size_t i = 0; i < fx.size(); i++) {
        if (fx[i].off || !fx[i].below) continue;
        const xran r = runcase(groundmap(), i);
        if (r == xran::ended) ended = true;
        if (debug && r != xran::nocase && groundoutlined(fx[i].nm)) outline(fx[i]);
    }
    if (ended) rem(1);
}

void drawupperfx() {
    bool ended = false;
    for (size_t i = 0; i < fx.size(); i++) {
        if (fx[i].off || fx[i].below) continue;
        const xran r = runcase(uppermap(), i);
        if (r == xran::ended) ended = true;
        if (debug && r != xran::nocase) {
            const xfx &f = fx[i];
            outline(f);
            DrawText(f.nm.c_str(), static_cast<int>(f.rec.x) + 2, static_cast<int>(f.rec.y) + 2, tx, WHITE);
        }
    }
    if (ended) rem(1);
}

// ------------------------------------------------------------- the records

xfx &fxat(size_t i) { return fx[i]; }

void endfx(size_t i) { fx[i].off = true; }

size_t encount() { return levels[static_cast<size_t>(levNum)].enm.size(); }

xenm &enat(size_t k) { return levels[static_cast<size_t>(levNum)].enm[k]; }

// ---------------------------------------------------------- enemy rules

void gatedmsg(const char *txt, Color col) {
    if (msgT != 0) return;
    admsg(txt, col);
    msgT = fps;
}

void stunfor(xenm &e, int32_t s) {
    e.stunT = s;
    e.stunF = 0.9f;
    e.stunY = e.cnt.y;
    e.stunSiz = b / 4;
}

bool stunkind(const std::string &nm) { return nm == "crocodile" || nm == "redantenna"; }

bool burnimmune(const std::string &nm) {
    return nm == "flamehead" || nm == "ghost" || nm == "yellowdino" || nm == "reddevil";
}

void burnrule(xenm &e) {
    if (burnimmune(e.nm)) {
        gatedmsg("immune to burn", YELLOW);
    } else if (e.burnT < 1) {
        e.burnT = fps * 3;
    }
}

bool hitfor(size_t k, int64_t n) {
    const bool wasoff = enat(k).off;
    hitEnm(static_cast<int64_t>(k), n);
    return !wasoff && enat(k).off;
}

// ----------------------------------------------------------------- looks

float fadein(float lo, float hi) {
    if (lo == hi) return lo;
    return rF32(lo, hi);
}

Color drawlook(const xfxlook &look, size_t i) {
    const Color col = look.col != nullptr ? look.col() : WHITE;
    const float f = fadein(look.lo, look.hi);
    const xfx &e = fx[i];
    drawshadowed(e.img, e.rec, look.d, Fade(col, f));
    return col;
}

void steplookonce(const xfxlook &look, size_t i) {
    if (steponce(fx[i].img.x, look.row, look.period)) endfx(i);
}

const xfxlook *findlook(const xfxlook *table, size_t n, const std::string &nm) {
    for (size_t k = 0; k < n; k++)
        if (nm == table[k].nm) return &table[k];
    return nullptr;
}
