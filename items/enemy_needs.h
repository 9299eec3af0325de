// Item state the enemy pass reads. The item timers count these down; the
// items that start them set them.
#pragma once

#include <cstdint>

extern int32_t tvT;        // television: enemies only tick and touch
extern int32_t watchT;     // watch: enemies walk at half speed
extern int32_t icecreamT;  // ice cream: enemies stand still
extern int32_t icelollyT;  // ice lolly: fire does not set the hero burning
// Oven gloves held: each one is a sixth of a chance to shrug off a burn.
extern int64_t ovenglovenum;
