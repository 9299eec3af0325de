// The real backend's own PNG decoder (its fast path for 8-bit palette, RGB
// and RGBA pictures) against stb_image, which it falls back to. Small made
// pictures of every kind the fast path takes are mutated, most with their
// checksums mended so that the mutants reach the decoder. Whenever the fast
// path says it decoded, every pixel must be stb_image's; when it declines it
// keeps nothing. The sanitizer build watches its reads and writes. A broken
// rule aborts with the input kept. The suite runs a short loop; the fuzz_png
// program runs a long one.
#pragma once

#include <stb_image.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "fuzz_asset.h"
#include "sdl/sdl_internal.h"

namespace fuzzpng {

using fuzzasset::xbytes;
using fuzzasset::xseed;

struct xpngcount {
    int64_t inputs = 0;
    int64_t checked = 0;  // passed the whole-file check
    int64_t fast = 0;     // decoded by the fast path
    int64_t stb = 0;      // decoded by stb_image
    int64_t fellback = 0; // declined by the fast path, decoded by stb_image
};

// A picture the fast path takes: 8 bits, not interlaced, palette (`colours`
// listed, `alphas` of them given an alpha), RGB or RGBA; each row under the
// filter `filter` names (0-4), or a random one for 5. Its data is split into
// `parts` chunks, packed at zlib's `level`; `note` adds an ancillary chunk.
struct xpngmake {
    uint32_t w = 1, h = 1;
    int colour = 6;
    int colours = 256, alphas = 0;
    int filter = 5;
    int parts = 1;
    int level = 6;
    bool note = false;
};

inline xbytes makefastpng(std::mt19937_64 &gen, const xpngmake &m) {
    const size_t bpp = m.colour == 3 ? 1 : m.colour == 2 ? 3 : 4;
    xbytes raw;
    for (uint32_t y = 0; y < m.h; y++) {
        const uint64_t f = m.filter == 5 ? gen() % 5 : static_cast<uint64_t>(m.filter);
        raw.push_back(static_cast<unsigned char>(f));
        for (size_t k = 0; k < m.w * bpp; k++) {
            const uint64_t v = gen();
            raw.push_back(static_cast<unsigned char>(v));
        }
    }
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    xbytes z(packed);
    compress2(z.data(), &packed, raw.data(), static_cast<uLong>(raw.size()), m.level);
    z.resize(packed);
    xbytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    xbytes ihdr;
    fuzzasset::put32be(ihdr, m.w);
    fuzzasset::put32be(ihdr, m.h);
    for (int v : {8, m.colour, 0, 0, 0}) ihdr.push_back(static_cast<unsigned char>(v));
    fuzzasset::pngchunk(png, "IHDR", ihdr);
    if (m.note) fuzzasset::pngchunk(png, "tEXt", {'a', 0, 'b'});
    if (m.colour == 3) {
        xbytes plte;
        for (int k = 0; k < 3 * m.colours; k++) {
            const uint64_t v = gen();
            plte.push_back(static_cast<unsigned char>(v));
        }
        fuzzasset::pngchunk(png, "PLTE", plte);
        if (m.alphas > 0) {
            xbytes trns;
            for (int k = 0; k < m.alphas; k++) {
                const uint64_t v = gen();
                trns.push_back(static_cast<unsigned char>(v));
            }
            fuzzasset::pngchunk(png, "tRNS", trns);
        }
    }
    const size_t parts = static_cast<size_t>(m.parts);
    for (size_t p = 0; p < parts; p++) {
        const size_t from = z.size() * p / parts, to = z.size() * (p + 1) / parts;
        fuzzasset::pngchunk(png, "IDAT", xbytes(z.begin() + static_cast<long>(from), z.begin() + static_cast<long>(to)));
    }
    fuzzasset::pngchunk(png, "IEND", {});
    return png;
}

// The seeds: every kind at widths of 1 px, odd and even, each filter alone
// and mixed, stored and packed data, one and several data chunks.
inline std::vector<xseed> makeseeds(std::mt19937_64 &gen) {
    std::vector<xseed> seeds;
    const uint32_t widths[] = {1, 2, 3, 5, 7, 8, 13, 33};
    int n = 0;
    for (int colour : {3, 2, 6})
        for (uint32_t w : widths)
            for (int filter = 0; filter <= 5; filter++) {
                xpngmake m;
                m.w = w;
                m.h = 1 + static_cast<uint32_t>(gen() % 9);
                m.colour = colour;
                m.filter = filter;
                m.parts = 1 + n % 3;
                m.level = n % 4 == 0 ? 0 : 9;
                m.note = n % 5 == 0;
                if (colour == 3) {
                    // Full and short palettes, with no, some or every alpha.
                    m.colours = n % 2 == 0 ? 256 : 1 + static_cast<int>(gen() % 40);
                    const int share = n % 3;
                    m.alphas = share == 0 ? 0 : share == 1 ? 1 + static_cast<int>(gen() % m.colours) : m.colours;
                }
                seeds.push_back({".png", makefastpng(gen, m)});
                n++;
            }
    return seeds;
}

// The chunks of a PNG as [start, end) spans, signature left out; stops at
// the first that does not fit.
inline std::vector<std::pair<size_t, size_t>> chunksof(const xbytes &b) {
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t at = 8; at + 12 <= b.size();) {
        const uint32_t len = static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
        if (len > b.size() - at - 12) break;
        spans.push_back({at, at + 12 + len});
        at += 12 + len;
    }
    return spans;
}

