// Floor items, chests with their slot strip, floor weapons and the weapon
// crate.
#include <cmath>

#include "support.h"

#include "combat/combat.h"
#include "content/content.h"
#include "items/artrules.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

xitm &lay(size_t row, Vector2 at) {
    xitm it = itmlist[row];
    it.numof = 1;
    it.rec = {at.x - it.rec.width / 2, at.y - it.rec.height / 2, it.rec.width, it.rec.height};
    it.cnt = at;
    levels[0].itm.push_back(it);
    return levels[0].itm.back();
}

size_t firstartrow() {
    for (size_t k = 0; k < itmlist.size(); k++)
        if (itmlist[k].art && itmlist[k].nm == "feather") return k;
    return 0;
}

int64_t held(const std::string &nm) {
    int64_t n = 0;
    for (const xitm &s : pl.invn) n += s.nm == nm ? s.numof : 0;
    for (const xitm &s : pl.quik) n += s.nm == nm ? s.numof : 0;
    return n;
}

xweap &layweapon(int64_t row, Vector2 at) {
    xweap w = weap[static_cast<size_t>(row)];
    w.weapListNum = row;
    w.rec = {at.x - w.rec.width / 2, at.y - w.rec.height / 2, w.rec.width, w.rec.height};
    levels[0].weaps.push_back(w);
    return levels[0].weaps.back();
}

xchst &addchest(Vector2 at, int64_t slots) {
    xchst c;
    c.rec = {at.x - b / 2, at.y - b / 2, b, b};
    c.crec = c.rec;
    c.cnt = at;
    c.img = anm[4].rec;
    c.img.x = anm[4].X;
    c.slots = slots;
    c.itm.resize(static_cast<size_t>(slots));
    levels[0].chst.push_back(c);
    return levels[0].chst.back();
}

// Where the mouse must be for the cursor to lie on world point p.
void pointat(Vector2 p) { rltest::live().mouse = GetWorldToScreen2D(p, cam2); }

// The centre of slot k of chest c's strip.
Vector2 slotcentre(const xchst &c, int64_t k) {
    const float z = xxl ? bq3 : be5;
    const float left = c.cnt.x - static_cast<float>(c.slots) * (2 + z) / 2;
    return {left + static_cast<float>(k) * (2 + z) + z / 2, c.crec.y + c.crec.height + 4 + z / 2};
}

}  // namespace

TEST_F(RestTest, OrdinaryItemWaitsForItsDropTimeAnArtifactDoesNot) {
    lay(2, pl.cnt).dropT = 30;
    lay(firstartrow(), pl.cnt).dropT = 30;
    ASSERT_TRUE(levels[0].itm[1].art);
    frame();
    EXPECT_EQ(held("hp potion quarter"), 0);
    EXPECT_TRUE(feather) << "the artifact is taken at once";
    frame(28);
    EXPECT_EQ(held("hp potion quarter"), 0);
    frame(2);
    EXPECT_EQ(held("hp potion quarter"), 1);
    EXPECT_TRUE(levels[0].itm.empty());
}

TEST_F(RestTest, DropTimeRunsOnlyForVisibleItemsInView) {
    lay(2, {cnt.x + 4000, cnt.y}).dropT = 30;
    xitm &hidden = lay(2, {cnt.x + b3, cnt.y});
    hidden.dropT = 30;
    hidden.invis = true;
    stats.per = 1;
    frame(40);
    EXPECT_EQ(levels[0].itm[0].dropT, 30);
    EXPECT_EQ(levels[0].itm[1].dropT, 30);
}

// At a three-second tick each hidden item in reach shows itself when the
// perception is at least a die roll.
TEST_F(RestTest, RevealRateFollowsPerception) {
    struct xcase {
        int64_t per;
        double rate;
    };
    for (const xcase c : {xcase{5, 5.0 / 6}, xcase{1, 0.0}, xcase{6, 1.0}}) {
        SCOPED_TRACE(c.per);
        SetUp();
        stats.per = c.per;
        stats.luk = 1;
        upplayerrec();
        seedrand(11);
        const int ticks = 3000;
        int shown = 0;
        for (int t = 0; t < ticks; t++) {
            levels[0].itm.clear();
            fx.clear();
            // Beside the hero, in reach of the least perception; the drop
            // time keeps it lying once shown.
            xitm &it = lay(2, {pl.cnt.x + b / 2, pl.cnt.y});
            it.invis = true;
            it.dropT = 1000;
            ASSERT_TRUE(CheckCollisionRecs(pl.perrec, it.rec));
            frames = static_cast<int64_t>(t + 1) * 3 * fps;
            drawlog([] { drawflooritems(); });
            shown += !levels[0].itm[0].invis;
        }
        EXPECT_NEAR(shown / double(ticks), c.rate, 0.025);
    }
    // Between ticks nothing shows.
    stats.per = 6;
    levels[0].itm.clear();
    lay(2, {cnt.x + b2, cnt.y}).invis = true;
    frames = 3 * fps + 1;
    drawlog([] { drawflooritems(); });
    EXPECT_TRUE(levels[0].itm[0].invis);
}

