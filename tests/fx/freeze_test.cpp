// Freeze, stun and rain: the rain and the sparks hurt once a second and stun
// the kinds every blow stuns for a second, the frying pan's shock stuns only
// the unstunned, nothing here touches what takes no damage, the crystal
// grows and freezes, and the ice burst freezes the hero unless salt saves him.
#include "support.h"

#include "content/enemies.h"
#include "content/hero.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"

namespace {

xenm &en(size_t k) { return levels[0].enm[k]; }

xfx rain(Vector2 c, int drops) {
    xfx f = FxTest::makefx("purplerain", {}, 92);
    for (int k = 0; k < drops; k++) f.recs2.push_back(sq(c, b2));
    return f;
}

xfx sparks(Vector2 c) {
    xfx f = FxTest::makefx("cloaksparks", {}, 96);
    f.recs2.push_back(sq(c, b));
    f.crecs.push_back(sq(c, b / 3));
    return f;
}

}  // namespace

TEST_F(FxTest, RainHurtsOnceASecondHoweverManyDropsAndStunsCrocodilesForASecond) {
    purplerainT = fps;
    const Vector2 c{cnt.x + b3, cnt.y};
    const size_t blob = addenemy(c, 10);
    const size_t croc = addenemy(c, 10, "crocodile");
    const size_t busy = addenemy(c, 10, "crocodile");
    en(busy).hpT = 5;
    en(busy).stunT = 3;
    addfx(rain(c, 2));
    upper();
    EXPECT_EQ(en(blob).hp, 9);
    EXPECT_EQ(en(croc).hp, 9);
    EXPECT_EQ(en(croc).stunT, fps);
    EXPECT_EQ(en(busy).hp, 10);
    EXPECT_EQ(en(busy).stunT, 3);
    purplerainT = 0;
    upper();
    EXPECT_TRUE(fx.empty());
}

TEST_F(FxTest, NothingOfFreezeStunOrRainTouchesWhatTakesNoDamage) {
    purplerainT = cloakT = fps;
    const Vector2 c{cnt.x + b3, cnt.y};
    const size_t fire = addenemy(c, 10);
    en(fire).nodmg = true;
    xfx crystal = makefx("icecrystal", sq(c, b3));
    crystal.img = etc[201];
    addfx(crystal);
    addfx(rain(c, 1));
    addfx(sparks(c));
    addfx(makefx("fryingShock", sq(c, b4), 178));
    upper(3);
    EXPECT_EQ(en(fire).hp, 10);
    EXPECT_EQ(en(fire).hpT, 0);
    EXPECT_EQ(en(fire).freezeT, 0);
    EXPECT_EQ(en(fire).stunT, 0);
}

TEST_F(FxTest, SparksStingTheirMiddleThirdOnly) {
    cloakT = fps;
    const Vector2 c{cnt.x + b3, cnt.y};
    const size_t under = addenemy(c, 10);
    // Inside the spark's square, outside its middle third.
    const size_t beside = addenemy({c.x + b / 2, c.y + b / 2}, 10);
    en(beside).crec = {c.x + b / 3, c.y + b / 3, 2, 2};
    addfx(sparks(c));
    upper();
    EXPECT_EQ(en(under).hp, 9);
    EXPECT_EQ(en(beside).hp, 10);
}

TEST_F(FxTest, TheFryingShockStunsForTwoSecondsOnlyTheUnstunned) {
    const Vector2 c{cnt.x + b3, cnt.y};
    const size_t croc = addenemy(c, 10, "crocodile");
    const size_t stunned = addenemy(c, 10, "crocodile");
    en(stunned).stunT = 4;
    addfx(makefx("fryingShock", sq(c, b4), 178));
    upper();
    EXPECT_EQ(en(croc).stunT, fps * 2);
    EXPECT_EQ(en(croc).hp, 10);
    EXPECT_EQ(en(stunned).stunT, 4);
}

TEST_F(FxTest, TheCrystalGrowsToTenBlocksInTwentyEightStepsAndFreezesWhatItReaches) {
    const Vector2 c = cnt;
    // Just inside the grown crystal's edge, far outside its first square.
    const size_t far = addenemy({c.x + b10 / 2 - b / 4, c.y}, 10);
    const size_t frozen = addenemy({c.x + b10 / 2 - b / 4, c.y}, 10);
    en(frozen).freezeT = 11;
    xfx crystal = makefx("icecrystal", sq(c, b3));
    crystal.img = etc[201];
    addfx(crystal);
    alignframes();
    int live = 0;
    while (!fx.empty() && live < 1000) {
        upper();
        live++;
        if (live == 3) {
            EXPECT_EQ(en(far).freezeT, 0);
        }
    }
    EXPECT_EQ(live, 29 * 3);
    EXPECT_EQ(en(far).freezeT, fps * 3);
    EXPECT_EQ(en(frozen).freezeT, 11);
}

TEST_F(FxTest, TheIceBurstFreezesTheHeroUnlessSaltSavesHim) {
    const Rectangle burst{pl.rec.x - b, pl.rec.y - b, pl.rec.width + b2, pl.rec.height + b2};
    addfx(makefx("icemanchange", burst, 109));
    upper();
    EXPECT_EQ(pl.freezeT, fps * 2);
    pl.freezeT = 7;
    upper();
    EXPECT_EQ(pl.freezeT, 7);
    EXPECT_TRUE(newmsgs().empty());

    pl.freezeT = 0;
    saltT = fps * 10;
    msgT = 0;
    upper(5);
    EXPECT_EQ(pl.freezeT, 0);
    EXPECT_EQ(newmsgs(), std::vector<std::string>{"salt saves freeze"});
    // Away from the burst he hears nothing.
    place({cnt.x + b10, cnt.y});
    msgT = 0;
    upper();
    EXPECT_TRUE(newmsgs().empty());
    saltT = 0;
}
