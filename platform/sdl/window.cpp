// The real backend's window, timing and input: one SDL2 window with an
// OpenGL 3.3 core context, frame pacing in EndDrawing, and device state kept
// from SDL's event stream (never from its polled arrays, so pushed events and
// real ones behave alike).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "sdl/rl_sdl.h"
#include "sdl_internal.h"

namespace rlsdl {
WindowState &win() {
    static WindowState w;
    return w;
}
}  // namespace rlsdl

using rlsdl::win;

namespace {

double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL scancodes (physical keys) to the GLFW numbers the game uses.
struct KeyTable {
    int map[SDL_NUM_SCANCODES] = {};
    KeyTable() {
        for (int i = 0; i < 26; i++) map[SDL_SCANCODE_A + i] = KEY_A + i;
        for (int i = 0; i < 9; i++) map[SDL_SCANCODE_1 + i] = KEY_ONE + i;
        map[SDL_SCANCODE_0] = KEY_ZERO;
        for (int i = 0; i < 12; i++) map[SDL_SCANCODE_F1 + i] = KEY_F1 + i;
        for (int i = 0; i < 9; i++) map[SDL_SCANCODE_KP_1 + i] = KEY_KP_1 + i;
        const int pairs[][2] = {
            {SDL_SCANCODE_RETURN, KEY_ENTER},          {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},
            {SDL_SCANCODE_BACKSPACE, KEY_BACKSPACE},   {SDL_SCANCODE_TAB, KEY_TAB},
            {SDL_SCANCODE_SPACE, KEY_SPACE},           {SDL_SCANCODE_MINUS, KEY_MINUS},
            {SDL_SCANCODE_EQUALS, KEY_EQUAL},          {SDL_SCANCODE_LEFTBRACKET, KEY_LEFT_BRACKET},
            {SDL_SCANCODE_RIGHTBRACKET, KEY_RIGHT_BRACKET}, {SDL_SCANCODE_BACKSLASH, KEY_BACKSLASH},
            {SDL_SCANCODE_SEMICOLON, KEY_SEMICOLON},   {SDL_SCANCODE_APOSTROPHE, KEY_APOSTROPHE},
            {SDL_SCANCODE_GRAVE, KEY_GRAVE},           {SDL_SCANCODE_COMMA, KEY_COMMA},
            {SDL_SCANCODE_PERIOD, KEY_PERIOD},         {SDL_SCANCODE_SLASH, KEY_SLASH},
            {SDL_SCANCODE_CAPSLOCK, KEY_CAPS_LOCK},    {SDL_SCANCODE_PRINTSCREEN, KEY_PRINT_SCREEN},
            {SDL_SCANCODE_SCROLLLOCK, KEY_SCROLL_LOCK}, {SDL_SCANCODE_PAUSE, KEY_PAUSE},
            {SDL_SCANCODE_INSERT, KEY_INSERT},         {SDL_SCANCODE_HOME, KEY_HOME},
            {SDL_SCANCODE_PAGEUP, KEY_PAGE_UP},        {SDL_SCANCODE_DELETE, KEY_DELETE},
            {SDL_SCANCODE_END, KEY_END},               {SDL_SCANCODE_PAGEDOWN, KEY_PAGE_DOWN},
            {SDL_SCANCODE_RIGHT, KEY_RIGHT},           {SDL_SCANCODE_LEFT, KEY_LEFT},
            {SDL_SCANCODE_DOWN, KEY_DOWN},             {SDL_SCANCODE_UP, KEY_UP},
            {SDL_SCANCODE_NUMLOCKCLEAR, KEY_NUM_LOCK}, {SDL_SCANCODE_KP_DIVIDE, KEY_KP_DIVIDE},
            {SDL_SCANCODE_KP_MULTIPLY, KEY_KP_MULTIPLY}, {SDL_SCANCODE_KP_MINUS, KEY_KP_SUBTRACT},
            {SDL_SCANCODE_KP_PLUS, KEY_KP_ADD},        {SDL_SCANCODE_KP_ENTER, KEY_KP_ENTER},
            {SDL_SCANCODE_KP_0, KEY_KP_0},             {SDL_SCANCODE_KP_PERIOD, KEY_KP_DECIMAL},
            {SDL_SCANCODE_KP_EQUALS, KEY_KP_EQUAL},    {SDL_SCANCODE_APPLICATION, KEY_KB_MENU},
            {SDL_SCANCODE_LCTRL, KEY_LEFT_CONTROL},    {SDL_SCANCODE_LSHIFT, KEY_LEFT_SHIFT},
            {SDL_SCANCODE_LALT, KEY_LEFT_ALT},         {SDL_SCANCODE_LGUI, KEY_LEFT_SUPER},
            {SDL_SCANCODE_RCTRL, KEY_RIGHT_CONTROL},   {SDL_SCANCODE_RSHIFT, KEY_RIGHT_SHIFT},
            {SDL_SCANCODE_RALT, KEY_RIGHT_ALT},        {SDL_SCANCODE_RGUI, KEY_RIGHT_SUPER},
        };
        for (const auto &p : pairs) map[p[0]] = p[1];
    }
};

int rayKey(SDL_Scancode sc) {
    static const KeyTable table;
    return sc >= 0 && sc < SDL_NUM_SCANCODES ? table.map[sc] : 0;
}

int rayMouseButton(int sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return MOUSE_BUTTON_LEFT;
    case SDL_BUTTON_RIGHT: return MOUSE_BUTTON_RIGHT;
    case SDL_BUTTON_MIDDLE: return MOUSE_BUTTON_MIDDLE;
    case SDL_BUTTON_X1: return MOUSE_BUTTON_SIDE;
    case SDL_BUTTON_X2: return MOUSE_BUTTON_EXTRA;
    default: return -1;
    }
}

