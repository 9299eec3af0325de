// The window as the X server holds it. Kept apart from the rest of the
// layer: Xlib's names clash with raylib's.
#pragma once

#include <SDL.h>

namespace rlsdl {

// A window's size and place on the screen, in pixels, and the pointer in
// the window's pixels.
struct xshownwindow {
    int w = 0, h = 0;
    int x = 0, y = 0;
    int pointerX = 0, pointerY = 0;
    bool pointerIn = false;  // over the window's inside
};

// True, with `out` filled, when `window` is an X11 window; false elsewhere
// (Wayland, the offscreen driver), where SDL's sizes stand.
bool findX11Window(SDL_Window *window, xshownwindow &out);

}  // namespace rlsdl
