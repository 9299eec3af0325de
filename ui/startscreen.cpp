// The start screen: choose one of the three save slots, or clear one, then
// the portal plays and the camp opens with the slot's store room.
#include <string>

#include "camp/camp.h"
#include "combat/remove.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/hud.h"
#include "ui/pages.h"
#include "ui/saves.h"
#include "ui/ui.h"

// A delete is armed; delsaveNum holds its slot (1 to 3), 0 when none.
bool delsave;
int64_t delsaveNum;

namespace {

constexpr Color rose{255, 0, 130, 255};
const char *const slotWords[] = {"one", "two", "three"};

// Centres text on cx with y as its top, drawn three times: rose at (-4, +4), black at (-2, +2),
// then white on top.
void drawlayered(const std::string &text, float cx, float y, int size) {
    const int w = MeasureText(text.c_str(), size);
    const int x = static_cast<int>(cx) - w / 2;
    const int iy = static_cast<int>(y);
    DrawText(text.c_str(), x - 4, iy + 4, size, rose);
    DrawText(text.c_str(), x - 2, iy + 2, size, BLACK);
    DrawText(text.c_str(), x, iy, size, WHITE);
}

// box(i) counts from 0 at the top: box i starts i * (h + gap) below top1 and is centred on cnt.x;
// word is the label's text size.
struct xslotboxes {
    float w, h, top1, gap;
    int word;
    Rectangle box(int64_t i) const { return {cnt.x - w / 2, top1 + static_cast<float>(i) * (h + gap), w, h}; }
};

// top1 puts the first box one gap below the title, adding the title's text size t to its y0, so t
// and y0 must match drawStartScreen's title.
xslotboxes makeslotboxes() {
    const float t = byclass(70, 100, 100, 200);
    const float y0 = byclass(110, 150, 150, 190);
    const float gap = xxl ? 2 * b : b;
    xslotboxes s{};
    s.w = byclass(b10, b4 + b10, b4 + b10, 2 * b10);
    s.h = byclass(b / 2 + b2, b3, b3, b5);
    s.top1 = t + y0 + gap;
    s.gap = gap;
    s.word = static_cast<int>(byclass(40, 60, 60, 100));
    return s;
}

// Left press: when armed on this slot it clears the slot, when armed on another it only disarms,
// otherwise it selects k. Right press, only on a saved slot, toggles arming; while armed it
// disarms whichever slot was armed.
void handleslotpress(int64_t k) {
    if (inpL) {
        if (delsave && delsaveNum == k) {
            clearsave(k);
            delsave = false;
            PlaySound(audfx[43]);
            delsaveNum = 0;
        } else if (delsave) {
            delsave = false;
            PlaySound(audfx[43]);
            delsaveNum = 0;
        } else {
            PlaySound(audfx[41]);
            selSave = k;
        }
    }
    if (inpR && checkslotsaved(k)) {
        if (delsave) {
            delsaveNum = 0;
        } else {
            delsaveNum = k;
            PlaySound(audfx[42]);
        }
        delsave = !delsave;
    }
}

// k is 1-based while savenum, the highlighted box, is 0-based; hovering moves the highlight, with
// a sound only when it changes.
void drawslotbox(const xslotboxes &s, int64_t k) {
    const Rectangle box = s.box(k - 1);
    if (savenum == k - 1) DrawRectangleRec(box, Fade(MAGENTA, fadeblinkF));
    DrawRectangleLinesEx(box, 4, ORANGE);
    std::string word = slotWords[k - 1];
    if (!checkslotsaved(k)) word = "empty";
    else if (delsave && delsaveNum == k) word = "delete?";
    drawlayered(word, cnt.x, box.y + box.height / 2 - static_cast<float>(s.word) / 2, s.word);
    if (!CheckCollisionPointRec(cursorV2, box)) return;
    if (savenum != k - 1) PlaySound(audfx[40]);
    savenum = k - 1;
    // Under the portal's cover the boxes take no presses: a press there could
    // clear the very save being loaded, or switch the slot, unseen.
    if (selSave == 0) handleslotpress(k);
}

// Hidden while all three slots are empty; the lines sit half a box height below the third box.
void drawfooter(const xslotboxes &s) {
    if (!checkslotsaved(1) && !checkslotsaved(2) && !checkslotsaved(3)) return;
    const float y = s.box(2).y + 1.5f * s.h;
    const float next = y + static_cast<float>(s.word) * 1.25f;
    if (delsave) {
        drawlayered(mouseoff ? "xbox a & r trigger confirm" : "left click confirm", cnt.x, y, s.word);
        drawlayered(mouseoff ? "xbox x & l trigger cancel" : "right click cancel", cnt.x, next, s.word);
    } else {
        drawlayered(mouseoff ? "xbox x / l trigger to delete" : "right click to delete", cnt.x, y, s.word);
    }
}

// Plays anm[204] through introAnim in three copies, the outer two from brec at falling opacity,
// one cell every third frame. Once past the last cell it rewinds the strip and hands over to the
// camp.
void drawportal() {
    currentSave = selSave;
    DrawRectangle(0, 0, scrW32, scrH32, BLACK);
    const xanim &strip = anm[204];
    // True while introAnim.x has not gone past the strip's last cell.
    if (introAnim.x < strip.X + strip.frames * strip.W) {
        const float side = byclass(2 * b10, 3 * b10, 4 * b10, 7 * b10);
        const Rectangle sq{cnt.x - side / 2, cnt.y - side / 2, side, side};
        const float f1 = rF32(0.5f, 0.7f);
        DrawTexturePro(imgs, introAnim, sq, {0, 0}, 0, Fade(WHITE, f1));
        const Rectangle r2 = brec(sq, 7);
        const float f2 = rF32(0.3f, 0.5f);
        DrawTexturePro(imgs, introAnim, r2, {0, 0}, 0, Fade(WHITE, f2));
        const Rectangle r3 = brec(sq, 12);
        const float f3 = rF32(0.1f, 0.3f);
        DrawTexturePro(imgs, introAnim, r3, {0, 0}, 0, Fade(WHITE, f3));
        if (frames % 3 == 0) introAnim.x += strip.W;
        return;
    }
    introAnim.x = strip.X;
    // An empty slot loads nothing, leaving the store room as it stands.
    if (checkslotsaved(selSave)) makestorefromslot(selSave);
    switchmusic(2);
    // Clearing selSave lets the boxes take presses again and stops the portal.
    selSave = 0;
    savenum = 0;
    startScreen = false;
    baseon = true;
}

}  // namespace

