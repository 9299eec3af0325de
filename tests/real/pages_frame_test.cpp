// Every page around the play drawn by the real backend at 1920x1080, laid
// out a third of their size on two contact sheets: pages_frames_1.png (the
// intro cards, the title, the start screen, the portal, the options panel
// with a hovered row, the load page with its notice) and pages_frames_2.png
// (the exit page, the credits, both help pages, game over, the end picture
// with its text, the developer read-out over a level).
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "readback.h"
#include "camp/camp.h"
#include "combat/harm_needs.h"
#include "content/content.h"
#include "items/items.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "raylib.h"
#include "sdl/rl_sdl.h"
#include "shell/anim.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/hud.h"
#include "ui/pages.h"
#include "ui/saves.h"
#include "ui/ui.h"

namespace {

constexpr int kW = 1920, kH = 1080, kCell = 3;

using xpicture = std::vector<unsigned char>;

// Lays a whole frame a third of its size into cell k of a 3 x 3 sheet.
void pasteThird(xpicture &sheet, const xpicture &px, int k) {
    const int w = kW / kCell, h = kH / kCell;
    const int ox = (k % 3) * w, oy = (k / 3) * h;
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            for (int c = 0; c < 4; c++) {
                int sum = 0;
                for (int dy = 0; dy < kCell; dy++)
                    for (int dx = 0; dx < kCell; dx++)
                        sum += px[(static_cast<size_t>(y * kCell + dy) * kW + (x * kCell + dx)) * 4 + c];
                sheet[(static_cast<size_t>(oy + y) * kW + (ox + x)) * 4 + c] =
                    static_cast<unsigned char>(c == 3 ? 255 : sum / (kCell * kCell));
            }
        }
    }
}

long countLit(const xpicture &px) {
    long n = 0;
    for (size_t i = 0; i < px.size(); i += 4 * 97) n += px[i] + px[i + 1] + px[i + 2] > 60;
    return n;
}

// The game laid out for a 1920x1080 screen, whatever the offscreen window is.
void makescreen() {
    scrW = kW;
    scrH = kH;
    scrW32 = kW;
    scrH32 = kH;
    scrWF32 = kW;
    scrHF32 = kH;
    cnt = {kW / 2.0f, kH / 2.0f};
    optionsRec = {cnt.x - b10, 0, 2 * b10, 2 * scrHF32};
    makesizeclass();
    makecameras();
    makeinitial();
}

struct xframes {
    RenderTexture2D target = LoadRenderTexture(kW, kH);
    // Runs n frames of the two screen passes under the pages' own logic and
    // keeps the last picture.
    xpicture run(int n, const std::function<void()> &each = {}) {
        xpicture px;
        for (int f = 0; f < n; f++) {
            frames++;
            if (each) each();
            cursorV2camInven = GetScreenToWorld2D(cursorV2, camInven);
            BeginDrawing();
            BeginTextureMode(target);
            ClearBackground(BLACK);
            drawnocam();
            drawnoRender();
            EndTextureMode();
            if (f == n - 1) px = readframebuffer(target.id, kW, kH);
            EndDrawing();
        }
        return px;
    }
};

void clearpages() {
    intro = startScreen = gameover = endgame = false;
    options = credits = exit_ = loadon = helpon = charscr = false;
    baseon = false;
    pause_ = true;
    inpL = inpR = false;
}

}  // namespace

TEST(PagesFrames, EveryPageAt1920x1080) {
    startGame();
    makescreen();
    xframes fr;
    xpicture sheet1(static_cast<size_t>(kW) * kH * 4, 0), sheet2 = sheet1;
    std::vector<long> lit;
    auto keep = [&](xpicture &sheet, int k, const xpicture &px) {
        pasteThird(sheet, px, k);
        lit.push_back(countLit(px));
    };

    // The intro: card 1 faded in, card 2 sliding, card 3 half way, the title.
    clearpages();
    intro = true;
    gamestartT = 0;
    keep(sheet1, 0, fr.run(100));
    keep(sheet1, 1, fr.run(40));
    introT2 = 0;
    raylibFrameNum = 30;
    keep(sheet1, 2, fr.run(1));
    introT3 = 0;
    keep(sheet1, 3, fr.run(110));

    // The start screen: "one", "empty", "delete?" with its footer; then the portal.
    clearpages();
    startScreen = true;
    introfd = 0;
    save1 = true;
    save2 = false;
    save3 = true;
    delsave = true;
    delsaveNum = 3;
    cursorV2 = {5, 5};
    keep(sheet1, 4, fr.run(20));
    delsave = false;
    delsaveNum = 0;
    selSave = 1;
    keep(sheet1, 5, fr.run(30));
    selSave = 0;
    introAnim = anm[204].rec;

    // The options panel with the volume row under the cursor, then the load
    // page with its notice.
    clearpages();
    options = true;
    makebgpix();
    cursorV2 = GetWorldToScreen2D({std::round(optionsRec.x) + optionsRec.width / 2 + 40, 228}, camInven);
    keep(sheet1, 6, fr.run(10));
    loadon = true;
    loadtxT = 100;
    cursorV2 = GetWorldToScreen2D({cnt.x, 272}, camInven);
    keep(sheet1, 7, fr.run(5));
    loadon = false;
    loadtxT = 0;

    // Exit with a quip, the credits, both help pages.
    exit_ = true;
    exitmsg = exitTxt[9];
    cursorV2 = {cnt.x - 80, cnt.y - 40};
    keep(sheet2, 0, fr.run(10));
    exit_ = false;
    credits = true;
    clickT = 1000;
    keep(sheet2, 1, fr.run(3));
    credits = false;
    helpon = true;
    keep(sheet2, 2, fr.run(2));
    help1 = true;
    keep(sheet2, 3, fr.run(2));

    // Game over with its picture turning and growing, the end picture with
    // its text.
    clearpages();
    gameover = true;
    pause_ = false;
    gameoverfd = 0;
    gameoverRo = 0;
    gameoverRec = {cnt.x - b2, cnt.y - b2, b4, b4};
    keep(sheet2, 4, fr.run(40));
    clearpages();
    endgame = true;
    end1 = end2 = true;
    endfd = 0;
    endfd2 = 0.7f;
    keep(sheet2, 5, fr.run(2));
    clearpages();

    // The developer read-out over a level with enemies.
    seedrand(4);
    makelevel();
    pause_ = false;
    debug = true;
    keep(sheet2, 6, fr.run(2));
    debug = false;

    stbi_write_png((std::string(FRAME_DIR) + "/pages_frames_1.png").c_str(), kW, kH, 4, sheet1.data(), kW * 4);
    stbi_write_png((std::string(FRAME_DIR) + "/pages_frames_2.png").c_str(), kW, kH, 4, sheet2.data(), kW * 4);
    for (size_t i = 0; i < lit.size(); i++) EXPECT_GT(lit[i], 100) << "picture " << i << " is drawn";
    UnloadRenderTexture(fr.target);
    stopGame();
}
