// Sounds and music on SDL's dummy audio driver, which mixes in real time
// without a device. The files are made here: a WAV sound, and Ogg Vorbis
// ones through the asset makers' writer.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "real_window.h"
#include "tools/audio/audio.h"

namespace {

std::vector<float> tone(float seconds, float hz) {
    std::vector<float> s(static_cast<size_t>(44100 * seconds));
    for (size_t i = 0; i < s.size(); i++) s[i] = 0.4f * std::sin(6.2831853f * hz * static_cast<float>(i) / 44100);
    return s;
}

void writeWav(const char *path, const std::vector<float> &mono) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char *>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(mono.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    for (float v : mono) u16(static_cast<uint16_t>(static_cast<int16_t>(v * 32767)));
}

struct RealAudio : RealWindow {
    void SetUp() override {
        InitAudioDevice();
        ASSERT_TRUE(IsAudioDeviceReady());
    }
};

}  // namespace

TEST_F(RealAudio, MissingFilesPlayNothing) {
    Sound s = LoadSound("no/such/sound.ogg");
    EXPECT_FALSE(IsSoundReady(s));
    PlaySound(s);
    SetSoundVolume(s, 0.5f);
    EXPECT_FALSE(IsSoundPlaying(s));
    UnloadSound(s);
    Music m = LoadMusicStream("no/such/music.ogg");
    EXPECT_FALSE(IsMusicReady(m));
    PlayMusicStream(m);
    UpdateMusicStream(m);
    EXPECT_FALSE(IsMusicStreamPlaying(m));
    StopMusicStream(m);
    UnloadMusicStream(m);
}

// Polls `done` until it holds or `seconds` pass; whether it held. Under a
// loaded machine the mixer lags, so states are waited for, never timed.
bool waitFor(const std::function<bool()> &done, double seconds) {
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    while (!done()) {
        if (SDL_GetTicks64() > until) return false;
        SDL_Delay(5);
    }
    return true;
}

TEST_F(RealAudio, SoundPlaysRestartsAndStops) {
    writeWav("beep.wav", tone(1.0f, 440));
    writeOgg("./beep.ogg", tone(1.0f, 660), 1, 44100, 0.3f, 1);
    for (const char *file : {"beep.wav", "beep.ogg"}) {
        Sound s = LoadSound(file);
        ASSERT_TRUE(IsSoundReady(s)) << file;
        EXPECT_NEAR(s.frameCount, 44100, 2000);
        SetMasterVolume(0.5f);
        SetSoundVolume(s, 0.8f);
        const Uint64 t0 = SDL_GetTicks64();
        PlaySound(s);
        EXPECT_TRUE(IsSoundPlaying(s));
        SDL_Delay(600);
        PlaySound(s);  // restarts: it plays on well past where the first play ended
        EXPECT_TRUE(waitFor([&] { return !IsSoundPlaying(s) || SDL_GetTicks64() - t0 > 1150; }, 10));
        EXPECT_TRUE(IsSoundPlaying(s)) << file << " ended " << SDL_GetTicks64() - t0 << " ms after it began";
        StopSound(s);
        EXPECT_FALSE(IsSoundPlaying(s));
        PlaySound(s);
        EXPECT_TRUE(IsSoundPlaying(s));
        EXPECT_TRUE(waitFor([&] { return !IsSoundPlaying(s); }, 10)) << file << " never ran out";
        UnloadSound(s);
        SetMasterVolume(1.0f);
    }
}

TEST_F(RealAudio, EverySoundHasAVoiceOfItsOwn) {
    // More sounds than a mixer's usual channel count, all at once.
    constexpr int kSounds = 48;
    std::vector<Sound> sounds;
    for (int i = 0; i < kSounds; i++) {
        std::string file = "voice" + std::to_string(i) + ".wav";
        writeWav(file.c_str(), tone(1.0f, 200.0f + 10.0f * static_cast<float>(i)));
        sounds.push_back(LoadSound(file.c_str()));
        ASSERT_TRUE(IsSoundReady(sounds.back()));
    }
    auto playing = [&] {
        int n = 0;
        for (const Sound &s : sounds) n += IsSoundPlaying(s);
        return n;
    };
    for (const Sound &s : sounds) PlaySound(s);
    EXPECT_EQ(playing(), kSounds);
    PlaySound(sounds[0]);  // a restart takes no other sound's voice
    EXPECT_EQ(playing(), kSounds);
    // An unloaded sound's voice goes to the next one loaded; the rest play on.
    UnloadSound(sounds[5]);
    sounds[5] = LoadSound("voice5.wav");
    PlaySound(sounds[5]);
    EXPECT_EQ(playing(), kSounds);
    for (const Sound &s : sounds) UnloadSound(s);
}

// What the device put out while `play` ran, as 16-bit stereo frames: SDL's
// disk driver stands in for the dummy one and writes the mix to a file.
std::vector<int16_t> recordMix(const char *file, const std::function<void()> &play) {
    CloseAudioDevice();
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file, 1);
    InitAudioDevice();
    const bool ready = IsAudioDeviceReady();
    if (ready) play();
    CloseAudioDevice();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    InitAudioDevice();
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<int16_t> mix(bytes.size() / 2);
    std::memcpy(mix.data(), bytes.data(), mix.size() * 2);
    return mix;
}

