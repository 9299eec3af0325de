/*
 * Drives the real game headlessly through rltest's scripted input and audio log. Camp::start
 * resets input and audio, seeds the game's random stream, starts the game and forces the camp on.
 * Every other helper reads the globals that the game start builds, such as base, pl, pl2 and
 * storeItm, so start must run first. walkto searches for a path with the camp's own step test and
 * then replays it as held input, one frame per step, so the figure really walks through frame().
 */
#include "support.h"

#include <map>
#include <queue>
#include <vector>

#include "combat/combat.h"
#include "content/content.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"

void Camp::start(int w, int h, uint64_t seed) {
    // The monitor size is set before startGame, so the game starts with the chosen screen size in
    // place.
    rltest::setMonitorSize(w, h);
    rltest::releaseAll();
    rltest::live().padPresent = false;
    rltest::live().mouse = {0, 0};
    rltest::clearAudioLog();
    seedrand(seed);
    startGame();
    started = true;
    // Straight into the camp, as choosing an empty slot leaves the game.
    intro = startScreen = false;
    baseon = true;
    switchmusic(2);
    ASSERT_TRUE(baseon);
    ASSERT_FALSE(startScreen);
}

void Camp::TearDown() {
    // started guards stopGame, so a TearDown called inside a test loop and again by the fixture
    // stops the game only once.
    if (started) stopGame();
    started = false;
    rltest::releaseAll();
}

void frame(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

size_t struc(const std::string &nm) {
    for (size_t i = 0; i < base.nm.size(); i++)
        if (base.nm[i] == nm) return i;
    // On a missing name the test records a failure and goes on with index 0.
    ADD_FAILURE() << "no structure " << nm;
    return 0;
}

void clearscrap() {
    for (xitm &s : storeItm)
        if (s.nm == "scrap") s = xitm{};
    for (xitm &s : pl.invn)
        if (s.nm == "scrap") s = xitm{};
}

namespace {
xitm scrap(int64_t n) {
    // A copy of itmlist[43], with its count set to n, is the scrap stack that storescrap and
    // packscrap lay.
    xitm s = itmlist[43];
    s.numof = n;
    return s;
}
}  // namespace

void storescrap(size_t slot, int64_t n) { storeItm[slot] = scrap(n); }
void packscrap(size_t slot, int64_t n) { pl.invn[slot] = scrap(n); }

void pointat(Vector2 campPoint) {
    // Converts the camp point through camBase to a screen point, then runs three frames so the
    // game reads the new position.
    const Vector2 s = GetWorldToScreen2D(campPoint, camBase);
    rltest::live().mouse = s;
    frame(3);
}

int played(int64_t k) {
    const std::string file = fxfile(k);
    int n = 0;
    for (const rltest::AudioEvent &e : rltest::audioLog())
        if (e.call == "PlaySound" && e.file.size() >= file.size() &&
            e.file.compare(e.file.size() - file.size(), file.size(), file) == 0)
            n++;
    return n;
}

void clearsounds() { rltest::clearAudioLog(); }

void release() {
    // padPresent survives releaseAll, so a pad connected by the test stays connected.
    bool pad = rltest::live().padPresent;
    rltest::releaseAll();
    rltest::live().padPresent = pad;
}

namespace {

void hold(int direc, Walk how) {
    release();
    rltest::LiveInput &in = rltest::live();
    static const int keys[5] = {0, KEY_W, KEY_D, KEY_S, KEY_A};
    static const int pads[5] = {0, GAMEPAD_BUTTON_LEFT_FACE_UP, GAMEPAD_BUTTON_LEFT_FACE_RIGHT,
                                GAMEPAD_BUTTON_LEFT_FACE_DOWN, GAMEPAD_BUTTON_LEFT_FACE_LEFT};
    // Direction 1 is up, 2 right, 3 down and 4 left. Direction 0 only releases. The stick is
    // deflected fully on a single axis.
    if (direc == 0) return;
    if (how == Walk::keys) in.keys[keys[direc]] = true;
    if (how == Walk::dpad) {
        in.padPresent = true;
        in.padButtons[pads[direc]] = true;
    }
    if (how == Walk::stick) {
        in.padPresent = true;
        if (direc == 1) in.axes[GAMEPAD_AXIS_LEFT_Y] = -1;
        if (direc == 3) in.axes[GAMEPAD_AXIS_LEFT_Y] = 1;
        if (direc == 2) in.axes[GAMEPAD_AXIS_LEFT_X] = 1;
        if (direc == 4) in.axes[GAMEPAD_AXIS_LEFT_X] = -1;
    }
}

}  // namespace

// Breadth-first search over a grid of half steps (spd / 2) from the figure's start. crecat places
// the collision box for a grid cell at the same offset from the centre that it has now. from maps
// each reached cell to its parent and the direction taken, and the first cell whose box touches
// structure i's way-in box is a fewest-steps goal.
bool walkto(size_t i, Walk how) {
    const xplayer keep = pl2;
    const Vector2 start = pl2.cnt;
    const Rectangle off{pl2.crec.x - start.x, pl2.crec.y - start.y, pl2.crec.width, pl2.crec.height};
    const float step = pl2.spd / 2;
    auto crecat = [&](int gx, int gy) {
        return Rectangle{start.x + gx * step + off.x, start.y + gy * step + off.y, off.width, off.height};
    };
    const int dx[5] = {0, 0, 1, 0, -1};
    const int dy[5] = {0, -1, 0, 1, 0};
    std::map<std::pair<int, int>, std::pair<std::pair<int, int>, int>> from;
    std::queue<std::pair<int, int>> q;
    q.push({0, 0});
    from[{0, 0}] = {{0, 0}, 0};
    bool found = false;
    std::pair<int, int> goal;
    while (!q.empty() && !found) {
        const std::pair<int, int> c = q.front();
        q.pop();
        for (int d = 1; d <= 4 && !found; d++) {
            // checkplayermoveBase reads pl2.crec, so the box is moved to the cell before each
            // test. The copy in keep restores pl2 afterwards.
            pl2.crec = crecat(c.first, c.second);
            if (!checkplayermoveBase(d)) continue;
            const std::pair<int, int> n{c.first + dx[d], c.second + dy[d]};
            if (from.count(n)) continue;
            // The walk keeps clear of every other structure's way in.
            bool other = false;
            for (size_t j = 0; j < base.carec.size(); j++)
                other = other || (j != i && CheckCollisionRecs(crecat(n.first, n.second), base.carec[j]));
            if (other) continue;
            from[n] = {c, d};
            if (CheckCollisionRecs(crecat(n.first, n.second), base.carec[i])) {
                found = true;
                goal = n;
            }
            q.push(n);
        }
    }
    pl2 = keep;
    if (!found) return false;
    std::vector<int> path;
    // The walk back from the goal to the origin collects directions in reverse, so the loop below
    // plays them from the last collected to the first.
    for (std::pair<int, int> c = goal; c != std::make_pair(0, 0); c = from[c].first) path.push_back(from[c].second);
    for (size_t k = path.size(); k-- > 0;) {
        hold(path[k], how);
        frame();
    }
    // The last step is read a frame late, and the touch is tested before the
    // step of its frame.
    release();
    // Two frames after releasing the input let the game take the final step and then see the
    // touch.
    frame(2);
    return true;
}
