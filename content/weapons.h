// Weapons and shots. One record serves both: a carried or lying weapon, and
// every projectile in flight, friendly or hostile. The hero's shots are whole
// copies of the weapon fired, so they carry its name, texts, damage and codes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

struct xweap {
    Vector2 cnt{};        // centre, for the kinds that move by it
    Rectangle crec{};     // collision box, refreshed from rec after each step
    Rectangle rec{};      // world rectangle (catalogue rows sit at the origin)
    Rectangle img{};      // atlas source of the sprite
    Rectangle carec{};    // unused
    Rectangle rec2{};     // atlas source of the exhaust flame (rocket, firework)
    Rectangle rec3{};     // world rectangle of that flame
    Color col{};          // tint, faded by fd
    int32_t T = 0;        // per-kind countdown (gas and frog lifetimes, lighter trail)
    int32_t moveT = 0;    // re-steer countdown of the wandering kinds
    int32_t collisT = 0;  // hit grace of a friendly shot
    int32_t dropT = 0;    // frames before a lying weapon can be picked up
    bool off = false;     // removal mark
    bool lr = false;      // faces left
    bool direc = false;   // faces right
    bool onoff = false;   // blink state of landed mines
    bool below = false;   // ground-layer enemy shot
    bool lightning = false;     // armed specials, one flag per code
    bool firework = false;
    bool turret = false;
    bool bomb = false;
    bool potion = false;
    bool xp = false;
    bool ringoffire = false;
    bool sludgegeyser = false;
    std::string nm;       // kind name: the key every rule compares
    std::string des;      // effect line
    std::string des2, des3, des4, des5, des6;  // lore
    std::string des7;     // "dmg > " and the catalogue damage
    float spd = 0;        // the larger step component when fired
    float dirX = 0;
    float dirY = 0;
    float ro = 0;         // sprite rotation, degrees
    float fd = 0;         // fade of col
    float rospd = 0;      // spin, degrees a frame
    float WOrig = 0;      // unused
    float angl1 = 0;      // unused
    float angl2 = 0;      // unused
    int64_t dmg = 0;
    int64_t origDMG = 0;  // base damage; upgrades add to this, not to dmg
    int64_t num = 0;      // always 1 in the catalogue, read by nothing
    int64_t bounce = 0;   // wall bounces left
    int64_t weapListNum = 0;  // catalogue row
    int64_t level = 0;    // upgrade level 1 to 6
    int64_t spec1 = 0;    // special codes 0 (none) to 11
    int64_t spec2 = 0;
};

// The 19 weapon kinds; row k has weapListNum k. Built once, then only read.
extern std::vector<xweap> weap;

// The weapon shed's and the character screen's words for special codes 1 to
// 11 (index 0 is the empty "no code").
extern const char *const specShedTxt[12];
extern const char *const specCharTxt[12];

// Fills weap (empty before). Needs the sprite table etc.
void makeweaponsINTIIAL();
