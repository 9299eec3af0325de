// The friendly shots in flight: each frame every shot meets the enemies it
// touches, then moves by its kind; spent shots go at the end of the pass.
//
// The list grows while it is walked (raspberry copies, whatever a hit
// appends), so it is walked by index with its length read afresh, and no
// reference into it or into the level is held across a call that may append.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

int64_t poisongasCount;

namespace {

x1scr &lev() { return levels[static_cast<size_t>(levNum)]; }

void playfx(size_t row) {
    if (row < audfx.size()) PlaySound(audfx[row]);
}

Rectangle moved(Rectangle r, float dx, float dy) { return {r.x + dx, r.y + dy, r.width, r.height}; }

Rectangle around(Vector2 c, Rectangle r) { return {c.x - r.width / 2, c.y - r.height / 2, r.width, r.height}; }

// One pixel wider and higher a frame, about the centre.
void growstep(xweap &s) {
    s.rec.x -= 0.5f;
    s.rec.y -= 0.5f;
    s.rec.width += 1;
    s.rec.height += 1;
    s.cnt = makecnt(s.rec);
}

// A wandering kind's new course: any speed up to spd on each axis.
void findcourse(xweap &s) {
    const float x = rF32(-s.spd, s.spd);
    s.dirX = x;
    const float y = rF32(-s.spd, s.spd);
    s.dirY = y;
}

void addfx(const char *nm, Rectangle img, Rectangle rec) {
    xfx e;
    e.nm = nm;
    e.img = img;
    e.rec = rec;
    fx.push_back(e);
}

// The little puff a shot leaves where it ends at a wall; kinds not named here
// leave none.
const char *findpuff(const std::string &nm) {
    struct xpuff {
        const char *fx;
        const char *names[7];
    };
    static const xpuff puffs[] = {
        {"blueWeapEnd", {"fork", "window cleaner"}},
        {"orangeWeapEnd", {"emoji", "mustard", "bunch of carrots"}},
        {"redWeapEnd", {"chilli", "raspberry", "ladybugproj"}},
        {"yellowWeapEnd", {"guitar", "pineapple", "rubber duck", "french fries", "rolloProj"}},
        {"greyWeapEnd",
         {"kitchen knife", "lighter", "hot soup", "frying pan", "drawing pin", "battyProj", "popcornProj"}},
        {"greenWeapEnd", {"mint ice cream"}},
        {"brownWeapEnd", {"rolling pin", "magnifying glass"}},
    };
    for (const xpuff &p : puffs)
        for (const char *n : p.names)
            if (n && nm == n) return p.fx;
    return nullptr;
}

void makepuff(const xweap &s) {
    const char *nm = findpuff(s.nm);
    if (!nm) return;
    Rectangle r = s.rec;
    const float w = r.width;
    if (s.nm == "chilli") r = {r.x - w / 4, r.y - w / 4, w * 1.5f, r.height * 1.5f};
    if (s.nm == "raspberry") r = {r.x - w, r.y - w, w * 3, r.height * 3};
    addfx(nm, anm[179].rec, r);
}

// Shot i against every enemy; a hit may append shots or enemies, so both are
// looked up again after each.
void checkhits(size_t i) {
    for (size_t j = 0; j < lev().enm.size(); j++) {
        const xenm &e = lev().enm[j];
        if (e.off || e.hpT != 0 || projPL[i].collisT != 0) continue;
        if (!CheckCollisionRecs(e.crec, projPL[i].crec)) continue;
        projEnmCollis(static_cast<int64_t>(i), static_cast<int64_t>(j));
    }
}

void uprocket(xweap &s) {
    if (checkV2inRooms({s.cnt.x + s.dirX, s.cnt.y + s.dirY})) {
        s.rec.x += s.dirX + delta;
        s.rec.y += s.dirY + delta;
        s.rec3.x += s.dirX + delta;
        s.rec3.y += s.dirY + delta;
        s.cnt = makecnt(s.rec);
        return;
    }
    playfx(94);
    s.off = true;
    addfx("bombExplode", anm[106].rec, {s.rec.x - b10, s.rec.y - b10, s.rec.width + 2 * b10, s.rec.height + 2 * b10});
}

void upbee(xweap &s) {
    const Vector2 next{s.cnt.x + s.dirX, s.cnt.y + s.dirY};
    if (checkV2inRooms(next)) {
        s.cnt = next;
        s.rec = around(next, s.rec);
        s.crec = s.rec;
    } else {
        findcourse(s);
    }
    s.moveT--;
    if (s.moveT == 0) {
        s.moveT = fps / 2;
        findcourse(s);
    }
    s.direc = s.dirX > 0;
}

Rectangle findfrogstand(const xweap &s) { return anm[s.lr ? 79 : 78].rec; }

void upfrog(xweap &s) {
    s.T--;
    if (s.T <= 0) {
        xfx e;
        e.nm = "frogexit";
        e.img = anm[82].rec;
        e.rec = s.rec;
        e.T = fps * 10;
        fx.push_back(e);
        s.off = true;
    }
    s.moveT--;
    if (s.moveT <= 0) {
        s.moveT = fps;
        if (getabs(s.dirX) > 0 || getabs(s.dirY) > 0) {
            s.dirX = s.dirY = 0;
            s.img = findfrogstand(s);
        } else {
            const bool across = flipcoin();
            if (across) {
                s.dirX = s.spd;
                const bool back = flipcoin();
                if (back) s.dirX = -s.spd;
            } else {
                s.dirY = s.spd;
                const bool back = flipcoin();
                if (back) s.dirY = -s.spd;
            }
            s.lr = !(s.dirX > 0);
            s.img = anm[s.lr ? 81 : 80].rec;
        }
    }
    if (frames % 4 == 0) {
        const bool moving = s.dirX != 0 || s.dirY != 0;
        const xanim &strip = anm[moving ? (s.lr ? 81 : 80) : (s.lr ? 79 : 78)];
        if (s.lr) {
            stepBackward(s.img.x, strip);
        } else {
            stepForward(s.img.x, strip);
        }
    }
    if (checkRecMoveWalls(s.crec, s.dirX, s.dirY) && checkRecEtcSolid(moved(s.crec, s.dirX, s.dirY)).canmove) {
        s.rec = moved(s.rec, s.dirX, s.dirY);
        const Rectangle r = s.rec;
        s.crec = {r.x + r.width / 4 + 2, r.y + r.height / 4 + 2, r.width / 2 - 4, r.height / 2 - 4};
    } else {
        s.moveT = fps;
        s.dirX = s.dirY = 0;
        s.img = findfrogstand(s);
    }
}

void upgas(xweap &s) {
    s.T--;
    if (s.T <= 0) s.off = true;
    const Vector2 next{s.cnt.x + s.dirX, s.cnt.y + s.dirY};
    if (checkV2inRooms(next)) {
        s.cnt = next;
        s.rec = around(next, s.rec);
        const Rectangle r = s.rec;
        s.crec = {r.x + r.width / 4, r.y + r.height / 4, r.width / 2, r.height / 2};
    } else {
        findcourse(s);
    }
}

void upchicken(xweap &s) {
    const Rectangle next = moved(s.rec, s.dirX, s.dirY);
    if (checkRecWalls(next) && checkRecSolid(next)) {
        s.rec = next;
    } else {
        findcourse(s);
    }
    s.moveT--;
    if (s.moveT == 0) {
        s.moveT = fps * 2;
        findcourse(s);
        xfx e;
        e.nm = "chickenEgg";
        e.img = etc[130];
        e.rec = {s.rec.x + bq, s.rec.y + bq, s.rec.width - b / 2, s.rec.height - b / 2};
        e.T = fps * 3;
        e.below = true;
        fx.push_back(e);
    }
    s.direc = s.dirX > 0;
}

// The kinds that fly by a rule of their own; false for every other.
bool upspecialkind(xweap &s) {
    if (s.nm == "rocket") {
        uprocket(s);
    } else if (s.nm == "beeProj") {
        upbee(s);
    } else if (s.nm == "frogProj") {
        upfrog(s);
    } else if (s.nm == "poisongas") {
        upgas(s);
    } else if (s.nm == "chickenProj") {
        upchicken(s);
    } else {
        return false;
    }
    return true;
}

void movefree(xweap &s) {
    s.rec.x += s.dirX + delta;
    s.rec.y += s.dirY + delta;
    s.crec = s.rec;
    if (s.nm == "fartfire") s.crec = {s.rec.x + be, s.rec.y + be, s.rec.width - bq, s.rec.height - bq};
}

// A wall turned shot i back. The raspberry's copy may move the list, so the
// shot is looked up again after it.
void bouncewall(size_t i) {
    xweap &s = projPL[i];
    s.bounce--;
    s.dirX = -s.dirX;
    s.dirY = -s.dirY;
    if (s.nm == "bunch of carrots" || s.nm == "drawing pin" || s.nm == "fork" || s.nm == "french fries")
        s.ro += 180;
    if (s.nm == "rubber duck") {
        const float y = s.dirY > 0 ? rF32(s.spd / 4, s.spd) : rF32(-s.spd, -s.spd / 4);
        s.dirY = y;
        const float x = s.dirX > 0 ? rF32(s.spd / 4, s.spd) : rF32(-s.spd, -s.spd / 4);
        s.dirX = x;
    }
    if (s.nm == "raspberry" && projPL.size() < 50) {
        xweap c = s;
        const float x = rF32(-2, 2);
        c.dirX += x;
        const float y = rF32(-2, 2);
        c.dirY += y;
        projPL.push_back(c);
    }
}

// A shot struck the solid prop etc[k]: a crate takes the damage.
void hitprop(const xweap &s, size_t k) {
    xtile &t = lev().etc[k];
    if (t.nm != "crate") return;
    if (drillon) {
        if (s.firework) t.firework = true;
        t.hp = 0;
        return;
    }
    if (t.hpT != 0) return;
    if (s.firework) t.firework = true;
    t.hpT = fps / 10;
    t.hp -= stats.str + s.dmg - 1;
}

// The straight flight of every other kind: walls first, then the first solid
// prop. False when the shot ended.
bool flystraight(size_t i) {
    const xweap &s = projPL[i];
    if (!checkRecMoveWalls(s.crec, s.dirX, s.dirY)) {
        if (s.bounce <= 0) {
            makepuff(s);
            projPL[i].off = true;
            return false;
        }
        bouncewall(i);
        movefree(projPL[i]);
    } else if (const xcanmove prop = checkRecEtcSolid(moved(s.crec, s.dirX, s.dirY)); prop.canmove) {
        movefree(projPL[i]);
    } else {
        hitprop(s, static_cast<size_t>(prop.num));
        xweap &t = projPL[i];
        if (t.bounce <= 0) {
            t.off = true;
            return false;
        }
        t.bounce--;
        t.dirX = -t.dirX;
        t.dirY = -t.dirY;
    }
    projPL[i].ro += projPL[i].rospd;
    return true;
}

}  // namespace

