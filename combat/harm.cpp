// Harm to the hero: the shields, the damage and the status a shot brings, the
// artifacts that answer a hit (thorns, cloak, vine), and his death.
#include <string>

#include "combat/collision.h"
#include "combat/combat.h"
#include "combat/harm_needs.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

// While msgT is nonzero the message is dropped; setting msgT to fps holds off the next gated
// message until msgT is back at 0.
void gatedmsg(const char *txt, Color col) {
    if (msgT != 0) return;
    admsg(txt, col);
    msgT = fps;
}

// The first shield that holds takes the whole hit; true when one did.
bool shielded() {
    // Checked in this order: vine, turtle shell, armor, shrimp shells. A shield that holds also
    // skips thorns and cloak, which run only for unshielded hits.
    if (vineon) {
        gatedmsg("vine saves dmg", GREEN);
        return true;
    }
    if (turtleT > 0) {
        gatedmsg("turtle shell saves dmg", GREEN);
        return true;
    }
    if (pl.armorT > 0) {
        gatedmsg("armor shield saves dmg", GREEN);
        return true;
    }
    if (shrimpnum > 0) {
        // A shell is spent only when no hit grace runs; during grace the hit is absorbed for free,
        // and spending one starts two seconds of grace.
        if (pl.hpT == 0) {
            shrimpnum--;
            pl.hpT = fps * 2;
            admsg("shrimp shell saves dmg", GREEN);
        }
        return true;
    }
    return false;
}

// A loss of hit points with the hurt sound. The sound answers this loss
// itself, not the mark of the last one: a heal or a revive since then would
// otherwise silence the next hit.
void losehp(int64_t n) {
    const int64_t before = pl.hp;
    pl.hp -= n;
    if (pl.hp < before) PlaySound(audfx[14]);
    prevplayHP = pl.hp;
}

// A red splat one block past the hero on each side, on a random picture from splat.
void bloodsplash() {
    xfx f;
    f.nm = "plblood";
    f.img = splat[static_cast<size_t>(rInt(0, static_cast<int64_t>(splat.size())))];
    f.col = ranRed();
    f.fade = 0.8f;
    f.rec = {pl.rec.x - b, pl.rec.y - b, pl.rec.width + b2, pl.rec.height + b2};
    fx.push_back(f);
}

// Up to 10 sparks within S of the hero, kept only inside rooms and found in at most 100 tries;
// each body is the middle third of its two-block square. Half a second of cloakT keeps answers
// from making another set until it runs out.
void cloaksparks(float S) {
    cloakT = fps / 2;
    xfx f;
    f.nm = "cloaksparks";
    f.img = anm[96].rec;
    for (int tries = 0; tries < 100 && f.recs2.size() < 10; tries++) {
        Vector2 p = pl.cnt;
        p.x += rF32(-S, S);
        p.y += rF32(-S, S);
        if (!checkV2inRooms(p)) continue;
        const Rectangle spark{p.x - b, p.y - b, b2, b2};
        f.recs2.push_back(spark);
        f.crecs.push_back({spark.x + b2 / 3, spark.y + b2 / 3, b2 / 3, b2 / 3});
    }
    fx.push_back(f);
}

// The spread is the cloak's reach: b5 for touches, b8 for shots.
void answers(float spread) {
    if (thornson) thorns();
    if (cloak && cloakT == 0) cloaksparks(spread);
}

// The ring of vine's entry in the artifact list, found by name: the HUD's
// index of it may be stale or unset.
int64_t vineentry() {
    for (size_t k = 0; k < pl.art.size(); k++)
        if (pl.art[k].nm == "ring of vine") return static_cast<int64_t>(k);
    return -1;
}

void tryvine() {
    // Works only at exactly 1 hit point with the ring owned and its entry still on. Switching the
    // entry off makes it work once; vineon makes shielded() absorb every hit and hands movement to
    // the vine update in upplayer.
    if (pl.hp != 1 || !vineRing) return;
    const int64_t k = vineentry();
    if (k < 0 || pl.art[static_cast<size_t>(k)].off) return;
    admsg("just in the nick of vine", GREEN);
    pl.burnT = pl.freezeT = pl.poisonT = pl.dampT = 0;
    pl.aninum = 0;
    pl.art[static_cast<size_t>(k)].off = true;
    vineon = true;
}

void settle() {
    // The rescue is tried first: at 1 hit point the vine takes him, below 1 he dies.
    tryvine();
    if (pl.hp < 1) playerDeath();
}

void burnattempt() {
    // Any running damp, ice lolly or resist-fire timer stops the burn; only a lone saver names
    // itself. Oven gloves save on a roll6 of at most their count; otherwise three more seconds of
    // burning are added.
    const int savers = (pl.dampT > 0 ? 1 : 0) + (icelollyT > 0 ? 1 : 0) + (pl.resFireT > 0 ? 1 : 0);
    if (savers > 0) {
        if (savers == 1) {
            if (pl.dampT > 0) admsg("damp saves burn", GREEN);
            if (icelollyT > 0) admsg("ice lolly saves burn", GREEN);
            if (pl.resFireT > 0) admsg("resist fire saves burn", GREEN);
        }
        return;
    }
    if (ovenglovenum > 0) {
        const int64_t r = roll6();
        if (ovenglovenum >= r) {
            admsg("oven glove saves burn", GREEN);
            return;
        }
    }
    admsg("burning...", ORANGE);
    pl.burnT += fps * 3;
}

