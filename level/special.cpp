// What the boss arena and the treasure room share: one hall in the middle of
// the world with side rooms against it, walled and floored on the block grid
// that starts at the hall's corner, without the room tree of a regular level.
#include <functional>

#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

Rectangle bossBordRec{};

namespace {

constexpr int kSideRoomTries = 100;

void laywall(x1scr &lev, float x, float y, float fadeLo, float fadeHi) {
    const Rectangle rec{x, y, b, b};
    // A block inside a room is the shared edge of two rooms: it stays open.
    if (overlapsany(rec, lev.recs) || !checkRecWalls(rec, lev)) return;
    xtile t = maketile(Rectangle{}, x, y, fadeLo, fadeHi);
    t.solid = true;
    lev.walls.push_back(t);
}

}  // namespace

void makespecialtiles() {
    floortile = floortiles[static_cast<size_t>(rInt(0, static_cast<int64_t>(floortiles.size())))];
    walltile = walltiles[static_cast<size_t>(rInt(0, static_cast<int64_t>(walltiles.size())))];
    bossBordRec = {cnt.x - 1920 - b3, cnt.y - 1080 - b3, 3840 + b6, 2160 + b6};
}

Rectangle makespecialhall(int64_t w, int64_t h) {
    const float W = static_cast<float>(w) * b, H = static_cast<float>(h) * b;
    return {cnt.x - W / 2, cnt.y - H / 2, W, H};
}

Rectangle makesideroom(Rectangle hall, int64_t side, int64_t w, int64_t h, int64_t k) {
    const float W = static_cast<float>(w) * b, H = static_cast<float>(h) * b;
    const float along = static_cast<float>(k) * b;
    switch (side) {
    case 1: return {hall.x + along, hall.y - H, W, H};
    case 2: return {hall.x + hall.width, hall.y + along, W, H};
    case 3: return {hall.x + along, hall.y + hall.height, W, H};
    default: return {hall.x - W, hall.y + along, W, H};
    }
}

bool checkaddsideroom(Rectangle rec, const std::vector<Rectangle> &recs) {
    for (size_t i = 1; i < recs.size(); i++)
        if (CheckCollisionRecs(rec, recs[i])) return false;
    return checkcornersin(rec, bossBordRec);
}

void makesiderooms(x1scr &lev, const std::function<Rectangle()> &propose) {
    int64_t n = rInt(5, 11);
    for (int t = 0; t < kSideRoomTries && n > 0; t++) {
        const Rectangle rec = propose();
        if (!checkaddsideroom(rec, lev.recs)) continue;
        lev.recs.push_back(rec);
        n--;
    }
}

void makespecialwallsfloors(x1scr &lev) {
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle R = lev.recs[i];
        for (float x = R.x - b; x <= R.x + R.width; x += b) {
            laywall(lev, x, R.y - b, 0.4f, 0.7f);
            laywall(lev, x, R.y + R.height, 0.3f, 0.9f);
        }
        for (float y = R.y; y < R.y + R.height; y += b) {
            laywall(lev, R.x - b, y, 0.4f, 0.7f);
            laywall(lev, R.x + R.width, y, 0.4f, 0.7f);
        }
    }
    makefloortiles(lev, Rectangle{});
}

void makespecialdecor(bool rowfirst) {
    makefloordecal(levels[levNum], levels[levNum].recs[0], rF32(b2, b4), rowfirst);
    makeflowers(rInt(2, 9));
}

void makeheroinhall(Rectangle hall) {
    pl.cnt = {hall.x + hall.width - b2, hall.y + hall.height - b2};
    // The camp may be showing while the room is built (a map used, the stairs
    // of level 10 taken with a map): the rectangles to rebuild are still the
    // hero's, not the camp figure's.
    const bool camp = baseon;
    baseon = false;
    upplayerrec();
    baseon = camp;
}
