// What the headless benchmarks share: percentiles of their frame times and a
// pool of the hero's volleys to keep a shot list full from.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "combat/combat.h"
#include "content/content.h"
#include "shell/util.h"

// The p-th fraction of the sorted values (p = 1: the slowest).
inline double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    return v[i];
}

// At least `count` shots of real volleys of every weapon fired from the hero
// at random points within 300 px, each weapon carrying the special codes
// spec1 and spec2; projPL is left empty.
inline std::vector<xweap> volleypool(size_t count, int64_t spec1, int64_t spec2) {
    projPL.clear();
    for (int k = 0; projPL.size() < count; k++) {
        pl.wp1 = weap[static_cast<size_t>(k % 19)];
        pl.wp1.spec1 = spec1;
        pl.wp1.spec2 = spec2;
        atkCNT = pl.cnt;
        const float ax = rF32(-300, 300);
        const float ay = rF32(-300, 300);
        atkV2 = {pl.cnt.x + ax, pl.cnt.y + ay};
        makeplproj(1);
    }
    std::vector<xweap> pool = projPL;
    projPL.clear();
    return pool;
}
