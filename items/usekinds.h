// What the kinds of item use share with the choice by name in use.cpp.
#pragma once

#include <cstdint>

#include "content/items.h"

// The outcome of one use: whether it succeeded (and so takes one item unless
// the kind is reusable), and whether the drink sound follows.
struct xuse {
    bool remove = true;
    int64_t audnum = 0;
};

// The refusal sound and its red line; nothing is taken.
void refuseuse(xuse &use, const char *txt);

// The foods, drinks and gadgets that start a timer; the slot's cool-down is
// set by the reusable ones.
void usetimed(xuse &use, xitm &slot);
// The bomb, the two turrets and the long range scope.
void usetool(xuse &use, xitm &slot);
// The scrolls: paid for in mana first, refused without enough.
void usescroll(xuse &use, xitm &slot);
