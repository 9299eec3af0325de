// The blasts: damage, stun and burn by blast and enemy kind, the boss's hit
// mark, the balloon's burn decision on the hero and how each blast ends.
#include "support.h"

#include "content/enemies.h"
#include "content/hero.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Shorthand for an enemy of the first level, which is the level the yard builds.
xenm &en(size_t k) { return levels[0].enm[k]; }

// Gives the animation row for each blast name; every name not listed here gets the last row.
int64_t rowof(const std::string &nm) {
    if (nm == "bombExplode") return 106;
    if (nm == "beetrootExplode") return 95;
    if (nm == "chickenExplode") return 104;
    return 57;
}

// Each blast is an eight-block square centred on c whose collision rectangle is the whole square.
// The balloon blast's timer is cut to a quarter second.
xfx blast(const std::string &nm, Vector2 c) {
    xfx f = FxTest::makefx(nm, sq(c, b8), rowof(nm));
    f.crec = f.rec;
    if (nm == "balloonexplode") f.T = fps / 4;
    return f;
}

}  // namespace

// Each row sets the enemy's hp, damage immunity and hit timer before one blast. It then checks hp,
// the off flag, stun, burn and the immunity message.
TEST_F(FxTest, BlastsHurtStunAndBurnByBlastAndKind) {
    struct Row {
        const char *blast;
        const char *kind;
        int64_t hp;    // before
        bool nodmg;
        int32_t hpT;   // before
        int64_t loss;  // hit points lost
        int32_t stunT, burnT;
        bool immune;   // says "immune to burn"
    };
    const int32_t two = fps * 2, three = fps * 3;
    // An enemy that is immune to damage or already has a running hit timer loses nothing, yet it
    // can still be stunned or set burning. A gascan never hurts but burns even an enemy immune to
    // damage. A bomb that kills leaves no stun or burn, while a chicken blast that kills still
    // leaves both.
    const Row rows[] = {
        {"bombExplode", "redblob", 10, false, 0, 3, 0, three, false},
        {"bombExplode", "crocodile", 10, false, 0, 3, two, three, false},
        {"bombExplode", "crocodile", 3, false, 0, 3, 0, 0, false},  // killed: neither
        {"bombExplode", "ghost", 10, false, 0, 3, 0, 0, true},
        {"bombExplode", "redblob", 10, true, 0, 0, 0, 0, false},
        {"bombExplode", "redblob", 10, false, 5, 0, 0, 0, false},
        {"gascanExplode", "redblob", 10, false, 0, 0, 0, three, false},
        {"gascanExplode", "redblob", 10, true, 0, 0, 0, three, false},
        {"gascanExplode", "ghost", 10, false, 0, 0, 0, 0, true},
        {"beetrootExplode", "redblob", 10, false, 0, 3, two, 0, false},
        {"beetrootExplode", "crocodile", 3, false, 0, 3, two, 0, false},
        {"beetrootExplode", "redblob", 10, false, 5, 0, two, 0, false},
        {"chickenExplode", "crocodile", 1, false, 0, 1, two, three, false},  // killed, still stunned and set burning
        {"chickenExplode", "redblob", 10, false, 5, 0, 0, three, false},
        {"chickenExplode", "reddevil", 10, false, 0, 1, 0, 0, true},
        {"landmineExplod", "redblob", 10, false, 0, 0, 0, 0, false},
        {"balloonexplode", "redblob", 10, false, 0, 0, 0, 0, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.blast) + " on " + r.kind);
        yard(24, 16);
        const Vector2 c{cnt.x + b8, cnt.y};
        const size_t e = addenemy(c, r.hp, r.kind);
        en(e).nodmg = r.nodmg;
        en(e).hpT = r.hpT;
        msgT = 0;
        newmsgs();
        addfx(blast(r.blast, c));
        upper();
        EXPECT_EQ(en(e).hp, r.hp - r.loss);
        // The enemy is off exactly when its hp ends below one: a crocodile at 3 that loses 3 ends
        // at 0 and is off.
        EXPECT_EQ(en(e).off, r.hp - r.loss < 1);
        EXPECT_EQ(en(e).stunT, r.stunT);
        EXPECT_EQ(en(e).burnT, r.burnT);
        const std::vector<std::string> said = newmsgs();
        // Only the first message is checked for the immunity line.
        EXPECT_EQ(!said.empty() && said[0] == "immune to burn", r.immune);
    }
}

// An enemy already burning keeps its remaining 17 ticks instead of being reset to three seconds.
// With a boss on, the hit mark gets its own timer and heights.
TEST_F(FxTest, ABurningEnemyKeepsItsBurnAndABossShowsItsOwnHitMark) {
    const size_t e = addenemy(cnt, 10);
    en(e).burnT = 17;
    bosson = true;
    addfx(blast("bombExplode", cnt));
    upper();
    EXPECT_EQ(en(e).burnT, 17);
    EXPECT_EQ(en(e).hpT, fps);
    EXPECT_EQ(en(e).hpY, b);
    EXPECT_EQ(en(e).hpY2, b / 2);
}