// The loudest sample on each side, as a fraction of `amplitude`.
std::pair<double, double> peaks(const std::vector<int16_t> &mix, double amplitude) {
    int left = 0, right = 0;
    for (size_t i = 0; i + 1 < mix.size(); i += 2) {
        left = std::max(left, std::abs(static_cast<int>(mix[i])));
        right = std::max(right, std::abs(static_cast<int>(mix[i + 1])));
    }
    return {left / (amplitude * 32767), right / (amplitude * 32767)};
}

TEST_F(RealAudio, SoundsAndMusicAreMixedWithTheCentrePanGain) {
    // A tone of 0.4 comes out at 0.4 * 0.6875 on both sides, times the volumes.
    writeWav("level.wav", tone(0.3f, 440));
    writeOgg("./level.ogg", tone(0.6f, 440), 1, 44100, 0.3f, 4);
    const struct {
        float master, volume;
    } levels[] = {{1.0f, 1.0f}, {1.0f, 0.5f}, {0.5f, 1.0f}};
    for (const auto &l : levels) {
        auto sound = peaks(recordMix("sound_mix.raw", [&] {
                               SetMasterVolume(l.master);
                               Sound s = LoadSound("level.wav");
                               SetSoundVolume(s, l.volume);
                               PlaySound(s);
                               EXPECT_TRUE(waitFor([&] { return !IsSoundPlaying(s); }, 10));
                               SDL_Delay(100);
                               UnloadSound(s);
                           }),
                           0.4);
        const double want = 0.6875 * l.master * l.volume;
        EXPECT_NEAR(sound.first, want, 0.01) << "sound at " << l.master << " x " << l.volume;
        EXPECT_NEAR(sound.second, want, 0.01) << "sound at " << l.master << " x " << l.volume;
        auto music = peaks(recordMix("music_mix.raw", [&] {
                               SetMasterVolume(l.master);
                               Music m = LoadMusicStream("level.ogg");
                               m.looping = false;
                               SetMusicVolume(m, l.volume);
                               PlayMusicStream(m);
                               waitFor([&] {
                                   UpdateMusicStream(m);
                                   return !IsMusicStreamPlaying(m);
                               }, 10);
                               UnloadMusicStream(m);
                           }),
                           0.4);
        // Vorbis rounds the tone's peak a little either way.
        EXPECT_NEAR(music.first, want, 0.03 * want) << "music at " << l.master << " x " << l.volume;
        EXPECT_NEAR(music.second, want, 0.03 * want) << "music at " << l.master << " x " << l.volume;
    }
    SetMasterVolume(1.0f);
}

TEST_F(RealAudio, MusicThatDoesNotLoopStopsAtItsEnd) {
    writeOgg("./short.ogg", tone(0.3f, 330), 1, 44100, 0.3f, 3);
    Music m = LoadMusicStream("short.ogg");
    ASSERT_TRUE(IsMusicReady(m));
    m.looping = false;
    PlayMusicStream(m);
    for (int i = 0; i < 100 && IsMusicStreamPlaying(m); i++) {
        UpdateMusicStream(m);
        SDL_Delay(10);
    }
    EXPECT_FALSE(IsMusicStreamPlaying(m));
    EXPECT_EQ(GetMusicTimePlayed(m), 0.0f);
    UnloadMusicStream(m);
}

TEST_F(RealAudio, MusicAdvancesOnlyWhileUpdatedAndStopRewinds) {
    writeOgg("./track.ogg", tone(1.0f, 330), 1, 44100, 0.3f, 2);
    Music a = LoadMusicStream("track.ogg");
    Music b = LoadMusicStream("track.ogg");
    ASSERT_TRUE(IsMusicReady(a));
    EXPECT_NEAR(GetMusicTimeLength(a), 1.0f, 0.05f);
    SetMusicVolume(a, 0.3f);
    SetMusicVolume(b, 0.0f);
    PlayMusicStream(a);
    PlayMusicStream(b);
    for (int i = 0; i < 30; i++) {
        UpdateMusicStream(a);
        UpdateMusicStream(b);
        SDL_Delay(10);
    }
    float played = GetMusicTimePlayed(a);
    EXPECT_GT(played, 0.1f);
    // Not updated: it plays out what is buffered (a fraction of a second)
    // and then stays put.
    float drained = played;
    for (int tries = 0; tries < 30; tries++) {
        SDL_Delay(100);
        float now = GetMusicTimePlayed(a);
        if (now == drained) break;
        drained = now;
    }
    SDL_Delay(200);
    EXPECT_EQ(GetMusicTimePlayed(a), drained);
    EXPECT_LT(drained - played, 0.4f);
    EXPECT_TRUE(IsMusicStreamPlaying(a));
    // Updated again: it goes on, looping past the end of the track.
    for (int i = 0; i < 120; i++) {
        UpdateMusicStream(a);
        SDL_Delay(10);
    }
    EXPECT_NE(GetMusicTimePlayed(a), drained);
    StopMusicStream(a);
    EXPECT_FALSE(IsMusicStreamPlaying(a));
    EXPECT_EQ(GetMusicTimePlayed(a), 0.0f);
    EXPECT_TRUE(IsMusicStreamPlaying(b));  // streams are independent
    UnloadMusicStream(a);
    UnloadMusicStream(b);
    CloseAudioDevice();
    EXPECT_FALSE(IsAudioDeviceReady());
}
