// A friendly shot striking an enemy, and the enemy-damage step every other
// source of harm shares.
//
// Hits append to projPL (cleaver copies, splinters, clouds), fx, the level's
// items and props, and a kill appends fires to the enemy list: the shot and
// the enemy are looked up by index after every such step.
#include <string>

#include "combat/collision.h"
#include "combat/combat.h"
#include "combat/harm_needs.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// References into the level's enemies and projPL; each is valid only until the next push onto its
// vector.
xenm &enemy(int64_t n) { return levels[static_cast<size_t>(levNum)].enm[static_cast<size_t>(n)]; }
xweap &shot(int64_t n) { return projPL[static_cast<size_t>(n)]; }

// True when nm equals any listed name exactly.
bool isany(const std::string &nm, std::initializer_list<const char *> names) {
    for (const char *k : names)
        if (nm == k) return true;
    return false;
}

// Repeated messages say themselves once a second at most.
void gatedmsg(const char *txt, Color col) {
    if (msgT != 0) return;
    admsg(txt, col);
    msgT = fps;
}

Rectangle square(Vector2 c, float side) { return {c.x - side / 2, c.y - side / 2, side, side}; }
// The body of a ground effect: the square shrunk by an eighth each side.
Rectangle inset(Rectangle r) {
    // Width 64 gives an offset of 8 and a 48 square; the width sets both sides, so the body is
    // square even for a rec that is not.
    const float k = r.width;
    return {r.x + k / 8, r.y + k / 8, k - k / 4, k - k / 4};
}

// One second of stun; stunY records the centre's y at the moment of stunning.
void stun(xenm &e) {
    e.stunT = fps;
    e.stunF = 0.9f;
    e.stunSiz = b / 4;
    e.stunY = e.cnt.y;
}

// These four kinds never burn; burn() shows a gated message for them instead.
bool burnimmune(const std::string &nm) { return isany(nm, {"flamehead", "yellowdino", "ghost", "reddevil"}); }

void burn(xenm &e) {
    if (burnimmune(e.nm)) {
        gatedmsg("immune to burn", YELLOW);
    } else {
        // Sets rather than adds, so a repeated burn refreshes the three seconds.
        e.burnT = fps * 3;
    }
}

// A floor effect, drawn with below set, whose body comes from inset.
xfx ground(const char *nm, Rectangle rec, float fade) {
    xfx f;
    f.nm = nm;
    f.rec = rec;
    f.crec = inset(rec);
    f.fade = fade;
    f.below = true;
    return f;
}

// Two copies fly off at random; a copy's sprite turns to its new course
// where the sprite shows a direction.
void cleave(int64_t num) {
    for (int k = 0; k < 2; k++) {
        xweap c = shot(num);
        const float s = c.spd;
        // Up to 20 draws for a course with a component past half the speed: for spd 8 one of the
        // two must exceed 4 in size.
        for (int tries = 0; tries < 20; tries++) {
            c.dirX = rF32(-s, s);
            c.dirY = rF32(-s, s);
            if (getabs(c.dirX) > s / 2 || getabs(c.dirY) > s / 2) break;
        }
        const Vector2 from = makecnt(c.rec);
        // The angle from the copy's centre toward a point five steps along its course.
        const float angl = angl2points(from, {from.x + 5 * c.dirX, from.y + 5 * c.dirY});
        if (c.nm == "bunch of carrots" || c.nm == "french fries") c.ro = angl - 90;
        if (c.nm == "drawing pin" || c.nm == "fork") c.ro = angl + 45;
        c.crec = c.rec;
        // Each copy gains basketballnum bounces on top of the shot's own.
        c.bounce += basketballnum;
        projPL.push_back(c);
    }
}

void chillifire(Vector2 at) {
    // 3 + rInt(0, 4) flames within two blocks, each only where both checks return true; 100 tries
    // cap the search, and the sound plays once per flame.
    const int64_t want = 3 + rInt(0, 4);
    int64_t made = 0;
    for (int tries = 0; tries < 100 && made < want; tries++) {
        Vector2 p = at;
        p.x += rF32(-b2, b2);
        p.y += rF32(-b2, b2);
        if (!checkV2Walls(p) || !checkV2inRooms(p)) continue;
        PlaySound(audfx[120]);
        xfx f = ground("flamingoflame", square(p, 1.5f * b), 0.8f);
        f.img = anm[98].rec;
        f.T = fps * 3;
        fx.push_back(f);
        made++;
    }
}

