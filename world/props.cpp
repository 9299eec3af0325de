// The props that belong to the floor: rocks, water, the stairs that change the
// level, and the flame and spike traps. Everything here runs only for props in
// view.
#include "camp/camp.h"
#include "combat/combat.h"
#include "combat/remove.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/draw.h"
#include "world/frame.h"
#include "world/fxcases.h"
#include "world/world.h"

namespace {

// Looks the prop up afresh in the current level's list on each call, so callers that keep no
// reference are not hurt when that list grows or is compacted between calls; k must be below the
// list's size.
xtile &prop(size_t k) { return levels[static_cast<size_t>(levNum)].etc[k]; }

void addshockwave() {
    xfx f;
    f.nm = "shockwave";
    f.img = anm[99].rec;
    // The effect covers the hero's rectangle moved up and left by b5 and made b10 wider and
    // taller.
    f.rec = {pl.rec.x - b5, pl.rec.y - b5, pl.rec.width + b10, pl.rec.height + b10};
    fx.push_back(f);
}

void upwater(size_t k) {
    xtile &w = prop(k);
    drawsprite(w.img2, w.rec2, Fade(w.color, w.fade));
    // The inner sprite is inset by b/8 on each side, so it is b/4 narrower and shorter than the
    // puddle, and its alpha is drawn anew each frame from 0.2 to 0.7 to make it shimmer.
    const Rectangle inner{w.rec.x + b / 8, w.rec.y + b / 8, w.rec.width - b / 4, w.rec.height - b / 4};
    const float alpha = rF32(0.2f, 0.7f);
    drawsprite(w.img, inner, Fade(SKYBLUE, alpha));
    stepfwd(w.img.x, 0, 3);
    // Only a touch while dampT has run out counts, so without the umbrella the damp message and
    // sound come once per two-second spell, not every frame.
    const bool wet = CheckCollisionRecs(pl.crec, w.rec) && pl.dampT == 0;
    if (wet && !umbrella) {
        pl.dampT = fps * 2;
        admsg("damp...", BLUE);
        PlaySound(audfx[6]);
        if (toaster) addshockwave();
    } else if (wet && msgT == 0) {
        msgT = fps * 2;
        admsg("umbrella saves damp", GREEN);
        if (toaster) addshockwave();
    }
    if (CheckCollisionPointRec(cursorV2cam, w.rec2)) {
        toptx = "a puddle";
        toptxT = fps;
    }
}

// The level change. The treasure room leads to the camp; every exit builds
// the next level around the world centre.
void takestairs() {
    const int64_t sound = rInt(124, 129);
    PlaySound(audfx[static_cast<size_t>(sound)]);
    // Leaving the treasure room pauses, shows the camp, changes the music and turns the vine ring
    // back on; the companions are moved to the centre so they arrive with the hero.
    if (treasureroom) {
        treasureroom = false;
        pause_ = true;
        baseon = true;
        switchmusic(2);
        if (vineRing)
            for (xitm &a : pl.art)
                if (a.nm == "ring of vine") a.off = false;
        if (batty) {
            batcomp.cnt = cnt;
            // Each companion's rectangle is offset by half its size so that its middle lands on
            // the centre.
            batcomp.rec.x = cnt.x - batcomp.rec.width / 2;
            batcomp.rec.y = cnt.y - batcomp.rec.height / 2;
            batcomp.moveChangeT = fps * 3;
        }
        if (rollo) {
            rollocomp.cnt = cnt;
            rollocomp.rec.x = cnt.x - rollocomp.rec.width / 2;
            rollocomp.rec.y = cnt.y - rollocomp.rec.height / 2;
        }
    }
    pl.cnt = cnt;
    upplayerrec();
    // With the camp showing, upplayerrec rebuilt the camp figure; the next
    // level is placed around the hero's rectangles, so they must be his at
    // the centre, not where he stood in the treasure room.
    if (baseon) {
        baseon = false;
        upplayerrec();
        baseon = true;
    }
    // makelevel comes last, once the hero and companions already stand at the centre.
    makelevel();
}

// Returns true when the level was replaced.
bool upstairs(size_t k) {
    xtile &s = prop(k);
    drawshadowed(s.img, s.rec, 5, WHITE);
    const int lx = static_cast<int>(s.rec.x), ly = static_cast<int>(s.rec.y);
    const int lw = static_cast<int>(s.rec.width), lh = static_cast<int>(s.rec.height);
    // The label is centred by subtracting half its measured width, and y puts it tx2 above the
    // stairs' bottom edge.
    const int x = lx + lw / 2 - MeasureText("exit", tx2) / 2;
    const int y = ly + lh - tx2;
    DrawText("exit", x, y + 1, tx2, BLACK);
    const Color c = ranCol();
    // The black copy, drawn first and lower, is the shadow; the coloured copy sits 2 right and 2
    // higher.
    DrawText("exit", x + 2, y - 1, tx2, c);
    if (!CheckCollisionRecs(pl.crec, s.rec)) {
        // Off the stairs the countdown is reset each frame, so stepping off and back on starts the
        // full two seconds again.
        exitPauseT = fps * 2;
        return false;
    }
    exitPauseT--;
    const int dx = static_cast<int>(s.rec.x + s.rec.width / 2) - tx / 4;
    const int dy = ly - tx2;
    const char *digit = stairsdigit(exitPauseT);
    if (digit) {
        DrawText(digit, dx - 2, dy + 2, tx2, BLACK);
        DrawText(digit, dx, dy, tx2, YELLOW);
    }
    // At fps 60 the hero must stand 120 frames; true tells drawprops1 to stop walking the old
    // level's props.
    if (exitPauseT != 0) return false;
    takestairs();
    return true;
}

void burnhero() {
    admsg("burning...", ORANGE);
    // Adds to any burn left rather than replacing it.
    pl.burnT += fps * 3;
}

void fireflame() {
    PlaySound(audfx[13]);
    // Boots block the whole trap, though its sound has already played.
    if (bootsT >= 1) {
        admsg("boots save trap damage", GREEN);
        return;
    }
    const bool burning = pl.burnT > 0, damp = pl.dampT > 0;
    const bool lolly = icelollyT > 0, resist = pl.resFireT > 0;
    const int guards = int(damp) + int(lolly) + int(resist);
    if (!burning && guards == 0) {
        if (ovenglovenum > 0) {
            // With ovenglovenum 2, a roll of 3 or more burns and a roll of 1 or 2 saves.
            const int64_t roll = roll6();
            if (ovenglovenum < roll) burnhero();
            else admsg("oven glove saves burn", GREEN);
        } else {
            burnhero();
        }
    } else if (!burning && guards == 1) {
        if (damp) admsg("damp saves burn", GREEN);
        if (lolly) admsg("ice lolly saves burn", GREEN);
        if (resist) admsg("resist fire saves burn", GREEN);
    } else if (pl.hpT == 0) {
        hitPL(2);
    }
}

void fireSpikes() {
    PlaySound(audfx[12]);
    if (feather) {
        gatedmsg("immune spikes > feather cushions", WHITE);
        return;
    }
    if (bootsT >= 1) {
        admsg("boots save trap damage", BLUE);
        return;
    }
    hitbyspikes();
}

void uptrap(size_t k, int64_t row) {
    xtile &t = prop(k);
    drawsprite(t.img, t.rec, Fade(t.color, t.fade));
    const xanim &a = anm[static_cast<size_t>(row)];
    // A trap fires only when untriggered, showing its first cell, and while tvT is 0.
    const bool idle = !t.onoff && t.img.x == a.X && tvT == 0;
    // The flame trap tests the hero against rec2, the spike trap against rec and also needs
    // enCollisT at 0.
    if (row == 2 && idle && CheckCollisionRecs(pl.crec, t.rec2)) {
        t.onoff = true;
        // fireflame may append messages and end the hero, never props.
        fireflame();
    } else if (row == 1 && idle && pl.enCollisT == 0 && CheckCollisionRecs(pl.crec, t.rec)) {
        t.onoff = true;
        fireSpikes();
    }
    xtile &u = prop(k);
    if (onperiod(3)) stepThereAndBack(u.img.x, u.onoff, a);
}

void drawpropoutline(const xtile &t) {
    DrawRectangleLinesEx(t.rec, 2, ORANGE);
    DrawRectangleLinesEx(t.crec, 2, MAGENTA);
    DrawText(t.nm.c_str(), static_cast<int>(t.rec.x + 1), static_cast<int>(t.rec.y + 3), tx, BLACK);
    DrawText(t.nm.c_str(), static_cast<int>(t.rec.x + 2), static_cast<int>(t.rec.y + 2), tx, WHITE);
    DrawCircleV(t.cnt, 4, RED);
    if (t.rec2.width > 0) DrawRectangleLinesEx(t.rec2, 2, WHITE);
}

}  // namespace

