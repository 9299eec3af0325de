/*
 * Holds the definition of lightningEnm, a list of 64-bit integers.
 */
#include "combat/combat.h"

std::vector<int64_t> lightningEnm;
