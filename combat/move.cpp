// Whether the hero may take a step, and the crates he pushes.
#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"

namespace {

// The offset of one step of `amount` in direc; no offset for an unknown one.
Vector2 offset(int64_t direc, float amount) {
    switch (direc) {
    case 1: return {0, -amount};
    case 2: return {amount, 0};
    case 3: return {0, amount};
    case 4: return {-amount, 0};
    default: return {0, 0};
    }
}

}  // namespace

bool checkplayermove(int64_t direc) {
    if (levels.empty()) return false;
    const Vector2 o = offset(direc, pl.spd + delta);
    // Through walls, but never out of the rooms. Only a copy of the centre
    // moves: the caller takes the step itself.
    if (intangibleT != 0) return checkV2inRooms({pl.cnt.x + o.x, pl.cnt.y + o.y});
    const Rectangle moved{pl.crec.x + o.x, pl.crec.y + o.y, pl.crec.width, pl.crec.height};
    if (!checkRecWalls(moved)) return false;
    const xcanmove prop = checkRecEtcSolid(moved);
    if (!prop.canmove) {
        if (levels[static_cast<size_t>(levNum)].etc[static_cast<size_t>(prop.num)].nm == "crate") pushcrate(prop.num, direc);
        return false;
    }
    if (bosson && CheckCollisionRecs(moved, boss.crec)) return false;
    return true;
}

void pushcrate(int64_t num, int64_t direc) {
    xtile &crate = levels[static_cast<size_t>(levNum)].etc[static_cast<size_t>(num)];
    const Vector2 o = offset(direc, 2 * pl.spd);
    const Rectangle ahead{crate.rec.x + o.x, crate.rec.y + o.y, crate.rec.width, crate.rec.height};
    if (!checkRecWallsChestsEtcSolid(ahead, num, 1)) return;
    crate.moveT = 2;
    pl.pushT = fps / 4;
    // Only the pushed axis is set; the world pass clears both when the
    // slide ends.
    switch (direc) {
    case 1: crate.dirY = -pl.spd; break;
    case 2: crate.dirX = pl.spd; break;
    case 3: crate.dirY = pl.spd; break;
    case 4: crate.dirX = -pl.spd; break;
    default: break;
    }
}
