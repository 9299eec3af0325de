// The hero's step of the world pass: the spinning blade, the ninja stars and
// the tea cups that circle him and strike the level's enemies, then the hero
// himself with his overlays, and his strips' clocks.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "combat/combat.h"
#include "combat/remove.h"
#include "content/hero.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "level/level.h"
#include "raylib.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/hero_needs.h"
#include "world/draw.h"
#include "world/passes.h"

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

std::vector<xenm> &enemies() { return levels[static_cast<size_t>(levNum)].enm; }
// Enemy i, fetched anew at every use: a death may append a fire patch.
xenm &en(size_t i) { return levels[static_cast<size_t>(levNum)].enm[i]; }

bool stunkind(size_t i) { return en(i).nm == "crocodile" || en(i).nm == "redantenna"; }

// The orbiters' blow. In a boss fight the level's first enemy stands for the
// boss, whose own update carries out its death (the stairs, the reward chest,
// the key): a blow that takes its last hit points leaves it unmarked, with no
// xp and no death effect, and the boss update finds it at no hit points.
void strike(size_t i, int64_t n) {
    if (bosson && !en(i).off && en(i).hp <= n) {
        en(i).hp -= n;
        return;
    }
    hitEnm(static_cast<int64_t>(i), n);
}

void spin() {
    if (spinnaT2 <= 0) return;
    spinnaT2 -= 1;
    const Rectangle s = square(pl.cnt, b5);
    const float f = rF32(0.2f, 0.4f);
    drawshadowed(pl.bosseffectrec, s, 12, Fade(WHITE, f));
    for (float jitter : {12.0f, 24.0f}) {
        const Rectangle r = brec(s, jitter);
        const float f2 = rF32(0.05f, 0.1f);
        drawsprite(pl.bosseffectrec, r, Fade(WHITE, f2));
    }
    if (frames % 3 == 0) stepForward(pl.bosseffectrec.x, anm[123]);
    if (spinnaT2 == 1) spinnaT = fps * 7;
    // The middle half of the blade's square cuts.
    const Rectangle band = {s.x, s.y + s.height / 4, s.width, s.height / 2};
    for (size_t i = 0; i < enemies().size(); i++) {
        if (en(i).nodmg || en(i).hpT != 0 || !CheckCollisionRecs(en(i).crec, band)) continue;
        strike(i, 2);
        if (stunkind(i) && !en(i).off) stunenm(en(i));
    }
}

// An orbiter's centre at radius r and angle angl (degrees) about the hero.
Vector2 orbit(float r, float angl) {
    return {pl.cnt.x + r * std::cos(angl * kDegToRad), pl.cnt.y + r * std::sin(angl * kDegToRad)};
}

void ninjastars() {
    if (ninjanum <= 0) return;
    const float side = b / 2;
    pl.v3 = orbit(b3, pl.angl3);
    pl.angl3 += 4;
    drawturnedshadowed(etc[115], square(pl.v3, side), pl.ro, 12, WHITE);
    pl.ro += 20;
    const bool two = ninjanum >= 2;
    if (two) {
        pl.v4 = orbit(b3, pl.angl4);
        pl.angl4 -= 4;
        drawturnedshadowed(etc[115], square(pl.v4, side), pl.ro, 12, WHITE);
        pl.ro += 20;
    }
    const Rectangle star1 = square(pl.v3, side), star2 = square(pl.v4, side);
    for (size_t i = 0; i < enemies().size(); i++) {
        for (int k = 0; k < (two ? 2 : 1); k++) {
            if (en(i).nodmg || en(i).hpT != 0) continue;
            if (!CheckCollisionRecs(en(i).crec, k == 0 ? star1 : star2)) continue;
            strike(i, 1);
            if (stunkind(i)) stunenm(en(i));
        }
    }
}

void teacups() {
    if (teanum <= 0) return;
    const float side = b / 2;
    pl.v1 = orbit(b2, pl.angl);
    pl.angl += 5;
    drawturnedshadowed(etc[129], square(pl.v1, side), pl.ro, 12, WHITE);
    pl.ro += 10;
    const bool two = teanum >= 2;
    if (two) {
        pl.v2 = orbit(b4, pl.angl2);
        pl.angl2 -= 5;
        drawturnedshadowed(etc[129], square(pl.v2, side), pl.ro, 12, WHITE);
        pl.ro += 10;
    }
    const Rectangle cup1 = square(pl.v1, side), cup2 = square(pl.v2, side);
    for (size_t i = 0; i < enemies().size(); i++) {
        if (en(i).nodmg || en(i).stunT != 0) continue;
        if (CheckCollisionRecs(en(i).crec, cup1) || (two && CheckCollisionRecs(en(i).crec, cup2))) stunenm(en(i));
    }
}

// The strip the hero shows, or one facing the other way for the mirror.
Rectangle herocell(int64_t num) {
    if (num < 0 || static_cast<size_t>(num) >= pl.anim.size()) num = 0;
    if (pl.anim.empty()) return {};
    return pl.anim[static_cast<size_t>(num)].rec;
}

