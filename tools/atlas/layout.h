// The atlas as a set of blocks. A block is one band of cells that must stay
// together (the strips of one creature, a strip and the frame shown one step
// past its end, a tile run, a single sprite). Blocks whose place the game
// relies on are anchored; the rest are packed into the free space.
#pragma once

#include <string>
#include <vector>

struct xcell {
    int dx = 0, dy = 0, w = 0, h = 0;  // place inside the block
    std::string key;                    // painter key
    int frame = 0, count = 1;           // frame of the painted strip
    bool mirror = false;                // paint facing right, then mirror
    bool soft = false;                  // the picture shown one step past a strip: may be covered
};

struct xstripref {
    int row = -1;        // anm row, or -1 for a hero strip
    int hero = -1;       // hero strip number, or -1
    int frames = 0, w = 0, h = 0;
    int dx = 0;          // x of the first frame inside the block
    bool backward = false;
};

struct xblock {
    std::string name;
    int w = 0, h = 0;
    std::vector<xcell> cells;
    std::vector<xstripref> strips;
    std::vector<std::pair<int, int>> etcRows;  // (etc row, cell index)
    int fx = -1, fy = -1;                       // anchored origin, or -1
    int x = -1, y = -1;                         // final origin
};

struct xrect {
    int x = 0, y = 0, w = 0, h = 0;
};
struct xanimout {
    int frames = 0, w = 0, h = 0, x = 0, y = 0;
};

struct xlayout {
    int width = 0, height = 0;
    std::vector<xblock> blocks;
    xrect etc[214];
    xanimout anm[206];
    xanimout hero[9];
};

// Builds every block, anchors the fixed ones, packs the rest. Aborts (returns
// false with a message) if an anchored place contradicts another.
bool buildLayout(xlayout &L, std::string &err);
// Writes the generated table the game's makeimgs reads.
bool writeLayoutInc(const xlayout &L, const std::string &path);
