// The HUD slots on the real loop: clicks on the quick bar (use, cooling
// refusal, drop, move to the backpack, store in a chest), the weapon slots
// (swap by the stick cursor, storage fill and turn, the refusals) and the
// artifact column's layout, all through scripted mouse, keys and pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../items/support.h"
#include "content/hero.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "ui/hud.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

float slotside() { return byclass(32, 56, 56, 128); }
float slotgap() { return xxl ? 8.0f : 4.0f; }
float bary() { return scrHF32 - 1.25f * slotside(); }

Vector2 quickslot(int i) {
    const float a = slotside();
    return {a / 4 + static_cast<float>(i) * (a + slotgap()) + a / 2, bary() + a / 2};
}
// Slot 0 is wp1, slot 1 wp2, slot -1 the swap button.
Vector2 weapslot(int i) {
    const float a = slotside();
    const float d = a + slotgap();
    return {scrWF32 - 2 * d - a / 4 + static_cast<float>(i) * d + a / 2, bary() + a / 2};
}

// Input is sampled at the end of a frame, mapped by the update at the end of
// the next, and the HUD draws, and so acts, in the frame after that.
void settle() {
    runFrame();
    runFrame();
}

// The mouse goes to p and its button goes down for one frame.
void click(Vector2 p, int button = MOUSE_BUTTON_LEFT) {
    rltest::live().mouse = p;
    settle();
    rltest::live().mouseButtons[button] = true;
    runFrame();
    rltest::live().mouseButtons[button] = false;
    settle();
}

void tappad(int button) {
    rltest::live().padButtons[button] = true;
    runFrame();
    rltest::live().padButtons[button] = false;
    settle();
}

int64_t count(const std::vector<std::string> &texts, const std::string &t) {
    return std::count(texts.begin(), texts.end(), t);
}

int64_t soundsof(const std::string &file) {
    const std::vector<std::string> s = soundsplayed();
    return std::count(s.begin(), s.end(), file);
}
std::string fxfile(int k) { return "fx/" + std::to_string(k) + ".ogg"; }

struct Slots : ::testing::Test {
    void SetUp() override {
        freshhero();
        builtfloor(7);
        inchest = false;
        options = false;
        controllerINITIAL = false;
        pl.hpmax = pl.hp = 50;
    }
    void TearDown() override {
        charscr = false;
        pause_ = false;
        inchest = false;
        rltest::releaseAll();
        rltest::live().padPresent = false;
        rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 0;
        // The pad goes away: no "controller disconnected" pause in the next test.
        controllerINITIAL = false;
    }
    static void opencharscr() {
        rltest::live().keys[KEY_TAB] = true;
        runFrame();
        rltest::live().keys[KEY_TAB] = false;
        runFrame();
        ASSERT_TRUE(charscr);
    }
};

