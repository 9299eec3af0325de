// The voice: oscillator, envelope, pitch slide, vibrato, filters. Square and
// saw are band-limited with a polynomial step so high notes do not fizz.
#include <algorithm>
#include <cmath>

#include "audio.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// xorshift32: a fixed sequence for a fixed seed on every machine.
struct xrng {
    // Xorshift state; zero would stay zero forever, which is why renderStrike replaces a zero seed
    // with 1.
    uint32_t s;
};
float nextNoise(xrng &r) {
    r.s ^= r.s << 13;
    r.s ^= r.s >> 17;
    r.s ^= r.s << 5;
    // The top 24 bits of the state, divided by 2^23, give a value in [-1, 1).
    return static_cast<float>(r.s >> 8) / 8388608.0f - 1.0f;
}

// Correction for a unit step at phase 0, where dt is the phase advance per sample. It runs from -1
// to 0 just after the wrap and from 0 to 1 just before it; e.g. t = dt/2 gives -0.25.
float polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0;
}

// How long the note is held: a percussive envelope (no sustain) always runs
// its whole decay, however short the gate.
float holdTime(const xvoice &v) { return v.s <= 0 ? std::max(v.gate, v.a + v.d) : v.gate; }

// Level of the envelope t seconds after the strike.
float envAt(const xvoice &v, float t) {
    // Linear attack up to 1, then a quadratic fall to s over d; e.g. s = 0.5 halfway through the
    // decay gives 0.625.
    auto held = [&](float u) {
        if (u < v.a) return u / v.a;
        float x = (u - v.a) / std::max(v.d, 1e-4f);
        if (x < 1) return v.s + (1 - v.s) * (1 - x) * (1 - x);
        return v.s;
    };
    const float hold = holdTime(v);
    if (t < hold) return held(t);
    // The 3 ms release floor recurs in renderStrike and voiceEnd; all three must agree.
    float rel = std::max(v.r, 0.003f);
    float x = (t - hold) / rel;
    if (x >= 1) return 0;
    // Starts from the level reached at the hold point, so there is no jump.
    return held(hold) * (1 - x) * (1 - x);
}

// Topology-preserving state-variable low-pass.
struct xsvf {
    // tuneSvf must set a1 to a3 before runSvf is called.
    float ic1 = 0, ic2 = 0, a1 = 0, a2 = 0, a3 = 0;
};
void tuneSvf(xsvf &f, float fc, float q, int sr) {
    // Keeps the tan argument below pi/2 and the damping k at most 2.
    fc = std::clamp(fc, 20.0f, 0.45f * sr);
    float g = static_cast<float>(std::tan(pi * fc / sr));
    float k = 1.0f / std::max(q, 0.5f);
    f.a1 = 1.0f / (1.0f + g * (g + k));
    f.a2 = g * f.a1;
    f.a3 = g * f.a2;
}
float runSvf(xsvf &f, float x) {
    float v3 = x - f.ic2;
    float v1 = f.a1 * f.ic1 + f.a2 * v3;
    float v2 = f.ic2 + f.a2 * f.ic1 + f.a3 * v3;
    f.ic1 = 2 * v1 - f.ic1;
    f.ic2 = 2 * v2 - f.ic2;
    return v2;
}

