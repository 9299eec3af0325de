// The asset readers under hostile bytes. Small real files (the smallest game
// picture and sound, a made WAV, the small bloom shader, and made PNGs of
// every colour type, depth and interlace) are mutated; a share of the mutants
// get their checksums mended, so that they pass the whole-file check and
// reach the decoders. Each input goes through the bytes check, the same check
// on a file (they must agree) and the headless loaders with their decoders;
// a broken rule aborts, so every fuzzer sees it. The suite runs a short loop;
// the fuzz_assets program runs a long one under the sanitizer build.
#pragma once

#include <fcntl.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "raylib.h"
#include "rl_internal.h"
#include "rl_test.h"

namespace fuzzasset {

using xbytes = std::vector<unsigned char>;

struct xseed {
    std::string ext;  // ".png", ".ogg", ".wav" or ".fs"
    xbytes bytes;
};

// What a run went through, for the closing figures.
struct xfuzzcount {
    int64_t inputs = 0;
    int64_t refused = 0;   // refused by the whole-file check
    int64_t decoded = 0;   // passed it and decoded (pictures and sounds)
    int64_t undecoded = 0; // passed it, then refused by the decoder
    int64_t pictures = 0;  // of the decoded: pictures (the rest are sounds)
};

[[noreturn]] inline void finding(const char *what, const std::string &file) {
    const std::string line = "FINDING: " + std::string(what) + " (input kept as " + file + ")\n";
    [[maybe_unused]] const ssize_t n = ::write(2, line.data(), line.size());
    std::abort();
}

inline xbytes readbytes(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void put32be(xbytes &b, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<unsigned char>(v >> s));
}
inline void put32le(xbytes &b, uint32_t v) {
    for (int s = 0; s <= 24; s += 8) b.push_back(static_cast<unsigned char>(v >> s));
}

inline void pngchunk(xbytes &png, const char *type, const xbytes &data) {
    put32be(png, static_cast<uint32_t>(data.size()));
    const size_t at = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), data.begin(), data.end());
    put32be(png, static_cast<uint32_t>(crc32(0, &png[at], static_cast<uInt>(png.size() - at))));
}