TEST_F(RestTest, LuckAddsACrateItemBesideARevealedOne) {
    stats.per = stats.luk = 6;
    upplayerrec();
    lay(2, {cnt.x + b2, cnt.y}).invis = true;
    frames = 3 * fps;
    drawlog([] { drawflooritems(); });
    ASSERT_EQ(levels[0].itm.size(), 2u);
    EXPECT_FALSE(CheckCollisionRecs(levels[0].itm[0].rec, levels[0].itm[1].rec));
    EXPECT_EQ(countmsg("invisible loot revealed > perception"), 1);
    EXPECT_EQ(countmsg("extra loot drop > luck"), 1);
}

TEST_F(RestTest, NoodlesPullItemsInAndLeaveOneOnTheHeroAlone) {
    noodles = true;
    lay(2, {cnt.x + b4, cnt.y}).invis = false;
    xitm &on = lay(2, pl.cnt);
    on.invis = true;  // hidden, so the hero does not take it
    const float x0 = levels[0].itm[0].rec.x;
    drawlog([] { drawflooritems(); });
    EXPECT_FLOAT_EQ(levels[0].itm[0].rec.x, x0 - b / 12);
    // A visible item right on the hero's centre has nowhere to go.
    levels[0].itm[1].invis = false;
    levels[0].itm[1].dropT = 1000;
    const Rectangle before = levels[0].itm[1].rec;
    drawlog([] { drawflooritems(); });
    EXPECT_TRUE(same(levels[0].itm[1].rec, before));
    EXPECT_FALSE(std::isnan(levels[0].itm[1].rec.x));
    noodles = false;
}

TEST_F(RestTest, FullHandsSwapTheSecondWeaponOverTwoFrames) {
    pl.wp1 = weap[1];
    pl.wp2 = weap[2];
    const std::string second = weap[2].nm;
    xweap &lying = layweapon(5, pl.cnt);
    lying.dmg = 99;  // raised in the camp: it comes back at the catalogue's
    frame();
    EXPECT_EQ(countmsg("dropped " + second), 1);
    EXPECT_TRUE(pl.wp2.nm.empty());
    EXPECT_FALSE(levels[0].weaps[0].off);
    frame();
    EXPECT_EQ(pl.wp2.nm, weap[5].nm);
    EXPECT_EQ(pl.wp2.dmg, weap[5].dmg);
    EXPECT_EQ(soundcalls(119), 1);
    // The taken one is gone; the dropped one lies beside the hero.
    ASSERT_EQ(levels[0].weaps.size(), 1u);
    EXPECT_EQ(levels[0].weaps[0].nm, second);
    EXPECT_FALSE(CheckCollisionRecs(levels[0].weaps[0].rec, pl.crec));
}

TEST_F(RestTest, SwapWithNoRoomIsRefusedOnceASecond) {
    yard(1, 1);
    pl.wp1 = weap[1];
    pl.wp2 = weap[2];
    layweapon(5, pl.cnt);
    frame(fps * 2);
    EXPECT_EQ(countmsg("no space nearby... move please "), 2);
    EXPECT_EQ(pl.wp2.nm, weap[2].nm);
    // The same with the sidebar's list at its bound, where its length no
    // longer grows with a line.
    msg.clear();
    admsg("", WHITE);
    while (msg.size() < msgMax) admsg("earlier", WHITE);
    msgT = 0;
    frame(fps * 2);
    EXPECT_EQ(countmsg("no space nearby... move please "), 2);
}

TEST_F(RestTest, WeaponsFillTheEmptyHandsThenASpareCell) {
    struct xcase {
        const char *name;
        bool wp1, wp2;
        size_t spares;
        int where;  // 1 first hand, 2 second, 3 spare cell
    };
    const xcase cases[] = {{"second hand empty", true, false, 0, 2},
                           {"first hand empty", false, true, 0, 1},
                           {"spare cell", true, true, 2, 3}};
    for (const xcase &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        pl.wp1 = c.wp1 ? weap[1] : xweap{};
        pl.wp2 = c.wp2 ? weap[2] : xweap{};
        pl.weaps.assign(c.spares, xweap{});
        layweapon(7, pl.cnt);
        frame();
        const std::string &got = c.where == 1 ? pl.wp1.nm : c.where == 2 ? pl.wp2.nm : pl.weaps[0].nm;
        EXPECT_EQ(got, weap[7].nm);
        EXPECT_EQ(countmsg("collected " + weap[7].nm), c.where == 3 ? 1 : 0);
    }
}

