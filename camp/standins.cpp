#include "camp/camp.h"
#include "shell/shell.h"

xbas base;
bool baseon;
bool exiting;
Rectangle baseBordRec;
std::vector<xitm> storeItm;
bool storeunlocked;
int64_t mushroomTimer;
int64_t mushroomTimerMax;
std::vector<xitm> potionList;
std::vector<xitm> scrollList;

// stand-in until the camp lands: the structures by name, all locked, and the
// border and mushroom counters the level generator reads.
void makebase() {
    for (const char *name : {"tent", "book of unlock things", "weapon stand", "an attractive rocky outcrop",
                             "store room", "to the dungeon", "weapon shed", "apothecary", "campfire stone",
                             "campfire", "a tree", "mushroom patch", "boss key 1", "boss key 2", "boss key 3"}) {
        base.nm.push_back(name);
        base.unlock.push_back(false);
    }
    baseBordRec = {cnt.x - 640, cnt.y - 360, 1280, 720};
    mushroomTimerMax = 12;
    mushroomTimer = 0;
}

namespace {
std::vector<xitm> copyrows(size_t first, size_t last) {
    std::vector<xitm> out;
    for (size_t i = first; i <= last && i < itmlist.size(); i++) out.push_back(itmlist[i]);
    return out;
}
}  // namespace

// stand-ins until the camp lands: plain copies of the item rows, recipes as
// the catalogue gives them.
void makePotionList() { potionList = copyrows(0, 17); }
void makeScrollList() { scrollList = copyrows(18, 25); }