// Whole chunks moved, doubled or dropped: the orders a byte edit seldom makes.
inline void shufflechunks(std::mt19937_64 &gen, xbytes &b, const std::vector<xseed> &seeds) {
    const auto spans = chunksof(b);
    if (spans.empty()) return;
    std::vector<xbytes> chunks;
    for (const auto &[from, to] : spans) chunks.emplace_back(b.begin() + static_cast<long>(from), b.begin() + static_cast<long>(to));
    const uint64_t op = gen() % 4;
    const size_t i = static_cast<size_t>(gen() % chunks.size());
    const size_t j = static_cast<size_t>(gen() % (chunks.size() + 1));
    if (op == 0 && chunks.size() > 1) {
        xbytes c = chunks[i];
        chunks.erase(chunks.begin() + static_cast<long>(i));
        chunks.insert(chunks.begin() + static_cast<long>(std::min(j, chunks.size())), std::move(c));
    } else if (op == 1) {
        const xbytes c = chunks[i];
        chunks.insert(chunks.begin() + static_cast<long>(j), c);
    } else if (op == 2 && chunks.size() > 1) {
        chunks.erase(chunks.begin() + static_cast<long>(i));
    } else {
        // A chunk of another seed: a second header, or another palette.
        const xbytes &other = seeds[static_cast<size_t>(gen() % seeds.size())].bytes;
        const auto theirs = chunksof(other);
        if (theirs.empty()) return;
        const auto &[from, to] = theirs[static_cast<size_t>(gen() % theirs.size())];
        chunks.insert(chunks.begin() + static_cast<long>(j),
                      xbytes(other.begin() + static_cast<long>(from), other.begin() + static_cast<long>(to)));
    }
    b.resize(8);
    for (const xbytes &c : chunks) b.insert(b.end(), c.begin(), c.end());
}

// How many colours the last palette before the end lists: stb_image leaves
// the entries past them unset, so pixels that use them are not compared.
inline int listedcolours(const xbytes &b) {
    int listed = 0;
    for (const auto &[from, to] : chunksof(b)) {
        if (std::memcmp(&b[from + 4], "IEND", 4) == 0) break;
        if (std::memcmp(&b[from + 4], "PLTE", 4) == 0) listed = static_cast<int>((to - from - 12) / 3);
    }
    return listed;
}

