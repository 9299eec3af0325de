// Enemies. The same record holds every dungeon enemy (copies of the catalogue
// rows, and the "fire" a dying "redbomb" leaves), the boss (twice: `boss`,
// driven and drawn, and the level's first enemy, which takes the hits), the
// two pets and the camp mouse.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"
#include "shell/anim.h"

struct xenm {
    Vector2 cnt{};        // centre; moving changes it and rec follows
    std::string nm;       // kind name (a boss: its boss name)
    std::string nm2;      // display name shown under the cursor
    int64_t hp = 0;
    int64_t hpmax = 0;
    int64_t numMax = 0;   // "blackdot": splits left
    int64_t xp = 0;       // the hero's reward for the kill
    int64_t bleed = 0;    // hit points lost per bleed tick
    int64_t count = 0;    // boss state machines' counter
    bool off = false;     // dead, removed later
    bool lr = false;      // faces left
    bool idl = false;     // has an idle cycle ("bush": hiding)
    bool idlon = false;   // resting in that cycle
    bool stat = false;    // never moves ("fire")
    bool nodmg = false;   // takes no damage ("fire")
    bool fast = false;    // "crocodile": charging
    bool fly = false;
    bool follow = false;  // chasing the hero
    bool xl = false;      // enlarged once by the magnifying glass
    float ro = 0;
    float ro2 = 0;        // "jersey": its cloud's rotation
    float spd = 0;        // bound of the kind's random directions
    float dirX = 0;
    float dirY = 0;
    float hpY = 0;        // height the damage mark rises to
    float hpY2 = 0;       // its current rise
    float stunF = 0;      // stun burst fade, size and height
    float stunSiz = 0;
    float stunY = 0;
    Rectangle img{};      // atlas source of the current frame
    Rectangle rec{};      // world rectangle of the sprite
    Rectangle hitImgR{};  // hit look facing right / left
    Rectangle hitImgL{};
    Rectangle crec{};     // body box
    Rectangle carec{};    // awareness box
    int32_t idleT = 0;
    int32_t moveChangeT = 0;
    int32_t animFrameT = 0;  // "balloon": frames between steps, never 0
    int32_t hpT = 0;      // hit grace and hit look
    int32_t atkT = 0;
    int32_t burnT = 0;
    int32_t bleedT = 0;
    int32_t poisonT = 0;
    int32_t stunT = 0;
    int32_t atkT2 = 0;    // bosses' second attack timer
    int32_t freezeT = 0;
    int32_t oilT = 0;
    xanim walkL{};        // boss 1, drawn from its own textures
    xanim walkR{};
    xanim atk{};
    xanim idlA{};
    int64_t state = 0;    // boss state machine
    int32_t idlT = 0;
    int32_t walkT = 0;
    bool ud = false;      // bosses: walking down
    bool onoff = false;   // "jersey" cloud out; boss one-shot latch; mouse strip
    // Who it is, for holds across the removal of others (the chain
    // lightning): given by addenm, never two alike; 0 until given.
    int64_t serial = 0;
};

// Appends e to a level's enemy list under a serial of its own: a copy of a
// listed enemy (a split, a summons) is never taken for its original.
void addenm(std::vector<xenm> &list, xenm e);
// Gives e a serial of its own.
void makeenmserial(xenm &e);

// The 25 enemy kinds. Their random timers and directions are drawn once per
// program run, so every copy of a row starts alike until its maker redraws.
extern std::vector<xenm> enmlist;

// Fills enmlist (empty before). Needs the units, anm and etc.
void makeenemiesINITIAL();
