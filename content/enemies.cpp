/*
 * Builds the enemy catalogue enmlist from a fixed table of 25 rows and hands out enemy serials.
 * Each row's shared values are copied into a fresh record. A switch on the row's index then adds
 * the kind's body box, hit look and random timers or directions. Serials come from one counter
 * that only counts up, and addenm stamps one on each enemy it appends. The catalogue rows go in by
 * plain push_back, so they keep serial 0.
 */
#include "content/enemies.h"

#include <utility>

#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

// Only makeenemiesINITIAL fills this, in table order, so position k holds the kind that case k of
// its switch shaped.
std::vector<xenm> enmlist;

namespace {
// Shared by every call of makeenmserial, and only incremented before use. The first serial given
// is 1, the next 2, and so on.
int64_t lastSerial = 0;
}  // namespace

void makeenmserial(xenm &e) { e.serial = ++lastSerial; }

// e is taken by value, so the serial goes on the copy that is moved into list. The caller's enemy
// keeps whatever serial it had.
void addenm(std::vector<xenm> &list, xenm e) {
    makeenmserial(e);
    list.push_back(std::move(e));
}

namespace {

// One catalogue row: the fixed values. Boxes are relative to rec at the
// origin; the level generator replaces them once the enemy is placed.
struct enmrow {
    const char *nm;
    const char *nm2;
    int64_t hp;
    int64_t xp;
    float siz;
    float spd;
    int strip;  // row of anm; -1: the still sprite given in etcImg
    int etcImg;
    bool idl;
    bool fly;
};

// Body box of a row of side s, in the shapes the kinds use.
Rectangle boxFull(float s) { return {0, 0, s, s}; }
Rectangle boxInner(float s) { return {s / 8, s / 8, s * 3 / 4, s * 3 / 4}; }
// Starts half way down and is a full side tall. For s = 32 it is {8, 16, 16, 32}, which reaches 16
// below the sprite's bottom edge.
Rectangle boxLowerHalf(float s) { return {s / 4, s / 2, s / 2, s}; }

}  // namespace

