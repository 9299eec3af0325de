// Helpers the hero's attack, the weapon specials and the friendly-shot pass
// share.
#pragma once

#include "raylib.h"

// The per-frame steps of a shot of speed spd from `from` towards `to`: the
// axis with the longer way takes the whole speed and the other its share
// (equal ways go to the vertical axis), each with the sign towards `to`. The
// diagonal is not normalised. With no way at all the shot goes straight down
// rather than along a 0/0 step.
Vector2 findaimsteps(Vector2 from, Vector2 to, float spd);
