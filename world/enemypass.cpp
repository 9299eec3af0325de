// The light-bulb aura and the enemy pass of the world pass: the enemies take
// their turn, then each one in view is drawn with its marks, runs the cloud
// attacks that live only here and steps its strip; the dead are removed last.
#include <cstddef>
#include <cstdint>
#include <string>

#include "combat/remove.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "level/level.h"
#include "raylib.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/hero_needs.h"
#include "world/draw.h"
#include "world/passes.h"

namespace {

std::vector<xenm> &enemies() { return levels[static_cast<size_t>(levNum)].enm; }
// Enemy i of the current level, fetched anew at every use: nothing here holds
// a reference across a call that may append to the list.
xenm &en(size_t i) { return levels[static_cast<size_t>(levNum)].enm[i]; }

// A forward step of a shared strip in place; true when it ran past the last
// cell and went back to the first.
bool stepwraps(xanim &a) {
    const bool wraps = a.rec.x + a.W > a.X + a.W * a.frames;
    stepForward(a.rec.x, a);
    return wraps;
}

// A cloud attack that has played its strip through ends; the next one comes
// one to three seconds later, from the strip's first cell.
void endcloud(size_t i, xanim &a) {
    en(i).onoff = false;
    const int64_t t = rInt(fps, 3 * fps);
    en(i).atkT = static_cast<int32_t>(t);
    a.rec.x = a.X;
}


void drawcaption(size_t i) {
    if (!CheckCollisionPointRec(cursorV2cam, en(i).crec)) return;
    toptx = en(i).nm2;
    toptxT = fps * 2;
}

void drawjerseycloud(size_t i) {
    if (en(i).nm != "jersey" || !en(i).onoff) return;
    const float s = b8;
    const Vector2 m = {en(i).cnt.x - 2, en(i).cnt.y + 7};
    xanim &a = anm[172];
    drawturned(a.rec, square({m.x - 5, m.y + 5}, s), en(i).ro2, shcol());
    const Color green = ranGreen();
    drawturned(a.rec, square(m, s), en(i).ro2, Fade(green, 0.15f));
    en(i).ro2 += 5;
    if (frames % 3 == 0 && stepwraps(a)) endcloud(i, a);
    if (CheckCollisionRecs(square(m, s * 0.75f), pl.crec) && pl.poisonT == 0) {
        pl.poisonT = fps * 3;
        admsg("posioned...", GREEN);
    }
}

void drawrobotcloud(size_t i) {
    if (en(i).nm != "robot" || !en(i).onoff) return;
    const float s = b7;
    const Rectangle t = {en(i).cnt.x - s / 2 - 2, en(i).cnt.y - s / 2 + 7, s, s};
    xanim &a = anm[168];
    drawshadowed(a.rec, t, 5, Fade(WHITE, 0.15f));
    if (frames % 6 == 0 && stepwraps(a)) endcloud(i, a);
    if (!CheckCollisionRecs(square({t.x + s / 2, t.y + s / 2}, s * 0.75f), pl.crec)) return;
    if (pl.freezeT == 0 && saltT == 0) {
        pl.freezeT = fps * 2;
        admsg("frozen...", BLUE);
    } else if (saltT > 0 && msgT == 0) {
        admsg("salt saves freeze", GREEN);
        msgT = fps;
    }
}

void drawhitmark(size_t i) {
    xenm &e = en(i);
    if (e.hpT <= 0 || !(e.hpY > e.hpY2)) return;
    drawshadowed(etc[29], {e.cnt.x - 6, e.crec.y - e.hpY2, be3, be3}, 5, WHITE);
    e.hpY2 += 1;
}

void drawstatusicons(size_t i) {
    const xenm &e = en(i);
    const bool burn = e.burnT > 0, bleed = e.bleedT > 0, poison = e.poisonT > 0;
    const int n = int(burn) + int(bleed) + int(poison);
    if (n == 0) return;
    float x = e.cnt.x - (n == 1 ? 6 : n == 2 ? 18 : 24);
    const float y = e.crec.y + e.crec.height + 4;
    if (burn) {
        drawshadowed(etc[79], {x, y, be3, be3}, 5, ranOrange());
        x += 12;
    }
    if (bleed) {
        drawshadowed(etc[80], {x, y, be3, be3}, 5, WHITE);
        x += 12;
    }
    if (poison) drawshadowed(etc[81], {x, y, be3, be3}, 5, WHITE);
}

// The body's shadow offset and tint by the kind's group.
void drawbody(size_t i) {
    if (bosson) return;
    const xenm &e = en(i);
    const bool floating = e.nm == "fly" || e.nm == "balloon" || e.nm == "greenpig" || e.nm == "flamehead";
    const bool ghost = e.nm == "ghost";
    const bool dot = e.nm == "blackdot";
    const bool oily = !floating && !ghost;
    const bool frozen = icecreamT > 0 || e.freezeT > 0 || (oily && e.oilT > 0);
    const float d = (floating || ghost) ? 12 : dot ? 4 : 5;
    Color tint = WHITE;
    if (ghost) {
        const float f = rF32(0.2f, 0.5f);
        tint = Fade(frozen ? ranCyan() : e.hpT > 0 ? ranCol() : WHITE, f);
    } else if (frozen) {
        tint = ranCyan();
    } else if (e.hpT > 0) {
        tint = (floating || dot) ? ranCol() : ranPink();
    }
    drawturnedshadowed(e.img, e.rec, e.ro, d, tint);
}

void drawstunmarks(size_t i) {
    xenm &e = en(i);
    if (e.stunT <= 0) return;
    if (e.stunF > 0) {
        drawshadowed(etc[82], square({e.cnt.x, e.stunY}, e.stunSiz), 12, Fade(WHITE, e.stunF));
        e.stunF -= 0.03f;
        e.stunSiz += 0.5f;
        e.stunY -= 2;
    }
    drawshadowed(anm[107].rec, square(e.cnt, b2), 12, Fade(YELLOW, 0.7f));
}

// How each kind walks its strips: the period, the rows of anm facing right
// and left (the same row for one-strip kinds, which always step forward), and
// the idle row with its period (-1: none).
struct xenmanim {
    const char *nm;
    int32_t period;
    int right;
    int left;
    int idle;
    int32_t idleperiod;
};

constexpr xenmanim kEnmAnims[] = {
    {"bluespike", 6, 23, 24, 25, 12}, {"redeye", 6, 26, 27, 28, 12},   {"redbomb", 6, 29, 30, 31, 12},
    {"ghost", 6, 32, 33, -1, 0},      {"redantenna", 6, 34, 35, -1, 0}, {"balloon", 0, 36, 37, -1, 0},
    {"crocodile", 6, 38, 39, -1, 0},  {"pinkcart", 4, 40, 41, 42, 12}, {"greenplant", 4, 43, 44, 45, 12},
    {"yellowdino", 4, 46, 47, -1, 0}, {"blackdot", 5, 49, 50, -1, 0},  {"worm", 12, 51, 52, -1, 0},
    {"fly", 4, 53, 54, -1, 0},        {"fire", 3, 55, 55, -1, 0},      {"flamehead", 3, 63, 64, -1, 0},
    {"orange", 3, 65, 66, -1, 0},     {"skeleton", 4, 67, 68, -1, 0},  {"redblob", 4, 69, 70, -1, 0},
    {"carrot", 6, 156, 157, -1, 0},   {"greenpig", 5, 158, 159, -1, 0}, {"robot", 3, 160, 161, -1, 0},
    {"reddevil", 5, 162, 163, -1, 0}, {"bird", 5, 164, 165, -1, 0},    {"jersey", 4, 166, 167, -1, 0},
    {"bush", 5, 170, 171, -1, 0},     {"spike", 2, 184, 184, -1, 0},
};

const xenmanim *findenmanim(const std::string &nm) {
    for (const xenmanim &k : kEnmAnims)
        if (nm == k.nm) return &k;
    return nullptr;
}

// One step on row `row` when the frame counter is a multiple of `period`:
// backward along a left-facing strip, forward otherwise. True when it stepped.
bool stepenm(xenm &e, int32_t period, int right, int left, bool idle = false) {
    if (period < 1 || frames % period != 0) return false;
    if (idle || right == left || !e.lr) stepForward(e.img.x, anm[static_cast<size_t>(idle ? left : right)]);
    else stepBackward(e.img.x, anm[static_cast<size_t>(left)]);
    return true;
}

void animate(size_t i) {
    if (bosson || icecreamT != 0) return;
    xenm &e = en(i);
    const xenmanim *k = findenmanim(e.nm);
    if (k == nullptr) return;
    const bool hitlook = e.nm == "redantenna" || e.nm == "crocodile";
    if (hitlook && e.hpT > 0) {
        e.img = e.lr ? e.hitImgL : e.hitImgR;
        return;
    }
    if (e.nm == "bush" && e.idl) {
        e.img = etc[151];
        return;
    }
    if (e.nm == "crocodile") {
        if (e.fast) {
            stepenm(e, 2, 58, 59);
        } else if (frames % 6 == 0) {
            e.img.y = anm[e.lr ? 39 : 38].rec.y;
            stepenm(e, 6, 38, 39);
        }
        return;
    }
    if (e.nm == "balloon") {
        // A period below one would divide by zero; the balloon then steps
        // every frame until it draws a new one.
        if (stepenm(e, e.animFrameT < 1 ? 1 : e.animFrameT, k->right, k->left)) {
            const int32_t t = rI32(12, 25);
            en(i).animFrameT = t;
        }
        return;
    }
    if (k->idle >= 0 && e.idlon) {
        if (e.nm == "pinkcart" && e.img.x < anm[42].X) e.img.x = anm[42].X;
        stepenm(e, k->idleperiod, k->idle, k->idle, true);
        return;
    }
    stepenm(e, k->period, k->right, k->left);
}

}  // namespace