void hitbyspikes() {
    // Setting enCollisT also keeps spike traps from triggering again for a second.
    pl.enCollisT = fps;
    bool dodged = false;
    // A dex of 1 or less never dodges; with dex 4, rolls of 1 to 4 dodge.
    if (stats.dex > 1) {
        const int64_t roll = roll12();
        dodged = stats.dex >= roll;
    }
    if (dodged) gatedmsg("dodged > dexterity", MAGENTA);
    else if (pl.hpT == 0) hitPL(1);
}

const char *stairsdigit(int32_t left) {
    // At fps 60, 61 to 120 frames left show "2" and 1 to 59 show "1"; at zero there is no digit.
    if (left > fps) return "2";
    if (left >= 1 && left < fps) return "1";
    return nullptr;
}

bool drawprops1() {
    // The size is read again each turn because rem(2) may shorten the list mid-walk.
    for (size_t k = 0; k < levels[static_cast<size_t>(levNum)].etc.size(); k++) {
        if (!CheckCollisionRecs(prop(k).rec, drawRec)) continue;
        if (prop(k).off) {
            // The walk goes on at the next index of the compacted list.
            rem(2);
            continue;
        }
        const std::string nm = prop(k).nm;
        if (nm == "rock") {
            drawshadowed(prop(k).img, prop(k).rec, 5, WHITE);
        } else if (nm == "water") {
            upwater(k);
        } else if (nm == "stairs") {
            // makelevel has replaced the props, so k names nothing any more and the walk must end
            // here.
            if (upstairs(k)) return true;
        } else if (nm == "switch") {
            drawswitch(k);
        } else if (nm == "flametrap") {
            uptrap(k, 2);
        } else if (nm == "spiketrap") {
            uptrap(k, 1);
        }
        // k is checked against the size again so the outline never reads past the list.
        if (debug && k < levels[static_cast<size_t>(levNum)].etc.size()) drawpropoutline(prop(k));
    }
    return false;
}
