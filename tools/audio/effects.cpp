// The sound effect rows, one line of voices per row, grouped by what they
// accompany. Row numbers are the game's identities for its sounds.
#include <algorithm>
#include <cmath>

#include "audio.h"

namespace {

// Short names so the table rows stay on one line; each one is just tone() with its waveform fixed,
// and nz() is noise() at a chosen rate.
xvoice sine(float f, float gate) { return tone(xwave::sine, f, gate); }
xvoice sq(float f, float gate) { return tone(xwave::square, f, gate); }
xvoice saw(float f, float gate) { return tone(xwave::saw, f, gate); }
xvoice tri(float f, float gate) { return tone(xwave::triangle, f, gate); }
xvoice nz(float rate, float gate) { return noise(rate, gate); }
// White noise at the effects' rate.
xvoice hiss(float gate) { return noise(22050, gate); }

// A short percussive strike: quick attack, decays to nothing.
xvoice hit(xvoice v, float decay) {
    // Replaces whatever envelope v already had. In row 0, the hiss's own env(0.02, 0.1, 0, 0.03)
    // is overwritten by (0.002, 0.1, 0, 0.02). With sustain 0 there is no held level, so the
    // strike's length comes from decay, not from the gate.
    v.env(0.002f, decay, 0, 0.02f);
    return v;
}
// A bell: sine with an inharmonic modulator whose brightness dies with the note.
xvoice bell(float f, float decay, float at = 0) {
    // The note is gated for only 0.01 s, and sustain is 0, so its length comes from decay alone.
    // Rows that chain .fm() after bell(), such as rows 23, 12, 105 and 119, replace the 3.5 ratio
    // and 2.5 index. A bell passed through hit() also loses this envelope.
    return sine(f, 0.01f).fm(3.5f, 2.5f).env(0.002f, decay, 0, 0.02f).start(at);
}
// A whoosh: band of noise swept from lo to hi.
xvoice whoosh(float lo, float hi, float len, float at = 0) {
    // The low-pass cutoff moves from lo to hi over the whole gate, with a high-pass at 40% of lo.
    // Attack and decay split the length 40/60. For whoosh(700, 2500, 0.16): high-pass at 280 Hz,
    // attack 0.064 s, decay 0.096 s. With lo above hi, as in rows 125 and 127, the sweep falls.
    return hiss(len).lp(lo, hi).hpf(lo * 0.4f).env(len * 0.4f, len * 0.6f, 0, 0.05f).start(at);
}
// A dull step or knock on the floor.
xvoice thump(float f, float at = 0) { return tri(f, 0.02f).to(f * 0.5f, 0.08f).env(0.002f, 0.09f, 0, 0.03f).start(at); }

// Builds the whole effect table once. Rows are written grouped by what they go with, not in row
// order. The sort afterwards puts them in row order, and then each voice's seed is set.
std::vector<xeffect> makeEffects() {
    // Each row reads {row, what, peak, echoT, echoFb, drive, voices}. Row 26, for example, is
    // normalised to 0.55, echoed every 0.07 s with feedback 0.3, and has no drive. Setters apply
    // left to right, so a later call in a chain overrides an earlier one, and .level() or .start()
    // after hit() or bell() still takes effect.
    std::vector<xeffect> t = {
        // ---------------------------------------------------------------- hero attacks
        {0, "kitchen knife swish", 0.7f, 0, 0, 0,
         {hit(hiss(0.12f).lp(1500, 7000).hpf(900).env(0.02f, 0.1f, 0, 0.03f), 0.1f),
          sine(3200, 0.01f).to(2900).fm(2.7f, 0.6f).env(0.002f, 0.12f, 0, 0.03f).level(0.15f).start(0.04f)}},
        {20, "bunch of carrots thrown", 0.7f, 0, 0, 0,
         {whoosh(700, 2500, 0.16f), hit(sq(320, 0.01f).to(140, 0.06f).pulse(0.3f).lp(2000), 0.07f).level(0.5f).start(0.1f)}},
        {21, "window cleaner spray", 0.6f, 0, 0, 0,
         {hiss(0.18f).hpf(2500).lp(8000).env(0.005f, 0.05f, 0.6f, 0.08f),
          sine(1300, 0.12f).to(1700).vib(18, 0.5f).env(0.01f, 0.1f, 0.3f, 0.04f).level(0.3f)}},
        {22, "rubber duck squeak", 0.6f, 0, 0, 0,
         {sq(850, 0.14f).to(1250, 0.06f).pulse(0.3f).vib(28, 0.6f).lp(3500).env(0.01f, 0.08f, 0.6f, 0.05f)}},
        {23, "frying pan swing", 0.7f, 0, 0, 0,
         {whoosh(400, 1400, 0.14f), bell(210, 0.45f, 0.1f).fm(2.76f, 3.0f).level(0.7f)}},
        {24, "rolling pin swing", 0.75f, 0, 0, 0,
         {whoosh(250, 900, 0.24f), thump(170, 0.16f)}},
        {25, "mustard squirt", 0.6f, 0, 0, 0,
         {nz(3000, 0.15f).lp(1400, 400).env(0.005f, 0.12f, 0.2f, 0.05f),
          sq(210, 0.12f).to(90).pulse(0.25f).lp(900).vib(20, 1.5f).level(0.5f)}},
        {26, "mint ice cream throw", 0.55f, 0.07f, 0.3f, 0,
         {hit(sine(1480, 0.02f), 0.08f).arp({0, 7, 12}, 0.035f), hiss(0.1f).hpf(5000).env(0.01f, 0.1f, 0, 0.02f).level(0.2f)}},
        {27, "lighter flick and flame", 0.6f, 0, 0, 0,
         {hit(hiss(0.005f).hpf(4000), 0.015f), nz(6000, 0.25f).lp(1600).hpf(200).env(0.05f, 0.2f, 0.4f, 0.08f).start(0.03f)}},
        {28, "magnifying glass beam", 0.55f, 0, 0, 0,
         {saw(620, 0.22f).vib(40, 1.0f).lp(3000, 1200).env(0.01f, 0.1f, 0.6f, 0.05f)}},
        {29, "raspberry blown", 0.6f, 0, 0, 0,
         {saw(95, 0.25f).vib(26, 3).lp(1400).env(0.01f, 0.1f, 0.7f, 0.06f), hiss(0.2f).lp(1200).level(0.3f)}},
        {31, "pineapple thrown", 0.65f, 0, 0, 0,
         {whoosh(600, 2200, 0.16f), hit(sq(520, 0.01f).to(240, 0.05f), 0.06f).lp(2500).level(0.4f).start(0.1f)}},
        {32, "fork jab", 0.6f, 0, 0, 0,
         {whoosh(900, 3000, 0.1f), bell(1318, 0.3f, 0.06f).fm(3.5f, 1.5f).level(0.6f)}},
        {33, "chilli fire", 0.65f, 0, 0, 0,
         {nz(3500, 0.28f).lp(3000, 700).hpf(150).env(0.02f, 0.2f, 0.3f, 0.08f), whoosh(300, 1200, 0.2f)}},
        {34, "emoji pop", 0.55f, 0, 0, 0,
         {sine(320, 0.1f).to(900, 0.08f).env(0.004f, 0.1f, 0, 0.03f), hit(sq(900, 0.01f).pulse(0.25f).lp(3000), 0.05f).level(0.3f).start(0.08f)}},
        {35, "french fries flicked", 0.6f, 0, 0, 0,
         {hit(hiss(0.01f).hpf(1800).lp(6000), 0.04f).arp({0, 0, 0}, 0.045f)}},
        {36, "hot soup splash", 0.6f, 0, 0, 0,
         {nz(2500, 0.25f).lp(1000).env(0.01f, 0.2f, 0.2f, 0.08f),
          hit(sine(380, 0.01f).to(720, 0.04f), 0.05f).arp({0, 3, -2}, 0.07f).level(0.5f)}},
        {37, "guitar strum", 0.6f, 0, 0, 0,
         {saw(165, 0.02f).lp(2600, 700, 0.3f).env(0.002f, 0.55f, 0, 0.1f).arp({0, 7, 12, 16, 19}, 0.015f)}},
        {38, "drawing pin flick", 0.5f, 0, 0, 0,
         {hit(sine(2600, 0.01f).to(1800), 0.05f), hit(hiss(0.01f).hpf(5000), 0.03f).level(0.4f)}},

        // ---------------------------------------------------------------- combat
        {2, "crate breaks", 0.8f, 0, 0, 0.5f,
         {nz(3000, 0.12f).lp(2800, 500).env(0.002f, 0.15f, 0, 0.04f), thump(150),
          hit(hiss(0.005f).hpf(1500).lp(5000), 0.025f).arp({0, 0, 0, 0}, 0.04f).level(0.5f).start(0.03f)}},
        {8, "enemy hit", 0.7f, 0, 0, 0.3f,
         {hit(hiss(0.02f).lp(2200), 0.06f), hit(sq(230, 0.02f).to(110, 0.06f).lp(1800), 0.08f).level(0.6f)}},
        {9, "enemy dies, squelch", 0.7f, 0, 0, 0,
         {sq(420, 0.25f).to(80).pulse(0.35f).vib(14, 1).lp(2200, 500).env(0.005f, 0.2f, 0.4f, 0.08f),
          nz(1800, 0.15f).lp(1500).env(0.002f, 0.15f, 0, 0.03f).level(0.4f)}},
        {10, "enemy dies, burst", 0.75f, 0, 0, 0.4f,
         {nz(22050, 0.2f).lp(3200, 300).env(0.002f, 0.25f, 0, 0.05f), sine(620, 0.2f).to(90).env(0.002f, 0.25f, 0, 0.05f)}},
        {11, "enemy dies, groan", 0.7f, 0, 0, 0,
         {saw(210, 0.3f).to(55).vib(17, 1.5f).lp(1600, 400).env(0.01f, 0.2f, 0.5f, 0.1f)}},
        {12, "spike trap springs", 0.7f, 0, 0, 0,
         {hit(hiss(0.01f).hpf(3000), 0.05f), bell(1500, 0.2f, 0.01f).fm(2.3f, 2), thump(120)}},
        {13, "flame trap springs", 0.75f, 0, 0, 0.4f,
         {nz(5000, 0.35f).lp(600, 3000, 0.1f).hpf(100).env(0.02f, 0.3f, 0.3f, 0.1f), sine(70, 0.3f).to(45).env(0.02f, 0.3f, 0, 0.05f)}},
        {14, "hero hurt", 0.7f, 0, 0, 0.3f,
         {sq(380, 0.12f).to(170).pulse(0.3f).lp(2200).env(0.004f, 0.12f, 0.3f, 0.04f), hit(hiss(0.01f).lp(3000), 0.04f).level(0.5f)}},
        {15, "block pushed, scraping loop", 0.5f, 0, 0, 0,
         {nz(700, 1.1f).lp(900).hpf(120).vib(3, 2).env(0.03f, 0.1f, 1, 0.03f),
          nz(2200, 1.1f).lp(2500).hpf(900).env(0.03f, 0.1f, 1, 0.03f).level(0.25f)}},
        {85, "ladybug turret fires", 0.45f, 0, 0, 0,
         {hit(sq(1400, 0.02f).to(700, 0.06f).pulse(0.25f).lp(4000), 0.07f)}},
        {86, "popcorn turret fires", 0.45f, 0, 0, 0,
         {hit(sine(700, 0.01f).to(200, 0.04f), 0.05f), hit(hiss(0.005f).hpf(3000), 0.02f).level(0.5f)}},
        {94, "explosion", 0.65f, 0, 0, 1.5f,
         {nz(22050, 0.1f).lp(4000, 180, 0.6f).env(0.002f, 0.7f, 0, 0.1f), nz(400, 0.1f).lp(600).env(0.002f, 0.6f, 0, 0.1f).level(0.8f),
          sine(95, 0.05f).to(32, 0.4f).env(0.002f, 0.5f, 0, 0.1f)}},
        {104, "red bomb bursts into fire", 0.65f, 0, 0, 1.0f,
         {nz(22050, 0.05f).lp(3500, 250, 0.4f).env(0.002f, 0.4f, 0, 0.05f), sine(110, 0.05f).to(40, 0.3f).env(0.002f, 0.3f, 0, 0.05f),
          nz(1500, 0.5f).lp(2200).hpf(300).env(0.1f, 0.2f, 0.5f, 0.15f).level(0.4f).start(0.1f)}},
        {105, "frying pan stuns", 0.65f, 0, 0, 0,
         {bell(260, 0.4f).fm(2.76f, 3.5f), tri(1250, 0.35f).vib(9, 2).env(0.02f, 0.1f, 0.5f, 0.1f).level(0.3f).start(0.1f)}},
        {107, "chain lightning", 0.65f, 0, 0, 0.8f,
         {nz(7000, 0.3f).hpf(1500).env(0.002f, 0.08f, 0.4f, 0.1f), saw(120, 0.3f).vib(55, 6).lp(3000).env(0.002f, 0.1f, 0.5f, 0.1f).level(0.5f),
          nz(300, 0.2f).lp(400).env(0.05f, 0.3f, 0, 0.1f).level(0.7f).start(0.1f)}},
        {108, "arrow wall raised", 0.65f, 0, 0, 0,
         {saw(190, 0.01f).to(175).lp(1600, 500, 0.1f).env(0.002f, 0.15f, 0, 0.03f).arp({0, 2, -1, 3}, 0.05f), whoosh(800, 3000, 0.2f, 0.05f)}},
        {109, "crate fires fireworks", 0.7f, 0, 0, 0,
         {sine(900, 0.3f).to(2600).env(0.02f, 0.2f, 0.6f, 0.02f).level(0.5f),
          hit(nz(7000, 0.01f).hpf(1000), 0.05f).arp({0, 0, 0, 0, 0, 0}, 0.035f).start(0.32f)}},
        {110, "weapon special deployed", 0.6f, 0, 0, 0,
         {hit(hiss(0.005f).hpf(2000), 0.03f).arp({0, 0}, 0.09f), hit(sq(200, 0.05f).to(420, 0.05f).lp(2000), 0.1f).level(0.6f).start(0.05f)}},
        {111, "rocket fired", 0.75f, 0, 0, 0.3f,
         {hiss(0.4f).lp(500, 4500).hpf(150).env(0.01f, 0.3f, 0.4f, 0.1f), saw(90, 0.4f).to(320).lp(1200).env(0.01f, 0.3f, 0.3f, 0.1f).level(0.4f)}},
        {112, "ring of fire", 0.75f, 0, 0, 0.5f,
         {nz(6000, 0.45f).lp(250, 2600, 0.2f).env(0.03f, 0.35f, 0.3f, 0.1f), sine(80, 0.3f).to(160).env(0.03f, 0.3f, 0, 0.05f)}},
        {113, "sludge geyser", 0.65f, 0, 0, 0,
         {hit(sine(190, 0.02f).to(380, 0.05f), 0.06f).arp({0, 5, 3, 8, 2, 7}, 0.06f), nz(800, 0.4f).lp(500).env(0.05f, 0.3f, 0.3f, 0.1f).level(0.5f)}},
        {120, "chilli flame patch", 0.6f, 0, 0, 0,
         {nz(5000, 0.18f).lp(1900).hpf(200).env(0.01f, 0.18f, 0, 0.05f)}},
        {122, "boss defeated fanfare", 0.75f, 0.15f, 0.25f, 0,
         {sq(523, 0.1f).pulse(0.3f).lp(3500).env(0.005f, 0.1f, 0.7f, 0.03f).arp({0, 4, 7, 12, 7, 12}, 0.13f),
          sq(523, 0.7f).pulse(0.3f).lp(3500).env(0.005f, 0.3f, 0.6f, 0.25f).arp({12, 16, 19}, 0).start(0.78f).level(0.6f),
          tri(131, 0.25f).env(0.005f, 0.2f, 0.8f, 0.05f).arp({0, 7, 12, 7, 0}, 0.26f),
          tri(131, 0.6f).env(0.005f, 0.3f, 0.7f, 0.25f).start(1.3f),
          hiss(0.1f).hpf(4000).env(0.002f, 0.9f, 0, 0.2f).level(0.3f).start(0.78f)}},
        {123, "game over", 0.75f, 0, 0, 0,
         {sq(392, 0.3f).pulse(0.5f).lp(2000).env(0.01f, 0.2f, 0.7f, 0.06f).arp({0, -1, -2}, 0.38f),
          sq(311, 0.9f).pulse(0.5f).lp(1800, 600).vib(5, 0.4f).env(0.01f, 0.4f, 0.6f, 0.4f).start(1.14f),
          tri(98, 0.3f).env(0.01f, 0.2f, 0.8f, 0.06f).arp({0, -1, -2}, 0.38f), tri(78, 0.9f).env(0.01f, 0.5f, 0.6f, 0.4f).start(1.14f)}},

        // ---------------------------------------------------------------- world: chests, crates, switches, traps
        {3, "chest opens", 0.65f, 0, 0, 0,
         {saw(115, 0.22f).to(190).vib(13, 1).lp(900).env(0.02f, 0.2f, 0.5f, 0.05f).level(0.6f),
          hit(sine(1318, 0.02f), 0.2f).arp({0, 4, 7}, 0.06f).start(0.22f).level(0.5f)}},
        {5, "chest closes", 0.65f, 0, 0, 0,
         {thump(150), hit(nz(3000, 0.02f).lp(700), 0.06f).level(0.6f)}},
        {4, "switch pressed", 0.6f, 0, 0, 0,
         {hit(sq(160, 0.02f).lp(1500), 0.04f), hit(hiss(0.01f).hpf(1500), 0.02f).level(0.5f), thump(95, 0.04f)}},
        {6, "splash into water", 0.65f, 0, 0, 0,
         {hiss(0.3f).lp(3200, 700).env(0.005f, 0.3f, 0, 0.06f), hit(sine(480, 0.02f).to(900, 0.04f), 0.05f).arp({0, 3, 7}, 0.06f).level(0.4f).start(0.1f)}},
        {45, "teleported home", 0.65f, 0.12f, 0.35f, 0,
         {sine(200, 0.5f).to(2000).vib(8, 0.5f).env(0.05f, 0.3f, 0.7f, 0.1f), saw(100, 0.5f).to(800).lp(1500).env(0.05f, 0.3f, 0.5f, 0.1f).level(0.3f)}},
        {114, "switch makes an item appear", 0.6f, 0.08f, 0.3f, 0,
         {hit(hiss(0.02f).hpf(2000), 0.15f), hit(tri(660, 0.02f), 0.12f).arp({0, 7, 12}, 0.06f).level(0.7f)}},
        {115, "switch fires darts", 0.6f, 0, 0, 0,
         {hit(hiss(0.02f).hpf(2000).lp(7000), 0.04f).arp({0, 0, 0}, 0.07f), hit(sine(1500, 0.02f).to(900, 0.05f), 0.05f).arp({0, 0, 0}, 0.07f).level(0.4f)}},
        {116, "switch summons a ghost", 0.55f, 0, 0, 0,
         {sine(300, 0.4f).to(520).vib(6, 1).env(0.1f, 0.2f, 0.7f, 0.15f), sine(450, 0.4f).to(780).vib(5, 1).env(0.12f, 0.2f, 0.5f, 0.15f).level(0.4f)}},
        {117, "a weapon crate is here", 0.6f, 0.1f, 0.25f, 0,
         {bell(880, 0.3f).arp({0, 7, 12}, 0.09f)}},
        {118, "weapon crate opens", 0.65f, 0, 0, 0,
         {hit(nz(2500, 0.03f).lp(1300), 0.08f), hit(sq(300, 0.02f).to(620, 0.06f).lp(2500), 0.1f).level(0.5f).start(0.06f)}},
        {119, "weapon picked up", 0.6f, 0, 0, 0,
         {bell(440, 0.2f).fm(1.4f, 2), hit(sq(523, 0.04f).pulse(0.25f).lp(3000), 0.06f).arp({0, 12}, 0.06f).level(0.5f).start(0.05f)}},
        {124, "down the stairs: steps", 0.6f, 0, 0, 0,
         {thump(210), thump(190, 0.14f), thump(170, 0.28f), thump(150, 0.42f), whoosh(300, 900, 0.4f, 0.2f)}},
        {125, "down the stairs: whoosh", 0.6f, 0, 0, 0,
         {whoosh(2000, 300, 0.5f), thump(160, 0.45f)}},
        {126, "down the stairs: chime", 0.55f, 0.12f, 0.3f, 0,
         {hit(tri(1046, 0.03f), 0.2f).arp({12, 7, 4, 0}, 0.1f)}},
        {127, "down the stairs: spiral", 0.55f, 0, 0, 0,
         {sine(800, 0.6f).to(180).vib(9, 1.5f).env(0.02f, 0.3f, 0.6f, 0.1f), whoosh(1500, 400, 0.6f)}},
        {128, "down the stairs: door", 0.6f, 0, 0, 0,
         {saw(140, 0.3f).to(95).vib(11, 1.2f).lp(800).env(0.03f, 0.2f, 0.6f, 0.06f).level(0.5f), thump(180, 0.35f), thump(160, 0.5f)}},

        // ---------------------------------------------------------------- pick-ups and inventory
        {1, "item picked up", 0.55f, 0, 0, 0,
         {sq(988, 0.05f).lp(5000).env(0.002f, 0.06f, 0.5f, 0.05f).arp({0, 7}, 0.06f)}},
        {7, "item to or from a chest", 0.5f, 0, 0, 0,
         {tri(660, 0.05f).to(880).env(0.004f, 0.06f, 0.5f, 0.03f)}},
        {18, "item moved between slots", 0.45f, 0, 0, 0,
         {hit(sq(1200, 0.01f).lp(4000), 0.03f), hit(sine(600, 0.02f), 0.05f).level(0.5f)}},
        {74, "artifact at its cap", 0.5f, 0, 0, 0,
         {sq(330, 0.07f).lp(1500).env(0.004f, 0.06f, 0.5f, 0.03f).arp({0, -5}, 0.11f)}},
        {103, "xp update picked up", 0.55f, 0.08f, 0.25f, 0,
         {hit(tri(1046, 0.02f), 0.1f).arp({0, 4, 7, 11, 14, 19}, 0.04f)}},
        {121, "artifact taken", 0.6f, 0.1f, 0.35f, 0,
         {hit(sine(784, 0.03f), 0.25f).arp({0, 4, 7, 12, 16}, 0.05f), hit(hiss(0.02f).hpf(6000), 0.3f).level(0.15f)}},

        // ---------------------------------------------------------------- items used
        {16, "potion drunk", 0.6f, 0, 0, 0,
         {sine(320, 0.08f).to(170).env(0.01f, 0.08f, 0.4f, 0.04f).arp({0, -1}, 0.17f), hit(sine(700, 0.01f).to(1100, 0.03f), 0.04f).arp({0, 4, 2}, 0.05f).start(0.36f).level(0.4f)}},
        {73, "long range scope", 0.55f, 0, 0, 0,
         {hit(hiss(0.005f).hpf(3000), 0.02f), sine(400, 0.3f).to(1600).env(0.02f, 0.2f, 0.6f, 0.05f).level(0.6f).start(0.02f)}},
        {75, "steroids", 0.7f, 0, 0, 0.4f,
         {saw(100, 0.45f).to(400).lp(400, 3000).env(0.02f, 0.3f, 0.7f, 0.1f), thump(100)}},
        {76, "watch: tick tock", 0.5f, 0, 0, 0,
         {hit(sq(2000, 0.005f).lp(6000), 0.015f).arp({0, -5, 0, -5}, 0.15f)}},
        {77, "shrimp crunch", 0.6f, 0, 0, 0,
         {hit(nz(5000, 0.02f).lp(4000), 0.06f).arp({0, 0}, 0.1f), sine(900, 0.1f).to(1300).env(0.01f, 0.1f, 0, 0.03f).level(0.3f).start(0.2f)}},
        {78, "pistol shot", 0.65f, 0, 0, 1.2f,
         {nz(22050, 0.02f).lp(6000, 600, 0.15f).env(0.001f, 0.22f, 0, 0.04f), sine(160, 0.02f).to(50, 0.1f).env(0.001f, 0.15f, 0, 0.03f)}},
        {79, "turtle shell", 0.6f, 0, 0, 0,
         {thump(220), thump(180, 0.2f), tri(120, 0.2f).vib(4, 1).env(0.05f, 0.2f, 0.4f, 0.1f).level(0.4f).start(0.3f)}},
        {80, "ice cream licked", 0.55f, 0, 0, 0,
         {sine(720, 0.25f).to(420).vib(12, 0.7f).env(0.03f, 0.2f, 0.5f, 0.05f), hit(tri(2093, 0.02f), 0.15f).arp({0, 5}, 0.06f).level(0.3f).start(0.2f)}},
        {81, "ice lolly licked", 0.55f, 0, 0, 0,
         {hit(hiss(0.05f).hpf(4000), 0.1f), sine(1000, 0.15f).to(780).vib(14, 0.6f).env(0.02f, 0.12f, 0.5f, 0.05f).level(0.6f)}},
        {82, "quail egg cracked and swallowed", 0.6f, 0, 0, 0,
         {hit(hiss(0.004f).hpf(2500), 0.02f).arp({0, 0, 0}, 0.035f), sine(300, 0.1f).to(150).env(0.02f, 0.1f, 0.3f, 0.04f).level(0.6f).start(0.15f)}},
        {83, "beetroot munched", 0.65f, 0, 0, 0,
         {hit(nz(3000, 0.04f).lp(2500), 0.07f).arp({0, 0, 0}, 0.11f)}},
        {84, "ladybug set down", 0.55f, 0, 0, 0,
         {saw(220, 0.35f).vib(32, 0.6f).lp(1800).env(0.03f, 0.2f, 0.6f, 0.08f)}},
        {87, "popcorn popping", 0.55f, 0, 0, 0,
         {hit(sine(650, 0.01f).to(220, 0.03f), 0.04f).arp({0, 3, -2, 5, 1}, 0.075f), hit(hiss(0.004f).hpf(3000), 0.015f).arp({0, 0, 0, 0, 0}, 0.075f).level(0.4f)}},
        {88, "orange slice squeezed", 0.6f, 0, 0, 0,
         {hiss(0.12f).lp(2200).env(0.005f, 0.12f, 0.2f, 0.04f), sine(500, 0.1f).to(900).env(0.01f, 0.1f, 0.3f, 0.04f).level(0.5f).start(0.05f)}},
        {89, "television static", 0.5f, 0, 0, 0,
         {hiss(0.35f).hpf(1000).env(0.01f, 0.1f, 0.7f, 0.05f), sq(1000, 0.08f).lp(3000).env(0.002f, 0.05f, 0.8f, 0.02f).level(0.3f)}},
        {90, "lollipop", 0.55f, 0, 0, 0,
         {hit(tri(1318, 0.03f), 0.12f).arp({0, 4, 7, 12}, 0.05f)}},
        {91, "honeycomb: bees", 0.55f, 0, 0, 0,
         {saw(180, 0.45f).vib(24, 0.5f).lp(1200).env(0.05f, 0.2f, 0.7f, 0.1f), saw(187, 0.45f).vib(21, 0.5f).lp(1200).env(0.08f, 0.2f, 0.5f, 0.1f).level(0.6f)}},
        {92, "fried eggs sizzle", 0.5f, 0, 0, 0,
         {nz(9000, 0.5f).hpf(2500).lp(7000).vib(7, 3).env(0.02f, 0.2f, 0.6f, 0.1f)}},
        {93, "bomb fuse lit", 0.55f, 0, 0, 0,
         {hit(hiss(0.005f).hpf(2500), 0.02f), hiss(0.45f).hpf(4000).env(0.02f, 0.1f, 0.7f, 0.05f).level(0.6f).start(0.03f)}},
        {95, "psychedelics", 0.55f, 0.15f, 0.4f, 0,
         {sine(500, 0.6f).vib(5, 5).env(0.05f, 0.3f, 0.6f, 0.15f), tri(750, 0.6f).vib(3, 4).env(0.1f, 0.3f, 0.5f, 0.15f).level(0.5f)}},
        {96, "boots", 0.6f, 0, 0, 0,
         {thump(200), thump(230, 0.12f), whoosh(1000, 4000, 0.2f, 0.15f)}},
        {97, "fart gas released", 0.6f, 0, 0, 0,
         {hiss(0.3f).hpf(1500).lp(5000).env(0.02f, 0.2f, 0.5f, 0.06f).level(0.6f), saw(85, 0.3f).to(70).vib(16, 2).lp(600).env(0.02f, 0.2f, 0.6f, 0.06f).start(0.1f)}},
        {98, "fart, low", 0.6f, 0, 0, 0,
         {saw(75, 0.25f).to(62).vib(18, 2.5f).lp(550).env(0.01f, 0.2f, 0.6f, 0.05f)}},
        {99, "fart, short", 0.6f, 0, 0, 0,
         {saw(110, 0.12f).to(95).vib(24, 2).lp(700).env(0.005f, 0.1f, 0.5f, 0.04f)}},
        {100, "fart, rising", 0.6f, 0, 0, 0,
         {saw(80, 0.3f).to(130).vib(15, 2).lp(650).env(0.01f, 0.2f, 0.6f, 0.05f)}},
        {101, "fart, bubbly", 0.6f, 0, 0, 0,
         {saw(95, 0.06f).vib(22, 2).lp(600).env(0.005f, 0.05f, 0.6f, 0.03f).arp({0, -2, 1, -3}, 0.08f)}},
        {102, "salt shaken", 0.45f, 0, 0, 0,
         {hit(hiss(0.03f).hpf(5000), 0.06f).arp({0, 0, 0}, 0.1f)}},

        // ---------------------------------------------------------------- scrolls
        {39, "scroll of detection: ping", 0.55f, 0.2f, 0.4f, 0,
         {sine(1400, 0.01f).env(0.003f, 0.5f, 0, 0.1f)}},
        {66, "scroll: poison gas", 0.55f, 0, 0, 0,
         {hiss(0.5f).hpf(1000).lp(4000).env(0.1f, 0.3f, 0.5f, 0.1f), sine(150, 0.5f).vib(7, 2).env(0.1f, 0.3f, 0.5f, 0.1f).level(0.4f)}},
        {67, "scroll: frogs", 0.6f, 0, 0, 0,
         {sq(290, 0.08f).pulse(0.3f).vib(40, 3).lp(1500).env(0.005f, 0.08f, 0.5f, 0.03f).arp({0, -2}, 0.16f)}},
        {68, "scroll: intangibility", 0.55f, 0.15f, 0.4f, 0,
         {sine(600, 0.4f).to(1200).vib(6, 0.7f).env(0.1f, 0.3f, 0.5f, 0.15f), whoosh(500, 2000, 0.5f)}},
        {69, "scroll: home", 0.6f, 0.12f, 0.35f, 0,
         {sine(2000, 0.5f).to(300).vib(8, 0.5f).env(0.05f, 0.3f, 0.6f, 0.1f)}},
        {70, "scroll: beginning", 0.6f, 0, 0, 0,
         {saw(600, 0.5f).to(120).lp(2500, 600).env(0.02f, 0.3f, 0.6f, 0.1f), hit(tri(880, 0.02f), 0.08f).arp({12, 7, 4, 0}, 0.05f).level(0.5f)}},
        {71, "scroll: inflict", 0.7f, 0, 0, 0.6f,
         {saw(110, 0.3f).to(82).lp(1200).env(0.005f, 0.3f, 0.4f, 0.1f), saw(116, 0.3f).to(87).lp(1200).env(0.005f, 0.3f, 0.4f, 0.1f),
          hit(nz(800, 0.05f).lp(1500), 0.2f).level(0.6f)}},
        {72, "scroll: power", 0.6f, 0, 0, 0,
         {sq(392, 0.03f).pulse(0.25f).lp(4000).env(0.002f, 0.04f, 0.6f, 0.02f).arp({0, 4, 7, 12, 16, 19, 24}, 0.045f)}},

        // ---------------------------------------------------------------- menus
        {17, "character screen toggled", 0.45f, 0, 0, 0,
         {hit(hiss(0.04f).hpf(2500), 0.06f).level(0.5f), hit(tri(880, 0.02f).to(660), 0.07f)}},
        {19, "options toggled", 0.45f, 0, 0, 0,
         {sq(660, 0.03f).lp(3000).env(0.002f, 0.03f, 0.6f, 0.02f).arp({0, 5}, 0.05f)}},
        {40, "light tick", 0.35f, 0, 0, 0,
         {hit(sine(1760, 0.005f), 0.025f)}},
        {41, "choose or close", 0.45f, 0, 0, 0,
         {hit(sq(880, 0.02f).to(440, 0.04f).lp(3000), 0.06f)}},
        {42, "delete mode", 0.5f, 0, 0, 0,
         {sq(440, 0.05f).pulse(0.25f).lp(2500).env(0.002f, 0.05f, 0.6f, 0.02f).arp({0, 0}, 0.09f)}},
        {43, "refused", 0.55f, 0, 0, 0,
         {sq(150, 0.09f).lp(1400).env(0.003f, 0.05f, 0.8f, 0.03f).arp({0, -3}, 0.12f),
          sq(155, 0.09f).lp(1400).env(0.003f, 0.05f, 0.8f, 0.03f).arp({0, -3}, 0.12f).level(0.7f)}},
        {44, "button clicked", 0.4f, 0, 0, 0,
         {hit(sq(1000, 0.005f).lp(5000), 0.025f), hit(hiss(0.003f).hpf(3000), 0.01f).level(0.4f)}},

        // ---------------------------------------------------------------- camp
        {46, "structure bought: ka-ching", 0.6f, 0, 0, 0,
         {hit(hiss(0.03f).hpf(2000), 0.06f), bell(2093, 0.4f, 0.06f).level(0.6f), bell(2637, 0.4f, 0.1f).level(0.5f)}},
        {47, "structure upgraded", 0.6f, 0, 0, 0,
         {hit(nz(2500, 0.02f).lp(2500), 0.06f).arp({0, 0, 0}, 0.12f), bell(1046, 0.4f, 0.38f).arp({0, 7}, 0.08f)}},
        {48, "upgraded, brewed or written", 0.6f, 0.09f, 0.3f, 0,
         {bell(1046, 0.3f).arp({0, 4, 7}, 0.07f), hit(hiss(0.02f).hpf(6000), 0.3f).level(0.15f).start(0.14f)}},
        {49, "shop door bell", 0.55f, 0, 0, 0,
         {bell(1318, 0.45f), bell(1760, 0.45f, 0.12f).level(0.8f)}},
        {65, "mushrooms harvested", 0.6f, 0, 0, 0,
         {hit(sine(400, 0.01f).to(900, 0.04f), 0.06f).arp({0, 3, 5}, 0.1f), thump(140, 0.32f)}},
        // Leaving for the dungeon: eight little calls to adventure.
        {50, "off to the dungeon: march", 0.6f, 0, 0, 0,
         {sq(392, 0.08f).pulse(0.3f).lp(3000).env(0.003f, 0.08f, 0.6f, 0.03f).arp({0, 4, 7, 12}, 0.1f)}},
        {51, "off to the dungeon: horn", 0.6f, 0.12f, 0.25f, 0,
         {saw(349, 0.15f).lp(1800).env(0.02f, 0.1f, 0.7f, 0.06f).arp({0, 7, 12}, 0.18f)}},
        {52, "off to the dungeon: whoosh and bell", 0.6f, 0, 0, 0,
         {whoosh(400, 2500, 0.35f), bell(1046, 0.4f, 0.3f)}},
        {53, "off to the dungeon: drum roll", 0.65f, 0, 0, 0,
         {hit(hiss(0.01f).lp(5000).hpf(300), 0.05f).arp({0, 0, 0, 0, 0, 0, 0, 0}, 0.05f).level(0.6f), thump(120, 0.42f), hit(hiss(0.02f).hpf(4000), 0.4f).start(0.42f).level(0.4f)}},
        {54, "off to the dungeon: whistle", 0.55f, 0, 0, 0,
         {sine(1568, 0.12f).vib(7, 0.3f).env(0.02f, 0.1f, 0.7f, 0.04f).arp({0, 4, 7}, 0.15f)}},
        {55, "off to the dungeon: door and steps", 0.6f, 0, 0, 0,
         {saw(130, 0.25f).to(180).vib(12, 1).lp(800).env(0.02f, 0.2f, 0.5f, 0.05f).level(0.5f), thump(200, 0.3f), thump(200, 0.5f), thump(200, 0.7f)}},
        {56, "off to the dungeon: rising sweep", 0.55f, 0, 0, 0,
         {saw(200, 0.5f).to(800).lp(600, 4000).env(0.05f, 0.3f, 0.6f, 0.1f), sine(400, 0.5f).to(1600).env(0.05f, 0.3f, 0.5f, 0.1f).level(0.4f)}},
        {57, "off to the dungeon: bugle", 0.6f, 0, 0, 0,
         {sq(523, 0.08f).pulse(0.35f).lp(3000).env(0.005f, 0.08f, 0.7f, 0.04f).arp({0, 0, 7, 12}, 0.11f)}},
        // The book of unlock things opens: pages and a little magic.
        {58, "book: page flip", 0.5f, 0, 0, 0,
         {whoosh(1500, 5000, 0.12f)}},
        {59, "book: two page flips", 0.5f, 0, 0, 0,
         {whoosh(1500, 5000, 0.1f), whoosh(1800, 6000, 0.1f, 0.14f)}},
        {60, "book: dusty thump and shimmer", 0.55f, 0.1f, 0.3f, 0,
         {thump(110), hit(hiss(0.02f).hpf(6000), 0.4f).level(0.2f).start(0.05f)}},
        {61, "book: three chimes", 0.55f, 0, 0, 0,
         {bell(1568, 0.25f).arp({0, 4, 9}, 0.09f)}},
        {62, "book: magic hum", 0.5f, 0.12f, 0.3f, 0,
         {sine(440, 0.4f).vib(5, 0.3f).env(0.1f, 0.2f, 0.7f, 0.15f), sine(660, 0.4f).vib(4, 0.3f).env(0.12f, 0.2f, 0.5f, 0.15f).level(0.5f)}},
        {63, "book: page and bell", 0.55f, 0, 0, 0,
         {whoosh(1500, 5000, 0.12f), bell(1318, 0.35f, 0.12f)}},
        {64, "book: sparkles falling", 0.5f, 0.08f, 0.25f, 0,
         {hit(tri(2637, 0.02f), 0.08f).arp({0, -3, -5, -8, -12}, 0.05f)}},

        // ---------------------------------------------------------------- never played
        {30, "unused: soft tick", 0.3f, 0, 0, 0, {hit(sine(1200, 0.01f), 0.04f)}},
        {106, "unused: soft tick", 0.3f, 0, 0, 0, {hit(sine(900, 0.01f), 0.04f)}},
    };
    // Row numbers are distinct, so the sort's lack of stability does not matter. The rows shown
    // run from 0 to 128 with none missing, so after sorting each row sits at the index equal to
    // its number.
    std::sort(t.begin(), t.end(), [](const xeffect &a, const xeffect &b) { return a.row < b.row; });
    // Each voice draws its own noise.
    for (xeffect &e : t)
        for (size_t i = 0; i < e.v.size(); i++) e.v[i].seed = static_cast<uint32_t>(e.row * 31 + i + 1);
    // Before returning, every voice has had its seed set to row * 31 + voice index + 1, replacing
    // any seeded() in the row. Row 8's two voices get 249 and 250. No row has as many as 31
    // voices, so no two voices in the table share a seed, and the same table always gives the same
    // noise.
    return t;
}

}  // namespace

