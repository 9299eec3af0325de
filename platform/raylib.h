// The games-library surface the game is written against: the names, types,
// constants and behaviour of raylib 5.0's C API, provided by our own layer
// (real backend: SDL2 + OpenGL 3.3 + SDL2_mixer; headless backend for tests).
// Game code includes only this header, so it would also build against the
// real library.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- basic types

struct Vector2 {
    // Mouse positions and deltas come in this type as floats; GetMouseX and GetMouseY truncate
    // them toward zero.
    float x;
    float y;
};

struct Vector3 {
    float x;
    float y;
    float z;
};

struct Vector4 {
    float x;
    float y;
    float z;
    float w;
};

struct Rectangle {
    float x;
    float y;
    float width;
    float height;
};

// Each channel runs 0 to 255, and a is opacity, with 0 fully transparent as in BLANK.
struct Color {
    unsigned char r;
    unsigned char g;
    unsigned char b;
    unsigned char a;
};

// decodeImage fills this with one mip level and four bytes per pixel, whatever the source's
// channel count. When the file is refused or cannot be decoded, it comes back all zero with null
// data.
struct Image {
    void *data;
    int width;
    int height;
    int mipmaps;
    int format;
};

struct Texture {
    unsigned int id;  // 0: no texture (draws nothing)
    int width;
    int height;
    int mipmaps;
    int format;
};
using Texture2D = Texture;

struct RenderTexture {
    unsigned int id;  // framebuffer; 0: none
    Texture texture;
    Texture depth;
};
using RenderTexture2D = RenderTexture;

struct Shader {
    unsigned int id;  // 0: none (the default shader is used)
    int *locs;
};

// GetWorldToScreen2D maps through this. For rotation 0, zoom 2, target (100, 50) and offset (400,
// 300), the world point (110, 50) lands on screen at (420, 300). A zoom of 0 has no inverse, so
// GetScreenToWorld2D then returns target for every point.
struct Camera2D {
    Vector2 offset;  // screen point the target lands on
    Vector2 target;  // world point looked at
    // With y pointing down the screen, a positive angle turns the world clockwise: at 90 degrees a
    // world step along +x moves down the screen.
    float rotation;  // degrees
    float zoom;      // 1: one world pixel per screen pixel
};

struct AudioStream {
    void *buffer;  // layer-private; null: no stream
    void *processor;
    unsigned int sampleRate;
    unsigned int sampleSize;
    unsigned int channels;
};

struct Sound {
    AudioStream stream;
    unsigned int frameCount;
};

struct Music {
    AudioStream stream;
    unsigned int frameCount;
    bool looping;
    int ctxType;
    void *ctxData;
};

// ------------------------------------------------------------------ constants

enum ConfigFlags : unsigned int {
    // Each flag is a distinct single bit, so several can be joined with | into one mask for
    // SetConfigFlags, SetWindowState or ClearWindowState.
    FLAG_VSYNC_HINT = 0x00000040,
    FLAG_FULLSCREEN_MODE = 0x00000002,
    FLAG_WINDOW_RESIZABLE = 0x00000004,
    FLAG_WINDOW_UNDECORATED = 0x00000008,
    FLAG_WINDOW_HIDDEN = 0x00000080,
    FLAG_WINDOW_MINIMIZED = 0x00000200,
    FLAG_WINDOW_MAXIMIZED = 0x00000400,
    FLAG_WINDOW_UNFOCUSED = 0x00000800,
    FLAG_WINDOW_TOPMOST = 0x00001000,
    FLAG_WINDOW_ALWAYS_RUN = 0x00000100,
    FLAG_WINDOW_TRANSPARENT = 0x00000010,
    FLAG_WINDOW_HIGHDPI = 0x00002000,
    FLAG_WINDOW_MOUSE_PASSTHROUGH = 0x00004000,
    FLAG_BORDERLESS_WINDOWED_MODE = 0x00008000,
    FLAG_MSAA_4X_HINT = 0x00000020,
    FLAG_INTERLACED_HINT = 0x00010000,
};

enum TraceLogLevel {
    // log prints a message only when its level is at least the one set by SetTraceLogLevel
    // (LOG_INFO until then). WARNING and above go to stderr and the rest to stdout. LOG_ALL lets
    // every message through and LOG_NONE silences TRACE through FATAL, while fail writes its FATAL
    // line whatever the level.
    LOG_ALL = 0,
    LOG_TRACE,
    LOG_DEBUG,
    LOG_INFO,
    LOG_WARNING,
    LOG_ERROR,
    LOG_FATAL,
    LOG_NONE,
};