int64_t mirrored(int64_t num) {
    switch (num) {
    case 0: return 1;
    case 1: return 0;
    case 2: return 3;
    case 3: return 2;
    case 5: return 6;
    case 6: return 5;
    case 7: return 8;
    case 8: return 7;
    default: return num;
    }
}

// An aura strip around the body, stepped in place every 6th frame.
void drawaura(int row, Rectangle dst, Color tint) {
    xanim &a = anm[static_cast<size_t>(row)];
    drawshadowed(a.rec, dst, 5, tint);
    if (frames % 6 == 0) stepForward(a.rec.x, a);
}

Color bodytint() {
    if (pl.burnT > 0) return ranOrange();
    if (pl.poisonT > 0) return LIME;
    if (pl.hpT > 0) return ranCol();
    if (pl.dampT > 0) return ranCyan();
    if (pl.invisT > 0) {
        const float f = rF32(0.2f, 0.4f);
        return Fade(WHITE, f);
    }
    return WHITE;
}

void stepherostrips() {
    if (pl.anim.size() < 9) return;
    if (frames % 7 == 0) {
        stepForward(pl.anim[0].rec.x, pl.anim[0]);
        stepBackward(pl.anim[1].rec.x, pl.anim[1]);
    }
    if (frames % 3 == 0) {
        for (size_t k : {4u, 2u, 7u, 5u}) stepForward(pl.anim[k].rec.x, pl.anim[k]);
        for (size_t k : {3u, 8u, 6u}) stepBackward(pl.anim[k].rec.x, pl.anim[k]);
    }
}

void drawbody() {
    if (vineon)
        for (float y = pl.crec.y - 16; y > 0; y -= 16) drawsprite(etc[128], {pl.cnt.x - 10, y, 16, 16}, WHITE);
    const Rectangle r = pl.rec;
    const Rectangle B = {r.x - b / 8, r.y - b / 5, r.width + b / 4, r.height + b / 4};
    if (inflictT > 0) {
        const Color red = ranRed();
        drawaura(84, {B.x - b, B.y - b - be5, B.width + b2, B.height + b2}, Fade(red, 0.7f));
    }
    const Rectangle shell = {B.x - b / 2, B.y - b / 2, B.width + b, B.height + b};
    if (turtleT > 0) drawaura(75, shell, Fade(WHITE, 0.4f));
    if (pl.armorT > 0) drawaura(77, shell, Fade(WHITE, 0.4f));
    const Rectangle cell = herocell(pl.aninum);
    drawsprite(cell, {B.x - 3, B.y + 3, B.width, B.height}, shcol());
    const float overx = pl.cnt.x - B.width / 4 + (pl.direc ? 1 : -1);
    if (pl.burnT > 0) {
        drawsprite(anm[3].rec, {overx, B.y - B.height / 2 + 7, B.width / 2, B.height / 2}, Fade(WHITE, 0.2f));
        if (frames % 5 == 0) stepForward(anm[3].rec.x, anm[3]);
    }
    if (pl.poisonT > 0) {
        const Color green = ranGreen();
        drawsprite(anm[174].rec, {overx, B.y - B.height / 2 + 2, B.width / 2, B.height / 2}, Fade(green, 0.5f));
        if (frames % 3 == 0) stepForward(anm[174].rec.x, anm[174]);
    }
    if (mirror) {
        const float x = pl.direc ? B.x + B.width / 2 : B.x - B.width / 2;
        drawsprite(herocell(mirrored(pl.aninum)), {x, B.y, B.width, B.height}, Fade(WHITE, 0.2f));
    }
    drawsprite(cell, B, bodytint());
    if (pl.freezeT > 0) {
        const Rectangle ice = {B.x - b / 2, B.y - b / 2, B.width + b, B.height + b};
        const float f = rF32(0.1f, 0.2f);
        drawsprite(etc[149], ice, Fade(WHITE, f));
        const float dx = rF32(-4, 4);
        const float dy = rF32(-4, 4);
        const float f2 = rF32(0.05f, 0.1f);
        drawsprite(etc[149], {ice.x + dx, ice.y + dy, ice.width, ice.height}, Fade(WHITE, f2));
    }
    stepherostrips();
}

}  // namespace

void drawhero() {
    if (pl.gameover) return;
    spin();
    ninjastars();
    teacups();
    if (reviveT > 0) {
        const Color c = ranCol();
        const Rectangle r = pl.rec;
        drawsprite(anm[85].rec, {r.x - b2, r.y - b2, r.width + b4, r.height + b4}, Fade(c, 0.7f));
        if (frames % 6 == 0) stepForward(anm[85].rec.x, anm[85]);
    } else if (teleportT > 0) {
        const Rectangle r = pl.rec;
        drawsprite(anm[83].rec, {r.x - b, r.y - b, r.width + b2, r.height + b2}, Fade(WHITE, 0.7f));
        if (frames % 6 == 0) stepForward(anm[83].rec.x, anm[83]);
    } else {
        drawbody();
    }
}
