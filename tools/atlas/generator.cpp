// The atlas generator's work once the layout stands: paints each cell with
// its registered painter (families/*.cpp, creatures/*.cpp), and writes the
// atlas, the table the game reads, and two review sheets: the atlas at twice
// its size with the row number beside each picture, and every strip with its
// frames side by side.
#include "generator.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "canvas.h"
#include "font.h"
#include "layout.h"
#include "painters.h"
#include "palette_png.h"
#include "tables.h"

namespace {

void paintAtlas(const xlayout &L, Canvas &atlas) {
    Canvas scratch;
    for (const xblock &b : L.blocks)
        for (const xcell &c : b.cells) {
            if (c.key.empty()) continue;
            if (scratch.w != c.w || scratch.h != c.h) scratch = Canvas(c.w, c.h);
            paintCell(scratch, c.key, 0, 0, c.w, c.h, c.frame, c.count);
            if (c.mirror) scratch.mirrorX(0, 0, c.w, c.h);
            // Over, not onto: where the game's fixed places make two pictures
            // share a pixel row, both keep what they drew there.
            atlas.blit(scratch, 0, 0, c.w, c.h, b.x + c.dx, b.y + c.dy, true);
        }
}

// The atlas at 2x on a dark checker, each picture numbered: e<n> sprite rows,
// a<n> strips (at their first frame), h<n> hero strips, r/f/d/w rocks,
// flowers, floor decals, wall decals, t/s tile runs and splats.
void contactSheet(const xlayout &L, const Canvas &atlas, const std::string &path) {
    const int k = 2;
    Canvas sheet(atlas.w * k, atlas.h * k);
    for (int y = 0; y < sheet.h; ++y)
        for (int x = 0; x < sheet.w; ++x)
            sheet.px[size_t(y) * sheet.w + x] = ((x / 16 + y / 16) & 1) ? RGB(44, 40, 56) : RGB(36, 32, 46);
    Canvas big(atlas.w * k, atlas.h * k);
    atlas.scaleInto(big, 0, 0, atlas.w, atlas.h, 0, 0, k);
    sheet.blit(big, 0, 0, big.w, big.h, 0, 0, true);
    const rgba fg = RGB(255, 240, 120), bg = RGB(20, 16, 30, 220);
    for (int r = 0; r < 214; ++r) drawLabel(sheet, L.etc[r].x * k, L.etc[r].y * k, "e" + std::to_string(r), fg, bg);
    for (int r = 0; r < 206; ++r) {
        const xanimout &a = L.anm[r];
        int left = a.x;  // label the strip's own first frame
        drawLabel(sheet, left * k, a.y * k + 8, "a" + std::to_string(r), RGB(140, 240, 255), bg);
    }
    for (int r = 0; r < 9; ++r) drawLabel(sheet, L.hero[r].x * k, L.hero[r].y * k, "h" + std::to_string(r), RGB(255, 160, 200), bg);
    auto fixedLabels = [&](const char *p, const int (*t)[4], int n) {
        for (int i = 0; i < n; ++i) drawLabel(sheet, t[i][0] * k, t[i][1] * k, p + std::to_string(i), RGB(180, 255, 160), bg);
    };
    fixedLabels("r", ROCKS_FIXED, 6);
    fixedLabels("f", FLOWERS_FIXED, 19);
    fixedLabels("d", BGI_FIXED, 26);
    fixedLabels("w", BGI2_FIXED, 7);
    for (int i = 0; i < SPLAT_COUNT; ++i) drawLabel(sheet, i * SPLAT_SIZE * k, SPLAT_Y * k, "s" + std::to_string(i), fg, bg);
    sheet.writePng(path, 2);
    // The same sheet in tiles that fit a screen.
    const int tile = 1280;
    std::string stem = path.substr(0, path.size() - 4);
    for (int ty = 0; ty * tile < sheet.h; ++ty)
        for (int tx = 0; tx * tile < sheet.w; ++tx) {
            Canvas part(std::min(tile, sheet.w - tx * tile), std::min(tile, sheet.h - ty * tile));
            part.blit(sheet, tx * tile, ty * tile, part.w, part.h, 0, 0);
            part.writePng(stem + "_" + std::to_string(ty) + "_" + std::to_string(tx) + ".png", 2);
        }
}

// Every strip as a row: its frames in the order they are shown, at 2x.
void stripPreview(const xlayout &L, const Canvas &atlas, const std::string &path) {
    const int k = 2, pad = 4;
    struct line {
        std::string label;
        xanimout a;
        bool backward;
    };
    std::vector<line> lines;
    for (int r = 0; r < 206; ++r) {
        bool back = false;
        for (const xblock &b : L.blocks)
            for (const xstripref &s : b.strips)
                if (s.row == r) back = s.backward;
        lines.push_back({"a" + std::to_string(r), L.anm[r], back});
    }
    for (int h = 0; h < 9; ++h) lines.push_back({"h" + std::to_string(h), L.hero[h], HERO_STRIPS[h][2] != 0});
    int width = 0, height = 0;
    for (const line &l : lines) {
        width = std::max(width, 40 + (l.a.frames + 1) * (l.a.w * k + pad));
        height += l.a.h * k + pad;
    }
    width = std::min(width, 8000);
    Canvas sheet(width, height);
    sheet.rect(0, 0, width, height, RGB(40, 36, 52));
    int y = 0;
    for (const line &l : lines) {
        drawLabel(sheet, 2, y + 2, l.label, RGB(255, 240, 120), RGB(20, 16, 30));
        for (int f = 0; f <= l.a.frames; ++f) {
            int sx = l.backward ? l.a.x - f * l.a.w : l.a.x + f * l.a.w;
            int dx = 40 + f * (l.a.w * k + pad);
            if (dx + l.a.w * k > width) break;
            Canvas cell(l.a.w * k, l.a.h * k);
            atlas.scaleInto(cell, sx, l.a.y, l.a.w, l.a.h, 0, 0, k);
            sheet.rect(dx, y, l.a.w * k, l.a.h * k, RGB(56, 52, 70));
            sheet.blit(cell, 0, 0, cell.w, cell.h, dx, y, true);
        }
        y += l.a.h * k + pad;
    }
    sheet.writePng(path, 2);
}

}  // namespace

