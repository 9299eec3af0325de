// The camp's living details: the mushroom patch, the weapon stand, the unlock
// and upgrade effects, the floating notices, the mouse, the pigeon and the pets.
#include "camp/life.h"

#include <string>
#include <vector>

#include "camp/camp.h"
#include "combat/remove.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

// Frames left of the "new weapon" notice; drawnotices counts it down.
int32_t weapchangedT;
int32_t loadedT;
// Set to 600 by a harvest. While it is nonzero, walking into the unripe patch gives no message.
int64_t mushPause;
Color mushCol;
// True until the weapon stand is used in this run.
bool weapstandon = true;
// The weapon icon's rotation in degrees; it grows by 4 every frame the stand is drawn.
float weapstandro;
// Two pairs of parallel lists: entry k of a recs list is where effect k is drawn, and entry k of
// the matching imgrecs list is its current atlas frame.
std::vector<Rectangle> campfxrecs;
std::vector<Rectangle> campfximgrecs;
std::vector<Rectangle> campfxrecs2;
std::vector<Rectangle> campfximgrecs2;

namespace {

void drawsprite(Rectangle src, Rectangle dest, Color tint) { DrawTexturePro(imgs, src, dest, {0, 0}, 0, tint); }

// The shadow copy goes n left and n down in the shadow colour, and the tinted sprite goes on top.
void drawshadowed(Rectangle src, Rectangle dest, float n, Color tint) {
    drawsprite(src, shrec(dest, n), shcol());
    drawsprite(src, dest, tint);
}

// The fields are compared with exact equality, floats included.
bool same(Rectangle a, Rectangle b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }
bool same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// One effect list pair: draws every entry, steps it every third frame and
// removes at most one finished entry, the last found.
void upfxpair(std::vector<Rectangle> &recs, std::vector<Rectangle> &imgrecs, const xanim &strip) {
    // The list size means that no entry has finished.
    size_t done = recs.size();
    for (size_t k = 0; k < recs.size() && k < imgrecs.size(); k++) {
        const Rectangle D = recs[k];
        drawshadowed(imgrecs[k], D, 30, WHITE);
        const Rectangle g1 = brec(D, 7);
        const float a1 = rF32(0.3f, 0.5f);
        drawsprite(imgrecs[k], g1, Fade(WHITE, a1));
        const Rectangle g2 = brec(D, 12);
        const float a2 = rF32(0.1f, 0.3f);
        drawsprite(imgrecs[k], g2, Fade(WHITE, a2));
        if (frames % 3 == 0) {
            // On every third frame each entry moves one frame width along its strip. Once x is no
            // longer below strip.X + W * frames, the entry is marked finished; it is still drawn
            // this frame and removed after the loop.
            if (imgrecs[k].x < strip.X + strip.W * strip.frames) {
                imgrecs[k].x += strip.W;
            } else {
                done = k;
            }
        }
    }
    // Removing after the loop keeps the indexes valid while iterating. The guard on imgrecs keeps
    // an uneven pair from erasing out of range.
    if (done < recs.size()) {
        recs.erase(recs.begin() + static_cast<std::ptrdiff_t>(done));
        if (done < imgrecs.size()) imgrecs.erase(imgrecs.begin() + static_cast<std::ptrdiff_t>(done));
    }
}

// Draws nothing once the timer has run out. Otherwise the text is centred on cnt.x, lowered by the
// figure's height, drawn in a faint random colour, and the timer loses one frame.
void notice(int32_t &T, const std::string &txt) {
    if (T <= 0) return;
    const int w = MeasureText(txt.c_str(), tx5);
    const int x = static_cast<int>(cnt.x) - w / 2;
    const int y = static_cast<int>(cnt.y) - tx5 / 8 + static_cast<int>(pl.rec.height);
    DrawText(txt.c_str(), x, y, tx5, Fade(ranCol(), 0.2f));
    T--;
}

// The stacks go into the store's empty slots, or onto the first stack of their
// kind; the store is only changed when every stack finds a place.
bool placeinstore(const std::vector<xitm> &stacks) {
    // Works on a copy, so a store that fills partway through never reaches storeItm.
    std::vector<xitm> store = storeItm;
    for (const xitm &s : stacks) {
        bool placed = false;
        for (xitm &slot : store) {
            // An empty slot is preferred; a stack only merges into one of its kind once no empty
            // slot is left.
            if (slot.nm.empty()) {
                slot = s;
                placed = true;
                break;
            }
        }
        for (size_t k = 0; !placed && k < store.size(); k++) {
            if (store[k].nm == s.nm) {
                store[k].numof += s.numof;
                placed = true;
            }
        }
        // Returning here leaves storeItm exactly as it was.
        if (!placed) return false;
    }
    storeItm = store;
    return true;
}

}  // namespace