void shotstatus(const std::string &nm) {
    // Ice man shots freeze for two seconds unless salt is active or he is already frozen; dino
    // bulls and devil flames try a burn only when none runs; darts add three seconds to any poison
    // already running.
    if (nm == "icemanProj") {
        if (saltT > 0) {
            gatedmsg("salt saves freeze", GREEN);
        } else if (pl.freezeT == 0) {
            pl.freezeT = fps * 2;
            admsg("frozen", RED);
        }
    } else if (nm == "yellowdinobull" || nm == "reddevilFlame") {
        if (pl.burnT == 0) burnattempt();
    } else if (nm == "dart") {
        pl.poisonT += fps * 3;
    }
}

void revive() {
    pl.burnT = pl.poisonT = pl.freezeT = pl.dampT = 0;
    // Puts him on the world centre cnt; upplayerrec then moves his rectangles onto it.
    pl.cnt = cnt;
    upplayerrec();
    reviveT = fps / 2;
}

}  // namespace

void hitPL(int64_t num) {
    // A dead hero is past harm: the run ends once.
    if (pl.gameover) return;
    // num 1 is a touch: two seconds of grace and a blood splash. num 2 is a burn or poison tick
    // from upplayer: one second of grace, no splash. Any other num costs nothing but still sets
    // off the answers. settle runs even after a shielded hit.
    if (!shielded()) {
        if (num == 1) {
            if (pl.hpT == 0 && pl.hp > 0) {
                losehp(1);
                pl.hpT = fps * 2;
                admsg("-1 dmg", RED);
                bloodsplash();
            }
        } else if (num == 2) {
            if (pl.hp > 0 && pl.hpT == 0) {
                pl.hpT = fps;
                losehp(1);
                admsg("-1 dmg", RED);
            }
        }
        answers(b5);
    }
    settle();
}

void hitPLEnProj(int64_t num) {
    if (pl.gameover) return;
    // Unlike hitPL, hit grace here also skips the answers, and the loss is the shot's own dmg.
    if (!shielded() && pl.hpT == 0) {
        if (pl.hp > 0) {
            const xweap s = projEn[static_cast<size_t>(num)];
            losehp(s.dmg);
            pl.hpT = fps * 2;
            admsg("-" + std::to_string(s.dmg) + " dmg", RED);
            shotstatus(s.nm);
            bloodsplash();
        }
        answers(b8);
    }
    settle();
}

void thorns() {
    // Each enemy touching the eight-block square, not nodmg and out of hit grace, loses a point
    // and is settled at once. The loop rereads the size and fetches e again each pass because
    // settleEnm can kill and push fires; e is not used after that call.
    const Rectangle area{pl.cnt.x - b4, pl.cnt.y - b4, b8, b8};
    for (size_t k = 0; k < levels[static_cast<size_t>(levNum)].enm.size(); k++) {
        xenm &e = levels[static_cast<size_t>(levNum)].enm[k];
        if (!CheckCollisionRecs(e.crec, area) || e.nodmg || e.hpT > 0) continue;
        e.hp -= 1;
        if (msgT == 0) {
            admsg("ouch... thorns", RED);
            msgT = fps;
            xfx f;
            f.nm = "thorns";
            f.img = anm[89].rec;
            f.rec = {pl.rec.x - b4, pl.rec.y - b4, pl.rec.width + b8, pl.rec.height + b8};
            fx.push_back(f);
        }
        settleEnm(static_cast<int64_t>(k));
    }
}

void playerDeath() {
    // Medikit first: full hit points and its first list entry switched off. Then zombie heads:
    // each revive costs a point of hpmax, and the entries go off once the count reaches 0.
    // Otherwise the run ends and the game-over page starts from fade 0, turn 0 and a four-block
    // square on the world centre.
    if (medikiton) {
        medikiton = false;
        pl.hp = pl.hpmax;
        revive();
        for (xitm &a : pl.art) {
            if (a.nm != "medikit") continue;
            a.off = true;
            break;
        }
        admsg("revived by medikit", GREEN);
        return;
    }
    if (zombienum > 0) {
        pl.hpmax -= 1;
        pl.hp = pl.hpmax;
        revive();
        zombienum -= 1;
        if (zombienum == 0)
            for (xitm &a : pl.art)
                if (a.nm == "zombie head") a.off = true;
        admsg("revived by zombie head", GREEN);
        return;
    }
    PlaySound(audfx[123]);
    pl.gameover = true;
    gameoverRec = {cnt.x - b2, cnt.y - b2, b4, b4};
    gameoverfd = 0;
    gameoverRo = 0;
    gameoverreset = false;
    gameover = true;
}
