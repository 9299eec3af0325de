// Fullscreen at a size other than the monitor's, on the real backend: the
// game's screen fills the monitor, scaled with its shape kept and centred
// between black bars, and the pointer lands on the picture where the player
// sees it. First through raylib's calls at sizes of every shape, then
// through the game's own options panel, stepping through every offered size,
// to a window and back, kept as PNGs (fullscreen_<w>x<h>.png and others).
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "readback.h"
#include "resize.h"
#include "rl_test.h"
#include "shown.h"
#include "tests/saves/scratch.h"
#include "tests/support/pagetour.h"

namespace {

constexpr int kMonW = 1920, kMonH = 1080;

// Where a w x h screen shows on the monitor in fullscreen.
xshown findshown(int w, int h) { return findshownin(w, h, 0, 0, kMonW, kMonH); }

// What the window shows now, as presented.
xshot shootscreen() {
    xshot s;
    s.w = GetRenderWidth();
    s.h = GetRenderHeight();
    s.px = readframebuffer(0, s.w, s.h);
    for (size_t i = 3; i < s.px.size(); i += 4) s.px[i] = 255;
    return s;
}

// A black frame with the corner squares, shown where `p` says.
void checkcorners(const xshown &p) {
    BeginDrawing();
    ClearBackground(BLACK);
    drawcorners();
    EndDrawing();
    checkshown(shootscreen(), p);
}

void pushpointer(int x, int y, Uint32 type = SDL_MOUSEMOTION) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

}  // namespace

// Every shape on a 16:9 monitor: the same, narrower (side bars), wider (bars
// above and below) and larger than the monitor.
TEST(Fullscreen, EveryShapeIsScaledCentredBetweenBlackBarsAndPointedAtThroughTheScale) {
    rltest::setMonitorSize(kMonW, kMonH);
    SetConfigFlags(0);
    InitWindow(0, 0, "fullscreen");
    ASSERT_EQ(GetRenderWidth(), kMonW);
    ToggleFullscreen();
    ASSERT_TRUE(IsWindowFullscreen());
    const xscreensize sizes[] = {{1280, 720}, {1024, 768}, {1280, 1024}, {2560, 1080}, {1920, 1200}, {1366, 768},
                                 {1920, 1080}};
    for (const xscreensize z : sizes) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        SetWindowSize(z.w, z.h);
        // The pointer was left on the monitor's middle; the new screen's
        // middle is under it now, without the mouse moving.
        BeginDrawing();
        EndDrawing();
        if (z.w != sizes[0].w || z.h != sizes[0].h) expectnear(GetMousePosition(), {z.w / 2.0f, z.h / 2.0f}, 1);
        EXPECT_EQ(GetScreenWidth(), z.w);
        EXPECT_EQ(GetScreenHeight(), z.h);
        EXPECT_EQ(GetRenderWidth(), kMonW);
        EXPECT_EQ(GetRenderHeight(), kMonH);
        const xshown p = findshown(z.w, z.h);
        // A clear of another colour reaches the picture only.
        BeginDrawing();
        ClearBackground(RED);
        drawcorners();
        EndDrawing();
        const xshot shot = shootscreen();
        checkshown(shot, p);
        EXPECT_TRUE(shot.is(p.x + p.w / 2, p.y + p.h / 2, RED));
        if (z.w == 1024) keeppng("fullscreen_bars_1024x768.png", shot.px, shot.w, shot.h);

        // The pointer, in window pixels, lands on the screen under it; over
        // a bar it stays on the picture's edge.
        pushpointer(p.x + p.w - 1, p.y + p.h - 1);
        BeginDrawing();
        EndDrawing();
        expectnear(GetMousePosition(), {z.w - 1.0f, z.h - 1.0f}, 1);
        pushpointer(0, 0);
        BeginDrawing();
        EndDrawing();
        expectnear(GetMousePosition(), {0, 0}, 0);
        // And back: the game puts the pointer on its screen.
        const Vector2 quarter{static_cast<float>(z.w / 4), static_cast<float>(z.h / 4)};
        SetMousePosition(z.w / 4, z.h / 4);
        expectnear(GetMousePosition(), quarter, 0);
        BeginDrawing();
        EndDrawing();
        expectnear(GetMousePosition(), quarter, 1);
        pushpointer(kMonW / 2, kMonH / 2);
        BeginDrawing();
        EndDrawing();
        expectnear(GetMousePosition(), {z.w / 2.0f, z.h / 2.0f}, 1);
    }

    // A window of the chosen size, and fullscreen again, scaled as before.
    SetWindowSize(1024, 768);
    ToggleFullscreen();
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_EQ(GetRenderWidth(), 1024);
    EXPECT_EQ(GetRenderHeight(), 768);
    pushpointer(100, 50);
    BeginDrawing();
    EndDrawing();
    expectnear(GetMousePosition(), {100, 50}, 0);
    ToggleFullscreen();
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 1024);
    checkcorners(findshown(1024, 768));

    // A window manager that grants the window less than asked (room for a
    // panel, say) has the window's size; fullscreen shows the size asked.
    ToggleFullscreen();
    SDL_Event granted{};
    granted.type = SDL_WINDOWEVENT;
    granted.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    granted.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    granted.window.data1 = 1024;
    granted.window.data2 = 741;
    SDL_PushEvent(&granted);
    BeginDrawing();
    EndDrawing();
    EXPECT_EQ(GetScreenHeight(), 741);
    ToggleFullscreen();
    EXPECT_EQ(GetScreenWidth(), 1024);
    EXPECT_EQ(GetScreenHeight(), 768);
    checkcorners(findshown(1024, 768));
    CloseWindow();
}

