// The window and everything sized by it at w x h, as start-up makes them, for
// the programs that draw the game at sizes other than the display's.
#pragma once

#include "raylib.h"
#include "shell/shell.h"
#include "ui/ui.h"

inline void resizegame(int w, int h) {
    SetWindowSize(w, h);
    scrW = w;
    scrH = h;
    scrW32 = w;
    scrH32 = h;
    scrWF32 = static_cast<float>(w);
    scrHF32 = static_cast<float>(h);
    cnt = {scrWF32 * 0.5f, scrHF32 * 0.5f};
    makesizeclass();
    makecameras();
    cam2Zorig = cam2.zoom;
    UnloadRenderTexture(renderTarget);
    renderTarget = LoadRenderTexture(w, h);
    UnloadShader(shader);
    makeshaders();
    shaderon = true;
}
