// Prints how long the real program takes from opening its window to the end
// of its first frame, and how much of that is loading files. Run it from the
// game folder, where the assets are.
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
    stopGame();
    return 0;
}
