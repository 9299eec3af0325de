// The update half of the frame, and the camera upkeep.
#include "camp/camp.h"
#include "combat/combat.h"
#include "combat/remove.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/shell.h"
#include "world/world.h"

namespace {

// Swings a blink fader between lo and hi; the frame that reaches a bound only
// turns the direction.
void swing(float &f, bool &rising, float lo, float hi, float step) {
    // The bound is tested before stepping, so f can pass lo or hi by up to one step.
    if (rising) {
        if (f < hi) {
            f += step;
        } else {
            rising = false;
        }
    } else {
        if (f > lo) {
            f -= step;
        } else {
            rising = true;
        }
    }
}

}  // namespace

// Input is read after the player, quick-slot and inventory updates, so those use the previous
// call's click flags.
void up() {
    if (musicon) UpdateMusicStream(music[static_cast<size_t>(currentMusic)]);
    if (!baseon && exiting) exiting = false;
    if (!pause_) {
        if (!pl.gameover) upplayer();
        cams();
        if (!fx.empty()) upfxclear();
        if (bosson) upboss();
        levT++;
        // At fps 60 every sixtieth frame adds a second; the second after 59 is 0 with the minute
        // raised.
        if (levT % fps == 0) {
            if (levSecs == 59) {
                levMins++;
                levSecs = 0;
            } else {
                levSecs++;
            }
        }
    }
    if (batty && (!pause_ || baseon)) upbatty();
    if (rollo && (!pause_ || baseon)) uprollo();
    if (!pl.gameover) {
        upquik();
        upinven();
    }
    inp();
    timers();
    swing(fadeblinkF, fadeblink, 0.1f, 0.7f, 0.05f);
    swing(fadeblinkF2, fadeblink2, 0.5f, 1.0f, 0.01f);
}

void cams() {
    cam2.target = pl.cnt;
    camBase.target = camBoss.target = cnt;
    cam2.offset = camBase.offset = camBoss.offset = {scrWF32 * 0.5f, scrHF32 * 0.5f};
    // Zoom drops 0.1 a frame to scopeZmax, then scopeT counts down and the scope ends when it was
    // 1; after that zoom climbs 0.1 a frame, capped at cam2Zorig.
    if (scopeon) {
        if (cam2.zoom > scopeZmax) {
            cam2.zoom -= 0.1f;
        } else {
            if (scopeT == 1) scopeon = false;
            scopeT--;
        }
    } else if (cam2Zorig > cam2.zoom) {
        cam2.zoom += 0.1f;
        if (cam2.zoom > cam2Zorig) cam2.zoom = cam2Zorig;
    }
    // The world size on view: a 1920-pixel screen at zoom 2 shows 960 units.
    const float W = scrWF32 / cam2.zoom;
    const float H = scrHF32 / cam2.zoom;
    screenBordRec = {pl.cnt.x - W / 2, pl.cnt.y - H / 2, W, H};
    drawRec = {pl.cnt.x - W / 2 - b2, pl.cnt.y - H / 2 - b2, W + b4, H + b4};
}
