// Our sound maker: a small synthesiser (voices with oscillator, envelope,
// pitch slide and filters), the effect table, a small sequencer for the music
// and an Ogg Vorbis writer. Everything is deterministic: the same bytes on
// every build.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class xwave { sine, square, saw, triangle, noise };

// One sounding voice. Times are in seconds, pitches in Hz. A noise voice holds
// each random value for one period of its pitch, so a low pitch gives a
// rumbling, crunchy noise and a pitch at the sample rate gives white noise.
struct xvoice {
    xwave wave = xwave::sine;
    float f0 = 440;           // start pitch
    float fEnd = 0;           // end pitch of the slide; 0 keeps f0
    float slideT = 0;         // time the slide takes; 0 = the whole gate
    float at = 0;             // start time
    float gate = 0.1f;        // time the note is held before its release
    float a = 0.002f, d = 0.05f, s = 1, r = 0.03f;  // envelope
    float vol = 1;
    float duty = 0.5f;        // square only
    float lp0 = 0, lp1 = 0;   // low-pass cutoff at the start and the end; 0 = open
    float lpT = 0;            // time the cutoff takes to move; 0 = the whole gate
    float q = 0.7f;           // low-pass resonance
    float hp = 0;             // high-pass cutoff; 0 = none
    float vibHz = 0, vibSemi = 0;
    float fmRatio = 0, fmIndex = 0;  // sine only: a modulator at f * ratio
    std::vector<float> notes;  // struck again at these semitones over f0 ...
    float step = 0;            // ... every `step` seconds
    float pan = 0;             // -1 left .. 1 right (music only)
    float send = 0;            // share sent to the echo bus (music only)
    uint32_t seed = 1;

    // Chainable setters, so a table row reads as one line of intent.
    xvoice &to(float f, float t = 0) { fEnd = f; slideT = t; return *this; }
    xvoice &start(float t) { at = t; return *this; }
    xvoice &env(float a_, float d_, float s_, float r_) { a = a_; d = d_; s = s_; r = r_; return *this; }
    xvoice &level(float v) { vol = v; return *this; }
    xvoice &pulse(float dt) { duty = dt; return *this; }
    xvoice &lp(float c0, float c1 = 0, float t = 0) { lp0 = c0; lp1 = c1 ? c1 : c0; lpT = t; return *this; }
    xvoice &res(float q_) { q = q_; return *this; }
    xvoice &hpf(float c) { hp = c; return *this; }
    xvoice &vib(float hz, float semi) { vibHz = hz; vibSemi = semi; return *this; }
    xvoice &fm(float ratio, float index) { fmRatio = ratio; fmIndex = index; return *this; }
    xvoice &arp(std::vector<float> n, float st) { notes = std::move(n); step = st; return *this; }
    xvoice &seeded(uint32_t sd) { seed = sd; return *this; }
};

xvoice tone(xwave w, float f0, float gate);
xvoice noise(float rate, float gate);

// Time at which the voice (all its strikes) has fully died away.
float voiceEnd(const xvoice &v);

// Adds the voice into out (mono) or into outL/outR (panned), at rate sr.
// A voice may reach past the buffer's end; what falls outside is dropped.
void renderVoice(const xvoice &v, int sr, std::vector<float> &outL, std::vector<float> *outR);

// A feedback echo over a mono or stereo buffer (stereo: ping-pong). With
// wetOnly the buffers are replaced by the echoes alone.
void applyEcho(std::vector<float> &l, std::vector<float> *r, int sr, float delay, float feedback, float mix,
               bool wetOnly = false);

// Scales the buffers so that their largest magnitude is `peak`.
void normalise(std::vector<float> &l, std::vector<float> *r, float peak);

// One effect row: a few voices, a level and an optional echo and drive.
struct xeffect {
    int row;
    const char *what;
    float peak;           // loudness after normalising
    float echoT, echoFb;  // echo delay and feedback; 0 = none
    float drive;          // tanh saturation; 0 = none
    std::vector<xvoice> v;
};
const std::vector<xeffect> &effectTable();
std::vector<float> renderEffect(const xeffect &e, int sr);

// One music track, rendered as a seamless loop.
struct xsong;
struct xtrack {
    std::string file;  // "music/title.ogg" ...
    const xsong *song;
};
std::vector<xtrack> trackTable();
// Interleaved stereo, exactly one loop long.
std::vector<float> renderTrack(const xtrack &t, int sr);
// Length of one loop in seconds.
float trackSeconds(const xtrack &t);

// Writes mono or interleaved stereo samples in [-1, 1] as Ogg Vorbis.
bool writeOgg(const std::string &path, const std::vector<float> &samples, int channels, int sr,
              float quality, int serial);
