// Prints how long the real program takes from opening its window to the end
// of its first frame, and how much of that is loading files, each step of the
// start-up, then the frame rate it holds over the next five seconds. Run it
// from the game folder, where the assets are.
#include <chrono>
#include <cstdio>

#include "shell/app.h"

int main() {
    const auto t0 = std::chrono::steady_clock::now();
    startGame();
    const auto t1 = std::chrono::steady_clock::now();
    runFrame();
    const auto t2 = std::chrono::steady_clock::now();
    const double total = std::chrono::duration<double>(t2 - t0).count();
    std::printf("start-up to the end of the first frame: %.3f s, loading files %.3f s (%.0f%%)\n", total,
                startupLoadSeconds(), total > 0 ? 100 * startupLoadSeconds() / total : 0.0);
    for (const xstartstep &s : startupSteps()) std::printf("  %-32s %7.1f ms\n", s.name, 1000 * s.seconds);
    std::printf("  %-32s %7.1f ms\n", "first frame", 1000 * std::chrono::duration<double>(t2 - t1).count());
    const int frames = 300;
    const auto t3 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames && runFrame(); i++) {
    }
    const double run = std::chrono::duration<double>(std::chrono::steady_clock::now() - t3).count();
    std::printf("frame loop: %d frames in %.2f s, %.1f frames a second\n", frames, run, frames / run);
    stopGame();
    return 0;
}
