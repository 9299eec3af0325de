#include "level/level.h"

#include <string>

#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/world_needs.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

std::vector<x1scr> levels;
int64_t levNum = 0;
int64_t levNumDis = 0;
bool bosslevon = false;
bool bosson = false;
bool bossKeyChanged = false;
int64_t musicNumPrev = 0;
bool xpadded = false;
Rectangle floortile{};
Rectangle walltile{};
int64_t exitRoomNum = 0;
int64_t chestRoomNum = 0;

const std::vector<std::string> welcome = {
    "welcome back",      "so we meet again",       "ciao",
    "more dungeon fun",  "clever phrase here",     "these are dumb",
    "i am not an ai",    "quote of the day",       "back again i see",
    "enter at your periwinkle", "not a 1 bit game", "asdf",
    "qwerty",            "better than cga",        "yet another rogue game awaits",
    "better than ascii",
};

namespace {

const Color kWhite{255, 255, 255, 255};
const Color kGreen{0, 228, 48, 255};
const Color kMagenta{255, 0, 255, 255};
const Color kRed{230, 41, 55, 255};

void growmushroompatch() {
    for (size_t i = 0; i < base.nm.size() && i < base.unlock.size(); i++) {
        if (base.nm[i] == "mushroom patch" && base.unlock[i]) {
            if (mushroomTimer < mushroomTimerMax) mushroomTimer++;
            return;
        }
    }
}

// The movable items of the level's chest go to the store room. Lines for the
// player come back: they are shown once the next level stands, since the
// level change empties the sidebar first.
std::vector<xmsg> movechesttostore() {
    std::vector<xmsg> lines;
    if (levels.empty() || levels[levNum].chst.empty()) return lines;
    bool moved = false;
    for (const xitm &it : levels[levNum].chst[0].itm) {
        if (it.noChestMove || it.nm.empty()) continue;
        xitm *stack = nullptr;
        xitm *empty = nullptr;
        for (xitm &s : storeItm) {
            if (!stack && s.nm == it.nm) stack = &s;
            if (!empty && s.nm.empty()) empty = &s;
        }
        if (stack) {
            stack->numof += it.numof;
            moved = true;
        } else if (empty) {
            *empty = it;
            moved = true;
        } else {
            // Nothing takes it: the player hears that it stays behind.
            lines.push_back({"store room full: " + it.nm + " left behind", kRed});
        }
    }
    if (moved) lines.insert(lines.begin(), xmsg{"chest items moved to store room", kMagenta});
    return lines;
}

void returnfromboss() {
    switchmusic(musicNumPrev);
    bosson = false;
    bosslevon = false;
    pl.hp = pl.hpmax;
    pl.mana = pl.manamax;
    baseon = true;
    pause_ = true;
    saveT = fps * 2;
    if (vineRing)
        for (xitm &a : pl.art)
            if (a.nm == "ring of vine") a.off = false;
}

void resetlevelstate() {
    msg.clear();
    pl.freezeT = 0;
    pl.burnT = 0;
    pl.poisonT = 0;
    pl.atkT = 0;
    pl.enCollisT = 0;
    pl.dampT = 0;
    pl.pushT = 0;
    msgT = 0;
    // A teleport dropped with the level takes its destinations with it: a
    // stale camp flag would send a later teleport home.
    teleportT = 0;
    telBase = telCntr = false;
    toptxT = 0;
    // The stairs' wait starts full in every level. The stairs just taken
    // leave it at 0, and stairs laid under the hero (a dead boss's) would
    // count on below 0 and never act.
    exitPauseT = fps * 2;
}

void greet() {
    admsg("", kWhite);
    admsg("entering level " + std::to_string(levNumDis), kWhite);
    admsg(welcome[static_cast<size_t>(rInt(0, static_cast<int64_t>(welcome.size())))], kWhite);
    if (xpadded) {
        admsg("+100 xp cleared all enemies", kGreen);
        xpadded = false;
    }
}

// One regular level from the room tree to the stairs. False when the stairs
// found no room centre; the level then stands without them.
bool buildregular() {
    levels.clear();
    x1scr lev;
    makeroomtree(lev);
    makeleveltiles(lev);
    makeinnerbloksetc(lev);
    makeswitches(lev);
    makechest(lev);
    makeitems(lev);
    cleardoorblocks(lev);
    levels.push_back(std::move(lev));
    makeenemies();
    makenemcollisrecs();
    makebgi();
    makerocks();
    makemushroomsink();
    return makeexit();
}

// A regular level. The tiles and the greeting are chosen once per level
// change; a level without a place for its stairs is built again here, so that
// nothing of the change itself (level number, store room, bonus, music) is
// repeated.
void makeregular() {
    floortile = floortiles[static_cast<size_t>(rInt(0, static_cast<int64_t>(floortiles.size())))];
    walltile = walltiles[static_cast<size_t>(rInt(0, static_cast<int64_t>(walltiles.size())))];
    greet();
    makeuntilexit(buildregular);
}

void placecompanions() {
    if (batty) {
        batcomp.cnt = cnt;
        batcomp.rec.x = cnt.x - batcomp.rec.width / 2;
        batcomp.rec.y = cnt.y - batcomp.rec.height / 2;
        batcomp.moveChangeT = fps * 3;
    }
    if (rollo) {
        rollocomp.img = anm[153].rec;
        rollocomp.cnt = cnt;
        rollocomp.rec = {cnt.x - b / 4, cnt.y - b / 4, b / 2, b / 2};
        rollocomp.spd = 4;
        // At most 100 draws each; the last one stands.
        for (int k = 0; k < 100; k++) {
            rollocomp.dirX = rF32(-4, 4);
            if (getabs(rollocomp.dirX) > 4.0f / 3.0f) break;
        }
        for (int k = 0; k < 100; k++) {
            rollocomp.dirY = rF32(-4, 4);
            if (getabs(rollocomp.dirY) > 4.0f / 3.0f) break;
        }
        rollocomp.atkT = fps * 3;
    }
}

}  // namespace

