// Flame and spike traps, water, and the pause, in the real frame loop on a
// hand-laid yard.
#include "support.h"

#include "combat/combat.h"
#include "content/hero.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

// One flame-trap case: the hero's state before the trap fires, the message expected, whether hp
// drops from 10 to 9, and whether the burn timer is extended.
struct FlameRow {
    const char *name;
    bool burning, damp, lolly, resist;
    int64_t gloves;
    int32_t boots;
    const char *message;  // nullptr: none
    bool hurt;
    bool burns;
};

// Exact match against any message from one newmsgs() batch.
bool has(const std::vector<std::string> &msgs, const char *m) {
    for (const std::string &s : msgs)
        if (s == m) return true;
    return false;
}

}  // namespace

TEST_F(WorldTest, FlameTrapProtections) {
    const FlameRow rows[] = {
        {"bare", false, false, false, false, 0, 0, "burning...", false, true},
        {"damp", false, true, false, false, 0, 0, "damp saves burn", false, false},
        {"lolly", false, false, true, false, 0, 0, "ice lolly saves burn", false, false},
        {"resist", false, false, false, true, 0, 0, "resist fire saves burn", false, false},
        {"damp and lolly", false, true, true, false, 0, 0, nullptr, true, false},
        {"damp and resist", false, true, false, true, 0, 0, nullptr, true, false},
        {"burning", true, false, false, false, 0, 0, nullptr, true, false},
        {"six gloves", false, false, false, false, 6, 0, "oven glove saves burn", false, false},
        {"boots", true, true, true, false, 0, 5, "boots save trap damage", false, false},
    };
    for (const FlameRow &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a fresh yard, so no trap state or timer from the row before carries over.
        yard(12, 12);
        // The block's corner is half a block up-left of cnt, so its centre is the world centre
        // where the yard stands the hero.
        const float x = cnt.x - b / 2, y = cnt.y - b / 2;
        addprop("flametrap", x, y, 2);
        // Ten-second timers cannot run out in the single frame the row runs.
        pl.burnT = r.burning ? fps * 10 : 0;
        pl.dampT = r.damp ? fps * 10 : 0;
        icelollyT = r.lolly ? fps * 10 : 0;
        pl.resFireT = r.resist ? fps * 10 : 0;
        ovenglovenum = r.gloves;
        bootsT = r.boots;
        pl.hpT = 0;
        pl.hp = pl.hpmax = 10;
        const int32_t burnBefore = pl.burnT;
        // Draining first leaves m with only this frame's messages.
        newmsgs();
        frame();
        const std::vector<std::string> m = newmsgs();
        // Proves the trap fired this frame: either it is flagged on or its image has left the
        // strip's first cell.
        EXPECT_TRUE(levels[0].etc[0].onoff || levels[0].etc[0].img.x != anm[2].X);
        if (r.message) {
            EXPECT_TRUE(has(m, r.message)) << r.message;
        }
        // For example, "damp and lolly" expects no saving message and hp 9: two protections
        // together do not shield here.
        EXPECT_EQ(pl.hp, r.hurt ? 9 : 10);
        if (r.burns) {
            EXPECT_GE(pl.burnT, burnBefore + fps * 3 - 1);
        } else if (!r.burning) {
            EXPECT_EQ(pl.burnT, 0);
        }
    }
    // These are globals, and they are put back so later tests do not inherit them.
    ovenglovenum = 0;
    icelollyT = 0;
    bootsT = 0;
}

