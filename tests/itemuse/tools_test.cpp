// The bomb and the turrets set down where the hero stands, and the long range
// scope's zoom for every size class, used once and while still zoomed out.
#include <gtest/gtest.h>

#include "../items/support.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

struct Tools : ::testing::Test {
    const float was = cam2.zoom;
    void SetUp() override {
        freshhero();
        openfloor();
        scopeon = false;
        scopeT = 0;
        cam2Zorig = 0;
    }
    void TearDown() override {
        scopeon = false;
        cam2.zoom = was;
        cam2Zorig = 0;
    }
};

TEST_F(Tools, BombAndTurretsAreTakenFromTheStackAndLieWhereTheHeroStands) {
    pl.quik[0] = itemnamed("bomb", 2);
    pl.invn[3] = itemnamed("ladybug", 2);
    pl.quik[2] = itemnamed("popcorn");
    movehero({cnt.x + 50, cnt.y - 20});
    addwall({pl.cnt.x, pl.cnt.y - b, b, b2});  // nothing looks at walls
    useitm(0, 1);
    useitm(3, 0);
    useitm(3, 0);
    useitm(2, 1);
    EXPECT_EQ(pl.quik[0].numof, 1);
    EXPECT_TRUE(pl.invn[3].nm.empty());
    EXPECT_TRUE(pl.quik[2].nm.empty());
    EXPECT_EQ(soundsplayed(), (std::vector<std::string>{fxfile(93), fxfile(84), fxfile(84), fxfile(87)}));
    EXPECT_TRUE(msg.empty());
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "bomb");
    EXPECT_EQ(fx[0].T, fps * 3);
    EXPECT_TRUE(fx[0].below);
    EXPECT_EQ(fx[0].rec.x, pl.rec.x);
    EXPECT_EQ(fx[0].rec.width, pl.rec.width);
    EXPECT_EQ(fx[0].img.x, etc[123].x);
    std::vector<xtile> turrets;
    for (const xtile &t : levels[0].etc)
        if (t.nm.find("turret") != std::string::npos) turrets.push_back(t);
    ASSERT_EQ(turrets.size(), 3u) << "no limit on their number";
    const char *names[] = {"ladybugturret", "ladybugturret", "popcornturret"};
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(turrets[i].nm, names[i]);
        EXPECT_FALSE(turrets[i].solid);
        EXPECT_EQ(turrets[i].moveT, fps);
        EXPECT_FLOAT_EQ(turrets[i].rec.x + bq3 / 2, pl.cnt.x);
        EXPECT_FLOAT_EQ(turrets[i].rec.width, bq3);
        EXPECT_FLOAT_EQ(turrets[i].v2.x, pl.cnt.x + b);
        EXPECT_FLOAT_EQ(turrets[i].v2.y, pl.cnt.y - b);
    }
    EXPECT_EQ(turrets[2].img.x, etc[122].x);
}

TEST_F(Tools, TheScopeZoomsOutByTwoDownToAHalfAndKeepsItsStack) {
    const float zooms[][2] = {{4, 2}, {3, 1}, {2.5f, 0.5f}, {2, 0.5f}, {1.75f, 0.5f}, {1, 0.5f}};
    for (const auto &z : zooms) {
        SetUp();
        cam2.zoom = z[0];
        pl.invn[0] = itemnamed("long range scope");
        useitm(0, 0);
        EXPECT_FLOAT_EQ(scopeZmax, z[1]) << z[0];
        EXPECT_FLOAT_EQ(cam2Zorig, z[0]);
        EXPECT_TRUE(scopeon);
        EXPECT_EQ(scopeT, fps);
        EXPECT_EQ(pl.invn[0].numof, 1);
        EXPECT_EQ(pl.invn[0].coolT, fps * 10);
        EXPECT_EQ(soundsplayed(), std::vector<std::string>{fxfile(73)});
        EXPECT_EQ(msgtexts(), std::vector<std::string>{"enjoy the view"});
    }
}

TEST_F(Tools, TheScopeUsedAgainWhileZoomedOutReturnsToTheFirstZoom) {
    for (const float z : {4.0f, 3.0f, 2.0f, 1.0f}) {
        SetUp();
        cam2.zoom = z;
        pl.quik[0] = itemnamed("long range scope");
        useitm(0, 1);
        cam2.zoom = z - 0.3f;  // on its way out
        useitm(0, 1);
        EXPECT_FLOAT_EQ(cam2Zorig, z);
        // the run out is over, the view on its way back
        scopeon = false;
        useitm(0, 1);
        EXPECT_FLOAT_EQ(cam2Zorig, z);
        // back home, a fresh use takes the zoom in hand
        scopeon = false;
        cam2.zoom = z;
        useitm(0, 1);
        EXPECT_FLOAT_EQ(cam2Zorig, z);
    }
}

}  // namespace