void makeuntilexit(bool (*build)()) {
    for (int k = 0; k < kLevelRebuilds; k++)
        if (build()) return;
    forceexit();
}

void makelevel() {
    growmushroompatch();

    std::vector<xmsg> storelines;
    if (levNumDis > 0 && storeunlocked) {
        storelines = movechesttostore();
        if (savestore()) saveT = fps * 2;
    }

    // Whatever the hero carried out of a chest the game filled is his from
    // here on, wherever he keeps it: a mark left on a quick slot would follow
    // the item into a later chest and leave it behind there.
    for (xitm &it : pl.invn) it.noChestMove = false;
    for (xitm &it : pl.quik) it.noChestMove = false;
    for (xitm &it : pl.art) it.noChestMove = false;

    if (levNumDis > 0 && !levels.empty() && levels[levNum].enNum == 0 && !bosson) {
        pl.xp += 100;
        xpadded = true;
    }

    levels.clear();
    projPL.clear();
    projEn.clear();
    fx.clear();
    lightningEnm.clear();
    // No chest of the old level is open any more: a stale flag would hold
    // back every attack or send item moves to a chest that is not there.
    inchest = inchestslot = false;

    if (levNumDis == 0 && bosson) returnfromboss();

    if (!treasureroom) {
        if (levNumDis == 10) {
            bossKeyChanged = false;
            bosson = true;
            bosslevon = true;
        }
        levNumDis++;
    }

    resetlevelstate();

    if (bosslevon) {
        makebosslev();
        makeboss();
    } else if (treasureroom) {
        maketreasureroom();
    } else {
        makeregular();
    }
    for (const xmsg &m : storelines) admsg(m.txt, m.col);

    levT = 0;
    levMins = 0;
    levSecs = 0;

    if (levNumDis > 3 && !treasureroom && roll12() > 8) {
        makeweaponcrate();
        PlaySound(audfx[117]);
    }

    if (bosson) {
        levNumDis = 0;
        musicNumPrev = currentMusic;
        switchmusic(1);
    }
    if (!bosson && dispMusic == 0) switchmusic(rInt(4, 7));

    pl.hpT = fps * 3;
    cursorV2 = cnt;
    gameCursor = cnt;

    placecompanions();
}
