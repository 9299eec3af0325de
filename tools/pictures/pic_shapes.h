// Shared picture pieces: the colours of the whole-screen pictures and small
// composite shapes used by more than one of them.
#pragma once
#include <cstdint>
#include <string>

#include "canvas.h"

// The pages' colours: the atlas palette's tones, plus two panel shades.
namespace pc {
const rgba ink = pal::ink;               // outlines, shadows
const rgba night = RGB(38, 30, 56);      // panels
const rgba night2 = RGB(58, 46, 84);     // panel rims
const rgba white = pal::bone.hi;
const rgba grey = pal::grey.light;
const rgba greyd = pal::grey.base;
const rgba gold = pal::gold.base;
const rgba goldd = pal::gold.shade;
const rgba pink = pal::pink.base;
const rgba cyan = pal::cyan.base;
const rgba green = pal::green.base;
const rgba red = pal::red.base;
const rgba blue = pal::blue.base;
const rgba skin = pal::skin.base;
const rgba skind = pal::skin.shade;
}  // namespace pc

// A dark rounded panel with a light rim.
void drawpanel(Canvas &c, int x, int y, int w, int h, rgba fill, rgba rim);
// A key cap with its label.
void drawkey(Canvas &c, int x, int y, int w, const std::string &label);
// The hero, Mr Pockleby, in a small standing pose seen from the front (h ~ 18 px).
void drawpockleby(Canvas &c, int x, int y);

// A line of any width, as the pictures draw them.
void drawline(Canvas &c, float x0, float y0, float x1, float y1, rgba col, float thick = 1);
// The picture scaled up by a whole factor: the pictures are drawn small and
// doubled or quadrupled for a chunky pixel look.
Canvas scaled(const Canvas &c, int k);

// Deterministic little generator, so every build writes the same bytes.
struct xrand {
    uint32_t s = 0x9e3779b9u;
};
float randf(xrand &r);                 // [0, 1)
int randi(xrand &r, int lo, int hi);   // [lo, hi)
