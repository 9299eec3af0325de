// The boss level: the arena, the choice of boss and its starting record.
#include <algorithm>

#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

Texture2D bossWALKL{}, bossWALKR{}, bossATK{}, bossIDL{};
int64_t bossnum = 0;

namespace {

// Draws of a boss number before the choice falls back to the ones left; the
// draws of a starting direction before the last one stands.
constexpr int kBossDraws = 100;
constexpr int kDirDraws = 100;

// A room against a random side of the hall: 5 to 8 blocks along the top and
// bottom, 5 to 8 down the left and right, ending a block before the far end.
Rectangle proposesideroom(Rectangle hall, int64_t cw, int64_t ch) {
    const int64_t s = rInt(1, 5);
    if (s == 1 || s == 3) {
        const int64_t w = rInt(0, 4);
        const int64_t h = rInt(0, 5);
        const int64_t o = rInt(0, cw - w + 12);
        return makesideroom(hall, s, w + 5, h + 3, o);
    }
    const int64_t w = rInt(0, 5);
    const int64_t h = rInt(0, 4);
    const int64_t o = rInt(0, ch - h + 7);
    return makesideroom(hall, s, w + 3, h + 5, o);
}

void makehazards(x1scr &lev, Rectangle R) {
    const Vector2 lo{R.x, R.y};
    const Vector2 hi{R.x + R.width - b, R.y + R.height - b};
    if (roll12() > 10) makewater(lev, R);
    if (roll12() > 10) maketrapat(lev, "spiketrap", lo, hi, true);
    if (roll12() > 10) maketrapat(lev, "flametrap", lo, hi);
}

bool beaten(int64_t num) { return std::find(bosskillist.begin(), bosskillist.end(), num) != bosskillist.end(); }

// A boss not beaten in this run. The draws are bounded; should they all hit
// beaten bosses, one of those left is taken (any, once all nine are beaten).
int64_t findboss() {
    for (int k = 0; k < kBossDraws; k++) {
        const int64_t n = rInt(1, 10);
        if (!beaten(n)) return n;
    }
    std::vector<int64_t> left;
    for (int64_t n = 1; n <= 9; n++)
        if (!beaten(n)) left.push_back(n);
    if (left.empty()) return rInt(1, 10);
    return left[static_cast<size_t>(rInt(0, static_cast<int64_t>(left.size())))];
}

// A texture of boss 1 loaded into its global; what the last boss 1 left there
// is freed first.
void loadbosstex(Texture2D &tex, const char *file) {
    if (tex.id != 0) UnloadTexture(tex);
    tex = LoadTexture(file);
}

xanim bossstrip(float frames) {
    xanim a;
    a.frames = frames;
    a.W = 256;
    a.rec = {0, 0, 256, 256};
    return a;
}

struct xbossrow {
    const char *nm;
    float size;
    int64_t hp;
    float spd;
    size_t strip;  // anm row of its first look; boss 1 has its own textures
};

const xbossrow &bossrow(int64_t num) {
    static const xbossrow rows[9] = {
        {"iceman", 7, 50, 2, 0},     {"mr frisbee", 8, 50, 3, 110}, {"spinna", 3.5f, 30, 7, 118},
        {"spzman", 5, 55, 2, 124},   {"pyro pig", 7, 35, 4, 133},   {"zombo", 5, 40, 1, 138},
        {"batty", 6, 60, 2, 145},    {"mushee", 5, 50, 2, 148},     {"rollo", 2, 20, 3, 153},
    };
    return rows[num - 1];
}

// The body box of boss `num` at rectangle r.
Rectangle bosscrec(int64_t num, Rectangle r) {
    const float X = r.x, Y = r.y, W = r.width, H = r.height;
    switch (num) {
    case 1: return {X + W / 3 - bq, Y + H / 3, W / 3 + b / 2, H / 3 + b / 2};
    case 3: return {X + W / 4, Y, W / 2, H};
    case 4: return {X + W / 3, Y + W / 2 - 12, W / 3, H / 2};
    case 5:
    case 6: return {X + W / 3, Y + W / 3 + 8, W / 3, W / 3};
    case 9: return r;
    default: return {X + W / 3, Y + H / 3, W / 3, H / 3};
    }
}

void makebossmotion(xenm &e, int64_t num) {
    const float spd = e.spd;
    switch (num) {
    case 2:
        for (int k = 0; k < kDirDraws; k++) {
            e.dirX = rF32(-spd, spd);
            if (getabs(e.dirX) > spd / 3) break;
        }
        e.dirY = rF32(-spd / 3, spd / 3);
        break;
    case 3:
        e.dirY = flipcoin() ? -spd : spd;
        break;
    case 5:
    case 6:
    case 7:
    case 8:
        e.dirX = rF32(-spd, spd);
        e.dirY = rF32(-spd, spd);
        break;
    case 9:
        for (int k = 0; k < kDirDraws; k++) {
            e.dirX = rF32(-spd, spd);
            e.dirY = rF32(-spd, spd);
            if (getabs(e.dirX) > spd / 2 || getabs(e.dirY) > spd / 2) break;
        }
        break;
    default: break;  // the iceman and the space man start still
    }
}

void makebosstimers(xenm &e, int64_t num) {
    switch (num) {
    case 1:
        e.atkT2 = fps / 2;
        e.idlT = fps * 2;
        break;
    case 2: e.idlT = fps; break;
    case 5:
        e.atkT = fps * 4;
        e.moveChangeT = fps;
        break;
    case 6:
        e.atkT2 = fps;
        e.atkT = fps * 2;
        break;
    case 8:
        e.state = 1;
        e.moveChangeT = fps * 2;
        break;
    case 9: e.moveChangeT = fps * 2; break;
    default: e.moveChangeT = fps; break;  // 3, 4, 7
    }
}

}  // namespace

