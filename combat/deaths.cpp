// What an enemy's death sets off: the count, the kill artifacts, the kind's
// own leftovers, the burst of particles and the death sound.
//
// A red bomb's fires are appended to the enemy list, so the dead enemy is
// read once up front and looked up again by index afterwards.
#include <string>

#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

// The current level, looked up afresh on each call so no reference to it outlives a push onto its
// lists.
x1scr &lev() { return levels[static_cast<size_t>(levNum)]; }

// A square of the given side centred on c: for c (100, 100) and side 32 the result is {84, 84, 32,
// 32}.
Rectangle square(Vector2 c, float side) { return {c.x - side / 2, c.y - side / 2, side, side}; }

// Counts a kill toward an artifact's burst; true when this kill sets it off.
bool countkill(int64_t &count, int64_t every) {
    const int64_t before = count;
    count++;
    // With every 7 the count runs 0 to 6; the kill that finds it at 6 wraps it to 0 and returns
    // true, so each seventh kill fires.
    if (before != every - 1) return false;
    count = 0;
    return true;
}

void startfrisbee() {
    // Ten seconds of frisbee, and an effect one block past the hero on each side.
    frisbeeT = fps * 10;
    xfx f;
    f.nm = "frisbee";
    f.rec = {pl.rec.x - b, pl.rec.y - b, pl.rec.width + b2, pl.rec.height + b2};
    const float w = f.rec.width;
    // The height loses a quarter of the narrowed width, not of the whole.
    f.crec = {f.rec.x + w / 8, f.rec.y + w / 8, w * 3 / 4, f.rec.height - (w * 3 / 4) / 4};
    f.spd = 5;
    // Up to 100 draws for a course with a component past 2 in size, so the frisbee never drifts
    // almost still; after 100 misses the last draw stands.
    for (int tries = 0; tries < 100; tries++) {
        f.dirX = rF32(-5, 5);
        f.dirY = rF32(-5, 5);
        if (getabs(f.dirX) > 2 || getabs(f.dirY) > 2) break;
    }
    f.cnt = makecnt(f.rec);
    f.img = anm[93].rec;
    fx.push_back(f);
}

void startpurplerain() {
    purplerainT = fps;
    xfx f;
    f.nm = "purplerain";
    // At most 20 drops, each a two-block square within five blocks of the hero and kept only
    // inside a room; 100 tries bound the search, so fewer may be made.
    for (int tries = 0; tries < 100 && f.recs2.size() < 20; tries++) {
        Vector2 p = pl.cnt;
        p.x += rF32(-b5, b5);
        p.y += rF32(-b5, b5);
        if (checkV2inRooms(p)) f.recs2.push_back(square(p, b2));
    }
    f.img = anm[92].rec;
    fx.push_back(f);
}

void starttesla() {
    teslaT = fps;
    xfx f;
    f.nm = "tesla";
    // Five blocks past the hero on every side.
    f.rec = {pl.rec.x - b5, pl.rec.y - b5, pl.rec.width + b10, pl.rec.height + b10};
    f.img = anm[91].rec;
    fx.push_back(f);
}

// Fires n shots from c using the first n rows of dirs: 4 gives the four straight courses, 8 adds
// the diagonals. Each row holds the x step, the y step and the sprite turn in degrees.
void spikes(Vector2 c, const char *nm, Color col, int n) {
    const float s = b / 8;
    const float dirs[8][3] = {{s, 0, 90},   {-s, 0, 270}, {0, -s, 0},    {0, s, 180},
                              {s, -s, 45},  {s, s, 135},  {-s, -s, -45}, {-s, s, -135}};
    for (int k = 0; k < n; k++) {
        xweap w;
        w.nm = nm;
        w.dmg = 1;
        w.img = etc[30];
        w.rec = square(c, be3);
        w.crec = w.rec;
        w.col = col;
        w.fd = 1;
        w.spd = s;
        w.dirX = dirs[k][0];
        w.dirY = dirs[k][1];
        w.ro = dirs[k][2];
        projEn.push_back(w);
    }
}

// A standing fire that takes no damage; its two-block square is centred on foot in x with its
// bottom edge on foot.y, and its body is the middle third across and the lower half.
xenm makefire(Vector2 foot, Vector2 c) {
    xenm f;
    f.nm = "fire";
    f.stat = true;
    f.nodmg = true;
    f.hp = f.hpmax = 100;
    f.img = anm[55].rec;
    f.rec = {foot.x - b, foot.y - b2, b2, b2};
    f.crec = {f.rec.x + b2 / 3, f.rec.y + b, b2 / 3, b};
    f.cnt = c;
    return f;
}

void fires(Vector2 c) {
    addenm(lev().enm, makefire(c, c));
    // One fire always stands at c; this many more are scattered within three blocks, each only
    // where all four checks return true, with 100 tries capping the search. Every fire keeps c as
    // its centre.
    const int64_t more = 4 + rInt(0, 4);
    int64_t made = 0;
    for (int tries = 0; tries < 100 && made < more; tries++) {
        Vector2 p = c;
        p.x += rF32(-b3, b3);
        p.y += rF32(-b3, b3);
        if (!checkV2Walls(p) || !checkV2inRooms(p) || !checkV2water(p) || !checkV2chest(p)) continue;
        addenm(lev().enm, makefire(p, c));
        made++;
    }
}

