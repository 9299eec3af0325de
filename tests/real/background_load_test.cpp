// Pictures and sounds are decoded on helper threads after their Load call
// returns, and pictures go up to the GPU a slice at a time between frames.
// Whatever uses one first must find all of it there, however far its loading
// got; unloading one mid-way must be safe; and a file that only its decoder
// finds broken must still be named and not count as ready.
#include <SDL.h>
#include <epoxy/gl.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "real_window.h"
#include "sdl/rl_sdl.h"
#include "tools/audio/audio.h"

namespace {

std::string gameFile(const char *name) { return std::string(GAME_DIR) + "/" + name; }

std::vector<unsigned char> readAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const std::string &path, const std::vector<unsigned char> &bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// The texture's pixels as GL holds them, once a draw of it has made the
// renderer send up whatever it had not yet.
std::vector<unsigned char> texturePixels(Texture2D t) {
    RenderTexture2D rt = LoadRenderTexture(4, 4);
    BeginTextureMode(rt);
    DrawTexturePro(t, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0}, 0, WHITE);
    EndTextureMode();
    UnloadRenderTexture(rt);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    std::vector<unsigned char> px(static_cast<size_t>(t.width) * t.height * 4);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));  // the renderer's idea of it
    return px;
}

// Bytes of the texture that differ from what stb_image makes of the file.
long differences(Texture2D t, const std::string &file) {
    int w = 0, h = 0, comp = 0;
    unsigned char *want = stbi_load(file.c_str(), &w, &h, &comp, 4);
    if (!want || w != t.width || h != t.height) {
        stbi_image_free(want);
        return -1;
    }
    const std::vector<unsigned char> got = texturePixels(t);
    long n = 0;
    for (size_t i = 0; i < got.size(); i++) n += got[i] != want[i];
    stbi_image_free(want);
    return n;
}

// Rows that favour each of PNG's row filters in turn (flat, ramps across,
// ramps down, both, noise), so the writer uses all of them.
std::vector<unsigned char> testPicture(int w, int h, int comp) {
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * comp);
    uint32_t seed = 12345;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            for (int c = 0; c < comp; c++) {
                seed = seed * 1664525u + 1013904223u;
                int v = 0;
                switch ((y / 3) % 5) {
                case 0: v = 40 * c; break;
                case 1: v = x * 7 + c * 50; break;
                case 2: v = y * 5 + c * 30; break;
                case 3: v = x * 3 + y * 2 + c; break;
                default: v = static_cast<int>(seed >> 24); break;
                }
                px[(static_cast<size_t>(y) * w + x) * comp + c] = static_cast<unsigned char>(v);
            }
    return px;
}

std::vector<float> tone(float seconds, int rate, float hz) {
    std::vector<float> s(static_cast<size_t>(static_cast<float>(rate) * seconds));
    for (size_t i = 0; i < s.size(); i++)
        s[i] = 0.4f * std::sin(6.2831853f * hz * static_cast<float>(i) / static_cast<float>(rate));
    return s;
}

// `file` with its Vorbis setup header's name spoilt: the pages stay whole,
// so only the decoder finds out.
std::string spoiltSetup(const std::string &from, const std::string &to) {
    std::vector<unsigned char> bytes = readAll(from);
    const unsigned char setup[7] = {5, 'v', 'o', 'r', 'b', 'i', 's'};
    auto at = std::search(bytes.begin(), bytes.end(), setup, setup + 7);
    if (at != bytes.end()) at[6] = 'z';
    writeAll(to, bytes);
    return to;
}

std::string stderrOf(const std::function<void()> &f) {
    ::testing::internal::CaptureStderr();
    f();
    return ::testing::internal::GetCapturedStderr();
}

// What the device put out while `play` ran, as 16-bit stereo frames: SDL's
// disk driver writes the mix to a file.
std::vector<int16_t> recordMix(const char *file, const std::function<void()> &play) {
    CloseAudioDevice();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file, 1);
    InitAudioDevice();
    if (IsAudioDeviceReady()) play();
    CloseAudioDevice();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    InitAudioDevice();
    const std::vector<unsigned char> bytes = readAll(file);
    std::vector<int16_t> mix(bytes.size() / 2);
    std::memcpy(mix.data(), bytes.data(), mix.size() * 2);
    return mix;
}

