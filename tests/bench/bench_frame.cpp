// The frame budget: the real program through the real backend at 1920x1080
// with bloom, uncapped, in three scenes:
//   busiest  the busiest frames play can reach: the level with the most
//            enemies of many seeded levels, its whole population brought into
//            view, the hero firing into them with a mix of weapons and
//            artifacts while they fire back, die in bursts and are replaced;
//   camp     a new run's camp, the hero standing;
//   level1   the first level as a run enters it, the hero standing, nothing
//            fired.
// Each scene starts the game afresh with a fixed seed and plays frames of a
// fixed 1/60 s whatever they take, so it draws the same pictures on every
// machine and every build. Prints the frame time (median, 99th percentile,
// worst), the draw calls per frame, where the processor's part of the frame
// goes (the update alone, and each pass), the process's processor time a
// frame and in busy cores, and its resident memory (its peak while playing,
// before the picture is read back); writes one frame of the scene as
// frame_<scene>.png (into the folder given, else here) and ends with one
// summary line a script can read.
//   cd build/game && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
//   ../tests/bench/bench_frame [frames [out folder [scene ...]]]
// No scene named runs all three.
// Goals: p99 under 16.7 ms, at most 10 draw calls, the update under 1 ms,
// resident memory under 256 MB.
#include <stb_image_write.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "../real/busy_scene.h"
#include "../real/readback.h"
#include "bench_support.h"
#include "camp/camp.h"
#include "combat/collision.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
#include "items/artrules.h"
#include "items/items.h"
#include "level/level.h"
#include "rl_test.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"
#include "../real/resize.h"

using namespace busy;

namespace {

constexpr int kW = 1920, kH = 1080;

// A line of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusmb(const char *key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string want = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(want, 0) == 0) return std::strtod(line.c_str() + want.size(), nullptr) / 1024.0;
    return 0;
}

int threadcount() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
    return 0;
}

double cpuseconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct xgrab {
    bool want = false;
    std::vector<unsigned char> px;
    int w = 0, h = 0;
};
xgrab g_grab;

// Called by runFrame with the finished picture still in the back buffer.
void grabframe() {
    if (!g_grab.want) return;
    g_grab.w = GetRenderWidth();
    g_grab.h = GetRenderHeight();
    g_grab.px = readframebuffer(0, g_grab.w, g_grab.h);
    g_grab.want = false;
}

void report(const char *what, std::vector<double> v, const char *unit, double scale) {
    std::printf("  %-30s median %7.3f %s, p99 %7.3f %s, worst %7.3f %s\n", what, percentile(v, 0.5) * scale, unit,
                percentile(v, 0.99) * scale, unit, percentile(v, 1.0) * scale, unit);
}

// A scene: how it is set up after start-up, what keeps it going before each
// frame, how many frames fill it before the measure, and which frame after
// the measure is kept (`pick`, given the frame's index after the measure and
// the peak busyness measured; the busiest scene waits for a busy one).
struct xscene {
    const char *name;
    int fill;
    void (*setup)();
    void (*keep)();
    bool (*pick)(int after, size_t peakBusy);
};

xbench g_busy;

void setupbusiest() {
    // The level with the most enemies over levels 1 to 10 of many seeds.
    size_t most = 0;
    int64_t bestFrom = 0;
    uint64_t bestSeed = 0;
    for (int64_t from = 0; from <= 9; from++)
        for (uint64_t seed = 1; seed <= 20; seed++) {
            buildlevel(from, seed);
            if (lev().enm.size() > most) {
                most = lev().enm.size();
                bestFrom = from;
                bestSeed = seed;
            }
        }
    g_busy = makebusyscene(bestFrom, bestSeed);
    std::printf("level %lld (seed %llu): %zu enemies, all brought into the view at %dx%d (render %dx%d), zoom %.2f\n",
                static_cast<long long>(bestFrom + 1), static_cast<unsigned long long>(bestSeed), most, scrW32, scrH32,
                GetRenderWidth(), GetRenderHeight(), static_cast<double>(cam2.zoom));
}

void keepbusiest() { keepbusy(g_busy); }

// The next frame at least as busy as 95% of the busiest measured.
bool pickbusiest(int after, size_t peakBusy) {
    return static_cast<double>(busyness()) >= 0.95 * static_cast<double>(peakBusy) || after == 1999;
}

// Where the mouse rests in the standing scenes: on the hero's right, as
// start-up leaves it.
void restmouse() {
    rltest::releaseAll();
    rltest::live().mouse = {cnt.x + b2, cnt.y};
}

