// A long unattended run of the real loop: the game from its intro, driven by
// random but plausible input on a fixed seed, with test hooks that take the
// stairs, kill the hero or hand him an item now and then so that one run
// reaches every place of the game. After every frame it checks what must
// always hold and records the places it saw. Header-only: the soak tests and
// the long benchmark both include it.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/store.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artrules.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "raylib.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/saves.h"
#include "ui/ui.h"
#include "world/world.h"

// -------------------------------------------------------------- list bounds
//
// What each list may hold at most. None of them has a cap in the game; each
// bound follows from the game's own rules with room to spare, and a list
// that leaks one record a frame passes it within a minute of play. The long
// soak prints the peaks it met (four million frames: under 100 enemies,
// under 150 enemy shots, under 50 effects, under 1,000 particles).
//
// Enemies: level 10 places at most 35 and the boss keys add up to 6 more;
// black dots split only while fewer than 50 live, a dot switch summons 3 at
// a time below that cap, and each redbomb that dies leaves up to 8 fire
// patches: 41 + 50 + 8 x 41 is under 450, and dead records leave at the next
// clean-up.
inline constexpr size_t kSoakMaxEnemies = 600;
// Shots: every shot ends at a wall, an enemy, the hero or the end of its own
// timer, and the widest volleys (a spread weapon with mirror and twin) are a
// few dozen shots; even one volley a frame for the longest straight flight
// across the playfield stays far below this.
inline constexpr size_t kSoakMaxShotsPL = 3000;
inline constexpr size_t kSoakMaxShotsEn = 3000;
// Effects: each lives for its animation or its timer, a few seconds at most,
// and a busy fight starts a handful a frame.
inline constexpr size_t kSoakMaxEffects = 3000;
// Particles of one effect: the largest bursts hold a few hundred circles.
inline constexpr size_t kSoakMaxParticles = 2000;
// Floor items and lying weapons of a level: the level's own few dozen plus
// what crates, chests, kills and drops leave.
inline constexpr size_t kSoakMaxFloorItems = 1000;
// Sidebar messages: the sidebar shows the last ten, and the list keeps only
// a short tail of the newest lines however long the hero stays.
inline constexpr size_t kSoakMaxMessages = msgMax;
// The chain lightning's list of enemies: at most every enemy once.
inline constexpr size_t kSoakMaxLightning = kSoakMaxEnemies;

// ------------------------------------------------------------ the scratch dir

// The soak runs in a folder of its own: the game may save the store room
// into slot files, and parallel test programs must not share them. The asset
// folders are linked in.
struct xsoakdir {
    std::filesystem::path home;
    std::filesystem::path dir;

    xsoakdir() {
        home = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "pockleby-soak-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        for (const char *sub : {"img", "fx", "music", "shaders"}) {
            std::error_code ec;
            std::filesystem::create_directory_symlink(home / sub, dir / sub, ec);
        }
        std::filesystem::create_directory(dir / "save");
        // Three cleared slots, as a fresh install has after its first save.
        for (const char *slot : {"save/1s.ave", "save/2s.ave", "save/3s.ave"})
            std::ofstream(dir / slot) << kClearedMark;
        std::filesystem::current_path(dir);
    }
    ~xsoakdir() {
        std::filesystem::current_path(home);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    xsoakdir(const xsoakdir &) = delete;
    xsoakdir &operator=(const xsoakdir &) = delete;
};

// ----------------------------------------------------------------- the state

struct xsoak {
    uint64_t seed = 0;
    int64_t frame = 0;   // frames run, over every restart
    std::mt19937_64 rng; // the driver's own draws; the game keeps its generator
    std::set<std::string> visits;
    std::vector<std::string> broken;  // every broken rule, with frame and seed
    std::map<std::string, size_t> peaks;
    std::map<std::string, int64_t> placeFrames;  // frames spent in each place
    std::map<std::string, int64_t> placeEntries; // moves from one place to another
    int64_t restarts = 0;
    int64_t hookEvery = 800;  // mean frames between two timed hooks