enum KeyboardKey {
    // Every code here is below 512, the bound the key queries accept. KEY_NULL and anything
    // outside 1 to 511 reads as never down, so IsKeyUp is true for it.
    KEY_NULL = 0,
    KEY_APOSTROPHE = 39,
    KEY_COMMA = 44,
    KEY_MINUS = 45,
    KEY_PERIOD = 46,
    KEY_SLASH = 47,
    KEY_ZERO = 48,
    KEY_ONE = 49,
    KEY_TWO = 50,
    KEY_THREE = 51,
    KEY_FOUR = 52,
    KEY_FIVE = 53,
    KEY_SIX = 54,
    KEY_SEVEN = 55,
    KEY_EIGHT = 56,
    KEY_NINE = 57,
    KEY_SEMICOLON = 59,
    KEY_EQUAL = 61,
    KEY_A = 65,
    KEY_B = 66,
    KEY_C = 67,
    KEY_D = 68,
    KEY_E = 69,
    KEY_F = 70,
    KEY_G = 71,
    KEY_H = 72,
    KEY_I = 73,
    KEY_J = 74,
    KEY_K = 75,
    KEY_L = 76,
    KEY_M = 77,
    KEY_N = 78,
    KEY_O = 79,
    KEY_P = 80,
    KEY_Q = 81,
    KEY_R = 82,
    KEY_S = 83,
    KEY_T = 84,
    KEY_U = 85,
    KEY_V = 86,
    KEY_W = 87,
    KEY_X = 88,
    KEY_Y = 89,
    KEY_Z = 90,
    KEY_LEFT_BRACKET = 91,
    KEY_BACKSLASH = 92,
    KEY_RIGHT_BRACKET = 93,
    KEY_GRAVE = 96,
    KEY_SPACE = 32,
    KEY_ESCAPE = 256,
    KEY_ENTER = 257,
    KEY_TAB = 258,
    KEY_BACKSPACE = 259,
    KEY_INSERT = 260,
    KEY_DELETE = 261,
    KEY_RIGHT = 262,
    KEY_LEFT = 263,
    KEY_DOWN = 264,
    KEY_UP = 265,
    KEY_PAGE_UP = 266,
    KEY_PAGE_DOWN = 267,
    KEY_HOME = 268,
    KEY_END = 269,
    KEY_CAPS_LOCK = 280,
    KEY_SCROLL_LOCK = 281,
    KEY_NUM_LOCK = 282,
    KEY_PRINT_SCREEN = 283,
    KEY_PAUSE = 284,
    KEY_F1 = 290,
    KEY_F2 = 291,
    KEY_F3 = 292,
    KEY_F4 = 293,
    KEY_F5 = 294,
    KEY_F6 = 295,
    KEY_F7 = 296,
    KEY_F8 = 297,
    KEY_F9 = 298,
    KEY_F10 = 299,
    KEY_F11 = 300,
    KEY_F12 = 301,
    KEY_LEFT_SHIFT = 340,
    KEY_LEFT_CONTROL = 341,
    KEY_LEFT_ALT = 342,
    KEY_LEFT_SUPER = 343,
    KEY_RIGHT_SHIFT = 344,
    KEY_RIGHT_CONTROL = 345,
    KEY_RIGHT_ALT = 346,
    KEY_RIGHT_SUPER = 347,
    KEY_KB_MENU = 348,
    KEY_KP_0 = 320,
    KEY_KP_1 = 321,
    KEY_KP_2 = 322,
    KEY_KP_3 = 323,
    KEY_KP_4 = 324,
    KEY_KP_5 = 325,
    KEY_KP_6 = 326,
    KEY_KP_7 = 327,
    KEY_KP_8 = 328,
    KEY_KP_9 = 329,
    KEY_KP_DECIMAL = 330,
    KEY_KP_DIVIDE = 331,
    KEY_KP_MULTIPLY = 332,
    KEY_KP_SUBTRACT = 333,
    KEY_KP_ADD = 334,
    KEY_KP_ENTER = 335,
    KEY_KP_EQUAL = 336,
};

