// The program's life split in three, so that the executable and the tests run
// the same code: start-up, one frame of the loop, shutdown.
#pragma once

#include <vector>

// Opens the window and audio and builds everything the first frame needs.
void startGame();
// Draws and updates one frame. False once the window was closed or the game
// asked to quit; the caller then stops calling it and runs stopGame().
bool runFrame();
// Frees everything startGame() made and closes audio and the window.
void stopGame();
// The game's way out (the exit page's "yes", the final credits): ends the loop
// after the current frame instead of leaving the process on the spot.
void requestQuit();
bool quitRequested();

// Seconds the last start-up spent loading files (textures, shader, sounds,
// music), for the start-up benchmark.
double startupLoadSeconds();
// The last start-up step by step, in order, for the same benchmark.
struct xstartstep {
    const char *name;
    double seconds;
};
const std::vector<xstartstep> &startupSteps();

// Where one frame's time went, in seconds, for the frame benchmark. The draw
// parts count only what the processor does while drawing (game logic that
// runs inside the passes, and batching): the renderer may rasterise later,
// at the latest in `present`.
struct xframetimes {
    double world = 0;    // the world pass
    double screen = 0;   // the screen-space pass
    double bloom = 0;    // the render target through the bloom shader
    double overlay = 0;  // the overlay pass
    double update = 0;   // up()
    double present = 0;  // EndDrawing: the last batch, the swap, the pacing
};
// From the next frame on, runFrame fills `times` (when not null) and calls
// `beforepresent` (when not null) after the update, while the finished
// picture can still be read back.
void setframetimes(xframetimes *times, void (*beforepresent)() = nullptr);
