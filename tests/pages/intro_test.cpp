// The intro's cards and title, and the start screen's slot choosing, driven
// through the real loop.
#include "support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "combat/remove.h"
#include "shell/anim.h"

namespace {

constexpr const char *kTwoStacks = "43,5,38,2,";  // scrap 5, gold ore 2

struct Intro : Pages {
    void SetUp() override { startwith("777777777", kTwoStacks, "", 1920, 1080); }
    // On the start screen with the cursor parked off every box.
    void tostart() {
        intro = false;
        startScreen = true;
        introfd = 0;
        moveto({5, 5});
    }
    static Vector2 boxcentre(int64_t k) {
        // lrg: "select save" 100 at y 150, boxes 448 x 96, b apart.
        const float top = 100 + 150 + b + static_cast<float>(k - 1) * (96 + b);
        return {cnt.x, top + 48};
    }
};

}  // namespace

TEST_F(Intro, CardsSkipBySpaceOrClickButNotEnterAndEnterConfirmsTheTitle) {
    struct xcase {
        const char *name;
        int key;  // 0: a left click
        bool skips;
    };
    for (xcase c : {xcase{"space", KEY_SPACE, true}, xcase{"click", 0, true}, xcase{"enter", KEY_ENTER, false}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        frame(60);
        EXPECT_EQ(introT1, 2 * fps) << "the blank second shows no card";
        frame(10);
        if (c.key) tapKey(c.key);
        else click({cnt.x, cnt.y});
        EXPECT_EQ(introT1 == 0 && introT2 == 0 && introT3 == 0, c.skips);
        EXPECT_FALSE(endIntro) << "a card's press does not confirm the title";
    }
    // Enter on the title confirms it; the cover then fades in over 50 frames.
    introT1 = introT2 = introT3 = 0;
    frame();
    tapKey(KEY_ENTER);
    EXPECT_TRUE(endIntro);
    int covered = 1;  // the confirming frame laid the first step
    while (intro && covered < 200) {
        frame();
        covered++;
    }
    EXPECT_EQ(covered, 50);
    EXPECT_TRUE(startScreen);
    EXPECT_FLOAT_EQ(introfd, 1);
    frame(50);
    EXPECT_FLOAT_EQ(introfd, 0) << "the start screen has faded in";
}

TEST_F(Intro, CardsRunTheirCourseToTheTitle) {
    frame(60 + 120);
    EXPECT_EQ(introT1, 0);
    EXPECT_NEAR(makerLogoF, 0.6f, 0.01f) << "card 1 fades to 0.6";
    EXPECT_EQ(toolLogoRec.x, -toolLogoRec.width) << "card 2 waits off the left edge";
    int guard = 0;
    while (introT2 > 0 && guard++ < 1000) frame();
    EXPECT_GE(toolLogoRec.x, cnt.x - toolLogoRec.width / 2);
    EXPECT_GE(makerLogoRec.x, scrWF32) << "card 1 slid out";
    while (introT3 > 0 && guard++ < 2000) frame();
    EXPECT_EQ(raylibFrameNum, 56);
    EXPECT_TRUE(intro);
    EXPECT_FALSE(endIntro);
}

TEST_F(Intro, ArmCancelAndClearASlot) {
    tostart();
    ASSERT_TRUE(save2);
    rltest::clearAudioLog();
    click(boxcentre(2), MOUSE_BUTTON_RIGHT);
    EXPECT_TRUE(delsave);
    EXPECT_EQ(delsaveNum, 2);
    EXPECT_EQ(countsound(42), 1);
    click(boxcentre(3));  // cancels, chooses nothing
    EXPECT_FALSE(delsave);
    EXPECT_EQ(selSave, 0);
    EXPECT_EQ(countsound(43), 1);
    click(boxcentre(2), MOUSE_BUTTON_RIGHT);
    click(boxcentre(2), MOUSE_BUTTON_RIGHT);  // disarms without a sound
    EXPECT_FALSE(delsave);
    EXPECT_EQ(countsound(42), 2);
    EXPECT_EQ(countsound(43), 1);
    click(boxcentre(1), MOUSE_BUTTON_RIGHT);  // an empty slot cannot be armed
    EXPECT_FALSE(delsave);
    click(boxcentre(2), MOUSE_BUTTON_RIGHT);
    click(boxcentre(2));
    EXPECT_FALSE(save2);
    EXPECT_EQ(readfile(makeslotpath(2)), "777777777");
    EXPECT_EQ(countsound(43), 2);
    EXPECT_EQ(selSave, 0);
}

// The folder's sync fails after the cleared slot's file took its name: the
// slot is cleared all the same. The box says "empty", and playing the slot
// starts with a locked, empty store room, so the old stacks never come back
// to be saved over the cleared file.
TEST_F(Intro, AClearedSlotStaysClearedWhenTheFolderSyncFails) {
    tostart();
    savesync = [](int fd) {
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
            errno = EIO;
            return -1;
        }
        return ::fsync(fd);
    };
    click(boxcentre(2), MOUSE_BUTTON_RIGHT);
    testing::internal::CaptureStdout();
    click(boxcentre(2));
    const std::string out = testing::internal::GetCapturedStdout();
    savesync = ::fsync;
    EXPECT_EQ(out, std::string("save: ") + std::strerror(EIO) + "\n");
    EXPECT_EQ(readfile(makeslotpath(2)), "777777777");
    rltest::recordTextsAndShapes(true);
    frame();
    int empties = 0;
    for (const rltest::TextDraw &t : rltest::textDraws()) empties += t.text == "empty" && t.color.g == WHITE.g;
    rltest::recordTextsAndShapes(false);
    EXPECT_EQ(empties, 3) << "slot two, just cleared, says so like one and three";
    click(boxcentre(2));
    int guard = 0;
    while (startScreen && guard++ < 1000) frame();
    EXPECT_EQ(currentSave, 2);
    EXPECT_FALSE(storeunlocked);
    EXPECT_TRUE(std::all_of(storeItm.begin(), storeItm.end(), [](const xitm &it) { return it.nm.empty(); }));
    EXPECT_EQ(readfile(makeslotpath(2)), "777777777");
}

