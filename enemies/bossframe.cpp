// The boss level's frame: the boss lives twice (the record the state machine
// drives and the hittable copy every hit lands on), and this file keeps the
// two in step, runs the boss's death once and grants the boss key.
#include <string>

#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "combat/remove.h"
#include "content/content.h"
#include "enemies/boss.h"
#include "enemies/enemies.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

struct xbossdeath {
    const char *nm;
    float side;  // in blocks
};

// The death burst of each boss, by bossnum - 1; its strip is anm[188 + bossnum].
constexpr xbossdeath kDeaths[9] = {
    {"icedthfx", 7}, {"frisbeedthfx", 9}, {"spinnadthfx", 7}, {"spzmandthfx", 7}, {"pyrodthfx", 9},
    {"zombodthfx", 7}, {"battydthfx", 7}, {"musheedthfx", 7}, {"rollodthfx", 6},
};

// The last slot's ten trinkets, by the draw 0 to 9.
constexpr size_t kTrinkets[10] = {82, 85, 70, 72, 35, 36, 69, 52, 68, 67};

void addbossdeathfx(int64_t num) {
    if (num < 1 || num > 9) return;
    const xbossdeath &d = kDeaths[num - 1];
    const Vector2 c = bosscopy().cnt;
    xfx f = makebossfx(d.nm, static_cast<size_t>(188 + num), makebosssquare(c, d.side * b));
    f.cnt = c;
    fx.push_back(f);
}

// The stairs out, on the centre of the boss hall.
void addbossstairs() {
    x1scr &lev = levels[static_cast<size_t>(levNum)];
    xtile s;
    s.nm = "stairs";
    s.img = etc[147];
    s.rec = makebosssquare(makecnt(lev.recs[0]), b);
    lev.etc.push_back(s);
}

xitm chestslot(size_t row) {
    xitm it = itmlist[row];
    it.noChestMove = true;
    return it;
}

// The treasure track in place of the boss track, with its victory sound.
// The options' track mark takes a dungeon track, which never equals the
// panel's choice: the next opening of the options puts that choice back on.
void playbossvictory() {
    StopMusicStream(music[static_cast<size_t>(currentMusic)]);
    currentMusic = 3;
    prevMusic = dungeonmusic(dispMusic);
    if (!IsSoundPlaying(audfx[122])) PlaySound(audfx[122]);
    // A track keeps the volume it was last given; one never played yet
    // would start at full loudness.
    SetMusicVolume(music[static_cast<size_t>(currentMusic)], static_cast<float>(volume) / 10);
    PlayMusicStream(music[static_cast<size_t>(currentMusic)]);
}

void runboss(int64_t num) {
    switch (num) {
    case 1: upiceman(); break;
    case 2: upfrisbee(); break;
    case 3: upspinna(); break;
    case 4: upspzman(); break;
    case 5: uppyropig(); break;
    case 6: upzombo(); break;
    case 7: upbattyboss(); break;
    case 8: upmushee(); break;
    case 9: uprolloboss(); break;
    default: break;
    }
}

}  // namespace

// ---------------------------------------------------------------- helpers

xenm &bosscopy() { return levels[static_cast<size_t>(levNum)].enm[0]; }

void copybossrecs() {
    xenm &e = bosscopy();
    e.rec = boss.rec;
    e.crec = boss.crec;
    e.cnt = boss.cnt;
}

Vector2 findbossaim(Vector2 from, Vector2 to, float spd) { return findSpdXY(from, to, spd); }

bool checkbossstep(float dx, float dy, bool heroblocks) {
    Rectangle r = boss.crec;
    r.x += dx;
    r.y += dy;
    if (heroblocks && CheckCollisionRecs(r, pl.crec)) return false;
    return checkRecWalls(r);
}

void upbossmove(float dx, float dy) {
    boss.rec.x += dx;
    boss.rec.y += dy;
    boss.crec.x += dx;
    boss.crec.y += dy;
    boss.carec.x += dx;
    boss.carec.y += dy;
    boss.cnt = makecnt(boss.rec);
    copybossrecs();
}

