// Shared between the real backend's window, renderer and audio files.
#pragma once

#include <SDL.h>

#include "rl_internal.h"

namespace rlsdl {

struct WindowState {
    SDL_Window *window = nullptr;
    SDL_GLContext gl = nullptr;
    bool ready = false;
    bool quitRequested = false;
    unsigned int configFlags = 0;
    unsigned int state = 0;
    int width = 0, height = 0;   // logical (window) size
    SDL_Rect windowedRect{};     // restored when leaving borderless mode
    bool cursorHidden = false;
    // Timing, in seconds since InitWindow.
    double startCounter = 0;
    double frameStart = 0;       // when the current frame began (previous EndDrawing)
    double targetFrame = 0;      // 0: no pacing
    float frameTime = 0;
    float frameHistory[32] = {};
    int frameCount = 0;
};
WindowState &win();

// Renderer, owned by render.cpp.
void renderInit();
void renderShutdown();
void renderBeginFrame();
void renderEndFrame();  // flushes and counts the frame's draw calls

}  // namespace rlsdl
