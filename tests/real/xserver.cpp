/*
 * Starts a virtual X server (Xvfb), optionally with openbox as its window manager, so tests can
 * drive an SDL window through real X input, and tears both down again. startxserver spawns Xvfb
 * and learns its display number through a pipe. It then keeps a connection in x.link and checks
 * for XTEST; with wm it also spawns openbox in a temporary folder and waits until openbox
 * announces itself. Any failure sets x.why and calls stopxserver, which closes the link, ends both
 * children and removes the folder, so it copes with a partly started server. The remaining
 * functions need the open link and otherwise do nothing or return empty values: they locate a
 * window on the root, read the root's pixels, query the pointer, and fake motion and button
 * events.
 */
#include "xserver.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

using Clock = std::chrono::steady_clock;

// Casts the stored connection back to an Xlib Display for the calls below.
Display *linkof(const xxserver &x) { return static_cast<Display *>(x.link); }

// A program of that name on PATH, or "".
std::string findprogram(const std::string &name) {
    const char *path = std::getenv("PATH");
    // With PATH unset, /usr/bin and /bin are searched instead.
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    // Empty entries are skipped, and the first directory holding an executable of that name wins.
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    return "";
}

// Runs `argv` with its output thrown away and `env` ("NAME=value") added to
// the test's environment; `keepfd` stays open in it.
pid_t spawn(const std::vector<std::string> &argv, const std::vector<std::string> &env, int keepfd = -1) {
    const pid_t pid = fork();
    // The parent gets the child's pid here, or -1 if fork failed, which endchild then ignores.
    if (pid != 0) return pid;
    // It goes with the test, also when the test ends without cleaning up.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // Descriptors 3 to 255 are closed except keepfd, so Xvfb keeps the pipe's write end for
    // -displayfd and holds nothing else of the test's.
    for (int fd = 3; fd < 256; fd++)
        if (fd != keepfd) close(fd);
    // putenv keeps the pointer rather than a copy; the strings live in the child's copy of env
    // until execv replaces the process.
    for (const std::string &e : env) putenv(const_cast<char *>(e.c_str()));
    std::vector<char *> args;
    for (const std::string &a : argv) args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    // Reached only if execv failed; _exit leaves without running the parent's atexit handlers or
    // flushing its buffers a second time.
    _exit(127);
}

// Ends a child of ours: asked first, then made to.
void endchild(pid_t &pid) {
    // A pid of 0 or less means no child or one already ended, so a second call does nothing.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    // Polls every 10 ms for up to 5 s after SIGTERM, then SIGKILL and a blocking wait, so the
    // child is reaped either way.
    const Clock::time_point until = Clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > until) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        usleep(10000);
    }
    pid = -1;
}

bool exited(pid_t pid) {
    int status = 0;
    // True only once the child has ended and been reaped; it never blocks.
    return waitpid(pid, &status, WNOHANG) == pid;
}

// The display number the server writes once it serves, within `seconds`.
int readdisplay(int fd, double seconds) {
    std::string got;
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // Reads in 32-byte pieces, polling in 100 ms steps, until a newline arrives; atoi parses the
    // leading digits, so "1\n" gives 1. End of file, a read error or the deadline give -1.
    while (Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        char buf[32];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, static_cast<size_t>(n));
        if (got.find('\n') != std::string::npos) return std::atoi(got.c_str());
    }
    return -1;
}

// Whether a window manager has said it runs (EWMH's check window on the root).
bool wmserves(Display *d) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char *data = nullptr;
    const int got = XGetWindowProperty(d, DefaultRootWindow(d), check, 0, 1, False, XA_WINDOW, &type, &format, &items,
                                       &after, &data);
    if (data) XFree(data);
    // Without a window manager the property is absent and the call still succeeds, but with zero
    // items.
    return got == Success && items == 1;
}

bool fail(xxserver &x, const std::string &why) {
    x.why = why;
    // Undoes whatever was started so far, so callers only check the false return and x.why.
    stopxserver(x);
    return false;
}

}  // namespace

