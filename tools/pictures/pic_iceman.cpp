// Boss number 1, the iceman: a hulking golem of ice. Four strips of 256 x 256
// frames side by side: idle (20 frames), walk right and walk left (20 each,
// the left one the mirror image), attack (24).
#include <cmath>

#include "pictures.h"
#include "pic_shapes.h"

namespace {

const int kArt = 128;  // each frame is drawn at half size, then doubled
const float kPi = 3.14159265f;

// Deep ice blue with a strong shade, so the golem reads on the pale floor.
const ramp &body = pal::glacier;
const rgba ice = body.base;
const rgba iced = body.shade;
const rgba icel = body.light;
const rgba deep = body.deep;
const rgba glow = RGB(120, 250, 255);
const rgba line = RGB(22, 30, 60);

struct xpose {
    float bob = 0;        // body up (-) or down (+)
    float lift[2] = {};   // each foot lifted by this much
    float step[2] = {};   // each foot moved forward by this much
    float arm[2] = {};    // arm angle from hanging (radians, + forward/up)
    float look = 0;       // eyes shift toward the facing side
    bool blink = false;
    float burst = 0;      // 0..1 ring of cold around the body
    float charge = 0;     // 0..1 glow gathering in the chest
};

void shadedrect(Canvas &c, float x, float y, float w, float h, rgba base, rgba dark, rgba light) {
    int ix = (int)std::lround(x), iy = (int)std::lround(y), iw = (int)std::lround(w), ih = (int)std::lround(h);
    c.rect(ix, iy, iw, ih, base);
    c.rect(ix + iw - 3, iy, 3, ih, dark);
    c.rect(ix, iy + ih - 3, iw, 3, dark);
    c.rect(ix, iy, iw - 3, 2, light);
    c.rect(ix, iy, 2, ih - 3, light);
}

void drawcrystal(Canvas &c, float x, float y, float h, float lean) {
    for (int i = 0; i < (int)h; i++) {
        float t = i / h;
        float w = 4.f * (1.f - t) + 0.5f;
        float cx = x + lean * i;
        c.rect((int)std::lround(cx - w), (int)std::lround(y - i), (int)std::lround(w), 1, icel);
        c.rect((int)std::lround(cx), (int)std::lround(y - i), (int)std::lround(w), 1, iced);
    }
}

void drawarm(Canvas &c, float sx, float sy, float ang, int side) {
    // upper arm and forearm as one thick limb, fist of ice at the end
    float dx = std::sin(ang) * side * 0.4f, dy = std::cos(ang);
    float ex = sx + dx * 30 + side * 4, ey = sy + dy * 30 - std::max(0.f, std::sin(ang)) * 14;
    drawline(c, sx, sy, ex, ey, iced, 13);
    drawline(c, sx - 1, sy - 1, ex - 1, ey - 1, ice, 9);
    drawline(c, sx - 3, sy - 2, ex - 3, ey - 2, icel, 2);
    c.ball(ex, ey + 3, 8, 8, body);
    c.rect((int)ex - 4, (int)ey + 2, 7, 1, iced);
}

// The burst: a solid ring of cold that races outwards, white at its leading
// edge, deep blue behind, with shards of ice riding on it.
void drawburst(Canvas &c, const xpose &p) {
    if (p.burst <= 0) return;
    float r = 30 + p.burst * 30;
    int a = (int)(255 * (1.f - p.burst * 0.45f));
    c.ring(64, 70, r + 1, (r + 1) * 0.8f, 7, RGB(deep.r, deep.g, deep.b, a));
    c.ring(64, 70, r, r * 0.8f, 5, RGB(iced.r, iced.g, iced.b, a));
    c.ring(64, 70, r, r * 0.8f, 2.5f, RGB(glow.r, glow.g, glow.b, a));
    c.ring(64, 70, r - 2, (r - 2) * 0.8f, 1, RGB(255, 255, 255, a));
    for (int k = 0; k < 8; k++) {
        float t = k * kPi / 4 + 0.3f;
        drawcrystal(c, 64 + std::cos(t) * r, 70 + std::sin(t) * r * 0.8f + 4, 10 + p.burst * 6, std::cos(t) * 0.3f);
    }
}

void drawiceman(Canvas &c, const xpose &p) {
    float by = 4 + p.bob;
    drawburst(c, p);  // the far side of the ring, behind him
    // legs
    for (int s = 0; s < 2; s++) {
        float lx = (s == 0 ? 44 : 70) + p.step[s];
        shadedrect(c, lx, 88 + by * 0.5f - p.lift[s], 16, 26, ice, iced, icel);
        shadedrect(c, lx - 2, 108 + by * 0.3f - p.lift[s], 20, 9, iced, deep, ice);
    }
    // back arm, body, spikes, head, front arm
    drawarm(c, 36, 50 + by, p.arm[0], -1);
    c.ball(64, 66 + by, 32, 28, body);
    // cracks and facets of the chest
    drawline(c, 52, 58 + by, 58, 70 + by, iced);
    drawline(c, 58, 70 + by, 54, 80 + by, iced);
    drawline(c, 76, 60 + by, 72, 74 + by, iced);
    if (p.charge > 0) {
        c.disc(64, 68 + by, 4 + p.charge * 7, RGB(glow.r, glow.g, glow.b, (int)(140 + 100 * p.charge)));
        c.disc(64, 68 + by, 2 + p.charge * 3, RGB(255, 255, 255));
    } else {
        c.disc(64, 68 + by, 4, RGB(80, 200, 240));
        c.set(63, 66 + (int)by, icel);
    }
    drawcrystal(c, 40, 46 + by, 16, -0.35f);
    drawcrystal(c, 50, 40 + by, 12, -0.15f);
    drawcrystal(c, 80, 40 + by, 13, 0.15f);
    drawcrystal(c, 90, 46 + by, 17, 0.35f);
    // head: a block of ice with a frosty brow and an icicle beard
    float hx = 64 + p.look * 0.6f, hy = 30 + by;
    shadedrect(c, hx - 14, hy - 12, 28, 24, ice, iced, icel);
    c.rect((int)hx - 14, (int)hy - 14, 28, 3, icel);
    for (int i = 0; i < 5; i++) drawcrystal(c, hx - 10 + i * 5, hy + 10 + (i % 2) * 3, -5 - (i % 2) * 3, 0);
    for (int s = -1; s <= 1; s += 2) {
        float ex = hx + s * 6 + p.look;
        if (p.blink) {
            c.rect((int)ex - 4, (int)hy - 1, 8, 2, deep);
        } else {
            c.rect((int)ex - 4, (int)hy - 5, 8, 7, deep);
            c.rect((int)ex - 3, (int)hy - 4, 6, 5, p.charge > 0.5f ? RGB(255, 255, 255) : glow);
            c.rect((int)ex - 3, (int)hy - 4, 2, 2, RGB(255, 255, 255));
        }
    }
    // frowning brow and a jagged mouth
    c.rect((int)(hx + p.look) - 11, (int)hy - 8, 8, 2, iced);
    c.rect((int)(hx + p.look) + 3, (int)hy - 8, 8, 2, iced);
    for (int i = 0; i < 5; i++) c.rect((int)(hx + p.look) - 5 + i * 2, (int)hy + 5 + (i % 2), 2, 2, deep);
    drawarm(c, 92, 50 + by, p.arm[1], 1);
    // the near side of the ring, in front of his legs
    c.clip(0, 72, kArt, kArt - 72);
    drawburst(c, p);
    c.clearClip();
}

void snow(Canvas &c, int f, int n) {
    xrand r;
    for (int i = 0; i < 14; i++) {
        float x = (float)randi(r, 8, 120), y0 = (float)randi(r, 0, 128), sp = 1.f + randf(r) * 1.5f;
        float y = std::fmod(y0 + f * sp * 128.f / n, 128.f);  // loops once per strip
        float sway = std::sin((y + x) * 0.15f) * 2;
        c.rect((int)(x + sway), (int)y, 1, 1, RGB(240, 252, 255, 200));
        if (i % 3 == 0) c.rect((int)(x + sway) - 1, (int)y, 3, 1, RGB(240, 252, 255, 120));
    }
}

Canvas frame(const xpose &p, int f, int n) {
    Canvas c = Canvas(kArt, kArt);
    drawiceman(c, p);
    c.outline(0, 0, c.w, c.h, line);
    snow(c, f, n);
    return c;
}

Canvas strip(int n, xpose (*posefn)(int, int), bool mirror) {
    Canvas s = Canvas(kArt * 2 * n, kArt * 2);
    for (int f = 0; f < n; f++) {
        s.blit(scaled(frame(posefn(f, n), f, n), 2), 0, 0, kArt * 2, kArt * 2, f * kArt * 2, 0);
        if (mirror) s.mirrorX(f * kArt * 2, 0, kArt * 2, kArt * 2);
    }
    return s;
}

xpose idlepose(int f, int n) {
    xpose p;
    float t = f * 2 * kPi / n;
    p.bob = std::sin(t) * 1.5f;
    p.arm[0] = 0.1f + std::sin(t) * 0.08f;
    p.arm[1] = 0.1f - std::sin(t) * 0.08f;
    p.blink = f == 12 || f == 13;
    return p;
}

xpose walkpose(int f, int n) {
    xpose p;
    float t = f * 4 * kPi / n;  // two strides a strip
    p.bob = -std::fabs(std::sin(t)) * 2.5f;
    for (int s = 0; s < 2; s++) {
        float ph = t + s * kPi;
        p.step[s] = std::cos(ph) * 7;
        p.lift[s] = std::max(0.f, std::sin(ph)) * 7;
    }
    p.arm[0] = -std::cos(t) * 0.45f;
    p.arm[1] = std::cos(t) * 0.45f;
    p.look = 4;
    return p;
}

xpose attackpose(int f, int n) {
    xpose p;
    // wind up (0-7), burst (8-15), recover (16-23)
    if (f < 8) {
        float k = f / 7.f;
        p.arm[0] = p.arm[1] = k * 2.6f;
        p.bob = k * 4;
        p.charge = k;
    } else if (f < 16) {
        float k = (f - 8) / 7.f;
        p.arm[0] = p.arm[1] = 2.6f - k * 1.2f;
        p.bob = -2 + k * 2;
        p.burst = k;
        p.charge = 1 - k * 0.8f;
    } else {
        float k = (f - 16) / (float)(n - 17);
        p.arm[0] = p.arm[1] = 1.4f * (1 - k) + 0.1f * k;
        p.charge = 0.2f * (1 - k);
    }
    return p;
}

}  // namespace

void makeicemanstrips(const std::string &dir) {
    strip(20, idlepose, false).writePng(dir + "/img/boss/i1.png");
    strip(20, walkpose, false).writePng(dir + "/img/boss/wr1.png");
    strip(20, walkpose, true).writePng(dir + "/img/boss/wl1.png");
    strip(24, attackpose, false).writePng(dir + "/img/boss/a1.png");
}
