// Assets that cannot be loaded whole are refused and named on stderr, whatever
// the log level: the game hides warnings, and a missing or damaged picture or
// sound must still show. Run from the game folder, whose own assets are cut
// up here.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <cstring>
#include <string>
#include <vector>

#include "atlas_layout.inc"
#include "bench/fuzz_asset.h"
#include "bench/fuzz_png.h"
#include "raylib.h"
#include "rl_internal.h"
#include "shell/app.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> readAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `from`'s first `keep` bytes (all of them when keep is negative) as `to`.
void writeCut(const std::string &from, const std::string &to, long keep) {
    std::vector<char> bytes = readAll(from);
    if (keep >= 0 && keep < static_cast<long>(bytes.size())) bytes.resize(static_cast<size_t>(keep));
    std::ofstream(to, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

long sizeOf(const std::string &path) { return static_cast<long>(fs::file_size(path)); }

// Where an Ogg file's last page starts: cut there, every page left is whole.
long lastPageAt(const std::string &path) {
    const std::vector<char> b = readAll(path);
    for (long p = static_cast<long>(b.size()) - 4; p > 0; p--)
        if (b[p] == 'O' && b[p + 1] == 'g' && b[p + 2] == 'g' && b[p + 3] == 'S') return p;
    return 0;
}

struct Loading : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pockleby_loading_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        SetTraceLogLevel(LOG_NONE);
        InitWindow(320, 200, "loading");
        InitAudioDevice();
    }
    void TearDown() override {
        CloseAudioDevice();
        CloseWindow();
        SetTraceLogLevel(LOG_INFO);
        fs::remove_all(dir);
    }
    std::string at(const char *name) const { return (dir / name).string(); }
};

// What `load` wrote to stderr, and whether it loaded.
std::string stderrOf(const std::function<void()> &load) {
    ::testing::internal::CaptureStderr();
    load();
    return ::testing::internal::GetCapturedStderr();
}

}  // namespace

TEST_F(Loading, MissingEmptyAndCutAssetsAreRefusedAndNamed) {
    const long png = sizeOf("img/end.png"), fx = sizeOf("fx/00.ogg"), track = sizeOf("music/title.ogg");
    struct Case {
        const char *name;
        const char *from;
        long keep;  // -1: the file is not made at all
    } cases[] = {
        {"gone.png", "img/end.png", -1},        {"empty.png", "img/end.png", 0},
        {"half.png", "img/end.png", png / 2},   {"nearly.png", "img/end.png", png - 1},
        {"gone.ogg", "fx/00.ogg", -1},          {"empty.ogg", "fx/00.ogg", 0},
        {"head.ogg", "fx/00.ogg", 40},          {"half.ogg", "fx/00.ogg", fx / 2},
        {"nearly.ogg", "fx/00.ogg", fx - 1},    {"track_half.ogg", "music/title.ogg", track / 2},
        {"track_end.ogg", "music/title.ogg", track - 300},
        {"pages.ogg", "music/title.ogg", lastPageAt("music/title.ogg")},
    };
    for (const Case &c : cases) {
        const std::string file = at(c.name);
        if (c.keep >= 0) writeCut(c.from, file, c.keep);
        const bool picture = fs::path(c.name).extension() == ".png";
        bool loaded = true;
        std::string said;
        if (picture) {
            said = stderrOf([&] {
                Texture2D t = LoadTexture(file.c_str());
                loaded = IsTextureReady(t);
                Image img = LoadImage(file.c_str());
                loaded = loaded || img.data != nullptr;
            });
        } else {
            said = stderrOf([&] {
                Sound s = LoadSound(file.c_str());
                Music m = LoadMusicStream(file.c_str());
                loaded = IsSoundReady(s) || IsMusicReady(m);
            });
        }
        EXPECT_FALSE(loaded) << c.name;
        EXPECT_NE(said.find(file), std::string::npos) << c.name << " not named in: " << said;
    }
    std::string said = stderrOf([&] { LoadShader(nullptr, at("gone.fs").c_str()); });
    EXPECT_NE(said.find(at("gone.fs")), std::string::npos) << said;
}

