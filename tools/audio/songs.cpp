// The sequencer and the seven tracks. A track is a list of eight-bar sections
// over a chord per bar; drums, bass and chords follow sixteen-step patterns,
// the lead plays two-bar motifs grown from a fixed seed and moved onto each
// bar's chord. A track is rendered one loop long plus a tail, and the tail
// (notes and echoes ringing past the end) is added onto the start, so the
// file is one period of an endless loop and the seam is continuous.
#include <algorithm>
#include <cmath>
#include <string>

#include "audio.h"

namespace {

// One drum pattern: a bar of sixteen steps per instrument. 'x' accent,
// 'o' normal, 'g' ghost, '.' rest.
struct xdrums {
    std::string kick, snare, hat, open, clap;
};

struct xsection {
    char name;
    std::string chords;  // one scale degree (1..7) per bar; spaces are ignored
    std::string parts;   // 'd' drums, 'b' bass, 'c' chords, 'l' lead
    int drums;           // index into the song's drum patterns
    bool fill;           // drum fill in the last bar, crash on the next downbeat
    uint32_t motif;      // seed of the lead's motifs
};

// An instrument: its voice, with pitch, time and length filled per note.
struct xinst {
    xvoice v;
    float detune = 0;  // cents of a second, opposite-panned copy; 0 = none
    float gateFrac = 0.9f;
};

struct xkit {
    float kickHz = 150, kickVol = 0.9f;
    float snareLp = 7000, snareVol = 0.45f, snareLen = 0.15f;
    float hatVol = 0.16f, hatLen = 0.04f;
};

}  // namespace

struct xsong {
    float bpm;
    int root;                // MIDI note of the key's tonic, lead octave
    std::vector<int> scale;  // seven semitone steps
    bool sevenths;
    float swing;             // delay of every second sixteenth, in steps
    std::string form;        // section names in order
    std::vector<xsection> sections;
    std::string bass;        // 'R' root, '3' '5' '7' chord tones, 'O' octave, 'b' step below, '-' tie, '.' rest
    std::string comp;        // 'x' whole chord, '1'..'4' one chord tone, '-' tie, '.' rest
    std::vector<xdrums> drums;
    xinst bassInst, chordInst, leadInst;
    xkit kit;
    float leadDensity;
    int leadLo, leadHi;      // lead range in scale steps around the tonic
    float echoBeats, echoFb;
};

