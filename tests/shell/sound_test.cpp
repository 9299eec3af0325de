/*
 * Checks effect file naming, the order of audio loads at start-up, track switching at the current
 * volume, the dungeon track choice, and that music off only stops the per-frame stream refill.
 * Calls are read from rltest's audio log; checks on generated files are skipped or guarded with
 * assetThere.
 */
#include <set>

#include "fixture.h"

namespace {
// The seven tracks in row order; a track's index here is its index in music and currentMusic.
const char *const kTracks[] = {"music/title.ogg", "music/boss.ogg", "music/camp.ogg", "music/treasure.ogg",
                               "music/01.ogg",    "music/02.ogg",   "music/03.ogg"};
}

// Numbers are zero-padded to two digits, wider ones kept whole.
TEST(Sound, EffectFileNamesHaveAtLeastTwoDigits) {
    EXPECT_EQ(fxfile(0), "fx/00.ogg");
    EXPECT_EQ(fxfile(5), "fx/05.ogg");
    EXPECT_EQ(fxfile(99), "fx/99.ogg");
    EXPECT_EQ(fxfile(100), "fx/100.ogg");
    EXPECT_EQ(fxfile(128), "fx/128.ogg");
}

TEST_F(Game, StartUpLoadsSevenTracksThenAllEffectsInRowOrder) {
    start();
    std::vector<std::string> loads;
    for (const rltest::AudioEvent &e : rltest::audioLog()) {
        if (e.call == "LoadMusicStream" || e.call == "LoadSound") loads.push_back(e.file);
    }
    std::vector<std::string> want(std::begin(kTracks), std::end(kTracks));
    // Effect rows 0 through 128 follow the tracks, 129 loads.
    for (int k = 0; k <= 128; k++) want.push_back(fxfile(k));
    EXPECT_EQ(loads, want);
    ASSERT_EQ(audfx.size(), 129u);  // rows keep their numbers even when a file is missing
    ASSERT_EQ(music.size(), 7u);
    for (const Music &m : music) EXPECT_TRUE(m.looping);
    for (int k = 0; k < 7; k++) {
        if (assetThere(kTracks[k])) {
            EXPECT_EQ(rltest::musicFile(music[static_cast<size_t>(k)]), kTracks[k]);
        }
    }
}

TEST_F(Game, SwitchingStopsTheOldTrackAndStartsTheNewAtTheCurrentVolume) {
    start();
    // Only master and the title track get 0.3; the switch must give the camp track the same volume
    // before playing it.
    volume = 3;  // as the options page leaves it: only the playing track got it
    SetMasterVolume(0.3f);
    SetMusicVolume(music[0], 0.3f);
    rltest::clearAudioLog();
    switchmusic(2);
    EXPECT_EQ(currentMusic, 2);
    // currentMusic is checked before the skip because it changes even without the files.
    if (!assetThere("music/camp.ogg") || !assetThere("music/title.ogg")) GTEST_SKIP() << "music not generated";
    std::vector<std::string> calls;
    for (const rltest::AudioEvent &e : rltest::audioLog()) calls.push_back(e.call + " " + e.file);
    EXPECT_EQ(calls, (std::vector<std::string>{"StopMusicStream music/title.ogg", "SetMusicVolume music/camp.ogg",
                                               "PlayMusicStream music/camp.ogg"}));
    EXPECT_FLOAT_EQ(rltest::musicVolume(music[2]), 0.3f);
    EXPECT_FALSE(rltest::musicPlaying(music[0]));
    EXPECT_TRUE(rltest::musicPlaying(music[2]));
}

TEST_F(Game, DungeonTrackChoice) {
    start();
    EXPECT_EQ(dungeonmusic(1), 4);
    EXPECT_EQ(dungeonmusic(2), 5);
    EXPECT_EQ(dungeonmusic(3), 6);
    std::set<int64_t> seen;
    // Level 0 draws among tracks 4 to 6; the test expects all three within 300 draws.
    for (int i = 0; i < 300; i++) seen.insert(dungeonmusic(0));
    EXPECT_EQ(seen, (std::set<int64_t>{4, 5, 6}));
}

TEST_F(Game, MusicOffStopsOnlyTheRefill) {
    start();
    if (!assetThere("music/title.ogg")) GTEST_SKIP() << "music not generated";
    intro = false;  // the start screen would hand over to the camp's track
    frame(10);
    // Each frame refills the playing track once, counted per track by rltest.
    EXPECT_EQ(rltest::musicUpdates(music[0]), 10);
    musicon = false;
    switchmusic(4);  // a switch while off still changes the track
    frame(10);
    EXPECT_EQ(currentMusic, 4);
    // With music off the switch still stops and starts tracks, but frames refill nothing.
    EXPECT_EQ(rltest::musicUpdates(music[4]), 0);
    EXPECT_TRUE(rltest::musicPlaying(music[4]));
    musicon = true;
    frame(3);
    EXPECT_EQ(rltest::musicUpdates(music[4]), 3);
    // The title track got no refills after the switch.
    EXPECT_EQ(rltest::musicUpdates(music[0]), 10);
}
