#include "combat/remove.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "world/passes.h"

// stand-ins until the enemy pass and the hero's drawing land: the enemies
// take their turns and the finished ones are removed; nothing is drawn.
void drawlightbulb() {}
void drawenemypass() {
    if (levels[static_cast<size_t>(levNum)].enm.empty()) return;
    upenm();
    rem(4);
}
void drawhero() {}