TEST_F(Slots, QuickBarUsesRefusesWhileCoolingDropsAndMovesToTheBackpack) {
    pl.quik[0] = itemnamed("steroids", 3);
    click(quickslot(0));
    EXPECT_EQ(pl.quik[0].numof, 2) << "used once";
    EXPECT_TRUE(inquick) << "the cursor stands over the bar, so no shot starts";

    pl.quik[0].coolT = fps * 5;
    steroidsT = 0;  // only the cool-down stands in the way
    rltest::clearAudioLog();
    click(quickslot(0));
    EXPECT_EQ(pl.quik[0].numof, 2) << "a cooling item is not used";
    EXPECT_EQ(count(msgtexts(), "currently active"), 1);
    EXPECT_EQ(soundsof(fxfile(43)), 1);
    EXPECT_NE(toptx.find(" > cooldown "), std::string::npos) << "more than half a second left: the seconds show";

    const size_t lying = levels[0].itm.size();
    click(quickslot(0), MOUSE_BUTTON_RIGHT);
    EXPECT_TRUE(pl.quik[0].nm.empty()) << "the stack dropped";
    ASSERT_EQ(levels[0].itm.size(), lying + 1);
    EXPECT_EQ(levels[0].itm.back().numof, 2);
    pl.quik[0] = itemnamed("steroids", 2);

    // With the character screen the primary click moves the slot into the
    // backpack; a full backpack refuses and the item stays.
    pl.quik[1] = itemnamed("soda", 2);
    opencharscr();
    for (xitm &it : pl.invn) it = itemnamed("pearl");
    runFrame();
    click(quickslot(1));
    EXPECT_EQ(pl.quik[1].nm, "soda");
    EXPECT_EQ(count(msgtexts(), "inventory full > drop, stack or use"), 1);
    pl.invn[3] = xitm{};
    runFrame();
    rltest::clearAudioLog();
    click(quickslot(1));
    EXPECT_TRUE(pl.quik[1].nm.empty());
    EXPECT_EQ(pl.invn[3].nm, "soda");
    EXPECT_EQ(pl.invn[3].numof, 2);
    EXPECT_EQ(soundsof(fxfile(18)), 1);
    // A secondary click with the screen open uses the item in a level.
    steroidsT = 0;
    click(quickslot(0), MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(pl.quik[0].numof, 1);
}

TEST_F(Slots, AtAChestTheClickStoresUntilTheChestIsFull) {
    // A chest beside the hero, so the world pass finds him at it.
    xchst c;
    c.slots = 2;
    c.itm.assign(2, xitm{});
    c.rec = {pl.cnt.x + b / 2, pl.cnt.y - b, b2, b2};
    c.crec = c.rec;
    levels[0].chst.assign(1, c);
    ASSERT_TRUE(CheckCollisionRecs(pl.carec, c.crec));
    pl.quik[0] = itemnamed("pearl");
    pl.quik[1] = itemnamed("gold", 5);
    pl.quik[2] = itemnamed("soda");
    click(quickslot(0));
    EXPECT_TRUE(inchest);
    click(quickslot(1));
    EXPECT_EQ(levels[0].chst[0].itm[0].nm, "pearl");
    EXPECT_EQ(levels[0].chst[0].itm[1].nm, "gold");
    EXPECT_EQ(levels[0].chst[0].itm[1].numof, 5);
    EXPECT_TRUE(pl.quik[0].nm.empty());
    EXPECT_TRUE(pl.quik[1].nm.empty());
    click(quickslot(2));
    EXPECT_EQ(pl.quik[2].nm, "soda") << "a full chest keeps nothing more";
    EXPECT_EQ(count(msgtexts(), "no free chest slots"), 1);
    // A right click at a chest neither drops nor uses.
    const size_t lying = levels[0].itm.size();
    click(quickslot(2), MOUSE_BUTTON_RIGHT);
    EXPECT_EQ(pl.quik[2].nm, "soda");
    EXPECT_EQ(levels[0].itm.size(), lying);
    // A flag left over from a level with a chest, in one without: refused, no read.
    levels[0].chst.clear();
    inchest = true;
    click(quickslot(2));
    EXPECT_EQ(pl.quik[2].nm, "soda");
    EXPECT_EQ(count(msgtexts(), "no free chest slots"), 2);
}

TEST_F(Slots, SwapButtonFollowsTheStickCursorAndWaitsForItsClickTimer) {
    pl.wp1 = weaponnamed("kitchen knife");
    pl.wp2 = weaponnamed("bunch of carrots");
    const std::string first = pl.wp1.nm, second = pl.wp2.nm;
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    opencharscr();
    // The mouse rests far from the button; the right stick walks the game
    // cursor onto it.
    rltest::live().mouse = {10, 10};
    rltest::live().padPresent = true;
    runFrame();
    const Vector2 target = weapslot(-1);
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 0.4f;
    for (int i = 0; i < 400 && gameCursor.x < target.x; i++) runFrame();
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_X] = 0;
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_Y] = 0.4f;
    for (int i = 0; i < 400 && gameCursor.y < target.y; i++) runFrame();
    rltest::live().axes[GAMEPAD_AXIS_RIGHT_Y] = 0;
    settle();
    // The stick is read a frame late, so the walk overshoots; short pushes
    // bring it back.
    const float a = slotside();
    for (int i = 0; i < 40 && (std::abs(gameCursor.x - target.x) > a / 4 || std::abs(gameCursor.y - target.y) > a / 4); i++) {
        const int axis = std::abs(gameCursor.x - target.x) > a / 4 ? GAMEPAD_AXIS_RIGHT_X : GAMEPAD_AXIS_RIGHT_Y;
        const float off = axis == GAMEPAD_AXIS_RIGHT_X ? gameCursor.x - target.x : gameCursor.y - target.y;
        rltest::live().axes[axis] = off > 0 ? -0.31f : 0.31f;
        runFrame();
        rltest::live().axes[axis] = 0;
        settle();
    }
    ASSERT_LT(std::abs(gameCursor.x - target.x), a / 2);
    ASSERT_LT(std::abs(gameCursor.y - target.y), a / 2);
    clickT = 0;
    tappad(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    EXPECT_EQ(pl.wp1.nm, second);
    EXPECT_EQ(pl.wp2.nm, first);
    EXPECT_GT(clickT, 0);
    tappad(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    EXPECT_EQ(pl.wp1.nm, second) << "a second press inside the click timer swaps nothing";
    for (int i = 0; i < fps / 4; i++) runFrame();
    tappad(GAMEPAD_BUTTON_RIGHT_FACE_DOWN);
    EXPECT_EQ(pl.wp1.nm, first);
}

TEST_F(Slots, EquippedWeaponIntoTheStorageThenTheStorageTurns) {
    pl.wp1 = weaponnamed("kitchen knife");
    pl.wp2 = weaponnamed("bunch of carrots");
    pl.weaps.assign(2, xweap{});
    pl.weaps[1] = weaponnamed("rubber duck");
    opencharscr();
    // The first empty cell takes it.
    click(weapslot(1));
    EXPECT_TRUE(pl.wp2.nm.empty());
    EXPECT_EQ(pl.weaps[0].nm, "bunch of carrots");
    EXPECT_EQ(pl.weaps[1].nm, "rubber duck");
    // With the other slot empty only the notice shows, nothing moves.
    click(weapslot(0));
    EXPECT_EQ(pl.wp1.nm, "kitchen knife");
    EXPECT_EQ(disTxt1, "you must have one");
    EXPECT_EQ(disTxt2, "weapon equipped");
    EXPECT_GT(invDisTxtT, 0);
    // Every cell taken: the storage turns and its last weapon is equipped.
    pl.wp2 = weaponnamed("frying pan");
    click(weapslot(1));
    EXPECT_EQ(pl.wp2.nm, "rubber duck");
    EXPECT_EQ(pl.weaps[0].nm, "frying pan");
    EXPECT_EQ(pl.weaps[1].nm, "bunch of carrots");
}

TEST_F(Slots, NoStorageAtAllIsSaidAtMostOnceASecond) {
    pl.wp1 = weaponnamed("kitchen knife");
    pl.wp2 = weaponnamed("bunch of carrots");
    pl.weaps.clear();
    opencharscr();
    msgT = 0;
    for (int k = 0; k < 11; k++) click(weapslot(0));  // a click every 5 frames for 55 frames
    EXPECT_EQ(pl.wp1.nm, "kitchen knife");
    EXPECT_EQ(count(msgtexts(), "no weapon storage"), 1);
    // The screen pauses the level and its message timer with it: however
    // long the clicking goes on, the line comes once.
    for (int k = 0; k < 24; k++) click(weapslot(0));
    EXPECT_EQ(count(msgtexts(), "no weapon storage"), 1);
    // A second of play later it may come again.
    rltest::live().keys[KEY_TAB] = true;
    runFrame();
    rltest::live().keys[KEY_TAB] = false;
    for (int i = 0; i < fps + 2; i++) runFrame();
    ASSERT_FALSE(charscr);
    opencharscr();
    click(weapslot(0));
    EXPECT_EQ(count(msgtexts(), "no weapon storage"), 2);
}

TEST_F(Slots, ArtifactColumnWrapsAndFindsTheRingOfVine) {
    pl.art.clear();
    for (int k = 0; k < 40; k++) pl.art.push_back(itemnamed("dice"));
    pl.art[33] = itemnamed("ring of vine");
    vineRingArtNum = 0;
    rltest::recordTextureDraws(true);
    rltest::textureDraws().clear();
    drawnocam();
    const std::vector<rltest::TextureDraw> draws = rltest::textureDraws();
    rltest::recordTextureDraws(false);
    EXPECT_EQ(vineRingArtNum, 33);
    const float e = byclass(32, 32, 48, 96);
    const float q = med ? 4.0f : 7.0f;
    std::vector<float> xs;
    for (const rltest::TextureDraw &d : draws)
        if (d.dest.width == e && d.source.x == pl.art[0].img.x && d.source.y == pl.art[0].img.y) xs.push_back(d.dest.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ASSERT_GE(xs.size(), 2u) << "forty icons need more than one column";
    EXPECT_FLOAT_EQ(xs[1] - xs[0], e + q);
    for (size_t k = 1; k < xs.size(); k++) EXPECT_LT(xs[k], scrWF32 / 2);
    pl.art.clear();
}

}  // namespace
