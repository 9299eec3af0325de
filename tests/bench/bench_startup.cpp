// Prints how long the real program takes from opening its window to the end
// of its first frame, and how much of that is loading files, then the frame
// rate it holds over the next five seconds. Run it from the game folder,
// where the assets are.
#include <chrono>
#include <cstdio>

#include "shell/app.h"

int main() {
    const auto t0 = std::chrono::steady_clock::now();
    startGame();
    runFrame();
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("start-up to the end of the first frame: %.3f s, loading files %.3f s (%.0f%%)\n", total,
                startupLoadSeconds(), total > 0 ? 100 * startupLoadSeconds() / total : 0.0);
    const int frames = 300;
    const auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames && runFrame(); i++) {
    }
    const double run = std::chrono::duration<double>(std::chrono::steady_clock::now() - t1).count();
    std::printf("frame loop: %d frames in %.2f s, %.1f frames a second\n", frames, run, frames / run);
    stopGame();
    return 0;
}