std::vector<std::string> collectUnpainted(const xlayout &L) {
    std::set<std::string> missing;
    for (const xblock &b : L.blocks)
        for (const xcell &c : b.cells)
            if (!c.key.empty() && !findPainter(c.key)) missing.insert(c.key);
    return {missing.begin(), missing.end()};
}

int runGenerator(const xlayout &L, const std::string &png, const std::string &inc, const std::string &review) {
    // Every picture is painted for what it is: a strip without a painter of
    // its own stops the build before anything is written, so no stand-in
    // ever reaches the game.
    const std::vector<std::string> unpainted = collectUnpainted(L);
    for (const std::string &key : unpainted)
        std::fprintf(stderr, "atlasgen: no painter for the strip %s: register one (tools/atlas/painters.h)\n",
                     key.c_str());
    if (!unpainted.empty()) return 1;
    Canvas atlas(L.width, L.height);
    paintAtlas(L, atlas);
    limitColours(atlas);
    if (!writeIndexedPng(atlas, png)) {
        std::fprintf(stderr, "atlasgen: cannot write %s\n", png.c_str());
        return 1;
    }
    if (!writeLayoutInc(L, inc)) {
        std::fprintf(stderr, "atlasgen: cannot write %s\n", inc.c_str());
        return 1;
    }
    contactSheet(L, atlas, review + "/contact_sheet.png");
    stripPreview(L, atlas, review + "/strips.png");
    return 0;
}
