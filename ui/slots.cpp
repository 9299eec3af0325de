// The HUD slots: the quick-slot bar (bottom left), the two equipped weapons
// with the swap button (bottom right) and the artifact column (top left).
// They are drawn in screen space and act on the clicks of the frame.
#include <algorithm>
#include <string>

#include "camp/camp.h"
#include "content/hero.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/hud.h"
#include "ui/ui.h"
#include "world/draw.h"
#include "world/world.h"

namespace {

struct xslotsize {
    float a = 0;    // slot side
    float gap = 0;  // between slots
    int r = 0;      // text size
};

xslotsize findslotsize() {
    return {byclass(32, 56, 56, 128), xxl ? 8.0f : 4.0f, static_cast<int>(byclass(10, 20, 20, 40))};
}

int ipx(float v) { return static_cast<int>(v); }

void drawslotback(Rectangle sq, bool hovered) {
    DrawRectangleRec(sq, hovered ? Fade(ranCol(), 0.3f) : Fade(BLACK, 0.7f));
}

void drawslotline(Rectangle sq) { DrawRectangleLinesEx(sq, 2, Fade(WHITE, 0.7f)); }

// A stack's count, with its right end at right and its top at top: two dark
// copies behind it so it reads on any icon.
void drawcount(int64_t n, float right, float top, int size) {
    const std::string t = std::to_string(n);
    const int x = ipx(right) - MeasureText(t.c_str(), size);
    const int y = ipx(top);
    DrawText(t.c_str(), x - 2, y + 2, size, BLACK);
    DrawText(t.c_str(), x - 1, y + 1, size, BLACK);
    DrawText(t.c_str(), x, y, size, YELLOW);
}

// At a chest the primary click stores the item in the first free entry of
// the level's first chest. A level without a chest refuses like a full one.
void storeinchest(size_t i) {
    const xslotfound free = checkChestSlots();
    if (!free.found) {
        admsg("no free chest slots", RED);
        return;
    }
    // Stored by the hero, so it goes to the store room at the level change,
    // even when it came out of a generated chest.
    xitm &slot = levels[static_cast<size_t>(levNum)].chst[0].itm[static_cast<size_t>(free.num)];
    slot = pl.quik[i];
    slot.noChestMove = false;
    pl.quik[i] = xitm{};
    PlaySound(audfx[7]);
}

void clickquickslot(size_t i) {
    const int64_t n = static_cast<int64_t>(i);
    // The three steps run in this order: a slot emptied by the first sees
    // no second or third action, since each re-reads the slot.
    if (inpL && !charscr) {
        if (inchest) {
            storeinchest(i);
        } else if (pl.quik[i].coolT < 1) {
            useitm(n, 1);
        } else {
            PlaySound(audfx[43]);
            admsg("currently active", YELLOW);
        }
    }
    if (inpR && i < pl.quik.size() && !pl.quik[i].nm.empty()) {
        if (!inchest && !charscr) dropitm(n, 1);
        else if (charscr && !baseon) useitm(n, 1);
    }
    if (inpL && charscr && i < pl.quik.size() && !pl.quik[i].nm.empty()) {
        if (nxInvnNum == blankint) {
            admsg("inventory full > drop, stack or use", RED);
        } else {
            movequik2invn(n);
            PlaySound(audfx[18]);
        }
    }
}

void drawquickhint(const xitm &it, float y, float left, int r) {
    const char *hint = mouseoff ? "a move to inventory / x use" : "left click move to inventory / right click use";
    DrawText(hint, ipx(left), ipx(y - static_cast<float>(r) - 8), r, WHITE);
    DrawText(it.nm.c_str(), ipx(left), ipx(y - 2.0f * static_cast<float>(r) - 10), r, WHITE);
}

void showquickbanner(const xitm &it) {
    toptx = it.nm;
    if (it.coolT > fps / 2) toptx = it.nm + " > cooldown " + std::to_string(it.coolT / fps);
    toptxT = fps;
}

// A special's badge: the sprite in black, then in white 4 px inside it.
void drawbadge(float x, float y) {
    const float u = 28;
    drawsprite(etc[181], {x, y, u, u}, BLACK);
    drawsprite(etc[181], {x + 4, y + 4, u - 8, u - 8}, WHITE);
}

// A click on an equipped weapon with the character screen open: into the
// storage's first empty cell, or the storage turns and its last weapon comes
// into the slot. One chain, so an empty storage is never turned.
void clickweapslot(xweap &slot, const xweap &other) {
    if (pl.weaps.empty()) {
        if (msgT == 0) {
            admsg("no weapon storage", RED);
            msgT = fps;
        }
    } else if (other.nm.empty()) {
        disTxt1 = "you must have one";
        disTxt2 = "weapon equipped";
        invDisTxtT = fps * 2;
    } else {
        for (xweap &cell : pl.weaps) {
            if (cell.nm.empty()) {
                cell = slot;
                slot = xweap{};
                return;
            }
        }
        xweap last = pl.weaps.back();
        for (size_t k = pl.weaps.size() - 1; k > 0; k--) pl.weaps[k] = pl.weaps[k - 1];
        pl.weaps[0] = slot;
        slot = last;
    }
}

void drawweapslot(xweap &slot, const xweap &other, float x, float y, bool first, const xslotsize &s) {
    const Rectangle sq{x, y, s.a, s.a};
    const bool hovered = CheckCollisionPointRec(cursorV2, sq);
    drawslotback(sq, hovered);
    if (hovered && !slot.nm.empty()) {
        toptx = slot.nm;
        toptxT = fps;
        if (charscr) {
            const std::string cap = slot.nm + " > level " + std::to_string(slot.level);
            const float cy = first ? y - static_cast<float>(s.r) - 8 : y - static_cast<float>(s.r);
            DrawText(cap.c_str(), ipx(scrWF32 - static_cast<float>(s.r)) - MeasureText(cap.c_str(), s.r), ipx(cy), s.r,
                     WHITE);
            if (inpL) clickweapslot(slot, other);
        }
    }
    drawslotline(sq);
    if (slot.nm.empty()) return;
    drawsprite(slot.img, sq, WHITE);
    // Where the slot is smaller than the badge it would hang past the
    // screen's bottom: it keeps inside.
    const float by = std::min(y + s.a - 17.5f, scrHF32 - 28);
    if (slot.spec1 != 0) drawbadge(x + s.a - 24, by);
    if (slot.spec2 != 0) drawbadge(slot.spec1 != 0 ? x + s.a - 45 : x + s.a - 24, by);
}

}  // namespace

