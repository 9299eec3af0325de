// Friendly animals: the hero's frogs, the camp pigeon and the camp mouse.
#include "kit.h"

namespace {

// A green frog seen from the side: `crouch` 0 sits, 1 squats to leap;
// `air` lifts it and stretches the legs back.
void drawFrog(Canvas &c, int x, int y, float crouch, float air, float throat) {
    float ground = y + 42.0f;
    float cy = ground - 10 + crouch * 2 - air * 10;
    float stretch = air * 8;
    // back leg: folded while sitting, kicked out in the air
    kit::limb(c, x + 16.0f, cy + 4, x + 12 - stretch, cy + 10 + stretch * 0.3f, 5, pal::green);
    kit::foot(c, x + 11 - stretch * 1.3f, ground - air * 6, 5, 2, pal::green);
    c.ball(x + 22.0f, cy, 12, 9 - crouch, pal::green);
    c.ellipse(x + 24.0f, cy + 5, 8, 3, pal::lime.light);  // pale belly
    // front leg
    kit::limb(c, x + 29.0f, cy + 4, x + 31 + air * 4, ground - 1 - air * 8, 3, pal::green);
    kit::foot(c, x + 32 + air * 4, ground - air * 8, 3, 1.5f, pal::green);
    // head with bulging eyes and a throat that puffs
    c.ball(x + 32.0f, cy - 4, 8, 6.5f, pal::green);
    c.ball(x + 30.0f, cy - 10, 3.5f, 3.5f, pal::green);
    c.ball(x + 36.0f, cy - 10, 3.5f, 3.5f, pal::green);
    kit::eye(c, x + 30.5f, cy - 10.5f, 2, false, pal::yellow.light);
    kit::eye(c, x + 36.5f, cy - 10.5f, 2, false, pal::yellow.light);
    c.line(x + 34, int(cy - 1), x + 39, int(cy - 2), pal::green.deep);  // mouth
    if (throat > 0) c.ellipse(x + 34.0f, cy + 2, 3 + throat * 2, 1.5f + throat * 2, pal::lime.hi);
    c.set(x + 16, int(cy - 4), pal::green.deep);  // spots
    c.set(x + 20, int(cy - 6), pal::green.deep);
    c.set(x + 18, int(cy - 2), pal::green.deep);
}
void paintFrogStand(Canvas &c, int x, int y, int, int, int f, int n) {
    float t = kit::wave(f, n);
    drawFrog(c, x, y, 0, 0, t > 0 ? t : 0);
}
void paintFrogMove(Canvas &c, int x, int y, int, int, int f, int n) {
    // squat, leap, fly, land
    float t = kit::phase(f, n);
    float crouch = t < 0.2f ? t / 0.2f : (t > 0.85f ? (t - 0.85f) / 0.15f : 0);
    float air = (t >= 0.2f && t <= 0.85f) ? std::sin((t - 0.2f) / 0.65f * 3.14159f) : 0;
    drawFrog(c, x, y, crouch, air, 0);
}

// The camp pigeon: grey, bobbing its head as it walks.
void paintPigeon(Canvas &c, int x, int y, int, int, int f, int n) {
    float head = (f % 2) ? 1.5f : 0.0f;
    kit::steps(c, x + 7.0f, y + 14.0f, 1.2f, 1.2f, 1, f, n, 1.3f, 0.8f, pal::red);
    kit::tri(c, x + 3.0f, y + 8.0f, x + 3.0f, y + 11.0f, x + 0.5f, y + 9.0f, pal::grey.shade);  // tail
    c.ball(x + 7.0f, y + 10.0f, 4.5f, 3.5f, pal::grey);
    c.ellipse(x + 6.0f, y + 9.0f, 2.5f, 1.5f, pal::grey.shade);  // folded wing
    c.ball(x + 10 + head, y + 6.0f + head * 0.5f, 2.5f, 2.5f, pal::grey);
    c.set(int(x + 10 + head), int(y + 8 + head * 0.5f), pal::teal.light);  // green-purple neck sheen
    c.set(int(x + 9 + head), int(y + 8 + head * 0.5f), pal::purple.light);
    c.set(int(x + 11 + head), int(y + 5 + head * 0.5f), pal::ink);
    c.rect(int(x + 12 + head), int(y + 6 + head * 0.5f), 2, 1, pal::tan.base);  // beak
}

// The camp mouse: a little brown mouse scurrying, tail swishing.
void paintMouse(Canvas &c, int x, int y, int, int, int f, int n) {
    float sw = kit::wave(f, n) * 1.5f;
    c.line(x + 4, y + 12, int(x + 1), int(y + 10 + sw), pal::pink.shade);  // tail
    kit::steps(c, x + 8.0f, y + 14.0f, 2, 1.2f, 0.8f, f, n, 1.3f, 0.8f, pal::pink);
    c.ball(x + 8.0f, y + 11.0f, 4.5f, 3, pal::brown);
    c.ball(x + 12.0f, y + 10.5f, 2.5f, 2.2f, pal::brown);
    // a round ear standing up behind the eye: brown rim, pink inside
    c.disc(x + 10.5f, y + 7.5f, 2.0f, pal::brown.shade);
    c.set(x + 10, y + 7, pal::pink.light);
    c.set(x + 13, y + 10, pal::ink);
    c.set(x + 14, y + 11, pal::pink.light);  // nose
}

PainterRegistration r1("frog.stand", paintFrogStand);
PainterRegistration r2("frog.move", paintFrogMove);
PainterRegistration r3("pigeon.walk", paintPigeon);
PainterRegistration r4("mouse.walk", paintMouse);

}  // namespace
