// How far the companions let the hero get: on every 30th frame each axis on
// which he is more than five blocks off turns towards him at the pet's full
// speed, and an axis within five blocks keeps its drift.
#include <gtest/gtest.h>

#include <string>

#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

struct FollowRules : ::testing::Test {
    void SetUp() override { freshpets(); }
    void TearDown() override {
        batty = rollo = false;
        delta = 0;
    }
};

}  // namespace

TEST_F(FollowRules, EachAxisMoreThanFiveBlocksOffTurnsTowardsTheHero) {
    // The pet drifts half a pixel away from the hero on each axis, so after
    // its step the hero stands `off` + 0.5 away.
    const float drift = 0.5f;
    const struct {
        const char *name;
        float offX, offY;
        bool thirtieth;
        bool turnX, turnY;
    } rows[] = {
        {"a block past five across", b5 + b, b, true, true, false},
        {"a block past five down", b, b5 + b, true, false, true},
        {"past five up and left", -(b5 + b), -(b5 + b), true, true, true},
        {"just past five", b5 - drift + 0.25f, b5 - drift + 0.25f, true, true, true},
        {"exactly five after the step", b5 - drift, b5 - drift, true, false, false},
        {"within five", b4, -b4, true, false, false},
        {"far, but not a 30th frame", b5 + b, b5 + b, false, false, false},
    };
    buildkind(xkind::boss, 5);
    levels[0].etc.clear();  // nothing in the hall but the hero and the pets
    const Vector2 at = makecnt(levels[0].recs[0]);
    for (const bool bat : {false, true}) {
        for (const auto &r : rows) {
            SCOPED_TRACE(std::string(bat ? "bat: " : "rolling pet: ") + r.name);
            xenm &p = bat ? batcomp : rollocomp;
            p.cnt = at;
            p.rec = {at.x - p.rec.width / 2, at.y - p.rec.height / 2, p.rec.width, p.rec.height};
            const float awayX = r.offX > 0 ? -drift : drift, awayY = r.offY > 0 ? -drift : drift;
            p.dirX = awayX;
            p.dirY = awayY;
            p.atkT = 1000;
            p.moveChangeT = 1000;
            heroat({at.x + r.offX, at.y + r.offY});
            frames = r.thirtieth ? 30 * 99 : 30 * 99 + 7;
            if (bat) upbatty();
            else uprollo();
            EXPECT_FLOAT_EQ(p.cnt.x, at.x + awayX) << "it stepped first";
            const float towardsX = r.offX > 0 ? p.spd : -p.spd, towardsY = r.offY > 0 ? p.spd : -p.spd;
            EXPECT_EQ(p.dirX, r.turnX ? towardsX : awayX);
            EXPECT_EQ(p.dirY, r.turnY ? towardsY : awayY);
        }
    }
}
