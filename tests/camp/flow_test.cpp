// The camp in the real loop: walking into every structure by keys, stick and
// d-pad, the shops opening and closing, purchases by mouse and by the stick
// cursor, the weapon stand, harvests, and the way back to the dungeon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "camp/camp.h"
#include "camp/life.h"
#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "support.h"
#include "ui/saves.h"
#include "ui/ui.h"

namespace {

void click() {
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    frame();
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = false;
    frame(2);
}

void clickon(size_t i) {
    pointat(makecnt(base.rec[i]));
    click();
}

// Steers the right stick until the cursor lies on structure i, then presses
// the pad's primary button.
void padclickon(size_t i) {
    rltest::LiveInput &in = rltest::live();
    in.padPresent = true;
    const Vector2 want = GetWorldToScreen2D(makecnt(base.rec[i]), camBase);
    // The stick is read a frame late: steer, let go, look, and again.
    for (int round = 0; round < 20 && !CheckCollisionPointRec(cursorV2Base, base.rec[i]); round++) {
        for (int k = 0; k < 600 && !CheckCollisionPointRec(cursorV2Base, base.rec[i]); k++) {
            auto axis = [](float d) {
                const float v = std::clamp(d / 110, -1.0f, 1.0f);
                return std::fabs(v) < 0.31f ? 0.0f : v;
            };
            in.axes[GAMEPAD_AXIS_RIGHT_X] = axis(want.x - cursorV2.x);
            in.axes[GAMEPAD_AXIS_RIGHT_Y] = axis(want.y - cursorV2.y);
            frame();
        }
        in.axes[GAMEPAD_AXIS_RIGHT_X] = in.axes[GAMEPAD_AXIS_RIGHT_Y] = 0;
        frame(2);
    }
    ASSERT_TRUE(mouseoff);
    ASSERT_TRUE(CheckCollisionPointRec(cursorV2Base, base.rec[i])) << base.nm[i] << " " << cursorV2.x << "," << cursorV2.y << " want " << want.x << "," << want.y;
    in.padButtons[GAMEPAD_BUTTON_RIGHT_FACE_DOWN] = true;
    frame();
    in.padButtons[GAMEPAD_BUTTON_RIGHT_FACE_DOWN] = false;
    frame(2);
}

bool *shopflag(const std::string &nm) {
    if (nm == "book of unlock things") return &bookon;
    if (nm == "weapon shed") return &weaponshedon;
    if (nm == "store room") return &storeon;
    if (nm == "apothecary") return &apothercaryon;
    return nullptr;
}

int booksounds() {
    int n = 0;
    for (int k = 58; k <= 64; k++) n += played(k);
    return n;
}

// Closes the open shop by its close box (under the shop camera) or button 6.
void closeshop(bool bybox) {
    if (bybox && bookon) {
        // The book is drawn in screen space, its box at the grid's top right.
        const float p = (scrHF32 - b2) / 9;
        const float a = med ? b2 : xxl ? b3 : b / 2 + b2;
        rltest::live().mouse = {scrWF32 / 2 + 7 * p - a + 16 + (a - 32) / 2, 18 + (a - 32) / 2};
        frame();
        click();
    } else if (bybox) {
        const Rectangle box{storeRec.x + storeRec.width - b2 + 16, bq + 16, b, b};
        rltest::live().mouse = GetWorldToScreen2D(makecnt(box), camStrucs);
        frame();
        click();
    } else {
        rltest::live().padPresent = true;
        rltest::live().padButtons[GAMEPAD_BUTTON_RIGHT_FACE_RIGHT] = true;
        frame();
        rltest::live().padButtons[GAMEPAD_BUTTON_RIGHT_FACE_RIGHT] = false;
        frame(2);
    }
}

struct Sized : Camp, ::testing::WithParamInterface<std::tuple<int, Walk>> {};

}  // namespace

