// The ground layer: the puddles' statuses and who is immune to them, the
// flamingo's flame, how long each ground kind lives, and the two kinds that
// turn into blasts.
#include "support.h"

#include "content/enemies.h"
#include "content/hero.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "ui/ui.h"

namespace {

// Returns a reference into the first level's enemy list; k is not range-checked.
xenm &en(size_t k) { return levels[0].enm[k]; }

// Builds a ground effect whose body is the middle three quarters of its square: a side of 40 gives
// a crec inset by 5 with width 30.
xfx puddle(const std::string &nm, Vector2 c, float side) {
    xfx f = FxTest::makefx(nm, sq(c, side));
    f.crec = {f.rec.x + side / 8, f.rec.y + side / 8, side * 3 / 4, side * 3 / 4};
    f.fade = 1;
    f.below = true;
    // The geyser gets its animation and an empty crec; the geyser test expects it to reach with
    // its whole rec.
    if (nm == "sludgegeyser") {
        f.img = anm[203].rec;
        f.crec = {};
    }
    return f;
}

// Maps the timer name to the enemy's field; any other name, a misspelling included, falls through
// to oilT.
int32_t timerof(const xenm &e, const std::string &which) {
    if (which == "poison") return e.poisonT;
    if (which == "burn") return e.burnT;
    if (which == "freeze") return e.freezeT;
    return e.oilT;
}

}  // namespace

TEST_F(FxTest, PuddlesGiveTheirStatusOnlyToWalkersWhoseStatusIsNotRunning) {
    struct Row {
        const char *puddle;
        const char *timer;
        int32_t secs;
    };
    // The geyser gives poison like the toxic puddle; frenchfries alone gives five seconds.
    const Row rows[] = {{"toxic", "poison", 3},   {"hotsoup", "burn", 3},      {"icecream", "freeze", 3},
                        {"frenchfries", "oil", 5}, {"sludgegeyser", "poison", 3}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.puddle);
        // A fresh yard per row, so no enemy or effect carries over.
        yard(24, 16);
        const Vector2 c = cnt;
        // Four enemies stand on the same spot: a walker, a flier, one that takes no damage, and
        // one whose timer already runs.
        const size_t walker = addenemy(c, 10);
        const size_t flier = addenemy(c, 10);
        en(flier).fly = true;
        const size_t ghost = addenemy(c, 10);
        en(ghost).nodmg = true;
        const size_t running = addenemy(c, 10);
        // Binds the row's timer on the running enemy and sets it to 7, so the puddle must leave a
        // running status alone.
        int32_t &t = r.timer == std::string("poison")   ? en(running).poisonT
                     : r.timer == std::string("burn")   ? en(running).burnT
                     : r.timer == std::string("freeze") ? en(running).freezeT
                                                        : en(running).oilT;
        t = 7;
        // Opens the message gate so the flier's notice can be said.
        msgT = 0;
        addfx(puddle(r.puddle, c, b5));
        ground();
        // A fresh walker gets the full time: frenchfries gives 5 * fps.
        EXPECT_EQ(timerof(en(walker), r.timer), fps * r.secs);
        EXPECT_EQ(timerof(en(flier), r.timer), 0);
        EXPECT_EQ(timerof(en(ghost), r.timer), 0);
        EXPECT_EQ(timerof(en(running), r.timer), 7);
        // The flier says so once: the gate holds the second of the frame.
        EXPECT_EQ(newmsgs(), std::vector<std::string>{"immune > enemy is flying"});
        // Saying the message closes the gate for one second.
        EXPECT_EQ(msgT, fps);
    }
}

TEST_F(FxTest, TheGeyserReachesWithItsWholeSquareThePuddlesOnlyWithTheirBody) {
    // An enemy over the outer eighth of each: inside rec, outside crec.
    for (const char *nm : {"toxic", "sludgegeyser"}) {
        yard(24, 16);
        const Rectangle r = sq(cnt, b5);
        // Placed b/4 inside the square's corner, and its crec is a b/8 square at the very corner,
        // inside rec but outside the puddle's body.
        const size_t e = addenemy({r.x + b / 4, r.y + b / 4}, 10);
        en(e).crec = {r.x, r.y, b / 8, b / 8};
        addfx(puddle(nm, cnt, b5));
        ground();
        // Only the geyser reaches the corner.
        EXPECT_EQ(en(e).poisonT, std::string(nm) == "toxic" ? 0 : fps * 3) << nm;
    }
}

TEST_F(FxTest, FlyingImmunityIsSaidAtMostOnceASecondInTheRealLoop) {
    sturdy();
    const size_t f = addenemy({cnt.x + b4, cnt.y}, 10);
    en(f).fly = true;
    xfx p = puddle("toxic", en(f).cnt, b5);
    // A fade of 0.7 keeps the toxic puddle alive past the two seconds run below.
    p.fade = 0.7f;
    addfx(p);
    frame(fps * 2);
    int64_t said = 0;
    for (const std::string &m : newmsgs()) said += m == "immune > enemy is flying";
    EXPECT_GE(said, 1);
    // Two seconds allow one or two notices under the one-per-second gate, never one per frame.
    EXPECT_LE(said, 2);
    EXPECT_EQ(en(f).poisonT, 0);
}

