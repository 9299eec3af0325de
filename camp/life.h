// The camp's living details, run at their places in the camp screen's frame.
#pragma once

#include <cstddef>

#include "content/weapons.h"
#include "raylib.h"

// Where a sprite's drop shadow goes: n left and n down.
inline Rectangle shrec(Rectangle r, float n) { return {r.x - n, r.y + n, r.width, r.height}; }

// The ripe patch's tinted look and the patch's growth bar.
void drawripepatch(size_t i);
void drawgrowthbar(size_t i);
// The figure walked into the unlocked patch.
void harvest(size_t i);
// The weapon stand's look, and its caption with the once-a-run change.
void drawweapstand(size_t i);
void captionweapstand(size_t i);
// The unlock effects, then the upgrade effects.
void upcampfx();
// The notices over the figure; the mouse; the pigeon; the two pets.
void drawnotices();
void upcampmouse();
void drawpigeon();
void drawrollocamp();
void drawbattycamp();
// Whether two weapon records are the same in every field.
bool sameweap(const xweap &a, const xweap &b);
void resetcamplife();
