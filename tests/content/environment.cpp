// The game's own start-up, once for the whole binary, on a 1280 x 720 screen:
// the atlas tables first, then the weapon, item and enemy catalogues and the
// hero, then the camp and the first level, exactly as the program starts.
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "rl_test.h"
#include "shell/app.h"

namespace {

class ContentStartUp : public ::testing::Environment {
  public:
    void SetUp() override {
        rltest::setMonitorSize(testScrW, testScrH);
        startGame();
    }
    void TearDown() override { stopGame(); }
};

::testing::Environment *const startUp = ::testing::AddGlobalTestEnvironment(new ContentStartUp);

}  // namespace
