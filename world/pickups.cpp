// What lies on the floor to be taken: items (hidden ones found by perception,
// pulled in by the noodles), the chests with their slot strip, the weapons
// and the weapon crate.
#include <string>

#include "combat/collision.h"
#include "combat/remove.h"
#include "content/content.h"
#include "items/artrules.h"
#include "items/items.h"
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
xitm &item(size_t k) { return lev().itm[k]; }

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

void caption(Rectangle area, const std::string &txt) {
    if (!CheckCollisionPointRec(cursorV2cam, area)) return;
    toptx = txt;
    toptxT = fps;
}

void addsummon(Rectangle rec) {
    xfx f;
    f.nm = "summonitem";
    f.img = anm[108].rec;
    f.rec = {rec.x - b, rec.y - b, rec.width + b2, rec.height + b2};
    fx.push_back(f);
}

// Luck may add a crate item beside the one just found, where finddropside
// finds room.
void luckdrop(size_t k) {
    if (crateitm.empty()) return;
    const int64_t pick = rInt(0, static_cast<int64_t>(crateitm.size()));
    xitm extra = crateitm[static_cast<size_t>(pick)];
    const Vector2 c = item(k).cnt;
    extra.rec = {c.x - extra.rec.width / 2, c.y - extra.rec.height / 2, extra.rec.width, extra.rec.height};
    const Rectangle place = finddropside(extra.rec, 1);
    if (same(place, blankRec)) return;
    extra.rec = place;
    extra.cnt = makecnt(place);
    lev().itm.push_back(extra);
}

// Once every three seconds each hidden item the hero's perception reaches
// has a per-in-six chance to show itself.
void reveal(size_t k) {
    if (stats.per <= 1 || !CheckCollisionRecs(pl.perrec, item(k).rec) || frames % (3 * fps) != 0) return;
    const int64_t roll = roll6();
    if (stats.per < roll) return;
    item(k).invis = false;
    addsummon(item(k).rec);
    admsg("invisible loot revealed > perception", MAGENTA);
    if (stats.luk <= 1) return;
    const int64_t luck = roll6();
    if (stats.luk >= luck) luckdrop(k);
}

void steppin(xitm &it, size_t row) {
    const xanim &a = anm[row];
    if (frames % 2 != 0) return;
    it.img.x += a.W;
    if (it.img.x > a.X + a.W * a.frames) it.img.x = a.X;
}

bool clearat(Rectangle r) { return checkRecWalls(r) && checkRecSolid(r); }

// The noodles pull an item toward the hero a twelfth of a block a frame along
// its longer distance, each axis on its own so it slides along a wall. An item
// already on the hero's centre has no way to go and stays.
void pull(xitm &it) {
    const Vector2 c = makecnt(it.rec);
    const float dx = absdiff(c.x, pl.cnt.x), dy = absdiff(c.y, pl.cnt.y);
    if (dx == 0 && dy == 0) return;
    const float s = b / 12;
    float sx = s, sy = s;
    if (dx > dy) sy = s * dy / dx;
    else sx = s * dx / dy;
    if (c.x > pl.cnt.x) sx = -sx;
    if (c.y > pl.cnt.y) sy = -sy;
    Rectangle r = it.rec;
    r.x += sx;
    if (clearat(r)) it.rec.x = r.x;
    r = it.rec;
    r.y += sy;
    if (clearat(r)) it.rec.y = r.y;
    it.cnt = makecnt(it.rec);
}

void drawitem(size_t k) {
    if (item(k).invis) {
        // reveal may append the luck drop: no reference across it.
        reveal(k);
        return;
    }
    xitm &it = item(k);
    drawsprite(it.img, shrec(it.rec, 5), shcol());
    drawsprite(it.img, it.rec, WHITE);
    caption(it.rec, it.nm);
    if (it.dropT > 0) it.dropT--;
    if (it.nm == "map exit pin") steppin(it, 175);
    else if (it.nm == "map chest pin") steppin(it, 176);
    if (noodles) pull(it);
}

