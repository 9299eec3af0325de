// The shops in the real loop: stocking the store room and the backpack,
// clicking in the shop camera's space or on the screen by mouse or by the
// stick cursor, and walking into a shop from the camp.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../camp/support.h"
#include "camp/shops.h"
#include "rl_test.h"
#include "content/content.h"

// A copy of the catalogue row named nm as a stack of n (fails on a missing name).
xitm item(const std::string &nm, int64_t n = 1);
// Empties the store room, the backpack and the quick slots.
void emptyall();
// Units of nm in the store room, the backpack and the quick slots together.
int64_t unitsall(const std::string &nm);
// How a click is given: the mouse, or the right stick steering the cursor
// and the pad's primary button.
enum class Hand { mouse, pad };
// A click at a screen point, or at a point of the shop camera's space.
void clickscreen(Vector2 p, Hand how);
void clickshop(Vector2 p, Hand how);
// The cursor over a screen point / shop point without a click.
void hoverscreen(Vector2 p, Hand how);
void hovershop(Vector2 p, Hand how);
// Pad button 6, pressed and let go.
void button6();
// Walks the figure into the named shop (unlocked first) and lets it open.
void openshop(const std::string &nm, Walk how = Walk::keys);

// Where the shops put their cells (shop camera space for the apothecary and
// the shed, screen space for the book), worked out from the screen's layout.
Vector2 potioncell(size_t r);
Vector2 scrollcell(size_t r);
// The shed's weapon cell at position k of n cells, and its price row p.
Vector2 weapcell(size_t k, size_t n);
Vector2 shedrow(size_t p);
Vector2 shopclosebox();
// The book's cell of catalogue row `row` as the book lays it out this frame.
Vector2 bookcell(size_t row);
Vector2 bookclosebox();
// The catalogue row named nm.
size_t rowof(const std::string &nm);

// The draws of text t in the last recorded frame, in drawing order.
std::vector<rltest::TextDraw> drawsof(const std::string &t);
bool sameColour(Color a, Color b);
