// The third intro card: the animated logo of "kiln", our own games layer.
// Bricks fly in and stack into a little kiln, a fire lights inside it, then
// the name drops in letter by letter. 57 frames; the last one holds.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "pictures.h"
#include "pic_shapes.h"
#include "pic_text.h"

namespace {

const int kSide = 144;  // drawn at half size, then doubled
const int kFrames = 57;
const float kCx = 72, kCy = 76;  // centre of the kiln's dome

const rgba brick = RGB(206, 92, 60);
const rgba brickd = RGB(140, 52, 44);
const rgba brickl = RGB(244, 150, 100);

struct xbrick {
    float x, y;     // where it rests
    float fromx, fromy;
    int start;      // frame it starts to fly
};

// The kiln is laid like masonry, bottom row first: each row half a brick in
// from the one below, a gap in the two lowest rows for the fire's mouth.
std::vector<xbrick> makebricks() {
    std::vector<xbrick> bs;
    const int rows[][3] = {{6, 0, 1}, {5, 7, 1}, {5, 7, 0}, {4, 14, 0}, {3, 21, 0}, {2, 28, 0}};
    int k = 0;
    for (int r = 0; r < 6; r++) {
        int n = rows[r][0];
        float left = kCx - n * 7.5f + 7.5f;
        for (int i = 0; i < n; i++) {
            float x = left + i * 15, y = kCy + 14 - r * 9;
            if (rows[r][2] && std::fabs(x - kCx) < 12) continue;  // the mouth
            float side = x < kCx ? -1.f : 1.f;
            bs.push_back({x, y, x + side * 110, y - 60 + (float)(k % 3) * 30, k});
            k++;
        }
    }
    return bs;
}

void drawbrick(Canvas &c, float x, float y) {
    int bx = (int)std::lround(x) - 7, by = (int)std::lround(y) - 4;
    c.rect(bx - 1, by - 1, 16, 10, pc::ink);
    c.rect(bx, by, 14, 8, brick);
    c.rect(bx, by + 6, 14, 2, brickd);
    c.rect(bx + 12, by, 2, 8, brickd);
    c.rect(bx, by, 12, 1, brickl);
    c.rect(bx, by, 1, 6, brickl);
}

void drawfire(Canvas &c, int f, float grow) {
    // the mouth of the kiln, then a flickering flame inside
    c.ellipse(kCx, kCy + 9, 9, 10, pc::ink);
    c.rect((int)kCx - 9, (int)kCy + 9, 18, 10, pc::ink);
    if (grow <= 0) return;
    c.disc(kCx, kCy + 12, 8 * grow, RGB(120, 30, 40, (int)(160 * grow)));
    for (int i = 0; i < 3; i++) {
        float sway = std::sin(f * 0.9f + i * 2.1f) * 2.f;
        float h = (12 + 3 * std::sin(f * 1.3f + i)) * grow;
        float x = kCx - 4 + i * 4 + sway * 0.3f;
        rgba outer = i == 1 ? RGB(250, 120, 40) : RGB(230, 70, 40);
        h *= 0.7f;
        c.ellipse(x, kCy + 18 - h * 0.5f, 3.f * grow, h * 0.6f, outer);
        c.ellipse(x + sway * 0.3f, kCy + 18 - h * 0.35f, 1.8f * grow, h * 0.38f, RGB(255, 210, 80));
        c.ellipse(x, kCy + 18 - h * 0.2f, 0.9f * grow, h * 0.2f, RGB(255, 250, 220));
    }
}

float easeout(float t) { return 1.f - (1.f - t) * (1.f - t) * (1.f - t); }

Canvas logoframe(int f, const std::vector<xbrick> &bricks) {
    Canvas c = Canvas(kSide, kSide);
    const int lightAt = 18, nameAt = 30, tagAt = 46;
    // glow of the fire on the floor
    if (f >= lightAt) {
        float g = std::min(1.f, (f - lightAt) / 8.f);
        c.ellipse(kCx, kCy + 20, 52 * g, 5 * g, RGB(250, 140, 60, (int)(70 * g)));
    }
    if (f >= 12) drawfire(c, f, f < lightAt ? 0.f : std::min(1.f, (f - lightAt) / 6.f));
    for (const xbrick &b : bricks) {
        float t = std::clamp((f - b.start * 0.55f) / 5.f, 0.f, 1.f);
        if (t <= 0) continue;
        float e = easeout(t);
        drawbrick(c, b.fromx + (b.x - b.fromx) * e, b.fromy + (b.y - b.fromy) * e);
    }
    // chimney puffs once it burns
    if (f >= lightAt + 4)
        for (int i = 0; i < 3; i++) {
            int age = (f - lightAt - 4 + i * 5) % 15;
            c.disc(kCx + 2 + age * 0.4f, kCy - 38 - age * 1.2f, 2.f + age * 0.2f, RGB(200, 196, 210, 200 - age * 12));
        }
    // the name, one letter at a time, each dropping and settling
    const char *name = "kiln";
    int x = (int)kCx - textwidth(name, 4) / 2;
    for (int i = 0; i < 4; i++) {
        std::string ch(1, name[i]);
        int w = textwidth(ch, 4);
        int t = f - nameAt - i * 3;
        if (t >= 0) {
            int drop = t < 4 ? (4 - t) * 5 : (t == 4 ? -2 : 0);
            drawtext(c, x, 98 + drop, ch, pc::gold, 4);
        }
        x += w;
    }
    if (f >= tagAt) {
        drawtextcentred(c, (int)kCx, 132, "games layer", pc::grey, 1);
        // a glint sweeps across the name
        int gx = (int)kCx - 50 + (f - tagAt) * 12;
        for (int y = 96; y < 128; y++)
            for (int d = 0; d < 3; d++) {
                int px = gx + d + (128 - y) / 3;
                rgba p = c.get(px, y);
                if (p.a > 0 && !(p.r == pc::ink.r && p.g == pc::ink.g)) c.set(px, y, RGB(255, 255, 255));
            }
    }
    return c;
}

}  // namespace

void makelogoframes(const std::string &dir) {
    std::vector<xbrick> bricks = makebricks();
    for (int f = 0; f < kFrames; f++) {
        char name[32];
        std::snprintf(name, sizeof name, "/img/raylib_logo/%02d.png", f);
        scaled(logoframe(f, bricks), 2).writePng(dir + name);
    }
}