// Picks a shade by the dead kind's name; the ran colours are called per particle, so shades vary
// within one burst. Any kind not listed gets red.
Color burstcol(const std::string &nm) {
    auto is = [&](std::initializer_list<const char *> names) {
        for (const char *k : names)
            if (nm == k) return true;
        return false;
    };
    if (is({"bird", "blackdot"})) return BLACK;
    if (is({"bush", "greenpig", "crocodile", "greenplant"})) return ranGreen();
    if (is({"ghost", "skeleton"})) return ranGrey();
    if (is({"robot", "bluespike"})) return ranBlue();
    if (is({"carrot", "orange", "redbomb", "flamehead"})) return ranOrange();
    if (nm == "pinkcart") return ranPink();
    return ranRed();
}

// A one-second effect of 40 + rInt(0, 15) circles, all starting at c.
void burst(Vector2 c, const std::string &nm) {
    xfx f;
    f.nm = "enm";
    f.T = fps;
    const int64_t n = 40 + rInt(0, 15);
    for (int64_t k = 0; k < n; k++) {
        xcirc p;
        p.cnt = c;
        p.rad = rF32(b / 8, b / 2);
        p.col = burstcol(nm);
        p.fd = rF32(0.5f, 0.8f);
        p.spd = b / 2;
        // Redrawn until both components exceed 0.5 in size, so no circle leaves along a single
        // axis; after 100 misses the last draw stands.
        for (int tries = 0; tries < 100; tries++) {
            p.dirX = rF32(-p.spd, p.spd);
            p.dirY = rF32(-p.spd, p.spd);
            if (getabs(p.dirX) > 0.5f && getabs(p.dirY) > 0.5f) break;
        }
        f.circs.push_back(p);
    }
    fx.push_back(f);
}

}  // namespace

void makeEnDeathFx(int64_t enNum) {
    const xenm dead = lev().enm[static_cast<size_t>(enNum)];
    const Vector2 c = dead.cnt;
    // Each call lowers the level's enemy count by one, so a second call for the same death would
    // count it twice.
    lev().enNum--;
    // The mug drops itmlist[43] centred on the body when roll6's result is at most mugnum.
    if (mugnum > 0) {
        const int64_t r = roll6();
        if (r <= mugnum) {
            xitm s = itmlist[43];
            s.rec.x = c.x - s.rec.width / 2;
            s.rec.y = c.y - s.rec.height / 2;
            lev().itm.push_back(s);
        }
    }
    // Each artifact's count advances only while it is owned; && skips countkill when it is absent.
    if (frisbee && countkill(frisbeecount, 7)) startfrisbee();
    if (purplerain && countkill(purpleraincount, 4)) startpurplerain();
    if (tesla && countkill(teslacount, 5)) starttesla();
    // Each death bottle adds 3 xp per kill: two bottles give 6.
    if (deathbottlenum > 0) pl.xp += 3 * deathbottlenum;
    // Heals one point when roll12 is at most garlicnum, and never above hpmax.
    if (garlicnum > 0) {
        const int64_t r = roll12();
        if (r <= garlicnum && pl.hp < pl.hpmax) {
            pl.hp += 1;
            admsg("garlic +1 hp", GREEN);
        }
    }
    // The kind's own leftovers: a red eye sprays 8 spikes of one random red, a blue spike 4
    // sky-blue ones, a balloon its own explosion, a red bomb a ring of fires.
    if (dead.nm == "redeye") {
        const Color col = ranRed();
        spikes(c, "redspikeproj", col, 8);
    } else if (dead.nm == "bluespike") {
        spikes(c, "bluespikeproj", SKYBLUE, 4);
    } else if (dead.nm == "balloon") {
        PlaySound(audfx[94]);
        xfx f;
        f.nm = "balloonexplode";
        f.T = fps / 4;
        f.img = anm[57].rec;
        f.rec = square(c, b8);
        fx.push_back(f);
    } else if (dead.nm == "redbomb") {
        PlaySound(audfx[104]);
        fires(c);
    }
    // A balloon gets its explosion instead of particles.
    if (dead.nm != "balloon") burst(c, dead.nm);
    // A separate roll from the mug's, made after the leftovers.
    if (gascannum > 0) {
        const int64_t r = roll6();
        if (r <= gascannum) {
            xfx f;
            f.nm = "gascanExplode";
            f.rec = square(c, b7);
            f.img = anm[57].rec;
            fx.push_back(f);
        }
    }
    // One of the death sounds from audfx[9] upward, picked by rInt.
    const int64_t s = 9 + rInt(0, 3);
    PlaySound(audfx[static_cast<size_t>(s)]);
}