void makebosslev() {
    makespecialtiles();
    x1scr lev;
    const int64_t cw = rInt(0, 8);
    const int64_t ch = rInt(0, 7);
    const Rectangle hall = makespecialhall(17 + cw, 12 + ch);
    lev.recs.push_back(hall);
    makesiderooms(lev, [&] { return proposesideroom(hall, cw, ch); });
    makespecialwallsfloors(lev);
    for (size_t i = 0; i < lev.recs.size(); i++) makehazards(lev, lev.recs[i]);
    levels.push_back(std::move(lev));
    makespecialdecor(false);
    makeheroinhall(hall);
}

void makeboss() {
    bossnum = findboss();
    const xbossrow &row = bossrow(bossnum);
    const Rectangle hall = levels[levNum].recs[0];
    const float s = row.size * b;

    xenm e;
    e.xp = 500;
    e.nm = row.nm;
    e.hp = row.hp;
    e.hpmax = row.hp;
    e.spd = row.spd;
    e.rec = {hall.x + b / 2, hall.y + b / 2, s, s};
    e.cnt = makecnt(e.rec);
    e.crec = bosscrec(bossnum, e.rec);
    if (bossnum == 2) e.carec = {e.crec.x - b, e.crec.y - b, e.crec.width + b2, e.crec.height + b2};
    makebosstimers(e, bossnum);
    makebossmotion(e, bossnum);

    if (bossnum == 1) {
        loadbosstex(bossWALKL, "img/boss/wl1.png");
        e.walkL = bossstrip(19);
        loadbosstex(bossWALKR, "img/boss/wr1.png");
        e.walkR = bossstrip(19);
        loadbosstex(bossATK, "img/boss/a1.png");
        e.atk = bossstrip(23);
        loadbosstex(bossIDL, "img/boss/i1.png");
        e.idlA = bossstrip(19);
        e.img = e.idlA.rec;
    } else {
        e.img = anm[row.strip].rec;
    }

    boss = e;
    addenm(levels[levNum].enm, e);
}
