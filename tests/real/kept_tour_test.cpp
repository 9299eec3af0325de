// The renderer's kept passes against whole ones over the whole game, where
// real_kept plays one level: every page and shop, a level whose resolution
// is changed through the options panel while it runs, a boss fight, the
// hero's death and the game-over page into the next run's camp. Each size
// plays the tour twice from the same seed and the same fixed frame time,
// once keeping passes and once drawing every pass whole, and every frame on
// the screen must agree, except those of the debug read-out, whose frame
// counter shows measured time.
//
// Each play is a child process of its own (a fresh game, its own scratch
// game folder, since leaving the camp and dying save), all four at once; the
// parent compares. When frames differ, the first one is played again by a
// kept and a whole child that hand back its pixels, and the two pictures
// and their difference are written next to the test binary.
//
// POCKLEBY_TOUR_PNG=<folder> writes the last kept frame of every state of
// the tour as <size>_<nn>_<state>.png there, to look at.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "busy_scene.h"
#include "readback.h"
#include "saves/scratch.h"
#include "support/pagetour.h"

namespace {

constexpr uint64_t kSeed = 20261215;
// Frames each page stands after its own lead-in: enough for the renderer to
// keep its passes and the bloom to come to rest.
constexpr int kStand = 6;

struct xtourplan {
    const char *name;
    xscreensize monitor;  // the game starts on a monitor of this size
    const char *steps;    // the resolution row stepped left (L) or right (R), one change each
    xscreensize after;    // the screen the steps leave
};

// 16:10 first, down three rows into the small class and up one (the render
// target is made anew at each change, smaller then larger): the class before
// a change picks the bloom, so the last step loads the small screens' bloom
// and the rest of the play goes through it. 16:9 down three rows into the
// small class at an odd size, the render target and the bloom staying the
// start-up ones.
const xtourplan kPlans[] = {
    {"1920x1200", {1920, 1200}, "LLLR", {1440, 900}},
    {"1920x1080", {1920, 1080}, "LLL", {1366, 768}},
};

// ------------------------------------------------- what a play hands back

struct xframe {
    uint64_t hash;
    int32_t state;
    int16_t w, h;
    bool timed;      // shows measured time: left out of the comparison
    bool keptbloom;  // the bloom pass went through its kept picture
    int16_t quiet, reach;  // what the bloom says of itself (-1: nothing)
};

constexpr int kMaxFrames = 4000;
constexpr int kMaxStates = 64;
constexpr int kMaxPixels = 1920 * 1200;

// Shared with the parent; only the child writes.
struct xplay {
    int frames;
    int states;
    char state[kMaxStates][32];
    xframe frame[kMaxFrames];
    char why[512];   // empty when the tour went where it meant to
    double seconds;  // start-up to shutdown
    int wanted;      // the frame whose pixels are handed back, or -1
    int w, h;
    unsigned char px[static_cast<size_t>(kMaxPixels) * 4];
};

xplay *makeshared() {
    void *p = mmap(nullptr, sizeof(xplay), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return nullptr;
    auto *play = static_cast<xplay *>(p);
    play->frames = play->states = 0;
    play->why[0] = 0;
    play->wanted = -1;
    return play;
}

// --------------------------------------------------------- the child side

xplay *g_out = nullptr;
bool g_timed = false;
std::string g_pngdir;
std::string g_plan;
std::vector<unsigned char> g_last;  // the latest frame, for its state's PNG
int g_lastw = 0, g_lasth = 0;

void fail(const std::string &why) {
    if (g_out->why[0]) return;
    std::snprintf(g_out->why, sizeof g_out->why, "%s (state %s, frame %d)", why.c_str(),
                  g_out->states > 0 ? g_out->state[g_out->states - 1] : "-", g_out->frames);
}

// The colour of every pixel; the screen has no alpha of its own. Two pixels
// a step and four lanes keep the hash from costing as much as the frame.
uint64_t hashcolour(const std::vector<unsigned char> &px) {
    constexpr uint64_t kNoAlpha = 0x00ffffff00ffffffull;
    uint64_t lane[4] = {1469598103934665603ull, 2, 3, 4};
    const size_t words = px.size() / 8;
    size_t i = 0;
    for (; i + 4 <= words; i += 4)
        for (size_t k = 0; k < 4; k++) {
            uint64_t v;
            std::memcpy(&v, &px[(i + k) * 8], 8);
            lane[k] = (lane[k] ^ (v & kNoAlpha)) * 0x9e3779b97f4a7c15ull;
            lane[k] ^= lane[k] >> 29;
        }
    uint64_t h = lane[0];
    for (size_t k = 1; k < 4; k++) h = (h ^ lane[k]) * 0x9e3779b97f4a7c15ull;
    for (size_t j = i * 8; j < px.size(); j++)
        if (j % 4 != 3) h = (h ^ px[j]) * 1099511628211ull;
    return h;
}

// Top row first, for a PNG or the parent.
void flipinto(const std::vector<unsigned char> &raw, int w, int h, unsigned char *out) {
    const size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; y++)
        std::memcpy(out + static_cast<size_t>(y) * row, &raw[static_cast<size_t>(h - 1 - y) * row], row);
}

std::vector<unsigned char> g_px;
int g_keptbloom = 0;

// Called by runFrame with the finished picture in the back buffer.
void record() {
    if (g_out->frames >= kMaxFrames) {
        fail("more frames than the record holds");
        return;
    }
    const int w = GetRenderWidth(), h = GetRenderHeight();
    readframebufferraw(0, w, h, g_px);
    const int n = g_out->frames++;
    const int keptbloom = rlsdl::keptPictureFrames();
    int quiet = -1, reach = -1;
    if (!rlsdl::shaderStatement(shader.id, quiet, reach)) quiet = reach = -1;
    xframe &fr = g_out->frame[n];
    fr = {hashcolour(g_px), g_out->states - 1, static_cast<int16_t>(w), static_cast<int16_t>(h), g_timed,
          keptbloom > g_keptbloom};
    fr.quiet = static_cast<int16_t>(quiet);
    fr.reach = static_cast<int16_t>(reach);
    g_keptbloom = keptbloom;
    if (n == g_out->wanted && w * h <= kMaxPixels) {
        g_out->w = w;
        g_out->h = h;
        flipinto(g_px, w, h, g_out->px);
    }
    if (!g_pngdir.empty()) {
        g_last.resize(g_px.size());
        flipinto(g_px, w, h, g_last.data());
        g_lastw = w;
        g_lasth = h;
    }
}

void keeplastpng() {
    if (g_pngdir.empty() || g_last.empty() || g_out->states == 0) return;
    for (size_t i = 3; i < g_last.size(); i += 4) g_last[i] = 255;
    char name[96];
    std::snprintf(name, sizeof name, "%s_%02d_%s.png", g_plan.c_str(), g_out->states - 1,
                  g_out->state[g_out->states - 1]);
    stbi_write_png((g_pngdir + "/" + name).c_str(), g_lastw, g_lasth, 4, g_last.data(), g_lastw * 4);
    g_last.clear();
}

// The frames from here on belong to state `name`.
void begin(const char *name, bool timed = false) {
    keeplastpng();
    if (g_out->states >= kMaxStates) {
        fail("more states than the record holds");
        return;
    }
    std::snprintf(g_out->state[g_out->states], sizeof g_out->state[0], "%s", name);
    g_out->states++;
    g_timed = timed;
}

void run(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

// A key held for one frame: the next frame reads it pressed.
void tap(int key) {
    rltest::live().keys[key] = true;
    runFrame();
    rltest::live().keys[key] = false;
}

void showpage(const xpage &p, const char *as = nullptr) {
    begin(as ? as : p.name, std::string(p.name) == "debug");
    p.show();
    run(kStand);
}

const xpage &findpage(const std::string &name) {
    const std::vector<xpage> &pages = collectpages();
    for (size_t i = 0; i < pages.size(); i++)
        if (name == pages[i].name) return pages[i];
    return pages[0];
}

xenm &bosscopy() { return busy::lev().enm[0]; }

// The resolution row under the cursor, wherever the last change put the
// panel's camera.
void pointatresolution() { pagetour::pointat(GetWorldToScreen2D({std::round(optionsRec.x) + 100, 328}, camInven)); }

// Standing, walking and firing through a built level, then its resolution
// stepped through the options panel the player opens over it, and the level
// played on at the new size.
void playlevel(const xtourplan &p) {
    begin("level");
    pagetour::leavepages();
    pagetour::fillhero();
    busy::buildlevel(2, kSeed);
    pause_ = false;
    cams();
    rltest::live().mouse = {cnt.x + 90, cnt.y - 40};
    run(8);
    rltest::live().keys[KEY_D] = true;
    run(12);
    rltest::live().keys[KEY_D] = false;
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    run(16);
    rltest::releaseAll();

    begin("resolution");
    tap(KEY_ESCAPE);
    runFrame();
    if (!options) fail("escape did not open the options");
    for (const char *s = p.steps; *s; s++) {
        pointatresolution();
        run(2);
        const int64_t was = currentres;
        tap(*s == 'L' ? KEY_LEFT : KEY_RIGHT);
        run(kStand);
        if (currentres == was) fail("the resolution row did not step");
    }
    if (scrW != p.after.w || scrH != p.after.h)
        fail("the options left the screen at " + std::to_string(scrW) + "x" + std::to_string(scrH));
    tap(KEY_ESCAPE);
    runFrame();
    if (options || pause_) fail("escape did not close the options");

    begin("level_resized");
    rltest::live().mouse = {cnt.x - 60, cnt.y + 50};
    run(6);
    rltest::live().keys[KEY_A] = true;
    rltest::live().keys[KEY_S] = true;
    run(12);
    rltest::releaseAll();
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    run(16);
    rltest::releaseAll();
}

// The hero a few steps from the boss, on free floor, so the fight is in view.
void standnearboss() {
    const Vector2 c = bosscopy().cnt;
    const float steps[] = {4, 3, 5, 2, 6};
    for (float k : steps)
        for (int dir = 0; dir < 8; dir++) {
            const float a = static_cast<float>(dir) * 0.7853982f;  // eighths of a turn
            const Vector2 at{c.x + std::cos(a) * k * b, c.y + std::sin(a) * k * b};
            const Rectangle body{at.x - pl.crec.width / 2, at.y - pl.crec.height / 2, pl.crec.width, pl.crec.height};
            if (!checkRecWalls(body)) continue;
            pl.cnt = at;
            upplayerrec();
            cams();
            return;
        }
    fail("no free floor near the boss");
}

// The boss level as the page tour builds it, then a fight: the hero stands
// and fires at the boss while it moves and fires back.
void fightboss() {
    begin("boss");
    pagetour::showboss();
    run(kStand);
    if (!bosson || busy::lev().enm.empty()) {
        fail("no boss level");
        return;
    }
    // The television the page shows would hold the boss still.
    tvT = 0;
    pl.hp = pl.hpmax = 1000;
    standnearboss();
    begin("boss_fight");
    int seen = 0;
    for (int i = 0; i < 60; i++) {
        pagetour::pointat(GetWorldToScreen2D(bosscopy().cnt, cam2));
        rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
        runFrame();
        seen += CheckCollisionRecs(bosscopy().rec, screenBordRec);
    }
    rltest::releaseAll();
    if (seen < 30) fail("the boss was on screen for " + std::to_string(seen) + " frames of 60");
    if (projPL.empty() && projEn.empty()) fail("no shots in the fight");
}

// The hero left on one hit point: the boss's next hit ends the run, or the
// hero's own harm does if none comes in time.
void die() {
    begin("death");
    pl.hp = 1;
    pl.hpT = 0;
    for (int i = 0; i < 20 && !pl.gameover; i++) runFrame();
    if (!pl.gameover) {
        pl.hpT = 0;
        pl.hp = 0;
        hitPL(1);
    }
    if (!gameover) fail("the hero did not die");
    run(4);
    // The game-over page grows over the level until the next run starts in
    // the camp, into which the page fades.
    begin("gameover");
    run(40);
    begin("gameover_grown");
    for (int i = 0; i < 300 && gameover && !baseon; i++) runFrame();
    if (!gameover || !baseon) fail("the game-over page did not lead to the camp");
    begin("next_run");
    run(2 * kStand);
}

void tour(const xtourplan &p) {
    const std::vector<xpage> &pages = collectpages();
    size_t i = 0;
    // The run's own path, intro to the camp's shops, at the start-up size.
    for (; i < pages.size() && std::string(pages[i].name) != "hud"; i++) showpage(pages[i]);
    playlevel(p);
    // The camp and the store room stand still enough for the bloom to keep
    // its picture, now at a size it was not made for.
    showpage(findpage("camp"), "camp_resized");
    showpage(findpage("store"), "store_resized");
    // The rest at the size the options left.
    for (; i < pages.size(); i++) {
        const std::string name = pages[i].name;
        if (name == "boss") fightboss();
        else if (name == "gameover") die();
        else showpage(pages[i]);
    }
    keeplastpng();
}

int playchild(const xtourplan &p, bool keep, xplay *out) {
    const auto start = std::chrono::steady_clock::now();
    g_out = out;
    g_plan = p.name;
    const char *dir = std::getenv("POCKLEBY_TOUR_PNG");
    if (keep && dir && *dir && out->wanted < 0) {
        std::filesystem::create_directories(dir);
        g_pngdir = std::filesystem::absolute(dir).string();
    }
    xscratch scratch;
    std::filesystem::create_directories("save");
    rltest::setMonitorSize(p.monitor.w, p.monitor.h);
    rlsdl::keepPasses(keep);
    rlsdl::fixFrameTime(1.0f / 60);
    seedrand(kSeed);
    startGame();
    SetTargetFPS(0);
    // The pictures decode on helper threads and go up at the end of frames:
    // bare frames, which move nothing of the game, until all are there, for
    // as long as a loaded machine takes.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (rlsdl::picturesLoading() > 0 && std::chrono::steady_clock::now() < until) {
        BeginDrawing();
        EndDrawing();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (rlsdl::picturesLoading() > 0) fail("pictures still loading");
    seedrand(kSeed + 1);
    setframetimes(nullptr, record);
    rltest::releaseAll();
    tour(p);
    setframetimes(nullptr);
    stopGame();
    out->seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return 0;
}

// ------------------------------------------------------- the parent side

struct xrun {
    xplay *play = nullptr;
    pid_t pid = -1;
};

xrun startplay(const xtourplan &p, bool keep, int wanted) {
    xrun r;
    r.play = makeshared();
    if (!r.play) return r;
    r.play->wanted = wanted;
    std::fflush(nullptr);
    r.pid = fork();
    if (r.pid == 0) _exit(playchild(p, keep, r.play));
    return r;
}

// True when the child ended well.
bool finish(xrun &r, const std::string &what) {
    if (r.pid <= 0) {
        ADD_FAILURE() << what << ": no child";
        return false;
    }
    int st = 0;
    waitpid(r.pid, &st, 0);
    if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) {
        ADD_FAILURE() << what << ": the play ended badly (status " << st << ")";
        return false;
    }
    if (r.play->why[0]) {
        ADD_FAILURE() << what << ": " << r.play->why;
        return false;
    }
    return true;
}

void release(xrun &r) {
    if (r.play) munmap(r.play, sizeof(xplay));
    r.play = nullptr;
}

std::string where(const xplay &p, int f) {
    const int s = p.frame[f].state;
    int first = f;
    while (first > 0 && p.frame[first - 1].state == s) first--;
    return "frame " + std::to_string(f) + " (" + p.state[s] + ", its frame " + std::to_string(f - first) + ", " +
           std::to_string(p.frame[f].w) + "x" + std::to_string(p.frame[f].h) + ")";
}

// Plays frame f again kept and whole, and writes both and where they differ.
void lookcloser(const xtourplan &p, int f) {
    xrun kept = startplay(p, true, f), whole = startplay(p, false, f);
    const bool ok = finish(kept, "second look, kept") & finish(whole, "second look, whole");
    if (ok && kept.play->w == whole.play->w && kept.play->h == whole.play->h && kept.play->w > 0) {
        const int w = kept.play->w, h = kept.play->h;
        const unsigned char *ka = kept.play->px, *wa = whole.play->px;
        std::vector<unsigned char> diff(static_cast<size_t>(w) * h * 4, 0);
        long n = 0;
        int most = 0, x0 = w, y0 = h, x1 = -1, y1 = -1;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                const size_t i = (static_cast<size_t>(y) * w + x) * 4;
                int d = 0;
                for (int c = 0; c < 3; c++) d = std::max(d, std::abs(ka[i + c] - wa[i + c]));
                diff[i + 3] = 255;
                if (d == 0) continue;
                n++;
                most = std::max(most, d);
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
                diff[i] = diff[i + 1] = diff[i + 2] = 255;
            }
        const std::string base = std::string(FRAME_DIR) + "/kept_tour_" + p.name + "_" + std::to_string(f);
        std::vector<unsigned char> keptpng(ka, ka + diff.size()), wholepng(wa, wa + diff.size());
        for (size_t i = 3; i < diff.size(); i += 4) keptpng[i] = wholepng[i] = 255;
        stbi_write_png((base + "_kept.png").c_str(), w, h, 4, keptpng.data(), w * 4);
        stbi_write_png((base + "_whole.png").c_str(), w, h, 4, wholepng.data(), w * 4);
        stbi_write_png((base + "_diff.png").c_str(), w, h, 4, diff.data(), w * 4);
        ADD_FAILURE() << p.name << " " << where(*kept.play, f) << ": " << n << " pixels differ by up to " << most
                      << ", within x " << x0 << ".." << x1 << " y " << y0 << ".." << y1 << " (top row 0); see "
                      << base << "_{kept,whole,diff}.png";
    }
    release(kept);
    release(whole);
}

}  // namespace