int rayPadButton(int sdlButton) {
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return GAMEPAD_BUTTON_RIGHT_FACE_DOWN;
    case SDL_CONTROLLER_BUTTON_B: return GAMEPAD_BUTTON_RIGHT_FACE_RIGHT;
    case SDL_CONTROLLER_BUTTON_X: return GAMEPAD_BUTTON_RIGHT_FACE_LEFT;
    case SDL_CONTROLLER_BUTTON_Y: return GAMEPAD_BUTTON_RIGHT_FACE_UP;
    case SDL_CONTROLLER_BUTTON_BACK: return GAMEPAD_BUTTON_MIDDLE_LEFT;
    case SDL_CONTROLLER_BUTTON_GUIDE: return GAMEPAD_BUTTON_MIDDLE;
    case SDL_CONTROLLER_BUTTON_START: return GAMEPAD_BUTTON_MIDDLE_RIGHT;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GAMEPAD_BUTTON_LEFT_THUMB;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GAMEPAD_BUTTON_RIGHT_THUMB;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GAMEPAD_BUTTON_LEFT_TRIGGER_1;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GAMEPAD_BUTTON_RIGHT_TRIGGER_1;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GAMEPAD_BUTTON_LEFT_FACE_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GAMEPAD_BUTTON_LEFT_FACE_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GAMEPAD_BUTTON_LEFT_FACE_LEFT;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GAMEPAD_BUTTON_LEFT_FACE_RIGHT;
    default: return 0;
    }
}

// The one game controller the game sees as gamepad 0.
SDL_GameController *g_pad = nullptr;
SDL_JoystickID g_padId = -1;

void clearPadState() {
    rltest::LiveInput &l = rltest::live();
    std::fill(std::begin(l.padButtons), std::end(l.padButtons), false);
    std::fill(std::begin(l.axes), std::end(l.axes), 0.0f);
    // Resting triggers read -1, as raylib reports them.
    l.axes[GAMEPAD_AXIS_LEFT_TRIGGER] = -1.0f;
    l.axes[GAMEPAD_AXIS_RIGHT_TRIGGER] = -1.0f;
}

void openPad(int deviceIndex) {
    if (g_pad || !SDL_IsGameController(deviceIndex)) return;
    g_pad = SDL_GameControllerOpen(deviceIndex);
    if (!g_pad) return;
    g_padId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(g_pad));
    clearPadState();
    rltest::live().padPresent = true;
}

void closePad() {
    if (g_pad) SDL_GameControllerClose(g_pad);
    g_pad = nullptr;
    g_padId = -1;
    clearPadState();
    rltest::live().padPresent = false;
    for (int i = 0; i < SDL_NumJoysticks(); i++) openPad(i);  // fall back to another one still plugged in
}

constexpr float kTriggerPressed = 0.1f;

void padAxis(int sdlAxis, Sint16 raw) {
    rltest::LiveInput &l = rltest::live();
    float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    switch (sdlAxis) {
    case SDL_CONTROLLER_AXIS_LEFTX: l.axes[GAMEPAD_AXIS_LEFT_X] = v; break;
    case SDL_CONTROLLER_AXIS_LEFTY: l.axes[GAMEPAD_AXIS_LEFT_Y] = v; break;
    case SDL_CONTROLLER_AXIS_RIGHTX: l.axes[GAMEPAD_AXIS_RIGHT_X] = v; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: l.axes[GAMEPAD_AXIS_RIGHT_Y] = v; break;
    // A trigger reads -1 at rest and 1 pulled; as a button it is down only
    // past 0.1, so a trigger resting a little off its stop does not fire.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        l.axes[GAMEPAD_AXIS_LEFT_TRIGGER] = v * 2.0f - 1.0f;
        l.padButtons[GAMEPAD_BUTTON_LEFT_TRIGGER_2] = l.axes[GAMEPAD_AXIS_LEFT_TRIGGER] > kTriggerPressed;
        break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        l.axes[GAMEPAD_AXIS_RIGHT_TRIGGER] = v * 2.0f - 1.0f;
        l.padButtons[GAMEPAD_BUTTON_RIGHT_TRIGGER_2] = l.axes[GAMEPAD_AXIS_RIGHT_TRIGGER] > kTriggerPressed;
        break;
    default: break;
    }
}

