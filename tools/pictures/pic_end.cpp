// The end picture: Mr Pockleby on a desert island, seen from a hang glider.
#include <cmath>

#include "pictures.h"
#include "pic_shapes.h"

namespace {

const int kSide = 200;  // drawn small, then scaled four times

// Island outline: a wobbly circle, so the coast does not look drawn with a compass.
float coast(float ang) { return 52 + 6 * std::sin(ang * 3 + 0.7f) + 4 * std::sin(ang * 5 + 2.1f) + 2 * std::sin(ang * 11); }

void drawsea(Canvas &c, xrand &rnd) {
    for (int y = 0; y < kSide; y++)
        for (int x = 0; x < kSide; x++) {
            float dx = x - 96.f, dy = y - 104.f;
            float d = std::sqrt(dx * dx + dy * dy) - coast(std::atan2(dy, dx));
            rgba col = RGB(30, 70, 150);
            if (d < 30) col = RGB(40, 110, 180);
            if (d < 14) col = RGB(60, 160, 200);
            if (d < 6) col = RGB(110, 210, 210);
            c.set(x, y, col);
        }
    // wave marks, lighter on their top-left edge
    for (int i = 0; i < 90; i++) {
        int x = randi(rnd, 0, kSide), y = randi(rnd, 0, kSide);
        float dx = x - 96.f, dy = y - 104.f;
        if (std::sqrt(dx * dx + dy * dy) < coast(std::atan2(dy, dx)) + 10) continue;
        c.rect(x, y, 4, 1, RGB(90, 150, 220));
        c.rect(x + 1, y - 1, 2, 1, RGB(170, 210, 240));
    }
}

void drawisland(Canvas &c) {
    for (int y = 0; y < kSide; y++)
        for (int x = 0; x < kSide; x++) {
            float dx = x - 96.f, dy = y - 104.f;
            float ang = std::atan2(dy, dx);
            float d = std::sqrt(dx * dx + dy * dy) - coast(ang);
            if (d > 0) continue;
            rgba col = RGB(240, 214, 140);
            if (d > -3) col = RGB(250, 250, 240);  // surf
            else if (d > -6) col = RGB(200, 170, 100);  // wet sand
            else if (dx + dy > 40 && d > -16) col = RGB(220, 188, 116);  // shade side
            c.set(x, y, col);
        }
    // a few dunes and shells
    const int dunes[][2] = {{70, 90}, {110, 130}, {120, 80}, {80, 126}};
    for (auto &d : dunes) {
        c.rect(d[0], d[1], 9, 1, RGB(214, 180, 110));
        c.rect(d[0] + 1, d[1] - 1, 6, 1, RGB(252, 232, 170));
    }
    c.set(60, 110, pc::pink);
    c.set(128, 118, pc::white);
}

void drawpalm(Canvas &c, float x, float y) {
    // shadow on the sand first, then the crown seen from above
    for (int k = 0; k < 7; k++) {
        float a = k * 0.9f + 0.3f;
        drawline(c, x + 8, y + 10, x + 8 + std::cos(a) * 20, y + 10 + std::sin(a) * 20, RGB(190, 150, 90), 3);
    }
    for (int k = 0; k < 7; k++) {
        float a = k * 0.9f + 0.3f;
        float ex = x + std::cos(a) * 22, ey = y + std::sin(a) * 22;
        drawline(c, x, y, ex, ey, RGB(30, 110, 50), 4);
        drawline(c, x, y, ex, ey, RGB(70, 170, 70), 2);
        drawline(c, x - 1, y - 1, (x + ex) / 2 - 1, (y + ey) / 2 - 1, RGB(140, 220, 110), 1);
    }
    c.disc(x, y, 3.5f, RGB(110, 70, 40));
    c.disc(x + 2, y + 1, 1.5f, RGB(90, 50, 30));
    c.disc(x - 1, y - 1, 1.5f, RGB(150, 110, 60));
}

void drawhero(Canvas &c, int x, int y) {
    // from above: hat, shoulders, arms held forward for the dive
    for (int i = 0; i < 8; i++) c.rect(x - 34 + i * 4, y + 8 - (i % 2) * 3, 2, 1, RGB(200, 170, 100));  // footprints
    c.ellipse(x + 1, y + 2, 7, 5, RGB(200, 168, 100));  // his shadow
    c.ellipse(x, y, 7, 5, pc::ink);
    c.ellipse(x, y, 6, 4, RGB(60, 110, 200));
    c.ellipse(x + 1, y + 1, 5, 3, RGB(40, 70, 150));
    c.rect(x + 4, y - 3, 7, 2, pc::ink);
    c.rect(x + 4, y + 2, 7, 2, pc::ink);
    c.rect(x + 5, y - 3, 6, 1, pc::skin);
    c.rect(x + 5, y + 2, 6, 1, pc::skin);
    c.disc(x, y, 4, pc::ink);
    c.disc(x, y, 3.2f, RGB(60, 44, 40));
    c.disc(x - 0.5f, y - 0.5f, 1.8f, RGB(96, 70, 60));
    c.rect(x - 4, y - 1, 1, 2, RGB(200, 60, 60));  // the hat band
}

void drawglidershadow(Canvas &c) {
    rgba sh = RGB(10, 20, 60, 90);
    for (int i = 0; i < 20; i++) c.rect(150 - i, 20 + i, 2 * i + 1, 1, sh);
    c.rect(149, 24, 3, 10, sh);
}

}  // namespace

void makeendpicture(const std::string &dir) {
    xrand rnd;
    Canvas c = Canvas(kSide, kSide);
    drawsea(c, rnd);
    drawisland(c);
    drawpalm(c, 86, 92);
    drawhero(c, 144, 112);
    drawglidershadow(c);
    // a bottle drifting off the coast
    c.rect(30, 160, 5, 2, RGB(120, 200, 120));
    c.set(35, 160, RGB(150, 100, 60));
    scaled(c, 4).writePng(dir + "/img/end.png");
}
