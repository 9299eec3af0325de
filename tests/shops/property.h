// Random use of the apothecary, the weapon shed, the book of unlock things
// and the camp's scrap purchases in the real loop, checking after every
// frame that possessions only change by a whole purchase.
#pragma once

#include <cstdint>

// Runs `frames` frames of random clicks, pad presses and shop switches on a
// started camp, seeded by `seed`, with gtest failures for any frame that
// breaks the rules. Answers how many purchases went through. With `fresh` it
// first empties everything and lays random stock, xp and weapons; without, it
// shops with whatever the game already holds.
struct xshopsrun {
    int brews = 0;
    int upgrades = 0;
    int unlocks = 0;
    int campbuys = 0;
};
xshopsrun runshopsproperty(uint64_t seed, int frames, bool fresh = true);
