// The enemies of a regular level and their hit boxes.
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

// Placement attempts in makeenemies; a failed spot still uses one, so a crowded level can end with
// fewer enemies than enemycount asked for.
constexpr int kEnemyTries = 500;
constexpr int kDirDraws = 100;

// Catalogue row of each kind index, in the order the levels open them up.
const int64_t kKindRows[25] = {0, 1, 11, 13, 2, 4, 5, 12, 14, 9, 3, 6, 7, 8, 10, 15, 16, 17, 20, 21, 22, 24, 19, 23, 18};

int64_t enemycount() {
    int64_t n;
    // The count depends on the shown level: level 5 draws rInt(15, 21), level 10 rInt(30, 36), and
    // levels 1 to 3 or any other fall to rInt(10, 16).
    if (levNumDis >= 4 && levNumDis <= 6) n = rInt(15, 21);
    else if (levNumDis >= 7 && levNumDis <= 9) n = rInt(20, 26);
    else if (levNumDis == 10) n = rInt(30, 36);
    else n = rInt(10, 16);
    // Each of boss keys 2 and 3 held adds another rInt(1, 4) enemies on top.
    if (bosskey2) n += rInt(1, 4);
    if (bosskey3) n += rInt(1, 4);
    return n;
}

// Returns an index into kKindRows, not a catalogue row; the bound grows with the level, so deeper
// levels open kinds later in that list.
int64_t drawkind() {
    // Kinds open without a key, with one (levels 1 to 8: key 1 or 2).
    static const int64_t kOpen[8][2] = {{3, 4}, {5, 6}, {6, 7}, {9, 11}, {12, 13}, {13, 15}, {15, 17}, {17, 19}};
    if (levNumDis >= 1 && levNumDis <= 8) {
        // Level 1 reads row 0 of kOpen; level 4 draws with bound 9, or 11 with key 1 or 2.
        const auto &o = kOpen[levNumDis - 1];
        int64_t k = rInt(0, o[0]);
        // The key draw replaces the first draw; it does not add to it.
        if (bosskey1 || bosskey2) k = rInt(0, o[1]);
        return k;
    }
    if (levNumDis == 9 || levNumDis == 10) {
        int64_t k = rInt(0, levNumDis == 9 ? 20 : 21);
        // Key 2 takes precedence over key 1 here and opens the widest bound, 25, the length of
        // kKindRows.
        if (bosskey2) k = rInt(0, 25);
        else if (bosskey1) k = rInt(0, levNumDis == 9 ? 23 : 24);
        return k;
    }
    // Any other level (0 or above 10) gives kind 0, which kKindRows maps to catalogue row 0.
    return 0;
}

// A direction component in (-spd, spd), drawn again until its size passes
// `least` (at most 100 draws; the last one stands).
float drawdir(float spd, float least) {
    float d = 0;
    for (int k = 0; k < kDirDraws; k++) {
        d = rF32(-spd, spd);
        // For a worm of speed 2, least is 1, so draws repeat until the size passes 1.
        if (getabs(d) > least) break;
    }
    return d;
}

void setstart(xenm &e) {
    const std::string &nm = e.nm;
    if (nm == "worm") {
        e.dirX = drawdir(e.spd, e.spd / 2);
    } else if (nm == "redantenna") {
        e.dirX = drawdir(e.spd, 0.4f);
        e.atkT = fps * rI32(1, 5);
    } else if (nm == "crocodile") {
        e.dirX = rF32(-e.spd, e.spd);
    } else if (nm == "pinkcart") {
        e.dirX = rF32(-e.spd, e.spd);
        e.dirY = rF32(-e.spd, e.spd);
        e.atkT = fps * rI32(1, 3);
    } else if (nm == "greenplant") {
        e.dirX = rF32(-e.spd, e.spd);
        e.dirY = rF32(-e.spd, e.spd);
        e.moveChangeT = fps * rI32(2, 5);
        e.atkT = fps / 4;
    } else if (nm == "blackdot") {
        e.numMax = rInt(4, 11);
        e.atkT = fps;
        e.dirX = rF32(-e.spd, e.spd);
        e.dirY = rF32(-e.spd, e.spd);
    } else if (nm == "bush") {
        e.idl = true;
        e.moveChangeT = fps * 2;
    } else if (nm == "reddevil" || nm == "bird" || nm == "spike" || nm == "jersey" || nm == "robot") {
        // They start as the catalogue has them.
    } else {
        e.dirX = rF32(-e.spd, e.spd);
        e.dirY = rF32(-e.spd, e.spd);
    }
}

// Extra enemy health by the strongest weapon damage: damage 6 adds 4; damage below 3 or above 12
// adds nothing.
int64_t weaponbonus(int64_t dmg) {
    if (dmg == 3) return 1;
    if (dmg == 4 || dmg == 5) return 2;
    if (dmg == 6 || dmg == 7) return 4;
    if (dmg >= 8 && dmg <= 12) return 7;
    return 0;
}

