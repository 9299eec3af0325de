/*
 * Draws text by asking stb_easy_font for its quads at the origin, then painting each quad as a
 * rectangle k times larger. The width comes from the same font, so centring and drawing agree.
 */
#include "pic_text.h"

#include <cmath>
#include <cstring>
#include <vector>

#include <stb_easy_font.h>

namespace {

struct xquad {
    int x0, y0, x1, y1;
};

std::vector<xquad> glyphquads(const std::string &text) {
    // stb_easy_font_print takes a non-const char pointer, hence the copy. The buffer allows 400
    // bytes per character plus 64, and the call returns how many quads it wrote.
    std::vector<char> buf(text.size() * 400 + 64);
    std::string copy = text;
    int n = stb_easy_font_print(0, 0, copy.data(), nullptr, buf.data(), (int)buf.size());
    std::vector<xquad> quads;
    for (int q = 0; q < n; q++) {
        // Each quad is four 16-byte vertices with x and y as the first two floats. Vertices 0 and
        // 2 are opposite corners, so together they bound the rectangle.
        const char *v = buf.data() + q * 4 * 16;
        float x0, y0, x1, y1;
        std::memcpy(&x0, v, 4);
        std::memcpy(&y0, v + 4, 4);
        std::memcpy(&x1, v + 2 * 16, 4);
        std::memcpy(&y1, v + 2 * 16 + 4, 4);
        quads.push_back({(int)std::lround(x0), (int)std::lround(y0), (int)std::lround(x1), (int)std::lround(y1)});
    }
    return quads;
}

void drawquads(Canvas &c, int x, int y, const std::vector<xquad> &quads, rgba col, int k) {
    for (const xquad &q : quads) c.rect(x + q.x0 * k, y + q.y0 * k, (q.x1 - q.x0) * k, (q.y1 - q.y0) * k, col);
}

}  // namespace

int textwidth(const std::string &text, int k) {
    std::string copy = text;
    return stb_easy_font_width(copy.data()) * k;
}

void drawtext(Canvas &c, int x, int y, const std::string &text, rgba col, int k, bool shadow) {
    std::vector<xquad> quads = glyphquads(text);
    // The shadow is drawn first, offset k left and k down, so the text then covers it.
    if (shadow) drawquads(c, x - k, y + k, quads, RGB(20, 12, 28), k);
    drawquads(c, x, y, quads, col, k);
}

void drawtextcentred(Canvas &c, int cx, int y, const std::string &text, rgba col, int k, bool shadow) {
    drawtext(c, cx - textwidth(text, k) / 2, y, text, col, k, shadow);
}
