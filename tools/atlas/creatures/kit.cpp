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
    // the wing points back; raised it points up-back, lowered back-down
    float base = 3.14159265f + 0.35f + lift * 0.9f;
    const int fingers = 4;
    float ang[fingers], len[fingers];
    for (int i = 0; i < fingers; ++i) {
        ang[i] = base + (i - 1.5f) * 0.32f;
        if (side > 0) ang[i] = 3.14159265f - ang[i];
        len[i] = span * (1.0f - std::fabs(i - 1.0f) * 0.18f);
    }
    if (feathered) {
        // overlapping feathers, the longest drawn last so it reads on top
        for (int i = fingers - 1; i >= 0; --i) {
            float ex = sx + std::cos(ang[i]) * len[i], ey = sy + std::sin(ang[i]) * len[i];
            c.thickLine(sx, sy, ex, ey, std::max(1.5f, span * 0.28f), r.shade);
            c.thickLine(sx, sy, (sx + ex * 2) / 3, (sy + ey * 2) / 3, std::max(1.0f, span * 0.18f), r.base);
        }
        return;
    }
    // membrane: finger tips with scallops between them
    std::vector<float> poly = {sx, sy};
    for (int i = 0; i < fingers; ++i) {
        poly.push_back(sx + std::cos(ang[i]) * len[i]);
        poly.push_back(sy + std::sin(ang[i]) * len[i]);
        if (i + 1 < fingers) {
            float mid = (ang[i] + ang[i + 1]) * 0.5f, l = (len[i] + len[i + 1]) * 0.33f;
            poly.push_back(sx + std::cos(mid) * l);
            poly.push_back(sy + std::sin(mid) * l);
        }
    }
    c.polygon(poly, r.base);
    for (int i = 0; i < fingers; ++i)
        c.thickLine(sx, sy, sx + std::cos(ang[i]) * len[i], sy + std::sin(ang[i]) * len[i], std::max(1.0f, span * 0.06f), r.shade);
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