// With a boss on, a bomb takes the copy's 2 hp below one, but the copy is not switched off. It
// gives no xp and leaves no "enm" effect.
TEST_F(FxTest, ABlastThatTakesTheBossCopysLastPointsLeavesItsDeathToTheBoss) {
    bosson = true;
    const size_t e = addenemy(cnt, 2);
    const int64_t xp = pl.xp;
    addfx(blast("bombExplode", cnt));
    upper();
    EXPECT_LT(en(e).hp, 1);
    EXPECT_FALSE(en(e).off);
    EXPECT_EQ(pl.xp, xp);
    EXPECT_EQ(countfx("enm"), 0);
}

// The balloon blast always costs the hero one hp and starts a one-second hit timer. A hero already
// burning keeps the old burn. A single damp, ice lolly or resist-fire timer stops the burn and
// names itself. Two or more of them stop it without a word.
TEST_F(FxTest, TheBalloonBlastDecidesTheHerosBurn) {
    struct Row {
        int32_t burnT, damp, lolly, resist;
        int64_t gloves;
        const char *said;  // "" for nothing
        bool burns;
    };
    const Row rows[] = {
        {0, 0, 0, 0, 0, "burning...", true},
        {9, 0, 0, 0, 0, "", false},  // burning already: the hit only
        {0, 5, 0, 0, 0, "damp saves burn", false},
        {0, 0, 5, 0, 0, "ice lolly saves burn", false},
        {0, 0, 0, 5, 0, "resist fire saves burn", false},
        {0, 5, 5, 0, 0, "", false},
        {0, 5, 5, 5, 3, "", false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.said);
        yard(24, 16);
        sturdy();
        pl.hpT = 0;
        pl.burnT = r.burnT;
        pl.dampT = r.damp;
        pl.resFireT = r.resist;
        icelollyT = r.lolly;
        ovenglovenum = r.gloves;
        const int64_t hp = pl.hp;
        newmsgs();
        addfx(blast("balloonexplode", pl.cnt));
        upper();
        EXPECT_EQ(pl.hp, hp - 1);
        EXPECT_EQ(pl.hpT, fps);
        std::vector<std::string> want;
        if (*r.said) want.push_back(r.said);
        std::vector<std::string> said = newmsgs();
        // The damage line comes with every hit, so it is dropped and only the burn messages are
        // compared.
        std::erase(said, "-1 dmg");
        EXPECT_EQ(said, want);
        // A hero who is not spared burns for three seconds; any other hero keeps the burn timer it
        // started with.
        EXPECT_EQ(pl.burnT, r.burns ? fps * 3 : r.burnT);
    }
}

// The same seed is set twice, so the roll taken first is the one the blast draws. The hero burns
// only when the gloves number less than that roll: with 5 gloves only a 6 burns, and with 1 glove
// any roll above 1 burns.
TEST_F(FxTest, OvenGlovesSaveTheHeroOnRollsUpToTheirNumber) {
    for (int64_t gloves : {1, 5}) {
        for (uint64_t seed = 1; seed <= 12; seed++) {
            yard(24, 16);
            sturdy();
            pl.hpT = pl.burnT = 0;
            ovenglovenum = gloves;
            seedrand(seed);
            const int64_t roll = roll6();
            seedrand(seed);
            msg.clear();  // the list keeps only its newest lines: each case starts it afresh
            newmsgs();
            addfx(blast("balloonexplode", pl.cnt));
            upper();
            const bool burns = gloves < roll;
            EXPECT_EQ(pl.burnT, burns ? fps * 3 : 0) << gloves << " gloves, roll " << roll;
            std::vector<std::string> said = newmsgs();
            std::erase(said, "-1 dmg");
            EXPECT_EQ(said, std::vector<std::string>{burns ? "burning..." : "oven glove saves burn"});
        }
    }
}

TEST_F(FxTest, TheBalloonBlastLivesSixteenRunsAndLoopsItsStrip) {
    sturdy();
    alignframes();
    addfx(blast("balloonexplode", {cnt.x + b10, cnt.y}));
    int runs = 0;
    // The cap of 100 passes ends the loop if the blast never leaves the effect list.
    while (!fx.empty() && runs < 100) {
        upper();
        runs++;
    }
    EXPECT_EQ(runs, 16);
}

// Three beetroot blasts, each with its picture one frame further along the strip, all stay while
// the beetroot timer runs. All of them are gone on the first pass after the timer reaches zero.
TEST_F(FxTest, BeetrootBlastsAllEndWhenTheTimerDoes) {
    beetrootT = 3;
    alignframes();
    for (int k = 0; k < 3; k++) {
        xfx f = blast("beetrootExplode", {cnt.x + static_cast<float>(k) * b3, cnt.y});
        f.img.x += static_cast<float>(k) * anm[95].W;
        addfx(f);
    }
    upper(2);
    EXPECT_EQ(fx.size(), 3u);
    beetrootT = 0;
    upper();
    EXPECT_TRUE(fx.empty());
}
