/*
 * Holds one random generator, the values and colours drawn from it, small geometry helpers and the
 * sidebar message list. Only randBelow and randUnit call next(); every other random helper builds
 * on them. seedrand fills the four state words from the seed, and a static object seeds from the
 * clock at start-up, which a later seedrand call replaces.
 */
#include "shell/util.h"

#include <chrono>
#include <cmath>

namespace {

// xoshiro256** with a splitmix64 seeder: small, fast and the same everywhere.
uint64_t g_state[4];

uint64_t splitmix(uint64_t &x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must lie in 1 to 63, as a shift by 64 is undefined; the callers pass 7 and 45.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t next() {
    const uint64_t result = rotl(g_state[1] * 5, 7) * 9;
    const uint64_t t = g_state[1] << 17;
    g_state[2] ^= g_state[0];
    g_state[3] ^= g_state[1];
    g_state[1] ^= g_state[2];
    g_state[0] ^= g_state[3];
    g_state[2] ^= t;
    g_state[3] = rotl(g_state[3], 45);
    return result;
}

// Runs are not meant to repeat: the generator starts from the clock.
struct AutoSeed {
    AutoSeed() {
        seedrand(static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
    }
} g_autoseed;

// Each channel is low + randBelow(n), so low to low + n - 1: ranGreen's green runs 140 to 255.
Color channels(int lr, int nr, int lg, int ng, int lbl, int nb) {
    Color c;
    c.r = static_cast<unsigned char>(lr + randBelow(nr));
    c.g = static_cast<unsigned char>(lg + randBelow(ng));
    c.b = static_cast<unsigned char>(lbl + randBelow(nb));
    c.a = 255;
    return c;
}

}  // namespace

void seedrand(uint64_t seed) {
    uint64_t x = seed;
    for (auto &s : g_state) s = splitmix(x);
}

int64_t randBelow(int64_t n) {
    if (n < 1) return 0;
    const uint64_t range = static_cast<uint64_t>(n);
    // Reject the top sliver that would bias the modulo.
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
    uint64_t v;
    do {
        v = next();
    } while (v > limit);
    return static_cast<int64_t>(v % range);
}

// The top 53 bits times 2^-53 give a multiple of 2^-53 below 1.
double randUnit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

int64_t rInt(int64_t min, int64_t max) {
    if (max <= min) return min;
    return min + randBelow(max - min);
}

int32_t rI32(int64_t min, int64_t max) { return static_cast<int32_t>(rInt(min, max)); }

float rF32(float min, float max) {
    const double u = randUnit();
    const double lo = min;
    return static_cast<float>(lo + u * (static_cast<double>(max) - lo));
}

// Draws of 50001 to 100000 win: 50000 of the 100001 outcomes.
bool flipcoin() { return randBelow(100001) > 50000; }
int64_t roll6() { return 1 + randBelow(6); }
int64_t roll12() { return 1 + randBelow(12); }

Color ranCol() { return channels(0, 256, 0, 256, 0, 256); }
Color ranGreen() { return channels(0, 60, 140, 116, 0, 60); }
Color ranRed() { return channels(140, 116, 0, 60, 0, 60); }
Color ranPink() { return channels(200, 56, 10, 100, 130, 50); }
Color ranBlue() { return channels(0, 180, 0, 180, 140, 116); }
Color ranCyan() { return channels(0, 120, 200, 56, 150, 106); }
Color ranYellow() { return channels(245, 11, 200, 56, 0, 100); }
Color ranBrown() { return channels(100, 50, 50, 70, 30, 60); }
Color ranGrey() { return channels(170, 50, 170, 50, 170, 50); }

Color ranOrange() {
    Color c;
    c.r = 255;
    c.g = static_cast<unsigned char>(70 + randBelow(100));
    c.b = static_cast<unsigned char>(randBelow(50));
    c.a = 255;
    return c;
}

Vector2 makecnt(Rectangle rec) { return {rec.x + rec.width * 0.5f, rec.y + rec.height * 0.5f}; }

float angl2points(Vector2 v1, Vector2 v2) {
    const double dx = static_cast<double>(v2.x) - static_cast<double>(v1.x);
    const double dy = static_cast<double>(v2.y) - static_cast<double>(v1.y);
    // atan2 is negative above the line, so the screen's up, -90, becomes 270.
    double deg = std::atan2(dy, dx) * 180.0 / 3.141592653589793;
    while (deg >= 360.0) deg -= 360.0;
    while (deg < 0.0) deg += 360.0;
    return static_cast<float>(deg);
}

float absdiff(float num1, float num2) { return std::fabs(num1 - num2); }
float getabs(float value) { return std::fabs(value); }

Color shcol() { return Fade(BLACK, 0.7f); }

std::vector<xmsg> msg;

void admsg(const std::string &txt, Color col) {
    msg.push_back({txt, col});
    // The 25th line drops index 1, so the size returns to 24 and entry 0 stays.
    if (msg.size() > msgMax) msg.erase(msg.begin() + 1);
}
