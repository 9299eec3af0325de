// Drawing in a cell's own coordinates: (0, 0) is the cell's top-left corner,
// (1, 1) its bottom-right, so one drawing function serves a sprite at any of
// the sizes the game asks for. Families register their pictures through
// `family(key, fn)`.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "painters.h"

struct Pen {
    Canvas &c;
    float x, y, w, h;
    int frame, count;

    float t() const { return count > 0 ? float(frame) / float(count) : 0.0f; }  // 0..1 through the strip
    float X(float u) const { return x + u * w; }
    float Y(float v) const { return y + v * h; }
    float S(float s) const { return s * std::min(w, h); }

    void ball(float u, float v, float ru, float rv, const ramp &r) const { c.ball(X(u), Y(v), S(ru), S(rv), r); }
    void ell(float u, float v, float ru, float rv, rgba col) const { c.ellipse(X(u), Y(v), S(ru), S(rv), col); }
    void ring(float u, float v, float ru, float rv, float th, rgba col) const {
        c.ring(X(u), Y(v), S(ru), S(rv), std::max(1.0f, S(th)), col);
    }
    void rect(float u, float v, float uw, float vh, rgba col) const {
        c.rect(int(std::lround(X(u))), int(std::lround(Y(v))), std::max(1, int(std::lround(uw * w))),
               std::max(1, int(std::lround(vh * h))), col);
    }
    void frame_(float u, float v, float uw, float vh, rgba col) const {
        c.frame(int(std::lround(X(u))), int(std::lround(Y(v))), std::max(1, int(std::lround(uw * w))),
                std::max(1, int(std::lround(vh * h))), col);
    }
    void box(float u, float v, float uw, float vh, const ramp &r) const {
        c.box(int(std::lround(X(u))), int(std::lround(Y(v))), std::max(1, int(std::lround(uw * w))),
              std::max(1, int(std::lround(vh * h))), r);
    }
    void poly(std::vector<float> uv, rgba col) const {
        for (size_t i = 0; i + 1 < uv.size(); i += 2) {
            uv[i] = X(uv[i]);
            uv[i + 1] = Y(uv[i + 1]);
        }
        c.polygon(uv, col);
    }
    // A polygon filled with the ramp's base, then shaded light-top-left.
    void shape(const std::vector<float> &uv, const ramp &r) const {
        poly(uv, r.base);
        shade(r);
    }
    void line(float u0, float v0, float u1, float v1, float th, rgba col) const {
        c.thickLine(X(u0), Y(v0), X(u1), Y(v1), std::max(1.0f, S(th)), col);
    }
    void dot(float u, float v, rgba col) const { c.blend(int(X(u)), int(Y(v)), col); }
    // Shade every pixel of the ramp's base colour in the cell.
    void shade(const ramp &r) const {
        c.shadeShape(int(x), int(y), int(w), int(h), r.base, r.light, r.shade);
    }
    // Rotate a point about (cu, cv) by a turns (0..1).
    static void turn(float &u, float &v, float cu, float cv, float a) {
        float s = std::sin(a * 6.2831853f), co = std::cos(a * 6.2831853f);
        float du = u - cu, dv = v - cv;
        u = cu + du * co - dv * s;
        v = cv + du * s + dv * co;
    }
};

using penfn = std::function<void(Pen &)>;

// Registers a family painter under `key` (rank PAINT_FAMILY).
void family(const std::string &key, penfn fn);
inline std::string etcKey(int row) { return "etc." + std::to_string(row); }
inline std::string anmKey(int row) { return "anm." + std::to_string(row); }

// Shared looks used by several families.
namespace look {
// A glass flask filled with a liquid of ramp r to `level` (0..1); `slosh` tilts the surface.
void flask(Pen &p, const ramp &r, float level, float slosh);
// A rolled paper scroll with a seal of ramp r.
void scroll(Pen &p, const ramp &seal);
// A sparkle star of n points at (u, v) with radius s.
void star(Pen &p, float u, float v, float s, int n, rgba col, float turn = 0);
// A round burst: expanding ring and particles; t 0..1 through its life.
void burst(Pen &p, const ramp &r, float t, uint32_t seed, int particles = 10);
// A puffy cloud of overlapping balls; t 0..1 grows and thins it.
void cloud(Pen &p, const ramp &r, float t, uint32_t seed, float grow = 0.4f);
// A gem/ore nugget of ramp r.
void nugget(Pen &p, const ramp &r);
// A mushroom with a cap of ramp r.
void mushroom(Pen &p, const ramp &cap);
}  // namespace look
