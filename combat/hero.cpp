// The hero's per-frame update in a dungeon level, and his rectangles.
#include <algorithm>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

Vector2 atkV2;
Vector2 atkCNT;
int64_t plroom;
int64_t beltAtk;
bool vineon;
bool vineon2;

namespace {

void tick(int32_t &t) {
    if (t > 0) t--;
}

void countdown() {
    tick(pl.freezeT);
    tick(pl.poisonT);
    tick(pl.enCollisT);
    tick(pl.armorT);
    tick(pl.invisT);
    tick(pl.resPoisT);
    tick(pl.resFireT);
    tick(pl.atkT);
    tick(pl.hpT);
}

// Water puts a fire out on the spot; otherwise it hurts once a second,
// the frame it runs out included.
void upburn() {
    if (pl.burnT <= 0) return;
    pl.burnT--;
    if (pl.dampT > 0) {
        pl.burnT = 0;
        return;
    }
    if (pl.burnT % fps == 0) {
        admsg("burning...", ORANGE);
        hitPL(2);
    }
    if (pl.burnT <= 1) admsg("flames extinguished", GREEN);
}

// Already lowered with the other timers, so poison never bites at 0.
void uppoison() {
    if (pl.poisonT <= 0) return;
    if (pl.resPoisT > 0) {
        pl.poisonT = 0;
        admsg("resist poison saves poisoning", GREEN);
        return;
    }
    if (pl.poisonT % fps == 0) {
        admsg("poisoned...", RED);
        hitPL(2);
    }
}

// Slug pee and soda make up for being wet, and keep him wet meanwhile.
void upspeed() {
    const bool damp = pl.dampT > 0, slug = slugT > 0, soda = sodaT > 0;
    if (damp && !slug && !soda) {
        pl.spd = pl.spd2 - 2;
        if (pl.dampT % fps == 0) admsg("-2 speed", RED);
        const int32_t was = pl.dampT--;
        if (was == 2) admsg("dry again", GREEN);
    } else if (damp) {
        pl.spd = pl.spd2;
    } else if (slug && soda) {
        pl.spd = std::min(pl.spd2 + 3, pl.spdmax);
    } else if (slug) {
        pl.spd = pl.spd2 + 2;
    } else if (soda) {
        pl.spd = pl.spd2 + 1;
    } else {
        pl.spd = pl.spd2;
    }
}

// The ring of vine pulls him out over the top of the playfield and lowers
// him back onto the world centre, where every level has open floor.
void upvine() {
    if (!vineon2) {
        pl.cnt.y -= pl.spd;
        if (pl.cnt.y <= inRec.y) {
            pl.cnt.x = cnt.x;
            vineon2 = true;
        }
        return;
    }
    if (pl.cnt.y < cnt.y) {
        pl.cnt.y += pl.spd;
        return;
    }
    // The rescue starts at 1 hit point, but he may have healed on the way:
    // the two points never lift him past his most.
    pl.hp = std::min(pl.hp + 2, pl.hpmax);
    pl.hpT = 120;
    vineon = vineon2 = false;
}

bool secondaryheld() {
    return IsMouseButtonDown(MOUSE_BUTTON_RIGHT) || IsGamepadButtonDown(0, GAMEPAD_BUTTON_LEFT_TRIGGER_2);
}
bool primaryheld() {
    return IsMouseButtonDown(MOUSE_BUTTON_LEFT) || IsGamepadButtonDown(0, GAMEPAD_BUTTON_RIGHT_TRIGGER_2);
}

int32_t cooldown(const xweap &w) {
    if (pistolT > 0) return fps / 10;
    if (w.spec1 == 7 || w.spec2 == 7) return fps / 8;
    if (candycanenum > 4) return static_cast<int32_t>(fps / candycanenum);
    return fps / 3;
}

void upbelt() {
    if (beltnum <= 0) return;
    beltAtk++;
    // Reaching or passing the mark: a belt gained mid-count lowers the mark
    // below a count already made, and the strikes must not stop for good.
    if (beltAtk < 11 - beltnum) return;
    beltAtk = 0;
    xfx f;
    f.nm = "belt";
    f.img = anm[94].rec;
    f.rec = {pl.rec.x - b3, pl.rec.y - b3, pl.rec.width + b6, pl.rec.height + b6};
    fx.push_back(f);
}

void upattack() {
    if (pl.atkT != 0 || inquick || inchestslot) return;
    int64_t num = 0;
    if (secondaryheld()) {
        num = 2;
    } else if (primaryheld()) {
        num = 1;
    } else {
        return;
    }
    pl.atkT = cooldown(num == 2 ? pl.wp2 : pl.wp1);
    atkV2 = cursorV2cam;
    atkCNT = pl.cnt;
    makeplproj(num);
    upbelt();
}

void upfacing() {
    if (pl.pushT != 0) return;
    const Vector2 onscreen = GetWorldToScreen2D(pl.cnt, cam2);
    if (onscreen.x > cursorV2.x) {
        pl.direc = true;
    } else if (onscreen.x < cursorV2.x) {
        pl.direc = false;
    }
}

bool upheld() { return IsKeyDown(KEY_W) || IsKeyDown(KEY_UP) || GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_Y) < 0; }
bool downheld() { return IsKeyDown(KEY_S) || IsKeyDown(KEY_DOWN) || GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_Y) > 0; }
bool leftheld() { return IsKeyDown(KEY_A) || IsKeyDown(KEY_LEFT) || GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X) < 0; }
bool rightheld() { return IsKeyDown(KEY_D) || IsKeyDown(KEY_RIGHT) || GetGamepadAxisMovement(0, GAMEPAD_AXIS_LEFT_X) > 0; }

