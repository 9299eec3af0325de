// Items, weapons and the things they throw: one small drawing per sprite row,
// in cell coordinates (0..1), shaded with light from the top left.
#include "pen.h"

namespace {

using namespace look;
// Handle and blade shift together with len: every blade point not shared with the handle moves by
// (1 - len) * 0.3 toward the lower left. For len 0.8 the offset is 0.06, so the tip goes from
// (0.86, 0.1) to (0.80, 0.16); len 1.0 leaves the full blade.
void knife(Pen &p, float len) {
    // Wooden handle, drawn first so the blade's base at (0.34, 0.58) and (0.42, 0.66) overlaps its
    // upper end.
    p.shape({0.12f, 0.88f, 0.2f, 0.8f, 0.38f, 0.62f, 0.3f, 0.54f, 0.12f, 0.72f}, pal::wood);
    // Blade quad: two base corners stay fixed while the two tip corners take the len offset, so a
    // shorter knife keeps the same handle joint.
    p.shape({0.34f, 0.58f, 0.86f - (1 - len) * 0.3f, 0.1f + (1 - len) * 0.3f, 0.9f - (1 - len) * 0.3f,
             0.14f + (1 - len) * 0.3f, 0.42f, 0.66f},
            pal::steel);
    // Edge highlight runs from the blade base to 0.06 short of the tip, using the same len offset
    // so it stays inside the blade on the shorter knife.
    p.line(0.42f, 0.56f, 0.8f - (1 - len) * 0.3f, 0.18f + (1 - len) * 0.3f, 0.03f, pal::steel.hi);
}

// Band colours come from one ramp: a thick ring in band.base, then a thinner ring of the same size
// in band.light on top. The gem sits at y 0.3, above the band's centre at 0.6.
void ring(Pen &p, const ramp &band, const ramp &gem) {
    // The band's centre at (0.5, 0.6) with radii 0.3 by 0.28 puts its top edge near y 0.32, so the
    // gem drawn afterwards covers that edge.
    p.ring(0.5f, 0.6f, 0.3f, 0.28f, 0.1f, band.base);
    p.ring(0.5f, 0.6f, 0.3f, 0.28f, 0.04f, band.light);
    p.ball(0.5f, 0.3f, 0.14f, 0.12f, gem);
}

// Chain loop above, then a gold setting with a smaller gem ball inside it. Both balls share the
// centre (0.5, 0.68), so only the outer 0.07 of the gold shows as a rim.
void amulet(Pen &p, const ramp &gem) {
    p.ring(0.5f, 0.36f, 0.28f, 0.3f, 0.05f, pal::gold.base);
    p.ball(0.5f, 0.68f, 0.2f, 0.2f, pal::gold);
    p.ball(0.5f, 0.68f, 0.13f, 0.13f, gem);
}

// Drawn back to front: a steel lid, the glass body in pal::ice, the fill from y 0.46 down inside
// the glass, then a white glint strip across both. The fill's corners are 0.04 inside the glass on
// each side, so a rim of glass stays visible around it.
void jar(Pen &p, const ramp &fill) {
    p.box(0.3f, 0.12f, 0.4f, 0.12f, pal::steel);
    p.shape({0.22f, 0.28f, 0.78f, 0.28f, 0.8f, 0.86f, 0.2f, 0.86f}, pal::ice);
    p.shape({0.26f, 0.46f, 0.74f, 0.46f, 0.76f, 0.82f, 0.24f, 0.82f}, fill);
    p.rect(0.3f, 0.34f, 0.06f, 0.4f, pal::white);
}

// Only the two upper collar points depend on hightop. Their y moves from 0.38 and 0.4 up to 0.2,
// making the ankle taller while the sole and toe stay fixed.
void shoe(Pen &p, const ramp &r, bool hightop) {
    p.shape({0.12f, 0.62f, 0.3f, hightop ? 0.2f : 0.38f, 0.52f, hightop ? 0.2f : 0.4f, 0.58f, 0.52f, 0.88f, 0.62f,
             0.9f, 0.76f, 0.12f, 0.76f},
            r);
    // White sole strip is drawn after the upper, so it covers the upper's bottom edge between y
    // 0.76 and 0.84.
    p.rect(0.12f, 0.76f, 0.78f, 0.08f, pal::white);
    p.line(0.36f, 0.5f, 0.48f, 0.46f, 0.03f, pal::white);
}

// Handle ring is drawn first and centred at x 0.74, inside the body box's right edge of 0.72 plus
// its thickness. The box then covers the handle's inner half, leaving only an ear on the right.
void mug(Pen &p, const ramp &r, const ramp &drink) {
    p.ring(0.74f, 0.52f, 0.14f, 0.16f, 0.06f, r.shade);
    p.box(0.2f, 0.28f, 0.52f, 0.56f, r);
    // Drink shows as a flat strip near the rim in drink.base only. The drink ramp's other shades
    // are not used here.
    p.rect(0.24f, 0.3f, 0.44f, 0.06f, drink.base);
}

void registerItems() {
    // Potions: flasks of the potion's colour, sloshing; half and quarter
    // strips hold less.
    const ramp *potion[6] = {&pal::red, &pal::blue, &pal::orange, &pal::lime, &pal::purple, &pal::steel};
    // Six colours times three fill levels gives 18 potion sprites.
    for (int k = 0; k < 6; ++k)
        for (int q = 0; q < 3; ++q) {
            // r refers to the palette ramp itself, not to the local pointer array. The lambda
            // below therefore still refers to the palette object after the loop and the array have
            // gone.
            const ramp &r = *potion[k];
            // q picks the liquid level: 0 is nearly full at 0.9, 1 is about half at 0.55, and 2 is
            // low at 0.3.
            float level = q == 0 ? 0.9f : (q == 1 ? 0.55f : 0.3f);
            // Keys run 5 + k * 3 + q, so each colour takes three consecutive anm keys. For
            // example, orange is k = 2; its half strip, q = 1, lands on 5 + 6 + 1 = 12, and the
            // last key used is 5 + 15 + 2 = 22. level is captured by value because it changes on
            // every pass.
            family(anmKey(5 + k * 3 + q), [&r, level](Pen &p) {
                // s is the sine of t times 2π, so the slosh repeats each time p.t() advances by
                // 1.0 and swings between -1 and 1.
                float s = std::sin(p.t() * 6.2831853f);
                flask(p, r, level, s);
                // The sparkle appears only on frames 1, 5, 9 and so on. It is drawn after the
                // flask, so it sits on top of the glass.
                if (p.frame % 4 == 1) star(p, 0.72f, 0.42f, 0.08f, 4, pal::white);
            });
        }
    // Scrolls: the seal says which.
    const ramp *seal[8] = {&pal::green, &pal::lime, &pal::cyan, &pal::yellow, &pal::brown, &pal::silver, &pal::red, &pal::purple};
    // The init-capture copies the pointer seal[k] into each lambda, so every scroll keeps its own
    // seal colour. Keys run 9 to 16.
    for (int k = 0; k < 8; ++k) family(etcKey(9 + k), [r = seal[k]](Pen &p) { scroll(p, *r); });

    // Full-length knife.
    family(etcKey(8), [](Pen &p) { knife(p, 1.0f); });
    // Shorter blade (len 0.8) plus a red mark near the handle's end, which tells it apart from key
    // 8.
    family(etcKey(103), [](Pen &p) { knife(p, 0.8f); p.rect(0.14f, 0.84f, 0.08f, 0.06f, pal::red.base); });
    family(etcKey(17), [](Pen &p) {  // long range scope
        // Barrel body first; the end ball, the inner lens ball and the mount box are then drawn on
        // top of it in that order.
        p.shape({0.1f, 0.42f, 0.82f, 0.36f, 0.86f, 0.56f, 0.12f, 0.6f}, pal::navy);
        p.ball(0.84f, 0.46f, 0.1f, 0.12f, pal::steel);
        p.ball(0.85f, 0.46f, 0.05f, 0.07f, pal::cyan);
        p.box(0.4f, 0.58f, 0.1f, 0.16f, pal::grey);
    });
    family(etcKey(18), [](Pen &p) {  // tools: spanner and screwdriver crossed
        // Spanner shaft and ring head are drawn as flat steel strokes; the screwdriver follows
        // crossing the shaft, with its red handle drawn last.
        p.line(0.2f, 0.82f, 0.74f, 0.26f, 0.1f, pal::steel.base);
        p.ring(0.78f, 0.22f, 0.12f, 0.12f, 0.06f, pal::steel.base);
        p.line(0.2f, 0.2f, 0.56f, 0.56f, 0.05f, pal::silver.light);
        p.line(0.56f, 0.56f, 0.82f, 0.82f, 0.12f, pal::red.base);
        // shade is called with the red ramp only after all strokes are down, so everything drawn
        // before it is already in place when it runs.
        p.shade(pal::red);
    });
    family(etcKey(19), [](Pen &p) {  // gas can
        // Body pentagon with the upper-right corner cut off to meet the spout.
        p.shape({0.2f, 0.3f, 0.6f, 0.3f, 0.8f, 0.46f, 0.8f, 0.88f, 0.2f, 0.88f}, pal::red);
        p.box(0.66f, 0.16f, 0.1f, 0.2f, pal::grey);
        p.rect(0.3f, 0.36f, 0.22f, 0.06f, pal::red.shade);
        // Two light strokes cross to form an X on the can's face.
        p.line(0.3f, 0.56f, 0.66f, 0.8f, 0.05f, pal::red.light);
        p.line(0.66f, 0.56f, 0.3f, 0.8f, 0.05f, pal::red.light);
    });
    family(etcKey(20), [](Pen &p) {  // battery
        p.box(0.28f, 0.22f, 0.44f, 0.66f, pal::navy);
        p.box(0.28f, 0.22f, 0.44f, 0.2f, pal::gold);
        p.box(0.42f, 0.12f, 0.16f, 0.1f, pal::silver);
        // Six-point lightning bolt, drawn last over the navy body.
        p.poly({0.52f, 0.46f, 0.4f, 0.64f, 0.5f, 0.64f, 0.46f, 0.8f, 0.6f, 0.58f, 0.5f, 0.58f}, pal::yellow.light);
    });
    family(etcKey(21), [](Pen &p) {  // map
        // Eight-point outline whose top and bottom edges zigzag at x 0.38 and 0.62, giving three
        // folded panels.
        p.shape({0.12f, 0.22f, 0.38f, 0.14f, 0.62f, 0.22f, 0.88f, 0.14f, 0.88f, 0.78f, 0.62f, 0.86f, 0.38f, 0.78f, 0.12f, 0.86f},
                pal::tan);
        // The fold lines sit at the same x values, 0.38 and 0.62, as the zigzag corners, so they
        // line up with the creases.
        p.line(0.38f, 0.16f, 0.38f, 0.78f, 0.02f, pal::tan.shade);
        p.line(0.62f, 0.22f, 0.62f, 0.84f, 0.02f, pal::tan.shade);
        // Red trail, followed by two short crossed strokes that mark an X at the upper right.
        p.line(0.2f, 0.7f, 0.5f, 0.46f, 0.03f, pal::red.base);
        p.line(0.66f, 0.34f, 0.78f, 0.46f, 0.04f, pal::red.shade);
        p.line(0.78f, 0.34f, 0.66f, 0.46f, 0.04f, pal::red.shade);
    });
    family(etcKey(22), [](Pen &p) {  // backpack
        // Pack body as a tall ball; the lower pocket box, the strap loop on top and the buckle
        // follow.
        p.ball(0.5f, 0.56f, 0.34f, 0.36f, pal::brown);
        p.box(0.28f, 0.56f, 0.44f, 0.26f, pal::wood);
        p.ring(0.5f, 0.2f, 0.14f, 0.1f, 0.05f, pal::brown.shade);
        p.rect(0.46f, 0.62f, 0.08f, 0.08f, pal::gold.base);
    });
    family(etcKey(23), [](Pen &p) {  // ammo box
        // Lid strip is drawn after the body and overlaps its top by 0.04.
        p.box(0.14f, 0.34f, 0.72f, 0.5f, pal::leaf);
        p.box(0.14f, 0.28f, 0.72f, 0.1f, pal::leaf);
        p.box(0.4f, 0.2f, 0.2f, 0.1f, pal::grey);
        // Three gold rounds at x 0.26, 0.42 and 0.58, each 0.1 wide, leaving 0.06 gaps between
        // them.
        for (int i = 0; i < 3; ++i) p.box(0.26f + i * 0.16f, 0.5f, 0.1f, 0.22f, pal::gold);
    });
    family(etcKey(24), [](Pen &p) {  // steroids: a syringe
        // Plunger end, glass barrel, lime contents inside the barrel, then the needle at the far
        // end, drawn in that order so the contents sit on the glass.
        p.line(0.18f, 0.82f, 0.3f, 0.7f, 0.03f, pal::steel.light);
        p.shape({0.28f, 0.64f, 0.64f, 0.28f, 0.74f, 0.38f, 0.38f, 0.74f}, pal::ice);
        p.shape({0.36f, 0.6f, 0.56f, 0.4f, 0.62f, 0.46f, 0.42f, 0.66f}, pal::lime);
        p.line(0.7f, 0.26f, 0.84f, 0.12f, 0.08f, pal::grey.base);
    });
    family(etcKey(25), [](Pen &p) {  // medikit
        p.box(0.14f, 0.3f, 0.72f, 0.54f, pal::silver);
        p.box(0.38f, 0.2f, 0.24f, 0.12f, pal::grey);
        // Vertical and horizontal bars cross at the centre to form the red cross. Their overlap
        // square is 0.12 on each side around (0.5, 0.57).
        p.rect(0.44f, 0.4f, 0.12f, 0.34f, pal::red.base);
        p.rect(0.33f, 0.51f, 0.34f, 0.12f, pal::red.base);
    });
    family(etcKey(26), [](Pen &p) {  // brain
        p.ball(0.5f, 0.5f, 0.36f, 0.28f, pal::pink);
        // Four fold strokes whose tops step 0.14 from x 0.26 and whose bottoms step 0.12 from x
        // 0.3, so they lean slightly and draw together toward the bottom.
        for (int i = 0; i < 4; ++i) p.line(0.26f + i * 0.14f, 0.34f, 0.3f + i * 0.12f, 0.62f, 0.03f, pal::pink.shade);
        // The centre line is drawn after the folds, splitting the brain into halves.
        p.line(0.5f, 0.24f, 0.5f, 0.74f, 0.03f, pal::pink.deep);
    });
    family(etcKey(27), [](Pen &p) {  // eyeball
        p.ball(0.5f, 0.5f, 0.34f, 0.34f, pal::bone);
        // Vein first, then the iris and a pupil offset right of the iris centre, so the eye
        // appears to look to the side.
        p.line(0.2f, 0.6f, 0.34f, 0.56f, 0.02f, pal::red.base);
        p.ball(0.58f, 0.46f, 0.15f, 0.15f, pal::blue);
        p.ell(0.6f, 0.46f, 0.07f, 0.07f, pal::ink);
    });
    family(etcKey(28), [](Pen &p) {  // bear trap
        // Jaw ring, wide and flat; the teeth are drawn over its upper edge.
        p.ring(0.5f, 0.56f, 0.38f, 0.26f, 0.07f, pal::steel.base);
        for (int i = 0; i < 6; ++i) {
            // Tooth left edges step 0.11 from 0.22 to 0.77. Each tooth is 0.1 wide, so the sixth
            // spans 0.77 to 0.87.
            float u = 0.22f + i * 0.11f;
            p.poly({u, 0.42f, u + 0.05f, 0.3f, u + 0.1f, 0.42f}, pal::steel.light);
        }
        p.ball(0.5f, 0.56f, 0.08f, 0.06f, pal::grey);
    });
    // Ores
    const ramp *ore[5] = {&pal::gold, &pal::silver, &pal::bronze, &pal::stone, &pal::ice};
    // One nugget per ore colour on keys 50 to 54, each lambda holding its own ramp pointer.
    for (int k = 0; k < 5; ++k) family(etcKey(50 + k), [r = ore[k]](Pen &p) { nugget(p, *r); });
    family(etcKey(55), [](Pen &p) {  // scrap: bent plates and a bolt
        // Two overlapping plates, steel behind bronze, with the bolt drawn last on the steel one.
        p.shape({0.14f, 0.6f, 0.4f, 0.3f, 0.66f, 0.4f, 0.5f, 0.76f}, pal::steel);
        p.shape({0.46f, 0.7f, 0.72f, 0.52f, 0.88f, 0.74f, 0.6f, 0.86f}, pal::bronze);
        p.ball(0.3f, 0.74f, 0.08f, 0.08f, pal::grey);
    });
    family(etcKey(56), [](Pen &p) {  // watch
        // Strap runs almost the full cell height behind the case, which is drawn over its middle.
        p.box(0.4f, 0.08f, 0.2f, 0.84f, pal::brown);
        p.ball(0.5f, 0.5f, 0.28f, 0.28f, pal::gold);
        p.ell(0.5f, 0.5f, 0.2f, 0.2f, pal::bone.light);
        // Hands start at the dial centre: one points up to 12, the other points right with a
        // slight drop.
        p.line(0.5f, 0.5f, 0.5f, 0.36f, 0.03f, pal::ink);
        p.line(0.5f, 0.5f, 0.62f, 0.52f, 0.03f, pal::ink);
    });
    family(etcKey(57), [](Pen &p) {  // shrimp
        // Five body segments along an arc of a circle of radius 0.26 about the centre.
        for (int i = 0; i < 5; ++i) {
            // a is a fraction of a turn from 0.15 to 0.67, and 6.28 turns it into radians. Each
            // segment's radius shrinks by 0.01, from 0.13 to 0.09, so the tail tapers.
            float a = 0.15f + i * 0.13f;
            p.ball(0.5f + 0.26f * std::cos(a * 6.28f), 0.5f + 0.26f * std::sin(a * 6.28f), 0.13f - i * 0.01f, 0.13f - i * 0.01f, pal::orange);
        }
        // Tail fan drawn after the segments, near the first, largest one.
        p.poly({0.22f, 0.36f, 0.1f, 0.2f, 0.3f, 0.28f}, pal::orange.base);
        p.ell(0.72f, 0.36f, 0.03f, 0.03f, pal::ink);
    });
    // Fixed level 0.7 and a fixed slosh of 0.3, so unlike the potion strips this flask does not
    // move with p.t().
    family(etcKey(58), [](Pen &p) { flask(p, pal::slime, 0.7f, 0.3f); });
    family(etcKey(59), [](Pen &p) {  // pistol
        // Eight-point outline: barrel along the top from x 0.1 to 0.86, grip dropping down between
        // x 0.2 and 0.46.
        p.shape({0.1f, 0.3f, 0.86f, 0.3f, 0.86f, 0.46f, 0.46f, 0.46f, 0.4f, 0.82f, 0.2f, 0.82f, 0.24f, 0.46f, 0.1f, 0.46f}, pal::steel);
        p.rect(0.26f, 0.5f, 0.1f, 0.26f, pal::wood.base);
    });
    family(etcKey(60), [](Pen &p) {  // turtle
        // Head and feet are drawn before the shell, so the shell ball covers their inner parts.
        p.ball(0.84f, 0.56f, 0.1f, 0.09f, pal::lime);
        p.ball(0.28f, 0.76f, 0.08f, 0.06f, pal::lime);
        p.ball(0.68f, 0.76f, 0.08f, 0.06f, pal::lime);
        p.ball(0.48f, 0.56f, 0.34f, 0.24f, pal::green);
        p.ring(0.48f, 0.52f, 0.14f, 0.1f, 0.04f, pal::green.deep);
    });
    // Low red shoe.
    family(etcKey(61), [](Pen &p) { shoe(p, pal::red, false); });
    family(etcKey(62), [](Pen &p) {  // soda can
        // Label band drawn across the middle of the can, then a silver rim at the top.
        p.box(0.3f, 0.16f, 0.4f, 0.7f, pal::red);
        p.rect(0.3f, 0.42f, 0.4f, 0.14f, pal::white);
        p.box(0.3f, 0.12f, 0.4f, 0.06f, pal::silver);
    });
    family(etcKey(63), [](Pen &p) {  // key
        // Bow ring, shaft and two bits are all flat gold base strokes; the gold ramp is then
        // passed to shade.
        p.ring(0.3f, 0.4f, 0.18f, 0.18f, 0.08f, pal::gold.base);
        p.line(0.44f, 0.46f, 0.88f, 0.66f, 0.1f, pal::gold.base);
        p.line(0.72f, 0.6f, 0.66f, 0.76f, 0.08f, pal::gold.base);
        p.line(0.84f, 0.66f, 0.8f, 0.8f, 0.08f, pal::gold.base);
        p.shade(pal::gold);
    });
    family(etcKey(64), [](Pen &p) {  // sunglasses
        // Bridge first; the lenses are drawn over it.
        p.line(0.1f, 0.42f, 0.9f, 0.42f, 0.06f, pal::ink);
        p.ball(0.3f, 0.52f, 0.18f, 0.14f, pal::navy);
        p.ball(0.7f, 0.52f, 0.18f, 0.14f, pal::navy);
    });
    family(etcKey(65), [](Pen &p) {  // ice cream cone
        // The cone's point at y 0.92 is below the scoop; the scoop ball then covers the cone's top
        // edge, and the cherry sits above.
        p.shape({0.32f, 0.5f, 0.68f, 0.5f, 0.5f, 0.92f}, pal::tan);
        p.ball(0.5f, 0.38f, 0.22f, 0.2f, pal::pink);
        p.ball(0.5f, 0.2f, 0.08f, 0.08f, pal::red);
    });
    family(etcKey(66), [](Pen &p) {  // basketball
        p.ball(0.5f, 0.5f, 0.38f, 0.38f, pal::orange);
        // Seams: a cross through the centre and an offset ring at the left, centred at x 0.16, for
        // the curved seam.
        p.line(0.14f, 0.5f, 0.86f, 0.5f, 0.03f, pal::ink);
        p.line(0.5f, 0.14f, 0.5f, 0.86f, 0.03f, pal::ink);
        p.ring(0.16f, 0.5f, 0.24f, 0.3f, 0.03f, pal::ink);
    });
    // Jars differ only by fill colour: lime here, red on key 68.
    family(etcKey(67), [](Pen &p) { jar(p, pal::lime); });
    family(etcKey(68), [](Pen &p) { jar(p, pal::red); });
    family(etcKey(69), [](Pen &p) {  // record
        // Disc, a groove ring, a red label and the spindle hole, drawn largest to smallest so each
        // sits on the previous one.
        p.ball(0.5f, 0.5f, 0.4f, 0.4f, pal::navy);
        p.ring(0.5f, 0.5f, 0.28f, 0.28f, 0.02f, pal::grey.shade);
        p.ell(0.5f, 0.5f, 0.12f, 0.12f, pal::red.base);
        p.ell(0.5f, 0.5f, 0.03f, 0.03f, pal::ink);
    });
    family(etcKey(70), [](Pen &p) {  // broccoli
        // Stalk box first; the three florets overlap its top, with the middle one drawn last so it
        // lies in front.
        p.box(0.42f, 0.5f, 0.16f, 0.36f, pal::lime);
        p.ball(0.32f, 0.42f, 0.18f, 0.16f, pal::leaf);
        p.ball(0.68f, 0.42f, 0.18f, 0.16f, pal::leaf);
        p.ball(0.5f, 0.3f, 0.2f, 0.18f, pal::leaf);
    });
    family(etcKey(71), [](Pen &p) {  // drill
        // Yellow body, grey grip below it, then the bit as a triangle pointing right.
        p.shape({0.12f, 0.3f, 0.6f, 0.3f, 0.6f, 0.52f, 0.12f, 0.52f}, pal::yellow);
        p.shape({0.2f, 0.5f, 0.36f, 0.5f, 0.34f, 0.86f, 0.2f, 0.86f}, pal::grey);
        p.poly({0.6f, 0.36f, 0.9f, 0.41f, 0.6f, 0.46f}, pal::steel.light);
    });
    family(etcKey(72), [](Pen &p) {  // cook book
        p.box(0.2f, 0.14f, 0.6f, 0.74f, pal::red);
        // Page edge strip along the right side of the cover.
        p.rect(0.72f, 0.16f, 0.06f, 0.7f, pal::bone.light);
        p.ball(0.48f, 0.42f, 0.14f, 0.1f, pal::silver);  // chef's hat
        // Hat band under the hat ball.
        p.box(0.4f, 0.48f, 0.16f, 0.1f, pal::bone);
    });
    family(etcKey(73), [](Pen &p) {  // ice lolly
        p.box(0.46f, 0.66f, 0.08f, 0.26f, pal::tan);
        // Ice block drawn after the stick, covering the stick's top from y 0.66 to 0.7.
        p.shape({0.3f, 0.16f, 0.7f, 0.16f, 0.7f, 0.7f, 0.3f, 0.7f}, pal::cyan);
        p.rect(0.3f, 0.36f, 0.4f, 0.12f, pal::pink.base);
    });
    family(etcKey(74), [](Pen &p) {  // toilet paper
        // Sheet body first, then the roll end as a tall ball at its right edge with a dark core,
        // then the loose sheet strip at the bottom.
        p.box(0.2f, 0.3f, 0.5f, 0.5f, pal::bone);
        p.ball(0.7f, 0.55f, 0.14f, 0.25f, pal::bone);
        p.ell(0.7f, 0.55f, 0.05f, 0.09f, pal::grey.shade);
        p.rect(0.2f, 0.78f, 0.3f, 0.1f, pal::bone.light);
    });
    family(etcKey(75), [](Pen &p) {  // garlic
        // Bulb, then the pointed top, then a centre crease.
        p.ball(0.5f, 0.58f, 0.32f, 0.28f, pal::bone);
        p.poly({0.44f, 0.32f, 0.5f, 0.1f, 0.56f, 0.32f}, pal::bone.light);
        p.line(0.5f, 0.4f, 0.5f, 0.84f, 0.02f, pal::bone.shade);
    });
    family(etcKey(76), [](Pen &p) {  // tenderiser mallet
        // Handle, then the head quad, then three dots stepping 0.06 diagonally across the head for
        // the texture.
        p.line(0.2f, 0.86f, 0.58f, 0.44f, 0.08f, pal::wood.base);
        p.shape({0.42f, 0.3f, 0.66f, 0.12f, 0.88f, 0.36f, 0.66f, 0.56f}, pal::steel);
        for (int i = 0; i < 3; ++i) p.dot(0.6f + i * 0.06f, 0.26f + i * 0.06f, pal::steel.deep);
    });
    family(etcKey(77), [](Pen &p) {  // cleaver
        // Blade rectangle, a hanging hole near its corner, then the handle on the left.
        p.shape({0.3f, 0.14f, 0.86f, 0.14f, 0.86f, 0.56f, 0.3f, 0.56f}, pal::steel);
        p.ell(0.76f, 0.24f, 0.04f, 0.04f, pal::ink);
        p.box(0.1f, 0.28f, 0.22f, 0.12f, pal::wood);
    });
    family(etcKey(78), [](Pen &p) {  // bottle of death
        // Neck and body in navy, then the skull, crossbones and eye dots drawn on the body.
        p.box(0.4f, 0.1f, 0.2f, 0.2f, pal::navy);
        p.shape({0.26f, 0.3f, 0.74f, 0.3f, 0.78f, 0.88f, 0.22f, 0.88f}, pal::navy);
        p.ball(0.5f, 0.54f, 0.12f, 0.1f, pal::bone);
        p.line(0.38f, 0.7f, 0.62f, 0.78f, 0.03f, pal::bone.base);
        p.line(0.62f, 0.7f, 0.38f, 0.78f, 0.03f, pal::bone.base);
        p.dot(0.46f, 0.52f, pal::ink);
        p.dot(0.54f, 0.52f, pal::ink);
    });
    family(etcKey(90), [](Pen &p) {  // dice
        p.box(0.18f, 0.18f, 0.64f, 0.64f, pal::bone);
        // Five pips: four corners and the centre, as on the five face.
        const float d[5][2] = {{0.32f, 0.32f}, {0.68f, 0.32f}, {0.5f, 0.5f}, {0.32f, 0.68f}, {0.68f, 0.68f}};
        for (auto &q : d) p.ell(q[0], q[1], 0.06f, 0.06f, pal::red.base);
    });
    family(etcKey(91), [](Pen &p) {  // dumbbell
        // Bar first; the weights are drawn over its ends.
        p.line(0.24f, 0.5f, 0.76f, 0.5f, 0.08f, pal::steel.base);
        p.box(0.12f, 0.28f, 0.14f, 0.44f, pal::grey);
        p.box(0.74f, 0.28f, 0.14f, 0.44f, pal::grey);
    });
    // High-top orange shoe with a pompom ball on the collar.
    family(etcKey(92), [](Pen &p) { shoe(p, pal::orange, true); p.ball(0.72f, 0.3f, 0.1f, 0.1f, pal::orange); });
    // Each ring variant adds one mark after calling ring: a leaf stroke here, a pointed leaf on
    // key 94, and a pink stone on key 95.
    family(etcKey(93), [](Pen &p) { ring(p, pal::leaf, pal::lime); p.line(0.24f, 0.68f, 0.36f, 0.84f, 0.04f, pal::leaf.light); });
    family(etcKey(94), [](Pen &p) { ring(p, pal::brown, pal::red); p.poly({0.2f, 0.56f, 0.1f, 0.5f, 0.22f, 0.48f}, pal::brown.light); });
    family(etcKey(95), [](Pen &p) { ring(p, pal::silver, pal::cyan); p.ball(0.66f, 0.32f, 0.08f, 0.08f, pal::pink); });
    family(etcKey(96), [](Pen &p) {  // quail egg
        p.ball(0.5f, 0.54f, 0.28f, 0.36f, pal::tan);
        // Spots come from noise01 with i as the first argument and 0 or 1 choosing the axis. With
        // values in 0..1, they fall within x 0.34 to 0.66 and y 0.34 to 0.74.
        for (int i = 0; i < 6; ++i) p.ell(0.34f + noise01(i, 0, 7) * 0.32f, 0.34f + noise01(i, 1, 7) * 0.4f, 0.04f, 0.04f, pal::brown.shade);
    });
    family(etcKey(97), [](Pen &p) {  // tesla coil
        // Base, four coil bands stepping 0.09 upward, the top sphere, then two cyan sparks drawn
        // last.
        p.box(0.3f, 0.7f, 0.4f, 0.16f, pal::grey);
        for (int i = 0; i < 4; ++i) p.box(0.38f, 0.34f + i * 0.09f, 0.24f, 0.07f, pal::bronze);
        p.ball(0.5f, 0.26f, 0.16f, 0.12f, pal::silver);
        p.line(0.62f, 0.2f, 0.86f, 0.12f, 0.03f, pal::cyan.light);
        p.line(0.38f, 0.2f, 0.14f, 0.1f, 0.03f, pal::cyan.light);
    });
    family(etcKey(98), [](Pen &p) { amulet(p, pal::purple); });
    // Purple amulet; key 99 uses cyan and adds a small white ring centred on the gem.
    family(etcKey(99), [](Pen &p) { amulet(p, pal::cyan); p.ring(0.5f, 0.68f, 0.07f, 0.07f, 0.03f, pal::white); });
    family(etcKey(100), [](Pen &p) {  // belt of whipping
        // Loop, buckle over its bottom, then a loose end hanging at the left.
        p.ring(0.5f, 0.5f, 0.38f, 0.3f, 0.1f, pal::brown.base);
        p.box(0.4f, 0.68f, 0.2f, 0.16f, pal::gold);
        p.line(0.14f, 0.5f, 0.06f, 0.8f, 0.06f, pal::brown.shade);
    });
    family(etcKey(101), [](Pen &p) {  // hand mirror
        // Handle first; the gold frame and the glass ball, 0.08 smaller, cover its top.
        p.line(0.5f, 0.62f, 0.5f, 0.92f, 0.1f, pal::wood.base);
        p.ball(0.5f, 0.38f, 0.3f, 0.3f, pal::gold);
        p.ball(0.5f, 0.38f, 0.22f, 0.22f, pal::ice);
    });
    // Slime jar plus a glint ellipse near the top, in the slime ramp's light colour.
    family(etcKey(102), [](Pen &p) { jar(p, pal::slime); p.ell(0.5f, 0.3f, 0.1f, 0.06f, pal::slime.light); });
    family(etcKey(104), [](Pen &p) {  // beetroot
        // Root body, a tail at the bottom, then a five-point leaf crown above.
        p.ball(0.5f, 0.6f, 0.3f, 0.28f, pal::purple);
        p.line(0.5f, 0.86f, 0.54f, 0.96f, 0.03f, pal::purple.shade);
        p.shape({0.4f, 0.34f, 0.3f, 0.08f, 0.46f, 0.28f, 0.56f, 0.06f, 0.6f, 0.34f}, pal::leaf);
    });
    family(etcKey(105), [](Pen &p) {  // magician's hat
        // Brim as a flat ball at the base, then the crown box, band and star.
        p.ball(0.5f, 0.8f, 0.42f, 0.1f, pal::navy);
        p.box(0.28f, 0.22f, 0.44f, 0.56f, pal::navy);
        p.rect(0.28f, 0.62f, 0.44f, 0.1f, pal::red.base);
        star(p, 0.5f, 0.4f, 0.09f, 5, pal::yellow.light);
    });
    // Plain bone-coloured ball with a white glint at its upper left.
    family(etcKey(106), [](Pen &p) { p.ball(0.5f, 0.5f, 0.32f, 0.32f, pal::bone); p.ell(0.4f, 0.4f, 0.08f, 0.08f, pal::white); });
    family(etcKey(107), [](Pen &p) {  // candy cane
        p.ring(0.38f, 0.34f, 0.2f, 0.2f, 0.1f, pal::white);
        // Paints pal::clear over the ring's upper-left part after the ring is drawn. The stripes
        // that follow go on afterwards, so this step must stay between the ring and the stripes.
        p.rect(0.2f, 0.18f, 0.2f, 0.2f, pal::clear);
        p.line(0.56f, 0.36f, 0.56f, 0.9f, 0.12f, pal::white);
        // Four stripes step 0.12 down the stem, each rising 0.06 to the right; one more stripe
        // sits on the hook.
        for (int i = 0; i < 4; ++i) p.line(0.5f, 0.46f + i * 0.12f, 0.62f, 0.4f + i * 0.12f, 0.05f, pal::red.base);
        p.line(0.22f, 0.34f, 0.3f, 0.22f, 0.05f, pal::red.base);
    });
    family(etcKey(108), [](Pen &p) {  // lightbulb
        // Bulb first; the screw base covers its lower edge, and the filament is drawn inside the
        // bulb.
        p.ball(0.5f, 0.4f, 0.28f, 0.28f, pal::yellow);
        p.box(0.38f, 0.64f, 0.24f, 0.2f, pal::silver);
        p.line(0.44f, 0.4f, 0.56f, 0.4f, 0.03f, pal::orange.base);
    });
    // Blue mug of brown drink with a white stroke across the body.
    family(etcKey(109), [](Pen &p) { mug(p, pal::blue, pal::brown); p.line(0.3f, 0.5f, 0.6f, 0.5f, 0.04f, pal::white); });
    family(etcKey(110), [](Pen &p) {  // feather
        // Vane outline first, then the quill drawn over it along the diagonal.
        p.shape({0.22f, 0.84f, 0.3f, 0.5f, 0.56f, 0.2f, 0.84f, 0.12f, 0.76f, 0.4f, 0.46f, 0.7f}, pal::ice);
        p.line(0.18f, 0.9f, 0.78f, 0.2f, 0.03f, pal::steel.shade);
    });
    family(etcKey(111), [](Pen &p) {  // cloak of sparks
        // Cloak triangle, clasp at its top point, then two stars in different colours.
        p.shape({0.5f, 0.14f, 0.84f, 0.86f, 0.16f, 0.86f}, pal::purple);
        p.ball(0.5f, 0.18f, 0.08f, 0.06f, pal::gold);
        star(p, 0.36f, 0.6f, 0.08f, 4, pal::yellow.light);
        star(p, 0.64f, 0.7f, 0.06f, 4, pal::cyan.light);
    });
    family(etcKey(112), [](Pen &p) {  // ladybug
        // Head first; the body ball covers its lower part, and the wing split runs down the body.
        p.ball(0.5f, 0.22f, 0.14f, 0.1f, pal::navy);
        p.ball(0.5f, 0.56f, 0.34f, 0.3f, pal::red);
        p.line(0.5f, 0.28f, 0.5f, 0.86f, 0.03f, pal::ink);
        // i % 2 picks the column, x 0.34 or 0.66, and i / 2 picks the row, y 0.48 or 0.68, giving
        // a 2 by 2 set of spots.
        for (int i = 0; i < 4; ++i) p.ell(0.34f + (i % 2) * 0.32f, 0.48f + (i / 2) * 0.2f, 0.06f, 0.06f, pal::ink);
    });
    // Bone mug of brown drink with a steam stroke above the rim.
    family(etcKey(113), [](Pen &p) { mug(p, pal::bone, pal::brown); p.line(0.36f, 0.2f, 0.4f, 0.06f, 0.03f, pal::silver.light); });
    family(etcKey(114), [](Pen &p) {  // flamingo
        // Leg first so the body covers its top; then the neck, the head, and the beak pointing
        // right.
        p.line(0.46f, 0.62f, 0.46f, 0.94f, 0.03f, pal::pink.shade);
        p.ball(0.42f, 0.52f, 0.24f, 0.14f, pal::pink);
        p.line(0.6f, 0.48f, 0.66f, 0.16f, 0.06f, pal::pink.base);
        p.ball(0.7f, 0.14f, 0.08f, 0.07f, pal::pink);
        p.poly({0.76f, 0.12f, 0.88f, 0.2f, 0.76f, 0.2f}, pal::ink);
    });
    // Four-pointed steel star, then shade with the steel ramp, then the centre hole last so it is
    // not shaded.
    family(etcKey(115), [](Pen &p) { star(p, 0.5f, 0.5f, 0.42f, 4, pal::steel.base); p.shade(pal::steel); p.ell(0.5f, 0.5f, 0.06f, 0.06f, pal::ink); });
    family(etcKey(116), [](Pen &p) {  // orange slice
        p.ball(0.5f, 0.5f, 0.38f, 0.38f, pal::orange);
        p.ell(0.5f, 0.5f, 0.3f, 0.3f, pal::orange.light);
        for (int i = 0; i < 6; ++i) p.line(0.5f, 0.5f, 0.5f + 0.28f * std::cos(i * 1.047f), 0.5f + 0.28f * std::sin(i * 1.047f), 0.02f, pal::orange.base);
    });
    family(etcKey(117), [](Pen &p) {  // television
        // Antenna strokes meet at (0.5, 0.24), the top edge of the wooden case drawn next.
        p.line(0.36f, 0.1f, 0.5f, 0.24f, 0.02f, pal::grey.base);
        p.line(0.66f, 0.08f, 0.5f, 0.24f, 0.02f, pal::grey.base);
        p.box(0.12f, 0.24f, 0.76f, 0.58f, pal::wood);
        // Screen is offset to the left inside the case, leaving room for the knob at x 0.78.
        p.box(0.18f, 0.3f, 0.5f, 0.46f, pal::cyan);
        p.ell(0.78f, 0.4f, 0.04f, 0.04f, pal::ink);
    });
    family(etcKey(118), [](Pen &p) {  // toaster
        p.box(0.14f, 0.36f, 0.72f, 0.5f, pal::silver);
        // Two toast slices rise above the body's top edge at y 0.36, and the lever sits at the
        // right side.
        p.box(0.3f, 0.2f, 0.14f, 0.2f, pal::tan);
        p.box(0.56f, 0.2f, 0.14f, 0.2f, pal::tan);
        p.rect(0.78f, 0.5f, 0.08f, 0.06f, pal::ink);
    });
    family(etcKey(119), [](Pen &p) {  // lollipop
        // Stick from the candy's centre downward; the candy ball then covers its top half.
        p.line(0.5f, 0.5f, 0.5f, 0.94f, 0.06f, pal::bone.light);
        p.ball(0.5f, 0.34f, 0.3f, 0.3f, pal::pink);
        p.ring(0.5f, 0.34f, 0.18f, 0.18f, 0.04f, pal::white);
    });
    family(etcKey(120), [](Pen &p) {  // honeycomb
        // Seven cells: i = 0 is the centre and i = 1 to 6 sit 0.24 out at 60° steps. The i = 6
        // cell lands at about 2π, which is the same direction as angle 0.
        for (int i = 0; i < 7; ++i) {
            float u = i == 0 ? 0.5f : 0.5f + 0.24f * std::cos(i * 1.047f), v = i == 0 ? 0.5f : 0.5f + 0.24f * std::sin(i * 1.047f);
            std::vector<float> hx;
            // Six corners at radius 0.12 around (u, v). hx is built fresh for each cell and passed
            // as a flat x, y list.
            for (int k = 0; k < 6; ++k) {
                hx.push_back(u + 0.12f * std::cos(k * 1.047f));
                hx.push_back(v + 0.12f * std::sin(k * 1.047f));
            }
            p.poly(hx, pal::gold.base);
            p.ell(u, v, 0.06f, 0.06f, pal::gold.light);
        }
    });
    family(etcKey(121), [](Pen &p) {  // fried eggs
        // Both whites are drawn before either yolk, so neither white covers the other egg's yolk.
        p.ball(0.36f, 0.44f, 0.26f, 0.22f, pal::bone);
        p.ball(0.66f, 0.6f, 0.24f, 0.2f, pal::bone);
        p.ball(0.36f, 0.42f, 0.1f, 0.1f, pal::yellow);
        p.ball(0.66f, 0.58f, 0.09f, 0.09f, pal::yellow);
    });
    family(etcKey(122), [](Pen &p) {  // popcorn
        // Box first, stripes on the box, then the kernels over its top edge.
        p.shape({0.24f, 0.4f, 0.76f, 0.4f, 0.68f, 0.9f, 0.32f, 0.9f}, pal::red);
        p.rect(0.36f, 0.42f, 0.08f, 0.46f, pal::white);
        p.rect(0.56f, 0.42f, 0.08f, 0.46f, pal::white);
        // Kernels step 0.1 across; odd i lifts one 0.08, giving y 0.32, 0.24, 0.32, 0.24, 0.32.
        for (int i = 0; i < 5; ++i) p.ball(0.3f + i * 0.1f, 0.32f - (i % 2) * 0.08f, 0.1f, 0.09f, pal::bone);
    });
    family(etcKey(123), [](Pen &p) {  // bomb
        p.ball(0.46f, 0.58f, 0.32f, 0.32f, pal::navy);
        p.box(0.56f, 0.2f, 0.14f, 0.1f, pal::grey);
        p.line(0.66f, 0.2f, 0.8f, 0.1f, 0.03f, pal::tan.base);
        star(p, 0.82f, 0.08f, 0.08f, 4, pal::yellow.light);
    });
    family(etcKey(124), [](Pen &p) {  // oven glove
        // Mitten outline with the thumb sticking out at the right, then a cuff strip across the
        // bottom.
        p.shape({0.24f, 0.88f, 0.24f, 0.36f, 0.4f, 0.16f, 0.66f, 0.2f, 0.72f, 0.5f, 0.86f, 0.42f, 0.9f, 0.56f, 0.72f, 0.88f}, pal::red);
        p.rect(0.24f, 0.8f, 0.48f, 0.08f, pal::bone.base);
    });
    family(etcKey(125), [](Pen &p) {  // noodles
        // Bowl, four noodle strokes at its rim, then a pair of chopsticks drawn last.
        p.ball(0.5f, 0.6f, 0.4f, 0.26f, pal::red);
        for (int i = 0; i < 4; ++i) p.line(0.22f + i * 0.14f, 0.44f, 0.3f + i * 0.14f, 0.5f, 0.04f, pal::yellow.light);
        p.line(0.56f, 0.5f, 0.86f, 0.12f, 0.03f, pal::wood.light);
        p.line(0.62f, 0.5f, 0.92f, 0.16f, 0.03f, pal::wood.light);
    });
    family(etcKey(126), [](Pen &p) {  // gas mask
        // Mask, two lenses, then the filter ball below them.
        p.ball(0.5f, 0.46f, 0.34f, 0.36f, pal::leaf);
        p.ball(0.34f, 0.38f, 0.1f, 0.1f, pal::ice);
        p.ball(0.66f, 0.38f, 0.1f, 0.1f, pal::ice);
        p.ball(0.5f, 0.72f, 0.14f, 0.14f, pal::grey);
    });
    family(etcKey(127), [](Pen &p) {  // teleporter crystal
        // Diamond outline, a centre ridge, then a sparkle star at the upper left.
        p.shape({0.5f, 0.08f, 0.74f, 0.4f, 0.5f, 0.92f, 0.26f, 0.4f}, pal::purple);
        p.line(0.5f, 0.1f, 0.5f, 0.88f, 0.02f, pal::purple.light);
        star(p, 0.36f, 0.3f, 0.06f, 4, pal::white);
    });
    const ramp *caps[6] = {&pal::purple, &pal::blue, &pal::yellow, &pal::pink, &pal::green, &pal::cyan};
    // Six mushroom cap colours on keys 139 to 144, each lambda keeping its own ramp pointer.
    for (int k = 0; k < 6; ++k) family(etcKey(139 + k), [r = caps[k]](Pen &p) { mushroom(p, *r); });
    family(etcKey(145), [](Pen &p) {  // scroll paper: a stack of sheets
        // Each later sheet shifts 0.04 right and 0.06 up and is drawn on top, so the last, topmost
        // sheet sits at (0.28, 0.18).
        for (int i = 0; i < 3; ++i) p.box(0.2f + i * 0.04f, 0.3f - i * 0.06f, 0.56f, 0.5f, pal::bone);
    });
    family(etcKey(146), [](Pen &p) {  // ink pot and quill
        // Pot ball, its neck box, then the quill running up to the right.
        p.ball(0.42f, 0.66f, 0.26f, 0.22f, pal::navy);
        p.box(0.32f, 0.4f, 0.2f, 0.1f, pal::navy);
        p.shape({0.5f, 0.5f, 0.82f, 0.08f, 0.88f, 0.14f, 0.56f, 0.52f}, pal::bone);
    });
    family(etcKey(150), [](Pen &p) {  // landmine
        // Flat casing ball, then a red trigger on top.
        p.ball(0.5f, 0.6f, 0.38f, 0.22f, pal::leaf);
        p.ball(0.5f, 0.5f, 0.12f, 0.08f, pal::red);
    });
    // Weapons
    family(etcKey(154), [](Pen &p) {  // bunch of carrots
        for (int i = 0; i < 3; ++i) {
            // du is -0.16, 0 or 0.16. The tip moves by du * 1.4, so the outer carrots lean outward
            // and fan out, ending at x 0.276, 0.5 and 0.724.
            float du = (i - 1) * 0.16f;
            p.shape({0.42f + du, 0.36f, 0.58f + du, 0.36f, 0.5f + du * 1.4f, 0.9f}, pal::orange);
            // Leaf tops also spread by du * 1.4 at the tip and are drawn after each carrot body.
            p.shape({0.46f + du, 0.36f, 0.4f + du * 1.4f, 0.1f, 0.54f + du, 0.36f}, pal::leaf);
        }
    });
    family(etcKey(156), [](Pen &p) {  // window cleaner spray
        // Bottle body, trigger head above it, then the nozzle triangle pointing right.
        p.shape({0.3f, 0.36f, 0.7f, 0.36f, 0.74f, 0.9f, 0.26f, 0.9f}, pal::cyan);
        p.box(0.38f, 0.16f, 0.3f, 0.2f, pal::blue);
        p.poly({0.68f, 0.18f, 0.86f, 0.22f, 0.68f, 0.3f}, pal::blue.light);
    });
    family(etcKey(157), [](Pen &p) {  // rubber duck
        // Body, head, beak and eye, drawn in that order so the head overlaps the body.
        p.ball(0.46f, 0.64f, 0.36f, 0.24f, pal::yellow);
        p.ball(0.6f, 0.34f, 0.18f, 0.18f, pal::yellow);
        p.poly({0.74f, 0.34f, 0.92f, 0.38f, 0.74f, 0.44f}, pal::orange.base);
        p.ell(0.64f, 0.3f, 0.03f, 0.03f, pal::ink);
    });
    family(etcKey(158), [](Pen &p) {  // frying pan
        // Handle first, so the pan ball covers its inner end; a darker inner disc gives the pan's
        // inside.
        p.line(0.62f, 0.62f, 0.92f, 0.92f, 0.1f, pal::wood.base);
        p.ball(0.4f, 0.4f, 0.32f, 0.32f, pal::grey);
        p.ell(0.4f, 0.4f, 0.24f, 0.24f, pal::stone.shade);
    });
    family(etcKey(159), [](Pen &p) {  // rolling pin
        // The two handle stubs are drawn first, then the thick roller stroke between them; shade
        // uses the tan ramp afterwards.
        p.line(0.1f, 0.9f, 0.22f, 0.78f, 0.1f, pal::wood.shade);
        p.line(0.78f, 0.22f, 0.9f, 0.1f, 0.1f, pal::wood.shade);
        p.line(0.22f, 0.78f, 0.78f, 0.22f, 0.26f, pal::tan.base);
        p.shade(pal::tan);
    });
    family(etcKey(160), [](Pen &p) {  // mustard bottle
        // Bottle, nozzle, then a red label.
        p.shape({0.32f, 0.3f, 0.68f, 0.3f, 0.7f, 0.9f, 0.3f, 0.9f}, pal::yellow);
        p.poly({0.44f, 0.3f, 0.5f, 0.08f, 0.56f, 0.3f}, pal::red.base);
        p.rect(0.34f, 0.52f, 0.32f, 0.14f, pal::red.base);
    });
    family(etcKey(163), [](Pen &p) {  // mint ice cream tub
        // Tub shape, then the mint scoop above its rim, then four chips alternating 0.06 in
        // height.
        p.shape({0.2f, 0.44f, 0.8f, 0.44f, 0.7f, 0.88f, 0.3f, 0.88f}, pal::bone);
        p.ball(0.5f, 0.4f, 0.28f, 0.18f, pal::teal);
        for (int i = 0; i < 4; ++i) p.dot(0.36f + i * 0.09f, 0.36f + (i % 2) * 0.06f, pal::brown.deep);
    });
    family(etcKey(164), [](Pen &p) {  // lighter
        p.box(0.34f, 0.36f, 0.32f, 0.5f, pal::red);
        p.box(0.34f, 0.26f, 0.32f, 0.12f, pal::silver);
        p.ball(0.5f, 0.16f, 0.08f, 0.12f, pal::fire);
    });
    family(etcKey(165), [](Pen &p) {  // magnifying glass
        p.line(0.56f, 0.56f, 0.88f, 0.88f, 0.1f, pal::wood.base);
        p.ring(0.38f, 0.38f, 0.28f, 0.28f, 0.08f, pal::steel.base);
        // Lens uses withAlpha on the ice light colour with 180, so it is drawn with a different
        // alpha from the other colours; the glint follows.
        p.ell(0.38f, 0.38f, 0.2f, 0.2f, withAlpha(pal::ice.light, 180));
        p.rect(0.28f, 0.26f, 0.06f, 0.1f, pal::white);
    });
    family(etcKey(166), [](Pen &p) {  // raspberry
        // Seven drupelets at 0.9 radian steps, covering 0 to 5.4 radians of a 0.18 circle, so the
        // ring is not fully closed. The leaf cap follows.
        for (int i = 0; i < 7; ++i) p.ball(0.5f + 0.18f * std::cos(i * 0.9f), 0.56f + 0.18f * std::sin(i * 0.9f), 0.16f, 0.16f, pal::pink);
        p.poly({0.3f, 0.24f, 0.5f, 0.1f, 0.7f, 0.24f, 0.5f, 0.32f}, pal::leaf.base);
    });
    family(etcKey(168), [](Pen &p) {  // pineapple
        p.ball(0.5f, 0.62f, 0.26f, 0.3f, pal::yellow);
        for (int i = 0; i < 4; ++i) p.line(0.3f, 0.46f + i * 0.1f, 0.7f, 0.5f + i * 0.1f, 0.02f, pal::orange.shade);
        // Seven-point leaf crown drawn after the fruit.
        p.shape({0.36f, 0.34f, 0.3f, 0.06f, 0.46f, 0.2f, 0.5f, 0.02f, 0.56f, 0.2f, 0.72f, 0.06f, 0.64f, 0.34f}, pal::leaf);
    });
    family(etcKey(170), [](Pen &p) {  // fork
        // Handle, the tine base box, then four tines at x 0.33, 0.43, 0.53 and 0.63.
        p.line(0.5f, 0.44f, 0.5f, 0.94f, 0.08f, pal::steel.base);
        p.box(0.32f, 0.32f, 0.36f, 0.12f, pal::steel);
        for (int i = 0; i < 4; ++i) p.rect(0.33f + i * 0.1f, 0.06f, 0.05f, 0.28f, pal::steel.light);
    });
    family(etcKey(171), [](Pen &p) {  // chilli
        // Six-point curved pod, then the stem at its top-left end.
        p.shape({0.2f, 0.3f, 0.34f, 0.22f, 0.62f, 0.48f, 0.84f, 0.86f, 0.56f, 0.64f, 0.22f, 0.42f}, pal::red);
        p.line(0.22f, 0.3f, 0.12f, 0.14f, 0.05f, pal::leaf.base);
    });
    family(etcKey(172), [](Pen &p) {  // emoji
        p.ball(0.5f, 0.5f, 0.4f, 0.4f, pal::yellow);
        p.ell(0.38f, 0.4f, 0.05f, 0.08f, pal::ink);
        p.ell(0.62f, 0.4f, 0.05f, 0.08f, pal::ink);
        // The mouth is a full ring; the rect below is drawn over its upper part and over the eyes.
        p.ring(0.5f, 0.5f, 0.24f, 0.24f, 0.05f, pal::ink);
        // The rect covers x 0.2 to 0.8 and y 0.2 to 0.6, which includes both eyes at y 0.4, so the
        // eyes are drawn again after it.
        p.rect(0.2f, 0.2f, 0.6f, 0.4f, pal::clear);
        p.ell(0.38f, 0.4f, 0.05f, 0.08f, pal::ink);
        p.ell(0.62f, 0.4f, 0.05f, 0.08f, pal::ink);
    });
    family(etcKey(173), [](Pen &p) {  // french fries
        // Five fries 0.1 apart, with odd ones 0.08 lower. The box drawn next covers their lower
        // parts.
        for (int i = 0; i < 5; ++i) p.box(0.26f + i * 0.1f, 0.12f + (i % 2) * 0.08f, 0.07f, 0.5f, pal::yellow);
        p.shape({0.2f, 0.42f, 0.8f, 0.42f, 0.72f, 0.9f, 0.28f, 0.9f}, pal::red);
    });
    family(etcKey(174), [](Pen &p) {  // hot soup
        // Bowl, the soup's surface, then three steam strokes leaning right.
        p.ball(0.5f, 0.62f, 0.38f, 0.26f, pal::bone);
        p.ell(0.5f, 0.5f, 0.32f, 0.1f, pal::orange.base);
        for (int i = 0; i < 3; ++i) p.line(0.36f + i * 0.14f, 0.36f, 0.4f + i * 0.14f, 0.14f, 0.03f, pal::silver.light);
    });
    family(etcKey(176), [](Pen &p) {  // guitar
        // Neck first; the body balls and the sound hole follow, and the headstock box is drawn at
        // the neck's far end.
        p.line(0.5f, 0.5f, 0.84f, 0.1f, 0.07f, pal::wood.shade);
        p.ball(0.36f, 0.66f, 0.24f, 0.22f, pal::orange);
        p.ball(0.5f, 0.48f, 0.16f, 0.14f, pal::orange);
        p.ell(0.4f, 0.62f, 0.06f, 0.06f, pal::ink);
        p.box(0.8f, 0.06f, 0.1f, 0.1f, pal::wood);
    });
    family(etcKey(177), [](Pen &p) {  // drawing pin
        // Head ball and its collar, then the point running down.
        p.ball(0.5f, 0.36f, 0.32f, 0.16f, pal::red);
        p.box(0.42f, 0.44f, 0.16f, 0.12f, pal::red);
        p.line(0.5f, 0.56f, 0.5f, 0.92f, 0.03f, pal::steel.light);
    });
    // Pink mushroom with a cyan five-point star at the upper right.
    family(etcKey(182), [](Pen &p) { mushroom(p, pal::pink); look::star(p, 0.76f, 0.2f, 0.1f, 5, pal::cyan.light); });
    family(etcKey(183), [](Pen &p) { shoe(p, pal::brown, true); });
    // Yellow jar with a lime glint in the fill.
    family(etcKey(184), [](Pen &p) { jar(p, pal::yellow); p.ell(0.5f, 0.62f, 0.1f, 0.06f, pal::lime.light); });
    family(etcKey(186), [](Pen &p) {  // salt shaker
        // Cap, glass body, white salt filling the lower part, then three holes in the cap.
        p.ball(0.5f, 0.26f, 0.2f, 0.14f, pal::silver);
        p.shape({0.3f, 0.3f, 0.7f, 0.3f, 0.74f, 0.88f, 0.26f, 0.88f}, pal::ice);
        p.rect(0.3f, 0.58f, 0.44f, 0.28f, pal::white);
        for (int i = 0; i < 3; ++i) p.dot(0.42f + i * 0.08f, 0.2f, pal::ink);
    });
    family(etcKey(187), [](Pen &p) {  // umbrella
        // Canopy triangle, the shaft from its base, then the hooked handle ring.
        p.shape({0.1f, 0.5f, 0.5f, 0.12f, 0.9f, 0.5f}, pal::blue);
        p.line(0.5f, 0.5f, 0.5f, 0.84f, 0.04f, pal::wood.base);
        p.ring(0.42f, 0.84f, 0.08f, 0.06f, 0.04f, pal::wood.base);
    });
    family(etcKey(188), [](Pen &p) {  // weapon case
        // Case, handle, a dark seam across the middle, then the gold latch over the seam.
        p.box(0.1f, 0.32f, 0.8f, 0.46f, pal::grey);
        p.box(0.38f, 0.22f, 0.24f, 0.1f, pal::stone);
        p.rect(0.1f, 0.52f, 0.8f, 0.04f, pal::grey.shade);
        p.box(0.46f, 0.48f, 0.08f, 0.12f, pal::gold);
    });
    family(etcKey(197), [](Pen &p) {  // xp update: a green up-arrow gem
        // Seven-point arrow: the head spans x 0.14 to 0.86 and the shaft x 0.36 to 0.64.
        p.shape({0.5f, 0.1f, 0.86f, 0.5f, 0.64f, 0.5f, 0.64f, 0.88f, 0.36f, 0.88f, 0.36f, 0.5f, 0.14f, 0.5f}, pal::lime);
    });
    family(etcKey(200), [](Pen &p) {  // ice crystal
        // Central diamond, then two side shards pointing out from it.
        p.shape({0.5f, 0.06f, 0.7f, 0.5f, 0.5f, 0.94f, 0.3f, 0.5f}, pal::ice);
        p.shape({0.16f, 0.34f, 0.5f, 0.44f, 0.26f, 0.62f}, pal::cyan);
        p.shape({0.84f, 0.34f, 0.5f, 0.44f, 0.74f, 0.62f}, pal::cyan);
    });
    family(etcKey(202), [](Pen &p) {  // frisbee
        // Disc as a flat ball with a lighter rim ring.
        p.ball(0.5f, 0.5f, 0.4f, 0.26f, pal::orange);
        p.ring(0.5f, 0.48f, 0.26f, 0.16f, 0.03f, pal::orange.light);
    });
    family(etcKey(203), [](Pen &p) {  // spinna's blade
        for (int i = 0; i < 3; ++i) {
            float a = i / 3.0f;
            // bl is rebuilt each pass because the loop below rotates its points in place.
            std::vector<float> bl = {0.5f, 0.5f, 0.5f, 0.1f, 0.7f, 0.26f};
            // Each x, y pair is turned about the centre (0.5, 0.5) by a = 0, 1/3 or 2/3, so the
            // three blades share one shape and differ only by rotation.
            for (size_t k = 0; k < bl.size(); k += 2) Pen::turn(bl[k], bl[k + 1], 0.5f, 0.5f, a);
            p.poly(bl, pal::steel.base);
        }
        // shade with the steel ramp runs after all three blades are down; the red hub comes after
        // it.
        p.shade(pal::steel);
        p.ball(0.5f, 0.5f, 0.1f, 0.1f, pal::red);
    });
    family(etcKey(204), [](Pen &p) {  // space helmet
        // Helmet, the visor offset right, a glint, then the collar box.
        p.ball(0.5f, 0.5f, 0.38f, 0.38f, pal::silver);
        p.ball(0.54f, 0.46f, 0.24f, 0.2f, pal::navy);
        p.rect(0.4f, 0.36f, 0.08f, 0.06f, pal::cyan.light);
        p.box(0.24f, 0.8f, 0.52f, 0.08f, pal::grey);
    });
    // rampOf builds a ramp from the single colour fire.hi so that ball can take it for the hot
    // core.
    family(etcKey(205), [](Pen &p) { p.ball(0.5f, 0.5f, 0.36f, 0.36f, pal::fire); p.ball(0.46f, 0.46f, 0.16f, 0.16f, rampOf(pal::fire.hi)); });
    family(etcKey(206), [](Pen &p) {  // zombie head
        // Head, two eyes of different sizes, the mouth, then a scar line at the top.
        p.ball(0.5f, 0.5f, 0.36f, 0.38f, pal::slime);
        p.ell(0.38f, 0.44f, 0.07f, 0.07f, pal::white);
        p.ell(0.62f, 0.46f, 0.05f, 0.05f, pal::white);
        p.line(0.36f, 0.68f, 0.64f, 0.66f, 0.03f, pal::ink);
        p.line(0.5f, 0.14f, 0.58f, 0.3f, 0.02f, pal::slime.deep);
    });
    family(etcKey(207), [](Pen &p) {  // batty: a little bat
        // Eight-point wing outline, the body ball at its middle, then two eyes.
        p.shape({0.08f, 0.34f, 0.34f, 0.44f, 0.5f, 0.36f, 0.66f, 0.44f, 0.92f, 0.34f, 0.78f, 0.66f, 0.5f, 0.6f, 0.22f, 0.66f}, pal::purple);
        p.ball(0.5f, 0.5f, 0.12f, 0.12f, pal::purple);
        p.ell(0.46f, 0.48f, 0.02f, 0.02f, pal::yellow.light);
        p.ell(0.54f, 0.48f, 0.02f, 0.02f, pal::yellow.light);
    });
    family(etcKey(208), [](Pen &p) {  // rollo: a rolled armadillo ball
        p.ball(0.5f, 0.5f, 0.38f, 0.38f, pal::tan);
        // Three bands with radii 0.38, 0.28 and 0.18 drawn over the shell, then an eye at the
        // upper right.
        for (int i = 0; i < 3; ++i) p.ring(0.5f, 0.5f, 0.38f - i * 0.1f, 0.38f - i * 0.1f, 0.03f, pal::tan.shade);
        p.ell(0.66f, 0.4f, 0.04f, 0.04f, pal::ink);
    });
}

}  // namespace

// The comma expression runs registerItems while this file's statics are initialised, before main,
// and stores 0. The language does not order this against other files' statics, so whatever family
// registers into must already be usable then.
static const int itemsRegistered = (registerItems(), 0);
