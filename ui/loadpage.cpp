// The options panel's load page: gives up the current run for a new one
// whose store room comes from a save slot.
#include <algorithm>
#include <cmath>
#include <string>

#include "camp/camp.h"
#include "shell/shell.h"
#include "ui/pages.h"
#include "ui/saves.h"
#include "ui/ui.h"

int64_t savenum;
int64_t selSave;
int32_t loadtxT;

namespace {

constexpr Color darkred{139, 0, 0, 255};
const char *const slotWords[] = {"one", "two", "three"};

void drawloadbox(int64_t k) {
    // k counts slots from 1 to 3. savenum counts from 0, which is why it is compared with k - 1.
    const size_t i = static_cast<size_t>(k - 1);
    // The boxes stand 80 apart from y = 160, so slots one, two and three start at 160, 240 and
    // 320.
    const Rectangle box{cnt.x - 128, 160 + static_cast<float>(k - 1) * 80, b8, b2};
    const std::string word = checkslotsaved(k) ? slotWords[i] : "empty";
    const int w = MeasureText(word.c_str(), tx4);
    const int x = static_cast<int>(cnt.x) - w / 2;
    const int y = static_cast<int>(box.y + 32 - 20);
    if (savenum == k - 1) {
        DrawRectangleRec(box, BLACK);
        DrawRectangleRec(box, Fade(MAGENTA, fadeblinkF));
        DrawText(word.c_str(), x - 4, y + 4, tx4, Color{255, 0, 130, 255});
        DrawText(word.c_str(), x - 2, y + 2, tx4, BLACK);
        DrawText(word.c_str(), x, y, tx4, WHITE);
    } else {
        DrawRectangleRec(box, BLUE);
        DrawText(word.c_str(), x - 1, y + 1, tx4, BLACK);
        DrawText(word.c_str(), x, y, tx4, BLACK);
    }
    DrawRectangleLinesEx(box, 4, BLACK);
    // Hovering moves the highlight, and it stays on the last slot hovered after the cursor leaves.
    if (!CheckCollisionPointRec(cursorV2camInven, box)) return;
    savenum = k - 1;
    if (!inpL) return;
    // A click on a saved slot only records it. drawload loads that slot after all three boxes are
    // drawn this frame. A click on an empty slot shows the notice for 2 * fps frames.
    if (checkslotsaved(k)) selSave = k;
    else loadtxT = 2 * fps;
}

// A new run whose store room is exactly the slot's, saved to that slot from
// now on, shown in a fresh camp.
void loadslot() {
    currentSave = selSave;
    reset();
    // Emptied, then the slot's stacks packed from the first place.
    makestorefromslot(selSave);
    options = false;
    baseon = true;
    // Both are cleared so that the page reopens on slot one and the next frame does not load the
    // slot again.
    savenum = 0;
    selSave = 0;
    loadedT = 2 * fps;
    loadon = false;
}

}  // namespace

// Only 1, 2 and 3 map to save flags; any other k counts as empty.
bool checkslotsaved(int64_t k) {
    if (k == 1) return save1;
    if (k == 2) return save2;
    if (k == 3) return save3;
    return false;
}

void makestorefromslot(int64_t k) {
    loadslotstore(k);
    storeunlocked = true;
    // The loop walks both lists only as far as the shorter one and unlocks every entry named
    // "store room".
    for (size_t i = 0; i < base.nm.size() && i < base.unlock.size(); i++) {
        if (base.nm[i] == "store room") base.unlock[i] = true;
    }
}

void drawload() {
    DrawRectangleRec(optionsRec, Fade(YELLOW, 0.9f));
    const int tw = MeasureText("load save", tx7);
    const int tx0 = static_cast<int>(cnt.x) - tw / 2;
    DrawText("load save", tx0 - 5, 70 + 5, tx7, darkred);
    DrawText("load save", tx0 - 2, 70 + 2, tx7, WHITE);
    DrawText("load save", tx0, 70, tx7, BLACK);
    for (int64_t k = 1; k <= 3; k++) drawloadbox(k);
    if (loadtxT > 0) {
        loadtxT--;
        const char *note = "slot is empty";
        const int w = MeasureText(note, tx4);
        const int x = static_cast<int>(cnt.x) - w / 2;
        const int y = 320 + 12 + 64;
        DrawText(note, x - 1, y + 1, tx4, BLACK);
        DrawText(note, x, y, tx4, BLACK);
    }
    if (selSave != 0) loadslot();

    const float X = std::round(optionsRec.x);
    const Rectangle close{X + optionsRec.width - 48, 24, 32, 32};
    const bool over = CheckCollisionPointRec(cursorV2camInven, close);
    DrawRectangleRec(close, over ? darkred : BLACK);
    const Color cross = over ? BLACK : ORANGE;
    DrawLineEx({close.x + 8, close.y + 8}, {close.x + 24, close.y + 24}, 4, cross);
    DrawLineEx({close.x + 24, close.y + 8}, {close.x + 8, close.y + 24}, 4, cross);
    // The gamepad's right face button closes the page wherever the cursor is, not only over the
    // box.
    if ((over && inpL) || IsGamepadButtonPressed(0, GAMEPAD_BUTTON_RIGHT_FACE_RIGHT)) {
        PlaySound(audfx[41]);
        loadon = false;
    }
}
