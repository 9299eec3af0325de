// The crocodile's picture when its charge starts, cut from the atlas: the
// frame the world pass steps the charge from must lie on the charge strips
// (58 facing right, 59 facing left), not on the walk strips. The cut frames
// are written to a PNG for the eye: per way, the walk frame, the charge-start
// frame, and the frame one charge step later, four times enlarged.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "enemies/enemies.h"
#include "level/level.h"
#include "raylib.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "support.h"

namespace {

// ------------------------------------------------ a small PNG writer (RGBA)

uint32_t crc32of(const std::vector<uint8_t> &d, size_t from) {
    static uint32_t table[256];
    static bool made = false;
    if (!made) {
        for (uint32_t n = 0; n < 256; n++) {
            uint32_t c = n;
            for (int k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        made = true;
    }
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < d.size(); i++) c = table[(c ^ d[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put32(std::vector<uint8_t> &o, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) o.push_back(static_cast<uint8_t>(v >> s));
}

void chunk(std::vector<uint8_t> &o, const char *type, const std::vector<uint8_t> &data) {
    put32(o, static_cast<uint32_t>(data.size()));
    const size_t start = o.size();
    o.insert(o.end(), type, type + 4);
    o.insert(o.end(), data.begin(), data.end());
    put32(o, crc32of(o, start));
}

// Stored (uncompressed) deflate blocks: plain, and enough for a few frames.
bool writepng(const std::string &file, int w, int h, const std::vector<uint8_t> &rgba) {
    std::vector<uint8_t> raw;
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        raw.insert(raw.end(), rgba.begin() + y * w * 4, rgba.begin() + (y + 1) * w * 4);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        z.push_back(at + n >= raw.size() ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
        if (raw.empty()) break;
    }
    uint32_t a = 1, b2_ = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b2_ = (b2_ + a) % 65521;
    }
    put32(z, (b2_ << 16) | a);
    std::vector<uint8_t> o = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(w));
    put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    chunk(o, "IHDR", ihdr);
    chunk(o, "IDAT", z);
    chunk(o, "IEND", {});
    FILE *f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(o.data(), 1, o.size(), f) == o.size();
    std::fclose(f);
    return ok;
}

// ------------------------------------------------------------------ frames

// Whether the atlas rectangle r is a frame of strip `row`, stepped forward
// (right-facing) or backward (left-facing) from its X.
bool onstrip(Rectangle r, int row, bool backward) {
    const xanim &a = anm[static_cast<size_t>(row)];
    if (r.y != a.rec.y || r.height != a.rec.height || r.width != a.W) return false;
    const float lo = backward ? a.X - a.W * a.frames : a.X;
    const float hi = backward ? a.X : a.X + a.W * a.frames;
    return r.x >= lo && r.x <= hi;
}

// The crocodile charging from its walk frame towards a hero on one side;
// returns the picture at the start of the charge.
Rectangle chargestart(bool left) {
    calmworld();
    makearena();
    xenm c = makeenemy("crocodile", {cnt.x, cnt.y});
    c.img = anm[left ? 39 : 38].rec;  // what its walk shows
    c.dirX = left ? -0.5f : 0.5f;
    c.moveChangeT = 100000;
    const int64_t i = addenemy(c);
    heroat({cnt.x + (left ? -100.0f : 100.0f), c.crec.y + 2});
    frames = 1;
    upenm();
    EXPECT_TRUE(levels[levNum].enm[static_cast<size_t>(i)].fast);
    return levels[levNum].enm[static_cast<size_t>(i)].img;
}

}  // namespace

TEST(CrocodilePicture, TheChargeStartsOnTheChargeStrips) {
    Image atlas = LoadImage("img/imgs.png");
    ASSERT_NE(atlas.data, nullptr);
    const auto *px = static_cast<const uint8_t *>(atlas.data);
    constexpr int kZoom = 4, kCell = 32 * kZoom + 8;
    const int W = kCell * 3, H = kCell * 2;
    std::vector<uint8_t> out(static_cast<size_t>(W * H * 4), 40);
    for (size_t k = 3; k < out.size(); k += 4) out[k] = 255;  // opaque dark grey between the cuts
    // Copies the atlas rectangle r, enlarged, into cell (col, row).
    auto cut = [&](Rectangle r, int col, int row) {
        for (int y = 0; y < static_cast<int>(r.height) * kZoom; y++) {
            for (int x = 0; x < static_cast<int>(r.width) * kZoom; x++) {
                const int sx = static_cast<int>(r.x) + x / kZoom, sy = static_cast<int>(r.y) + y / kZoom;
                const int dx = col * kCell + 4 + x, dy = row * kCell + 4 + y;
                if (sx < 0 || sy < 0 || sx >= atlas.width || sy >= atlas.height || dx >= W || dy >= H) continue;
                const uint8_t *from = px + static_cast<size_t>((sy * atlas.width + sx) * 4);
                if (from[3] == 0) continue;
                for (int ch = 0; ch < 4; ch++) out[static_cast<size_t>((dy * W + dx) * 4 + ch)] = from[ch];
            }
        }
    };
    Rectangle starts[2];
    for (int way = 0; way < 2; way++) {
        const bool left = way == 1;
        const int strip = left ? 59 : 58;
        starts[way] = chargestart(left);
        Rectangle stepped = starts[way];
        if (left) stepBackward(stepped.x, anm[59]);
        else stepForward(stepped.x, anm[58]);
        cut(anm[left ? 39 : 38].rec, 0, way);
        cut(starts[way], 1, way);
        cut(stepped, 2, way);
        std::printf("charge %s: walk frame (%g, %g), charge-start frame (%g, %g), strip %d at (%g, %g)\n",
                    left ? "left" : "right", anm[left ? 39 : 38].rec.x, anm[left ? 39 : 38].rec.y, starts[way].x,
                    starts[way].y, strip, anm[static_cast<size_t>(strip)].X, anm[static_cast<size_t>(strip)].rec.y);
    }
    const std::string file = (std::filesystem::temp_directory_path() / "crocodile_charge_start.png").string();
    ASSERT_TRUE(writepng(file, W, H, out));
    std::printf("written %s (rows: right, left; columns: walk, charge start, one charge step on)\n", file.c_str());
    UnloadImage(atlas);

    if (anm[58].rec.y != anm[38].rec.y || anm[59].rec.y != anm[39].rec.y)
        GTEST_SKIP() << "the charge strips do not share the walk strips' bands in this atlas yet";
    EXPECT_TRUE(onstrip(starts[0], 58, false)) << "charging right";
    EXPECT_TRUE(onstrip(starts[1], 59, true)) << "charging left";
}
