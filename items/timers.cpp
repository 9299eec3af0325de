// The once-a-frame countdown of every item and artifact timer, with what
// happens when they run out: end messages, stats given back, slow
// regeneration, the shared bee and chicken strips, the teleports, and the
// artifacts' periodic emitters.
#include <algorithm>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

bool onoff15;
int32_t clickT;
int32_t msgT;
int32_t teleportT;
int32_t slugT;
int32_t sodaT;
int32_t pistolT;
int32_t intangibleT;

int32_t landmineT, pyroballT, spinnaT, spinnaT2, mrfrisbeeT, icecrystalT, gasmaskT, flamingoT, beartrapT;
int32_t fartT, bootsT, psychedelicsT, lollipopT, orangeT, beetrootT, quailT, steroidsT, powerT, inflictT;
int64_t throwingknifenum;
bool toxic;
int64_t gasmasknum, flamingonum, beartrapnum;
bool telBase, telCntr;

namespace {

// Lowers a running timer; true when this frame took it from 2 to 1.
bool down2(int32_t &t) {
    if (t <= 0) return false;
    t--;
    return t == 1;
}

// Lowers a running timer; true when this frame took it from 1 to 0.
bool down1(int32_t &t) {
    if (t <= 0) return false;
    t--;
    return t == 0;
}

void centreon(xenm &pet) {
    pet.cnt = cnt;
    pet.rec.x = cnt.x - pet.rec.width / 2;
    pet.rec.y = cnt.y - pet.rec.height / 2;
}

// Home first, then the level start: a teleport may carry both.
void teleport() {
    if (telBase) {
        pause_ = true;
        baseon = true;
        telBase = false;
        if (pl.hp < pl.hpmax) {
            pl.hp = std::min(pl.hp + 2, pl.hpmax);
            admsg("+2 hp @ camp", GREEN);
        }
        switchmusic(2);
        if (vineRing)
            for (size_t i = 0; i < pl.art.size(); i++)
                if (pl.art[i].nm == "ring of vine") pl.art[i].off = false;
        if (batty) {
            centreon(batcomp);
            batcomp.moveChangeT = fps * 3;
        }
        if (rollo) centreon(rollocomp);
    }
    if (telCntr) {
        pl.cnt = cnt;
        upplayerrec();
        telCntr = false;
    }
}

// The bee and chicken strips are shared clocks: every shot drawn from them
// shows the same frame.
void stepshared(int64_t row, bool forward) {
    xanim &a = anm[static_cast<size_t>(row)];
    if (forward)
        stepForward(a.rec.x, a);
    else
        stepBackward(a.rec.x, a);
}

}  // namespace

void resetitemtimers(int64_t cc) {
    landmineT = pyroballT = spinnaT = spinnaT2 = mrfrisbeeT = icecrystalT = gasmaskT = flamingoT = beartrapT = 0;
    fartT = bootsT = psychedelicsT = lollipopT = orangeT = beetrootT = quailT = steroidsT = powerT = 0;
    reviveT = 0;
    inflictT = teleportT = intangibleT = icelollyT = icecreamT = sodaT = pistolT = slugT = watchT = tvT = 0;
    throwingknifenum = gasmasknum = flamingonum = beartrapnum = 0;
    toxic = false;
    telBase = telCntr = false;
    ovenglovenum = 0;
    resetartifacts();
    resetartrules();
    candycanenum = cc;
    beltnum = basketballnum = 0;
    mirror = twin = drillon = false;
}

void timers() {
    if (frames % 15 == 0) onoff15 = !onoff15;
    if (clickT > 0) clickT--;
    if (pause_) return;

    if (down2(landmineT)) emitlandmine();
    if (down2(pyroballT)) emitpyroballs();
    if (down2(spinnaT)) {
        spinnaT2 = fps * 3;
        pl.bosseffectrec = anm[123].rec;
    }
    if (down2(mrfrisbeeT)) emitfrisbees();
    if (down2(icecrystalT)) emiticecrystal();
    if (fartT > 0) {
        fartT--;
        if (fartT % 30 == 0) emitfartfire();
        if (fartT == 1) admsg("flatulence ended", YELLOW);
    }
    if (down2(saltT)) admsg("salt ended", YELLOW);
    if (down2(bootsT)) admsg("no more boots", YELLOW);
    if (down2(psychedelicsT)) admsg("back to dull gray", YELLOW);
    if (down2(gasmaskT)) {
        // A mask that finds the air full skips this cloud but keeps
        // breathing: with nothing to restart it at its cap it would fall
        // silent for the rest of the run.
        if (poisongasCount <= 10) emitpoisongas();
        gasmaskT = fps * 8 - fps * static_cast<int32_t>(gasmasknum);
    }
    if (eggsT > 0) {
        eggsT--;
        if (frames % 2 == 0) {
            stepshared(103, true);
            stepshared(102, false);
        }
    }
    if (honeycombT > 0) {
        honeycombT--;
        if (frames % 3 == 0) {
            stepshared(101, true);
            stepshared(100, true);
        }
    }
    if (lollipopT > 0) {
        lollipopT--;
        if (frames % 300 == 0 && pl.mana < pl.manamax) pl.mana++;
    }
    if (orangeT > 0) {
        orangeT--;
        if (frames % 300 == 0 && pl.hp < pl.hpmax) pl.hp++;
    }
    if (tvT > 0) tvT--;
    if (down1(flamingoT)) {
        emitflamingoflame();
        if (flamingonum > 0) flamingoT = (fps + fps / 2) / static_cast<int32_t>(flamingonum);
    }
    if (cloakT > 0) cloakT--;
    if (beetrootT > 0) beetrootT--;
    if (frames % (fps * 3) == 0 && throwingknifenum > 0) emitknives();
    if (frames % (fps * 3) == 0 && toxic) emittoxic();
    if (frisbeeT > 0) frisbeeT--;
    if (purplerainT > 0) purplerainT--;
    if (teslaT > 0) teslaT--;
    if (quailT > 0) quailT--;
    if (down2(beartrapT)) emitbeartrap();
    if (reviveT > 0) reviveT--;
    // Both boosts hold strength at 5 and share its saved copy: strength comes
    // back only when the last of them ends. A timer that has acted stands at
    // 1 for its last frame; the power boost's is not lowered yet when the
    // steroids' is.
    if (down2(steroidsT) && powerT < 2) stats.str = stats.str2;
    if (down2(powerT)) {
        stats.dex = stats.dex2;
        stats.int_ = stats.int2;
        stats.luk = stats.luk2;
        stats.per = stats.per2;
        if (steroidsT < 2) stats.str = stats.str2;
    }
    if (inflictT > 0) inflictT--;
    if (down2(teleportT)) teleport();
    if (down2(intangibleT)) {
        telCntr = true;
        teleportT = fps / 2;
    }
    if (icelollyT > 0) icelollyT--;
    if (bloodT > 0) bloodT--;
    if (gasT > 0) gasT--;
    if (icecreamT > 0) icecreamT--;
    if (sodaT > 0) sodaT--;
    if (msgT > 0) msgT--;
    if (turtleT > 0) turtleT--;
    if (pistolT > 0) pistolT--;
    if (slugT > 0) slugT--;
    if (watchT > 0) watchT--;
    if (toptxT > 0) toptxT--;
}
