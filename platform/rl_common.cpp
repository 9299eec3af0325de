// What both backends share: colours, collision tests, camera maths, input
// edges, the default font's metrics and logging.
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "rl_internal.h"

// stb_easy_font is header-only and all static; it is the source of our
// default font's glyph shapes, rasterised once into a 10-pixel cell.
#include <stb_easy_font.h>

namespace rlx {

namespace {
int g_logLevel = LOG_INFO;
InputState g_input;
rltest::LiveInput g_live;

struct FontTable {
    Glyph glyphs[128];
    FontTable() {
        static char buf[64 * 1024];
        for (int c = 32; c < 127; c++) {
            char s[2] = {static_cast<char>(c), 0};
            Glyph &g = glyphs[c];
            g.width = std::max(1, stb_easy_font_width(s) - 1);
            int quads = stb_easy_font_print(0, 0, s, nullptr, buf, sizeof buf);
            const float *v = reinterpret_cast<const float *>(buf);
            for (int q = 0; q < quads; q++) {
                const float *p = v + q * 16;  // 4 vertices of x, y, z, colour
                int x0 = static_cast<int>(std::floor(p[0])), y0 = static_cast<int>(std::floor(p[1]));
                int x1 = static_cast<int>(std::ceil(p[8])), y1 = static_cast<int>(std::ceil(p[9]));
                for (int y = std::max(0, y0); y < std::min(kFontBase, y1); y++)
                    for (int x = std::max(0, x0); x < std::min(16, x1); x++) g.rows[y] |= uint16_t(1u << x);
            }
        }
        glyphs[static_cast<int>('?')].width = std::max(glyphs[static_cast<int>('?')].width, 1);
    }
};
}  // namespace

const Glyph &glyph(int c) {
    static const FontTable table;
    if (c < 32 || c > 126) c = '?';
    return table.glyphs[c];
}

int lineAdvance(int fontSize) { return fontSize + fontSize / 2; }

void log(int level, const std::string &text) {
    if (level < g_logLevel) return;
    static const char *names[] = {"", "TRACE", "DEBUG", "INFO", "WARNING", "ERROR", "FATAL", ""};
    std::fprintf(level >= LOG_WARNING ? stderr : stdout, "%s: %s\n", names[std::clamp(level, 0, 7)],
                 text.c_str());
}

void fail(const std::string &text) {
    std::fprintf(stderr, "FATAL: %s\n", text.c_str());
    std::fflush(stdout);
    std::exit(EXIT_FAILURE);
}

void reportLoadFailure(const char *kind, const char *file, const std::string &why) {
    std::fprintf(stderr, "%s: cannot load %s: %s\n", kind, file ? file : "(no file name)", why.c_str());
}

namespace {

bool endsWith(const std::string &s, const char *tail) {
    size_t n = std::strlen(tail);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; i++)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

uint32_t le32(const unsigned char *p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

// The last Ogg page must end exactly at the end of the file and close the
// stream; a file cut anywhere leaves a partial page or none marked last.
bool oggEndsWhole(const std::vector<unsigned char> &tail) {
    const int n = static_cast<int>(tail.size());
    for (int p = n - 27; p >= 0; p--) {
        const unsigned char *h = &tail[static_cast<size_t>(p)];
        if (h[0] != 'O' || h[1] != 'g' || h[2] != 'g' || h[3] != 'S' || h[4] != 0) continue;
        int segments = h[26];
        if (p + 27 + segments > n) continue;
        int body = 0;
        for (int k = 0; k < segments; k++) body += h[27 + k];
        if (p + 27 + segments + body != n) continue;
        return (h[5] & 0x04) != 0;  // end-of-stream flag
    }
    return false;
}

}  // namespace

std::string damage(const char *path) {
    if (!fileExists(path)) return "no such file";
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "cannot be read";
    const long long size = static_cast<long long>(in.tellg());
    if (size <= 0) return "the file is empty";
    const std::string name = path;
    // Enough of the end for the largest Ogg page.
    const long long keep = std::min<long long>(size, 65536 + 27 + 255);
    std::vector<unsigned char> tail(static_cast<size_t>(keep));
    in.seekg(size - keep);
    in.read(reinterpret_cast<char *>(tail.data()), keep);
    std::vector<unsigned char> head(std::min<size_t>(12, static_cast<size_t>(size)));
    in.seekg(0);
    in.read(reinterpret_cast<char *>(head.data()), static_cast<std::streamsize>(head.size()));
    if (!in) return "cannot be read";
    if (endsWith(name, ".png")) {
        static const unsigned char iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
        if (keep < 12 || std::memcmp(&tail[tail.size() - 12], iend, 12) != 0) return "the picture is cut short";
    } else if (endsWith(name, ".ogg")) {
        if (head.size() < 4 || std::memcmp(head.data(), "OggS", 4) != 0) return "not an Ogg file";
        if (!oggEndsWhole(tail)) return "the stream is cut short";
    } else if (endsWith(name, ".wav")) {
        if (head.size() < 12 || std::memcmp(head.data(), "RIFF", 4) != 0) return "not a WAV file";
        if (size < static_cast<long long>(le32(&head[4])) + 8) return "the sound is cut short";
    }
    return "";
}

InputState &input() { return g_input; }

void sampleInput() {
    InputState &in = g_input;
    in.prev = in.cur;
    in.cur.mouse = g_live.mouse;
    in.cur.wheel = g_live.wheel;
    g_live.wheel = 0;
    in.cur.padPresent = g_live.padPresent;
    std::memcpy(in.cur.keys, g_live.keys, sizeof in.cur.keys);
    std::memcpy(in.cur.mouseButtons, g_live.mouseButtons, sizeof in.cur.mouseButtons);
    std::memcpy(in.cur.padButtons, g_live.padButtons, sizeof in.cur.padButtons);
    std::memcpy(in.cur.axes, g_live.axes, sizeof in.cur.axes);
    if (!in.cur.padPresent) {
        std::memset(in.cur.padButtons, 0, sizeof in.cur.padButtons);
        std::memset(in.cur.axes, 0, sizeof in.cur.axes);
    }
    in.keyQueue.clear();
    for (int k = 0; k < 512; k++)
        if (in.cur.keys[k] && !in.prev.keys[k]) in.keyQueue.push_back(k);
    for (int bt = 1; bt < 32; bt++)
        if (in.cur.padButtons[bt] && !in.prev.padButtons[bt]) in.lastPadButton = bt;
    if (in.exitKey > 0 && in.exitKey < 512 && in.cur.keys[in.exitKey] && !in.prev.keys[in.exitKey])
        in.exitKeyHit = true;
}

Affine cameraMatrix(const Camera2D &cam) {
    float rad = cam.rotation * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad) * cam.zoom, sn = std::sin(rad) * cam.zoom;
    // screen = R(rot) * zoom * (world - target) + offset
    Affine m{cs, sn, -sn, cs, 0, 0};
    m.tx = -(m.a * cam.target.x + m.c * cam.target.y) + cam.offset.x;
    m.ty = -(m.b * cam.target.x + m.d * cam.target.y) + cam.offset.y;
    return m;
}

bool fileExists(const char *path) {
    struct stat st {};
    return path && stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace rlx

namespace rltest {
LiveInput &live() { return rlx::g_live; }
void releaseAll() {
    LiveInput &l = rlx::g_live;
    std::memset(l.keys, 0, sizeof l.keys);
    std::memset(l.mouseButtons, 0, sizeof l.mouseButtons);
    std::memset(l.padButtons, 0, sizeof l.padButtons);
    std::memset(l.axes, 0, sizeof l.axes);
    l.wheel = 0;
}
}  // namespace rltest

using rlx::input;

void SetTraceLogLevel(int logLevel) { rlx::g_logLevel = logLevel; }

// ------------------------------------------------------------------- colours

Color ColorAlpha(Color color, float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    color.a = static_cast<unsigned char>(255.0f * alpha);
    return color;
}

Color Fade(Color color, float alpha) { return ColorAlpha(color, alpha); }

bool ColorIsEqual(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// ---------------------------------------------------------------- collisions

bool CheckCollisionRecs(Rectangle r1, Rectangle r2) {
    return r1.x < r2.x + r2.width && r1.x + r1.width > r2.x && r1.y < r2.y + r2.height &&
           r1.y + r1.height > r2.y;
}

bool CheckCollisionCircles(Vector2 c1, float r1, Vector2 c2, float r2) {
    float dx = c2.x - c1.x, dy = c2.y - c1.y;
    return std::sqrt(dx * dx + dy * dy) <= r1 + r2;
}

bool CheckCollisionCircleRec(Vector2 center, float radius, Rectangle rec) {
    float hw = rec.width / 2.0f, hh = rec.height / 2.0f;
    float dx = std::fabs(center.x - (rec.x + hw));
    float dy = std::fabs(center.y - (rec.y + hh));
    if (dx > hw + radius || dy > hh + radius) return false;
    if (dx <= hw || dy <= hh) return true;
    float cx = dx - hw, cy = dy - hh;
    return cx * cx + cy * cy <= radius * radius;
}

bool CheckCollisionPointRec(Vector2 p, Rectangle rec) {
    return p.x >= rec.x && p.x < rec.x + rec.width && p.y >= rec.y && p.y < rec.y + rec.height;
}

bool CheckCollisionPointCircle(Vector2 p, Vector2 center, float radius) {
    return CheckCollisionCircles(p, 0, center, radius);
}

Rectangle GetCollisionRec(Rectangle r1, Rectangle r2) {
    float left = std::max(r1.x, r2.x), right = std::min(r1.x + r1.width, r2.x + r2.width);
    float top = std::max(r1.y, r2.y), bottom = std::min(r1.y + r1.height, r2.y + r2.height);
    if (left < right && top < bottom) return {left, top, right - left, bottom - top};
    return {0, 0, 0, 0};
}

// -------------------------------------------------------------------- camera

Vector2 GetWorldToScreen2D(Vector2 p, Camera2D cam) {
    rlx::Affine m = rlx::cameraMatrix(cam);
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

Vector2 GetScreenToWorld2D(Vector2 p, Camera2D cam) {
    rlx::Affine m = rlx::cameraMatrix(cam);
    float det = m.a * m.d - m.b * m.c;
    if (det == 0) return cam.target;
    float x = p.x - m.tx, y = p.y - m.ty;
    return {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det};
}

// ---------------------------------------------------------------------- text

// As raylib 5.0 measures: the widest line's glyphs plus the spacing between
// the most characters on any line, so "" (no characters) comes to minus one
// spacing.
int MeasureText(const char *text, int fontSize) {
    if (!text) return 0;
    if (fontSize < rlx::kFontBase) fontSize = rlx::kFontBase;
    int spacing = fontSize / rlx::kFontBase;
    float scale = static_cast<float>(fontSize) / rlx::kFontBase;
    float widest = 0, width = 0;
    int most = 0, count = 0;
    for (const char *p = text; *p; p++) {
        if (*p == '\n') {
            widest = std::max(widest, width);
            width = 0;
            count = 0;
            continue;
        }
        width += static_cast<float>(rlx::glyph(static_cast<unsigned char>(*p)).width);
        most = std::max(most, ++count);
    }
    widest = std::max(widest, width);
    return static_cast<int>(widest * scale + static_cast<float>((most - 1) * spacing));
}

// --------------------------------------------------------------------- input

bool IsKeyPressed(int key) { return key > 0 && key < 512 && input().cur.keys[key] && !input().prev.keys[key]; }
bool IsKeyDown(int key) { return key > 0 && key < 512 && input().cur.keys[key]; }
bool IsKeyReleased(int key) { return key > 0 && key < 512 && !input().cur.keys[key] && input().prev.keys[key]; }
bool IsKeyUp(int key) { return !IsKeyDown(key); }
int GetKeyPressed() {
    auto &q = input().keyQueue;
    if (q.empty()) return 0;
    int k = q.front();
    q.erase(q.begin());
    return k;
}
void SetExitKey(int key) { input().exitKey = key; }

static bool validButton(int b) { return b >= 0 && b < 8; }
bool IsMouseButtonPressed(int b) {
    return validButton(b) && input().cur.mouseButtons[b] && !input().prev.mouseButtons[b];
}
bool IsMouseButtonDown(int b) { return validButton(b) && input().cur.mouseButtons[b]; }
bool IsMouseButtonReleased(int b) {
    return validButton(b) && !input().cur.mouseButtons[b] && input().prev.mouseButtons[b];
}
bool IsMouseButtonUp(int b) { return !IsMouseButtonDown(b); }
Vector2 GetMousePosition() { return input().cur.mouse; }
int GetMouseX() { return static_cast<int>(input().cur.mouse.x); }
int GetMouseY() { return static_cast<int>(input().cur.mouse.y); }
Vector2 GetMouseDelta() {
    return {input().cur.mouse.x - input().prev.mouse.x, input().cur.mouse.y - input().prev.mouse.y};
}
float GetMouseWheelMove() { return input().cur.wheel; }

bool IsGamepadAvailable(int pad) { return pad == 0 && input().cur.padPresent; }
static bool validPadButton(int pad, int b) { return pad == 0 && b > 0 && b < 32 && input().cur.padPresent; }
bool IsGamepadButtonPressed(int pad, int b) {
    return validPadButton(pad, b) && input().cur.padButtons[b] && !input().prev.padButtons[b];
}
bool IsGamepadButtonDown(int pad, int b) { return validPadButton(pad, b) && input().cur.padButtons[b]; }
bool IsGamepadButtonReleased(int pad, int b) {
    return validPadButton(pad, b) && !input().cur.padButtons[b] && input().prev.padButtons[b];
}
bool IsGamepadButtonUp(int pad, int b) { return !IsGamepadButtonDown(pad, b); }
int GetGamepadButtonPressed() { return input().lastPadButton; }
float GetGamepadAxisMovement(int pad, int axis) {
    if (pad != 0 || axis < 0 || axis > 5 || !input().cur.padPresent) return 0;
    float v = std::clamp(input().cur.axes[axis], -1.0f, 1.0f);
    if (axis <= GAMEPAD_AXIS_RIGHT_Y && std::fabs(v) <= 0.1f) return 0;
    return v;
}
int GetGamepadAxisCount(int pad) { return IsGamepadAvailable(pad) ? 6 : 0; }
