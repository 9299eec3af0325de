/*
 * Implements the Canvas, a w by h RGBA buffer stored row by row, together with the palette and
 * colour helpers. Every write goes through set or blend, and both drop pixels outside the clip
 * box. Because of that, each shape, copy, mirror and recolour stays inside the current clip, while
 * get reads the whole canvas. Most shapes composite with blend, so translucent colours mix with
 * what is already there. The ramps and rampOf supply the tones that ball, box and recolour paint
 * with. hash32 and noise01 give repeatable noise from coordinates and a seed, and writePng saves
 * the full buffer whatever the clip.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

#include <stb_image_write.h>

namespace pal {
// clear is the only colour here with alpha 0; the rest take RGB's default alpha of 255.
const rgba clear = RGB(0, 0, 0, 0);
const rgba ink = RGB(24, 20, 37);
const rgba white = RGB(255, 255, 255);
const rgba black = RGB(0, 0, 0);
//                deep               shade              base               light              hi
const ramp red = {RGB(84, 18, 32), RGB(158, 40, 53), RGB(214, 64, 64), RGB(240, 116, 96), RGB(255, 190, 170)};
const ramp orange = {RGB(110, 45, 20), RGB(190, 84, 30), RGB(236, 130, 42), RGB(250, 178, 80), RGB(255, 224, 160)};
const ramp yellow = {RGB(130, 96, 20), RGB(204, 156, 34), RGB(244, 206, 66), RGB(255, 236, 128), RGB(255, 250, 214)};
const ramp green = {RGB(22, 66, 44), RGB(38, 116, 62), RGB(70, 164, 72), RGB(128, 206, 96), RGB(200, 240, 160)};
const ramp lime = {RGB(52, 96, 26), RGB(96, 156, 34), RGB(150, 206, 54), RGB(200, 236, 104), RGB(236, 255, 190)};
const ramp teal = {RGB(16, 62, 70), RGB(28, 110, 114), RGB(46, 160, 150), RGB(102, 210, 186), RGB(190, 244, 226)};
const ramp cyan = {RGB(20, 70, 110), RGB(36, 130, 176), RGB(70, 190, 226), RGB(140, 226, 244), RGB(220, 250, 255)};
const ramp blue = {RGB(26, 32, 92), RGB(44, 64, 160), RGB(70, 108, 214), RGB(120, 160, 240), RGB(200, 220, 255)};
const ramp navy = {RGB(16, 18, 48), RGB(30, 34, 84), RGB(48, 56, 120), RGB(78, 92, 164), RGB(150, 164, 214)};
const ramp purple = {RGB(50, 20, 76), RGB(96, 44, 136), RGB(146, 76, 190), RGB(192, 130, 226), RGB(236, 200, 255)};
const ramp pink = {RGB(110, 30, 76), RGB(180, 60, 120), RGB(230, 104, 164), RGB(250, 160, 200), RGB(255, 218, 236)};
const ramp brown = {RGB(52, 30, 22), RGB(92, 56, 36), RGB(136, 88, 54), RGB(178, 126, 78), RGB(220, 180, 130)};
const ramp tan = {RGB(110, 80, 54), RGB(164, 124, 82), RGB(206, 166, 112), RGB(232, 204, 150), RGB(250, 236, 200)};
const ramp skin = {RGB(120, 64, 48), RGB(196, 112, 84), RGB(236, 162, 124), RGB(252, 204, 168), RGB(255, 234, 210)};
const ramp grey = {RGB(40, 42, 52), RGB(84, 88, 104), RGB(132, 136, 150), RGB(180, 184, 196), RGB(230, 232, 240)};
const ramp stone = {RGB(38, 36, 48), RGB(70, 66, 82), RGB(104, 98, 114), RGB(142, 136, 150), RGB(186, 180, 192)};
const ramp steel = {RGB(44, 54, 70), RGB(92, 108, 128), RGB(146, 162, 180), RGB(196, 208, 222), RGB(244, 248, 255)};
const ramp gold = {RGB(110, 70, 16), RGB(184, 128, 26), RGB(234, 184, 44), RGB(252, 222, 100), RGB(255, 248, 200)};
const ramp silver = {RGB(70, 76, 90), RGB(130, 138, 154), RGB(186, 192, 204), RGB(224, 228, 236), RGB(255, 255, 255)};
const ramp bronze = {RGB(76, 40, 20), RGB(136, 76, 36), RGB(186, 116, 58), RGB(220, 162, 100), RGB(244, 210, 160)};
const ramp wood = {RGB(58, 34, 22), RGB(100, 60, 34), RGB(148, 94, 52), RGB(188, 134, 80), RGB(224, 184, 130)};
const ramp leaf = {RGB(18, 52, 30), RGB(30, 90, 44), RGB(52, 134, 58), RGB(96, 180, 76), RGB(170, 222, 130)};
const ramp flesh = {RGB(100, 34, 44), RGB(170, 66, 76), RGB(214, 110, 116), RGB(240, 160, 160), RGB(255, 214, 210)};
const ramp bone = {RGB(110, 104, 90), RGB(170, 164, 146), RGB(214, 208, 190), RGB(238, 234, 220), RGB(255, 255, 248)};
const ramp ice = {RGB(60, 110, 150), RGB(110, 170, 210), RGB(170, 220, 244), RGB(214, 242, 255), RGB(255, 255, 255)};
const ramp glacier = {RGB(22, 46, 104), RGB(44, 100, 178), RGB(104, 172, 232), RGB(184, 228, 255), RGB(250, 254, 255)};
const ramp fire = {RGB(150, 30, 20), RGB(224, 76, 24), RGB(250, 150, 30), RGB(255, 214, 70), RGB(255, 250, 200)};
const ramp slime = {RGB(40, 80, 20), RGB(80, 140, 30), RGB(130, 196, 40), RGB(184, 232, 90), RGB(230, 255, 180)};
const ramp neutral = {RGB(120, 120, 120), RGB(170, 170, 170), RGB(210, 210, 210), RGB(238, 238, 238), RGB(255, 255, 255)};
}  // namespace pal

// Rounds to the nearest integer and clamps, so a t outside 0..1 saturates at 0 or 255; for example
// a=100, b=200, t=0.25 gives 125.
static uint8_t lerp8(uint8_t a, uint8_t b, float t) {
    float v = float(a) + (float(b) - float(a)) * t;
    return uint8_t(std::clamp(int(std::lround(v)), 0, 255));
}

// Alpha is interpolated like the colour channels, so mixing towards an opaque colour also makes
// the result more opaque.
rgba mix(rgba a, rgba b, float t) {
    return rgba{lerp8(a.r, b.r, t), lerp8(a.g, b.g, t), lerp8(a.b, b.b, t), lerp8(a.a, b.a, t)};
}
// Because alpha is restored after the mix, (200,100,50,128) darkened by 0.5 gives (100,50,25,128).
rgba darken(rgba c, float amount) {
    rgba d = mix(c, RGB(0, 0, 0), amount);
    d.a = c.a;
    return d;
}
rgba lighten(rgba c, float amount) {
    rgba d = mix(c, RGB(255, 255, 255), amount);
    d.a = c.a;
    return d;
}
rgba withAlpha(rgba c, int a) {
    c.a = uint8_t(std::clamp(a, 0, 255));
    return c;
}
// Only base is kept as given. Every mix target is opaque and mix blends alpha, so a translucent
// base yields shade, light and hi tones that are more opaque than it.
ramp rampOf(rgba base) {
    // Shade towards a cool dark and light towards a warm white: keeps the
    // palette's light-from-the-top-left feel for colours made on the fly.
    return ramp{mix(base, RGB(24, 20, 48), 0.62f), mix(base, RGB(30, 24, 60), 0.32f), base,
                mix(base, RGB(255, 250, 226), 0.32f), mix(base, RGB(255, 252, 240), 0.7f)};
}

// A pure bit-mixing function made of xor-shifts and multiplies: the same input always gives the
// same output, with no shared state.
uint32_t hash32(uint32_t v) {
    v ^= v >> 16;
    v *= 0x7feb352dU;
    v ^= v >> 15;
    v *= 0x846ca68bU;
    v ^= v >> 16;
    return v;
}
// Hashes y with the seed, then combines it with the scaled x and hashes again. Only the low 24
// bits are kept and divided by 2^24, so the result lies in [0, 1) and never reaches 1.
float noise01(int x, int y, uint32_t seed) {
    uint32_t h = hash32(uint32_t(x) * 0x9E3779B1U ^ hash32(uint32_t(y) + seed * 0x85EBCA77U));
    return float(h & 0xFFFFFF) / float(0x1000000);
}

// Pixels start as rgba's zero default, fully transparent; the size is multiplied in size_t, and
// the clip starts as the whole canvas.
Canvas::Canvas(int width, int height) : w(width), h(height), px(size_t(width) * size_t(height)) {
    clearClip();
}

// Bounds-checked against the canvas, not the clip. Outside it returns transparent black, which
// outline and shadeShape then treat as clear.
rgba Canvas::get(int x, int y) const { return inside(x, y) ? px[size_t(y) * w + x] : rgba{}; }

// Intersects the box with the canvas, so clip(-4, 2, 10, 10) on an 8 by 8 canvas allows x 0..5 and
// y 2..7; a box that misses the canvas leaves an empty clip.
void Canvas::clip(int x, int y, int cw, int ch) {
    cx0 = std::max(0, x);
    cy0 = std::max(0, y);
    cx1 = std::min(w, x + cw);
    cy1 = std::min(h, y + ch);
}
void Canvas::clearClip() {
    cx0 = 0;
    cy0 = 0;
    cx1 = w;
    cy1 = h;
}

// The clip always lies within the canvas, so any pixel that passes this test indexes px in range.
void Canvas::set(int x, int y, rgba c) {
    if (x < cx0 || y < cy0 || x >= cx1 || y >= cy1) return;
    px[size_t(y) * w + x] = c;
}

// Alpha-over with straight (not premultiplied) alpha. An opaque source replaces the pixel and a
// fully transparent one changes nothing. Half alpha (128) over an opaque pixel gives about 50% of
// each colour and an opaque result.
void Canvas::blend(int x, int y, rgba c) {
    if (x < cx0 || y < cy0 || x >= cx1 || y >= cy1) return;
    if (c.a == 255) {
        px[size_t(y) * w + x] = c;
        return;
    }
    if (c.a == 0) return;
    rgba &d = px[size_t(y) * w + x];
    float sa = c.a / 255.0f, da = d.a / 255.0f;
    float oa = sa + da * (1.0f - sa);
    auto ch = [&](uint8_t s, uint8_t dd) {
        float v = (s * sa + dd * da * (1.0f - sa)) / (oa > 0 ? oa : 1.0f);
        return uint8_t(std::clamp(int(std::lround(v)), 0, 255));
    };
    d = rgba{ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), uint8_t(std::clamp(int(std::lround(oa * 255.0f)), 0, 255))};
}

// A width or height of zero or less draws nothing.
void Canvas::rect(int x, int y, int rw, int rh, rgba c) {
    for (int j = y; j < y + rh; ++j)
        for (int i = x; i < x + rw; ++i) blend(i, j, c);
}

// The side columns skip the first and last rows, and the rh and rw checks stop a one-pixel strip
// being drawn twice; blending a pixel twice would visibly darken translucent colours.
void Canvas::frame(int x, int y, int rw, int rh, rgba c) {
    if (rw <= 0 || rh <= 0) return;
    for (int i = x; i < x + rw; ++i) {
        blend(i, y, c);
        if (rh > 1) blend(i, y + rh - 1, c);
    }
    for (int j = y + 1; j < y + rh - 1; ++j) {
        blend(x, j, c);
        if (rw > 1) blend(x + rw - 1, j, c);
    }
}

// Integer error-stepping line that draws both endpoints and works in every direction. err holds
// the running error, and x and y step separately when e2 crosses dy or dx.
void Canvas::line(int x0, int y0, int x1, int y1, rgba c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        blend(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

// Builds a quad offset by half the width along the line's normal, so the ends are square. A line
// of near-zero length becomes a disc with the width as its diameter.
void Canvas::thickLine(float x0, float y0, float x1, float y1, float width, rgba c) {
    float dx = x1 - x0, dy = y1 - y0;
    float len = std::sqrt(dx * dx + dy * dy);
    if (len < 0.001f) {
        disc(x0, y0, width / 2, c);
        return;
    }
    float nx = -dy / len * width / 2, ny = dx / len * width / 2;
    polygon({x0 + nx, y0 + ny, x1 + nx, y1 + ny, x1 - nx, y1 - ny, x0 - nx, y0 - ny}, c);
}

// A pixel is filled when its centre lies in the ellipse. For disc(4,4,2), pixel 2 (centre 2.5,
// u=-0.75) is in and pixel 1 (centre 1.5, u=-1.25) is out.
void Canvas::ellipse(float cx, float cy, float rx, float ry, rgba c) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
    int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            if (u * u + v * v <= 1.0f) blend(x, y, c);
        }
}

// Fills the outer ellipse minus an inner one with radii reduced by thick; when thick reaches
// either radius there is no hole and the result is a filled ellipse.
void Canvas::ring(float cx, float cy, float rx, float ry, float thick, rgba c) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = int(std::floor(cx - rx)), x1 = int(std::ceil(cx + rx));
    int y0 = int(std::floor(cy - ry)), y1 = int(std::ceil(cy + ry));
    float irx = rx - thick, iry = ry - thick;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
            if (u * u + v * v > 1.0f) continue;
            if (irx > 0 && iry > 0) {
                float p = (x + 0.5f - cx) / irx, q = (y + 0.5f - cy) / iry;
                if (p * p + q * q < 1.0f) continue;
            }
            blend(x, y, c);
        }
}

// Scanline fill at pixel-centre rows. Edges count as crossing only on a half-open test, so a
// vertex lying on the row is not counted twice. Sorted crossings are then filled in pairs, giving
// even-odd. Fewer than three points draws nothing, and an odd trailing float is ignored.
void Canvas::polygon(const std::vector<float> &xy, rgba c) {
    size_t n = xy.size() / 2;
    if (n < 3) return;
    float miny = xy[1], maxy = xy[1];
    for (size_t i = 0; i < n; ++i) {
        miny = std::min(miny, xy[2 * i + 1]);
        maxy = std::max(maxy, xy[2 * i + 1]);
    }
    std::vector<float> xs;
    for (int y = int(std::floor(miny)); y <= int(std::ceil(maxy)); ++y) {
        float sy = y + 0.5f;
        xs.clear();
        for (size_t i = 0; i < n; ++i) {
            float ax = xy[2 * i], ay = xy[2 * i + 1];
            float bx = xy[2 * ((i + 1) % n)], by = xy[2 * ((i + 1) % n) + 1];
            if ((ay <= sy && by > sy) || (by <= sy && ay > sy)) xs.push_back(ax + (sy - ay) / (by - ay) * (bx - ax));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Fills the pixels whose centres fall between the two crossings; crossings at 2.0 and
            // 5.0 give xa = 2 and xb = 4, so pixels 2, 3 and 4 are filled.
            int xa = int(std::ceil(xs[k] - 0.5f)), xb = int(std::floor(xs[k + 1] - 0.5f));
            for (int x = xa; x <= xb; ++x) blend(x, y, c);
        }
    }
}

// Each layer is smaller and shifted up-left, so the shade shows as a lower-right crescent. The
// glint is drawn only when both radii are at least 3, and its radii never go below 0.8.
void Canvas::ball(float cx, float cy, float rx, float ry, const ramp &r) {
    ellipse(cx, cy, rx, ry, r.shade);
    ellipse(cx - rx * 0.12f, cy - ry * 0.12f, rx * 0.86f, ry * 0.86f, r.base);
    ellipse(cx - rx * 0.3f, cy - ry * 0.3f, rx * 0.45f, ry * 0.45f, r.light);
    if (rx >= 3 && ry >= 3) ellipse(cx - rx * 0.42f, cy - ry * 0.42f, std::max(0.8f, rx * 0.14f), std::max(0.8f, ry * 0.14f), r.hi);
}

// The shade edges go on after the light ones, so with opaque ramp tones the top-right and
// bottom-left corners end up shade and only the top-left stays light.
void Canvas::box(int x, int y, int bw, int bh, const ramp &r) {
    rect(x, y, bw, bh, r.base);
    rect(x, y, bw, 1, r.light);
    rect(x, y, 1, bh, r.light);
    rect(x, y + bh - 1, bw, 1, r.shade);
    rect(x + bw - 1, y, 1, bh, r.shade);
}

// All marks are computed from the drawing as it stands before any pixel changes. Neighbours are
// read outside the box too. A pixel clear on both its upper-left and lower-right sides gets light,
// so one-pixel-thin parts turn light.
void Canvas::shadeShape(int x, int y, int bw, int bh, rgba base, rgba light, rgba shade) {
    std::vector<uint8_t> mark(size_t(bw) * bh, 0);
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) {
            if (get(x + i, y + j) != base) continue;
            bool ul = get(x + i - 1, y + j).a == 0 || get(x + i, y + j - 1).a == 0;
            bool dr = get(x + i + 1, y + j).a == 0 || get(x + i, y + j + 1).a == 0;
            mark[size_t(j) * bw + i] = ul ? 1 : (dr ? 2 : 0);
        }
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) {
            uint8_t m = mark[size_t(j) * bw + i];
            if (m == 1) set(x + i, y + j, light);
            if (m == 2) set(x + i, y + j, shade);
        }
}

// Pixels with alpha below 128 count as clear, and only in-box neighbours count as solid. Marking
// comes before writing, so new outline pixels never spread into a second ring.
void Canvas::outline(int x, int y, int bw, int bh, rgba c) {
    std::vector<uint8_t> add(size_t(bw) * bh, 0);
    auto solid = [&](int i, int j) {
        if (i < 0 || j < 0 || i >= bw || j >= bh) return false;
        return get(x + i, y + j).a >= 128;
    };
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) {
            if (get(x + i, y + j).a >= 128) continue;
            if (solid(i - 1, j) || solid(i + 1, j) || solid(i, j - 1) || solid(i, j + 1)) add[size_t(j) * bw + i] = 1;
        }
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i)
            if (add[size_t(j) * bw + i]) set(x + i, y + j, c);
}

// Source pixels outside src read as transparent; without over they overwrite the destination with
// transparent, and with over they leave it unchanged.
void Canvas::blit(const Canvas &src, int sx, int sy, int bw, int bh, int dx, int dy, bool over) {
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) {
            rgba c = src.get(sx + i, sy + j);
            if (over)
                blend(dx + i, dy + j, c);
            else
                set(dx + i, dy + j, c);
        }
}

// Copies into tmp first so the source and destination boxes may overlap, which mirrorX relies on
// when it mirrors in place.
void Canvas::mirrorInto(int sx, int sy, int bw, int bh, int dx, int dy) {
    std::vector<rgba> tmp(size_t(bw) * bh);
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) tmp[size_t(j) * bw + i] = get(sx + i, sy + j);
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) set(dx + bw - 1 - i, dy + j, tmp[size_t(j) * bw + i]);
}

void Canvas::mirrorX(int x, int y, int bw, int bh) { mirrorInto(x, y, bw, bh, x, y); }

// Brightness uses the 0.299/0.587/0.114 luma weights and is split into five bands. Mid grey 128
// gives about 0.50, band 2, which is base; white gives 1.0, clamped to hi. Alpha is kept, and
// fully transparent pixels are skipped.
void Canvas::recolour(int x, int y, int bw, int bh, const ramp &r) {
    const rgba tones[5] = {r.deep, r.shade, r.base, r.light, r.hi};
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) {
            rgba c = get(x + i, y + j);
            if (c.a == 0) continue;
            float lum = (0.299f * c.r + 0.587f * c.g + 0.114f * c.b) / 255.0f;
            int k = std::clamp(int(lum * 5.0f), 0, 4);
            rgba t = tones[k];
            t.a = c.a;
            set(x + i, y + j, t);
        }
}

// Nearest-neighbour scaling: each source pixel becomes a k by k block, and writes go through
// dst.set, so dst's clip applies.
void Canvas::scaleInto(Canvas &dst, int sx, int sy, int bw, int bh, int dx, int dy, int k) const {
    for (int j = 0; j < bh * k; ++j)
        for (int i = 0; i < bw * k; ++i) dst.set(dx + i, dy + j, get(sx + i / k, sy + j / k));
}

// Sets stb's shared compression level, which stays set for later writes. Saves every pixel as 4
// bytes with rows w*4 bytes apart, and returns true only when stb reports success.
bool Canvas::writePng(const std::string &path, int level) const {
    stbi_write_png_compression_level = level;
    return stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4) != 0;
}