bool startxserver(xxserver &x, int w, int h, bool wm) {
    const std::string xvfb = findprogram("Xvfb");
    const std::string openbox = findprogram("openbox");
    if (xvfb.empty()) return fail(x, "Xvfb is not installed (Debian's xvfb; ./setup.sh installs it)");
    if (wm && openbox.empty()) return fail(x, "openbox is not installed (Debian's openbox; ./setup.sh installs it)");
    int pipefd[2];
    if (pipe(pipefd) != 0) return fail(x, "no pipe");
    fcntl(pipefd[0], F_SETFD, FD_CLOEXEC);
    const std::string screen = std::to_string(w) + "x" + std::to_string(h) + "x24";
    // -displayfd lets Xvfb choose a free display and write its number to the pipe; -noreset keeps
    // it from resetting when its last client disconnects.
    x.server = spawn({xvfb, "-displayfd", std::to_string(pipefd[1]), "-screen", "0", screen, "-nolisten", "tcp",
                      "-noreset"},
                     {}, pipefd[1]);
    // Closing our write end lets readdisplay see end of file if Xvfb exits before writing.
    close(pipefd[1]);
    x.display = readdisplay(pipefd[0], 20);
    close(pipefd[0]);
    if (x.display < 0) return fail(x, "Xvfb did not start");
    const std::string name = ":" + std::to_string(x.display);
    x.link = XOpenDisplay(name.c_str());
    if (!x.link) return fail(x, "cannot connect to Xvfb on " + name);
    int event = 0, error = 0, major = 0, minor = 0;
    // XTEST carries the faked pointer events of movepointer and pressbutton.
    if (!XTestQueryExtension(linkof(x), &event, &error, &major, &minor)) return fail(x, "Xvfb has no XTEST");
    if (!wm) return true;

    // mkdtemp replaces the XXXXXX in place, so home then names the new folder.
    std::string home = (std::filesystem::temp_directory_path() / "pockleby-wm-XXXXXX").string();
    if (!mkdtemp(home.data())) return fail(x, "no folder for openbox");
    x.wmhome = home;
    // openbox's config, cache and data all go to that folder, away from the user's own;
    // --sm-disable keeps it from seeking a session manager.
    x.wm = spawn({openbox, "--sm-disable"},
                 {"DISPLAY=" + name, "XDG_CONFIG_HOME=" + home, "XDG_CACHE_HOME=" + home, "XDG_DATA_HOME=" + home});
    const Clock::time_point until = Clock::now() + std::chrono::seconds(20);
    while (!wmserves(linkof(x))) {
        // exited has already reaped an openbox that quit, so x.wm is reset before fail to keep
        // endchild from signalling that pid.
        if (exited(x.wm)) {
            x.wm = -1;
            return fail(x, "openbox ended at its start");
        }
        if (Clock::now() > until) return fail(x, "openbox did not start managing the screen");
        usleep(20000);
    }
    return true;
}

void stopxserver(xxserver &x) {
    // The connection is closed while the server still runs.
    if (x.link) XCloseDisplay(linkof(x));
    x.link = nullptr;
    endchild(x.wm);
    endchild(x.server);
    if (!x.wmhome.empty()) {
        std::error_code ec;
        // Removal errors land in ec and are ignored.
        std::filesystem::remove_all(x.wmhome, ec);
        x.wmhome.clear();
    }
}

xrootrect findwindowrect(xxserver &x, SDL_Window *window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Only an X11-backed SDL window can be located; otherwise the rectangle is all zero.
    if (!x.link || !window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display *d = linkof(x);
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, info.info.x11.window, &a)) return {};
    int rx = 0, ry = 0;
    Window child = 0;
    // Translating the window's origin to root coordinates gives its place on screen, including any
    // offset from the window manager's frame.
    XTranslateCoordinates(d, info.info.x11.window, DefaultRootWindow(d), 0, 0, &rx, &ry, &child);
    return {rx, ry, a.width, a.height};
}

std::vector<unsigned char> readroot(xxserver &x, int &w, int &h) {
    w = h = 0;
    if (!x.link) return {};
    Display *d = linkof(x);
    XWindowAttributes a{};
    XGetWindowAttributes(d, DefaultRootWindow(d), &a);
    XImage *img = XGetImage(d, DefaultRootWindow(d), 0, 0, static_cast<unsigned>(a.width),
                            static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!img) return {};
    w = a.width;
    h = a.height;
    // 24-bit TrueColor: each channel is 8 bits somewhere in the pixel.
    auto channel = [](unsigned long pixel, unsigned long mask) {
        if (!mask) return static_cast<unsigned char>(0);
        int shift = 0;
        while (!((mask >> shift) & 1)) shift++;
        return static_cast<unsigned char>((pixel & mask) >> shift);
    };
    std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; y++)
        for (int x0 = 0; x0 < w; x0++) {
            const unsigned long p = XGetPixel(img, x0, y);
            unsigned char *o = &px[(static_cast<size_t>(y) * w + x0) * 4];
            o[0] = channel(p, img->red_mask);
            o[1] = channel(p, img->green_mask);
            o[2] = channel(p, img->blue_mask);
            // The root's image carries no alpha, so every pixel is opaque.
            o[3] = 255;
        }
    XDestroyImage(img);
    return px;
}

SDL_Point findpointer(xxserver &x) {
    if (!x.link) return {-1, -1};
    Window root = 0, child = 0;
    int rx = -1, ry = -1, wx = 0, wy = 0;
    unsigned int buttons = 0;
    // rx and ry are root coordinates, comparable with findwindowrect's rectangle.
    XQueryPointer(linkof(x), DefaultRootWindow(linkof(x)), &root, &child, &rx, &ry, &wx, &wy, &buttons);
    return {rx, ry};
}

void movepointer(xxserver &x, int rx, int ry) {
    if (!x.link) return;
    // Screen -1 means the current screen; XSync waits until the server has handled the event, so
    // the next query sees the moved pointer.
    XTestFakeMotionEvent(linkof(x), -1, rx, ry, CurrentTime);
    XSync(linkof(x), False);
}

void pressbutton(xxserver &x, bool down) {
    if (!x.link) return;
    // Button 1 is the left button; down presses it, false releases it.
    XTestFakeButtonEvent(linkof(x), 1, down ? True : False, CurrentTime);
    XSync(linkof(x), False);
}