void setupcamp() {
    // As choosing an empty slot leaves the start screen: the camp, paused.
    // Start-up built the camp around the centre of the display it found, so
    // a new run builds it again around the centre of the measured size.
    reset();
    baseon = true;
    pause_ = true;
    seedrand(20260101);
    restmouse();
    std::printf("the camp of a new run at %dx%d, the hero standing\n", scrW32, scrH32);
}

void setuplevel1() {
    // Level 1 as the camp's way out enters it: built, unpaused.
    buildlevel(0, 7);
    pause_ = false;
    cams();
    seedrand(20260102);
    restmouse();
    std::printf("level 1 (seed 7) at %dx%d, the hero standing, zoom %.2f\n", scrW32, scrH32,
                static_cast<double>(cam2.zoom));
}

// The hero stands and cannot die, whatever comes near.
void keepstanding() {
    pl.hp = pl.hpmax;
    pl.gameover = false;
    gameover = false;
}

void nothing() {}

bool pickfirst(int, size_t) { return true; }

const xscene kScenes[] = {
    {"busiest", 600, setupbusiest, keepbusiest, pickbusiest},
    {"camp", 300, setupcamp, nothing, pickfirst},
    {"level1", 300, setuplevel1, keepstanding, pickfirst},
};

// Runs one scene from a fresh start-up and prints its figures; false if no
// picture could be kept.
bool runscene(const xscene &s, int measured, const std::string &out) {
    const double rssbefore = statusmb("VmRSS");
    // The offscreen display is 1024x768 and its surface keeps the size the
    // window was opened at, so the window opens at the measured size first;
    // start-up then finds it open and goes on as in the game.
    SetConfigFlags(FLAG_VSYNC_HINT);  // as start-up sets them
    InitWindow(kW, kH, "Mr Pockleby Dungeon Adventure");
    rlsdl::fixFrameTime(1.0f / static_cast<float>(fps));
    // Start-up draws the camp, the catalogues' colours and the first level
    // from the generator: seeded, every run starts from the same game.
    seedrand(20260100);
    startGame();
    const double rssstarted = statusmb("VmRSS");
    resizegame(kW, kH);
    // Measured unthrottled: no frame pacing, no swap interval.
    SetTargetFPS(0);
    ClearWindowState(FLAG_VSYNC_HINT);
    intro = startScreen = false;
    pause_ = false;
    std::printf("\n== %s\n", s.name);
    s.setup();

    xframetimes parts;
    setframetimes(&parts, grabframe);
    for (int f = 0; f < s.fill; f++) {
        s.keep();
        runFrame();
    }

    std::vector<double> total, world, screen, bloom, overlay, update, present, calls;
    size_t peakShotsPL = 0, peakShotsEn = 0, peakFx = 0, peakParticles = 0, peakBusy = 0;
    int64_t peakEnemies = 0;
    double busySum = 0;
    const double cpu0 = cpuseconds();
    const auto wall0 = std::chrono::steady_clock::now();
    for (int f = 0; f < measured; f++) {
        s.keep();
        const auto t0 = std::chrono::steady_clock::now();
        runFrame();
        const auto t1 = std::chrono::steady_clock::now();
        total.push_back(std::chrono::duration<double>(t1 - t0).count());
        world.push_back(parts.world);
        screen.push_back(parts.screen);
        bloom.push_back(parts.bloom);
        overlay.push_back(parts.overlay);
        update.push_back(parts.update);
        present.push_back(parts.present);
        calls.push_back(rlsdl::drawCallsLastFrame());
        peakShotsPL = std::max(peakShotsPL, projPL.size());
        peakShotsEn = std::max(peakShotsEn, projEn.size());
        peakFx = std::max(peakFx, fx.size());
        peakParticles = std::max(peakParticles, particles());
        peakEnemies = std::max(peakEnemies, enemiesinview());
        peakBusy = std::max(peakBusy, busyness());
        busySum += static_cast<double>(busyness());
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const double cpu = cpuseconds() - cpu0;
    const int threads = threadcount();
    // The game's own peak: reading the picture back and writing it as a PNG
    // below take more than a frame of the game does.
    const double peakPlaying = statusmb("VmHWM");

    const std::string png = out + "frame_" + s.name + ".png";
    g_grab.px.clear();
    for (int f = 0; f < 2000; f++) {
        s.keep();
        g_grab.want = s.pick(f, peakBusy);
        runFrame();
        if (!g_grab.px.empty()) break;
    }
    if (!g_grab.px.empty()) {
        for (size_t i = 3; i < g_grab.px.size(); i += 4) g_grab.px[i] = 255;
        stbi_write_png(png.c_str(), g_grab.w, g_grab.h, 4, g_grab.px.data(), g_grab.w * 4);
    }
    setframetimes(nullptr);

    // The bloom composite alone, waited for: what the shader costs the
    // renderer, apart from the world drawn before it.
    std::vector<double> composite;
    for (int k = 0; k < 60; k++) {
        const auto t0 = std::chrono::steady_clock::now();
        BeginShaderMode(shader);
        const Texture2D &t = renderTarget.texture;
        DrawTextureRec(t, {0, 0, static_cast<float>(t.width), -static_cast<float>(t.height)}, {0, 0}, WHITE);
        EndShaderMode();
        glFinish();
        composite.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }

    std::printf("over %d frames (after %d to fill the scene), mean busyness %.0f:\n", measured, s.fill,
                busySum / measured);
    std::printf("  on screen at the peak: %lld enemies, %zu hero shots, %zu enemy shots, %zu effects, %zu particles\n",
                static_cast<long long>(peakEnemies), peakShotsPL, peakShotsEn, peakFx, peakParticles);
    report("frame", total, "ms", 1000);
    report("  world pass (cpu side)", world, "ms", 1000);
    report("  screen pass", screen, "ms", 1000);
    report("  bloom pass", bloom, "ms", 1000);
    report("  overlay pass", overlay, "ms", 1000);
    report("  update, up()", update, "ms", 1000);
    report("  present (EndDrawing)", present, "ms", 1000);
    report("draw calls", calls, "  ", 1);
    report("bloom composite alone, waited", composite, "ms", 1000);
    const double upshare = percentile(update, 0.5) / percentile(total, 0.5);
    const double logicshare = (percentile(update, 0.5) + percentile(world, 0.5)) / percentile(total, 0.5);
    std::printf("  update share of the frame %.1f%%; with the world pass (where most logic runs) %.1f%%\n",
                100 * upshare, 100 * logicshare);
    std::printf("cpu: %.2f cores busy (%.2f s of cpu in %.2f s, %.1f ms of cpu a frame), %d threads\n", cpu / wall,
                cpu, wall, 1000 * cpu / measured, threads);
    std::printf("memory: resident %.0f MB before start-up, %.0f MB after, peak %.0f MB while playing, %.0f MB now, "
                "peak %.0f MB with the picture read back and written\n",
                rssbefore, rssstarted, peakPlaying, statusmb("VmRSS"), statusmb("VmHWM"));
    std::printf("goals: p99 %.2f ms (< 16.7) %s; draw calls at most %.0f (<= 10) %s; update p99 %.3f ms (< 1) %s; "
                "peak rss while playing %.0f MB (< 256) %s\n",
                percentile(total, 0.99) * 1000, percentile(total, 0.99) < 0.0167 ? "met" : "SHORT",
                percentile(calls, 1.0), percentile(calls, 1.0) <= 10 ? "met" : "SHORT",
                percentile(update, 0.99) * 1000, percentile(update, 0.99) < 0.001 ? "met" : "SHORT",
                peakPlaying, peakPlaying < 256 ? "met" : "SHORT");
    std::printf("wrote %s\n", g_grab.px.empty() ? "no picture" : png.c_str());
    std::printf("summary scene=%s cpu_ms=%.2f cores=%.2f p50_ms=%.3f p99_ms=%.3f calls=%.0f rss_mb=%.0f\n", s.name,
                1000 * cpu / measured, cpu / wall, percentile(total, 0.5) * 1000, percentile(total, 0.99) * 1000,
                percentile(calls, 1.0), peakPlaying);
    std::fflush(stdout);
    stopGame();
    rlsdl::fixFrameTime(0);
    return !g_grab.px.empty();
}

}  // namespace

int main(int argc, char **argv) {
    const int measured = argc > 1 ? std::max(10, std::atoi(argv[1])) : 1200;
    const std::string out = argc > 2 ? std::string(argv[2]) + "/" : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::vector<const xscene *> chosen;
    for (int a = 3; a < argc; a++) {
        const xscene *found = nullptr;
        for (const xscene &s : kScenes)
            if (std::strcmp(argv[a], s.name) == 0) found = &s;
        if (!found) {
            std::fprintf(stderr, "bench_frame: no scene \"%s\" (busiest, camp, level1)\n", argv[a]);
            return 2;
        }
        chosen.push_back(found);
    }
    if (chosen.empty())
        for (const xscene &s : kScenes) chosen.push_back(&s);
    bool pictures = true;
    for (const xscene *s : chosen) pictures = runscene(*s, measured, out) && pictures;
    return pictures ? 0 : 1;
}