TEST_F(WorldTest, TrapFiresOncePerCycleAndNeverWhileTheTelevisionRuns) {
    sturdy();
    yard(12, 12);
    addprop("flametrap", cnt.x - b / 2, cnt.y - b / 2, 2);
    // The hero is not burnt while standing in the flames, so only the trap's own cycle is
    // measured.
    pl.resFireT = 1000000;  // the hero stands in it; only the firing counts
    const xanim &a = anm[2];
    int fires = 0;
    bool rose = false;
    float prevx = a.X;
    for (int f = 0; f < 600; f++) {
        const bool was = levels[0].etc[0].onoff;
        frame();
        const xtile &t = levels[0].etc[0];
        // A firing is a frame where onoff goes from false to true, and the image must then have
        // been on its first cell.
        if (t.onoff && !was) {
            fires++;
            EXPECT_EQ(prevx, a.X) << "fired off its first cell, frame " << f;
        }
        if (t.img.x > a.X) rose = true;
        EXPECT_GE(t.img.x, a.X);
        // The image stays within the strip, from its first cell to its last at X + W * (frames -
        // 1).
        EXPECT_LE(t.img.x, a.X + a.W * (a.frames - 1));
        prevx = t.img.x;
    }
    EXPECT_TRUE(rose);
    // Forward to the last cell and back, one cell per three frames.
    const int cycle = static_cast<int>(3 * (2 * a.frames - 1));
    EXPECT_NEAR(fires, 600 / cycle, 1);
    // Sound row 13 must play exactly once per firing.
    EXPECT_EQ(soundcalls("PlaySound", 13), fires);

    yard(12, 12);
    addprop("flametrap", cnt.x - b / 2, cnt.y - b / 2, 2);
    // While tvT runs, 60 frames pass with the trap never on and its image held on the first cell.
    tvT = fps * 100;
    frame(60);
    EXPECT_FALSE(levels[0].etc[0].onoff);
    EXPECT_EQ(levels[0].etc[0].img.x, a.X);
    tvT = 0;
}

