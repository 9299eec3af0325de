#include "kit.h"

#include <algorithm>
#include <vector>

namespace kit {

void eye(Canvas &c, float cx, float cy, float r, bool shut, rgba white) {
    if (shut) {
        c.thickLine(cx - r, cy, cx + r, cy, std::max(1.0f, r * 0.6f), pal::ink);
        return;
    }
    c.disc(cx, cy, r, white);
    float pr = std::max(0.6f, r * 0.55f);
    c.disc(cx + r * 0.35f, cy + r * 0.1f, pr, pal::ink);
    if (r >= 2.5f) c.set(int(std::floor(cx - r * 0.3f)), int(std::floor(cy - r * 0.4f)), pal::white);
}

void limb(Canvas &c, float x0, float y0, float x1, float y1, float width, const ramp &r) {
    c.thickLine(x0, y0, x1, y1, width, r.shade);
    if (width >= 3) c.thickLine(x0 - 0.5f, y0 - 0.5f, x1 - 0.5f, y1 - 0.5f, width - 1.5f, r.base);
}

void foot(Canvas &c, float cx, float cy, float rx, float ry, const ramp &r) {
    c.ellipse(cx, cy, rx, ry, r.shade);
    if (rx >= 2 && ry >= 1.5f) c.ellipse(cx - 0.5f, cy - 0.5f, rx - 0.8f, ry - 0.6f, r.base);
}

void tri(Canvas &c, float x0, float y0, float x1, float y1, float x2, float y2, rgba col) {
    c.polygon({x0, y0, x1, y1, x2, y2}, col);
}

void spikes(Canvas &c, float cx, float cy, float r, int n, float len, float base, rgba col, float turn) {
    for (int i = 0; i < n; ++i) {
        float a = (float(i) / n + turn) * tau;
        float ca = std::cos(a), sa = std::sin(a);
        float px = -sa, py = ca;  // across the spike
        float bx = cx + ca * r * 0.85f, by = cy + sa * r * 0.85f;
        tri(c, bx + px * base, by + py * base, bx - px * base, by - py * base, cx + ca * (r + len), cy + sa * (r + len), col);
    }
}

void wing(Canvas &c, float sx, float sy, float span, float lift, const ramp &r, bool feathered, int side) {
    // The wing points back; raised it points up-back, lowered back-down. Ray 0
    // is the trailing (lowest) edge, the last ray the leading edge, which
    // catches the light from the top left.
    const float pi = 3.14159265f;
    float base = pi + 0.35f + lift * 0.9f;
    const int rays = feathered ? 5 : 4;
    float ang[5], len[5];
    for (int i = 0; i < rays; ++i) {
        float k = float(i) - (rays - 1) * 0.5f;
        ang[i] = base + k * (feathered ? 0.24f : 0.42f);
        if (side > 0) ang[i] = pi - ang[i];
        // the leading feathers are the longest, the trailing ones shorter
        len[i] = span * (feathered ? 0.72f + 0.28f * float(i) / (rays - 1) - (i == rays - 1 ? 0.08f : 0.0f)
                                   : 1.0f - std::fabs(float(i) - 1.0f) * 0.18f);
    }
    auto at = [&](float a, float l, std::vector<float> &poly) {
        poly.push_back(sx + std::cos(a) * l);
        poly.push_back(sy + std::sin(a) * l);
    };
    // Outer shape: the tips with rounded notches (feathers) or shallow
    // scallops (membrane) between them, filled in the shade tone.
    std::vector<float> outer = {sx, sy};
    std::vector<float> lit = {sx - 0.5f, sy - 0.5f};
    for (int i = 0; i < rays; ++i) {
        if (i > 0) {
            float a0 = ang[i - 1], a1 = ang[i], l = (len[i - 1] + len[i]) * 0.5f;
            float dip = feathered ? 0.86f : 0.8f;
            at(a0 + (a1 - a0) * 0.3f, l * (dip + (1 - dip) * 0.45f), outer);
            at(a0 + (a1 - a0) * 0.5f, l * dip, outer);
            at(a0 + (a1 - a0) * 0.7f, l * (dip + (1 - dip) * 0.45f), outer);
        }
        at(ang[i], len[i], outer);
    }
    c.polygon(outer, r.shade);
    if (span < 8) {  // too small for detail: a lit leading edge is all it needs
        c.line(int(sx), int(sy), int(sx + std::cos(ang[rays - 1]) * len[rays - 1]),
               int(sy + std::sin(ang[rays - 1]) * len[rays - 1]), r.light);
        return;
    }
    // The upper part in the base tone: two-tone shading with the shade below.
    for (int i = rays / 2; i < rays; ++i) at(ang[i], len[i] * 0.9f, lit);
    c.polygon(lit, r.base);
    if (feathered) {
        // coverts: a lit band along the shoulder, feather shafts out to the tips
        std::vector<float> cov = {sx - 0.5f, sy - 0.5f};
        for (int i = 0; i < rays; ++i) at(ang[i], len[i] * 0.42f, cov);
        c.polygon(cov, r.light);
        for (int i = 0; i + 1 < rays; ++i) {
            float a = (ang[i] + ang[i + 1]) * 0.5f, l = (len[i] + len[i + 1]) * 0.5f;
            c.line(int(sx + std::cos(a) * l * 0.45f), int(sy + std::sin(a) * l * 0.45f), int(sx + std::cos(a) * l * 0.84f),
                   int(sy + std::sin(a) * l * 0.84f), r.deep);
        }
    } else {
        // the bones: finger rays in the deep tone from the wrist
        for (int i = 0; i < rays; ++i)
            c.line(int(sx), int(sy), int(sx + std::cos(ang[i]) * len[i] * 0.9f), int(sy + std::sin(ang[i]) * len[i] * 0.9f), r.deep);
    }
    // the leading edge catches the light
    c.thickLine(sx, sy - 0.5f, sx + std::cos(ang[rays - 1]) * len[rays - 1], sy + std::sin(ang[rays - 1]) * len[rays - 1] - 0.5f,
                std::max(1.0f, span * 0.07f), r.light);
}

void steps(Canvas &c, float cx, float groundY, float spread, float stride, float lift, int frame, int count,
           float rx, float ry, const ramp &r) {
    for (int s = 0; s < 2; ++s) {
        float w = wave(frame, count, 1, s * 0.5f);
        float fx = cx + (s ? spread : -spread) + w * stride;
        float fy = groundY - std::max(0.0f, std::cos(phase(frame, count) * tau + s * tau * 0.5f)) * lift;
        ramp far = r;
        if (s == 0) far = {r.deep, r.deep, r.shade, r.base, r.light};
        foot(c, fx, fy, rx, ry, far);
    }
}

}  // namespace kit
