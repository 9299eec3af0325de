// The character screen, drawn and run once a frame while it is the open
// overlay. Everything but the drifting squares lies in the panel camera's
// space, where the panel is optionsRec.
#include "ui/charscr.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "camp/camp.h"
#include "content/hero.h"
#include "content/items.h"
#include "content/weapons.h"
#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/draw.h"

// Frames left of the "cannot be used" hint. movetoquick starts it at 2*fps only from zero, and
// drawcharscr counts it down.
int32_t cantmoveT;
// While this is above zero, a click on the close box does not shut the screen. drawcharscr lowers
// it each frame and drawinfo raises it each frame the panel is drawn.
int32_t invInfoT;
// Chooses the list the information panel reads: pl.weaps when set, pl.invn otherwise.
bool weapInfon;
bool inWeapMenuOn;
Rectangle inMenuRec;
xcharmenu itemMenu;
xcharmenu weapMenu;
// Index into the list that weapInfon picks; drawinfo closes the panel once it falls outside that
// list.
int64_t infoSlot;

namespace {

constexpr Color kDarkRed{139, 0, 0, 255};
// The frame the screen was last drawn: a gap means it was opened anew.
int64_t lastDrawn = -2;

float cellsize() { return b2; }

void drawtext(const std::string &s, float x, float y, int size, Color col) {
    DrawText(s.c_str(), static_cast<int>(x), static_cast<int>(y), size, col);
}

// Text centred on x, with a shadow at (-d, +d) first.
void drawcentred(const std::string &s, float x, float y, int size, Color col, float d, Color sh) {
    // MeasureText gives the width at this size, so x becomes the centre. The shadow goes first so
    // the text lands on top.
    const float w = static_cast<float>(MeasureText(s.c_str(), size));
    drawtext(s, x - w / 2 - d, y + d, size, sh);
    drawtext(s, x - w / 2, y, size, col);
}

// Every hit test uses the cursor in the panel camera's space, so cursorV2camInven must be set for
// the frame before any cell or button is drawn.
bool under(Rectangle r) { return CheckCollisionPointRec(cursorV2camInven, r); }

Rectangle inset(Rectangle r, float d) { return {r.x + d, r.y + d, r.width - 2 * d, r.height - 2 * d}; }

void closeinfo() {
    invenInfo = false;
    weapInfon = false;
    inMenuOn = false;
    inWeapMenuOn = false;
}

// Away from camp this unpauses; at camp pause_ is left as it was.
void closescreen() {
    PlaySound(audfx[41]);
    if (!baseon) pause_ = false;
    inMenuOn = false;
    inWeapMenuOn = false;
    charscr = false;
}

// Each square moves by its direction and wraps to the opposite screen edge. Its fade drops 0.005 a
// frame, so from 1 it reaches zero after 200 frames and takes a fresh value from rF32(0.5f, 1).
void stepbgpix() {
    for (xbgpix &p : bgpix) {
        DrawRectangleRec({p.v2.x, p.v2.y, p.siz, p.siz}, Fade(p.col, p.fd));
        p.v2.x += p.dirX;
        p.v2.y += p.dirY;
        if (p.v2.x < 0) p.v2.x = scrWF32;
        else if (p.v2.x > scrWF32) p.v2.x = 0;
        if (p.v2.y < 0) p.v2.y = scrHF32;
        else if (p.v2.y > scrHF32) p.v2.y = 0;
        p.fd -= 0.005f;
        if (p.fd <= 0) p.fd = rF32(0.5f, 1);
    }
}

// The bar is b/4 + b2 tall, starting b/2 below the panel top; drawinfo and makecharlayout use the
// same figures. The title is drawn twice, one pixel apart, for a bolder look.
void drawtitlebar(const char *title) {
    const Rectangle bar{optionsRec.x, optionsRec.y + b / 2, optionsRec.width, b / 4 + b2};
    DrawRectangleRec(bar, ORANGE);
    DrawRectangleLinesEx(bar, 4, BLACK);
    drawtext(title, bar.x + static_cast<float>(tx3) - 1, bar.y + 8 + 1, tx5, BLACK);
    drawtext(title, bar.x + static_cast<float>(tx3), bar.y + 8, tx5, BLACK);
}

void drawclosebox(Rectangle box) {
    const bool hot = under(box);
    DrawRectangleRec(box, hot ? kDarkRed : BLACK);
    const Rectangle in = inset(box, 8);
    const Color cross = hot ? BLACK : ORANGE;
    DrawLineEx({in.x, in.y}, {in.x + in.width, in.y + in.height}, 4, cross);
    DrawLineEx({in.x + in.width, in.y}, {in.x, in.y + in.height}, 4, cross);
}

void drawlocked(Rectangle cell, Color outline) {
    DrawRectangleRec(cell, DARKPURPLE);
    DrawRectangleLinesEx(cell, 4, Fade(outline, 0.7f));
    drawshadowed(etc[46], inset(cell, 4), 4, WHITE);
}

// The count sits against the cell's bottom-right corner, with two black copies behind it for a
// deeper shadow.
void drawcount(int64_t n, Rectangle cell) {
    const std::string s = std::to_string(n);
    const float x = cell.x + cell.width - static_cast<float>(MeasureText(s.c_str(), tx2));
    const float y = cell.y + cell.height - static_cast<float>(tx2);
    drawtext(s, x - 2, y + 2, tx2, BLACK);
    drawtext(s, x - 1, y + 1, tx2, BLACK);
    drawtext(s, x, y, tx2, YELLOW);
}

// A click on a backpack item: to the quick slots, or the refusal.
void movetoquick(int64_t k) {
    // With no valid free quick slot, the click does nothing at all.
    if (nxQuikNum == blankint || nxQuikNum < 0 || nxQuikNum >= static_cast<int64_t>(pl.quik.size())) return;
    xitm &it = pl.invn[static_cast<size_t>(k)];
    if (!it.notquick && !it.art && it.nm != "map") {
        clickT = fps / 4;
        // Adds onto a quick slot that already holds the same item; otherwise it fills nxQuikNum.
        // In both cases the backpack cell is emptied.
        const xslotfound same = checkQuikSameItm(it);
        if (same.found) pl.quik[static_cast<size_t>(same.num)].numof += it.numof;
        else pl.quik[static_cast<size_t>(nxQuikNum)] = it;
        it = xitm{};
        PlaySound(audfx[18]);
    } else if (it.notquick != it.art) {
        if (cantmoveT == 0) cantmoveT = 2 * fps;
    }
}

void drawinvncell(int64_t k, Rectangle cell, bool live) {
    xitm &it = pl.invn[static_cast<size_t>(k)];
    // The map's notquick follows baseon every frame, so collectitemrows offers "use" for the map
    // only at camp.
    if (it.nm == "map") it.notquick = !baseon;
    const bool hot = live && under(cell);
    DrawRectangleRec(cell, hot ? Fade(ranCol(), 0.7f) : Fade(BLACK, 0.7f));
    DrawRectangleLinesEx(cell, 4, Fade(PURPLE, 0.7f));
    if (it.nm.empty()) return;
    drawshadowed(it.img, cell, 5, WHITE);
    if (it.numof > 1) drawcount(it.numof, cell);
    // While the item menu is open or clickT runs, hovering neither changes the hints nor takes a
    // click.
    if (!hot || inMenuOn || clickT != 0) return;
    if (cantmoveT > 0) sethints("cannot be used", "in quick slots");
    else sethints(it.nm, it.des);
    if (inpL) movetoquick(k);
    else if (inpR) {
        PlaySound(audfx[44]);
        clickT = fps / 4;
        openitemmenu(k, cell);
    }
}

// Drawing etc[181] in black and then inset by 4 in white gives it a black outline.
void drawbadge(float x, float y) {
    const Rectangle r{x, y, be7, be7};
    drawsprite(etc[181], r, BLACK);
    drawsprite(etc[181], inset(r, 4), WHITE);
}

void drawweapcell(int64_t k, Rectangle cell, bool live) {
    const xweap &w = pl.weaps[static_cast<size_t>(k)];
    const bool hot = live && under(cell);
    DrawRectangleRec(cell, hot ? Fade(ranCol(), 0.7f) : Fade(BLACK, 0.7f));
    DrawRectangleLinesEx(cell, 4, Fade(GOLD, 0.7f));
    if (!w.nm.empty()) {
        drawshadowed(w.img, cell, 7, WHITE);
        // The badges sit at the bottom-right corner. When both specials are set, the second badge
        // moves 3/4 of be7 to the left.
        const float x = cell.x + cell.width - (be7 - 4);
        const float y = cell.y + cell.height - 5 * be7 / 8;
        if (w.spec1 != 0) drawbadge(x, y);
        if (w.spec2 != 0) drawbadge(w.spec1 != 0 ? x - 3 * be7 / 4 : x, y);
    }
    if (!hot) return;
    if (!w.nm.empty()) sethints(w.nm + " > level " + std::to_string(w.level), "right click for menu");
    // Right-click opens the menu only when clickT is idle and no weapon menu is already open.
    if (inpR && clickT == 0 && !inWeapMenuOn) {
        clickT = fps / 4;
        openweapmenu(k, cell);
    }
}

// A hot button draws white text with no shadow offset; otherwise the text is black with a
// one-pixel shadow.
void drawbutton(Rectangle r, const char *label, bool live, void (*action)()) {
    const bool hot = live && under(r);
    DrawRectangleRec(r, hot ? kDarkRed : ORANGE);
    DrawRectangleLinesEx(r, 4, BLACK);
    const float x = r.x + r.width / 2;
    const float y = r.y + r.height / 2 - static_cast<float>(tx3) / 2;
    if (hot) drawcentred(label, x, y, tx3, WHITE, 0, WHITE);
    else drawcentred(label, x, y, tx3, BLACK, 1, BLACK);
    // Setting clickT to fps/4 stops one held click from firing the action again, or reaching a
    // cell, on the next frames.
    if (hot && inpL && clickT == 0) {
        PlaySound(audfx[44]);
        clickT = fps / 4;
        action();
    }
}

// Shown only while invDisTxtT runs, which sethints sets. Each of the two lines gets a purple pass
// offset 3, a black pass offset 2, then white.
void drawhints(float y) {
    if (invDisTxtT <= 0) return;
    const float y2 = y + static_cast<float>(tx4 + tx);
    for (const auto &[s, at] : {std::pair{&disTxt1, y}, std::pair{&disTxt2, y2}}) {
        const float w = static_cast<float>(MeasureText(s->c_str(), tx4));
        drawtext(*s, cnt.x - w / 2 - 3, at + 3, tx4, DARKPURPLE);
        drawtext(*s, cnt.x - w / 2 - 2, at + 2, tx4, BLACK);
        drawtext(*s, cnt.x - w / 2, at, tx4, WHITE);
    }
}

void drawboxtitle(Rectangle box, const char *title) {
    DrawRectangleRec(box, BLACK);
    DrawRectangleLinesEx(box, 4, ORANGE);
    drawtext(title, box.x + static_cast<float>(tx3), box.y + static_cast<float>(tx), tx5, ORANGE);
}

void drawstats(Rectangle box) {
    drawboxtitle(box, ">> stats");
    const std::string lines[] = {
        "perception > " + std::to_string(stats.per) + " > discover secrets+",
        "critical > " + std::to_string(stats.crit) + " > x2 damage chance+",
        "dexterity > " + std::to_string(stats.dex) + " > dodge chance+",
        "intelligence > " + std::to_string(stats.int_) + " > magic power+",
        "luck > " + std::to_string(stats.luk) + " > find more loot+",
        "strength > " + std::to_string(stats.str) + " > damage+",
    };
    float y = box.y + b2 + bq;
    for (const std::string &s : lines) {
        drawcentred(s, cnt.x, y, tx3, ORANGE, 0, ORANGE);
        y += static_cast<float>(tx3 + tx);
    }
}

// The information panel: the spare weapon or backpack item it was opened for.
void drawinfo(Rectangle closeBox) {
    // If the slot is outside the chosen list, the panel closes before anything is read from it.
    const bool weapon = weapInfon;
    const int64_t size = static_cast<int64_t>(weapon ? pl.weaps.size() : pl.invn.size());
    if (infoSlot < 0 || infoSlot >= size) {
        closeinfo();
        return;
    }
    // This is raised here and lowered in drawcharscr, so it holds steady while the panel stays
    // open. If it ever passes 2*fps, it goes back to fps.
    invInfoT++;
    if (invInfoT > 2 * fps) invInfoT = fps;

    std::string nm, des;
    std::vector<std::string> more;
    Rectangle img{};
    bool early = false;
    if (weapon) {
        const xweap &w = pl.weaps[static_cast<size_t>(infoSlot)];
        nm = w.nm, des = w.des, img = w.img;
        // Weapons list des2 to des6, plus a damage line with both special texts when des7 is not
        // empty.
        more = {w.des2, w.des3, w.des4, w.des5, w.des6};
        if (!w.des7.empty()) more.push_back("dmg > " + std::to_string(w.dmg) + findspectext(w.spec1) + findspectext(w.spec2));
        // For weapons with a des2, the lines start higher: 2*tx5 below the box top instead of tx5
        // plus one step.
        early = !w.des2.empty();
    } else {
        const xitm &it = pl.invn[static_cast<size_t>(infoSlot)];
        nm = it.nm, des = it.des, img = it.img;
        more = {it.des2, it.des3, it.des4, it.des5, it.des6, it.des7};
    }

    const Rectangle p = optionsRec;
    DrawRectangleRec(p, MAGENTA);
    drawtitlebar("");
    const float barTop = p.y + b / 2;
    drawcentred(nm, cnt.x, barTop + (b / 4 + b2) / 2 - static_cast<float>(tx4) / 2, tx4, BLACK, 0, BLACK);
    drawclosebox(closeBox);

    // A square half the panel wide, starting a quarter in from the left, so it is centred.
    const Rectangle frame{p.x + p.width / 4, p.y + b / 2 + b3, p.width / 2, p.width / 2};
    DrawRectangleRec(frame, Fade(BLACK, 0.8f));
    DrawRectangleLinesEx(frame, 8, BLACK);
    if (!nm.empty()) drawshadowed(img, inset(frame, b), 8, WHITE);

    const float desY = frame.y + frame.height + static_cast<float>(tx6);
    const Rectangle bar{p.x, desY - 4, p.width, static_cast<float>(tx4) + 12};
    DrawRectangleRec(bar, ORANGE);
    DrawRectangleLinesEx(bar, 4, BLACK);
    drawcentred(des, cnt.x, desY, tx4, BLACK, 0, BLACK);

    const Rectangle box{p.x, bar.y + bar.height + b / 2, p.width, b / 2 + b10};
    drawboxtitle(box, ">> more info...");
    const float step = 1.5f * static_cast<float>(tx2);
    float y = box.y + (early ? 2 * static_cast<float>(tx5) : static_cast<float>(tx5) + step);
    for (const std::string &s : more) {
        if (s.empty()) continue;
        drawcentred(s, cnt.x, y, tx2, YELLOW, 0, YELLOW);
        y += step;
    }

    // A right-click closes the panel with no sound and no clickT. invInfoT then keeps the close
    // box dead for about fps frames.
    if (inpR) {
        closeinfo();
        return;
    }
    const bool pad = IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    if ((inpL && under(closeBox)) || pad) {
        PlaySound(audfx[41]);
        clickT = fps / 4;
        // The close box here is the screen's own close box. fps/2 frames of invInfoT stop the same
        // box from shutting the whole screen right after.
        invInfoT = fps / 2;
        closeinfo();
    }
}

}  // namespace

