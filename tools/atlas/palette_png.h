// The atlas is stored as an indexed PNG: one byte a pixel instead of four
// makes the start-up decode of the big picture several times cheaper, and the
// game loads it as RGBA all the same.
#pragma once

#include <string>

#include "canvas.h"

// Folds the canvas onto at most 256 colours: the most used colours stay as
// they are, each rarer colour becomes its nearest kept colour (greys only
// onto greys, so the pictures the game tints stay neutral). Every clear pixel
// becomes (0, 0, 0, 0). Returns how many pixels changed colour.
long limitColours(Canvas &c);

// Writes a canvas of at most 256 colours as an 8-bit indexed PNG with a
// transparency chunk. Fails if the canvas has more colours.
bool writeIndexedPng(const Canvas &c, const std::string &path);