TEST_P(Sized, WalkingIntoEveryStructureLockedThenUnlocked) {
    const auto [h, how] = GetParam();
    start(1920, h);
    // A hurt hero with potions in every quick slot: no way of walking drinks.
    pl.hp = 1;
    for (xitm &q : pl.quik) {
        q = xitm{};
        q.nm = "hp potion quarter";
        q.numof = 5;
    }
    // Locked shops and the locked patch ignore the figure.
    for (const char *nm : {"store room", "weapon shed", "apothecary", "mushroom patch"}) {
        clearsounds();
        ASSERT_TRUE(walkto(struc(nm), how)) << nm;
        EXPECT_FALSE(storeon || weaponshedon || apothercaryon || bookon) << nm;
        EXPECT_EQ(played(49) + played(43), 0) << nm;
        EXPECT_TRUE(baseon);
    }
    for (size_t i = 0; i < base.unlock.size(); i++) base.unlock[i] = true;
    storeunlocked = true;
    currentSave = 1;  // a slot was chosen: the way out saves and shows the icon
    bool bybox = true;
    for (const char *nm : {"book of unlock things", "store room", "weapon shed", "apothecary"}) {
        clearsounds();
        ASSERT_TRUE(walkto(struc(nm), how)) << nm;
        bool *flag = shopflag(nm);
        EXPECT_TRUE(*flag) << nm;
        EXPECT_EQ(pl2.cnt.x, cnt.x) << nm;
        EXPECT_EQ(pl2.cnt.y, cnt.y) << nm;
        if (std::string(nm) == "book of unlock things") {
            EXPECT_LE(booksounds(), 1);
            EXPECT_EQ(played(49), 0);
        } else {
            EXPECT_EQ(played(49), 1) << nm;
        }
        frame(5);
        EXPECT_TRUE(*flag) << nm << " stays open";
        clearsounds();
        closeshop(bybox);
        EXPECT_FALSE(*flag) << nm << (bybox ? " by its close box" : " by button 6");
        EXPECT_EQ(played(41), 1);
        bybox = !bybox;
        frame(2);
    }
    // The unripe patch refuses once the harvest pause is over.
    clearsounds();
    ASSERT_TRUE(walkto(struc("mushroom patch"), how));
    EXPECT_GE(played(43), 1);
    EXPECT_EQ(toptx, "go back to the dungeons > mushrooms not ready");
    for (const xitm &q : pl.quik) EXPECT_EQ(q.numof, 5);
    EXPECT_EQ(pl.hp, 1);

    // The way out: portal, then the dungeon with its flags, icon and track.
    dispMusic = 2;
    const int64_t levelBefore = levNumDis;
    ASSERT_TRUE(walkto(struc("to the dungeon"), how));
    EXPECT_TRUE(exitcollis);
    int n = 0;
    while (baseon && n++ < 400) frame();
    EXPECT_FALSE(baseon);
    EXPECT_FALSE(pause_);
    EXPECT_FALSE(exiting);
    EXPECT_FALSE(exitcollis);
    EXPECT_EQ(levNumDis, levelBefore);  // no level built without a map
    EXPECT_EQ(currentMusic, 5);
    EXPECT_TRUE(rltest::musicPlaying(music[5]));
    EXPECT_EQ(pl2.cnt.x, cnt.x);
    EXPECT_GE(saveT, 2 * fps - 2);
}

INSTANTIATE_TEST_SUITE_P(Camp, Sized,
                         ::testing::Combine(::testing::Values(1080, 1200),
                                            ::testing::Values(Walk::keys, Walk::stick, Walk::dpad)));

TEST_F(Camp, UnlocksAndUpgradesByMouseAndByStickCursor) {
    start();
    const size_t store = struc("store room"), shed = struc("weapon shed"), patch = struc("mushroom patch");
    for (const bool pad : {false, true}) {
        auto buy = [&](size_t i) {
            if (pad) {
                padclickon(i);
            } else {
                clickon(i);
            }
        };
        base = xbas{};
        makebase();
        campfxrecs.clear();
        campfximgrecs.clear();
        storeunlocked = false;
        // Store room first: a stack of 4 in the store room, 10 in the pack.
        clearscrap();
        storescrap(2, 4);
        packscrap(1, 10);
        frame();
        clearsounds();
        buy(store);
        EXPECT_TRUE(base.unlock[store]);
        EXPECT_TRUE(storeunlocked);
        EXPECT_EQ(played(46), 1);
        EXPECT_TRUE(storeItm[2].nm.empty());
        EXPECT_EQ(storeItm[2].numof, 0);
        EXPECT_EQ(pl.invn[1].numof, 4);
        EXPECT_EQ(campfxrecs.size(), 1u);
        // Too little: refused, nothing paid.
        clearsounds();
        buy(patch);
        EXPECT_FALSE(base.unlock[patch]);
        EXPECT_EQ(played(43), 1);
        EXPECT_GT(notenoughscrapT, 0);
        EXPECT_EQ(pl.invn[1].numof, 4);
        // Exactly 10 in one stack.
        packscrap(1, 10);
        frame();
        buy(patch);
        EXPECT_TRUE(base.unlock[patch]);
        EXPECT_TRUE(pl.invn[1].nm.empty());
        // Upgrades: 19 refused, 20 taken, then 20 more to level 3.
        base.unlock[shed] = true;
        packscrap(0, 19);
        frame();
        clearsounds();
        buy(shed);
        EXPECT_EQ(base.lev[shed], 1);
        EXPECT_EQ(played(43), 1);
        EXPECT_EQ(pl.invn[0].numof, 19);
        storescrap(0, 1);
        frame();
        clearsounds();
        buy(shed);
        EXPECT_EQ(base.lev[shed], 2);
        EXPECT_EQ(played(47), 1);
        EXPECT_TRUE(storeItm[0].nm.empty());
        EXPECT_TRUE(pl.invn[0].nm.empty());
        frame();
        EXPECT_EQ(toptx, "weapon shed > level 2 > 20 scrap to upgrade");
        packscrap(3, 45);
        frame();
        buy(shed);
        buy(shed);  // level 3: the click does nothing
        EXPECT_EQ(base.lev[shed], 3);
        EXPECT_EQ(pl.invn[3].numof, 25);
        frame();
        EXPECT_EQ(toptx, "weapon shed > level 3");
        // A locked boss key: its bare name, and a click does nothing.
        const size_t key = struc("boss key 1");
        buy(key);
        EXPECT_FALSE(base.unlock[key]);
        EXPECT_EQ(toptx, "boss key 1");
        EXPECT_EQ(pl.invn[3].numof, 25);
        release();
        rltest::live().mouse = {1, 1};
        mouseoff = false;
        frame();
    }
}

