// Enemy behaviour, the boss and the two companion pets.
#pragma once

#include <cstdint>
#include <vector>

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
