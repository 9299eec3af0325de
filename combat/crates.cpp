// A broken crate's loot, debris and fireworks, and the dart trap's volley.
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

// The current level, mutable: loot and debris are appended to its lists.
x1scr &lev() { return levels[static_cast<size_t>(levNum)]; }

// Exact float equality: a crate's kind is told by which etc rectangle its picture matches.
bool samerec(Rectangle a, Rectangle c) {
    return a.x == c.x && a.y == c.y && a.width == c.width && a.height == c.height;
}

xitm centred(xitm it, Vector2 c) {
    it.rec.x = c.x - it.rec.width / 2;
    it.rec.y = c.y - it.rec.height / 2;
    return it;
}

void dropscrap(Vector2 c) { lev().itm.push_back(centred(itmlist[43], c)); }

bool isore(const std::string &nm) {
    return nm == "lead" || nm == "bronze" || nm == "silver" || nm == "gold" || nm == "platinum";
}

// The draw is used as an index into crateitm, so its upper bound is exclusive; ore comes as a
// stack of rInt(10, 21).
xitm crateitem() {
    xitm it = crateitm[static_cast<size_t>(rInt(0, static_cast<int64_t>(crateitm.size())))];
    if (isore(it.nm)) it.numof = rInt(10, 21);
    return it;
}

// With toiletpapernum 2, a roll of 1 or 2 drops scrap, one time in three; at 6 or more it drops
// every time.
void toiletpaperbonus(Vector2 c) {
    if (toiletpapernum <= 0) return;
    const int64_t r = roll6();
    if (toiletpapernum >= r) dropscrap(c);
}

// Needs luk above 1, then a roll no higher than luk: luk 3 passes on 1 to 3, half the time. The
// extra item goes beside the crate through finddropside and is dropped only when some side is free
// of walls.
void luckbonus(Vector2 c) {
    if (stats.luk <= 1) return;
    const int64_t r = roll6();
    if (stats.luk < r) return;
    xitm it = centred(crateitem(), c);
    const Rectangle place = finddropside(it.rec, 1);
    if (samerec(place, blankRec)) return;
    it.rec = place;
    lev().itm.push_back(it);
}

// Between 40 and 50 particles start at the crate's centre with random size, fade and direction;
// colour follows the picture: etc[1] pink, etc[3] cyan, any other brown.
void debris(Vector2 c, Rectangle img) {
    xfx f;
    f.nm = "desCrate";
    f.T = fps / 2;
    const int64_t n = rInt(40, 51);
    for (int64_t k = 0; k < n; k++) {
        xrec p;
        const float s = rF32(b / 8, b / 2);
        p.rec = {c.x - s / 2, c.y - s / 2, s, s};
        if (samerec(img, etc[1])) {
            p.col = ranPink();
        } else if (samerec(img, etc[3])) {
            p.col = ranCyan();
        } else {
            p.col = ranBrown();
        }
        p.fd = rF32(0.3f, 0.7f);
        p.dirX = rF32(-b / 2, b / 2);
        p.dirY = rF32(-b / 2, b / 2);
        p.spd = b / 2;
        f.recs.push_back(p);
    }
    fx.push_back(f);
}

// Eight friendly shots from the centre, one along each axis and diagonal at 5 per axis, each with
// its own ro.
void fireworks(Vector2 c) {
    PlaySound(audfx[109]);
    const float dirs[8][3] = {{5, 0, 45},   {-5, 0, -135}, {0, 5, 135},   {0, -5, -45},
                              {5, 5, 90},   {-5, 5, 180},  {-5, -5, 270}, {5, -5, 0}};
    for (const auto &d : dirs) {
        xweap w;
        w.nm = "firework";
        w.cnt = c;
        w.rec = {c.x - b / 4, c.y - b / 4, b / 2, b / 2};
        w.img = etc[210];
        w.rec2 = anm[201].rec;
        w.col = WHITE;
        w.fd = 1;
        w.dirX = d[0];
        w.dirY = d[1];
        w.ro = d[2];
        projPL.push_back(w);
    }
}

}  // namespace

void destroycrate(int64_t num) {
    // Copied: the loot and the luck bonus's place search may append to the
    // level's lists.
    const xtile crate = lev().etc[static_cast<size_t>(num)];
    const Vector2 c = crate.cnt;
    // etc[2] crates drop scrap on a roll of 4 to 6; etc[4] crates drop one for certain and a
    // second on 4 to 6; both get the toilet paper bonus. etc[1] and etc[3] crates give a random
    // crate item and the luck bonus instead.
    if (samerec(crate.img, etc[2])) {
        const int64_t r = roll6();
        if (r > 3) dropscrap(c);
        toiletpaperbonus(c);
    } else if (samerec(crate.img, etc[4])) {
        dropscrap(c);
        const int64_t r = roll6();
        if (r > 3) dropscrap(c);
        toiletpaperbonus(c);
    } else if (samerec(crate.img, etc[1]) || samerec(crate.img, etc[3])) {
        lev().itm.push_back(centred(crateitem(), c));
        luckbonus(c);
    }
    debris(c, crate.img);
    PlaySound(audfx[2]);
    if (crate.firework) fireworks(c);
}

void makedarts(const xtile &tile) {
    // tile.room indexes the level's rooms unchecked; the darts start on that room's edge.
    const Rectangle R = lev().recs[static_cast<size_t>(tile.room)];
    const Vector2 c = tile.cnt;
    const float w = b / 2;
    xweap d;
    d.nm = "dart";
    d.img = etc[138];
    d.dmg = 1;
    d.col = WHITE;
    d.fd = 1;
    d.rec.width = d.rec.height = w;
    // 0 is the top edge flying down, 1 the right edge flying left, 2 the bottom flying up, 3 the
    // left flying right.
    const int64_t side = rInt(0, 4);
    // Across the flight: the vertical flights spread along x.
    bool alongx = true;
    switch (side) {
    case 0:
        d.rec.x = c.x - w / 2;
        d.rec.y = R.y;
        d.dirY = b / 4;
        d.ro = 135;
        break;
    case 1:
        d.rec.x = R.x + R.width - w;
        d.rec.y = c.y - w / 2;
        d.dirX = -b / 4;
        d.ro = -135;
        alongx = false;
        break;
    case 2:
        d.rec.x = c.x - w / 2;
        d.rec.y = R.y + R.height - w;
        d.dirY = -b / 4;
        d.ro = -45;
        break;
    default:
        d.rec.x = R.x;
        d.rec.y = c.y - w / 2;
        d.dirX = b / 4;
        d.ro = 45;
        alongx = false;
        break;
    }
    // Three darts side by side across the flight: with w 16, offsets 0, -16 and 16.
    for (float off : {0.0f, -w, w}) {
        xweap one = d;
        if (alongx) {
            one.rec.x += off;
        } else {
            one.rec.y += off;
        }
        // Set after the offset, so each dart's collision box lies on its own picture.
        one.crec = one.rec;
        projEn.push_back(one);
    }
}