namespace {

float midiHz(float m) { return 440.0f * std::exp2((m - 69.0f) / 12.0f); }

// MIDI note of scale degree d (0 = tonic, may be negative or past 6).
int degreeNote(const xsong &s, int d) {
    int oct = d >= 0 ? d / 7 : -((-d + 6) / 7);
    return s.root + 12 * oct + s.scale[d - 7 * oct];
}

struct xnote {
    int step;  // sixteenth within the two-bar motif
    int rel;   // scale steps over the chord's root
    int len;   // in sixteenths
};

struct xlcg {
    uint32_t s;
};
float roll(xlcg &r) {
    r.s = r.s * 1664525u + 1013904223u;
    return static_cast<float>(r.s >> 8) / 16777216.0f;
}

// A two-bar phrase: strong beats land on chord tones, the rest walks by step.
std::vector<xnote> makeMotif(uint32_t seed, float density, int lo, int hi) {
    xlcg r{seed * 747796405u + 2891336453u};
    std::vector<int> onsets;
    for (int st = 0; st < 32; st++) {
        float p = st % 8 == 0 ? 0.9f : st % 4 == 0 ? 0.6f : st % 2 == 0 ? 0.4f * density : 0.18f * density;
        if (st >= 26) p *= 0.3f;  // a breath before the next phrase
        if (st == 0 || roll(r) < p) onsets.push_back(st);
    }
    std::vector<xnote> m;
    int rel = (roll(r) < 0.5f) ? 2 : 4;
    for (size_t i = 0; i < onsets.size(); i++) {
        int st = onsets[i];
        if (st % 8 == 0) {
            // Nearest chord tone (0, 2, 4 in each octave) to where we are.
            int best = rel, bestDist = 99;
            for (int c = lo - 7; c <= hi + 7; c++) {
                int mod = ((c % 7) + 7) % 7;
                if ((mod == 0 || mod == 2 || mod == 4) && std::abs(c - rel) < bestDist && c != rel) {
                    best = c;
                    bestDist = std::abs(c - rel);
                }
            }
            rel = best;
        } else {
            static const int moves[] = {-2, -1, -1, 1, 1, 2, -3, 3};
            rel += moves[static_cast<int>(roll(r) * 8) % 8];
        }
        rel = std::clamp(rel, lo, hi);
        int next = i + 1 < onsets.size() ? onsets[i + 1] : 32;
        m.push_back({st, rel, std::min(next - st, 6)});
    }
    return m;
}

// The chord root as a degree near the tonic, so motifs moved onto it stay in range.
int nearRoot(int degree1) {
    int d = degree1 - 1;
    return d > 3 ? d - 7 : d;
}

struct xrender {
    const xsong &s;
    double stepSec;
    std::vector<xvoice> voices;
};

double stepTime(const xrender &q, long step) {
    double t = step * q.stepSec;
    if (step % 2 == 1) t += q.s.swing * q.stepSec;
    return t;
}

void addNote(xrender &q, const xinst &in, float midi, double at, double len, float vel) {
    xvoice v = in.v;
    v.f0 = midiHz(midi);
    if (v.fEnd > 0) v.fEnd = v.f0 * (in.v.fEnd / in.v.f0);
    v.at = static_cast<float>(at);
    v.gate = static_cast<float>(std::max(0.02, len * in.gateFrac));
    v.vol *= vel;
    v.seed = static_cast<uint32_t>(q.voices.size() * 2654435761u + 17);
    if (in.detune > 0) {
        xvoice w = v;
        w.f0 *= std::exp2(in.detune / 1200.0f);
        w.pan = std::clamp(v.pan + 0.5f, -1.0f, 1.0f);
        v.pan = std::clamp(v.pan - 0.5f, -1.0f, 1.0f);
        w.vol *= 0.8f;
        v.vol *= 0.8f;
        q.voices.push_back(w);
    }
    q.voices.push_back(v);
}

// Length in steps of the note struck at pattern[i]: itself plus its ties.
int tiedSteps(const std::string &pat, size_t i) {
    int n = 1;
    while (i + n < pat.size() && pat[i + n] == '-') n++;
    return n;
}

float velocity(char c) { return c == 'x' ? 1.0f : c == 'o' ? 0.7f : c == 'g' ? 0.35f : 0.0f; }

void addDrums(xrender &q, const xdrums &d, long bar0, bool fill) {
    const xkit &k = q.s.kit;
    for (int st = 0; st < 16; st++) {
        double t = stepTime(q, bar0 + st);
        bool inFill = fill && st >= 8;
        if (float v = velocity(d.kick[st]); v > 0 && !(inFill && st % 4 != 0)) {
            xvoice kick = tone(xwave::sine, k.kickHz, 0.03f).to(42, 0.07f).env(0.002f, 0.28f, 0, 0.05f).start(t);
            kick.vol = k.kickVol * v;
            q.voices.push_back(kick);
        }
        float sv = inFill ? 0.35f + 0.65f * (st - 8) / 7.0f : velocity(d.snare[st]);
        if (sv > 0) {
            xvoice n = noise(44100, 0.01f).lp(k.snareLp).hpf(300).env(0.002f, k.snareLen, 0, 0.04f).start(t);
            n.vol = k.snareVol * sv;
            n.pan = 0.05f;
            xvoice body = tone(xwave::triangle, 190, 0.01f).to(150, 0.05f).env(0.002f, 0.08f, 0, 0.02f).start(t);
            body.vol = k.snareVol * sv * 0.8f;
            if (inFill) {
                // Toms falling through the fill.
                body.f0 = 220 - 12.0f * (st - 8);
                body.fEnd = body.f0 * 0.7f;
                body.vol *= 1.3f;
            }
            q.voices.push_back(n);
            q.voices.push_back(body);
        }
        if (float v = velocity(d.hat[st]); v > 0) {
            xvoice h = noise(44100, 0.005f).hpf(7000).lp(12000).env(0.001f, k.hatLen, 0, 0.02f).start(t);
            h.vol = k.hatVol * v;
            h.pan = 0.3f;
            q.voices.push_back(h);
        }
        if (float v = velocity(d.open[st]); v > 0) {
            xvoice h = noise(44100, 0.01f).hpf(6000).lp(13000).env(0.002f, 0.25f, 0, 0.05f).start(t);
            h.vol = k.hatVol * v * 0.9f;
            h.pan = 0.3f;
            q.voices.push_back(h);
        }
        if (float v = velocity(d.clap[st]); v > 0) {
            xvoice c = noise(44100, 0.006f).lp(2600).hpf(800).res(1.2f).env(0.001f, 0.03f, 0, 0.04f).start(t);
            c.arp({0, 0, 0}, 0.011f);
            c.vol = 0.4f * v;
            c.pan = -0.1f;
            q.voices.push_back(c);
        }
    }
}

void addCrash(xrender &q, double t) {
    xvoice c = noise(44100, 0.01f).hpf(4500).lp(14000).env(0.002f, 1.4f, 0, 0.2f).start(t);
    c.vol = 0.18f;
    c.pan = -0.3f;
    q.voices.push_back(c);
}

void addBass(xrender &q, int chordDeg, int nextChordDeg, long bar0) {
    const std::string &pat = q.s.bass;
    const int root = nearRoot(chordDeg);
    for (size_t st = 0; st < pat.size() && st < 16; st++) {
        char c = pat[st];
        int deg;
        switch (c) {
        case 'R': deg = root; break;
        case '3': deg = root + 2; break;
        case '5': deg = root + 4; break;
        case '7': deg = root + 6; break;
        case 'O': deg = root + 7; break;
        case 'b': deg = nearRoot(nextChordDeg) - 1; break;
        default: continue;
        }
        int n = tiedSteps(pat, st);
        double at = stepTime(q, bar0 + static_cast<long>(st));
        addNote(q, q.s.bassInst, static_cast<float>(degreeNote(q.s, deg) - 24), at, n * q.stepSec, 1.0f);
    }
}

void addChords(xrender &q, int chordDeg, long bar0) {
    const std::string &pat = q.s.comp;
    const int root = chordDeg - 1;
    std::vector<int> tones = {root, root + 2, root + 4};
    if (q.s.sevenths) tones.push_back(root + 6);
    // Closed voicing in the octave from the fifth below the tonic.
    const int low = q.s.root - 5;
    std::vector<float> notes;
    for (int d : tones) {
        int m = degreeNote(q.s, d);
        while (m < low) m += 12;
        while (m >= low + 12) m -= 12;
        notes.push_back(static_cast<float>(m));
    }
    std::sort(notes.begin(), notes.end());
    for (size_t st = 0; st < pat.size() && st < 16; st++) {
        char c = pat[st];
        if (c == '.' || c == '-') continue;
        int n = tiedSteps(pat, st);
        double at = stepTime(q, bar0 + static_cast<long>(st));
        if (c == 'x') {
            for (float m : notes) addNote(q, q.s.chordInst, m, at, n * q.stepSec, 1.0f / notes.size() * 2.2f);
        } else {
            size_t i = static_cast<size_t>(c - '1') % notes.size();
            addNote(q, q.s.chordInst, notes[i], at, n * q.stepSec, 0.8f);
        }
    }
}

// Plays a two-bar motif over two bars; with `cadence` the second bar gives way
// to a long tonic note that closes the phrase.
void addMotif(xrender &q, const std::vector<xnote> &m, const std::vector<int> &chords, size_t bar, long step0,
              bool cadence) {
    for (const xnote &n : m) {
        size_t b = bar + static_cast<size_t>(n.step / 16);
        if (cadence && n.step >= 16) break;
        int deg = nearRoot(chords[b]) + n.rel;
        double at = stepTime(q, step0 + n.step);
        addNote(q, q.s.leadInst, static_cast<float>(degreeNote(q.s, deg)), at, n.len * q.stepSec, 1.0f);
    }
    if (cadence) {
        // Land on the tone of the last bar's chord nearest the third of the key.
        const int bar2 = nearRoot(chords[bar + 1]);
        int deg = bar2;
        for (int k = -1; k <= 1; k++)
            for (int c : {0, 2, 4})
                if (std::abs(bar2 + c + 7 * k - 2) < std::abs(deg - 2)) deg = bar2 + c + 7 * k;
        addNote(q, q.s.leadInst, static_cast<float>(degreeNote(q.s, deg)), stepTime(q, step0 + 16), 8 * q.stepSec,
                1.0f);
    }
}

const xsection &findSection(const xsong &s, char name) {
    for (const xsection &x : s.sections)
        if (x.name == name) return x;
    return s.sections.front();
}

std::vector<int> parseChords(const std::string &text) {
    std::vector<int> c;
    for (char ch : text)
        if (ch >= '1' && ch <= '7') c.push_back(ch - '0');
    return c;
}

long songBars(const xsong &s) {
    long bars = 0;
    for (char n : s.form) bars += static_cast<long>(parseChords(findSection(s, n).chords).size());
    return bars;
}

// ------------------------------------------------------------------ the songs
const std::vector<int> major = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> minor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> dorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> phrygian = {0, 1, 3, 5, 7, 8, 10};

xinst inst(xvoice v, float detune = 0, float gateFrac = 0.9f) { return xinst{v, detune, gateFrac}; }
xvoice withMix(xvoice v, float vol, float pan, float send) {
    v.vol = vol;
    v.pan = pan;
    v.send = send;
    return v;
}

// How to read a song: sections are (name, chord degree per bar, parts playing,
// drum pattern, fill at the end, lead motif seed); drum patterns are (kick,
// snare, closed hat, open hat, clap); an instrument is its voice with
// (level, pan, echo send), then detune in cents and the share of each step
// a note is held.

// The title: a heroic march under a string pad.
const xsong titleSong = {
    .bpm = 100,
    .root = 69,
    .scale = minor,
    .sevenths = false,
    .swing = 0,
    .form = "IAABA",
    .sections = {{'I', "1637 1645", "bc", 0, true, 0},
                  {'A', "1637 1645", "dbcl", 0, false, 11},
                  {'B', "4411 6677", "dbcl", 1, true, 23}},
    .bass = "R-----R-R-----5-",
    .comp = "x---------------",
    .drums = {{"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "", ""},
               {"x.....x.x.x.....", "....x.......x..g", "x.xxx.x.x.xxx.x.", "..............o.", ""}},
    .bassInst = inst(withMix(tone(xwave::saw, 100, 1).lp(900, 300, 0.3f).env(0.005f, 0.3f, 0.5f, 0.08f), 0.5f, 0, 0)),
    .chordInst = inst(withMix(tone(xwave::saw, 100, 1).lp(1400).env(0.3f, 0.5f, 0.7f, 0.4f), 0.12f, 0, 0.2f), 8),
    .leadInst = inst(withMix(tone(xwave::square, 100, 1).pulse(0.25f).lp(3500).vib(5.5f, 0.15f).env(0.01f, 0.2f, 0.7f, 0.1f), 0.22f, 0.1f, 0.35f)),
    .kit = {.kickHz = 140, .kickVol = 0.9f, .snareLp = 6000, .snareVol = 0.5f, .snareLen = 0.16f, .hatVol = 0.14f, .hatLen = 0.05f},
    .leadDensity = 0.7f,
    .leadLo = -3,
    .leadHi = 8,
    .echoBeats = 0.75f,
    .echoFb = 0.35f,
};

// The boss: fast, dark and driving.
const xsong bossSong = {
    .bpm = 150,
    .root = 64,
    .scale = phrygian,
    .sevenths = false,
    .swing = 0,
    .form = "AABABA",
    .sections = {{'A', "1212 6677", "dbcl", 0, false, 31},
                  {'B', "4411 6711", "dbcl", 1, true, 37}},
    .bass = "R.R.R.R.R.R.O.R.",
    .comp = "x..x..x...x..x..",
    .drums = {{"x.x...x.x.x...x.", "....x.......x...", "xgxgxgxgxgxgxgxg", "", ""},
               {"x.x.x.x.x.x.x.x.", "....x.......x.x.", "x.x.x.x.x.x.x.x.", "", "....x.......x..."}},
    .bassInst = inst(withMix(tone(xwave::saw, 100, 1).lp(1200, 250, 0.12f).res(1.4f).env(0.003f, 0.15f, 0.4f, 0.04f), 0.5f, 0, 0), 0, 0.8f),
    .chordInst = inst(withMix(tone(xwave::saw, 100, 1).lp(2400, 600, 0.2f).env(0.003f, 0.2f, 0.3f, 0.06f), 0.14f, 0, 0.1f), 12, 0.7f),
    .leadInst = inst(withMix(tone(xwave::saw, 100, 1).lp(3200).vib(6, 0.2f).env(0.01f, 0.15f, 0.75f, 0.08f), 0.2f, 0, 0.3f), 10),
    .kit = {.kickHz = 170, .kickVol = 1.0f, .snareLp = 8000, .snareVol = 0.55f, .snareLen = 0.12f, .hatVol = 0.12f, .hatLen = 0.03f},
    .leadDensity = 1.0f,
    .leadLo = -2,
    .leadHi = 7,
    .echoBeats = 0.75f,
    .echoFb = 0.3f,
};

// The camp: an easy, swung evening by the fire.
const xsong campSong = {
    .bpm = 84,
    .root = 65,
    .scale = major,
    .sevenths = true,
    .swing = 0.18f,
    .form = "IABA",
    .sections = {{'I', "1645 1625", "bc", 0, true, 0},
                  {'A', "1645 1625", "dbcl", 0, false, 41},
                  {'B', "4411 2255", "dbcl", 0, true, 43}},
    .bass = "R-----5-R-----5-",
    .comp = "x-----x---x-----",
    .drums = {{"x.........x.....", "....o.......o...", "o.g.o.g.o.g.o.g.", "", ""}},
    .bassInst = inst(withMix(tone(xwave::triangle, 100, 1).env(0.005f, 0.4f, 0.6f, 0.08f), 0.45f, 0, 0)),
    .chordInst = inst(withMix(tone(xwave::sine, 100, 1).fm(1, 1.2f).env(0.005f, 0.8f, 0.3f, 0.2f), 0.16f, 0, 0.25f), 5),
    .leadInst = inst(withMix(tone(xwave::triangle, 100, 1).lp(3000).vib(5, 0.2f).env(0.04f, 0.3f, 0.7f, 0.15f), 0.3f, -0.1f, 0.35f)),
    .kit = {.kickHz = 110, .kickVol = 0.6f, .snareLp = 4000, .snareVol = 0.25f, .snareLen = 0.3f, .hatVol = 0.09f, .hatLen = 0.05f},
    .leadDensity = 0.45f,
    .leadLo = -2,
    .leadHi = 7,
    .echoBeats = 1.5f,
    .echoFb = 0.3f,
};

// The treasure room: bright and skipping, with bells.
const xsong treasureSong = {
    .bpm = 120,
    .root = 67,
    .scale = major,
    .sevenths = false,
    .swing = 0,
    .form = "AABAB",
    .sections = {{'A', "1564 1545", "dbcl", 0, false, 51},
                  {'B', "6415 6425", "dbcl", 1, true, 57}},
    .bass = "R..R..O.R..R..5.",
    .comp = "1231423112314231",
    .drums = {{"x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", ""},
               {"x...x...x...x.x.", "....x.......x...", "xxxxxxxxxxxxxxxx", "..x...x...x...x.", "....x.......x..."}},
    .bassInst = inst(withMix(tone(xwave::square, 100, 1).pulse(0.5f).lp(800, 300, 0.15f).env(0.003f, 0.15f, 0.5f, 0.05f), 0.4f, 0, 0), 0, 0.8f),
    .chordInst = inst(withMix(tone(xwave::square, 100, 1).pulse(0.125f).lp(5000, 1500, 0.1f).env(0.002f, 0.12f, 0.2f, 0.05f), 0.12f, 0.2f, 0.25f), 0, 0.7f),
    .leadInst = inst(withMix(tone(xwave::sine, 100, 1).fm(3.5f, 1.6f).env(0.003f, 0.35f, 0.4f, 0.15f), 0.3f, -0.15f, 0.3f)),
    .kit = {.kickHz = 150, .kickVol = 0.9f, .snareLp = 7000, .snareVol = 0.45f, .snareLen = 0.15f, .hatVol = 0.13f, .hatLen = 0.04f},
    .leadDensity = 0.8f,
    .leadLo = 0,
    .leadHi = 9,
    .echoBeats = 0.75f,
    .echoFb = 0.3f,
};

// "skool": a bouncy chiptune.
const xsong dungeon1Song = {
    .bpm = 108,
    .root = 62,
    .scale = dorian,
    .sevenths = false,
    .swing = 0.05f,
    .form = "AABAB",
    .sections = {{'A', "1414 7745", "dbcl", 0, false, 61},
                  {'B', "3344 1177", "dbcl", 1, true, 67}},
    .bass = "R.O.R.O.R.O.5.O.",
    .comp = "1231231231231231",
    .drums = {{"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "", ""},
               {"x.....x.x.x.....", "....x.......x.x.", "xxx.xxx.xxx.xxx.", "", ""}},
    .bassInst = inst(withMix(tone(xwave::triangle, 100, 1).env(0.003f, 0.1f, 0.8f, 0.03f), 0.65f, 0, 0), 0, 0.75f),
    .chordInst = inst(withMix(tone(xwave::square, 100, 1).pulse(0.125f).env(0.002f, 0.05f, 0.5f, 0.02f), 0.09f, 0.25f, 0.1f), 0, 0.6f),
    .leadInst = inst(withMix(tone(xwave::square, 100, 1).pulse(0.5f).lp(6000).vib(6, 0.15f).env(0.005f, 0.1f, 0.7f, 0.04f), 0.17f, -0.1f, 0.25f), 0, 0.85f),
    .kit = {.kickHz = 130, .kickVol = 0.8f, .snareLp = 9000, .snareVol = 0.45f, .snareLen = 0.12f, .hatVol = 0.12f, .hatLen = 0.03f},
    .leadDensity = 0.9f,
    .leadLo = -2,
    .leadHi = 9,
    .echoBeats = 0.75f,
    .echoFb = 0.25f,
};

// "raver": four on the floor, acid bass, off-beat stabs.
const xsong dungeon2Song = {
    .bpm = 128,
    .root = 69,
    .scale = minor,
    .sevenths = false,
    .swing = 0,
    .form = "IAABAB",
    .sections = {{'I', "1166 3377", "db", 0, true, 0},
                  {'A', "1166 3377", "dbcl", 0, false, 71},
                  {'B', "4466 1155", "dbcl", 1, true, 73}},
    .bass = "R.RO.R5.R.RO.RR.",
    .comp = "..x...x...x...x.",
    .drums = {{"x...x...x...x...", "", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", "....x.......x..."},
               {"x...x...x...x...", "............x...", "xxxxxxxxxxxxxxxx", "..x...x...x...x.", "....x.......x..."}},
    .bassInst = inst(withMix(tone(xwave::saw, 100, 1).lp(2200, 220, 0.1f).res(3.0f).env(0.002f, 0.1f, 0.5f, 0.03f), 0.42f, 0, 0), 0, 0.7f),
    .chordInst = inst(withMix(tone(xwave::saw, 100, 1).lp(3000, 900, 0.1f).env(0.002f, 0.12f, 0.2f, 0.05f), 0.13f, 0, 0.3f), 14, 0.6f),
    .leadInst = inst(withMix(tone(xwave::saw, 100, 1).lp(4000).env(0.01f, 0.2f, 0.7f, 0.1f), 0.16f, 0, 0.35f), 12),
    .kit = {.kickHz = 120, .kickVol = 1.0f, .snareLp = 8000, .snareVol = 0.4f, .snareLen = 0.15f, .hatVol = 0.13f, .hatLen = 0.04f},
    .leadDensity = 0.85f,
    .leadLo = -1,
    .leadHi = 8,
    .echoBeats = 0.75f,
    .echoFb = 0.4f,
};

// "funky": slap bass, choppy clav, ghosted snare, swung sixteenths.
const xsong dungeon3Song = {
    .bpm = 104,
    .root = 64,
    .scale = dorian,
    .sevenths = true,
    .swing = 0.12f,
    .form = "IAABA",
    .sections = {{'I', "1414 1414", "db", 0, true, 0},
                  {'A', "1414 1414", "dbcl", 0, false, 81},
                  {'B', "2255 6645", "dbcl", 1, true, 89}},
    .bass = "R..R.O.Rb..R.5.7",
    .comp = "..x..x.x..x..x.x",
    .drums = {{"x..x..x...x..x..", "....x..g.g..x..g", "xgxgxgxgxgxgxgxg", "", ""},
               {"x..x..x...x.x...", "....x..g.g..x.gg", "xgxgxgxgxgxgxgxg", "......x.......x.", ""}},
    .bassInst = inst(withMix(tone(xwave::square, 100, 1).pulse(0.3f).lp(2500, 350, 0.08f).res(1.5f).env(0.002f, 0.12f, 0.5f, 0.03f), 0.45f, 0, 0), 0, 0.6f),
    .chordInst = inst(withMix(tone(xwave::square, 100, 1).pulse(0.2f).lp(4000, 800, 0.06f).res(1.8f).env(0.001f, 0.08f, 0.2f, 0.03f), 0.09f, 0.2f, 0.1f), 0, 0.5f),
    .leadInst = inst(withMix(tone(xwave::saw, 100, 1).lp(2800).vib(5.5f, 0.12f).env(0.02f, 0.15f, 0.7f, 0.08f), 0.22f, -0.1f, 0.3f), 0, 0.85f),
    .kit = {.kickHz = 135, .kickVol = 0.9f, .snareLp = 7500, .snareVol = 0.5f, .snareLen = 0.13f, .hatVol = 0.13f, .hatLen = 0.035f},
    .leadDensity = 0.8f,
    .leadLo = -2,
    .leadHi = 8,
    .echoBeats = 0.75f,
    .echoFb = 0.3f,
};

}  // namespace

std::vector<xtrack> trackTable() {
    return {{"music/title.ogg", &titleSong},   {"music/boss.ogg", &bossSong}, {"music/camp.ogg", &campSong},
            {"music/treasure.ogg", &treasureSong}, {"music/01.ogg", &dungeon1Song}, {"music/02.ogg", &dungeon2Song},
            {"music/03.ogg", &dungeon3Song}};
}

float trackSeconds(const xtrack &t) { return static_cast<float>(songBars(*t.song) * 4 * 60.0 / t.song->bpm); }

std::vector<float> renderTrack(const xtrack &t, int sr) {
    const xsong &s = *t.song;
    xrender q{s, 60.0 / s.bpm / 4, {}};
    const long bars = songBars(s);
    const size_t loop = static_cast<size_t>(std::lround(bars * 16 * q.stepSec * sr));
    const size_t tail = static_cast<size_t>(6 * sr);

    // Lay out every note of the loop.
    std::vector<int> allChords;
    for (char n : s.form)
        for (int c : parseChords(findSection(s, n).chords)) allChords.push_back(c);
    long bar = 0;
    bool crash = false;
    for (char n : s.form) {
        const xsection &sec = findSection(s, n);
        const std::vector<int> chords = parseChords(sec.chords);
        auto plays = [&](char part) { return sec.parts.find(part) != std::string::npos; };
        const std::vector<xnote> motifA = makeMotif(sec.motif, s.leadDensity, s.leadLo, s.leadHi);
        const std::vector<xnote> motifB = makeMotif(sec.motif + 1, s.leadDensity, s.leadLo, s.leadHi);
        for (size_t b = 0; b < chords.size(); b++, bar++) {
            const long step0 = bar * 16;
            const int next = allChords[static_cast<size_t>(bar + 1) % allChords.size()];
            const bool last = b + 1 == chords.size();
            if (plays('d')) {
                addDrums(q, s.drums[static_cast<size_t>(sec.drums)], step0, sec.fill && last);
                if (b == 0 && crash) addCrash(q, stepTime(q, step0));
            }
            if (plays('b')) addBass(q, chords[b], next, step0);
            if (plays('c')) addChords(q, chords[b], step0);
            if (plays('l') && b % 2 == 0 && b + 1 < chords.size()) {
                // A A B A', the last closing on a long note.
                const size_t phrase = b / 2;
                addMotif(q, phrase == 2 ? motifB : motifA, chords, b, step0, phrase == 3);
            }
        }
        crash = sec.fill;
    }
    // The song's end leads into its start: a fill there crashes the first downbeat.
    if (crash) addCrash(q, 0);

    std::vector<float> l(loop + tail, 0.0f), r(loop + tail, 0.0f);
    std::vector<float> sendL(loop + tail, 0.0f), sendR(loop + tail, 0.0f);
    for (const xvoice &v : q.voices) {
        renderVoice(v, sr, l, &r);
        if (v.send > 0) {
            xvoice w = v;
            w.vol *= v.send;
            renderVoice(w, sr, sendL, &sendR);
        }
    }
    // The bus returns only the echoes; the dry voices are already in the mix.
    applyEcho(sendL, &sendR, sr, static_cast<float>(s.echoBeats * 60.0 / s.bpm), s.echoFb, 1.0f, true);
    for (size_t i = 0; i < l.size(); i++) {
        l[i] += sendL[i];
        r[i] += sendR[i];
    }
    // Wrap the tail onto the start: the loop is one period of itself.
    for (size_t i = 0; i < tail; i++) {
        l[i] += l[loop + i];
        r[i] += r[loop + i];
    }
    l.resize(loop);
    r.resize(loop);
    normalise(l, &r, 0.8f);
    std::vector<float> out(loop * 2);
    for (size_t i = 0; i < loop; i++) {
        out[2 * i] = l[i];
        out[2 * i + 1] = r[i];
    }
    return out;
}
