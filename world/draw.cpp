/*
 * Thin wrappers over DrawTexturePro on the atlas `imgs` for shadowed, turned and jittered sprites,
 * strip steppers gated by a frame period, and a builder for landmine explosion effects. The turned
 * draws pair drec with orgn so a rotation pivots on the rectangle's centre; a shadow is always
 * drawn before its sprite so the sprite covers it.
 */
#include "world/draw.h"

#include "combat/remove.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

Rectangle shrec(Rectangle rec, float d) { return {rec.x - d, rec.y + d, rec.width, rec.height}; }

// The centre point of rec, kept at full size: with orgn's half-size origin, DrawTexturePro puts
// the top-left back at rec.x, rec.y when unturned.
Rectangle drec(Rectangle rec) {
    return {rec.x + rec.width / 2, rec.y + rec.height / 2, rec.width, rec.height};
}

Vector2 orgn(Rectangle rec) { return {rec.width / 2, rec.height / 2}; }

void drawsprite(Rectangle src, Rectangle rec, Color tint) { DrawTexturePro(imgs, src, rec, {0, 0}, 0, tint); }

void drawshadowed(Rectangle src, Rectangle rec, float d, Color tint) {
    DrawTexturePro(imgs, src, shrec(rec, d), {0, 0}, 0, shcol());
    DrawTexturePro(imgs, src, rec, {0, 0}, 0, tint);
}

void drawturned(Rectangle src, Rectangle rec, float ro, Color tint) {
    DrawTexturePro(imgs, src, drec(rec), orgn(rec), ro, tint);
}

void drawturnedshadowed(Rectangle src, Rectangle rec, float ro, float d, Color tint) {
    DrawTexturePro(imgs, src, drec(shrec(rec, d)), orgn(rec), ro, shcol());
    DrawTexturePro(imgs, src, drec(rec), orgn(rec), ro, tint);
}

void drawjitter(Rectangle src, Rectangle rec, float ro, float k, Color tint) {
    DrawTexturePro(imgs, src, brec(drec(rec), k), orgn(rec), ro, tint);
}

// Period 0 or 1 steps every frame; period 3 steps on frames 0, 3, 6.
bool onperiod(int64_t period) { return period <= 1 || frames % period == 0; }

void stepfwd(float &x, int64_t row, int64_t period) {
    if (onperiod(period)) stepForward(x, anm[static_cast<size_t>(row)]);
}

void stepback(float &x, int64_t row, int64_t period) {
    if (onperiod(period)) stepBackward(x, anm[static_cast<size_t>(row)]);
}

bool steponce(float &x, int64_t row, int64_t period) {
    if (!onperiod(period)) return false;
    return stepOnce(x, anm[static_cast<size_t>(row)]);
}

// Steps the strip's own rec.x rather than a caller's copy, so every sprite drawing a.rec moves
// together.
void stepshared(int64_t row, int64_t period) {
    xanim &a = anm[static_cast<size_t>(row)];
    if (onperiod(period)) stepForward(a.rec.x, a);
}

Rectangle square(Vector2 c, float side) { return {c.x - side / 2, c.y - side / 2, side, side}; }

// The hit box is the middle three quarters: side 64 gives a box inset by 8 on each side and 48
// across.
void makelandmineexplod(Vector2 at, float side) {
    xfx f;
    f.nm = "landmineExplod";
    f.img = anm[57].rec;
    f.cnt = at;
    f.rec = {at.x - side / 2, at.y - side / 2, side, side};
    f.crec = {f.rec.x + side / 8, f.rec.y + side / 8, side * 3 / 4, side * 3 / 4};
    fx.push_back(f);
}
