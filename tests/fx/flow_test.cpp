// The effects inside the real frame loop: a bomb's fuse and blast, a tesla
// field set off by the kill it follows, a boss copy emptied by a blast, and
// a long seeded run that throws every kind of effect at many enemies.
#include "support.h"

#include <algorithm>

#include "combat/combat.h"
#include "content/content.h"
#include "content/enemies.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Returns a reference into the first level's enemy list, so tests write status fields straight
// onto the stored enemy; k is not range-checked here.
xenm &en(size_t k) { return levels[0].enm[k]; }

// Linear scan of itmlist that copies the first entry with a matching nm.
xitm itemnamed(const std::string &nm) {
    for (const xitm &i : itmlist)
        if (i.nm == nm) {
            xitm out = i;
            // Forced to 1 so the copy counts as one item whatever stack count the catalogue entry
            // carries.
            out.numof = 1;
            return out;
        }
    // A default item when no name matches; the caller's ASSERT on nm then fails instead of using
    // it.
    return {};
}

// True on the first recorded draw whose source and dest corners both match exactly; widths and
// heights are not compared.
bool drawnfrom(const std::vector<rltest::TextureDraw> &draws, Rectangle src, Rectangle dest) {
    for (const rltest::TextureDraw &d : draws)
        if (d.source.x == src.x && d.source.y == src.y && d.dest.x == dest.x && d.dest.y == dest.y) return true;
    return false;
}

}  // namespace

TEST_F(FxTest, AUsedBombExplodesOnItsHundredEightiethFrameAndItsBlastIsDrawnThen) {
    sturdy();
    pl.quik[0] = itemnamed("bomb");
    ASSERT_EQ(pl.quik[0].nm, "bomb");
    useitm(0, 1);
    ASSERT_EQ(countfx("bomb"), 1);
    // The expected blast area is the fuse rectangle grown by b10 on every side, so a width w
    // becomes w + 2 * b10.
    const Rectangle r = fx[0].rec;
    const Rectangle area{r.x - b10, r.y - b10, r.width + 2 * b10, r.height + 2 * b10};
    // Placed b4 right of the fuse's corner, well inside the grown area, with 10 hit points so the
    // blast's damage shows as a difference.
    const size_t e = addenemy({r.x + b4, r.y}, 10);
    // 179 frames after the use the fuse must still be lying there, with no blast and no sound; the
    // next frame is the 180th.
    frame(179);
    EXPECT_EQ(countfx("bomb"), 1);
    EXPECT_EQ(countfx("bombExplode"), 0);
    EXPECT_EQ(soundcalls(94), 0);
    // Recording is switched on only for the exploding frame, so drawnfrom sees that frame's draws
    // alone.
    rltest::recordTextureDraws(true);
    frame();
    EXPECT_EQ(countfx("bomb"), 0);
    EXPECT_EQ(countfx("bombExplode"), 1);
    EXPECT_EQ(soundcalls(94), 1);
    // The blast is drawn into the grown area from its strip's current picture in the same frame
    // the fuse ends.
    EXPECT_TRUE(drawnfrom(rltest::textureDraws(), anm[106].rec, area));
    rltest::recordTextureDraws(false);
    // It struck in that same frame.
    EXPECT_EQ(en(e).hp, 7);
}