void drawlightbulb() {
    if (lightbulbnum <= 0 || pl.gameover) return;
    const float r = b2 + static_cast<float>(lightbulbnum) * b / 3;
    const float f = rF32(0.3f, 0.5f);
    DrawCircleGradient(static_cast<int>(pl.cnt.x), static_cast<int>(pl.cnt.y), r, Fade(SKYBLUE, f), BLANK);
    // The whole level, in view or not and dead or not; a running stun is
    // left to run out.
    for (size_t i = 0; i < enemies().size(); i++)
        if (en(i).stunT == 0 && CheckCollisionPointCircle(en(i).cnt, pl.cnt, r * 0.75f)) stunenm(en(i));
}

void drawenemypass() {
    if (enemies().empty()) return;
    upenm();
    bool removal = false;
    for (size_t i = 0; i < enemies().size(); i++) {
        if (!CheckCollisionRecs(en(i).rec, drawRec)) continue;
        if (en(i).off) {
            removal = true;
            continue;
        }
        drawcaption(i);
        drawjerseycloud(i);
        drawrobotcloud(i);
        drawhitmark(i);
        drawstatusicons(i);
        drawbody(i);
        drawstunmarks(i);
        animate(i);
    }
    if (removal) rem(4);
}

void stunenm(xenm &e) {
    e.stunT = fps * 2;
    e.stunF = 0.9f;
    e.stunY = e.cnt.y;
    e.stunSiz = b / 4;
}
