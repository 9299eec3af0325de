// Switches of every kind with their caps, re-arming and boons.
#include "support.h"

#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

// A switch of the kind under the hero's feet.
xtile &switchunderhero(int64_t kind) {
    // The block's corner at cnt - b/2 centres it on the world centre, where yard stands the hero.
    // The boon kind, 4, starts with a thirty-second count and the other kinds with three seconds.
    xtile &s = RestTest::addprop("switch", cnt.x - b / 2, cnt.y - b / 2, -1);
    s.img = etc[132];
    s.numType = kind;
    s.room = 0;
    s.T = kind == 4 ? fps * 30 : fps * 3;
    return s;
}

int64_t named(const std::string &nm) {
    int64_t n = 0;
    for (const xenm &e : levels[0].enm) n += e.nm == nm;
    return n;
}

// Counts enemy projectiles in projEn with that name.
int64_t shotsnamed(const std::string &nm) {
    int64_t n = 0;
    for (const xweap &s : projEn) n += s.nm == nm;
    return n;
}

bool hasfx(const std::string &nm) {
    for (const xfx &f : fx)
        if (f.nm == nm) return true;
    return false;
}

// The boon timers by boon number; 5 (the teleport) has none.
int32_t *boontimer(int n) {
    switch (n) {
    case 1: return &lollipopT;
    case 2: return &tvT;
    case 3: return &orangeT;
    case 4: return &steroidsT;
    case 6: return &gasT;
    case 7: return &pistolT;
    case 8: return &slugT;
    default: return nullptr;
    }
}

// Adds n still copies of enemy row 3 four blocks off, and sets enNum to n so the summon caps see
// them.
void fillenemies(size_t n) {
    xenm e = enmlist[3];
    e.rec = {cnt.x + b4, cnt.y + b4, e.rec.width, e.rec.height};
    e.cnt = makecnt(e.rec);
    e.spd = e.dirX = e.dirY = 0;
    for (size_t k = 0; k < n; k++) levels[0].enm.push_back(e);
    levels[0].enNum = static_cast<int64_t>(n);
}

}  // namespace

// Every press plays sound 4 and shows etc[133]. Kind 1 fires three darts; 2 and 3 summon three
// ghosts or black dots; 4 shows its effect; 5 and 6 drop an item at the first free point.
TEST_F(RestTest, EachSwitchKindActsOnItsPress) {
    for (int64_t kind = 1; kind <= 6; kind++) {
        SCOPED_TRACE(kind);
        SetUp();
        switchunderhero(kind);
        frame();
        const xtile &s = prop(0);
        EXPECT_TRUE(s.onoff);
        EXPECT_TRUE(same(s.img, etc[133]));
        EXPECT_EQ(soundcalls(4), 1);
        const Rectangle room = levels[0].recs[0];
        switch (kind) {
        case 1:
            EXPECT_EQ(shotsnamed("dart"), 3);
            EXPECT_EQ(soundcalls(115), 1);
            break;
        case 2:
            ASSERT_EQ(named("ghost"), 3);
            EXPECT_EQ(levels[0].enNum, 3);
            for (const xenm &e : levels[0].enm) {
                EXPECT_TRUE(CheckCollisionPointRec(e.cnt, room));
                // Its body lies on it, not at the world's origin.
                EXPECT_TRUE(CheckCollisionRecs(e.crec, e.rec));
            }
            break;
        case 3:
            ASSERT_EQ(named("blackdot"), 3);
            for (const xenm &e : levels[0].enm) {
                EXPECT_GE(e.numMax, 4);
                EXPECT_LE(e.numMax, 10);
            }
            break;
        case 4:
            EXPECT_TRUE(hasfx("switchfx"));
            break;
        case 5:
        case 6: {
            ASSERT_EQ(levels[0].itm.size(), 1u);
            const xitm &it = levels[0].itm[0];
            if (kind == 5) {
                EXPECT_EQ(it.nm, "teleporter crystal");
            } else {
                EXPECT_EQ(it.numof, 10);
                // Kind 6 drops ten of one catalogue item between rows 38 and 42.
                EXPECT_GE(it.listNum, 38);
                EXPECT_LE(it.listNum, 42);
            }
            // The first free point: a hero's width to his left.
            EXPECT_FLOAT_EQ(it.cnt.x, pl.cnt.x - pl.rec.width);
            EXPECT_FLOAT_EQ(it.cnt.y, pl.cnt.y);
            EXPECT_TRUE(hasfx("summonitem"));
            break;
        }
        }
    }
}

// Ghost summons stop once 70 enemies are present, and black dots once blackDotCount reaches 50; a
// capped press still puts the switch down. Three dots from 49 make three enemies, since the yard
// starts with none.
TEST_F(RestTest, SummonsStopAtTheirCaps) {
    struct xcase {
        const char *name;
        int64_t kind;
        size_t enemies;
        int64_t dots;
        size_t after;
    };
    const xcase cases[] = {
        {"69 enemies: three ghosts more", 2, 69, 0, 72},
        {"70 enemies: none", 2, 70, 0, 70},
        {"49 black dots: three more", 3, 0, 49, 3},
        {"50 black dots: none", 3, 0, 50, 0},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        fillenemies(c.enemies);
        blackdotCount = c.dots;
        switchunderhero(c.kind);
        frame();
        EXPECT_EQ(levels[0].enm.size(), c.after);
        EXPECT_TRUE(prop(0).onoff);
    }
}

