// Switches: the hero steps on one and it goes down with its kind's surprise,
// darts, ghosts, black dots, a timed boon, or a crystal or ore beside him.
// The first four kinds come back up after a while in view; the last two work
// once a level.
#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/draw.h"
#include "world/frame.h"
#include "world/world.h"

namespace {

x1scr &lev() { return levels[static_cast<size_t>(levNum)]; }
xtile &prop(size_t k) { return lev().etc[k]; }
bool same(Rectangle a, Rectangle c) { return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height; }

Rectangle centredon(Vector2 c, Rectangle size) { return {c.x - size.width / 2, c.y - size.height / 2, size.width, size.height}; }

// A room number that names no room (a hand-made level) summons nothing.
bool roomof(const xtile &s, Rectangle &room) {
    if (s.room < 0 || s.room >= static_cast<int64_t>(lev().recs.size())) return false;
    room = lev().recs[static_cast<size_t>(s.room)];
    return true;
}

void summonghosts(const xtile &s) {
    Rectangle room{};
    if (!roomof(s, room)) return;
    // Counted once before the three, so a level may reach 72.
    if (lev().enm.size() > 69) return;
    for (int n = 0; n < 3; n++) {
        PlaySound(audfx[116]);
        const xenm &row = enmlist[3];
        xenm e = row;
        e.cnt = findRanCntinRoom(room);
        e.rec = centredon(e.cnt, row.rec);
        e.dirX = rF32(-row.spd, row.spd);
        e.dirY = rF32(-row.spd, row.spd);
        // The row's body box lies at the origin and is already the inner
        // three quarters: the ghost gets that box where it stands, the one
        // its every step is tested and made with, else its first step would
        // be tested with a smaller body than the one it lands with.
        makenemcollisrec(e);
        e.carec = {e.rec.x - b3, e.rec.y - b3, e.rec.width + b6, e.rec.height + b6};
        addenm(lev().enm, e);
        lev().enNum++;
    }
}

void summondots(const xtile &s) {
    Rectangle room{};
    if (!roomof(s, room)) return;
    if (blackdotCount > 49) return;
    PlaySound(audfx[116]);
    for (int n = 0; n < 3; n++) {
        const xenm &row = enmlist[10];
        xenm e = row;
        e.numMax = rInt(4, 11);
        e.atkT = fps;
        e.cnt = findRanCntinRoom(room);
        e.rec = centredon(e.cnt, row.rec);
        e.crec = e.rec;
        e.dirX = rF32(-row.spd, row.spd);
        e.dirY = rF32(-row.spd, row.spd);
        addenm(lev().enm, e);
        lev().enNum++;
    }
}

void announce(size_t sound, const char *txt) {
    PlaySound(audfx[sound]);
    admsg(txt, YELLOW);
}

// True when boon n was free and is now granted.
bool grantboon(int64_t n) {
    switch (n) {
    case 1:
        if (lollipopT != 0) return false;
        announce(90, "mana regeneration");
        lollipopT = fps * 30;
        return true;
    case 2:
        if (tvT != 0) return false;
        announce(89, "paused");
        tvT = fps * 10;
        return true;
    case 3:
        if (orangeT != 0) return false;
        announce(88, "health regeneration");
        orangeT = fps * 30;
        return true;
    case 4:
        if (steroidsT != 0) return false;
        announce(75, "rambo returns");
        steroidsT = fps * 30;
        // A running power boost already holds the base strength; saving the
        // boosted value over it would leave strength at 5 when both end.
        if (powerT == 0) stats.str2 = stats.str;
        stats.str = 5;
        return true;
    case 5:
        teleportT = fps / 2;
        telCntr = true;
        return true;
    case 6:
        if (gasT != 0) return false;
        announce(16, "burn baby burn");
        gasT = fps * 30;
        return true;
    case 7:
        if (pistolT != 0) return false;
        announce(78, "attack, attack, attack!");
        pistolT = fps * 30;
        return true;
    case 8:
        if (slugT != 0) return false;
        announce(16, "run like the wind");
        slugT = fps * 30;
        return true;
    default:
        return false;
    }
}

void giveboon(const xtile &s) {
    for (int draw = 0; draw < 100; draw++) {
        const int64_t n = rInt(1, 9);
        if (!grantboon(n)) continue;
        xfx f;
        f.nm = "switchfx";
        f.img = anm[180].rec;
        f.rec = {s.rec.x - b2, s.rec.y - b2, s.rec.width + b4, s.rec.height + b4};
        fx.push_back(f);
        return;
    }
}

// The item goes to the first of the eight points around the hero that lies
// in no wall.
void placebyhero(xitm it) {
    const float w = pl.rec.width;
    const Vector2 offs[8] = {{-w, 0}, {-w, -w}, {0, -w}, {w, -w}, {w, 0}, {w, w}, {0, w}, {-w, w}};
    for (const Vector2 &o : offs) {
        const Vector2 p{pl.cnt.x + o.x, pl.cnt.y + o.y};
        if (!checkV2Walls(p)) continue;
        it.cnt = p;
        it.rec = centredon(p, it.rec);
        lev().itm.push_back(it);
        xfx f;
        f.nm = "summonitem";
        f.img = anm[108].rec;
        f.rec = {it.rec.x - b, it.rec.y - b, it.rec.width + b2, it.rec.height + b2};
        fx.push_back(f);
        return;
    }
    admsg("nothing... sorry", YELLOW);
}

void act(const xtile &s) {
    switch (s.numType) {
    case 1:
        PlaySound(audfx[115]);
        makedarts(s);
        break;
    case 2:
        summonghosts(s);
        break;
    case 3:
        summondots(s);
        break;
    case 4:
        giveboon(s);
        break;
    case 5:
        PlaySound(audfx[114]);
        placebyhero(itmlist[104]);
        break;
    case 6: {
        PlaySound(audfx[114]);
        const int64_t row = rInt(38, 43);
        xitm ore = itmlist[static_cast<size_t>(row)];
        ore.numof = 10;
        placebyhero(ore);
        break;
    }
    default:
        break;
    }
}

void rearm(xtile &s) {
    s.T--;
    if (s.T != 0 || s.numType < 1 || s.numType > 4) return;
    s.T = s.numType == 4 ? fps * 30 : fps * 3;
    if (same(s.img, etc[133])) s.img = etc[132];
    else if (same(s.img, etc[135])) s.img = etc[134];
    s.onoff = false;
}

}  // namespace

void drawswitch(size_t k) {
    drawshadowed(prop(k).img, prop(k).rec, 3, WHITE);
    if (CheckCollisionRecs(pl.crec, prop(k).rec) && !prop(k).onoff) {
        xtile &s = prop(k);
        PlaySound(audfx[4]);
        s.onoff = true;
        if (same(s.img, etc[132])) s.img = etc[133];
        else if (same(s.img, etc[134])) s.img = etc[135];
        // The action appends enemies, items, shots and effects, never props;
        // a copy keeps it clear of the props all the same.
        const xtile pressed = s;
        act(pressed);
    }
    if (prop(k).onoff) rearm(prop(k));
}