enum MouseButton {
    // The mouse queries accept buttons 0 to 7, so all seven named here are readable, and other
    // numbers read as never down.
    MOUSE_BUTTON_LEFT = 0,
    MOUSE_BUTTON_RIGHT = 1,
    MOUSE_BUTTON_MIDDLE = 2,
    MOUSE_BUTTON_SIDE = 3,
    MOUSE_BUTTON_EXTRA = 4,
    MOUSE_BUTTON_FORWARD = 5,
    MOUSE_BUTTON_BACK = 6,
};

enum GamepadButton {
    // Only pad buttons 1 to 31 are accepted, so GAMEPAD_BUTTON_UNKNOWN always reads as not down
    // and is never recorded by sampling as the last pressed button.
    GAMEPAD_BUTTON_UNKNOWN = 0,
    GAMEPAD_BUTTON_LEFT_FACE_UP,
    GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
    GAMEPAD_BUTTON_LEFT_FACE_DOWN,
    GAMEPAD_BUTTON_LEFT_FACE_LEFT,
    GAMEPAD_BUTTON_RIGHT_FACE_UP,
    GAMEPAD_BUTTON_RIGHT_FACE_RIGHT,
    GAMEPAD_BUTTON_RIGHT_FACE_DOWN,
    GAMEPAD_BUTTON_RIGHT_FACE_LEFT,
    GAMEPAD_BUTTON_LEFT_TRIGGER_1,
    GAMEPAD_BUTTON_LEFT_TRIGGER_2,
    GAMEPAD_BUTTON_RIGHT_TRIGGER_1,
    GAMEPAD_BUTTON_RIGHT_TRIGGER_2,
    GAMEPAD_BUTTON_MIDDLE_LEFT,
    GAMEPAD_BUTTON_MIDDLE,
    GAMEPAD_BUTTON_MIDDLE_RIGHT,
    GAMEPAD_BUTTON_LEFT_THUMB,
    GAMEPAD_BUTTON_RIGHT_THUMB,
};

enum GamepadAxis {
    // Values are clamped to -1..1. The four stick axes read 0 within 0.1 of rest, so 0.08 reads 0
    // and 0.3 reads 0.3; the two trigger axes pass through without that dead zone.
    GAMEPAD_AXIS_LEFT_X = 0,
    GAMEPAD_AXIS_LEFT_Y = 1,
    GAMEPAD_AXIS_RIGHT_X = 2,
    GAMEPAD_AXIS_RIGHT_Y = 3,
    GAMEPAD_AXIS_LEFT_TRIGGER = 4,
    GAMEPAD_AXIS_RIGHT_TRIGGER = 5,
};

enum TextureFilter {
    TEXTURE_FILTER_POINT = 0,
    TEXTURE_FILTER_BILINEAR,
};

enum PixelFormat {
    // The format decodeImage stamps on every Image it returns: four bytes per pixel.
    PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 = 7,
};

// Named colours, with raylib 5.0's values.
inline constexpr Color LIGHTGRAY{200, 200, 200, 255};
// All of these are opaque (a = 255) except BLANK, whose four channels are all zero.
inline constexpr Color GRAY{130, 130, 130, 255};
inline constexpr Color DARKGRAY{80, 80, 80, 255};
inline constexpr Color YELLOW{253, 249, 0, 255};
inline constexpr Color GOLD{255, 203, 0, 255};
inline constexpr Color ORANGE{255, 161, 0, 255};
inline constexpr Color PINK{255, 109, 194, 255};
inline constexpr Color RED{230, 41, 55, 255};
inline constexpr Color MAROON{190, 33, 55, 255};
inline constexpr Color GREEN{0, 228, 48, 255};
inline constexpr Color LIME{0, 158, 47, 255};
inline constexpr Color DARKGREEN{0, 117, 44, 255};
inline constexpr Color SKYBLUE{102, 191, 255, 255};
inline constexpr Color BLUE{0, 121, 241, 255};
inline constexpr Color DARKBLUE{0, 82, 172, 255};
inline constexpr Color PURPLE{200, 122, 255, 255};
inline constexpr Color VIOLET{135, 60, 190, 255};
inline constexpr Color DARKPURPLE{112, 31, 126, 255};
inline constexpr Color BEIGE{211, 176, 131, 255};
inline constexpr Color BROWN{127, 106, 79, 255};
inline constexpr Color DARKBROWN{76, 63, 47, 255};
inline constexpr Color WHITE{255, 255, 255, 255};
inline constexpr Color BLACK{0, 0, 0, 255};
inline constexpr Color BLANK{0, 0, 0, 0};
inline constexpr Color MAGENTA{255, 0, 255, 255};
inline constexpr Color RAYWHITE{245, 245, 245, 255};

