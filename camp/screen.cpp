// The camp screen: one frame of the camp, its structures and scrap economy,
// walking into the shops, the way back to the dungeon and the camp figure.
#include <algorithm>
#include <cmath>
#include <string>

#include "camp/camp.h"
#include "camp/life.h"
#include "camp/shops.h"
#include "combat/combat.h"
#include "combat/remove.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

// Each of these four flags hands the whole frame to its own screen in drawBase, in the order book,
// shed, store, apothecary.
bool bookon;
bool weaponshedon;
bool storeon;
bool apothercaryon;
// Set by walking into the way out. While it is set, drawwayout runs every frame and walkin is
// blocked; it is cleared at the hand-over.
bool exitcollis;
// The weapon place picked in the shed.
int64_t selnumWeap;
int32_t notenoughscrapT;

namespace {

// Every camp sprite comes from the one atlas imgs, with no rotation.
void drawsprite(Rectangle src, Rectangle dest, Color tint) { DrawTexturePro(imgs, src, dest, {0, 0}, 0, tint); }

void drawshadowed(Rectangle src, Rectangle dest, float n, Color tint) {
    drawsprite(src, shrec(dest, n), shcol());
    drawsprite(src, dest, tint);
}

// Adds the counts of every slot named "scrap", so a stack split over several slots is summed.
int64_t countscrap(const std::vector<xitm> &slots) {
    int64_t n = 0;
    for (const xitm &it : slots)
        if (it.nm == "scrap") n += it.numof;
    return n;
}

// Takes what it can of price from one list; returns what is still owed.
int64_t payfrom(std::vector<xitm> &slots, int64_t price) {
    // For example, scrap slots of 5 and 8 against a price of 10: the first slot is emptied,
    // leaving 5 owed, and the second drops to 3. An exact match empties its slot rather than
    // leaving a count of 0.
    for (size_t k = 0; k < slots.size() && price > 0; k++) {
        if (slots[k].nm != "scrap") continue;
        if (price < slots[k].numof) {
            slots[k].numof -= price;
            return 0;
        }
        price -= slots[k].numof;
        slots[k] = xitm{};
    }
    return price;
}

// Starts the not-enough-scrap timer at two seconds and plays the refusal sound.
void refuse() {
    notenoughscrapT = 2 * fps;
    PlaySound(audfx[43]);
}

// Puts the figure back at the camp's centre, so after a shop closes the figure no longer overlaps
// the trigger box it walked into.
void figureback() {
    pl2.cnt = cnt;
    upplayerrec();
}

void drawunlocked(size_t i) {
    const Rectangle R = base.rec[i];
    const std::string &nm = base.nm[i];
    // The shadow is drawn first for every unlocked look; one of the four branches below then draws
    // on top of it.
    drawsprite(base.img[i], shrec(R, 4), shcol());
    // The patch counts as ripe only at exactly the maximum.
    if (nm == "mushroom patch" && mushroomTimer == mushroomTimerMax) {
        drawripepatch(i);
    } else if ((nm == "boss key 1" && bosskey1) || (nm == "boss key 2" && bosskey2) ||
               (nm == "boss key 3" && bosskey3)) {
        drawsprite(base.img[i], R, WHITE);
        // A won key is drawn plain, then again under a blinking orange overlay.
        drawsprite(base.img[i], R, Fade(ORANGE, fadeblinkF2));
    } else if (nm == "weapon stand") {
        drawweapstand(i);
    } else {
        drawsprite(base.img[i], R, Fade(WHITE, base.fd[i]));
        // Starting from 0, the fade reaches full after about 50 frames.
        if (base.fd[i] < 1) base.fd[i] += 0.02f;
    }
}

void drawlocked(size_t i) {
    const Rectangle R = base.rec[i];
    const std::string &nm = base.nm[i];
    // A prefix test: rfind at position 0 matches only a name that starts with "boss key ".
    if (nm.rfind("boss key ", 0) == 0) {
        drawsprite(base.img[i], shrec(R, 4), shcol());
        drawsprite(base.img[i], R, Color{139, 0, 0, 255});
        return;
    }
    drawsprite(base.img[i], R, Fade(BLACK, 0.8f));
    // The weapon stand gets a smaller padlock than the other structures.
    const float side = nm == "weapon stand" ? bq + b : bq3 + b;
    const Vector2 c = makecnt(R);
    const Rectangle lock{c.x - side / 2, c.y - side / 2, side, side};
    drawsprite(etc[46], shrec(lock, 3), Fade(BLACK, 0.7f));
    drawsprite(etc[46], lock, WHITE);
}

void unlockstruc(size_t i) {
    // scrapNum is the count drawBase took at the start of this frame, from the backpack and the
    // store together.
    if (base.cost[i] > scrapNum) {
        refuse();
        return;
    }
    PlaySound(audfx[46]);
    base.unlock[i] = true;
    // Opening the store room also lets scrap and brewing materials be taken from, and brews be
    // placed in, its slots.
    if (base.nm[i] == "store room") storeunlocked = true;
    payscrap(base.cost[i]);
    // Queues the unlock effect's rectangle and image for upcampfx.
    campfxrecs.push_back(base.rec[i]);
    campfximgrecs.push_back(anm[199].rec);
}

void upgradestruc(size_t i) {
    // Every upgrade costs a flat 20 scrap. The caller only upgrades from levels 1 or 2, so 3 is
    // the highest level.
    if (scrapNum < 20) {
        refuse();
        return;
    }
    PlaySound(audfx[47]);
    base.lev[i]++;
    payscrap(20);
    campfxrecs2.push_back(base.rec[i]);
    campfximgrecs2.push_back(anm[200].rec);
}

void captionunlocked(size_t i) {
    const std::string &nm = base.nm[i];
    toptx = nm;
    if (nm == "weapon stand") captionweapstand(i);
    if (nm == "to the dungeon" && treasureroom) toptx = "the treasure room awaits";
    // For a level-2 apothecary the caption reads "apothecary > level 2 > 20 scrap to upgrade".
    if (base.lev[i] != 0) toptx += " > level " + std::to_string(base.lev[i]);
    if (base.lev[i] == 1 || base.lev[i] == 2) toptx += " > 20 scrap to upgrade";
    // Hovering refreshes the timer every frame, so the caption lingers one second after the cursor
    // leaves.
    toptxT = fps;
}

void drawpips(size_t i) {
    const Rectangle R = base.rec[i];
    float x = R.x, y = R.y;
    if (base.nm[i] == "mushroom patch") y -= bq3;
    if (base.nm[i] == "weapon shed") y -= bq3 / 3;
    // Three dark frames spaced 28 apart, with one white pip filled in per level reached; level 2
    // fills the first two.
    for (int64_t j = 1; j <= 3; j++) {
        drawsprite(etc[181], {x - 2, y - 2, bq3 + 4, bq3 + 4}, Fade(BLACK, 0.7f));
        if (base.lev[i] >= j) drawsprite(etc[181], {x, y, bq3, bq3}, WHITE);
        x += 28;
    }
}

// The shops share one notice count, which stands still while none is open:
// a shop opened after another must not show the other's notice under its own
// words, while one opened again shows the rest of its own.
void upnoticeshop(const std::string &shop) {
    if (storetxShop != shop) storetxT = 0;
    storetxShop = shop;
}

void walkin(size_t i) {
    // Only an unlocked shop opens; touching a locked one does nothing. The book and the way out
    // act without checking the unlock flag.
    const std::string &nm = base.nm[i];
    const bool open = base.unlock[i];
    if (nm == "apothecary" && open) {
        PlaySound(audfx[49]);
        upnoticeshop(nm);
        makebgpix();
        // Both lists are rebuilt from the catalogue on every visit.
        makePotionList();
        makeScrollList();
        apothercaryon = true;
        figureback();
    } else if (nm == "store room" && open) {
        PlaySound(audfx[49]);
        upnoticeshop(nm);
        makebgpix();
        storeon = true;
        figureback();
    } else if (nm == "weapon shed" && open) {
        PlaySound(audfx[49]);
        upnoticeshop(nm);
        makebgpix();
        weaponshedon = true;
        // Starts the selection at place 1 when pl.wp1 has no name, otherwise at place 0.
        selnumWeap = pl.wp1.nm.empty() ? 1 : 0;
        figureback();
    } else if (nm == "book of unlock things") {
        const int64_t r = rInt(1, 9);
        // A roll of 1 to 7 plays one of audfx[58] to audfx[64]; any higher roll plays nothing.
        if (r <= 7) PlaySound(audfx[static_cast<size_t>(57 + r)]);
        makebgpix();
        bookon = true;
        figureback();
    } else if (nm == "mushroom patch" && open) {
        harvest(i);
    } else if (nm == "to the dungeon") {
        // Only raises the flag; drawBase then runs the exit from the next call of drawwayout.
        exitcollis = true;
    }
}

void drawstructure(size_t i) {
    const Rectangle R = base.rec[i];
    const std::string &nm = base.nm[i];
    const bool hover = CheckCollisionPointRec(cursorV2Base, R);
    if (base.unlock[i]) {
        // While exiting, structure sprites are hidden but hover captions still update.
        if (!exiting) drawunlocked(i);
        if (hover) captionunlocked(i);
        if (nm == "mushroom patch" && !exiting) drawgrowthbar(i);
        if (nm == "to the dungeon" && treasureroom && !exiting) {
            drawsprite(anm[187].rec, {makecnt(R).x - 36, R.y - 12, 1.5f * b, 1.5f * b}, WHITE);
            if (frames % 5 == 0) stepForward(anm[187].rec.x, anm[187]);
        }
        if (base.lev[i] > 0 && !exiting) drawpips(i);
        // The campfire keeps stepping its animation even during the exit.
        if (nm == "campfire" && frames % 6 == 0) stepForward(base.img[i].x, anm[72]);
        // Level-0 structures and those already at level 3 never take upgrade clicks.
        if ((base.lev[i] == 1 || base.lev[i] == 2) && hover && inpL) upgradestruc(i);
    } else {
        if (!exiting) drawlocked(i);
        if (hover) {
            if (nm.rfind("boss key ", 0) == 0) {
                toptx = nm;
            } else {
                toptx = std::to_string(base.cost[i]) + " scrap to unlock ";
                // Boss keys cannot be bought, so only other locked structures take the unlock
                // click.
                if (inpL) unlockstruc(i);
            }
            toptxT = fps;
        }
    }
    // Once the way out is taken, no further structure opens during the portal.
    if (!exitcollis && CheckCollisionRecs(pl2.crec, base.carec[i])) walkin(i);
}

void drawportal() {
    const float side = xxl ? 4 * b10 : 2 * b10 + 5;
    const Rectangle sq{cnt.x - side / 2, cnt.y - side / 2, side, side};
    // Three layers with alpha re-rolled every frame, each in a lower range, make the portal
    // flicker.
    const float a1 = rF32(0.5f, 0.7f);
    drawsprite(introAnim, sq, Fade(WHITE, a1));
    const Rectangle g1 = brec(sq, 7);
    const float a2 = rF32(0.3f, 0.5f);
    drawsprite(introAnim, g1, Fade(WHITE, a2));
    const Rectangle g2 = brec(sq, 12);
    const float a3 = rF32(0.1f, 0.3f);
    drawsprite(introAnim, g2, Fade(WHITE, a3));
}

// The portal, and the hand-over to the dungeon once it has played.
void drawwayout() {
    const xanim &strip = anm[204];
    // On the exit's first frame: one of audfx[50] to audfx[58] plays, the portal strip rewinds,
    // and the camp stops drawing.
    if (!exiting) {
        const int64_t r = rInt(1, 9);
        PlaySound(audfx[static_cast<size_t>(49 + r)]);
        introAnim.x = strip.X;
        exiting = true;
    }
    // The strip advances one frame width every 3 game frames. A 10-frame strip therefore plays for
    // about 30 frames before the hand-over below.
    if (introAnim.x < strip.X + strip.W * strip.frames) {
        drawportal();
        if (frames % 3 == 0) introAnim.x += strip.W;
        return;
    }
    figureback();
    if (treasureroom) makelevel();
    // The store is saved only when it is unlocked; the && skips savestore otherwise, and saveT
    // shows only after a save.
    const bool saved = storeunlocked && savestore();
    baseon = false;
    pause_ = false;
    if (saved) saveT = 2 * fps;
    // Track 3 for the treasure room, otherwise the dungeon's own music.
    switchmusic(treasureroom ? 3 : dungeonmusic(dispMusic));
    // Rewinds the strip and clears the flag so a later exit starts afresh.
    introAnim.x = strip.X;
    exitcollis = false;
}

void drawfigure() {
    const Rectangle r = pl2.rec;
    const Rectangle box{r.x - b / 8, r.y - b / 5, r.width + b / 4, r.height + b / 4};
    if (pl2.anim.empty()) return;
    const Rectangle src = pl2.anim[static_cast<size_t>(pl2.aninum)].rec;
    drawshadowed(src, box, 3, WHITE);
}

// Reads gamepad 0. The axis counts when its sign matches the direction asked for.
bool held(int key1, int key2, int axis, bool negative, int button) {
    const float a = GetGamepadAxisMovement(0, axis);
    return IsKeyDown(key1) || IsKeyDown(key2) || (negative ? a < 0 : a > 0) || IsGamepadButtonDown(0, button);
}

void walkfigure() {
    const Vector2 p = GetWorldToScreen2D(pl2.cnt, camBase);
    // The figure faces the cursor, comparing their screen positions.
    if (p.x > cursorV2.x) pl2.direc = true;
    if (p.x < cursorV2.x) pl2.direc = false;
    pl2.aninum = pl2.direc ? 1 : 0;
    // Moves half of spd per frame, while the probe in checkplayermoveBase looks a full spd ahead.
    const float step = pl2.spd / 2;
    // Later directions overwrite aninum. With two keys held, down's pose wins over up's and
    // right's over left's.
    if (held(KEY_W, KEY_UP, GAMEPAD_AXIS_LEFT_Y, true, GAMEPAD_BUTTON_LEFT_FACE_UP)) {
        if (checkplayermoveBase(1)) pl2.cnt.y -= step;
        pl2.aninum = 4;
    }
    if (held(KEY_S, KEY_DOWN, GAMEPAD_AXIS_LEFT_Y, false, GAMEPAD_BUTTON_LEFT_FACE_DOWN)) {
        if (checkplayermoveBase(3)) pl2.cnt.y += step;
        pl2.aninum = pl2.direc ? 3 : 2;
    }
    if (held(KEY_A, KEY_LEFT, GAMEPAD_AXIS_LEFT_X, true, GAMEPAD_BUTTON_LEFT_FACE_LEFT)) {
        if (checkplayermoveBase(4)) pl2.cnt.x -= step;
        pl2.aninum = 3;
        pl2.direc = true;
    }
    if (held(KEY_D, KEY_RIGHT, GAMEPAD_AXIS_LEFT_X, false, GAMEPAD_BUTTON_LEFT_FACE_RIGHT)) {
        if (checkplayermoveBase(2)) pl2.cnt.x += step;
        pl2.aninum = 2;
        pl2.direc = false;
    }
    upplayerrec();
    // The steps below index strips 0 to 4, so a figure with fewer strips is not animated.
    if (pl2.anim.size() < 5) return;
    // Strips 0 and 1 step every 7 frames and strips 2 to 4 every 3, so the walk strips animate
    // faster than 0 and 1.
    if (frames % 7 == 0) {
        stepForward(pl2.anim[0].rec.x, pl2.anim[0]);
        stepBackward(pl2.anim[1].rec.x, pl2.anim[1]);
    }
    if (frames % 3 == 0) {
        stepForward(pl2.anim[4].rec.x, pl2.anim[4]);
        stepForward(pl2.anim[2].rec.x, pl2.anim[2]);
        stepBackward(pl2.anim[3].rec.x, pl2.anim[3]);
    }
}

// Where the camp's picture begins on the screen: at the top left where it
// fills the screen, past a black band where it fits the width of a screen
// narrower than 16:10 (above it) or the height of one wider than 16:9 (left
// of it).
Vector2 findcampcorner() {
    // Rounded and held at 0 or above, so when the camp overfills the screen the corner clamps to
    // the screen's edge.
    const Vector2 at = GetWorldToScreen2D({baseBordRec.x, baseBordRec.y}, camBase);
    return {std::max(0.0f, std::round(at.x)), std::max(0.0f, std::round(at.y))};
}

void drawscrapcounter() {
    const float side = med ? bq3 : xxl ? b2 : bq + b;
    const int32_t size = med ? tx2 : xxl ? tx8 : tx4;
    // The number is black, made to stand on the grass: over a band beside a
    // fitted camp it would not be seen, so the counter keeps to the
    // picture's corner instead of the screen's.
    const Vector2 corner = findcampcorner();
    const Rectangle sq{corner.x + 4, corner.y + 4, side, side};
    DrawRectangleRec(sq, BLACK);
    drawsprite(etc[55], sq, WHITE);
    // The number starts a third of a font size to the right of the icon.
    DrawText(std::to_string(scrapNum).c_str(), static_cast<int>(corner.x + 4 + side) + size / 3,
             static_cast<int>(corner.y) + 6, size, BLACK);
    // Either the game cursor or cursorV2 over the icon shows the caption.
    if (CheckCollisionPointRec(gameCursor, sq) || CheckCollisionPointRec(cursorV2, sq)) {
        toptx = "scrap available to unlock";
        toptxT = 2 * fps;
    }
}

void drawbanner() {
    if (toptxT > 0) {
        const int32_t s = med ? tx2 : xxl ? tx6 : tx3;
        const int w = MeasureText(toptx.c_str(), s);
        // The text is centred on the screen and sits b/4 from the top, over a dark plate padded 8
        // by 4.
        const int x = static_cast<int>(scrWF32 * 0.5f) - w / 2;
        const int y = static_cast<int>(b * 0.25f);
        DrawRectangleRec({static_cast<float>(x - 8), static_cast<float>(y - 4), static_cast<float>(w + 16),
                          static_cast<float>(s + 8)},
                         Fade(BLACK, 0.7f));
        DrawText(toptx.c_str(), x - 2, y + 2, s, BLACK);
        DrawText(toptx.c_str(), x, y, s, WHITE);
    }
    // The timer runs down even on frames with no caption, so each setter decides how long its text
    // stays.
    if (toptxT > 0) toptxT--;
}

}  // namespace

