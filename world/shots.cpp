// Shots in the world: the ground layer of enemy shots (mines, slime, flames),
// the enemy shots, the chain lightning and the friendly shots. The movers do
// the flying and hitting; here they are drawn, animated, and a few kinds act
// on the hero by touch.
#include <cmath>
#include <string>

#include "combat/combat.h"
#include "combat/remove.h"
#include "content/hero.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/draw.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

// A tint's alpha scaled by a factor.
Color scaled(Color c, float f) { return Fade(c, static_cast<float>(c.a) / 255.0f * f); }
// A tint at a random fade p to q, drawn anew.
Color flicker(Color c, float p, float q) {
    // The factor is drawn anew on each call, so a flickering shot changes strength every frame; a
    // full-alpha tint with p 0.4 and q 0.7 gets a fade between 0.4 and 0.7.
    const float f = rF32(p, q);
    return scaled(c, f);
}

void drawshot(const xweap &s, float d, Color tint) { drawturnedshadowed(s.img, s.rec, s.ro, d, tint); }

void drawlandmineshot(size_t i) {
    xweap &m = projEn[i];
    // The warning light blinks, toggling whenever onperiod(10) holds.
    if (onperiod(10)) m.onoff = !m.onoff;
    drawshot(m, 5, WHITE);
    if (m.onoff) {
        DrawCircleV({m.cnt.x, m.cnt.y - 2}, 1, RED);
        DrawCircleGradient(static_cast<int>(m.cnt.x), static_cast<int>(m.cnt.y - 2), 8, Color{139, 0, 0, 255},
                           BLANK);
    }
    // On touch: an explosion at the hero, 1 damage without the hpT check the traps use, and three
    // seconds of burning only if he is not already burning; the message appears only while msgT is
    // 0.
    if (!CheckCollisionRecs(pl.crec, m.crec)) return;
    makelandmineexplod(pl.cnt, b5);
    hitPL(1);
    if (pl.burnT == 0) {
        pl.burnT = 3 * fps;
        if (msgT == 0) admsg("burning...", ORANGE);
    }
    // A mine goes off once only.
    projEn[i].off = true;
}

void slime(size_t i) {
    xweap &s = projEn[i];
    const Color g = ranGreen();
    drawshot(s, 3, scaled(g, s.fd));
    // From an fd of 1 the slime lasts about 334 frames before it is marked off.
    s.fd -= 0.003f;
    if (s.fd <= 0) s.off = true;
    // The whole body rectangle counts here, and poison is set, not added, only once the last dose
    // has run out.
    if (CheckCollisionRecs(pl.rec, s.rec) && pl.poisonT == 0) pl.poisonT = 3 * fps;
}

void groundflame(size_t i, bool devil) {
    xweap &s = projEn[i];
    if (devil) {
        const Color c = ranOrange();
        drawshot(s, 3, scaled(c, s.fd));
        const Color j = flicker(c, 0.5f, 0.25f);
        drawjitter(s.img, s.rec, s.ro, 3, j);
        // From an fd of 1 a devil flame lasts 200 frames and the other kind, fading 0.01 a frame,
        // 100.
        s.fd -= 0.005f;
        stepfwd(s.img.x, 169, 4);
    } else {
        drawshot(s, 4, scaled(s.col, s.fd));
        stepfwd(s.img.x, 62, 4);
        s.fd -= 0.01f;
    }
    if (s.fd <= 0) s.off = true;
}

