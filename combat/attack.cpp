// The hero's attack: one volley of the weapon fired, built from a working copy
// of the weapon record and appended to projPL.
#include <cstddef>
#include <cstdint>
#include <string>

#include "combat/combat.h"
#include "combat/shots.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// How a weapon lays out its volley.
enum class xlayout { single, fork, guitar, mustard, carrots };

// How its mirrored and reversed copies turn their pictures: pointed shots
// (drawn along their flight) are turned, splats flipped, round ones left.
enum class xturn { none, pointed, splat };

struct xweapkind {
    const char *nm;
    int sound;     // row of audfx
    float grow;    // sides grown on firing (single shots)
    xlayout layout;
    xturn turn;
};

const xweapkind weapkinds[] = {
    {"kitchen knife", 0, 0, xlayout::single, xturn::none},
    {"bunch of carrots", 20, 2, xlayout::carrots, xturn::splat},
    {"window cleaner", 21, 0, xlayout::single, xturn::none},
    {"rubber duck", 22, 4, xlayout::single, xturn::none},
    {"frying pan", 23, 10, xlayout::single, xturn::none},
    {"rolling pin", 24, 4, xlayout::single, xturn::none},
    {"mustard", 25, 4, xlayout::mustard, xturn::splat},
    {"mint ice cream", 26, 4, xlayout::single, xturn::none},
    {"lighter", 27, 4, xlayout::single, xturn::none},
    {"magnifying glass", 28, 0, xlayout::single, xturn::none},
    {"raspberry", 29, 0, xlayout::single, xturn::none},
    {"pineapple", 31, 4, xlayout::single, xturn::none},
    {"fork", 32, 4, xlayout::fork, xturn::pointed},
    {"chilli", 33, 4, xlayout::single, xturn::none},
    {"emoji", 34, 0, xlayout::single, xturn::none},
    {"french fries", 35, 0, xlayout::single, xturn::pointed},
    {"hot soup", 36, 4, xlayout::single, xturn::none},
    {"guitar", 37, 2, xlayout::guitar, xturn::none},
    {"drawing pin", 38, 0, xlayout::single, xturn::pointed},
};

const xweapkind *findweapkind(const std::string &nm) {
    for (const xweapkind &k : weapkinds)
        if (nm == k.nm) return &k;
    return nullptr;
}

void grow(xweap &s, float g) {
    s.rec.x -= g;
    s.rec.y -= g;
    s.rec.width += 2 * g;
    s.rec.height += 2 * g;
}

// The picture's angle seen in a vertical mirror, kept in [0, 360) for angles
// the game hands it.
float mirrorangl(float a) {
    float m = 180 - a;
    if (m < 0) m += 360;
    return m;
}

xweap makemirrored(const xweap &s, xturn turn) {
    xweap c = s;
    c.dirX = -c.dirX;
    // The copy comes out of the hero's back.
    c.rec.x += pl.direc ? pl.rec.width : -pl.rec.width;
    if (turn == xturn::pointed) c.ro = mirrorangl(c.ro) + 90;
    if (turn == xturn::splat) c.ro = -c.ro;
    return c;
}

xweap makereversed(const xweap &s, xturn turn) {
    xweap c = s;
    c.dirX = -c.dirX;
    c.dirY = -c.dirY;
    if (turn != xturn::none) c.ro += 180;
    return c;
}

// The rest of a fork's or guitar's volley behind its lead shot: the two side
// prongs across the line of flight, or three guitars further along it.
void appendtrail(const xweap &lead, xlayout layout) {
    if (layout == xlayout::fork) {
        const float half = lead.rec.width / 2;
        const bool across = getabs(lead.dirY) > getabs(lead.dirX);
        for (const float off : {-half, half}) {
            xweap p = lead;
            if (across) {
                p.rec.x += off;
            } else {
                p.rec.y += off;
            }
            projPL.push_back(p);
        }
    } else if (layout == xlayout::guitar) {
        xweap g = lead;
        for (int k = 0; k < 3; k++) {
            g.rec.x += 4 * g.dirX;
            g.rec.y += 4 * g.dirY;
            projPL.push_back(g);
        }
    }
}

// A base shot, then each copy the artifacts make of it as a whole volley of
// its own, then the base's own trail.
void appendbase(const xweap &s, const xweapkind &kind) {
    projPL.push_back(s);
    auto appendcopy = [&](const xweap &c) {
        projPL.push_back(c);
        appendtrail(c, kind.layout);
    };
    if (mirror) {
        const xweap m = makemirrored(s, kind.turn);
        appendcopy(m);
        if (twin) appendcopy(makereversed(m, kind.turn));
    }
    if (twin) appendcopy(makereversed(s, kind.turn));
    appendtrail(s, kind.layout);
}

Rectangle findsplat() {
    if (splat.empty()) return Rectangle{};
    const int64_t row = rInt(0, static_cast<int64_t>(splat.size()));
    return splat[static_cast<size_t>(row)];
}