// What is wrong with the fast path's verdict on `b`, or "" when nothing is.
// `fast` and `stb` say which decoders took it.
inline std::string disagreement(const xbytes &b, bool &fast, bool &stb) {
    rlsdl::xpixels px;
    fast = rlsdl::decodeFastPicture(b, px);
    int w = 0, h = 0, comp = 0;
    unsigned char *ref = b.size() < (1u << 30) ? stbi_load_from_memory(b.data(), static_cast<int>(b.size()), &w, &h, &comp, 4)
                                               : nullptr;
    stb = ref != nullptr;
    std::string wrong;
    if (!fast) {
        if (px.data) wrong = "the fast path declined but kept pixels";
    } else if (!ref) {
        wrong = "the fast path decoded a picture stb_image refuses";
    } else if (px.w != w || px.h != h || !px.data || px.fromStb) {
        wrong = "the fast path's size is not stb_image's";
    } else {
        const int listed = listedcolours(b);
        for (int y = 0; y < h && wrong.empty(); y++) {
            const unsigned char *row = px.data + static_cast<size_t>(y) * px.pitch + px.offset;
            const unsigned char *want = ref + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
            for (int x = 0; x < w && wrong.empty(); x++) {
                unsigned char got[4];
                if (px.indexed) {
                    if (row[x] >= listed) continue;
                    std::memcpy(got, &px.palette[row[x]], 4);
                } else {
                    std::memcpy(got, row + 4 * x, 4);
                }
                if (std::memcmp(got, want + 4 * x, 4) != 0)
                    wrong = "the fast path's pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is not stb_image's";
            }
        }
    }
    if (fast) rlsdl::freePixels(px);
    stbi_image_free(ref);
    return wrong;
}

// One input; aborts on a disagreement, the input kept as `keep`.
inline void checkpng(const xbytes &b, const std::string &keep, xpngcount &count) {
    count.inputs++;
    if (rlx::damageOf("in.png", b.data(), b.size()).empty()) count.checked++;
    bool fast = false, stb = false;
    const std::string wrong = disagreement(b, fast, stb);
    if (!wrong.empty()) {
        std::FILE *f = std::fopen(keep.c_str(), "wb");
        if (f) {
            std::fwrite(b.data(), 1, b.size(), f);
            std::fclose(f);
        }
        fuzzasset::finding(wrong.c_str(), keep);
    }
    count.fast += fast;
    count.stb += stb;
    count.fellback += !fast && stb;
}

// n seeded inputs; a finding is kept as `keep` before the abort.
inline xpngcount runpngmutations(uint64_t seed, int64_t n, const std::string &keep) {
    std::mt19937_64 gen(seed);
    const std::vector<xseed> seeds = makeseeds(gen);
    std::vector<xseed> pool = seeds;
    xpngcount count;
    for (int64_t k = 0; k < n; k++) {
        xseed in = pool[static_cast<size_t>(gen() % pool.size())];
        if (gen() % 4 == 0)
            shufflechunks(gen, in.bytes, seeds);
        else
            fuzzasset::mutate(gen, in.bytes, seeds);
        if (gen() % 8 != 0) fuzzasset::mendchecksums(in.bytes, ".png");
        checkpng(in.bytes, keep, count);
        // Keep some mutants the fast path still takes: later edits go deeper.
        if (in.bytes.size() < (64u << 10) && gen() % 16 == 0) {
            rlsdl::xpixels px;
            if (rlsdl::decodeFastPicture(in.bytes, px)) {
                rlsdl::freePixels(px);
                pool.push_back(std::move(in));
            }
        }
        if (pool.size() > seeds.size() + 256)
            pool.erase(pool.begin() + static_cast<long>(seeds.size()), pool.begin() + static_cast<long>(seeds.size()) + 128);
    }
    return count;
}

}  // namespace fuzzpng
