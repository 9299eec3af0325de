// A random store room session that any test can run on a game whose store
// room is open: cells, buttons and menu entries clicked with both mouse
// buttons and the pad, the character-screen toggle, closing and reopening.
#pragma once

#include <cstdint>

struct xstorerun {
    int scraps = 0;  // actions that turned units into scrap
};
// Empties the room, backpack and quick slots and lays random stacks (a full
// room on every fourth seed).
void stockstoreroom(uint64_t seed);
// Runs `actions` random actions, seeded by `seed`, with gtest failures when
// the room loses a slot, the backpack leaves its bounds, a slot holds fewer
// than one unit, or a unit changes kind other than by scrapping n units into
// exactly n scrap.
xstorerun runstoresession(uint64_t seed, int actions);
