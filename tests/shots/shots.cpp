/*
 * Sets up the shot tests. freshlevel clears the game's global flags, rebuilds the hero and a level
 * from a seed, and empties the shots, effects and audio log. arena then swaps the current level
 * for one empty room, and addwall and addcrate add walls and solid crates to it. fire loads a
 * weapon row into a slot and fires it from the hero's centre. makeshot gives a bare shot record
 * speed 5, damage 1, white colour and fd 1.
 */
#include "shots.h"

#include "rl_test.h"
#include "support/game_env.h"
#include "camp/camp.h"
#include "shell/app.h"
#include "shell/util.h"
#include "ui/ui.h"

namespace {

// gtest takes ownership of the environment and sets it up once before the first test.
[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

}  // namespace

void Shots::freshlevel(uint64_t seed) {
    rltest::releaseAll();
    intro = false;
    pause_ = false;
    baseon = false;
    bosson = bosslevon = false;
    treasureroom = false;
    levNumDis = 0;
    mirror = twin = drillon = false;
    basketballnum = 0;
    makeplayer();
    pl.cnt = cnt;
    seedrand(seed);
    makelevel();
    // Copied again after makelevel, so the hero stands on cnt as the new level leaves it.
    pl.cnt = cnt;
    pl.direc = false;
    upplayerrec();
    projPL.clear();
    fx.clear();
    rltest::clearAudioLog();
}

x1scr &Shots::arena(Rectangle room) {
    // Assigning a blank x1scr drops every enemy, prop, wall and room of the current level.
    levels[static_cast<size_t>(levNum)] = x1scr{};
    x1scr &l = levels[static_cast<size_t>(levNum)];
    l.recs.push_back(room);
    projPL.clear();
    fx.clear();
    return l;
}

void Shots::addwall(Rectangle r) {
    xtile t;
    t.rec = r;
    levels[static_cast<size_t>(levNum)].walls.push_back(t);
}

size_t Shots::addcrate(Rectangle r, int64_t hp) {
    xtile t;
    t.nm = "crate";
    t.rec = r;
    t.solid = true;
    t.hp = hp;
    std::vector<xtile> &etc = levels[static_cast<size_t>(levNum)].etc;
    etc.push_back(t);
    // The new crate's index, which stays valid while nothing is erased from etc.
    return etc.size() - 1;
}

void Shots::frame(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

void Shots::fire(int64_t slot, int64_t k, Vector2 aim) {
    (slot == 1 ? pl.wp1 : pl.wp2) = weap[static_cast<size_t>(k)];
    atkCNT = pl.cnt;
    atkV2 = aim;
    rltest::clearAudioLog();
    makeplproj(slot);
}

void Shots::clearsounds() { rltest::clearAudioLog(); }

std::vector<std::string> Shots::sounds() {
    std::vector<std::string> out;
    for (const rltest::AudioEvent &e : rltest::audioLog())
        if (e.call == "PlaySound") out.push_back(e.file);
    return out;
}

std::vector<std::string> Shots::fxnames() {
    std::vector<std::string> out;
    for (const xfx &f : fx) out.push_back(f.nm);
    return out;
}

xweap makeshot(const std::string &nm, Rectangle rec, float dirX, float dirY, int64_t bounce) {
    xweap s;
    s.nm = nm;
    s.rec = rec;
    s.crec = rec;
    // cnt is the rectangle's centre: {288, 500, 16, 16} gives {296, 508}.
    s.cnt = {rec.x + rec.width / 2, rec.y + rec.height / 2};
    s.dirX = dirX;
    s.dirY = dirY;
    s.spd = 5;
    s.bounce = bounce;
    s.dmg = 1;
    s.col = WHITE;
    s.fd = 1;
    return s;
}
