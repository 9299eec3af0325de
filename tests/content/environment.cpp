// Runs the start-up's builders once, in the start-up's order, before any test:
// window and units, the atlas tables, then the weapon, item and enemy
// catalogues and the hero.
#include <gtest/gtest.h>

#include "content/content.h"
#include "content_fixture.h"
#include "rl_test.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

class ContentStartUp : public ::testing::Environment {
  public:
    void SetUp() override {
        rltest::setMonitorSize(testScrW, testScrH);
        InitWindow(0, 0, "Mr Pockleby Dungeon Adventure");
        init();
        scrW = GetScreenWidth();
        scrH = GetScreenHeight();
        cnt = {static_cast<float>(scrW) / 2, static_cast<float>(scrH) / 2};
        seedrand(1);
        makeimgs();
        makeweaponsINTIIAL();
        makeitemsINITAL();
        makeenemiesINITIAL();
        makeplayer();
    }
    void TearDown() override { CloseWindow(); }
};

::testing::Environment *const startUp = ::testing::AddGlobalTestEnvironment(new ContentStartUp);

}  // namespace