struct BackgroundLoad : RealWindow {
    void SetUp() override {
        InitAudioDevice();
        ASSERT_TRUE(IsAudioDeviceReady());
    }
};

}  // namespace

TEST_F(BackgroundLoad, PicturesDrawnAtOnceHoldEveryPixelOfTheirFile) {
    // Written here: RGB and RGBA of odd sizes, a single row, and grey, which
    // goes the general way through stb_image.
    const struct {
        const char *name;
        int w, h, comp;
    } written[] = {{"bg_rgb.png", 61, 47, 3}, {"bg_rgba.png", 37, 53, 4}, {"bg_row.png", 129, 1, 4},
                   {"bg_grey.png", 30, 20, 1}};
    std::vector<std::string> files = {gameFile("img/imgs.png"), gameFile("img/end.png"),
                                      gameFile("img/raylib_logo/30.png")};
    for (const auto &p : written) {
        const std::vector<unsigned char> px = testPicture(p.w, p.h, p.comp);
        ASSERT_TRUE(stbi_write_png(p.name, p.w, p.h, p.comp, px.data(), p.w * p.comp)) << p.name;
        files.push_back(p.name);
    }
    for (const std::string &file : files) {
        Texture2D t = LoadTexture(file.c_str());
        ASSERT_NE(t.id, 0u) << file;
        EXPECT_EQ(differences(t, file), 0) << file;
        UnloadTexture(t);
    }
}

TEST_F(BackgroundLoad, APicturePartlySentUpBetweenFramesDrawsWhole) {
    const std::string atlas = gameFile("img/imgs.png");
    Texture2D big = LoadTexture(atlas.c_str());
    Texture2D small = LoadTexture("bg_rgba.png");
    ASSERT_TRUE(IsTextureReady(big));
    // Decoded, and a few frames send up only part of its 36 MB.
    for (int i = 0; i < 4; i++) frame();
    EXPECT_GT(rlsdl::picturesLoading(), 0);
    EXPECT_EQ(differences(big, atlas), 0);
    // Left alone, the rest goes up between frames on its own.
    for (int i = 0; i < 1000 && rlsdl::picturesLoading() > 0; i++) {
        frame();
        SDL_Delay(5);
    }
    EXPECT_EQ(rlsdl::picturesLoading(), 0);
    EXPECT_EQ(differences(small, "bg_rgba.png"), 0);
    UnloadTexture(big);
    UnloadTexture(small);
}

TEST_F(BackgroundLoad, UnloadingBeforeTheDecodeIsOverIsSafe) {
    const std::string atlas = gameFile("img/imgs.png");
    for (int i = 0; i < 8; i++) UnloadTexture(LoadTexture(atlas.c_str()));
    std::vector<Texture2D> logos;
    for (int i = 0; i < 20; i++) logos.push_back(LoadTexture(gameFile("img/raylib_logo/10.png").c_str()));
    frame();
    for (const Texture2D &t : logos) UnloadTexture(t);
    writeOgg("./bg_tone.ogg", tone(0.5f, 22050, 440), 1, 22050, 0.3f, 5);
    for (int i = 0; i < 40; i++) UnloadSound(LoadSound("bg_tone.ogg"));
    for (int i = 0; i < 8; i++) UnloadMusicStream(LoadMusicStream(gameFile("music/title.ogg").c_str()));
    // What is loaded after all that is whole.
    Texture2D t = LoadTexture(atlas.c_str());
    EXPECT_EQ(differences(t, atlas), 0);
    UnloadTexture(t);
    Sound s = LoadSound("bg_tone.ogg");
    EXPECT_TRUE(IsSoundReady(s));
    UnloadSound(s);
    // The device closing with sounds still decoding.
    std::vector<Sound> sounds;
    for (int i = 0; i < 20; i++) sounds.push_back(LoadSound("bg_tone.ogg"));
    CloseAudioDevice();
    for (const Sound &x : sounds) UnloadSound(x);
}