TEST_F(RestTest, WeaponCrateOpensOnceIntoALyingWeapon) {
    xweapcrate &wc = levels[0].weapcrate;
    wc.on = true;
    wc.weapnum = 4;
    wc.i.rec = {cnt.x + b, cnt.y - b / 2, b, b};
    wc.i.crec = wc.i.rec;
    wc.i.img = etc[7];
    place({cnt.x + b, cnt.y});
    frame();
    ASSERT_EQ(levels[0].weaps.size(), 1u);
    EXPECT_FALSE(wc.on);
    EXPECT_EQ(levels[0].weaps[0].weapListNum, 4);
    EXPECT_EQ(soundcalls(118), 1);
    bool burst = false;
    for (const xfx &f : fx) burst = burst || f.nm == "weaponcrate";
    EXPECT_TRUE(burst);
    frame(fps * 2);
    EXPECT_EQ(levels[0].weaps.size(), 1u) << "it opens once";
}

TEST_F(RestTest, ChestOpensShowsItsSlotsTakesAClickAndCloses) {
    // A block above the chest: his awareness reaches it, his body does not.
    place({cnt.x, cnt.y - b});
    addchest(cnt, 4);
    levels[0].chst[0].itm[0] = itmlist[2];
    levels[0].chst[0].itm[0].numof = 1;
    frame();
    EXPECT_TRUE(levels[0].chst[0].opn);
    EXPECT_TRUE(inchest);
    EXPECT_EQ(countmsg("@end level items goto base"), 1);
    EXPECT_EQ(soundcalls(3), 1);
    // The strip waits for the lid.
    pointat(slotcentre(levels[0].chst[0], 0));
    const float open = anm[4].X + anm[4].W * anm[4].frames;
    int f = 0;
    for (; f < 200 && levels[0].chst[0].img.x < open; f++) {
        frame();
        EXPECT_FALSE(inchestslot) << f;
    }
    frame();
    EXPECT_TRUE(inchestslot);
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    frame(3);
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = false;
    EXPECT_EQ(held("hp potion quarter"), 1);
    EXPECT_TRUE(levels[0].chst[0].itm[0].nm.empty());
    // Walking away closes it, with one close sound, and frees the attack.
    place({cnt.x, cnt.y - b5});
    frame(static_cast<int>(anm[4].frames) * 6 + 12);
    EXPECT_FALSE(levels[0].chst[0].opn);
    EXPECT_FALSE(inchest);
    EXPECT_FALSE(inchestslot);
    EXPECT_EQ(soundcalls(5), 1);
    EXPECT_EQ(levels[0].chst[0].img.x, anm[4].X);
}

TEST_F(RestTest, ChestClicksTakeAtMostOneItemAnEighthOfASecond) {
    xchst &c = addchest({cnt.x, cnt.y + b2}, 6);
    c.opn = c.aud = true;
    c.img.x = anm[4].X + anm[4].W * anm[4].frames;
    for (size_t k = 0; k < 6; k++) {
        c.itm[k] = itmlist[2];
        c.itm[k].numof = 1;
    }
    int taken = 0;
    for (int n = 0; n < 14; n++) {
        cursorV2cam = slotcentre(levels[0].chst[0], n % 6);
        inpL = true;
        drawlog([] { drawchestslots(); });
        if (clickT > 0) clickT--;  // as the timed effects count it
        taken = static_cast<int>(held("hp potion quarter"));
    }
    inpL = false;
    EXPECT_EQ(taken, 2);
    // A click on an empty slot or past the chest's list takes nothing.
    levels[0].chst[0].itm.resize(1);
    levels[0].chst[0].itm[0] = xitm{};
    clickT = 0;
    inpL = true;
    for (int64_t k = 0; k < 6; k++) {
        cursorV2cam = slotcentre(levels[0].chst[0], k);
        drawlog([] { drawchestslots(); });
    }
    inpL = false;
    EXPECT_EQ(held("hp potion quarter"), 2);
}

TEST_F(RestTest, LastChestInViewDecidesWhetherTheHeroIsAtOne) {
    addchest(pl.cnt, 4);
    addchest({cnt.x + b4, cnt.y}, 4);
    drawlog([] { drawchests(); });
    EXPECT_FALSE(inchest);
    std::swap(levels[0].chst[0], levels[0].chst[1]);
    drawlog([] { drawchests(); });
    EXPECT_TRUE(inchest);
}
