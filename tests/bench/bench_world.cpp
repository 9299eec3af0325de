// How long the world pass takes a frame, headless (its logic and its draw
// calls, which cost next to nothing here), on the busiest of many seeded
// levels: the one with the most props, enemies and walls. Prints the median,
// 99th percentile and worst frame of drawcam with the hero at the start and
// beside the stairs, and of the whole frame loop; the goal is under 1 ms.
//   cd build/game && ../tests/bench/bench_world [seeds [frames]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../real/busy_scene.h"
#include "camp/camp.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

void build(int64_t from, uint64_t seed) {
    busy::buildlevel(from, seed);
    pause_ = false;
}

void place(Vector2 p) {
    pl.cnt = p;
    upplayerrec();
    cams();
}

size_t busyness() {
    const x1scr &l = levels[levNum];
    return l.etc.size() + 4 * l.enm.size() + l.walls.size() / 4;
}

void report(const char *what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %.4f ms, p99 %.4f ms, max %.4f ms over %zu frames\n", what, ms[ms.size() / 2],
                ms[ms.size() * 99 / 100], ms.back(), ms.size());
}

// drawcam alone, each frame between a begin and end of drawing as the loop
// has it; the rest of the frame (the update) runs untimed.
std::vector<double> timepass(int64_t n, bool whole) {
    std::vector<double> ms;
    for (int64_t f = 0; f < n; f++) {
        pl.hp = pl.hpmax = 1000000000;
        pl.gameover = false;
        const auto t0 = std::chrono::steady_clock::now();
        if (whole) {
            runFrame();
        } else {
            frames++;
            drawcam();
        }
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (!whole) up();
    }
    return ms;
}

}  // namespace

int main(int argc, char **argv) {
    const uint64_t seeds = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 300;
    const int64_t nframes = argc > 2 ? std::strtoll(argv[2], nullptr, 10) : 3000;
    rltest::setMonitorSize(1920, 1080);
    startGame();
    intro = false;
    pause_ = false;

    size_t most = 0;
    int64_t bestFrom = 0;
    uint64_t bestSeed = 0;
    for (int64_t from = 0; from <= 9; from++) {
        for (uint64_t seed = 0; seed < seeds; seed++) {
            build(from, seed);
            if (busyness() > most) {
                most = busyness();
                bestFrom = from;
                bestSeed = seed;
            }
        }
    }
    build(bestFrom, bestSeed);
    std::printf("busiest level: level %lld, seed %llu: %zu props, %zu enemies, %zu walls, %zu floors\n",
                static_cast<long long>(bestFrom + 1), static_cast<unsigned long long>(bestSeed),
                levels[levNum].etc.size(), levels[levNum].enm.size(), levels[levNum].walls.size(),
                levels[levNum].floors.size());

    place(cnt);
    report("drawcam, hero at the start", timepass(nframes, false));
    build(bestFrom, bestSeed);
    Vector2 st = cnt;
    for (const xtile &t : levels[levNum].etc)
        if (t.nm == "stairs") st = makecnt(t.rec);
    place({st.x - b3, st.y});
    report("drawcam, hero beside the stairs", timepass(nframes, false));
    build(bestFrom, bestSeed);
    place(cnt);
    report("whole frame (draw and update)", timepass(nframes, true));
    stopGame();
    return 0;
}
