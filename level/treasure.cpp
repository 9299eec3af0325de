// The treasure room a used map opens: a hall with alcoves, one of eight
// themes of enemies, switches and traps, a chest of kinds not yet unlocked on
// the last alcove, and stairs back to the camp.
#include <algorithm>
#include <string>

#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

const Color kWhite{255, 255, 255, 255};
constexpr int kTrapPasses = 100;
constexpr int kBlockTries = 100;
constexpr int64_t kFirstChestRow = 27;

// Enemy rows of the themes.
constexpr size_t kRedbomb = 2, kRedantenna = 4, kBalloon = 5, kFly = 12, kFlamehead = 13, kCarrot = 17,
                 kRobot = 18, kBush = 21, kSpike = 24;

// An alcove against a random side of the hall: 3 to 5 blocks along it, 2 to 4
// deep, starting on one of the hall's block columns or rows.
Rectangle proposealcove(Rectangle hall) {
    const int64_t HW = static_cast<int64_t>(hall.width / b);
    const int64_t HH = static_cast<int64_t>(hall.height / b);
    const int64_t s = rInt(1, 5);
    if (s == 1 || s == 3) {
        const int64_t w = 3 + rInt(0, 3);
        const int64_t h = 2 + rInt(0, 3);
        return makesideroom(hall, s, w, h, rInt(0, HW - w));
    }
    const int64_t w = 2 + rInt(0, 3);
    const int64_t h = 3 + rInt(0, 3);
    return makesideroom(hall, s, w, h, rInt(0, HH - h));
}

// `count` copies of enemy row `row` at random free points, half of them in
// the hall; nothing else is asked of their place.
void makeenemiesof(x1scr &lev, size_t row, int64_t count) {
    for (int64_t k = 0; k < count; k++) {
        xenm e = enmlist[row];
        e.dirX = rF32(-e.spd, e.spd);
        e.dirY = rF32(-e.spd, e.spd);
        e.cnt = findRanCntLevTreasureRoom(lev);
        e.rec.x = e.cnt.x - e.rec.width / 2;
        e.rec.y = e.cnt.y - e.rec.height / 2;
        addenm(lev.enm, e);
        lev.enNum++;
    }
}

// Spike and flame traps, two thirds of them in the hall.
void maketraps(x1scr &lev) {
    int64_t m = rInt(10, 21);
    const int64_t rooms = static_cast<int64_t>(lev.recs.size());
    for (int p = 0; p < kTrapPasses && m > 0; p++) {
        size_t j = static_cast<size_t>(rInt(0, rooms));
        if (roll6() > 2) j = 0;
        const Rectangle R = lev.recs[j];
        const Vector2 lo{R.x, R.y};
        const Vector2 hi{R.x + R.width - b, R.y + R.height - b};
        if (flipcoin() && maketrapat(lev, "spiketrap", lo, hi, true)) m--;
        if (flipcoin() && maketrapat(lev, "flametrap", lo, hi)) m--;
    }
}

// Spiked moving blocks in the hall, at least their own size from its sides.
void makemovingbloks(x1scr &lev) {
    int64_t n = rInt(3, 8);
    const Rectangle hall = lev.recs[0];
    for (int t = 0; t < kBlockTries && n > 0; t++) {
        const float s = rF32(b, b3);
        xtile blok;
        blok.rec = {rF32(hall.x + s, hall.x + hall.width - 2 * s), rF32(hall.y + s, hall.y + hall.height - 2 * s), s,
                    s};
        blok.img = walltile;
        blok.color = kWhite;
        blok.col2 = ranCol();
        blok.fade = rF32(0.3f, 0.9f);
        blok.spikes = true;
        blok.spikerecs.assign(4, Rectangle{blok.rec.x + s / 4, blok.rec.y + s / 4, s / 2, s / 2});
        if (!checkaddtilerecInner(blok.rec, lev) || !checkRecPlayer(blok.rec)) continue;
        makeblokmove(blok);
        lev.walls.push_back(blok);
        n--;
    }
}

