#include <algorithm>
#include <cmath>
#include <fstream>

#include "camp/camp.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "fixture.h"
#include "shell/anim.h"
#include "shell/imgs.h"

bool assetThere(const std::string &file) { return std::ifstream(file).good(); }

namespace {

struct SizeCase {
    int h;
    bool xxl, xl, lrg, med;
    float zoom;
};

// Each height on either side of a size-class bound.
const SizeCase kSizes[] = {
    {2160, true, false, false, false, 4},  {2159, false, true, false, false, 3},
    {1440, false, true, false, false, 3},  {1439, false, false, true, false, 2.5f},
    {1080, false, false, true, false, 2.5f}, {1051, false, false, true, false, 2.5f},
    {1050, false, false, true, false, 2},  {900, false, false, true, false, 2},
    {899, false, false, false, true, 1.75f}, {768, false, false, false, true, 1.75f},
    {720, false, false, false, true, 1.75f}, {719, false, false, false, true, 1},
};

}  // namespace

TEST_F(Game, SizeClassAndWorldZoomFollowTheScreenHeight) {
    for (const SizeCase &c : kSizes) {
        SCOPED_TRACE(c.h);
        start(c.h * 16 / 9, c.h);
        EXPECT_EQ(scrH, c.h);
        EXPECT_EQ(xxl, c.xxl);
        EXPECT_EQ(xl, c.xl);
        EXPECT_EQ(lrg, c.lrg);
        EXPECT_EQ(med, c.med);
        EXPECT_EQ(cam2.zoom, c.zoom);
        // scan lines and pixel noise start off only in the smallest class
        EXPECT_EQ(scanlines, !c.med);
        EXPECT_EQ(pixels, !c.med);
        // a start-up after another builds its tables afresh, not on top
        EXPECT_EQ(etc.size(), 214u);
        EXPECT_EQ(anm.size(), 206u);
        EXPECT_EQ(raylibAnim.size(), 57u);
        EXPECT_EQ(weap.size(), 19u);
        EXPECT_EQ(itmlist.size(), 131u);
        EXPECT_EQ(invisItm.size(), 32u);
        EXPECT_EQ(crateitm.size(), 5u);
        EXPECT_EQ(enmlist.size(), 25u);
        TearDown();
    }
}

TEST_F(Game, MenuCamerasAtTheListedHeights) {
    start(1920, 1080);
    EXPECT_FLOAT_EQ(camBase.zoom, 1.5f);
    EXPECT_EQ(camInven.zoom, 1);
    EXPECT_NEAR(camInven.offset.y, 533.33f, 0.01f);
    EXPECT_EQ(camStrucs.offset.y, 540);
    EXPECT_EQ(camInven.target.x, cnt.x);
    EXPECT_FLOAT_EQ(camBoss.zoom, 3);
    EXPECT_EQ(camBoss.offset.x, 960);
    EXPECT_EQ(camBoss.offset.y, 540);
    EXPECT_EQ(camBoss.target.x, cnt.x);
    TearDown();

    start(1366, 768);
    EXPECT_FLOAT_EQ(camBase.zoom, 1 + 48.0f / 720);
    EXPECT_FLOAT_EQ(camInven.zoom, 0.8f);
    EXPECT_FLOAT_EQ(camInven.offset.y, 307.2f);
    EXPECT_FLOAT_EQ(camStrucs.zoom, 0.75f);
    EXPECT_NEAR(camStrucs.offset.y, 284.44f, 0.01f);
    EXPECT_FLOAT_EQ(camMap.zoom, 0.1f);
    EXPECT_FLOAT_EQ(camEnd.zoom, 0.75f);
    TearDown();

    for (int h : {720, 900, 1440, 2160}) {
        SCOPED_TRACE(h);
        start(h * 16 / 9, h);
        EXPECT_FLOAT_EQ(camBase.zoom, h / 720.0f);
        // y = 0 of the menu spaces lands on the top edge, at most 1% above it
        const float top = GetWorldToScreen2D({0, 0}, camInven).y;
        EXPECT_LE(top, 0.5f);
        EXPECT_GE(top, -0.01f * scrHF32);
        const float top2 = GetWorldToScreen2D({0, 0}, camStrucs).y;
        EXPECT_LE(top2, 0.5f);
        EXPECT_GE(top2, -0.01f * scrHF32);
        TearDown();
    }
}

TEST_F(Game, CampCameraStaysUsableBelow720) {
    for (int h : {719, 600, 480, 100}) {
        SCOPED_TRACE(h);
        start(800, h);
        EXPECT_GT(camBase.zoom, 0.2f);
        EXPECT_LE(camBase.zoom, 1.0f);
        TearDown();
    }
    start(1024, 600);
    EXPECT_FLOAT_EQ(camBase.zoom, 1024.0f / 1280);  // narrower than 16:9: the camp's width fills the screen
    TearDown();
    start(1280, 600);
    EXPECT_FLOAT_EQ(camBase.zoom, 600.0f / 720);  // wider: its height does
}

