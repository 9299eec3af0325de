// Single enemy turns in a walled room, called straight through upenm: the
// status ticks, contact with the hero, traps, the attack cadences and
// blackdot splits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat.h"
#include "enemies/enemies.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "world/world.h"

namespace {

// Each test starts from a fixed seed, a quiet world and an empty arena. The hero stands two blocks
// inside the room's top-left corner, away from the middle, so he is touched only when a test moves
// him.
struct Turn : ::testing::Test {
    void SetUp() override {
        seedrand(1414);
        calmworld();
        makearena();
        heroat({arenaroom().x + b2, arenaroom().y + b2});
        frames = 1;
    }
    // Returns a reference into the level's vector, which becomes invalid once addenemy pushes
    // another enemy.
    static xenm &en(int64_t i) { return levels[levNum].enm[static_cast<size_t>(i)]; }
    // One enemy pass on the next frame.
    static void pass(int n = 1) {
        // The frame is advanced before each upenm, so cadence checks that depend on frames see a
        // fresh frame on every pass.
        for (int k = 0; k < n; k++) {
            frames++;
            upenm();
        }
    }
    static Vector2 mid() { return {cnt.x, cnt.y}; }
    // Counts shots by name in the enemy-shot list, whatever their origin.
    static int64_t countshots(const std::string &nm) {
        int64_t n = 0;
        for (const xweap &s : projEn)
            if (s.nm == nm) n++;
        return n;
    }
};

// ------------------------------------------------------------------- ticks

struct xtickcase {
    const char *timer;
    // start is the timer value set, bleed the enemy's bleed field and loss the hit points expected
    // to go.
    int32_t start;
    int64_t bleed;
    int64_t loss;
};

TEST_F(Turn, StatusTicksBiteOneSecondBeforeTheEndAndAtIt) {
    // Burn and poison take one hit point per bite and bleed takes its bleed value. A timer of fps
    // * 3 bites twice, once with one second left and once at the end: for bleed 3 that makes 6. A
    // timer of fps or less bites only once, so bleed 4 loses 4.
    const xtickcase cases[] = {
        {"burn", fps * 3, 0, 2}, {"burn", fps, 0, 1},      {"burn", fps - 1, 0, 1}, {"poison", fps * 3, 0, 2},
        {"poison", 1, 0, 1},     {"bleed", fps * 3, 3, 6}, {"bleed", fps, 4, 4},
    };
    tvT = 1;  // nothing but ticks and contact
    for (const xtickcase &c : cases) {
        levels[levNum].enm.clear();
        xenm e = makeenemy("skeleton", mid());
        e.hp = 50;
        e.bleed = c.bleed;
        const std::string t = c.timer;
        (t == "burn" ? e.burnT : t == "poison" ? e.poisonT : e.bleedT) = c.start;
        e.nodmg = true;  // ticks do not look at it
        addenemy(e);
        // Five frames beyond the timer, so it has fully run out.
        pass(c.start + 5);
        EXPECT_EQ(en(0).hp, 50 - c.loss) << c.timer << " " << c.start;
        EXPECT_EQ(en(0).hpT, 0) << "a tick sets no hit timer";
    }
}

TEST_F(Turn, ATickDeathPaysOnceAndTheTurnStillRuns) {
    xenm e = makeenemy("redblob", mid());
    e.hp = 1;
    e.xp = 7;
    // Counts down to fps on the first pass, where the one-second bite falls, so the 1 hp redblob
    // dies in this very pass.
    e.burnT = fps + 1;
    e.atkT = 2;  // fires this very turn
    e.dirX = 1;
    e.moveChangeT = 100;
    addenemy(e);
    const int64_t live = levels[levNum].enNum;
    pass();
    EXPECT_TRUE(en(0).off);
    EXPECT_EQ(pl.xp, 7);
    EXPECT_EQ(levels[levNum].enNum, live - 1) << "one death effect";
    EXPECT_EQ(countshots("redblobbull"), 1);
    EXPECT_GT(en(0).cnt.x, mid().x) << "it still moved";
    // A copy is taken, so the later comparisons are not reading a live reference.
    const xenm before = en(0);
    pass(3);
    EXPECT_EQ(pl.xp, 7);
    EXPECT_EQ(levels[levNum].enNum, live - 1);
    EXPECT_EQ(en(0).cnt.x, before.cnt.x) << "no turn once off";
    EXPECT_EQ(en(0).burnT, before.burnT);
}

TEST_F(Turn, NoTickDeathDuringABossFight) {
    xenm e = makeenemy("skeleton", mid());
    e.hp = 1;
    e.xp = 500;
    e.burnT = 1;
    addenemy(e);
    bosson = true;
    // With a boss fight on, the tick still costs hit points, but the enemy is not switched off and
    // pays no xp.
    pass();
    EXPECT_LT(en(0).hp, 1);
    EXPECT_FALSE(en(0).off);
    EXPECT_EQ(pl.xp, 0);
}

TEST_F(Turn, AFirePatchTakesOneBurnTickAtMost) {
    xenm f = makefire(mid());
    f.hp = 5;
    f.burnT = 1;
    addenemy(f);
    xenm g = makefire({mid().x + b4, mid().y});
    g.hp = 5;
    g.burnT = fps * 3;
    addenemy(g);
    // Four seconds outlast both timers. The patch with a timer of 1 loses one point. The patch
    // with a three-second timer ends with its timer at 0 and its hit points untouched.
    pass(fps * 4);
    EXPECT_EQ(en(0).hp, 4);
    EXPECT_EQ(en(1).hp, 5);
    EXPECT_EQ(en(1).burnT, 0);
    EXPECT_TRUE(fireson);
}

// ----------------------------------------------------------------- contact

struct xburncase {
    // damp, lolly and resist are the hero's damp, ice lolly and fire-resist timers, and gloves the
    // oven glove count; burns and hploss are the expected results.
    int32_t damp, lolly, resist;
    int64_t gloves;
    const char *line;  // "" for none
    bool burns;
    int64_t hploss;
};

TEST_F(Turn, FieryContactAndItsProtections) {
    // Only fire resistance prevents the hit point loss; damp, the ice lolly and oven gloves
    // prevent only the burn. When more than one protection applies, no line is expected.
    const xburncase cases[] = {
        {0, 0, 0, 0, "burning...", true, 1},
        {0, 0, 0, 6, "oven glove saves burn", false, 1},
        {fps, 0, 0, 0, "damp saves burn", false, 1},
        {0, fps, 0, 0, "ice lolly saves burn", false, 1},
        {0, 0, fps, 0, "resist fire saves burn", false, 0},
        {fps, 0, fps, 0, "", false, 0},
        {fps, fps, 0, 6, "", false, 1},
        {fps, fps, fps, 0, "", false, 0},
    };
    for (const char *kind : {"flamehead", "fire"}) {
        for (const xburncase &c : cases) {
            calmworld();
            levels[levNum].enm.clear();
            // kind is a const char pointer, so it is compared through std::string, not by address.
            xenm e = kind == std::string("fire") ? makefire(mid()) : makeenemy(kind, mid());
            addenemy(e);
            heroat(mid());
            pl.dampT = c.damp;
            icelollyT = c.lolly;
            pl.resFireT = c.resist;
            ovenglovenum = c.gloves;
            tvT = 1;  // the enemy stays put
            pass();
            const std::string what = std::string(kind) + " case " + c.line;
            EXPECT_EQ(pl.enCollisT, fps) << what;
            EXPECT_EQ(pl.hp, 100000 - c.hploss) << what;
            EXPECT_EQ(pl.burnT, c.burns ? fps * 3 : 0) << what;
            // A contact that costs a hit point adds a message line of its own, which is subtracted
            // before counting the protection line. The oven glove case therefore expects two lines
            // in all.
            EXPECT_EQ(msg.size() - (c.hploss ? 1 : 0), std::string(c.line).empty() ? 0u : 1u) << what;
            if (*c.line) {
                EXPECT_TRUE(hasmsg(c.line)) << what;
            }
            if (c.hploss) {
                EXPECT_EQ(pl.hpT, fps) << "a flame's hit is the short one";
            }
        }
    }
}

TEST_F(Turn, OtherContactIsABlowAndEveryContactWaitsForBothTimers) {
    addenemy(makeenemy("orange", mid()));
    heroat(mid());
    tvT = 1;
    // First pass: the hit timer is running, so contact does nothing, not even set the contact
    // timer. Second: the contact timer blocks it. Third: both are clear and the blow lands.
    pl.hpT = 5;
    pass();
    EXPECT_EQ(pl.hp, 100000);
    EXPECT_EQ(pl.enCollisT, 0) << "nothing at all while hurt";
    pl.hpT = 0;
    pl.enCollisT = 3;
    pass();
    EXPECT_EQ(pl.hp, 100000);
    pl.enCollisT = 0;
    pass();
    EXPECT_EQ(pl.hp, 100000 - 1);
    // A plain blow sets a hit timer of two seconds, against fps for a flame's hit.
    EXPECT_EQ(pl.hpT, fps * 2);
    EXPECT_EQ(pl.enCollisT, fps);
    EXPECT_EQ(pl.burnT, 0);
}

TEST_F(Turn, AnAlreadyBurningHeroIsNotBurnedAgain) {
    addenemy(makeenemy("flamehead", mid()));
    heroat(mid());
    tvT = 1;
    pl.burnT = 10;
    pass();
    EXPECT_EQ(pl.burnT, 10);
    EXPECT_FALSE(hasmsg("burning..."));
    EXPECT_EQ(pl.hp, 100000 - 1);
}

TEST_F(Turn, TelevisionAndBossFightStopTheTurnAfterContact) {
    // Mode 0 turns the television on, mode 1 starts a boss fight; each has to stop the same turn
    // after the tick and the contact.
    for (int mode = 0; mode < 2; mode++) {
        calmworld();
        levels[levNum].enm.clear();
        levels[levNum].etc.clear();
        xenm e = makeenemy("skeleton", mid());
        e.dirX = 1;
        e.atkT = 2;
        e.moveChangeT = 5;
        e.burnT = 3;
        addenemy(e);
        addtrap("beartrap", mid());
        heroat(mid());
        if (mode == 0) tvT = 1;
        else bosson = true;
        pass();
        EXPECT_EQ(en(0).burnT, 2) << "it still ticks";
        EXPECT_EQ(pl.hp, 100000 - 1) << "and still hurts";
        EXPECT_EQ(en(0).cnt.x, mid().x) << "but does not move";
        EXPECT_EQ(en(0).atkT, 2);
        EXPECT_EQ(en(0).moveChangeT, 5);
        EXPECT_TRUE(projEn.empty());
        EXPECT_FALSE(levels[levNum].etc[0].onoff) << "nor spring traps";
    }
}

// ------------------------------------------------------------------- traps

TEST_F(Turn, ABearTrapStunsHitsAndSnaps) {
    xenm e = makeenemy("skeleton", mid());
    e.hp = 8;
    // A moving enemy. The idling and blocked cases below show that traps catch only an enemy that
    // actually takes its step.
    e.dirX = 0.5f;
    addenemy(e);
    addtrap("beartrap", mid());
    pass();
    const xenm &s = en(0);
    EXPECT_TRUE(levels[levNum].etc[0].onoff);
    EXPECT_EQ(s.hp, 7);
    EXPECT_EQ(s.stunT, fps);
    EXPECT_FLOAT_EQ(s.stunF, 0.9f);
    EXPECT_EQ(s.stunY, s.cnt.y);
    EXPECT_EQ(s.hpT, fps);
    EXPECT_EQ(s.hpY, bq3);
    ASSERT_EQ(fx.size(), 1u);
    EXPECT_EQ(fx[0].nm, "beartrap");
    // The effect is four blocks wide and centred on the trap, so its left edge lies at mid.x - 2b.
    EXPECT_EQ(fx[0].rec.x, mid().x - b2);
    EXPECT_EQ(fx[0].rec.width, b4);
    pass(3);
    EXPECT_EQ(en(0).hp, 7) << "a sprung trap bites once";
}

struct xminecase {
    const char *kind;
    // burning is the burn timer in place before the mine, and burnAfter is the expected timer
    // after it.
    int32_t burning;
    int32_t burnAfter;
    const char *line;
};

TEST_F(Turn, AMineHurtsTwoAndSetsBurningUnlessImmuneOrBurning) {
    const xminecase cases[] = {
        {"skeleton", 0, fps * 3, ""},
        {"skeleton", 20, 20, ""},
        {"yellowdino", 0, 0, "immune to burn"},
        {"reddevil", 0, 0, "immune to burn"},
    };
    for (const xminecase &c : cases) {
        calmworld();
        levels[levNum].enm.clear();
        levels[levNum].etc.clear();
        xenm e = makeenemy(c.kind, mid());
        e.hp = 9;
        e.dirX = 0.5f;
        // For example, 20 is set as 21; the tick lowers it to 20 and the mine leaves it there,
        // because the enemy is already burning.
        e.burnT = c.burning + (c.burning ? 1 : 0);  // its tick this frame comes first
        e.atkT = 0;
        addenemy(e);
        addtrap("landmine", mid());
        pass();
        EXPECT_EQ(en(0).hp, 7) << c.kind;
        EXPECT_EQ(en(0).burnT, c.burnAfter) << c.kind;
        EXPECT_TRUE(levels[levNum].etc[0].off);
        // The message timer is set only when the immune line is shown.
        EXPECT_EQ(msgT, *c.line ? fps : 0) << c.kind;
        if (*c.line) {
            EXPECT_TRUE(hasmsg(c.line));
        }
        ASSERT_EQ(fx.size(), 1u);
        EXPECT_EQ(fx[0].nm, "landmineExplod");
        EXPECT_EQ(fx[0].rec.width, b5);
        // The explosion's collision box is inset by one eighth of its width from its left edge.
        EXPECT_EQ(fx[0].crec.x, fx[0].rec.x + b5 / 8);
    }
}

TEST_F(Turn, TrapsLeaveFlyersIdlersBlockedAndArmouredEnemiesAlone) {
    // One block inside the room's left edge, so a step of one whole block to the left runs into
    // the wall ring.
    const Vector2 w = {arenaroom().x + b, mid().y};
    struct xcase {
        const char *kind;
        Vector2 at;
        bool idle, nodmg;
        float dirX;
    } cases[] = {
        {"ghost", mid(), false, false, 0.5f},
        {"skeleton", mid(), true, false, 0.5f},
        {"skeleton", w, false, false, -b},  // blocked by the wall
        {"skeleton", mid(), false, true, 0.5f},
    };
    for (const xcase &c : cases) {
        levels[levNum].enm.clear();
        levels[levNum].etc.clear();
        xenm e = makeenemy(c.kind, c.at);
        e.hp = 9;
        e.dirX = c.dirX;
        e.idlon = c.idle;
        e.nodmg = c.nodmg;
        addenemy(e);
        addtrap("beartrap", c.at);
        addtrap("landmine", c.at);
        pass();
        EXPECT_EQ(en(0).hp, 9) << c.kind;
        EXPECT_FALSE(levels[levNum].etc[0].onoff) << c.kind;
        EXPECT_FALSE(levels[levNum].etc[1].off) << c.kind;
    }
}

TEST_F(Turn, AMineBlinkingOnIsSafeAndASpentMineGoesOffOnce) {
    // addtrap returns the prop's index, used here to start the mine in its blinking-on state.
    levels[levNum].etc[static_cast<size_t>(addtrap("landmine", mid()))].onoff = true;
    xenm e = makeenemy("skeleton", mid());
    e.hp = 9;
    e.dirX = 0.5f;
    addenemy(e);
    // Two identical skeletons stand on the same mine.
    addenemy(e);
    pass();
    EXPECT_EQ(en(0).hp, 9);
    levels[levNum].etc[0].onoff = false;
    pass();
    // Once the mine is live, only one of the two loses 2 hit points: 9 + 7 in all.
    EXPECT_EQ(en(0).hp + en(1).hp, 9 + 7) << "one mine, one explosion";
    EXPECT_EQ(fx.size(), 1u);
}

TEST_F(Turn, ATrapKillPaysLikeATick) {
    xenm e = makeenemy("skeleton", mid());
    e.hp = 1;
    e.xp = 12;
    e.dirX = 0.5f;
    addenemy(e);
    addtrap("beartrap", mid());
    addtrap("landmine", mid());
    // Live count taken before the pass, to confirm the death is counted once.
    const int64_t live = levels[levNum].enNum;
    pass();
    EXPECT_TRUE(en(0).off);
    EXPECT_EQ(pl.xp, 12);
    EXPECT_EQ(levels[levNum].enNum, live - 1);
    EXPECT_TRUE(levels[levNum].etc[1].off) << "later props still meet the dead enemy";
    // The two traps' effects and the death burst.
    EXPECT_EQ(fx.size(), 3u);
}

// ---------------------------------------------------------------- cadences

TEST_F(Turn, TimedShotsComeOnMultiplesOfThirtyEvenWhenStunned) {
    xenm bush = makeenemy("bush", mid());
    bush.idl = false;
    bush.stunT = 500;
    addenemy(bush);
    xenm pig = makeenemy("greenpig", {mid().x + b4, mid().y});
    pig.onoff = true;
    pig.freezeT = 500;
    addenemy(pig);
    xenm bird = makeenemy("bird", {mid().x - b4, mid().y});
    bird.follow = true;
    bird.moveChangeT = 1000;
    addenemy(bird);
    heroat({mid().x, mid().y + b2});  // near enough for the bush to stay shown
    // The pass moves frames to 150, a multiple of 30, so all three fire despite the bush's stun
    // and the pig's freeze; the following frame, 151, brings nothing.
    frames = 30 * 5 - 1;
    pass();
    EXPECT_EQ(countshots("bushProj"), 1);
    EXPECT_EQ(countshots("greenpigProj"), 4);
    EXPECT_EQ(countshots("birdProj"), 1);
    projEn.clear();
    pass();
    EXPECT_TRUE(projEn.empty());
}

TEST_F(Turn, ShotTemplates) {
    addenemy(makeenemy("bush", mid()));
    en(0).idl = false;
    // The hero is three blocks right and one block down, so the aimed shot moves at full speed 4
    // along x and 4/3 along y.
    heroat({mid().x + b3, mid().y + b});
    frames = 29;
    pass();
    ASSERT_EQ(projEn.size(), 1u);
    const xweap &s = projEn[0];
    EXPECT_EQ(s.bounce, 2);
    EXPECT_EQ(s.rospd, 5);
    EXPECT_EQ(s.dmg, 1);
    EXPECT_FLOAT_EQ(s.dirX, 4);
    EXPECT_FLOAT_EQ(s.dirY, 4.0f / 3);
    EXPECT_EQ(s.rec.width, b);
    EXPECT_FLOAT_EQ(s.rec.x + s.rec.width / 2, en(0).cnt.x);
    EXPECT_EQ(s.col.a, 255);
    EXPECT_EQ(s.fd, 1);
    // The bush shot's cnt stays at zero; the pinkcart's, checked below, is set to its shooter.
    EXPECT_EQ(s.cnt.x, 0);
    EXPECT_FALSE(s.below);

    struct xatk {
        const char *kind, *shot;
        float side, spd, fd;
        bool below;
        int64_t dmg;
    } atks[] = {
        {"pinkcart", "pinkcartbull", b, b / 12, 0.7f, false, 1}, {"reddevil", "reddevilFlame", b, 0, 1, true, 0},
        {"skeleton", "bonebull", b / 2, b / 20, 1, false, 1},    {"greenplant", "greenplantbull", be5, b / 20, 1, false, 1},
        {"redantenna", "redantbull", be3, b / 24, 1, false, 1},  {"yellowdino", "yellowdinobull", b2, 0, 1, true, 1},
        {"redblob", "redblobbull", b / 2, b / 20, 1, false, 1},
    };
    for (const xatk &a : atks) {
        projEn.clear();
        levels[levNum].enm.clear();
        xenm e = makeenemy(a.kind, mid());
        // A timer of 2 makes the shooter act on this pass.
        e.atkT = 2;
        e.idlon = true;  // stays put
        addenemy(e);
        pass();
        ASSERT_EQ(projEn.size(), 1u) << a.kind;
        const xweap &p = projEn[0];
        EXPECT_EQ(p.nm, a.shot);
        EXPECT_EQ(p.rec.width, a.side) << a.kind;
        EXPECT_FLOAT_EQ(p.spd, a.spd) << a.kind;
        EXPECT_FLOAT_EQ(p.fd, a.fd) << a.kind;
        EXPECT_EQ(p.below, a.below) << a.kind;
        EXPECT_EQ(p.dmg, a.dmg) << a.kind;
        // A below shot's body is the lower half of its picture, starting at the shooter's centre
        // height, and it does not move sideways.
        if (a.below) {
            EXPECT_EQ(p.crec.y, mid().y) << "lower half";
            EXPECT_EQ(p.crec.height, a.side / 2);
            EXPECT_EQ(p.dirX, 0);
        }
        if (std::string(a.kind) == "pinkcart") {
            EXPECT_EQ(p.cnt.x, mid().x);
        }
    }
}

TEST_F(Turn, AGreenpigVolleyIsFourAlikeButForDirection) {
    xenm pig = makeenemy("greenpig", mid());
    pig.onoff = true;
    addenemy(pig);
    bool diagonal = false, axes = false;
    // Up to 20 volleys, stopping early once both patterns have been seen.
    for (int k = 0; k < 20 && !(diagonal && axes); k++) {
        projEn.clear();
        // Each pass lands on a multiple of 30, from 300 upwards.
        frames = 30 * (k + 10) - 1;
        pass();
        ASSERT_EQ(projEn.size(), 4u);
        for (const xweap &s : projEn) {
            EXPECT_EQ(s.rec.x, projEn[0].rec.x);
            EXPECT_EQ(s.bounce, 1);
        }
        // A non-zero dirY on the first shot marks the diagonal pattern, in which the second shot
        // flies at (4, -4). In the axial pattern the fourth shot flies straight up.
        if (projEn[0].dirY != 0) {
            diagonal = true;
            EXPECT_EQ(projEn[1].dirX, 4);
            EXPECT_EQ(projEn[1].dirY, -4);
        } else {
            axes = true;
            EXPECT_EQ(projEn[3].dirY, -4);
        }
    }
    EXPECT_TRUE(diagonal && axes);
}

// Frames between actions of one enemy over a long run.
std::vector<int64_t> gaps(const char *kind, int32_t atk, bool idling, int64_t n) {
    levels[levNum].enm.clear();
    projEn.clear();
    xenm e = makeenemy(kind, {cnt.x, cnt.y});
    e.atkT = atk;
    e.idl = false;
    e.idlon = idling;
    levels[levNum].enm.push_back(e);
    // The hero stays where the fixture put him.
    const std::vector<int64_t> at = collectshotframes(n);
    std::vector<int64_t> d;
    // The first entry is the frame index of the first shot; each later one is the gap since the
    // previous shot. A pinkcart started at 3 fires at index 1.
    for (size_t k = 0; k < at.size(); k++) d.push_back(k == 0 ? at[0] : at[k] - at[k - 1]);
    return d;
}

TEST_F(Turn, AttackTimerCadences) {
    std::vector<int64_t> d = gaps("pinkcart", 3, false, 2000);
    ASSERT_GT(d.size(), 10u);
    EXPECT_EQ(d[0], 1) << "first shot when its timer reaches 1";
    bool short_ = false, long_ = false;
    for (size_t k = 1; k < d.size(); k++) {
        // Only two gap lengths are allowed, and the run must show both.
        EXPECT_TRUE(d[k] == 59 || d[k] == 119) << d[k];
        short_ |= d[k] == 59;
        long_ |= d[k] == 119;
    }
    EXPECT_TRUE(short_ && long_);
    for (bool idling : {false, true}) {
        // A greenplant keeps a 14-frame gap whether it idles or not.
        d = gaps("greenplant", fps / 4, idling, 300);
        for (size_t k = 1; k < d.size(); k++) EXPECT_EQ(d[k], 14);
    }
    d = gaps("redantenna", 2, false, 300);
    // redantenna's gap is one frame short of a second.
    for (size_t k = 1; k < d.size(); k++) EXPECT_EQ(d[k], fps - 1);
}

TEST_F(Turn, AStunOnTheActingFrameSilencesASkeletonForGood) {
    xenm e = makeenemy("skeleton", mid());
    // Timer and stun both at 3 end on the same frame. The test expects no shot at all over ten
    // seconds and the timer left at 0.
    e.atkT = 3;
    e.stunT = 3;
    e.idlon = true;
    addenemy(e);
    pass(fps * 10);
    EXPECT_TRUE(projEn.empty());
    EXPECT_EQ(en(0).atkT, 0);
}

TEST_F(Turn, SwitchingActions) {
    xenm r = makeenemy("robot", mid());
    r.atkT = 2;
    addenemy(r);
    xenm j = makeenemy("jersey", {mid().x + b4, mid().y});
    j.atkT = 2;
    addenemy(j);
    xenm p = makeenemy("greenpig", {mid().x - b4, mid().y});
    p.atkT = 2;
    addenemy(p);
    // All three stand still, so only their action switches change.
    for (int64_t i = 0; i < 3; i++) en(i).idlon = true;
    pass();
    EXPECT_TRUE(en(0).onoff);
    EXPECT_EQ(en(0).atkT, 1) << "the robot's timer waits for its ring";
    EXPECT_TRUE(en(1).onoff);
    // The jersey's switch turns on and its timer is set to two seconds; the robot's timer is held
    // at 1.
    EXPECT_EQ(en(1).atkT, fps * 2);
    EXPECT_TRUE(en(2).onoff);
    // With the first pass that makes two seconds in all, after which the jersey and the greenpig
    // have switched off again.
    pass(fps * 2 - 1);
    EXPECT_FALSE(en(1).onoff);
    EXPECT_FALSE(en(2).onoff);
}

// --------------------------------------------------------------- blackdots

TEST_F(Turn, BlackdotsSplitWhileFewerThanFifty) {
    for (int64_t count : {48, 49, 50}) {
        levels[levNum].enm.clear();
        levels[levNum].enNum = 0;
        for (int64_t k = 0; k < count; k++) {
            xenm e = makeenemy("blackdot", {arenaroom().x + b + static_cast<float>(k % 20) * b,
                                            arenaroom().y + b + static_cast<float>(k / 20) * b});
            e.idlon = true;  // no wandering: only the splits matter
            // Only the first two blackdots can split, once each, on this pass.
            e.numMax = k < 2 ? 1 : 0;
            e.atkT = k < 2 ? 2 : 0;
            e.off = k == count - 1;  // finished but not yet removed: still counted
            addenemy(e);
        }
        pass();
        const bool split = count < 50;
        // Below fifty, each of the two parents adds one child, counted in both the vector and
        // enNum. At fifty, neither splits.
        EXPECT_EQ(static_cast<int64_t>(levels[levNum].enm.size()), count + (split ? 2 : 0)) << count;
        EXPECT_EQ(levels[levNum].enNum, count + (split ? 2 : 0)) << count;
        // A refused blackdot keeps its split and holds its timer at 1.
        EXPECT_EQ(en(0).numMax, split ? 0 : 1) << count;
        EXPECT_EQ(en(0).atkT, split ? fps * 2 : 1) << count;
        if (split) {
            const xenm &c = en(count);
            // A child's hit points match catalogue row 10.
            EXPECT_EQ(c.hp, enmlist[10].hp);
            EXPECT_NEAR(c.cnt.x, en(0).cnt.x, c.spd + 0.01f) << "one step from its parent";
            EXPECT_NE(c.cnt.x, en(0).cnt.x) << "it took its first turn in the same pass";
            EXPECT_EQ(c.crec.width, c.rec.width);
            EXPECT_TRUE(c.numMax == 0 || (c.numMax >= 2 && c.numMax <= 4));
            EXPECT_EQ(c.atkT, c.numMax ? fps * 2 - 1 : 0) << "its own first turn counts";
        }
        // Three more seconds, to check that a refused blackdot does not split later.
        pass(fps * 3);
        if (!split) {
            EXPECT_EQ(en(0).atkT, 0) << "a refused blackdot never splits again";
        }
    }
}

}  // namespace
