// The artifact counts and item timers the hero's drawing and the light-bulb
// aura read: lightbulbnum, ninjanum and teanum (held artifacts), spinnaT and
// spinnaT2 (the spinning blade's next spin and the spin running) and
// inflictT (the inflict aura). The items own them.
#pragma once

#include "items/artrules.h"
#include "items/timers.h"

// Clears the values above (tests start each case from none held).
inline void resetheroneeds() {
    lightbulbnum = ninjanum = teanum = 0;
    spinnaT = spinnaT2 = inflictT = 0;
}
