// The short form of bench_enemies: the enemy pass's time per frame on a few
// full levels. Prints, does not assert; the goal is well under 1 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "combat/combat.h"
#include "combat/remove.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/shell.h"
#include "support.h"

TEST(EnemyBench, UpenmOnFullLevels) {
    std::vector<double> ms;
    for (int64_t from : {-1, 9}) {
        for (uint64_t seed = 40; seed < 44; seed++) {
            buildlevel(from, seed);
            for (int f = 0; f < 300; f++) {
                frames++;
                const auto t0 = std::chrono::steady_clock::now();
                upenm();
                const auto t1 = std::chrono::steady_clock::now();
                ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                if (!projEn.empty()) upprojEn();
                rem(4);
                tickhero();
            }
        }
    }
    std::sort(ms.begin(), ms.end());
    std::printf("upenm over %zu frames: median %.4f ms, p99 %.4f ms\n", ms.size(), ms[ms.size() / 2],
                ms[ms.size() * 99 / 100]);
}
