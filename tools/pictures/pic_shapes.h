// Shared picture pieces: the palette of the whole-screen pictures and small
// composite shapes used by more than one of them.
#pragma once
#include <cstdint>
#include <string>

#include "canvas.h"

namespace pc {
const rgba ink = RGB(24, 16, 32);        // outlines, shadows
const rgba night = RGB(38, 30, 56);      // panels
const rgba night2 = RGB(58, 46, 84);     // panel lights
const rgba white = RGB(244, 240, 232);
const rgba grey = RGB(150, 146, 160);
const rgba greyd = RGB(96, 92, 110);
const rgba gold = RGB(250, 200, 70);
const rgba goldd = RGB(196, 128, 40);
const rgba pink = RGB(255, 80, 170);
const rgba cyan = RGB(90, 220, 240);
const rgba green = RGB(110, 210, 90);
const rgba red = RGB(230, 70, 70);
const rgba blue = RGB(70, 120, 230);
const rgba skin = RGB(246, 196, 150);
const rgba skind = RGB(200, 140, 100);
}  // namespace pal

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
