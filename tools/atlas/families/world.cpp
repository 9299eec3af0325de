// The dungeon itself: floor and wall tiles (light and nearly grey, since the
// level tints them), decals, splats (white: the game colours each splash),
// rocks, flowers, water, traps, crates, switches, stairs and the chest.
#include "pen.h"

namespace {

using namespace look;
constexpr float TAU = 6.2831853f;

// Tiles are painted per pixel and fill their cell, so they carry no outline.
void tilePixels(Pen &p, int pattern, const ramp &r, uint32_t seed) {
    // Patterns count whole pixels from the cell's corner, so their spacing stays fixed in pixels
    // and does not scale with the cell size.
    int W = int(p.w), H = int(p.h);
    for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i) {
            // One noise value per pixel drives the speckles and, for pattern 3, the earth
            // colouring.
            float n = noise01(i, j, seed);
            rgba c = r.base;
            bool edge = false;
            switch (pattern) {
                case 0:  // cobbles: four stones
                    // Grout every 8 pixels; 8-pixel squares alternate in a checkerboard, with the
                    // odd ones lit.
                    edge = (i % 8 == 0) || (j % 8 == 0);
                    if (((i / 8) + (j / 8)) % 2) c = r.light;
                    break;
                case 1:  // bricks, offset rows
                    // Mortar every 4 rows; vertical joints every 8 pixels, shifted by 4 on odd
                    // brick rows (j / 4 odd) for a running bond.
                    edge = (j % 4 == 0) || ((i + (j / 4 % 2) * 4) % 8 == 0);
                    break;
                case 2:  // planks
                    edge = (i % 5 == 0);
                    // Boards are 5 pixels wide, each with one cross seam at row (board * 7 + 3) %
                    // 16: board 0 at row 3, board 1 at row 10, board 2 at row 1.
                    if (j == (i / 5 * 7 + 3) % 16) edge = true;
                    break;
                case 3:  // rough earth
                    // Pattern 3 draws no edges; noise above 0.86 is shaded and below 0.1 lit.
                    if (n > 0.86f) c = r.shade;
                    else if (n < 0.1f) c = r.light;
                    break;
                case 4:  // big slabs
                    // Lines on the first row and column and on row 8, plus column 8 below row 8
                    // only, so the lower half splits in two under one upper slab.
                    edge = (i == 0) || (j == 0) || (i == 8 && j > 8) || (j == 8);
                    break;
                default:  // diagonal tiles
                    edge = ((i + j) % 8 == 0) || ((i - j + 16) % 8 == 0);
                    break;
            }
            // Edges override the pattern colour; other pixels get sparse speckles, lit above 0.93
            // and shaded below 0.04.
            if (edge) c = r.shade;
            else if (n > 0.93f) c = r.light;
            else if (n < 0.04f) c = r.shade;
            p.c.set(int(p.x) + i, int(p.y) + j, c);
        }
}

// Nine blobs at noise-chosen angles and distances 0.16 to 0.38 from the centre, each tied to it by
// a line as thick as the blob's radius.
void splatShape(Pen &p, uint32_t seed) {
    p.ell(0.5f, 0.5f, 0.26f, 0.24f, pal::white);
    for (int i = 0; i < 9; ++i) {
        float a = noise01(i, 0, seed) * TAU, d = 0.16f + 0.22f * noise01(i, 1, seed);
        float s = 0.05f + 0.09f * noise01(i, 2, seed);
        p.ell(0.5f + d * std::cos(a), 0.5f + d * std::sin(a), s, s, pal::white);
        p.line(0.5f, 0.5f, 0.5f + d * std::cos(a), 0.5f + d * std::sin(a), s, pal::white);
    }
    // A slight grey rim keeps the shape readable once tinted.
    p.c.shadeShape(int(p.x), int(p.y), int(p.w), int(p.h), pal::white, pal::white, pal::neutral.light);
}

