// How long a level change takes: makelevel over a thousand seeds. Prints,
// does not assert; the goal is a 99th percentile under one frame (16 ms).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "level/level.h"
#include "shell/util.h"
#include "support.h"

TEST(LevelBench, MakelevelTimeOverAThousandSeeds) {
    std::vector<double> ms;
    for (uint64_t seed = 0; seed < 1000; seed++) {
        freshrun();
        levNumDis = static_cast<int64_t>(seed % 10);
        seedrand(seed);
        const auto t0 = std::chrono::steady_clock::now();
        makelevel();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("makelevel over %zu seeds: median %.3f ms, p99 %.3f ms, max %.3f ms\n", ms.size(), ms[ms.size() / 2],
                ms[ms.size() * 99 / 100], ms.back());
}
