// The screen-space pass: the page and overlay of the moment, the boss banner,
// the slots and, during play, the HUD; last the game's cursor, pixel noise and
// scan lines over everything. It draws inside the bloom target.
#include <algorithm>
#include <cmath>
#include <string>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/hud.h"
#include "ui/ui.h"

namespace {

// Text with its shadow two pixels left and down; positions in whole pixels.
void drawtxsh(const std::string &text, float x, float y, int size, Color col) {
    // The position is cut to whole pixels toward zero, so x = 10.9 starts at pixel 10. The black
    // copy goes first so the coloured one covers it.
    const int ix = static_cast<int>(x);
    const int iy = static_cast<int>(y);
    DrawText(text.c_str(), ix - 2, iy + 2, size, BLACK);
    DrawText(text.c_str(), ix, iy, size, col);
}

// Every sprite is cut from the one texture imgs, unrotated, with its origin at the top left of
// dest.
void drawsprite(Rectangle src, Rectangle dest, Color col) { DrawTexturePro(imgs, src, dest, {0, 0}, 0, col); }

// The shadow is the same cut, moved d left and d down in shcol(), drawn first so the sprite lies
// over it.
void drawshadowed(Rectangle src, Rectangle dest, float d, Color col) {
    drawsprite(src, {dest.x - d, dest.y + d, dest.width, dest.height}, shcol());
    drawsprite(src, dest, col);
}

// Takes the last number of a row from collectstatusrows; 0 and any number outside 1 to 4 leave the
// icon white.
Color makerowcolour(int64_t kind) {
    switch (kind) {
    case 1: return ranOrange();
    case 2: return ranGreen();
    case 3: return ranCyan();
    case 4: return ranCol();
    default: return WHITE;
    }
}

// Gamepad 0's six axes go 20 px apart from y = 10, so the sixth sits at 110 and the pressed button
// just under it at 130.
void drawdevreadout() {
    for (int axis = 0; axis < 6; axis++) {
        const std::string line = "0," + std::to_string(axis) + " " + std::to_string(GetGamepadAxisMovement(0, axis));
        DrawText(line.c_str(), 400, 10 + 20 * axis, 20, WHITE);
    }
    const std::string pressed = "pressed " + std::to_string(GetGamepadButtonPressed());
    DrawText(pressed.c_str(), 400, 130, 20, WHITE);
}

// At most one page is drawn: the first flag set wins, in this order.
void drawpage() {
    if (intro) drawIntro();
    else if (startScreen) drawStartScreen();
    else if (gameover) drawgameover();
    else if (endgame) drawendgame();
}

// Like drawpage: with the character screen open, help, options and the base are not drawn.
void drawoverlay() {
    if (charscr) drawcharscr();
    else if (helpon) drawhelp();
    else if (options) drawOptions();
    else if (baseon) drawBase();
}

// The name ends 16 px from the right edge; five copies stepping from 4 px left and down to none
// give it a yellow, black, magenta, black and white edge.
void drawbossbanner() {
    const int size = static_cast<int>(byclass(40, 50, 70, 80));
    const int w = MeasureText(boss.nm.c_str(), size);
    const int x = scrW32 - (w + 16);
    const int y = 8;
    DrawText(boss.nm.c_str(), x - 4, y + 4, size, YELLOW);
    DrawText(boss.nm.c_str(), x - 3, y + 3, size, BLACK);
    DrawText(boss.nm.c_str(), x - 2, y + 2, size, MAGENTA);
    DrawText(boss.nm.c_str(), x - 1, y + 1, size, BLACK);
    DrawText(boss.nm.c_str(), x, y, size, WHITE);
    // Without a level or an enemy in it, only the name is shown.
    if (levels.empty() || levels[levNum].enm.empty()) return;
    // The first enemy is the record that takes the boss's hits.
    const xenm &first = levels[levNum].enm[0];
    // Cells are 5 px apart, 4 px wide with a 1 px gap; room is kept for boss.hpmax of them, so 20
    // cells start 108 px from the right edge.
    const float x0 = scrWF32 - 8 - 5.0f * static_cast<float>(boss.hpmax);
    const float py = static_cast<float>(size + 20);
    // The dark cells for the maximum go first; the red cells for the hits left are drawn over the
    // same places.
    for (int64_t k = 0; k < first.hpmax; k++) {
        DrawRectangleRec({x0 + 5.0f * static_cast<float>(k), py, 4, 32}, Fade(DARKGRAY, 0.2f));
    }
    for (int64_t k = 0; k < first.hp; k++) {
        DrawRectangleRec({x0 + 5.0f * static_cast<float>(k), py, 4, 32}, Fade(Color{139, 0, 0, 255}, 0.7f));
    }
}

// Icons stand 1.25 icon sides in from the right edge, starting at sideY, 32 px higher on med and
// 64 px lower on xxl.
void drawstatuscolumn() {
    const float S = byclass(32, 64, 64, 96);
    const int T = static_cast<int>(byclass(20, 30, 30, 40));
    const float x = scrWF32 - 1.25f * S;
    float y = sideY;
    if (med) y -= 32;
    if (xxl) y += 64;
    for (const xstatrow &row : collectstatusrows()) {
        // A row whose timer has run out takes no place, so the rows below move up.
        if (row.t <= 0) continue;
        const Rectangle icon{x, y, S, S};
        const Color col = makerowcolour(row.colour);
        drawshadowed(etc[row.k], icon, 5, col);
        const bool hovered = CheckCollisionPointRec(cursorV2, icon);
        const std::string text = makestatustext(row, hovered);
        // Hovered, the text carries its label, so it is drawn smaller, at T rather than T + 10.
        const int size = hovered ? T : T + 10;
        const float width = static_cast<float>(MeasureText(text.c_str(), size));
        // The text's right end sits T left of the icon when hovered, T/2 otherwise.
        const float tx0 = hovered ? x - width - static_cast<float>(T) : x - width - static_cast<float>(T) / 2;
        drawtxsh(text, tx0, y + S / 2 - static_cast<float>(T) / 2, size, GOLD);
        y += S + 8;
    }
}

// The indices of n cells from xs with step E that can show on the screen; a
// hero with a huge maximum would otherwise cost a draw per point off screen.
struct xcells {
    // First cell drawn.
    int64_t lo = 0;
    // One past the last cell drawn.
    int64_t hi = 0;
};
xcells findvisiblecells(float xs, float E, int64_t n) {
    // Worked through: xs = -1000, E = 50, screen 1920 wide gives first = 19 (the cell at x = -50,
    // one cell of slack) and last = 59 + 1 = 60; n = 100 then draws cells 19 to 59. A negative n
    // clamps both ends to 0, so nothing is drawn.
    const double first = std::floor((-static_cast<double>(E) - xs) / E);
    const double last = std::ceil((static_cast<double>(scrWF32) - xs) / E) + 1;
    xcells c;
    c.lo = static_cast<int64_t>(std::clamp(first, 0.0, static_cast<double>(std::max<int64_t>(n, 0))));
    c.hi = static_cast<int64_t>(std::clamp(last, 0.0, static_cast<double>(std::max<int64_t>(n, 0))));
    return c;
}

// One row: hearts, then shrimp cells, an 8 px gap and mana. Full hearts and full mana are drawn
// over the empty ones at the same places.
void drawheartsandmana() {
    const float k = findheartrowscale();
    const float D = byclass(32, 44, 64, 128) * k;
    // The 4 px gap shrinks with the cells, so the whole row scales by k.
    const float E = D + 4 * k;
    const float y = scrHF32 - 1.25f * D;
    // Only hearts and mana are centred: hpmax 5, manamax 3 and E = 48 put x0 at 192 px left of the
    // centre.
    const float x0 = scrWF32 / 2 - static_cast<float>(pl.hpmax + pl.manamax) * E / 2;
    const float glow = byclass(3, 5, 7, 12) * k;
    const xcells hearts = findvisiblecells(x0, E, pl.hpmax);
    for (int64_t i = hearts.lo; i < hearts.hi; i++) {
        const float x = x0 + static_cast<float>(i) * E;
        drawsprite(etc[32], {x - glow, y + glow, D, D}, Fade(MAGENTA, 0.7f));
        drawsprite(etc[32], {x, y, D, D}, Fade(WHITE, 0.7f));
    }
    // A negative maximum counts as none, so the shrimp cells never move left of the hearts' start.
    const float shrimpX = x0 + static_cast<float>(std::max<int64_t>(pl.hpmax, 0)) * E;
    const xcells shrimps = findvisiblecells(shrimpX, E, shrimpnum);
    for (int64_t i = shrimps.lo; i < shrimps.hi; i++) {
        drawshadowed(etc[57], {shrimpX + static_cast<float>(i) * E, y, D, D}, 7, WHITE);
    }
    const float manaX = shrimpX + static_cast<float>(std::max<int64_t>(shrimpnum, 0)) * E + 8;
    const xcells full = findvisiblecells(x0, E, pl.hp);
    for (int64_t i = full.lo; i < full.hi; i++) {
        const float alpha = rF32(0.8f, 1.1f);
        drawsprite(etc[32], {x0 + static_cast<float>(i) * E, y, D, D}, Fade(Color{255, 240, 31, 255}, alpha));
    }
    // Mana's glow offset is fixed per class, unlike the hearts' byclass value.
    const float manaGlow = (med ? 3 : 5) * k;
    const xcells manas = findvisiblecells(manaX, E, pl.manamax);
    for (int64_t i = manas.lo; i < manas.hi; i++) {
        const float mx = manaX + static_cast<float>(i) * E;
        drawsprite(etc[83], {mx - manaGlow, y + manaGlow, D, D}, Fade(MAGENTA, 0.7f));
        drawsprite(etc[83], {mx, y, D, D}, Fade(WHITE, 0.7f));
    }
    const xcells fullmana = findvisiblecells(manaX, E, pl.mana);
    for (int64_t i = fullmana.lo; i < fullmana.hi; i++) {
        const float mx = manaX + static_cast<float>(i) * E;
        drawsprite(etc[83], {mx - manaGlow, y + manaGlow, D, D}, Fade(DARKBLUE, 0.7f));
        const Color cyan = ranCyan();
        const float alpha = rF32(0.8f, 1.1f);
        drawsprite(etc[83], {mx, y, D, D}, Fade(cyan, alpha));
    }
}

// The saving icon wins over the banner. saveT drops by one per call, and the strip moves one frame
// on every fifth.
void drawsavingorbanner() {
    if (saveT > 0) {
        const float side = med ? 64 : 96;
        xanim &strip = anm[198];
        drawshadowed(strip.rec, {scrWF32 / 2 - side / 2, 32, side, side}, 12, WHITE);
        if (frames % 5 == 0) stepForward(strip.rec.x, strip);
        saveT -= 1;
        return;
    }
    // toptxT is not counted down here; the banner only hides behind the options and character
    // screens.
    if (toptxT <= 0 || options || charscr) return;
    const int size = med ? 20 : (xxl ? 60 : 30);
    const int w = MeasureText(toptx.c_str(), size);
    const int x = scrW32 / 2 - w / 2;
    const int y = 8;
    // The backing box reaches 8 px past the text on each side and 4 px above it, size + 8 high.
    DrawRectangleRec({static_cast<float>(x - 8), static_cast<float>(y - 4), static_cast<float>(w + 16),
                      static_cast<float>(size + 8)},
                     Fade(BLACK, 0.7f));
    DrawText(toptx.c_str(), x - 2, y + 2, size, BLACK);
    DrawText(toptx.c_str(), x, y, size, WHITE);
}

void drawtvtext() {
    const int w = MeasureText("paused", 200);
    const Color col = ranCol();
    // "paused" at size 200 is centred on cnt and lies one hero height below it, at 0.2 alpha.
    DrawText("paused", static_cast<int>(cnt.x - static_cast<float>(w) / 2), static_cast<int>(cnt.y + pl.rec.height), 200,
             Fade(col, 0.2f));
}

// Drawn only while play runs and the game is not over; the banner goes after the slots, which set
// toptx for it.
void drawplayhud() {
    drawstatuscolumn();
    drawheartsandmana();
    if (!pl.art.empty()) drawartifacts();
    drawsavingorbanner();
    if (tvT > 0) drawtvtext();
}

void drawgamecursor() {
    // etc[7] is the cursor sprite; with too few sprites loaded nothing is drawn.
    if (etc.size() <= 7) return;
    const float side = med ? 32.0f : 48.0f;
    const float shadow = 17.0f;
    const Rectangle dest{cursorV2.x, cursorV2.y, side, side};
    // The origin at the centre puts the sprite's middle on the cursor point and turns it about
    // that point.
    const Vector2 origin{side / 2, side / 2};
    DrawTexturePro(imgs, etc[7], {dest.x - shadow, dest.y + shadow, side, side}, origin, curRo, shcol());
    DrawTexturePro(imgs, etc[7], dest, origin, curRo, ranCol());
    // One degree more per call.
    curRo += 1;
}

void drawpixelnoise() {
    const float lo = xxl ? 3 : 1;
    const float hi = med ? 2 : (xxl ? 7 : 3);
    // 150 black squares per call, each side and place taken from rF32 over these ranges.
    for (int i = 0; i < 150; i++) {
        const float side = rF32(lo, hi);
        const float x = rF32(0, scrWF32);
        const float y = rF32(0, scrHF32);
        DrawRectangleRec({x, y, side, side}, BLACK);
    }
}

void drawscanlines() {
    // xl is tested before xxl.
    const float alpha = xl ? 0.55f : (xxl ? 0.45f : 0.15f);
    const bool creep = frames % 3 == 0;
    for (size_t i = 0; i < scan.size(); i++) {
        Vector2 &p = scan[i];
        DrawLineV(p, {p.x + scrWF32, p.y}, Fade(BLACK, alpha));
        // The lines move down 1 px only on every third frame.
        if (!creep) continue;
        p.y += 1;
        // A line more than two spacings past the bottom comes back one spacing above the top.
        if (p.y > scrHF32 + 2 * scanlineSpc) p.y = 1 - scanlineSpc;
    }
}

}  // namespace

