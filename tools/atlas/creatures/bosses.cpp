// The bosses that live in the atlas (the iceman has pictures of its own):
// mr frisbee, the spinna, the spzman, the pyro pig, the zombo, the batty,
// the mushee and the rollo. Each is one drawing function fed a pose, and the
// strips are poses stepped through their frames.
#include "kit.h"

namespace {

// ---------------------------------------------------------------- mr frisbee
struct xfrisbee {
    // bob and stride are pixel offsets; arm moves the throwing hand along two joined straight
    // segments in drawFrisbee, and the values in between give points along the way.
    float bob = 0, stride = 0, arm = 0;  // arm: 0 down .. 1 raised back .. 2 thrown forward
    bool disc = true;                   // the frisbee is in his hand
    bool twirl = false;                 // spinning it on a raised finger
    // Angle in radians; frisbee() uses only its cosine, to slide a glint pixel across the rim.
    float spin = 0;
};

// The glint sits 3·cos(spin) from the centre, so as spin grows it slides back and forth across the
// disc: spin 0 puts it at cx+3, spin π at cx−3.
void frisbee(Canvas &c, float cx, float cy, float spin) {
    c.ellipse(cx, cy, 5, 2, pal::yellow.shade);
    c.ellipse(cx - 0.5f, cy - 0.5f, 4, 1.3f, pal::yellow.base);
    c.set(int(cx + std::cos(spin) * 3), int(cy), pal::yellow.hi);
}

void drawFrisbee(Canvas &c, int x, int y, const xfrisbee &p) {
    // Only the body uses oy; feet are placed from y, so they stay on the ground while the body
    // bobs.
    float ox = float(x), oy = float(y) + p.bob;
    for (int s = 0; s < 2; ++s) {  // legs in jeans, white trainers
        // The feet are pushed apart by stride in opposite directions; the far leg (s = 0) uses a
        // ramp built from the darker blues.
        float fx = ox + 22 + (s ? p.stride : -p.stride) + (s ? 3 : -3);
        ramp jeans = s ? pal::blue : ramp{pal::blue.deep, pal::blue.deep, pal::blue.shade, pal::blue.base, pal::blue.light};
        kit::limb(c, ox + 22 + (s ? 2 : -2), oy + 31, fx, float(y) + 43, 4, jeans);
        kit::foot(c, fx + 1.5f, float(y) + 44.5f, 3.5f, 1.8f, pal::silver);
    }
    kit::limb(c, ox + 18, oy + 21, ox + 16, oy + 31, 3, pal::skin);  // back arm
    c.ball(ox + 22, oy + 26, 8, 8, pal::orange);                     // vest
    c.rect(int(ox + 20), int(oy + 19), 3, 12, pal::white);           // shirt stripe
    c.ball(ox + 23, oy + 13, 6, 6, pal::skin);                       // head
    c.rect(int(ox + 22), int(oy + 11), 8, 3, pal::ink);              // shades
    c.set(int(ox + 23), int(oy + 11), pal::cyan.light);
    c.line(int(ox + 25), int(oy + 16), int(ox + 27), int(oy + 16), pal::skin.deep);  // grin
    c.ball(ox + 22, oy + 7.5f, 6, 3.5f, pal::red);                   // cap, worn backwards
    c.rect(int(ox + 13), int(oy + 8), 5, 2, pal::red.shade);
    // throwing arm
    float ax, ay;
    // The two segments meet at arm = 1 (ox+19, oy+16), so the hand never jumps: arm 0 rests at
    // (ox+27, oy+30), arm 1.5 gives (ox+30, oy+18) and arm 2 reaches (ox+41, oy+20).
    if (p.arm < 1) { ax = ox + 27 + p.arm * -8; ay = oy + 30 - p.arm * 14; }
    else { ax = ox + 19 + (p.arm - 1) * 22; ay = oy + 16 + (p.arm - 1) * 4; }
    // Twirling ignores arm and holds the hand above the head.
    if (p.twirl) { ax = ox + 32; ay = oy + 13; }
    kit::limb(c, ox + 26, oy + 21, ax, ay, 3, pal::skin);
    // The disc rides 5 pixels above a twirling hand and 2 above any other.
    if (p.disc) frisbee(c, ax, ay - (p.twirl ? 5 : 2), p.spin);
}

void paintFrisbeeIdle(Canvas &c, int x, int y, int, int, int f, int n) {
    xfrisbee p;
    // Positive y is down, so the body sinks a pixel while the wave is above 0.3.
    p.bob = kit::wave(f, n) > 0.3f ? 1 : 0;
    p.twirl = true;
    // The glint goes round twice per cycle.
    p.spin = kit::phase(f, n) * kit::tau * 2;
    drawFrisbee(c, x, y, p);
}
void paintFrisbeeWalk(Canvas &c, int x, int y, int, int, int f, int n) {
    xfrisbee p;
    // Walking keeps arm between 0 and 0.4, so the hand swings low with the disc still in it.
    p.stride = kit::wave(f, n) * 3.5f;
    p.bob = std::fabs(kit::wave(f, n)) > 0.6f ? -1 : 0;
    p.arm = 0.2f + kit::wave(f, n) * 0.2f;
    drawFrisbee(c, x, y, p);
}
void paintFrisbeeAttack(Canvas &c, int x, int y, int, int, int f, int n) {
    xfrisbee p;
    float t = kit::phase(f, n);
    // Wind-up takes arm from 0 to 1 over the first 45 percent of the cycle, then the throw carries
    // it to 2 over the next 25 percent and holds there; t = 0.6 gives 1.6.
    p.arm = t < 0.45f ? t / 0.45f : 1 + std::min(1.0f, (t - 0.45f) / 0.25f);
    // The frisbee leaves the hand at t = 0.7, the moment arm reaches 2.
    p.disc = t < 0.7f;
    p.spin = t * 10;
    drawFrisbee(c, x, y, p);
    // Once let go it is drawn loose at a fixed spot in front of him, its glint still driven by t.
    if (!p.disc) frisbee(c, x + 44.0f, y + 18.0f, t * 10);  // just let go
}

// ---------------------------------------------------------------- the spinna
// A spinning top with a face and two stubby arms: idle it wobbles, winding up
// it leans and its arms swing out, whirling it is a blur of stripes.
void drawSpinna(Canvas &c, int x, int y, float wobble, float spin, float armOut, float blur) {
    // The body moves by the full wobble but the tip's foot only by half, so the top leans over it.
    float cx = x + 16 + wobble, cy = y + 16.0f;
    c.line(int(cx), int(cy + 10), int(cx - wobble * 0.5f), y + 30, pal::steel.shade);  // the tip
    c.ball(cx, cy, 11, 9, pal::purple);
    for (int i = 0; i < 4; ++i) {  // stripes slide round as it turns
        // Stripes lie 6 pixels apart, slide 6 pixels per unit of spin and wrap every 20 pixels; at
        // spin 0 they sit at cx−9, cx−3, cx+3 and cx+9, and the last fails the < cx+9 test below
        // and is not drawn.
        float sx = cx - 9 + std::fmod(spin * 6 + i * 6, 20.0f);
        // Any blur lightens the stripes.
        if (sx > cx - 10 && sx < cx + 9) c.thickLine(sx, cy - 7, sx + 1, cy + 7, 2, blur > 0 ? pal::pink.light : pal::pink.base);
    }
    c.ellipse(cx, cy - 8, 5, 2, pal::purple.light);
    c.rect(int(cx - 1), int(cy - 13), 2, 4, pal::steel.base);  // handle
    // Eyes vanish once blur reaches 0.5: the start strip (blur at most 0.4) keeps them, the attack
    // hides them.
    if (blur < 0.5f) {
        kit::eye(c, cx + 2, cy - 2, 1.8f);
        kit::eye(c, cx + 6, cy - 2, 1.8f);
    }
    for (int s = -1; s <= 1; s += 2) {
        // armOut 0 puts the hands 11 pixels either side of centre; 1 pushes them out to 15 and
        // lifts them 2 pixels.
        float ax = cx + s * (11 + armOut * 4), ay = cy + 1 - armOut * 2;
        kit::limb(c, cx + s * 9, cy, ax, ay, 2.2f, pal::purple);
        c.disc(ax, ay, 1.6f, pal::pink.light);
    }
    // Three widening rings, each 40 less alpha than the last: full blur gives 160, 120 and 80.
    if (blur > 0)
        for (int i = 0; i < 3; ++i)
            c.ring(cx, cy, 13 + i * 1.5f, 8 + i, 1, withAlpha(pal::white, int(160 * blur) - i * 40));
}
void paintSpinnaWalk(Canvas &c, int x, int y, int, int, int f, int n) {
    // Walking, spin goes through the phase once per cycle, so the stripes drift slowly.
    drawSpinna(c, x, y, kit::wave(f, n) * 1.5f, kit::phase(f, n), 0, 0);
}
void paintSpinnaStart(Canvas &c, int x, int y, int, int, int f, int n) {
    float t = kit::phase(f, n);
    // Across the start strip the wobble dies away, spin grows with t squared up to 3 so the
    // stripes speed up, and arms and blur rise with t.
    drawSpinna(c, x, y, kit::wave(f, n, 2) * (1 - t), t * t * 3, t, t * 0.4f);
}
void paintSpinnaAttack(Canvas &c, int x, int y, int, int, int f, int n) {
    // Attacking spins seven times faster than walking, with arms fully out and full blur.
    drawSpinna(c, x, y, 0, kit::phase(f, n) * 7, 1, 1);
}

// ---------------------------------------------------------------- the spzman
// A space man in a white suit and glass helmet with a ray gun.
void drawSpzman(Canvas &c, int x, int y, float stride, float bob, float recoil, bool flash, bool hurt) {
    // Hurt knocks him 1.5 pixels back; flash swaps the whole suit ramp to red.
    float ox = float(x) + (hurt ? -1.5f : 0.0f), oy = float(y) + bob;
    const ramp &suit = flash ? pal::red : pal::silver;
    for (int s = 0; s < 2; ++s) {
        float fx = ox + 15 + (s ? 2 : -2) + (s ? stride : -stride);
        // Legs end at y+28, not oy, so the boots stay on the ground through the bob.
        kit::limb(c, ox + 15 + (s ? 2 : -2), oy + 21, fx, float(y) + 28, 3.2f, s ? suit : ramp{suit.deep, suit.shade, suit.shade, suit.base, suit.light});
        c.rect(int(fx - 2), y + 28, 5, 2, pal::steel.shade);
    }
    c.box(int(ox + 8), int(oy + 11), 4, 8, pal::steel);                  // air tank
    c.ball(ox + 15, oy + 17, 6, 6, suit);                                // body
    c.rect(int(ox + 13), int(oy + 16), 4, 2, pal::red.base);             // badge
    c.ball(ox + 16, oy + 8, 6.5f, 6, pal::silver);                       // helmet
    c.ellipse(ox + 18, oy + 8, 4, 3.5f, pal::navy.base);                 // visor
    c.set(int(ox + 16), int(oy + 6), pal::white);
    c.rect(int(ox + 18), int(oy + 8), 2, 1, hurt ? pal::red.light : pal::cyan.light);  // eyes behind the glass
    // Recoil pulls the gun and hand back toward the body; any recoil also adds the muzzle flash.
    float gx = ox + 24 - recoil, gy = oy + 16;
    kit::limb(c, ox + 18, oy + 15, gx - 2, gy, 2.5f, suit);
    c.rect(int(gx - 2), int(gy - 1), 6, 3, pal::steel.base);              // ray gun
    c.rect(int(gx + 3), int(gy), 2, 1, pal::lime.light);
    if (recoil > 0) c.disc(gx + 6, gy, 2, pal::lime.hi);                 // muzzle flash
}
void paintSpzmanWalk(Canvas &c, int x, int y, int, int, int f, int n) {
    // Walking lifts him a pixel whenever the wave's magnitude passes 0.6.
    drawSpzman(c, x, y, kit::wave(f, n) * 2.5f, std::fabs(kit::wave(f, n)) > 0.6f ? -1 : 0, 0, false, false);
}
void paintSpzmanAttack(Canvas &c, int x, int y, int, int, int f, int n) {
    // Firing, recoil comes on odd frames only, so kickback and flash alternate with the steady
    // aim.
    drawSpzman(c, x, y, kit::wave(f, n) * 2.5f, 0, (f % 2) ? 1.5f : 0.0f, false, false);
}
void paintSpzmanHit(Canvas &c, int x, int y, int, int, int f, int) {
    // Hit frames alternate: even frames flash the suit red, odd frames drop him a pixel; the eyes
    // stay red throughout.
    drawSpzman(c, x, y, 0, f % 2 ? 1.0f : 0.0f, 0, f % 2 == 0, true);
}

// ---------------------------------------------------------------- the pyro pig
// A big red pig with a mane of fire, stamping along.
void paintPyroPig(Canvas &c, int x, int y, int w, int, int f, int n) {
    // Scaled like the green pig: s = w / 90, so w = 90 draws at 1:1.
    float s = w / 90.0f;
    float bob = -std::fabs(kit::wave(f, n)) * 3 * s;
    float cx = x + 42 * s, cy = y + 52 * s + bob;
    for (int i = 0; i < 4; ++i) {  // legs, diagonal pairs together
        bool front = i >= 2, near = i % 2 == 1;
        // Phase 0 when front equals near and 0.5 otherwise, so back-far with front-near and
        // back-near with front-far swing half a cycle apart.
        float sw = kit::wave(f, n, 1, (front == near) ? 0.0f : 0.5f) * 6 * s;
        // Front hips sit at cx+14 s and back at cx−16 s, split 3 s to near and far sides; feet end
        // at y + 82 s, not cy, so the ground stays fixed under the bob.
        float lx = cx + (front ? 14 : -16) * s + (near ? 3 : -3) * s;
        ramp leg = near ? pal::red : ramp{pal::red.deep, pal::red.deep, pal::red.shade, pal::red.base, pal::red.light};
        kit::limb(c, lx, cy + 10 * s, lx + sw, y + 82 * s, 8 * s, leg);
        c.rect(int(lx + sw - 4 * s), int(y + 81 * s), int(8 * s), int(4 * s), pal::stone.shade);
    }
    // flames along the back, flickering
    for (int i = 0; i < 7; ++i) {
        float fx = cx - 24 * s + i * 7 * s;
        // Height depends on f and the flame's index, not on n, so the seven flicker independently;
        // at s = 1 it ranges from 10 to 18.
        float fl = (10 + 8 * std::fabs(std::sin(f * 1.1f + i * 1.9f))) * s;
        // Three nested triangles from shade to light, each narrower and shorter (full, 0.7 and 0.4
        // of the flicker); drawn before the body so it covers their bases.
        kit::tri(c, fx - 5 * s, cy - 14 * s, fx + 5 * s, cy - 14 * s, fx - 2 * s, cy - 16 * s - fl, pal::fire.shade);
        kit::tri(c, fx - 3 * s, cy - 14 * s, fx + 3 * s, cy - 14 * s, fx, cy - 15 * s - fl * 0.7f, pal::fire.base);
        kit::tri(c, fx - 1.5f * s, cy - 14 * s, fx + 1.5f * s, cy - 14 * s, fx + s, cy - 14 * s - fl * 0.4f, pal::fire.light);
    }
    c.ball(cx, cy, 30 * s, 20 * s, pal::red);
    c.ellipse(cx + 2 * s, cy + 10 * s, 18 * s, 6 * s, pal::flesh.light);
    // head
    c.ball(cx + 28 * s, cy - 6 * s, 14 * s, 13 * s, pal::red);
    c.ball(cx + 40 * s, cy - 1 * s, 6 * s, 5 * s, pal::flesh);
    c.disc(cx + 39 * s, cy - 1 * s, 1.4f * s, pal::red.deep);
    c.disc(cx + 42 * s, cy - 1 * s, 1.4f * s, pal::red.deep);
    kit::tri(c, cx + 34 * s, cy + 4 * s, cx + 37 * s, cy + 4 * s, cx + 34 * s, cy - 1 * s, pal::bone.light);  // tusk
    kit::tri(c, cx + 20 * s, cy - 17 * s, cx + 27 * s, cy - 18 * s, cx + 19 * s, cy - 27 * s, pal::red.shade);
    kit::eye(c, cx + 32 * s, cy - 9 * s, 2.8f * s, false, pal::yellow.light);
    c.line(int(cx + 29 * s), int(cy - 14 * s), int(cx + 35 * s), int(cy - 12 * s), pal::ink);  // angry brow
    // Smoke puffs from the snout on frames 0, 3, 6 and so on.
    if (f % 3 == 0) c.disc(cx + 46 * s, cy - 4 * s, 2 * s, pal::stone.light);  // puff of smoke
}

// ---------------------------------------------------------------- the zombo
// A big shambling zombie, arms out, dragging one foot.
void paintZombo(Canvas &c, int x, int y, int, int, int f, int n) {
    // t is signed; bob uses its magnitude, so the body sinks at both ends of the stride.
    float t = kit::wave(f, n);
    float bob = std::fabs(t) * 2;
    float ox = float(x), oy = float(y) + bob;
    // The two legs swing opposite ways by different amounts (5 and 4 times t) for an uneven,
    // dragging gait; their feet stay at y+57 whatever the bob.
    kit::limb(c, ox + 30, oy + 42, ox + 26 - t * 5, float(y) + 58, 6, pal::brown);
    kit::limb(c, ox + 36, oy + 42, ox + 38 + t * 4, float(y) + 58, 6, pal::wood);
    c.rect(int(ox + 22 - t * 5), y + 57, 8, 4, pal::stone.shade);
    c.rect(int(ox + 35 + t * 4), y + 57, 8, 4, pal::stone.base);
    // The back arm here and the front arm below both reach forward, their hands moving 2 pixels in
    // opposite directions with t.
    kit::limb(c, ox + 28, oy + 26, ox + 46, oy + 30 + t * 2, 5, pal::slime);  // back arm
    c.ball(ox + 32, oy + 32, 12, 13, pal::slime);
    c.polygon({ox + 20, oy + 32, ox + 44, oy + 32, ox + 42, oy + 44, ox + 22, oy + 44}, pal::navy.base);  // torn shirt
    // Four small triangles along the shirt's hem make its torn edge.
    for (int i = 0; i < 4; ++i) kit::tri(c, ox + 22 + i * 5, oy + 44, ox + 26 + i * 5, oy + 44, ox + 24 + i * 5, oy + 47, pal::navy.base);
    c.ball(ox + 35, oy + 14, 10, 10, pal::slime);
    c.disc(ox + 37, oy + 12, 3, pal::white);
    c.disc(ox + 38, oy + 12, 1.2f, pal::red.base);
    c.disc(ox + 43, oy + 13, 2, pal::white);
    c.rect(int(ox + 36), int(oy + 19), 7, 2, pal::slime.deep);  // mouth
    c.set(int(ox + 38), int(oy + 19), pal::bone.light);
    c.rect(int(ox + 28), int(oy + 5), 3, 3, pal::slime.deep);   // stitch
    kit::limb(c, ox + 38, oy + 27, ox + 56, oy + 28 - t * 2, 5, pal::slime);  // front arm
    c.disc(ox + 57, oy + 28 - t * 2, 3, pal::slime.light);
    // The drip shows on frames 1, 5, 9 and so on.
    if (f % 4 == 1) c.disc(ox + 34, oy + 50 + 6, 2, pal::slime.light);  // a drip of slime
}

// ---------------------------------------------------------------- the batty
// A large purple bat; the three strip pairs are its flight, its screech and
// its idle hover (also the bat companion's flight).
void drawBatty(Canvas &c, int x, int y, float flap, float bob, float mouth, float glow) {
    float cx = x + 32.0f, cy = y + 32 + bob;
    kit::wing(c, cx - 7, cy - 3, 22, flap, pal::purple);
    // Both wings share flap; the second call passes extra arguments the first does not.
    kit::wing(c, cx + 7, cy - 3, 22, flap, pal::purple, false, 1);
    c.ball(cx, cy, 11, 12, pal::purple);
    c.ellipse(cx + 1, cy + 4, 6, 6, pal::purple.light);
    kit::tri(c, cx - 7, cy - 9, cx - 2, cy - 10, cx - 7, cy - 19, pal::purple.shade);  // ears
    kit::tri(c, cx + 2, cy - 10, cx + 7, cy - 9, cx + 6, cy - 20, pal::purple.base);
    // Any glow brightens both eyes.
    kit::eye(c, cx + 1, cy - 4, 2.6f, false, glow > 0 ? pal::yellow.hi : pal::yellow.light);
    kit::eye(c, cx + 7, cy - 4, 2.6f, false, glow > 0 ? pal::yellow.hi : pal::yellow.light);
    // mouth adds straight to the mouth's half-height, so the screech's 2.5 opens it from 0.8 to
    // 3.3.
    c.ellipse(cx + 4, cy + 3, 3, 0.8f + mouth, pal::red.deep);
    kit::tri(c, cx + 2, cy + 2, cx + 3.5f, cy + 2, cx + 2.5f, cy + 4.5f, pal::white);  // fangs
    kit::tri(c, cx + 5, cy + 2, cx + 6.5f, cy + 2, cx + 5.5f, cy + 4.5f, pal::white);
    c.rect(int(cx - 4), int(cy + 11), 2, 3, pal::purple.shade);  // feet
    c.rect(int(cx + 3), int(cy + 11), 2, 3, pal::purple.shade);
    // As glow goes from 0 to 1 the ring grows from 5 by 4 to 9 by 7 and its alpha falls from 200
    // to 0; glow 0.5 gives 7 by 5.5 at alpha 100.
    if (glow > 0) c.ring(cx + 4, cy + 3, 5 + glow * 4, 4 + glow * 3, 1, withAlpha(pal::pink.light, int(200 * (1 - glow))));
}
void paintBattyFly(Canvas &c, int x, int y, int, int, int f, int n) {
    // Flying flaps once per cycle, the body bobbing 3 times the wave in the opposite sense.
    drawBatty(c, x, y, kit::wave(f, n), -kit::wave(f, n) * 3, 0, 0);
}
void paintBattyScreech(Canvas &c, int x, int y, int, int, int f, int n) {
    // Screeching holds the wings near 0.8 with a small fast tremble, keeps the mouth open and lets
    // glow follow the phase, so one ring swells and fades per cycle.
    drawBatty(c, x, y, 0.8f + kit::wave(f, n, 2) * 0.2f, 0, 2.5f, kit::phase(f, n));
}
void paintBattyHover(Canvas &c, int x, int y, int, int, int f, int n) {
    // Hovering flaps at double rate with a small amplitude centred below zero and bobs gently.
    drawBatty(c, x, y, kit::wave(f, n, 2) * 0.5f - 0.2f, kit::wave(f, n) * 2, 0, 0);
}

// ---------------------------------------------------------------- the mushee
// A giant red-capped mushroom on stumpy legs; attacking it squashes and
// puffs spores.
void drawMushee(Canvas &c, int x, int y, float stride, float squash, float spores, int f) {
    float cx = x + 32.0f, ground = y + 60.0f;
    for (int s = 0; s < 2; ++s) {
        float fx = cx + (s ? 6 : -6) + (s ? stride : -stride);
        ramp leg = s ? pal::bone : ramp{pal::bone.deep, pal::bone.shade, pal::bone.shade, pal::bone.base, pal::bone.light};
        kit::limb(c, cx + (s ? 5 : -5), ground - 14, fx, ground - 2, 6, leg);
        kit::foot(c, fx + 1, ground - 1, 4.5f, 2, pal::tan);
    }
    // squash lowers the stem by squash pixels while trimming its height by half that, so it looks
    // pressed down.
    c.ball(cx, ground - 20 + squash, 13, 12 - squash * 0.5f, pal::bone);  // stem
    kit::eye(c, cx + 3, ground - 21 + squash, 2.5f);
    kit::eye(c, cx + 9, ground - 21 + squash, 2.5f);
    c.ellipse(cx + 6, ground - 15 + squash, 3, 1 + squash * 0.3f, pal::bone.deep);
    // The cap drops 1.5 times squash, widens by squash and thins by 0.6 of it; squash 4, the
    // attack's peak, gives a cap 31 wide and 10.6 tall, 6 pixels lower.
    float capY = ground - 40 + squash * 1.5f;
    c.ball(cx, capY, 27 + squash, 13 - squash * 0.6f, pal::red);
    c.rect(int(cx - 25 - squash), int(capY + 5), int(50 + 2 * squash), 3, pal::red.shade);
    // Each row is one spot's x offset, y offset and radius relative to the cap centre.
    const float spots[][3] = {{-14, -4, 4}, {-2, -9, 3.5f}, {11, -5, 4.5f}, {-8, 3, 2.5f}, {18, 2, 2.5f}};
    for (auto &sp : spots) c.disc(cx + sp[0], capY + sp[1], sp[2], pal::white);
    if (spores > 0)
        for (int i = 0; i < 8; ++i) {
            // Eight spores spaced evenly round an ellipse 1.3 times wider and 0.6 times as tall as
            // r, turning 0.3 radians per frame; r grows from 14 to 28 as spores goes to 1.
            float a = i * kit::tau / 8 + f * 0.3f;
            float r = 14 + spores * 14;
            c.disc(cx + std::cos(a) * r * 1.3f, capY + std::sin(a) * r * 0.6f, 1.5f, pal::yellow.light);
        }
}
void paintMusheeWalk(Canvas &c, int x, int y, int, int, int f, int n) {
    // Walking squashes lightly by the wave's magnitude and puffs no spores.
    drawMushee(c, x, y, kit::wave(f, n) * 4, std::fabs(kit::wave(f, n)) * 1.5f, 0, f);
}
void paintMusheeAttack(Canvas &c, int x, int y, int, int, int f, int n) {
    float t = kit::phase(f, n);
    // Squash rises linearly to 4 at t = 0.5 and falls back to 0 at t = 1; spores start at t = 0.4
    // and reach 1 at t = 1, overlapping the rebound.
    float squash = t < 0.5f ? t * 8 : (1 - t) * 8;
    drawMushee(c, x, y, 0, squash, t > 0.4f ? (t - 0.4f) / 0.6f : 0, f);
}

// ---------------------------------------------------------------- the rollo
// A little armadillo curled into a rolling ball; the band lines turn.
void paintRollo(Canvas &c, int x, int y, int, int, int f, int n) {
    float cx = x + 8.0f, cy = y + 8.0f;
    // One full turn per cycle.
    float turn = kit::phase(f, n) * kit::tau;
    c.ball(cx, cy, 6, 6, pal::tan);
    // Armour bands: a dark groove with a lit ridge beside it, curved like the
    // ball, bunching up towards its rim as they turn away.
    for (int i = 0; i < 3; ++i) {
        float a = turn + i * kit::tau / 3;
        // Bands with sine below −0.2 are treated as round the back and skipped; with three bands
        // 120° apart one or two show at a time.
        if (std::sin(a) < -0.2f) continue;
        float lx = cx + std::cos(a) * 4.5f;
        // Bands more than 3.5 pixels off centre get half-height 3 instead of 4, following the
        // ball's curve toward its rim.
        int half = std::fabs(lx - cx) > 3.5f ? 3 : 4;
        int gx = int(std::floor(lx));
        c.line(gx, int(cy) - half, gx, int(cy) + half, pal::tan.deep);
        // The lit ridge sits one pixel left of its groove and is skipped where it would fall on or
        // past the ball's left edge at int(cx) − 5.
        if (gx - 1 > int(cx) - 5) c.line(gx - 1, int(cy) - half + 1, gx - 1, int(cy) + half - 1, pal::tan.light);
    }
    float ea = turn;  // its face comes round once a turn
    // The face shows for the half turn where cos is positive, and across it ex slides from cx−3 to
    // cx+3.
    if (std::cos(ea) > 0) {
        float ex = cx + std::sin(ea) * 3;
        c.disc(ex + 1, cy - 1, 1.2f, pal::white);
        c.set(int(ex + 1.5f), int(cy - 1), pal::ink);
        c.set(int(ex + 3), int(cy + 1), pal::pink.base);
    }
}

// The strings are the names the boss strips are registered under; internal linkage in the
// anonymous namespace keeps these r1, r2 names from clashing with other files.
PainterRegistration r1("boss.2.idle", paintFrisbeeIdle);
PainterRegistration r2("boss.2.walk", paintFrisbeeWalk);
PainterRegistration r3("boss.2.attack", paintFrisbeeAttack);
PainterRegistration r4("boss.3.walk", paintSpinnaWalk);
PainterRegistration r5("boss.3.attackstart", paintSpinnaStart);
PainterRegistration r6("boss.3.attack", paintSpinnaAttack);
PainterRegistration r7("boss.4.walk", paintSpzmanWalk);
PainterRegistration r8("boss.4.attack", paintSpzmanAttack);
PainterRegistration r9("boss.4.hit", paintSpzmanHit);
PainterRegistration r10("boss.5.walk", paintPyroPig);
PainterRegistration r11("boss.6.walk", paintZombo);
PainterRegistration r12("boss.7.pair1", paintBattyFly);
PainterRegistration r13("boss.7.pair2", paintBattyScreech);
PainterRegistration r14("boss.7.pair3", paintBattyHover);
PainterRegistration r15("boss.8.pair1", paintMusheeWalk);
PainterRegistration r16("boss.8.pair2", paintMusheeAttack);
PainterRegistration r17("boss.9.walk", paintRollo);

}  // namespace
