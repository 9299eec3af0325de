// What a strike and a kill set off, rule by rule: the geysers, the burn-proof
// kinds, the lightning's reach, the cleaver's copies, the amulet and coil
// cadences, the mugging and gas-can odds, the red bomb's fires, the death
// spikes and the death sounds.
#include "support.h"

#include <cmath>
#include <functional>
#include <set>

#include "combat/collision.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {


// Finds the weapon row by its name in weap. An unknown name records a non-fatal failure and
// returns a default shot, so the row goes on.
xweap weaponnamed(const std::string &nm) {
    for (size_t k = 0; k < weap.size(); k++)
        if (weap[k].nm == nm) return Hits::weaponshot(static_cast<int64_t>(k), Hits::spot());
    ADD_FAILURE() << "no weapon " << nm;
    return xweap{};
}


// A plain kill of a fresh skeleton by its death step.
void killone() {
    // Only the death step runs, with no strike, so everything counted comes from the death alone.
    Hits::noenemies();
    makeEnDeathFx(Hits::addenemy("skeleton", Hits::spot()));
}

int64_t countfires() {
    int64_t n = 0;
    // Red bomb fires are enemies named fire in the current level's list.
    for (const xenm &e : levels[static_cast<size_t>(levNum)].enm) n += e.nm == "fire";
    return n;
}

double degrees(float dx, float dy) {
    // Angle of (dx, dy) folded into 0 to 360: dx 0, dy -1 gives -90, then 270.
    double a = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / 3.141592653589793;
    while (a < 0) a += 360;
    return a;
}

}  // namespace

