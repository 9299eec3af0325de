// A plain RGBA picture with the few drawing tools our pixel art needs.
// Everything here is deterministic: no clocks, no global random state; the
// noise helpers take their seed as an argument, so every build of the atlas
// writes the same bytes.
//
// Conventions shared by every painter:
//  - one palette (the ramps below), light from the top left: the lit side of a
//    shape takes the ramp's light tone, the far side the shade tone;
//  - shapes are drawn flat first, then `outline` puts a dark rim around every
//    opaque pixel of a cell, so all sprites get the same outline;
//  - a cell is painted facing right; left-facing strips are mirrored copies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const rgba &o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const rgba &o) const { return !(*this == o); }
};

constexpr rgba RGB(int r, int g, int b, int a = 255) {
    return rgba{uint8_t(r), uint8_t(g), uint8_t(b), uint8_t(a)};
}

// A ramp: four tones of one hue, darkest first. `shade` and `light` are the
// two-tone shading; `deep` is used sparingly for crevices, `hi` for glints.
struct ramp {
    rgba deep, shade, base, light, hi;
};

// The game's palette. Every picture draws from these ramps (or `tint` of them)
// so the sheet reads as one set.
namespace pal {
extern const rgba clear, ink, white, black;
extern const ramp red, orange, yellow, green, lime, teal, cyan, blue, navy, purple, pink, brown, tan,
    skin, grey, stone, steel, gold, silver, bronze, wood, leaf, flesh, bone, ice, fire, slime;
// Deep ice blue: the iceman and his cold, strong enough to read on a pale floor.
extern const ramp glacier;
// Grey ramp used for pictures the game tints at run time (they must stay
// neutral so the tint shows).
extern const ramp neutral;
}  // namespace pal

rgba mix(rgba a, rgba b, float t);        // t = 0 gives a, 1 gives b; alpha mixed too
rgba darken(rgba c, float amount);        // towards black by amount (0..1), alpha kept
rgba lighten(rgba c, float amount);       // towards white by amount (0..1), alpha kept
rgba withAlpha(rgba c, int a);
ramp rampOf(rgba base);                   // a ramp built around any colour

// Small deterministic hash noise: same inputs, same value, in 0..1.
float noise01(int x, int y, uint32_t seed);
uint32_t hash32(uint32_t v);

struct Canvas {
    int w = 0, h = 0;
    std::vector<rgba> px;

    Canvas() = default;
    Canvas(int width, int height);

    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    rgba get(int x, int y) const;
    void set(int x, int y, rgba c);      // overwrite (clipped)
    void blend(int x, int y, rgba c);    // alpha-over (clipped)

    // Clip every drawing call to a box (the current cell), so one picture can
    // never spill into its neighbour. clearClip() lifts it.
    void clip(int x, int y, int cw, int ch);
    void clearClip();
    int cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;  // clip box, x1/y1 exclusive

    // Shapes: coordinates in canvas pixels; filled shapes include their edges.
    void rect(int x, int y, int rw, int rh, rgba c);          // filled
    void frame(int x, int y, int rw, int rh, rgba c);         // 1-pixel border
    void line(int x0, int y0, int x1, int y1, rgba c);
    void thickLine(float x0, float y0, float x1, float y1, float width, rgba c);
    void ellipse(float cx, float cy, float rx, float ry, rgba c);       // filled
    void ring(float cx, float cy, float rx, float ry, float thick, rgba c);
    void polygon(const std::vector<float> &xy, rgba c);                  // filled, even-odd
    void disc(float cx, float cy, float r, rgba c) { ellipse(cx, cy, r, r, c); }

    // A shaded ball/blob: base fill, shade on the lower right, light on the
    // upper left, a glint. The standard look for round things.
    void ball(float cx, float cy, float rx, float ry, const ramp &r);
    // A shaded box: base, a light top/left edge, a shade bottom/right edge.
    void box(int x, int y, int bw, int bh, const ramp &r);

    // Shade an already drawn shape (pixels whose colour equals `base`) with
    // light from the top left: pixels whose upper-left neighbour is clear get
    // `light`, pixels whose lower-right neighbour is clear get `shade`.
    void shadeShape(int x, int y, int bw, int bh, rgba base, rgba light, rgba shade);

    // Add a dark outline around every opaque pixel inside the box (into clear
    // pixels only; 4-neighbourhood).
    void outline(int x, int y, int bw, int bh, rgba c = RGB(24, 20, 37));

    // Copy a box of `src` to (dx, dy); `over` blends instead of overwriting.
    void blit(const Canvas &src, int sx, int sy, int bw, int bh, int dx, int dy, bool over = false);
    // Mirror a box of this canvas left-right into another place of it (or in place).
    void mirrorInto(int sx, int sy, int bw, int bh, int dx, int dy);
    void mirrorX(int x, int y, int bw, int bh);

    // Recolour every opaque pixel in a box by a function of its brightness
    // (0..1) onto a ramp: used to make variants of one drawing.
    void recolour(int x, int y, int bw, int bh, const ramp &r);

    // Scale a box up by an integer factor into `dst` at (dx, dy).
    void scaleInto(Canvas &dst, int sx, int sy, int bw, int bh, int dx, int dy, int k) const;

    // level: zlib effort (8 is stb's default; review sheets use less).
    bool writePng(const std::string &path, int level = 8) const;
};