TEST_F(BackgroundLoad, ASoundPlayedRightAfterLoadingPlaysAllOfItAtItsRate) {
    // Mono at 22050 Hz, like the game's effects: the device's 44100 Hz
    // stereo doubles every sample on both sides, and half a second stays
    // half a second.
    writeOgg("./bg_half.ogg", tone(0.5f, 22050, 440), 1, 22050, 0.3f, 6);
    unsigned int frames = 0;
    const std::vector<int16_t> mix = recordMix("bg_mix.raw", [&] {
        Sound s = LoadSound("bg_half.ogg");
        frames = s.frameCount;
        PlaySound(s);
        SDL_Delay(100);
        for (int i = 0; i < 200 && IsSoundPlaying(s); i++) SDL_Delay(10);
        SDL_Delay(100);
        UnloadSound(s);
    });
    EXPECT_NEAR(frames, 22050, 200);
    long first = -1, last = -1, peakL = 0, peakR = 0;
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        const int l = std::abs(static_cast<int>(mix[i])), r = std::abs(static_cast<int>(mix[i + 1]));
        peakL = std::max<long>(peakL, l);
        peakR = std::max<long>(peakR, r);
        if (std::max(l, r) > 0.02 * 32767) {
            if (first < 0) first = static_cast<long>(i / 2);
            last = static_cast<long>(i / 2);
        }
    }
    EXPECT_NEAR(peakL / (0.4 * 0.6875 * 32767), 1.0, 0.05);
    EXPECT_NEAR(peakR / (0.4 * 0.6875 * 32767), 1.0, 0.05);
    ASSERT_GE(first, 0) << "nothing was heard";
    EXPECT_NEAR(static_cast<double>(last - first) / 44100, 0.5, 0.02);
}

TEST_F(BackgroundLoad, FilesOnlyTheDecoderFindsBrokenAreNamedAndNotReady) {
    // A picture whose compressed data is spoilt in the middle, its chunks and end whole.
    std::vector<unsigned char> png = readAll(gameFile("img/end.png"));
    const unsigned char idat[4] = {'I', 'D', 'A', 'T'};
    const size_t data = static_cast<size_t>(std::search(png.begin(), png.end(), idat, idat + 4) - png.begin()) + 4;
    ASSERT_LT(data + 2000, png.size());
    std::fill(png.begin() + static_cast<long>(data + 1000), png.begin() + static_cast<long>(data + 1400), 0xFF);
    writeAll("bg_spoilt.png", png);
    Texture2D t{};
    bool ready = true;
    std::string said = stderrOf([&] {
        t = LoadTexture("bg_spoilt.png");
        ready = IsTextureReady(t);
    });
    EXPECT_FALSE(ready);
    EXPECT_NE(said.find("bg_spoilt.png"), std::string::npos) << said;
    frame();  // drawing it, or not, is harmless
    UnloadTexture(t);

    writeOgg("./bg_whole.ogg", tone(0.3f, 22050, 330), 1, 22050, 0.3f, 7);
    const std::string sound = spoiltSetup("bg_whole.ogg", "bg_spoilt.ogg");
    said = stderrOf([&] {
        Sound s = LoadSound(sound.c_str());
        EXPECT_FALSE(IsSoundReady(s));
        PlaySound(s);
        EXPECT_FALSE(IsSoundPlaying(s));
        UnloadSound(s);
        Music m = LoadMusicStream(sound.c_str());
        EXPECT_FALSE(IsMusicReady(m));
        PlayMusicStream(m);
        UpdateMusicStream(m);
        EXPECT_FALSE(IsMusicStreamPlaying(m));
        UnloadMusicStream(m);
    });
    EXPECT_NE(said.find("SOUND: cannot load bg_spoilt.ogg"), std::string::npos) << said;
    EXPECT_NE(said.find("MUSIC: cannot load bg_spoilt.ogg"), std::string::npos) << said;
}
