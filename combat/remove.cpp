/*
 * Deletes the entries marked off from the effect, prop, floor item and enemy lists, ends effects
 * older than a minute of frames, and jitters rectangles at random.
 */
#include "combat/remove.h"

#include <algorithm>
#include <vector>

#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

template <class T>
void dropOff(std::vector<T> &list) {
    // An erase-remove pass, so the entries that stay keep their order.
    list.erase(std::remove_if(list.begin(), list.end(), [](const T &e) { return e.off; }), list.end());
}

}  // namespace

void rem(int64_t num) {
    switch (num) {
    case 1: dropOff(fx); break;
    case 2: dropOff(levels[levNum].etc); break;
    case 3: dropOff(levels[levNum].itm); break;
    case 4:
        // Dead enemies stay listed while an effect (a death burst) may still
        // point at them.
        if (fx.empty()) dropOff(levels[levNum].enm);
        break;
    default: break;
    }
}

void upfxclear() {
    bool anyoff = false;
    for (xfx &f : fx) {
        if (f.off) anyoff = true;
        else f.clearT++;
    }
    // An effect marked here is removed only on the next call, since anyoff was found in the loop
    // above.
    for (xfx &f : fx)
        if (f.clearT > fps * 60) f.off = true;
    if (anyoff) rem(1);
}

Rectangle brec(Rectangle rec, float dist) {
    // With dist 4, x and y each shift by a random amount up to 4 either way.
    rec.x += rF32(-dist, dist);
    rec.y += rF32(-dist, dist);
    return rec;
}

Rectangle blrec(Rectangle rec, float amount) { return brec(rec, amount); }
