// Decals, flowers, rocks, mushrooms and scroll materials of a regular level.
#include "combat/collision.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

const Color kWhite{255, 255, 255, 255};
// One budget of tries for each placing loop; a refused spot still spends a try, so a loop can
// place fewer than it wanted.
constexpr int kTries = 100;

// A random row of the list; the draw's upper bound is exclusive, so the index stays below the
// size.
template <class T>
const T &ranrow(const std::vector<T> &rows) {
    return rows[static_cast<size_t>(rInt(0, static_cast<int64_t>(rows.size())))];
}

bool clearofdecals(Rectangle rec, const std::vector<xbgi> &decals) {
    for (const xbgi &d : decals)
        if (CheckCollisionRecs(rec, d.rec)) return false;
    return true;
}

// One to four wall decals for a room, each on a drawn side (0 top, 1 right, 2 bottom, 3 left),
// turned 0, 90, 180 or 270 degrees to match and set 2 pixels past that edge. Along the side, x
// reaches at most R.x + b/4 + R.width - (b/2 + s), so the far edge stays b/4 from the corner.
void makewalldecals(x1scr &lev, Rectangle R) {
    int64_t n = rInt(1, 5);
    for (int t = 0; t < kTries && n > 0; t++) {
        const float s = rF32(be5, be3 + b);
        const int64_t w = rInt(0, 4);
        xbgi d = ranrow(bgilist2);
        d.fd = 1;
        float x = 0, y = 0;
        switch (w) {
        case 0:
            x = R.x + b / 4 + rF32(0, R.width - (b / 2 + s));
            y = R.y - 2;
            break;
        case 1:
            x = R.x + R.width - s + 2;
            y = R.y + b / 4 + rF32(0, R.height - (b / 2 + s));
            d.ro = 90;
            break;
        case 2:
            x = R.x + b / 4 + rF32(0, R.width - (b / 2 + s));
            y = R.y + R.height - s + 2;
            d.ro = 180;
            break;
        default:
            x = R.x - 2;
            y = R.y + b / 4 + rF32(0, R.height - (b / 2 + s));
            d.ro = 270;
            break;
        }
        d.rec = {x, y, s, s};
        // A spot refused by checkRecDoors or touching an earlier wall decal is dropped, and its
        // try is spent.
        if (checkRecDoors(d.rec, lev) && clearofdecals(d.rec, lev.bgi2)) {
            lev.bgi2.push_back(d);
            n--;
        }
    }
}

// Floor items on free spots: up to `count` copies of rows drawn by `row`,
// within one budget of tries.
template <class RowFn>
void scatteritems(int64_t count, RowFn row) {
    // Each try draws a new row and a new spot, and the 16 by 16 box centred on it must pass all
    // three checks. Items go into levels[levNum], so that level must be the current one.
    for (int t = 0; t < kTries && count > 0; t++) {
        xitm it = itmlist[static_cast<size_t>(row())];
        it.notquick = true;
        const Vector2 p = findRanCnt();
        it.cnt = p;
        it.rec = {p.x - 8, p.y - 8, 16, 16};
        if (checkRecWalls(it.rec) && checkRecEtc(it.rec) && checkRecPlayer(it.rec)) {
            levels[levNum].itm.push_back(it);
            count--;
        }
    }
}

}  // namespace

// For each room, a floor decal when roll6 is above 3, sized from 1.5 b to b2, then its wall
// decals; after the rooms, 5 to 10 flowers over the whole level.
void makebgi() {
    x1scr &lev = levels[levNum];
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle R = lev.recs[i];
        if (roll6() > 3) makefloordecal(lev, R, rF32(1.5f * b, b2));
        makewalldecals(lev, R);
    }
    makeflowers(rInt(5, 11));
}

// rowfirst only moves the row draw before or after the two position draws, which changes the order
// the random values are taken in. The decal keeps b/2 from each side and is checked against
// nothing.
void makefloordecal(x1scr &lev, Rectangle R, float s, bool rowfirst) {
    xbgi d;
    if (rowfirst) d = ranrow(bgilist);
    const float x = R.x + b / 2 + rF32(0, R.width - (b + s));
    const float y = R.y + b / 2 + rF32(0, R.height - (b + s));
    if (!rowfirst) d = ranrow(bgilist);
    d.rec = {x, y, s, s};
    d.fd = 1;
    lev.bgi.push_back(d);
}

// Flowers are checked against nothing; each is a square of be3 to b/2 centred on a drawn spot.
void makeflowers(int64_t n) {
    for (int64_t k = 0; k < n; k++) {
        const Vector2 p = findRanCnt();
        const float s = rF32(be3, b / 2);
        xbgi f;
        f.img = ranrow(flowers);
        f.rec = {p.x - s / 2, p.y - s / 2, s, s};
        levels[levNum].flowers.push_back(f);
    }
}

// At most one rock per room, tried only when roll6 is above 5.
void makerocks() {
    x1scr &lev = levels[levNum];
    for (size_t i = 0; i < lev.recs.size(); i++) {
        if (roll6() <= 5) continue;
        const Rectangle R = lev.recs[i];
        for (int t = 0; t < kTries; t++) {
            const float s = rF32(be7, b + bq3);
            const Rectangle rec{R.x + b / 2 + rF32(0, R.width - s - b), R.y + b / 2 + rF32(0, R.height - s - b), s, s};
            if (!checkRecWalls(rec) || !checkRecEtc(rec) || !checkRecPlayer(rec)) continue;
            xtile r;
            r.nm = "rock";
            r.img = ranrow(rocksI);
            r.rec = rec;
            r.color = kWhite;
            r.fade = 1;
            lev.etc.push_back(r);
            break;
        }
    }
}

// 2 to 7 items from rows 105 to 110, then 1 to 4 from rows 111 and 112, each call with its own 100
// tries.
void makemushroomsink() {
    scatteritems(rInt(2, 8), [] { return 105 + rInt(0, 6); });
    scatteritems(rInt(1, 5), [] { return 111 + rInt(0, 2); });
}