// A small PNG of any colour type, depth and interlace, its rows of random
// bytes under random filters: the decoder's paths that the game's own
// pictures never take.
inline xbytes makepng(std::mt19937_64 &gen, uint32_t w, uint32_t h, int depth, int colour, bool interlace) {
    static const int channels[7] = {1, 0, 3, 1, 2, 0, 4};
    xbytes raw;
    const int passes = interlace ? 7 : 1;
    static const int x0[7] = {0, 4, 0, 2, 0, 1, 0}, y0[7] = {0, 0, 4, 0, 2, 0, 1};
    static const int dx[7] = {8, 8, 4, 4, 2, 2, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
    for (int p = 0; p < passes; p++) {
        const uint32_t pw = interlace ? (w + dx[p] - 1 - x0[p]) / dx[p] : w;
        const uint32_t ph = interlace ? (h + dy[p] - 1 - y0[p]) / dy[p] : h;
        if (pw == 0 || ph == 0) continue;
        const size_t rowbytes = (static_cast<size_t>(pw) * channels[colour] * depth + 7) / 8;
        for (uint32_t y = 0; y < ph; y++) {
            const uint64_t filter = gen() % 5;
            raw.push_back(static_cast<unsigned char>(filter));
            for (size_t k = 0; k < rowbytes; k++) {
                const uint64_t v = gen();
                raw.push_back(static_cast<unsigned char>(v));
            }
        }
    }
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    xbytes z(packed);
    compress(z.data(), &packed, raw.data(), static_cast<uLong>(raw.size()));
    z.resize(packed);
    xbytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    xbytes ihdr;
    put32be(ihdr, w);
    put32be(ihdr, h);
    ihdr.push_back(static_cast<unsigned char>(depth));
    ihdr.push_back(static_cast<unsigned char>(colour));
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(interlace ? 1 : 0);
    pngchunk(png, "IHDR", ihdr);
    if (colour == 3) {
        xbytes plte;
        for (int k = 0; k < 3 * (1 << std::min(depth, 8)); k++) {
            const uint64_t v = gen();
            plte.push_back(static_cast<unsigned char>(v));
        }
        pngchunk(png, "PLTE", plte);
        pngchunk(png, "tRNS", xbytes(3, 0x80));
    }
    // Split in two to give the decoder more than one data chunk.
    const size_t half = z.size() / 2;
    pngchunk(png, "IDAT", xbytes(z.begin(), z.begin() + static_cast<long>(half)));
    pngchunk(png, "IDAT", xbytes(z.begin() + static_cast<long>(half), z.end()));
    pngchunk(png, "IEND", {});
    return png;
}

inline xbytes makewav() {
    xbytes w = {'R', 'I', 'F', 'F'};
    const uint32_t samples = 200;
    put32le(w, 36 + samples * 2);
    for (char c : std::string("WAVEfmt ")) w.push_back(static_cast<unsigned char>(c));
    put32le(w, 16);
    for (unsigned char c : {1, 0, 1, 0}) w.push_back(c);  // PCM, mono
    put32le(w, 22050);
    put32le(w, 44100);
    for (unsigned char c : {2, 0, 16, 0}) w.push_back(c);
    for (char c : std::string("data")) w.push_back(static_cast<unsigned char>(c));
    put32le(w, samples * 2);
    for (uint32_t k = 0; k < samples; k++) {
        w.push_back(static_cast<unsigned char>(k * 37));
        w.push_back(static_cast<unsigned char>(k % 7));
    }
    return w;
}

// The smallest file of a kind in a game folder.
inline std::string smallestin(const char *folder, const char *ext) {
    std::string best;
    uintmax_t size = UINTMAX_MAX;
    for (const auto &e : std::filesystem::directory_iterator(folder)) {
        if (!e.is_regular_file() || e.path().extension() != ext) continue;
        if (e.file_size() < size) {
            size = e.file_size();
            best = e.path().string();
        }
    }
    return best;
}

// Run from the game folder: its smallest picture and sound are the seeds.
inline std::vector<xseed> makeseeds(std::mt19937_64 &gen) {
    std::vector<xseed> seeds;
    for (const char *folder : {"img/raylib_logo", "img/boss"})
        if (std::string f = smallestin(folder, ".png"); !f.empty()) seeds.push_back({".png", readbytes(f)});
    if (std::string f = smallestin("fx", ".ogg"); !f.empty()) seeds.push_back({".ogg", readbytes(f)});
    seeds.push_back({".fs", readbytes("shaders/bloom_sml.fs")});
    seeds.push_back({".wav", makewav()});
    struct xkind {
        int colour;
        std::vector<int> depths;
    };
    const xkind kinds[] = {{0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
    for (const xkind &k : kinds)
        for (int depth : k.depths)
            for (bool interlace : {false, true}) {
                const uint32_t w = 1 + static_cast<uint32_t>(gen() % 13), h = 1 + static_cast<uint32_t>(gen() % 11);
                seeds.push_back({".png", makepng(gen, w, h, depth, k.colour, interlace)});
            }
    for (const xseed &s : seeds)
        if (s.bytes.empty() || !rlx::damageOf("seed" + s.ext, s.bytes.data(), s.bytes.size()).empty())
            finding("a seed file is refused", "seed" + s.ext);
    return seeds;
}

// Every chunk or page still in place gets its checksum set right again.
inline void mendchecksums(xbytes &b, const std::string &ext) {
    if (ext == ".png") {
        size_t at = 8;
        while (at + 12 <= b.size()) {
            const uint32_t len = static_cast<uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
            if (len > b.size() - at - 12) return;
            const uint32_t c = static_cast<uint32_t>(crc32(0, &b[at + 4], 4 + len));
            for (int k = 0; k < 4; k++) b[at + 8 + len + k] = static_cast<unsigned char>(c >> (24 - 8 * k));
            at += 12 + len;
        }
    } else if (ext == ".ogg") {
        static const auto table = [] {
            std::vector<uint32_t> t(256);
            for (uint32_t n = 0; n < 256; n++) {
                uint32_t r = n << 24;
                for (int k = 0; k < 8; k++) r = r & 0x80000000u ? (r << 1) ^ 0x04C11DB7u : r << 1;
                t[n] = r;
            }
            return t;
        }();
        size_t at = 0;
        while (at + 27 <= b.size()) {
            const size_t segs = b[at + 26];
            if (at + 27 + segs > b.size()) return;
            size_t body = 0;
            for (size_t k = 0; k < segs; k++) body += b[at + 27 + k];
            const size_t page = 27 + segs + body;
            if (at + page > b.size()) return;
            for (int k = 22; k < 26; k++) b[at + k] = 0;
            uint32_t c = 0;
            for (size_t i = 0; i < page; i++) c = (c << 8) ^ table[((c >> 24) ^ b[at + i]) & 0xFF];
            for (int k = 0; k < 4; k++) b[at + 22 + k] = static_cast<unsigned char>(c >> (8 * k));
            at += page;
        }
    }
}

inline void mutate(std::mt19937_64 &gen, xbytes &b, const std::vector<xseed> &seeds) {
    // A quarter of the inputs get one small change: with their checksums
    // mended most still decode, and the decoders meet nearly right data.
    if (gen() % 4 == 0 && !b.empty()) {
        const size_t at = static_cast<size_t>(gen() % b.size());
        const uint64_t bit = gen() % 8;
        b[at] ^= static_cast<unsigned char>(1u << bit);
        return;
    }
    static const uint32_t big[] = {0, 1, 0x7F, 0x80, 0xFF, 0x7FFF, 0xFFFF, 16384, 16385, 0x7FFFFFFF, 0x80000000u,
                                   0xFFFFFFFFu};
    auto pick = [&](size_t m) { return m == 0 ? size_t{0} : static_cast<size_t>(gen() % m); };
    const int edits = 1 + static_cast<int>(gen() % 6);
    for (int e = 0; e < edits; e++) {
        const uint64_t op = gen() % 10;
        // Headers and their size fields sit near the start: aim there often.
        const size_t span = gen() % 2 == 0 ? std::min<size_t>(b.size(), 64) : b.size();
        const size_t at = pick(span);
        if (op == 0 && !b.empty()) {
            const uint64_t bit = gen() % 8;
            b[at] ^= static_cast<unsigned char>(1u << bit);
        } else if (op == 1 && !b.empty()) {
            const uint64_t v = gen();
            b[at] = static_cast<unsigned char>(v);
        } else if (op == 2 && b.size() >= 4) {
            const size_t p = std::min(at, b.size() - 4);
            const uint32_t v = big[pick(std::size(big))];
            const bool bigendian = gen() % 2 == 0;
            for (int k = 0; k < 4; k++)
                b[p + static_cast<size_t>(k)] = static_cast<unsigned char>(bigendian ? v >> (24 - 8 * k) : v >> (8 * k));
        } else if (op == 3) {
            const size_t n = 1 + pick(16);
            for (size_t k = 0; k < n; k++) {
                const uint64_t v = gen();
                b.insert(b.begin() + static_cast<long>(std::min(at, b.size())), static_cast<unsigned char>(v));
            }
        } else if (op == 4 && !b.empty()) {
            const size_t n = std::min(b.size() - at, 1 + pick(64));
            b.erase(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
        } else if (op == 5 && !b.empty()) {
            b.resize(pick(b.size()));
        } else if (op == 6 && !b.empty() && b.size() < (1u << 20)) {
            const size_t n = std::min(b.size() - at, 1 + pick(256));
            const xbytes part(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n));
            const size_t to = pick(b.size() + 1);
            b.insert(b.begin() + static_cast<long>(to), part.begin(), part.end());
        } else if (op == 7 && !b.empty()) {
            const xbytes &other = seeds[pick(seeds.size())].bytes;
            const size_t from = pick(other.size());
            const size_t n = std::min(other.size() - from, 1 + pick(128));
            for (size_t k = 0; k < n && at + k < b.size(); k++) b[at + k] = other[from + k];
        } else if (op == 8 && !b.empty()) {
            const size_t n = std::min(b.size() - at, 1 + pick(32));
            const uint64_t v = gen() % 3;
            std::fill(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at + n),
                      static_cast<unsigned char>(v == 0 ? 0 : v == 1 ? 0xFF : 0x41));
        } else {
            const uint64_t v = gen();
            b.push_back(static_cast<unsigned char>(v));
        }
    }
}

// One input through every reader; aborts on a broken rule. `file` is the
// scratch path to write it to, its ending giving the kind.
inline void checkasset(const xbytes &b, const std::string &file, xfuzzcount &count, bool decodesounds) {
    count.inputs++;
    const std::string why = rlx::damageOf(file, b.data(), b.size());
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) finding("cannot write the scratch file", file);
        size_t done = 0;
        while (done < b.size()) {
            const ssize_t n = ::write(fd, b.data() + done, b.size() - done);
            if (n <= 0) finding("cannot write the scratch file", file);
            done += static_cast<size_t>(n);
        }
        ::close(fd);
    }
    if (rlx::damage(file.c_str()) != why) finding("the file check and the bytes check disagree", file);
    if (!why.empty()) count.refused++;
    const std::string ext = std::filesystem::path(file).extension().string();
    bool decoded = false;
    if (ext == ".png") {
        Image img = LoadImage(file.c_str());
        if (img.data) {
            if (!why.empty()) finding("a refused picture was decoded", file);
            if (img.width < 1 || img.height < 1 || static_cast<uint32_t>(img.width) > rlx::kPictureSideMax ||
                static_cast<uint32_t>(img.height) > rlx::kPictureSideMax)
                finding("a decoded picture has a size past the limits", file);
            // Every pixel the size promises is there to be read.
            const auto *px = static_cast<const unsigned char *>(img.data);
            unsigned sum = 0;
            const size_t n = static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4;
            for (size_t k = 0; k < n; k += 61) sum += px[k];
            sum += px[n - 1];
            if (sum == 0xFFFFFFFFu) std::printf(" ");  // keeps the reads
            decoded = true;
        }
        UnloadImage(img);
        // The headless texture loader reads the header alone: it takes every
        // picture that decodes, and may take one whose data does not.
        Texture2D t = LoadTexture(file.c_str());
        if (decoded && !IsTextureReady(t)) finding("a picture that decodes is refused as a texture", file);
        if (IsTextureReady(t) && !why.empty()) finding("a refused picture was taken as a texture", file);
        if (decoded && (t.width != img.width || t.height != img.height))
            finding("the texture's size is not the picture's", file);
        UnloadTexture(t);
    } else if ((ext == ".ogg" || ext == ".wav") && !decodesounds && why.empty()) {
        // Left to the decoder, which only the long run watches.
    } else if (ext == ".ogg" || ext == ".wav") {
        Sound s = LoadSound(file.c_str());
        if (IsSoundReady(s) && !why.empty()) finding("a refused sound was loaded", file);
        decoded = IsSoundReady(s);
        UnloadSound(s);
        if (ext == ".ogg") {
            Music m = LoadMusicStream(file.c_str());
            if (IsMusicReady(m) && !why.empty()) finding("a refused track was loaded", file);
            UnloadMusicStream(m);
        }
        rltest::clearAudioLog();
    } else {
        Shader sh = LoadShader(nullptr, file.c_str());
        const bool own = !rltest::shaderFile(sh).empty();
        if (own != why.empty()) finding("a shader was taken or refused against the file check", file);
        UnloadShader(sh);
    }
    if (why.empty() && (ext == ".png" || decodesounds)) (decoded ? count.decoded : count.undecoded)++;
    if (decoded && ext == ".png") count.pictures++;
}

