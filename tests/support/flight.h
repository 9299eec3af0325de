// Flying one enemy shot to its end, for the tests that count the walls a
// kind of shot turns at.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "combat/combat.h"
#include "content/hero.h"

// Flies the only shot in projEn, the hero kept out of its way by a hit grace
// that outlasts the flight, and counts the walls it turns at before it ends.
inline int flyshotalone() {
    const auto grace = pl.hpT;
    pl.hpT = 1000000;
    int turns = 0;
    for (int pass = 0; pass < 20000 && !projEn.empty(); pass++) {
        const float x = projEn[0].dirX, y = projEn[0].dirY;
        upprojEn();
        if (projEn.empty()) break;
        if ((x > 0) != (projEn[0].dirX > 0) || (y > 0) != (projEn[0].dirY > 0)) turns++;
    }
    EXPECT_TRUE(projEn.empty()) << "the shot never ended";
    pl.hpT = grace;
    return turns;
}