// captionweapstand uses this to pick a weapon that differs from the held one in at least one
// field.
bool sameweap(const xweap &a, const xweap &b) {
    return same(a.cnt, b.cnt) && same(a.crec, b.crec) && same(a.rec, b.rec) && same(a.img, b.img) &&
           same(a.carec, b.carec) && same(a.rec2, b.rec2) && same(a.rec3, b.rec3) && same(a.col, b.col) &&
           a.T == b.T && a.moveT == b.moveT && a.collisT == b.collisT && a.dropT == b.dropT && a.off == b.off &&
           a.lr == b.lr && a.direc == b.direc && a.onoff == b.onoff && a.below == b.below &&
           a.lightning == b.lightning && a.firework == b.firework && a.turret == b.turret && a.bomb == b.bomb &&
           a.potion == b.potion && a.xp == b.xp && a.ringoffire == b.ringoffire &&
           a.sludgegeyser == b.sludgegeyser && a.nm == b.nm && a.des == b.des && a.des2 == b.des2 &&
           a.des3 == b.des3 && a.des4 == b.des4 && a.des5 == b.des5 && a.des6 == b.des6 && a.des7 == b.des7 &&
           a.spd == b.spd && a.dirX == b.dirX && a.dirY == b.dirY && a.ro == b.ro && a.fd == b.fd &&
           a.rospd == b.rospd && a.WOrig == b.WOrig && a.angl1 == b.angl1 && a.angl2 == b.angl2 &&
           a.dmg == b.dmg && a.origDMG == b.origDMG && a.num == b.num && a.bounce == b.bounce &&
           a.weapListNum == b.weapListNum && a.level == b.level && a.spec1 == b.spec1 && a.spec2 == b.spec2;
}

void resetcamplife() {
    weapchangedT = loadedT = 0;
    mushPause = 0;
    mushCol = Color{};
    // The stand is available again on a fresh program.
    weapstandon = true;
    weapstandro = 0;
    campfxrecs.clear();
    campfximgrecs.clear();
    campfxrecs2.clear();
    campfximgrecs2.clear();
}

void drawripepatch(size_t i) {
    // A new tint is picked every tenth frame and kept in mushCol between picks.
    if (frames % 10 == 0) mushCol = ranCol();
    drawsprite(base.img[i], base.rec[i], mushCol);
}

// The bar holds mushroomTimerMax squares of side b / 3 centred under the patch, with mushroomTimer
// of them filled from the left. With max 5, timer 2 and b = 48: s = 16, width 80, and two purple
// squares from cx − 40, on a black backing 2 px larger on each side.
void drawgrowthbar(size_t i) {
    const float s = b / 3;
    const float width = static_cast<float>(mushroomTimerMax) * s;
    const float cx = makecnt(base.rec[i]).x;
    const float y = base.rec[i].y + base.rec[i].height + 12;
    DrawRectangleRec({cx - width / 2 - 2, y - 2, width + 4, s + 4}, Fade(BLACK, 0.9f));
    for (int64_t k = 0; k < mushroomTimer; k++)
        DrawRectangleRec({cx - width / 2 + static_cast<float>(k) * s, y, s, s}, DARKPURPLE);
}