xspan findslotsgap() {
    const xslotsize s = findslotsize();
    const float d = s.a + s.gap;
    return {s.a / 4 + static_cast<float>(pl.quik.size()) * d, scrWF32 - 2 * d - s.a / 4};
}

void drawquickslots() {
    const xslotsize s = findslotsize();
    const float y = scrHF32 - 1.25f * s.a;
    const float left = s.a / 4;
    const float n = static_cast<float>(pl.quik.size());
    inquick = CheckCollisionPointRec(cursorV2, {left, y, n * (s.a + s.gap) + left, s.a});
    // useitm, dropitm and movequik2invn may change the slots: index only.
    for (size_t i = 0; i < pl.quik.size(); i++) {
        const Rectangle sq{left + static_cast<float>(i) * (s.a + s.gap), y, s.a, s.a};
        const bool hovered = CheckCollisionPointRec(cursorV2, sq);
        drawslotback(sq, hovered);
        if (hovered && !pl.quik[i].nm.empty()) {
            if (charscr) drawquickhint(pl.quik[i], y, left, s.r);
            else showquickbanner(pl.quik[i]);
            clickquickslot(i);
        }
        drawslotline(sq);
        if (i >= pl.quik.size() || pl.quik[i].nm.empty()) continue;
        const xitm &it = pl.quik[i];
        drawsprite(it.img, sq, WHITE);
        if (it.coolT > 0) DrawRectangleRec(sq, Fade(ranRed(), 0.3f));
        if (it.numof > 1) drawcount(it.numof, sq.x + s.a, y + s.a - static_cast<float>(s.r), s.r);
    }
}

void drawweapslots() {
    const xslotsize s = findslotsize();
    const float d = s.a + s.gap;
    const float x0 = scrWF32 - 2 * d - s.a / 4;
    const float y = scrHF32 - 1.25f * s.a;
    if (charscr) {
        const Rectangle btn{x0 - d, y, s.a, s.a};
        drawsprite(etc[198], btn, WHITE);
        if (CheckCollisionPointRec(cursorV2, btn) || CheckCollisionPointRec(gameCursor, btn)) {
            DrawText("swap weapons", ipx(x0 - d), ipx(y - static_cast<float>(s.r) - 8), s.r, WHITE);
            if (inpL && clickT == 0) {
                clickT = fps / 4;
                std::swap(pl.wp1, pl.wp2);
            }
        }
    }
    drawweapslot(pl.wp1, pl.wp2, x0, y, true, s);
    drawweapslot(pl.wp2, pl.wp1, x0 + d, y, false, s);
}

void drawartifacts() {
    const float e = byclass(32, 32, 48, 96);
    const float q = med ? 4.0f : 7.0f;
    const float l = e + q;
    const float m = e / 4;
    const int g = static_cast<int>(byclass(10, 20, 20, 40));
    const int v = static_cast<int>(byclass(20, 20, 30, 30));
    const float bottom = scrHF32 - 4 * e;
    const int64_t len = static_cast<int64_t>(pl.art.size());
    // Entries in the first column, by the same wrap rule as the layout.
    int64_t k = 0;
    for (float y = m; k < len;) {
        k++;
        if (y + l >= bottom) break;
        y += l;
    }
    float x = m;
    float y = m;
    for (int64_t j = 0; j < len; j++) {
        const xitm &a = pl.art[static_cast<size_t>(j)];
        if (a.nm == "ring of vine") vineRingArtNum = j;
        const Rectangle sq{x, y, e, e};
        DrawRectangleRec(sq, Fade(BLACK, 0.7f));
        drawsprite(a.img, sq, a.off ? DARKGRAY : WHITE);
        if (CheckCollisionPointRec(cursorV2, sq)) {
            std::string t = a.nm + " > " + a.des;
            if (a.off) t += " > depleted";
            float tx = x + e + static_cast<float>(g);
            if (j < k && j < len - k) tx += l;
            const int ty = ipx(y + e / 2 - static_cast<float>(g) / 2);
            DrawText(t.c_str(), ipx(tx) - 2, ty + 2, g, BLACK);
            DrawText(t.c_str(), ipx(tx), ty, g, GOLD);
        }
        if (a.numof > 1) {
            const std::string c = std::to_string(a.numof);
            const int cx = ipx(x + e - static_cast<float>(v) / 3);
            const int cy = ipx(y + e - static_cast<float>(v));
            DrawText(c.c_str(), cx - 3, cy + 3, v, BLACK);
            DrawText(c.c_str(), cx - 1, cy + 1, v, WHITE);
            DrawText(c.c_str(), cx, cy, v, YELLOW);
        }
        if (y + l >= bottom) {
            y = m;
            x += l;
        } else {
            y += l;
        }
    }
}