const std::vector<xeffect> &effectTable() {
    // A function-local static is built on the first call, and that first construction is
    // thread-safe. Every later call returns the same vector without rebuilding it.
    static const std::vector<xeffect> table = makeEffects();
    return table;
}

// Works in a fixed order: size the buffer, add the voices, saturate, echo, normalise to the row's
// peak, then fade the tail. The output is mono at rate sr.
std::vector<float> renderEffect(const xeffect &e, int sr) {
    float end = 0;
    // The longest voice sets the length; voiceEnd counts all the strikes of an arpeggiated voice
    // and their release.
    for (const xvoice &v : e.v) end = std::max(end, voiceEnd(v));
    // Makes room for echo repeats until feedback^n falls under 0.02. With echoT 0.1 and echoFb
    // 0.3, log(0.02) / log(0.3) is about 3.25, which rounds up to 4 repeats, adding 0.4 s; 0.3^4
    // is 0.0081.
    if (e.echoT > 0) end += e.echoT * std::ceil(std::log(0.02f) / std::log(e.echoFb));
    // One sample is added past ceil(end * sr), so the buffer reaches past the last voice's end and
    // is never empty, even for an end of 0.
    std::vector<float> out(static_cast<size_t>(std::ceil(end * sr)) + 1, 0.0f);
    // Each voice is added into the same mono buffer; parts of a voice past the buffer's end are
    // dropped.
    for (const xvoice &v : e.v) renderVoice(v, sr, out, nullptr);
    if (e.drive > 0) {
        // Saturate at a fixed level, so the drive does not depend on how loud
        // the voices happened to sum.
        normalise(out, nullptr, 1.0f);
        // Gain grows with drive. For drive 0.5 the gain is 2.5, so a sample at the normalised peak
        // of 1 becomes tanh(2.5), about 0.987, while small samples are boosted almost linearly.
        for (float &x : out) x = std::tanh(x * (1 + 3 * e.drive));
    }
    // The echo comes after the drive, so the repeats are not saturated again; 0.45 is the mix
    // passed to applyEcho.
    if (e.echoT > 0) applyEcho(out, nullptr, sr, e.echoT, e.echoFb, 0.45f);
    // Normalising after the echo means the echoes count toward the peak; the row's peak is the
    // level of the loudest sample of the finished sound.
    normalise(out, nullptr, e.peak);
    // Close the last few milliseconds so the file never ends on a step.
    const size_t fade = std::min(out.size(), static_cast<size_t>(sr / 200));
    // Sample i from the end is scaled by i / fade, so the very last sample is multiplied by 0 and
    // the file ends at silence.
    for (size_t i = 0; i < fade; i++) out[out.size() - 1 - i] *= static_cast<float>(i) / fade;
    return out;
}
