// The passes drawcam runs in its order, each in the file of its family.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raylib.h"

// Floors, decals, flowers, rocks, water, stairs, switches and floor traps;
// true when the stairs replaced the level (the world pass ends there).
bool drawprops1();
// The count-down digit over the stairs with `left` frames to go, or none.
const char *stairsdigit(int32_t left);
// Spikes strike the hero for one point unless his dexterity dodges; either
// way he is untouchable for a second.
void hitbyspikes();
void drawfloors();
void drawdecals();
void drawflowers();
void drawstaticwalls();
void drawdevoverlay();

// Shots: the ground layer, the enemy shots, the chain lightning and the
// friendly shots.
void drawgroundshots();
void drawenemyshots();
void drawlightning();
void drawfriendlyshots();

// Passes of other families, each in the file of its own.
void drawswitch(size_t k);
void drawprops2();
void drawcrateshadows();
void drawcrates();
void drawrollo();
void drawflooritems();
void drawchests();
void drawfloorweapons();
void drawturrets();
void drawgas();
void drawmovingwalls();
void drawgroundfx();
void drawupperfx();
void drawboss();
void drawbatty();
void drawchestslots();