// A monitor with a mode of the chosen size runs at it, the screen a pixel to
// a pixel; a size it has no mode for goes back to the scaled picture, and
// the mode comes back with its size.
TEST(Fullscreen, AMonitorModeOfTheChosenSizeShowsItAPixelToAPixel) {
    rltest::setMonitorSize(kMonW, kMonH);
    rltest::addMonitorMode(1280, 720);
    SetConfigFlags(0);
    InitWindow(0, 0, "fullscreen");
    ToggleFullscreen();
    for (const xscreensize z : {xscreensize{1280, 720}, {1600, 900}, {1280, 720}, {kMonW, kMonH}}) {
        SCOPED_TRACE(std::to_string(z.w) + "x" + std::to_string(z.h));
        SetWindowSize(z.w, z.h);
        const bool mode = z.w == 1280;
        EXPECT_EQ(GetScreenWidth(), z.w);
        EXPECT_EQ(GetRenderWidth(), mode ? z.w : kMonW);
        EXPECT_EQ(GetRenderHeight(), mode ? z.h : kMonH);
        checkcorners(mode ? xshown{1, 0, 0, z.w, z.h} : findshown(z.w, z.h));
        pushpointer(GetRenderWidth() - 1, GetRenderHeight() - 1);
        BeginDrawing();
        EndDrawing();
        expectnear(GetMousePosition(), {z.w - 1.0f, z.h - 1.0f}, 1);
    }
    CloseWindow();
}

