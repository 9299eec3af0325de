// The little dungeon dudes: round bodies on stepping feet, told apart by
// colour and what grows on them (spikes, one big eye, a fuse, antennae,
// horns, a leafy top). All share one body, `dude`, so the family can be
// improved in one place.
#include "kit.h"

namespace {

struct xdude {
    const ramp *body;
    float rx, ry;        // body radii as a fraction of the cell
    float eyeR = 0.09f;  // eye radius as a fraction of the cell
    bool oneEye = false;
    bool feet = true;
    const ramp *feetRamp = nullptr;
};

// Draws the body and returns its centre and radii so extras can be added.
struct xbody {
    float cx, cy, rx, ry;
};

xbody dude(Canvas &c, int x, int y, int w, int h, int f, int n, const xdude &d, float bob, bool blink = false) {
    float cx = x + w * 0.5f, ground = y + h - 2.0f;
    float rx = w * d.rx, ry = h * d.ry;
    float cy = ground - ry - (d.feet ? h * 0.08f : 0) + bob;
    if (d.feet)
        kit::steps(c, cx, ground - 0.5f, rx * 0.45f, w * 0.08f, h * 0.08f, f, n, std::max(1.5f, w * 0.11f),
                   std::max(1.0f, h * 0.06f), d.feetRamp ? *d.feetRamp : *d.body);
    c.ball(cx, cy, rx, ry, *d.body);
    float er = std::max(1.2f, w * d.eyeR);
    if (d.oneEye) {
        kit::eye(c, cx + rx * 0.3f, cy - ry * 0.1f, er * 1.8f, blink);
    } else {
        kit::eye(c, cx + rx * 0.15f, cy - ry * 0.2f, er, blink);
        kit::eye(c, cx + rx * 0.62f, cy - ry * 0.2f, er, blink);
    }
    return {cx, cy, rx, ry};
}

float hop(int f, int n) { return -std::fabs(kit::wave(f, n)) * 1.0f; }

// "bluespike": a blue dude with a crest of spikes.
void bluespike(Canvas &c, int x, int y, int w, int h, int f, int n, bool idle) {
    xdude d{&pal::blue, 0.34f, 0.3f};
    float bob = idle ? (f % 2 ? 1.0f : 0.0f) : hop(f, n);
    xbody b{x + w * 0.5f, 0, 0, 0};
    // spikes first so the body covers their roots
    float cy = y + h - 2.0f - h * 0.3f - h * 0.08f + bob;
    for (int i = 0; i < 4; ++i) {
        float a = -2.6f + i * 0.55f;
        float bx = b.cx + std::cos(a) * w * 0.3f, by = cy + std::sin(a) * h * 0.27f;
        kit::tri(c, bx - 1.5f, by + 1, bx + 1.5f, by + 1, bx + std::cos(a) * 3.5f, by + std::sin(a) * 3.5f, pal::cyan.light);
    }
    dude(c, x, y, w, h, f, n, d, bob, idle && f == 1);
}
void paintBluespikeWalk(Canvas &c, int x, int y, int w, int h, int f, int n) { bluespike(c, x, y, w, h, f, n, false); }
void paintBluespikeIdle(Canvas &c, int x, int y, int w, int h, int f, int n) { bluespike(c, x, y, w, h, f, n, true); }

// "redeye": a red dude that is mostly one big eye.
void redeye(Canvas &c, int x, int y, int w, int h, int f, int n, bool idle) {
    xdude d{&pal::red, 0.36f, 0.32f, 0.1f, true};
    float bob = idle ? 0.0f : hop(f, n);
    xbody b = dude(c, x, y, w, h, f, n, d, bob, idle && f == 1);
    c.rect(int(b.cx - 1), int(b.cy - b.ry - 1), 3, 1, pal::red.shade);  // a tuft
}
void paintRedeyeWalk(Canvas &c, int x, int y, int w, int h, int f, int n) { redeye(c, x, y, w, h, f, n, false); }
void paintRedeyeIdle(Canvas &c, int x, int y, int w, int h, int f, int n) { redeye(c, x, y, w, h, f, n, true); }

// "redbomb": a walking bomb with a lit fuse.
void redbomb(Canvas &c, int x, int y, int w, int h, int f, int n, bool idle) {
    xdude d{&pal::red, 0.34f, 0.32f, 0.08f, false, true, &pal::stone};
    float bob = idle ? 0.0f : hop(f, n);
    xbody b = dude(c, x, y, w, h, f, n, d, bob);
    float tx = b.cx - 1, ty = b.cy - b.ry;
    c.rect(int(tx - 1), int(ty - 1), 4, 2, pal::stone.base);  // the cap
    c.line(int(tx + 1), int(ty - 2), int(tx + 3), int(ty - 4), pal::tan.shade);
    rgba spark = (f % 2) ? pal::yellow.hi : pal::orange.light;
    c.disc(tx + 3.5f, ty - 4.5f, (f % 2) ? 1.2f : 0.8f, spark);
    // angry brows
    c.line(int(b.cx + b.rx * 0.0f), int(b.cy - b.ry * 0.55f), int(b.cx + b.rx * 0.35f), int(b.cy - b.ry * 0.4f), pal::ink);
}
void paintRedbombWalk(Canvas &c, int x, int y, int w, int h, int f, int n) { redbomb(c, x, y, w, h, f, n, false); }
void paintRedbombIdle(Canvas &c, int x, int y, int w, int h, int f, int n) { redbomb(c, x, y, w, h, f, n, true); }

// "redantenna": a red beetle with two feelers and six scurrying legs. Hurt,
// it is knocked off its feet: lifted, legs thrown wide, feelers swept back,
// eye screwed shut.
void redantenna(Canvas &c, int x, int y, int w, int h, int f, int n, bool hurt) {
    float cx = x + w * 0.45f, cy = y + h * 0.6f - (hurt ? 2.0f : 0.0f);
    for (int i = 0; i < 3; ++i) {
        float sw = hurt ? (i - 1) * 3.0f : kit::wave(f, n, 1, i * 0.33f) * 1.5f;
        float lx = cx - 5 + i * 5;
        c.line(int(lx), int(cy + 2), int(lx + sw - 1), int(y + h - 2), pal::navy.base);
    }
    c.ball(cx, cy, w * 0.32f, h * 0.24f, pal::red);
    c.line(int(cx - 1), int(cy - h * 0.22f), int(cx - 1), int(cy + h * 0.2f), pal::red.deep);  // wing cases
    // Hurt, the head is jolted back into the shell.
    float hx = cx + w * (hurt ? 0.26f : 0.3f);
    c.ball(hx, cy - 1, w * 0.15f, h * 0.14f, pal::navy);
    kit::eye(c, hx + w * 0.06f, cy - 2, 1.3f, hurt);
    // Feeler tips: waving forward as it walks, flung back over the shell when hurt.
    float wig = kit::wave(f, n) * 1.5f;
    int t1x = int(hurt ? cx + w * 0.18f : cx + w * 0.45f + wig), t1y = hurt ? y + 1 : y + 2;
    int t2x = int(hurt ? cx + w * 0.02f : cx + w * 0.3f - wig), t2y = hurt ? y + 2 : y + 3;
    c.line(int(hx + w * 0.03f), int(cy - 3), t1x, t1y, pal::navy.light);
    c.line(int(hx - w * 0.03f), int(cy - 3), t2x, t2y, pal::navy.light);
    c.set(t1x, t1y, pal::yellow.light);
    c.set(t2x, t2y, pal::yellow.light);
}
void paintRedantenna(Canvas &c, int x, int y, int w, int h, int f, int n) { redantenna(c, x, y, w, h, f, n, false); }
void paintRedantennaHit(Canvas &c, int x, int y, int w, int h, int f, int n) { redantenna(c, x, y, w, h, f, n, true); }

// "blackdot": an ink smudge that wobbles along.
void paintBlackdot(Canvas &c, int x, int y, int w, int h, int f, int n) {
    ramp ink = {RGB(10, 8, 16), RGB(24, 20, 37), RGB(44, 40, 62), RGB(80, 74, 106), RGB(140, 132, 170)};
    float cx = x + w * 0.5f, cy = y + h * 0.55f;
    float sq = kit::wave(f, n) * 0.6f;
    c.ball(cx, cy, w * 0.36f + sq, h * 0.3f - sq, ink);
    c.disc(cx - w * 0.3f, cy + h * 0.22f, 1.2f, ink.base);  // drips
    c.disc(cx + w * 0.32f - sq, cy + h * 0.25f, 1, ink.base);
    kit::eye(c, cx + 0.5f, cy - 1, 1.1f);
    kit::eye(c, cx + 3, cy - 1, 1.1f);
}

// "reddevil": a small red devil with horns, a pointed tail and a trident.
void paintReddevil(Canvas &c, int x, int y, int w, int h, int f, int n) {
    xdude d{&pal::red, 0.28f, 0.3f, 0.08f};
    float bob = hop(f, n);
    float tail = kit::wave(f, n) * 1.5f;
    c.line(x + 3, int(y + h * 0.55f), x + 1, int(y + h * 0.4f + tail), pal::red.shade);
    kit::tri(c, x + 0.0f, y + h * 0.35f + tail, x + 2.5f, y + h * 0.35f + tail, x + 1.0f, y + h * 0.25f + tail, pal::red.shade);
    xbody b = dude(c, x, y, w, h, f, n, d, bob);
    kit::tri(c, b.cx - 3, b.cy - b.ry + 1, b.cx - 1, b.cy - b.ry + 1, b.cx - 3, b.cy - b.ry - 2.5f, pal::bone.light);
    kit::tri(c, b.cx + 2, b.cy - b.ry + 1, b.cx + 4, b.cy - b.ry + 1, b.cx + 4, b.cy - b.ry - 2.5f, pal::bone.light);
    // trident held up front
    c.line(int(b.cx + b.rx + 1), int(b.cy - 4), int(b.cx + b.rx + 1), int(b.cy + 4), pal::steel.base);
    c.rect(int(b.cx + b.rx), int(b.cy - 5), 3, 1, pal::steel.light);
}

// "carrot": a carrot on two little feet with a leafy top.
void paintCarrot(Canvas &c, int x, int y, int w, int h, int f, int n) {
    float cx = x + w * 0.5f, top = y + h * 0.3f + (f % 2);
    kit::steps(c, cx, y + h - 2.5f, 2.5f, 1.5f, 1, f, n, 2, 1.2f, pal::orange);
    c.polygon({cx - 5, top, cx + 5, top, cx + 1, y + h - 4.0f, cx - 1, y + h - 4.0f}, pal::orange.base);
    c.shadeShape(x, y, w, h, pal::orange.base, pal::orange.light, pal::orange.shade);
    for (int i = 0; i < 3; ++i) c.line(int(cx - 3 + i), int(top + 3 + i * 3), int(cx - 1 + i), int(top + 3 + i * 3), pal::orange.shade);
    float sway = (f % 2) ? 1.0f : -1.0f;
    kit::tri(c, cx - 1, top, cx + 1, top, cx - 3 + sway, top - 5, pal::leaf.light);
    kit::tri(c, cx - 1, top, cx + 2, top, cx + 2 + sway, top - 6, pal::leaf.base);
    kit::tri(c, cx, top, cx + 2, top, cx + 5 + sway, top - 4, pal::leaf.shade);
    kit::eye(c, cx, top + 3, 1.2f);
    kit::eye(c, cx + 3, top + 3, 1.2f);
}

// "orange": an orange that bounces along on its own.
void paintOrange(Canvas &c, int x, int y, int w, int h, int f, int n) {
    float up = std::fabs(kit::wave(f, n * 1.0f > 0 ? n : 1, 1)) * 6;
    float squash = up < 1 ? 1.5f : 0;
    float cx = x + w * 0.5f, cy = y + h - 12 - up + squash;
    c.ball(cx, cy, 10 + squash, 10 - squash, pal::orange);
    for (int i = 0; i < 5; ++i)  // peel dimples
        c.set(int(cx - 5 + i * 3), int(cy + 2 + (i % 2) * 3), pal::orange.shade);
    c.line(int(cx), int(cy - 10 + squash), int(cx + 1), int(cy - 12 + squash), pal::wood.base);
    c.ellipse(cx + 4, cy - 11 + squash, 3.5f, 1.5f, pal::leaf.base);
    kit::eye(c, cx + 2, cy - 2, 2.2f);
    kit::eye(c, cx + 7, cy - 2, 2.2f);
    c.line(int(cx + 3), int(cy + 4), int(cx + 6), int(cy + 4), pal::orange.deep);
}

// "redblob": a wobbling red slime.
void paintRedblob(Canvas &c, int x, int y, int w, int h, int f, int n) {
    float k = kit::wave(f, n);
    float cx = x + w * 0.5f + k, ground = y + h - 3.0f;
    float rx = 12 + k * 1.5f, ry = 9 - k * 1.5f;
    c.ellipse(cx, ground - 2, rx + 1, 3, pal::red.shade);
    c.ball(cx, ground - ry, rx, ry + 1, pal::red);
    c.disc(cx - rx * 0.5f, ground - 1, 2, pal::red.base);
    kit::eye(c, cx + 2, ground - ry - 2, 2.2f);
    kit::eye(c, cx + 7, ground - ry - 2, 2.2f);
    c.disc(cx - 4, ground - ry * 1.5f, 1.2f, pal::red.hi);  // a wet glint
}

PainterRegistration r1("enemy.bluespike.walk", paintBluespikeWalk);
PainterRegistration r2("enemy.bluespike.idle", paintBluespikeIdle);
PainterRegistration r3("enemy.redeye.walk", paintRedeyeWalk);
PainterRegistration r4("enemy.redeye.idle", paintRedeyeIdle);
PainterRegistration r5("enemy.redbomb.walk", paintRedbombWalk);
PainterRegistration r6("enemy.redbomb.idle", paintRedbombIdle);
PainterRegistration r7("enemy.redantenna.walk", paintRedantenna);
PainterRegistration r7h("enemy.redantenna.hit", paintRedantennaHit);
PainterRegistration r8("enemy.blackdot.walk", paintBlackdot);
PainterRegistration r9("enemy.reddevil.walk", paintReddevil);
PainterRegistration r10("enemy.carrot.walk", paintCarrot);
PainterRegistration r11("enemy.orange.walk", paintOrange);
PainterRegistration r12("enemy.redblob.walk", paintRedblob);

}  // namespace