// A tap shorter than a frame (a touchpad click, a quick key) goes down and up
// between two samples and would never be seen pressed. Its release waits for
// the sample after the one that saw it down.
struct xtaps {
    bool downSince[3][512] = {};  // keys, mouse buttons, pad buttons
    bool upLater[3][512] = {};
};
xtaps g_taps;
enum { kTapKey, kTapMouse, kTapPad };

void setButton(bool &live, int kind, int index, bool down) {
    if (down) {
        live = true;
        g_taps.downSince[kind][index] = true;
        g_taps.upLater[kind][index] = false;
    } else if (g_taps.downSince[kind][index]) {
        g_taps.upLater[kind][index] = true;
    } else {
        live = false;
    }
}

// After a sample: the releases held back reach the device state.
void releaseTaps() {
    rltest::LiveInput &l = rltest::live();
    for (int k = 0; k < 512; k++) {
        if (g_taps.upLater[kTapKey][k]) l.keys[k] = false;
        if (k < 8 && g_taps.upLater[kTapMouse][k]) l.mouseButtons[k] = false;
        if (k < 32 && g_taps.upLater[kTapPad][k]) l.padButtons[k] = false;
    }
    g_taps = xtaps{};
}

// The window's drawable in pixels; the screen's size before it opens. X
// counts a window in pixels, so its size is the drawable's.
SDL_Point drawableSize() {
    const auto &w = win();
    if (w.shown.w > 0) return {w.shown.w, w.shown.h};
    SDL_Point d{w.width, w.height};
    if (w.window) SDL_GL_GetDrawableSize(w.window, &d.x, &d.y);
    return d;
}

// The window's size in the points its pointer events count in.
SDL_Point windowPoints() {
    const auto &w = win();
    if (w.shown.w > 0) return {w.shown.w, w.shown.h};
    SDL_Point s{0, 0};
    SDL_GetWindowSize(w.window, &s.x, &s.y);
    return s;
}

// Where the game's screen lies in a drawable of dw x dh pixels, from its
// top-left corner: all of it, or at another shape the largest rectangle of
// the screen's shape, centred.
SDL_Rect pictureIn(int dw, int dh) {
    const auto &w = win();
    if (w.width <= 0 || w.height <= 0 || static_cast<long>(dw) * w.height == static_cast<long>(dh) * w.width)
        return {0, 0, dw, dh};
    const double scale = std::min(static_cast<double>(dw) / w.width, static_cast<double>(dh) / w.height);
    const int pw = std::min(dw, static_cast<int>(std::lround(w.width * scale)));
    const int ph = std::min(dh, static_cast<int>(std::lround(w.height * scale)));
    return {(dw - pw) / 2, (dh - ph) / 2, pw, ph};
}

// How window points map to the game's screen: points to drawable pixels,
// then through where the screen's picture lies in them. Empty (`ok` false)
// while the window has no size.
struct xpointmap {
    bool ok = false;
    float toPixelsX = 1, toPixelsY = 1;
    SDL_Rect picture{};
};

xpointmap findpointmap() {
    const auto &w = win();
    const auto [ww, wh] = windowPoints();
    const SDL_Point d = drawableSize();
    if (ww <= 0 || wh <= 0 || d.x <= 0 || d.y <= 0 || w.width <= 0 || w.height <= 0) return {};
    return {true, static_cast<float>(d.x) / static_cast<float>(ww), static_cast<float>(d.y) / static_cast<float>(wh),
            pictureIn(d.x, d.y)};
}

// Window points to the game's screen; in fullscreen a pointer over a bar
// stays on the picture's edge, as the player cannot point past the screen.
Vector2 windowToScreen(float x, float y) {
    const auto &w = win();
    const xpointmap m = findpointmap();
    if (!m.ok) return {x, y};
    const SDL_Rect &p = m.picture;
    Vector2 s{(x * m.toPixelsX - static_cast<float>(p.x)) * static_cast<float>(w.width) / static_cast<float>(p.w),
              (y * m.toPixelsY - static_cast<float>(p.y)) * static_cast<float>(w.height) / static_cast<float>(p.h)};
    if (w.fullscreen) {
        s.x = std::clamp(s.x, 0.0f, static_cast<float>(w.width - 1));
        s.y = std::clamp(s.y, 0.0f, static_cast<float>(w.height - 1));
    }
    return s;
}

