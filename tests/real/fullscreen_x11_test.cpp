// The start-up window and fullscreen on a real X server: an Xvfb of the
// test's own, once with no window manager, where nobody carries a fullscreen
// request out and the window keeps its size, and once under openbox, which
// frames a new window and makes a fullscreen one cover the screen. The game
// goes through its options panel as a player would, every click a real
// pointer's on the server: "window", "1280 x 720", "fullscreen". Whatever
// the window's real size then, the picture must lie whole in it with its
// shape kept, as the server shows it, and the pointer must land on what it
// shows: the game's cursor on the picture's corners, and the display row's
// ">>" taking the game back to a window. What the server shows is kept as
// start_x11_<case>.png, fullscreen_x11_<case>.png and window_x11_<case>.png.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "readback.h"
#include "shown.h"
#include "tests/saves/scratch.h"
#include "tests/support/pagetour.h"
#include "xserver.h"

namespace {

constexpr int kMonW = 1920, kMonH = 1080;

SDL_Window *gamewindow() { return SDL_GL_GetCurrentWindow(); }

// Runs the game until its window has stood still on the server for a
// while: a window manager carries requests out some time after them.
xrootrect settle(xxserver &x) {
    xrootrect last = findwindowrect(x, gamewindow());
    int still = 0;
    for (int i = 0; i < 400 && still < 20; i++) {
        runFrame();
        const xrootrect now = findwindowrect(x, gamewindow());
        still = now == last ? still + 1 : 0;
        last = now;
    }
    return last;
}

// Where the game's screen shows on the server: in the window as it really
// is, the largest rectangle of the screen's shape, centred.
xshown findshownon(const xrootrect &r) { return findshownin(scrW32, scrH32, r.x, r.y, r.w, r.h); }

void pointto(xxserver &x, int rx, int ry) {
    movepointer(x, rx, ry);
    pagetour::run(3);
}

// The game's cursor is where the pointer stands over the picture, as the
// window now has it, also after the window moved or changed size under the
// pointer; a pointer off the picture holds the cursor on its edge.
void checkcursor(xxserver &x) {
    const xshown p = findshownon(findwindowrect(x, gamewindow()));
    const SDL_Point at = findpointer(x);
    const float sx = static_cast<float>(at.x - p.x) / p.scale, sy = static_cast<float>(at.y - p.y) / p.scale;
    expectnear(GetMousePosition(),
               {std::clamp(sx, 0.0f, static_cast<float>(scrW32 - 1)), std::clamp(sy, 0.0f, static_cast<float>(scrH32 - 1))},
               1.5f);
}

// The pointer on the server where the game's screen point `at` shows; the
// game's cursor must come to `at`.
void pointat(xxserver &x, Vector2 at) {
    const xshown p = findshownon(findwindowrect(x, gamewindow()));
    pointto(x, static_cast<int>(std::lround(static_cast<float>(p.x) + at.x * p.scale)),
            static_cast<int>(std::lround(static_cast<float>(p.y) + at.y * p.scale)));
    expectnear(GetMousePosition(), at, 1.5f);
}

void clickat(xxserver &x, Vector2 at) {
    pointat(x, at);
    pressbutton(x, true);
    pagetour::run(2);
    pressbutton(x, false);
    pagetour::run(2);
}

// The ">>" of a panel row, on the game's screen.
Vector2 findrowarrow(float rowY) {
    const float x = std::round(optionsRec.x) + optionsRec.width - 64 + 18;
    return GetWorldToScreen2D({x, rowY + 18}, camInven);
}

constexpr float kResolutionRow = 310, kDisplayRow = 360;

// The whole screen as the server shows it, kept as `png`.
xshot shootroot(xxserver &x, const std::string &png) {
    xshot s;
    s.px = readroot(x, s.w, s.h);
    if (!s.px.empty()) keeppng(png, s.px, s.w, s.h);
    return s;
}

// The picture whole in the window where the server has it, black around.
void checkwindowshows(xxserver &x, const xrootrect &r, const std::string &png) {
    SCOPED_TRACE(png);
    checkshown(shootroot(x, png), findshownon(r), {1, r.x, r.y, r.w, r.h});
}

// An X server of the case's own, with openbox on it or none, and the game
// started there as the player starts it, its screen's corners marked; all of
// it ends with the case.
struct xgameonx {
    xxserver x;
    bool up = false;
    std::unique_ptr<xscratch> scratch;
    bool started = false;