// A one-block yard has no free point. The refusal is said once in five seconds, and the switch
// stays down.
TEST_F(RestTest, ItemSwitchWithNoRoomSaysSorryAndStaysDown) {
    yard(1, 1);
    switchunderhero(6);
    frame(fps * 5);
    EXPECT_EQ(countmsg("nothing... sorry"), 1);
    EXPECT_TRUE(levels[0].itm.empty());
    EXPECT_TRUE(prop(0).onoff);
}

TEST_F(RestTest, DartSwitchFiresOncePerThreeSecondsWhileStoodOn) {
    switchunderhero(1);
    frame(fps * 7);
    // Standing on it for seven seconds fires at the press and again at three and six seconds,
    // which gives three dart sounds.
    EXPECT_EQ(soundcalls(115), 3);
    // Stepping off, it comes back up once its time has run.
    place({cnt.x + b3, cnt.y});
    frame(fps * 3);
    EXPECT_FALSE(prop(0).onoff);
    EXPECT_TRUE(same(prop(0).img, etc[132]));
    EXPECT_EQ(prop(0).T, fps * 3);
}

TEST_F(RestTest, SwitchOutOfViewStaysDown) {
    switchunderhero(2);
    frame();
    place({cnt.x + 4000, cnt.y});
    frame(fps * 5);
    EXPECT_TRUE(prop(0).onoff);
    // Out of view the count stops. Only the press frame took one off, so T stays at fps * 3 - 1.
    EXPECT_EQ(prop(0).T, fps * 3 - 1);
}

// With every other boon busy, only the teleport is left, and a second later the hero stands at the
// world centre. The switch's rectangle is moved onto his body because he was placed away from it.
TEST_F(RestTest, BoonSwitchWithEveryOtherBoonRunningTeleportsToTheStart) {
    for (int n = 1; n <= 8; n++)
        if (int32_t *t = boontimer(n)) *t = fps * 100;
    switchunderhero(4);
    place({cnt.x + b2, cnt.y + b2});
    prop(0).rec = {pl.crec.x, pl.crec.y, b, b};
    frame();
    EXPECT_TRUE(telCntr);
    frame(fps);
    EXPECT_FLOAT_EQ(pl.cnt.x, cnt.x);
    EXPECT_FLOAT_EQ(pl.cnt.y, cnt.y);
}

// Over many presses with random boons already running, the switch grants one
// that was not running (or the teleport), never touches the running ones.
TEST_F(RestTest, BoonDrawNeverGrantsARunningBoon) {
    // Each trial sets about half the boon timers to 77 and the rest to 0, then puts the switch
    // back up. drawswitch presses it directly, since the hero stands on it.
    switchunderhero(4);
    seedrand(99);
    int teleports = 0;
    for (int trial = 0; trial < 2000; trial++) {
        int32_t before[9] = {};
        for (int n = 1; n <= 8; n++) {
            int32_t *t = boontimer(n);
            if (!t) continue;
            *t = rInt(0, 2) == 0 ? 0 : 77;
            before[n] = *t;
        }
        telCntr = false;
        teleportT = 0;
        prop(0).onoff = false;
        prop(0).img = etc[132];
        drawlog([] { drawswitch(0); });
        int granted = 0;
        for (int n = 1; n <= 8; n++) {
            int32_t *t = boontimer(n);
            if (!t) continue;
            EXPECT_TRUE(*t == before[n] || before[n] == 0) << n;
            granted += *t != before[n];
        }
        teleports += telCntr;
        // Exactly one change per press: either one idle timer became non-zero or the teleport flag
        // was set. Timers at 77 must come through unchanged.
        ASSERT_EQ(granted + (telCntr ? 1 : 0), 1) << trial;
    }
    EXPECT_GT(teleports, 0);
}

TEST_F(RestTest, StrengthBoonKeepsTheBaseAPowerBoostHolds) {
    for (const bool power : {false, true}) {
        SCOPED_TRACE(power);
        // Only strength and the teleport are free: draw until strength comes.
        bool got = false;
        // Seeds are tried until the draw picks strength rather than the teleport, the only other
        // free choice.
        for (uint64_t seed = 1; seed < 40 && !got; seed++) {
            SetUp();
            for (int n = 1; n <= 8; n++)
                if (int32_t *t = boontimer(n); t && n != 4) *t = fps * 100;
            stats.str = 3;
            stats.str2 = 2;
            powerT = power ? fps * 100 : 0;
            switchunderhero(4);
            seedrand(seed);
            drawlog([] { drawswitch(0); });
            got = steroidsT != 0;
        }
        ASSERT_TRUE(got);
        // The boon raises str from 3 to 5. str2 goes from 2 to 3 without a power boost and stays
        // at 2 while powerT runs.
        EXPECT_EQ(stats.str, 5);
        EXPECT_EQ(stats.str2, power ? 2 : 3);
        EXPECT_EQ(countmsg("rambo returns"), 1);
        powerT = 0;
    }
}
