// The world pass: draws the current level under cam2 and runs its in-world
// logic, and the live effects it draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

// A moving coloured rectangle particle.
struct xrec {
    Rectangle rec{};
    Color col{};
    float fd = 0;
    float dirX = 0;
    float dirY = 0;
    float spd = 0;
};

// A moving coloured circle particle.
struct xcirc {
    Vector2 cnt{};
    Color col{};
    float fd = 0;
    float rad = 0;
    float dirX = 0;
    float dirY = 0;
    float spd = 0;
};

// A visual or area effect, run by the world pass according to its name.
struct xfx {
    std::string nm;
    Rectangle img{};
    Rectangle rec{};
    Rectangle crec{};
    Color col{};
    bool off = false;
    bool below = false;  // drawn on the ground layer
    int32_t T = 0;
    int32_t clearT = 0;  // age in frames
    Vector2 cnt{};
    float fade = 0;
    float dirX = 0;
    float dirY = 0;
    float spd = 0;
    float ro = 0;
    std::vector<xcirc> circs;
    std::vector<xrec> recs;
    std::vector<Rectangle> recs2;
    std::vector<Rectangle> crecs;
    std::vector<Vector2> v2;
    std::vector<Vector2> v22;
    std::vector<bool> onoff;
};

// The live effects of the level.
extern std::vector<xfx> fx;

// Appends a "landmineExplod" burst of the given side centred on at: a mine
// that goes off, an enemy on a landmine, the carrot's blast.
void makelandmineexplod(Vector2 at, float side);

// The cursor is over an open chest's slots: no attack starts.
extern bool inchestslot;
// The hero stands at an open chest in view: quick-slot and menu moves go to it.
extern bool inchest;
// The teleporter pad's count-down while the hero stands on it, and whether he
// stands on it holding a crystal.
extern int32_t teleportPauseT;
extern bool teleporting;

// The world pass, between BeginMode2D(cam2) and EndMode2D(); returns at once
// while the world is paused.
void drawcam();
