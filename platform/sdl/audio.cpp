// The real backend's audio: SDL2_mixer plays each loaded sound on a channel
// of its own, as raylib gives each sound its own voice, so every sound can
// sound at once and playing one again restarts it; music
// streams are decoded by stb_vorbis in UpdateMusicStream into a per-stream
// buffer (an SDL_AudioStream, which also converts the rate) that a post-mix
// callback adds to the output. A stream that is not refilled runs dry and
// falls silent until it is updated again, as in raylib.
#define STB_VORBIS_HEADER_ONLY
#include <SDL_mixer.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "sdl_internal.h"

namespace {

constexpr int kRate = 44100;
constexpr int kMusicBufferFrames = 8192;  // ~0.19 s: the longest frame hitch music rides out
// raylib mixes every sound and stream with its pan law at the centre on a
// stereo device: each side at 0.5 * p * (3 - p * p) for p = 0.5.
constexpr float kCentrePan = 0.6875f;

struct SoundData {
    Mix_Chunk *chunk = nullptr;
    int channel = -1;  // its own mixer channel, from loading to unloading
    float volume = 1.0f;
};

struct MusicData {
    std::string file;
    stb_vorbis *vorbis = nullptr;
    SDL_AudioStream *buffer = nullptr;  // decoded, converted, waiting for the mixer
    bool playing = false;
    bool looping = true;
    float volume = 1.0f;
    float length = 0;
    unsigned long long framesPlayed = 0;
};

struct Audio {
    bool ready = false;
    int rate = kRate, channels = 2;
    float master = 1.0f;
    std::vector<SoundData *> voices;  // mixer channel -> the sound that owns it (null: free)
    std::vector<MusicData *> music;   // read by the mixer thread under `lock`
};
Audio g_audio;
std::mutex g_lock;

float panGain() { return g_audio.channels == 2 ? kCentrePan : 1.0f; }

int mixVolume(float v) {
    return std::clamp(static_cast<int>(v * g_audio.master * panGain() * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME);
}

// A mixer channel for a new sound: a freed one, or one more.
int claimChannel(SoundData *s) {
    auto &v = g_audio.voices;
    for (size_t ch = 0; ch < v.size(); ch++)
        if (!v[ch]) {
            v[ch] = s;
            return static_cast<int>(ch);
        }
    v.push_back(s);
    Mix_AllocateChannels(static_cast<int>(v.size()));
    return static_cast<int>(v.size()) - 1;
}

void postMix(void *, Uint8 *stream, int len) {
    std::lock_guard<std::mutex> lk(g_lock);
    static std::vector<Sint16> tmp;
    Sint16 *out = reinterpret_cast<Sint16 *>(stream);
    int samples = len / 2;
    if (static_cast<int>(tmp.size()) < samples) tmp.resize(samples);
    for (MusicData *m : g_audio.music) {
        if (!m->playing || !m->buffer) continue;
        int got = SDL_AudioStreamGet(m->buffer, tmp.data(), samples * 2);
        if (got <= 0) continue;
        int n = got / 2;
        float gain = m->volume * g_audio.master * panGain();
        for (int i = 0; i < n; i++)
            out[i] = static_cast<Sint16>(std::clamp(static_cast<int>(out[i] + tmp[i] * gain), -32768, 32767));
        m->framesPlayed += static_cast<unsigned long long>(n / g_audio.channels);
    }
}

SoundData *soundOf(Sound s) { return static_cast<SoundData *>(s.stream.buffer); }
MusicData *musicOf(Music m) { return static_cast<MusicData *>(m.stream.buffer); }

}  // namespace

void InitAudioDevice() {
    if (g_audio.ready) return;
    // No sound is worth saying whatever the log level; the game plays on silent.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "AUDIO: cannot start SDL's audio, the game plays silent: %s\n", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "AUDIO: cannot open the sound device, the game plays silent: %s\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&g_audio.rate, &format, &g_audio.channels);
    // Sounds loaded before a restart of the device keep their channels.
    Mix_AllocateChannels(std::max<int>(1, static_cast<int>(g_audio.voices.size())));
    g_audio.ready = true;
    Mix_SetPostMix(postMix, nullptr);
    rlx::log(LOG_INFO, "AUDIO: " + std::to_string(g_audio.rate) + " Hz, " + std::to_string(g_audio.channels) +
                           " channels (" + SDL_GetCurrentAudioDriver() + ")");
}

void CloseAudioDevice() {
    if (!g_audio.ready) return;
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_audio.ready = false;
}

bool IsAudioDeviceReady() { return g_audio.ready; }

void SetMasterVolume(float volume) {
    g_audio.master = std::clamp(volume, 0.0f, 1.0f);
    if (!g_audio.ready) return;
    for (SoundData *s : g_audio.voices)
        if (s) Mix_Volume(s->channel, mixVolume(s->volume));
}
float GetMasterVolume() { return g_audio.master; }

// -------------------------------------------------------------------- sounds

Sound LoadSound(const char *fileName) {
    Sound s{};
    if (std::string why = rlx::damage(fileName); !why.empty()) {
        rlx::reportLoadFailure("SOUND", fileName, why);
        return s;
    }
    if (!g_audio.ready) {
        rlx::log(LOG_WARNING, std::string("SOUND: no audio device, cannot load ") + fileName);
        return s;
    }
    Mix_Chunk *chunk = Mix_LoadWAV(fileName);
    if (!chunk) {
        rlx::reportLoadFailure("SOUND", fileName, std::string("cannot decode it (") + Mix_GetError() + ")");
        return s;
    }
    auto *data = new SoundData{chunk, -1, 1.0f};
    data->channel = claimChannel(data);
    Mix_Volume(data->channel, mixVolume(data->volume));
    s.stream = AudioStream{data, nullptr, static_cast<unsigned int>(g_audio.rate), 16,
                           static_cast<unsigned int>(g_audio.channels)};
    s.frameCount = chunk->alen / static_cast<Uint32>(2 * g_audio.channels);
    return s;
}

void UnloadSound(Sound sound) {
    SoundData *s = soundOf(sound);
    if (!s) return;
    if (g_audio.ready) Mix_HaltChannel(s->channel);
    g_audio.voices[static_cast<size_t>(s->channel)] = nullptr;
    Mix_FreeChunk(s->chunk);
    delete s;
}

bool IsSoundReady(Sound sound) { return soundOf(sound) != nullptr; }

void PlaySound(Sound sound) {
    SoundData *s = soundOf(sound);
    if (!s || !g_audio.ready) return;
    // Its own voice: playing it again restarts it.
    Mix_HaltChannel(s->channel);
    Mix_Volume(s->channel, mixVolume(s->volume));
    Mix_PlayChannel(s->channel, s->chunk, 0);
}

void StopSound(Sound sound) {
    SoundData *s = soundOf(sound);
    if (s && g_audio.ready) Mix_HaltChannel(s->channel);
}
void PauseSound(Sound sound) {
    SoundData *s = soundOf(sound);
    if (s && g_audio.ready) Mix_Pause(s->channel);
}
void ResumeSound(Sound sound) {
    SoundData *s = soundOf(sound);
    if (s && g_audio.ready) Mix_Resume(s->channel);
}
bool IsSoundPlaying(Sound sound) {
    SoundData *s = soundOf(sound);
    return s && g_audio.ready && Mix_Playing(s->channel) && !Mix_Paused(s->channel);
}
void SetSoundVolume(Sound sound, float volume) {
    SoundData *s = soundOf(sound);
    if (!s) return;
    s->volume = std::clamp(volume, 0.0f, 1.0f);
    if (g_audio.ready) Mix_Volume(s->channel, mixVolume(s->volume));
}
void SetSoundPitch(Sound, float) {}

// --------------------------------------------------------------------- music

Music LoadMusicStream(const char *fileName) {
    Music music{};
    if (std::string why = rlx::damage(fileName); !why.empty()) {
        rlx::reportLoadFailure("MUSIC", fileName, why);
        return music;
    }
    std::string file = fileName;
    int err = 0;
    stb_vorbis *v = stb_vorbis_open_filename(fileName, &err, nullptr);
    if (!v) {
        rlx::reportLoadFailure("MUSIC", fileName, "cannot decode it (error " + std::to_string(err) + ")");
        return music;
    }
    stb_vorbis_info info = stb_vorbis_get_info(v);
    auto *m = new MusicData{};
    m->file = file;
    m->vorbis = v;
    m->length = stb_vorbis_stream_length_in_seconds(v);
    m->buffer = SDL_NewAudioStream(AUDIO_S16SYS, 2, static_cast<int>(info.sample_rate), AUDIO_S16SYS,
                                   g_audio.channels, g_audio.rate);
    {
        std::lock_guard<std::mutex> lk(g_lock);
        g_audio.music.push_back(m);
    }
    music.stream = AudioStream{m, nullptr, info.sample_rate, 16, 2};
    music.frameCount = stb_vorbis_stream_length_in_samples(v);
    music.looping = true;
    return music;
}

void UnloadMusicStream(Music music) {
    MusicData *m = musicOf(music);
    if (!m) return;
    {
        std::lock_guard<std::mutex> lk(g_lock);
        auto &list = g_audio.music;
        list.erase(std::remove(list.begin(), list.end(), m), list.end());
    }
    if (m->buffer) SDL_FreeAudioStream(m->buffer);
    stb_vorbis_close(m->vorbis);
    delete m;
}

bool IsMusicReady(Music music) { return musicOf(music) != nullptr; }

void PlayMusicStream(Music music) {
    if (MusicData *m = musicOf(music)) {
        std::lock_guard<std::mutex> lk(g_lock);
        m->playing = true;
    }
}

bool IsMusicStreamPlaying(Music music) {
    MusicData *m = musicOf(music);
    return m && m->playing;
}

void UpdateMusicStream(Music music) {
    MusicData *m = musicOf(music);
    if (!m || !m->playing || !m->buffer) return;
    m->looping = music.looping;  // raylib lets the game switch looping off in its copy
    const int wanted = kMusicBufferFrames * g_audio.channels * 2;
    short chunk[2048 * 2];
    bool rewound = false;
    for (;;) {
        int available;
        {
            std::lock_guard<std::mutex> lk(g_lock);
            available = SDL_AudioStreamAvailable(m->buffer);
        }
        if (available >= wanted) break;
        int frames = stb_vorbis_get_samples_short_interleaved(m->vorbis, 2, chunk, 2048 * 2);
        if (frames <= 0) {
            // The end: go round again if looping, unless the file holds nothing at all;
            // otherwise the stream stops once what is buffered has played.
            if (!m->looping) {
                bool finished;
                {
                    std::lock_guard<std::mutex> lk(g_lock);
                    finished = SDL_AudioStreamAvailable(m->buffer) == 0;
                }
                if (finished) StopMusicStream(music);  // over: stopped and rewound, as raylib does
                break;
            }
            if (rewound) break;
            stb_vorbis_seek_start(m->vorbis);
            rewound = true;
            continue;
        }
        rewound = false;
        std::lock_guard<std::mutex> lk(g_lock);
        SDL_AudioStreamPut(m->buffer, chunk, frames * 2 * static_cast<int>(sizeof(short)));
    }
}

void StopMusicStream(Music music) {
    MusicData *m = musicOf(music);
    if (!m) return;
    {
        std::lock_guard<std::mutex> lk(g_lock);
        m->playing = false;
        m->framesPlayed = 0;
        if (m->buffer) SDL_AudioStreamClear(m->buffer);
    }
    stb_vorbis_seek_start(m->vorbis);
}

void PauseMusicStream(Music music) {
    if (MusicData *m = musicOf(music)) {
        std::lock_guard<std::mutex> lk(g_lock);
        m->playing = false;
    }
}
void ResumeMusicStream(Music music) { PlayMusicStream(music); }

void SetMusicVolume(Music music, float volume) {
    if (MusicData *m = musicOf(music)) {
        std::lock_guard<std::mutex> lk(g_lock);
        m->volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

float GetMusicTimeLength(Music music) {
    MusicData *m = musicOf(music);
    return m ? m->length : 0;
}

float GetMusicTimePlayed(Music music) {
    MusicData *m = musicOf(music);
    if (!m || m->length <= 0) return 0;
    std::lock_guard<std::mutex> lk(g_lock);
    float t = static_cast<float>(static_cast<double>(m->framesPlayed) / g_audio.rate);
    return std::fmod(t, m->length);
}