TEST_F(FxTest, FlamingoFlameBurnsFliersButNotTheFlyAndBurnsOnWhileFadedOut) {
    const Vector2 c = cnt;
    const size_t bird = addenemy(c, 10, "bird");
    en(bird).fly = true;
    const size_t fly = addenemy(c, 10, "fly");
    const size_t ghost = addenemy(c, 10, "ghost");
    // A 1.5 block square with a three-second timer; the fade of 0.8 is let run out before T does.
    xfx f = puddle("flamingoflame", c, 1.5f * b);
    f.img = anm[98].rec;
    f.fade = 0.8f;
    f.T = fps * 3;
    // addfx returns the index, so the same flame can be inspected later.
    const size_t i = addfx(f);
    alignframes();
    ground();
    EXPECT_EQ(en(bird).burnT, fps * 3);
    EXPECT_EQ(en(fly).burnT, 0);
    EXPECT_EQ(en(ghost).burnT, 0);
    // Only the ghost is reported; the fly is skipped silently.
    EXPECT_EQ(newmsgs(), std::vector<std::string>{"immune to burn"});
    // Its last second: the fade runs below zero and the flame still burns.
    ground(fps * 2 + 20);
    ASSERT_FALSE(fx[i].off);
    EXPECT_LT(fx[i].fade, 0.0f);
    // Cleared so the next frame proves the flame still burns with its fade below zero.
    en(bird).burnT = 0;
    ground();
    EXPECT_EQ(en(bird).burnT, fps * 3);
    int live = 0;
    while (!fx.empty() && live < fps * 3) {
        ground();
        live++;
    }
    // Three seconds in all: the frames run so far, then to T's end.
    EXPECT_EQ(fps * 2 + 22 + live, fps * 3);
}

TEST_F(FxTest, EachGroundKindLivesItsTime) {
    struct Row {
        const char *nm;
        float fade;
        int32_t T;
        int64_t row;
        int lo, hi;  // frames drawn
    };
    // The geyser lives five frames per picture, the near-frisbee three.
    const int geyser = static_cast<int>(anm[203].frames + 1) * 5;
    const int near = static_cast<int>(anm[117].frames + 1) * 3;
    // Faded puddles end by fade, so their frame counts fall in a range; T-driven ones end on their
    // timer, animated ones on their strip.
    const Row rows[] = {
        {"toxic", 0.7f, 0, -1, 139, 141},      {"birdegg", 1, 0, -1, 142, 144},
        {"hotsoup", 1, 0, -1, 199, 201},       {"icecream", 0.7f, 0, -1, 139, 141},
        {"frenchfries", 1, 0, -1, 199, 201},   {"chickenEgg", 0, fps * 3, -1, 180, 180},
        {"bomb", 0, fps * 3, -1, 180, 180},    {"sludgegeyser", 0, 0, 203, geyser, geyser},
        {"mrfrisbeenear", 0, 0, 117, near, near},
    };
    for (const Row &r : rows) {
        yard(24, 16);
        xfx f = puddle(r.nm, cnt, b5);
        f.fade = r.fade;
        f.T = r.T;
        // Only the animated kinds need their strip's picture.
        if (r.row >= 0) f.img = anm[static_cast<size_t>(r.row)].rec;
        addfx(f);
        alignframes();
        int drawn = 0;
        // The cap of 1000 stops a kind that never ends.
        while (countfx(r.nm) > 0 && drawn < 1000) {
            ground();
            drawn++;
        }
        EXPECT_GE(drawn, r.lo) << r.nm;
        EXPECT_LE(drawn, r.hi) << r.nm;
    }
}

TEST_F(FxTest, AHatchedEggLeavesAChickenBlastWithItsInnerBodyAndNoSound) {
    xfx egg = makefx("chickenEgg", {cnt.x, cnt.y, b2, b2});
    egg.below = true;
    // T of 1 makes the egg hatch on this very call.
    egg.T = 1;
    addfx(egg);
    ground();
    // The egg is gone and only its blast remains.
    ASSERT_EQ(fx.size(), 1u);
    const xfx &x = fx[0];
    EXPECT_EQ(x.nm, "chickenExplode");
    EXPECT_FALSE(x.below);
    EXPECT_EQ(x.img.x, anm[104].rec.x);
    // The blast is the egg's corner moved b5 left and b8 up, b2 + b10 wide, with a body inset b2
    // and b4 shorter.
    EXPECT_EQ(x.rec.x, cnt.x - b5);
    EXPECT_EQ(x.rec.y, cnt.y - b8);
    EXPECT_EQ(x.rec.width, b2 + b10);
    EXPECT_EQ(x.crec.x, x.rec.x + b2);
    EXPECT_EQ(x.crec.height, x.rec.height - b4);
    EXPECT_EQ(soundcalls(94), 0);
}

TEST_F(FxTest, PuddlesNameThemselvesUnderTheCursor) {
    struct Row {
        const char *nm;
        const char *caption;
    };
    const Row rows[] = {{"hotsoup", "hot soup"}, {"icecream", "ice cream sludge"},
                        {"frenchfries", "oil slick"}, {"toxic", ""}};
    for (const Row &r : rows) {
        yard(24, 16);
        // Cleared so a kind with no caption leaves the empty string the toxic row expects.
        toptx.clear();
        // The cursor is b right of the centre, inside the b5 square.
        cursorV2cam = {cnt.x + b, cnt.y};
        addfx(puddle(r.nm, cnt, b5));
        ground();
        EXPECT_EQ(toptx, r.caption) << r.nm;
    }
}
