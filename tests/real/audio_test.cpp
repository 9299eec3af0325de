// Sounds and music on SDL's dummy audio driver, which mixes in real time
// without a device. The files are made here: a WAV sound, and Ogg Vorbis
// ones through the asset makers' writer.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <fstream>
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

TEST_F(RealAudio, SoundPlaysRestartsAndStops) {
    writeWav("beep.wav", tone(0.3f, 440));
    writeOgg("./beep.ogg", tone(0.3f, 660), 1, 44100, 0.3f, 1);
    for (const char *file : {"beep.wav", "beep.ogg"}) {
        Sound s = LoadSound(file);
        ASSERT_TRUE(IsSoundReady(s)) << file;
        EXPECT_NEAR(s.frameCount, 0.3 * 44100, 2000);
        SetMasterVolume(0.5f);
        SetSoundVolume(s, 0.8f);
        PlaySound(s);
        EXPECT_TRUE(IsSoundPlaying(s));
        SDL_Delay(100);
        PlaySound(s);  // restarts: still playing well past its first end
        SDL_Delay(250);
        EXPECT_TRUE(IsSoundPlaying(s));
        StopSound(s);
        EXPECT_FALSE(IsSoundPlaying(s));
        PlaySound(s);
        for (int tries = 0; tries < 40 && IsSoundPlaying(s); tries++) SDL_Delay(50);
        EXPECT_FALSE(IsSoundPlaying(s));  // ran out
        UnloadSound(s);
        SetMasterVolume(1.0f);
    }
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