void makeenemiesINITIAL() {
    // The switch below picks its case by a row's index here. Moving, adding or removing a row
    // means moving the matching case, and the loop bound must stay equal to the array size.
    const enmrow rows[25] = {
        {"bluespike", "blue dude", 2, 4, bq3, b / 16, 23, 0, true, false},
        {"redeye", "red dude", 2, 4, bq3, b / 16, 26, 0, true, false},
        {"redbomb", "another red dude", 2, 5, bq3, b / 16, 29, 0, true, false},
        {"ghost", "kasper", 5, 10, b, b / 12, 32, 0, false, true},
        {"redantenna", "yet another red dude", 5, 8, b, b / 14, 34, 0, false, false},
        {"balloon", "i lost my balloon", 1, 2, b * 1.5f, b / 24, 36, 0, false, true},
        {"crocodile", "dundee", 5, 12, b * 1.5f, b / 20, 38, 0, false, false},
        {"pinkcart", "random pink dude", 5, 12, b * 1.5f, b / 20, 40, 0, true, false},
        {"greenplant", "mutant basil plant", 5, 10, b + bq, b / 14, 43, 0, true, false},
        {"yellowdino", "tera-giga-flopo-saurus", 7, 12, b + bq, b / 16, 46, 0, false, false},
        {"blackdot", "ink smudge", 3, 2, b / 2, b / 16, 49, 0, false, false},
        {"worm", "jim", 2, 4, b, 0.7f, 51, 0, false, false},
        {"fly", "the", 3, 7, be5, b / 20, 53, 0, false, true},
        {"flamehead", "light my fire", 2, 4, b, b / 20, 63, 0, false, true},
        {"orange", "eat fruit everyday", 2, 7, b, b / 12, 65, 0, false, false},
        {"skeleton", "ubiquitous dungeon fiend", 8, 12, b, b / 16, 67, 0, false, false},
        {"redblob", "too many red dudes in this game", 5, 10, b, b / 30, 69, 0, false, false},
        {"carrot", "also eat vegetables everyday", 3, 5, bq3, 2, 156, 0, false, false},
        {"robot", "stand back", 8, 15, b, 1, 160, 0, false, false},
        {"greenpig", "pigs might fly", 5, 12, b2, 2, 158, 0, false, true},
        {"reddevil", "smoking hot", 5, 15, be7, 5, 162, 0, false, false},
        {"bush", "hide n seek", 5, 15, b, 4, -1, 151, false, false},
        {"bird", "humpty dumpty", 4, 15, b, 2, 164, 0, false, true},
        {"jersey", "originally from scotland", 8, 15, b + be, 3, 166, 0, false, false},
        {"spike", "mr pockleby mince machine", 99, 100, b * 1.5f, 2, 184, 0, false, false},
    };

    for (int k = 0; k < 25; k++) {
        const enmrow &r = rows[k];
        const float s = r.siz;
        xenm e;  // every row starts from zero: nothing carries over
        e.nm = r.nm;
        e.nm2 = r.nm2;
        e.xp = r.xp;
        e.hpmax = r.hp;
        e.hp = r.hp;
        e.rec = {0, 0, s, s};
        // Only "bush" has strip -1, so it alone takes its look from etc. Every other row uses the
        // rectangle of its anm row and ignores etcImg.
        e.img = r.strip >= 0 ? anm[r.strip].rec : etc[r.etcImg];
        e.spd = r.spd;
        e.idl = r.idl;
        e.fly = r.fly;

        // Body boxes, awareness box, hit images and the random values, drawn
        // in this order for each kind.
        switch (k) {
        case 0:  // bluespike
            e.crec = boxInner(s);
            // Whole seconds times fps: a draw of 7 gives 7 * fps frames. Rows 0, 1, 2, 7 and 8
            // draw their idle timer the same way.
            e.idleT = fps * rI32(5, 9);
            break;
        case 1:  // redeye
            e.crec = {0, s / 4, s, s * 3 / 4};
            e.idleT = fps * rI32(5, 9);
            break;
        case 2:  // redbomb
            e.crec = boxFull(s);
            e.idleT = fps * rI32(5, 9);
            break;
        case 3:  // ghost
            e.crec = boxInner(s);
            break;
        case 4:  // redantenna
            e.crec = {s / 6, s / 3, s * 2 / 3, s * 2 / 3};
            e.hitImgR = {955, 84, 22, 22};
            e.hitImgL = {977, 84, 22, 22};
            e.moveChangeT = fps * rI32(1, 4);
            e.atkT = fps * rI32(1, 5);
            break;
        case 5:  // balloon
            // The y offset is a fixed 4 rather than a fraction of s, so this part of the box does
            // not scale with the balloon's size.
            e.crec = {s / 4, 4, s / 2, s / 2};
            e.animFrameT = rI32(10, 25);
            break;
        case 6:  // crocodile: its box comes from the level generator
            e.hitImgR = {1237, 301, 32, 32};
            e.hitImgL = {1652, 301, 32, 32};
            break;
        case 7:  // pinkcart
            e.crec = {s / 4, -s / 2, s / 2, s / 2};
            e.idleT = fps * rI32(5, 9);
            e.atkT = fps * rI32(1, 3);
            break;
        case 8:  // greenplant
            e.crec = {s / 3, s * 2 / 3, s / 3, s / 3};
            e.idleT = fps * rI32(5, 9);
            e.moveChangeT = fps * rI32(2, 5);
            break;
        case 9:  // yellowdino
            e.crec = {s / 8, s / 3, s * 3 / 4, s * 2 / 3};
            e.moveChangeT = fps * rI32(2, 4);
            e.atkT = fps * rI32(1, 5);
            break;
        case 10:  // blackdot
            e.crec = boxFull(s);
            break;
        case 11:  // worm
            e.crec = {0, s * 3 / 4, s, s / 4};
            break;
        case 12:  // fly
            e.crec = boxInner(s);
            break;
        case 13:  // flamehead
        case 14:  // orange
        case 17:  // carrot
            e.crec = boxFull(s);
            // Cases 13, 14 and 17 share the full box. Only the carrot, case 17, also gets an
            // awareness box, which starts b above and to the left of the sprite.
            if (k == 17) e.carec = {-b, -b, b2 + bq3, b2 + bq3};
            break;
        case 15:  // skeleton
            e.crec = boxFull(s);
            e.atkT = fps * rI32(1, 5);
            break;
        case 16:  // redblob
            e.crec = boxFull(s);
            e.moveChangeT = fps * rI32(1, 3);
            e.atkT = fps * rI32(1, 5);
            break;
        case 18:  // robot
            e.crec = boxLowerHalf(s);
            e.moveChangeT = fps * rI32(1, 3);
            // Drawn directly in frames between fps and fps * 3 rather than as whole seconds, so
            // this first attack need not fall on a whole second.
            e.atkT = static_cast<int32_t>(rInt(fps, fps * 3));
            break;
        case 19:  // greenpig
            e.crec = boxLowerHalf(s);
            e.moveChangeT = fps * rI32(1, 3);
            e.atkT = fps * 2;
            break;
        case 20:  // reddevil
            e.crec = boxLowerHalf(s);
            e.dirX = 5;
            if (flipcoin()) e.dirX = -e.dirX;
            // The horizontal step is 5 either way, while the vertical one is 5 divided by a random
            // draw. A draw of 4 gives 1.25 before its sign may be flipped.
            e.dirY = 5 / rF32(2, 9);
            if (flipcoin()) e.dirY = -e.dirY;
            e.atkT = fps / 2;
            break;
        case 21:  // bush
            e.crec = boxLowerHalf(s);
            break;
        case 22:  // bird
            e.crec = boxLowerHalf(s);
            e.moveChangeT = fps * 2;
            // "bird", "jersey" and "spike" each draw both steps from a range symmetric about zero,
            // so they may start nearly still or moving either way. Each also gets a flat
            // moveChangeT of 2 * fps.
            e.dirX = rF32(-2, 2);
            e.dirY = rF32(-2, 2);
            break;
        case 23:  // jersey
            e.crec = boxLowerHalf(s);
            e.moveChangeT = fps * 2;
            e.dirX = rF32(-3, 3);
            e.dirY = rF32(-3, 3);
            e.atkT = fps * 2;
            break;
        case 24:  // spike
            e.crec = boxFull(s);
            e.moveChangeT = fps * 2;
            e.dirX = rF32(-2, 2);
            e.dirY = rF32(-2, 2);
            break;
        }
        // Plain push_back, not addenm, so catalogue rows keep serial 0. Only copies appended
        // through addenm get a serial.
        enmlist.push_back(e);
    }
}