TEST_F(Intro, ASavedSlotFillsTheStoreOnlyWhenThePortalHasRunOut) {
    tostart();
    click(boxcentre(2));
    ASSERT_EQ(selSave, 2);
    EXPECT_EQ(currentSave, 2);
    // Presses under the portal's cover change nothing.
    click(boxcentre(2), MOUSE_BUTTON_RIGHT);
    click(boxcentre(2));
    click(boxcentre(3));
    EXPECT_FALSE(delsave);
    EXPECT_EQ(selSave, 2);
    EXPECT_EQ(readfile(makeslotpath(2)), kTwoStacks);
    EXPECT_FALSE(storeunlocked);
    EXPECT_EQ(currentMusic, 0);
    int guard = 0;
    while (startScreen && guard++ < 1000) frame();
    EXPECT_EQ(introAnim.x, anm[204].X);
    EXPECT_TRUE(baseon);
    EXPECT_TRUE(pause_);
    EXPECT_TRUE(storeunlocked);
    EXPECT_EQ(storeItm[0].nm, itmlist[43].nm);
    EXPECT_EQ(storeItm[0].numof, 5);
    EXPECT_EQ(storeItm[1].numof, 2);
    EXPECT_TRUE(storeItm[2].nm.empty());
    bool roomUnlocked = false;
    for (size_t i = 0; i < base.nm.size(); i++) roomUnlocked |= base.nm[i] == "store room" && base.unlock[i];
    EXPECT_TRUE(roomUnlocked);
    EXPECT_EQ(currentMusic, 2);
    EXPECT_TRUE(rltest::musicPlaying(music[2]));
    EXPECT_FALSE(rltest::musicPlaying(music[0]));
    frame(5);
    EXPECT_TRUE(baseon) << "the camp runs";
}

TEST_F(Intro, AnEmptySlotStartsWithALockedStoreRoom) {
    tostart();
    click(boxcentre(1));
    int guard = 0;
    while (startScreen && guard++ < 1000) frame();
    EXPECT_TRUE(baseon);
    EXPECT_EQ(currentSave, 1);
    EXPECT_FALSE(storeunlocked);
    EXPECT_EQ(readfile(makeslotpath(1)), "777777777");
}

TEST_F(Intro, HoverSoundsOncePerBoxAndKeysWrap) {
    tostart();
    rltest::clearAudioLog();
    savenum = 2;
    for (int64_t k : {1, 1, 2, 2, 2, 3, 3, 1}) moveto(boxcentre(k));
    EXPECT_EQ(countsound(40), 4);
    EXPECT_EQ(savenum, 0);
    moveto({5, 5});
    struct xstep {
        int key;
        int64_t from, to;
    };
    for (xstep s : {xstep{KEY_UP, 0, 2}, xstep{KEY_W, 2, 1}, xstep{KEY_DOWN, 1, 2}, xstep{KEY_S, 2, 0}}) {
        savenum = s.from;
        tapKey(s.key);
        EXPECT_EQ(savenum, s.to) << s.key;
    }
    EXPECT_EQ(selSave, 0) << "keys only move the highlight";
}
