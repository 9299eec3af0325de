// The generated sounds and tracks: every file is there and decodes through the
// layer, effects are short, loud enough and never clip, tracks are one to two
// minutes long and loop without a click.
#include <gtest/gtest.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "raylib.h"
#include "rl_test.h"

namespace {

constexpr int fxRows = 129;
const char *const trackFiles[] = {"music/title.ogg", "music/boss.ogg", "music/camp.ogg", "music/treasure.ogg",
                                  "music/01.ogg",    "music/02.ogg",   "music/03.ogg"};

std::string fxFile(int row) {
    char name[32];
    snprintf(name, sizeof name, "fx/%02d.ogg", row);
    return name;
}

struct xpcm {
    int channels = 0, rate = 0, frames = 0;
    std::vector<short> s;  // interleaved
    float seconds() const { return rate ? static_cast<float>(frames) / rate : 0; }
    short at(int frame, int ch) const { return s[static_cast<size_t>(frame) * channels + ch]; }
};

xpcm decode(const std::string &file) {
    xpcm p;
    short *data = nullptr;
    p.frames = stb_vorbis_decode_filename(file.c_str(), &p.channels, &p.rate, &data);
    if (p.frames > 0 && data) p.s.assign(data, data + static_cast<size_t>(p.frames) * p.channels);
    free(data);
    return p;
}

int peak(const xpcm &p) {
    int m = 0;
    for (short x : p.s) m = std::max(m, std::abs(static_cast<int>(x)));
    return m;
}

// The given quantile of |x| over a list of values.
double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    size_t k = static_cast<size_t>(q * (v.size() - 1));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

TEST(AudioFiles, EveryRowAndTrackLoadsThroughTheLayer) {
    InitAudioDevice();
    rltest::clearAudioLog();
    for (int row = 0; row < fxRows; row++) {
        Sound s = LoadSound(fxFile(row).c_str());
        EXPECT_TRUE(IsSoundReady(s)) << fxFile(row);
        EXPECT_GT(s.frameCount, 0u) << fxFile(row);
        EXPECT_EQ(rltest::soundFile(s), fxFile(row));
        UnloadSound(s);
    }
    for (const char *file : trackFiles) {
        Music m = LoadMusicStream(file);
        EXPECT_TRUE(IsMusicReady(m)) << file;
        EXPECT_EQ(m.stream.sampleRate, 44100u) << file;
        float len = GetMusicTimeLength(m);
        EXPECT_GE(len, 60.0f) << file;
        EXPECT_LE(len, 120.0f) << file;
        UnloadMusicStream(m);
    }
    int loads = 0;
    for (const rltest::AudioEvent &e : rltest::audioLog())
        if (e.call == "LoadSound" || e.call == "LoadMusicStream") loads++;
    EXPECT_EQ(loads, fxRows + 7);
    CloseAudioDevice();
}

TEST(AudioFiles, EffectsAreShortAudibleAndBelowFullScale) {
    int underOneSecond = 0;
    for (int row = 0; row < fxRows; row++) {
        SCOPED_TRACE(fxFile(row));
        xpcm p = decode(fxFile(row));
        ASSERT_GT(p.frames, 0);
        EXPECT_EQ(p.channels, 1);
        if (p.seconds() < 1.0f) underOneSecond++;
        // Jingles (boss defeated, game over) run longest; nothing drags on.
        EXPECT_LT(p.seconds(), 3.0f);
        int pk = peak(p);
        EXPECT_LT(pk, 31000) << "clips";
        EXPECT_GT(pk, 6000) << "too quiet or silent";
        // Energy, not one stray sample: a tenth of the frames carry sound.
        int loud = 0;
        for (short x : p.s) loud += std::abs(static_cast<int>(x)) > pk / 20;
        EXPECT_GT(loud, p.frames / 10) << "mostly silence";
    }
    EXPECT_GE(underOneSecond, fxRows * 8 / 10);
    // The push sound loops while a block moves, so it must be long enough to
    // hold and even: no burst at the start, no fade in its middle.
    xpcm push = decode(fxFile(15));
    EXPECT_GE(push.seconds(), 0.8f);
    const int quarter = push.frames / 4;
    double e1 = 0, e2 = 0;
    for (int i = quarter; i < 2 * quarter; i++) e1 += std::abs(push.at(i, 0));
    for (int i = 2 * quarter; i < 3 * quarter; i++) e2 += std::abs(push.at(i, 0));
    EXPECT_NEAR(e1 / e2, 1.0, 0.35);
}

TEST(AudioFiles, EffectsDifferFromEachOther) {
    // One parameter set per row: no two rows may come out as the same file.
    std::vector<std::vector<short>> seen;
    for (int row = 0; row < fxRows; row++) {
        if (row == 30 || row == 106) continue;  // never played: two quiet ticks
        xpcm p = decode(fxFile(row));
        for (size_t j = 0; j < seen.size(); j++) EXPECT_NE(seen[j], p.s) << fxFile(row);
        seen.push_back(p.s);
    }
}

class TrackSeam : public ::testing::TestWithParam<const char *> {};

TEST_P(TrackSeam, LoopsWithoutAClick) {
    const std::string file = GetParam();
    xpcm p = decode(file);
    ASSERT_GT(p.frames, 0);
    EXPECT_EQ(p.channels, 2);
    EXPECT_GE(p.seconds(), 60.0f);
    EXPECT_LE(p.seconds(), 120.0f);
    EXPECT_LT(peak(p), 31000) << "clips";
    EXPECT_GT(peak(p), 10000) << "too quiet";
    const int n = p.frames;
    for (int ch = 0; ch < p.channels; ch++) {
        SCOPED_TRACE(ch);
        // How far the wave moves between neighbouring samples, and how sharply
        // it bends, anywhere in the track: the seam must look like any other
        // place in it.
        std::vector<double> steps, bends;
        for (int i = 1; i + 1 < n; i += 3) {
            steps.push_back(std::abs(p.at(i + 1, ch) - p.at(i, ch)));
            bends.push_back(std::abs(p.at(i + 1, ch) - 2 * p.at(i, ch) + p.at(i - 1, ch)));
        }
        const double stepLimit = quantile(steps, 0.999);
        const double bendLimit = quantile(bends, 0.999);
        const double last = p.at(n - 1, ch), before = p.at(n - 2, ch);
        const double first = p.at(0, ch), second = p.at(1, ch);
        EXPECT_LE(std::abs(first - last), stepLimit) << "jump across the seam";
        // The slope carries on: the first sample sits where the last two point.
        EXPECT_LE(std::abs(first - (2 * last - before)), bendLimit) << "kink at the seam";
        EXPECT_LE(std::abs((second - first) - (last - before)), bendLimit) << "slope changes at the seam";
        // And the seam is no louder a step than a tenth of full scale at worst.
        EXPECT_LT(std::abs(first - last), 3277);
    }
}

INSTANTIATE_TEST_SUITE_P(AudioFiles, TrackSeam, ::testing::ValuesIn(trackFiles));

TEST(AudioFiles, TracksHaveTheirOwnLength) {
    // Each track has its own tempo, so no two loops last the same.
    std::vector<float> lengths;
    for (const char *file : trackFiles) {
        Music m = LoadMusicStream(file);
        lengths.push_back(GetMusicTimeLength(m));
        UnloadMusicStream(m);
    }
    for (size_t i = 0; i < lengths.size(); i++)
        for (size_t j = i + 1; j < lengths.size(); j++) EXPECT_GT(std::abs(lengths[i] - lengths[j]), 0.05f);
}

}  // namespace