// The same shot the mover may have appended behind: always by index.
void enemyshot(size_t i) {
    xweap &s = projEn[i];
    const std::string &nm = s.nm;
    if (nm == "bushProj") {
        drawshot(s, 12, WHITE);
        // These shots turn by their own rospd each frame; the others that turn use a fixed 4.
        s.ro += s.rospd;
        stepfwd(s.img.x, 173, 3);
    } else if (nm == "birdProj") {
        drawshot(s, 12, WHITE);
        s.ro += s.rospd;
    } else if (nm == "greenpigProj") {
        drawshot(s, 12, WHITE);
        stepfwd(s.img.x, 132, 3);
        // The poison adds three seconds and is given only while poisonT is 0.
        if (CheckCollisionRecs(pl.crec, s.crec) && pl.poisonT == 0) {
            admsg("poisoned...", GREEN);
            pl.poisonT += 3 * fps;
        }
    } else if (nm == "rolloProj") {
        drawshot(s, 12, flicker(WHITE, 0.2f, 0.5f));
        drawjitter(s.img, s.rec, s.ro, 7, flicker(WHITE, 0.05f, 0.2f));
        stepfwd(s.img.x, 155, 2);
        s.ro += 4;
    } else if (nm == "mushbossProj") {
        drawshot(s, 12, flicker(WHITE, 0.4f, 0.7f));
        stepfwd(s.img.x, 152, 2);
    } else if (nm == "battyProj") {
        const Color c = ranCol();
        drawshot(s, 3, c);
        drawjitter(s.img, s.rec, s.ro, 12, flicker(c, 0.05f, 0.2f));
        stepfwd(s.img.x, 147, 2);
    } else if (nm == "zomboProj") {
        drawshot(s, 12, flicker(WHITE, 0.2f, 0.5f));
        drawjitter(s.img, s.rec, s.ro, 4, flicker(WHITE, 0.05f, 0.2f));
        // Each time onperiod(3) holds, the shot grows by 4 on every side and its hit box is
        // rebuilt as the middle half: a 32-square shot at (100,100) becomes 40 square at (96,96)
        // with a 20-square crec at (106,106).
        if (onperiod(3)) {
            stepfwd(s.img.x, 140, 1);
            s.rec = {s.rec.x - 4, s.rec.y - 4, s.rec.width + 8, s.rec.height + 8};
            s.crec = {s.rec.x + s.rec.width / 4, s.rec.y + s.rec.height / 4, s.rec.width / 2, s.rec.height / 2};
        }
        s.ro += 4;
    } else if (nm == "pigProj") {
        drawshot(s, 12, flicker(WHITE, 0.4f, 0.7f));
        stepfwd(s.img.x, 135, 3);
    } else if (nm == "spacemanProj") {
        drawshot(s, 12, flicker(WHITE, 0.4f, 0.7f));
        drawjitter(s.img, s.rec, s.ro, 4, flicker(WHITE, 0.1f, 0.3f));
        stepfwd(s.img.x, 131, 3);
        s.ro += 4;
    } else if (nm == "spinnaProj") {
        drawshadowed(s.img, s.rec, 12, flicker(WHITE, 0.4f, 0.7f));
        const Rectangle r1 = brec(s.rec, 12);
        // Two fainter copies drawn at wider rectangles give the shot a halo.
        drawsprite(s.img, r1, flicker(WHITE, 0.1f, 0.3f));
        const Rectangle r2 = brec(s.rec, 24);
        drawsprite(s.img, r2, flicker(WHITE, 0.1f, 0.3f));
        stepfwd(s.img.x, 123, 1);
    } else if (nm == "mrfrisbeeProj") {
        drawshot(s, 12, ranYellow());
        stepfwd(s.img.x, 116, 2);
        s.ro += 4;
    } else if (nm == "icemanProj") {
        drawshot(s, 12, Fade(WHITE, 0.5f));
    } else if (nm == "redblobbull") {
        drawshot(s, 12, scaled(s.col, s.fd));
        stepfwd(s.img.x, 71, 5);
    } else if (nm == "greenplantbull") {
        drawshot(s, 12, scaled(s.col, s.fd));
        stepfwd(s.img.x, 61, 2);
    } else if (nm == "pinkcartbull") {
        drawshot(s, 12, flicker(s.col, 0.4f, 0.7f));
        stepfwd(s.img.x, 60, 3);
    } else if (nm == "redantbull") {
        drawshot(s, 12, scaled(s.col, s.fd));
        stepfwd(s.img.x, 56, 3);
    } else {
        // Any other name is drawn with its colour faded by fd and gets no animation.
        drawshot(s, 12, scaled(s.col, s.fd));
    }
}

// Where a firework's exhaust trails, by the turn its maker gave it.
Vector2 exhaustoffset(float ro, float W) {
    struct xrow {
        float ro, dx, dy;
    };
    // Only these exact angles count, compared as floats: ro 90 with W 16 gives (-16, -16), and any
    // angle not listed gives (0, 0), leaving the exhaust on the shot.
    static const xrow rows[] = {{45, -1, 0}, {135, 0, -1}, {-135, 1, 0}, {-45, 0, 1},
                                {90, -1, -1}, {180, 1, -1}, {270, 1, 1}, {0, -1, 1}};
    for (const xrow &r : rows)
        if (ro == r.ro) return {r.dx * W, r.dy * W};
    return {0, 0};
}