namespace {

// The game's screen point `at`, clicked by the mouse where the window shows
// it: in fullscreen through the scale, in a window as it is.
void clickscreen(Vector2 at) {
    int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    if (IsWindowFullscreen()) {
        const xshown p = findshown(GetScreenWidth(), GetScreenHeight());
        x = static_cast<int>(std::lround(p.x + at.x * p.scale));
        y = static_cast<int>(std::lround(p.y + at.y * p.scale));
    }
    pushpointer(x, y);
    pushpointer(x, y, SDL_MOUSEBUTTONDOWN);
    pagetour::run(2);
    expectnear(GetMousePosition(), at, 1);
    pushpointer(x, y, SDL_MOUSEBUTTONUP);
    pagetour::run(2);
}

// The ">>" of a panel row, on the screen.
Vector2 findrowarrow(float rowY) {
    const float x = std::round(optionsRec.x) + optionsRec.width - 64 + 18;
    return GetWorldToScreen2D({x, rowY + 18}, camInven);
}

// One frame of the game, with the corners marked, as it shows.
xshot shootgame(const std::string &png) {
    setframetimes(nullptr, drawcorners);
    runFrame();
    setframetimes(nullptr, nullptr);
    xshot shot = shootscreen();
    if (!png.empty()) keeppng(png, shot.px, shot.w, shot.h);
    return shot;
}

std::string sizename(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// The game fills the monitor at w x h and its panel takes a click where it shows.
void checkfullscreen(int w, int h, const std::string &png) {
    SCOPED_TRACE(sizename(w, h));
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(windowType, 0);
    EXPECT_EQ(scrW, w);
    EXPECT_EQ(scrH, h);
    EXPECT_EQ(GetScreenWidth(), w);
    EXPECT_EQ(GetScreenHeight(), h);
    EXPECT_EQ(GetRenderWidth(), kMonW);
    EXPECT_EQ(GetRenderHeight(), kMonH);
    int x = -1, y = -1;
    SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    checkshown(shootgame(png), findshown(w, h));
}

}  // namespace

// Through the panel: to a window and to fullscreen, then every offered size
// and back to the monitor's, to a window at the smallest and back; each
// change is a click on the row's ">>" where the player sees it.
TEST(Fullscreen, TheOptionsPanelStepsEveryOfferedSizeOverTheWholeMonitor) {
    xscratch scratch;
    std::filesystem::create_directories("save");
    rltest::setMonitorSize(kMonW, kMonH);
    seedrand(20261215);
    startGame();
    for (int i = 0; i < 600 && rlsdl::picturesLoading() > 0; i++) {
        BeginDrawing();
        EndDrawing();
    }
    ASSERT_EQ(reslist.size(), 5u);
    ASSERT_EQ(currentres, 4);
    pagetour::showoptions();
    pagetour::run(2);

    // The start-up's borderless window becomes a window, then fullscreen.
    clickscreen(findrowarrow(360));
    EXPECT_EQ(windowType, 1);
    EXPECT_FALSE(IsWindowFullscreen());
    clickscreen(findrowarrow(360));
    checkfullscreen(kMonW, kMonH, "");

    clickscreen(findrowarrow(310));
    EXPECT_EQ(currentres, 0);
    checkfullscreen(1280, 720, "fullscreen_1280x720.png");

    // A window of the chosen size, the game a pixel to a pixel.
    clickscreen(findrowarrow(360));
    EXPECT_EQ(windowType, 1);
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 1280);
    EXPECT_EQ(GetRenderWidth(), 1280);
    EXPECT_EQ(GetRenderHeight(), 720);
    int x = -1, y = -1;
    SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &x, &y);
    EXPECT_EQ(x, (kMonW - 1280) / 2) << "centred on the monitor";
    EXPECT_EQ(y, (kMonH - 720) / 2);
    checkshown(shootgame("window_1280x720.png"), {1, 0, 0, 1280, 720});
    clickscreen(findrowarrow(360));
    checkfullscreen(1280, 720, "");

    for (const auto &[w, h] : {xscreensize{1366, 768}, {1600, 900}, {1760, 990}, {kMonW, kMonH}}) {
        clickscreen(findrowarrow(310));
        checkfullscreen(w, h, "fullscreen_" + sizename(w, h) + ".png");
    }
    EXPECT_EQ(currentres, 4);

    // The play HUD at the smallest size: the slots sit on the screen's
    // bottom corners, scaled.
    clickscreen(findrowarrow(310));
    checkfullscreen(1280, 720, "");
    pagetour::showhud();
    pagetour::run(2);
    const xshot hud = shootgame("fullscreen_hud_1280x720.png");
    const float a = 32 * 1.5f;  // a slot of the `med` class, scaled
    long left = 0, right = 0;
    const int row = static_cast<int>(kMonH - 1.25f * a + a / 2);
    for (int x = 0; x < static_cast<int>(3 * a); x++) left += !hud.dark(x, row);
    for (int x = kMonW - static_cast<int>(3 * a); x < kMonW; x++) right += !hud.dark(x, row);
    EXPECT_GT(left, 10) << "quick slots";
    EXPECT_GT(right, 10) << "weapon slots";

    // A screen of another shape, as a 4:3 monitor's size would be: the HUD
    // between bars at the sides.
    resizegame(1024, 768);
    pagetour::showhud();
    pagetour::run(2);
    checkshown(shootgame("fullscreen_hud_1024x768.png"), findshown(1024, 768));
    stopGame();
}