// Nine vertices around (0.5, 0.54) at radius 0.36 to 0.44, flattened to 0.85 vertically, give a
// lumpy outline that shape fills with stone and shades.
void rockShape(Pen &p, uint32_t seed) {
    std::vector<float> pts;
    for (int i = 0; i < 9; ++i) {
        float a = i / 9.0f * TAU;
        float d = 0.36f + 0.08f * noise01(i, 0, seed);
        pts.push_back(0.5f + d * std::cos(a));
        pts.push_back(0.54f + d * std::sin(a) * 0.85f);
    }
    p.shape(pts, pal::stone);
    // Three short deep-stone cracks starting within u 0.3 to 0.7 and v 0.36 to 0.66.
    for (int i = 0; i < 3; ++i) {
        float u = 0.3f + 0.4f * noise01(i, 3, seed), v = 0.36f + 0.3f * noise01(i, 4, seed);
        p.line(u, v, u + 0.1f, v + 0.06f, 0.02f, pal::stone.deep);
    }
    p.ell(0.36f, 0.36f, 0.08f, 0.05f, pal::stone.hi);
}

// Stem first, then petals on a circle of 0.2 around (0.5, 0.4), then the yellow centre covering
// their inner edges.
void flowerShape(Pen &p, const ramp &r, int petals) {
    p.line(0.5f, 0.56f, 0.5f, 0.94f, 0.08f, pal::leaf.base);
    for (int i = 0; i < petals; ++i) {
        float a = i / float(petals) * TAU;
        p.ball(0.5f + 0.2f * std::cos(a), 0.4f + 0.2f * std::sin(a), 0.15f, 0.15f, r);
    }
    p.ball(0.5f, 0.4f, 0.1f, 0.1f, pal::yellow);
}

void crate(Pen &p, const ramp &r, bool metal) {
    p.box(0.08f, 0.08f, 0.84f, 0.84f, r);
    p.frame_(0.08f, 0.08f, 0.84f, 0.84f, r.shade);
    // Metal crates add two steel bands and four corner rivets; wooden ones an X brace and a lit
    // top strip.
    if (metal) {
        p.rect(0.08f, 0.3f, 0.84f, 0.06f, pal::steel.base);
        p.rect(0.08f, 0.64f, 0.84f, 0.06f, pal::steel.base);
        for (float u : {0.16f, 0.8f})
            for (float v : {0.16f, 0.8f}) p.ell(u, v, 0.04f, 0.04f, pal::steel.light);
    } else {
        p.line(0.14f, 0.14f, 0.86f, 0.86f, 0.08f, r.shade);
        p.line(0.86f, 0.14f, 0.14f, 0.86f, 0.08f, r.shade);
        p.rect(0.08f, 0.08f, 0.84f, 0.06f, r.light);
    }
}

void switchShape(Pen &p, const ramp &r, bool pressed, bool round) {
    p.box(0.1f, 0.56f, 0.8f, 0.3f, pal::stone);
    // A raised cap tops out at 0.24 and a pressed one at 0.52; a square cap reaches down to 0.6,
    // so it is 0.36 or 0.08 tall, and a round cap's vertical radius drops from 0.2 to 0.1.
    float top = pressed ? 0.52f : 0.24f;
    if (round)
        p.ball(0.5f, top + 0.14f, 0.26f, pressed ? 0.1f : 0.2f, r);
    else
        p.box(0.26f, top, 0.48f, 0.6f - top, r);
}

