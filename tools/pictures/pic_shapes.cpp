/*
 * Shared drawing helpers for the pictures, each painting straight onto a Canvas, plus a small
 * generator. xrand holds only a counter that randf and randi hash and then advance, so the same
 * order of calls always gives the same numbers.
 */
#include "pic_shapes.h"

#include "pic_text.h"

// Three overlapping rim rectangles leave the corner pixels unpainted, giving a rounded two-pixel
// rim. The fill goes inside it, and a line of fill mixed half with ink darkens the fill's bottom
// row.
void drawpanel(Canvas &c, int x, int y, int w, int h, rgba fill, rgba rim) {
    c.rect(x + 2, y, w - 4, h, rim);
    c.rect(x, y + 2, w, h - 4, rim);
    c.rect(x + 1, y + 1, w - 2, h - 2, rim);
    c.rect(x + 2, y + 2, w - 4, h - 4, fill);
    c.rect(x + 3, y + h - 3, w - 6, 1, mix(fill, pc::ink, 0.5f));
}

// The cap is 13 rows tall with clipped corners. The grey shows only in the two rows under the
// 9-row white face, as a lower edge, and the label is centred without a shadow.
void drawkey(Canvas &c, int x, int y, int w, const std::string &label) {
    c.rect(x + 1, y, w - 2, 13, pc::ink);
    c.rect(x, y + 1, w, 11, pc::ink);
    c.rect(x + 1, y + 1, w - 2, 11, pc::greyd);
    c.rect(x + 1, y + 1, w - 2, 9, pc::white);
    c.rect(x + 1, y + 1, 1, 9, RGB(255, 255, 255));
    drawtext(c, x + (w - textwidth(label, 1)) / 2 + 1, y + 2, label, pc::ink, 1, false);
}

void drawpockleby(Canvas &c, int x, int y) {
    // hat, head, coat, boots: the same figure as his atlas strips, seen from the front
    c.rect(x + 2, y + 0, 8, 1, pc::ink);
    c.rect(x + 3, y + 1, 6, 3, RGB(60, 44, 40));
    c.rect(x + 1, y + 4, 10, 1, RGB(60, 44, 40));
    c.rect(x + 3, y + 5, 6, 4, pc::skin);
    c.rect(x + 7, y + 6, 2, 3, pc::skind);
    c.set(x + 4, y + 6, pc::ink);
    c.set(x + 7, y + 6, pc::ink);
    c.rect(x + 4, y + 8, 4, 1, RGB(150, 90, 70));
    c.rect(x + 2, y + 9, 8, 6, RGB(60, 110, 200));
    c.rect(x + 7, y + 9, 3, 6, RGB(40, 70, 150));
    c.rect(x + 5, y + 9, 2, 5, pc::gold);
    c.rect(x + 1, y + 10, 1, 4, pc::skin);
    c.rect(x + 10, y + 10, 1, 4, pc::skind);
    c.rect(x + 3, y + 15, 2, 3, RGB(70, 50, 40));
    c.rect(x + 7, y + 15, 2, 3, RGB(50, 36, 30));
}

// Widths up to 1 use the one-pixel line, with both ends truncated to whole pixels.
void drawline(Canvas &c, float x0, float y0, float x1, float y1, rgba col, float thick) {
    if (thick <= 1)
        c.line((int)x0, (int)y0, (int)x1, (int)y1, col);
    else
        c.thickLine(x0, y0, x1, y1, thick, col);
}

Canvas scaled(const Canvas &c, int k) {
    Canvas o(c.w * k, c.h * k);
    c.scaleInto(o, 0, 0, c.w, c.h, 0, 0, k);
    return o;
}

// Each call hashes the counter and then steps it. The top 24 bits divided by 2^24 give a value in
// [0, 1), and 24 bits fit a float's mantissa exactly.
float randf(xrand &r) { return (hash32(r.s++) >> 8) * (1.0f / 16777216.0f); }

// An empty or reversed range returns lo; otherwise the hash modulo hi - lo is added to lo.
int randi(xrand &r, int lo, int hi) { return hi <= lo ? lo : lo + (int)(hash32(r.s++) % (uint32_t)(hi - lo)); }
