// A new run: the hero, the camp, the unlocked kinds and the first level made
// anew. What belongs to the program run rather than to one hero's run stays:
// the store room and its unlock, the save slots, the boss keys, the boss
// level's own flags (the level build settles those), the mushroom patch's
// growth, the options, the screen flags, the sidebar and the saving icon.
#include <cstddef>
#include <cstdint>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/shell.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// The kinds every run starts with: the four quarter potions and scrap.
constexpr int64_t kStartKinds[] = {2, 5, 8, 11, 43};

void resetunlocks() {
    for (xitm &row : itmlist) row.unlok = false;
    for (int64_t row : kStartKinds) {
        if (row < static_cast<int64_t>(itmlist.size())) itmlist[static_cast<size_t>(row)].unlok = true;
    }
    upunlocks();
}

}  // namespace

void reset() {
    // The level built below is the first of a run: no chest moves to the
    // store room, nothing is saved and no clear bonus is given.
    levNumDis = 0;
    bosskillist.clear();
    base = xbas{};
    pl = xplayer{};
    weapstandon = true;

    // Every item and artifact timer, counter and flag; candy canes start at 0
    // in a new run, where the first run of a program starts with 4.
    resetitemtimers(0);
    scopeon = false;
    scopeT = 0;
    vineon = vineon2 = false;
    treasureroom = false;
    beltAtk = 0;
    poisongasCount = 0;
    // The stairs' wait starts from its full value, as in the first run: from
    // 0 it would count below 0 and the stairs would not take the hero until
    // he stepped off them once.
    exitPauseT = fps * 2;
    inchest = inchestslot = false;

    resetunlocks();
    makeplayer();
    makebase();
    if (storeunlocked) {
        for (size_t k = 0; k < base.nm.size(); k++) {
            if (base.nm[k] == "store room") base.unlock[k] = true;
        }
    }
    // With a boss fight still on, the build takes its way back from the boss
    // level first.
    makelevel();
    // Whatever the build started, a new run begins with the camp's track.
    switchmusic(2);
}
