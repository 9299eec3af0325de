// The screen-space and overlay passes drawn headless: which page, overlay and
// HUD parts a frame draws, read from the texture draw log and the text count,
// and the sidebar's and minimap's pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rl_test.h"
#include "camp/camp.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/hud.h"
#include "ui/pages.h"
#include "ui/ui.h"

namespace {

class GameEnv : public ::testing::Environment {
  public:
    void SetUp() override {
        rltest::setMonitorSize(1920, 1080);
        startGame();
    }
    void TearDown() override { stopGame(); }
};

[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new GameEnv);

bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

struct Hud : ::testing::Test {
    void SetUp() override {
        seedrand(5);
        levels.clear();
        levNum = 0;
        x1scr lev;
        lev.recs.push_back({cnt.x - b10, cnt.y - b10, 2 * b10, 2 * b10});
        levels.push_back(lev);
        intro = startScreen = gameover = endgame = false;
        charscr = helpon = options = credits = false;
        pause_ = baseon = bosson = treasureroom = false;
        pixels = scanlines = false;
        saltT = fartT = psychedelicsT = bootsT = gasT = bloodT = icecreamT = pistolT = icelollyT = 0;
        watchT = slugT = intangibleT = powerT = orangeT = tvT = lollipopT = steroidsT = turtleT = sodaT = 0;
        pl.resFireT = pl.resPoisT = pl.invisT = pl.armorT = 0;
        pl.hp = pl.hpmax = 3;
        pl.mana = pl.manamax = 0;
        pl.art.clear();
        shrimpnum = 0;
        saveT = toptxT = 0;
        toptx.clear();
        msg.clear();
        sideY = 300;
        cursorV2 = {0, 0};
    }
    void TearDown() override { rltest::recordTextureDraws(false); }
    // The texture draws of one screen-space pass.
    static std::vector<rltest::TextureDraw> drawpass() {
        rltest::recordTextureDraws(true);
        rltest::textureDraws().clear();
        drawnocam();
        std::vector<rltest::TextureDraw> log = rltest::textureDraws();
        rltest::recordTextureDraws(false);
        return log;
    }
    static std::vector<rltest::TextureDraw> withsource(const std::vector<rltest::TextureDraw> &draws, Rectangle src) {
        std::vector<rltest::TextureDraw> out;
        for (const auto &d : draws)
            if (same(d.source, src)) out.push_back(d);
        return out;
    }
    static int textsofpass() {
        rltest::resetDrawStats();
        drawnocam();
        return rltest::drawStats().texts;
    }
};

// The y of each status icon drawn (the icon itself, not its shadow), in order.
std::vector<float> iconys(const std::vector<rltest::TextureDraw> &draws, int64_t k) {
    std::vector<float> ys;
    for (const auto &d : draws)
        if (same(d.source, etc[k]) && d.tint.a == 255 && !(d.tint.r == 0 && d.tint.g == 0 && d.tint.b == 0))
            ys.push_back(d.dest.y);
    return ys;
}

TEST_F(Hud, StatusRowsFollowTheTableOrderAndAnEndedTimerClosesItsGapAtOnce) {
    ASSERT_TRUE(lrg);  // 1080 lines: icons 64 px, rows 72 apart
    sodaT = 2 * fps;   // row 23
    slugT = 59;        // row 11
    watchT = 3 * fps;  // row 10
    auto draws = drawpass();
    EXPECT_EQ(iconys(draws, 56), std::vector<float>{300});
    EXPECT_EQ(iconys(draws, 58), std::vector<float>{372});
    EXPECT_EQ(iconys(draws, 62), std::vector<float>{444});
    slugT = 0;
    draws = drawpass();
    EXPECT_TRUE(iconys(draws, 58).empty());
    EXPECT_EQ(iconys(draws, 62), std::vector<float>{372});
    // Every icon has its shadow 5 px left and down, drawn first.
    const auto soda = withsource(draws, etc[62]);
    ASSERT_EQ(soda.size(), 2u);
    EXPECT_EQ(soda[0].dest.x, soda[1].dest.x - 5);
    EXPECT_EQ(soda[0].dest.y, soda[1].dest.y + 5);
}

TEST_F(Hud, StatusTextsInWholeSecondsAndTheLabelUnderTheCursor) {
    const auto rows = collectstatusrows();
    ASSERT_EQ(rows.size(), 23u);
    EXPECT_STREQ(rows[7].label, " faster attack speed > ");
    struct xcase {
        int32_t t;
        bool hovered;
        const char *want;
    };
    const xcase cases[] = {
        {59, false, "0s"},
        {60, false, "1s"},
        {59, true, "slug pee > 0s remaining"},
        {fps * 125 + 3, true, "slug pee > 125s remaining"},
    };
    for (const xcase &c : cases) {
        xstatrow row = rows[10];
        row.t = c.t;
        EXPECT_EQ(makestatustext(row, c.hovered), c.want) << c.t;
    }
}

TEST_F(Hud, HeartsShrimpCellsGapAndMana) {
    pl.hpmax = 5;
    pl.hp = 3;
    pl.manamax = 4;
    pl.mana = 1;
    shrimpnum = 2;
    const auto draws = drawpass();
    const auto hearts = withsource(draws, etc[32]);
    const auto shrimps = withsource(draws, etc[57]);
    const auto mana = withsource(draws, etc[83]);
    EXPECT_EQ(hearts.size(), 5u * 2 + 3);  // glow and container for each point, then the full ones
    EXPECT_EQ(shrimps.size(), 2u * 2);
    EXPECT_EQ(mana.size(), 4u * 2 + 1 * 2);
    const float D = 44, E = D + 4;
    const float x0 = scrWF32 / 2 - 9 * E / 2;
    ASSERT_EQ(hearts[1].dest.x, x0);
    EXPECT_EQ(hearts[1].dest.y, scrHF32 - 1.25f * D);
    EXPECT_EQ(shrimps[1].dest.x, x0 + 5 * E);
    EXPECT_EQ(mana[1].dest.x, x0 + 7 * E + 8);        // after the shrimp cells and the 8 px gap
    EXPECT_EQ(hearts[10].dest.x, x0);                 // the full hearts start over the first container
    EXPECT_EQ(mana.back().dest.x, mana[1].dest.x);    // the full mana too
    pl.mana = 0;
    EXPECT_EQ(withsource(drawpass(), etc[83]).size(), 4u * 2);  // only empty containers
}

TEST_F(Hud, WhatEachStateDraws) {
    pl.hpmax = pl.hp = 2;
    sodaT = fps;
    struct xcase {
        const char *name;
        bool pause, gameover, charscr;
        size_t hearts, soda;
    };
    const xcase cases[] = {
        {"play", false, false, false, 2 * 2 + 2, 2},
        {"paused", true, false, false, 0, 0},
        {"game over", false, true, false, 0, 0},
        {"character screen", true, false, true, 0, 0},
    };
    for (const xcase &c : cases) {
        pause_ = c.pause;
        gameover = c.gameover;
        charscr = c.charscr;
        const auto draws = drawpass();
        EXPECT_EQ(withsource(draws, etc[32]).size(), c.hearts) << c.name;
        EXPECT_EQ(withsource(draws, etc[62]).size(), c.soda) << c.name;
        EXPECT_EQ(withsource(draws, etc[7]).size(), 2u) << c.name;  // the game cursor and its shadow
    }
}

TEST_F(Hud, IntroHandsOverToTheStartScreenAndThenTheCamp) {
    // The title confirmed and its cover complete.
    intro = pause_ = true;
    gamestartT = 0;
    introT1 = introT2 = introT3 = 0;
    endIntro = true;
    introfd2 = 1;
    drawpass();
    EXPECT_FALSE(intro);
    EXPECT_TRUE(startScreen);
    // An empty slot chosen and the portal at its end.
    selSave = 1;
    introAnim.x = anm[204].X + anm[204].frames * anm[204].W;
    drawpass();
    EXPECT_FALSE(startScreen);
    EXPECT_TRUE(baseon);
    EXPECT_EQ(selSave, 0);
    baseon = false;
    pause_ = false;
}

TEST_F(Hud, SavingIconHidesTheBannerAndStandsStillWhilePaused) {
    toptx = "a chest";
    toptxT = 100;
    saveT = 0;
    frames = 1;  // the strip stands still, so its source is the one logged
    EXPECT_EQ(textsofpass(), 2);  // the banner's shadow and text
    saveT = 3;
    EXPECT_EQ(textsofpass(), 0);
    EXPECT_EQ(saveT, 2);
    const auto icon = withsource(drawpass(), anm[198].rec);
    EXPECT_EQ(icon.size(), 2u);
    EXPECT_EQ(saveT, 1);
    pause_ = true;
    drawpass();
    EXPECT_EQ(saveT, 1);
    pause_ = false;
    drawpass();
    EXPECT_EQ(saveT, 0);
    EXPECT_EQ(textsofpass(), 2);  // the banner is back for the time it has left
    // With the options open the panel's own texts only.
    options = true;
    const int panel = textsofpass();
    toptxT = 0;
    EXPECT_EQ(textsofpass(), panel);
    options = false;
}

TEST_F(Hud, SavingStripStepsEveryFifthFrameAndWraps) {
    xanim &strip = anm[198];
    strip.rec.x = strip.X + strip.W * strip.frames;
    saveT = 100;
    frames = 7;
    drawpass();
    EXPECT_EQ(strip.rec.x, strip.X + strip.W * strip.frames);
    frames = 10;
    drawpass();
    EXPECT_EQ(strip.rec.x, strip.X);
}

TEST_F(Hud, SidebarShowsTheNewestTenMessagesNeverEntryZero) {
    EXPECT_TRUE(collectsidebarmsgs().empty());
    msg.push_back({"", WHITE});
    EXPECT_TRUE(collectsidebarmsgs().empty());
    drawsidebar();
    EXPECT_EQ(sideY, 120 + 10 + 2 * 20 + 80);  // no lines: the column starts right under the clock
    for (int i = 1; i <= 12; i++) msg.push_back({"line " + std::to_string(i), WHITE});
    const std::vector<int64_t> want{12, 11, 10, 9, 8, 7, 6, 5, 4, 3};
    EXPECT_EQ(collectsidebarmsgs(), want);
    drawsidebar();
    EXPECT_EQ(sideY, 120 + 10 * 20 + 10 + 2 * 20 + 80);
    // On the boss level the list starts empty: its first message stays hidden.
    msg.clear();
    msg.push_back({"first", WHITE});
    msg.push_back({"second", WHITE});
    EXPECT_EQ(collectsidebarmsgs(), std::vector<int64_t>{1});
    bosson = true;
    drawsidebar();
    EXPECT_EQ(sideY, 150 + 20 + 10 + 2 * 20 + 80);
}

TEST_F(Hud, ALongStayKeepsTheHiddenFirstLineAndTheNewestTail) {
    // In a regular level the hidden entry is the level's blank line, on the
    // boss level the first line said: it stays hidden however many follow.
    for (const std::string first : {"", "first"}) {
        SCOPED_TRACE(first);
        msg.clear();
        admsg(first, WHITE);
        for (int i = 1; i <= 1000; i++) admsg("line " + std::to_string(i), GREEN);
        ASSERT_EQ(msg.size(), msgMax);
        EXPECT_EQ(msg[0].txt, first);
        for (size_t i = 1; i < msg.size(); i++) EXPECT_EQ(msg[i].txt, "line " + std::to_string(1001 - msgMax + i));
        // The sidebar draws the ten newest, newest on top.
        rltest::recordTextsAndShapes(true);
        rltest::textDraws().clear();
        drawsidebar();
        std::vector<std::string> drawn;
        for (const rltest::TextDraw &t : rltest::textDraws())
            if (t.color.r == GREEN.r && t.color.g == GREEN.g && t.color.b == GREEN.b) drawn.push_back(t.text);
        rltest::recordTextsAndShapes(false);
        std::vector<std::string> want;
        for (int i = 1000; i > 990; i--) want.push_back("line " + std::to_string(i));
        EXPECT_EQ(drawn, want);
    }
}

TEST_F(Hud, SidebarLines) {
    struct xclock {
        int64_t mins, secs;
        const char *want;
    };
    for (const xclock &c : {xclock{0, 0, "00:00"}, xclock{5, 7, "05:07"}, xclock{100, 5, "100:05"}, xclock{12, 59, "12:59"}})
        EXPECT_EQ(makeclock(c.mins, c.secs), c.want);
    levMins = 5;
    levSecs = 7;
    levNumDis = 3;
    EXPECT_EQ(makeclockline(), "level 3 >> 05:07");
    bosson = true;
    EXPECT_EQ(makeclockline(), "05:07");
    bosson = false;
    treasureroom = true;
    EXPECT_EQ(makeclockline(), "05:07");
    EXPECT_EQ(makeenemiesline(0), "cleared > +100xp @ end level");
    EXPECT_EQ(makeenemiesline(1), "1 enemy remains");
    EXPECT_EQ(makeenemiesline(2), "2 enemies remain");
    EXPECT_EQ(makexpline(0), "zero xp");
    EXPECT_EQ(makexpline(250), "250 xp");
}

TEST_F(Hud, MinimapRoomColours) {
    x1scr &lev = levels[levNum];
    lev.inf.resize(6);
    lev.inf[4].vis = true;
    lev.inf[0].vis = true;
    plroom = 0;
    exitRoomNum = 1;
    chestRoomNum = 2;
    struct xcase {
        bool map, chest;
        int64_t room;
        Color want;
    };
    const xcase cases[] = {
        {true, true, 0, YELLOW},    // the hero's room first, even visited
        {true, true, 1, MAGENTA},   // the exit with the map pin
        {false, true, 1, RED},      // without it, as any unvisited room
        {true, true, 2, BLUE},      // the chest with the chest pin
        {true, false, 2, RED},
        {false, false, 4, GREEN},   // visited
        {false, false, 5, RED},
        {false, false, 9, RED},     // past the room records
    };
    for (const xcase &c : cases) {
        mappin = c.map;
        chestpin = c.chest;
        const Color got = findroomcolour(c.room);
        EXPECT_TRUE(got.r == c.want.r && got.g == c.want.g && got.b == c.want.b) << c.room;
    }
    plroom = 1;
    mappin = true;
    EXPECT_EQ(findroomcolour(1).r, YELLOW.r);  // the hero in the exit room
    mappin = chestpin = false;
}

}  // namespace

namespace {

TEST_F(Hud, AHugeMaximumDrawsOnlyTheCellsOnScreen) {
    pl.hpmax = pl.hp = 1000000;
    pl.manamax = pl.mana = 3;
    const auto hearts = withsource(drawpass(), etc[32]);
    // so long a row has its cells at their smallest
    const float E = 48 * findheartrowscale();
    EXPECT_EQ(E, 24);
    const size_t onscreen = static_cast<size_t>(scrWF32 / E) + 3;
    EXPECT_GT(hearts.size(), 0u);
    EXPECT_LE(hearts.size(), 3 * onscreen);
    for (const auto &d : hearts) {
        EXPECT_GE(d.dest.x, -2 * E);
        EXPECT_LE(d.dest.x, scrWF32 + E);  // at most one cell past the edge
    }
}

}  // namespace