// The pineapple's burst: made by the hit in the friendly-shot pass, drawn by
// the upper loop of the same frame over the shot in a flickering yellow with
// its shadow, stepped along the puff strip and gone after its last picture.
TEST_F(FxTest, APineappleHitBurstsOverTheShotAndEndsWithItsStrip) {
    sturdy();
    // The enemy stands b4 right of the hero's centre, with 50 hit points so one hit cannot kill
    // it.
    const Vector2 c{pl.cnt.x + b4, pl.cnt.y};
    const size_t e = addenemy(c, 50);
    xweap shot = weap[11];
    // Guards the table index: if weap[11] stops being the pineapple, the test stops here instead
    // of testing another shot.
    ASSERT_EQ(shot.nm, "pineapple");
    shot.rec = sq(c, b);
    shot.crec = shot.rec;
    shot.cnt = c;
    // A zero heading keeps the shot on the enemy until the friendly-shot pass hits it.
    shot.dirX = shot.dirY = 0;
    projPL.push_back(shot);
    const xanim &strip = anm[179];
    alignframes();
    rltest::recordTextureDraws(true);
    frame();
    ASSERT_EQ(countfx("pineapple"), 1);
    EXPECT_LT(en(e).hp, 50);
    // Taken from the last pineapple effect in the list; exactly one exists by the assert above.
    Rectangle burst{};
    for (const xfx &f : fx)
        if (f.nm == "pineapple") burst = f.rec;
    // The shadow is the burst's rectangle shifted 20 left and 20 down, so draws there are told
    // apart from the body's.
    const Rectangle shadow{burst.x - 20, burst.y + 20, burst.width, burst.height};
    int bodies = 0;
    // Starts at 1 because the frame that made the burst has already run.
    int lifetime = 1;
    float lastpicture = 0;
    // Each pass inspects the draws of the frame just run, then runs the next; a draw counts as the
    // burst when its source row and width are the strip's.
    for (;;) {
        bool body = false;
        for (const rltest::TextureDraw &d : rltest::textureDraws()) {
            if (d.source.y != strip.rec.y || d.source.width != strip.W) continue;
            if (drawnfrom({d}, d.source, shadow)) continue;
            ASSERT_TRUE(drawnfrom({d}, d.source, burst));
            EXPECT_GE(d.tint.r, 128);  // a yellow: red and green high, blue low
            EXPECT_GE(d.tint.g, 128);
            EXPECT_LT(d.tint.b, d.tint.g);
            EXPECT_GE(d.tint.a, 76);  // faded to 0.3 to 0.5
            EXPECT_LE(d.tint.a, 128);
            lastpicture = std::max(lastpicture, d.source.x);
            body = true;
        }
        bodies += body;
        // Ends once the burst has left the list; the cap of 100 keeps a burst that never ends from
        // looping forever.
        if (countfx("pineapple") == 0 || lifetime > 100) break;
        // Cleared so the next pass sees only one frame's draws.
        rltest::textureDraws().clear();
        frame();
        lifetime++;
    }
    rltest::recordTextureDraws(false);
    // Three frames per picture over frames + 1 pictures: if the strip had 5 frames, the burst
    // would live 18 frames.
    EXPECT_EQ(lifetime, 3 * static_cast<int>(strip.frames + 1));
    // A body is drawn on every frame of its life, the last included.
    EXPECT_EQ(bodies, lifetime);
    // The highest source x reached is X + W * frames, so the final picture was shown before it
    // ended.
    EXPECT_EQ(lastpicture, strip.X + strip.W * strip.frames);
    for (const xfx &f : fx) EXPECT_NE(f.nm, "pineapple") << "left in the list after it ended";
}

TEST_F(FxTest, ATeslaFieldSetOffByAKillSparesThatKillASecondDeath) {
    sturdy();
    tesla = true;
    teslacount = 4;
    // One hit point makes the belt's single blow a kill.
    const Vector2 c{pl.cnt.x + b2, pl.cnt.y};
    addenemy(c, 1);
    const int64_t xp = pl.xp;
    const int64_t alive = levels[0].enNum;
    // The belt's hit makes the kill that sets off the tesla field.
    addfx(makefx("belt", sq(c, b6), 94));
    frame();
    EXPECT_EQ(countfx("tesla"), 1);
    // fps - 1 shows the field's timer was started in this frame and already counted down once.
    EXPECT_EQ(teslaT, fps - 1);
    // The kill's 7 xp, credited once.
    EXPECT_EQ(pl.xp, xp + 7);
    EXPECT_EQ(levels[0].enNum, alive - 1);
    // One death burst, from the belt's kill only.
    EXPECT_EQ(countfx("enm"), 1);
    // Runs past the field's one-second timer while it still covers the dead enemy; xp and count
    // must not move again.
    frame(fps + 5);
    EXPECT_EQ(pl.xp, xp + 7);
    EXPECT_EQ(levels[0].enNum, alive - 1);
    EXPECT_EQ(countfx("tesla"), 0);
    // tesla is shared state, so it is reset for the tests that follow.
    tesla = false;
}

