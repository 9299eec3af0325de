// Two bitmap fonts of our own: a 5 x 7 one for lettering in pictures (title
// cards, buttons) and a 3 x 5 one for the labels of the review sheets.
#pragma once

#include <string>

#include "canvas.h"

// Width in pixels of `text` at `scale` in the 5 x 7 font (1 pixel between glyphs).
int textWidth(const std::string &text, int scale);
void drawText(Canvas &c, int x, int y, const std::string &text, int scale, rgba col);
// Text with a drop shadow and an outline, the look of lettering on a card.
void drawTitle(Canvas &c, int x, int y, const std::string &text, int scale, const ramp &r);
// 3 x 5 labels (digits, a few lower-case letters and '.'); returns the width.
int drawLabel(Canvas &c, int x, int y, const std::string &text, rgba col, rgba back);