    // The input plan.
    int64_t walkT = 0;
    int64_t fireT = 0;
    int64_t stickT = 0;
    int64_t menuT = 0;       // frames the current menu burst lasts
    int64_t scriptT = 0;     // frames left of a hook's held input
    int64_t nextHook = 0;
    int64_t levelStay = 0;   // frames the current level is played
    int64_t campStay = 300;  // frames in the camp before a hook walks
    int64_t padOffT = 0;     // frames the pad stays unplugged
    int64_t stuckT = 0;      // frames in the same place
    std::string place;       // where the last frame was
    int64_t levelFrames = 0; // frames since the level was last built
    std::string levelSeen;   // what tells the current level from the last
    bool wasGameover = false;
    bool levelHadCarrot = false;  // the current level has held a carrot
    int64_t movingWallT = 0;      // frames in a row a moving wall covers the hero
};

inline int64_t soakroll(xsoak &s, int64_t lo, int64_t hi) {
    return std::uniform_int_distribution<int64_t>(lo, hi - 1)(s.rng);
}
inline float soakreal(xsoak &s, float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(s.rng);
}
inline bool soakchance(xsoak &s, double p) { return std::bernoulli_distribution(p)(s.rng); }

// --------------------------------------------------------------- the places

inline bool soakshopopen() { return bookon || weaponshedon || storeon || apothercaryon; }

// Where the game is this frame, as the visit set names it.
inline std::string findsoakplace() {
    if (intro) return "intro";
    if (startScreen) return "start screen";
    if (endgame) return "end game";
    if (gameover) return "game over";
    if (options) return "options";
    if (charscr) return "charscr";
    if (helpon) return "help";
    if (baseon) {
        if (bookon) return "shop book";
        if (weaponshedon) return "shop weapon shed";
        if (storeon) return "store room";
        if (apothercaryon) return "shop apothecary";
        return "camp";
    }
    if (bosson) return "boss " + std::to_string(bossnum);
    if (treasureroom) return "treasure room";
    return "level " + std::to_string(levNumDis);
}

inline bool soakplaying() {
    return !intro && !startScreen && !endgame && !gameover && !options && !charscr && !helpon && !baseon &&
           !pl.gameover && !levels.empty();
}

// --------------------------------------------------------------- the input

// Keys and buttons that count as pressed on a single frame: they are let go
// again before the next frame, so each tap is one edge.
inline void releasetaps() {
    rltest::LiveInput &in = rltest::live();
    for (int k : {KEY_TAB, KEY_ESCAPE, KEY_ONE, KEY_TWO, KEY_THREE, KEY_FOUR, KEY_SPACE, KEY_ENTER})
        in.keys[k] = false;
    for (bool &p : in.padButtons) p = false;
    in.mouseButtons[MOUSE_BUTTON_LEFT] = in.mouseButtons[MOUSE_BUTTON_RIGHT] = false;
    in.wheel = 0;
}

