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
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "sdl/rl_sdl.h"
#include "sdl_internal.h"

namespace {

constexpr int kRate = 44100;
constexpr int kMusicBufferFrames = 8192;  // ~0.19 s: the longest frame hitch music rides out
// raylib mixes every sound and stream with its pan law at the centre on a
// stereo device: each side at 0.5 * p * (3 - p * p) for p = 0.5.
constexpr float kCentrePan = 0.6875f;

// A sound is decoded on a helper thread from the moment it is loaded; the
// first thing that needs its samples waits for them (settleSound).
struct SoundData {
    Mix_Chunk *chunk = nullptr;
    int channel = -1;  // its own mixer channel, from loading to unloading
    float volume = 1.0f;
    std::string file;
    rlsdl::JobPtr decode;  // until settled
    // Written by the decode job: the samples in the device's format
    // (SDL_malloc'd, handed to the chunk), or why there are none.
    Uint8 *samples = nullptr;
    Uint32 bytes = 0;
    std::string failure;
};

// A stream's decoder is opened on a helper thread; whatever decodes or
// rewinds it waits for that first (settleMusic).
struct MusicData {
    std::string file;
    rlsdl::JobPtr open;  // until settled
    int openError = 0;   // written by the open job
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

size_t rlsdl::soundBytes() {
    size_t n = 0;
    for (SoundData *s : g_audio.voices) {
        if (!s) continue;
        if (s->decode) rlsdl::finishJob(s->decode);
        n += s->chunk ? s->chunk->alen : s->bytes;
    }
    return n;
}

void SetMasterVolume(float volume) {
    g_audio.master = std::clamp(volume, 0.0f, 1.0f);
    if (!g_audio.ready) return;
    for (SoundData *s : g_audio.voices)
        if (s) Mix_Volume(s->channel, mixVolume(s->volume));
}
float GetMasterVolume() { return g_audio.master; }

// -------------------------------------------------------------------- sounds

namespace {

std::vector<unsigned char> readWhole(const char *path) {
    std::vector<unsigned char> bytes;
    SDL_RWops *rw = SDL_RWFromFile(path, "rb");
    if (!rw) return bytes;
    const Sint64 size = SDL_RWsize(rw);
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        if (SDL_RWread(rw, bytes.data(), 1, bytes.size()) != bytes.size()) bytes.clear();
    }
    SDL_RWclose(rw);
    return bytes;
}

Uint32 le32(const unsigned char *p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<Uint32>(p[3]) << 24; }

// What an Ogg Vorbis file's first and last pages say: its channels, its rate
// and its length in samples (the last page's granule position), without
// decoding it. False if they do not read as Vorbis.
bool vorbisFacts(const unsigned char *head, size_t headSize, const unsigned char *tail, size_t tailSize,
                 int &channels, Uint32 &rate, Uint64 &samples) {
    if (headSize < 28 || std::memcmp(head, "OggS", 4) != 0) return false;
    const size_t packet = 27 + head[26];
    if (headSize < packet + 16 || std::memcmp(head + packet, "\x01vorbis", 7) != 0) return false;
    channels = head[packet + 11];
    rate = le32(head + packet + 12);
    if (channels < 1 || rate == 0) return false;
    for (size_t p = tailSize >= 27 ? tailSize - 27 + 1 : 0; p-- > 0;) {
        const unsigned char *h = tail + p;
        if (std::memcmp(h, "OggS", 4) != 0 || h[4] != 0) continue;
        samples = static_cast<Uint64>(le32(h + 6)) | static_cast<Uint64>(le32(h + 10)) << 32;
        return samples != ~Uint64{0};
    }
    return false;
}

// Samples of `format`, `channels`, `rate` in the device's format, SDL_malloc'd.
// (A converting SDL_AudioStream drops the last few hundred frames of a
// resampled sound even when flushed; SDL_AudioCVT keeps them all.)
Uint8 *convertSamples(const void *from, Uint32 bytes, SDL_AudioFormat format, int channels, int rate, int deviceChannels,
                      int deviceRate, Uint32 &outBytes, std::string &why) {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS,
                          static_cast<Uint8>(deviceChannels), deviceRate) < 0) {
        why = std::string("cannot convert it (") + SDL_GetError() + ")";
        return nullptr;
    }
    cvt.len = static_cast<int>(bytes);
    cvt.buf = static_cast<Uint8 *>(SDL_malloc(static_cast<size_t>(bytes) * static_cast<size_t>(cvt.len_mult) + 1));
    if (!cvt.buf) {
        why = "out of memory";
        return nullptr;
    }
    std::memcpy(cvt.buf, from, bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        SDL_free(cvt.buf);
        why = std::string("cannot convert it (") + SDL_GetError() + ")";
        return nullptr;
    }
    outBytes = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
    // The conversion wanted room for several times the result; give it back.
    Uint8 *fitted = static_cast<Uint8 *>(SDL_realloc(cvt.buf, std::max<size_t>(outBytes, 1)));
    return fitted ? fitted : cvt.buf;
}

