#include "ui/hud.h"
#include "ui/ui.h"

// stand-in until the quick slots, weapon slots and artifact column land.
void drawquickslots() {}
void drawweapslots() {}
void drawartifacts() {}