TEST_F(Hits, StrikesAndKillsSetOffWhatTheirRulesSay) {
    struct Row {
        const char *rule;
        std::function<void()> check;
    };
    const Row rows[] = {
        {"sludge geysers: one kill in four, 15 to 20 of them, anywhere in the rooms",
         [] {
             xweap s = weaponnamed("kitchen knife");
             // The geyser flag rides on a plain knife shot; each strike kills a 1-hit-point
             // skeleton.
             s.sludgegeyser = true;
             int64_t bursts = 0;
             std::set<int64_t> counts;
             const int kills = 2000;
             for (int k = 0; k < kills; k++) {
                 // Each kill starts clean so countfx and played see this kill's geysers and sound
                 // only.
                 Hits::noenemies();
                 fx.clear();
                 projPL.clear();
                 Hits::clearsounds();
                 strike(s, "skeleton", 1);
                 const int64_t n = Hits::countfx("sludgegeyser");
                 if (n == 0) continue;
                 bursts++;
                 counts.insert(n);
                 EXPECT_EQ(Hits::played(113), 1);
                 for (const xfx &f : fx)
                     if (f.nm == "sludgegeyser") {
                         EXPECT_TRUE(f.below);
                         EXPECT_EQ(f.rec.width, b3);
                         EXPECT_TRUE(checkV2inRooms(makecnt(f.rec)));
                     }
             }
             // 3/12 is 0.25. Over 2000 kills its standard deviation is about 0.01, so 0.035 is
             // about 3.5 of those.
             EXPECT_NEAR(static_cast<double>(bursts) / kills, 3.0 / 12, 0.035);
             ASSERT_FALSE(counts.empty());
             // The smallest and largest geyser counts seen over about 500 bursts must be exactly
             // 15 and 20, so both ends are reached.
             EXPECT_EQ(*counts.begin(), 15);
             EXPECT_EQ(*counts.rbegin(), 20);
         }},
        {"fart fire, the pyroball and the jar of gas burn all but the flamehead, yellow dino, ghost and red devil",
         [] {
             struct Kind {
                 const char *nm;
                 bool immune;
             } kinds[] = {{"flamehead", true}, {"yellowdino", true}, {"ghost", true}, {"reddevil", true},
                          {"skeleton", false}};
             for (const char *source : {"fartfire", "pigProj", "jar of gas"}) {
                 for (const Kind &kind : kinds) {
                     SCOPED_TRACE(std::string(source) + " on " + kind.nm);
                     Hits::noenemies();
                     msg.clear();
                     msgT = 0;
                     const bool jar = std::string(source) == "jar of gas";
                     // The jar is a timer on a knife strike; the other two sources are named
                     // shots. msg and msgT are cleared so the immune line can show for every kind.
                     gasT = jar ? 100 : 0;
                     const xweap s = jar ? weaponnamed("kitchen knife") : Hits::namedshot(source, spot(), 1);
                     const int64_t i = strike(s, kind.nm, 50);
                     EXPECT_EQ(Hits::en(i).burnT, kind.immune ? 0 : fps * 3);
                     EXPECT_EQ(Hits::countmsg("immune to burn"), kind.immune ? 1 : 0);
                 }
             }
             gasT = 0;
         }},
        {"chain lightning gathers the enemies whose centres lie in the 640 px square on the hero",
         [] {
             Hits::noenemies();
             const Vector2 h = pl.cnt;
             const float R = b10;  // half the side
             struct Place {
                 Vector2 at;
                 bool in;
             } places[] = {
                 {{h.x + R - 1, h.y}, true},  {{h.x + R, h.y}, false},    {{h.x - R, h.y}, true},
                 {{h.x - R - 1, h.y}, false}, {{h.x, h.y + R - 1}, true}, {{h.x, h.y + R}, false},
                 {{h.x, h.y - R}, true},      {{h.x, h.y - R - 1}, false}, {{h.x + R - 1, h.y - R}, true},
             };
             std::vector<int64_t> want;
             for (const Place &p : places) {
                 const int64_t i = Hits::addenemy("skeleton", p.at);
                 Hits::en(i).hp = 50;
                 if (p.in) want.push_back(Hits::en(i).serial);
             }
             xweap s = weaponnamed("kitchen knife");
             s.lightning = true;
             const int64_t struck = strike(s, "skeleton", 50);
             // strike adds the struck skeleton after the placed ones, so its serial comes last in
             // the expected list.
             want.push_back(Hits::en(struck).serial);
             EXPECT_EQ(lightningEnm, want);
             lightningEnm.clear();
         }},
        {"the cleaver's copies point their sprites along their new course, and either axis may carry it",
         [] {
             // At 6 every strike splits; each strike must leave the original plus exactly two
             // copies.
             cleavernum = 6;
             struct Turn {
                 const char *nm;
                 double add;  // to the course's angle; NAN: the sprite keeps its turn
             } turns[] = {{"bunch of carrots", -90}, {"french fries", -90}, {"drawing pin", 45},
                          {"fork", 45},              {"kitchen knife", NAN}};
             int64_t oneaxis = 0;
             for (const Turn &t : turns) {
                 SCOPED_TRACE(t.nm);
                 for (int k = 0; k < 40; k++) {
                     Hits::noenemies();
                     projPL.clear();
                     xweap s = weaponnamed(t.nm);
                     // A turn of 33 degrees, which the course gives no reason to produce, so a
                     // kept turn can be told apart.
                     s.ro = 33;
                     strike(s, "skeleton", 50);
                     ASSERT_EQ(projPL.size(), 3u);
                     for (size_t c = 1; c < 3; c++) {
                         const xweap &copy = projPL[c];
                         // A copy counts as fast on an axis when it moves more than half its speed
                         // along it; every copy must be fast on at least one.
                         const float half = copy.spd / 2;
                         const bool bx = std::fabs(copy.dirX) > half, by = std::fabs(copy.dirY) > half;
                         EXPECT_TRUE(bx || by);
                         oneaxis += bx != by;
                         if (std::isnan(t.add)) {
                             EXPECT_EQ(copy.ro, 33);
                         } else {
                             // Carrots and fries point at the course angle less 90, pin and fork
                             // at it plus 45.
                             EXPECT_NEAR(copy.ro, degrees(copy.dirX, copy.dirY) + t.add, 1e-3);
                         }
                     }
                 }
             }
             // A draw stops with one fast axis twice as often as with two.
             EXPECT_NEAR(static_cast<double>(oneaxis) / (5 * 40 * 2), 2.0 / 3, 0.1);
             cleavernum = 0;
         }},
        {"purple rain on every 4th kill and the tesla coil on every 5th, counting only while held",
         [] {
             struct Burst {
                 bool *held;
                 int32_t *timer;
                 const char *fx;
                 int every;
             } bursts[] = {{&purplerain, &purplerainT, "purplerain", 4}, {&tesla, &teslaT, "tesla", 5}};
             for (const Burst &u : bursts) {
                 SCOPED_TRACE(u.fx);
                 *u.held = false;
                 for (int k = 0; k < 3; k++) killone();
                 *u.held = true;
                 fx.clear();
                 for (int kill = 1; kill <= 3 * u.every; kill++) {
                     *u.timer = 0;
                     const int64_t before = Hits::countfx(u.fx);
                     killone();
                     const bool burst = Hits::countfx(u.fx) > before;
                     // Purple rain bursts on kills 4, 8 and 12, the coil on 5, 10 and 15.
                     EXPECT_EQ(burst, kill % u.every == 0) << "kill " << kill;
                     if (burst) {
                         EXPECT_EQ(*u.timer, fps);
                     }
                 }
                 *u.held = false;
                 *u.timer = 0;
             }
         }},
        {"mugging drops scrap and the gas can blows up with n chances in 6",
         [] {
             struct Odds {
                 int64_t *count;
                 int64_t n;
             } odds[] = {{&mugnum, 2}, {&mugnum, 5}, {&gascannum, 1}, {&gascannum, 4}};
             for (const Odds &o : odds) {
                 // The pointer tells which rule a row tests.
                 const bool mug = o.count == &mugnum;
                 SCOPED_TRACE(std::string(mug ? "mugging " : "gas can ") + std::to_string(o.n));
                 *o.count = o.n;
                 int64_t got = 0;
                 const int kills = 2400;
                 for (int k = 0; k < kills; k++) {
                     // Items are cleared per kill, so a non-empty list means this kill dropped
                     // scrap.
                     levels[levNum].itm.clear();
                     fx.clear();
                     killone();
                     if (mug) {
                         got += !levels[levNum].itm.empty();
                         if (!levels[levNum].itm.empty()) {
                             EXPECT_EQ(levels[levNum].itm[0].nm, "scrap");
                         }
                     } else {
                         got += Hits::countfx("gascanExplode");
                     }
                 }
                 // For n 2 that is about 0.333. Over 2400 kills its standard deviation is about
                 // 0.01, so the bound is about three of those.
                 EXPECT_NEAR(static_cast<double>(got) / kills, o.n / 6.0, 0.03);
                 *o.count = 0;
             }
         }},
        {"a red bomb leaves its fire and 4 to 7 more, none in water",
         [] {
             Hits::arena();
             std::set<int64_t> totals;
             for (uint64_t seed = 1; seed <= 300; seed++) {
                 // Seeds 1 to 300 make each bomb's draw repeatable.
                 seedrand(seed);
                 Hits::noenemies();
                 makeEnDeathFx(Hits::addenemy("redbomb", spot()));
                 totals.insert(countfires());
             }
             // The bomb's own fire plus 4 to 7 more gives totals of exactly 5 to 8.
             EXPECT_EQ(*totals.begin(), 5);
             EXPECT_EQ(*totals.rbegin(), 8);
             // Water over the left half of the reach: the extra fires all
             // stand right of it, and as many come.
             const Vector2 c = spot();
             xtile water;
             water.nm = "water";
             // Water from c.x-b4 to c.x and from c.y-b4 to c.y+b4, covering the left half around
             // the bomb.
             water.rec = water.rec2 = {c.x - b4, c.y - b4, b4, b8};
             levels[levNum].etc.push_back(water);
             totals.clear();
             for (uint64_t seed = 1; seed <= 300; seed++) {
                 seedrand(seed);
                 Hits::noenemies();
                 makeEnDeathFx(Hits::addenemy("redbomb", c));
                 const std::vector<xenm> &enm = levels[levNum].enm;
                 // The first two enemy entries are skipped; the rest are checked as extra fires.
                 for (size_t k = 2; k < enm.size(); k++) {
                     // The point read for each fire is b right and b2 down from its rectangle's
                     // corner; it must lie at or right of the water's edge.
                     const Vector2 foot{enm[k].rec.x + b, enm[k].rec.y + b2};
                     EXPECT_GE(foot.x, c.x) << seed;
                 }
                 totals.insert(countfires());
             }
             // Looser bounds here: the totals must only stay within 5 to 8.
             EXPECT_GE(*totals.begin(), 5);
             EXPECT_LE(*totals.rbegin(), 8);
         }},
        {"death spikes fly at a quarter of a block's half in the eight (or four) ways",
         [] {
             // The rule's quarter of a block's half.
             const float s = b / 8;
             // Each way is dirX, dirY and rotation in degrees. Up is 0, right 90, down 180 and
             // left 270, followed by the four diagonals. The four-spike kind must match the first
             // four rows.
             const float ways[8][3] = {{s, 0, 90},  {-s, 0, 270}, {0, -s, 0},    {0, s, 180},
                                       {s, -s, 45}, {s, s, 135},  {-s, -s, -45}, {-s, s, -135}};
             struct Kind {
                 const char *nm;
                 const char *shot;
                 size_t n;
             } kinds[] = {{"redeye", "redspikeproj", 8}, {"bluespike", "bluespikeproj", 4}};
             for (const Kind &k : kinds) {
                 SCOPED_TRACE(k.nm);
                 projEn.clear();
                 Hits::noenemies();
                 makeEnDeathFx(Hits::addenemy(k.nm, spot()));
                 ASSERT_EQ(projEn.size(), k.n);
                 for (size_t w = 0; w < k.n; w++) {
                     EXPECT_EQ(projEn[w].nm, k.shot);
                     EXPECT_EQ(projEn[w].dirX, ways[w][0]) << w;
                     EXPECT_EQ(projEn[w].dirY, ways[w][1]) << w;
                     EXPECT_EQ(projEn[w].ro, ways[w][2]) << w;
                     // Speed 4 and one damage for every spike of both kinds.
                     EXPECT_EQ(projEn[w].spd, 4) << w;
                     EXPECT_EQ(projEn[w].dmg, 1) << w;
                 }
             }
             projEn.clear();
         }},
        {"each death plays one of its three sounds, each as often",
         [] {
             int64_t heard[3] = {};
             const int kills = 900;
             Hits::clearsounds();
             for (int k = 0; k < kills; k++) {
                 killone();
                 // fx is cleared every 100 kills so the effect list does not keep growing over 900
                 // deaths.
                 if (k % 100 == 0) fx.clear();
             }
             for (int s = 0; s < 3; s++) heard[s] = Hits::played(static_cast<size_t>(9 + s));
             // Exactly one of sounds 9 to 11 per death.
             EXPECT_EQ(heard[0] + heard[1] + heard[2], kills);
             // Each sound is expected about 300 times. Its standard deviation is about 14, so 60
             // is about four of those.
             for (int s = 0; s < 3; s++) EXPECT_NEAR(heard[s], kills / 3, 60) << "sound " << 9 + s;
         }},
    };
    // Every row runs on a fresh level 1 with no enemies, tagged with its rule text.
    for (const Row &r : rows) {
        SCOPED_TRACE(r.rule);
        freshlevel(1);
        noenemies();
        r.check();
    }
}
