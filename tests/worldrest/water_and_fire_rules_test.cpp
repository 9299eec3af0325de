// Water with the toaster sends out a shockwave; the fire a red bomb leaves
// wears scrap crates down and leaves loot crates whole.
#include "support.h"

#include <functional>

#include "combat/combat.h"
#include "enemies/enemies.h"
#include "items/artrules.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

// Counts entries in the global fx list whose name matches nm exactly; the rows below use it to see
// how many shockwaves a frame made.
int64_t countfx(const std::string &nm) {
    int64_t n = 0;
    for (const xfx &f : fx) n += f.nm == nm;
    return n;
}

}  // namespace

// Each row pairs a rule's wording with a check. The loop at the end runs every check under a trace
// of its rule, so a failure names the rule it broke.
TEST_F(RestTest, WaterAndFireActOnTheHeroAndTheCratesByTheirRules) {
    struct Row {
        const char *rule;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"stepping into water with the toaster sends a shockwave five blocks round him, umbrella or not",
         [this] {
             // Per step: the toaster and umbrella flags, the msgT to start from, and whether one
             // shockwave must appear. Without the umbrella the wave comes at gate 0 and at 30.
             // With it, only at gate 0. Without the toaster it never comes.
             struct Step {
                 bool toaster, umbrella;
                 int32_t gate;
                 bool wave;
             } steps[] = {{true, false, 0, true},  {true, false, 30, true}, {true, true, 0, true},
                          {true, true, 30, false}, {false, false, 0, false}};
             for (const Step &st : steps) {
                 SCOPED_TRACE(::testing::Message() << "toaster " << st.toaster << " umbrella " << st.umbrella
                                                   << " gate " << st.gate);
                 // Restarts the world for each step so no step's water, effects or flags carry
                 // into the next.
                 SetUp();
                 xtile &w = addprop("water", cnt.x - b / 2, cnt.y - b / 2, 0);
                 w.rec2 = w.rec;
                 toaster = st.toaster;
                 umbrella = st.umbrella;
                 msgT = st.gate;
                 // Taken before the frame because the wave's box is measured from where the hero
                 // stood: b5 out on every side, so it is b10 wider and taller.
                 const Rectangle hero = pl.rec;
                 frame();
                 ASSERT_EQ(countfx("shockwave"), st.wave ? 1 : 0);
                 if (st.wave) {
                     for (const xfx &f : fx) {
                         if (f.nm != "shockwave") continue;
                         EXPECT_EQ(f.rec.x, hero.x - b5);
                         EXPECT_EQ(f.rec.y, hero.y - b5);
                         EXPECT_EQ(f.rec.width, hero.width + b10);
                         EXPECT_EQ(f.rec.height, hero.height + b10);
                     }
                 }
             }
             // Resets the shared flags so later rows and tests do not start with the toaster or
             // umbrella on.
             toaster = umbrella = false;
         }},
        {"a red bomb's fire wears a scrap crate a point a tenth of a second and never a loot crate",
         [this] {
             // img picks the crate picture from etc, and worn says whether the fire must take hit
             // points: pictures 2 and 4 wear, 1 and 3 do not.
             struct Crate {
                 size_t img;
                 bool worn;
             } crates[] = {{2, true}, {4, true}, {1, false}, {3, false}};
             for (const Crate &c : crates) {
                 SCOPED_TRACE(c.img);
                 SetUp();
                 // The bomb dies a few blocks from the hero; its first fire
                 // stands on its centre, just under the crate.
                 const Vector2 at{cnt.x + b5, cnt.y + b2};
                 xenm bomb;
                 // Copies the "redbomb" row from enmlist; the assert stops the case if no row has
                 // that name.
                 for (const xenm &row : enmlist)
                     if (row.nm == "redbomb") bomb = row;
                 ASSERT_EQ(bomb.nm, "redbomb");
                 bomb.cnt = at;
                 levels[0].enm.push_back(bomb);
                 levels[0].enNum = 1;
                 makeEnDeathFx(0);
                 levels[0].enm[0].off = true;
                 // The crate's left edge is half a block left of the point and its top one block
                 // above it.
                 xtile &crate = addprop("crate", at.x - b / 2, at.y - b, -1);
                 crate.img = etc[c.img];
                 crate.solid = true;
                 // Large enough that a second of fire cannot empty it, so the points lost can be
                 // read straight off.
                 crate.hp = 1000;
                 frame(fps);
                 // Fire is known to the crates from the enemy pass of the
                 // frame before: 59 frames, a point each sixth.
                 const int64_t lost = 1000 - prop(findprop("crate")).hp;
                 if (c.worn) {
                     EXPECT_GE(lost, 9);
                     EXPECT_LE(lost, 10);
                 } else {
                     EXPECT_EQ(lost, 0);
                 }
             }
         }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.rule);
        r.check();
    }
}
