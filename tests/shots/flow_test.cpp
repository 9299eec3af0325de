// Shots in the real loop on built levels: every weapon flies, bounces and
// ends at the level's walls with its puff; and long seeded runs of random
// firing with every weapon and artifact keep the list sound.
#include <algorithm>
#include <cmath>
#include <map>

#include "items/artifacts.h"
#include "shell/util.h"
#include "shots.h"

namespace {

const char *const kPuff[19] = {
    "greyWeapEnd",  "orangeWeapEnd", "blueWeapEnd",   "yellowWeapEnd", "greyWeapEnd",
    "brownWeapEnd", "orangeWeapEnd", "greenWeapEnd",  "greyWeapEnd",   "brownWeapEnd",
    "redWeapEnd",   "yellowWeapEnd", "blueWeapEnd",   "redWeapEnd",    "orangeWeapEnd",
    "yellowWeapEnd", "greyWeapEnd",  "yellowWeapEnd", "greyWeapEnd",
};

bool nearwall(Rectangle r, float by) {
    const Rectangle g{r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
    for (const xtile &w : levels[0].walls)
        if (CheckCollisionRecs(g, w.rec)) return true;
    return false;
}

bool hasnan(const xweap &s) {
    const float v[] = {s.rec.x,  s.rec.y,  s.rec.width,  s.rec.height,  s.crec.x, s.crec.y, s.crec.width,
                       s.crec.height, s.cnt.x, s.cnt.y, s.dirX, s.dirY, s.ro, s.rec3.x, s.rec3.y};
    for (float f : v)
        if (!std::isfinite(f)) return true;
    return false;
}

bool straightkind(const std::string &nm) {
    return nm != "rocket" && nm != "beeProj" && nm != "frogProj" && nm != "poisongas" && nm != "chickenProj";
}

}  // namespace

TEST_F(Shots, EveryWeaponFliesBouncesAndEndsAtTheWallsWithItsPuff) {
    for (int k = 0; k < 19; k++) {
        SCOPED_TRACE(weap[static_cast<size_t>(k)].nm);
        freshlevel(100 + static_cast<uint64_t>(k));
        // only the walls: no enemy or crate to end a shot early
        levels[0].enm.clear();
        std::erase_if(levels[0].etc, [](const xtile &t) { return t.solid; });
        // and walls that stand still, so a puff stays by the wall it met
        for (xtile &w : levels[0].walls) w.dirX = w.dirY = 0;
        basketballnum = 1;
        const float a = static_cast<float>(k) * 0.7f;
        fire(1 + k % 2, k, {pl.cnt.x + 300 * std::cos(a), pl.cnt.y + 300 * std::sin(a)});
        const size_t fired = projPL.size();
        ASSERT_GT(fired, 0u);
        const int64_t startBounce = projPL[0].bounce;
        int64_t fewest = startBounce;
        int f = 0;
        size_t puffs = 0;
        for (; f < 5000 && !projPL.empty(); f++) {
            frame();
            for (const xweap &s : projPL) fewest = std::min(fewest, s.bounce);
            // The puffs play out and go, so each is counted in the frame
            // that made it (aged once by that frame's update).
            for (const xfx &e : fx) {
                if (e.nm.find("WeapEnd") == std::string::npos || e.clearT != 1) continue;
                puffs++;
                EXPECT_EQ(e.nm, kPuff[k]);
                EXPECT_TRUE(nearwall(e.rec, 12));
            }
        }
        EXPECT_TRUE(projPL.empty()) << "still flying after " << f << " frames";
        EXPECT_LT(fewest, startBounce);  // something bounced
        // every shot ended at a wall; a raspberry's bounces made more of them
        if (k == 10) {
            EXPECT_GT(puffs, fired);
        } else {
            EXPECT_EQ(puffs, fired);
        }
    }
}

// Random firing with every weapon and both copy artifacts, with wandering
// kinds among the shots, on built levels with their enemies and crates.
// Every straight shot carries the frame it was fired on (WOrig) and its
// bounces then (angl1): a leg of straight flight crosses at most the
// playfield's 992 pixels of height at a pixel a frame or its 1856 of width at
// three, so each shot is gone within (bounces + 1) * 1000 frames.
TEST_F(Shots, RandomFiringKeepsShotsFiniteBoundedAndCleanedUp) {
    const char *wanderers[] = {"beeProj", "frogProj", "poisongas", "chickenProj"};
    int64_t crowdedRaspberryFrames = 0;
    for (uint64_t seed = 1; seed <= 12; seed++) {
        SCOPED_TRACE(seed);
        freshlevel(500 + seed);
        // Rockets and bombs land beside the hero: he must outlive them, or
        // the game-over page would take him home in mid-run.
        pl.hpmax = pl.hp = 1000000;
        // the bees and chickens fly while their items run: the world pass
        // ends them once the honeycomb or the eggs are spent
        honeycombT = eggsT = 1000000;
        // the firing has its own stream so the level's draws stay the game's
        seedrand(seed * 7919);
        int64_t f = 0;
        for (; f < 20000; f++) {
            if (f < 600 && randBelow(3) == 0) {
                const int64_t slot = 1 + randBelow(2);
                xweap &w = slot == 1 ? pl.wp1 : pl.wp2;
                w = weap[static_cast<size_t>(randBelow(19))];
                w.spec1 = randBelow(12);
                w.spec2 = randBelow(12);
                mirror = randBelow(2) == 1;
                twin = randBelow(2) == 1;
                basketballnum = randBelow(11);
                atkCNT = pl.cnt;
                const float ax = rF32(-400, 400);
                const float ay = rF32(-400, 400);
                atkV2 = {pl.cnt.x + ax, pl.cnt.y + ay};
                if (randBelow(20) == 0) atkV2 = pl.cnt;
                makeplproj(slot);
                for (xweap &s : projPL) {
                    if (s.WOrig > 0 || !(straightkind(s.nm) || s.nm == "rocket")) continue;
                    s.WOrig = static_cast<float>(f + 1);
                    s.angl1 = static_cast<float>(s.bounce);
                }
            }
            if (f < 600 && randBelow(60) == 0) {
                xweap s = makeshot(wanderers[randBelow(4)], {pl.cnt.x - 16, pl.cnt.y - 16, 32, 32}, 0, 0);
                s.spd = 2;
                s.T = fps * 30;
                s.moveT = fps / 2;
                const float dx = rF32(-2, 2);
                const float dy = rF32(-2, 2);
                s.dirX = dx;
                s.dirY = dy;
                projPL.push_back(s);
            }
            auto countraspberries = [] {
                return static_cast<size_t>(
                    std::count_if(projPL.begin(), projPL.end(), [](const xweap &s) { return s.nm == "raspberry"; }));
            };
            const size_t before = projPL.size();
            const size_t raspberriesBefore = countraspberries();
            if (before >= 50 && raspberriesBefore > 0) crowdedRaspberryFrames++;
            frame();
            // copies join only while fewer than 50 shots fly, and the list
            // only grows within a pass
            const size_t room = before < 50 ? 50 - before : 0;
            ASSERT_LE(countraspberries(), raspberriesBefore + room) << "frame " << f;
            bool tagged = false;
            for (const xweap &s : projPL) {
                ASSERT_FALSE(hasnan(s)) << s.nm << " frame " << f;
                ASSERT_FALSE(s.off) << s.nm << " frame " << f;
                if (s.WOrig <= 0) continue;
                tagged = true;
                const int64_t age = f + 1 - static_cast<int64_t>(s.WOrig);
                ASSERT_LT(age, (static_cast<int64_t>(s.angl1) + 1) * 1000) << s.nm << " frame " << f;
            }
            if (f >= 600 && !tagged) break;
        }
        EXPECT_LT(f, 20000);
    }
    EXPECT_GT(crowdedRaspberryFrames, 0);
}
