// Prints how long a level change takes: makelevel over a thousand seeds, on
// the headless backend, as the median, the 99th percentile and the slowest.
// The goal is a 99th percentile under one frame (16 ms). Run it from the game
// folder, where the assets are.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// A fresh run with the hero at the centre, as the stairs leave him.
void freshrun(int64_t levelfrom) {
    levNumDis = levelfrom;
    bosson = false;
    bosslevon = false;
    treasureroom = false;
    pl.cnt = cnt;
    pl.rec = {cnt.x - 12, cnt.y - 12, 24, 24};
    pl.crec = {pl.rec.x + 4, pl.rec.y, 16, 24};
    pl.carec = {pl.rec.x - 16, pl.rec.y - 16, 56, 56};
}

}  // namespace

int main() {
    rltest::setMonitorSize(1920, 1080);
    startGame();
    std::vector<double> ms;
    for (uint64_t seed = 0; seed < 1000; seed++) {
        freshrun(static_cast<int64_t>(seed % 10));
        seedrand(seed);
        const auto t0 = std::chrono::steady_clock::now();
        makelevel();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    stopGame();
    std::sort(ms.begin(), ms.end());
    std::printf("makelevel over %zu seeds: median %.3f ms, p99 %.3f ms, max %.3f ms\n", ms.size(), ms[ms.size() / 2],
                ms[ms.size() * 99 / 100], ms.back());
    return 0;
}