void harvest(size_t i) {
    // Only a full timer harvests. A locked store room only writes its message when no top text is
    // showing.
    if (mushroomTimer == mushroomTimerMax) {
        if (!storeunlocked) {
            if (toptxT == 0) {
                toptx = "store room is locked";
                toptxT = 2 * fps;
            }
            return;
        }
        std::vector<xitm> stacks;
        // The patch gives one stack per level plus one, each ten units of a catalogue row chosen
        // by rInt(1, 7) above row 104.
        for (int64_t k = 0; k < base.lev[i] + 1; k++) {
            const int64_t r = rInt(1, 7);
            xitm s = itmlist[static_cast<size_t>(104 + r)];
            s.numof = 10;
            stacks.push_back(s);
        }
        // A full store room keeps the patch ripe rather than losing the crop.
        if (!placeinstore(stacks)) {
            PlaySound(audfx[43]);
            toptx = "store room is full > make room for the mushrooms";
            toptxT = 2 * fps;
            return;
        }
        PlaySound(audfx[65]);
        toptx = "mushrooms placed in store room";
        toptxT = 2 * fps;
        // The pause starts and the growth restarts only after the crop is placed.
        mushPause = 600;
        mushroomTimer = 0;
        return;
    }
    // An unripe patch only complains while mushPause is zero, so a harvest is followed by silence.
    if (mushPause == 0) {
        PlaySound(audfx[43]);
        toptx = "go back to the dungeons > mushrooms not ready";
        toptxT = 2 * fps;
    }
}

void drawweapstand(size_t i) {
    const Rectangle R = base.rec[i];
    drawsprite(base.img[i], R, BLACK);
    // A stand that is available fades in white; a used one blinks random red. base.fd rises 0.02 a
    // frame until it reaches 1.
    drawsprite(base.img[i], R, Fade(weapstandon ? WHITE : ranRed(), fadeblinkF2));
    if (base.fd[i] < 1) base.fd[i] += 0.02f;
    const float side = bq + b;
    const Vector2 c = makecnt(R);
    const Rectangle w{c.x, c.y + b / 2, side, side};
    // The origin at the icon's middle makes it spin about (c.x, c.y + b / 2), so w's corner is the
    // pivot and not its top-left.
    const Vector2 origin{side / 2, side / 2};
    DrawTexturePro(imgs, pl.wp1.img, shrec(w, 5), origin, weapstandro, shcol());
    DrawTexturePro(imgs, pl.wp1.img, w, origin, weapstandro, WHITE);
    weapstandro += 4;
}

void captionweapstand(size_t i) {
    if (!weapstandon) {
        toptx = "unavailable till next run";
        return;
    }
    // The caption shows on hover, but only a click changes anything.
    toptx = base.nm[i] + " > 1 random weapon change per run";
    if (!inpL) return;
    const int64_t r = rInt(1, 6);
    PlaySound(audfx[static_cast<size_t>(123 + r)]);
    weapchangedT = 2 * fps;
    bool another = false;
    // another is true if any weapon differs from the held one. Without it, the do-while below
    // would never end when every entry equals pl.wp1.
    for (const xweap &w : weap) another = another || !sameweap(w, pl.wp1);
    if (another) {
        size_t k = 0;
        do {
            k = static_cast<size_t>(rInt(0, static_cast<int64_t>(weap.size())));
        } while (sameweap(weap[k], pl.wp1));
        pl.wp1 = weap[k];
    }
    // The stand is used up even when no other weapon existed. The upgrade effect starts on the
    // stand from anm[200]'s first frame.
    weapstandon = false;
    campfxrecs2.push_back(base.rec[i]);
    campfximgrecs2.push_back(anm[200].rec);
}

void upcampfx() {
    // Unlock effects run on strip 199 and upgrade effects on strip 200.
    upfxpair(campfxrecs, campfximgrecs, anm[199]);
    upfxpair(campfxrecs2, campfximgrecs2, anm[200]);
}

void drawnotices() {
    notice(loadedT, "loaded");
    notice(notenoughscrapT, "not enough scrap");
    notice(weapchangedT, pl.wp1.nm + " > new weapon");
}

