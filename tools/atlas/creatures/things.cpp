// Haunted things and odd machines: ghost, balloon, flamehead, the basil
// plant, the hiding bush, the pink cart, the robot and the spiked mincer.
#include "kit.h"

namespace {

// "ghost": a sheet with a wavy hem, floating up and down.
void paintGhost(Canvas &c, int x, int y, int w, int, int f, int n) {
    float bob = kit::wave(f, n) * 1.2f;
    float cx = x + w * 0.5f, top = y + 2 + bob;
    ramp sheet = {pal::silver.shade, pal::silver.base, pal::silver.light, pal::white, pal::white};
    c.ball(cx, top + 6, 6.5f, 6, sheet);
    c.rect(int(cx - 6.5f), int(top + 6), 13, 5, sheet.base);
    c.rect(int(cx + 4), int(top + 6), 3, 5, sheet.shade);
    for (int i = 0; i < 4; ++i) {  // hem scallops shift each frame
        float hx = cx - 5 + i * 3.4f + (f % 2) * 1.0f;
        c.disc(hx, top + 11.5f, 1.8f, i == 3 ? sheet.shade : sheet.base);
    }
    c.ellipse(cx + 1, top + 5, 1.2f, 1.8f, pal::ink);
    c.ellipse(cx + 4, top + 5, 1.2f, 1.8f, pal::ink);
    c.ellipse(cx + 2.5f, top + 9, 1.2f, 1 + (f % 2) * 0.6f, pal::ink);  // "oo"
}

// "balloon": a red balloon with a knot and a swinging string.
void paintBalloon(Canvas &c, int x, int y, int w, int, int f, int) {
    float cx = x + w * 0.5f, cy = y + 12.0f + f;
    float sw = f ? 2.0f : -2.0f;
    c.line(int(cx), int(cy + 11), int(cx + sw), int(cy + 15), pal::grey.light);
    c.line(int(cx + sw), int(cy + 15), int(cx - sw * 0.5f), y + 30, pal::grey.light);
    c.ball(cx, cy, 9.5f, 11, pal::red);
    kit::tri(c, cx - 2, cy + 12, cx + 2, cy + 12, cx, cy + 10, pal::red.shade);
    kit::eye(c, cx + 1, cy - 2, 2);
    kit::eye(c, cx + 6, cy - 2, 2);
    c.line(int(cx + 2), int(cy + 4), int(cx + 5), int(cy + 4), pal::red.deep);
}

// "flamehead": a floating skull-like head wrapped in flickering fire.
void paintFlamehead(Canvas &c, int x, int y, int w, int, int f, int n) {
    float cx = x + w * 0.5f, cy = y + 19 + kit::wave(f, n) * 1.5f;
    for (int i = 0; i < 5; ++i) {
        float fl = 6 + 4 * std::fabs(std::sin((f * 0.9f) + i * 1.7f));
        float fx = cx - 8 + i * 4;
        kit::tri(c, fx - 3, cy - 2, fx + 3, cy - 2, fx + std::sin(f + i) * 1.5f, cy - 6 - fl, i % 2 ? pal::fire.base : pal::fire.shade);
        kit::tri(c, fx - 1.5f, cy - 2, fx + 1.5f, cy - 2, fx, cy - 4 - fl * 0.6f, pal::fire.light);
    }
    c.ball(cx, cy, 8, 7.5f, pal::fire);
    c.ball(cx + 1, cy + 1, 6, 5.5f, pal::bone);
    c.disc(cx + 0.5f, cy, 1.7f, pal::ink);
    c.disc(cx + 4.5f, cy, 1.7f, pal::ink);
    c.set(int(cx + 0.5f), int(cy), (f % 2) ? pal::fire.light : pal::fire.base);
    c.set(int(cx + 4.5f), int(cy), (f % 2) ? pal::fire.light : pal::fire.base);
    c.rect(int(cx), int(cy + 4), 5, 1, pal::bone.shade);
}

// "greenplant": a mutant basil in a clay pot that waddles; it sways when idle.
void greenplant(Canvas &c, int x, int y, int w, int f, int n, bool idle) {
    float cx = x + w * 0.5f;
    float sway = kit::wave(f, n) * (idle ? 2.0f : 1.0f);
    float hop = idle ? 0 : -std::fabs(kit::wave(f, n)) * 2;
    if (!idle) kit::steps(c, cx, y + 29.5f, 4, 2, 1.5f, f, n, 2.5f, 1.3f, pal::bronze);
    c.polygon({cx - 7, y + 20 + hop, cx + 7, y + 20 + hop, cx + 5, y + 28 + hop, cx - 5, y + 28 + hop}, pal::bronze.base);
    c.shadeShape(x, y, w, 32, pal::bronze.base, pal::bronze.light, pal::bronze.shade);
    c.rect(int(cx - 8), int(y + 18 + hop), 16, 3, pal::bronze.light);
    c.thickLine(cx, y + 19 + hop, cx + sway, y + 11 + hop, 2, pal::leaf.shade);
    for (int i = 0; i < 5; ++i) {
        float a = -2.8f + i * 0.65f + sway * 0.05f;
        float lx = cx + sway + std::cos(a) * 7, ly = y + 10 + hop + std::sin(a) * 6;
        c.ball(lx, ly, 4, 3, pal::leaf);
    }
    // a mouth full of teeth opens now and then
    float open = idle ? (f % 6 < 2 ? 2.0f : 0.5f) : (f % 2 ? 2.0f : 1.0f);
    c.ellipse(cx + sway + 2, y + 12 + hop, 3, open, pal::red.deep);
    c.set(int(cx + sway + 1), int(y + 12 + hop - open + 1), pal::white);
    c.set(int(cx + sway + 3), int(y + 12 + hop - open + 1), pal::white);
    kit::eye(c, cx + sway - 1, y + 8 + hop, 1.4f, idle && f == n - 1);
    kit::eye(c, cx + sway + 3, y + 8 + hop, 1.4f, idle && f == n - 1);
}
void paintGreenplantWalk(Canvas &c, int x, int y, int w, int, int f, int n) { greenplant(c, x, y, w, f, n, false); }
void paintGreenplantIdle(Canvas &c, int x, int y, int w, int, int f, int n) { greenplant(c, x, y, w, f, n, true); }

// "bush": a leafy bush; hiding it is still, walking it shows eyes and feet.
void bush(Canvas &c, int x, int y, int f, int n, bool moving) {
    float cx = x + 8.0f;
    if (moving) kit::steps(c, cx, y + 14.5f, 2.5f, 1.5f, 1, f, n, 1.6f, 1, pal::wood);
    float bob = moving ? -std::fabs(kit::wave(f, n)) : 0;
    c.ball(cx - 3, y + 9 + bob, 4, 3.5f, pal::leaf);
    c.ball(cx + 3, y + 9 + bob, 4, 3.5f, pal::leaf);
    c.ball(cx, y + 6 + bob, 4.5f, 4, pal::leaf);
    c.set(int(cx - 3), int(y + 7 + bob), pal::red.base);  // berries
    c.set(int(cx + 4), int(y + 10 + bob), pal::red.base);
    if (moving) {
        kit::eye(c, cx + 1, y + 7 + bob, 1.1f);
        kit::eye(c, cx + 4, y + 7 + bob, 1.1f);
    }
}
void paintBushWalk(Canvas &c, int x, int y, int, int, int f, int n) { bush(c, x, y, f, n, true); }
void paintBushStill(Canvas &c, int x, int y, int, int, int f, int n) { bush(c, x, y, f, n, false); }

// "pinkcart": a pink creature riding a mine cart; idle it bounces and blinks.
void pinkcart(Canvas &c, int x, int y, int f, int n, bool idle) {
    float spin = kit::phase(f, n) * kit::tau * (idle ? 0 : 2);
    float bob = idle ? (f % 5 == 0 ? -2.0f : 0.0f) : (f % 2 ? -1.0f : 0.0f);
    // rider
    c.ball(x + 17.0f, y + 12 + bob, 6, 6, pal::pink);
    kit::eye(c, x + 18.0f, y + 11 + bob, 1.5f, idle && f == n - 1);
    kit::eye(c, x + 21.5f, y + 11 + bob, 1.5f, idle && f == n - 1);
    c.line(x + 13, int(y + 6 + bob), x + 11, int(y + 3 + bob), pal::pink.shade);
    c.disc(x + 11.0f, y + 3 + bob, 1, pal::pink.light);
    // the cart
    c.polygon({x + 6.0f, y + 16.0f, x + 28.0f, y + 16.0f, x + 26.0f, y + 25.0f, x + 8.0f, y + 25.0f}, pal::steel.base);
    c.shadeShape(x, y, 32, 32, pal::steel.base, pal::steel.light, pal::steel.shade);
    c.rect(x + 6, y + 16, 22, 1, pal::steel.light);
    for (int i = 0; i < 3; ++i) c.set(x + 10 + i * 6, y + 20, pal::steel.deep);  // rivets
    for (int s = 0; s < 2; ++s) {  // wheels with a turning spoke
        float wx = x + (s ? 23.0f : 11.0f), wy = y + 27.0f;
        c.disc(wx, wy, 3.5f, pal::stone.shade);
        c.disc(wx, wy, 2.2f, pal::stone.base);
        c.line(int(wx), int(wy), int(wx + std::cos(spin) * 2.5f), int(wy + std::sin(spin) * 2.5f), pal::stone.light);
    }
}
void paintPinkcartWalk(Canvas &c, int x, int y, int, int, int f, int n) { pinkcart(c, x, y, f, n, false); }
void paintPinkcartIdle(Canvas &c, int x, int y, int, int, int f, int n) { pinkcart(c, x, y, f, n, true); }

// "robot": a boxy robot on treads with a blinking lamp.
void paintRobot(Canvas &c, int x, int y, int, int, int f, int n) {
    float bob = (f % 2) ? -1.0f : 0.0f;
    c.rect(x + 7, y + 25, 18, 5, pal::stone.shade);  // treads
    for (int i = 0; i < 5; ++i) c.rect(x + 8 + (i * 4 + f) % 17, y + 26, 1, 3, pal::stone.light);
    c.box(x + 9, int(y + 13 + bob), 14, 12, pal::steel);
    c.rect(x + 12, int(y + 17 + bob), 8, 4, pal::navy.base);  // chest panel
    c.set(x + 13 + f % 6, int(y + 19 + bob), pal::lime.light);
    c.box(x + 11, int(y + 5 + bob), 11, 8, pal::steel);
    c.rect(x + 16, int(y + 7 + bob), 5, 3, pal::navy.shade);  // visor
    c.rect(x + 18 + (f % 3 == 0 ? 0 : 1), int(y + 8 + bob), 2, 1, pal::red.light);
    c.line(x + 14, int(y + 5 + bob), x + 14, int(y + 1 + bob), pal::steel.shade);
    c.disc(x + 14.0f, y + 1.5f + bob, 1.2f, f % 2 ? pal::red.light : pal::red.shade);
    kit::limb(c, x + 23.0f, y + 16 + bob, x + 26.0f, y + 21 + bob - kit::wave(f, n), 2, pal::steel);
    c.rect(x + 25, int(y + 21 + bob - kit::wave(f, n)), 3, 2, pal::steel.shade);
}

// The robot's freeze ring: frost bursting out from it, growing and fading.
void paintRobotActive(Canvas &c, int x, int y, int w, int h, int f, int n) {
    float t = (f + 1.0f) / n;
    float cx = x + w * 0.5f, cy = y + h * 0.5f, r = 4 + t * 10;
    int a = int(255 * (1.0f - t * 0.6f));
    c.ring(cx, cy, r, r, 2, withAlpha(pal::ice.light, a));
    c.ring(cx, cy, r - 2, r - 2, 1, withAlpha(pal::cyan.base, a / 2));
    for (int i = 0; i < 6; ++i) {
        float ang = i * kit::tau / 6 + t;
        float px = cx + std::cos(ang) * r, py = cy + std::sin(ang) * r;
        c.line(int(px - 1), int(py), int(px + 1), int(py), withAlpha(pal::white, a));
        c.line(int(px), int(py - 1), int(px), int(py + 1), withAlpha(pal::white, a));
    }
}

// "spike": the mince machine: a spinning steel wheel of blades with an angry
// eye in the hub. Drawn the same both ways, so its turn reads either way.
void paintSpike(Canvas &c, int x, int y, int w, int h, int f, int n) {
    float cx = x + w * 0.5f, cy = y + h * 0.5f;
    float turn = kit::phase(f, n) / 8;  // eight blades: one blade-step a loop
    kit::spikes(c, cx, cy, 9, 8, 5, 3, pal::steel.light, turn);
    kit::spikes(c, cx, cy, 9, 8, 3, 1.5f, pal::steel.shade, turn + 0.03f);
    c.ball(cx, cy, 9, 9, pal::stone);
    c.ring(cx, cy, 7, 7, 1, pal::stone.shade);
    c.disc(cx, cy, 4, pal::white);
    c.disc(cx + std::cos(turn * kit::tau * 8) * 1.5f, cy + 0.5f, 2, pal::red.base);
    c.disc(cx + std::cos(turn * kit::tau * 8) * 1.5f, cy + 0.5f, 1, pal::ink);
    c.line(int(cx - 4), int(cy - 5), int(cx + 3), int(cy - 3), pal::ink);  // scowl
}

PainterRegistration r1("enemy.ghost.walk", paintGhost);
PainterRegistration r2("enemy.balloon.walk", paintBalloon);
PainterRegistration r3("enemy.flamehead.walk", paintFlamehead);
PainterRegistration r4("enemy.greenplant.walk", paintGreenplantWalk);
PainterRegistration r5("enemy.greenplant.idle", paintGreenplantIdle);
PainterRegistration r6("enemy.bush.walk", paintBushWalk);
PainterRegistration r7("enemy.bush.still", paintBushStill);
PainterRegistration r8("enemy.pinkcart.walk", paintPinkcartWalk);
PainterRegistration r9("enemy.pinkcart.idle", paintPinkcartIdle);
PainterRegistration r10("enemy.robot.walk", paintRobot);
PainterRegistration r11("enemy.robot.active", paintRobotActive);
PainterRegistration r12("enemy.spike.walk", paintSpike);

}  // namespace
