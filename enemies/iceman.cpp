// Boss 1, the iceman: idles, drifts sideways and fires rings of ice; every
// timed change of phase sets off a burst of cold around him. Drawn from his
// own four textures, not the atlas.
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

struct xiceshot {
    float dirX, dirY, ro;
};

// The ring, fired in this order: a fan down, a fan up, a fan left and a fan
// right. The left and right fans each end in a pair thrown only on a lucky
// roll.
constexpr xiceshot kDown[7] = {{0, 6, 0},    {1.5f, 6, -15}, {-1.5f, 6, 15}, {-3, 6, 30},
                               {-6 / 1.3f, 6, 45}, {3, 6, -30}, {6 / 1.3f, 6, -45}};
constexpr xiceshot kUp[7] = {{0, -4, -180}, {-1, -4, -195}, {1, -4, 195},  {2, -4, 210},
                             {4 / 1.3f, -4, 235}, {-2, -4, -210}, {-4 / 1.3f, -4, -235}};
constexpr xiceshot kLeft[3] = {{-4, 0, 90}, {-4, -1, 105}, {-4, 1, 75}};
constexpr xiceshot kLeftPair[2] = {{-4, -2, 120}, {-4, 2, 60}};
constexpr xiceshot kRight[3] = {{4, 0, -90}, {4, 1, -75}, {4, -1, -105}};
constexpr xiceshot kRightPair[2] = {{4, 2, -60}, {4, -2, -120}};

void addiceshot(const xiceshot &d) {
    xweap s = makebossshot("icemanProj", etc[148], makebosssquare(boss.cnt, b));
    s.cnt = boss.cnt;
    s.crec = {s.rec.x + b / 4, s.rec.y, b / 2, b};
    s.col = WHITE;
    s.fd = 1;
    s.dmg = 2;
    s.dirX = d.dirX;
    s.dirY = d.dirY;
    s.ro = d.ro;
    projEn.push_back(s);
}

template <size_t N>
void addicefan(const xiceshot (&fan)[N]) {
    for (const xiceshot &d : fan) addiceshot(d);
}

void addicering() {
    addicefan(kDown);
    addicefan(kUp);
    addicefan(kLeft);
    if (roll12() > 9) addicefan(kLeftPair);
    addicefan(kRight);
    if (roll12() > 9) addicefan(kRightPair);
}

// The burst of cold, once per phase: it freezes a hero it touches.
void upiceburst() {
    if (boss.onoff) return;
    const Rectangle r = boss.rec;
    xfx f = makebossfx("icemanchange", 109, {r.x - b, r.y - b, r.width + b2, r.height + b2});
    f.crec = r;
    fx.push_back(f);
    boss.onoff = true;
}

// A walk of a second sideways, drifting up or down.
void startwalk() {
    boss.dirX = rF32(-boss.spd, boss.spd);
    boss.walkT = fps * rI32(1, 2);
    boss.ud = flipcoin();
}

void upidle() {
    boss.state = 0;
    if (upbosstimer(boss.idlT)) {
        boss.onoff = false;
        if (flipcoin()) startwalk();
        else boss.atkT = fps * 2;
        boss.idlT = 0;
    }
    upiceburst();
}

void upattack() {
    if (boss.atkT2 < 1) {
        addicering();
        boss.atkT2 = fps / 2;
    } else {
        boss.atkT2--;
    }
    boss.state = 1;
    if (upbosstimer(boss.atkT)) {
        boss.onoff = false;
        if (flipcoin()) startwalk();
        else boss.idlT = fps;
        boss.atkT = 0;
    }
    upiceburst();
}

void upwalk() {
    // The probe looks a whole pixel ahead in the drift; the step is half.
    const float ahead = boss.ud ? 1.0f : -1.0f;
    if (checkbossstep(boss.dirX, ahead, true)) {
        boss.rec.x += boss.dirX;
        boss.crec.x += boss.dirX;
        boss.rec.y += ahead / 2;
        boss.crec.y += ahead / 2;
        boss.cnt = makecnt(boss.rec);
        copybossrecs();
    } else {
        boss.idlT = fps;
        boss.walkT = 0;
    }
    boss.state = boss.dirX > 0 ? 2 : 3;
    if (upbosstimer(boss.walkT)) {
        boss.onoff = false;
        boss.dirX = 0;
        if (flipcoin()) boss.atkT = fps * 2;
        else boss.idlT = fps;
        boss.walkT = 0;
    }
    upiceburst();
}

const xanim &icestrip() {
    switch (boss.state) {
    case 1: return boss.atk;
    case 2: return boss.walkR;
    case 3: return boss.walkL;
    default: return boss.idlA;
    }
}

}  // namespace

void upiceman() {
    // A phase chosen in one block starts in a later block of the same frame.
    if (boss.idlT > 0) upidle();
    if (boss.atkT > 0) upattack();
    if (boss.walkT > 0) upwalk();
    // The textures share frame width and origin, so the x carries over
    // from one strip to the next; but the attack strip is four frames
    // longer, and an x carried past a shorter strip's end would be drawn
    // from outside its texture until the next step: it wraps at once.
    const xanim &strip = icestrip();
    if (frames % 2 == 0) stepForward(boss.img.x, strip);
    else if (!checkbosscell(strip, false)) boss.img.x = strip.X;
}
