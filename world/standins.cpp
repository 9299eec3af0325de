#include "combat/collision.h"
#include "combat/combat.h"
#include "combat/remove.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "world/passes.h"
#include "world/world.h"

std::vector<xfx> fx;
bool inchestslot;

namespace {

// A pushed crate slides while its moveT runs, by its own step without the
// frame time, and only while its way is clear.
void upcrateslide() {
    std::vector<xtile> &etc = levels[static_cast<size_t>(levNum)].etc;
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
    for (size_t k = 0; k < levels[static_cast<size_t>(levNum)].etc.size(); k++) {
        xtile &c = levels[static_cast<size_t>(levNum)].etc[k];
        if (c.nm != "crate" || !CheckCollisionRecs(c.rec, drawRec)) continue;
        if (c.hpT > 0) c.hpT--;
        if (c.hp >= 1) continue;
        // destroycrate may append loot and effects: no reference across it.
        destroycrate(static_cast<int64_t>(k));
        levels[static_cast<size_t>(levNum)].etc[k].off = true;
    }
}

// The floor items under the hero: an ordinary one is taken once its drop
// delay has run out; the taken ones leave the list, the others keep order.
void upflooritems() {
    std::vector<xitm> &itm = levels[static_cast<size_t>(levNum)].itm;
    for (xitm &it : itm)
        if (it.dropT > 0) it.dropT--;
    // collectinvn appends to no list, so the walk goes by index over a list
    // that keeps its length.
    for (size_t k = 0; k < itm.size(); k++) {
        const xitm &it = itm[k];
        if (it.off || it.invis) continue;
        if (!CheckCollisionRecs(it.rec, pl.crec)) continue;
        if (it.art) {
            collectart(static_cast<int64_t>(k));
        } else if (it.dropT == 0) {
            collectinvn(static_cast<int64_t>(k));
        }
    }
    rem(3);
}

}  // namespace

// stand-in until the world pass lands: nothing is drawn; the in-world logic
// the hero, the shots and the enemies rely on runs in the pass's order.
void drawcam() {
    if (pause_) return;
    if (levels.empty()) return;
    upcrateslide();
    upcratebreak();
    upflooritems();
    drawenemypass();
    if (!projEn.empty()) upprojEn();
    if (!projPL.empty()) upprojPL();
    rem(2);
    rem(4);
    rem(1);
}
