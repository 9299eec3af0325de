// The camp's structures and ground, and the game's own interface pictures:
// cursor, hearts, mana, buttons, the intro and end cards.
#include "font.h"
#include "pen.h"

// crateLike is declared here because the menu loop inside the anonymous namespace calls it, while
// its definition comes after the namespace closes; unlike the helpers below, it has external
// linkage.
void crateLike(Pen &p);

namespace {

using namespace look;
// TAU is a full turn in radians, so angles below are written as a fraction of a turn times TAU.
constexpr float TAU = 6.2831853f;

void roof(Pen &p, float u0, float u1, float top, float base, const ramp &r) {
    p.shape({u0, base, (u0 + u1) / 2, top, u1, base}, r);
    for (int i = 1; i < 4; ++i) {
        float v = top + (base - top) * i / 4.0f;
        float half = (u1 - u0) / 2 * i / 4.0f;
        p.line((u0 + u1) / 2 - half, v, (u0 + u1) / 2 + half, v, 0.006f, r.shade);
    }
}

// Boxes take a corner, then a width and a height. The walls therefore span 0.12..0.88 by
// 0.46..0.92, and the five lines at 0.077 steps split that height into six courses. The roof base
// at 0.48 lies below the wall top, and painting it after the walls hides the seam. The door is
// 0.16 wide, centred on doorU, and reaches the wall bottom at 0.92; its knob sits 0.04 right of
// centre.
void house(Pen &p, const ramp &walls, const ramp &roofR, float doorU) {
    p.box(0.12f, 0.46f, 0.76f, 0.46f, walls);
    for (int i = 1; i < 6; ++i) p.line(0.12f, 0.46f + i * 0.077f, 0.88f, 0.46f + i * 0.077f, 0.006f, walls.shade);
    roof(p, 0.04f, 0.96f, 0.1f, 0.48f, roofR);
    p.box(doorU - 0.08f, 0.66f, 0.16f, 0.26f, pal::wood);
    p.ell(doorU + 0.04f, 0.8f, 0.012f, 0.012f, pal::gold.base);
}

// Centred lettering on a card.
void cardText(Pen &p, const std::string &s, float v, int scale, const ramp &r) {
    // Measuring at the same scale that drawTitle uses keeps the centring true. Half the spare
    // width is added on the left, so a w of 200 with text 120 wide starts 40 in; v is taken as a
    // fraction of h below y.
    int w = textWidth(s, scale);
    drawTitle(p.c, int(p.x + (p.w - w) / 2), int(p.y + v * p.h), s, scale, r);
}

void registerCamp() {
    family(etcKey(33), [](Pen &p) {  // tent
        p.shape({0.06f, 0.86f, 0.5f, 0.1f, 0.94f, 0.86f}, pal::orange);
        p.shape({0.38f, 0.86f, 0.5f, 0.42f, 0.62f, 0.86f}, pal::brown);
        p.line(0.5f, 0.1f, 0.5f, 0.02f, 0.02f, pal::wood.base);
        p.poly({0.5f, 0.02f, 0.64f, 0.05f, 0.5f, 0.08f}, pal::red.base);
    });
    // i is captured by value so each of the five lambdas keeps its own variant number after the
    // loop moves on. Variant 0 is bare grass, and 1 to 4 each add one patch over it.
    for (int i = 0; i < 5; ++i)
        family(etcKey(34 + i), [i](Pen &p) {  // camp ground: grass with a few variants
            // Every pixel of the cell is set directly, one by one, rather than through the shape
            // helpers. The noise seed 6000 + i gives each variant its own grain. Values above 0.8
            // take the light leaf tone, values below 0.15 the shade tone, and the rest the base
            // tone.
            for (int j = 0; j < int(p.h); ++j)
                for (int k = 0; k < int(p.w); ++k) {
                    float n = noise01(k, j, 6000 + i);
                    rgba c = n > 0.8f ? pal::leaf.light : (n < 0.15f ? pal::leaf.shade : pal::leaf.base);
                    p.c.set(int(p.x) + k, int(p.y) + j, c);
                }
            // The patches are drawn after the pixel loop so they sit on top of the grass.
            if (i == 1) p.ell(0.5f, 0.5f, 0.14f, 0.14f, pal::yellow.base);
            if (i == 2) p.ell(0.4f, 0.6f, 0.16f, 0.12f, pal::stone.light);
            if (i == 3) p.ell(0.5f, 0.5f, 0.14f, 0.14f, pal::pink.base);
            if (i == 4) p.ell(0.5f, 0.5f, 0.3f, 0.26f, pal::tan.base);
        });
    family(etcKey(39), [](Pen &p) {  // an attractive rocky outcrop
        p.shape({0.08f, 0.9f, 0.2f, 0.46f, 0.4f, 0.18f, 0.58f, 0.34f, 0.7f, 0.14f, 0.9f, 0.56f, 0.94f, 0.9f}, pal::stone);
        p.line(0.4f, 0.2f, 0.46f, 0.7f, 0.02f, pal::stone.deep);
        p.line(0.7f, 0.16f, 0.66f, 0.6f, 0.02f, pal::stone.deep);
        p.ball(0.2f, 0.86f, 0.1f, 0.06f, pal::leaf);
        p.ball(0.84f, 0.86f, 0.08f, 0.05f, pal::leaf);
    });
    // The two extra boxes are windows, one on each side of the door centred at 0.5.
    family(etcKey(40), [](Pen &p) { house(p, pal::wood, pal::red, 0.5f); p.box(0.2f, 0.56f, 0.16f, 0.12f, pal::wood); p.box(0.64f, 0.56f, 0.16f, 0.12f, pal::wood); });
    family(etcKey(41), [](Pen &p) {  // to the dungeon: a stone arch over stairs down
        p.shape({0.1f, 0.92f, 0.1f, 0.4f, 0.5f, 0.1f, 0.9f, 0.4f, 0.9f, 0.92f}, pal::stone);
        p.shape({0.26f, 0.92f, 0.26f, 0.5f, 0.5f, 0.3f, 0.74f, 0.5f, 0.74f, 0.92f}, pal::navy);
        // Each step moves 0.03 right and loses 0.06 of width, so all stay centred on 0.5: step 0
        // spans 0.28..0.72 and step 3 spans 0.37..0.63. They descend 0.08 apart inside the navy
        // doorway.
        for (int i = 0; i < 4; ++i) p.rect(0.28f + i * 0.03f, 0.6f + i * 0.08f, 0.44f - i * 0.06f, 0.04f, pal::stone.shade);
        p.ball(0.18f, 0.36f, 0.04f, 0.06f, pal::fire);
        p.ball(0.82f, 0.36f, 0.04f, 0.06f, pal::fire);
    });
    family(etcKey(44), [](Pen &p) {  // weapon shed
        house(p, pal::brown, pal::stone, 0.36f);
        p.line(0.56f, 0.56f, 0.8f, 0.8f, 0.03f, pal::steel.light);  // sword on the wall
        p.line(0.56f, 0.8f, 0.8f, 0.56f, 0.03f, pal::steel.light);
    });
    family(etcKey(45), [](Pen &p) {  // apothecary
        house(p, pal::tan, pal::purple, 0.5f);
        // The sub-pen is 0.18 of the parent's w and h, so flask draws a small bottle on the wall
        // at this spot. The second sub-pen below does the same on the other side.
        Pen q{p.c, p.X(0.66f), p.Y(0.52f), p.w * 0.18f, p.h * 0.18f, 0, 1};
        flask(q, pal::lime, 0.7f, 0.0f);
        Pen r{p.c, p.X(0.16f), p.Y(0.52f), p.w * 0.18f, p.h * 0.18f, 0, 1};
        flask(r, pal::red, 0.7f, 0.0f);
    });
    family(etcKey(46), [](Pen &p) {  // padlock (drawn tinted)
        p.ring(0.5f, 0.36f, 0.22f, 0.24f, 0.08f, pal::neutral.light);
        p.box(0.22f, 0.4f, 0.56f, 0.46f, pal::neutral);
        p.ell(0.5f, 0.58f, 0.06f, 0.06f, pal::neutral.deep);
        p.rect(0.48f, 0.6f, 0.04f, 0.12f, pal::neutral.deep);
    });
    family(etcKey(47), [](Pen &p) {  // campfire stones
        // Eight stones are spaced an eighth of a turn apart on an ellipse 0.34 wide and 0.26 tall
        // around (0.5, 0.55); for example, i = 2 puts a stone at (0.5, 0.81). The dark pit is
        // painted last so it covers their inner edges.
        for (int i = 0; i < 8; ++i) {
            float a = i / 8.0f * TAU;
            p.ball(0.5f + 0.34f * std::cos(a), 0.55f + 0.26f * std::sin(a), 0.1f, 0.08f, pal::stone);
        }
        p.ell(0.5f, 0.55f, 0.2f, 0.14f, pal::ink);
    });
    family(etcKey(48), [](Pen &p) {  // a tree
        // The trunk goes first so the canopy, which reaches down to 0.68, overlaps its top.
        p.box(0.44f, 0.56f, 0.12f, 0.36f, pal::wood);
        p.ball(0.5f, 0.38f, 0.36f, 0.3f, pal::leaf);
        p.ball(0.34f, 0.46f, 0.18f, 0.14f, pal::leaf);
        p.ball(0.66f, 0.46f, 0.18f, 0.14f, pal::leaf);
    });
    family(etcKey(49), [](Pen &p) {  // mushroom patch
        p.ball(0.5f, 0.66f, 0.44f, 0.26f, pal::brown);
        const ramp *caps[3] = {&pal::red, &pal::purple, &pal::cyan};
        for (int i = 0; i < 3; ++i) {
            // Cap colours come from caps by index. The pens step 0.28 across, and the middle one
            // (i = 1) sits 0.1 lower than its neighbours.
            Pen q{p.c, p.X(0.1f + i * 0.28f), p.Y(0.28f + (i % 2) * 0.1f), p.w * 0.3f, p.h * 0.36f, 0, 1};
            mushroom(q, *caps[i]);
        }
    });
    family(etcKey(180), [](Pen &p) {  // book of unlock things
        p.box(0.1f, 0.16f, 0.8f, 0.7f, pal::purple);
        p.box(0.14f, 0.18f, 0.34f, 0.64f, pal::bone);
        p.box(0.52f, 0.18f, 0.34f, 0.64f, pal::bone);
        // Five rules at 0.1 spacing are drawn on each page, at 0.18 and 0.56, matching the two
        // bone-coloured page boxes.
        for (int i = 0; i < 5; ++i) {
            p.rect(0.18f, 0.28f + i * 0.1f, 0.26f, 0.015f, pal::brown.shade);
            p.rect(0.56f, 0.28f + i * 0.1f, 0.26f, 0.015f, pal::brown.shade);
        }
        star(p, 0.69f, 0.72f, 0.06f, 5, pal::gold.base);
    });
    family(etcKey(181), [](Pen &p) { star(p, 0.5f, 0.52f, 0.44f, 5, pal::white); p.shade(pal::neutral); });  // level marker (tinted)
    family(etcKey(189), [](Pen &p) {  // boss key: a big ornate key
        p.ring(0.3f, 0.34f, 0.2f, 0.2f, 0.08f, pal::gold.base);
        p.ell(0.3f, 0.34f, 0.06f, 0.06f, pal::red.base);
        p.line(0.44f, 0.46f, 0.88f, 0.86f, 0.1f, pal::gold.base);
        p.line(0.74f, 0.72f, 0.64f, 0.84f, 0.08f, pal::gold.base);
        p.shade(pal::gold);
    });
    family(etcKey(213), [](Pen &p) {  // weapon stand
        p.box(0.14f, 0.8f, 0.72f, 0.1f, pal::wood);
        p.box(0.2f, 0.16f, 0.08f, 0.66f, pal::wood);
        p.box(0.72f, 0.16f, 0.08f, 0.66f, pal::wood);
        p.box(0.2f, 0.3f, 0.6f, 0.06f, pal::wood);
        p.line(0.36f, 0.2f, 0.5f, 0.76f, 0.04f, pal::steel.light);
        p.line(0.64f, 0.2f, 0.5f, 0.76f, 0.04f, pal::steel.light);
    });
    family(anmKey(187), [](Pen &p) {  // to the dungeon, alive: torches flicker at a dark doorway
        p.shape({0.1f, 0.94f, 0.1f, 0.36f, 0.5f, 0.08f, 0.9f, 0.36f, 0.9f, 0.94f}, pal::stone);
        p.shape({0.28f, 0.94f, 0.28f, 0.5f, 0.5f, 0.32f, 0.72f, 0.5f, 0.72f, 0.94f}, pal::navy);
        // The torch size f swings between 0.03 and 0.07 twice per strip, and the flame stays half
        // again as tall as it is wide. The doorway glow's alpha, 120 + 100·sin, runs from 20 to
        // 220 once per strip; at t 0.25 it is 220.
        float f = 0.05f + 0.02f * std::sin(p.t() * TAU * 2);
        p.ball(0.18f, 0.36f, f, f * 1.5f, pal::fire);
        p.ball(0.82f, 0.36f, f, f * 1.5f, pal::fire);
        p.ell(0.5f, 0.7f, 0.06f, 0.06f, withAlpha(pal::purple.light, int(120 + 100 * std::sin(p.t() * TAU))));
    });

    // Interface pictures. Tinted rows stay white.
    family(etcKey(7), [](Pen &p) {  // cursor: a four-pointed sparkle with a ring
        star(p, 0.5f, 0.5f, 0.46f, 4, pal::white);
        p.ring(0.5f, 0.5f, 0.22f, 0.22f, 0.08f, pal::neutral.light);
    });
    family(etcKey(32), [](Pen &p) {  // heart
        // Two round lobes and a triangle from 0.1..0.9 at 0.44 down to a point at 0.9 make the
        // heart. The white spot is added last as a gleam.
        p.ball(0.32f, 0.38f, 0.22f, 0.22f, pal::neutral);
        p.ball(0.68f, 0.38f, 0.22f, 0.22f, pal::neutral);
        p.poly({0.1f, 0.44f, 0.9f, 0.44f, 0.5f, 0.9f}, pal::neutral.base);
        p.ell(0.3f, 0.32f, 0.06f, 0.06f, pal::white);
    });
    family(etcKey(83), [](Pen &p) {  // mana point: a drop
        p.poly({0.5f, 0.06f, 0.78f, 0.5f, 0.22f, 0.5f}, pal::neutral.base);
        p.ball(0.5f, 0.62f, 0.3f, 0.3f, pal::neutral);
        p.ell(0.4f, 0.56f, 0.06f, 0.08f, pal::white);
    });
    family(etcKey(198), [](Pen &p) {  // swap: two arrows
        p.poly({0.1f, 0.34f, 0.56f, 0.34f, 0.56f, 0.14f, 0.9f, 0.4f, 0.1f, 0.46f}, pal::yellow.base);
        p.poly({0.9f, 0.66f, 0.44f, 0.66f, 0.44f, 0.86f, 0.1f, 0.6f, 0.9f, 0.54f}, pal::cyan.base);
    });
    family(etcKey(199), [](Pen &p) {  // options icon: a gamepad stick
        p.ball(0.5f, 0.7f, 0.4f, 0.2f, pal::grey);
        p.box(0.44f, 0.3f, 0.12f, 0.36f, pal::stone);
        p.ball(0.5f, 0.28f, 0.16f, 0.16f, pal::red);
    });
    // The array is captured by copy in each lambda below, so every stored picture keeps its own
    // four pointers after registerCamp returns. Entry 2 is never read, because that row draws
    // crateLike.
    const ramp *menu[4] = {&pal::purple, &pal::teal, &pal::orange, &pal::pink};
    for (int i = 0; i < 4; ++i)
        family(etcKey(193 + i), [i, menu](Pen &p) {  // menu background sprites
            if (i == 0) flask(p, *menu[i], 0.7f, 0.3f);
            if (i == 1) { p.ball(0.5f, 0.5f, 0.4f, 0.4f, *menu[i]); star(p, 0.5f, 0.5f, 0.2f, 5, pal::white); }
            if (i == 2) crateLike(p);
            if (i == 3) nugget(p, *menu[i]);
        });
    // Rows nothing reads still get a picture: small gems.
    const int unused[] = {42, 43, 136, 137, 161, 167, 185};
    // Colours pair with the rows by index, and the loop's 7 matches the length of both arrays. The
    // init-capture stores one ramp pointer per lambda.
    const ramp *gems[] = {&pal::red, &pal::green, &pal::blue, &pal::yellow, &pal::purple, &pal::cyan, &pal::pink};
    for (int k = 0; k < 7; ++k) family(etcKey(unused[k]), [r = gems[k]](Pen &p) { p.shape({0.5f, 0.1f, 0.86f, 0.42f, 0.5f, 0.9f, 0.14f, 0.42f}, *r); });

    // Cards.
    family(etcKey(190), [](Pen &p) {  // the maker's logo: a stacked-block mark and the studio's name
        // The mark is a square sub-pen of side h − 28, set 20 and 14 in. Both text lines start 10
        // past a distance of h from the left edge. The second line starts 8 × scale below the
        // first, so with scale 14 it is 112 lower.
        float s = p.h;
        Pen m{p.c, p.x + 20, p.y + 14, s - 28, s - 28, 0, 1};
        m.box(0.08f, 0.5f, 0.4f, 0.4f, pal::orange);
        m.box(0.52f, 0.5f, 0.4f, 0.4f, pal::teal);
        m.box(0.3f, 0.08f, 0.4f, 0.4f, pal::yellow);
        m.ell(0.5f, 0.28f, 0.06f, 0.06f, pal::ink);
        int scale = 14;
        drawTitle(p.c, int(p.x + s + 10), int(p.y + p.h * 0.12f), "POCKLEBY", scale, pal::orange);
        drawTitle(p.c, int(p.x + s + 10), int(p.y + p.h * 0.12f + 8 * scale), "GAMES", 9, pal::teal);
    });
    family(etcKey(191), [](Pen &p) {  // second card: our workshop's gear-and-brush mark
        // The square mark is h − 20 on a side and set 10 in, so the text at x + h begins just to
        // its right.
        Pen m{p.c, p.x + 10, p.y + 10, p.h - 20, p.h - 20, 0, 1};
        for (int i = 0; i < 8; ++i) {
            float a = i / 8.0f * TAU;
            // Each tooth is a 0.14 box whose corner is pulled back by half its size, centring it
            // on a circle of radius 0.4 at each eighth of a turn. The hub ball drawn next covers
            // the teeth's inner halves.
            m.box(0.5f + 0.4f * std::cos(a) - 0.07f, 0.5f + 0.4f * std::sin(a) - 0.07f, 0.14f, 0.14f, pal::steel);
        }
        m.ball(0.5f, 0.5f, 0.36f, 0.36f, pal::steel);
        m.ell(0.5f, 0.5f, 0.14f, 0.14f, pal::navy.base);
        m.line(0.3f, 0.8f, 0.76f, 0.2f, 0.08f, pal::wood.base);
        m.ball(0.78f, 0.18f, 0.08f, 0.08f, pal::pink);
        drawTitle(p.c, int(p.x + p.h), int(p.y + p.h * 0.22f), "HOMEMADE", 5, pal::pink);
        drawTitle(p.c, int(p.x + p.h), int(p.y + p.h * 0.56f), "TOOLS", 5, pal::steel);
    });
    family(etcKey(192), [](Pen &p) {  // the title: a dungeon doorway with the name over it
        p.shape({0.1f, 0.96f, 0.1f, 0.5f, 0.5f, 0.22f, 0.9f, 0.5f, 0.9f, 0.96f}, pal::stone);
        p.shape({0.26f, 0.96f, 0.26f, 0.58f, 0.5f, 0.4f, 0.74f, 0.58f, 0.74f, 0.96f}, pal::navy);
        // Five steps keep their centre at 0.5 by moving 0.02 right as they lose 0.04 of width, and
        // descend 0.06 apart.
        for (int i = 0; i < 5; ++i) p.rect(0.28f + i * 0.02f, 0.66f + i * 0.06f, 0.44f - i * 0.04f, 0.02f, pal::stone.shade);
        p.ball(0.18f, 0.5f, 0.03f, 0.05f, pal::fire);
        p.ball(0.82f, 0.5f, 0.03f, 0.05f, pal::fire);
        // Three centred lines sit at 0.04, 0.14 and 0.24 of the card's height, with scales
        // shrinking from 7 to 5.
        cardText(p, "MR POCKLEBY", 0.04f, 7, pal::yellow);
        cardText(p, "DUNGEON", 0.14f, 6, pal::orange);
        cardText(p, "ADVENTURE", 0.24f, 5, pal::red);
        star(p, 0.5f, 0.8f, 0.04f, 4, pal::white);
    });
    family(etcKey(212), [](Pen &p) {  // the end card
        cardText(p, "THE END", 0.06f, 9, pal::gold);
        cardText(p, "THANKS FOR PLAYING", 0.62f, 5, pal::cyan);
    });
}

}  // namespace

void crateLike(Pen &p) {
    // A plank box is drawn with two shade lines corner to corner across it.
    p.box(0.1f, 0.1f, 0.8f, 0.8f, pal::wood);
    p.line(0.16f, 0.16f, 0.84f, 0.84f, 0.08f, pal::wood.shade);
    p.line(0.84f, 0.16f, 0.16f, 0.84f, 0.08f, pal::wood.shade);
}

// The comma expression runs registerCamp during static initialization of this file, before main;
// the int exists only to give it something to initialise.
static const int campRegistered = (registerCamp(), 0);