void registerWorld() {
    // Floor tiles: six patterns in twelve light tones.
    const ramp floorTones[12] = {pal::neutral, rampOf(RGB(214, 206, 190)), rampOf(RGB(196, 204, 214)), rampOf(RGB(210, 196, 178)),
                                 rampOf(RGB(204, 214, 196)), rampOf(RGB(220, 210, 214)), pal::silver, pal::bone,
                                 rampOf(RGB(188, 188, 196)), rampOf(RGB(226, 214, 186)), rampOf(RGB(200, 210, 220)), pal::tan};
    // i % 6 picks the pattern and i / 6 the tone, so floor.0 to floor.5 show all six patterns in
    // the first tone, floor.6 to floor.11 in the second, and so on; seed 1000 + i varies the noise
    // per key.
    for (int i = 0; i < 72; ++i) {
        ramp r = floorTones[(i / 6) % 12];
        family("floor." + std::to_string(i), [r, i](Pen &p) { tilePixels(p, i % 6, r, 1000 + i); });
    }
    for (int i = 0; i < 23; ++i) {
        // Tones step by 5 modulo 12: wall.0 uses tone 0, wall.1 tone 5, wall.2 tone 10, wall.3
        // tone 3; as 5 and 12 share no factor, the first twelve walls use each tone once.
        ramp r = floorTones[(i * 5) % 12];
        ramp dark{r.deep, darken(r.shade, 0.25f), darken(r.base, 0.2f), r.base, r.light};
        // Odd walls use the brick pattern, even ones big slabs, each with seed 2000 + i.
        family("wall." + std::to_string(i), [dark, i](Pen &p) { tilePixels(p, i % 2 ? 1 : 4, dark, 2000 + i); });
    }
    for (int i = 0; i < 7; ++i) family("splat." + std::to_string(i), [i](Pen &p) { splatShape(p, 3000 + i); });
    for (int i = 0; i < 6; ++i) family("rock." + std::to_string(i), [i](Pen &p) { rockShape(p, 4000 + i); });
    // The lambda copies this array of pointers, so each flower painter carries all six.
    const ramp *petal[6] = {&pal::red, &pal::yellow, &pal::purple, &pal::pink, &pal::blue, &pal::silver};
    // flower.i takes petal ramp i % 6 and 4 + i % 3 petals, so counts cycle 4, 5, 6.
    for (int i = 0; i < 19; ++i) family("flower." + std::to_string(i), [i, petal](Pen &p) { flowerShape(p, *petal[i % 6], 4 + i % 3); });
    // Floor decals: cracks, puddles, moss, bones, rugs, leaves (light, tinted by the level).
    for (int i = 0; i < 26; ++i)
        family("bgi." + std::to_string(i), [i](Pen &p) {
            uint32_t s = 5000 + i;
            // The kind is i % 5: bgi.0, bgi.5, bgi.10 and so on are cracks, while bgi.4, bgi.9 and
            // so on are rugs.
            switch (i % 5) {
                case 0:  // crack
                    // Three rays of length 0.4 from the centre at noise-chosen angles.
                    for (int k = 0; k < 3; ++k) {
                        float a = noise01(k, 0, s) * TAU;
                        p.line(0.5f, 0.5f, 0.5f + 0.4f * std::cos(a), 0.5f + 0.4f * std::sin(a), 0.03f, pal::stone.shade);
                    }
                    break;
                case 1:  // puddle
                    p.ell(0.5f, 0.5f, 0.4f, 0.26f, withAlpha(pal::cyan.shade, 150));
                    p.ell(0.4f, 0.44f, 0.12f, 0.05f, withAlpha(pal::cyan.light, 150));
                    break;
                case 2:  // moss
                    for (int k = 0; k < 8; ++k)
                        p.ell(0.2f + 0.6f * noise01(k, 0, s), 0.2f + 0.6f * noise01(k, 1, s), 0.1f, 0.08f, withAlpha(pal::leaf.base, 170));
                    break;
                case 3:  // bones
                    p.line(0.3f, 0.6f, 0.7f, 0.5f, 0.05f, pal::bone.base);
                    p.ball(0.3f, 0.4f, 0.1f, 0.09f, pal::bone);
                    p.ell(0.28f, 0.4f, 0.02f, 0.02f, pal::ink);
                    break;
                default:  // worn rug with a fringe and a diamond
                    // Fringe lines go first so the rug box, spanning v 0.26 to 0.74, covers their
                    // inner ends; two nested diamonds are drawn over it.
                    for (int k = 0; k < 8; ++k) {
                        p.line(0.24f + k * 0.075f, 0.2f, 0.24f + k * 0.075f, 0.28f, 0.015f, pal::tan.light);
                        p.line(0.24f + k * 0.075f, 0.72f, 0.24f + k * 0.075f, 0.8f, 0.015f, pal::tan.light);
                    }
                    p.box(0.2f, 0.26f, 0.6f, 0.48f, pal::red);
                    p.poly({0.5f, 0.32f, 0.7f, 0.5f, 0.5f, 0.68f, 0.3f, 0.5f}, pal::gold.base);
                    p.poly({0.5f, 0.4f, 0.6f, 0.5f, 0.5f, 0.6f, 0.4f, 0.5f}, pal::red.shade);
                    break;
            }
        });
    for (int i = 0; i < 7; ++i)
        family("bgi2." + std::to_string(i), [i](Pen &p) {  // wall decals: vines, cracks, torches
            // i % 3 picks a vine, a crack or a torch.
            if (i % 3 == 0) {
                p.line(0.5f, 0.0f, 0.5f, 0.9f, 0.08f, pal::leaf.base);
                p.ball(0.36f, 0.5f, 0.12f, 0.08f, pal::lime);
            } else if (i % 3 == 1) {
                p.line(0.2f, 0.2f, 0.5f, 0.6f, 0.06f, pal::stone.deep);
                p.line(0.5f, 0.6f, 0.8f, 0.5f, 0.05f, pal::stone.deep);
            } else {
                p.box(0.42f, 0.46f, 0.16f, 0.44f, pal::wood);
                p.ball(0.5f, 0.3f, 0.16f, 0.2f, pal::fire);
            }
        });

    family(anmKey(0), [](Pen &p) {  // water: rippling
        for (int j = 0; j < int(p.h); ++j)
            for (int i = 0; i < int(p.w); ++i) {
                // Two sine waves whose phases move in opposite directions with t sum to a value
                // within -2 to 2; above 1.1 is light cyan, below -1.2 dark blue, else blue. One
                // full strip shifts each phase by TAU, so the loop closes.
                float v = std::sin((i + j * 0.5f) * 0.8f + p.t() * TAU) + std::sin((j - i * 0.3f) * 0.9f - p.t() * TAU);
                p.c.set(int(p.x) + i, int(p.y) + j, v > 1.1f ? pal::cyan.light : (v < -1.2f ? pal::blue.shade : pal::blue.base));
            }
    });
    family(anmKey(1), [](Pen &p) {  // spike trap: spikes rising out of a plate
        p.box(0.06f, 0.06f, 0.88f, 0.88f, pal::stone);
        // up runs from 0 toward 1.1; spikes appear past 0.1 and stand at full height 0.2 from 1
        // on.
        float up = p.t() * 1.1f;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                float u = 0.22f + i * 0.28f, v = 0.3f + j * 0.26f;
                p.ell(u, v + 0.06f, 0.06f, 0.04f, pal::stone.deep);
                if (up > 0.1f) p.poly({u - 0.06f, v + 0.06f, u, v + 0.06f - 0.2f * std::min(1.0f, up), u + 0.06f, v + 0.06f}, pal::steel.light);
            }
    });
    family(anmKey(2), [](Pen &p) {  // flame trap: a vent and a rising jet
        p.box(0.1f, 0.72f, 0.8f, 0.22f, pal::stone);
        p.ell(0.5f, 0.8f, 0.2f, 0.05f, pal::ink);
        float h = p.t();
        if (h > 0.08f) {
            Pen q = p;
            // The jet's top climbs from 0.76 of the cell at t 0 toward the cell top, and its
            // height is 0.76 times h times t plus one pixel.
            q.y = p.y + p.h * (0.76f - 0.76f * h);
            q.h = p.h * 0.76f * h + 1;
            // Clipping to the top 80% of the cell keeps the jet out of the vent's lower part; the
            // clip is reset to the whole cell after drawing.
            p.c.clip(int(p.x), int(p.y), int(p.w), int(p.h * 0.8f));
            q.w = p.w;
            // At least 8 pixels tall, so early frames still show a readable flame.
            Pen r2{p.c, q.x, q.y, q.w, std::max(8.0f, q.h), p.frame, p.count};
            // A triangle with its tip at the jet's top and its base at its bottom.
            r2.shape({0.3f, 1.0f, 0.5f, 0.0f, 0.7f, 1.0f}, pal::fire);
            r2.ell(0.5f, 0.8f, 0.1f, 0.2f, pal::fire.hi);
            p.c.clip(int(p.x), int(p.y), int(p.w), int(p.h));
        }
    });
    family(anmKey(4), [](Pen &p) {  // chest, its lid opening
        // Draw order matters: body and band, then the dark opening past o 0.3 and the star past
        // 0.5, then the lid over them.
        float o = p.t();
        p.box(0.12f, 0.44f, 0.76f, 0.44f, pal::wood);
        p.rect(0.12f, 0.6f, 0.76f, 0.06f, pal::gold.base);
        // The lid top rises from 0.22 to 0.10 as its height shrinks from 0.28 to 0.04; at o 0.5
        // both are 0.16.
        float lidTop = 0.22f - o * 0.12f, lidH = 0.24f * (1 - o) + 0.04f;
        if (o > 0.3f) p.rect(0.16f, 0.44f, 0.68f, 0.06f, pal::ink);
        if (o > 0.5f) star(p, 0.5f, 0.36f, 0.08f * o, 4, pal::yellow.hi);
        p.box(0.12f, lidTop, 0.76f, lidH, pal::wood);
        // The clasp starts 0.04 above the lid's lower edge and hangs 0.06 below it.
        p.rect(0.44f, lidTop + lidH - 0.04f, 0.12f, 0.1f, pal::gold.base);
    });
    family(anmKey(72), [](Pen &p) {  // campfire
        p.line(0.2f, 0.84f, 0.8f, 0.7f, 0.1f, pal::wood.base);
        p.line(0.2f, 0.7f, 0.8f, 0.84f, 0.1f, pal::wood.shade);
        Pen q = p;
        q.y -= p.h * 0.12f;
        q.x += p.w * 0.1f;
        q.w *= 0.8f;
        q.h *= 0.9f;
        (void)q;
        // wob swings by up to 0.05 twice per strip, moving the middle flame tip one way and the
        // right tip the other.
        float wob = std::sin(p.t() * TAU * 2) * 0.05f;
        p.shape({0.28f, 0.76f, 0.36f, 0.4f, 0.46f + wob, 0.14f, 0.56f, 0.38f, 0.64f - wob, 0.24f, 0.72f, 0.76f}, pal::fire);
        p.ell(0.5f, 0.64f, 0.1f, 0.1f, pal::fire.hi);
    });
    family(anmKey(86), [](Pen &p) {  // bear trap closing
        float c = p.t();
        p.ring(0.5f, 0.6f, 0.36f, 0.22f, 0.06f, pal::steel.base);
        for (int s = -1; s <= 1; s += 2)
            for (int i = 0; i < 4; ++i) {
                // Tooth rows start 0.2 above and below v 0.6 and close to 0.04 from it as c
                // reaches 1; s flips each tooth to point toward the centre line.
                float u = 0.24f + i * 0.16f, v = 0.6f + s * (0.2f - 0.16f * c);
                p.poly({u, v, u + 0.06f, v - s * 0.14f, u + 0.12f, v}, pal::steel.light);
            }
    });
    family(anmKey(88), [](Pen &p) {  // teleporter pad, glowing
        p.ball(0.5f, 0.66f, 0.42f, 0.22f, pal::steel);
        p.ell(0.5f, 0.64f, 0.32f, 0.14f, pal::purple.shade);
        // g pulses once per strip, taking the inner glow from 0.04 by 0.02 up to 0.26 by 0.12.
        float g = 0.5f + 0.5f * std::sin(p.t() * TAU);
        p.ell(0.5f, 0.64f, 0.22f * g + 0.04f, 0.1f * g + 0.02f, pal::pink.light);
        for (int i = 0; i < 3; ++i) {
            // Each spark rises 0.5 and wraps through fmod twice per strip, the three offset by a
            // third of a cycle.
            float v = std::fmod(p.t() * 2 + i / 3.0f, 1.0f);
            p.ell(0.3f + i * 0.2f, 0.6f - v * 0.5f, 0.03f, 0.03f, pal::white);
        }
    });

    family(etcKey(1), [](Pen &p) { crate(p, pal::wood, false); p.ell(0.5f, 0.5f, 0.1f, 0.1f, pal::gold.base); });
    family(etcKey(2), [](Pen &p) { crate(p, pal::grey, true); });
    family(etcKey(3), [](Pen &p) { crate(p, pal::wood, true); p.ell(0.5f, 0.5f, 0.1f, 0.1f, pal::gold.base); });
    family(etcKey(4), [](Pen &p) { crate(p, pal::stone, false); });
    // Hit flashes: the crate's outline in white, tinted at run time.
    family(etcKey(5), [](Pen &p) { p.box(0.08f, 0.08f, 0.84f, 0.84f, pal::neutral); p.line(0.14f, 0.14f, 0.86f, 0.86f, 0.08f, pal::white); p.line(0.86f, 0.14f, 0.14f, 0.86f, 0.08f, pal::white); });
    family(etcKey(6), [](Pen &p) { p.box(0.08f, 0.08f, 0.84f, 0.84f, pal::neutral); p.rect(0.08f, 0.3f, 0.84f, 0.06f, pal::white); p.rect(0.08f, 0.64f, 0.84f, 0.06f, pal::white); });
    family(etcKey(132), [](Pen &p) { switchShape(p, pal::red, false, false); });
    family(etcKey(133), [](Pen &p) { switchShape(p, pal::red, true, false); });
    family(etcKey(134), [](Pen &p) { switchShape(p, pal::blue, false, true); });
    family(etcKey(135), [](Pen &p) { switchShape(p, pal::blue, true, true); });
    family(etcKey(147), [](Pen &p) {  // stairs down
        p.box(0.04f, 0.04f, 0.92f, 0.92f, pal::stone);
        // Four steps, each 0.05 further in, 0.1 narrower and 0.19 lower, alternating grey and
        // stone, over a dark gap at the bottom.
        for (int i = 0; i < 4; ++i) p.box(0.12f + i * 0.05f, 0.14f + i * 0.19f, 0.76f - i * 0.1f, 0.16f, i % 2 ? pal::stone : pal::grey);
        p.rect(0.3f, 0.8f, 0.4f, 0.1f, pal::ink);
    });
    family(etcKey(179), [](Pen &p) {  // the weapon crate: a long case with a sword emblem
        p.box(0.06f, 0.2f, 0.88f, 0.62f, pal::wood);
        p.frame_(0.06f, 0.2f, 0.88f, 0.62f, pal::gold.base);
        p.rect(0.06f, 0.46f, 0.88f, 0.04f, pal::wood.shade);
        p.line(0.3f, 0.64f, 0.7f, 0.36f, 0.05f, pal::steel.light);
        p.line(0.36f, 0.52f, 0.46f, 0.66f, 0.04f, pal::gold.base);
    });
}

}  // namespace

// Calls registerWorld while this file's statics are initialised; the comma operator leaves 0 as
// the int's value.
static const int worldRegistered = (registerWorld(), 0);