void upprojPL() {
    for (size_t i = 0; i < projPL.size(); i++) {
        checkhits(i);
        xweap &s = projPL[i];
        if (s.off) continue;
        if (s.collisT > 0) s.collisT--;
        if (s.nm == "window cleaner") {
            if (frames % 4 == 0) stepForward(s.img.x, anm[177]);
            if (s.rec.width < b2) growstep(s);
        }
        if (s.nm == "fartfire" && frames % 5 == 0) stepForward(s.img.x, anm[185]);
        if (s.nm == "lighter" && !CheckCollisionRecs(s.rec, pl.carec)) {
            s.T--;
            if (s.T <= 0) {
                s.T = fps / 3;
                xfx e;
                e.nm = "flamingoflame";
                e.img = anm[98].rec;
                e.rec = {s.rec.x - bq, s.rec.y - bq, s.rec.width + 2 * bq, s.rec.height + 2 * bq};
                const Rectangle r = e.rec;
                e.crec = {r.x + r.width / 8, r.y + r.height / 8, r.width * 0.75f, r.height * 0.75f};
                e.fade = 0.8f;
                e.T = fps * 3;
                e.below = true;
                fx.push_back(e);
            }
        }
        if (s.nm == "mustard" && s.rec.width < 1.5f * b) growstep(s);
        if (s.nm == "pineapple" && s.rec.width < 2.5f * b) growstep(s);
        if (upspecialkind(s)) continue;
        flystraight(i);
    }
    // Whatever was marked spent, in this pass or by the world pass before it,
    // goes now; the others keep their order.
    std::erase_if(projPL, [](const xweap &s) { return s.off; });
    poisongasCount = std::count_if(projPL.begin(), projPL.end(), [](const xweap &s) { return s.nm == "poisongas"; });
}