// n inputs from a seeded mutation loop, written to scratch files under `dir`
// (a memory-backed folder serves best). Load-failure lines go nowhere meanwhile.
// Sounds that pass the file check reach the Ogg decoder only with
// `decodesounds`: it is not ours, and leaks on some damaged headers (see
// fuzz_assets.cpp).
inline xfuzzcount runassetmutations(uint64_t seed, int64_t n, const std::string &dir, bool decodesounds) {
    std::mt19937_64 gen(seed);
    const std::vector<xseed> seeds = makeseeds(gen);
    std::filesystem::create_directories(dir);
    // The loaders' lines go to the C stream, a sanitizer's report to the
    // descriptor itself: only the stream is sent nowhere.
    std::fflush(stderr);
    FILE *const said = stderr;
    FILE *const nowhere = std::fopen("/dev/null", "w");
    if (nowhere) stderr = nowhere;
    xfuzzcount count;
    // One pool per kind, each drawn as often: the made pictures would
    // otherwise crowd out the one sound.
    const std::string kinds[] = {".png", ".ogg", ".wav", ".fs"};
    std::vector<std::vector<xseed>> pools(std::size(kinds));
    std::vector<size_t> fixed(std::size(kinds), 0);
    for (size_t k = 0; k < std::size(kinds); k++) {
        for (const xseed &sd : seeds)
            if (sd.ext == kinds[k]) pools[k].push_back(sd);
        fixed[k] = pools[k].size();
    }
    for (int64_t k = 0; k < n; k++) {
        std::vector<xseed> &pool = pools[static_cast<size_t>(gen() % std::size(kinds))];
        const size_t keep = fixed[static_cast<size_t>(&pool - pools.data())];
        xseed in = pool[static_cast<size_t>(gen() % pool.size())];
        mutate(gen, in.bytes, seeds);
        if (gen() % 4 != 0) mendchecksums(in.bytes, in.ext);
        checkasset(in.bytes, dir + "/in" + in.ext, count, decodesounds);
        // Keep some mutants that still pass: later edits go deeper from them.
        if (in.bytes.size() < (64u << 10) && gen() % 32 == 0 &&
            rlx::damageOf(in.ext, in.bytes.data(), in.bytes.size()).empty())
            pool.push_back(std::move(in));
        if (pool.size() > keep + 128) pool.erase(pool.begin() + static_cast<long>(keep), pool.begin() + static_cast<long>(keep) + 64);
    }
    stderr = said;
    if (nowhere) std::fclose(nowhere);
    return count;
}

}  // namespace fuzzasset
