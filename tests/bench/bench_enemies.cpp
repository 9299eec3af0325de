// How long the enemy pass takes a frame on the busiest level: the largest
// enemy count over 1,000 seeds of each of levels 1 to 10 and the treasure
// room, then the same level with four times as many enemies. Prints the
// median and 99th percentile of upenm per frame; the goal is under 1 ms.
//   cd build/game && ../tests/bench/bench_enemies [seeds [frames]]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "combat/combat.h"
#include "combat/remove.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// from = -1 builds the treasure room, else the level after display level from.
void build(int64_t from, uint64_t seed) {
    levNumDis = from < 0 ? 1 : from;
    treasureroom = from < 0;
    bosson = bosslevon = false;
    baseon = false;
    storeunlocked = false;
    pl.cnt = cnt;
    upplayerrec();
    seedrand(seed);
    makelevel();
    treasureroom = false;
    baseon = false;
    pause_ = false;
}

// The world pass's share of a frame that follows the enemies, so that shots
// and finished enemies do not pile up; only upenm is timed.
std::vector<double> timeframes(int64_t n) {
    std::vector<double> ms;
    delta = 1.0f / 60.0f;
    pl.hp = pl.hpmax = 1000000000;
    pl.gameover = false;
    for (int64_t f = 0; f < n; f++) {
        frames++;
        const auto t0 = std::chrono::steady_clock::now();
        if (!levels[levNum].enm.empty()) upenm();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        if (!projEn.empty()) upprojEn();
        rem(2);
        rem(4);
        rem(1);
        upfxclear();
        if (pl.hpT > 0) pl.hpT--;
        if (pl.enCollisT > 0) pl.enCollisT--;
        if (pl.burnT > 0) pl.burnT--;
    }
    return ms;
}

void report(const char *what, size_t enemies, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-22s %4zu enemies at start: upenm median %.4f ms, p99 %.4f ms, max %.4f ms over %zu frames\n", what,
                enemies, ms[ms.size() / 2], ms[ms.size() * 99 / 100], ms.back(), ms.size());
}

}  // namespace

int main(int argc, char **argv) {
    const uint64_t seeds = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000;
    const int64_t nframes = argc > 2 ? std::strtoll(argv[2], nullptr, 10) : 3000;
    rltest::setMonitorSize(1920, 1080);
    startGame();
    intro = false;
    pause_ = false;

    size_t most = 0;
    int64_t bestFrom = 0;
    uint64_t bestSeed = 0;
    for (int64_t from = -1; from <= 9; from++) {
        for (uint64_t seed = 0; seed < seeds; seed++) {
            build(from, seed);
            if (levels[levNum].enm.size() > most) {
                most = levels[levNum].enm.size();
                bestFrom = from;
                bestSeed = seed;
            }
        }
    }
    std::printf("busiest level: %s, seed %llu, %zu enemies\n",
                bestFrom < 0 ? "treasure room" : ("level " + std::to_string(bestFrom + 1)).c_str(),
                static_cast<unsigned long long>(bestSeed), most);

    build(bestFrom, bestSeed);
    report("busiest level", levels[levNum].enm.size(), timeframes(nframes));

    build(bestFrom, bestSeed);
    const size_t n = levels[levNum].enm.size();
    for (int copy = 0; copy < 3; copy++) {
        for (size_t k = 0; k < n; k++) {
            xenm e = levels[levNum].enm[k];
            const xfoundrec spot = findranrecpos(e.rec);
            if (!spot.found) continue;
            e.rec = spot.rec;
            e.cnt = makecnt(e.rec);
            makenemcollisrec(e);
            levels[levNum].enm.push_back(e);
            levels[levNum].enNum++;
        }
    }
    report("four times as many", levels[levNum].enm.size(), timeframes(nframes));
    stopGame();
    return 0;
}
