// Entry points for tests only: the headless backend's monitor size, scripted
// input, draw counters and audio log. Game code never includes this header.
#pragma once

#include <string>
#include <vector>

#include "raylib.h"

namespace rltest {

// The device state the next sample (taken at EndDrawing) reads. Tests change it
// between frames; pressed and released are edges between two samples, exactly
// as with real devices.
struct LiveInput {
    bool keys[512] = {};
    bool mouseButtons[8] = {};
    Vector2 mouse{0, 0};
    float wheel = 0;
    bool padPresent = false;
    bool padButtons[32] = {};
    float axes[6] = {};
};
LiveInput &live();
// Clears every key, button and axis (mouse position and pad presence stay).
void releaseAll();

// The primary monitor that InitWindow(0, 0) and GetMonitorWidth see (on the
// real backend in place of the display's own). Takes effect at the next
// InitWindow. On the real backend a fullscreen window then covers that
// monitor as a borderless window, which has no display mode but its own.
void setMonitorSize(int width, int height);
// Real backend only: a further display mode of that monitor (until the next
// setMonitorSize), which a fullscreen window of its size runs at.
void addMonitorMode(int width, int height);
// Headless only: makes WindowShouldClose() answer true from the next call.
void requestClose();

// Headless only: what the draw calls did since the last resetDrawStats().
struct DrawStats {
    int frames = 0;
    int textures = 0;  // DrawTexture* calls with a loaded texture
    int shapes = 0;    // rectangles, lines, circles, triangles, pixels
    int texts = 0;     // DrawText calls
    int modeChanges = 0;  // Begin/End Mode2D, TextureMode, ShaderMode
};
DrawStats &drawStats();
void resetDrawStats();

// Headless only: one line per textured draw, kept while recording is on;
// `inCamera` and `camera` as for the texts below.
struct TextureDraw {
    unsigned int textureId;
    Rectangle source;
    Rectangle dest;
    Vector2 origin;
    float rotation;
    Color tint;
    bool inCamera;
    Camera2D camera;
    int order;  // among this frame's recorded texts, shapes and pictures
};
void recordTextureDraws(bool on);
std::vector<TextureDraw> &textureDraws();

// Headless only: the texts and solid shapes of the current frame, kept while
// recording is on; BeginDrawing starts each frame's lists afresh. Positions
// are as passed; `inCamera` tells that a Mode2D camera was active, and
// screenBounds() maps a record to screen pixels through it.
struct TextDraw {
    std::string text;
    Vector2 position;
    int size;
    Color color;
    int width;   // MeasureText(text, size)
    int height;  // its lines at the font's line advance
    bool inCamera;
    Camera2D camera;
    int order;  // among this frame's recorded texts, shapes and pictures
};
struct ShapeDraw {
    Rectangle bounds;  // rectangles, lines, circles and triangles alike
    Color color;
    bool inCamera;
    Camera2D camera;
    int order;
    bool filled;  // covers its bounds (not a line or an outline)
};
void recordTextsAndShapes(bool on);
std::vector<TextDraw> &textDraws();
std::vector<ShapeDraw> &shapeDraws();
Rectangle screenBounds(const TextDraw &draw);
Rectangle screenBounds(const ShapeDraw &draw);
// The screen rectangle a textured quad covers, turned about its origin.
Rectangle screenBounds(const TextureDraw &draw);

// Headless only: every audio call, in order. `file` is the file the sound or
// stream was loaded from; `value` is the volume for the Set*Volume calls.
struct AudioEvent {
    std::string call;  // "LoadSound", "PlaySound", "StopSound", "SetSoundVolume",
                       // "LoadMusicStream", "PlayMusicStream", "StopMusicStream",
                       // "SetMusicVolume", "SetMasterVolume", ...
    std::string file;
    float value = 0;
};
std::vector<AudioEvent> &audioLog();
void clearAudioLog();
// Headless only: the file a loaded sound or music stream came from ("" for none).
std::string soundFile(Sound sound);
std::string musicFile(Music music);
// Headless only: the music volume last set on a stream.
float musicVolume(Music music);
bool musicPlaying(Music music);
long long musicUpdates(Music music);  // UpdateMusicStream calls on it

// Headless only: how many textures loaded from `file` (all, for "") are
// still loaded, i.e. not yet passed to UnloadTexture.
int liveTextures(const std::string &file = "");
// Render textures count among them under this name.
inline const std::string kRenderTarget = "<render texture>";
// Headless only: the fragment file a loaded shader came from ("" once unloaded
// or for the default shader), and where the window was last placed.
std::string shaderFile(Shader shader);
Vector2 windowPosition();

// Both backends: which backend this binary runs ("headless" or "sdl").
const char *backendName();

}  // namespace rltest