TEST_F(Game, StateAtTheEndOfStartUp) {
    start(1365, 767);  // odd width: the mouse's start place is truncated
    EXPECT_TRUE(pause_);
    EXPECT_TRUE(intro);
    EXPECT_TRUE(musicon);
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(currentMusic, 0);
    EXPECT_NE(std::find(exitTxt.begin(), exitTxt.end(), exitmsg), exitTxt.end());
    EXPECT_EQ(exitTxt.size(), 14u);
    EXPECT_EQ(GetMousePosition().x, 746);  // 682.5 + 64, truncated
    EXPECT_EQ(GetMousePosition().y, 383);
    EXPECT_EQ(introAnim.width, anm[204].rec.width);
    EXPECT_EQ(introAnim.x, anm[204].rec.x);
    // cams ran once with no hero yet: the view sits around the world origin
    EXPECT_EQ(cam2.target.x, 0);
    EXPECT_FLOAT_EQ(screenBordRec.width, scrWF32 / cam2.zoom);
    EXPECT_FLOAT_EQ(drawRec.x, screenBordRec.x - b2);
    EXPECT_EQ(rltest::live().mouse.x, 746);
    EXPECT_FALSE(controllerINITIAL);
    EXPECT_TRUE(IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE));
    EXPECT_TRUE(IsWindowState(FLAG_VSYNC_HINT));
    EXPECT_FALSE(IsWindowState(FLAG_MSAA_4X_HINT));  // nothing on the screen it could smooth
    EXPECT_EQ(GetScreenWidth(), 1365);
    // the derived units
    EXPECT_EQ(b2, 64);
    EXPECT_EQ(b10, 320);
    EXPECT_EQ(bq, 8);
    EXPECT_EQ(bq3, 24);
    EXPECT_EQ(be3, 12);
    EXPECT_EQ(be7, 28);
    EXPECT_EQ(tx3, 30);
    EXPECT_EQ(tx10, 100);
    EXPECT_EQ(introT3, 120);

    // volume 0.5 for everything, then the title track starts
    const auto &log = rltest::audioLog();
    auto at = [&](const std::string &call) {
        return std::find_if(log.begin(), log.end(), [&](const rltest::AudioEvent &e) { return e.call == call; });
    };
    ASSERT_NE(at("SetMasterVolume"), log.end());
    EXPECT_FLOAT_EQ(at("SetMasterVolume")->value, 0.5f);
    if (assetThere("music/title.ogg")) {
        EXPECT_TRUE(rltest::musicPlaying(music[0]));
        EXPECT_FLOAT_EQ(rltest::musicVolume(music[0]), 0.5f);
        EXPECT_LT(at("SetMusicVolume"), at("PlayMusicStream"));
    }

    frame();
    EXPECT_EQ(frames, 1);
    // paused: the view keeps what start-up gave it, the level clock stands
    EXPECT_EQ(cam2.target.x, 0);
    EXPECT_EQ(levT, 0);
}

TEST_F(Game, GamepadPresentAtStartArmsTheWatch) {
    start(1920, 1080, true);
    EXPECT_TRUE(controllerINITIAL);
}

TEST_F(Game, EachFrameDrawsTheTargetFlippedThroughTheShader) {
    start(1280, 720);
    rltest::resetDrawStats();
    rltest::recordTextureDraws(true);
    frame();
    bool flipped = false;
    for (const rltest::TextureDraw &d : rltest::textureDraws()) {
        if (d.textureId == renderTarget.texture.id) {
            flipped = d.source.height == -720 && d.source.width == 1280 && d.dest.x == 0 && d.dest.y == 0;
        }
    }
    EXPECT_TRUE(flipped);
    rltest::recordTextureDraws(false);
}

TEST_F(Game, TheGamesWayOutEndsTheLoop) {
    start();
    EXPECT_TRUE(runFrame());
    requestQuit();
    EXPECT_FALSE(runFrame());
    EXPECT_TRUE(quitRequested());
}

TEST_F(Game, ClosingTheWindowFreesInShutdownOrder) {
    start();
    frame(3);
    rltest::requestClose();
    EXPECT_FALSE(runFrame());
    rltest::clearAudioLog();
    stopGame();
    started = false;
    // sounds in row order, then the tracks in row order; nothing else
    std::vector<std::string> calls;
    for (const rltest::AudioEvent &e : rltest::audioLog()) calls.push_back(e.call + " " + e.file);
    std::vector<std::string> want;
    for (int k = 0; k <= 128; k++) {
        if (assetThere(fxfile(k))) want.push_back("UnloadSound " + fxfile(k));
    }
    for (const char *t : {"music/title.ogg", "music/boss.ogg", "music/camp.ogg", "music/treasure.ogg", "music/01.ogg",
                          "music/02.ogg", "music/03.ogg"}) {
        if (assetThere(t)) want.push_back(std::string("UnloadMusicStream ") + t);
    }
    EXPECT_EQ(calls, want);
    EXPECT_FALSE(IsWindowReady());
    EXPECT_FALSE(IsAudioDeviceReady());
}

// A second game in the same process (the test programs, the soak's restart
// after a quit) begins where the first did: an ended game's keys, beaten
// bosses and the key latch of its last fight do not carry over, or the new
// game would start with every key and never be handed one again.
TEST_F(Game, ASecondStartUpForgetsTheBossesOfTheFirst) {
    start();
    bosskey1 = bosskey2 = bosskey3 = true;
    bosskillist = {3, 5, 7};
    bossKeyChanged = true;
    bossnum = 7;
    musicNumPrev = 6;
    saveT = 90;
    stopGame();
    started = false;
    start();
    EXPECT_FALSE(bosskey1 || bosskey2 || bosskey3);
    EXPECT_TRUE(bosskillist.empty());
    EXPECT_FALSE(bossKeyChanged);
    EXPECT_EQ(bossnum, 0);
    EXPECT_EQ(musicNumPrev, 0);
    EXPECT_EQ(saveT, 0);
}