// A friendly gas cloud on projPL that lasts five seconds, spins 2 to 4 either way and drifts on a
// random course. On enemies it poisons instead of striking, and shotfate leaves it in flight.
void poisoncloud(Vector2 at) {
    xweap g;
    g.nm = "poisongas";
    g.T = fps * 5;
    g.rec = square(at, b4);
    g.crec = {g.rec.x + b4 / 4, g.rec.y + b4 / 4, b4 / 2, b4 / 2};
    g.cnt = makecnt(g.rec);
    g.img = anm[76].rec;
    g.fd = 1;
    g.col = WHITE;
    g.rospd = rF32(2, 4);
    if (flipcoin()) g.rospd = -g.rospd;
    g.dmg = 1;
    g.spd = 4;
    g.dirX = rF32(-4, 4);
    g.dirY = rF32(-4, 4);
    projPL.push_back(g);
}

// What an ordinary strike adds, in its fixed order; each chance its own roll.
void strikeeffects(int64_t num, int64_t enNum) {
    // The name is copied because cleave() may move projPL's storage; splinters are left out of the
    // cleaver's roll.
    const std::string nm = shot(num).nm;
    if (cleavernum > 0 && nm != "splinter") {
        const int64_t r = roll6();
        if (r <= cleavernum) cleave(num);
    }
    if (nm == "drawing pin") enemy(enNum).freezeT += fps * 2;
    if (nm == "fartfire" || nm == "pigProj") burn(enemy(enNum));
    // A glass enlarges an enemy once: the xl flag stops repeats, and the rectangle grows 1.5 times
    // about the centre, 32 to 48.
    if (nm == "magnifying glass" && !enemy(enNum).xl) {
        xenm &e = enemy(enNum);
        e.xl = true;
        const float w = e.rec.width * 1.5f, h = e.rec.height * 1.5f;
        e.rec = {e.cnt.x - w / 2, e.cnt.y - h / 2, w, h};
    }
    if (nm == "chilli") chillifire(makecnt(shot(num).rec));
    if (nm == "mint ice cream") {
        const Vector2 c = enemy(enNum).cnt;
        xfx f = ground("icecream", square(c, b5), 0.7f);
        f.img = splat[static_cast<size_t>(rInt(0, static_cast<int64_t>(splat.size())))];
        f.cnt = c;
        fx.push_back(f);
    }
    // The tenderiser rolls only for an enemy not already stunned.
    if (tenderisernum > 0 && enemy(enNum).stunT == 0) {
        const int64_t r = roll6();
        if (r <= tenderisernum) stun(enemy(enNum));
    }
    if (broccolinum > 0) {
        const int64_t r = roll6();
        if (r <= broccolinum) poisoncloud(enemy(enNum).cnt);
    }
    // While bloodT runs each hit stacks one more bleed and restarts two seconds of it; the four
    // listed kinds are immune.
    if (bloodT > 0) {
        xenm &e = enemy(enNum);
        if (isany(e.nm, {"flamehead", "skeleton", "ghost", "robot"})) {
            gatedmsg("immune to bleed", YELLOW);
        } else {
            e.bleed += 1;
            e.bleedT = fps * 2;
        }
    }
    if (gasT > 0) burn(enemy(enNum));
    // A crit takes the ordinary damage a second time: str 3 and dmg 2 take 4, then 4 more.
    if (stats.crit > 0) {
        const int64_t r = roll6();
        if (r <= stats.crit) {
            enemy(enNum).hp -= stats.str + shot(num).dmg - 1;
            gatedmsg("critical hit x2 damage", MAGENTA);
        }
    }
    if (isany(enemy(enNum).nm, {"crocodile", "redantenna"})) stun(enemy(enNum));
    // Hitting spzman resets the boss's move timer and sets state 2, with the picture chosen by lr.
    if (enemy(enNum).nm == "spzman") {
        boss.moveChangeT = 0;
        boss.state = 2;
        boss.img = anm[boss.lr ? 129 : 128].rec;
    }
}

