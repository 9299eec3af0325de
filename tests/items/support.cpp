/*
 * Helpers for the item tests: they reset the hero and the game's globals, lay out a plain room or
 * a seeded level, copy item and weapon rows out of the catalogues, and place items and the hero.
 * They also read the state back as unit and weapon tallies, a one-line snapshot, the sounds played
 * and the message texts. A test calls freshhero first, then openfloor or builtfloor, then these
 * readers around the code under test. An xgameenv is registered with googletest at start-up, so
 * its set-up runs once before any test.
 */
#include "support.h"

#include <sstream>

#include <gtest/gtest.h>

#include "camp/camp.h"
#include "combat/combat.h"
#include "items/items.h"
#include "rl_test.h"
#include "support/game_env.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// Runs during static initialisation and gives googletest ownership of the environment; the pointer
// is kept only so the call is made.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

// One record as slash-separated fields ended by ';', so a change to any of these fields changes
// the snapshot.
void itemline(std::ostringstream &o, const xitm &it) {
    o << it.nm << '/' << it.numof << '/' << it.coolT << '/' << it.dropT << '/' << it.off << '/' << it.rec.x << ','
      << it.rec.y << ';';
}

}  // namespace

// Both players go back to default records before makeplayer. The screen flags are cleared so that
// runFrame plays the world. Both published free slots restart at 0.
void freshhero() {
    pl = xplayer{};
    pl2 = xplayer{};
    makeplayer();
    intro = startScreen = gameover = endgame = false;
    charscr = helpon = options = credits = exit_ = loadon = false;
    baseon = false;
    pause_ = false;
    bosson = false;
    msgT = 0;
    msg.clear();
    fx.clear();
    projPL.clear();
    projEn.clear();
    nxQuikNum = 0;
    nxInvnNum = 0;
    rltest::releaseAll();
    rltest::clearAudioLog();
}

void openfloor() {
    x1scr lev;
    // A single room 4 × b10 wide and 2 × b10 high, centred on cnt.
    lev.recs.push_back({cnt.x - b10 * 2, cnt.y - b10, b10 * 4, b10 * 2});
    levels.assign(1, lev);
    levNum = 0;
}

// levNumDis 1 and the boss and treasure flags off select a regular level; the seed makes the same
// level every time.
void builtfloor(uint64_t seed) {
    levNumDis = 1;
    bosson = bosslevon = treasureroom = false;
    seedrand(seed);
    makelevel();
    levels[0].enm.clear();
    levels[0].enNum = 0;
    levels[0].itm.clear();
    levels[0].weaps.clear();
    // Crates break under the knives and fireballs of collected artifacts and
    // drop loot of their own; these runs count only what they put down.
    std::erase_if(levels[0].etc, [](const xtile &t) { return t.nm == "crate"; });
    // Switches put down ore and crystals and summon enemies that drop loot.
    std::erase_if(levels[0].etc, [](const xtile &t) { return t.nm == "switch"; });
    // The hero starts at cnt, with his rectangles updated to match.
    movehero(cnt);
}

// Returns the first row of that name. An unknown name records a non-fatal failure and returns a
// default record.
xitm itemnamed(const std::string &nm, int64_t numof) {
    for (const xitm &it : itmlist) {
        if (it.nm != nm) continue;
        xitm copy = it;
        copy.numof = numof;
        return copy;
    }
    ADD_FAILURE() << "no item row " << nm;
    return {};
}

xweap weaponnamed(const std::string &nm) {
    for (const xweap &w : weap)
        if (w.nm == nm) return w;
    ADD_FAILURE() << "no weapon row " << nm;
    return {};
}

xitm lyingat(xitm it, Vector2 p) {
    // Offsetting by half the width and height centres the rectangle on p.
    it.rec.x = p.x - it.rec.width / 2;
    it.rec.y = p.y - it.rec.height / 2;
    it.cnt = p;
    return it;
}

void movehero(Vector2 p) {
    pl.cnt = p;
    upplayerrec();
}

Rectangle cellbeside(int dx, int dy) {
    return {pl.rec.x + static_cast<float>(dx) * pl.rec.width, pl.rec.y + static_cast<float>(dy) * pl.rec.height,
            pl.rec.width, pl.rec.height};
}

void addwall(Rectangle rec) {
    xtile w;
    w.rec = rec;
    levels[static_cast<size_t>(levNum)].walls.push_back(w);
}

// Skips floor records that are off or nameless and slots with an empty name. Weapons are not
// counted here.
std::map<std::string, int64_t> countunits() {
    std::map<std::string, int64_t> n;
    for (const xitm &it : levels[static_cast<size_t>(levNum)].itm)
        if (!it.off && !it.nm.empty()) n[it.nm] += it.numof;
    for (const std::vector<xitm> *list : {&pl.quik, &pl.invn, &pl.art})
        for (const xitm &it : *list)
            if (!it.nm.empty()) n[it.nm] += it.numof;
    return n;
}

std::map<std::string, int64_t> countweapons() {
    std::map<std::string, int64_t> n;
    for (const xweap *w : {&pl.wp1, &pl.wp2})
        if (!w->nm.empty()) n[w->nm]++;
    for (const std::vector<xweap> *list : {&pl.weaps, &levels[static_cast<size_t>(levNum)].weaps})
        for (const xweap &w : *list)
            if (!w.nm.empty()) n[w.nm]++;
    return n;
}

// Lists are written in a fixed order, with '|' after each one. A record that moves from the end of
// the quick slots to the front of the backpack therefore still changes the string.
std::string snapshot() {
    std::ostringstream o;
    for (const std::vector<xitm> *list : {&pl.quik, &pl.invn, &pl.art, &levels[static_cast<size_t>(levNum)].itm}) {
        for (const xitm &it : *list) itemline(o, it);
        o << '|';
    }
    for (const xweap *w : {&pl.wp1, &pl.wp2}) o << w->nm << ';';
    for (const std::vector<xweap> *list : {&pl.weaps, &levels[static_cast<size_t>(levNum)].weaps})
        for (const xweap &w : *list) o << w.nm << '@' << w.rec.x << ',' << w.rec.y << ';';
    o << '|' << pl.hp << ' ' << pl.hpmax << ' ' << pl.mana << ' ' << pl.manamax << ' ' << pl.xp << ' ' << pl.burnT
      << ' ' << pl.poisonT << ' ' << pl.freezeT << ' ' << pl.resFireT << ' ' << pl.resPoisT << ' ' << pl.invisT
      << ' ' << pl.armorT << ' ' << fx.size() << ' ' << nxQuikNum << ' ' << nxInvnNum;
    return o.str();
}

// Keeps only PlaySound events, so other audio calls in the log are ignored.
std::vector<std::string> soundsplayed() {
    std::vector<std::string> out;
    for (const rltest::AudioEvent &e : rltest::audioLog())
        if (e.call == "PlaySound") out.push_back(e.file);
    return out;
}

std::vector<std::string> msgtexts() {
    std::vector<std::string> out;
    for (const xmsg &m : msg) out.push_back(m.txt);
    return out;
}
