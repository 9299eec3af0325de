// Turrets, poison gas clouds and moving walls. Turrets and walls run in the
// whole level, seen or not (a turret out of view fires in silence); gas
// clouds are only drawn here, the friendly shots move them.
#include <cmath>

#include "combat/collision.h"
#include "combat/combat.h"
#include "combat/remove.h"
#include "content/hero.h"
#include "items/artrules.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/draw.h"
#include "world/frame.h"
#include "world/fxcases.h"
#include "world/world.h"

namespace {

x1scr &lev() { return levels[static_cast<size_t>(levNum)]; }
xtile &prop(size_t k) { return lev().etc[k]; }

void caption(Rectangle area, const char *txt) {
    if (!CheckCollisionPointRec(cursorV2cam, area)) return;
    toptx = txt;
    toptxT = fps;
}

xweap turretshot(const char *nm, Rectangle img, Vector2 at, float side) {
    xweap s;
    s.nm = nm;
    s.col = WHITE;
    s.spd = 4;
    s.dmg = 1;
    s.fd = 1;
    s.img = img;
    s.rec = square(at, side);
    s.crec = s.rec;
    return s;
}

// Toward the aim point, the larger component 4 pixels a frame. The aim point
// circles the turret at a block and a half, so the two never meet.
void aimat(xweap &s, Vector2 from, Vector2 to) {
    const float dx = absdiff(from.x, to.x), dy = absdiff(from.y, to.y);
    if (dx > dy) {
        s.dirX = 4;
        s.dirY = dy / (dx / 4);
    } else {
        s.dirY = 4;
        s.dirX = dx / (dy / 4);
    }
    if (from.x > to.x) s.dirX = -s.dirX;
    if (from.y > to.y) s.dirY = -s.dirY;
}

// The aim keeps its old recurrence: angl is fed back through the degree
// factor each frame and settles near 1.02, so the point turns just over a
// degree a frame. It is not an angle in degrees.
void turnaim(xtile &t) {
    const float a = t.angl * 0.017453292f;
    t.angl = a;
    const float x = t.v2.x - t.cnt.x, y = t.v2.y - t.cnt.y;
    const float c = std::cos(a), s = std::sin(a);
    t.v2 = {x * c - y * s + t.cnt.x, x * s + y * c + t.cnt.y};
    t.angl += 1;
}

void upladybug(size_t k) {
    xtile &t = prop(k);
    drawturnedshadowed(t.img, t.rec, t.ro, 5, WHITE);
    t.ro += 1.015f;
    t.moveT--;
    if (t.moveT == 0) {
        if (CheckCollisionRecs(t.rec, drawRec)) PlaySound(audfx[85]);
        t.moveT = fps;
        xweap s = turretshot("ladybugproj", anm[97].rec, t.cnt, b / 2);
        aimat(s, t.cnt, t.v2);
        s.bounce = flipcoin() ? 3 : 2;
        projPL.push_back(s);
    }
    turnaim(t);
    caption(t.rec, "ladybug turret");
}

// Three kernels, then a fourth and a fifth on two coin flips of their own:
// volleys of 3, 4 and 5 a quarter, a half and a quarter of the time.
void uppopcorn(size_t k) {
    xtile &t = prop(k);
    drawturnedshadowed(t.img, t.rec, t.ro, 5, WHITE);
    t.moveT--;
    if (t.moveT == 0) {
        t.moveT = fps;
        const bool seen = CheckCollisionRecs(t.rec, drawRec);
        float rospd = rF32(5, 11);
        if (flipcoin()) rospd = -rospd;
        const int64_t bounce = flipcoin() ? 3 : 2;
        auto kernel = [&]() {
            xweap s = turretshot("popcornProj", etc[131], t.cnt, be3);
            s.dirY = -4;
            s.dirX = rF32(-2, 2);
            s.rospd = rospd;
            s.bounce = bounce;
            projPL.push_back(s);
        };
        for (int n = 0; n < 3; n++) kernel();
        if (seen) PlaySound(audfx[86]);
        for (int extra = 0; extra < 2; extra++) {
            if (!flipcoin()) continue;
            kernel();
            if (seen) PlaySound(audfx[86]);
        }
    }
    caption(t.rec, "popcorn turret");
}

// ----------------------------------------------------------- moving walls

// Strips 0 top, 1 right, 2 bottom, 3 left move out one pixel a frame, all
// four together, until the top one is fully out; then back in the same way.
// The top strip decides the turn; the others are held at their ends.
void stepspikes(xtile &w) {
    std::vector<Rectangle> &s = w.spikerecs;
    const Rectangle r = w.rec;
    const float d = w.onoff ? 1.0f : -1.0f;
    s[0].y += d;
    s[1].x -= d;
    s[2].y -= d;
    s[3].x += d;
    if (!w.onoff) {
        if (s[0].y <= r.y - s[0].height) {
            s[0].y = r.y - s[0].height;
            w.onoff = true;
        }
        if (s[1].x > r.x + r.width) s[1].x = r.x + r.width;
        if (s[2].y > r.y + r.height) s[2].y = r.y + r.height;
        if (s[3].x < r.x - s[3].width) s[3].x = r.x - s[3].width;
    } else {
        if (s[0].y >= r.y) {
            s[0].y = r.y;
            w.onoff = false;
        }
        if (s[1].x < r.x + r.width - s[1].width) s[1].x = r.x + r.width - s[1].width;
        if (s[2].y < r.y + r.height - s[2].height) s[2].y = r.y + r.height - s[2].height;
        if (s[3].x > r.x) s[3].x = r.x;
    }
}

void drawspikes(const xtile &w) {
    const Color tint = psychedelicsT >= 1 ? w.col2 : WHITE;
    for (size_t k = 0; k < 4; k++) {
        const float ro = static_cast<float>(k) * 90;
        drawturnedshadowed(etc[0], w.spikerecs[k], ro, 7, tint);
    }
}

// One strip hurts at most once a second, through the hero's contact timer.
void touchspikes(size_t i) {
    for (size_t k = 0; k < 4; k++) {
        if (!CheckCollisionRecs(pl.crec, lev().walls[i].spikerecs[k]) || pl.enCollisT != 0) continue;
        if (feather) {
            gatedmsg("immune spikes > feather cushions", WHITE);
            continue;
        }
        hitbyspikes();
    }
}

// The body takes the psychedelic tint, the shimmer keeps the wall's own.
void drawwallbody(const xtile &w) {
    drawsprite(walltile, w.rec, BLACK);
    drawsprite(walltile, w.rec, Fade(psychedelicsT >= 1 ? w.col2 : w.color, w.fade));
    const Rectangle shimmer = blrec(w.rec, 0.2f);
    drawsprite(walltile, shimmer, Fade(w.color, 0.3f));
}

void shiftspikes(xtile &w, float dx, float dy) {
    for (Rectangle &s : w.spikerecs) {
        s.x += dx;
        s.y += dy;
    }
}

// The way is tested by the step without the frame time, the step taken with
// it. Any obstacle turns the wall back, the hero too: it never pushes him.
void movewall(size_t i) {
    xtile &w = lev().walls[i];
    if (w.dirX != 0) {
        if (checkmoveblok(w, static_cast<int64_t>(i))) {
            w.rec.x += w.dirX + delta;
            shiftspikes(w, w.dirX + delta, 0);
        } else {
            w.dirX = -w.dirX;
        }
    }
    if (w.dirY != 0) {
        if (checkmoveblok(w, static_cast<int64_t>(i))) {
            w.rec.y += w.dirY + delta;
            shiftspikes(w, 0, w.dirY + delta);
        } else {
            w.dirY = -w.dirY;
        }
    }
}

}  // namespace