void splinters(Vector2 at) {
    // Eight splinters from at, straight and diagonal with steps of 7, each sprite turned in
    // degrees to match its course.
    const float dirs[8][3] = {{0, -7, -90}, {0, 7, 90},   {7, 0, 0},     {-7, 0, 180},
                              {7, -7, -45}, {7, 7, 45},   {-7, -7, -135}, {-7, 7, 135}};
    for (const auto &d : dirs) {
        xweap s;
        s.nm = "splinter";
        s.dmg = 1;
        s.fd = 1;
        s.col = WHITE;
        s.img = etc[162];
        s.rec = square(at, be3);
        s.crec = s.rec;
        s.cnt = makecnt(s.rec);
        s.dirX = d[0];
        s.dirY = d[1];
        s.ro = d[2];
        projPL.push_back(s);
    }
}

// What becomes of the shot. The kinds that live on by their own clock fly on.
void shotfate(int64_t num, int64_t enNum) {
    const std::string nm = shot(num).nm;
    if (isany(nm, {"frogProj", "chickenProj", "poisongas"})) return;
    // A rubber duck is not spent: collisT is set for an eighth of a second and it takes a new
    // course with both components past half its speed, or the last of 100 draws.
    if (nm == "rubber duck") {
        xweap &d = shot(num);
        d.collisT = fps / 8;
        const float s = d.spd;
        for (int tries = 0; tries < 100; tries++) {
            d.dirX = rF32(-s, s);
            d.dirY = rF32(-s, s);
            if (getabs(d.dirX) > s / 2 && getabs(d.dirY) > s / 2) break;
        }
        return;
    }
    // Only these three add anything; every shot that reaches here ends with off set.
    if (nm == "rolling pin") {
        splinters(enemy(enNum).cnt);
        stun(enemy(enNum));
    } else if (nm == "frying pan") {
        PlaySound(audfx[105]);
        const Rectangle r = shot(num).rec;
        xfx f;
        f.nm = "fryingShock";
        f.rec = {r.x - b4, r.y - b4, r.width + b8, r.height + b8};
        f.img = anm[178].rec;
        fx.push_back(f);
    } else if (nm == "pineapple") {
        xfx f;
        f.nm = "pineapple";
        f.img = anm[179].rec;
        f.rec = shot(num).rec;
        fx.push_back(f);
    }
    shot(num).off = true;
}

// One second of hit marker, with offsets that differ during a boss fight.
void hitmarker(xenm &e) {
    e.hpT = fps;
    e.hpY = bosson ? b : bq3;
    e.hpY2 = bosson ? b / 2 : 0;
}

// The chain holds its enemies by serial: the enemy pass may remove and
// append enemies while the bolts are drawn.
void chainlightning() {
    PlaySound(audfx[107]);
    lightningEnm.clear();
    // A square 20 blocks wide round the hero, with no wall test.
    const Rectangle area = square(pl.cnt, 2 * b10);
    std::vector<xenm> &enm = levels[static_cast<size_t>(levNum)].enm;
    for (size_t k = 0; k < enm.size(); k++) {
        if (!CheckCollisionPointRec(enm[k].cnt, area)) continue;
        // A serial of 0 is taken as unset, so one is made before the enemy is listed.
        if (enm[k].serial == 0) makeenmserial(enm[k]);
        lightningEnm.push_back(enm[k].serial);
    }
    // The bolts show for a third of a second.
    lightningCount = fps / 3;
}

// True when roll12 comes out above 9.
bool onefour() { return roll12() > 9; }

