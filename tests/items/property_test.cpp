// Many seeds of the real loop under random actions on the hero's items:
// pick-ups (several in one frame), drops, uses from the keys and the
// backpack, pack, stack and the quick-slot move. Nothing is ever lost or
// doubled, the free slots are always free, and a refusal changes nothing.
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "items/items.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"

namespace {

// The seed's random stream, plus the units spawned onto the floor by name since the tally was last
// cleared. The loss check adds these to the expected counts.
struct xrun {
    std::mt19937_64 rng;
    std::map<std::string, int64_t> spawned;

    explicit xrun(uint64_t seed) : rng(seed) {}
    // Takes the remainder of the raw 64-bit draw, so n must be positive. For example, below(3)
    // gives 0, 1 or 2.
    int64_t below(int64_t n) { return static_cast<int64_t>(rng() % static_cast<uint64_t>(n)); }

    // A random catalogue row with 1 to 3 units, made visible, tallied and centred on p.
    void spawnat(Vector2 p) {
        xitm it = itmlist[static_cast<size_t>(below(static_cast<int64_t>(itmlist.size())))];
        it.numof = 1 + below(3);
        it.invis = false;
        spawned[it.nm] += it.numof;
        levels[0].itm.push_back(lyingat(it, p));
    }
};

// blankint means no slot is published, which always passes. Otherwise the index must be in range
// and its slot empty.
bool freeslot(int64_t num, const std::vector<xitm> &list) {
    if (num == blankint) return true;
    return num >= 0 && num < static_cast<int64_t>(list.size()) && list[static_cast<size_t>(num)].nm.empty();
}

// The shape every step must keep: a backpack no larger than invMax, exactly four quick slots, and
// both published slots really free.
void checkshape(const std::string &where) {
    ASSERT_LE(static_cast<int64_t>(pl.invn.size()), invMax) << where;
    ASSERT_EQ(pl.quik.size(), 4u) << where;
    ASSERT_TRUE(freeslot(nxQuikNum, pl.quik)) << where << " nxQuikNum " << nxQuikNum;
    ASSERT_TRUE(freeslot(nxInvnNum, pl.invn)) << where << " nxInvnNum " << nxInvnNum;
}

// The kinds a use may take one of: the potions, the scrolls and the
// used-up foods, drinks and gadgets.
bool usedup(const std::string &nm) {
    // Each potion kind comes in three sizes, e.g. "hp potion " + "half" gives "hp potion half".
    for (const char *kind : {"hp potion ", "mana potion ", "resist fire ", "resist poison ", "invisibility ", "armor potion "})
        for (const char *size : {"full", "half", "quarter"})
            if (nm == std::string(kind) + size) return true;
    if (nm.starts_with("scroll of ")) return true;
    for (const char *kind : {"soda", "pistol", "shrimp", "turtle", "lollipop", "steroids", "beetroot", "ice cream",
                             "ice lolly", "honeycomb", "quail egg", "fried eggs", "jar of gas", "television",
                             "jar of blood", "orange slice", "flask of slug pee", "bomb", "ladybug", "popcorn"})
        if (nm == kind) return true;
    // Any other name, such as "gold", must never lose a unit.
    return false;
}

// Lines after which the action must have left the snapshot unchanged.
bool refusedline(const std::string &t) {
    return t == "currently active" || t == "hp already full" || t == "mana already full" || t == "not enough mana" ||
           t == "no space nearby... move please ";
}

TEST(ItemProperty, RandomActionsOverManySeedsLoseNothing) {
    for (uint64_t seed = 1; seed <= 48; seed++) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        freshhero();
        builtfloor(seed);
        xrun run(seed);
        // Two spare weapons, an empty third entry and a second equipped weapon give dropweap
        // something to move. The weapon tally taken below must then stay the same.
        pl.weaps = {weap[3], weap[11], xweap{}};
        pl.wp2 = weap[7];
        // Forty items on a 9 × 9 grid of blocks around the hero, at offsets of −4 to 4 blocks on
        // each axis.
        for (int i = 0; i < 40; i++) {
            run.spawnat({pl.cnt.x + static_cast<float>(run.below(9) - 4) * b, pl.cnt.y + static_cast<float>(run.below(9) - 4) * b});
        }
        // The baselines are taken after the opening spawns, so the tally of spawned units is
        // cleared to avoid counting them twice.
        const std::map<std::string, int64_t> weapons0 = countweapons();
        std::map<std::string, int64_t> units = countunits();
        run.spawned.clear();

        for (int frame = 0; frame < 400; frame++) {
            const std::string where = "frame " + std::to_string(frame);
            rltest::clearAudioLog();
            // Releases a number key pressed by the previous action, so each press lasts only one
            // frame.
            rltest::releaseAll();
            const int64_t xp0 = pl.xp;
            const std::string before = snapshot();
            // The list keeps only its newest lines: each action starts it
            // afresh, so every line it adds is seen.
            msg.clear();
            // Only direct actions change items before the frame. Only those are checked before
            // runFrame.
            bool direct = true;
            const int64_t action = run.below(12);
            switch (action) {
            case 0:
            case 1: {
                // One to three items right under the hero, so several pick-ups fall in one frame.
                const int64_t n = 1 + run.below(3);
                for (int64_t i = 0; i < n; i++) run.spawnat(pl.cnt);
                direct = false;
                break;
            }
            case 2:
                if (!levels[0].itm.empty())
                    movehero(levels[0].itm[static_cast<size_t>(run.below(static_cast<int64_t>(levels[0].itm.size())))].cnt);
                direct = false;
                break;
            case 3: {
                const int64_t q = run.below(2);
                // q is 1 for the four quick slots and 0 for the backpack. The index is drawn over
                // that list's size.
                dropitm(run.below(q ? 4 : static_cast<int64_t>(pl.invn.size())), q);
                break;
            }
            case 4:
                dropweap(run.below(3), run.below(2));
                break;
            case 5:
                // The key is held through this frame's runFrame and released when the next
                // iteration starts.
                rltest::live().keys[KEY_ONE + run.below(4)] = true;
                direct = false;
                break;
            case 6:
                useitm(run.below(static_cast<int64_t>(pl.invn.size())), 0);
                break;
            case 7:
                useitm(run.below(4), 1);
                break;
            case 8: {
                const int64_t k = run.below(3);
                if (k == 0) pack();
                if (k == 1) stack();
                if (k == 2) movequik2invn(run.below(4));
                break;
            }
            case 9:
                // hp is 1..hpmax and mana 0..manamax. Each timer is either 0 or 0..199 with even
                // odds, so uses meet both full and empty bars and active and idle effects.
                pl.hp = 1 + run.below(pl.hpmax);
                pl.mana = run.below(pl.manamax + 1);
                for (int32_t *t : {&pl.resFireT, &pl.resPoisT, &pl.invisT, &pl.armorT, &pl.burnT, &pl.poisonT})
                    *t = run.below(2) ? 0 : static_cast<int32_t>(run.below(200));
                direct = false;
                break;
            case 10:
                pause_ = !pause_;
                direct = false;
                break;
            default:
                // Steps of −8 to 8 pixels on each axis, in multiples of 4.
                movehero({pl.cnt.x + static_cast<float>(run.below(5) - 2) * 4, pl.cnt.y + static_cast<float>(run.below(5) - 2) * 4});
                direct = false;
                break;
            }
            if (direct) {
                checkshape(where + " after the action");
                // After a refusal line the action must have changed nothing the snapshot records.
                for (size_t m = 0; m < msg.size(); m++)
                    if (refusedline(msg[m].txt)) {
                        ASSERT_EQ(snapshot(), before) << where << " " << msg[m].txt;
                    }
            }
            // Counts the "xp update" records before the frame; any that vanish have turned into
            // xp.
            int64_t xpfloor = 0;
            for (const xitm &it : levels[0].itm) xpfloor += it.nm == "xp update";
            runFrame();
            checkshape(where);
            for (const xitm &it : levels[0].itm) {
                ASSERT_FALSE(it.off) << where;
                ASSERT_FALSE(it.nm.empty()) << where;
            }

            // every unit is where it was, except one used up and the xp
            int64_t drinks = 0;
            // Counts plays of the file that a drink sounds, each of which a consumed unit must
            // account for.
            for (const std::string &s : soundsplayed()) drinks += s == fxfile(16);
            std::map<std::string, int64_t> now = countunits();
            int64_t consumed = 0;
            std::set<std::string> names;
            for (const auto &[nm, n] : now) names.insert(nm);
            for (const auto &[nm, n] : units) names.insert(nm);
            for (const auto &[nm, n] : run.spawned) names.insert(nm);
            for (const std::string &nm : names) {
                if (nm == "xp update") continue;
                // diff is the current count minus the previous count minus the units spawned in
                // this step. For example, 3 bombs before, 1 spawned and 3 now gives −1, which adds
                // 1 to consumed. A positive diff would mean a unit was doubled.
                const int64_t diff = now[nm] - units[nm] - run.spawned[nm];
                ASSERT_LE(diff, 0) << where << " " << nm;
                if (diff < 0) {
                    ASSERT_TRUE(usedup(nm)) << where << " " << nm << " lost";
                }
                consumed -= diff;
            }
            // a direct use, and a number key whose press the frame may still
            // read; a drink sound only for one taken
            const int64_t uses = (action == 6 || action == 7 ? 1 : 0) + 1;
            ASSERT_LE(consumed, uses) << where;
            ASSERT_LE(drinks, consumed) << where;

            int64_t xpfloornow = 0;
            for (const xitm &it : levels[0].itm) xpfloornow += it.nm == "xp update";
            const int64_t turned = xpfloor - xpfloornow;
            // Each record turned adds 200 to 400 xp, so 2 turned allow 400 to 800. With none
            // turned, xp must not change.
            ASSERT_GE(pl.xp - xp0, 200 * turned) << where;
            ASSERT_LE(pl.xp - xp0, 400 * turned) << where;
            ASSERT_EQ(countweapons(), weapons0) << where;
            // The counts after this frame become the baseline for the next one.
            units = now;
            run.spawned.clear();
        }
        // Unpauses the game so a pause from the random toggles does not carry past the loop.
        pause_ = false;
    }
}

}  // namespace
