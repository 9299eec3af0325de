// Text for the pictures, drawn as blocks from a small bitmap font.
#pragma once
#include "canvas.h"

// Width in canvas pixels of `text` at the whole-number scale `k`.
int textwidth(const std::string &text, int k);
// Draws `text` with its top-left at (x, y), each font pixel a k x k block,
// with a one-block dark shadow down-left when `shadow` is set.
void drawtext(Canvas &c, int x, int y, const std::string &text, rgba col, int k, bool shadow = true);
void drawtextcentred(Canvas &c, int cx, int y, const std::string &text, rgba col, int k, bool shadow = true);