void step(int64_t direc, float dx, float dy) {
    if (!checkplayermove(direc)) return;
    pl.cnt.x += dx;
    pl.cnt.y += dy;
}

void upwalk() {
    pl.aninum = pl.direc ? 1 : 0;
    const float s = delta + pl.spd;
    if (upheld()) {
        step(1, 0, -s);
        pl.aninum = 4;
    }
    if (downheld()) {
        step(3, 0, s);
        pl.aninum = pl.direc ? 3 : 2;
    }
    // The sideways tests start from where the vertical step left him: from
    // the old place a diagonal step would slip into the corner of a wall.
    upplayerrec();
    if (leftheld()) {
        step(4, -s, 0);
        pl.aninum = 3;
        pl.direc = true;
    }
    if (rightheld()) {
        step(2, s, 0);
        pl.aninum = 2;
        pl.direc = false;
    }
}

void upstrips() {
    Sound &pushloop = audfx[15];
    if (pl.pushT > 0) {
        if (pl.aninum != 4 && !downheld()) pl.aninum = pl.direc ? 8 : 7;
        pl.pushT--;
        if (!IsSoundPlaying(pushloop)) PlaySound(pushloop);
    } else if (IsSoundPlaying(pushloop)) {
        StopSound(pushloop);
    }
    if (pl.atkT > 0) pl.aninum = pl.direc ? 6 : 5;
}

// The minimap's rooms. Only rooms of the room tree carry an entry to mark; a
// special level without its flag set must not be read past its entries.
void markrooms() {
    if (bosson || treasureroom || levels.empty()) return;
    x1scr &lev = levels[static_cast<size_t>(levNum)];
    const size_t n = std::min(lev.recs.size(), lev.inf.size());
    for (size_t i = 0; i < n; i++) {
        if (!CheckCollisionRecs(pl.rec, lev.recs[i])) continue;
        lev.inf[i].vis = true;
        plroom = static_cast<int64_t>(i);
    }
}

Rectangle around(Vector2 c, Rectangle r) { return {c.x - r.width / 2, c.y - r.height / 2, r.width, r.height}; }

}  // namespace

void upplayer() {
    if (baseon) return;
    countdown();
    upburn();
    uppoison();
    upspeed();
    if (vineon) {
        upvine();
    } else if (pl.freezeT == 0) {
        upattack();
        upfacing();
        upwalk();
        upstrips();
    }
    upplayerrec();
    markrooms();
}

void upplayerrec() {
    xplayer &p = baseon ? pl2 : pl;
    p.rec = around(p.cnt, p.rec);
    p.crec = {p.rec.x + 4, p.rec.y, p.rec.width - 8, p.rec.height};
    p.carec = around(p.cnt, p.carec);
    // Half a block each side per perception point, and at least one.
    const float grow = b / 2 * static_cast<float>(std::max<int64_t>(1, stats.per));
    pl.perrec = {pl.carec.x - grow, pl.carec.y - grow, pl.carec.width + 2 * grow, pl.carec.height + 2 * grow};
}