// ------------------------------------------------------------ floor weapons

void takeweapon(xweap &slot, size_t k) {
    const int64_t row = lev().weaps[k].weapListNum;
    // A fresh catalogue copy: a weapon raised in the camp and dropped comes
    // back at the catalogue's level.
    slot = weap[static_cast<size_t>(row)];
    PlaySound(audfx[119]);
    lev().weaps[k].off = true;
}

// With every slot full the second weapon goes down beside the hero, and the
// one on the floor comes into its place the next frame.
void swapweapon() {
    const int32_t gate = msgT;
    const bool held = !pl.wp2.nm.empty();
    dropweap(0, 1);
    if (held && !pl.wp2.nm.empty()) {
        // Refused, and the refusal is the newest line (the list's length
        // says nothing once it is full). Contact repeats every frame, so the
        // refusal is said at most once a second.
        if (gate != 0) msg.pop_back();
        else msgT = fps;
    }
}

void upweapon(size_t k) {
    xweap &w = lev().weaps[k];
    if (w.dropT > 0) w.dropT--;
    drawsprite(w.img, shrec(w.rec, 4), shcol());
    drawsprite(w.img, w.rec, WHITE);
    caption(w.rec, w.nm);
    if (debug) DrawRectangleLinesEx(w.rec, 2, MAGENTA);
    if (!CheckCollisionRecs(pl.crec, w.rec) || w.dropT != 0) return;
    if (w.weapListNum < 0 || w.weapListNum >= static_cast<int64_t>(weap.size())) return;
    if (pl.wp2.nm.empty()) {
        takeweapon(pl.wp2, k);
        return;
    }
    if (pl.wp1.nm.empty()) {
        takeweapon(pl.wp1, k);
        return;
    }
    for (size_t s = 0; s < pl.weaps.size(); s++) {
        if (!pl.weaps[s].nm.empty()) continue;
        takeweapon(pl.weaps[s], k);
        if (msgT == 0) {
            admsg("collected " + pl.weaps[s].nm, GREEN);
            msgT = fps;
        }
        return;
    }
    swapweapon();
}

void upweaponcrate() {
    xweapcrate &wc = lev().weapcrate;
    drawshadowed(wc.i.img, wc.i.rec, 5, WHITE);
    if (debug) {
        DrawRectangleLinesEx(wc.i.rec, 1, WHITE);
        DrawRectangleLinesEx(wc.i.crec, 2, MAGENTA);
    }
    if (!CheckCollisionRecs(pl.crec, wc.i.crec)) return;
    if (wc.weapnum < 0 || wc.weapnum >= static_cast<int64_t>(weap.size())) return;
    const Rectangle r = wc.i.rec;
    xfx f;
    f.nm = "weaponcrate";
    f.img = anm[181].rec;
    f.rec = {r.x - b2, r.y - b4, r.width + b4, r.height + b4};
    fx.push_back(f);
    xweap w = weap[static_cast<size_t>(wc.weapnum)];
    w.weapListNum = wc.weapnum;
    w.dropT = fps;
    const Vector2 c = makecnt(r);
    w.rec = {c.x - w.rec.width / 2, c.y - w.rec.height / 2, w.rec.width, w.rec.height};
    if (w.nm == "raspberry") w.rec = {w.rec.x - be, w.rec.y - be, w.rec.width + bq, w.rec.height + bq};
    PlaySound(audfx[118]);
    lev().weaps.push_back(w);
    wc.on = false;
}

// ----------------------------------------------------------- chest slots