// ------------------------------------------------------------- window, timing

void InitWindow(int width, int height, const char *title);  // 0, 0: the primary monitor's size
void CloseWindow();
bool WindowShouldClose();
bool IsWindowReady();
void SetConfigFlags(unsigned int flags);
void SetTraceLogLevel(int logLevel);
void SetWindowState(unsigned int flags);
void ClearWindowState(unsigned int flags);
bool IsWindowState(unsigned int flag);
bool IsWindowFullscreen();
void ToggleFullscreen();
void ToggleBorderlessWindowed();
void SetWindowSize(int width, int height);
void SetWindowPosition(int x, int y);
void SetWindowTitle(const char *title);
int GetScreenWidth();
int GetScreenHeight();
int GetRenderWidth();
int GetRenderHeight();
int GetMonitorCount();
int GetCurrentMonitor();
int GetMonitorWidth(int monitor);
int GetMonitorHeight(int monitor);
// Each sample checks the stored key, and when it goes from up to down the input state latches
// exitKeyHit, which sampling never clears. A value of 0 or any value outside 1 to 511 never
// latches.
void SetExitKey(int key);
void ShowCursor();
void HideCursor();
bool IsCursorHidden();
void SetTargetFPS(int fps);
float GetFrameTime();
double GetTime();
int GetFPS();

// -------------------------------------------------------------------- drawing

void BeginDrawing();
void EndDrawing();
void ClearBackground(Color color);
void BeginMode2D(Camera2D camera);
void EndMode2D();
void BeginTextureMode(RenderTexture2D target);
void EndTextureMode();
void BeginShaderMode(Shader shader);
void EndShaderMode();
// Exact inverse of GetWorldToScreen2D for any nonzero zoom. It removes the translation, then
// undoes the rotation and zoom using their determinant, zoom squared.
Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera);
Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera);

Texture2D LoadTexture(const char *fileName);
Texture2D LoadTextureFromImage(Image image);
void UnloadTexture(Texture2D texture);
bool IsTextureReady(Texture2D texture);
void SetTextureFilter(Texture2D texture, int filter);
RenderTexture2D LoadRenderTexture(int width, int height);
void UnloadRenderTexture(RenderTexture2D target);
Image LoadImage(const char *fileName);
void UnloadImage(Image image);

Shader LoadShader(const char *vsFileName, const char *fsFileName);
Shader LoadShaderFromMemory(const char *vsCode, const char *fsCode);
void UnloadShader(Shader shader);
bool IsShaderReady(Shader shader);
int GetShaderLocation(Shader shader, const char *uniformName);
enum ShaderUniformDataType {
    SHADER_UNIFORM_FLOAT = 0,
    SHADER_UNIFORM_VEC2,
    SHADER_UNIFORM_VEC3,
    SHADER_UNIFORM_VEC4,
    SHADER_UNIFORM_INT,
};
void SetShaderValue(Shader shader, int locIndex, const void *value, int uniformType);

void DrawTexture(Texture2D texture, int posX, int posY, Color tint);
void DrawTextureV(Texture2D texture, Vector2 position, Color tint);
void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint);
void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint);
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation,
                    Color tint);

void DrawPixel(int posX, int posY, Color color);
void DrawPixelV(Vector2 position, Color color);
void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color);
void DrawLineV(Vector2 startPos, Vector2 endPos, Color color);
void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color);
void DrawCircle(int centerX, int centerY, float radius, Color color);
void DrawCircleV(Vector2 center, float radius, Color color);
void DrawCircleLines(int centerX, int centerY, float radius, Color color);
void DrawCircleGradient(int centerX, int centerY, float radius, Color color1, Color color2);
void DrawRectangle(int posX, int posY, int width, int height, Color color);
void DrawRectangleV(Vector2 position, Vector2 size, Color color);
void DrawRectangleRec(Rectangle rec, Color color);
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color);
void DrawRectangleLines(int posX, int posY, int width, int height, Color color);
void DrawRectangleLinesEx(Rectangle rec, float lineThick, Color color);
void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color);  // counter-clockwise on screen
void DrawTriangleLines(Vector2 v1, Vector2 v2, Vector2 v3, Color color);

// Text in the default font (base size 10, letter spacing size / 10).
void DrawText(const char *text, int posX, int posY, int fontSize, Color color);
// Sizes below the base size are measured as the base size. Glyph widths are scaled by size / base,
// and an integer spacing of size / base is added between characters, so at size 20 a two-letter
// line whose glyphs are w pixels wide together measures 2w + 2.
int MeasureText(const char *text, int fontSize);
void DrawFPS(int posX, int posY);