void friendlyshot(size_t i) {
    xweap &s = projPL[i];
    const std::string &nm = s.nm;
    if (nm == "beeProj") {
        // direc picks one of two cells; the bees last only while honeycombT runs, as the chickens
        // do with eggsT.
        const Rectangle src = anm[s.direc ? 101 : 100].rec;
        drawshadowed(src, s.rec, 12, WHITE);
        if (honeycombT == 0) s.off = true;
    } else if (nm == "chickenProj") {
        const Rectangle src = anm[s.direc ? 103 : 102].rec;
        drawshadowed(src, s.rec, 5, WHITE);
        if (eggsT == 0) s.off = true;
    } else if (nm == "mustard") {
        drawshot(s, 12, flicker(ORANGE, 0.4f, 0.7f));
    } else if (nm == "pigProj") {
        drawshot(s, 12, flicker(WHITE, 0.4f, 0.7f));
        stepfwd(s.img.x, 135, 3);
    } else if (nm == "fartfire") {
        drawshot(s, 12, flicker(WHITE, 0.5f, 0.7f));
        drawjitter(s.img, s.rec, s.ro, 5, flicker(WHITE, 0.1f, 0.3f));
    } else if (nm == "frogProj") {
        drawshot(s, 5, scaled(s.col, s.fd));
    } else if (nm == "battyProj") {
        const Color c = ranCol();
        drawshot(s, 3, c);
        drawjitter(s.img, s.rec, s.ro, 12, flicker(c, 0.05f, 0.2f));
        stepfwd(s.img.x, 147, 2);
    } else if (nm == "rolloProj") {
        drawshot(s, 12, flicker(WHITE, 0.2f, 0.5f));
        drawjitter(s.img, s.rec, s.ro, 7, flicker(WHITE, 0.05f, 0.2f));
        stepfwd(s.img.x, 155, 2);
        s.ro += 4;
    } else if (nm == "ladybugproj") {
        drawshot(s, 12, scaled(s.col, s.fd));
        stepfwd(s.img.x, 97, 3);
        s.ro += 4;
    } else if (nm == "popcornProj") {
        drawshot(s, 0, WHITE);
        s.ro += s.rospd;
    } else if (nm == "mrfrisbeeProj") {
        drawshot(s, 12, ranYellow());
        stepfwd(s.img.x, 116, 2);
        s.ro += 4;
    } else {
        drawshot(s, 12, scaled(s.col, s.fd));
        if (nm == "window cleaner") {
            drawjitter(s.img, s.rec, s.ro, 10, flicker(s.col, 0.5f, 0.7f));
            drawjitter(s.img, s.rec, s.ro, 20, flicker(s.col, 0.2f, 0.5f));
        } else if (nm == "firework") {
            // rec3 starts from rec every frame and is then shifted one shot-width by the exhaust
            // offset, so the exhaust follows the shot.
            s.rec3 = s.rec;
            const Vector2 o = exhaustoffset(s.ro, s.rec3.width);
            s.rec3.x += o.x;
            s.rec3.y += o.y;
            drawturned(s.rec2, s.rec3, s.ro - 225, WHITE);
            stepfwd(s.rec2.x, 201, 1);
        } else if (nm == "rocket") {
            // The rocket's exhaust uses rec3 as it stands; it is not rebuilt here.
            drawturned(s.rec2, s.rec3, s.ro - 270, WHITE);
            stepfwd(s.rec2.x, 201, 1);
        }
    }
}

// The chained enemies still listed, as indexes of this frame, in chain
// order; an enemy removed since the chain began is left out. The list keeps
// its order through removals and grows only at its end, so one walk on from
// the last find usually meets the next.
std::vector<size_t> findchained() {
    const std::vector<xenm> &enm = levels[static_cast<size_t>(levNum)].enm;
    std::vector<size_t> at;
    size_t from = 0;
    // Each serial is sought from just past the last find to the end, then from 0 up to that point;
    // with enemy serials [7, 9, 4] and chain [9, 4, 11], 9 is found at 1, 4 at 2, and 11 nowhere,
    // giving [1, 2].
    for (const int64_t serial : lightningEnm) {
        size_t k = from;
        while (k < enm.size() && enm[k].serial != serial) k++;
        if (k == enm.size()) {
            k = 0;
            while (k < from && enm[k].serial != serial) k++;
            // A serial found in neither part belongs to a removed enemy and is skipped.
            if (k == from) continue;
        }
        at.push_back(k);
        from = k + 1;
    }
    return at;
}

}  // namespace

