#include "content/hero.h"

#include "shell/shell.h"

std::vector<xanim> heroStrips;
xplayer pl;
xplayer pl2;
xstats stats;
int64_t prevplayHP = 0;

namespace {

// The hero's strips along the atlas row at y 118: frame count (last index),
// first x. Left-facing strips start at their right end and run backwards.
struct herostrip {
    float frames;
    float X;
};
const herostrip herostrips[9] = {
    {3, 0},     // standing, right
    {3, 224},   // standing, left
    {5, 256},   // walking, right
    {5, 608},   // walking, left
    {3, 640},   // walking up
    {5, 768},   // attacking, right
    {5, 1120},  // attacking, left
    {5, 1152},  // pushing, right
    {5, 1504},  // pushing, left
};
constexpr float heroStripY = 118;
constexpr float heroFrame = 32;

}  // namespace

void makeplayer() {
    const float cx = cnt.x, cy = cnt.y;

    pl.weapmax = 4;
    pl.cnt = cnt;
    pl.rec = {cx - (b - b / 4) / 2, cy - (b - b / 4) / 2, b - b / 4, b - b / 4};
    pl.crec = {pl.rec.x + 4, pl.rec.y, pl.rec.width - 8, pl.rec.height};
    pl.carec = {pl.rec.x - b / 2, pl.rec.y - b / 2, pl.rec.width + b, pl.rec.height + b};
    pl.perrec = {pl.carec.x - b / 2, pl.carec.y - b / 2, pl.carec.width + b, pl.carec.height + b};
    pl.spd = 8;
    pl.spd2 = 8;
    pl.spdmax = 12;
    pl.hpmax = 7;
    pl.hp = 7;
    prevplayHP = 7;
    pl.manamax = 3;
    pl.mana = 3;

    heroStrips.clear();
    for (const herostrip &s : herostrips) {
        xanim a{};
        a.frames = s.frames;
        a.W = heroFrame;
        a.X = s.X;
        a.rec = {s.X, heroStripY, heroFrame, heroFrame};
        heroStrips.push_back(a);
    }
    pl.anim.list = &heroStrips;

    pl.quik.assign(4, xitm{});
    pl.invn.assign(18, xitm{});

    stats.dex = stats.int_ = stats.luk = stats.per = stats.str = 1;
    stats.dex2 = stats.dex;
    stats.int2 = stats.int_;
    stats.luk2 = stats.luk;
    stats.per2 = stats.per;
    stats.str2 = stats.str;
    stats.crit2 = 6;
    stats.crit = 0;

    // The camp figure: the hero as he now stands, with a larger body. Copying
    // the record copies the handle on heroStrips, not the strips.
    pl2 = pl;
    pl2.rec = {pl.rec.x - b / 4, pl.rec.y - b / 4, pl.rec.width + b / 2, pl.rec.height + b / 2};
    pl2.crec = {pl2.rec.x + 4, pl2.rec.y, pl2.rec.width - 8, pl2.rec.height};

    pl.wp1 = weap[0];
}
