#include "combat/combat.h"

int64_t poisongasCount;

// stand-ins until the hero's attack and the friendly shots land: nothing is
// fired and nothing flies.
void makeplproj(int64_t) {}
void makeplProjSpecial(int64_t, int64_t) {}
void upprojPL() { projPL.clear(); }
