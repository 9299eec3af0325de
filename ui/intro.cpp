// The intro: a blank second, the three logo cards (any press or Space skips
// them), then the title with "press start", whose confirmation fades to black
// and hands over to the start screen.
#include <string>

#include "items/items.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "ui/hud.h"
#include "ui/pages.h"
#include "ui/ui.h"

// drawIntro counts this down before any card and draws nothing until it reaches 0.
int32_t gamestartT = 60;
Rectangle makerLogoRec;
float makerLogoF;
Rectangle toolLogoRec;
int64_t raylibFrameNum;
bool endIntro;
float introfd;
float introfd2;

namespace {

constexpr Rectangle raylibRec{0, 0, 288, 288};
constexpr int64_t kLastLogoFrame = 56;

Rectangle centred(Vector2 c, float w, float h) { return {c.x - w / 2, c.y - h / 2, w, h}; }

void drawsprite(Rectangle src, Rectangle dest, Color col) { DrawTexturePro(imgs, src, dest, {0, 0}, 0, col); }

void drawcard1() {
    const float scale = byclass(1 / 2.5f, 1 / 1.5f, 1 / 1.5f, 1);
    // The rectangle is centred afresh each frame, so card two's slide starts from wherever card
    // one last drew it.
    makerLogoRec = centred(cnt, etc[190].width * scale, etc[190].height * scale);
    drawsprite(etc[190], makerLogoRec, Fade(WHITE, makerLogoF));
    // The logo fades in 0.005 a frame, so from 0 it takes 200 frames to reach full.
    if (makerLogoF < 1) makerLogoF += 0.005f;
    // This runs one call before card one's last, since introT1 goes 2, then 1, then 0. The tool
    // logo is placed just past the left edge, at x = -w, ready to slide in.
    if (introT1 == 2) {
        const float s2 = byclass(0.5f, 1, 1, 1.5f);
        const float w = etc[191].width * s2;
        const float h = etc[191].height * s2;
        toolLogoRec = {-w, cnt.y - h / 2, w, h};
    }
    introT1--;
}

void drawcard2() {
    drawsprite(etc[190], makerLogoRec, WHITE);
    drawsprite(etc[191], toolLogoRec, WHITE);
    // Both logos move 20 a frame: the maker logo until it is past the right edge, the tool logo
    // until its left side reaches the centred place. Only then does introT2 count down, so the
    // centred logo holds for introT2 frames.
    if (makerLogoRec.x < scrWF32) makerLogoRec.x += 20;
    if (toolLogoRec.x < cnt.x - toolLogoRec.width / 2) toolLogoRec.x += 20;
    else introT2--;
}

void drawcard3() {
    const float side = byclass(b5, b10, b10, b10 + b5);
    // The guard keeps the index inside raylibAnim, whatever its size.
    if (raylibFrameNum >= 0 && raylibFrameNum < static_cast<int64_t>(raylibAnim.size())) {
        DrawTexturePro(raylibAnim[static_cast<size_t>(raylibFrameNum)], raylibRec, centred(cnt, side, side), {0, 0}, 0,
                       WHITE);
    }
    // The animation advances one frame every third frame. Once it reaches frame 56, introT3 counts
    // down instead and the last frame holds.
    if (raylibFrameNum >= kLastLogoFrame) introT3--;
    else if (frames % 3 == 0) raylibFrameNum++;
}

void drawtitle() {
    if (inpL || IsKeyPressed(KEY_SPACE) || IsKeyPressed(KEY_ENTER)) {
        endIntro = true;
        PlaySound(audfx[44]);
    }
    drawintrobg(xxl);
    const float d = byclass(b10 + b2, 2 * b10, 2 * b10, 4 * b10);
    const Rectangle title{cnt.x - d / 2, cnt.y - d / 2 - b2, d, d};
    drawsprite(etc[192], title, Fade(WHITE, introfd));
    // The title fades in 0.01 a frame, so it takes 100 frames to reach full.
    if (introfd < 1) introfd += 0.01f;

    const int ps = static_cast<int>(byclass(30, 60, 60, 100));
    const int pw = MeasureText("press start", ps);
    const int px = static_cast<int>(cnt.x) - pw / 2;
    const int py = static_cast<int>(title.y + title.height + b);
    // The text is drawn three times: an offset yellow or orange shadow, a black edge, then the
    // face, which flickers with onoff15.
    DrawText("press start", px - 4, py + 4, ps, onoff15 ? YELLOW : ORANGE);
    DrawText("press start", px - 2, py + 2, ps, BLACK);
    DrawText("press start", px, py, ps, onoff15 ? MAGENTA : Color{255, 0, 130, 255});

    const int vs = static_cast<int>(byclass(10, 20, 20, 40));
    DrawText("v1.00", scrW32 - 2 * MeasureText("v1.00", vs), scrH32 - 2 * vs, vs, MAGENTA);

    if (!endIntro) return;
    DrawRectangle(0, 0, scrW32, scrH32, Fade(BLACK, introfd2));
    // After a confirmation the screen fades to black 0.02 a frame. At full black the start screen
    // takes over, and introfd2 goes back to 0 for any later fade.
    if (stepfade(introfd2, 0.02f, 1)) {
        intro = false;
        startScreen = true;
        introfd2 = 0;
        introfd = 1;
    }
}

}  // namespace

// The value moves one step toward target and snaps to it once within half a step, so float error
// cannot stop it short. From 0.985 with step 0.02 it reaches 1.005, which is past 0.99, so it
// becomes 1. The return value says whether the target is reached.
bool stepfade(float &f, float step, float target) {
    if (step > 0 && f < target) {
        f += step;
        if (f > target - step / 2) f = target;
    }
    if (step < 0 && f > target) {
        f += step;
        if (f < target - step / 2) f = target;
    }
    return step > 0 ? f >= target : f <= target;
}

void drawintrobg(bool doubled) {
    if (etc.size() <= 196) return;
    const Rectangle src = etc[static_cast<size_t>(192 + introbgimgnum)];
    for (size_t i = 0; i < introbg.size(); i++) {
        xbgpix &p = introbg[i];
        const float s = doubled ? 2 * p.siz : p.siz;
        DrawTexturePro(imgs, src, {p.v2.x - s / 2, p.v2.y - s / 2, s, s}, {s / 2, s / 2}, p.ro, Fade(p.col, p.fd));
        p.v2.x += p.dirX + delta;
        p.v2.y += p.dirY + delta;
        // Each square that has gone further than its own size past an edge comes back in past the
        // opposite edge.
        if (p.v2.x > scrWF32 + p.siz) p.v2.x = -p.siz;
        if (p.v2.y > scrHF32 + p.siz) p.v2.y = -p.siz;
        if (p.v2.x < -p.siz) p.v2.x = scrWF32 + p.siz;
        if (p.v2.y < -p.siz) p.v2.y = scrHF32 + p.siz;
        p.ro += 4;
    }
}

void drawIntro() {
    if (gamestartT > 0) {
        gamestartT--;
        return;
    }
    bool card = true;
    if (introT1 > 0) drawcard1();
    else if (introT2 > 0) drawcard2();
    else if (introT3 > 0) drawcard3();
    else card = false;
    if (!card) {
        drawtitle();
        return;
    }
    // IsKeyPressed is true only on the frame of the press. The Space that skips the cards
    // therefore does not also confirm the title, which first reads input on the next frame.
    if (IsKeyPressed(KEY_SPACE) || inpL) introT1 = introT2 = introT3 = 0;
}