// The blast takes the boss copy's last hit points; the boss update, not the
// blast, then runs the death once: xp, stairs, chest and kill list.
TEST_F(FxTest, ABossKilledByABombBlastGetsItsStairsAndChestOnce) {
    sturdy();
    // Every boss number but 1 is listed; with seed 3 and level 10, makelevel builds a boss level
    // with boss 1, as the asserts below check.
    bosskillist = {2, 3, 4, 5, 6, 7, 8, 9};
    bosskey1 = bosskey2 = bosskey3 = bossKeyChanged = false;
    levNumDis = 10;
    seedrand(3);
    makelevel();
    // Emptied so the final check sees only what this kill appends.
    bosskillist.clear();
    ASSERT_TRUE(bosson);
    ASSERT_EQ(bossnum, 1);
    xenm &copy = levels[static_cast<size_t>(levNum)].enm[0];
    // Two hit points, so the blast alone is lethal.
    copy.hp = 2;
    const Vector2 at = copy.cnt;
    const int64_t xp = pl.xp;
    // The blast is centred on the boss copy and sized b8.
    addfx(makefx("bombExplode", sq(at, b8), 106));
    for (int f = 0; f < fps * 2; f++) {
        // Refilled every frame so the hero survives the boss and the blast for the whole two
        // seconds.
        pl.hp = pl.hpmax;
        frame();
    }
    const x1scr &lev = levels[static_cast<size_t>(levNum)];
    EXPECT_EQ(pl.xp, xp + 500) << "the blast gives no xp of its own, the death its 500 once";
    int64_t stairs = 0;
    // One stairs tile, not two, shows the death ran once.
    for (const xtile &t : lev.etc) stairs += t.nm == "stairs";
    EXPECT_EQ(stairs, 1);
    ASSERT_EQ(lev.chst.size(), 1u);
    EXPECT_EQ(lev.chst[0].slots, 5);
    EXPECT_EQ(bosskillist, std::vector<int64_t>{1});
    EXPECT_TRUE(bosskey1);
    // Either the list was emptied or the copy was switched off.
    EXPECT_TRUE(lev.enm.empty() || lev.enm[0].off);
    // These globals outlive the test, so they are put back.
    bosson = bosslevon = false;
    bosskey1 = false;
    bosskillist.clear();
    levNumDis = 0;
}

