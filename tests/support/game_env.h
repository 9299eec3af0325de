// The whole game, started once per test program on a 1920x1080 monitor with
// no input held and stopped at its end. A test program registers it with
//   [[maybe_unused]] ::testing::Environment *const g_env =
//       ::testing::AddGlobalTestEnvironment(new xgameenv);
#pragma once

#include <gtest/gtest.h>

#include "rl_test.h"
#include "shell/app.h"

class xgameenv : public ::testing::Environment {
public:
    void SetUp() override {
        rltest::setMonitorSize(1920, 1080);
        rltest::releaseAll();
        startGame();
    }
    void TearDown() override { stopGame(); }
};