bool upbossstep(float dx, float dy, bool heroblocks) {
    if (!checkbossstep(dx, dy, heroblocks)) return false;
    upbossmove(dx, dy);
    return true;
}

void upbossfwd(size_t row) { stepForward(boss.img.x, anm[row]); }
void upbossback(size_t row) { stepBackward(boss.img.x, anm[row]); }

bool checkbosscell(const xanim &a, bool back) {
    const float x = boss.img.x;
    const float lo = back ? a.X - a.W * a.frames : a.X;
    const float hi = back ? a.X : a.X + a.W * a.frames;
    return x >= lo && x <= hi;
}

void upbossfacing() { boss.lr = !(pl.cnt.x > boss.cnt.x); }

bool upbosstimer(int32_t &T) {
    if (T <= 0) return false;
    const bool seen2 = T == 2;
    T--;
    return seen2;
}

Rectangle makebosssquare(Vector2 c, float side) { return {c.x - side / 2, c.y - side / 2, side, side}; }

xweap makebossshot(const std::string &nm, Rectangle img, Rectangle rec) {
    xweap s;
    s.nm = nm;
    s.img = img;
    s.rec = rec;
    s.crec = rec;
    return s;
}

xfx makebossfx(const std::string &nm, size_t row, Rectangle rec) {
    xfx f;
    f.nm = nm;
    f.img = anm[row].rec;
    f.rec = rec;
    return f;
}

xchst makebosschest(int64_t num) {
    xchst c;
    c.slots = 5;
    c.img = anm[4].rec;
    c.rec = makebosssquare({cnt.x, cnt.y + b2}, b2);
    c.cnt = makecnt(c.rec);
    const float W = c.rec.width, H = c.rec.height;
    c.crec = {c.rec.x + W / 4, c.rec.y + H / 2 - 4, W / 2, H * 4 / 9};
    c.itm.push_back(chestslot(static_cast<size_t>(121 + num)));
    c.itm.push_back(chestslot(83));
    const bool gold = flipcoin();
    c.itm.push_back(chestslot(gold ? 38 : 42));
    c.itm.back().numof = 100;
    const bool weapcase = flipcoin();
    c.itm.push_back(chestslot(weapcase ? 120 : 31));
    const int64_t k = rInt(0, 10);
    c.itm.push_back(chestslot(kTrinkets[k]));
    return c;
}

// ------------------------------------------------------- death and the key

void makebossdeath() {
    addbossdeathfx(bossnum);
    pl.xp += bosscopy().xp;
    pl.hp = pl.hpmax;
    pl.mana = pl.manamax;
    playbossvictory();
    addbossstairs();
    levels[static_cast<size_t>(levNum)].chst.push_back(makebosschest(bossnum));
    bosskillist.push_back(bossnum);
    bosscopy().off = true;
    // The burst just added keeps the copy listed; the world pass removes it
    // once the effects are gone.
    rem(4);
}

void upbosskey() {
    if (bossKeyChanged) return;
    bool *keys[3] = {&bosskey1, &bosskey2, &bosskey3};
    int k = 0;
    while (k < 3 && *keys[k]) k++;
    if (k < 3) {
        *keys[k] = true;
        const std::string nm = "boss key " + std::to_string(k + 1);
        for (size_t i = 0; i < base.nm.size() && i < base.unlock.size(); i++)
            if (base.nm[i] == nm) base.unlock[i] = true;
        if (k == 2) {
            pause_ = true;
            bosson = false;
            endgame = true;
        }
    }
    bossKeyChanged = true;
}

// -------------------------------------------------------------- the frame

void upboss() {
    if (levels.empty() || levels[static_cast<size_t>(levNum)].enm.empty()) return;
    if (bosscopy().hp > 0) {
        upprojEn();
        boss.hp = bosscopy().hp;
        boss.hpT = bosscopy().hpT;
        runboss(bossnum);
        return;
    }
    if (!bosscopy().off) makebossdeath();
    upbosskey();
}
