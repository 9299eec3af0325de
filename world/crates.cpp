// Crates: drawn over their shadows, flashing when hit, sliding while pushed,
// worn down by the traps and fire patches they stand on, and broken when
// their hit points are gone. Only crates in view do any of it.
#include "combat/collision.h"
#include "combat/combat.h"
#include "combat/remove.h"
#include "enemies/enemies.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/draw.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

x1scr &lev() { return levels[static_cast<size_t>(levNum)]; }
xtile &prop(size_t k) { return lev().etc[k]; }

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }
bool scrapcrate(const xtile &c) { return same(c.img, etc[2]) || same(c.img, etc[4]); }

// Traps and fire wear a scrap crate down a point every tenth of a second;
// loot crates shrug them off.
void wearcrate(xtile &c) {
    if (!scrapcrate(c) || c.hpT != 0) return;
    c.hp--;
    c.hpT = fps / 10;
}

void drawcrate(const xtile &c) {
    drawsprite(c.img, shrec(c.rec, 5), shcol());
    if (c.hpT < 1) {
        drawsprite(c.img, c.rec, Fade(c.color, c.fade));
    } else {
        const Rectangle flash = same(c.img, etc[2]) ? etc[6] : etc[5];
        drawsprite(flash, c.rec, ranCol());
    }
    if (CheckCollisionPointRec(cursorV2cam, c.rec)) {
        toptx = scrapcrate(c) ? "scrap crate" : "loot crate";
        toptxT = fps;
    }
}

// The way is tested on where the crate stands, not where it goes: the step
// into an obstacle is taken and the crate stays there while its push lasts.
void slidecrate(size_t k) {
    xtile &c = prop(k);
    if (c.moveT > 0) {
        c.moveT--;
        if (checkRecWallsChestsEtcSolid(c.rec, static_cast<int64_t>(k), 1)) {
            c.rec.x += c.dirX;
            c.rec.y += c.dirY;
            c.cnt = makecnt(c.rec);
        }
    }
    if (c.moveT <= 0) c.dirX = c.dirY = 0;
}

// A crate on a floor trap springs it. Both kinds are tested against the spike
// strip's first cell: the two strips start at the same x.
void springtraps(size_t k) {
    for (size_t j = 0; j < lev().etc.size(); j++) {
        xtile &t = prop(j);
        if (t.nm != "flametrap" && t.nm != "spiketrap") continue;
        const Rectangle crate = prop(k).rec;
        if (!CheckCollisionRecs(t.rec, crate)) continue;
        if (t.nm == "flametrap" && CheckCollisionRecs(t.rec2, crate) && !t.onoff && t.img.x == anm[2].X)
            t.onoff = true;
        if (!t.onoff && t.img.x == anm[1].X) t.onoff = true;
        wearcrate(prop(k));
    }
}

void burncrate(size_t k) {
    const std::vector<xenm> &enm = lev().enm;
    for (size_t e = 0; e < enm.size(); e++)
        if (enm[e].nm == "fire" && CheckCollisionRecs(enm[e].crec, prop(k).rec)) wearcrate(prop(k));
}

void drawoutline(const xtile &t) {
    DrawRectangleLinesEx(t.rec, 2, ORANGE);
    DrawRectangleLinesEx(t.crec, 2, MAGENTA);
    DrawText(t.nm.c_str(), static_cast<int>(t.rec.x + 1), static_cast<int>(t.rec.y + 3), tx, BLACK);
    DrawText(t.nm.c_str(), static_cast<int>(t.rec.x + 2), static_cast<int>(t.rec.y + 2), tx, WHITE);
    DrawCircleV(t.cnt, 4, RED);
}

void upcrate(size_t k) {
    drawcrate(prop(k));
    if (prop(k).hpT > 0) prop(k).hpT--;
    if (prop(k).hp < 1) {
        // destroycrate appends loot, effects and shots: no reference across it.
        destroycrate(static_cast<int64_t>(k));
        prop(k).off = true;
    }
    slidecrate(k);
    springtraps(k);
    if (fireson) burncrate(k);
    if (debug) drawoutline(prop(k));
}

}  // namespace

void drawcrateshadows() {
    for (size_t k = 0; k < lev().etc.size(); k++) {
        const xtile &c = prop(k);
        if (c.off || c.nm != "crate" || !CheckCollisionRecs(c.rec, drawRec)) continue;
        drawsprite(c.img, shrec(c.rec, 5), shcol());
    }
}

void drawcrates() {
    for (size_t k = 0; k < lev().etc.size(); k++) {
        if (!CheckCollisionRecs(prop(k).rec, drawRec)) continue;
        if (prop(k).off) {
            // The walk goes on at the next index of the compacted list.
            rem(2);
            continue;
        }
        if (prop(k).nm == "crate") upcrate(k);
    }
}
