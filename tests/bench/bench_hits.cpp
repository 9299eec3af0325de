// Prints how long the combat part of a frame takes on a built level with its
// enemies, 500 friendly shots and 500 enemy shots: the enemy-shot pass twice
// (as in a boss fight), then the friendly-shot pass with its hits, deaths and
// crates. The lists are topped up and the enemies put back between frames,
// outside the timing; the hero cannot die meanwhile. Run it from the game
// folder, where the assets are:
//   cd build/game && ../tests/bench/bench_hits
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "items/artifacts.h"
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

std::vector<xweap> friendlypool() { return volleypool(2000, 1, 9); }

std::vector<xweap> enemypool() {
    const char *kinds[] = {"bushProj", "redantbull", "redblobbull", "pinkcartbull", "bonebull",
                           "spinnaProj", "mrfrisbeeProj", "rolloProj", "dart", "redspikeproj"};
    std::vector<xweap> pool;
    for (int k = 0; k < 2000; k++) {
        xweap s;
        s.nm = kinds[k % 10];
        const float x = rF32(inRec.x, inRec.x + inRec.width);
        const float y = rF32(inRec.y, inRec.y + inRec.height);
        s.rec = {x, y, 16, 16};
        s.crec = s.rec;
        s.cnt = {x + 8, y + 8};
        s.spd = 4;
        const float dx = rF32(-4, 4);
        const float dy = rF32(-4, 4);
        s.dirX = dx;
        s.dirY = dy;
        s.bounce = 3;
        s.dmg = 1;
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
    cleavernum = broccolinum = tenderisernum = 6;
    thornson = cloak = true;
    const std::vector<xenm> enemies = levels[0].enm;
    const std::vector<xtile> props = levels[0].etc;
    const int64_t enNum = levels[0].enNum;
    const std::vector<xweap> fpool = friendlypool();
    const std::vector<xweap> epool = enemypool();

    const int warm = 100, measured = 3000;
    std::vector<double> times, entimes;
    for (int f = 0; f < warm + measured; f++) {
        levels[0].enm = enemies;
        levels[0].etc = props;
        levels[0].enNum = enNum;
        levels[0].itm.clear();
        fx.clear();
        pl.hp = 1000000;
        pl.gameover = false;
        while (projPL.size() < kShots) projPL.push_back(fpool[static_cast<size_t>(randBelow(2000))]);
        while (projEn.size() < kShots) projEn.push_back(epool[static_cast<size_t>(randBelow(2000))]);
        frames++;
        delta = 1.0f / 60;
        const auto t0 = std::chrono::steady_clock::now();
        upprojEn();
        upprojEn();
        const auto tm = std::chrono::steady_clock::now();
        upprojPL();
        const auto t1 = std::chrono::steady_clock::now();
        if (f >= warm) {
            times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            entimes.push_back(std::chrono::duration<double, std::micro>(tm - t0).count());
        }
    }
    std::printf("level %lld: %zu walls, %zu props, %zu enemies, %zu + %zu shots topped up each frame\n",
                static_cast<long long>(levNumDis), levels[0].walls.size(), props.size(), enemies.size(), kShots, kShots);
    std::printf("upprojEn x2 + upprojPL over %d frames: median %.1f us, p99 %.1f us, max %.1f us\n", measured,
                percentile(times, 0.5), percentile(times, 0.99), percentile(times, 1.0));
    std::printf("of which upprojEn x2: median %.1f us, p99 %.1f us\n", percentile(entimes, 0.5), percentile(entimes, 0.99));
    stopGame();
    return 0;
}
