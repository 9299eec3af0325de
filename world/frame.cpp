// The world pass: each unpaused frame draws the level under the world camera
// in a fixed order of layers, and runs the in-world logic that lives inside
// those layers. Everything is cut from the atlas, so the batch stays whole.
#include <string>

#include "combat/combat.h"
#include "content/hero.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "combat/remove.h"
#include "world/draw.h"
#include "world/frame.h"
#include "world/passes.h"
#include "world/world.h"

// Every effect of the level, and whether the cursor is over an open chest's
// slot strip: read by the world pass and by the screens.
std::vector<xfx> fx;
bool inchestslot;
bool inchest;

namespace {

x1scr &lev() { return levels[static_cast<size_t>(levNum)]; }

Color tiletint(const xtile &t, float fade) { return Fade(psychedelicsT >= 1 ? t.col2 : t.color, fade); }

// The black under a tile is the opaque tile itself drawn in black: a shape
// would leave the atlas and break the batch at every tile.
void drawwalltile(const xtile &w) {
    drawsprite(walltile, w.rec, BLACK);
    drawsprite(walltile, w.rec, tiletint(w, w.fade));
    const Rectangle shimmer = blrec(w.rec, 0.2f);
    drawsprite(walltile, shimmer, tiletint(w, 0.3f));
}

}  // namespace

void drawfloors() {
    for (size_t k = 0; k < lev().floors.size(); k++) {
        const xtile &f = lev().floors[k];
        if (!CheckCollisionRecs(f.rec, drawRec)) continue;
        drawsprite(floortile, f.rec, BLACK);
        drawsprite(floortile, f.rec, tiletint(f, f.fade));
    }
}

void drawdecals() {
    for (size_t k = 0; k < lev().bgi.size(); k++) {
        const xbgi &d = lev().bgi[k];
        if (CheckCollisionRecs(d.rec, drawRec)) drawshadowed(d.img, d.rec, 12, DARKGRAY);
    }
    for (size_t k = 0; k < lev().bgi2.size(); k++) {
        const xbgi &d = lev().bgi2[k];
        if (CheckCollisionRecs(d.rec, drawRec)) drawturnedshadowed(d.img, d.rec, d.ro, 12, Fade(DARKGRAY, 0.7f));
    }
}

void drawflowers() {
    for (size_t k = 0; k < lev().flowers.size(); k++) {
        const xbgi &f = lev().flowers[k];
        if (CheckCollisionRecs(f.rec, drawRec)) drawshadowed(f.img, f.rec, 5, Fade(WHITE, 0.7f));
    }
}

void drawstaticwalls() {
    for (size_t k = 0; k < lev().walls.size(); k++) {
        const xtile &w = lev().walls[k];
        if (w.dirX != 0 || w.dirY != 0) continue;
        if (CheckCollisionRecs(w.rec, drawRec)) drawwalltile(w);
    }
}

void drawdevoverlay() {
    const x1scr &l = lev();
    for (size_t k = 0; k < l.recs.size(); k++) {
        const Rectangle r = l.recs[k];
        DrawRectangleRec(r, Fade(GREEN, 0.1f));
        DrawRectangleLinesEx(r, 4, Fade(GREEN, 0.5f));
        const int x = static_cast<int>(r.x) + 8, y = static_cast<int>(r.y) + 8;
        const int64_t num = k < l.inf.size() ? l.inf[k].num : 0;
        const int64_t conec = k < l.dbg.size() ? l.dbg[k].conecRoom : 0;
        const int64_t side = k < l.dbg.size() ? l.dbg[k].side : 0;
        DrawText(("num " + std::to_string(num)).c_str(), x, y, tx2, BLACK);
        DrawText(("conec " + std::to_string(conec)).c_str(), x, y + tx2, tx2, BLACK);
        DrawText(("side " + std::to_string(side)).c_str(), x, y + 2 * tx2, tx2, BLACK);
        if (k < l.inf.size()) DrawCircleV(l.inf[k].cnt, 4, RED);
    }
    for (size_t k = 0; k < l.doors.size(); k++) {
        const Rectangle d = l.doors[k];
        DrawRectangleLinesEx(d, 4, Fade(RED, 0.5f));
        const std::string n = std::to_string(k < l.doornums.size() ? l.doornums[k] : 0);
        DrawText(n.c_str(), static_cast<int>(d.x) + 6, static_cast<int>(d.y) + 10, tx2, BLACK);
        DrawText(n.c_str(), static_cast<int>(d.x) + 8, static_cast<int>(d.y) + 8, tx2, WHITE);
    }
    DrawRectangleLinesEx(screenBordRec, 2, ORANGE);
    DrawRectangleLinesEx(inRec, 2, WHITE);
    DrawRectangleLinesEx(drawRec, 2, MAGENTA);
}

void drawcam() {
    if (pause_) return;
    if (levels.empty()) return;
    drawfloors();
    drawdecals();
    drawflowers();
    if (!fx.empty()) drawgroundfx();
    // The stairs may build the next level: nothing more of this frame.
    if (drawprops1()) return;
    drawstaticwalls();
    if (!projEn.empty()) drawgroundshots();
    if (!pl.gameover && foundsameart("lightbulb").found) drawlightbulb();
    drawprops2();
    drawcrateshadows();
    drawcrates();
    if (rollo) drawrollo();
    if (!lev().itm.empty()) drawflooritems();
    if (!lev().chst.empty()) drawchests();
    if (!lev().weaps.empty() || lev().weapcrate.on) drawfloorweapons();
    if (!lev().enm.empty()) drawenemypass();
    drawlightning();
    drawenemyshots();
    drawfriendlyshots();
    drawturrets();
    if (!projPL.empty()) drawgas();
    drawmovingwalls();
    if (!fx.empty()) drawupperfx();
    if (debug && !bosson) drawdevoverlay();
    if (bosson) drawboss();
    if (!pl.gameover) drawhero();
    if (batty) drawbatty();
    if (!lev().chst.empty()) drawchestslots();
}
