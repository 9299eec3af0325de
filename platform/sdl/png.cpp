// PNG decoding for the texture loaders. The common kinds (8 bits a channel,
// not interlaced: palette, RGB, RGBA) are inflated and unfiltered here into
// buffers the kernel may back with huge pages: faulting in tens of megabytes a
// small page at a time took longer than the decoding itself. Anything else,
// or anything that does not read cleanly, goes to stb_image, which also says
// what is wrong with it.
#include <stb_image.h>
#include <sys/mman.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "sdl_internal.h"

namespace rlsdl {

namespace {

constexpr size_t kHugePage = size_t{2} << 20;

// Room for n bytes; large buffers on huge-page boundaries, with the kernel
// asked to back them with huge pages. Freed with free() either way.
unsigned char *allocPixels(size_t n) {
    if (n < 2 * kHugePage) return static_cast<unsigned char *>(std::malloc(n ? n : 1));
    const size_t cap = (n + kHugePage - 1) / kHugePage * kHugePage;
    void *p = std::aligned_alloc(kHugePage, cap);
    if (p) madvise(p, cap, MADV_HUGEPAGE);
    return static_cast<unsigned char *>(p);
}

uint32_t be32(const unsigned char *p) {
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | p[2] << 8 | p[3];
}

std::vector<unsigned char> readWhole(const char *path) {
    std::vector<unsigned char> bytes;
    SDL_RWops *rw = SDL_RWFromFile(path, "rb");
    if (!rw) return bytes;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0 && size < (Sint64{1} << 31)) {
        bytes.resize(static_cast<size_t>(size));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(rw);
    return bytes;
}

int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes a row's filter in place; `prev` is the row above, already undone
// (null for the first). False for a filter PNG does not have.
bool unfilter(unsigned char *row, const unsigned char *prev, size_t n, int filter, size_t bpp) {
    switch (filter) {
    case 0: return true;
    case 1:
        for (size_t i = bpp; i < n; i++) row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
        return true;
    case 2:
        if (prev)
            for (size_t i = 0; i < n; i++) row[i] = static_cast<unsigned char>(row[i] + prev[i]);
        return true;
    case 3:
        for (size_t i = 0; i < n; i++) {
            const int left = i >= bpp ? row[i - bpp] : 0, up = prev ? prev[i] : 0;
            row[i] = static_cast<unsigned char>(row[i] + ((left + up) >> 1));
        }
        return true;
    case 4:
        for (size_t i = 0; i < n; i++) {
            const int left = i >= bpp ? row[i - bpp] : 0, up = prev ? prev[i] : 0;
            const int upLeft = i >= bpp && prev ? prev[i - bpp] : 0;
            row[i] = static_cast<unsigned char>(row[i] + paeth(left, up, upLeft));
        }
        return true;
    default: return false;
    }
}

// The fast path; false (nothing kept) for whatever it does not take.
bool decodeCommon(const std::vector<unsigned char> &file, xpixels &out) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 33 || std::memcmp(file.data(), signature, 8) != 0) return false;
    uint32_t w = 0, h = 0;
    int type = -1;
    unsigned char palette[256][4];  // RGBA, as the texture takes it
    for (auto &c : palette) c[0] = c[1] = c[2] = 0, c[3] = 255;  // opaque black, as if listed so
    uint32_t listed = 0;  // colours in the palette
    std::vector<unsigned char> idat;
    bool ended = false;
    for (size_t at = 8; !ended;) {
        if (at + 12 > file.size()) return false;
        const uint32_t len = be32(&file[at]);
        if (len > file.size() - at - 12) return false;
        const unsigned char *tag = &file[at + 4], *data = &file[at + 8];
        // The header first and once: a second one would change the size
        // under data already read for the first.
        if ((std::memcmp(tag, "IHDR", 4) == 0) != (at == 8)) return false;
        if (std::memcmp(tag, "IHDR", 4) == 0) {
            if (len != 13) return false;
            w = be32(data);
            h = be32(data + 4);
            // 8 bits, deflate, adaptive filters, not interlaced.
            if (data[8] != 8 || data[10] != 0 || data[11] != 0 || data[12] != 0) return false;
            type = data[9];
        } else if (std::memcmp(tag, "PLTE", 4) == 0) {
            if (len % 3 != 0 || len > 768 || listed > 0) return false;
            listed = len / 3;
            for (uint32_t i = 0; i < listed; i++) std::memcpy(palette[i], data + 3 * i, 3);
        } else if (std::memcmp(tag, "tRNS", 4) == 0) {
            // Alphas for the listed colours, before the data; a colour key on
            // RGB is stb_image's business.
            if (type != 3 || listed == 0 || len > listed || !idat.empty()) return false;
            for (uint32_t i = 0; i < len; i++) palette[i][3] = data[i];
        } else if (std::memcmp(tag, "IDAT", 4) == 0) {
            if (type == 3 && listed == 0) return false;  // indices into no palette
            idat.insert(idat.end(), data, data + len);
        } else if (std::memcmp(tag, "IEND", 4) == 0) {
            ended = true;
        } else if ((tag[0] & 0x20) == 0) {
            return false;  // a chunk we do not know that a reader must not skip
        }
        at += 12 + static_cast<size_t>(len);
    }
    const size_t bpp = type == 3 ? 1 : type == 2 ? 3 : type == 6 ? 4 : 0;
    if (bpp == 0 || w == 0 || h == 0 || w > 16384 || h > 16384 || idat.empty()) return false;
    const size_t stride = w * bpp, rawBytes = h * (stride + 1);
    unsigned char *raw = allocPixels(rawBytes);
    // A palette picture is kept as its indices: the uploader looks them up.
    unsigned char *rgba = type == 3 ? nullptr : allocPixels(static_cast<size_t>(w) * h * 4);
    bool ok = raw && (type == 3 || rgba) &&
              stbi_zlib_decode_buffer(reinterpret_cast<char *>(raw), static_cast<int>(rawBytes),
                                      reinterpret_cast<const char *>(idat.data()), static_cast<int>(idat.size())) ==
                  static_cast<int>(rawBytes);
    for (uint32_t y = 0; ok && y < h; y++) {
        // A filter byte, then the row, undone in place against the one above.
        unsigned char *row = raw + y * (stride + 1) + 1;
        const unsigned char *prev = y > 0 ? row - (stride + 1) : nullptr;
        ok = unfilter(row, prev, stride, row[-1], bpp);
        unsigned char *o = rgba ? rgba + static_cast<size_t>(y) * w * 4 : nullptr;
        if (type == 6) {
            std::memcpy(o, row, stride);
        } else if (type == 2) {
            for (uint32_t x = 0; x < w; x++) {
                o[4 * x] = row[3 * x];
                o[4 * x + 1] = row[3 * x + 1];
                o[4 * x + 2] = row[3 * x + 2];
                o[4 * x + 3] = 255;
            }
        }
    }
    if (!ok) {
        std::free(raw);
        std::free(rgba);
        return false;
    }
    out = xpixels{};
    out.w = static_cast<int>(w);
    out.h = static_cast<int>(h);
    if (type == 3) {
        out.data = raw;
        out.pitch = stride + 1;
        out.offset = 1;
        out.indexed = true;
        std::memcpy(out.palette, palette, sizeof palette);
    } else {
        std::free(raw);
        out.data = rgba;
        out.pitch = static_cast<size_t>(w) * 4;
    }
    return true;
}

}  // namespace

bool decodeFastPicture(const std::vector<unsigned char> &file, xpixels &out) { return decodeCommon(file, out); }

xpixels decodePicture(const char *fileName, std::string &why) {
    why = rlx::damage(fileName);
    if (!why.empty()) return {};
    xpixels px;
    if (decodeCommon(readWhole(fileName), px)) return px;
    int comp = 0;
    px.data = stbi_load(fileName, &px.w, &px.h, &comp, 4);
    px.pitch = static_cast<size_t>(px.w) * 4;
    px.fromStb = true;
    if (!px.data) {
        why = std::string("cannot decode it (") + (stbi_failure_reason() ? stbi_failure_reason() : "?") + ")";
        return {};
    }
    return px;
}

void freePixels(xpixels &px) {
    if (px.fromStb)
        stbi_image_free(px.data);
    else
        std::free(px.data);
    px = xpixels{};
}

}  // namespace rlsdl