// ------------------------------------------------------------ colours, shapes

Color Fade(Color color, float alpha);
Color ColorAlpha(Color color, float alpha);
// True only when all four channels match, so colours differing only in alpha are unequal.
bool ColorIsEqual(Color col1, Color col2);

// Overlap is strict: {0, 0, 10, 10} and {10, 0, 5, 5} share an edge yet do not collide. The circle
// tests, by contrast, count touching as a hit.
bool CheckCollisionRecs(Rectangle rec1, Rectangle rec2);
bool CheckCollisionCircles(Vector2 center1, float radius1, Vector2 center2, float radius2);
// The corner is tested only when the centre lies outside both the rectangle's column and row
// bands. For {0, 0, 10, 10} with centre (13, 13) and radius 4, the corner offset (3, 3) gives 18 >
// 16, so there is no hit.
bool CheckCollisionCircleRec(Vector2 center, float radius, Rectangle rec);
// The rectangle is half-open: a point on its left or top edge is inside, one on its right or
// bottom edge is not.
bool CheckCollisionPointRec(Vector2 point, Rectangle rec);
bool CheckCollisionPointCircle(Vector2 point, Vector2 center, float radius);
// Returns the overlap of the two, or {0, 0, 0, 0} when they do not overlap, touching edges
// included.
Rectangle GetCollisionRec(Rectangle rec1, Rectangle rec2);

// ---------------------------------------------------------------------- input

bool IsKeyPressed(int key);
bool IsKeyDown(int key);
bool IsKeyReleased(int key);
bool IsKeyUp(int key);
// Hands out, one per call, the keys that went down in the latest sample, in ascending key-code
// order rather than the order they were struck, then 0. The queue is rebuilt at each sample, so
// keys not taken by then are dropped.
int GetKeyPressed();
bool IsMouseButtonPressed(int button);
bool IsMouseButtonDown(int button);
bool IsMouseButtonReleased(int button);
bool IsMouseButtonUp(int button);
Vector2 GetMousePosition();
// The movement between the last two samples; 0 when the mouse did not move between them.
Vector2 GetMouseDelta();
int GetMouseX();
int GetMouseY();
void SetMousePosition(int x, int y);
// The wheel movement gathered since the previous sample. Sampling takes it and resets the gathered
// amount, so each movement is reported in one frame only.
float GetMouseWheelMove();
// Only gamepad 0 exists here, and queries for any other index read as absent, not down or zero.
// While pad 0 is absent its buttons and axes are zero too.
bool IsGamepadAvailable(int gamepad);
bool IsGamepadButtonPressed(int gamepad, int button);
bool IsGamepadButtonDown(int gamepad, int button);
bool IsGamepadButtonReleased(int gamepad, int button);
bool IsGamepadButtonUp(int gamepad, int button);
// The highest-numbered button that went down in the most recent sample where any went down. It
// keeps that value in later frames, even after release, and does not check that a pad is present.
int GetGamepadButtonPressed();
float GetGamepadAxisMovement(int gamepad, int axis);
// 6 when pad 0 is present, otherwise 0.
int GetGamepadAxisCount(int gamepad);

// ---------------------------------------------------------------------- audio

void InitAudioDevice();
void CloseAudioDevice();
bool IsAudioDeviceReady();
void SetMasterVolume(float volume);
float GetMasterVolume();

Sound LoadSound(const char *fileName);
void UnloadSound(Sound sound);
bool IsSoundReady(Sound sound);
void PlaySound(Sound sound);
void StopSound(Sound sound);
void PauseSound(Sound sound);
void ResumeSound(Sound sound);
bool IsSoundPlaying(Sound sound);
void SetSoundVolume(Sound sound, float volume);
void SetSoundPitch(Sound sound, float pitch);

Music LoadMusicStream(const char *fileName);
void UnloadMusicStream(Music music);
bool IsMusicReady(Music music);
void PlayMusicStream(Music music);
bool IsMusicStreamPlaying(Music music);
void UpdateMusicStream(Music music);
void StopMusicStream(Music music);
void PauseMusicStream(Music music);
void ResumeMusicStream(Music music);
void SetMusicVolume(Music music, float volume);
float GetMusicTimeLength(Music music);
float GetMusicTimePlayed(Music music);
