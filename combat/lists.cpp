/*
 * Defines the shot lists projPL and projEn, and reviveT.
 */
#include "combat/combat.h"

std::vector<xweap> projPL;
std::vector<xweap> projEn;
int32_t reviveT;
