// A walled yard around the world centre: the plain level the world, effect
// and hero tests stand their cases in.
#pragma once

#include <cstdint>
#include <utility>

#include "level/level.h"
#include "raylib.h"
#include "shell/shell.h"

// One block-sized tile with its top-left at (x, y).
inline xtile makeblock(float x, float y) {
    xtile t;
    t.rec = {x, y, b, b};
    t.crec = t.rec;
    t.cnt = {x + b / 2, y + b / 2};
    t.color = WHITE;
    t.col2 = RED;
    t.fade = 1;
    return t;
}

// One room of w x h blocks centred on cnt, ringed by walls, floored unless
// floors is false.
inline x1scr makeyard(int64_t w, int64_t h, bool floors = true) {
    x1scr lev;
    const float W = static_cast<float>(w) * b, H = static_cast<float>(h) * b;
    const Rectangle r{cnt.x - W / 2, cnt.y - H / 2, W, H};
    lev.recs.push_back(r);
    lev.inf.push_back(xinf{});
    if (floors)
        for (float x = r.x; x < r.x + W; x += b)
            for (float y = r.y; y < r.y + H; y += b) lev.floors.push_back(makeblock(x, y));
    for (float x = r.x - b; x < r.x + W + b; x += b) {
        lev.walls.push_back(makeblock(x, r.y - b));
        lev.walls.push_back(makeblock(x, r.y + H));
    }
    for (float y = r.y; y < r.y + H; y += b) {
        lev.walls.push_back(makeblock(r.x - b, y));
        lev.walls.push_back(makeblock(r.x + W, y));
    }
    return lev;
}