void drawslots(size_t c) {
    const xchst &ch = lev().chst[c];
    const float z = xxl ? bq3 : be5;
    const float top = ch.crec.y + ch.crec.height + 4;
    const float width = static_cast<float>(ch.slots) * (2 + z);
    const float left = ch.cnt.x - width / 2;
    inchestslot = CheckCollisionPointRec(cursorV2cam, {left, top, width, z});
    for (int64_t k = 0; k < lev().chst[c].slots; k++) {
        const Rectangle sq{left + static_cast<float>(k) * (2 + z), top, z, z};
        const bool has = k < static_cast<int64_t>(lev().chst[c].itm.size());
        auto slot = [&]() -> xitm & { return lev().chst[c].itm[static_cast<size_t>(k)]; };
        if (CheckCollisionPointRec(cursorV2cam, sq)) {
            DrawRectangleRec(sq, Fade(ranCol(), 0.7f));
            if (has && !slot().nm.empty()) {
                toptx = slot().nm;
                toptxT = fps;
                if (inpL && !slot().off && clickT == 0) {
                    clickT = fps / 8;
                    collectfromchest(static_cast<int64_t>(c), k);
                }
            }
        } else {
            DrawRectangleRec(sq, Fade(BLACK, 0.7f));
        }
        DrawRectangleLinesEx(sq, 1, WHITE);
        if (has && !slot().nm.empty()) drawsprite(slot().img, sq, WHITE);
    }
}

void uplid(size_t c) {
    xchst &ch = lev().chst[c];
    const xanim &a = anm[4];
    if (!ch.opn) {
        inchestslot = false;
        if (ch.aud) {
            PlaySound(audfx[5]);
            ch.aud = false;
        }
        if (onperiod(6) && ch.img.x > a.X) ch.img.x -= a.W;
        return;
    }
    if (!ch.aud) {
        PlaySound(audfx[3]);
        ch.aud = true;
    }
    if (ch.img.x < a.X + a.W * a.frames) {
        if (onperiod(6)) ch.img.x += a.W;
        return;
    }
    drawslots(c);
}

}  // namespace

void drawflooritems() {
    for (size_t k = 0; k < lev().itm.size(); k++) {
        if (item(k).off || !CheckCollisionRecs(item(k).rec, drawRec)) continue;
        drawitem(k);
        if (debug && k < lev().itm.size()) DrawRectangleLinesEx(item(k).rec, 1, YELLOW);
    }
    // Pick-up looks at the whole level. A record a pick-up left blank has no
    // name and is passed over.
    for (size_t k = 0; k < lev().itm.size(); k++) {
        const xitm &it = item(k);
        if (it.off || it.invis || it.nm.empty() || !CheckCollisionRecs(it.rec, pl.crec)) continue;
        if (it.art) collectart(static_cast<int64_t>(k));
        else if (it.dropT == 0) collectinvn(static_cast<int64_t>(k));
    }
    rem(3);
}

void drawchests() {
    for (size_t c = 0; c < lev().chst.size(); c++) {
        xchst &ch = lev().chst[c];
        if (!CheckCollisionRecs(ch.rec, drawRec)) continue;
        drawshadowed(ch.img, ch.rec, 5, WHITE);
        // Every chest in view says whether the hero is at it: the last one wins.
        if (CheckCollisionRecs(pl.carec, ch.crec)) {
            if (!ch.opn) {
                ch.opn = true;
                if (msgT == 0) {
                    admsg("@end level items goto base", MAGENTA);
                    msgT = fps;
                }
            }
            inchest = true;
        } else {
            ch.opn = false;
            inchest = false;
        }
        caption(ch.rec, "chest");
        if (debug) DrawRectangleLinesEx(ch.crec, 1, YELLOW);
    }
}

void drawfloorweapons() {
    for (size_t k = 0; k < lev().weaps.size(); k++)
        if (!lev().weaps[k].off) upweapon(k);
    // A weapon taken is gone: left in the list it would still count as lying
    // there, and keep a weapon dropped later out of its place.
    std::erase_if(lev().weaps, [](const xweap &w) { return w.off; });
    if (lev().weapcrate.on) upweaponcrate();
}

void drawchestslots() {
    for (size_t c = 0; c < lev().chst.size(); c++) uplid(c);
}
