// Switches, the exit stairs and the weapon crate.
#include <algorithm>

#include "combat/collision.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

const Color kWhite{255, 255, 255, 255};
constexpr int kSwitchTries = 100;
// A larger budget, since a treasure room wants 15 to 40 switches.
constexpr int kTreasureSwitchTries = 500;
constexpr int kExitTries = 100;

// A b square centred in the room: with x at 100, a width of 600 and b of 64, x = 100 + 300 - 32 =
// 368.
Rectangle stairsplace(Rectangle R) { return {R.x + R.width / 2 - b / 2, R.y + R.height / 2 - b / 2, b, b}; }

// Records the room in exitRoomNum and adds the stairs to levels[levNum], so that level must be the
// current one.
void putstairs(int64_t r, Rectangle rec) {
    exitRoomNum = r;
    xtile s;
    s.nm = "stairs";
    s.img = etc[147];
    s.rec = rec;
    levels[levNum].etc.push_back(s);
}

// n switches wanted, `tries` tries in all; with `hallhalf` every other room
// drawn is replaced by the hall (room 0).
void placeswitches(x1scr &lev, int64_t n, int tries, bool hallhalf) {
    const int64_t rooms = static_cast<int64_t>(lev.recs.size());
    for (int t = 0; t < tries && n > 0; t++) {
        xtile s;
        s.nm = "switch";
        s.numType = rInt(1, 7);
        s.T = s.numType == 4 ? fps * 30 : fps * 3;
        s.img = rInt(0, 2) == 0 ? etc[132] : etc[134];
        int64_t r = rInt(0, rooms);
        if (hallhalf && roll6() > 3) r = 0;
        const Rectangle R = lev.recs[static_cast<size_t>(r)];
        // The right edge reaches at most R.x + R.width - 1.5 b, matching the 1.5 b inset on the
        // left.
        s.rec = {R.x + 1.5f * b + rF32(0, R.width - 3.5f * b), R.y + 1.5f * b + rF32(0, R.height - 3.5f * b), b / 2,
                 b / 2};
        if (!checkaddtilerecInner(s.rec, lev) || !checkaddetc(s.rec, lev)) continue;
        s.color = kWhite;
        s.fade = 1;
        s.cnt = makecnt(s.rec);
        s.room = r;
        lev.etc.push_back(s);
        n--;
    }
}

}  // namespace

void makeswitches(x1scr &lev) { placeswitches(lev, rInt(1, 5), kSwitchTries, false); }

void makeswitchesTreasureRoom(x1scr &lev, int64_t num2) {
    placeswitches(lev, num2 == 1 ? rInt(15, 21) : rInt(30, 41), kTreasureSwitchTries, true);
}

bool makeexit() {
    const int64_t n = static_cast<int64_t>(levels[levNum].recs.size());
    // The stairs never stand in the start room: a level of one room has no
    // place for them.
    if (n < 2) return false;
    for (int t = 0; t < kExitTries; t++) {
        // Rooms 1 onward only; false after 100 refused spots, with no stairs placed.
        const int64_t r = rInt(1, n);
        const Rectangle rec = stairsplace(levels[levNum].recs[static_cast<size_t>(r)]);
        if (checkRecWalls(rec) && checkRecEtc(rec) && checkRecChests(rec)) {
            putstairs(r, rec);
            return true;
        }
    }
    return false;
}

// Clears a spot in room 1 instead of searching, removing the walls, etc tiles and chests (by crec)
// that touch it. The erasing comes first, because putstairs adds to etc and a later pass would
// remove the stairs.
void forceexit() {
    x1scr &lev = levels[levNum];
    if (lev.recs.size() < 2) return;
    const Rectangle rec = stairsplace(lev.recs[1]);
    auto hit = [&](const auto &e) { return CheckCollisionRecs(rec, e.rec); };
    std::erase_if(lev.walls, hit);
    std::erase_if(lev.etc, hit);
    std::erase_if(lev.chst, [&](const xchst &c) { return CheckCollisionRecs(rec, c.crec); });
    putstairs(1, rec);
}

void makeweaponcrate() {
    xweapcrate &wc = levels[levNum].weapcrate;
    wc = xweapcrate{};
    const Rectangle start{pl.rec.x - 10, pl.rec.y - 10, pl.rec.width + 20, pl.rec.height + 20};
    const Rectangle place = finddropside(start, 0);
    // blankRec means no place was found; the crate then stays off, as cleared above.
    if (place.x == blankRec.x && place.y == blankRec.y && place.width == blankRec.width &&
        place.height == blankRec.height)
        return;
    // From 1 to the size less one, so weap[0] is never chosen.
    wc.weapnum = rInt(1, static_cast<int64_t>(weap.size()));
    wc.i.img = etc[179];
    wc.i.rec = place;
    wc.i.crec = {place.x, place.y + 8, place.width, place.height - 16};
    wc.on = true;
}
