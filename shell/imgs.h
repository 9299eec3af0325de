// The atlas tables: every still sprite, tile, decal, rock, flower and splat is
// a rectangle of the one atlas texture `imgs` (img/imgs.png). The rectangles
// come from the table the atlas generator writes next to the picture, so the
// code and the picture always agree. Built once by makeimgs, read-only after.
#pragma once

#include <vector>

#include "raylib.h"
#include "shell/anim.h"

struct xbgi {
    Rectangle img{};  // atlas source
    Rectangle rec{};  // world rectangle where it is drawn
    float fd = 0;     // fade
    float ro = 0;     // rotation in degrees about the centre of rec
    bool sml = false; // small decal
};

extern std::vector<Rectangle> etc;         // 214 sprite rows
extern std::vector<Rectangle> rocksI;      // 6 rocks
extern std::vector<Rectangle> flowers;     // 19 floor flowers
extern std::vector<xbgi> bgilist;          // 26 floor decal templates
extern std::vector<xbgi> bgilist2;         // 7 wall decal templates
extern std::vector<Rectangle> floortiles;  // 72 floor tiles
extern std::vector<Rectangle> walltiles;   // 23 wall tiles
extern std::vector<Rectangle> splat;       // 7 splats
extern std::vector<Texture2D> raylibAnim;  // 57 frames of the intro's engine-logo animation

// Fills every table above and `anm`, and loads the 57 logo frames. Needs the
// window (the logo textures are made on its context).
void makeimgs();