// Rebuilt every frame from the current list sizes, so cells always match pl.invn and pl.weaps.
xcharlayout makecharlayout() {
    xcharlayout L;
    const float c = cellsize();
    const float pitch = c + 4;
    const float left = optionsRec.x + 14;
    const float right = optionsRec.x + optionsRec.width;
    float x = left;
    float y = b3 + bq;
    // Rows wrap before a cell is placed, so every cell lands inside the panel.
    auto wrap = [&] {
        // For example, with a panel 300 wide, c at 40 and a pitch of 44, x runs 14, 58 … 234 from
        // the panel's left. At 278, 278 + 44 ≥ 300 wraps the row, giving six cells per row.
        if (x + c + 4 >= right) {
            x = left;
            y += pitch;
        }
    };
    const int64_t bag = static_cast<int64_t>(pl.invn.size());
    // The loop runs to the larger of bag and invMax. Cells past the backpack's size are locked,
    // and there are none when bag already reaches invMax.
    for (int64_t k = 0; k < bag + std::max<int64_t>(invMax - bag, 0); k++) {
        wrap();
        (k < bag ? L.invnCells : L.lockCells).push_back({x, y, c, c});
        x += pitch;
    }
    // The weapon row hangs half a block below the grid's next row and does
    // not wrap.
    wrap();
    // wrap resets x only when the last grid row is full. Otherwise the spare weapons carry on from
    // the last grid cell, b/2 lower.
    const float wy = y + b / 2;
    const int64_t spare = static_cast<int64_t>(pl.weaps.size());
    for (int64_t k = 0; k < spare + std::max<int64_t>(pl.weapmax - spare, 0); k++) {
        (k < spare ? L.weapCells : L.weapLocks).push_back({x, wy, c, c});
        x += pitch;
    }
    L.label = {x + static_cast<float>(tx), wy + static_cast<float>(tx) / 2};
    const float btnTop = wy + c + be5;
    // The pair spans 2*b4 + b/4, and half of that is b4 + b/8, so the two buttons are centred on
    // cnt.x.
    L.stackBtn = {cnt.x - (b / 8 + b4), btnTop, b4, 1.5f * b};
    L.packBtn = {L.stackBtn.x + b4 + b / 4, btnTop, b4, 1.5f * b};
    const float btnBottom = btnTop + 1.5f * b;
    L.hintY = btnBottom + be;
    L.stats = {optionsRec.x, btnBottom + b3 + bq, optionsRec.width, b10};
    const float barTop = optionsRec.y + b / 2;
    const float barH = b / 4 + b2;
    // The box is barH - 32 square, 16 in from the bar's top, and its right side is at the panel's
    // right edge minus 16.
    L.closeBox = {optionsRec.x + optionsRec.width - barH + 16, barTop + 16, barH - 32, barH - 32};
    return L;
}

