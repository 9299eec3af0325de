// An X server of the test's own (Xvfb), with or without a window manager
// (openbox), and what the test does through it as a player would: move the
// pointer and press its button (XTEST), and look at what the server shows.
// No X type is seen here: Xlib's names clash with raylib's, so the game's
// side of a test never includes Xlib.
#pragma once

#include <SDL.h>
#include <sys/types.h>

#include <ostream>
#include <string>
#include <vector>

struct xxserver {
    int display = -1;  // :N, chosen by the server among the free ones
    pid_t server = -1, wm = -1;
    void *link = nullptr;       // the test's own connection (a Display)
    std::string wmhome;         // the window manager's config and cache folder
    std::string why;            // what went wrong starting, if anything
};

// Starts Xvfb on a free display with one screen of w x h at 24 bits, and
// openbox on it when `wm`, and waits for both to serve. False, with `why`
// set, if either is missing or does not come up.
bool startxserver(xxserver &x, int w, int h, bool wm);
// Stops both, whatever startxserver got to.
void stopxserver(xxserver &x);

// A rectangle in the root window's pixels.
struct xrootrect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const xrootrect &o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};
inline void PrintTo(const xrootrect &r, std::ostream *out) {
    *out << r.w << "x" << r.h << " at " << r.x << "," << r.y;
}
// Where the server has `window`'s inside on the root, as it really is: not
// what SDL last asked for.
xrootrect findwindowrect(xxserver &x, SDL_Window *window);
// What the server shows on the whole screen, RGBA top row first.
std::vector<unsigned char> readroot(xxserver &x, int &w, int &h);
// Where the pointer is on the root: SDL moves it along with a window it
// takes in or out of fullscreen.
SDL_Point findpointer(xxserver &x);
// The pointer to (x, y) on the root, and the left button down or up there.
void movepointer(xxserver &x, int rx, int ry);
void pressbutton(xxserver &x, bool down);
