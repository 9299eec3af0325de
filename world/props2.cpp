// The props that lie over the walls' layer: the bear traps and landmines the
// hero's artifacts lay, and the teleporter pad that takes him home. Only props
// in view act, so a trap sprung out of view finishes once it is seen.
#include "content/hero.h"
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
#include "world/world.h"

int32_t teleportPauseT = fps * 2;
bool teleporting;

namespace {

xtile &prop(size_t k) { return levels[static_cast<size_t>(levNum)].etc[k]; }

void caption(Rectangle area, const char *txt) {
    if (!CheckCollisionPointRec(cursorV2cam, area)) return;
    toptx = txt;
    toptxT = fps;
}

void upbeartrap(xtile &t) {
    drawshadowed(t.img, t.rec, 3, WHITE);
    if (t.onoff) {
        const xanim &a = anm[86];
        // The last cell is shown for a frame before the trap goes.
        if (t.img.x < a.X + a.W * a.frames) {
            if (onperiod(4)) t.img.x += a.W;
        } else {
            t.off = true;
        }
    }
    caption(t.crec, "bear trap");
}

void uplandmine(xtile &t) {
    drawshadowed(t.img, t.rec, 3, WHITE);
    caption(t.crec, "landmine");
    if (onperiod(10)) t.onoff = !t.onoff;
    if (!t.onoff) return;
    DrawCircleV({t.cnt.x, t.cnt.y - 2}, 1, RED);
    // A whole-pixel centre keeps the glow from swimming as the camera moves.
    DrawCircleGradient(static_cast<int>(t.cnt.x), static_cast<int>(t.cnt.y - 2), 8, Color{139, 0, 0, 255}, BLANK);
}

// One crystal of backpack slot s goes: a last one empties the slot.
void usecrystal(size_t s) {
    xitm &c = pl.invn[s];
    if (c.numof < 2) c = xitm{};
    else c.numof--;
}

// Each slot holding crystals counts the pad down once, so two stacks count
// twice as fast: the pad has always worked that way.
void countpad(const xtile &t, size_t s) {
    teleporting = true;
    const char *digit = stairsdigit(teleportPauseT);
    if (digit) {
        const int x = static_cast<int>(t.crec.x + t.crec.width / 2) - tx / 4;
        DrawText(digit, x - 2, static_cast<int>(t.crec.y) + 2, tx2, BLACK);
        DrawText(digit, x, static_cast<int>(t.crec.y), tx2, YELLOW);
    }
    teleportPauseT--;
    if (teleportPauseT != 0) return;
    PlaySound(audfx[45]);
    if (teleportT != 0) return;
    teleportT = fps / 2;
    telBase = true;
    admsg("bye bye", MAGENTA);
    usecrystal(s);
}

void upteleporter(xtile &t) {
    drawshadowed(t.img, t.rec, 12, WHITE);
    stepfwd(t.img.x, 88, 4);
    caption(t.crec, "teleporter");
    if (!CheckCollisionRecs(pl.crec, t.crec)) {
        teleportPauseT = fps * 2;
        teleporting = false;
        return;
    }
    bool held = false;
    for (size_t s = 0; s < pl.invn.size(); s++) {
        if (pl.invn[s].nm != "teleporter crystal") continue;
        held = true;
        countpad(t, s);
    }
    if (!held && !teleporting && msgT == 0) {
        admsg("no teleporter crystal", RED);
        msgT = fps;
    }
}

void drawoutline(const xtile &t) {
    DrawRectangleLinesEx(t.rec, 2, ORANGE);
    DrawRectangleLinesEx(t.crec, 2, MAGENTA);
    DrawText(t.nm.c_str(), static_cast<int>(t.rec.x + 1), static_cast<int>(t.rec.y + 3), tx, BLACK);
    DrawText(t.nm.c_str(), static_cast<int>(t.rec.x + 2), static_cast<int>(t.rec.y + 2), tx, WHITE);
    DrawCircleV(t.cnt, 4, RED);
    if (t.rec2.width > 0) DrawRectangleLinesEx(t.rec2, 2, WHITE);
}

}  // namespace

void drawprops2() {
    // Nothing here appends to or compacts the props, so the reference to the
    // prop of the turn stays good for that turn.
    for (size_t k = 0; k < levels[static_cast<size_t>(levNum)].etc.size(); k++) {
        xtile &t = prop(k);
        if (t.off || !CheckCollisionRecs(t.rec, drawRec)) continue;
        if (t.nm == "beartrap") upbeartrap(t);
        else if (t.nm == "landmine") uplandmine(t);
        else if (t.nm == "teleporter") upteleporter(t);
        else continue;
        if (debug) drawoutline(t);
    }
}