TEST_F(WorldTest, SpikeTrapDodgeFeatherAndBoots) {
    struct Row {
        const char *name;
        int64_t dex;
        bool feather;
        int32_t boots;
        const char *message;
        bool hurt;
        // Whether the trap leaves the contact guard enCollisT set.
        bool guard;  // enCollisT set
    };
    const Row rows[] = {
        {"clumsy", 1, false, 0, nullptr, true, true},
        {"nimble", 12, false, 0, "dodged > dexterity", false, true},
        {"feather", 1, true, 0, "immune spikes > feather cushions", false, false},
        {"boots", 1, false, 9, "boots save trap damage", false, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        yard(12, 12);
        addprop("spiketrap", cnt.x - b / 2, cnt.y - b / 2, 1);
        // A dex of 12 dodges, while 1 does not.
        stats.dex = r.dex;
        feather = r.feather;
        bootsT = r.boots;
        pl.hp = pl.hpmax = 10;
        pl.hpT = pl.enCollisT = 0;
        msgT = 0;
        newmsgs();
        // An empty audio log makes the count of sound row 12 cover this frame only. Every row
        // expects one play, even when the hero dodges or is shielded.
        rltest::clearAudioLog();
        frame();
        const std::vector<std::string> m = newmsgs();
        EXPECT_TRUE(levels[0].etc[0].onoff || levels[0].etc[0].img.x != anm[1].X);
        EXPECT_EQ(soundcalls("PlaySound", 12), 1);
        if (r.message) {
            EXPECT_TRUE(has(m, r.message));
        }
        EXPECT_EQ(pl.hp, r.hurt ? 9 : 10);
        // The hero update counts the guard down once in the same frame.
        EXPECT_EQ(pl.enCollisT, r.guard ? fps - 1 : 0);
    }
    // While the contact guard runs the spikes do not fire.
    yard(12, 12);
    addprop("spiketrap", cnt.x - b / 2, cnt.y - b / 2, 1);
    feather = false;
    bootsT = 0;
    // A running contact guard stops the spikes from firing at all.
    pl.enCollisT = fps;
    frame();
    EXPECT_FALSE(levels[0].etc[0].onoff);
    // Puts dex back to the value the clumsy rows use.
    stats.dex = 1;
}

TEST_F(WorldTest, WaterWetsOnceAndTheUmbrellaMessageIsGated) {
    sturdy();
    yard(12, 12);
    const int64_t w = addprop("water", cnt.x - b / 2, cnt.y - b / 2, 0);
    // rec2 is copied from the block's own rectangle, so the hero standing at the centre overlaps
    // it.
    levels[0].etc[static_cast<size_t>(w)].rec2 = levels[0].etc[static_cast<size_t>(w)].rec;
    frame();
    EXPECT_TRUE(has(newmsgs(), "damp..."));
    EXPECT_GT(pl.dampT, fps);
    frame(30);
    // Thirty more frames on the water bring no new message, so "damp..." appears only once.
    EXPECT_TRUE(newmsgs().empty());

    umbrella = true;
    toaster = true;
    pl.dampT = 0;
    msgT = 0;
    fx.clear();
    int umbrellas = 0;
    // Over four seconds the umbrella message shows once or twice, not every frame, while dampT
    // stays 0.
    for (int f = 0; f < fps * 4; f++) {
        frame();
        for (const std::string &s : newmsgs()) umbrellas += s == "umbrella saves damp";
    }
    EXPECT_EQ(pl.dampT, 0);
    EXPECT_GE(umbrellas, 1);
    EXPECT_LE(umbrellas, 2);
    umbrella = toaster = false;
}

TEST_F(WorldTest, PausedWorldDrawsNothingAndNothingMoves) {
    yard(14, 10);
    addprop("spiketrap", cnt.x - b / 2, cnt.y - b / 2, 1);
    xweap shot;
    shot.nm = "redblobbull";
    shot.rec = {cnt.x + b2, cnt.y, 16, 16};
    shot.crec = shot.rec;
    shot.dirX = 3;
    shot.col = WHITE;
    shot.fd = 1;
    shot.img = anm[71].rec;
    projEn.push_back(shot);
    xweap mine = shot;
    mine.nm = "mushLand";
    mine.below = true;
    mine.rec = mine.crec = {cnt.x - b3, cnt.y - b3, 16, 16};
    // The mine's below flag puts a second kind of shot in the list, so the freeze check covers
    // both.
    projEn.push_back(mine);

    // Unpaused, the world pass draws the yard.
    rltest::resetDrawStats();
    drawcam();
    EXPECT_GT(rltest::drawStats().textures, 0);
    pause_ = true;
    rltest::resetDrawStats();
    drawcam();
    // Paused, drawcam draws no textures, shapes or texts at all.
    EXPECT_EQ(rltest::drawStats().textures, 0);
    EXPECT_EQ(rltest::drawStats().shapes, 0);
    EXPECT_EQ(rltest::drawStats().texts, 0);

    const std::vector<xweap> before = projEn;
    const xtile trap = levels[0].etc[0];
    // After 100 paused frames every shot keeps its x and on/off state, and the trap keeps its
    // state and image.
    frame(100);
    ASSERT_EQ(projEn.size(), before.size());
    for (size_t i = 0; i < before.size(); i++) {
        EXPECT_EQ(projEn[i].rec.x, before[i].rec.x);
        EXPECT_EQ(projEn[i].onoff, before[i].onoff);
    }
    EXPECT_EQ(levels[0].etc[0].onoff, trap.onoff);
    EXPECT_EQ(levels[0].etc[0].img.x, trap.img.x);
    pause_ = false;
}

TEST_F(WorldTest, PsychedelicTintComesAndGoesInTheSameFrame) {
    yard(6, 6);
    rltest::recordTextureDraws(true);
    psychedelicsT = 5;
    rltest::textureDraws().clear();
    drawcam();
    int red = 0;
    // Counts draws tinted exactly RED, compared on r, g and b, while psychedelicsT is above zero.
    // The same count must be zero once it is 0.
    for (const rltest::TextureDraw &d : rltest::textureDraws()) red += d.tint.r == RED.r && d.tint.g == RED.g && d.tint.b == RED.b;
    EXPECT_GT(red, 0);
    psychedelicsT = 0;
    rltest::textureDraws().clear();
    drawcam();
    red = 0;
    for (const rltest::TextureDraw &d : rltest::textureDraws()) red += d.tint.r == RED.r && d.tint.g == RED.g && d.tint.b == RED.b;
    EXPECT_EQ(red, 0);
    rltest::recordTextureDraws(false);
}
