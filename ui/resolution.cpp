// The resolution and display-mode change of the options panel. The window is
// resized and centred on the screen the game started on; the size class, the
// world zoom, the menu, camp, boss and end cameras and the scan lines follow the new
// size. Everything laid out around the start-up centre stays where it was.
#include <string>
#include <vector>

#include "items/items.h"
#include "shell/shell.h"
#include "ui/pages.h"
#include "ui/ui.h"

namespace {

void setscreensize(int64_t w, int64_t h) {
    scrW = w;
    scrH = h;
    scrW32 = static_cast<int32_t>(w);
    scrH32 = static_cast<int32_t>(h);
    scrWF32 = static_cast<float>(w);
    scrHF32 = static_cast<float>(h);
}

// The width and height a row such as "1920 x 1080" names.
bool findrowsize(const std::vector<std::string> &family, const std::string &row, int64_t &w, int64_t &h) {
    for (const std::string &r : family) {
        if (r != row) continue;
        const size_t x = r.find(" x ");
        if (x == std::string::npos) return false;
        w = std::stoll(r.substr(0, x));
        h = std::stoll(r.substr(x + 3));
        return true;
    }
    return false;
}

void placewindow() {
    SetWindowSize(scrW32, scrH32);
    SetWindowPosition(static_cast<int>(cnt.x - static_cast<float>(scrW / 2)),
                      static_cast<int>(cnt.y - static_cast<float>(scrH / 2)));
}

// The zooms and offsets of the cameras that are not redone every frame.
void makeresizedcameras() {
    const float W = scrWF32;
    const float H = scrHF32;
    camStrucs.zoom = 1;
    camStrucs.offset = {W / 2, H / 2};
    camStrucs.target.y = H;
    if (xl) {
        camStrucs.zoom = 1.5f;
        camStrucs.offset.y = H / 0.67f;
    } else if (xxl) {
        camStrucs.zoom = 2.25f;
        camStrucs.offset.y = H / 0.89f;
    } else if (med) {
        camStrucs.zoom = 0.75f;
        camStrucs.offset.y = H / 1.34f;
    } else if (lrg) {
        camStrucs.zoom = 1;
        camStrucs.offset.y = H;
    }

    camMap.zoom = 0.1f;
    if (xxl) camMap.zoom = 0.2f;
    if (xl) camMap.zoom = 0.15f;

    camInven.zoom = 1;
    camInven.target = cnt;
    camInven.offset = {W / 2, optionsRec.height / 4.05f};
    if (xl) {
        camInven.zoom = 1.5f;
        camInven.offset.y = H / 1.35f;
    } else if (xxl) {
        camInven.zoom = 2.25f;
        camInven.offset.y = H / 0.89f;
    } else if (med) {
        camInven.zoom = 0.8f;
        camInven.offset.y = optionsRec.height / 5;
    }

    camBase.zoom = findcampzoom(W, H);
    camBase.target = cnt;
    camBase.offset = {W / 2, H / 2};

    camBoss.target = cnt;
    camBoss.zoom = 3;
    camBoss.offset = {W / 2, H / 2};

    camEnd.zoom = 1;
    if (xl) camEnd.zoom = 1.5f;
    if (xxl) camEnd.zoom = 2.5f;
    if (med) camEnd.zoom = 0.75f;
    camEnd.target = cnt;
    camEnd.offset = {W / 2, H / 2};
}

// The long-range scope eases the view back to the zoom it saved; after a
// change of class that is the new class's zoom, else the view would climb
// back to the old one. A scope still running widens from the new zoom.
void makescopezoom() {
    cam2Zorig = cam2.zoom;
    if (scopeon) scopeZmax = findscopezoom(cam2Zorig);
}

}  // namespace

void changeresolution() {
    PlaySound(audfx[44]);
    makeintroexitbg();
    if (!IsWindowFullscreen()) windowType = 1;
    const std::string row =
        currentres >= 0 && currentres < static_cast<int64_t>(reslist.size()) ? reslist[static_cast<size_t>(currentres)] : "";
    int64_t w = scrW;
    int64_t h = scrH;
    bool sized = false;
    if (asp1610) {
        findrowsize(res1610, row, w, h);
        setscreensize(w, h);
        // The class in force before this change picks the shader.
        UnloadShader(shader);
        shader = LoadShader(nullptr, med ? "shaders/bloom_sml.fs" : "shaders/bloom.fs");
        // The old target goes once the new one exists: each change would
        // otherwise keep a screen-sized texture alive.
        const RenderTexture2D old = renderTarget;
        renderTarget = LoadRenderTexture(scrW32, scrH32);
        UnloadRenderTexture(old);
        sized = true;
    } else if (asp169) {
        findrowsize(res169, row, w, h);
        setscreensize(w, h);
        sized = true;
    }
    if (sized) {
        placewindow();
        // The stick cursor stays on the smaller screen.
        if (gameCursor.x > scrWF32) gameCursor.x = scrWF32;
        if (gameCursor.y > scrHF32) gameCursor.y = scrHF32;
        makesizeclass();
        makescopezoom();
        if (med) {
            scanlines = false;
            pixels = false;
        }
        makeresizedcameras();
    }
    makescan();
    prevres = currentres;
}

void changedisplaymode() {
    PlaySound(audfx[44]);
    if (windowType == 0) {
        if (IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE)) ClearWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
        if (!IsWindowFullscreen()) ToggleFullscreen();
    } else {
        if (IsWindowFullscreen()) ToggleFullscreen();
        if (IsWindowState(FLAG_BORDERLESS_WINDOWED_MODE)) ClearWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
        placewindow();
    }
    prevWindowType = windowType;
}