TEST_F(Loading, EveryGameAssetLoadsWithoutAWord) {
    int checked = 0;
    for (const char *folder : {"img", "img/raylib_logo", "img/boss", "fx", "music", "shaders"})
        for (const auto &entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string file = entry.path().string();
            EXPECT_EQ(rlx::damage(file.c_str()), "") << file;
            checked++;
        }
    EXPECT_GT(checked, 190);
    std::string said = stderrOf([] {
        Texture2D t = LoadTexture("img/imgs.png");
        EXPECT_TRUE(IsTextureReady(t));
        UnloadTexture(t);
        Sound s = LoadSound("fx/00.ogg");
        EXPECT_TRUE(IsSoundReady(s));
        UnloadSound(s);
        Music m = LoadMusicStream("music/title.ogg");
        EXPECT_TRUE(IsMusicReady(m));
        UnloadMusicStream(m);
    });
    EXPECT_EQ(said, "");
}

namespace {

using xbytes = std::vector<unsigned char>;

xbytes bytesOf(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string &path, const xbytes &b) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(b.data()),
                                                static_cast<std::streamsize>(b.size()));
}

// Byte `at` of a PNG's header (the width starts at 16, the height at 20) set
// to `v` big-endian, its checksum put right, so that only the value is wrong.
xbytes withHeaderField(xbytes png, size_t at, uint32_t v) {
    for (int k = 0; k < 4; k++) png[at + static_cast<size_t>(k)] = static_cast<unsigned char>(v >> (24 - 8 * k));
    const uint32_t c = static_cast<uint32_t>(crc32(0, &png[12], 17));
    for (int k = 0; k < 4; k++) png[29 + static_cast<size_t>(k)] = static_cast<unsigned char>(c >> (24 - 8 * k));
    return png;
}

// Every Ogg page's checksum put right after an edit.
xbytes withOggChecksums(xbytes b) {
    fuzzasset::mendchecksums(b, ".ogg");
    return b;
}

// Where the first data chunk's bytes begin in a PNG.
size_t firstData(const xbytes &png) {
    for (size_t at = 8; at + 8 < png.size();) {
        const uint32_t len = static_cast<uint32_t>(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0) return at + 8;
        at += 12 + len;
    }
    return 8;
}

// Where the second Ogg page starts.
size_t secondPage(const xbytes &ogg) {
    size_t body = 0;
    for (size_t k = 0; k < ogg[26]; k++) body += ogg[27 + k];
    return 27 + ogg[26] + body;
}

}  // namespace