Vector2 screenToWindow(float x, float y) {
    const auto &w = win();
    const xpointmap m = findpointmap();
    if (!m.ok) return {x, y};
    const SDL_Rect &p = m.picture;
    const float px = static_cast<float>(p.x) + x * static_cast<float>(p.w) / static_cast<float>(w.width);
    const float py = static_cast<float>(p.y) + y * static_cast<float>(p.h) / static_cast<float>(w.height);
    return {px / m.toPixelsX, py / m.toPixelsY};
}

void pointerAt(int x, int y) {
    win().mouseX = static_cast<float>(x);
    win().mouseY = static_cast<float>(y);
    rltest::live().mouse = windowToScreen(win().mouseX, win().mouseY);
}

// What the system really gives the window, which is not always what was
// asked: on X a fullscreen request that no window manager carries out
// leaves the window as it was, while SDL takes it to cover the monitor. A
// window that moved or changed size under a pointer standing still gets no
// event for it, so the pointer is read where the window now has it.
void lookupShown() {
    auto &w = win();
    const rlsdl::xshownwindow was = w.shown;
    if (!w.window || !rlsdl::findX11Window(w.window, w.shown)) {
        w.shown = {};
        return;
    }
    const rlsdl::xshownwindow &now = w.shown;
    const bool moved = was.w > 0 && (was.x != now.x || was.y != now.y || was.w != now.w || was.h != now.h);
    if (moved && now.pointerIn) pointerAt(now.pointerX, now.pointerY);
}

// The pointer has not moved, but the screen under it has: a resolution
// change would otherwise leave the game's cursor where the old picture had it
// until the mouse moves.
void repoint() {
    lookupShown();
    if (win().window) rltest::live().mouse = windowToScreen(win().mouseX, win().mouseY);
}

void handleEvent(const SDL_Event &e) {
    rltest::LiveInput &l = rltest::live();
    switch (e.type) {
    case SDL_QUIT: win().quitRequested = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (int k = rayKey(e.key.keysym.scancode); k > 0 && k < 512)
            setButton(l.keys[k], kTapKey, k, e.type == SDL_KEYDOWN);
        break;
    case SDL_MOUSEMOTION: pointerAt(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (int b = rayMouseButton(e.button.button); b >= 0)
            setButton(l.mouseButtons[b], kTapMouse, b, e.type == SDL_MOUSEBUTTONDOWN);
        // On X a button event repeats SDL's last pointer, which goes stale
        // when the window moves under a pointer standing still; the one
        // read from the server is kept instead.
        if (win().shown.w <= 0) pointerAt(e.button.x, e.button.y);
        break;
    case SDL_MOUSEWHEEL: {
        float dy = e.wheel.preciseY;
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dy = -dy;
        l.wheel += dy;
        break;
    }
    case SDL_CONTROLLERDEVICEADDED: openPad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (e.cdevice.which == g_padId) closePad();
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (e.cbutton.which == g_padId)
            if (int b = rayPadButton(e.cbutton.button); b > 0)
                setButton(l.padButtons[b], kTapPad, b, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.which == g_padId) padAxis(e.caxis.axis, e.caxis.value);
        break;
    case SDL_WINDOWEVENT:
        // A fullscreen window keeps the size the game asked for: its own is
        // the monitor's (or the display mode's).
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !win().fullscreen) {
            win().width = e.window.data1;
            win().height = e.window.data2;
        }
        break;
    default: break;
    }
}