TEST_F(Camp, TheStandChangesTheWeaponOnceARun) {
    start();
    const size_t stand = struc("weapon stand");
    base.unlock[stand] = true;
    const xweap before = pl.wp1;
    clearsounds();
    clickon(stand);
    EXPECT_FALSE(weapstandon);
    EXPECT_FALSE(sameweap(pl.wp1, before));
    int sounds = 0;
    for (int k = 124; k <= 128; k++) sounds += played(k);
    EXPECT_EQ(sounds, 1);
    EXPECT_GT(weapchangedT, 0);
    EXPECT_EQ(campfxrecs2.size(), 1u);
    const xweap after = pl.wp1;
    clickon(stand);
    EXPECT_TRUE(sameweap(pl.wp1, after));
    EXPECT_EQ(toptx, "unavailable till next run");
    // An upgraded weapon may be replaced by its own kind, never by itself.
    weapstandon = true;
    for (int k = 0; k < 40; k++) {
        pl.wp1 = weap[static_cast<size_t>(k % 19)];
        const xweap was = pl.wp1;
        weapstandon = true;
        clickon(stand);
        ASSERT_FALSE(sameweap(pl.wp1, was));
    }
    // The effect plays through and leaves its list.
    frame(200);
    EXPECT_TRUE(campfxrecs2.empty());
    EXPECT_TRUE(campfximgrecs2.empty());
}

TEST_F(Camp, HarvestsAtEachLevelIntoAFullStoreRoomAndWhileLocked) {
    start();
    const size_t patch = struc("mushroom patch");
    base.unlock[patch] = true;
    auto ripen = [] {
        mushroomTimer = mushroomTimerMax;
        mushPause = 0;
        toptxT = 0;
    };
    auto mushrooms = [] {
        int64_t n = 0;
        for (const xitm &s : storeItm)
            if (s.nm.find("mushroom") != std::string::npos) n += s.numof;
        return n;
    };
    // Locked store room: the notice, nothing else.
    storeunlocked = false;
    ripen();
    ASSERT_TRUE(walkto(patch));
    EXPECT_EQ(toptx, "store room is locked");
    EXPECT_EQ(mushroomTimer, mushroomTimerMax);
    storeunlocked = true;
    for (int64_t lev = 1; lev <= 3; lev++) {
        storeItm.assign(90, xitm{});
        base.lev[patch] = lev;
        ripen();
        clearsounds();
        ASSERT_TRUE(walkto(patch));
        EXPECT_EQ(mushrooms(), 10 * (lev + 1)) << lev;
        EXPECT_EQ(played(65), 1);
        EXPECT_EQ(mushroomTimer, 0);
        EXPECT_GT(mushPause, 590);
        EXPECT_EQ(toptx, "mushrooms placed in store room");
        // Silent for the pause.
        clearsounds();
        ASSERT_TRUE(walkto(patch));
        EXPECT_EQ(played(43), 0);
    }
    // Two empty slots for three stacks: the third joins a stored stack of its
    // kind, or nothing is harvested.
    base.lev[patch] = 2;
    storeItm.assign(90, itmlist[43]);
    storeItm[10] = xitm{};
    storeItm[20] = xitm{};
    ripen();
    ASSERT_TRUE(walkto(patch));
    const int64_t got = mushrooms();
    if (got == 30) {
        EXPECT_EQ(mushroomTimer, 0);
    } else {
        EXPECT_EQ(got, 0);
        EXPECT_EQ(mushroomTimer, mushroomTimerMax);
    }
    // Full of other things: nothing harvested, the patch stays ripe.
    storeItm.assign(90, itmlist[43]);
    ripen();
    clearsounds();
    ASSERT_TRUE(walkto(patch));
    EXPECT_EQ(mushrooms(), 0);
    EXPECT_EQ(mushroomTimer, mushroomTimerMax);
    EXPECT_GE(played(43), 1);
    EXPECT_EQ(played(65), 0);
    EXPECT_EQ(toptx, "store room is full > make room for the mushrooms");
    // One amethyst stack stored: the harvest joins it when no slot is free
    // and every stack is of a kind already there.
    for (size_t k = 0; k < 6; k++) {
        storeItm[k] = itmlist[105 + k];
        storeItm[k].numof = 1;
    }
    ripen();
    ASSERT_TRUE(walkto(patch));
    EXPECT_EQ(mushrooms(), 6 + 30);
    EXPECT_EQ(mushroomTimer, 0);
}

