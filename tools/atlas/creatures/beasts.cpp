// Animals and bony things: crocodile, dino, flying pig, jersey cow, worm,
// fly, bird and skeleton. Each is a few shaded shapes placed from the frame's
// phase: legs step, wings flap, jaws open.
#include "kit.h"

namespace {

// Four legs under a long body, diagonal pairs moving together.
void fourLegs(Canvas &c, float x0, float x1, float top, float ground, float stride, int f, int n, const ramp &r, float width) {
    // Legs 0 and 1 are the back pair and 2 and 3 the front; odd indices are the near side. The
    // phase offset is 0 when front equals near (back-far and front-near) and 0.5 otherwise
    // (back-near and front-far), so the two diagonal pairs swing half a cycle apart.
    for (int i = 0; i < 4; ++i) {
        bool front = i >= 2, near = i % 2 == 1;
        float sw = kit::wave(f, n, 1, (front == near) ? 0.0f : 0.5f) * stride;
        // Near legs sit one pixel right of their hip and far legs one pixel left; with x0 = 10 and
        // x1 = 20 the four hips land at 9, 11, 19 and 21.
        float lx = (front ? x1 : x0) + (near ? 1.0f : -1.0f);
        // Far legs get a ramp assembled from r's darker entries, so they read as behind the body;
        // near legs use r unchanged.
        ramp leg = near ? r : ramp{r.deep, r.deep, r.shade, r.base, r.light};
        kit::limb(c, lx, top, lx + sw, ground - 1, width, leg);
        // The foot follows the swung end of the leg and scales with the leg width: width 2.5 gives
        // a foot 2.0 wide.
        kit::foot(c, lx + sw + 1, ground - 0.5f, width * 0.6f + 0.5f, 1.0f, leg);
    }
}

// "crocodile": long green body, ridged back, snapping jaws. Hurt, it rears
// with its jaws wide, its eye shut and its legs thrown out.
enum class crocpose { walk, run, hurt };
// Draw order matters: legs, then tail, then body, ridges and head, so the body covers the tops of
// the legs and the root of the tail.
void crocodile(Canvas &c, int x, int y, int f, int n, crocpose pose) {
    const bool run = pose == crocpose::run, hurt = pose == crocpose::hurt;
    // Negative y is up, so the run bob uses minus the wave's magnitude and only ever lifts the
    // body; hurt lifts it a fixed 2 pixels as it rears.
    float bob = run ? -std::fabs(kit::wave(f, n)) * 2 : hurt ? -2.0f : 0;
    float by = y + 18 + bob;
    if (hurt) {
        // Stride 0 with frame 0 of 1 freezes the four legs; the two limbs after it add one leg
        // thrown forward to x+25 and one thrown back to x+5.
        fourLegs(c, x + 10.0f, x + 20.0f, by + 3, y + 30.0f, 0.0f, 0, 1, pal::green, 2.5f);
        kit::limb(c, x + 21.0f, by + 3, x + 25.0f, y + 28.0f, 2.5f, pal::green);
        kit::limb(c, x + 9.0f, by + 3, x + 5.0f, y + 28.0f, 2.5f, pal::green);
    } else {
        fourLegs(c, x + 10.0f, x + 20.0f, by + 3, y + 30.0f, run ? 4.0f : 2.5f, f, n, pal::green, 2.5f);
    }
    // tail sweeping (hurt: lashing up)
    float tail = hurt ? -5.0f : kit::wave(f, n) * 2;
    // The tail is a triangle whose tip alone moves; hurt fixes the tip 5 pixels up instead of
    // sweeping it.
    c.polygon({x + 9.0f, by - 3, x + 9.0f, by + 4, x + 1.0f, by + 2 + tail}, pal::green.shade);
    c.ball(x + 16.0f, by, 9, 4.5f, pal::green);
    // Four ridge spikes 3.5 pixels apart along the back, at x+10, 13.5, 17 and 20.5, in the darker
    // shade.
    for (int i = 0; i < 4; ++i) kit::tri(c, x + 10.0f + i * 3.5f, by - 3.5f, x + 12.5f + i * 3.5f, by - 3.5f, x + 11.0f + i * 3.5f, by - 6, pal::green.shade);
    // head with jaws opening on the run, gaping when hurt
    float open = hurt ? 6.0f : run ? (f % 2 ? 3.0f : 1.0f) : (f == n / 2 ? 2.0f : 0.0f);
    float head = hurt ? -2.0f : 0.0f;
    c.ball(x + 25.0f, by - 2 + head, 4, 3, pal::green);
    // The upper jaw's tip rises by half of open and the lower jaw's tip below drops by the same
    // half, so open 6 parts the tips by 6 pixels beyond their resting gap.
    c.polygon({x + 26.0f, by - 3 + head, x + 31.0f, by - 2 + head - open * 0.5f, x + 31.0f, by + head, x + 26.0f, by + head}, pal::green.base);
    c.polygon({x + 26.0f, by + 0.5f + head, x + 30.0f, by + 1 + head + open * 0.5f, x + 26.0f, by + 2 + head}, pal::green.shade);
    // Teeth show only while the jaws are apart, which on the walk is just the single open frame.
    if (open > 0) c.line(x + 27, int(by + head), x + 30, int(by + head), pal::bone.light);  // teeth
    // The fourth argument is hurt, so the eye switches to its other variant only in the hurt pose.
    kit::eye(c, x + 25.0f, by - 4.5f + head, 1.3f, hurt, pal::yellow.light);
    c.ellipse(x + 16.0f, by + 2.5f, 7, 1.5f, pal::lime.light);  // pale belly
}
void paintCrocWalk(Canvas &c, int x, int y, int, int, int f, int n) { crocodile(c, x, y, f, n, crocpose::walk); }
void paintCrocRun(Canvas &c, int x, int y, int, int, int f, int n) { crocodile(c, x, y, f, n, crocpose::run); }
// The hit strip passes frame 0 of 1, so every frame of it draws the same still pose whatever f and
// n are.
void paintCrocHit(Canvas &c, int x, int y, int, int, int, int) { crocodile(c, x, y, 0, 1, crocpose::hurt); }

// "yellowdino": a stubby yellow dinosaur with a fiery mouth.
void paintYellowdino(Canvas &c, int x, int y, int, int, int f, int n) {
    // Minus the wave's magnitude means the body only rises from its resting height, twice in each
    // cycle.
    float bob = -std::fabs(kit::wave(f, n)) * 1.5f;
    kit::steps(c, x + 14.0f, y + 29.5f, 3.5f, 2.5f, 2, f, n, 3, 1.6f, pal::yellow);
    // The tail's root follows the bob while its tip also moves by the raw wave, so it swishes as
    // the body bounces.
    c.polygon({x + 8.0f, y + 20 + bob, x + 8.0f, y + 27 + bob, x + 1.0f, y + 27 + bob + kit::wave(f, n)}, pal::yellow.shade);
    c.ball(x + 14.0f, y + 21 + bob, 8, 7, pal::yellow);
    c.ellipse(x + 16.0f, y + 24 + bob, 4, 3, pal::yellow.hi);
    c.ball(x + 21.0f, y + 11 + bob, 6, 5.5f, pal::yellow);
    c.rect(x + 23, int(y + 9 + bob), 7, 4, pal::yellow.base);     // long snout
    c.rect(x + 23, int(y + 12 + bob), 7, 1, pal::yellow.shade);
    c.rect(x + 22, int(y + 14 + bob), 7, 2, pal::yellow.shade);  // jaw
    for (int i = 0; i < 3; ++i) c.set(x + 24 + i * 2, int(y + 13 + bob), pal::white);  // teeth
    // Three back plates, each 3 pixels further toward the head and 2 pixels higher than the last,
    // climbing from hips to neck.
    for (int i = 0; i < 3; ++i) kit::tri(c, x + 13.0f + i * 3, y + 15 + bob - i * 2, x + 16.0f + i * 3, y + 14 + bob - i * 2, x + 13.0f + i * 3, y + 11 + bob - i * 2, pal::orange.base);
    kit::eye(c, x + 23.0f, y + 9 + bob, 1.6f);
    c.set(x + 28, int(y + 10 + bob), pal::ink);  // nostril
    kit::limb(c, x + 19.0f, y + 20 + bob, x + 22.0f, y + 22 + bob, 1.8f, pal::yellow);
    // The flame appears on frames 0, 3, 6 and so on, regardless of n.
    if (f % 3 == 0) c.disc(x + 29.0f, y + 13 + bob, 1.5f, pal::fire.light);  // a wisp of flame
}

// "greenpig": a fat green pig kept up by little wings (pigs might fly).
void paintGreenpig(Canvas &c, int x, int y, int w, int, int f, int n) {
    // Every size and offset is scaled by s, so w = 90 draws at 1:1 and w = 45 at half size.
    float s = w / 90.0f;
    float bob = kit::wave(f, n) * 4 * s;
    float cx = x + 44 * s, cy = y + 48 * s + bob;
    float flap = kit::wave(f, n, 2);
    // The far wing is drawn before the body and the near wing after it with the same flap, so the
    // body sits between them.
    kit::wing(c, cx - 4 * s, cy - 16 * s, 36 * s, flap, pal::silver, true);
    // trotters dangling
    for (int i = 0; i < 4; ++i) {
        // Each trotter's swing is offset by i times 0.2 of a cycle, so the four dangle out of step
        // instead of together.
        float lx = cx - 18 * s + i * 11 * s, dang = kit::wave(f, n, 1, i * 0.2f) * 2 * s;
        kit::limb(c, lx, cy + 12 * s, lx + dang, cy + 26 * s, 6 * s, pal::green);
        // A hoof block at the leg's lower end, 6 by 3 at s = 1, moving with the dangle.
        c.rect(int(lx + dang - 3 * s), int(cy + 25 * s), int(6 * s), int(3 * s), pal::green.deep);
    }
    c.ball(cx, cy, 28 * s, 20 * s, pal::green);
    c.ellipse(cx + 2 * s, cy + 10 * s, 18 * s, 7 * s, pal::lime.base);  // belly
    // head and snout
    c.ball(cx + 26 * s, cy - 6 * s, 14 * s, 13 * s, pal::green);
    c.ball(cx + 38 * s, cy - 2 * s, 6 * s, 5 * s, pal::lime);
    c.disc(cx + 37 * s, cy - 2 * s, 1.3f * s, pal::green.deep);
    c.disc(cx + 40 * s, cy - 2 * s, 1.3f * s, pal::green.deep);
    kit::tri(c, cx + 18 * s, cy - 17 * s, cx + 24 * s, cy - 18 * s, cx + 18 * s, cy - 26 * s, pal::green.shade);  // ears
    kit::tri(c, cx + 24 * s, cy - 18 * s, cx + 30 * s, cy - 18 * s, cx + 27 * s, cy - 27 * s, pal::green.base);
    kit::eye(c, cx + 30 * s, cy - 9 * s, 2.6f * s);
    // near wing over the body
    kit::wing(c, cx + 4 * s, cy - 14 * s, 34 * s, flap, pal::silver, true);
    // curly tail
    c.ring(cx - 29 * s, cy - 6 * s, 3 * s, 3 * s, 1.5f * s, pal::green.shade);
}

// "jersey": a brown-and-cream cow on the trot.
void paintJersey(Canvas &c, int x, int y, int, int, int f, int n) {
    // Odd frames lift every body part one pixel; the leg tops follow but the ground stays at y+30,
    // so the legs stretch rather than float.
    float bob = (f % 2) ? -1.0f : 0.0f;
    // Hips at x+8 and x+20 put the back and front pairs under the two ends of the body ball
    // centred at x+14.
    fourLegs(c, x + 8.0f, x + 20.0f, y + 19 + bob, y + 30.0f, 2.5f, f, n, pal::tan, 2.5f);
    c.ball(x + 14.0f, y + 16 + bob, 10, 6.5f, pal::tan);
    c.ellipse(x + 11.0f, y + 15 + bob, 3, 2.5f, pal::brown.base);  // patches
    c.ellipse(x + 17.0f, y + 18 + bob, 2.5f, 2, pal::brown.base);
    c.ellipse(x + 14.0f, y + 22 + bob, 2, 1.5f, pal::pink.light);  // udder
    float sw = kit::wave(f, n) * 2;
    c.line(x + 4, int(y + 13 + bob), int(x + 2 + sw), int(y + 21 + bob), pal::tan.shade);  // tail
    c.ball(x + 25.0f, y + 12 + bob, 5, 4.5f, pal::brown);
    c.ball(x + 28.0f, y + 15 + bob, 3, 2.5f, pal::pink);  // muzzle
    kit::tri(c, x + 21.0f, y + 8 + bob, x + 23.0f, y + 8 + bob, x + 21.0f, y + 4 + bob, pal::bone.light);  // horn
    kit::tri(c, x + 26.0f, y + 8 + bob, x + 28.0f, y + 8 + bob, x + 28.0f, y + 4 + bob, pal::bone.base);
    kit::eye(c, x + 26.0f, y + 11 + bob, 1.2f);
}

// The jersey's poison cloud: gas that swells out of it and drifts off. Drawn
// in greys: the game tints it at run time.
void paintJerseyActive(Canvas &c, int x, int y, int w, int h, int f, int n) {
    float t = kit::phase(f, n);
    // grow reaches 1 at t ≈ 0.45 (1 / 2.2) and then holds; fade stays 1 until t = 0.6 and falls
    // linearly to 0 at t = 1, so t = 0.8 gives fade 0.5 and alpha 100.
    float grow = std::min(1.0f, t * 2.2f), fade = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
    int a = int(200 * fade);
    for (int i = 0; i < 7; ++i) {
        // Seven puffs a seventh of a turn apart, the whole ring turning by 1.5 radians over the
        // cycle.
        float ang = i * kit::tau / 7 + t * 1.5f;
        // The distance is scaled per puff by 0.6 to 1.0 from sin(i · 2.3), making the rim lumpy;
        // its base is 8 at t = 0 and 22 at full growth.
        float r = (8 + 14 * grow) * (0.8f + 0.2f * std::sin(i * 2.3f));
        // Vertical spread is 0.8 of horizontal, and the whole cloud drifts up 4 pixels by the end
        // of the cycle.
        float cx = x + w * 0.5f + std::cos(ang) * r, cy = y + h * 0.5f + std::sin(ang) * r * 0.8f - t * 4;
        // Puff radius grows from 5 to 11, scaled per puff by 0.4 to 1.0 from cos(i · 1.7), so the
        // puffs differ in size.
        float pr = (5 + 6 * grow) * (0.7f + 0.3f * std::cos(i * 1.7f));
        c.disc(cx, cy, pr, withAlpha(pal::neutral.shade, a));
        // A smaller, lighter disc nudged up-left by 30 percent of the radius puts a highlight on
        // each shaded puff.
        c.disc(cx - pr * 0.3f, cy - pr * 0.3f, pr * 0.6f, withAlpha(pal::neutral.light, a));
    }
    // The core is drawn last, over the puffs, at three quarters of their alpha: 150 when a is 200.
    c.disc(x + w * 0.5f, y + h * 0.5f - t * 4, 6 + 6 * grow, withAlpha(pal::neutral.hi, a * 3 / 4));
}

// "worm": a pink worm inching along: the body humps and flattens.
void paintWorm(Canvas &c, int x, int y, int, int, int f, int) {
    // Only frames 0, 1 and 2 are keyed and n is unused: frame 0 stretches flat, frame 1 humps 6
    // pixels and pulls the body short, frame 2 half-humps; any other frame draws flat and
    // unstretched.
    float hump = (f == 1) ? 6.0f : (f == 2 ? 3.0f : 0.0f);
    float stretch = (f == 0) ? 3.0f : 0.0f;
    int segs = 7;
    for (int i = 0; i < segs; ++i) {
        // t runs from 0 to 1 in steps of 1/6; the sine lifts the middle segment (i = 3) by the
        // full hump and leaves both ends on the ground.
        float t = float(i) / (segs - 1);
        // On frame 1 the tail end stays put and later segments are pulled back by up to 3 pixels,
        // bunching the body under the hump.
        float sx = x + 4 + t * (20 + stretch) - (f == 1 ? t * 3 : 0);
        float sy = y + 26 - std::sin(t * 3.14159f) * hump;
        c.ball(sx, sy, 3.2f, 3, i % 2 ? pal::pink : pal::flesh);
    }
    // The head carries the same stretch and pull-back as the last segment, so it stays 2 pixels
    // ahead of it on every frame.
    float hx = x + 26 + stretch - (f == 1 ? 3.0f : 0.0f);
    c.ball(hx, y + 25.0f, 4, 3.8f, pal::pink);
    kit::eye(c, hx + 1, y + 24.0f, 1.2f);
}

// "fly": a big housefly: glassy wings a blur of beats.
void paintFly(Canvas &c, int x, int y, int, int, int f, int n) {
    float bob = kit::wave(f, n) * 1.5f;
    float cx = x + 15.0f, cy = y + 17 + bob;
    // Odd frames raise the wings and even frames drop them slightly; two poses alternating every
    // frame make the beat.
    float up = (f % 2) ? 1.0f : -0.4f;
    // Both wing ramps swap the lighter tones for translucent cyan (alpha 170 here, 200 on the
    // front wing) and white, so the wings look glassy.
    kit::wing(c, cx - 1, cy - 3, 10, up, ramp{pal::cyan.shade, pal::cyan.base, withAlpha(pal::cyan.hi, 170), pal::white, pal::white});
    for (int i = 0; i < 3; ++i) c.line(int(cx - 3 + i * 3), int(cy + 3), int(cx - 4 + i * 3), int(cy + 7), pal::navy.base);
    // Legs come first so the abdomen ball covers their tops; the two dark lines after it are
    // stripes on the abdomen.
    c.ball(cx - 4, cy + 1, 6, 4, pal::navy);
    for (int i = 0; i < 2; ++i) c.line(int(cx - 7 + i * 3), int(cy - 2), int(cx - 7 + i * 3), int(cy + 4), pal::navy.deep);
    c.ball(cx + 4, cy, 4, 3.5f, pal::navy);
    c.disc(cx + 6, cy - 1, 2.5f, pal::red.base);  // compound eye
    c.set(int(cx + 5), int(cy - 2), pal::red.hi);
    // The front wing, over the body, moves opposite the back one at 0.8 of its lift.
    kit::wing(c, cx + 1, cy - 3, 9, -up * 0.8f, ramp{pal::cyan.shade, pal::cyan.base, withAlpha(pal::cyan.hi, 200), pal::white, pal::white});
}

// "bird": a round little bird flapping along.
void paintBird(Canvas &c, int x, int y, int, int, int f, int n) {
    // Keyed on frame number: frame 1 lifts the bird one pixel while its wing is lowest; n plays no
    // part.
    float bob = (f == 1) ? -1.0f : 0.0f;
    float cx = x + 8.0f, cy = y + 9 + bob;
    c.ball(cx, cy, 5, 4.5f, pal::tan);
    c.ellipse(cx + 1, cy + 2, 3, 2, pal::bone.light);
    kit::tri(c, cx + 4, cy - 1, cx + 4, cy + 1, cx + 7, cy, pal::orange.base);
    kit::eye(c, cx + 2, cy - 1.5f, 1.1f);
    kit::tri(c, cx - 5, cy - 1, cx - 5, cy + 1, cx - 7, cy - 2, pal::tan.shade);
    // Wing lift is 1 on frame 0, −0.6 on frame 1 and 0.2 on any other frame.
    float lift = f == 0 ? 1.0f : (f == 1 ? -0.6f : 0.2f);
    kit::wing(c, cx + 1, cy, 6, lift, pal::brown, true);
    c.line(int(cx - 1), int(cy + 4), int(cx - 1), int(cy + 6), pal::orange.shade);
    c.line(int(cx + 1), int(cy + 4), int(cx + 1), int(cy + 6), pal::orange.shade);
    (void)n;
}

// "skeleton": a rattling dungeon skeleton.
void paintSkeleton(Canvas &c, int x, int y, int, int, int f, int n) {
    float w = kit::wave(f, n);
    // The body hops up one pixel whenever the wave's magnitude passes 0.5.
    float bob = std::fabs(w) > 0.5f ? -1.0f : 0.0f;
    const ramp &b = pal::bone;
    for (int s = 0; s < 2; ++s) {  // legs
        // The feet swing 3 times the wave in opposite directions so the legs scissor; the far leg
        // (s = 0) gets a ramp built from the darker bone tones.
        float fx = x + 14 + (s ? 3 : -1) + (s ? w : -w) * 3;
        kit::limb(c, x + 15.0f + s * 2, y + 21 + bob, fx, y + 28.0f, 1.8f, s ? b : ramp{b.deep, b.shade, b.shade, b.base, b.light});
        c.rect(int(fx - 1), y + 28, 3, 2, b.shade);
    }
    c.rect(x + 13, int(y + 19 + bob), 7, 2, b.base);  // pelvis
    c.rect(x + 16, int(y + 12 + bob), 1, 8, b.shade); // spine
    for (int i = 0; i < 3; ++i) c.rect(x + 13, int(y + 13 + i * 2 + bob), 7, 1, i == 0 ? b.light : b.base);  // ribs
    // The back arm's hand swings opposite to w, the front arm's hand below with it.
    kit::limb(c, x + 15.0f, y + 13 + bob, x + 13 - w * 2, y + 19 + bob, 1.6f, b);  // back arm
    c.ball(x + 17.0f, y + 7 + bob, 5, 4.5f, b);  // skull
    c.rect(x + 16, int(y + 10 + bob), 5, 2, b.base);
    c.disc(x + 18.5f, y + 7 + bob, 1.3f, pal::ink);
    c.disc(x + 15.0f, y + 7 + bob, 1.2f, pal::ink);
    c.line(x + 17, int(y + 11 + bob), x + 20, int(y + 11 + bob), pal::ink);  // teeth line
    // front arm holding a bone to throw
    float ax = x + 22 + w * 2, ay = y + 15 + bob;
    kit::limb(c, x + 18.0f, y + 13 + bob, ax, ay, 1.6f, b);
    // The bone is a short light stroke through the hand, so it swings with the front arm.
    c.thickLine(ax - 1, ay - 4, ax + 1, ay + 2, 1.6f, b.light);
}

// The strings are the names the painters are registered under; in the anonymous namespace these
// objects have internal linkage, so reusing r1, r2 and so on in other files does not clash.
PainterRegistration r1("enemy.crocodile.walk", paintCrocWalk);
PainterRegistration r2("enemy.crocodile.run", paintCrocRun);
PainterRegistration r2h("enemy.crocodile.hit", paintCrocHit);
PainterRegistration r3("enemy.yellowdino.walk", paintYellowdino);
PainterRegistration r4("enemy.greenpig.walk", paintGreenpig);
PainterRegistration r5("enemy.jersey.walk", paintJersey);
PainterRegistration r6("enemy.jersey.active", paintJerseyActive);
PainterRegistration r7("enemy.worm.walk", paintWorm);
PainterRegistration r8("enemy.fly.walk", paintFly);
PainterRegistration r9("enemy.bird.walk", paintBird);
PainterRegistration r10("enemy.skeleton.walk", paintSkeleton);

}  // namespace