    explicit xgameonx(bool wm) {
        up = startxserver(x, kMonW, kMonH, wm);
        if (!up) return;
        setenv("DISPLAY", (":" + std::to_string(x.display)).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        scratch = std::make_unique<xscratch>();
        std::filesystem::create_directories("save");
        seedrand(20261215);
        startGame();
        started = true;
        for (int i = 0; i < 600 && rlsdl::picturesLoading() > 0; i++) runFrame();
        setframetimes(nullptr, drawcorners);
    }
    ~xgameonx() {
        if (started) {
            setframetimes(nullptr, nullptr);
            stopGame();
        }
        scratch.reset();
        stopxserver(x);
    }
    xgameonx(const xgameonx &) = delete;
    xgameonx &operator=(const xgameonx &) = delete;
};

// The start-up window, the monitor's size and then borderless, lies on the
// screen exactly, the picture's corners on the screen's: also where a window
// manager framed it first, which must not leave it shifted by the frame it
// no longer has. What the server shows is kept as start_x11_<case>.png.
void playstart(bool wm, const std::string &name) {
    xgameonx g(wm);
    // Loud, not skipped: without these the item goes untested in CI.
    ASSERT_TRUE(g.up) << g.x.why;
    ASSERT_EQ(scrW, kMonW);
    ASSERT_EQ(scrH, kMonH);
    EXPECT_EQ(settle(g.x), (xrootrect{0, 0, kMonW, kMonH}));
    SCOPED_TRACE(name);
    checkshown(shootroot(g.x, "start_x11_" + name + ".png"), {1, 0, 0, kMonW, kMonH});
}

void playfullscreen(bool wm, const std::string &name) {
    xgameonx g(wm);
    xxserver &x = g.x;
    ASSERT_TRUE(g.up) << x.why;
    ASSERT_EQ(scrW, kMonW);
    ASSERT_EQ(scrH, kMonH);
    pagetour::showoptions();
    settle(x);

    clickat(x, findrowarrow(kDisplayRow));
    settle(x);
    EXPECT_EQ(windowType, 1) << "window";
    checkcursor(x);
    // The smaller window is centred: it moves under the pointer.
    clickat(x, findrowarrow(kResolutionRow));
    settle(x);
    EXPECT_EQ(scrW, 1280);
    EXPECT_EQ(scrH, 720);
    checkcursor(x);
    clickat(x, findrowarrow(kDisplayRow));
    const xrootrect full = settle(x);
    EXPECT_EQ(windowType, 0) << "fullscreen";
    EXPECT_TRUE(IsWindowFullscreen());
    EXPECT_EQ(GetScreenWidth(), 1280);
    EXPECT_EQ(GetScreenHeight(), 720);
    if (wm)
        EXPECT_EQ(full, (xrootrect{0, 0, kMonW, kMonH})) << "openbox makes the window cover the screen";
    else
        EXPECT_EQ(full, (xrootrect{(kMonW - 1280) / 2, (kMonH - 720) / 2, 1280, 720}))
            << "with no window manager the window stays as it was";
    checkwindowshows(x, full, "fullscreen_x11_" + name + ".png");
    checkcursor(x);

    // The game's cursor follows the pointer onto the picture's corners.
    const xshown p = findshownon(full);
    pointto(x, p.x, p.y);
    expectnear(GetMousePosition(), {0, 0}, 1.5f);
    pointto(x, p.x + p.w - 1, p.y + p.h - 1);
    expectnear(GetMousePosition(), {1279, 719}, 1.5f);

    // The display row's ">>", clicked where it shows, gives a window again.
    clickat(x, findrowarrow(kDisplayRow));
    const xrootrect window = settle(x);
    EXPECT_EQ(windowType, 1) << "window";
    EXPECT_FALSE(IsWindowFullscreen());
    EXPECT_EQ(window.w, 1280);
    EXPECT_EQ(window.h, 720);
    checkwindowshows(x, window, "window_x11_" + name + ".png");
    checkcursor(x);
}

}  // namespace

TEST(FullscreenX11, TheStartWindowCoversTheScreenWithNoWindowManager) { playstart(false, "bare"); }

TEST(FullscreenX11, TheStartWindowCoversTheScreenUnderOpenbox) { playstart(true, "openbox"); }

TEST(FullscreenX11, WithNoWindowManagerAFullscreenNobodyCarriesOutShowsTheWholePicture) {
    playfullscreen(false, "bare");
}

TEST(FullscreenX11, UnderOpenboxFullscreenCoversTheScreen) { playfullscreen(true, "openbox"); }