void pollEvents() {
    // A window manager carries requests out when it gets to them: the size
    // the events of this frame are laid over is the one the window has now.
    lookupShown();
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

// A monitor size a test asked for (rltest::setMonitorSize); 0 leaves SDL's.
// The offscreen driver has one fixed display, and the programs that look at
// the game at every offered size need the start-up to see theirs. Its
// fullscreen is a borderless window over it: the offscreen driver would put
// a fullscreen window at its own display's size. It offers the display
// modes a test added besides its own.
int g_monitorW = 0, g_monitorH = 0;
std::vector<SDL_Point> g_monitorModes;

bool testMonitorHas(int w, int h) {
    return std::any_of(g_monitorModes.begin(), g_monitorModes.end(),
                       [&](SDL_Point m) { return m.x == w && m.y == h; });
}

int desktopmode(int display, SDL_DisplayMode &m) {
    if (g_monitorW > 0 && g_monitorH > 0) {
        m = {SDL_PIXELFORMAT_RGB888, g_monitorW, g_monitorH, 60, nullptr};
        return 0;
    }
    return SDL_GetDesktopDisplayMode(display, &m);
}

SDL_Rect monitorBounds() {
    SDL_Rect r{0, 0, 0, 0};
    if (g_monitorW > 0 && g_monitorH > 0) return {0, 0, g_monitorW, g_monitorH};
    int display = win().window ? std::max(0, SDL_GetWindowDisplayIndex(win().window)) : 0;
    if (SDL_GetDisplayBounds(display, &r) != 0) {
        SDL_DisplayMode m{};
        if (SDL_GetDesktopDisplayMode(0, &m) == 0) r = {0, 0, m.w, m.h};
    }
    return r;
}

// SDL moves and sizes a window on X by the frame its window manager last
// reported, and hears of a new frame only through the events that follow a
// change of borders. A window that drops its frame and is placed at once is
// put off by the frame it no longer has: at the start, the title bar's height
// above the screen, and more with each move after. The events are read until
// SDL knows the window bare; a window manager that keeps a frame anyway is
// waited for a moment only.
void dropBorders(SDL_Window *window) {
    SDL_SetWindowBordered(window, SDL_FALSE);
    const Uint64 until = SDL_GetTicks64() + 250;
    int top = 0, left = 0, bottom = 0, right = 0;
    while (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && (top | left | bottom | right) != 0 &&
           SDL_GetTicks64() < until) {
        SDL_Delay(1);
        SDL_PumpEvents();
    }
}

void enterBorderless() {
    auto &w = win();
    if (!w.window) return;
    if (w.fullscreen) ToggleFullscreen();
    if (!(w.state & FLAG_BORDERLESS_WINDOWED_MODE)) {
        SDL_GetWindowPosition(w.window, &w.windowedRect.x, &w.windowedRect.y);
        w.windowedRect.w = w.width;
        w.windowedRect.h = w.height;
    }
    SDL_Rect m = monitorBounds();
    SDL_SetWindowFullscreen(w.window, 0);
    dropBorders(w.window);
    SDL_SetWindowPosition(w.window, m.x, m.y);
    SDL_SetWindowSize(w.window, m.w, m.h);
    w.width = w.askedW = m.w;
    w.height = w.askedH = m.h;
}

void leaveBorderless() {
    auto &w = win();
    if (!w.window || w.windowedRect.w <= 0) return;
    SDL_SetWindowBordered(w.window, (w.configFlags & FLAG_WINDOW_UNDECORATED) ? SDL_FALSE : SDL_TRUE);
    SDL_SetWindowSize(w.window, w.windowedRect.w, w.windowedRect.h);
    SDL_SetWindowPosition(w.window, w.windowedRect.x, w.windowedRect.y);
    w.width = w.askedW = w.windowedRect.w;
    w.height = w.askedH = w.windowedRect.h;
}

// A display mode of exactly w x h that is not the desktop's own, which
// needs no change of mode.
bool findExactMode(int display, int w, int h, SDL_DisplayMode &out) {
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(display, &desktop) == 0 && desktop.w == w && desktop.h == h) return false;
    // SDL lists the modes of a size by falling refresh rate: the first is the best.
    for (int i = 0; i < SDL_GetNumDisplayModes(display); i++) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(display, i, &m) == 0 && m.w == w && m.h == h) {
            out = m;
            return true;
        }
    }
    return false;
}