// Every way a player's files can go wrong, for each kind the game reads: the
// loaders refuse the file, name it and say why, and never read past it.
TEST_F(Loading, HostileFilesAreRefusedAndNamed) {
    const xbytes png = bytesOf("img/end.png"), ogg = bytesOf("fx/00.ogg");
    const xbytes shaderText = bytesOf("shaders/bloom.fs");
    auto flip = [](xbytes b, size_t at) {
        b[at] ^= 0x10;
        return b;
    };
    auto cut = [](xbytes b, size_t keep) {
        b.resize(keep);
        return b;
    };
    auto plus = [](xbytes b, const std::string &tail) {
        b.insert(b.end(), tail.begin(), tail.end());
        return b;
    };
    xbytes noEnd = ogg;
    for (size_t at = secondPage(ogg); at + 27 < noEnd.size();) {
        size_t body = 0;
        for (size_t k = 0; k < noEnd[at + 26]; k++) body += noEnd[at + 27 + k];
        noEnd[at + 5] &= static_cast<unsigned char>(~0x04);
        at += 27 + noEnd[at + 26] + body;
    }
    // The comment header's vendor length and comment count, at the start of
    // the second page's first packet after "\3vorbis".
    const size_t comment = secondPage(ogg) + 27 + ogg[secondPage(ogg) + 26] + 7;
    auto setLe32 = [](xbytes b, size_t at, uint32_t v) {
        for (size_t k = 0; k < 4; k++) b[at + k] = static_cast<unsigned char>(v >> (8 * k));
        return b;
    };
    ASSERT_EQ(ogg[comment - 7], 3);
    const uint32_t vendor = ogg[comment] | ogg[comment + 1] << 8 | ogg[comment + 2] << 16;
    xbytes notVorbis = ogg;
    notVorbis[29] = 'X';  // "vorbis" in the first packet
    xbytes badData = png;
    for (size_t k = firstData(png); k < firstData(png) + 40; k++) badData[k] = 0xAB;
    fuzzasset::mendchecksums(badData, ".png");
    xbytes lengthHuge = png;
    for (size_t k = 33; k < 37; k++) lengthHuge[k] = 0xFF;  // the second chunk's length

    const std::string loop1 = at("loop_a.png"), loop2 = at("loop_b.png");
    fs::create_symlink(loop2, loop1);
    fs::create_symlink(loop1, loop2);
    fs::create_symlink(at("nowhere.png"), at("dangling.png"));
    fs::create_symlink("/dev/zero", at("zeros.png"));
    fs::create_symlink("/dev/zero", at("zeros.ogg"));
    fs::create_directory(at("folder.png"));
    fs::create_directory(at("folder.ogg"));
    fs::create_directory(at("folder.fs"));
    ASSERT_EQ(mkfifo(at("pipe.png").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(at("pipe.ogg").c_str(), 0600), 0);
    writeBytes(at("huge.png"), png);
    ASSERT_EQ(truncate(at("huge.png").c_str(), 300 << 20), 0);  // sparse: costs no space

    struct Case {
        const char *name;
        xbytes bytes;  // empty with `made` set: the test made it above
        const char *says;
        bool made = false;
        bool imageOnly = false;  // refused by LoadImage alone
    };
    const std::vector<Case> cases = {
        // pictures
        {"cut_signature.png", cut(png, 5), "cut short"},
        {"cut_header.png", cut(png, 20), "cut short"},
        {"flipped_signature.png", flip(png, 1), "not a PNG"},
        {"flipped_header.png", flip(png, 18), "checksum"},
        {"flipped_data.png", flip(png, png.size() / 2), "checksum"},
        {"wide_2_31.png", withHeaderField(png, 16, 0x7FFFFFFF), "size is out of range"},
        {"wide_16385.png", withHeaderField(png, 16, 16385), "size is out of range"},
        {"tall_4_billion.png", withHeaderField(png, 20, 0xFFFFFFFF), "size is out of range"},
        {"zero_wide.png", withHeaderField(png, 16, 0), "size is out of range"},
        {"square_16384.png", withHeaderField(withHeaderField(png, 16, 16384), 20, 16384), "size is out of range"},
        {"chunk_length_huge.png", lengthHuge, "damaged"},
        {"after_the_end.png", plus(png, "more"), "after its end"},
        {"sound_as.png", ogg, "not a PNG"},
        {"text_as.png", shaderText, "not a PNG"},
        // Only LoadImage decodes in the headless backend: the texture loader
        // reads the header alone (the real one decodes and refuses it too).
        {"checksums_right_data_wrong.png", badData, "cannot decode", false, true},
        {"loop_a.png", {}, "symbolic links", true},
        {"dangling.png", {}, "no such file", true},
        {"zeros.png", {}, "not a regular file", true},
        {"folder.png", {}, "folder", true},
        {"pipe.png", {}, "not a regular file", true},
        {"huge.png", {}, "too large", true},
        // sounds and tracks
        {"capture_only.ogg", cut(ogg, 4), "cut short"},
        {"flipped_capture.ogg", flip(ogg, 0), "not an Ogg"},
        {"flipped_body.ogg", flip(ogg, ogg.size() / 2), "checksum"},
        {"flipped_second_capture.ogg", flip(ogg, secondPage(ogg)), "damaged"},
        {"never_closed.ogg", withOggChecksums(noEnd), "cut short"},
        {"after_the_end.ogg", plus(ogg, "OggS more"), "cut short"},
        {"picture_as.ogg", png, "not an Ogg"},
        {"not_vorbis.ogg", withOggChecksums(notVorbis), "cannot decode"},
        {"vendor_2_31.ogg", withOggChecksums(setLe32(ogg, comment, 0x7FFFFFF0)), "comment lengths"},
        {"comments_4_billion.ogg", withOggChecksums(setLe32(ogg, comment + 4 + vendor, 0xFFFFFFF0)), "comment lengths"},
        // The decoder takes the next page's packet whatever stream it names.
        {"vendor_2_31_other_stream.ogg",
         withOggChecksums(setLe32(setLe32(ogg, comment, 0x7FFFFFF0), secondPage(ogg) + 14, 0x12345678)),
         "comment lengths"},
        {"zeros.ogg", {}, "not a regular file", true},
        {"folder.ogg", {}, "folder", true},
        {"pipe.ogg", {}, "not a regular file", true},
        {"riff_too_long.wav", plus({'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0x7F}, "WAVEfmt "), "cut short"},
        {"not_riff.wav", ogg, "not a WAV"},
        // shaders
        {"empty.fs", {}, "empty"},
        {"nul_bytes.fs", plus(shaderText, std::string("\0\0", 2)), "not a text file"},
        {"folder.fs", {}, "folder", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = at(c.name);
        if (!c.made) writeBytes(file, c.bytes);
        const std::string ext = fs::path(c.name).extension().string();
        bool loaded = false;
        const std::string said = stderrOf([&] {
            if (ext == ".png") {
                Texture2D t = LoadTexture(file.c_str());
                Image img = LoadImage(file.c_str());
                loaded = (IsTextureReady(t) && !c.imageOnly) || img.data != nullptr;
                UnloadTexture(t);
                UnloadImage(img);
            } else if (ext == ".fs") {
                Shader sh = LoadShader(nullptr, file.c_str());
                loaded = !rltest::shaderFile(sh).empty();
                UnloadShader(sh);
            } else {
                Sound s = LoadSound(file.c_str());
                Music m = LoadMusicStream(file.c_str());
                loaded = IsSoundReady(s) || IsMusicReady(m);
                UnloadSound(s);
                UnloadMusicStream(m);
            }
        });
        EXPECT_FALSE(loaded);
        EXPECT_NE(said.find(file), std::string::npos) << "not named in: " << said;
        EXPECT_NE(said.find(c.says), std::string::npos) << "no \"" << c.says << "\" in: " << said;
    }
}

// Root reads whatever its mode says; anyone else is told why not.
TEST_F(Loading, UnreadablePictureIsRefusedUnlessRootReadsIt) {
    const std::string file = at("locked.png");
    writeCut("img/end.png", file, -1);
    fs::permissions(file, fs::perms::none);
    Texture2D t{};
    const std::string said = stderrOf([&] { t = LoadTexture(file.c_str()); });
    if (geteuid() == 0) {
        EXPECT_TRUE(IsTextureReady(t)) << said;
    } else {
        EXPECT_FALSE(IsTextureReady(t));
        EXPECT_NE(said.find("Permission denied"), std::string::npos) << said;
    }
    UnloadTexture(t);
}

// The bytes check and the file check are one rule; the suite's short form of
// the fuzz_assets program (which aborts on a finding).
TEST_F(Loading, AssetReadersSurviveSeededMutations) {
    const fuzzasset::xfuzzcount c = fuzzasset::runassetmutations(5, 20000, (dir / "fuzz").string(), false);
    EXPECT_EQ(c.inputs, 20000);
    // The mutants reach every stage: refused, decoded, refused by a decoder.
    EXPECT_GT(c.refused, 5000);
    EXPECT_GT(c.decoded, 300);
    EXPECT_GT(c.undecoded, 200);
}

namespace {

struct xchunk {
    const char *type;
    xbytes data;
};

xbytes pngOf(const std::vector<xchunk> &chunks) {
    xbytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (const xchunk &c : chunks) fuzzasset::pngchunk(png, c.type, c.data);
    return png;
}

xbytes headerOf(uint32_t w, uint32_t h, int colour) {
    xbytes d;
    fuzzasset::put32be(d, w);
    fuzzasset::put32be(d, h);
    for (int v : {8, colour, 0, 0, 0}) d.push_back(static_cast<unsigned char>(v));
    return d;
}

// A 5x3 picture of indices 0-3, one row under each of three filters.
xbytes indexDataOf() {
    const xbytes raw = {0, 0, 1, 2, 3, 0, 1, 1, 1, 1, 1, 1, 2, 3, 0, 1, 2, 3};
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    xbytes z(packed);
    compress(z.data(), &packed, raw.data(), static_cast<uLong>(raw.size()));
    z.resize(packed);
    return z;
}

}  // namespace

// The real backend decodes ordinary pictures itself and leaves the rest to
// stb_image. A file in an order stb_image refuses, or reads otherwise, must
// be left to it too: taken by the fast path, a second header drew the data
// at the wrong size and alphas or data with no palette drew black pixels
// where stb_image refuses the file.
TEST(PictureFastPath, LeavesHostileChunkOrdersToStbImage) {
    const xbytes hdr = headerOf(5, 3, 3), plte = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
    const xbytes trns = {0, 128}, data = indexDataOf();
    const xchunk H{"IHDR", hdr}, P{"PLTE", plte}, T{"tRNS", trns}, D{"IDAT", data}, E{"IEND", {}};
    struct xcase {
        const char *name;
        std::vector<xchunk> chunks;
        bool fastTakes;
    };
    const xcase cases[] = {
        {"an ordinary palette picture with alphas", {H, P, T, D, E}, true},
        {"an RGB picture with a suggested palette", {{"IHDR", headerOf(2, 1, 2)}, P, {"IDAT", [] {
              const xbytes raw = {0, 1, 2, 3, 4, 5, 6};
              uLongf n = compressBound(7);
              xbytes z(n);
              compress(z.data(), &n, raw.data(), 7);
              z.resize(n);
              return z;
          }()}, E}, true},
        {"a second header the data also fits", {H, P, D, {"IHDR", headerOf(8, 2, 3)}, E}, false},
        {"the header after the palette", {P, H, D, E}, false},
        {"alphas before the palette", {H, T, P, D, E}, false},
        {"alphas after the data", {H, P, D, T, E}, false},
        {"more alphas than colours", {H, P, {"tRNS", xbytes(6, 7)}, D, E}, false},
        {"data with no palette", {H, D, E}, false},
        {"the palette only after the data", {H, D, P, E}, false},
        {"a second palette after the alphas", {H, P, T, P, D, E}, false},
        {"an unknown chunk a reader must not skip", {H, P, {"ABCD", {1}}, D, E}, false},
        {"the chunk that makes the data headerless", {H, {"CgBI", {0, 0, 0, 0}}, P, D, E}, false},
    };
    for (const xcase &c : cases) {
        bool fast = false, stb = false;
        EXPECT_EQ(fuzzpng::disagreement(pngOf(c.chunks), fast, stb), "") << c.name;
        EXPECT_EQ(fast, c.fastTakes) << c.name;
        if (c.fastTakes) {
            EXPECT_TRUE(stb) << c.name;
        }
    }
}

// The suite's short form of the fuzz_png program (which aborts on a finding).
TEST_F(Loading, PictureFastPathMatchesStbImageUnderSeededMutations) {
    const fuzzpng::xpngcount c = fuzzpng::runpngmutations(7, 20000, at("finding.png"));
    EXPECT_EQ(c.inputs, 20000);
    // The mutants reach both decoders and the fallback between them.
    EXPECT_GT(c.fast, 3000);
    EXPECT_GT(c.fellback, 50);
}

namespace {

// A folder the game can start in: every asset linked from the game folder but
// the atlas, which is `atlas`'s bytes.
fs::path makePlayground(const fs::path &dir, const xbytes &atlas) {
    const fs::path game = fs::current_path();
    for (const char *folder : {"img", "img/raylib_logo", "img/boss", "fx", "music", "shaders"}) {
        fs::create_directories(dir / folder);
        for (const auto &entry : fs::directory_iterator(game / folder))
            if (entry.is_regular_file() && entry.path().filename() != "imgs.png")
                fs::create_symlink(entry.path(), dir / folder / entry.path().filename());
    }
    writeBytes((dir / "img/imgs.png").string(), atlas);
    return dir;
}

}  // namespace

// A sound picture of another size in the atlas's place would put every sprite
// on the wrong pixels or past its edge: the game stops at start-up and says
// what it found and what it needs.
TEST_F(Loading, AtlasOfAnotherSizeStopsTheStartWithItsSize) {
    std::mt19937_64 gen(3);
    const struct {
        const char *name;
        xbytes atlas;
        const char *says;
    } cases[] = {
        {"another picture", bytesOf("img/end.png"), "img/imgs.png is 800x800 pixels, not the "},
        {"a row short", fuzzasset::makepng(gen, ATLAS_WIDTH, ATLAS_HEIGHT - 1, 1, 0, false),
         "pixels, not the "},
        {"a column more", fuzzasset::makepng(gen, ATLAS_WIDTH + 1, ATLAS_HEIGHT, 1, 0, false),
         "pixels, not the "},
    };
    const fs::path home = fs::current_path();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path play = makePlayground(dir / "play", c.atlas);
        fs::current_path(play);
        EXPECT_EXIT(startGame(), ::testing::ExitedWithCode(EXIT_FAILURE), c.says);
        fs::current_path(home);
        fs::remove_all(play);
    }
    // The atlas as built passes the same check.
    const fs::path play = makePlayground(dir / "play", bytesOf("img/imgs.png"));
    fs::current_path(play);
    EXPECT_EXIT(
        {
            startGame();
            stopGame();
            std::exit(7);
        },
        ::testing::ExitedWithCode(7), "");
    fs::current_path(home);
}