TEST_F(FxTest, ASeededRunOfEveryEffectOnManyEnemiesStaysBoundedAndEnds) {
    // A 40 by 30 yard gives one room large enough for 25 enemies and the thrown effects.
    yard(40, 30);
    sturdy();
    const Rectangle room = levels[0].recs[0];
    // Picked by randBelow(8), one per index.
    const char *kinds[] = {"redblob", "crocodile", "ghost", "bird", "skeleton", "balloon", "redbomb", "fly"};
    // Indexed by randBelow(20); rows below is kept in the same order, one entry per name.
    const char *thrown[] = {"bomb",          "toxic",         "chickenEgg",  "flamingoflame",  "sludgegeyser",
                            "belt",          "tesla",         "frisbee",     "tornado",        "shockwave",
                            "beetroot",      "ringoffire",    "bombExplode", "balloonexplode", "gascanExplode",
                            "purplerain",    "cloaksparks",   "icecrystal",  "fryingShock",    "icemanchange"};
    seedrand(77);
    size_t most = 0;
    int64_t made = 0;
    // 6000 frames with seed 77, so a failure replays the same run.
    for (int f = 0; f < 6000; f++) {
        // Refills to 25 living enemies, one per frame, each with 4 hit points so the effects keep
        // killing.
        if (levels[0].enNum < 25) {
            const float x = rF32(room.x + b, room.x + room.width - b);
            const float y = rF32(room.y + b, room.y + room.height - b);
            const int64_t k = randBelow(8);
            const size_t e = addenemy({x, y}, 4, kinds[k]);
            // Only birds are made fliers, so the ground layer's flying immunity is exercised too.
            en(e).fly = std::string(kinds[k]) == "bird";
            made++;
        }
        // An effect is thrown every seventh frame, about 857 in all.
        if (f % 7 == 0) {
            const int64_t which = randBelow(20);
            const std::string nm = thrown[which];
            const float x = rF32(room.x + b2, room.x + room.width - b2);
            const float y = rF32(room.y + b2, room.y + room.height - b2);
            xfx t = makefx(nm, sq({x, y}, b4));
            t.crec = t.rec;
            // The first five names go in the ground layer, the rest in the upper one.
            t.below = nm == "bomb" || nm == "toxic" || nm == "chickenEgg" || nm == "flamingoflame" ||
                      nm == "sludgegeyser";
            t.fade = 0.8f;
            t.T = fps * 3;
            t.spd = 4;
            t.dirX = 3;
            t.dirY = -2;
            // Animation row per thrown index; -1 keeps the picture makefx gave, so index 3,
            // flamingoflame, gets row 98.
            const int64_t rows[] = {-1, -1, -1, 98, 203, 94, 91, 93, 90, 99, -1, 202, 106, 57, 57, 92, 96, -1, 178, 109};
            if (rows[which] >= 0) t.img = anm[static_cast<size_t>(rows[which])].rec;
            // Cut to a quarter second instead of three.
            if (nm == "balloonexplode") t.T = fps / 4;
            // Each kind driven by a shared timer gets that timer started here.
            if (nm == "tesla") teslaT = fps;
            if (nm == "frisbee") frisbeeT = fps * 10;
            if (nm == "tornado") quailT = fps * 30;
            if (nm == "purplerain") purplerainT = fps;
            if (nm == "cloaksparks") cloakT = fps / 2;
            // Six landing points one block apart, each with its start one inRec height higher and
            // a b4 blast square.
            if (nm == "beetroot") {
                beetrootT = fps * 3;
                for (int k = 0; k < 6; k++) {
                    const Vector2 land{x + static_cast<float>(k) * b, y};
                    t.v2.push_back(land);
                    t.v22.push_back({land.x, land.y - inRec.height});
                    t.recs2.push_back(sq(land, b4));
                    t.onoff.push_back(false);
                }
            }
            // Eight drops or sparks, each with a b2 square and a smaller b/3 hit square.
            if (nm == "purplerain" || nm == "cloaksparks")
                for (int k = 0; k < 8; k++) {
                    t.recs2.push_back(sq({x + static_cast<float>(k) * b, y}, b2));
                    t.crecs.push_back(sq({x + static_cast<float>(k) * b, y}, b / 3));
                }
            addfx(t);
        }
        pl.hp = pl.hpmax;
        frame();
        // The peak list size, checked below to prove the run stacked many effects at once.
        most = std::max(most, fx.size());
        // The frame number is streamed so a runaway list names the frame it broke on.
        ASSERT_LT(fx.size(), 1500u) << f;
    }
    // Left alone, everything thrown ends by itself (the tornado lasts longest).
    // The enemies' own shots go first: a bird's shot the hero fails to dodge
    // lays a fresh egg, which no wait would outlast.
    projEn.clear();
    // Sixty seconds outlasts the 31-second wait, so no enemy attacks during it.
    for (size_t e = 0; e < levels[0].enm.size(); e++) en(e).atkT = fps * 60;
    // 31 seconds outlast the tornado's 30-second timer, the longest set above.
    frame(fps * 31);
    EXPECT_TRUE(fx.empty()) << fx.size() << " left, the first " << fx[0].nm;
    // More than 20 effects were live at once at some point.
    EXPECT_GT(most, 20u);
    // The effects killed their way through many waves.
    EXPECT_GT(made, 200);
}