// The fullscreen window covers its monitor: at a display mode of the game's
// size where the system has one, the picture a pixel to a pixel; otherwise
// at the desktop's mode, the picture scaled into it. A test's monitor is
// covered by a borderless window of the mode's size.
void coverMonitor() {
    auto &w = win();
    if (g_monitorW > 0 && g_monitorH > 0) {
        const bool mode = testMonitorHas(w.width, w.height);
        SDL_SetWindowBordered(w.window, SDL_FALSE);
        SDL_SetWindowPosition(w.window, 0, 0);
        SDL_SetWindowSize(w.window, mode ? w.width : g_monitorW, mode ? w.height : g_monitorH);
        return;
    }
    const int display = std::max(0, SDL_GetWindowDisplayIndex(w.window));
    SDL_DisplayMode mode{};
    if (findExactMode(display, w.width, w.height, mode)) {
        SDL_SetWindowDisplayMode(w.window, &mode);
        SDL_SetWindowFullscreen(w.window, SDL_WINDOW_FULLSCREEN);
    } else {
        SDL_SetWindowFullscreen(w.window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

// Back to a window of the game's size where it stood before.
void uncoverMonitor() {
    auto &w = win();
    if (g_monitorW > 0 && g_monitorH > 0)
        SDL_SetWindowBordered(w.window, (w.state & (FLAG_WINDOW_UNDECORATED | FLAG_BORDERLESS_WINDOWED_MODE))
                                            ? SDL_FALSE
                                            : SDL_TRUE);
    else
        SDL_SetWindowFullscreen(w.window, 0);
    SDL_SetWindowSize(w.window, w.width, w.height);
    SDL_SetWindowPosition(w.window, w.unfullRect.x, w.unfullRect.y);
    SDL_GetWindowSize(w.window, &w.width, &w.height);
}

// Bars around a picture of another shape are black whatever the frame
// cleared the screen with: only the picture is the game's.
void clearBars() {
    const SDL_Point d = drawableSize();
    const int dw = d.x, dh = d.y;
    const SDL_Rect p = pictureIn(dw, dh);
    if (p.x == 0 && p.y == 0 && p.w == dw && p.h == dh) return;
    const SDL_Rect bars[4] = {{0, 0, p.x, dh},
                              {p.x + p.w, 0, dw - p.x - p.w, dh},
                              {p.x, 0, p.w, p.y},
                              {p.x, p.y + p.h, p.w, dh - p.y - p.h}};
    GLint drawing = 0;
    GLfloat clear[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    for (const SDL_Rect &b : bars) {
        if (b.w <= 0 || b.h <= 0) continue;
        glScissor(b.x, dh - b.y - b.h, b.w, b.h);  // GL counts rows from the bottom
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear[0], clear[1], clear[2], clear[3]);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

SDL_Window *createWindow(int width, int height, const char *title, Uint32 flags, bool msaa) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // 2D only: no depth test anywhere
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaa ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaa ? 4 : 0);
    return SDL_CreateWindow(title ? title : "", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            flags);
}

// Whether SDL_VIDEODRIVER names the driver SDL chose. SDL falls back to its
// offscreen driver when it finds no display, and a game nobody can see must
// not run on: that driver is only for whoever asks for it (the tests).
bool driverAskedFor(const char *driver) {
    const char *asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!asked || !driver) return false;
    std::string list = asked, name = driver;
    for (char &c : list) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (char &c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t at = 0;
    while (at <= list.size()) {
        size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        if (list.compare(at, end - at, name) == 0) return true;
        at = end + 1;
    }
    return false;
}

// Start-up cannot go on: SDL is shut down and the program ends with `why`.
[[noreturn]] void failStart(const std::string &why) {
    SDL_Quit();
    rlx::fail(why);
}

const char *kNoDisplay =
    "Run the game on a desktop (X11 or Wayland, with DISPLAY or WAYLAND_DISPLAY set), or set "
    "SDL_VIDEODRIVER=offscreen to run it unseen.";

}  // namespace

namespace rltest {
const char *backendName() { return "sdl"; }
void setMonitorSize(int width, int height) {
    g_monitorW = width;
    g_monitorH = height;
    g_monitorModes.clear();
}
void addMonitorMode(int width, int height) { g_monitorModes.push_back({width, height}); }
}  // namespace rltest

// ------------------------------------------------------------ window, timing

void InitWindow(int width, int height, const char *title) {
    auto &w = win();
    if (w.ready) return;
    // Pads keep working while another window has the focus, as with raylib.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Whatever stops the window from opening ends the program here: the game
    // cannot run without one, and returning would leave it spinning unseen.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0)
        failStart(std::string("WINDOW: cannot start SDL's video (") + SDL_GetError() + "): no display? " + kNoDisplay);
    if (const char *driver = SDL_GetCurrentVideoDriver();
        driver && (SDL_strcasecmp(driver, "offscreen") == 0 || SDL_strcasecmp(driver, "dummy") == 0) &&
        !driverAskedFor(driver))
        failStart(std::string("WINDOW: no display found (SDL could only start its ") + driver + " driver). " +
                  kNoDisplay);
    unsigned int configFlags = w.configFlags;
    const float fixedFrameTime = w.fixedFrameTime;
    w = rlsdl::WindowState{};
    w.configFlags = configFlags;
    w.fixedFrameTime = fixedFrameTime;
    SDL_DisplayMode mode{};
    if (desktopmode(0, mode) != 0) mode = {0, 1280, 720, 60, nullptr};
    bool borderless = w.configFlags & FLAG_BORDERLESS_WINDOWED_MODE;
    if (width <= 0 || height <= 0 || borderless) {
        width = mode.w;
        height = mode.h;
    }
    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= (w.configFlags & FLAG_WINDOW_HIDDEN) ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (w.configFlags & FLAG_WINDOW_RESIZABLE) flags |= SDL_WINDOW_RESIZABLE;
    if (w.configFlags & (FLAG_WINDOW_UNDECORATED | FLAG_BORDERLESS_WINDOWED_MODE)) flags |= SDL_WINDOW_BORDERLESS;
    bool msaa = w.configFlags & FLAG_MSAA_4X_HINT;
    w.window = createWindow(width, height, title, flags, msaa);
    if (!w.window && msaa) w.window = createWindow(width, height, title, flags, false);
    if (!w.window) failStart(std::string("WINDOW: cannot open an OpenGL 3.3 window: ") + SDL_GetError());
    w.gl = SDL_GL_CreateContext(w.window);
    if (!w.gl)
        failStart(std::string("WINDOW: no OpenGL 3.3 core context (") + SDL_GetError() +
                  "). The game needs OpenGL 3.3; Mesa's software renderer is enough.");
    SDL_GL_MakeCurrent(w.window, w.gl);
    SDL_GL_SetSwapInterval((w.configFlags & FLAG_VSYNC_HINT) ? 1 : 0);
    w.askedW = width;
    w.askedH = height;
    SDL_GetWindowSize(w.window, &w.width, &w.height);
    w.state = w.configFlags & ~static_cast<unsigned int>(FLAG_FULLSCREEN_MODE);
    if (borderless) {
        w.windowedRect = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::min(w.width, 1280),
                          std::min(w.height, 720)};
        SDL_Rect m = monitorBounds();
        SDL_SetWindowPosition(w.window, m.x, m.y);
    }
    w.unfullRect = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w.width, w.height};
    if (w.configFlags & FLAG_FULLSCREEN_MODE) ToggleFullscreen();
    w.ready = true;
    w.quitRequested = false;
    w.startCounter = seconds();
    w.frameStart = 0;
    w.frameTime = 0;
    rlsdl::renderInit();
    rlx::input() = rlx::InputState{};
    rltest::releaseAll();
    clearPadState();
    g_taps = xtaps{};
    pollEvents();
    rlx::sampleInput();
    releaseTaps();
    rlx::input().prev = rlx::input().cur;
    rlx::log(LOG_INFO, "WINDOW: " + std::to_string(w.width) + "x" + std::to_string(w.height) + " (" +
                           SDL_GetCurrentVideoDriver() + ")");
}