// Takes scrap from the store first, then from the backpack. Any amount still owed after both is
// dropped, so callers compare against scrapNum before paying.
void payscrap(int64_t price) {
    price = payfrom(storeItm, price);
    payfrom(pl.invn, price);
}

void resetcampscreen() {
    // Closes every camp screen and clears the exit flag and timers.
    bookon = weaponshedon = storeon = apothercaryon = false;
    exitcollis = false;
    selnumWeap = 0;
    notenoughscrapT = 0;
    baseBG.clear();
    mushroomTimer = mushroomTimerMax = 0;
    resetcamplife();
}

// An open shop replaces the whole camp frame, so the camp's timers and figure pause while it
// shows.
void drawBase() {
    if (bookon) {
        drawBook();
        return;
    }
    if (weaponshedon) {
        drawWeaponShed();
        return;
    }
    if (storeon) {
        drawStore();
        return;
    }
    if (apothercaryon) {
        drawApoth();
        return;
    }
    if (mushPause > 0) mushPause--;
    // Recounted every frame, so unlock and upgrade tests see the scrap held at the start of this
    // frame.
    scrapNum = countscrap(pl.invn) + countscrap(storeItm);

    BeginMode2D(camBase);
    if (!exiting)
        for (const xbgi &t : baseBG) drawsprite(t.img, t.rec, Fade(WHITE, 0.9f));
    upcampmouse();
    for (size_t i = 0; i < base.nm.size(); i++) drawstructure(i);
    // Runs after the structures, so the portal is drawn over them.
    if (exitcollis) drawwayout();
    upcampfx();
    if (!exiting) {
        drawrollocamp();
        drawfigure();
        drawnotices();
        drawbattycamp();
        drawpigeon();
    }
    // Runs even during the exit, so the figure can still be steered while the portal plays.
    walkfigure();
    EndMode2D();
    // The scrap counter and banner are left off while exiting.
    if (exiting) return;
    drawscrapcounter();
    drawbanner();
}
