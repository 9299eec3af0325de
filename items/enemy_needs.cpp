/*
 * Defines the item timers and oven-glove count the enemy pass reads; all start at zero.
 */
#include "items/enemy_needs.h"

int32_t tvT;
int32_t watchT;
int32_t icecreamT;
int32_t icelollyT;
int64_t ovenglovenum;