// The decode job: the file's bytes become the device's samples.
void decodeSound(SoundData *s, const std::vector<unsigned char> &bytes, int deviceChannels, int deviceRate) {
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) {
        int channels = 0, rate = 0;
        short *pcm = nullptr;
        const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &pcm);
        if (frames < 0 || !pcm || channels < 1) {
            std::free(pcm);
            s->failure = "cannot decode it (not readable as Ogg Vorbis)";
            return;
        }
        s->samples = convertSamples(pcm, static_cast<Uint32>(frames) * channels * 2, AUDIO_S16SYS, channels, rate,
                                    deviceChannels, deviceRate, s->bytes, s->failure);
        std::free(pcm);
        return;
    }
    SDL_AudioSpec spec{};
    Uint8 *wav = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &wav, &len)) {
        s->failure = std::string("cannot decode it (") + SDL_GetError() + ")";
        return;
    }
    s->samples = convertSamples(wav, len, spec.format, spec.channels, spec.freq, deviceChannels, deviceRate, s->bytes,
                                s->failure);
    SDL_FreeWAV(wav);
}

// Waits for the sound's samples; a sound that could not be decoded is named
// here and stays silent.
void settleSound(SoundData *s) {
    if (!s->decode) return;
    rlsdl::finishJob(s->decode);
    s->decode.reset();
    if (!s->samples) {
        rlx::reportLoadFailure("SOUND", s->file.c_str(), s->failure);
        return;
    }
    auto *chunk = static_cast<Mix_Chunk *>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(s->samples);
        s->samples = nullptr;
        return;
    }
    // Mix_FreeChunk frees both, as for a chunk of its own making.
    *chunk = Mix_Chunk{1, s->samples, s->bytes, MIX_MAX_VOLUME};
    s->chunk = chunk;
    s->samples = nullptr;
}

}  // namespace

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
    std::vector<unsigned char> bytes = readWhole(fileName);
    if (bytes.empty()) {
        rlx::reportLoadFailure("SOUND", fileName, "cannot be read");
        return s;
    }
    auto *data = new SoundData{};
    data->file = fileName;
    Uint64 frames = 0;
    int channels = 0;
    Uint32 rate = 0;
    const bool ogg = vorbisFacts(bytes.data(), bytes.size(), bytes.data(), bytes.size(), channels, rate, frames);
    const bool wav = bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0;
    if (!ogg && !wav) {
        // Any other kind SDL_mixer reads, read here and now.
        data->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!data->chunk) {
            rlx::reportLoadFailure("SOUND", fileName, std::string("cannot decode it (") + Mix_GetError() + ")");
            delete data;
            return s;
        }
    } else {
        const int deviceChannels = g_audio.channels, deviceRate = g_audio.rate;
        data->decode = rlsdl::startJob([data, bytes = std::move(bytes), deviceChannels, deviceRate] {
            decodeSound(data, bytes, deviceChannels, deviceRate);
        });
        // A WAV is cheap to read and its length is the data itself.
        if (wav) settleSound(data);
        if (wav && !data->chunk) {
            delete data;
            return s;
        }
    }
    data->channel = claimChannel(data);
    Mix_Volume(data->channel, mixVolume(data->volume));
    s.stream = AudioStream{data, nullptr, static_cast<unsigned int>(g_audio.rate), 16,
                           static_cast<unsigned int>(g_audio.channels)};
    if (data->chunk)
        s.frameCount = data->chunk->alen / static_cast<Uint32>(2 * g_audio.channels);
    else
        s.frameCount = static_cast<unsigned int>(frames * static_cast<Uint64>(g_audio.rate) / rate);
    return s;
}

void UnloadSound(Sound sound) {
    SoundData *s = soundOf(sound);
    if (!s) return;
    rlsdl::dropJob(s->decode);
    SDL_free(s->samples);
    if (g_audio.ready) Mix_HaltChannel(s->channel);
    g_audio.voices[static_cast<size_t>(s->channel)] = nullptr;
    if (s->chunk) Mix_FreeChunk(s->chunk);
    delete s;
}