// Kill rewards read from the shot copy s, each with its own onefour roll, so one kill can give
// several. All land on the dead enemy's centre except the geyser, whose 15 + rInt(0, 6) pools go
// to findRanCnt() spots.
void killspecials(const xweap &s, int64_t enNum) {
    const Vector2 c = enemy(enNum).cnt;
    if (s.nm == "hot soup" || s.nm == "french fries") {
        xfx f = ground(s.nm == "hot soup" ? "hotsoup" : "frenchfries", square(c, s.nm == "hot soup" ? b8 : b7), 1);
        f.img = splat[static_cast<size_t>(rInt(0, static_cast<int64_t>(splat.size())))];
        f.cnt = c;
        fx.push_back(f);
    }
    if (s.sludgegeyser && onefour()) {
        PlaySound(audfx[113]);
        const int64_t n = 15 + rInt(0, 6);
        for (int64_t k = 0; k < n; k++) {
            xfx f;
            f.nm = "sludgegeyser";
            f.below = true;
            f.img = anm[203].rec;
            f.rec = square(findRanCnt(), b3);
            fx.push_back(f);
        }
    }
    if (s.ringoffire && onefour()) {
        PlaySound(audfx[112]);
        xfx f;
        f.nm = "ringoffire";
        f.rec = square(c, b2);
        f.img = anm[202].rec;
        fx.push_back(f);
    }
    if (s.potion && onefour()) {
        PlaySound(audfx[110]);
        // One of the first entries of itmlist that rInt(0, 18) can pick, centred on the body at
        // its own size.
        xitm it = itmlist[static_cast<size_t>(rInt(0, 18))];
        it.rec = square(c, it.rec.width);
        levels[static_cast<size_t>(levNum)].itm.push_back(it);
    }
    if (s.bomb && onefour()) {
        PlaySound(audfx[110]);
        xfx f;
        f.nm = "bomb";
        f.img = etc[123];
        f.rec = square(c, bq3);
        f.T = fps * 3;
        f.below = true;
        fx.push_back(f);
    }
    if (s.turret && onefour()) {
        PlaySound(audfx[110]);
        xtile t;
        if (flipcoin()) {
            t.nm = "ladybugturret";
            t.img = etc[112];
        } else {
            t.nm = "popcornturret";
            t.img = etc[122];
        }
        t.rec = square(c, bq3);
        t.cnt = makecnt(t.rec);
        // v2 sits one block right of and above the turret's centre.
        t.v2 = {t.cnt.x + b, t.cnt.y - b};
        t.moveT = fps;
        levels[static_cast<size_t>(levNum)].etc.push_back(t);
    }
}

}  // namespace

void projEnmCollis(int64_t num, int64_t enNum) {
    // A nodmg enemy leaves the shot untouched and in flight. A frog shot passes over fliers,
    // unspent and with no marker; a bush disguised as rock takes no damage but still spends the
    // shot. Ordinary hits deal str + dmg - 1: str 3 and dmg 2 give 4.
    if (enemy(enNum).nodmg) return;
    const std::string nm = shot(num).nm;
    bool missed = false;
    if (nm == "frogProj") {
        xenm &e = enemy(enNum);
        if (e.fly) {
            missed = true;
        } else {
            e.hp -= shot(num).dmg;
            if (isany(e.nm, {"crocodile", "redantenna"})) stun(e);
        }
    } else if (nm == "poisongas") {
        xenm &e = enemy(enNum);
        if (isany(e.nm, {"flamehead", "skeleton", "ghost"})) {
            gatedmsg("immune to poison", YELLOW);
        } else if (e.poisonT == 0) {
            e.poisonT = fps * 3;
        }
    } else if (enemy(enNum).nm == "bush" && enemy(enNum).idl) {
        gatedmsg("immune - disguised as rock", YELLOW);
    } else {
        enemy(enNum).hp -= stats.str + shot(num).dmg - 1;
        strikeeffects(num, enNum);
    }
    if (!missed) shotfate(num, enNum);

    const xenm &e = enemy(enNum);
    // Survivors, enemies already off and any target during a boss fight get the hit sound and
    // marker; only outside boss fights can a lightning shot start the chain.
    if (e.hp >= 1 || e.off || bosson) {
        PlaySound(audfx[8]);
        if (!missed) hitmarker(enemy(enNum));
        if (shot(num).lightning && !bosson) chainlightning();
        return;
    }
    // Kept whole: the death may append to the enemy list, the specials read
    // the shot's flags.
    const xweap s = shot(num);
    // xp is paid before makeEnDeathFx and doubled when the shot has its xp flag; off is set only
    // after the death effects.
    pl.xp += e.xp;
    if (s.xp) pl.xp += e.xp;
    makeEnDeathFx(enNum);
    enemy(enNum).off = true;
    killspecials(s, enNum);
}

void settleEnm(int64_t enNum) {
    xenm &e = enemy(enNum);
    // The same three cases as in projEnmCollis keep the enemy alive; here the marker comes without
    // the hit sound.
    if (e.hp >= 1 || e.off || bosson) {
        hitmarker(e);
        return;
    }
    pl.xp += e.xp;
    makeEnDeathFx(enNum);
    enemy(enNum).off = true;
}

void hitEnm(int64_t enNum, int64_t n) {
    // Subtracts n with no nodmg or immunity test, then settles; an n of 0 still shows the marker
    // on a living enemy.
    enemy(enNum).hp -= n;
    settleEnm(enNum);
}