void CloseWindow() {
    auto &w = win();
    if (!w.ready) return;
    rlsdl::renderShutdown();
    if (g_pad) SDL_GameControllerClose(g_pad);
    g_pad = nullptr;
    g_padId = -1;
    rltest::live().padPresent = false;
    SDL_GL_DeleteContext(w.gl);
    SDL_DestroyWindow(w.window);
    w.gl = nullptr;
    w.window = nullptr;
    w.ready = false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
}

bool WindowShouldClose() {
    if (!win().ready) return true;  // as raylib: no window, nothing to run
    if (rlx::input().exitKeyHit) {
        rlx::input().exitKeyHit = false;
        return true;
    }
    return win().quitRequested;
}
bool IsWindowReady() { return win().ready; }
void SetConfigFlags(unsigned int flags) { win().configFlags = flags; }

void SetWindowState(unsigned int flags) {
    auto &w = win();
    if (flags & FLAG_BORDERLESS_WINDOWED_MODE) enterBorderless();
    if (w.window && (flags & FLAG_WINDOW_RESIZABLE)) SDL_SetWindowResizable(w.window, SDL_TRUE);
    if (w.window && (flags & FLAG_WINDOW_UNDECORATED)) dropBorders(w.window);
    if (w.window && (flags & FLAG_VSYNC_HINT)) SDL_GL_SetSwapInterval(1);
    if (w.window && (flags & FLAG_FULLSCREEN_MODE) && !IsWindowFullscreen()) ToggleFullscreen();
    w.state |= flags;
    lookupShown();
}

void ClearWindowState(unsigned int flags) {
    auto &w = win();
    if ((flags & FLAG_BORDERLESS_WINDOWED_MODE) && (w.state & FLAG_BORDERLESS_WINDOWED_MODE)) leaveBorderless();
    if (w.window && (flags & FLAG_WINDOW_RESIZABLE)) SDL_SetWindowResizable(w.window, SDL_FALSE);
    if (w.window && (flags & FLAG_WINDOW_UNDECORATED)) SDL_SetWindowBordered(w.window, SDL_TRUE);
    if (w.window && (flags & FLAG_VSYNC_HINT)) SDL_GL_SetSwapInterval(0);
    if (w.window && (flags & FLAG_FULLSCREEN_MODE) && IsWindowFullscreen()) ToggleFullscreen();
    w.state &= ~flags;
    lookupShown();
}

bool IsWindowState(unsigned int flag) { return (win().state & flag) == flag; }

bool IsWindowFullscreen() { return win().window && win().fullscreen; }

// The game's screen keeps its size across the toggle: going fullscreen shows
// it over the whole monitor, coming back gives a window of that size.
void ToggleFullscreen() {
    auto &w = win();
    if (!w.window) return;
    if (w.fullscreen) {
        w.fullscreen = false;
        w.state &= ~static_cast<unsigned int>(FLAG_FULLSCREEN_MODE);
        uncoverMonitor();
    } else {
        SDL_GetWindowPosition(w.window, &w.unfullRect.x, &w.unfullRect.y);
        if (w.askedW > 0 && w.askedH > 0) {
            w.width = w.askedW;
            w.height = w.askedH;
        }
        w.fullscreen = true;
        w.state |= FLAG_FULLSCREEN_MODE;
        coverMonitor();
    }
    repoint();
}

