// The whole game, started once per test program on a 1920x1080 monitor with
// no input held and stopped at its end. The generator is seeded first: the
// catalogues draw their random rows at start-up, and a test program must
// replay the same game every run. A test program registers it with
//   [[maybe_unused]] ::testing::Environment *const g_env =
//       ::testing::AddGlobalTestEnvironment(new xgameenv);
#pragma once

#include <gtest/gtest.h>

#include "rl_test.h"
#include "shell/app.h"
#include "shell/util.h"

class xgameenv : public ::testing::Environment {
public:
    void SetUp() override {
        rltest::setMonitorSize(1920, 1080);
        rltest::releaseAll();
        seedrand(20261214);
        startGame();
    }
    void TearDown() override { stopGame(); }
};
