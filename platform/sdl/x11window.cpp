// SDL keeps its own idea of a window's size, set by what was last asked as
// much as by what the server reports. On X a fullscreen request goes to the
// window manager, and with none running nobody carries it out: SDL takes
// the window to cover the monitor while it stays where it was. The server
// is asked instead: two round trips, once a frame.
#include "x11window.h"

#include <SDL_syswm.h>

#if defined(POCKLEBY_X11) && defined(SDL_VIDEO_DRIVER_X11)

bool rlsdl::findX11Window(SDL_Window *window, xshownwindow &out) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    Display *d = info.info.x11.display;
    Window root = 0, child = 0;
    int x = 0, y = 0, rootX = 0, rootY = 0, winX = 0, winY = 0;
    unsigned int w = 0, h = 0, border = 0, depth = 0, buttons = 0;
    if (!XGetGeometry(d, info.info.x11.window, &root, &x, &y, &w, &h, &border, &depth) || w == 0 || h == 0)
        return false;
    // The pointer in the window's pixels and on the root give the window's
    // place on the screen, whoever its parent is.
    const bool sameScreen = XQueryPointer(d, info.info.x11.window, &root, &child, &rootX, &rootY, &winX, &winY, &buttons);
    out.w = static_cast<int>(w);
    out.h = static_cast<int>(h);
    out.x = sameScreen ? rootX - winX : 0;
    out.y = sameScreen ? rootY - winY : 0;
    out.pointerX = winX;
    out.pointerY = winY;
    out.pointerIn = sameScreen && winX >= 0 && winY >= 0 && winX < out.w && winY < out.h;
    return true;
}

#else

bool rlsdl::findX11Window(SDL_Window *, xshownwindow &) { return false; }

#endif