// A sound whose file turns out unreadable only when decoded is not ready.
bool IsSoundReady(Sound sound) {
    SoundData *s = soundOf(sound);
    if (!s) return false;
    settleSound(s);
    return s->chunk != nullptr;
}

void PlaySound(Sound sound) {
    SoundData *s = soundOf(sound);
    if (!s || !g_audio.ready) return;
    settleSound(s);
    if (!s->chunk) return;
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

namespace {

// The first bytes of a file and its last `tailBytes` (all of it if shorter).
bool readEnds(const char *path, std::vector<unsigned char> &head, std::vector<unsigned char> &tail, size_t tailBytes) {
    SDL_RWops *rw = SDL_RWFromFile(path, "rb");
    if (!rw) return false;
    const Sint64 size = SDL_RWsize(rw);
    bool ok = size > 0;
    if (ok) {
        head.resize(static_cast<size_t>(std::min<Sint64>(size, 4096)));
        ok = SDL_RWread(rw, head.data(), 1, head.size()) == head.size();
        tail.resize(static_cast<size_t>(std::min<Sint64>(size, static_cast<Sint64>(tailBytes))));
        ok = ok && SDL_RWseek(rw, size - static_cast<Sint64>(tail.size()), RW_SEEK_SET) >= 0 &&
             SDL_RWread(rw, tail.data(), 1, tail.size()) == tail.size();
    }
    SDL_RWclose(rw);
    return ok;
}

// The stream's decoder, once its open job is over; a file that only its
// decoder finds unreadable is named here and stays silent.
void settleMusic(MusicData *m) {
    if (!m->open) return;
    rlsdl::finishJob(m->open);
    m->open.reset();
    if (m->vorbis) return;
    rlx::reportLoadFailure("MUSIC", m->file.c_str(), "cannot decode it (error " + std::to_string(m->openError) + ")");
    std::lock_guard<std::mutex> lk(g_lock);
    m->playing = false;
}

}  // namespace

Music LoadMusicStream(const char *fileName) {
    Music music{};
    if (std::string why = rlx::damage(fileName); !why.empty()) {
        rlx::reportLoadFailure("MUSIC", fileName, why);
        return music;
    }
    // The length and rate come from the first and last pages; the decoder,
    // which reads the codebooks, is opened on a helper thread.
    std::vector<unsigned char> head, tail;
    int channels = 0;
    Uint32 rate = 0;
    Uint64 samples = 0;
    if (!readEnds(fileName, head, tail, 65536 + 27 + 255) ||
        !vorbisFacts(head.data(), head.size(), tail.data(), tail.size(), channels, rate, samples)) {
        rlx::reportLoadFailure("MUSIC", fileName, "cannot decode it (not Ogg Vorbis)");
        return music;
    }
    auto *m = new MusicData{};
    m->file = fileName;
    m->length = static_cast<float>(static_cast<double>(samples) / rate);
    m->open = rlsdl::startJob([m] { m->vorbis = stb_vorbis_open_filename(m->file.c_str(), &m->openError, nullptr); });
    m->buffer = SDL_NewAudioStream(AUDIO_S16SYS, 2, static_cast<int>(rate), AUDIO_S16SYS, g_audio.channels,
                                   g_audio.rate);
    {
        std::lock_guard<std::mutex> lk(g_lock);
        g_audio.music.push_back(m);
    }
    music.stream = AudioStream{m, nullptr, rate, 16, 2};
    music.frameCount = static_cast<unsigned int>(samples);
    music.looping = true;
    return music;
}

void UnloadMusicStream(Music music) {
    MusicData *m = musicOf(music);
    if (!m) return;
    rlsdl::dropJob(m->open);
    {
        std::lock_guard<std::mutex> lk(g_lock);
        auto &list = g_audio.music;
        list.erase(std::remove(list.begin(), list.end(), m), list.end());
    }
    if (m->buffer) SDL_FreeAudioStream(m->buffer);
    if (m->vorbis) stb_vorbis_close(m->vorbis);
    delete m;
}

bool IsMusicReady(Music music) {
    MusicData *m = musicOf(music);
    if (!m) return false;
    settleMusic(m);
    return m->vorbis != nullptr;
}

void PlayMusicStream(Music music) {
    if (MusicData *m = musicOf(music); m && (m->open || m->vorbis)) {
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
    settleMusic(m);
    if (!m->vorbis) return;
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
    settleMusic(m);
    if (m->vorbis) stb_vorbis_seek_start(m->vorbis);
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
