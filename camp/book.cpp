// The book of unlock things: a cell for every kind crates may drop, unlocked
// kinds first; a locked kind is bought for its xp price or, up to 100 xp,
// for one cook book. The crate loot pool learns of it when the book closes.
#include <string>

#include "camp/camp.h"
#include "camp/shops.h"
#include "content/content.h"
#include "items/items.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

struct xbooklayout {
    float p, s, L, R, T, a;
    int32_t S;
};

xbooklayout makebooklayout() {
    xbooklayout l{};
    l.p = (scrHF32 - b2) / 9;
    // On a 5:4 or 4:3 screen fourteen columns of that pitch run past both
    // sides: there the pitch shrinks until they fit a block inside.
    const float widest = (scrWF32 - b2) / 14;
    if (l.p > widest) l.p = widest;
    l.s = l.p - 12;
    l.L = scrWF32 / 2 - 7 * l.p;
    l.R = l.L + 14 * l.p;
    l.T = (xl || xxl) ? 128.0f : lrg ? 96.0f : 64.0f;
    l.a = med ? b2 : xxl ? b3 : b / 2 + b2;
    l.S = xxl ? tx7 : lrg ? tx4 : med ? tx2 : tx5;
    return l;
}

// What one frame of the book gathers as it goes.
struct xbookframe {
    bool foundCookbook = false;
    bool foundLowerPrice = false;
    std::string hoverNm;
    std::string hoverStatus;
    bool hoverLocked = false;
    int64_t hoverCost = 0;
    int64_t cell = 0;
};

Rectangle cellat(const xbooklayout &l, int64_t k) {
    const float col = static_cast<float>(k % 14);
    const float row = static_cast<float>(k / 14);
    return {l.L + col * l.p, l.T + row * l.p, l.s, l.s};
}

Rectangle inset(Rectangle c) { return {c.x + 2, c.y + 2, c.width - 4, c.height - 4}; }

bool holdsnamed(const std::vector<xitm> &slots, const char *nm) {
    for (const xitm &s : slots)
        if (s.nm == nm) return true;
    return false;
}

// One unit of the first cook book, the backpack before the store room.
void spendcookbook() {
    std::vector<xitm> *places[2] = {&pl.invn, &storeItm};
    for (std::vector<xitm> *slots : places) {
        for (size_t k = 0; k < slots->size(); k++) {
            xitm &s = (*slots)[k];
            if (s.nm != "cook book") continue;
            if (s.numof > 1) {
                s.numof--;
            } else {
                s = xitm{};
            }
            return;
        }
    }
}

void closebook() {
    PlaySound(audfx[41]);
    upunlocks();
    bookon = false;
}

void drawclose(const xbooklayout &l) {
    const float side = l.a - 32;
    const float x = l.R - l.a + 16;
    const Rectangle box{x, 18, side, side};
    const bool over = CheckCollisionPointRec(cursorV2, box);
    DrawRectangleRec(box, over ? Color{139, 0, 0, 255} : MAGENTA);
    const float k = side - 16;
    DrawLineEx({x + 8, 26}, {x + 8 + k, 26 + k}, 4, BLACK);
    DrawLineEx({x + 8 + k, 26}, {x + 8, 26 + k}, 4, BLACK);
    if (over && inpL) closebook();
}

void drawunlocked(const xbooklayout &l, xbookframe &f, size_t row) {
    const Rectangle c = cellat(l, f.cell++);
    const Rectangle in = inset(c);
    drawshopsprite(itmlist[row].img, {in.x - 7, in.y + 7, in.width, in.height}, shcol());
    drawshopsprite(itmlist[row].img, in, WHITE);
    // The potion rows are stepped in the catalogue itself, so every copy made
    // from them later starts on the frame shown here.
    const int64_t strip = findpotionstrip(itmlist[row].nm);
    if (strip >= 0 && static_cast<size_t>(strip) < anm.size() && frames % 6 == 0)
        stepForward(itmlist[row].img.x, anm[static_cast<size_t>(strip)]);
    if (CheckCollisionPointRec(cursorV2, in)) {
        f.hoverNm = itmlist[row].nm;
        f.hoverStatus = "unlocked";
        f.hoverLocked = false;
    }
}

void unlock(xbookframe &f, size_t row) {
    xitm &it = itmlist[row];
    const bool byBook = f.foundCookbook && it.cost <= 100;
    if (clickT != 0 || !(pl.xp >= it.cost || byBook)) {
        PlaySound(audfx[43]);
        return;
    }
    PlaySound(audfx[44]);
    clickT = fps / 4;
    it.unlok = true;
    // A cook book pays whenever it may, even when the xp would do.
    if (byBook) {
        spendcookbook();
        f.foundCookbook = false;
    } else {
        pl.xp -= it.cost;
    }
}