inline void releasewalk() {
    rltest::LiveInput &in = rltest::live();
    for (int k : {KEY_W, KEY_A, KEY_S, KEY_D, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) in.keys[k] = false;
    in.axes[GAMEPAD_AXIS_LEFT_X] = in.axes[GAMEPAD_AXIS_LEFT_Y] = 0;
}

// A new walk: one of eight directions by keys or the left stick, or standing.
inline void planwalk(xsoak &s) {
    releasewalk();
    rltest::LiveInput &in = rltest::live();
    s.walkT = soakroll(s, 10, 90);
    if (soakchance(s, 0.2)) return;
    const int64_t dx = soakroll(s, -1, 2);
    const int64_t dy = soakroll(s, -1, 2);
    if (soakchance(s, 0.7)) {
        const bool arrows = soakchance(s, 0.3);
        if (dx < 0) in.keys[arrows ? KEY_LEFT : KEY_A] = true;
        if (dx > 0) in.keys[arrows ? KEY_RIGHT : KEY_D] = true;
        if (dy < 0) in.keys[arrows ? KEY_UP : KEY_W] = true;
        if (dy > 0) in.keys[arrows ? KEY_DOWN : KEY_S] = true;
    } else {
        const float mx = soakreal(s, 0.3f, 1.0f);
        const float my = soakreal(s, 0.3f, 1.0f);
        in.axes[GAMEPAD_AXIS_LEFT_X] = static_cast<float>(dx) * mx;
        in.axes[GAMEPAD_AXIS_LEFT_Y] = static_cast<float>(dy) * my;
    }
}

// Aim around the hero, who stays near the screen centre, and hold fire.
inline void planfire(xsoak &s) {
    rltest::LiveInput &in = rltest::live();
    s.fireT = soakroll(s, 5, 60);
    const float ax = soakreal(s, -500, 500);
    const float ay = soakreal(s, -400, 400);
    in.mouse = {cnt.x + ax, cnt.y + ay};
    const bool left = soakchance(s, 0.6);
    const bool right = soakchance(s, 0.2);
    const bool pad = soakchance(s, 0.2);
    in.mouseButtons[MOUSE_BUTTON_LEFT] = left && !pad;
    in.mouseButtons[MOUSE_BUTTON_RIGHT] = right && !pad;
    in.padButtons[GAMEPAD_BUTTON_RIGHT_TRIGGER_2] = left && pad;
    in.padButtons[GAMEPAD_BUTTON_LEFT_TRIGGER_2] = right && pad;
    in.axes[GAMEPAD_AXIS_RIGHT_TRIGGER] = left && pad ? 1.0f : -1.0f;
    in.axes[GAMEPAD_AXIS_LEFT_TRIGGER] = right && pad ? 1.0f : -1.0f;
}

// Menus, pages and shops: the cursor jumps about, mostly over the middle of
// the screen where the buttons are, and presses now and then.
inline void menuinput(xsoak &s) {
    rltest::LiveInput &in = rltest::live();
    if (soakchance(s, 0.15)) {
        const float w = scrWF32 * (soakchance(s, 0.7) ? 0.35f : 0.5f);
        const float x = soakreal(s, cnt.x - w, cnt.x + w);
        const float y = soakreal(s, 0, scrHF32);
        in.mouse = {x, y};
    }
    if (soakchance(s, 0.08)) in.mouseButtons[MOUSE_BUTTON_LEFT] = true;
    if (soakchance(s, 0.01)) in.mouseButtons[MOUSE_BUTTON_RIGHT] = true;
    if (soakchance(s, 0.01)) {
        const int keys[] = {KEY_A, KEY_D, KEY_W, KEY_S, KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_SPACE, KEY_ENTER};
        const int64_t k = soakroll(s, 0, 10);
        in.keys[keys[k]] = true;
    }
    if (soakchance(s, 0.01)) {
        const int64_t button = soakroll(s, 1, 18);
        in.padButtons[button] = true;
    }
    if (soakchance(s, 0.01)) in.wheel = soakreal(s, -2, 2);
    // The arrow keys held for a frame are taps here.
    if (soakchance(s, 0.5)) releasewalk();
}

// One frame of play input: walking, firing, the right stick, quick slots,
// and now and then a tap that opens a menu.
inline void playinput(xsoak &s) {
    rltest::LiveInput &in = rltest::live();
    if (--s.walkT <= 0) planwalk(s);
    if (--s.fireT <= 0) planfire(s);
    if (s.stickT > 0 && --s.stickT == 0) in.axes[GAMEPAD_AXIS_RIGHT_X] = in.axes[GAMEPAD_AXIS_RIGHT_Y] = 0;
    if (s.stickT == 0 && soakchance(s, 0.003)) {
        s.stickT = soakroll(s, 10, 60);
        in.axes[GAMEPAD_AXIS_RIGHT_X] = soakreal(s, -1, 1);
        in.axes[GAMEPAD_AXIS_RIGHT_Y] = soakreal(s, -1, 1);
    }
    if (soakchance(s, 0.004)) {
        const int64_t slot = soakroll(s, 0, 4);
        if (soakchance(s, 0.5)) in.keys[KEY_ONE + slot] = true;
        else in.padButtons[GAMEPAD_BUTTON_LEFT_FACE_UP + slot] = true;
    }
    if (soakchance(s, 0.0004)) {
        if (soakchance(s, 0.5)) in.keys[KEY_TAB] = true;
        else in.padButtons[GAMEPAD_BUTTON_RIGHT_FACE_UP] = true;
    } else if (soakchance(s, 0.0004)) {
        if (soakchance(s, 0.5)) in.keys[KEY_ESCAPE] = true;
        else in.padButtons[GAMEPAD_BUTTON_MIDDLE_RIGHT] = true;
    }
}

// ------------------------------------------------------------------- hooks

// The stairs of the current level, or false when it has none (the boss
// level before the boss's death).
inline bool findsoakstairs(Rectangle &at) {
    if (levels.empty()) return false;
    for (const xtile &t : levels[static_cast<size_t>(levNum)].etc)
        if (t.nm == "stairs" && !t.off) {
            at = t.rec;
            return true;
        }
    return false;
}

// The hero stands on the stairs on their last frame of count-down: the
// world pass takes them in the next frame, exactly as after two seconds of
// standing there.
inline void hooktakestairs() {
    Rectangle st{};
    if (!findsoakstairs(st)) return;
    // A moving wall may pass over the stairs: the hero waits for it.
    const Rectangle body{makecnt(st).x - pl.crec.width / 2, makecnt(st).y - pl.crec.height / 2, pl.crec.width,
                         pl.crec.height};
    if (!checkRecWalls(body)) return;
    pl.cnt = makecnt(st);
    upplayerrec();
    cams();
    exitPauseT = 1;
}

// A mortal blow through the hero's own harm: revives still apply.
inline void hookkillhero() {
    pl.hpT = 0;
    pl.hp = 0;
    hitPL(1);
}

// The boss's hit points run out; the boss update carries out its death.
inline void hookkillboss() {
    if (levels.empty() || levels[static_cast<size_t>(levNum)].enm.empty()) return;
    levels[static_cast<size_t>(levNum)].enm[0].hp = 0;
}

// A random item kind (unlocked or not) lands at the hero's feet, as a drop
// does; the world pass picks it up.
inline void hookgiveitem(xsoak &s) {
    if (itmlist.empty() || levels.empty()) return;
    const int64_t row = soakroll(s, 0, static_cast<int64_t>(itmlist.size()));
    xitm it = itmlist[static_cast<size_t>(row)];
    it.numof = soakroll(s, 1, 6);
    it.invis = false;
    it.off = false;
    it.dropT = 0;
    it.rec.x = pl.cnt.x - it.rec.width / 2;
    it.rec.y = pl.cnt.y - it.rec.height / 2;
    it.cnt = pl.cnt;
    levels[static_cast<size_t>(levNum)].itm.push_back(it);
}

// A random weapon of the catalogue lies at the hero's feet, as a drop
// leaves it; walking over it takes it or swaps it for the second weapon.
inline void hookgiveweapon(xsoak &s) {
    if (weap.empty() || levels.empty()) return;
    const int64_t row = soakroll(s, 0, static_cast<int64_t>(weap.size()));
    xweap w = weap[static_cast<size_t>(row)];
    w.weapListNum = row;
    w.rec.x = pl.cnt.x - w.rec.width / 2;
    w.rec.y = pl.cnt.y - w.rec.height / 2;
    w.crec = w.rec;
    w.cnt = pl.cnt;
    w.dropT = 0;
    w.off = false;
    levels[static_cast<size_t>(levNum)].weaps.push_back(w);
}

// The camp figure walks right into structure i, which the hook first
// unlocks as paying its price would.
inline void hookwalkinto(xsoak &s, size_t i) {
    if (i >= base.nm.size()) return;
    const bool lockable = base.nm[i].rfind("boss key ", 0) != 0;
    if (lockable && !base.unlock[i]) {
        base.unlock[i] = true;
        if (base.nm[i] == "store room") storeunlocked = true;
    }
    const Rectangle in = base.carec[i];
    pl2.cnt = {in.x - pl2.rec.width, in.y + in.height / 2};
    upplayerrec();
    releasewalk();
    releasetaps();
    rltest::live().keys[KEY_D] = true;
    s.scriptT = 100;
}

inline size_t findstructure(const std::string &nm) {
    for (size_t i = 0; i < base.nm.size(); i++)
        if (base.nm[i] == nm) return i;
    return base.nm.size();
}

// The camp's hooks: into a shop (unlocked first), or out to the dungeon,
// now and then with a map used so that the way out leads to the treasure room.
inline void runcamphook(xsoak &s) {
    const int64_t r = soakroll(s, 0, 100);
    std::string target = "to the dungeon";
    if (r < 45) {
        const char *shops[] = {"apothecary", "store room", "weapon shed", "book of unlock things",
                               "mushroom patch"};
        const int64_t k = soakroll(s, 0, 5);
        target = shops[k];
    } else if (r < 55) {
        treasureroom = true;  // what a map used from the character screen sets
    }
    hookwalkinto(s, findstructure(target));
}

// The timed hooks of a level: an item or a weapon, seldom a mortal blow.
inline void runlevelhook(xsoak &s) {
    const int64_t r = soakroll(s, 0, 100);
    if (r < 72) hookgiveitem(s);
    else if (r < 97) hookgiveweapon(s);
    else hookkillhero();
}

// How long the hero plays the level just built before the hook leaves it:
// mostly a short visit, sometimes a long fight.
inline int64_t plansoakstay(xsoak &s) {
    if (soakchance(s, 0.85)) return soakroll(s, 100, 400);
    return soakroll(s, 1000, 4000);
}

// The hooks due this frame, by where the game is: the camp is left after a
// while, a level after its planned stay (the boss level's boss dies first),
// and the timed hooks come every hookEvery frames on average.
inline void runsoakhooks(xsoak &s) {
    const bool campfree = baseon && !soakshopopen() && !options && !charscr && !helpon && !gameover && !exiting;
    if (campfree && s.scriptT == 0 && s.stuckT > s.campStay) {
        runcamphook(s);
        s.campStay = soakroll(s, 60, 300);
        return;
    }
    if (!soakplaying()) return;
    if (s.levelFrames > s.levelStay) {
        if (bosson && !levels[static_cast<size_t>(levNum)].enm.empty() &&
            levels[static_cast<size_t>(levNum)].enm[0].hp > 0)
            hookkillboss();
        else hooktakestairs();
        return;
    }
    if (--s.nextHook <= 0) {
        runlevelhook(s);
        s.nextHook = soakroll(s, s.hookEvery / 2, s.hookEvery * 3 / 2);
    }
}

// ---------------------------------------------------------------- checking

inline bool soakfinite(float v) { return std::isfinite(v); }
inline bool soakfinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
inline bool soakfinite(Rectangle r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

struct xsoakcheck {
    const xsoak &s;
    std::vector<std::string> out;

    void fail(const std::string &what) {
        out.push_back("frame " + std::to_string(s.frame) + " seed " + std::to_string(s.seed) + " at " +
                      findsoakplace() + ": " + what);
    }
    template <class T>
    void finite(const T &v, const std::string &what) {
        if (!soakfinite(v)) fail(what + " is not finite");
    }
    void bounded(size_t n, size_t cap, const std::string &what) {
        if (n > cap) fail(what + " holds " + std::to_string(n) + ", above " + std::to_string(cap));
    }
    void enemy(const xenm &e, const std::string &what) {
        finite(e.cnt, what + " centre");
        finite(e.rec, what + " rectangle");
        finite(e.crec, what + " body");
        finite(e.dirX, what + " dirX");
        finite(e.dirY, what + " dirY");
        finite(e.spd, what + " speed");
    }
    void shot(const xweap &w, const std::string &what) {
        finite(w.cnt, what + " centre");
        finite(w.rec, what + " rectangle");
        finite(w.dirX, what + " dirX");
        finite(w.dirY, what + " dirY");
        finite(w.spd, what + " speed");
    }
    void count(const xitm &it, const std::string &what) {
        if (it.numof < 0) fail(what + " " + it.nm + " counts " + std::to_string(it.numof));
        if (!it.nm.empty() && it.numof == 0 && !it.art) fail(what + " " + it.nm + " is an empty stack");
    }
};

// Every rule that must hold after a frame; empty when all do.
inline std::vector<std::string> checksoak(const xsoak &s) {
    xsoakcheck c{s, {}};
    // The hero, the camp figure, the pets, the boss and the cameras.
    c.finite(pl.cnt, "hero centre");
    c.finite(pl.rec, "hero rectangle");
    c.finite(pl.crec, "hero body");
    c.finite(pl.spd, "hero speed");
    c.finite(pl2.cnt, "camp figure centre");
    c.finite(pl2.rec, "camp figure rectangle");
    c.enemy(batcomp, "bat companion");
    c.enemy(rollocomp, "rolling companion");
    c.enemy(boss, "boss");
    c.finite(cam2.target, "world camera target");
    c.finite(cam2.offset, "world camera offset");
    c.finite(cam2.zoom, "world camera zoom");
    c.finite(cursorV2cam, "world cursor");
    c.finite(gameCursor, "stick cursor");

    if (levels.size() != 1) c.fail("levels holds " + std::to_string(levels.size()) + " records");
    if (!levels.empty()) {
        const x1scr &lev = levels[static_cast<size_t>(levNum)];
        int64_t live = 0;
        for (size_t i = 0; i < lev.enm.size(); i++) {
            c.enemy(lev.enm[i], "enemy " + lev.enm[i].nm);
            // Fire patches are enemy records but no enemies: a level is
            // cleared while they still burn.
            if (!lev.enm[i].off && lev.enm[i].nm != "fire") live++;
        }
        // The boss level counts no enemies: its one record is the boss. A
        // carrot that blows itself up is marked off without lowering enNum,
        // by the game's own rule (the level then never counts as cleared);
        // once a level has had carrots the count may only run ahead.
        const bool exact = !s.levelHadCarrot;
        if (!bosson && (exact ? lev.enNum != live : lev.enNum < live))
            c.fail("enNum " + std::to_string(lev.enNum) + " but " + std::to_string(live) + " live enemies");
        if (lev.enNum < 0) c.fail("enNum below 0");
        c.bounded(lev.enm.size(), kSoakMaxEnemies, "the enemy list");
        c.bounded(lev.itm.size() + lev.weaps.size(), kSoakMaxFloorItems, "the floor items");
        for (const xitm &it : lev.itm) {
            c.finite(it.rec, "floor item " + it.nm);
            c.count(it, "floor item");
        }
        for (const xweap &w : lev.weaps) c.finite(w.rec, "lying weapon " + w.nm);
        for (const xchst &ch : lev.chst)
            for (const xitm &it : ch.itm) c.count(it, "chest slot");

        // In a level the hero stays in the playfield and out of the walls,
        // but for the game's own ways through them: the scroll of
        // intangibility, the half second after it (its end sends him to the
        // world centre, which every level keeps open) and the ring of vine's
        // climb.
        const bool through = intangibleT != 0 || (telCntr && teleportT > 0) || vineon;
        if (!baseon && !pl.gameover && !through) {
            // The boss arena and the treasure room have side rooms out to
            // their own wider border; regular levels keep to the playfield.
            // The third key ends the fight (bosson) with the hero wherever he
            // stood in the arena, which stays his level until the end.
            const Rectangle field = bosson || bosslevon || treasureroom ? bossBordRec : inRec;
            if (!checkcornersin(pl.crec, field)) c.fail("the hero left the playfield");
            // A moving wall may pass over him where the game sets him down
            // on the world centre (a revive, a teleport); it must move on.
            for (const xtile &w : lev.walls) {
                if (!CheckCollisionRecs(w.rec, pl.crec)) continue;
                if (w.dirX == 0 && w.dirY == 0) c.fail("the hero stands in a wall");
                else if (s.movingWallT > fps) c.fail("a moving wall holds the hero");
            }
        }
    }
    c.bounded(projPL.size(), kSoakMaxShotsPL, "the friendly shots");
    c.bounded(projEn.size(), kSoakMaxShotsEn, "the enemy shots");
    c.bounded(fx.size(), kSoakMaxEffects, "the effects");
    c.bounded(lightningEnm.size(), kSoakMaxLightning, "the chain lightning");
    c.bounded(msg.size(), kSoakMaxMessages, "the messages");
    for (size_t i = 0; i < projPL.size(); i++) c.shot(projPL[i], "friendly shot " + projPL[i].nm);
    for (size_t i = 0; i < projEn.size(); i++) c.shot(projEn[i], "enemy shot " + projEn[i].nm);
    for (size_t i = 0; i < fx.size(); i++) {
        const xfx &f = fx[i];
        c.finite(f.rec, "effect " + f.nm + " rectangle");
        c.finite(f.cnt, "effect " + f.nm + " centre");
        c.finite(f.dirX, "effect " + f.nm + " dirX");
        c.finite(f.dirY, "effect " + f.nm + " dirY");
        c.finite(f.spd, "effect " + f.nm + " speed");
        c.bounded(f.circs.size() + f.recs.size() + f.v2.size(), kSoakMaxParticles, "effect " + f.nm + " particles");
        for (const xcirc &p : f.circs) c.finite(p.cnt, "effect " + f.nm + " circle");
        for (const xrec &p : f.recs) c.finite(p.rec, "effect " + f.nm + " particle");
        for (const Vector2 &p : f.v2) c.finite(p, "effect " + f.nm + " point");
    }

    // Possessions: counts and slot limits.
    if (pl.quik.size() != 4) c.fail("quick slots number " + std::to_string(pl.quik.size()));
    if (static_cast<int64_t>(pl.invn.size()) > invMax)
        c.fail("backpack holds " + std::to_string(pl.invn.size()) + " slots, above " + std::to_string(invMax));
    if (static_cast<int64_t>(pl.weaps.size()) > pl.weapmax)
        c.fail("spare weapons " + std::to_string(pl.weaps.size()) + " above " + std::to_string(pl.weapmax));
    if (storeItm.size() != kStoreSlots) c.fail("store room holds " + std::to_string(storeItm.size()) + " slots");
    for (const xitm &it : pl.quik) c.count(it, "quick slot");
    for (const xitm &it : pl.invn) c.count(it, "backpack");
    for (const xitm &it : storeItm) c.count(it, "store slot");
    std::set<std::string> arts;
    for (const xitm &a : pl.art) {
        if (!arts.insert(a.nm).second) c.fail("artifact " + a.nm + " listed twice");
        const xartrow *row = findartrow(a.nm);
        if (row && row->num && row->cap && *row->num > *row->cap)
            c.fail("artifact " + a.nm + " at " + std::to_string(*row->num) + " above its cap " +
                   std::to_string(*row->cap));
    }
    if (pl.xp < 0) c.fail("xp " + std::to_string(pl.xp));
    if (pl.mana < 0 || pl.mana > pl.manamax) c.fail("mana " + std::to_string(pl.mana) + " of " + std::to_string(pl.manamax));
    if (pl.hp > pl.hpmax) c.fail("hit points above their most");
    if (scrapNum < 0) c.fail("scrap " + std::to_string(scrapNum));
    return c.out;
}

// ------------------------------------------------------------------ the run

inline void notepeak(xsoak &s, const std::string &nm, size_t n) {
    size_t &p = s.peaks[nm];
    p = std::max(p, n);
}

inline void notesoakpeaks(xsoak &s) {
    notepeak(s, "friendly shots", projPL.size());
    notepeak(s, "enemy shots", projEn.size());
    notepeak(s, "effects", fx.size());
    size_t parts = 0;
    for (const xfx &f : fx) parts += f.circs.size() + f.recs.size() + f.v2.size();
    notepeak(s, "particles", parts);
    notepeak(s, "messages", msg.size());
    notepeak(s, "lightning", lightningEnm.size());
    if (!levels.empty()) {
        notepeak(s, "enemies", levels[static_cast<size_t>(levNum)].enm.size());
        notepeak(s, "floor items", levels[static_cast<size_t>(levNum)].itm.size());
    }
}

// A fresh program: the headless monitor, nothing held, the game's generator
// seeded, then start-up.
inline void startsoakgame(xsoak &s) {
    rltest::setMonitorSize(1920, 1080);
    rltest::releaseAll();
    rltest::live().padPresent = true;
    rltest::live().mouse = {0, 0};
    seedrand(s.seed + static_cast<uint64_t>(s.restarts) * 7919);
    startGame();
    s.levelSeen.clear();
    s.wasGameover = false;
}

inline void beginsoak(xsoak &s, uint64_t seed) {
    s = xsoak{};
    s.seed = seed;
    s.rng.seed(seed);
    s.nextHook = s.hookEvery;
    startsoakgame(s);
}

inline void endsoak(xsoak &) { stopGame(); }

// Notes the places and level changes of the frame just run.
inline void notesoakvisits(xsoak &s) {
    const std::string here = findsoakplace();
    s.visits.insert(here);
    s.placeFrames[here]++;
    if (pl.gameover) s.visits.insert("death");
    if (scrW != 1920 || scrH != 1080) s.visits.insert("other resolution");
    if (s.wasGameover && !gameover && !endgame) s.visits.insert("new run");
    s.wasGameover = gameover;
    // A new level is told from the old by its rooms and walls.
    std::string lev = std::to_string(levNumDis) + (bosson ? "b" : "") + (baseon ? "c" : "");
    if (!levels.empty()) {
        const x1scr &l = levels[static_cast<size_t>(levNum)];
        lev += " " + std::to_string(l.walls.size()) + " " + std::to_string(l.recs.size());
        if (!l.recs.empty()) lev += " " + std::to_string(l.recs[0].x) + " " + std::to_string(l.recs[0].width);
    }
    if (lev != s.levelSeen) {
        s.levelFrames = 0;
        s.levelStay = plansoakstay(s);
        s.levelHadCarrot = false;
    }
    if (!levels.empty())
        for (const xenm &e : levels[static_cast<size_t>(levNum)].enm)
            if (e.nm == "carrot") s.levelHadCarrot = true;
    s.levelSeen = lev;
    s.levelFrames++;
    bool covered = false;
    if (!levels.empty())
        for (const xtile &w : levels[static_cast<size_t>(levNum)].walls)
            covered = covered || ((w.dirX != 0 || w.dirY != 0) && CheckCollisionRecs(w.rec, pl.crec));
    s.movingWallT = covered ? s.movingWallT + 1 : 0;
    if (here == s.place) s.stuckT++;
    else {
        s.stuckT = 0;
        s.placeEntries[s.place + ">" + here]++;
    }
    s.place = here;
}

// Input for the next frame.
inline void plansoakinput(xsoak &s) {
    rltest::LiveInput &in = rltest::live();
    releasetaps();
    if (s.padOffT > 0 && --s.padOffT == 0) in.padPresent = true;
    if (s.padOffT == 0 && soakchance(s, 0.00005)) {
        in.padPresent = false;  // the pad's cable pulled for a moment
        s.padOffT = soakroll(s, 2, 30);
    }
    if (s.scriptT > 0) {
        // A hook's walk: nothing else held, and it ends once a shop or the
        // way out took over.
        if (--s.scriptT == 0 || !baseon || soakshopopen() || exiting || exitcollis) {
            s.scriptT = 0;
            in.keys[KEY_D] = false;
        }
        return;
    }
    const bool menu = intro || startScreen || endgame || gameover || options || charscr || helpon || soakshopopen();
    if (menu) {
        // A burst of menu input ends the way a player ends it: the key that
        // closes the panel or shop.
        if (s.stuckT == 0) s.menuT = soakroll(s, 60, 300);
        if (s.stuckT > s.menuT && (options || charscr || helpon || soakshopopen()) && s.stuckT % 30 == 0) {
            // The options' pages (help, credits, exit, load) close by a
            // click of their own; the panel by Escape or the pad's B.
            const int64_t way = soakroll(s, 0, 3);
            if (charscr) in.keys[KEY_TAB] = true;
            else if (soakshopopen() || way == 0) in.padButtons[GAMEPAD_BUTTON_RIGHT_FACE_RIGHT] = true;
            else if (way == 1) in.keys[KEY_ESCAPE] = true;
            else menuinput(s);
            return;
        }
        menuinput(s);
        return;
    }
    playinput(s);
}

// One frame of the soak: input, the real frame, the checks. A quit the
// random input asked for counts as a visit and starts the program again.
inline void stepsoak(xsoak &s) {
    plansoakinput(s);
    runsoakhooks(s);
    const bool more = runFrame();
    s.frame++;
    notesoakvisits(s);
    notesoakpeaks(s);
    const std::vector<std::string> bad = checksoak(s);
    s.broken.insert(s.broken.end(), bad.begin(), bad.end());
    if (!more) {
        s.visits.insert("quit");
        stopGame();
        s.restarts++;
        startsoakgame(s);
    }
}

// The places one long soak must see.
inline std::vector<std::string> soakmustvisit() {
    std::vector<std::string> want = {"intro",       "start screen", "camp",          "shop book",
                                     "shop weapon shed", "shop apothecary", "store room", "charscr",
                                     "options",     "death",        "game over",     "new run",
                                     "treasure room"};
    for (int k = 1; k <= 10; k++) want.push_back("level " + std::to_string(k));
    return want;
}
inline std::vector<std::string> soakbosses() {
    std::vector<std::string> want;
    for (int k = 1; k <= 9; k++) want.push_back("boss " + std::to_string(k));
    return want;
}
