/*
 * Holds the ring-of-vine flag; the home teleport reads it to re-arm the ring.
 */
#include "items/items.h"

bool vineRing = false;
