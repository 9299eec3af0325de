// Sizes and fixed places of the atlas contents (see tables.cpp).
#pragma once

constexpr int ETC_ROWS = 214;
constexpr int ANM_ROWS = 206;

extern const int ETC_SIZE[ETC_ROWS][2];
extern const int ANM_DEF[ANM_ROWS][5];
extern const int ROCKS_FIXED[6][4];
extern const int FLOWERS_FIXED[19][4];
extern const int BGI_FIXED[26][4];
extern const int BGI2_FIXED[7][4];
extern const int HERO_STRIPS[9][3];
constexpr int HERO_Y = 118;
extern const int HIT_REDANTENNA_R[3];
extern const int HIT_REDANTENNA_L[3];
extern const int HIT_CROCODILE_R[3];
extern const int HIT_CROCODILE_L[3];

// Tile runs and splats, laid by rule: {x0, y, count} of 16-pixel tiles.
constexpr int FLOOR_RUNS[2][3] = {{0, 0, 56}, {0, 1660, 16}};
constexpr int WALL_RUNS[2][3] = {{0, 16, 16}, {0, 1676, 7}};
constexpr int SPLAT_Y = 772, SPLAT_COUNT = 7, SPLAT_SIZE = 128;