// Gives the factor k, at most 1, for the heart row's cells, so that the row fits between the quick
// slots (free.lo) and the weapon slots (free.hi).
float findheartrowscale() {
    const float E = byclass(32, 44, 64, 128) + 4;
    const float half = static_cast<float>(std::max<int64_t>(pl.hpmax, 0) + std::max<int64_t>(pl.manamax, 0)) * E / 2;
    const float shrimps = static_cast<float>(std::max<int64_t>(shrimpnum, 0)) * E;
    // An empty row needs no shrinking, and the divisions below would have nothing to divide by.
    if (half + shrimps <= 0) return 1;
    // The row is centred on its hearts and mana; the shrimp cells and the
    // 8 px gap lie to the right of that.
    const xspan free = findslotsgap();
    const float margin = xxl ? 8.0f : 4.0f;  // the slots' own gap
    float k = 1;
    // The left half must fit between the centre and the quick slots: 556 px free for half = 720
    // gives k ≈ 0.77.
    if (half > 0) k = std::min(k, (scrWF32 / 2 - free.lo - margin) / half);
    k = std::min(k, (free.hi - margin - 8 - scrWF32 / 2) / (half + shrimps));
    // Past half size the cells would be too small to tell apart: a hero that
    // strong lets the row run under the slots instead.
    return std::max(k, 0.5f);
}

