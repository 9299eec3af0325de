// Shared set-up of the level tests: the game started headless once, and
// helpers that look at a built level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "level/level.h"

// Puts the level sequence back to a fresh run: no level played yet, no boss
// level, no map, store room locked, hero at the centre.
void freshrun();
// Puts the hero at the centre with his rectangles, as the stairs do.
void freshrunhero();
// Builds the level after display level `from` with a fixed seed.
void buildafter(int64_t from, uint64_t seed);

// Which rooms and whether the stairs the hero can walk to from where he
// stands, against the walls that never move (moving blocks and crates left
// out), and whether he can step off the rooms' floor into the void (a gap in
// the outer walls).
struct xreach {
    std::vector<bool> rooms;
    bool stairs = false;
    bool leaves = false;
};
xreach floodfill(const x1scr &lev);

// Pairs (i, j), i < j, of rectangles that overlap.
int64_t countoverlaps(const std::vector<Rectangle> &recs);

// Flows through the real loop, shared by the flow tests.
// Frames of the real loop; the level stays one record.
void play(int n);
// The exit stairs, walked up to and stood on in the real loop until the level
// changes (two seconds).
void climbstairs();
// The camp's way to the dungeon: the figure walks right into "to the
// dungeon" and the portal plays in the real loop until the level takes over.
void leavecamp();
// The boss's hit points run out and the boss update carries out its death in
// the next frame of the real loop: its number on the kill list, the stairs
// and the reward chest. No key has been won, so this one is the first and
// the game goes on.
void killboss();
// The sidebar holds the line.
bool hasline(const std::string &txt);

// Rectangles equal to a hundredth of a pixel.
bool samerec(Rectangle a, Rectangle c);
// Kind nm's boxes as the hit-box builder makes them for an enemy drawn at
// (100, 200), 32 square, whose awareness box was `marked` before: its body
// must be crec and its awareness box carec.
void expecthitboxes(const char *nm, Rectangle marked, Rectangle crec, Rectangle carec);
