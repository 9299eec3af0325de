// The boss fight in the real loop: every boss's phases with its hittable copy
// in step, the death carried out once with its rewards, the keys, the second
// pass of the enemy shots, and a hero who dies mid-fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "fight.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

int countplays(const std::vector<rltest::AudioEvent> &log, const std::string &file) {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const rltest::AudioEvent &e) {
        return e.call == "PlaySound" && e.file == file;
    }));
}

int countstairs() {
    const std::vector<xtile> &etc = levels[levNum].etc;
    return static_cast<int>(std::count_if(etc.begin(), etc.end(), [](const xtile &t) { return t.nm == "stairs"; }));
}

bool keyunlocked(int k) {
    const std::string nm = "boss key " + std::to_string(k);
    for (size_t i = 0; i < base.nm.size(); i++)
        if (base.nm[i] == nm) return base.unlock[i];
    ADD_FAILURE() << "no camp structure " << nm;
    return false;
}

// Direct damage to the copy through the hits code until it has none left;
// the death is the boss update's, in the next frame.
void damageuntildead() {
    for (int k = 0; k < 200 && levels[levNum].enm[0].hp > 0; k++) {
        hitEnm(0, 3);
        ASSERT_FALSE(levels[levNum].enm[0].off) << "the hit code finished the boss";
        ASSERT_TRUE(fightframe());
    }
}

void standat(Vector2 c) {
    pl.cnt = c;
    upplayerrec();
    cams();
}

// A place three blocks from `at`, on the side away from the stairs, so the
// hero keeps the boss in view without taking the stairs.
Vector2 besidestairs(Vector2 at, Vector2 stairs) {
    const float dx = at.x - stairs.x, dy = at.y - stairs.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < 1) return {at.x + b3, at.y};
    return {at.x + dx / d * b3, at.y + dy / d * b3};
}

struct xphases {
    int64_t num;
    std::set<int64_t> states;
};

}  // namespace

TEST_F(Fight, EveryBossShowsEachPhaseWithItsCopyInStepAndClearOfTheWalls) {
    const xphases cases[] = {{1, {0, 1, 2, 3}}, {2, {0, 1, 2}}, {3, {0, 1, 2, 3}}, {4, {0, 1, 2}}};
    for (const xphases &c : cases) {
        SCOPED_TRACE("boss " + std::to_string(c.num));
        makefight(c.num, 40 + static_cast<uint64_t>(c.num));
        std::set<int64_t> seen;
        bool moved = false;
        const Vector2 start = boss.cnt;
        for (int f = 0; f < fps * 20; f++) {
            // The spzman's flinch comes from a friendly hit.
            if (c.num == 4 && f == fps * 10) hitcopy(1);
            ASSERT_TRUE(fightframe());
            seen.insert(boss.state);
            ASSERT_TRUE(checkRecWalls(boss.crec)) << "frame " << f;
            ASSERT_TRUE(copyinstep()) << "frame " << f;
            moved = moved || boss.cnt.x != start.x || boss.cnt.y != start.y;
        }
        EXPECT_EQ(seen, c.states);
        EXPECT_TRUE(moved);
        EXPECT_GT(levels[levNum].enm[0].hp, 0);
    }
}

TEST_F(Fight, TheDeathRunsOnceAndItsStairsLeadToTheCampWithTheTrackBefore) {
    for (int64_t num = 1; num <= 4; num++) {
        SCOPED_TRACE("boss " + std::to_string(num));
        switchmusic(5);
        makefight(num, 7 + static_cast<uint64_t>(num));
        ASSERT_EQ(currentMusic, 1);
        for (int f = 0; f < fps * 2; f++) ASSERT_TRUE(fightframe());
        const int64_t xp = pl.xp;
        const Rectangle hall = levels[levNum].recs[0];
        rltest::clearAudioLog();
        damageuntildead();
        ASSERT_LE(levels[levNum].enm[0].hp, 0);
        ASSERT_TRUE(levels[levNum].enm[0].off);
        const size_t deathfx = std::count_if(fx.begin(), fx.end(), [](const xfx &e) { return e.nm.find("dthfx") != std::string::npos; });
        EXPECT_EQ(deathfx, 1u);
        pl.hp = 1;
        pl.mana = 0;
        // Later frames change nothing the death did. Shots still in flight
        // must not kill the one-heart hero: his death would start a new run.
        for (int f = 0; f < fps; f++) {
            pl.hpT = fps;
            ASSERT_TRUE(runFrame());
        }
        const std::string victory = rltest::soundFile(audfx[122]);
        EXPECT_EQ(countplays(rltest::audioLog(), victory), 1);
        EXPECT_EQ(pl.xp, xp + 500);
        EXPECT_EQ(currentMusic, 3);
        EXPECT_TRUE(rltest::musicPlaying(music[3]));
        EXPECT_FALSE(rltest::musicPlaying(music[1]));
        ASSERT_EQ(countstairs(), 1);
        for (const xtile &t : levels[levNum].etc) {
            if (t.nm == "stairs") {
                EXPECT_TRUE(samerec(t.rec, makebosssquare(makecnt(hall), b)));
            }
        }
        ASSERT_EQ(levels[levNum].chst.size(), 1u);
        EXPECT_EQ(levels[levNum].chst[0].slots, 5);
        EXPECT_EQ(bosskillist, std::vector<int64_t>{num});
        EXPECT_TRUE(bosskey1);
        EXPECT_FALSE(bosskey2);
        EXPECT_TRUE(keyunlocked(1));
        EXPECT_TRUE(bosson);

        // The copy stays listed while an effect runs and leaves, in view,
        // once none does; the boss update then has nothing to do.
        standat(besidestairs(boss.cnt, makecnt(hall)));
        for (int f = 0; f < fps * 70 && !levels[levNum].enm.empty(); f++) ASSERT_TRUE(fightframe());
        EXPECT_TRUE(levels[levNum].enm.empty());
        ASSERT_TRUE(runFrame());

        // The stairs: two seconds on them, then the camp and the track that
        // played before the boss level.
        for (const xtile &t : levels[levNum].etc)
            if (t.nm == "stairs") standat(makecnt(t.rec));
        for (int f = 0; f < fps * 3 && !baseon; f++) ASSERT_TRUE(fightframe());
        EXPECT_TRUE(baseon);
        EXPECT_FALSE(bosson);
        EXPECT_EQ(currentMusic, 5);
        EXPECT_TRUE(rltest::musicPlaying(music[5]));
        EXPECT_EQ(pl.hp, pl.hpmax);
    }
}