// The column shows the rows in this order from the top; the second number picks the icon in etc
// and the last the tint.
std::vector<xstatrow> collectstatusrows() {
    return {
        {saltT, 186, "immune to freeze > ", 0},
        {fartT, 184, "fart fireballs > ", 0},
        {psychedelicsT, 182, "rainbows > ", 0},
        {bootsT, 183, "no floor trap damage > ", 0},
        {gasT, 79, "inflict burn > ", 1},
        {bloodT, 80, "inflict bleed > ", 0},
        {icecreamT, 65, "frozen > ", 0},
        {pistolT, 59, " faster attack speed > ", 0},
        {icelollyT, 73, "chilly > ", 0},
        {watchT, 56, "slower enemy move time > ", 0},
        {slugT, 58, "slug pee > ", 0},
        {pl.resFireT, 84, "resist fire > ", 1},
        {pl.resPoisT, 85, "resist poison > ", 2},
        {pl.invisT, 86, "invisible > ", 3},
        {pl.armorT, 87, "armor > ", 3},
        {intangibleT, 88, "intangible > ", 4},
        {powerT, 89, "max stats > ", 0},
        {orangeT, 116, "health regeneration > ", 0},
        {tvT, 117, "paused > ", 0},
        {lollipopT, 119, "mana regeneration > ", 0},
        {steroidsT, 24, "max strength > ", 0},
        {turtleT, 60, "turtle shield > ", 0},
        {sodaT, 62, "faster movement > ", 0},
    };
}

