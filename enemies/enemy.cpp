// The enemy pass: once a frame every live enemy of the level takes its turn.
// Its status ticks and contact with the hero come first and run even while the
// television or a boss fight holds the rest of the turn back.
#include <string>

#include "combat/combat.h"
#include "enemies/enemies.h"
#include "enemies/enemy_pass.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

bool fireson;
int64_t blackdotCount;

xenm &enmat(int64_t i) { return levels[static_cast<size_t>(levNum)].enm[static_cast<size_t>(i)]; }

void checkenmdeath(int64_t i) {
    if (bosson) return;
    const xenm &e = enmat(i);
    if (e.hp >= 1 || e.off) return;
    pl.xp += e.xp;
    makeEnDeathFx(i);
    enmat(i).off = true;
}

namespace {

// A status timer runs down and bites twice: one second before its end and at
// its end, so a short one bites only once.
void tickstatus(int32_t &T, int64_t &hp, int64_t dmg) {
    if (T <= 0) return;
    T--;
    if (T == fps) hp -= dmg;
    if (T == 0) hp -= dmg;
}

void upenmticks(int64_t i) {
    {
        xenm &e = enmat(i);
        tickstatus(e.poisonT, e.hp, 1);
    }
    checkenmdeath(i);
    {
        xenm &e = enmat(i);
        tickstatus(e.bleedT, e.hp, e.bleed);
    }
    checkenmdeath(i);
    {
        xenm &e = enmat(i);
        tickstatus(e.burnT, e.hp, 1);
    }
    checkenmdeath(i);
}

// The burn a fiery enemy's touch sets on the hero. Each protection alone is
// named in the sidebar; two or more save him without a word.
void burnhero() {
    const int shields = (pl.dampT > 0 ? 1 : 0) + (icelollyT > 0 ? 1 : 0) + (pl.resFireT > 0 ? 1 : 0);
    if (shields == 0) {
        if (ovenglovenum > 0) {
            const int64_t roll = roll6();
            if (ovenglovenum < roll) {
                admsg("burning...", ORANGE);
                pl.burnT += fps * 3;
            } else {
                admsg("oven glove saves burn", GREEN);
            }
        } else {
            admsg("burning...", ORANGE);
            pl.burnT += fps * 3;
        }
    } else if (shields == 1) {
        if (pl.dampT > 0) admsg("damp saves burn", GREEN);
        else if (icelollyT > 0) admsg("ice lolly saves burn", GREEN);
        else admsg("resist fire saves burn", GREEN);
    }
}

void upenmcontact(int64_t i) {
    if (pl.hpT != 0 || pl.enCollisT != 0) return;
    if (!CheckCollisionRecs(pl.crec, enmat(i).crec)) return;
    pl.enCollisT = fps;
    const std::string &nm = enmat(i).nm;
    if (nm == "fire" || nm == "flamehead") {
        if (pl.resFireT == 0) hitPL(2);
        if (pl.burnT == 0) burnhero();
    } else {
        hitPL(1);
    }
}

void hitbytrap(int64_t i, int64_t dmg, bool burns) {
    enmat(i).hp -= dmg;
    const xenm &e = enmat(i);
    if (e.hp < 1 && !e.off) {
        checkenmdeath(i);
        return;
    }
    xenm &h = enmat(i);
    h.hpT = fps;
    h.hpY = bq3;
    h.hpY2 = 0;
    if (!burns || h.burnT != 0) return;
    if (h.nm == "yellowdino" || h.nm == "reddevil") {
        if (msgT == 0) {
            admsg("immune to burn", YELLOW);
            msgT = fps;
        }
    } else {
        h.burnT = fps * 3;
    }
}

void springbeartrap(int64_t i, size_t k) {
    xtile &trap = levels[static_cast<size_t>(levNum)].etc[k];
    trap.onoff = true;
    const Vector2 at = trap.cnt;
    {
        xenm &e = enmat(i);
        e.stunT = fps;
        e.stunF = 0.9f;
        e.stunY = e.cnt.y;
        e.stunSiz = b / 4;
    }
    hitbytrap(i, 1, false);
    xfx f;
    f.nm = "beartrap";
    f.img = anm[87].rec;
    f.rec = {at.x - b2, at.y - b4, b4, b4};
    fx.push_back(f);
}

void blowlandmine(int64_t i, size_t k) {
    xtile &mine = levels[static_cast<size_t>(levNum)].etc[k];
    mine.off = true;
    const Vector2 at = mine.cnt;
    hitbytrap(i, 2, true);
    makelandmineexplod(at, b5);
}

// Bear traps and mines under a walking enemy. A mine already spent this frame
// (marked off, not yet removed) cannot go off a second time.
void upenmtraps(int64_t i) {
    if (enmat(i).nodmg) return;
    for (size_t k = 0; k < levels[static_cast<size_t>(levNum)].etc.size(); k++) {
        const xtile &t = levels[static_cast<size_t>(levNum)].etc[k];
        if (t.onoff || !CheckCollisionRecs(t.crec, enmat(i).crec)) continue;
        if (t.nm == "beartrap") springbeartrap(i, k);
        else if (t.nm == "landmine" && !t.off) blowlandmine(i, k);
    }
}

void upenmturn(int64_t i) {
    {
        xenm &e = enmat(i);
        if (e.hpT > 0) e.hpT--;
        if (e.stunT > 0) e.stunT--;
    }
    upenmticks(i);
    {
        xenm &e = enmat(i);
        if (e.nm == "fire" && e.burnT > 0) e.burnT = 0;
        if (e.oilT > 0) e.oilT--;
        if (e.freezeT > 0) e.freezeT--;
        if (!fireson && e.nm == "fire") fireson = true;
    }
    upenmcontact(i);
    if (bosson || tvT > 0) return;
    upenmatk(i);
    upenmturns(i);
    if (enmat(i).idlon || enmat(i).stat) return;
    if (!checkMoveEnm(i)) {
        upenmbounce(i);
        return;
    }
    upenmmove(i);
    if (enmat(i).fly) return;
    upenmtraps(i);
}

}  // namespace

void upenm() {
    fireson = false;
    blackdotCount = 0;
    if (frames % 4 == 0) stepForward(anm[107].rec.x, anm[107]);
    for (const xenm &e : levels[static_cast<size_t>(levNum)].enm)
        if (e.nm == "blackdot") blackdotCount++;
    // Copies appended during the pass take their first turn in it.
    for (int64_t i = 0; i < static_cast<int64_t>(levels[static_cast<size_t>(levNum)].enm.size()); i++) {
        if (enmat(i).off) continue;
        upenmturn(i);
    }
}
