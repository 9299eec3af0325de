// The headless backend: no window, no GL, no sound device. Draw calls are
// counted (and textured ones optionally recorded), audio calls are logged,
// time advances by exactly 1/60 s per frame and input comes from the script
// in rltest::live().
#define STB_VORBIS_HEADER_ONLY
#include <stb_image.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "rl_internal.h"

namespace {

// State of the single simulated window and of the audio device. The monitor is 1920 × 1080 unless
// setMonitorSize changes it.
struct Window {
    bool ready = false;
    bool shouldClose = false;
    int monitorW = 1920, monitorH = 1080;
    int width = 0, height = 0;
    unsigned int state = 0;
    unsigned int configFlags = 0;
    bool fullscreen = false;
    bool cursorHidden = false;
    // The only clock: now() and GetTime derive from this count, and EndDrawing alone advances it.
    long long frames = 0;
    bool audioReady = false;
    float masterVolume = 1.0f;
    int x = 0, y = 0;
};
Window g_win;

// One counter hands out ids for textures, render targets and shaders. Id 0 is never issued, so 0
// marks a failed load for IsTextureReady and IsShaderReady.
unsigned int g_nextId = 2;  // 1 is the default shader
constexpr unsigned int kDefaultShader = 1;

rltest::DrawStats g_stats;
bool g_recordTextures = false;
std::vector<rltest::TextureDraw> g_textureDraws;
bool g_recordTexts = false;
std::vector<rltest::TextDraw> g_textDraws;
std::vector<rltest::ShapeDraw> g_shapeDraws;
int g_drawOrder = 0;  // the recorded draws of this frame so far
// Set by BeginMode2D and copied into each recorded draw, so screenBounds can map that draw to the
// screen later.
bool g_inCamera = false;
Camera2D g_camera{};
std::vector<rltest::AudioEvent> g_audioLog;

// One entry per loaded sound or music stream, found through the fake handle stored in
// stream.buffer.
struct AudioItem {
    std::string file;
    float volume = 1.0f;
    bool playing = false;
    // Stays 0 for music, so EndDrawing never stops a music stream on its own.
    double endsAt = 0;  // for sounds: headless time at which playback ends
    double length = 0;
    long long updates = 0;  // music: UpdateMusicStream calls
};
// The keys are counters cast to pointers and are never dereferenced.
std::map<void *, AudioItem> g_audio;
std::map<unsigned int, std::string> g_textures;  // live textures and the files they came from
std::map<unsigned int, std::string> g_shaders;   // loaded shaders and their fragment files
int g_audioTag = 0;

// Sixty frames make exactly 1.0 s, so a test can predict every timestamp.
double now() { return static_cast<double>(g_win.frames) / 60.0; }

void logAudio(const char *call, const std::string &file, float value = 0) {
    g_audioLog.push_back({call, file, value});
}

// Returns null for handles that were never loaded or were already unloaded; the audio calls then
// do nothing and log nothing.
AudioItem *item(void *h) {
    auto it = g_audio.find(h);
    return it == g_audio.end() ? nullptr : &it->second;
}

// The count always grows. The bounds are recorded only when texts and shapes are recorded, because
// both use one switch; filled is false for lines and outlines.
void countShape(Rectangle bounds, Color color, bool filled = true) {
    g_stats.shapes++;
    if (g_recordTexts) g_shapeDraws.push_back({bounds, color, g_inCamera, g_camera, g_drawOrder++, filled});
}
// Normalises the endpoints' order: (3,7)-(1,2) gives {1, 2, 2, 5}, and a vertical line gives width
// 0.
Rectangle lineBounds(Vector2 a, Vector2 b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}
Rectangle circleBounds(Vector2 c, float r) { return {c.x - r, c.y - r, 2 * r, 2 * r}; }
// Takes the box of a and b, then widens it to take in c.
Rectangle triangleBounds(Vector2 a, Vector2 b, Vector2 c) {
    Rectangle r = lineBounds(a, b);
    return lineBounds({std::min(r.x, c.x), std::min(r.y, c.y)},
                      {std::max(r.x + r.width, c.x), std::max(r.y + r.height, c.y)});
}
// The screen rectangle that world rectangle `r` covers under `cam`.
Rectangle toScreen(Rectangle r, bool inCamera, const Camera2D &cam) {
    // Outside a camera, world coordinates are already screen coordinates.
    if (!inCamera) return r;
    Vector2 corners[4] = {GetWorldToScreen2D({r.x, r.y}, cam), GetWorldToScreen2D({r.x + r.width, r.y}, cam),
                          GetWorldToScreen2D({r.x, r.y + r.height}, cam),
                          GetWorldToScreen2D({r.x + r.width, r.y + r.height}, cam)};
    // All four corners are mapped, so a rotated camera yields the axis-aligned box around the
    // turned rectangle. With zoom 2 and zero offset and target, {10, 10, 5, 5} becomes {20, 20,
    // 10, 10}.
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2 &p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// A texture with id 0 (a failed load) is neither counted nor recorded.
void countTexture(Texture2D t, Rectangle src, Rectangle dst, Vector2 origin, float rot, Color tint) {
    if (t.id == 0) return;
    g_stats.textures++;
    if (g_recordTextures)
        g_textureDraws.push_back({t.id, src, dst, origin, rot, tint, g_inCamera, g_camera, g_drawOrder++});
}

// RGBA8 pixels of a picture file, or an image without data and the reason
// in `why`.

}  // namespace

namespace rltest {
void setMonitorSize(int w, int h) {
    g_win.monitorW = w;
    g_win.monitorH = h;
}
void requestClose() { g_win.shouldClose = true; }
DrawStats &drawStats() { return g_stats; }
void resetDrawStats() { g_stats = {}; }
// Switching either way empties the recorded list.
void recordTextureDraws(bool on) {
    g_recordTextures = on;
    g_textureDraws.clear();
}
std::vector<TextureDraw> &textureDraws() { return g_textureDraws; }
// Texts and shapes share one switch and are cleared together.
void recordTextsAndShapes(bool on) {
    g_recordTexts = on;
    g_textDraws.clear();
    g_shapeDraws.clear();
}
std::vector<TextDraw> &textDraws() { return g_textDraws; }
std::vector<ShapeDraw> &shapeDraws() { return g_shapeDraws; }
Rectangle screenBounds(const TextDraw &d) {
    return toScreen({d.position.x, d.position.y, float(d.width), float(d.height)}, d.inCamera, d.camera);
}
Rectangle screenBounds(const ShapeDraw &d) { return toScreen(d.bounds, d.inCamera, d.camera); }
// Rotation is in degrees. Example: dest {100, 100, 10, 20}, origin {5, 10}, 90° turns the corners
// to x 90..110, y 95..105, giving {90, 95, 20, 10} before the camera.
Rectangle screenBounds(const TextureDraw &d) {
    // The quad turns about (dest.x, dest.y), with the origin taken off first.
    const float rad = d.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad);
    const Vector2 local[4] = {{0, 0}, {d.dest.width, 0}, {0, d.dest.height}, {d.dest.width, d.dest.height}};
    // The first corner seeds both lo and hi, so a box away from the origin is not stretched to (0,
    // 0).
    Vector2 lo{0, 0}, hi{0, 0};
    for (int k = 0; k < 4; k++) {
        const float x = local[k].x - d.origin.x, y = local[k].y - d.origin.y;
        const Vector2 p{d.dest.x + x * c - y * s, d.dest.y + x * s + y * c};
        lo = k == 0 ? p : Vector2{std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = k == 0 ? p : Vector2{std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return toScreen({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, d.inCamera, d.camera);
}
std::vector<AudioEvent> &audioLog() { return g_audioLog; }
void clearAudioLog() { g_audioLog.clear(); }
// An unknown or unloaded handle gives the empty string.
std::string soundFile(Sound s) {
    AudioItem *a = item(s.stream.buffer);
    return a ? a->file : "";
}
std::string musicFile(Music m) {
    AudioItem *a = item(m.stream.buffer);
    return a ? a->file : "";
}
float musicVolume(Music m) {
    AudioItem *a = item(m.stream.buffer);
    return a ? a->volume : 0;
}
long long musicUpdates(Music m) {
    AudioItem *a = item(m.stream.buffer);
    return a ? a->updates : 0;
}
bool musicPlaying(Music m) {
    AudioItem *a = item(m.stream.buffer);
    return a && a->playing;
}
const char *backendName() { return "headless"; }
std::string shaderFile(Shader shader) {
    auto it = g_shaders.find(shader.id);
    return it == g_shaders.end() ? "" : it->second;
}
Vector2 windowPosition() { return {static_cast<float>(g_win.x), static_cast<float>(g_win.y)}; }
// An empty name counts every live texture. Textures made from images are stored under the empty
// name, so they show up only in that total.
int liveTextures(const std::string &file) {
    int n = 0;
    // The comparison adds 1 or 0.
    for (const auto &[id, f] : g_textures) n += file.empty() || f == file;
    return n;
}
}  // namespace rltest

// ------------------------------------------------------------ window, timing

void InitWindow(int width, int height, const char *) {
    // A size of zero or less takes the monitor's size.
    g_win.width = width > 0 ? width : g_win.monitorW;
    g_win.height = height > 0 ? height : g_win.monitorH;
    g_win.ready = true;
    g_win.shouldClose = false;
    g_win.frames = 0;
    // Flags from SetConfigFlags become the window's starting state.
    g_win.state = g_win.configFlags;
    // Input is reset and sampled once, and prev is made equal to cur, so the first frame sees no
    // press or release edges.
    rlx::input() = rlx::InputState{};
    rlx::sampleInput();
    rlx::input().prev = rlx::input().cur;
}
// A later InitWindow starts a new window: windowed, its cursor shown.
void CloseWindow() {
    g_win.ready = false;
    g_win.fullscreen = false;
    g_win.cursorHidden = false;
}
// The pointer jumps: the device reports the new place from now on.
void SetMousePosition(int x, int y) {
    Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    rltest::live().mouse = p;
    // Setting prev as well leaves no mouse movement between the two samples.
    rlx::input().cur.mouse = p;
    rlx::input().prev.mouse = p;
}
bool WindowShouldClose() {
    // A hit on the exit key is consumed: it makes one call return true, and later calls fall back
    // to shouldClose.
    if (rlx::input().exitKeyHit) {
        rlx::input().exitKeyHit = false;
        return true;
    }
    return g_win.shouldClose;
}
bool IsWindowReady() { return g_win.ready; }
void SetConfigFlags(unsigned int flags) { g_win.configFlags = flags; }
void SetWindowState(unsigned int flags) {
    g_win.state |= flags;
    // Borderless mode makes the window the monitor's size; clearing the flag does not restore the
    // earlier size.
    if (flags & FLAG_BORDERLESS_WINDOWED_MODE) {
        g_win.width = g_win.monitorW;
        g_win.height = g_win.monitorH;
    }
}
void ClearWindowState(unsigned int flags) { g_win.state &= ~flags; }
// Every bit of `flag` must be set, not just one of them.
bool IsWindowState(unsigned int flag) { return (g_win.state & flag) == flag; }
bool IsWindowFullscreen() { return g_win.fullscreen; }
void ToggleFullscreen() { g_win.fullscreen = !g_win.fullscreen; }
void ToggleBorderlessWindowed() {
    if (IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE))
        ClearWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
    else
        SetWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
}
void SetWindowSize(int w, int h) {
    g_win.width = w;
    g_win.height = h;
}
void SetWindowPosition(int x, int y) {
    g_win.x = x;
    g_win.y = y;
}
void SetWindowTitle(const char *) {}
int GetScreenWidth() { return g_win.width; }
int GetScreenHeight() { return g_win.height; }
int GetRenderWidth() { return g_win.width; }
int GetRenderHeight() { return g_win.height; }
int GetMonitorCount() { return 1; }
int GetCurrentMonitor() { return 0; }
int GetMonitorWidth(int m) { return m == 0 ? g_win.monitorW : 0; }
int GetMonitorHeight(int m) { return m == 0 ? g_win.monitorH : 0; }
void ShowCursor() { g_win.cursorHidden = false; }
void HideCursor() { g_win.cursorHidden = true; }
bool IsCursorHidden() { return g_win.cursorHidden; }
void SetTargetFPS(int) {}
// A fixed step that matches now(), whatever the target FPS.
float GetFrameTime() { return 1.0f / 60.0f; }
double GetTime() { return now(); }
int GetFPS() { return 60; }

// ------------------------------------------------------------------- drawing

void BeginDrawing() {
    // Texts and shapes are kept per frame, but texture draws add up until recordTextureDraws is
    // called again.
    g_textDraws.clear();
    g_shapeDraws.clear();
    g_drawOrder = 0;
}
void EndDrawing() {
    // The clock advances first, then sounds whose end time has passed stop, then input is sampled
    // for the next frame.
    g_win.frames++;
    g_stats.frames++;
    for (auto &[h, a] : g_audio)
        if (a.playing && a.endsAt > 0 && now() >= a.endsAt) a.playing = false;
    rlx::sampleInput();
}
void ClearBackground(Color) {}
// Each begin and each end counts as one mode change.
void BeginMode2D(Camera2D cam) {
    g_stats.modeChanges++;
    g_inCamera = true;
    g_camera = cam;
}
void EndMode2D() {
    g_stats.modeChanges++;
    g_inCamera = false;
}
// Texture and shader modes are counted only; they leave the camera state alone.
void BeginTextureMode(RenderTexture2D) { g_stats.modeChanges++; }
void EndTextureMode() { g_stats.modeChanges++; }
void BeginShaderMode(Shader) { g_stats.modeChanges++; }
void EndShaderMode() { g_stats.modeChanges++; }

// The whole-file check and the header: decoding every picture, the atlas
// above all, would add a quarter of a second to each start of the game in the
// tests. LoadImage and the real backend decode, and refuse what will not.
Texture2D LoadTexture(const char *fileName) {
    // rlx::damage is checked first. stbi_info then reads only the header for the size, and any
    // failure returns a texture with id 0.
    int w = 0, h = 0, comp = 0;
    std::string why = rlx::damage(fileName);
    if (why.empty() && !stbi_info(fileName, &w, &h, &comp)) why = "not a picture";
    if (!why.empty()) {
        rlx::reportLoadFailure("TEXTURE", fileName, why);
        return Texture2D{0, 0, 0, 0, 0};
    }
    // The file name is kept so that liveTextures can count textures per file until UnloadTexture.
    g_textures[g_nextId] = fileName;
    return Texture2D{g_nextId++, w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}
Texture2D LoadTextureFromImage(Image image) {
    // An image without data gives id 0, matching a failed load.
    if (!image.data) return Texture2D{0, 0, 0, 0, 0};
    g_textures[g_nextId] = "";
    return Texture2D{g_nextId++, image.width, image.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}
void UnloadTexture(Texture2D t) { g_textures.erase(t.id); }
bool IsTextureReady(Texture2D t) { return t.id != 0; }
void SetTextureFilter(Texture2D, int) {}
RenderTexture2D LoadRenderTexture(int w, int h) {
    RenderTexture2D r{};
    r.id = g_nextId++;
    // A render target uses two ids, one for itself and one for its texture; only the texture is
    // tracked, under kRenderTarget.
    r.texture = Texture2D{g_nextId++, w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    g_textures[r.texture.id] = rltest::kRenderTarget;
    return r;
}
void UnloadRenderTexture(RenderTexture2D target) { g_textures.erase(target.texture.id); }
Image LoadImage(const char *fileName) {
    std::string why;
    Image img = rlx::decodeImage(fileName, why);
    if (!img.data) rlx::reportLoadFailure("IMAGE", fileName, why);
    return img;
}
void UnloadImage(Image image) { stbi_image_free(image.data); }

Shader LoadShader(const char *, const char *fsFileName) {
    // A damaged fragment file is reported and falls back to the default shader. A null name gives
    // the default shader without any report.
    if (std::string why = fsFileName ? rlx::damage(fsFileName) : ""; !why.empty()) {
        rlx::reportLoadFailure("SHADER", fsFileName, why + "; using the default shader");
        return Shader{kDefaultShader, nullptr};
    }
    if (!fsFileName) return Shader{kDefaultShader, nullptr};
    g_shaders[g_nextId] = fsFileName;
    return Shader{g_nextId++, nullptr};
}
// Shaders made from memory are not entered in g_shaders, so shaderFile returns the empty string
// for them.
Shader LoadShaderFromMemory(const char *, const char *fs) { return Shader{fs ? g_nextId++ : kDefaultShader, nullptr}; }
void UnloadShader(Shader shader) { g_shaders.erase(shader.id); }
bool IsShaderReady(Shader s) { return s.id != 0; }
int GetShaderLocation(Shader, const char *) { return -1; }
void SetShaderValue(Shader, int, const void *, int) {}

void DrawTexture(Texture2D t, int x, int y, Color tint) {
    countTexture(t, {0, 0, float(t.width), float(t.height)}, {float(x), float(y), float(t.width), float(t.height)},
                 {0, 0}, 0, tint);
}
void DrawTextureV(Texture2D t, Vector2 p, Color tint) {
    countTexture(t, {0, 0, float(t.width), float(t.height)}, {p.x, p.y, float(t.width), float(t.height)}, {0, 0}, 0,
                 tint);
}
void DrawTextureEx(Texture2D t, Vector2 p, float rot, float scale, Color tint) {
    countTexture(t, {0, 0, float(t.width), float(t.height)},
                 {p.x, p.y, float(t.width) * scale, float(t.height) * scale}, {0, 0}, rot, tint);
}
void DrawTextureRec(Texture2D t, Rectangle src, Vector2 p, Color tint) {
    // A flipped source (negative width or height) still draws at its positive size.
    countTexture(t, src, {p.x, p.y, src.width < 0 ? -src.width : src.width, src.height < 0 ? -src.height : src.height},
                 {0, 0}, 0, tint);
}
void DrawTexturePro(Texture2D t, Rectangle src, Rectangle dst, Vector2 origin, float rot, Color tint) {
    countTexture(t, src, dst, origin, rot, tint);
}

void DrawPixel(int x, int y, Color c) { countShape({float(x), float(y), 1, 1}, c); }
void DrawPixelV(Vector2 p, Color c) { countShape({p.x, p.y, 1, 1}, c); }
void DrawLine(int x0, int y0, int x1, int y1, Color c) {
    countShape(lineBounds({float(x0), float(y0)}, {float(x1), float(y1)}), c, false);
}
void DrawLineV(Vector2 a, Vector2 b, Color c) { countShape(lineBounds(a, b), c, false); }
void DrawLineEx(Vector2 a, Vector2 b, float, Color c) { countShape(lineBounds(a, b), c, false); }
void DrawCircle(int x, int y, float r, Color c) { countShape(circleBounds({float(x), float(y)}, r), c); }
void DrawCircleV(Vector2 p, float r, Color c) { countShape(circleBounds(p, r), c); }
void DrawCircleLines(int x, int y, float r, Color c) { countShape(circleBounds({float(x), float(y)}, r), c, false); }
void DrawCircleGradient(int x, int y, float r, Color c, Color) { countShape(circleBounds({float(x), float(y)}, r), c); }
void DrawRectangle(int x, int y, int w, int h, Color c) { countShape({float(x), float(y), float(w), float(h)}, c); }
void DrawRectangleV(Vector2 p, Vector2 s, Color c) { countShape({p.x, p.y, s.x, s.y}, c); }
void DrawRectangleRec(Rectangle r, Color c) { countShape(r, c); }
// Rotated rectangles keep their unrotated box: the game only turns small
// particles this way, never a panel.
void DrawRectanglePro(Rectangle r, Vector2 origin, float, Color c) {
    countShape({r.x - origin.x, r.y - origin.y, r.width, r.height}, c);
}
void DrawRectangleLines(int x, int y, int w, int h, Color c) {
    countShape({float(x), float(y), float(w), float(h)}, c, false);
}
void DrawRectangleLinesEx(Rectangle r, float, Color c) { countShape(r, c, false); }
void DrawTriangle(Vector2 a, Vector2 b, Vector2 v, Color c) { countShape(triangleBounds(a, b, v), c); }
void DrawTriangleLines(Vector2 a, Vector2 b, Vector2 v, Color c) { countShape(triangleBounds(a, b, v), c, false); }
void DrawText(const char *text, int x, int y, int size, Color c) {
    g_stats.texts++;
    // Texts are counted even when not recorded or when the text is null.
    if (!g_recordTexts || !text) return;
    // Example: "a\nb" has 2 lines, so its height is one lineAdvance(size) plus the larger of size
    // and kFontBase.
    int lines = 1 + static_cast<int>(std::count(text, text + std::strlen(text), '\n'));
    int height = (lines - 1) * rlx::lineAdvance(size) + std::max(size, rlx::kFontBase);
    g_textDraws.push_back(
        {text, {float(x), float(y)}, size, c, MeasureText(text, size), height, g_inCamera, g_camera, g_drawOrder++});
}
void DrawFPS(int, int) { g_stats.texts++; }

// --------------------------------------------------------------------- audio

void InitAudioDevice() { g_win.audioReady = true; }
void CloseAudioDevice() { g_win.audioReady = false; }
bool IsAudioDeviceReady() { return g_win.audioReady; }
void SetMasterVolume(float v) {
    g_win.masterVolume = v;
    logAudio("SetMasterVolume", "", v);
}
float GetMasterVolume() { return g_win.masterVolume; }

Sound LoadSound(const char *fileName) {
    Sound s{};
    std::string file = fileName ? fileName : "";
    logAudio("LoadSound", file);
    // The load is logged before any check, so failed loads appear in the audio log too.
    if (std::string why = rlx::damage(fileName); !why.empty()) {
        rlx::reportLoadFailure("SOUND", fileName, why);
        return s;
    }
    int channels = 0, rate = 0;
    short *samples = nullptr;
    // The whole file is decoded only to learn its frame count; the samples are freed at once. For
    // example, 88200 frames at 44100 Hz make a length of 2.0 s.
    int frames = stb_vorbis_decode_filename(fileName, &channels, &rate, &samples);
    free(samples);
    if (frames <= 0) {
        rlx::reportLoadFailure("SOUND", fileName, "cannot decode it");
        return s;
    }
    // Counting starts at 1, so no handle is null.
    void *h = reinterpret_cast<void *>(static_cast<uintptr_t>(++g_audioTag));
    g_audio[h] = AudioItem{file, 1.0f, false, 0, static_cast<double>(frames) / rate};
    s.stream = AudioStream{h, nullptr, static_cast<unsigned int>(rate), 16, static_cast<unsigned int>(channels)};
    s.frameCount = static_cast<unsigned int>(frames);
    return s;
}
void UnloadSound(Sound s) {
    if (AudioItem *a = item(s.stream.buffer)) logAudio("UnloadSound", a->file);
    g_audio.erase(s.stream.buffer);
}
bool IsSoundReady(Sound s) { return item(s.stream.buffer) != nullptr; }
void PlaySound(Sound s) {
    if (AudioItem *a = item(s.stream.buffer)) {
        logAudio("PlaySound", a->file);
        a->playing = true;
        // Example: a 0.5 s sound played at frame 0 ends at 0.5 + 1e-9. It is still playing after
        // the 30th EndDrawing (now = 0.5) and stops at the 31st.
        a->endsAt = now() + a->length + 1e-9;
    }
}
void StopSound(Sound s) {
    if (AudioItem *a = item(s.stream.buffer)) {
        logAudio("StopSound", a->file);
        a->playing = false;
    }
}
// Resuming goes through PlaySound, so it logs PlaySound and runs the sound's full length again
// from the current time.
void PauseSound(Sound s) { StopSound(s); }
void ResumeSound(Sound s) { PlaySound(s); }
bool IsSoundPlaying(Sound s) {
    AudioItem *a = item(s.stream.buffer);
    return a && a->playing;
}
void SetSoundVolume(Sound s, float v) {
    if (AudioItem *a = item(s.stream.buffer)) {
        logAudio("SetSoundVolume", a->file, v);
        a->volume = v;
    }
}
void SetSoundPitch(Sound, float) {}

Music LoadMusicStream(const char *fileName) {
    Music m{};
    std::string file = fileName ? fileName : "";
    logAudio("LoadMusicStream", file);
    if (std::string why = rlx::damage(fileName); !why.empty()) {
        rlx::reportLoadFailure("MUSIC", fileName, why);
        return m;
    }
    int err = 0;
    stb_vorbis *v = stb_vorbis_open_filename(fileName, &err, nullptr);
    if (!v) {
        rlx::reportLoadFailure("MUSIC", fileName, "cannot decode it");
        return m;
    }
    stb_vorbis_info info = stb_vorbis_get_info(v);
    // Music length comes from the stream header without decoding the samples.
    unsigned int frames = stb_vorbis_stream_length_in_samples(v);
    stb_vorbis_close(v);
    void *h = reinterpret_cast<void *>(static_cast<uintptr_t>(++g_audioTag));
    g_audio[h] = AudioItem{file, 1.0f, false, 0, static_cast<double>(frames) / info.sample_rate};
    m.stream = AudioStream{h, nullptr, info.sample_rate, 16, static_cast<unsigned int>(info.channels)};
    m.frameCount = frames;
    // Looping music keeps playing until it is stopped, because its endsAt stays 0.
    m.looping = true;
    return m;
}
void UnloadMusicStream(Music m) {
    if (AudioItem *a = item(m.stream.buffer)) logAudio("UnloadMusicStream", a->file);
    g_audio.erase(m.stream.buffer);
}
bool IsMusicReady(Music m) { return item(m.stream.buffer) != nullptr; }
void PlayMusicStream(Music m) {
    if (AudioItem *a = item(m.stream.buffer)) {
        logAudio("PlayMusicStream", a->file);
        a->playing = true;
    }
}
bool IsMusicStreamPlaying(Music m) {
    AudioItem *a = item(m.stream.buffer);
    return a && a->playing;
}
void UpdateMusicStream(Music m) {
    // Counted, not logged: the game refills its stream every frame.
    if (AudioItem *a = item(m.stream.buffer)) a->updates++;
}
void StopMusicStream(Music m) {
    if (AudioItem *a = item(m.stream.buffer)) {
        logAudio("StopMusicStream", a->file);
        a->playing = false;
    }
}
// Pause and resume change the playing flag without writing to the audio log, unlike play and stop.
void PauseMusicStream(Music m) {
    if (AudioItem *a = item(m.stream.buffer)) a->playing = false;
}
void ResumeMusicStream(Music m) {
    if (AudioItem *a = item(m.stream.buffer)) a->playing = true;
}
void SetMusicVolume(Music m, float v) {
    if (AudioItem *a = item(m.stream.buffer)) {
        logAudio("SetMusicVolume", a->file, v);
        a->volume = v;
    }
}
float GetMusicTimeLength(Music m) {
    AudioItem *a = item(m.stream.buffer);
    return a ? static_cast<float>(a->length) : 0;
}
// Always 0, since no stream position is simulated.
float GetMusicTimePlayed(Music) { return 0; }
