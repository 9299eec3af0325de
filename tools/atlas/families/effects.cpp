// Effects, shots and markers: bursts, clouds, rings, flames, sparks. Each is a
// shape that moves with the strip's frame (t runs 0..1 through the strip).
#include "pen.h"

namespace {

using namespace look;
// TAU is a full turn in radians, as above.
constexpr float TAU = 6.2831853f;

void flame(Pen &p, const ramp &r, float t, uint32_t seed, float size = 1.0f) {
    float wob = std::sin(t * TAU * 2) * 0.05f;
    float k = size;
    p.shape({0.5f - 0.3f * k, 0.86f, 0.5f - 0.34f * k, 0.56f, 0.5f - 0.12f * k + wob, 0.5f - 0.36f * k, 0.5f + 0.06f * k,
             0.52f - 0.1f * k, 0.5f + 0.2f * k - wob, 0.5f - 0.26f * k, 0.5f + 0.34f * k, 0.58f, 0.5f + 0.3f * k, 0.86f},
            r);
    p.ell(0.5f, 0.7f, 0.16f * k, 0.14f * k, r.light);
    p.ell(0.5f, 0.74f, 0.08f * k, 0.08f * k, r.hi);
    (void)seed;
}

void orb(Pen &p, const ramp &r, float t, float size) {
    // The radius pulses once per strip between 0.8 and 1.0 of size; a size of 0.3 gives 0.24 to
    // 0.30.
    float s = size * (0.9f + 0.1f * std::sin(t * TAU));
    p.ball(0.5f, 0.5f, s, s, r);
}

// Each blade is a triangle from the centre, re-made from scratch every pass and turned about (0.5,
// 0.5). Blade i's turn argument is (t + i)/blades, so the blades are evenly offset by 1/blades,
// and t carries the set one more such step across the strip. The hub is drawn after the shade so
// it stays on top.
void spinner(Pen &p, const ramp &r, float t, int blades, float size) {
    for (int i = 0; i < blades; ++i) {
        std::vector<float> bl = {0.5f, 0.5f, 0.5f, 0.5f - size, 0.5f + size * 0.45f, 0.5f - size * 0.55f};
        for (size_t k = 0; k < bl.size(); k += 2) Pen::turn(bl[k], bl[k + 1], 0.5f, 0.5f, t / blades + float(i) / blades);
        p.poly(bl, r.base);
    }
    p.shade(r);
    p.ball(0.5f, 0.5f, size * 0.25f, size * 0.25f, pal::grey);
}

void sparks(Pen &p, rgba col, float t, uint32_t seed, int n) {
    for (int i = 0; i < n; ++i) {
        // Each spark gets its own phase offset from noise, so the sparks swell out of step, and
        // fmod wraps the phase back into 0..1. The size follows sin(ph·π): 0.01 at phase 0,
        // peaking at 0.11 at phase 0.5. Positions stay fixed per spark within 0.15..0.85.
        float ph = std::fmod(t + noise01(i, 0, seed), 1.0f);
        float u = 0.15f + 0.7f * noise01(i, 1, seed), v = 0.15f + 0.7f * noise01(i, 2, seed);
        star(p, u, v, 0.1f * std::sin(ph * 3.14159f) + 0.01f, 4, col, ph * 0.25f);
    }
}

void ringFx(Pen &p, const ramp &r, float t, float th) {
    // The radius grows from 0.1 to 0.46 as t runs 0..1, while the thickness th·(1.2 − t) thins.
    // The inner highlight is 40% of that thickness but no less than 0.02; with th 0.1 at t 1 both
    // rings are 0.02. Some callers pass a remapped t so the ring pulses or stops short.
    float rad = 0.1f + 0.36f * t;
    p.ring(0.5f, 0.5f, rad, rad, th * (1.2f - t), r.base);
    p.ring(0.5f, 0.5f, rad, rad, std::max(0.02f, th * 0.4f * (1.2f - t)), r.light);
}

// Draws five segments. The four inner joints are jittered by up to ±0.1 in each axis from noise
// keyed by seed, while the last joint gets no jitter so the bolt always ends on (u1, v1).
void bolt(Pen &p, rgba col, uint32_t seed, float u0, float v0, float u1, float v1) {
    float pu = u0, pv = v0;
    for (int i = 1; i <= 5; ++i) {
        float f = i / 5.0f;
        float u = u0 + (u1 - u0) * f + (i < 5 ? (noise01(i, 0, seed) - 0.5f) * 0.2f : 0);
        float v = v0 + (v1 - v0) * f + (i < 5 ? (noise01(i, 1, seed) - 0.5f) * 0.2f : 0);
        p.line(pu, pv, u, v, 0.04f, col);
        pu = u;
        pv = v;
    }
}

void drops(Pen &p, const ramp &r, float t, uint32_t seed, int n) {
    for (int i = 0; i < n; ++i) {
        float u = 0.1f + 0.8f * noise01(i, 0, seed);
        // Each drop's height is the wrapped value of its noise plus t, mapped to 0.05..0.85, so a
        // drop leaving the bottom reappears at the top. Each streak slants 0.03 left over 0.12
        // down.
        float v = std::fmod(noise01(i, 1, seed) + t, 1.0f) * 0.8f + 0.05f;
        p.line(u, v, u - 0.03f, v + 0.12f, 0.04f, r.light);
    }
}

void registerEffects() {
    family(anmKey(3), [](Pen &p) { flame(p, pal::fire, p.t(), 3); });
    family(anmKey(48), [](Pen &p) {  // spare: a turning coin
        // The value |cos(tπ)| goes 1, 0, 1 over the strip, so the coin's width runs 0.35 → 0.05 →
        // 0.35 and it is edge-on at t 0.5.
        float s = std::fabs(std::cos(p.t() * 3.14159f));
        p.ball(0.5f, 0.5f, 0.05f + 0.3f * s, 0.34f, pal::gold);
    });
    family(anmKey(55), [](Pen &p) {  // burning patch
        for (int i = 0; i < 5; ++i) {
            // Each flame draws through a copy of the pen shifted by noise, up to ±0.25 of w and
            // ±0.15 of h, so p itself never moves. Time offsets of 0.23·i wrapped by fmod keep the
            // flames out of step, and their sizes range 0.5..0.7.
            Pen q = p;
            float du = (noise01(i, 0, 55) - 0.5f) * 0.5f, dv = (noise01(i, 1, 55) - 0.5f) * 0.3f;
            q.x += du * p.w;
            q.y += dv * p.h;
            flame(q, pal::fire, std::fmod(p.t() + i * 0.23f, 1.0f), i, 0.5f + 0.2f * noise01(i, 2, 55));
        }
    });
    family(anmKey(56), [](Pen &p) { orb(p, pal::red, p.t(), 0.3f); });
    family(anmKey(57), [](Pen &p) { burst(p, pal::fire, p.t(), 57); });
    family(anmKey(60), [](Pen &p) { orb(p, pal::pink, p.t(), 0.3f); star(p, 0.5f, 0.5f, 0.2f, 4, pal::pink.hi, p.t() / 4); });
    family(anmKey(61), [](Pen &p) {  // plant seed, turning
        std::vector<float> s = {0.5f, 0.2f, 0.7f, 0.5f, 0.5f, 0.8f, 0.3f, 0.5f};
        // The four points of the seed are turned about the centre by an argument of t/2.
        for (size_t k = 0; k < s.size(); k += 2) Pen::turn(s[k], s[k + 1], 0.5f, 0.5f, p.t() / 2);
        p.shape(s, pal::lime);
    });
    // Passing 0.3 + 0.3t holds the ring between its 0.3 and 0.6 stages, so it never fully expands
    // or fades.
    family(anmKey(62), [](Pen &p) { orb(p, pal::yellow, p.t(), 0.26f); ringFx(p, pal::yellow, 0.3f + 0.3f * p.t(), 0.05f); });
    family(anmKey(71), [](Pen &p) { orb(p, pal::red, p.t(), 0.28f); p.ell(0.4f, 0.42f, 0.06f, 0.05f, pal::red.hi); });
    family(anmKey(75), [](Pen &p) {  // turtle shell around the hero
        p.ring(0.5f, 0.5f, 0.44f, 0.44f, 0.08f, pal::green.base);
        for (int i = 0; i < 6; ++i) {
            // Six balls sit a sixth of a turn apart, and the whole set advances t/6 of a turn. By
            // the end of the strip each ball has reached where its neighbour began, so the loop
            // joins without a jump.
            float a = (i / 6.0f + p.t() / 6) * TAU;
            p.ball(0.5f + 0.4f * std::cos(a), 0.5f + 0.4f * std::sin(a), 0.08f, 0.08f, pal::green);
        }
    });
    family(anmKey(76), [](Pen &p) { cloud(p, pal::slime, p.t(), 76, 0.6f); });
    family(anmKey(77), [](Pen &p) {  // armour bubble
        p.ring(0.5f, 0.5f, 0.44f, 0.44f, 0.06f, withAlpha(pal::steel.light, 220));
        float a = p.t() * TAU;
        // The white glint circles the bubble once per strip at radius 0.3.
        p.ell(0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a), 0.06f, 0.06f, pal::white);
    });
    family(anmKey(82), [](Pen &p) { cloud(p, pal::lime, p.t(), 82, 0.3f); });
    family(anmKey(83), [](Pen &p) {  // teleport column
        for (int i = 0; i < 6; ++i) {
            float a = (p.t() + i / 6.0f) * TAU;
            // Six balls are stacked 0.12 apart from v 0.2. Each swings sideways with a phase a
            // sixth of a turn behind the one above, so together they trace a twisting column.
            p.ball(0.5f + 0.26f * std::cos(a), 0.2f + i * 0.12f, 0.07f, 0.07f, pal::purple);
        }
        sparks(p, pal::white, p.t(), 83, 4);
    });
    // The t passed in sways between 0.25 and 0.55, so the ring breathes in and out instead of
    // expanding once.
    family(anmKey(84), [](Pen &p) { ringFx(p, pal::red, 0.4f + 0.15f * std::sin(p.t() * TAU), 0.08f); });
    family(anmKey(85), [](Pen &p) {  // revive: rising gold light
        p.ell(0.5f, 0.55f, 0.26f, 0.4f, withAlpha(pal::gold.light, 120));
        sparks(p, pal::yellow.hi, p.t(), 85, 6);
    });
    family(anmKey(87), [](Pen &p) {  // trap jaws snapping shut
        float c = p.t();
        for (int s = -1; s <= 1; s += 2)
            for (int i = 0; i < 5; ++i) {
                // s −1 is the upper jaw and s +1 the lower. With v = 0.5 + s·(0.3 − 0.24c), the
                // rows start at 0.2 and 0.8 and close to 0.44 and 0.56 at c 1. Each tooth tip sits
                // 0.16 from its row toward the centre.
                float u = 0.2f + i * 0.15f, v = 0.5f + s * (0.3f - 0.24f * c);
                p.poly({u, v, u + 0.07f, v - s * 0.16f, u + 0.14f, v}, pal::steel.base);
            }
        p.shade(pal::steel);
    });
    family(anmKey(89), [](Pen &p) {  // thorns
        // g rises from 0.3 to 0.9 at mid-strip and falls back. Each of the ten spikes has its base
        // ±0.2 rad about its angle on a circle of 0.2, and its tip at radius 0.2 + 0.24g, for
        // example 0.416 at mid-strip.
        float g = 0.3f + 0.6f * std::sin(p.t() * 3.14159f);
        for (int i = 0; i < 10; ++i) {
            float a = i / 10.0f * TAU;
            p.poly({0.5f + 0.2f * std::cos(a - 0.2f), 0.5f + 0.2f * std::sin(a - 0.2f), 0.5f + (0.2f + 0.24f * g) * std::cos(a),
                    0.5f + (0.2f + 0.24f * g) * std::sin(a), 0.5f + 0.2f * std::cos(a + 0.2f), 0.5f + 0.2f * std::sin(a + 0.2f)},
                   pal::wood.base);
        }
        p.shade(pal::wood);
    });
    family(anmKey(90), [](Pen &p) {  // tornado
        for (int i = 0; i < 6; ++i) {
            // The rings step down 0.13 each and narrow by 0.045, from 0.34 at the top to 0.115 at
            // the bottom. Each ring's sway lags the one above by 0.15 of a strip, so a wave
            // travels down the funnel. The shades alternate by parity.
            float v = 0.16f + i * 0.13f, rr = 0.34f - i * 0.045f;
            float off = std::sin((p.t() + i * 0.15f) * TAU) * 0.06f;
            p.ring(0.5f + off, v, rr, 0.06f, 0.04f, i % 2 ? pal::grey.light : pal::grey.base);
        }
    });
    family(anmKey(91), [](Pen &p) {  // chain discharge
        // Adding the frame to each seed re-jitters the bolts every frame. The 100 between the two
        // seeds keeps the two paths different.
        bolt(p, pal::cyan.hi, 91 + p.frame, 0.1f, 0.5f, 0.9f, 0.5f);
        bolt(p, pal::cyan.light, 191 + p.frame, 0.2f, 0.2f, 0.8f, 0.8f);
    });
    family(anmKey(92), [](Pen &p) {  // purple rain
        // The cloud is drawn at a fixed time of 0.2 so it stays still while the drops fall beneath
        // it.
        cloud(p, pal::purple, 0.2f, 92, 0.0f);
        drops(p, pal::purple, p.t(), 92, 8);
    });
    family(anmKey(93), [](Pen &p) { burst(p, pal::orange, p.t(), 93, 6); });
    family(anmKey(94), [](Pen &p) {  // whip crack arc
        // The arc starts at 0.8t of a turn. The ten balls follow it 0.05 of a turn apart, growing
        // from 0.04 to 0.076 toward its leading end.
        float a0 = p.t() * 0.8f;
        for (int i = 0; i < 10; ++i) {
            float a = (a0 + i * 0.05f) * TAU;
            p.ball(0.5f + 0.36f * std::cos(a), 0.5f + 0.36f * std::sin(a), 0.04f + i * 0.004f, 0.04f + i * 0.004f, pal::brown);
        }
    });
    family(anmKey(95), [](Pen &p) { burst(p, pal::purple, p.t(), 95, 12); });
    family(anmKey(96), [](Pen &p) { sparks(p, pal::yellow.hi, p.t(), 96, 7); });
    family(anmKey(97), [](Pen &p) { orb(p, pal::red, p.t(), 0.34f); });
    family(anmKey(98), [](Pen &p) { flame(p, pal::pink, p.t(), 98); });
    // The shockwave is drawn as it is; the shot end puff is tinted by the game.
    family(anmKey(99), [](Pen &p) { ringFx(p, pal::ice, p.t(), 0.1f); });
    family(anmKey(179), [](Pen &p) { cloud(p, pal::neutral, p.t(), 179, 0.8f); });
    for (int k : {100, 101})
        family(anmKey(k), [k](Pen &p) {  // bee
            // The wings alternate between 0.2 and 0.12 high on odd and even frames. k picks the
            // side of the white dot: 0.78 for row 100 and 0.24 for row 101.
            float flap = (p.frame % 2) ? 0.12f : 0.2f;
            p.ell(0.4f, 0.3f, 0.14f, flap, withAlpha(pal::ice.light, 220));
            p.ell(0.6f, 0.3f, 0.14f, flap, withAlpha(pal::ice.light, 220));
            p.ball(0.5f, 0.58f, 0.3f, 0.22f, pal::yellow);
            p.rect(0.42f, 0.4f, 0.08f, 0.38f, pal::ink);
            p.rect(0.6f, 0.42f, 0.06f, 0.34f, pal::ink);
            p.dot(k == 100 ? 0.78f : 0.24f, 0.54f, pal::white);
        });
    for (int k : {102, 103})
        family(anmKey(k), [](Pen &p) {  // flying chicken
            float flap = std::sin(p.t() * TAU * 2);
            p.ball(0.46f, 0.56f, 0.26f, 0.2f, pal::bone);
            p.ball(0.7f, 0.36f, 0.12f, 0.12f, pal::bone);
            p.poly({0.8f, 0.34f, 0.92f, 0.38f, 0.8f, 0.42f}, pal::orange.base);
            p.ell(0.7f, 0.24f, 0.05f, 0.04f, pal::red.base);
            // Only the wing's third point moves, rising and falling by up to 0.3 twice per strip.
            p.shape({0.3f, 0.5f, 0.5f, 0.5f, 0.4f, 0.5f - 0.3f * flap}, pal::bone);
            p.ell(0.72f, 0.34f, 0.02f, 0.02f, pal::ink);
        });
    family(anmKey(104), [](Pen &p) {  // feathers flying out
        burst(p, pal::bone, p.t(), 104, 8);
    });
    family(anmKey(105), [](Pen &p) {  // bomb with a fizzing fuse
        p.ball(0.46f, 0.58f, 0.26f, 0.26f, pal::navy);
        p.line(0.6f, 0.34f, 0.72f, 0.22f, 0.03f, pal::tan.base);
        // The spark's size and colour alternate with frame parity, giving a two-step fizz.
        star(p, 0.74f, 0.2f, 0.06f + 0.04f * (p.frame % 2), 5, p.frame % 2 ? pal::yellow.hi : pal::orange.light);
    });
    family(anmKey(106), [](Pen &p) { burst(p, pal::orange, p.t(), 106, 8); });
    family(anmKey(107), [](Pen &p) {  // stun stars, left neutral for the tint
        for (int i = 0; i < 4; ++i) {
            // Four stars are a quarter turn apart on a flattened ellipse, 0.3 wide and 0.1 tall,
            // centred at 0.3, and circle once per strip.
            float a = (p.t() + i / 4.0f) * TAU;
            star(p, 0.5f + 0.3f * std::cos(a), 0.3f + 0.1f * std::sin(a), 0.08f, 5, pal::white);
        }
    });
    // The size follows sin(tπ), so the star grows from 0.1 to 0.46 at mid-strip and shrinks back.
    family(anmKey(108), [](Pen &p) { star(p, 0.5f, 0.5f, 0.1f + 0.36f * std::sin(p.t() * 3.14159f), 4, pal::white, p.t() / 8); });
    family(anmKey(109), [](Pen &p) { burst(p, pal::glacier, p.t(), 109, 12); });
    family(anmKey(116), [](Pen &p) {  // the big frisbee, spinning
        p.ball(0.5f, 0.5f, 0.36f, 0.22f, pal::orange);
        float a = p.t() * TAU;
        p.ell(0.5f + 0.2f * std::cos(a), 0.5f + 0.1f * std::sin(a), 0.05f, 0.04f, pal::orange.hi);
    });
    family(anmKey(117), [](Pen &p) { ringFx(p, pal::orange, p.t(), 0.1f); });
    family(anmKey(123), [](Pen &p) { spinner(p, pal::steel, p.t(), 3, 0.4f); });
    family(anmKey(130), [](Pen &p) { spinner(p, pal::bronze, p.t(), 4, 0.36f); });
    family(anmKey(131), [](Pen &p) { p.line(0.2f, 0.5f, 0.8f, 0.5f, 0.2f, pal::lime.light); p.ball(0.7f, 0.5f, 0.16f, 0.16f, pal::lime); });
    family(anmKey(132), [](Pen &p) { orb(p, pal::green, p.t(), 0.34f); });
    family(anmKey(135), [](Pen &p) { flame(p, pal::fire, p.t(), 135, 0.8f); });
    family(anmKey(136), [](Pen &p) { burst(p, pal::teal, p.t(), 136); });
    family(anmKey(137), [](Pen &p) { burst(p, pal::gold, p.t(), 137); });
    family(anmKey(140), [](Pen &p) { orb(p, pal::slime, p.t(), 0.28f); p.ell(0.56f, 0.78f, 0.08f, 0.1f, pal::slime.base); });
    family(anmKey(147), [](Pen &p) { ringFx(p, pal::purple, 0.3f + p.t() * 0.5f, 0.08f); });
    family(anmKey(152), [](Pen &p) {  // spores
        for (int i = 0; i < 8; ++i) {
            // Eight spores drift out from radius 0.1 to 0.4 while the ring turns 0.3 of a turn.
            // The purple core is drawn last over their start.
            float a = (i / 8.0f + p.t() * 0.3f) * TAU, d = 0.1f + 0.3f * p.t();
            p.ball(0.5f + d * std::cos(a), 0.5f + d * std::sin(a), 0.06f, 0.06f, pal::pink);
        }
        p.ball(0.5f, 0.5f, 0.12f, 0.12f, pal::purple);
    });
    family(anmKey(155), [](Pen &p) {  // rolling stone
        p.ball(0.5f, 0.5f, 0.3f, 0.3f, pal::stone);
        float a = p.t() * TAU;
        // The dark spoke turns once per strip, showing the roll.
        p.line(0.5f, 0.5f, 0.5f + 0.22f * std::cos(a), 0.5f + 0.22f * std::sin(a), 0.04f, pal::stone.deep);
    });
    family(anmKey(169), [](Pen &p) { flame(p, pal::red, p.t(), 169); });
    family(anmKey(173), [](Pen &p) {  // a spinning leaf
        std::vector<float> s = {0.5f, 0.16f, 0.68f, 0.5f, 0.5f, 0.84f, 0.32f, 0.5f};
        for (size_t k = 0; k < s.size(); k += 2) Pen::turn(s[k], s[k + 1], 0.5f, 0.5f, p.t() / 2);
        p.shape(s, pal::leaf);
    });
    family(anmKey(174), [](Pen &p) {  // poison bubbles
        for (int i = 0; i < 3; ++i) {
            // Each bubble climbs from 0.85 to 0.15 and wraps back. Its starting height comes from
            // noise so the three are out of step.
            float v = std::fmod(noise01(i, 0, 174) + p.t(), 1.0f);
            p.ball(0.3f + i * 0.2f, 0.85f - v * 0.7f, 0.12f, 0.12f, pal::lime);
        }
    });
    for (int k : {175, 176})
        family(anmKey(k), [k](Pen &p) {  // map pins: a bouncing pin
            // The ramp is chosen by k: green for row 175, gold for row 176.
            const ramp &r = k == 175 ? pal::green : pal::gold;
            // The value |sin| over a full turn gives two hops per strip, each up to 0.16. The
            // shadow narrows from 0.16 to 0.096 as the pin rises.
            float b = std::fabs(std::sin(p.t() * TAU)) * 0.16f;
            p.ell(0.5f, 0.86f, 0.16f - b * 0.4f, 0.05f, withAlpha(pal::ink, 120));
            p.shape({0.5f, 0.78f - b, 0.3f, 0.42f - b, 0.5f, 0.16f - b, 0.7f, 0.42f - b}, r);
            p.ball(0.5f, 0.38f - b, 0.2f, 0.2f, r);
            p.ell(0.5f, 0.38f - b, 0.08f, 0.08f, pal::white);
        });
    family(anmKey(177), [](Pen &p) { p.ball(0.5f, 0.5f, 0.2f + 0.1f * p.t(), 0.2f + 0.1f * p.t(), pal::cyan); });
    family(anmKey(178), [](Pen &p) { ringFx(p, pal::grey, p.t(), 0.12f); });
    family(anmKey(180), [](Pen &p) { star(p, 0.5f, 0.5f, 0.1f + 0.34f * std::sin(p.t() * 3.14159f), 8, pal::yellow.hi); });
    family(anmKey(181), [](Pen &p) {  // crate bursting: planks flying
        for (int i = 0; i < 6; ++i) {
            // Six planks fly out from radius 0.1 to 0.44, offset 0.3 rad, with their tilt
            // alternating by parity.
            float a = i / 6.0f * TAU + 0.3f, d = 0.1f + 0.34f * p.t();
            float u = 0.5f + d * std::cos(a), v = 0.5f + d * std::sin(a);
            p.line(u - 0.08f, v, u + 0.08f, v + 0.04f * (i % 2 ? 1 : -1), 0.06f, pal::wood.base);
        }
        // The burst plays only in the first 40% of the strip, at double speed, so it reaches 0.8
        // of its own time and then stops.
        if (p.t() < 0.4f) burst(p, pal::yellow, p.t() * 2, 181, 4);
    });
    family(anmKey(185), [](Pen &p) { flame(p, pal::fire, p.t(), 185, 0.7f); orb(p, pal::orange, p.t(), 0.12f); });
    family(anmKey(186), [](Pen &p) { sparks(p, pal::tan.hi, p.t(), 186, 8); ringFx(p, pal::tan, p.t(), 0.06f); });
    family(anmKey(188), [](Pen &p) {  // potion flash: bubbles rising
        for (int i = 0; i < 6; ++i) {
            float v = std::fmod(noise01(i, 0, 188) + p.t(), 1.0f);
            p.ball(0.2f + 0.6f * noise01(i, 1, 188), 0.9f - v * 0.8f, 0.05f + 0.05f * noise01(i, 2, 188), 0.05f + 0.05f * noise01(i, 2, 188), pal::pink);
        }
    });
    // Nine bosses share one drawing and differ only by ramp and seeds. The burst seed 189 + b
    // follows the key, while the spark seeds start at 300 so they don't coincide with the burst's.
    const ramp *bossfx[9] = {&pal::glacier, &pal::orange, &pal::steel, &pal::lime, &pal::fire, &pal::slime, &pal::purple, &pal::pink, &pal::tan};
    for (int b = 0; b < 9; ++b)
        family(anmKey(189 + b), [b, r = bossfx[b]](Pen &p) {
            burst(p, *r, p.t(), 189 + b, 14);
            sparks(p, r->hi, p.t(), 300 + b, 4);
        });
    family(anmKey(198), [](Pen &p) {  // saving: a turning disc
        // The disc's width is 0.72s + 0.02 about the centre, so at edge-on (s = 0, t = 0.5) it is
        // still 0.02 wide rather than vanishing. The label narrows the same way.
        float s = std::fabs(std::cos(p.t() * 3.14159f));
        p.box(int(0) + 0.5f - 0.36f * s, 0.14f, 0.72f * s + 0.02f, 0.72f, pal::blue);
        p.rect(0.5f - 0.2f * s, 0.18f, 0.4f * s + 0.01f, 0.22f, pal::silver.light);
    });
    family(anmKey(199), [](Pen &p) { burst(p, pal::gold, p.t(), 199, 14); });
    family(anmKey(200), [](Pen &p) { sparks(p, pal::cyan.hi, p.t(), 200, 8); ringFx(p, pal::cyan, p.t(), 0.05f); });
    family(anmKey(201), [](Pen &p) {  // firework: a sparkling shell
        p.ball(0.5f, 0.5f, 0.12f, 0.12f, pal::red);
        sparks(p, pal::yellow.hi, p.t(), 201, 6);
    });
    family(anmKey(202), [](Pen &p) {  // ring of fire
        float rad = 0.14f + 0.3f * p.t();
        for (int i = 0; i < 10; ++i) {
            float a = i / 10.0f * TAU;
            // Each flame gets a copy of the pen at 0.3 size. Shifting it by 0.35 centres that 0.3
            // square on the cell's middle, and the rad offsets then place it on a circle that
            // widens from 0.14 to 0.44. The phases are 0.1 apart.
            Pen q = p;
            q.x += (rad * std::cos(a)) * p.w;
            q.y += (rad * std::sin(a)) * p.h;
            q.w *= 0.3f;
            q.h *= 0.3f;
            q.x += p.w * 0.35f;
            q.y += p.h * 0.35f;
            flame(q, pal::fire, std::fmod(p.t() + i * 0.1f, 1.0f), i);
        }
    });
    family(anmKey(203), [](Pen &p) {  // sludge geyser
        // hgt goes 0 → 1 → 0, so the column's top rises to 0.24 at mid-strip and falls back, with
        // the cap ball riding just above it.
        float hgt = std::sin(p.t() * 3.14159f);
        p.ball(0.5f, 0.84f, 0.3f, 0.1f, pal::slime);
        p.shape({0.4f, 0.84f, 0.44f, 0.84f - 0.6f * hgt, 0.56f, 0.84f - 0.6f * hgt, 0.6f, 0.84f}, pal::slime);
        p.ball(0.5f, 0.84f - 0.62f * hgt, 0.12f, 0.1f, pal::slime);
    });
    family(anmKey(204), [](Pen &p) {  // portal
        // g eases from 0 to 1 over the first half of the strip and then holds at 1. The +0.02
        // keeps every radius above zero at t 0. The three rings sit at 0.36, 0.26 and 0.16 times
        // g, and three dots orbit at 0.3g.
        float g = std::sin(std::min(1.0f, p.t() * 2) * 1.5708f);
        p.ball(0.5f, 0.5f, 0.44f * g + 0.02f, 0.44f * g + 0.02f, pal::purple);
        for (int i = 0; i < 3; ++i) {
            float a = (p.t() + i / 3.0f) * TAU;
            p.ring(0.5f, 0.5f, (0.36f - i * 0.1f) * g + 0.02f, (0.36f - i * 0.1f) * g + 0.02f, 0.03f, pal::pink.light);
            p.ell(0.5f + 0.3f * g * std::cos(a), 0.5f + 0.3f * g * std::sin(a), 0.04f, 0.04f, pal::white);
        }
    });
    family(anmKey(205), [](Pen &p) {  // game over: a tombstone and a rising ghost
        p.shape({0.3f, 0.9f, 0.3f, 0.5f, 0.5f, 0.36f, 0.7f, 0.5f, 0.7f, 0.9f}, pal::stone);
        p.line(0.5f, 0.52f, 0.5f, 0.74f, 0.04f, pal::stone.deep);
        p.line(0.42f, 0.6f, 0.58f, 0.6f, 0.04f, pal::stone.deep);
        // The ghost rises from 0.4 to 0.14 over the strip and sways twice, and both eyes follow
        // the same sway.
        float v = 0.4f - 0.26f * p.t();
        float sway = std::sin(p.t() * TAU * 2) * 0.05f;
        p.ball(0.5f + sway, v, 0.14f, 0.16f, pal::ice);
        p.ell(0.46f + sway, v - 0.02f, 0.02f, 0.03f, pal::ink);
        p.ell(0.54f + sway, v - 0.02f, 0.02f, 0.03f, pal::ink);
    });

