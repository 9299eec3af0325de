// The hero's attack: what each weapon's volley holds, the artifacts' copies,
// the aim, the special flags and the extra-volley rolls.
#include <cmath>
#include <string>
#include <vector>

#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/util.h"
#include "shots.h"

namespace {

// Img names where the expected picture of a weapon's shots comes from. record means the catalogue
// row's own img. The etc and anm entries are fixed pictures. splat means any one of the splat
// rectangles, which are drawn at random.
enum class Img { record, etc155, anm177, etc169, etc178, etc175, splat };
// Ro gives the first shot's expected rotation. record means 0, and the others are offsets from the
// angle from the hero to the aim.
enum class Ro { record, aimMinus90, aimPlus45, aim };

struct Row {
    const char *nm;
    int perVolley;  // shots of one volley without copies
    float size;     // side of the first shot's rec
    Img img;
    Ro ro;
    int bounce;  // added to basketballnum
    const char *sound;
};

// Row k is catalogue row k.
const Row kRows[19] = {
    {"kitchen knife", 1, 16, Img::record, Ro::record, 0, "fx/00.ogg"},
    {"bunch of carrots", 3, 20, Img::etc155, Ro::aimMinus90, 0, "fx/20.ogg"},
    {"window cleaner", 1, 16, Img::anm177, Ro::record, 0, "fx/21.ogg"},
    {"rubber duck", 1, 24, Img::record, Ro::record, 3, "fx/22.ogg"},
    {"frying pan", 1, 36, Img::record, Ro::record, 0, "fx/23.ogg"},
    {"rolling pin", 1, 24, Img::record, Ro::record, 0, "fx/24.ogg"},
    {"mustard", 3, 24, Img::splat, Ro::record, 0, "fx/25.ogg"},
    {"mint ice cream", 1, 24, Img::record, Ro::record, 0, "fx/26.ogg"},
    {"lighter", 1, 24, Img::record, Ro::record, 0, "fx/27.ogg"},
    {"magnifying glass", 1, 16, Img::record, Ro::record, 0, "fx/28.ogg"},
    {"raspberry", 1, 16.0f / 3, Img::record, Ro::record, 4, "fx/29.ogg"},
    {"pineapple", 1, 24, Img::etc169, Ro::record, 3, "fx/31.ogg"},
    {"fork", 3, 24, Img::record, Ro::aimPlus45, 0, "fx/32.ogg"},
    {"chilli", 1, 24, Img::record, Ro::record, 0, "fx/33.ogg"},
    {"emoji", 1, 16, Img::record, Ro::record, 3, "fx/34.ogg"},
    {"french fries", 1, 16, Img::etc178, Ro::aimMinus90, 0, "fx/35.ogg"},
    {"hot soup", 1, 24, Img::record, Ro::record, 0, "fx/36.ogg"},
    {"guitar", 4, 20, Img::etc175, Ro::aim, 0, "fx/37.ogg"},
    {"drawing pin", 1, 16, Img::record, Ro::aimPlus45, 0, "fx/38.ogg"},
};

// Compares all four fields exactly, with no tolerance, because the shots' rectangles are expected
// to be copied or offset by exact amounts.
bool same(Rectangle a, Rectangle b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

// Used for mustard, whose picture is any one of splat, so the test only checks that the picture is
// a member of that set.
bool isSplat(Rectangle r) {
    for (const Rectangle &s : splat)
        if (same(s, r)) return true;
    return false;
}

// Covers every Img except splat, which is checked through isSplat. Img::record falls to the
// default case and returns catalogue row k's own img.
Rectangle expectedImg(Img img, int k) {
    switch (img) {
    case Img::etc155: return etc[155];
    case Img::anm177: return anm[177].rec;
    case Img::etc169: return etc[169];
    case Img::etc178: return etc[178];
    case Img::etc175: return etc[175];
    default: return weap[static_cast<size_t>(k)].img;
    }
}

Vector2 centre(Rectangle r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

}  // namespace

// Bit 0 of copies sets mirror and bit 1 sets twin. One copy artifact doubles the volley and both
// together quadruple it. For example, the guitar's 4 shots become 16 with both.
TEST_F(Shots, EveryWeaponFiresItsVolleyFromEitherSlotWithAndWithoutCopies) {
    // The aim lies 300 to the right and 120 down, so X is the longer axis. The first shot should
    // get dirX = spd and dirY = 120 / (300 / spd); a speed of 4 gives dirY = 1.6.
    const Vector2 aim{pl.cnt.x + 300, pl.cnt.y + 120};
    const float angl = angl2points(pl.cnt, aim);
    // Each shot's bounce is expected to be this 2 plus the weapon's own bonus from the table, such
    // as 2 + 4 for the raspberry.
    basketballnum = 2;
    for (int k = 0; k < 19; k++) {
        const Row &row = kRows[k];
        // Stops the test if the catalogue order no longer matches kRows, since every expectation
        // is indexed by k.
        ASSERT_EQ(weap[static_cast<size_t>(k)].nm, row.nm);
        for (int64_t slot : {1, 2}) {
            for (int copies = 0; copies < 4; copies++) {
                SCOPED_TRACE(std::string(row.nm) + " slot " + std::to_string(slot) + " copies " +
                             std::to_string(copies));
                mirror = copies & 1;
                twin = copies & 2;
                projPL.clear();
                // The other slot holds another weapon, which must not fire.
                (slot == 1 ? pl.wp2 : pl.wp1) = weap[static_cast<size_t>((k + 7) % 19)];
                fire(slot, k, aim);
                const int factor = copies == 0 ? 1 : copies == 3 ? 4 : 2;
                ASSERT_EQ(projPL.size(), static_cast<size_t>(row.perVolley * factor));
                // One sound is played per attack, however many copies are made.
                EXPECT_EQ(sounds(), std::vector<std::string>{row.sound});
                // the slot keeps its weapon; the shots are copies
                EXPECT_TRUE(same((slot == 1 ? pl.wp1 : pl.wp2).rec, weap[static_cast<size_t>(k)].rec));

                const float cs = weap[static_cast<size_t>(k)].rec.width;
                // Every shot's collision rectangle, copies included, is a square of the catalogue
                // rec's width centred on the hero, even when its drawn rec has another size.
                const Rectangle startBox{pl.cnt.x - cs / 2, pl.cnt.y - cs / 2, cs, cs};
                for (const xweap &s : projPL) {
                    EXPECT_EQ(s.nm, row.nm);
                    EXPECT_TRUE(same(s.crec, startBox));
                    EXPECT_EQ(s.bounce, 2 + row.bounce);
                    EXPECT_FALSE(s.lightning || s.firework || s.turret || s.bomb || s.potion || s.xp ||
                                 s.ringoffire || s.sludgegeyser);
                    EXPECT_EQ(s.T, 0);
                    EXPECT_EQ(s.collisT, 0);
                    if (row.img == Img::splat) {
                        EXPECT_TRUE(isSplat(s.img));
                    } else {
                        EXPECT_TRUE(same(s.img, expectedImg(row.img, k)));
                    }
                }
                // Only the first shot's size, centre, speed and rotation are fixed here; the
                // copies' offsets and angles are checked in the tests below.
                const xweap &first = projPL[0];
                EXPECT_FLOAT_EQ(first.rec.width, row.size);
                EXPECT_FLOAT_EQ(first.rec.height, row.size);
                EXPECT_NEAR(centre(first.rec).x, pl.cnt.x, 1e-3);
                EXPECT_NEAR(centre(first.rec).y, pl.cnt.y, 1e-3);
                const float spd = weap[static_cast<size_t>(k)].spd;
                EXPECT_FLOAT_EQ(first.dirX, spd);
                EXPECT_FLOAT_EQ(first.dirY, 120 / (300 / spd));
                float ro = 0;
                if (row.ro == Ro::aimMinus90) ro = angl - 90;
                if (row.ro == Ro::aimPlus45) ro = angl + 45;
                if (row.ro == Ro::aim) ro = angl;
                EXPECT_FLOAT_EQ(first.ro, ro);
            }
        }
    }
}

// Both an empty name and an unrecognised one must produce no shot and no sound. atkCNT and atkV2
// are set by hand because makeplproj is called directly.
TEST_F(Shots, NoSoundAndNoShotForAnEmptySlotOrAnUnknownName) {
    for (const char *nm : {"", "spoon"}) {
        pl.wp1 = xweap{};
        pl.wp1.nm = nm;
        pl.wp1.spd = 5;
        atkCNT = pl.cnt;
        atkV2 = {pl.cnt.x + 50, pl.cnt.y};
        clearsounds();
        projPL.clear();
        fx.clear();
        makeplproj(1);
        EXPECT_TRUE(projPL.empty()) << nm;
        EXPECT_TRUE(sounds().empty()) << nm;
    }
}

// Hero facing right, aim straight right: the fork's prongs lie across on Y,
// the guitar's followers along X.
TEST_F(Shots, ForkAndGuitarCopiesAreWholeVolleysInTheirOrder) {
    // The hero stands at (500, 500) facing right, and upplayerrec refreshes his rectangle for the
    // new position.
    pl.cnt = {500, 500};
    pl.direc = false;
    upplayerrec();
    mirror = twin = true;
    fire(1, 12, {600, 500});
    struct P {
        float x, y, dirX, ro;
    };
    // Fork, speed 7 and 24 pixels, aimed at angle 0. The mirrored copy sits 24 pixels behind the
    // hero (464 against 488), and each volley's prongs sit 12 above and below on Y. The reversal
    // of a shot adds 180 to its rotation: 225 becomes 405.
    const P fork[12] = {
        {488, 488, 7, 45},                                                           // base
        {464, 488, -7, 225},  {464, 476, -7, 225}, {464, 500, -7, 225},              // mirrored + prongs
        {464, 488, 7, 405},   {464, 476, 7, 405},  {464, 500, 7, 405},               // its reversal
        {488, 488, -7, 225},  {488, 476, -7, 225}, {488, 500, -7, 225},              // reversed
        {488, 476, 7, 45},    {488, 500, 7, 45},                                     // base's prongs
    };
    ASSERT_EQ(projPL.size(), 12u);
    for (size_t i = 0; i < 12; i++) {
        EXPECT_FLOAT_EQ(projPL[i].rec.x, fork[i].x) << i;
        EXPECT_FLOAT_EQ(projPL[i].rec.y, fork[i].y) << i;
        EXPECT_FLOAT_EQ(projPL[i].dirX, fork[i].dirX) << i;
        EXPECT_FLOAT_EQ(projPL[i].ro, fork[i].ro) << i;
    }

    projPL.clear();
    fire(2, 17, {600, 500});
    // Guitars are 20 pixels wide, so the base sits at 490. Each volley's three followers trail 20
    // pixels further along its own direction: 466, 446, 426, 406 for the mirrored volley moving at
    // -5.
    const float guitarX[16] = {490, 466, 446, 426, 406, 466, 486, 506, 526, 490, 470, 450, 430, 510, 530, 550};
    const float guitarDir[16] = {5, -5, -5, -5, -5, 5, 5, 5, 5, -5, -5, -5, -5, 5, 5, 5};
    ASSERT_EQ(projPL.size(), 16u);
    for (size_t i = 0; i < 16; i++) {
        EXPECT_FLOAT_EQ(projPL[i].rec.x, guitarX[i]) << i;
        EXPECT_FLOAT_EQ(projPL[i].rec.y, 490) << i;
        EXPECT_FLOAT_EQ(projPL[i].dirX, guitarDir[i]) << i;
        EXPECT_FLOAT_EQ(projPL[i].ro, 0) << i;  // guitars keep their angle when copied
    }

    // Aimed down, the fork's prongs lie across on X.
    projPL.clear();
    mirror = twin = false;
    // When aiming straight down, the fork's two prongs sit at 488 - 12 and 488 + 12 on X and share
    // the base's Y.
    fire(1, 12, {500, 700});
    ASSERT_EQ(projPL.size(), 3u);
    EXPECT_FLOAT_EQ(projPL[1].rec.x, 476);
    EXPECT_FLOAT_EQ(projPL[2].rec.x, 500);
    EXPECT_FLOAT_EQ(projPL[1].rec.y, 488);
}

TEST_F(Shots, CopiesTurnByKindAndTheMirroredOneLeavesFromTheHerosBack) {
    pl.cnt = {500, 500};
    const Vector2 aim{650, 430};
    const float angl = angl2points({500, 500}, aim);
    struct Case {
        int k;
        bool facingLeft;
        float baseRo, mirroredRo, reversedRo;
    };
    // the picture's angle seen in a vertical mirror, then turned a quarter
    auto mirrored = [](float a) { return (180 - a < 0 ? 180 - a + 360 : 180 - a) + 90; };
    const float pin = angl + 45;
    ASSERT_LT(180 - pin, 0);  // the aim takes the fold over 360
    const float pinMirrored = mirrored(pin);
    // Each row gives the base, mirrored and reversed angles for one kind. The carrots negate their
    // angle instead of folding it, mustard and the knife stay at 0 apart from mustard's reversal
    // of 180, and the guitar facing left starts from angl + 180 and keeps that angle in both
    // copies.
    const Case cases[] = {
        {18, false, pin, pinMirrored, pin + 180},                   // drawing pin
        {15, true, angl - 90, mirrored(angl - 90), angl + 90},  // french fries
        {1, false, angl - 90, -(angl - 90), angl + 90},             // bunch of carrots
        {6, true, 0, 0, 180},                                        // mustard
        {0, false, 0, 0, 0},                                         // kitchen knife
        {17, true, angl + 180, angl + 180, angl + 180},             // guitar
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(weap[static_cast<size_t>(c.k)].nm);
        pl.direc = c.facingLeft;
        upplayerrec();
        // Pass 0 uses only mirror and pass 1 uses only twin, so projPL[1] is always the single
        // copy of a one-shot volley's first shot.
        for (int which = 0; which < 2; which++) {
            mirror = which == 0;
            twin = which == 1;
            projPL.clear();
            fire(1, c.k, aim);
            const xweap &base = projPL[0];
            const xweap &copy = projPL[1];
            EXPECT_FLOAT_EQ(base.ro, c.baseRo);
            if (mirror) {
                EXPECT_FLOAT_EQ(copy.ro, c.mirroredRo);
                // The mirrored copy starts 24 pixels behind the way the hero faces: -24 facing
                // right, +24 facing left. It flips only dirX.
                EXPECT_FLOAT_EQ(copy.rec.x, base.rec.x + (c.facingLeft ? 24 : -24));
                EXPECT_FLOAT_EQ(copy.dirX, -base.dirX);
                EXPECT_FLOAT_EQ(copy.dirY, base.dirY);
            } else {
                // The reversed copy keeps the base's position and flips both dirX and dirY.
                EXPECT_FLOAT_EQ(copy.ro, c.reversedRo);
                EXPECT_FLOAT_EQ(copy.rec.x, base.rec.x);
                EXPECT_FLOAT_EQ(copy.dirX, -base.dirX);
                EXPECT_FLOAT_EQ(copy.dirY, -base.dirY);
            }
        }
    }
}

// The draws of mustard and carrots come in a fixed order, and blobs and
// carrots 2 and 3 derive from the first, never from each other.
TEST_F(Shots, MustardAndCarrotsDrawInOrderAndDeriveFromTheFirst) {
    pl.cnt = {500, 500};
    upplayerrec();
    const Vector2 aim{700, 560};
    for (uint64_t seed = 1; seed <= 20; seed++) {
        projPL.clear();
        seedrand(seed);
        // Replays the expected draws in order: the first shot's splat picture, then for each blob
        // its size change, X jitter, Y jitter and picture. Reseeding before fire means the shots
        // match only if the game draws in that same order.
        const int64_t s1 = rInt(0, static_cast<int64_t>(splat.size()));
        float a[2], jx[2], jy[2];
        int64_t sp[2];
        for (int i = 0; i < 2; i++) {
            a[i] = rF32(-4, 4);
            jx[i] = rF32(-2, 2);
            jy[i] = rF32(-2, 2);
            sp[i] = rInt(0, static_cast<int64_t>(splat.size()));
        }
        seedrand(seed);
        fire(1, 6, aim);
        ASSERT_EQ(projPL.size(), 3u);
        EXPECT_TRUE(same(projPL[0].img, splat[static_cast<size_t>(s1)]));
        for (int i = 0; i < 2; i++) {
            const xweap &blob = projPL[static_cast<size_t>(i + 1)];
            // A size change of a widens the blob by 2a while its centre stays on the hero's X. For
            // example, a = -3 gives a width of 18.
            EXPECT_FLOAT_EQ(blob.rec.width, 24 + 2 * a[i]);
            EXPECT_NEAR(centre(blob.rec).x, 500, 1e-3);
            // Each blob's jitter is added to the first shot's direction, not to the previous
            // blob's.
            EXPECT_FLOAT_EQ(blob.dirX, projPL[0].dirX + jx[i]);
            EXPECT_FLOAT_EQ(blob.dirY, projPL[0].dirY + jy[i]);
            EXPECT_TRUE(same(blob.img, splat[static_cast<size_t>(sp[i])]));
        }

        projPL.clear();
        seedrand(seed);
        float off[4];
        // Carrot 2 aims at aim + (off0, off1) and carrot 3 at aim - (off2, off3), each offset
        // drawn in 20..41. Even at the extremes, the points from (700, 560) stay further across
        // than down from the hero, so X gets the full speed of 5.
        for (float &o : off) o = rF32(20, 41);
        seedrand(seed);
        fire(1, 1, aim);
        ASSERT_EQ(projPL.size(), 3u);
        const Vector2 at[2] = {{aim.x + off[0], aim.y + off[1]}, {aim.x - off[2], aim.y - off[3]}};
        for (int i = 0; i < 2; i++) {
            const xweap &c = projPL[static_cast<size_t>(i + 1)];
            const float dx = std::fabs(at[i].x - 500), dy = std::fabs(at[i].y - 500);
            // both points lie right of and below the hero, and further across than down
            ASSERT_GT(dx, dy);
            EXPECT_FLOAT_EQ(c.dirX, 5);
            EXPECT_FLOAT_EQ(c.dirY, dy / (dx / 5));
            EXPECT_FLOAT_EQ(c.ro, angl2points({500, 500}, at[i]) - 90);
            // Carrots 2 and 3 leave from the first carrot's rectangle; only their direction and
            // rotation differ.
            EXPECT_TRUE(same(c.rec, projPL[0].rec));
        }
    }
}

// The longer axis moves at the full speed of 4, and the shorter one is scaled by the ratio of
// distances. For example, (600, 550) gives dx 100 and dy 50, so dirY = 50 / (100 / 4) = 2.
TEST_F(Shots, AimGivesTheLongerAxisTheWholeSpeed) {
    pl.cnt = {500, 500};
    struct Case {
        Vector2 aim;
        float dirX, dirY;
    };
    // kitchen knife, speed 4
    const Case cases[] = {
        {{600, 550}, 4, 2},     {{400, 450}, -4, -2},  {{550, 600}, 2, 4},  {{450, 300}, -1, -4},
        {{560, 440}, 4, -4},    // equal distances: vertical branch, both full speed
        {{440, 560}, -4, 4},    {{700, 500}, 4, 0},    {{300, 500}, -4, 0}, {{500, 300}, 0, -4},
        {{500, 900}, 0, 4},     {{500, 500}, 0, 4},    // on the hero: straight down, no 0/0
    };
    for (const Case &c : cases) {
        projPL.clear();
        fire(1, 0, c.aim);
        ASSERT_EQ(projPL.size(), 1u);
        EXPECT_FLOAT_EQ(projPL[0].dirX, c.dirX) << c.aim.x << "," << c.aim.y;
        EXPECT_FLOAT_EQ(projPL[0].dirY, c.dirY) << c.aim.x << "," << c.aim.y;
    }
}

// Each special code in either slot must set its flag on all 12 fork shots made with both copies.
// Lightning (code 1) is decided by one roll6 per attack, which marks either all shots or none.
TEST_F(Shots, SpecialCodesMarkEveryShotAndLightningIsOneRollPerAttack) {
    struct Code {
        int64_t code;
        bool xweap::*flag;
    };
    const Code codes[] = {{3, &xweap::firework}, {4, &xweap::turret},     {5, &xweap::bomb},
                          {8, &xweap::potion},   {9, &xweap::xp},         {10, &xweap::ringoffire},
                          {11, &xweap::sludgegeyser}};
    mirror = twin = true;
    for (const Code &c : codes) {
        for (int k = 1; k <= 2; k++) {
            projPL.clear();
            pl.wp2 = weap[12];
            (k == 1 ? pl.wp2.spec1 : pl.wp2.spec2) = c.code;
            atkCNT = pl.cnt;
            atkV2 = {pl.cnt.x + 80, pl.cnt.y};
            makeplproj(2);
            ASSERT_EQ(projPL.size(), 12u);
            for (const xweap &s : projPL) {
                EXPECT_TRUE(s.*c.flag) << c.code;
                EXPECT_FALSE(s.lightning);
            }
        }
    }
    int withLightning = 0;
    for (uint64_t seed = 1; seed <= 60; seed++) {
        projPL.clear();
        pl.wp1 = weap[12];
        pl.wp1.spec2 = 1;
        seedrand(seed);
        // The first draw after seeding is the lightning roll, so replaying it predicts whether the
        // whole volley carries lightning.
        const bool expected = roll6() > 4;
        seedrand(seed);
        atkCNT = pl.cnt;
        atkV2 = {pl.cnt.x + 80, pl.cnt.y + 10};
        makeplproj(1);
        ASSERT_EQ(projPL.size(), 12u);
        for (const xweap &s : projPL) EXPECT_EQ(s.lightning, expected) << seed;
        withLightning += expected;
    }
    // These bounds only require both outcomes to occur over the 60 seeds.
    EXPECT_GT(withLightning, 5);
    EXPECT_LT(withLightning, 55);
}

// Codes 2 and 6 roll on every attack, in slot order, each extra volley made
// right after its own roll; the arrows and the rocket carry no flag.
TEST_F(Shots, ExtraVolleyRollsComeOnEveryAttackEvenWhenNothingFired) {
    // The test requires at least two enemies on the level before rolling for arrows and rockets.
    ASSERT_GE(levels[0].enm.size(), 2u);
    int arrows = 0, rockets = 0;
    for (uint64_t seed = 1; seed <= 300; seed++) {
        // Every third seed leaves the slot empty. The rolls must still be taken, and only the
        // weapon's own shot and sound are missing.
        const bool empty = seed % 3 == 0;
        const bool withLightning = seed % 2 == 0;  // its roll6 comes before the others
        pl.wp1 = empty ? xweap{} : weap[0];
        pl.wp1.spec1 = 2;
        pl.wp1.spec2 = withLightning ? 1 : 6;
        seedrand(seed);
        // Replays the draw order: lightning's roll6 when spec2 is 1, then the arrow roll12 with
        // one more rInt when the arrow fires, then the rocket roll12, which is taken only when
        // spec2 is 6.
        if (withLightning) roll6();
        const bool arrow = roll12() > 9;
        if (arrow) rInt(0, 4);
        const bool rocket = !withLightning && roll12() > 10;

        seedrand(seed);
        projPL.clear();
        clearsounds();
        atkCNT = pl.cnt;
        atkV2 = {pl.cnt.x - 70, pl.cnt.y + 30};
        makeplproj(1);
        size_t nArrows = 0, nRockets = 0, nWeapon = 0;
        for (const xweap &s : projPL) {
            // Arrows have an empty name and rockets are named "rocket". Neither takes the slot's
            // flags or basketball bounces.
            if (s.nm.empty()) {
                nArrows++;
            } else if (s.nm == "rocket") {
                nRockets++;
            } else {
                nWeapon++;
            }
            if (s.nm.empty() || s.nm == "rocket") {
                EXPECT_FALSE(s.lightning || s.firework || s.bomb);
                EXPECT_EQ(s.bounce, 0);
            }
        }
        EXPECT_EQ(nArrows > 0, arrow) << seed;
        EXPECT_EQ(nRockets, rocket ? 1u : 0u) << seed;
        EXPECT_EQ(nWeapon, empty ? 0u : 1u) << seed;
        // Sounds follow the order in which the volleys are made: arrow, then rocket, then the
        // weapon's own sound, which is the last because it comes after both rolls.
        std::vector<std::string> expectSounds;
        if (arrow) expectSounds.push_back("fx/108.ogg");
        if (rocket) expectSounds.push_back("fx/111.ogg");
        if (!empty) expectSounds.push_back("fx/00.ogg");
        EXPECT_EQ(sounds(), expectSounds) << seed;
        arrows += arrow;
        rockets += rocket;
    }
    // Over 300 seeds, these lower bounds only require both extra volleys to occur.
    EXPECT_GT(arrows, 40);
    EXPECT_GT(rockets, 5);
}