// One strike of a voice at pitch f0 * mul, starting at `at`.
void renderStrike(const xvoice &v, float mul, float at, uint32_t seed, int sr, std::vector<float> &outL,
                  std::vector<float> *outR) {
    const long first = std::lround(at * sr);
    // Hold plus release, plus one sample.
    const long count = std::lround((holdTime(v) + std::max(v.r, 0.003f)) * sr) + 1;
    const double f0 = v.f0 * mul, f1 = (v.fEnd > 0 ? v.fEnd * mul : f0);
    const double slide = v.slideT > 0 ? v.slideT : std::max(v.gate, 1e-3f);
    const bool sliding = f1 != f0 || v.vibSemi != 0;
    // Glides in log frequency: 200 to 800 Hz passes 400 Hz halfway.
    const double lf0 = std::log(f0), lf1 = std::log(f1);
    const float lpSlide = v.lpT > 0 ? v.lpT : std::max(v.gate, 1e-3f);
    float gl = 1, gr = 0;
    if (outR) {
        // Equal-power pan: -1 is left only, 0 gives both about 0.707, 1 is right only.
        float ang = static_cast<float>((v.pan + 1) * pi / 4);
        gl = std::cos(ang);
        gr = std::sin(ang);
    }
    xrng rng{seed * 2654435761u + 12345u};
    if (rng.s == 0) rng.s = 1;
    xsvf svf;
    float hpY = 0, hpX = 0;
    // E.g. hp = 100 Hz at 44100 Hz gives about 0.986.
    const float hpA = v.hp > 0 ? static_cast<float>(1.0 / (1.0 + 2 * pi * v.hp / sr)) : 0;
    double phase = 0, modPhase = 0;
    // Noise is sample-and-hold, redrawn when the phase wraps, so the pitch sets its rate.
    float held = nextNoise(rng);
    double freq = f0;
    for (long i = 0; i < count; i++) {
        long idx = first + i;
        // Parts of the strike outside the buffer are dropped.
        if (idx < 0) continue;
        if (idx >= static_cast<long>(outL.size())) break;
        float t = static_cast<float>(i) / sr;
        if (sliding) {
            double k = std::min(1.0, t / slide);
            freq = std::exp(lf0 + (lf1 - lf0) * k);
            if (v.vibSemi != 0) freq *= std::exp2(v.vibSemi / 12.0 * std::sin(2 * pi * v.vibHz * t));
        }
        double dt = freq / sr;
        float env = envAt(v, t);
        float x = 0;
        switch (v.wave) {
        case xwave::sine:
            if (v.fmRatio > 0) {
                // Modulation depth follows the envelope, so brightness fades with the note.
                x = static_cast<float>(std::sin(2 * pi * phase + v.fmIndex * env * std::sin(2 * pi * modPhase)));
                modPhase += dt * v.fmRatio;
                modPhase -= std::floor(modPhase);
            } else {
                x = static_cast<float>(std::sin(2 * pi * phase));
            }
            break;
        case xwave::square: {
            // Rising edge at phase 0, falling edge at duty; p2 moves the falling edge to a wrap,
            // e.g. duty 0.25 and phase 0.3 give p2 = 0.05.
            double p2 = phase + 1.0 - v.duty;
            p2 -= std::floor(p2);
            x = (phase < v.duty ? 1.0f : -1.0f) + polyBlep(phase, dt) - polyBlep(p2, dt);
            break;
        }
        case xwave::saw:
            x = static_cast<float>(2 * phase - 1) - polyBlep(phase, dt);
            break;
        case xwave::triangle:
            x = static_cast<float>(4 * std::fabs(phase - 0.5) - 1);
            break;
        case xwave::noise:
            x = held;
            break;
        }
        phase += dt;
        if (phase >= 1) {
            phase -= std::floor(phase);
            if (v.wave == xwave::noise) held = nextNoise(rng);
        }
        if (v.lp0 > 0) {
            // Retuned every 16 samples, starting with the first, gliding in log frequency from lp0
            // to lp1.
            if ((i & 15) == 0) {
                float k = std::min(1.0f, t / lpSlide);
                float fc = static_cast<float>(std::exp(std::log(v.lp0) + (std::log(v.lp1) - std::log(v.lp0)) * k));
                tuneSvf(svf, fc, v.q, sr);
            }
            x = runSvf(svf, x);
        }
        if (v.hp > 0) {
            hpY = hpA * (hpY + x - hpX);
            hpX = x;
            x = hpY;
        }
        float s = x * env * v.vol;
        // Adds rather than assigns, so overlapping strikes and voices mix.
        outL[idx] += s * gl;
        if (outR) (*outR)[idx] += s * gr;
    }
}

}  // namespace

xvoice tone(xwave w, float f0, float gate) {
    xvoice v;
    v.wave = w;
    v.f0 = f0;
    v.gate = gate;
    return v;
}

xvoice noise(float rate, float gate) { return tone(xwave::noise, rate, gate); }

float voiceEnd(const xvoice &v) {
    // Matches renderStrike's length; e.g. three notes at 0, step 0.1, hold 0.2 and release 0.05
    // end at 0.45.
    float strikes = v.notes.empty() ? 1.0f : static_cast<float>(v.notes.size());
    return v.at + (strikes - 1) * v.step + holdTime(v) + std::max(v.r, 0.003f);
}

void renderVoice(const xvoice &v, int sr, std::vector<float> &outL, std::vector<float> *outR) {
    if (v.notes.empty()) {
        renderStrike(v, 1.0f, v.at, v.seed, sr, outL, outR);
        return;
    }
    for (size_t i = 0; i < v.notes.size(); i++) {
        // Semitones: 12 doubles the pitch. Seeds 7919 apart give each strike its own reproducible
        // noise.
        float mul = static_cast<float>(std::exp2(v.notes[i] / 12.0));
        renderStrike(v, mul, v.at + static_cast<float>(i) * v.step, v.seed + static_cast<uint32_t>(i) * 7919u, sr,
                     outL, outR);
    }
}

void applyEcho(std::vector<float> &l, std::vector<float> *r, int sr, float delay, float feedback, float mix,
               bool wetOnly) {
    const size_t d = static_cast<size_t>(std::lround(delay * sr));
    const size_t n = l.size();
    // A zero delay, or one not shorter than the buffer, leaves the sound unchanged.
    if (d == 0 || d >= n) return;
    // The wet lines read only the dry input, which the second loop overwrites afterwards.
    std::vector<float> el(n, 0.0f), er(r ? n : 0, 0.0f);
    for (size_t i = d; i < n; i++) {
        if (r) {
            // Ping-pong: the sum enters on the left and bounces across.
            el[i] = 0.5f * (l[i - d] + (*r)[i - d]) + feedback * er[i - d];
            // Each hop to the other side is scaled by feedback, so the repeats alternate sides.
            er[i] = feedback * el[i - d];
        } else {
            el[i] = l[i - d] + feedback * el[i - d];
        }
    }
    // wetOnly keeps only the echoes.
    const float dry = wetOnly ? 0.0f : 1.0f;
    for (size_t i = 0; i < n; i++) {
        l[i] = dry * l[i] + mix * el[i];
        if (r) (*r)[i] = dry * (*r)[i] + mix * er[i];
    }
}

void normalise(std::vector<float> &l, std::vector<float> *r, float peak) {
    float m = 0;
    for (float x : l) m = std::max(m, std::fabs(x));
    if (r)
        for (float x : *r) m = std::max(m, std::fabs(x));
    if (m <= 0) return;
    // One gain for both channels keeps the balance; e.g. a peak of 0.5 with target 0.9 gives 1.8.
    float g = peak / m;
    for (float &x : l) x *= g;
    if (r)
        for (float &x : *r) x *= g;
}
