// Every shooter's shot as the enemy pass makes it and the enemy-shot pass
// flies it to its end, and the reload of the shooters whose timer the other
// cadence tests leave alone. Rows are the game's own tables of shots.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/combat.h"
#include "enemies/enemies.h"
#include "items/enemy_needs.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "support/flight.h"

namespace {

struct ShotRules : ::testing::Test {
    void SetUp() override {
        seedrand(2024);
        calmworld();
        makearena();
        frames = 1;
    }
    static Vector2 mid() { return {cnt.x, cnt.y}; }
};

// One row of the shot table. `walls` is how many walls the shot turns at
// before the next one ends it; -1 for the shots that never fly (the ground
// flames) or that home on the hero.
struct xshotrow {
    const char *kind, *shot;
    Rectangle img;
    float side;
    bool lowerhalf;  // its body is the lower half of its picture
    float spd;
    bool aimed;
    float rospd;
    int64_t dmg, bounce;
    float fd;
    bool below;
    int walls;
};

// The one shot a lone enemy of the row's kind fires at its first chance,
// the hero standing three blocks right of it and one below.
xweap fireone(const xshotrow &r) {
    levels[levNum].enm.clear();
    projEn.clear();
    xenm e = makeenemy(r.kind, {cnt.x, cnt.y});
    e.idl = false;
    e.idlon = true;  // stands where it is
    e.atkT = 2;
    e.onoff = true;   // the greenpig's volleys are on
    e.follow = true;  // the bird follows
    e.moveChangeT = 100000;
    levels[levNum].enm.push_back(e);
    heroat({cnt.x + b3, cnt.y + b});
    frames = 30 * 20 - 1;  // the next pass falls on a multiple of 30
    frames++;
    upenm();
    EXPECT_FALSE(projEn.empty()) << r.kind;
    return projEn.empty() ? xweap{} : projEn[0];
}

// Flies the first shot alone, the hero out of its way, and counts the walls
// it turns at before it ends.
int countbounces() {
    levels[levNum].enm.clear();
    projEn.resize(1);
    return flyshotalone();
}

TEST_F(ShotRules, EachShooterFiresItsOwnShot) {
    const xshotrow rows[] = {
        {"bush", "bushProj", anm[173].rec, b, false, 4, true, 5, 1, 2, 1, false, 0},
        {"greenpig", "greenpigProj", anm[132].rec, be3, false, 4, false, 0, 1, 1, 1, false, 1},
        {"bird", "birdProj", etc[152], b / 2, false, 4, true, 5, 1, 2, 1, false, 2},
        {"redblob", "redblobbull", anm[71].rec, b / 2, false, b / 20, true, 8, 1, 0, 1, false, 0},
        {"pinkcart", "pinkcartbull", anm[60].rec, b, false, b / 12, true, 0, 1, 0, 0.7f, false, -1},
        {"reddevil", "reddevilFlame", anm[169].rec, b, true, 0, false, 0, 0, 0, 1, true, -1},
        {"skeleton", "bonebull", etc[31], b / 2, false, b / 20, true, 8, 1, 3, 1, false, 3},
        {"greenplant", "greenplantbull", anm[61].rec, be5, false, b / 20, true, 0, 1, 0, 1, false, 0},
        {"redantenna", "redantbull", anm[56].rec, be3, false, b / 24, true, 0, 1, 0, 1, false, 0},
        {"yellowdino", "yellowdinobull", anm[62].rec, b2, true, 0, false, 0, 1, 0, 1, true, -1},
    };
    for (const xshotrow &r : rows) {
        SCOPED_TRACE(r.shot);
        const Vector2 at = mid();
        const xweap s = fireone(r);
        EXPECT_EQ(s.nm, r.shot);
        EXPECT_EQ(s.img.x, r.img.x);
        EXPECT_EQ(s.img.y, r.img.y);
        EXPECT_EQ(s.img.width, r.img.width);
        EXPECT_FLOAT_EQ(s.rec.width, r.side);
        EXPECT_FLOAT_EQ(s.rec.height, r.side);
        EXPECT_FLOAT_EQ(s.rec.x + r.side / 2, at.x) << "centred on its shooter";
        EXPECT_FLOAT_EQ(s.rec.y + r.side / 2, at.y);
        const Rectangle body = r.lowerhalf ? Rectangle{at.x - r.side / 2, at.y, r.side, r.side / 2} : s.rec;
        EXPECT_FLOAT_EQ(s.crec.x, body.x);
        EXPECT_FLOAT_EQ(s.crec.y, body.y);
        EXPECT_FLOAT_EQ(s.crec.width, body.width);
        EXPECT_FLOAT_EQ(s.crec.height, body.height);
        EXPECT_FLOAT_EQ(s.spd, r.spd);
        if (r.aimed) {
            // Three blocks across and one down: the longer axis at full speed.
            EXPECT_FLOAT_EQ(s.dirX, r.spd);
            EXPECT_FLOAT_EQ(s.dirY, r.spd / 3);
        } else if (r.spd == 0) {
            EXPECT_EQ(s.dirX, 0);
            EXPECT_EQ(s.dirY, 0);
        }
        EXPECT_EQ(s.rospd, r.rospd);
        EXPECT_EQ(s.dmg, r.dmg);
        EXPECT_EQ(s.bounce, r.bounce);
        EXPECT_FLOAT_EQ(s.fd, r.fd);
        EXPECT_EQ(s.below, r.below);
        EXPECT_EQ(s.col.r, 255);
        EXPECT_EQ(s.col.a, 255);
        if (r.walls >= 0) {
            EXPECT_EQ(countbounces(), r.walls);
        }
    }
}

// Frames from one action of a lone, standing shooter to the next.
std::vector<int64_t> reloads(const char *kind, int64_t n) {
    levels[levNum].enm.clear();
    projEn.clear();
    xenm e = makeenemy(kind, {cnt.x, cnt.y});
    e.atkT = 2;
    e.idl = false;
    e.idlon = true;
    levels[levNum].enm.push_back(e);
    heroat({cnt.x + b3, cnt.y + b});
    const std::vector<int64_t> at = collectshotframes(n);
    std::vector<int64_t> d;
    for (size_t k = 1; k < at.size(); k++) d.push_back(at[k] - at[k - 1]);
    return d;
}

TEST_F(ShotRules, ShootersReloadByTheirTimer) {
    // The timer set after an action; the next action comes a frame before
    // it would run out.
    const struct {
        const char *kind;
        int32_t reload;
    } rows[] = {
        {"redblob", fps * 2},
        {"reddevil", fps / 2},
        {"skeleton", fps * 2},
        {"yellowdino", fps},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.kind);
        const std::vector<int64_t> d = reloads(r.kind, 1000);
        ASSERT_GE(d.size(), 4u);
        EXPECT_EQ(d, std::vector<int64_t>(d.size(), r.reload - 1));
    }
}

}  // namespace
