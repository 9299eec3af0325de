/*
 * Wraps per-family drawing functions as painters and supplies shared picture pieces drawn in
 * cell-relative units. family hands registerPainter a lambda that builds a Pen from the cell
 * rectangle, frame and count, then calls the stored function with it. The look functions take that
 * Pen and place shapes by fractions of the cell, with radii and thicknesses scaled by its shorter
 * side.
 */
#include "pen.h"

// The function is captured by value, so the registered lambda keeps its own copy after this call
// returns.
void family(const std::string &key, penfn fn) {
    registerPainter(
        key,
        [fn](Canvas &c, int x, int y, int w, int h, int frame, int count) {
            // Integer cell geometry becomes float for Pen's X, Y and S; frame and count pass
            // through for Pen::t().
            Pen p{c, float(x), float(y), float(w), float(h), frame, count};
            fn(p);
        },
        PAINT_FAMILY);
}

namespace look {

void flask(Pen &p, const ramp &r, float level, float slosh) {
    // Neck and cork
    p.rect(0.42f, 0.1f, 0.16f, 0.2f, pal::ice.light);
    p.box(0.38f, 0.04f, 0.24f, 0.1f, pal::wood);
    // Round body of glass
    p.ell(0.5f, 0.62f, 0.32f, 0.3f, withAlpha(pal::ice.light, 200));
    // Liquid: the lower part of the body, its surface tilted by slosh
    float top = 0.92f - 0.6f * level;
    std::vector<float> liq;
    // Seventeen points from angle 0 to pi trace the lower half of a 0.3 by 0.28 ellipse around
    // (0.5, 0.62); sin is never negative there, so every point lies at or below the centre.
    for (int i = 0; i <= 16; ++i) {
        float a = 3.14159265f * float(i) / 16.0f;  // lower half circle, right to left
        liq.push_back(0.5f + 0.3f * std::cos(a));
        liq.push_back(0.62f + 0.28f * std::sin(a));
    }
    Canvas &c = p.c;
    (void)c;
    p.poly(liq, r.base);
    // The half-ellipse always fills the bowl; only a surface above the centre adds an ellipse
    // reaching up to it, its vertical radius clamped to at least 0.01.
    if (top < 0.62f) p.ell(0.5f, 0.62f, 0.3f, std::max(0.01f, 0.62f - top), r.base);
    // Positive slosh lowers the surface's left end and raises its right end by 0.06 times slosh.
    p.line(0.22f, top + slosh * 0.06f, 0.78f, top - slosh * 0.06f, 0.06f, r.light);
    // Shading comes after all liquid fills so every r.base pixel in the cell is shaded together.
    p.shade(r);
    // Glint on the glass
    p.rect(0.3f, 0.5f, 0.06f, 0.12f, pal::white);
}

void scroll(Pen &p, const ramp &seal) {
    p.shape({0.18f, 0.22f, 0.82f, 0.22f, 0.82f, 0.78f, 0.18f, 0.78f}, pal::tan);
    p.ball(0.18f, 0.5f, 0.1f, 0.3f, pal::tan);
    p.ball(0.82f, 0.5f, 0.1f, 0.3f, pal::tan);
    for (int i = 0; i < 3; ++i) p.rect(0.32f, 0.36f + i * 0.1f, 0.36f - i * 0.08f, 0.03f, pal::brown.shade);
    p.ball(0.62f, 0.7f, 0.1f, 0.1f, seal);
}

void star(Pen &p, float u, float v, float s, int n, rgba col, float turn) {
    std::vector<float> pts;
    // Even vertices sit at radius s and odd ones at 0.42 s; because v subtracts cos, turn 0 puts
    // the first point straight up.
    for (int i = 0; i < 2 * n; ++i) {
        float a = (float(i) / float(2 * n) + turn) * 6.2831853f;
        float rr = (i % 2 == 0) ? s : s * 0.42f;
        pts.push_back(u + rr * std::sin(a));
        pts.push_back(v - rr * std::cos(a));
    }
    p.poly(pts, col);
}

void burst(Pen &p, const ramp &r, float t, uint32_t seed, int particles) {
    // Radius grows from 0.08 at t 0 to 0.46 at t 1 while fade falls from 1 to 0.
    float rad = 0.08f + 0.38f * t;
    float fade = 1.0f - t;
    if (t < 0.5f) p.ball(0.5f, 0.5f, rad * 0.9f, rad * 0.9f, r);
    // The ring thins from 0.1 to 0.05 and its alpha follows fade but stays at least int(255 *
    // 0.3), which is 76.
    p.ring(0.5f, 0.5f, rad, rad, 0.05f + 0.05f * fade, withAlpha(r.light, int(255 * std::max(0.3f, fade))));
    for (int i = 0; i < particles; ++i) {
        // Angle, distance and size come from noise01 on channels 1, 2 and 3 of the same seed and
        // index; for noise values 0 to 1 the distance spans 0.6 to 1.2 times rad.
        float a = noise01(i, 1, seed) * 6.2831853f;
        float d = rad * (0.6f + 0.6f * noise01(i, 2, seed));
        float s = 0.05f * (1.0f - t * 0.7f) * (0.6f + noise01(i, 3, seed));
        p.ball(0.5f + d * std::cos(a), 0.5f + d * std::sin(a), s, s, i % 2 ? r : rampOf(r.hi));
    }
}

void cloud(Pen &p, const ramp &r, float t, uint32_t seed, float grow) {
    // g scales the cloud from 0.6 at t 0 to 0.6 + grow at t 1, which is 1.0 with the default grow.
    float g = 0.6f + grow * t;
    for (int i = 0; i < 7; ++i) {
        // Seven balls evenly spaced on a ring that turns 1.5 radians over t, squashed to 0.8
        // vertically.
        float a = float(i) / 7.0f * 6.2831853f + t * 1.5f;
        float d = 0.16f * g;
        float s = (0.14f + 0.06f * noise01(i, 0, seed)) * g;
        p.ball(0.5f + d * std::cos(a), 0.52f + d * std::sin(a) * 0.8f, s, s, r);
    }
    p.ball(0.5f, 0.5f, 0.18f * g, 0.16f * g, r);
}

void nugget(Pen &p, const ramp &r) {
    p.shape({0.2f, 0.55f, 0.32f, 0.25f, 0.6f, 0.18f, 0.82f, 0.4f, 0.78f, 0.72f, 0.45f, 0.82f}, r);
    p.line(0.35f, 0.35f, 0.5f, 0.3f, 0.05f, r.hi);
    p.dot(0.62f, 0.55f, r.hi);
}

void mushroom(Pen &p, const ramp &cap) {
    p.box(0.4f, 0.5f, 0.2f, 0.36f, pal::bone);
    p.ball(0.5f, 0.45f, 0.38f, 0.26f, cap);
    p.rect(0.12f, 0.5f, 0.76f, 0.06f, cap.shade);
    p.ell(0.36f, 0.36f, 0.06f, 0.05f, cap.hi);
    p.ell(0.62f, 0.32f, 0.05f, 0.04f, cap.hi);
}

}  // namespace look
