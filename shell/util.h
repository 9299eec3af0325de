// Small helpers every subsystem leans on: random draws, random colours,
// rectangle and angle geometry, and the sidebar message list.
//
// All random draws come from one generator of our own (xoshiro256**), so a
// seed gives the same game on every machine and library; it seeds itself from
// the clock at start-up, and tests pin it with seedrand().
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

// ------------------------------------------------------------------ generator

// Restarts the generator from a fixed seed (tests, replays).
void seedrand(uint64_t seed);
// The two primitive draws: an integer in [0, n) for n >= 1, and a real in
// [0, 1) in double precision. randBelow with n < 1 draws nothing and gives 0.
int64_t randBelow(int64_t n);
double randUnit();

// ------------------------------------------------------------ random values

// A value in [min, max). An empty or reversed range gives min without a draw.
int64_t rInt(int64_t min, int64_t max);
int32_t rI32(int64_t min, int64_t max);
// min + u * (max - min), u in [0, 1), worked in double and stored as float;
// min above max gives the mirrored range, min == max gives min.
float rF32(float min, float max);
// True with probability 50000/100001, a shade under one half.
bool flipcoin();
int64_t roll6();   // 1 to 6
int64_t roll12();  // 1 to 12

// ----------------------------------------------------------- random colours
// Opaque; channels drawn in the order R, G, B (only those that vary).
Color ranCol();
Color ranGreen();
Color ranRed();
Color ranPink();
Color ranBlue();
Color ranCyan();
Color ranYellow();
Color ranOrange();
Color ranBrown();
Color ranGrey();

// ----------------------------------------------------------------- geometry

Vector2 makecnt(Rectangle rec);
// Direction from v1 to v2 in degrees, clockwise on screen: 0 right, 90 down,
// 180 left, 270 up; equal points give 0.
float angl2points(Vector2 v1, Vector2 v2);
float absdiff(float num1, float num2);
float getabs(float value);

// The colour every drop shadow is drawn in: black at 0.7.
Color shcol();

// ------------------------------------------------------------ sidebar lines

struct xmsg {
    std::string txt;
    Color col;
};
// The sidebar's lines, newest last; emptied at every level change. The
// sidebar shows the newest ten and never entry 0, so the list keeps entry 0
// and the newest lines up to msgMax in all: a long stay in one level cannot
// grow it, and only the newest lines may be read.
extern std::vector<xmsg> msg;
inline constexpr size_t msgMax = 24;
// Adds a line, dropping the oldest after entry 0 once the list is full. No
// once-a-second gate here: callers that could fire every frame keep their
// own (msgT).
void admsg(const std::string &txt, Color col);
