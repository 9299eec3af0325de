// Mr Pockleby himself: bowler hat, blue coat with brass buttons, brown boots.
// One figure drawn from a pose, so standing, walking, attacking and pushing
// stay the same man. The camp figure uses these strips too.
#include "kit.h"

namespace {

const ramp &coat = pal::blue;
const ramp &hat = pal::brown;
const ramp &boots = pal::wood;
const ramp &trousers = pal::navy;

struct xpose {
    float bob = 0;                // body up (-) / down (+)
    float footX[2] = {0, 0};      // back, front foot shift along x
    float footLift[2] = {0, 0};
    float lean = 0;               // upper body forward
    float armX = 0, armY = 0;     // front hand, relative to the shoulder
    float backArmX = 0;           // back hand swing
    bool back = false;            // seen from behind (walking up)
    bool blink = false;
    bool push = false;            // both hands flat on something ahead
};

void drawhero(Canvas &c, int x, int y, const xpose &p) {
    float ox = float(x), oy = float(y) + p.bob;
    float ground = float(y) + 29;
    // legs and boots
    for (int s = 0; s < 2; ++s) {
        float fx = ox + (s ? 18 : 13) + p.footX[s];
        float fy = ground - p.footLift[s];
        kit::limb(c, ox + (s ? 17 : 14) + p.lean * 0.3f, oy + 22, fx, fy - 2, 3.5f,
                  s ? trousers : ramp{trousers.deep, trousers.deep, trousers.shade, trousers.base, trousers.light});
        kit::foot(c, fx + (p.back ? 0 : 1), fy, 2.6f, 1.6f, boots);
    }
    float bx = ox + p.lean;  // upper body x
    // back arm behind the coat
    if (!p.push) kit::limb(c, bx + 15, oy + 15, bx + 14 - p.backArmX, oy + 21, 2.5f, coat);
    // coat
    c.ball(bx + 16, oy + 18.5f, 5.5f, 5.5f, coat);
    c.rect(int(bx + 11), int(oy + 19), 11, 4, coat.base);
    c.rect(int(bx + 18), int(oy + 19), 4, 4, coat.shade);
    if (!p.back) {
        c.set(int(bx + 18), int(oy + 16), pal::gold.light);
        c.set(int(bx + 18), int(oy + 19), pal::gold.base);
        c.set(int(bx + 18), int(oy + 21), pal::gold.shade);
    } else {
        c.rect(int(bx + 15), int(oy + 17), 1, 6, coat.shade);  // the back seam
    }
    // head
    float hx = bx + 16, hy = oy + 10;
    c.ball(hx, hy, 4.5f, 4.2f, pal::skin);
    if (p.back) {
        c.ellipse(hx, hy + 0.5f, 4.2f, 3.5f, pal::brown.shade);  // hair at the back
    } else {
        c.rect(int(hx + 4), int(hy), 1, 2, pal::skin.base);      // nose
        kit::eye(c, hx + 2, hy - 0.5f, 1.0f, p.blink);
        c.rect(int(hx - 1), int(hy + 3), 3, 1, pal::brown.base);  // moustache
    }
    // bowler hat: crown and brim
    c.ball(hx, hy - 4.5f, 4, 3, hat);
    c.rect(int(hx - 6), int(hy - 3), 12, 1, hat.shade);
    c.rect(int(hx - 5), int(hy - 4), 10, 1, pal::red.base);  // the band
    // front arm
    if (p.push) {
        kit::limb(c, bx + 17, oy + 15, bx + 25, oy + 16, 2.5f, coat);
        kit::limb(c, bx + 16, oy + 18, bx + 25, oy + 19, 2.5f, coat);
        c.rect(int(bx + 25), int(oy + 14), 2, 6, pal::skin.base);
    } else if (!p.back) {
        float ax = bx + 17 + p.armX, ay = oy + 21 + p.armY;
        kit::limb(c, bx + 17, oy + 15, ax, ay, 2.5f, coat);
        c.disc(ax + 0.5f, ay + 0.5f, 1.4f, pal::skin.base);
    }
}

void paintStand(Canvas &c, int x, int y, int, int, int f, int n) {
    xpose p;
    p.bob = kit::wave(f, n) > 0.5f ? 1 : 0;
    p.armY = p.bob;
    p.blink = f == n - 1;
    drawhero(c, x, y, p);
}

void paintWalk(Canvas &c, int x, int y, int, int, int f, int n) {
    xpose p;
    float w = kit::wave(f, n);
    p.bob = std::fabs(w) > 0.5f ? -1 : 0;
    p.footX[0] = -w * 3;
    p.footX[1] = w * 3;
    p.footLift[0] = std::max(0.0f, kit::wave(f, n, 1, 0.25f)) * 2;
    p.footLift[1] = std::max(0.0f, -kit::wave(f, n, 1, 0.25f)) * 2;
    p.armX = -w * 2.5f;
    p.backArmX = -w * 2;
    drawhero(c, x, y, p);
}

void paintWalkUp(Canvas &c, int x, int y, int, int, int f, int n) {
    xpose p;
    p.back = true;
    p.bob = (f % 2) ? -1 : 0;
    p.footX[0] = 0;
    p.footX[1] = 0;
    p.footLift[0] = (f % 2 == 0 && f % 4 == 0) ? 2 : 0;
    p.footLift[1] = (f % 2 == 0 && f % 4 == 2) ? 2 : 0;
    p.backArmX = (f % 4 < 2) ? 1 : -1;
    drawhero(c, x, y, p);
    (void)n;
}

void paintAttack(Canvas &c, int x, int y, int, int, int f, int n) {
    // wind back, thrust, follow through, recover
    const float reach[] = {-3, -1, 7, 9, 6, 2};
    const float lift[] = {-4, -5, -5, -4, -2, 0};
    xpose p;
    int k = f * 6 / n;
    p.armX = reach[k];
    p.armY = -6 + lift[k] + 6;
    p.lean = k >= 2 && k <= 3 ? 1 : 0;
    p.footX[1] = k >= 2 ? 2 : 0;
    drawhero(c, x, y, p);
    if (k == 2) c.ring(float(x + 26), float(y + 15), 3, 4, 1, withAlpha(pal::white, 200));  // where the blow lands
}

void paintPush(Canvas &c, int x, int y, int, int, int f, int n) {
    xpose p;
    float w = kit::wave(f, n);
    p.push = true;
    p.lean = 3;
    p.footX[0] = -4 - w * 2;
    p.footX[1] = -1 + w * 2;
    p.footLift[0] = w > 0.3f ? 1 : 0;
    p.footLift[1] = w < -0.3f ? 1 : 0;
    p.bob = 1;
    drawhero(c, x, y, p);
}

PainterRegistration r1("hero.stand", paintStand);
PainterRegistration r2("hero.walk", paintWalk);
PainterRegistration r3("hero.walkup", paintWalkUp);
PainterRegistration r4("hero.attack", paintAttack);
PainterRegistration r5("hero.push", paintPush);

}  // namespace