void maketheme(x1scr &lev, int64_t t) {
    switch (t) {
    case 0: makeenemiesof(lev, kFlamehead, rInt(25, 36)); break;
    case 1: makeenemiesof(lev, kBalloon, rInt(70, 91)); break;
    case 2:
        makeswitchesTreasureRoom(lev, 1);
        makeenemiesof(lev, kCarrot, rInt(25, 36));
        break;
    case 3: makeenemiesof(lev, kRedbomb, rInt(40, 61)); break;
    case 4:
        makeswitchesTreasureRoom(lev, 0);
        makeenemiesof(lev, kFly, rInt(20, 31));
        break;
    case 5: {
        makeswitchesTreasureRoom(lev, 0);
        const size_t first = lev.enm.size();
        makeenemiesof(lev, kRedantenna, rInt(5, 9));
        for (size_t k = first; k < lev.enm.size(); k++) lev.enm[k].atkT = fps * static_cast<int32_t>(rInt(1, 5));
        break;
    }
    case 6:
        makeswitchesTreasureRoom(lev, 0);
        makeenemiesof(lev, kSpike, rInt(5, 9));
        makeenemiesof(lev, kRobot, rInt(5, 9));
        makeenemiesof(lev, kBush, rInt(5, 9));
        break;
    default:
        maketraps(lev);
        makemovingbloks(lev);
        makeenemiesof(lev, kFlamehead, rInt(10, 16));
        break;
    }
}

int64_t chestcount(const xitm &it) {
    static const std::string ores[] = {"gold", "silver", "bronze", "lead", "platinum"};
    static const std::string handfuls[] = {"beetroot", "honeycomb", "bomb",   "soda",   "jar of gas",
                                           "jar of blood", "pistol", "popcorn", "ladybug"};
    if (std::find(std::begin(ores), std::end(ores), it.nm) != std::end(ores)) return rInt(40, 71);
    if (std::find(std::begin(handfuls), std::end(handfuls), it.nm) != std::end(handfuls)) return rInt(1, 11);
    return it.numof;
}

// Four slots of kinds the hero has not unlocked; the hero's to carry off, so
// none is marked to stay.
void maketreasurechest(x1scr &lev) {
    xchst c;
    c.slots = 4;
    c.itm.assign(4, xitm{});
    const std::vector<int64_t> pool = findtreasurepool();
    if (!pool.empty()) {
        for (xitm &slot : c.itm) {
            slot = itmlist[static_cast<size_t>(pool[static_cast<size_t>(rInt(0, static_cast<int64_t>(pool.size())))])];
            slot.noChestMove = false;
        }
        for (xitm &slot : c.itm) slot.numof = chestcount(slot);
    }
    c.img = anm[4].rec;
    c.cnt = makecnt(lev.recs.back());
    c.rec = {c.cnt.x - b, c.cnt.y - b, b2, b2};
    c.crec = {c.rec.x + b2 / 4, c.rec.y + b2 / 2 - 4, b2 / 2, b2 / 9 * 4};
    lev.chst.push_back(c);
}

}  // namespace

std::vector<int64_t> findtreasurepool() {
    std::vector<int64_t> locked, all;
    for (size_t j = kFirstChestRow; j < itmlist.size(); j++) {
        if (itmlist[j].nocrate) continue;
        all.push_back(static_cast<int64_t>(j));
        if (!itmlist[j].unlok) locked.push_back(static_cast<int64_t>(j));
    }
    return locked.empty() ? all : locked;
}

bool buildtreasureroom() {
    levels.clear();
    makespecialtiles();
    x1scr lev;
    // Width before height: two draws in one argument list would come in
    // the compiler's order.
    const int64_t w = 20 + rInt(0, 9);
    const int64_t h = 15 + rInt(0, 8);
    const Rectangle hall = makespecialhall(w, h);
    lev.recs.push_back(hall);
    makesiderooms(lev, [&] { return proposealcove(hall); });
    makespecialwallsfloors(lev);
    makeheroinhall(hall);
    maketheme(lev, rInt(0, 8));
    maketreasurechest(lev);
    levels.push_back(std::move(lev));
    makespecialdecor(true);
    makeheroinhall(hall);
    return makeexit();
}

void maketreasureroom() { makeuntilexit(buildtreasureroom); }
