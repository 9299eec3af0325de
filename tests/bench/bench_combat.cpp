// Prints how long the hero's update and the friendly-shot pass take per frame
// on a built level with its enemies and 500 live shots of mixed kinds (every
// weapon with both copy artifacts, arrow walls, rockets, bees, frogs, gas
// clouds and chickens). The list is topped up to 500 and the enemies put back
// between frames, outside the timing. Run it from the game folder, where the
// assets are:
//   cd build/game && ../tests/bench/bench_combat
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/items.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

constexpr size_t kShots = 500;

// A pool of shots to draw from: volleys of every weapon, the specials and
// the wandering kinds.
std::vector<xweap> makepool() {
    mirror = twin = true;
    basketballnum = 3;
    std::vector<xweap> pool = volleypool(2000, 2, 6);
    const char *wanderers[] = {"beeProj", "frogProj", "poisongas", "chickenProj"};
    for (int k = 0; k < 200; k++) {
        xweap s;
        s.nm = wanderers[k % 4];
        s.rec = {pl.cnt.x - 16, pl.cnt.y - 16, 32, 32};
        s.crec = s.rec;
        s.cnt = pl.cnt;
        s.spd = 2;
        s.T = fps * 30;
        s.moveT = fps / 2;
        const float dx = rF32(-2, 2);
        const float dy = rF32(-2, 2);
        s.dirX = dx;
        s.dirY = dy;
        pool.push_back(s);
    }
    return pool;
}

}  // namespace

int main() {
    rltest::setMonitorSize(1920, 1080);
    startGame();
    intro = false;
    pause_ = false;
    baseon = false;
    levNumDis = 3;
    seedrand(4242);
    makelevel();
    pl.cnt = cnt;
    upplayerrec();
    const std::vector<xenm> enemies = levels[0].enm;
    const std::vector<xweap> pool = makepool();

    const int warm = 100, measured = 3000;
    std::vector<double> times;
    size_t shotsAtStart = 0;
    for (int f = 0; f < warm + measured; f++) {
        levels[0].enm = enemies;
        fx.clear();
        while (projPL.size() < kShots) {
            const int64_t k = randBelow(static_cast<int64_t>(pool.size()));
            projPL.push_back(pool[static_cast<size_t>(k)]);
        }
        shotsAtStart += projPL.size();
        frames++;
        delta = 1.0f / 60;
        const auto t0 = std::chrono::steady_clock::now();
        upplayer();
        upprojPL();
        const auto t1 = std::chrono::steady_clock::now();
        if (f >= warm) times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::printf("level %lld: %zu walls, %zu props, %zu enemies, %zu live shots at the start of each frame\n",
                static_cast<long long>(levNumDis), levels[0].walls.size(), levels[0].etc.size(), enemies.size(), shotsAtStart / (warm + measured));
    std::printf("upplayer + upprojPL over %d frames: median %.1f us, p99 %.1f us, max %.1f us\n", measured,
                percentile(times, 0.5), percentile(times, 0.99), percentile(times, 1.0));
    stopGame();
    return 0;
}