TEST_F(Camp, LeavingWithAMapBuildsTheTreasureRoomAndSavesOnlyWithTheStoreRoom) {
    start(1920, 1200);
    treasureroom = true;
    storeunlocked = false;
    pointat(makecnt(base.rec[struc("to the dungeon")]));
    EXPECT_EQ(toptx, "the treasure room awaits");
    const int64_t built = levNumDis;
    ASSERT_TRUE(walkto(struc("to the dungeon")));
    int n = 0;
    while (baseon && n++ < 400) frame();
    EXPECT_FALSE(baseon);
    EXPECT_EQ(currentMusic, 3);
    EXPECT_NE(levNumDis, built + 1);  // the treasure room counts no level
    EXPECT_TRUE(treasureroom);
    treasureroom = false;
}

TEST_F(Camp, DuringThePortalShopsStayShutButClicksStillBuy) {
    start();
    for (size_t i = 0; i < base.unlock.size(); i++) base.unlock[i] = base.nm[i] != "weapon stand";
    clearscrap();
    packscrap(0, 10);
    exitcollis = true;
    frame();
    ASSERT_TRUE(exiting);
    // The figure stands in the shed's way in: nothing opens.
    pl2.cnt = makecnt(base.carec[struc("weapon shed")]);
    clickon(struc("weapon stand"));
    EXPECT_FALSE(weaponshedon);
    EXPECT_TRUE(base.unlock[struc("weapon stand")]);
    EXPECT_TRUE(pl.invn[0].nm.empty());
    int n = 0;
    while (baseon && n++ < 400) frame();
    EXPECT_FALSE(baseon);
    EXPECT_FALSE(weaponshedon);
    EXPECT_EQ(pl2.cnt.x, cnt.x);
}

TEST_F(Camp, EffectsFinishingTogetherLeaveOnTwoFrames) {
    start();
    const xanim &strip = anm[199];
    Rectangle last = strip.rec;
    last.x = strip.X + strip.W * strip.frames;
    campfxrecs = {base.rec[0], base.rec[1], base.rec[2]};
    campfximgrecs = {last, last, strip.rec};
    while (frames % 3 != 2) frame();
    frame();  // a stepping frame: both finished entries are found, the last leaves
    ASSERT_EQ(campfxrecs.size(), 2u);
    EXPECT_EQ(campfxrecs[0].x, base.rec[0].x);
    EXPECT_EQ(campfxrecs[1].x, base.rec[2].x);
    frame(3);
    EXPECT_EQ(campfxrecs.size(), 1u);
    EXPECT_EQ(campfximgrecs.size(), 1u);
    EXPECT_GT(campfximgrecs[0].x, strip.rec.x);  // the running one went on
}

TEST_F(Camp, TheMouseFacesItsWayAndTheNoticesCountDown) {
    start();
    const struct {
        float dx, dy, row;
    } cases[] = {{-1.5f, 0.5f, 0}, {1.5f, -0.5f, 16}, {0.5f, 1.5f, 32}, {-0.5f, -1.5f, 48}};
    for (const auto &c : cases) {
        base.mouse.rec = {cnt.x - 10, cnt.y + 60, 20, 20};
        base.mouse.dirX = c.dx;
        base.mouse.dirY = c.dy;
        frame();
        EXPECT_EQ(base.mouse.img.y, c.row) << c.dx << "," << c.dy;
    }
    // The pigeon comes back when its count was 2.
    base.pigeonoff = true;
    base.pigeonT = 3;
    frame();
    EXPECT_TRUE(base.pigeonoff);
    frame();
    EXPECT_FALSE(base.pigeonoff);
    notenoughscrapT = 3;
    loadedT = 2;
    rltest::resetDrawStats();
    frame(4);
    EXPECT_EQ(notenoughscrapT, 0);
    EXPECT_EQ(loadedT, 0);
}
