// The steps of one enemy's turn, shared by the files of the enemy pass. Every
// step takes the enemy's index, not a reference: a death can append fire
// patches and a split appends a copy, and either moves the list.
#pragma once

#include <cstdint>

#include "content/enemies.h"

// Enemy i of the current level. Fetch it again after any call that may
// append to the list.
xenm &enmat(int64_t i);
// An enemy left below 1 hit point by a tick or a trap dies: the hero gets its
// xp, its death is set off and it is marked off. Nothing while the boss fight
// runs (the boss update carries out that death) or once it is marked off.
void checkenmdeath(int64_t i);
// The shots and the other actions of the attack timer.
void upenmatk(int64_t i);
// Direction changes, idle cycles and facing.
void upenmturns(int64_t i);
// What a kind does when its next step is blocked.
void upenmbounce(int64_t i);
// The step itself, the boxes and the kind behaviour.
void upenmmove(int64_t i);
