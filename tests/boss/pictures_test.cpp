// The pictures each of the first four bosses shows over a long fight, cut
// from the atlas (the iceman's from his own textures) and written side by
// side to boss-review/boss<N>_frames.png next to the game folder, for
// looking at. Every picture shown must be a cell of that boss's own strips
// with something drawn in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "enemies/enemies.h"
#include "fight.h"
#include "level/level.h"
#include "raylib.h"
#include "shell/anim.h"
#include "shell/shell.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

constexpr int kCell = 64;  // each picture's square on the sheet
constexpr int kPerRow = 24;

struct xshown {
    int64_t state;
    Rectangle img;
};

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

// The cells of row r walked forward (right-facing) or backward from its X.
void addcells(std::vector<Rectangle> &cells, size_t r, bool back) {
    const xanim &a = anm[r];
    for (int k = 0; k <= static_cast<int>(a.frames); k++) {
        const float x = back ? a.X - a.W * static_cast<float>(k) : a.X + a.W * static_cast<float>(k);
        cells.push_back({x, a.rec.y, a.rec.width, a.rec.height});
    }
}

std::vector<Rectangle> ownCells(int64_t num) {
    std::vector<Rectangle> cells;
    switch (num) {
    case 2:
        for (size_t r = 110; r <= 114; r += 2) {
            addcells(cells, r, false);
            addcells(cells, r + 1, true);
        }
        break;
    case 3:
        addcells(cells, 118, false);
        addcells(cells, 119, true);
        // The spin-up runs from its own first frame through the whirl's row.
        for (float x = anm[120].X; x < anm[121].X; x += anm[121].W)
            cells.push_back({x, anm[120].rec.y, anm[121].W, anm[121].rec.height});
        addcells(cells, 121, false);
        addcells(cells, 122, false);
        // The spin-down ends a step past its row, on the atlas's extra
        // frame there, until the first idle step.
        cells.push_back({anm[122].X + anm[122].W * (anm[122].frames + 1), anm[122].rec.y, anm[122].W,
                         anm[122].rec.height});
        break;
    case 4:
        for (size_t r = 124; r <= 128; r += 2) {
            addcells(cells, r, false);
            addcells(cells, r + 1, true);
        }
        break;
    default: break;
    }
    return cells;
}

const char *icetexture(int64_t state) {
    switch (state) {
    case 1: return "img/boss/a1.png";
    case 2: return "img/boss/wr1.png";
    case 3: return "img/boss/wl1.png";
    default: return "img/boss/i1.png";
    }
}

// Pixels with something drawn in the source cell; -1 when the cell leaves
// the picture.
int drawnpixels(const Image &src, Rectangle r) {
    if (r.x < 0 || r.y < 0 || r.x + r.width > static_cast<float>(src.width) ||
        r.y + r.height > static_cast<float>(src.height))
        return -1;
    const auto *px = static_cast<const uint8_t *>(src.data);
    int drawn = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); y++)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x++)
            drawn += px[(static_cast<size_t>(y) * static_cast<size_t>(src.width) + static_cast<size_t>(x)) * 4 + 3] != 0;
    return drawn;
}

// One sheet cell: the source cell scaled to kCell, framed green when the
// picture is the boss's own, red when not.
void paste(std::vector<uint8_t> &sheet, int sheetW, int slot, const Image &src, Rectangle r, bool own) {
    const auto *px = static_cast<const uint8_t *>(src.data);
    const int ox = (slot % kPerRow) * (kCell + 4) + 2;
    const int oy = (slot / kPerRow) * (kCell + 4) + 2;
    for (int y = -2; y < kCell + 2; y++)
        for (int x = -2; x < kCell + 2; x++) {
            uint8_t *d = &sheet[(static_cast<size_t>(oy + y) * static_cast<size_t>(sheetW) + static_cast<size_t>(ox + x)) * 4];
            if (x < 0 || y < 0 || x >= kCell || y >= kCell) {
                d[0] = own ? 40 : 255;
                d[1] = own ? 200 : 30;
                d[2] = 40;
                d[3] = 255;
                continue;
            }
            const int sx = static_cast<int>(r.x) + x * static_cast<int>(r.width) / kCell;
            const int sy = static_cast<int>(r.y) + y * static_cast<int>(r.height) / kCell;
            if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height) continue;
            const uint8_t *s = px + (static_cast<size_t>(sy) * static_cast<size_t>(src.width) + static_cast<size_t>(sx)) * 4;
            for (int c = 0; c < 4; c++) d[c] = s[c];
        }
}

