// Enemy behaviour, the boss and the two companion pets.
#pragma once

#include <cstdint>
#include <vector>

#include "raylib.h"
#include "content/enemies.h"

// The boss as the boss update drives it and the world pass draws it.
extern xenm boss;
// The two companions' records.
extern xenm rollocomp;
extern xenm batcomp;
// The boss keys won so far; a new run keeps them.
extern bool bosskey1;
extern bool bosskey2;
extern bool bosskey3;
// The boss numbers beaten in this run; a new run empties it.
extern std::vector<int64_t> bosskillist;

// The boss's per-frame update while a boss level is played.
void upboss();
// The companions' per-frame steps (in the camp they roam inside screenBordRec).
void upbatty();
void uprollo();
// Walks the level's enemies once a frame.
void upenm();

// Set by upenm when a live fire patch took its turn this frame; the world
// pass lets fire patches scorch crates only then.
extern bool fireson;
// Blackdots in the enemy list when this frame's enemy pass began, finished
// ones not yet removed included; splitting stops at 50.
extern int64_t blackdotCount;

// Whether enemy num of the current level may take its next full step.
bool checkMoveEnm(int64_t num);
// The velocity from startV2 towards destV2 whose larger component is spd
// (so a diagonal one is longer than spd). Equal points give (0, spd).
Vector2 findSpdXY(Vector2 startV2, Vector2 destV2, float spd);
