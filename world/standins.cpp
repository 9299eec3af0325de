// The world pass's layers that other families of passes own. Each is a
// stand-in that keeps what already works (crates slide and break, floor items
// are taken, finished effects leave) until its own code lands.
#include "combat/collision.h"
#include "combat/combat.h"
#include "combat/remove.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "world/draw.h"
#include "world/frame.h"
#include "world/world.h"

void drawmovingwalltile(const xtile &w);

namespace {

x1scr &lev() { return levels[static_cast<size_t>(levNum)]; }

// A pushed crate slides while its moveT runs, by its own step without the
// frame time, and only while its way is clear.
void upcrateslide() {
    std::vector<xtile> &etc = lev().etc;
    for (size_t k = 0; k < etc.size(); k++) {
        if (etc[k].nm != "crate" || etc[k].moveT <= 0) continue;
        etc[k].moveT--;
        if (checkRecWallsChestsEtcSolid(etc[k].rec, static_cast<int64_t>(k), 1)) {
            etc[k].rec.x += etc[k].dirX;
            etc[k].rec.y += etc[k].dirY;
            etc[k].cnt = {etc[k].rec.x + etc[k].rec.width / 2, etc[k].rec.y + etc[k].rec.height / 2};
        }
        if (etc[k].moveT == 0) etc[k].dirX = etc[k].dirY = 0;
    }
}

// A crate in view whose hit points are gone breaks and is marked for removal;
// the others' hit flash counts down.
void upcratebreak() {
    for (size_t k = 0; k < lev().etc.size(); k++) {
        xtile &c = lev().etc[k];
        if (c.nm != "crate" || !CheckCollisionRecs(c.rec, drawRec)) continue;
        if (c.hpT > 0) c.hpT--;
        if (c.hp >= 1) continue;
        // destroycrate may append loot and effects: no reference across it.
        destroycrate(static_cast<int64_t>(k));
        lev().etc[k].off = true;
    }
}

}  // namespace

// stand-in until the switches land: drawn, never pressed.
void drawswitch(size_t k) {
    const xtile &s = lev().etc[k];
    drawsprite(s.img, s.rec, Fade(s.color, s.fade));
}

// stand-in until bear traps, landmines and the teleporter land: nothing.
void drawprops2() {}

// stand-in until the crates land: their shadows.
void drawcrateshadows() {
    for (size_t k = 0; k < lev().etc.size(); k++) {
        const xtile &c = lev().etc[k];
        if (c.nm == "crate" && !c.off && CheckCollisionRecs(c.rec, drawRec))
            drawsprite(c.img, shrec(c.rec, 8), Fade(BLACK, 0.7f));
    }
}

// stand-in until the crates land: slide, break, draw, and remove the broken.
void drawcrates() {
    upcrateslide();
    upcratebreak();
    for (size_t k = 0; k < lev().etc.size(); k++) {
        const xtile &c = lev().etc[k];
        if (c.nm == "crate" && !c.off && CheckCollisionRecs(c.rec, drawRec)) drawsprite(c.img, c.rec, WHITE);
    }
    rem(2);
}

// stand-in until the companions' drawing lands: nothing.
void drawrollo() {}

// stand-in until the floor pick-ups land: the items under the hero are taken
// (an ordinary one once its drop delay ran out), the visible ones drawn.
void drawflooritems() {
    std::vector<xitm> &itm = lev().itm;
    for (xitm &it : itm)
        if (it.dropT > 0) it.dropT--;
    // collectinvn appends to no list, so the walk goes by index over a list
    // that keeps its length.
    for (size_t k = 0; k < itm.size(); k++) {
        const xitm &it = itm[k];
        if (it.off || it.invis) continue;
        if (CheckCollisionRecs(it.rec, drawRec)) drawsprite(it.img, it.rec, WHITE);
        if (!CheckCollisionRecs(it.rec, pl.crec)) continue;
        if (it.art) {
            collectart(static_cast<int64_t>(k));
        } else if (it.dropT == 0) {
            collectinvn(static_cast<int64_t>(k));
        }
    }
    rem(3);
}

// stand-in until the chests land: drawn shut.
void drawchests() {
    for (size_t k = 0; k < lev().chst.size(); k++) {
        const xchst &c = lev().chst[k];
        if (CheckCollisionRecs(c.rec, drawRec)) drawshadowed(c.img, c.rec, 5, WHITE);
    }
}

// stand-in until the floor weapons land: nothing.
void drawfloorweapons() {}
// stand-in until the turrets land: nothing.
void drawturrets() {}
// stand-in until the gas clouds land: the friendly-shot pass draws them.
void drawgas() {}

// stand-in until the moving walls land: drawn where they stand.
void drawmovingwalls() {
    for (size_t k = 0; k < lev().walls.size(); k++) {
        const xtile &w = lev().walls[k];
        if (w.dirX != 0 || w.dirY != 0) drawmovingwalltile(w);
    }
}

// stand-in until the boss's drawing lands: nothing.
void drawboss() {}
// stand-in until the companions' drawing lands: nothing.
void drawbatty() {}
// stand-in until the chests land: no slot strip, so no slot under the cursor.
void drawchestslots() { inchestslot = false; }