TEST(KeptTour, EveryScreenFrameAsIfEachPassWereDrawnWhole) {
    std::set<std::string> blooms;  // what the blooms that kept their picture said of themselves
    std::vector<xrun> runs;
    for (const xtourplan &p : kPlans) {
        runs.push_back(startplay(p, true, -1));
        runs.push_back(startplay(p, false, -1));
    }
    std::vector<bool> ok;
    for (size_t i = 0; i < runs.size(); i++)
        ok.push_back(finish(runs[i], std::string(kPlans[i / 2].name) + (i % 2 ? " whole" : " kept")));
    for (size_t k = 0; k < std::size(kPlans); k++) {
        const xtourplan &p = kPlans[k];
        if (!ok[2 * k] || !ok[2 * k + 1]) continue;
        const xplay &kept = *runs[2 * k].play, &whole = *runs[2 * k + 1].play;
        // The same play: a kept pass must not change what the game does.
        EXPECT_EQ(kept.frames, whole.frames) << p.name;
        EXPECT_EQ(kept.states, whole.states) << p.name;
        // Every page and each part of the play came round.
        EXPECT_EQ(kept.states, static_cast<int>(collectpages().size()) + 9) << p.name;
        int compared = 0, differ = 0, first = -1, keptbloom = 0, wholebloom = 0, lastkept = -1;
        std::string keptwhere;
        for (int f = 0; f < std::min(kept.frames, whole.frames); f++) {
            keptbloom += kept.frame[f].keptbloom;
            wholebloom += whole.frame[f].keptbloom;
            if (kept.frame[f].keptbloom)
                blooms.insert("at most " + std::to_string(kept.frame[f].quiet) + " within " +
                              std::to_string(kept.frame[f].reach));
            if (kept.frame[f].keptbloom && kept.frame[f].state != lastkept) {
                lastkept = kept.frame[f].state;
                keptwhere += std::string(" ") + kept.state[lastkept];
            }
            if (kept.frame[f].timed) continue;
            compared++;
            if (kept.frame[f].hash == whole.frame[f].hash) continue;
            if (first < 0) first = f;
            if (differ++ < 8) ADD_FAILURE() << p.name << ": " << where(kept, f) << " differs";
        }
        std::printf("%s: %d frames in %d states, %d compared, %d differ; %d kept the bloom, in:%s; played in %.1f s "
                    "kept, %.1f s whole\n",
                    p.name, kept.frames, kept.states, compared, differ, keptbloom, keptwhere.c_str(), kept.seconds,
                    whole.seconds);
        EXPECT_GT(compared, kept.frames * 9 / 10) << p.name;
        // Else the comparison would hold nothing: the kept play must keep.
        EXPECT_GT(keptbloom, 0) << p.name;
        EXPECT_EQ(wholebloom, 0) << p.name;
        if (first >= 0) lookcloser(p, first);
    }
    for (xrun &r : runs) release(r);
    // Both of the game's blooms drew frames in parts, each by its own word
    // (their taps differ, and so do their reaches).
    std::string said;
    for (const std::string &b : blooms) said += " [" + b + "]";
    std::printf("the blooms kept by their word:%s\n", said.c_str());
    EXPECT_EQ(blooms.size(), 2u) << said;
}
