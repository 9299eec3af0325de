// Shared between the real backend's window, renderer and audio files.
#pragma once

#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "rl_internal.h"
#include "x11window.h"

namespace rlsdl {

struct WindowState {
    SDL_Window *window = nullptr;
    SDL_GLContext gl = nullptr;
    bool ready = false;
    bool quitRequested = false;
    unsigned int configFlags = 0;
    unsigned int state = 0;
    // The game's screen size: the window's, or in fullscreen the size last
    // asked for, which the picture is drawn at and scaled from.
    int width = 0, height = 0;
    // The size the game last asked for: a window manager may grant a window
    // less, but fullscreen shows what the game asked.
    int askedW = 0, askedH = 0;
    // The window as the system really holds it, where SDL's idea of it may
    // be wrong (X11); no size where SDL's stands. Looked up once a frame and
    // after each change the game asks for.
    xshownwindow shown{};
    SDL_Rect windowedRect{};     // restored when leaving borderless mode
    bool fullscreen = false;     // the window covers its monitor
    SDL_Rect unfullRect{};       // where a fullscreen window goes back to
    float mouseX = 0, mouseY = 0;  // the pointer as SDL last told it, in window points
    bool cursorHidden = false;
    // Timing, in seconds since InitWindow.
    double startCounter = 0;
    double frameStart = 0;       // when the current frame began (previous EndDrawing)
    double targetFrame = 0;      // 0: no pacing
    float frameTime = 0;
    float fixedFrameTime = 0;    // 0: frames report the time they took
    float frameHistory[32] = {};
    int frameCount = 0;
};
WindowState &win();
// Where the game's screen lies in the window's drawable, in its pixels from
// the top-left corner: all of it, or in fullscreen at another shape the
// largest rectangle of the screen's shape, centred, with black bars around.
SDL_Rect screenPicture();

// Renderer, owned by render.cpp.
void renderInit();
void renderShutdown();
void renderBeginFrame();
void renderEndFrame();  // flushes and counts the frame's draw calls

// Work done on a helper thread (jobs.cpp). A job writes only what it was
// given; its owner reads that after finishJob, or after jobDone is true.
struct xjob {
    std::function<void()> work;
    std::atomic<int> state{0};
    std::mutex lock;
    std::condition_variable done;
};
using JobPtr = std::shared_ptr<xjob>;
JobPtr startJob(std::function<void()> work);
// Runs it here if no helper has begun it, else waits for the helper.
void finishJob(const JobPtr &job);
bool jobDone(const JobPtr &job);
// It will not run; if it is running already, waits for it to end.
void dropJob(const JobPtr &job);

// A picture file's RGBA8 pixels (png.cpp), or no data and the reason in
// `why`. Safe on any thread; freed with freePixels.
// Row y starts at data + y * pitch + offset; an indexed picture holds one
// byte a pixel, looked up in `palette` (RGBA8 as stored in memory).
struct xpixels {
    unsigned char *data = nullptr;
    int w = 0, h = 0;
    size_t pitch = 0, offset = 0;
    bool indexed = false;
    bool fromStb = false;
    uint32_t palette[256] = {};
};
xpixels decodePicture(const char *fileName, std::string &why);
// The fast path alone, on a whole file's bytes: false, and `out` untouched,
// for whatever it leaves to stb_image. No whole-file check is made.
bool decodeFastPicture(const std::vector<unsigned char> &file, xpixels &out);
void freePixels(xpixels &px);

}  // namespace rlsdl
