/*
 * Reduces a canvas to at most 256 colours and writes it as an 8-bit palette PNG, building every
 * chunk by hand and using zlib only for the deflate stream and the CRCs. limitColours changes the
 * canvas pixels in place. writeIndexedPng builds its palette from the pixels exactly as they are
 * and returns false past 256 colours; it never reduces colours itself.
 */
#include "palette_png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Red goes in the high byte, alpha in the low byte, giving one integer key per colour for the maps
// below; (1, 2, 3, 4) packs to 0x01020304.
uint32_t packed(rgba c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

bool isGrey(rgba c) { return c.r == c.g && c.g == c.b; }

// Weighted squared RGBA distance: alpha weighs most, then green, red and blue. For example, (10,
// 0, 0, 255) against (0, 0, 0, 255) gives 3 * 10 * 10 = 300.
long distance(rgba a, rgba b) {
    long dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db + 6 * da * da;
}

// Big-endian, the byte order PNG uses for every integer.
void put32(std::vector<uint8_t> &out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(uint8_t(v >> s));
}

// Writes length, type, data and then a CRC. The CRC covers only the type and data bytes, which is
// why start is taken after the length is written.
void chunk(std::vector<uint8_t> &out, const char *type, const std::vector<uint8_t> &data) {
    put32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

}  // namespace

long limitColours(Canvas &c) {
    std::map<uint32_t, long> uses;
    for (rgba &p : c.px) {
        // Any pixel with alpha 0 is zeroed before counting, so clear pixels whose colour bits
        // differ count as one colour.
        if (p.a == 0) p = rgba{};
        ++uses[packed(p)];
    }
    // With 256 colours or fewer, nothing changes and 0 is returned.
    if (uses.size() <= 256) return 0;
    std::vector<std::pair<long, uint32_t>> order;
    for (auto &u : uses) order.push_back({u.second, u.first});
    // Most used first; ties by colour value, so the result never depends on
    // anything but the pixels.
    std::sort(order.begin(), order.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<rgba> kept;
    for (size_t i = 0; i < 256; ++i) {
        uint32_t v = order[i].second;
        kept.push_back(RGB(v >> 24, (v >> 16) & 255, (v >> 8) & 255, v & 255));
    }
    std::map<uint32_t, rgba> to;
    for (size_t i = 256; i < order.size(); ++i) {
        uint32_t v = order[i].second;
        rgba from = RGB(v >> 24, (v >> 16) & 255, (v >> 8) & 255, v & 255);
        long best = -1;
        rgba pick = kept[0];
        // A grey source only looks at grey kept colours in pass 0. The second pass runs only while
        // best is still -1, which happens only when no kept colour is grey. It then takes the
        // nearest colour of any kind.
        for (int pass = 0; pass < 2 && best < 0; ++pass)
            for (rgba k : kept) {
                if (pass == 0 && isGrey(from) && !isGrey(k)) continue;
                long d = distance(from, k);
                if (best < 0 || d < best) best = d, pick = k;
            }
        to[v] = pick;
    }
    // Counts pixels that were repainted, not colours that were merged.
    long changed = 0;
    for (rgba &p : c.px) {
        auto it = to.find(packed(p));
        if (it != to.end()) p = it->second, ++changed;
    }
    return changed;
}

bool writeIndexedPng(const Canvas &c, const std::string &path) {
    // Palette in order of first appearance, clear first (most of the atlas).
    std::map<uint32_t, uint8_t> index;
    // Palette entry 0 is the clear colour, and key 0 is clear packed; every later colour gets the
    // next index in the order it is first met.
    std::vector<rgba> colours{rgba{}};
    index[0] = 0;
    std::vector<uint8_t> raw;
    raw.reserve(size_t(c.h) * (c.w + 1));
    for (int y = 0; y < c.h; ++y) {
        raw.push_back(0);  // no filter: an index row has nothing to predict
        for (int x = 0; x < c.w; ++x) {
            rgba p = c.px[size_t(y) * c.w + x];
            if (p.a == 0) p = rgba{};
            auto it = index.find(packed(p));
            if (it == index.end()) {
                // A colour that would be the 257th ends the write with false before any file is
                // opened.
                if (colours.size() == 256) return false;
                it = index.emplace(packed(p), uint8_t(colours.size())).first;
                colours.push_back(p);
            }
            raw.push_back(it->second);
        }
    }
    uLongf zsize = compressBound(uLong(raw.size()));
    std::vector<uint8_t> z(zsize);
    // Level 9 is zlib's strongest compression; if it fails, nothing is written.
    if (compress2(z.data(), &zsize, raw.data(), uLong(raw.size()), 9) != Z_OK) return false;
    z.resize(zsize);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, uint32_t(c.w));
    put32(ihdr, uint32_t(c.h));
    // The five bytes are bit depth 8, colour type 3 (palette), then compression, filter method and
    // interlace, all 0.
    ihdr.insert(ihdr.end(), {8, 3, 0, 0, 0});  // 8-bit indexed, no interlace
    chunk(out, "IHDR", ihdr);
    std::vector<uint8_t> plte, trns;
    for (rgba p : colours) {
        plte.insert(plte.end(), {p.r, p.g, p.b});
        trns.push_back(p.a);
    }
    chunk(out, "PLTE", plte);
    // tRNS holds one alpha per palette entry, in palette order, so entry 0 is fully transparent.
    chunk(out, "tRNS", trns);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // The result is true only if the full buffer was written and the close succeeded; a short
    // write still closes the file.
    return std::fclose(f) == 0 && ok;
}