void upcampmouse() {
    xenm &m = base.mouse;
    // While exiting, the mouse is hidden but still moves.
    if (!exiting) drawshadowed(m.img, m.rec, 2, WHITE);
    // A blocked step costs the mouse this frame's move and gives it a new random direction within
    // ±spd on each axis.
    if (checkmovemouse()) {
        m.rec.x += m.dirX;
        m.rec.y += m.dirY;
    } else {
        m.dirX = rF32(-m.spd, m.spd);
        m.dirY = rF32(-m.spd, m.spd);
    }
    if (frames % 4 == 0) stepForward(m.img.x, m.onoff ? anm[183] : anm[182]);
    // The dominant axis picks the sprite row: horizontal gives 0 for left and 16 for right,
    // otherwise 48 for up and 32 for down. Ties count as vertical.
    if (getabs(m.dirX) > getabs(m.dirY)) {
        m.img.y = m.dirX < 0 ? 0 : 16;
    } else {
        m.img.y = m.dirY < 0 ? 48 : 32;
    }
}

void drawpigeon() {
    xtile &p = base.pigeon;
    if (base.pigeonT > 0) {
        // The count-down flips the pigeon's presence when it reaches 2, before it is decremented,
        // so one count-down either sends the pigeon away or brings it back.
        if (base.pigeonT == 2) base.pigeonoff = !base.pigeonoff;
        base.pigeonT--;
    }
    if (base.pigeonoff) return;
    drawshadowed(p.img, p.rec, 20, WHITE);
    if (frames % 4 == 0) {
        if (p.dirX < 0) {
            stepBackward(p.img.x, anm[74]);
        } else {
            const float before = p.img.x;
            stepForward(p.img.x, anm[73]);
            // When the forward strip wraps around, x becomes smaller, and a new count-down of fps
            // × rI32(5, 11) frames is set.
            if (p.img.x < before) base.pigeonT = fps * rI32(5, 11);
        }
    }
    p.rec.x += p.dirX;
    const float L = baseBordRec.x, W = baseBordRec.width, T = baseBordRec.y, H = baseBordRec.height;
    // Past the right border by its width, the pigeon turns back, takes a new height in the
    // border's upper half and hides.
    if (p.rec.x > L + W + p.rec.width) {
        p.dirX = -p.dirX;
        p.rec.y = rF32(T + b / 4, T + H / 2);
        base.pigeonoff = true;
    }
    // Past the left border by two widths, it is pointed right, hidden, and given a count-down to
    // flip back.
    if (p.rec.x < L - 2 * p.rec.width) {
        p.dirX = getabs(p.dirX);
        p.rec.y = rF32(T + b / 4, T + H / 2);
        base.pigeonoff = true;
        base.pigeonT = fps * rI32(5, 11);
    }
}

void drawrollocamp() {
    if (!rollo) return;
    xenm &c = rollocomp;
    const Rectangle r{c.rec.x - 4, c.rec.y - 4, c.rec.width + 8, c.rec.height + 8};
    drawsprite(c.img, shrec(r, 5), shcol());
    Rectangle t = r;
    const float fades[] = {0.2f, 0.15f, 0.1f, 0.05f};
    for (float a : fades) {
        const float w = t.width, h = t.height;
        // Each trail copy shrinks by an eighth about its own centre and shifts back by twice the
        // pet's direction. A 40 px copy becomes 35, then 30.6, and so on, at fades from 0.2 down
        // to 0.05, before the main sprite covers them.
        t = {t.x - 2 * c.dirX + w / 16, t.y - 2 * c.dirY + h / 16, w - w / 8, h - h / 8};
        drawsprite(c.img, t, Fade(WHITE, a));
    }
    drawsprite(c.img, r, WHITE);
    // The animation steps on every other frame, backward on strip 154 when lr is set and forward
    // on strip 153 otherwise.
    if (frames % 2 == 0) {
        if (c.lr) {
            stepBackward(c.img.x, anm[154]);
        } else {
            stepForward(c.img.x, anm[153]);
        }
    }
}

void drawbattycamp() {
    if (!batty) return;
    xenm &c = batcomp;
    // The pet is drawn 7 px larger on every side, with a 20 px shadow.
    const Rectangle r{c.rec.x - 7, c.rec.y - 7, c.rec.width + 14, c.rec.height + 14};
    drawshadowed(c.img, r, 20, WHITE);
    if (frames % 2 == 0) {
        if (c.lr) {
            stepBackward(c.img.x, anm[142]);
        } else {
            stepForward(c.img.x, anm[141]);
        }
    }
}