void drawStartScreen() {
    drawintrobg(xxl);
    const int t = static_cast<int>(byclass(70, 100, 100, 200));
    const int y0 = static_cast<int>(byclass(110, 150, 150, 190));
    const int tw = MeasureText("select save", t);
    const int x0 = static_cast<int>(cnt.x) - tw / 2;
    DrawText("select save", x0 - 5, y0 + 5, t, MAGENTA);
    DrawText("select save", x0 - 2, y0 + 2, t, BLACK);
    DrawText("select save", x0, y0, t, ranCol());

    const xslotboxes s = makeslotboxes();
    for (int64_t k = 1; k <= 3; k++) drawslotbox(s, k);
    drawfooter(s);

    if (introfd > 0) {
        stepfade(introfd, -0.02f, 0);
        DrawRectangle(0, 0, scrW32, scrH32, Fade(BLACK, introfd));
    }
    // savenum wraps over 0 to 2: down from 2 goes to 0, up from 0 goes to 2.
    if (IsKeyPressed(KEY_DOWN) || IsKeyPressed(KEY_S)) savenum = savenum >= 2 ? 0 : savenum + 1;
    if (IsKeyPressed(KEY_UP) || IsKeyPressed(KEY_W)) savenum = savenum <= 0 ? 2 : savenum - 1;
    // Drawn last so the portal's black fill covers the boxes and the title.
    if (selSave != 0) drawportal();
}
