#include "enemies/enemies.h"

bool bosskey1 = false;
bool bosskey2 = false;
bool bosskey3 = false;
std::vector<int64_t> bosskillist;

// The boss the state machine drives (its hittable copy is the level's first
// enemy) and the two companions.
xenm boss;
xenm rollocomp;
xenm batcomp;