TEST_F(Fight, OpeningTheOptionsAfterTheDeathSwitchesToTheChosenDungeonTrack) {
    // The death marks the dungeon track of the track choice as the options'
    // last choice, which never equals the choice (0 to 3) itself: the next
    // opening of the options, over the victory track in the boss level or in
    // the camp the stairs lead to, puts that dungeon track on with sound 44.
    struct xcase {
        int64_t choice;
        bool camp;
        std::set<int64_t> tracks;
    };
    const xcase cases[] = {
        {1, false, {4}}, {2, false, {5}}, {3, false, {6}}, {0, false, {4, 5, 6}}, {1, true, {4}},
    };
    for (const xcase &c : cases) {
        SCOPED_TRACE(std::to_string(c.choice) + (c.camp ? " in the camp" : " in the boss level"));
        dispMusic = prevMusic = c.choice;
        switchmusic(5);
        makefight(2, 31);
        damageuntildead();
        ASSERT_TRUE(fightframe());
        ASSERT_EQ(currentMusic, 3);
        EXPECT_EQ(c.tracks.count(prevMusic), 1u) << prevMusic;
        if (c.camp) {
            standat(besidestairs(boss.cnt, makecnt(levels[levNum].recs[0])));
            for (int f = 0; f < fps * 70 && !levels[levNum].enm.empty(); f++) ASSERT_TRUE(fightframe());
            for (const xtile &t : levels[levNum].etc)
                if (t.nm == "stairs") standat(makecnt(t.rec));
            for (int f = 0; f < fps * 3 && !baseon; f++) ASSERT_TRUE(fightframe());
            ASSERT_TRUE(baseon);
            ASSERT_EQ(currentMusic, 5);
        }
        const int64_t before = currentMusic;
        rltest::clearAudioLog();
        for (int down : {1, 0}) {
            rltest::live().keys[KEY_ESCAPE] = down == 1;
            ASSERT_TRUE(fightframe());
        }
        ASSERT_TRUE(options);
        for (int f = 0; f < 30; f++) ASSERT_TRUE(fightframe());
        EXPECT_EQ(c.tracks.count(currentMusic), 1u) << currentMusic;
        EXPECT_TRUE(rltest::musicPlaying(music[static_cast<size_t>(currentMusic)]));
        EXPECT_FALSE(rltest::musicPlaying(music[static_cast<size_t>(before)]));
        EXPECT_EQ(countplays(rltest::audioLog(), rltest::soundFile(audfx[44])), 1);
        EXPECT_EQ(prevMusic, dispMusic) << "once switched, the panel rests";
        options = false;
        baseon = false;
        pause_ = false;
    }
    dispMusic = prevMusic = 3;
}

TEST_F(Fight, AKeyWonInAnEarlierRunMakesTheNextBossGrantTheSecond) {
    bosskey1 = true;
    makefight(2, 5);
    bosskey1 = true;
    for (size_t i = 0; i < base.nm.size(); i++)
        if (base.nm[i] == "boss key 1") base.unlock[i] = true;
    levels[levNum].enm[0].hp = 0;
    ASSERT_TRUE(fightframe());
    EXPECT_TRUE(bosskey1 && bosskey2);
    EXPECT_FALSE(bosskey3);
    EXPECT_TRUE(keyunlocked(2));
    EXPECT_FALSE(keyunlocked(3));
    EXPECT_TRUE(bosson);
    EXPECT_FALSE(pause_ || endgame);
    // The key is dealt with once: frames later grant nothing more.
    for (int f = 0; f < 30; f++) ASSERT_TRUE(fightframe());
    EXPECT_FALSE(bosskey3);
}