void drawgroundshots() {
    // Ground shots are drawn whether in view or not, and an unlisted name draws nothing.
    for (size_t i = 0; i < projEn.size(); i++) {
        if (projEn[i].off || !projEn[i].below) continue;
        const std::string &nm = projEn[i].nm;
        if (nm == "mushLand") drawlandmineshot(i);
        else if (nm == "zomboSlime") slime(i);
        else if (nm == "reddevilFlame") groundflame(i, true);
        else if (nm == "yellowdinobull") groundflame(i, false);
    }
}

void drawenemyshots() {
    if (projEn.empty()) return;
    // The shots move and hit first, so they are drawn where they now stand; ground shots were
    // drawn already.
    upprojEn();
    for (size_t i = 0; i < projEn.size(); i++) {
        if (!CheckCollisionRecs(projEn[i].rec, drawRec)) continue;
        if (projEn[i].off || projEn[i].below) continue;
        enemyshot(i);
    }
}

void drawfriendlyshots() {
    if (projPL.empty()) return;
    // Friendly shots move and hit before they are drawn, as the enemy shots do.
    upprojPL();
    for (size_t i = 0; i < projPL.size(); i++) {
        if (!CheckCollisionRecs(projPL[i].rec, drawRec)) continue;
        if (projPL[i].off) continue;
        friendlyshot(i);
    }
}

void drawlightning() {
    // A chain needs two enemies, and no boss fight may be running.
    if (lightningEnm.size() < 2 || bosson) return;
    const std::vector<size_t> chained = findchained();
    // While lightningCount runs the bolts are only drawn; damage comes on the frame after it
    // reaches 0, so a count of 3 draws three frames and strikes on the fourth.
    if (lightningCount > 0) {
        const std::vector<xenm> &enm = levels[static_cast<size_t>(levNum)].enm;
        for (size_t k = 0; k + 1 < chained.size(); k++) {
            Vector2 P = makecnt(enm[chained[k]].crec), Q = makecnt(enm[chained[k + 1]].crec);
            const float t1 = rF32(2, 5);
            const float a1 = rF32(0.1f, 0.4f);
            DrawLineEx(P, Q, t1, Fade(ranBlue(), a1));
            // Each of the three further lines moves both ends again by up to 5 in each direction,
            // so the last line may lie up to 15 from the centres.
            for (int line = 2; line <= 4; line++) {
                P.x += rF32(-5, 5);
                P.y += rF32(-5, 5);
                Q.x += rF32(-5, 5);
                Q.y += rF32(-5, 5);
                float t = 0, al = 0;
                if (line == 2) {
                    t = rF32(3, 7);
                    al = rF32(0.1f, 0.4f);
                } else if (line == 3) {
                    t = rF32(1, 3);
                    al = rF32(0.3f, 0.7f);
                } else {
                    t = rF32(1, 3);
                    al = rF32(0.2f, 0.5f);
                }
                DrawLineEx(P, Q, t, Fade(ranBlue(), al));
            }
        }
        lightningCount--;
        return;
    }
    // A death below may append to the enemies: the found places stay, but
    // no reference is held across makeEnDeathFx.
    for (const size_t e : chained) {
        xenm &E = levels[static_cast<size_t>(levNum)].enm[e];
        // An enemy still in its hit flash keeps its hit points.
        if (E.hpT == 0) E.hp--;
        // Survivors, and enemies already off, only flash and sound, and the flash is skipped for
        // nodmg enemies.
        if (E.hp > 0 || E.off) {
            PlaySound(audfx[8]);
            if (!E.nodmg) {
                E.hpT = fps;
                E.hpY = bq3;
                E.hpY2 = 0;
            }
        } else {
            pl.xp += E.xp;
            makeEnDeathFx(static_cast<int64_t>(e));
            // The enemy is marked off through a fresh index, since makeEnDeathFx may append to the
            // list.
            levels[static_cast<size_t>(levNum)].enm[e].off = true;
        }
    }
    // Clearing the chain makes the strike happen once.
    lightningEnm.clear();
}
