#include "combat/combat.h"
#include "enemies/enemies.h"
#include "level/level.h"

// stand-in until the bosses land: the boss stands still, but while its
// hittable copy lives its shots fly a second time each frame, as in a real
// boss fight.
void upboss() {
    if (levels.empty()) return;
    const std::vector<xenm> &enm = levels[static_cast<size_t>(levNum)].enm;
    if (!enm.empty() && enm[0].hp > 0) upprojEn();
}