std::string makestatustext(const xstatrow &row, bool hovered) {
    const std::string n = std::to_string(row.t / fps);
    // The label shows only while hovered; otherwise just the seconds left, t / fps.
    if (hovered) return row.label + n + "s remaining";
    return n + "s";
}

void drawnocam() {
    // The order is the layering: page, 3 px black frame, overlay, boss banner, slots, HUD, then
    // the cursor, noise and scan lines over all.
    if (debug) drawdevreadout();
    drawpage();
    DrawRectangle(0, 0, scrW32, 3, BLACK);
    DrawRectangle(0, scrH32 - 3, scrW32, 3, BLACK);
    DrawRectangle(0, 0, 3, scrH32, BLACK);
    DrawRectangle(scrW32 - 3, 0, 3, scrH32, BLACK);
    drawoverlay();
    if (bosson && !gameover && !endgame && !credits) drawbossbanner();
    // While paused, the slots show only with the character screen open, where clicking them moves
    // and uses items; never on game over.
    if ((!pause_ || charscr) && !gameover) {
        drawquickslots();
        drawweapslots();
    }
    if (!pause_ && !gameover) drawplayhud();
    // The system cursor shows only in debug; the game's own cursor is drawn on every screen but
    // the intro.
    if (debug) ShowCursor();
    else HideCursor();
    if (!intro) drawgamecursor();
    // The noise is left off over the base screen.
    if (pixels && !baseon) drawpixelnoise();
    if (scanlines) drawscanlines();
}