void standat(Vector2 c) {
    pl.cnt = c;
    upplayerrec();
    cams();
}

// Forty seconds with the hero standing right of the hall's middle, then left
// of it, so the boss faces both ways; the spzman is hit every four seconds.
std::vector<xshown> playfight(int64_t num) {
    makefight(num, 90 + static_cast<uint64_t>(num));
    const Rectangle hall = levels[levNum].recs[0];
    std::vector<xshown> shown;
    for (int f = 0; f < fps * 40; f++) {
        if (f == 0) standat({hall.x + hall.width - b3, hall.y + hall.height / 2});
        if (f == fps * 20) standat({hall.x + b3, hall.y + hall.height / 2});
        if (num == 4 && f % (fps * 4) == fps * 2) hitcopy(1);
        EXPECT_TRUE(fightframe());
        // The frame after this one draws what the update left.
        const xshown s{num == 1 ? boss.state : 0, boss.img};
        bool known = false;
        for (const xshown &k : shown) known = known || (k.state == s.state && same(k.img, s.img));
        if (!known) shown.push_back(s);
    }
    return shown;
}

}  // namespace

TEST_F(Fight, EveryPictureABossShowsIsAWholePictureOfItsOwn) {
    const Image atlas = LoadImage("img/imgs.png");
    ASSERT_NE(atlas.data, nullptr);
    std::filesystem::create_directories("../boss-review");
    for (int64_t num = 1; num <= 4; num++) {
        SCOPED_TRACE("boss " + std::to_string(num));
        const std::vector<xshown> shown = playfight(num);
        const std::vector<Rectangle> cells = ownCells(num);
        const int n = static_cast<int>(shown.size());
        const int W = std::min(n, kPerRow) * (kCell + 4);
        const int H = ((n + kPerRow - 1) / kPerRow) * (kCell + 4);
        std::vector<uint8_t> sheet(static_cast<size_t>(W * H * 4), 0);
        for (size_t i = 0; i < shown.size(); i++) {
            const xshown &s = shown[i];
            Image src = atlas;
            bool own = false;
            if (num == 1) {
                src = LoadImage(icetexture(s.state));
                ASSERT_NE(src.data, nullptr);
                own = s.img.y == 0 && static_cast<int>(s.img.x) % 256 == 0 && s.img.x + s.img.width <= static_cast<float>(src.width);
            } else {
                for (const Rectangle &c : cells) own = own || same(c, s.img);
            }
            const int drawn = drawnpixels(src, s.img);
            EXPECT_TRUE(own) << "state " << s.state << " cell " << s.img.x << "," << s.img.y;
            EXPECT_GT(drawn, static_cast<int>(s.img.width * s.img.height) / 20)
                << "state " << s.state << " cell " << s.img.x << "," << s.img.y;
            paste(sheet, W, static_cast<int>(i), src, s.img, own && drawn > 0);
            if (num == 1) UnloadImage(src);
        }
        const std::string file = "../boss-review/boss" + std::to_string(num) + "_frames.png";
        ASSERT_NE(stbi_write_png(file.c_str(), W, H, 4, sheet.data(), W * 4), 0);
        EXPECT_GE(shown.size(), 10u);
    }
    UnloadImage(atlas);
}
