// The real game walked into its store room, with clicks on the screen's cells
// and buttons by mouse or by the stick cursor and pad, and counts of units.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../camp/support.h"
#include "camp/store.h"
#include "content/items.h"

struct Store : Camp {
    // Starts at 1920 x 1080, unlocks the store room and walks in.
    void open(uint64_t seed = 20261214);
};

// A catalogue row by name, with n units.
xitm item(const std::string &nm, int64_t n = 1);
// Empties the backpack, the quick slots and the store room.
void emptyall();
// Units of a kind in the store room, backpack, quick slots and pl.art.
int64_t units(const std::string &nm);
// Every kind's units over the four lists.
std::vector<std::pair<std::string, int64_t>> allunits();

// Where the pointer goes: a mouse, or the stick cursor with pad buttons.
enum class Ptr { mouse, pad };
// Puts the cursor on the middle of a rectangle of the shop's space.
void aim(Rectangle shop, Ptr how = Ptr::mouse);
// A primary or secondary press, read by the next frames.
void press(bool primary, Ptr how = Ptr::mouse);
void clickat(Rectangle shop, Ptr how = Ptr::mouse);
void rclickat(Rectangle shop, Ptr how = Ptr::mouse);
// Pad button 6 or Tab, pressed once.
void padclose();
void tab();
// The open menu's entry k (0 info, 1 scrap, 2 split).
Rectangle entry(int k);
// The rectangles of the screen as it stands.
xstorelayout lay();