void drawturrets() {
    // Shots go to projPL, never to the props: the walk keeps its indexes.
    for (size_t k = 0; k < lev().etc.size(); k++) {
        if (prop(k).nm == "ladybugturret") upladybug(k);
        else if (prop(k).nm == "popcornturret") uppopcorn(k);
    }
}

void drawgas() {
    for (size_t i = 0; i < projPL.size(); i++) {
        xweap &g = projPL[i];
        if (g.nm != "poisongas" || !CheckCollisionRecs(g.rec, drawRec)) continue;
        drawturned(g.img, shrec(g.rec, 12), g.ro, shcol());
        const Color green = ranGreen();
        const float alpha = rF32(0.7f, 1.1f);
        drawturned(g.img, g.rec, g.ro, Fade(green, alpha));
        g.ro += g.rospd;
        stepfwd(g.img.x, 76, 4);
        if (debug) {
            DrawRectangleLinesEx(g.rec, 1, RED);
            DrawRectangleLinesEx(g.crec, 1, WHITE);
        }
    }
}

void drawmovingwalls() {
    for (size_t i = 0; i < lev().walls.size(); i++) {
        xtile &w = lev().walls[i];
        if (w.dirX == 0 && w.dirY == 0) continue;
        drawsprite(walltile, shrec(w.rec, 4), shcol());
        const bool spiked = w.spikes && w.spikerecs.size() >= 4;
        if (spiked) {
            stepspikes(w);
            drawspikes(w);
            // hitPL touches the hero and the effects, never the walls.
            touchspikes(i);
        }
        drawwallbody(lev().walls[i]);
        if (debug) DrawRectangleLinesEx(lev().walls[i].rec, 1, GREEN);
        if (tvT == 0) movewall(i);
    }
}