// Codes 0 to 11 index specCharTxt; any other code gives an empty string.
const char *findspectext(int64_t code) {
    if (code < 0 || code > 11) return "";
    return specCharTxt[code];
}

// Both lines show for 2*fps frames, counted down in drawcharscr.
void sethints(const std::string &first, const std::string &second) {
    disTxt1 = first;
    disTxt2 = second;
    invDisTxtT = 2 * fps;
}

void drawcharscr() {
    // Opened anew: nothing of a menu or panel left open when it last closed.
    if (frames != lastDrawn + 1) {
        inWeapMenuOn = false;
        if (!invenInfo) weapInfon = false;
        itemMenu.exitT = weapMenu.exitT = 0;
    }
    lastDrawn = frames;

    stepbgpix();
    // Each of the three timers counts down by one per frame and stops at zero.
    for (int32_t *t : {&cantmoveT, &invDisTxtT, &invInfoT})
        if (*t > 0) (*t)--;

    BeginMode2D(camInven);
    DrawRectangleRec(optionsRec, Fade(MAGENTA, 0.9f));
    // Set before the layout and every cell, since each hit test reads it.
    cursorV2camInven = GetScreenToWorld2D(cursorV2, camInven);
    const xcharlayout L = makecharlayout();

    drawtitlebar(">> inventory");
    drawclosebox(L.closeBox);
    // The pad's close button shuts an open information panel first, so one
    // press never closes both.
    const bool pad = IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT);
    // A mouse close needs both invInfoT and clickT idle, so a click that just closed a panel or
    // menu does not also close the screen.
    if ((inpL && under(L.closeBox) && invInfoT == 0 && clickT == 0) || (pad && !invenInfo)) {
        closescreen();
        // The camera mode must end before the early return, just as it does at the end of the
        // function.
        EndMode2D();
        return;
    }

    // Under the information panel nothing takes a click.
    const bool live = !invenInfo;
    for (size_t k = 0; k < L.invnCells.size(); k++) drawinvncell(static_cast<int64_t>(k), L.invnCells[k], live);
    for (const Rectangle &cell : L.lockCells) drawlocked(cell, PURPLE);
    for (size_t k = 0; k < L.weapCells.size(); k++) drawweapcell(static_cast<int64_t>(k), L.weapCells[k], live);
    for (const Rectangle &cell : L.weapLocks) drawlocked(cell, GOLD);

    drawtext("<< weapons", L.label.x - 1, L.label.y + 1, tx5, BLACK);
    drawtext("<< weapons", L.label.x, L.label.y, tx5, BLACK);
    drawbutton(L.stackBtn, "stack", live, stack);
    drawbutton(L.packBtn, "pack", live, pack);
    drawhints(L.hintY);
    drawstats(L.stats);
    // The menus are drawn after the cells so they lie on top, and only when the information panel
    // is not open.
    if (live) drawcharmenus();
    if (invenInfo) drawinfo(L.closeBox);
    EndMode2D();
}

void resetcharscr() {
    cantmoveT = invInfoT = 0;
    weapInfon = inWeapMenuOn = false;
    inMenuRec = {};
    disTxt1.clear();
    disTxt2.clear();
    itemMenu = weapMenu = xcharmenu{};
    infoSlot = 0;
    // -2 makes the next drawcharscr count as an opening anew.
    lastDrawn = -2;
}
