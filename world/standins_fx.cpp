// The effect loops' place in the world pass, held until their own code lands.
#include "combat/remove.h"
#include "world/frame.h"
#include "world/world.h"

// stand-in until the effect pass lands: ground effects are not drawn.
void drawgroundfx() {}

// stand-in until the effect pass lands: nothing is drawn; finished effects
// leave the list (the update ages them).
void drawupperfx() { rem(1); }