void drawlocked(const xbooklayout &l, xbookframe &f, size_t row) {
    const Rectangle c = cellat(l, f.cell++);
    const xitm &it = itmlist[row];
    const bool affordable = pl.xp >= it.cost;
    const bool reachable = affordable || (f.foundCookbook && it.cost <= 100);
    Rectangle hover = c;
    if (reachable) {
        const Color ring = ranCol();
        DrawRectangleLinesEx(c, med ? 4 : 8, ring);
        drawshopsprite(it.img, c, WHITE);
        DrawRectangleRec(c, Fade(BLACK, 0.3f));
        if (affordable) f.foundLowerPrice = true;
    } else {
        hover = inset(c);
        drawshopsprite(it.img, hover, WHITE);
        DrawRectangleRec(hover, Fade(BLACK, 0.8f));
    }
    if (!CheckCollisionPointRec(cursorV2, hover)) return;
    f.hoverNm = it.nm;
    f.hoverStatus = std::to_string(it.cost) + "xp to unlock";
    f.hoverLocked = true;
    f.hoverCost = it.cost;
    if (inpL) unlock(f, row);
}

// Where the xp line starts at text size S.
int findxpx(const xbooklayout &l, const std::string &xp, int S) {
    return shopint(l.R - 12) - MeasureText(xp.c_str(), S) - shopint(l.a + b / 4);
}

// The hovered kind's caption ends where it started plus its two texts.
int findcaptionend(const xbooklayout &l, const xbookframe &f, int S) {
    return shopint(l.L) + MeasureText(f.hoverNm.c_str(), S) + S + MeasureText(f.hoverStatus.c_str(), S);
}

void drawcaptions(const xbooklayout &l, const xbookframe &f) {
    std::string xp = std::to_string(pl.xp) + "xp to spend";
    if (f.foundCookbook) xp += " + cook book";
    // A long name beside a long xp line would run into it: both drop to the
    // next whole size, which keeps the font's pixels crisp, until the
    // caption ends before the xp line's magenta shadow.
    int S = l.S;
    while (!f.hoverNm.empty() && S > tx && findcaptionend(l, f, S) + S / 2 > findxpx(l, xp, S) - 3) S -= tx;
    if (!f.hoverNm.empty()) {
        const int x = shopint(l.L);
        DrawText(f.hoverNm.c_str(), x, 20, S, WHITE);
        const Color col = f.hoverLocked && f.hoverCost > pl.xp ? RED : GREEN;
        DrawText(f.hoverStatus.c_str(), x + MeasureText(f.hoverNm.c_str(), S) + S, 20, S, col);
    }
    const int x = findxpx(l, xp, S);
    DrawText(xp.c_str(), x - 3, 23, S, MAGENTA);
    DrawText(xp.c_str(), x - 2, 22, S, BLACK);
    DrawText(xp.c_str(), x - 1, 21, S, WHITE);
    DrawText(xp.c_str(), x, 20, S, WHITE);

    const char *bottom =
        f.foundLowerPrice ? "unlocked items will drop from crates" : "not enough xp to unlock > kill some enemies...";
    const int y = scrH32 - l.S - l.S / 2;
    DrawText(bottom, scrW32 / 2 - MeasureText(bottom, l.S) / 2, y, l.S,
             f.foundLowerPrice ? GREEN : Color{139, 0, 0, 255});
}

}  // namespace

Rectangle findbookcell(int64_t k) { return cellat(makebooklayout(), k); }

void drawBook() {
    const xbooklayout l = makebooklayout();
    drawshopbg();
    drawclose(l);
    // Closing still lets the rest of this frame draw the book.
    if (IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) closebook();
    for (int64_t k = 0; k < crateItmLen; k++) {
        const Rectangle c = cellat(l, k);
        DrawRectangleRec(c, BLACK);
        DrawRectangleRec(c, Fade(DARKPURPLE, 0.1f));
        DrawRectangleLinesEx(c, 2, MAGENTA);
    }
    xbookframe f;
    f.foundCookbook = holdsnamed(pl.invn, "cook book") || holdsnamed(storeItm, "cook book");
    for (size_t row = 0; row < itmlist.size(); row++)
        if (!itmlist[row].nocrate && itmlist[row].unlok) drawunlocked(l, f, row);
    for (size_t row = 0; row < itmlist.size(); row++)
        if (!itmlist[row].nocrate && !itmlist[row].unlok) drawlocked(l, f, row);
    drawcaptions(l, f);
}