void makesingle(xweap &w, const xweapkind &kind, float angl) {
    if (w.nm == "drawing pin") w.ro = angl + 45;
    if (w.nm == "french fries") {
        w.img = etc[178];
        w.ro = angl - 90;
    }
    if (w.nm == "raspberry") w.bounce += 4;
    if (w.nm == "emoji") w.bounce += 3;
    if (w.nm == "pineapple") {
        w.bounce += 3;
        w.img = etc[169];
    }
    if (w.nm == "rubber duck") w.bounce += 3;
    if (w.nm == "window cleaner") w.img = anm[177].rec;
    grow(w, kind.grow);
    appendbase(w, kind);
}

void makemustard(xweap &w, const xweapkind &kind) {
    grow(w, kind.grow);
    w.img = findsplat();
    appendbase(w, kind);
    for (int blob = 0; blob < 2; blob++) {
        xweap s = w;
        const float a = rF32(-4, 4);
        grow(s, a);
        const float jx = rF32(-2, 2);
        s.dirX += jx;
        const float jy = rF32(-2, 2);
        s.dirY += jy;
        s.img = findsplat();
        appendbase(s, kind);
    }
}

void makecarrots(xweap &w, const xweapkind &kind, float angl) {
    w.img = etc[155];
    grow(w, kind.grow);
    w.ro = angl - 90;
    appendbase(w, kind);
    for (const float side : {1.0f, -1.0f}) {
        xweap c = w;
        const float ox = rF32(20, 41);
        const float oy = rF32(20, 41);
        const Vector2 aim{atkV2.x + side * ox, atkV2.y + side * oy};
        const Vector2 steps = findaimsteps(atkCNT, aim, c.spd);
        c.dirX = steps.x;
        c.dirY = steps.y;
        c.ro = angl2points(atkCNT, aim) - 90;
        c.rec.x = atkCNT.x - c.rec.width / 2;
        c.rec.y = atkCNT.y - c.rec.height / 2;
        appendbase(c, kind);
    }
}

bool hascode(const xweap &w, int64_t code) { return w.spec1 == code || w.spec2 == code; }

}  // namespace

Vector2 findaimsteps(Vector2 from, Vector2 to, float spd) {
    const float xdiff = absdiff(from.x, to.x);
    const float ydiff = absdiff(from.y, to.y);
    Vector2 d;
    if (xdiff > ydiff) {
        d.x = spd;
        d.y = ydiff / (xdiff / spd);
    } else {
        d.y = spd;
        d.x = ydiff > 0 ? xdiff / (ydiff / spd) : 0;
    }
    if (from.x > to.x) d.x = -d.x;
    if (from.y > to.y) d.y = -d.y;
    return d;
}

void makeplproj(int64_t num) {
    if (num != 1 && num != 2) return;
    // The shots are copies of this working record; the slot keeps its weapon.
    xweap w = num == 1 ? pl.wp1 : pl.wp2;

    // One lightning roll for the whole volley.
    if (hascode(w, 1)) {
        const int64_t r = roll6();
        if (r > 4) w.lightning = true;
    }
    if (hascode(w, 3)) w.firework = true;
    if (hascode(w, 4)) w.turret = true;
    if (hascode(w, 5)) w.bomb = true;
    if (hascode(w, 8)) w.potion = true;
    if (hascode(w, 9)) w.xp = true;
    if (hascode(w, 10)) w.ringoffire = true;
    if (hascode(w, 11)) w.sludgegeyser = true;

    const Vector2 steps = findaimsteps(atkCNT, atkV2, w.spd);
    w.dirX = steps.x;
    w.dirY = steps.y;

    // Every shot of the volley, copies included, keeps this collision box of
    // the catalogue's size at the aim start until its first step.
    Rectangle size = w.rec;
    if (w.weapListNum >= 0 && w.weapListNum < static_cast<int64_t>(weap.size()) &&
        weap[static_cast<size_t>(w.weapListNum)].nm == w.nm)
        size = weap[static_cast<size_t>(w.weapListNum)].rec;
    w.rec = {atkCNT.x - size.width / 2, atkCNT.y - size.height / 2, size.width, size.height};
    w.crec = w.rec;

    w.bounce += basketballnum;

    const xweapkind *kind = findweapkind(w.nm);
    if (kind) {
        const float angl = angl2points(atkCNT, atkV2);
        switch (kind->layout) {
        case xlayout::single: makesingle(w, *kind, angl); break;
        case xlayout::fork:
            grow(w, kind->grow);
            w.ro = angl + 45;
            appendbase(w, *kind);
            break;
        case xlayout::guitar:
            w.img = etc[175];
            w.ro = angl;
            if (pl.direc) w.ro += 180;
            grow(w, kind->grow);
            appendbase(w, *kind);
            break;
        case xlayout::mustard: makemustard(w, *kind); break;
        case xlayout::carrots: makecarrots(w, *kind, angl); break;
        }
    }

    // The extra volleys are rolled on every attack, whatever was fired.
    const int64_t codes[2] = {w.spec1, w.spec2};
    for (int64_t k = 1; k <= 2; k++) {
        const int64_t code = codes[k - 1];
        if (code == 2) {
            const int64_t r = roll12();
            if (r > 9) makeplProjSpecial(num, k);
        } else if (code == 6) {
            const int64_t r = roll12();
            if (r > 10) makeplProjSpecial(num, k);
        }
    }

    if (kind && static_cast<size_t>(kind->sound) < audfx.size()) PlaySound(audfx[static_cast<size_t>(kind->sound)]);
}