void ToggleBorderlessWindowed() {
    if (IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE))
        ClearWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
    else
        SetWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
}

// In fullscreen the new size is the screen the game draws, shown over the
// whole monitor; the window it comes back to takes it too.
void SetWindowSize(int width, int height) {
    auto &w = win();
    if (!w.window || width <= 0 || height <= 0) return;
    w.askedW = width;
    w.askedH = height;
    if (w.fullscreen) {
        w.width = width;
        w.height = height;
        coverMonitor();
    } else {
        SDL_SetWindowSize(w.window, width, height);
        SDL_GetWindowSize(w.window, &w.width, &w.height);
    }
    repoint();
}

// A fullscreen window stays where it is; the place is kept for the window it
// comes back to.
void SetWindowPosition(int x, int y) {
    auto &w = win();
    if (!w.window) return;
    if (w.fullscreen) {
        w.unfullRect.x = x;
        w.unfullRect.y = y;
    } else {
        SDL_SetWindowPosition(w.window, x, y);
    }
}
void SetWindowTitle(const char *title) {
    if (win().window) SDL_SetWindowTitle(win().window, title ? title : "");
}
int GetScreenWidth() { return win().width; }
int GetScreenHeight() { return win().height; }
int GetRenderWidth() { return drawableSize().x; }
int GetRenderHeight() { return drawableSize().y; }
SDL_Rect rlsdl::screenPicture() {
    const SDL_Point d = drawableSize();
    return pictureIn(d.x, d.y);
}

int GetMonitorCount() { return std::max(1, SDL_GetNumVideoDisplays()); }
int GetCurrentMonitor() { return win().window ? std::max(0, SDL_GetWindowDisplayIndex(win().window)) : 0; }
int GetMonitorWidth(int monitor) {
    SDL_DisplayMode m{};
    return desktopmode(monitor, m) == 0 ? m.w : 0;
}
int GetMonitorHeight(int monitor) {
    SDL_DisplayMode m{};
    return desktopmode(monitor, m) == 0 ? m.h : 0;
}
void ShowCursor() {
    SDL_ShowCursor(SDL_ENABLE);
    win().cursorHidden = false;
}
void HideCursor() {
    SDL_ShowCursor(SDL_DISABLE);
    win().cursorHidden = true;
}
bool IsCursorHidden() { return win().cursorHidden; }

void SetTargetFPS(int fps) { win().targetFrame = fps > 0 ? 1.0 / fps : 0; }
float GetFrameTime() { return win().fixedFrameTime > 0 ? win().fixedFrameTime : win().frameTime; }
double GetTime() { return win().ready ? seconds() - win().startCounter : 0; }
int GetFPS() {
    const auto &w = win();
    int n = std::min(w.frameCount, 32);
    if (n == 0) return 0;
    float sum = 0;
    for (int i = 0; i < n; i++) sum += w.frameHistory[i];
    return sum > 0 ? static_cast<int>(std::lround(n / sum)) : 0;
}

// ------------------------------------------------------------------- frames

void rlsdl::fixFrameTime(float seconds) { win().fixedFrameTime = std::max(0.0f, seconds); }

void BeginDrawing() { rlsdl::renderBeginFrame(); }

void EndDrawing() {
    auto &w = win();
    if (!w.ready) return;
    rlsdl::renderEndFrame();
    clearBars();
    SDL_GL_SwapWindow(w.window);
    // Pace to the target: sleep most of the remaining time, then spin the
    // last stretch, which the scheduler cannot be trusted with.
    double now = GetTime();
    if (w.targetFrame > 0) {
        double until = w.frameStart + w.targetFrame;
        if (until - now > 0.002) SDL_Delay(static_cast<Uint32>((until - now - 0.0015) * 1000.0));
        while ((now = GetTime()) < until) {
        }
    }
    w.frameTime = static_cast<float>(now - w.frameStart);
    w.frameHistory[w.frameCount % 32] = w.frameTime;
    w.frameCount++;
    // A long stall (a breakpoint, a dragged window) must not make pacing race to catch up.
    w.frameStart = now;
    pollEvents();
    rlx::sampleInput();
    releaseTaps();
}

// ------------------------------------------------------------------- mouse

void SetMousePosition(int x, int y) {
    auto &w = win();
    Vector2 p{static_cast<float>(x), static_cast<float>(y)};
    if (w.window) {
        const Vector2 at = screenToWindow(p.x, p.y);
        w.mouseX = at.x;
        w.mouseY = at.y;
        SDL_WarpMouseInWindow(w.window, static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y)));
    }
    rltest::live().mouse = p;
    rlx::input().cur.mouse = p;
    rlx::input().prev.mouse = p;
}