    // Still effects, shots and markers.
    family(etcKey(0), [](Pen &p) {  // spikes along a block side
        // Three triangles, each 0.32 wide at the base, stand side by side with their points at
        // 0.1.
        for (int i = 0; i < 3; ++i) p.poly({0.04f + i * 0.32f, 0.9f, 0.2f + i * 0.32f, 0.1f, 0.36f + i * 0.32f, 0.9f}, pal::steel.base);
        p.shade(pal::steel);
    });
    family(etcKey(29), [](Pen &p) { star(p, 0.5f, 0.5f, 0.44f, 6, pal::white); });   // hit marker (tinted)
    family(etcKey(30), [](Pen &p) { p.poly({0.1f, 0.5f, 0.9f, 0.3f, 0.9f, 0.7f}, pal::blue.base); p.shade(pal::blue); });
    family(etcKey(31), [](Pen &p) {  // bone
        p.line(0.26f, 0.74f, 0.74f, 0.26f, 0.14f, pal::bone.base);
        // The 1 − u keeps each knob pair at a shaft end on the same diagonal; for u 0.2 the balls
        // sit at (0.14, 0.74) and (0.26, 0.86).
        for (float u : {0.2f, 0.8f}) {
            p.ball(u - 0.06f, 1 - u - 0.06f, 0.1f, 0.1f, pal::bone);
            p.ball(u + 0.06f, 1 - u + 0.06f, 0.1f, 0.1f, pal::bone);
        }
    });
    // At a fixed time of 0.25, sin(π) is 0, so the tips are unswayed and the marker is symmetric.
    family(etcKey(79), [](Pen &p) { flame(p, pal::neutral, 0.25f, 79); });                // burn marker (tinted orange)
    family(etcKey(80), [](Pen &p) {  // bleed drop
        p.shape({0.5f, 0.1f, 0.74f, 0.56f, 0.66f, 0.8f, 0.34f, 0.8f, 0.26f, 0.56f}, pal::red);
        p.ball(0.5f, 0.62f, 0.22f, 0.2f, pal::red);
    });
    family(etcKey(81), [](Pen &p) {  // poison skull
        p.ball(0.5f, 0.42f, 0.32f, 0.3f, pal::lime);
        p.box(0.32f, 0.6f, 0.36f, 0.2f, pal::lime);
        p.ell(0.38f, 0.44f, 0.08f, 0.08f, pal::ink);
        p.ell(0.62f, 0.44f, 0.08f, 0.08f, pal::ink);
    });
    family(etcKey(82), [](Pen &p) { star(p, 0.5f, 0.5f, 0.44f, 5, pal::white); p.shade(pal::neutral); });  // stun (faded)
    // A fixed time of 0.1 gives wob ≈ 0.048, a frozen sideways lean.
    family(etcKey(84), [](Pen &p) { flame(p, pal::fire, 0.1f, 84); p.ring(0.5f, 0.5f, 0.44f, 0.44f, 0.06f, pal::ice.base); });
    family(etcKey(85), [](Pen &p) { p.ball(0.5f, 0.5f, 0.38f, 0.38f, pal::lime); p.line(0.3f, 0.5f, 0.7f, 0.5f, 0.08f, pal::white); });
    family(etcKey(86), [](Pen &p) { p.ring(0.5f, 0.5f, 0.4f, 0.34f, 0.08f, pal::purple.light); p.ell(0.5f, 0.5f, 0.08f, 0.08f, pal::purple.base); });
    family(etcKey(87), [](Pen &p) {  // armour: a shield
        p.shape({0.2f, 0.16f, 0.8f, 0.16f, 0.78f, 0.54f, 0.5f, 0.88f, 0.22f, 0.54f}, pal::steel);
        p.line(0.5f, 0.2f, 0.5f, 0.8f, 0.06f, pal::steel.shade);
    });
    family(etcKey(88), [](Pen &p) { p.ball(0.5f, 0.5f, 0.36f, 0.4f, pal::ice); p.ell(0.42f, 0.44f, 0.05f, 0.06f, pal::ink); p.ell(0.58f, 0.44f, 0.05f, 0.06f, pal::ink); });
    family(etcKey(89), [](Pen &p) {  // power: a fist of lightning
        p.poly({0.56f, 0.06f, 0.22f, 0.54f, 0.46f, 0.54f, 0.38f, 0.94f, 0.78f, 0.42f, 0.54f, 0.42f}, pal::yellow.base);
        p.shade(pal::yellow);
    });
    family(etcKey(128), [](Pen &p) {  // vine
        p.line(0.1f, 0.9f, 0.9f, 0.1f, 0.08f, pal::leaf.base);
        p.ball(0.34f, 0.52f, 0.12f, 0.08f, pal::lime);
        p.ball(0.64f, 0.48f, 0.08f, 0.12f, pal::lime);
    });
    family(etcKey(129), [](Pen &p) {  // croissant
        for (int i = 0; i < 5; ++i) {
            float a = 3.5f + i * 0.5f;
            // Five balls lie on an arc from 3.5 to 5.5 rad, largest in the middle (0.14 at i 2)
            // and 0.08 at the two ends.
            p.ball(0.5f + 0.28f * std::cos(a), 0.62f + 0.28f * std::sin(a), 0.14f - std::abs(i - 2) * 0.03f, 0.14f - std::abs(i - 2) * 0.03f, pal::tan);
        }
    });
    family(etcKey(130), [](Pen &p) { p.ball(0.5f, 0.52f, 0.3f, 0.36f, pal::bone); });  // egg
    // Three eggs are spaced 0.16 apart, with the middle one raised 0.12.
    family(etcKey(131), [](Pen &p) { for (int i = 0; i < 3; ++i) p.ball(0.34f + i * 0.16f, 0.5f - (i % 2) * 0.12f, 0.16f, 0.14f, pal::bone); });
    family(etcKey(138), [](Pen &p) {  // dart
        p.line(0.1f, 0.5f, 0.7f, 0.5f, 0.1f, pal::wood.base);
        p.poly({0.7f, 0.38f, 0.94f, 0.5f, 0.7f, 0.62f}, pal::steel.light);
        p.poly({0.06f, 0.3f, 0.24f, 0.5f, 0.06f, 0.7f}, pal::red.base);
    });
    family(etcKey(148), [](Pen &p) {  // ice shard
        p.shape({0.5f, 0.06f, 0.72f, 0.5f, 0.5f, 0.94f, 0.28f, 0.5f}, pal::ice);
        p.line(0.5f, 0.1f, 0.5f, 0.9f, 0.03f, pal::white);
    });
    family(etcKey(149), [](Pen &p) {  // frost overlay: crystals around the rim
        for (int i = 0; i < 16; ++i) {
            float a = i / 16.0f * TAU;
            // Sixteen crystals ring the rim at radius 0.38..0.44 and size 0.06..0.10, each value
            // taken from noise with seed 149.
            float d = 0.38f + 0.06f * noise01(i, 0, 149);
            star(p, 0.5f + d * std::cos(a), 0.5f + d * std::sin(a), 0.06f + 0.04f * noise01(i, 1, 149), 6, withAlpha(pal::ice.light, 200));
        }
    });
    family(etcKey(152), [](Pen &p) {  // bird shot: an egg in flight
        p.ball(0.5f, 0.5f, 0.16f, 0.2f, pal::bone);
        p.line(0.5f, 0.74f, 0.5f, 0.92f, 0.04f, withAlpha(pal::white, 160));
    });
    family(etcKey(153), [](Pen &p) {  // broken egg
        p.ball(0.5f, 0.6f, 0.4f, 0.24f, pal::bone);
        p.ball(0.5f, 0.58f, 0.14f, 0.12f, pal::yellow);
        p.poly({0.2f, 0.4f, 0.3f, 0.24f, 0.4f, 0.42f}, pal::bone.light);
    });
    family(etcKey(155), [](Pen &p) { p.shape({0.5f, 0.9f, 0.36f, 0.3f, 0.64f, 0.3f}, pal::orange); p.poly({0.44f, 0.3f, 0.5f, 0.08f, 0.56f, 0.3f}, pal::leaf.base); });
    family(etcKey(162), [](Pen &p) { p.line(0.2f, 0.8f, 0.8f, 0.2f, 0.16f, pal::wood.base); p.shade(pal::wood); });
    family(etcKey(169), [](Pen &p) {  // pineapple chunk
        p.shape({0.3f, 0.3f, 0.7f, 0.26f, 0.74f, 0.7f, 0.28f, 0.74f}, pal::yellow);
        p.line(0.34f, 0.5f, 0.7f, 0.48f, 0.02f, pal::orange.shade);
    });
    family(etcKey(175), [](Pen &p) {  // a note
        p.ell(0.36f, 0.72f, 0.16f, 0.12f, pal::ink);
        p.line(0.5f, 0.7f, 0.5f, 0.14f, 0.06f, pal::ink);
        p.line(0.5f, 0.14f, 0.78f, 0.3f, 0.08f, pal::ink);
        p.ell(0.36f, 0.72f, 0.1f, 0.07f, pal::navy.light);
    });
    family(etcKey(178), [](Pen &p) { p.ball(0.5f, 0.6f, 0.4f, 0.24f, pal::yellow); p.ell(0.5f, 0.6f, 0.3f, 0.16f, pal::yellow.light); });  // oil slick
    // The sparks are drawn at a fixed time of 0.3, so the frost twinkle is frozen.
    family(etcKey(201), [](Pen &p) { p.ring(0.5f, 0.5f, 0.44f, 0.44f, 0.1f, pal::ice.base); sparks(p, pal::white, 0.3f, 201, 6); });
    family(etcKey(209), [](Pen &p) {  // arrow
        p.line(0.08f, 0.5f, 0.72f, 0.5f, 0.08f, pal::wood.base);
        p.poly({0.68f, 0.34f, 0.94f, 0.5f, 0.68f, 0.66f}, pal::steel.base);
        p.poly({0.06f, 0.34f, 0.2f, 0.5f, 0.06f, 0.66f}, pal::bone.base);
    });
    family(etcKey(210), [](Pen &p) { star(p, 0.5f, 0.5f, 0.42f, 5, pal::yellow.base); p.shade(pal::yellow); });
    // The rocket is turned by its flight angle plus 90 degrees, so it is
    // painted nose up: turned so, it flies nose first with its exhaust at
    // its tail.
    family(etcKey(211), [](Pen &p) {  // rocket
        // The nose is at v 0.1 and the grey fins reach down to 0.96 below the body's base at 0.88,
        // so the tail is at the bottom.
        p.shape({0.4f, 0.88f, 0.4f, 0.34f, 0.5f, 0.1f, 0.6f, 0.34f, 0.6f, 0.88f}, pal::red);
        p.poly({0.4f, 0.88f, 0.28f, 0.96f, 0.4f, 0.74f}, pal::grey.base);
        p.poly({0.6f, 0.88f, 0.72f, 0.96f, 0.6f, 0.74f}, pal::grey.base);
        p.ell(0.5f, 0.44f, 0.05f, 0.05f, pal::ice.light);
    });
}

}  // namespace

// The comma expression runs registerEffects during static initialization of this file, before
// main.
static const int effectsRegistered = (registerEffects(), 0);