TEST_F(Fight, TheThirdKeyEndsTheGameInTheDeathFrameAfterTheChestAndStairs) {
    makefight(3, 6);
    bosskey1 = bosskey2 = true;
    for (int f = 0; f < 30; f++) ASSERT_TRUE(fightframe());
    levels[levNum].enm[0].hp = 0;
    ASSERT_TRUE(fightframe());
    EXPECT_TRUE(bosskey3);
    EXPECT_TRUE(keyunlocked(3));
    EXPECT_TRUE(pause_);
    EXPECT_TRUE(endgame);
    EXPECT_FALSE(bosson);
    EXPECT_EQ(levels[levNum].chst.size(), 1u);
    EXPECT_EQ(countstairs(), 1);
    EXPECT_EQ(bosskillist, std::vector<int64_t>{3});
}

TEST_F(Fight, AllThreeKeysHeldGrantsNothingAndTheGameGoesOn) {
    makefight(4, 6);
    bosskey1 = bosskey2 = bosskey3 = true;
    levels[levNum].enm[0].hp = 0;
    ASSERT_TRUE(fightframe());
    EXPECT_TRUE(levels[levNum].enm[0].off);
    EXPECT_TRUE(bosson);
    EXPECT_FALSE(pause_ || endgame);
    EXPECT_TRUE(bossKeyChanged);
}

TEST_F(Fight, EnemyShotsTakeTwoStepsAFrameWhileTheBossLivesAndOneAfter) {
    makefight(4, 3);
    // A still boss and a slow probe shot far from the hero and the walls.
    boss.moveChangeT = fps * 100;
    const Rectangle hall = levels[levNum].recs[0];
    auto probe = [&] {
        xweap s;
        s.nm = "probe";
        s.dirX = 0.25f;
        s.rec = s.crec = {hall.x + hall.width - b4, hall.y + hall.height - b4, 4, 4};
        projEn.clear();
        projEn.push_back(s);
    };
    auto stepof = [] {
        const float x = projEn[0].rec.x;
        EXPECT_TRUE(runFrame());
        return (projEn[0].rec.x - x) / (projEn[0].dirX + delta);
    };
    probe();
    EXPECT_NEAR(stepof(), 2, 0.01);
    EXPECT_NEAR(stepof(), 2, 0.01);
    // The death frame runs no second pass.
    levels[levNum].enm[0].hp = 0;
    probe();
    EXPECT_NEAR(stepof(), 1, 0.01);
    EXPECT_TRUE(levels[levNum].enm[0].off);
    EXPECT_NEAR(stepof(), 1, 0.01);
}

TEST_F(Fight, AHeroWhoDiesLeavesTheBossRunningUntilTheGameOverPagePauses) {
    makefight(3, 12);
    pl.hp = 1;
    pl.hpT = 0;
    hitPL(1);
    ASSERT_TRUE(pl.gameover);
    // The spinna goes on while the game-over page darkens the screen.
    const xenm before = boss;
    for (int f = 0; f < 20; f++) ASSERT_TRUE(runFrame());
    ASSERT_FALSE(pause_);
    EXPECT_TRUE(boss.moveChangeT != before.moveChangeT || boss.img.x != before.img.x || boss.cnt.x != before.cnt.x ||
                boss.cnt.y != before.cnt.y || boss.state != before.state);
    // Shots still in flight can kill it: the whole death runs, refilling the
    // dead hero without reviving him.
    levels[levNum].enm[0].hp = 0;
    ASSERT_TRUE(runFrame());
    EXPECT_TRUE(levels[levNum].enm[0].off);
    EXPECT_EQ(pl.hp, pl.hpmax);
    EXPECT_EQ(pl.mana, pl.manamax);
    EXPECT_TRUE(pl.gameover);
    EXPECT_EQ(levels[levNum].chst.size(), 1u);
    // Then the page has covered the screen and pauses the game.
    for (int f = 0; f < fps * 2 && !pause_; f++) ASSERT_TRUE(runFrame());
    EXPECT_TRUE(pause_);
}

TEST_F(Fight, APausedGameHoldsTheBossStill) {
    makefight(3, 12);
    for (int f = 0; f < fps; f++) ASSERT_TRUE(fightframe());
    pause_ = true;
    const xenm before = boss;
    const size_t shots = projEn.size();
    for (int f = 0; f < fps * 3; f++) ASSERT_TRUE(fightframe());
    EXPECT_EQ(boss.moveChangeT, before.moveChangeT);
    EXPECT_EQ(boss.state, before.state);
    EXPECT_TRUE(samerec(boss.rec, before.rec));
    EXPECT_EQ(projEn.size(), shots);
}