int64_t strengthbonus(int64_t str) {
    switch (str) {
    case 2: return 1;
    case 3: return 2;
    case 4: return 4;
    case 5: return 5;
    default: return 0;
    }
}

Rectangle grow(Rectangle r, float d) { return {r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d}; }

}  // namespace

void makeenemies() {
    int64_t n = enemycount();
    for (int t = 0; t < kEnemyTries && n > 0; t++) {
        const int64_t k = drawkind();
        // A value copy of the catalogue entry, so the changes below leave enmlist untouched.
        xenm e = enmlist[static_cast<size_t>(kKindRows[k])];
        setstart(e);
        // Both bonuses raise hpmax and hp is reset after each, so the enemy starts at full health:
        // hpmax 10, weapon damage 5 and strength 3 give 12, then 14.
        e.hpmax += weaponbonus(maxWeapDmg);
        e.hp = e.hpmax;
        e.hpmax += strengthbonus(stats.str);
        e.hp = e.hpmax;
        const xfoundrec spot = findranrecpos(e.rec);
        // A failed spot leaves n unchanged, so the next attempt draws a fresh kind.
        if (!spot.found) continue;
        e.rec = spot.rec;
        e.cnt = makecnt(e.rec);
        addenm(levels[levNum].enm, e);
        // enNum counts enemies placed here; makelevel pays the cleared-level bonus when it reads
        // 0.
        levels[levNum].enNum++;
        n--;
    }
}

void makenemcollisrec(xenm &e) {
    const float X = e.rec.x, Y = e.rec.y, W = e.rec.width, H = e.rec.height;
    const std::string &nm = e.nm;
    Rectangle &c = e.crec;
    // The body starts as the whole rectangle, so kinds with no branch below keep it; carec is set
    // only by some branches and otherwise left as it was.
    c = e.rec;
    if (nm == "bluespike") {
        // For a 32 by 32 rectangle this insets the body by 4 pixels on each side, giving 24 by 24.
        c = {X + W / 8, Y + H / 8, W * 3 / 4, H * 3 / 4};
    } else if (nm == "redeye" || nm == "redbomb") {
        c = {X, Y + H / 4, W, H * 3 / 4};
    } else if (nm == "ghost") {
        c = {X + W / 8, Y + H / 8, W * 3 / 4, H * 3 / 4};
        e.carec = grow(e.rec, b3);
    } else if (nm == "redantenna") {
        c = {X + W / 6, Y + H / 3, W * 2 / 3, H * 2 / 3};
    } else if (nm == "balloon") {
        c = {X + W / 4, Y + 4, W / 2, H / 2};
    } else if (nm == "crocodile") {
        c = {X, Y + H * 7 / 12, W, H * 5 / 12};
        e.carec = {c.x - b4, c.y, c.width + b8, c.height};
    } else if (nm == "pinkcart" || nm == "redblob") {
        c = {X + W / 4, Y + H / 2, W / 2, H / 2};
    } else if (nm == "greenplant") {
        c = {X + W / 3, Y + H * 2 / 3, W / 3, H / 3};
    } else if (nm == "yellowdino") {
        c = {X + W / 8, Y + H / 3, W * 3 / 4, H * 2 / 3};
    } else if (nm == "worm") {
        c = {X, Y + H * 3 / 4, W, H / 4};
    } else if (nm == "fly") {
        c = {X + W / 4, Y + H / 4, W / 2, H / 2};
        e.carec = grow(e.rec, b3);
    } else if (nm == "flamehead") {
        c = {X + W / 4, Y, W / 2, H};
        e.carec = grow(e.rec, b3);
    } else if (nm == "orange") {
        c = {X + W / 4, Y + H / 3, W / 2, H / 2};
        e.carec = grow(e.rec, b3);
    } else if (nm == "skeleton") {
        c = {X + W / 4, Y, W / 2, H * 7 / 8};
    } else if (nm == "carrot") {
        c = {X + W / 8, Y, W * 3 / 4, H};
        e.carec = grow(e.rec, b4);
    } else if (nm == "robot") {
        c = {X + W / 4, Y + H / 2, W / 2, H / 2};
        // Unlike the other kinds, the robot's awareness box grows from its body, not its full
        // rectangle.
        e.carec = grow(c, b5);
    } else if (nm == "greenpig") {
        c = {X + W / 3, Y + W / 3 + 4, W / 3, H / 3};
    } else if (nm == "bush") {
        c = {X + W / 4, Y + W / 4, W / 2, H * 3 / 4};
        e.carec = grow(e.rec, b4);
    } else if (nm == "bird") {
        c = {X + W / 8, Y + W / 8, W * 3 / 4, H * 3 / 4};
    } else if (nm == "jersey") {
        c = {X + W / 4, Y + W / 2, W / 2, H / 2};
    }
}

void makenemcollisrecs() {
    // Boxes derive from each enemy's placed rectangle, so this must run after makeenemies, as
    // buildregular orders it.
    for (xenm &e : levels[levNum].enm) makenemcollisrec(e);
}
