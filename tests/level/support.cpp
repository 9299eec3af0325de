#include "support.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <unordered_map>

#include <gtest/gtest.h>

#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "rl_test.h"
#include "support/game_env.h"
#include "shell/app.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

[[maybe_unused]] ::testing::Environment *const g_env = ::testing::AddGlobalTestEnvironment(new xgameenv);

}  // namespace

void freshrun() {
    levNumDis = 0;
    bosson = false;
    bosslevon = false;
    treasureroom = false;
    storeunlocked = false;
    baseon = false;
    pause_ = false;
    freshrunhero();
}

void freshrunhero() {
    // The hero as the world pass leaves him before a level change.
    pl.cnt = cnt;
    pl.rec = {cnt.x - 12, cnt.y - 12, 24, 24};
    pl.crec = {pl.rec.x + 4, pl.rec.y, 16, 24};
    pl.carec = {pl.rec.x - 16, pl.rec.y - 16, 56, 56};
}

void buildafter(int64_t from, uint64_t seed) {
    freshrun();
    levNumDis = from;
    seedrand(seed);
    makelevel();
}

xreach floodfill(const x1scr &lev) {
    // Hero positions (top-left of his collision box) on a 4-pixel lattice
    // from where he stands; walls lie on whole blocks from the centre, so the
    // lattice meets every edge he may touch.
    constexpr float s = 4;
    const float cw = pl.crec.width, ch = pl.crec.height;
    const float ox = pl.crec.x, oy = pl.crec.y;
    const int i0 = static_cast<int>(std::floor((inRec.x - b2 - ox) / s));
    const int j0 = static_cast<int>(std::floor((inRec.y - b2 - oy) / s));
    const int nx = static_cast<int>((inRec.width + 2 * b2) / s) + 2;
    const int ny = static_cast<int>((inRec.height + 2 * b2) / s) + 2;
    std::vector<uint8_t> blocked(static_cast<size_t>(nx * ny), 0);
    auto px = [&](int i) { return ox + static_cast<float>(i + i0) * s; };
    auto py = [&](int j) { return oy + static_cast<float>(j + j0) * s; };
    for (const xtile &w : lev.walls) {
        if (w.spd != 0) continue;  // moving blocks
        // Positions whose box overlaps w lie strictly inside this range.
        const float lx = w.rec.x - cw, hx = w.rec.x + w.rec.width;
        const float ly = w.rec.y - ch, hy = w.rec.y + w.rec.height;
        const int ia = std::max(0, static_cast<int>(std::floor((lx - ox) / s)) - i0);
        const int ib = std::min(nx - 1, static_cast<int>(std::ceil((hx - ox) / s)) - i0);
        const int ja = std::max(0, static_cast<int>(std::floor((ly - oy) / s)) - j0);
        const int jb = std::min(ny - 1, static_cast<int>(std::ceil((hy - oy) / s)) - j0);
        for (int j = ja; j <= jb; j++) {
            if (!(py(j) > ly && py(j) < hy)) continue;
            for (int i = ia; i <= ib; i++)
                if (px(i) > lx && px(i) < hx) blocked[static_cast<size_t>(j * nx + i)] = 1;
        }
    }
    // Lattice cells whose middle lies on a room's floor. Rooms and walls lie on
    // whole blocks, so a cell is either wholly floor or wholly not.
    std::vector<uint8_t> floor(blocked.size(), 0);
    for (const Rectangle &r : lev.recs) {
        const int ia = std::max(0, static_cast<int>(std::ceil((r.x - ox - s / 2) / s)) - i0);
        const int ib = std::min(nx - 1, static_cast<int>(std::ceil((r.x + r.width - ox - s / 2) / s)) - i0 - 1);
        const int ja = std::max(0, static_cast<int>(std::ceil((r.y - oy - s / 2) / s)) - j0);
        const int jb = std::min(ny - 1, static_cast<int>(std::ceil((r.y + r.height - oy - s / 2) / s)) - j0 - 1);
        for (int j = ja; j <= jb; j++)
            for (int i = ia; i <= ib; i++) floor[static_cast<size_t>(j * nx + i)] = 1;
    }
    const int cwn = static_cast<int>(std::ceil(cw / s)), chn = static_cast<int>(std::ceil(ch / s));
    auto onfloor = [&](int i, int j) {
        for (int y = j; y < j + chn; y++)
            for (int x = i; x < i + cwn; x++)
                if (x >= nx || y >= ny || !floor[static_cast<size_t>(y * nx + x)]) return false;
        return true;
    };
    xreach out;
    out.rooms.assign(lev.recs.size(), false);
    Rectangle stairs{};
    for (const xtile &t : lev.etc)
        if (t.nm == "stairs") stairs = t.rec;
    std::vector<uint8_t> seen(blocked.size(), 0);
    std::deque<std::pair<int, int>> q;
    const int si = -i0, sj = -j0;
    if (blocked[static_cast<size_t>(sj * nx + si)]) return out;
    seen[static_cast<size_t>(sj * nx + si)] = 1;
    q.push_back({si, sj});
    while (!q.empty()) {
        auto [i, j] = q.front();
        q.pop_front();
        const Rectangle box{px(i), py(j), cw, ch};
        const Vector2 c{box.x + cw / 2, box.y + ch / 2};
        for (size_t r = 0; r < lev.recs.size(); r++)
            if (!out.rooms[r] && CheckCollisionPointRec(c, lev.recs[r])) out.rooms[r] = true;
        if (!out.stairs && CheckCollisionRecs(box, stairs)) out.stairs = true;
        if (!out.leaves && !onfloor(i, j)) out.leaves = true;
        const int d[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto &dd : d) {
            const int a = i + dd[0], bb = j + dd[1];
            if (a < 0 || bb < 0 || a >= nx || bb >= ny) continue;
            const size_t k = static_cast<size_t>(bb * nx + a);
            if (blocked[k] || seen[k]) continue;
            seen[k] = 1;
            q.push_back({a, bb});
        }
    }
    return out;
}

int64_t countoverlaps(const std::vector<Rectangle> &recs) {
    // Bucket by 64-pixel cells so that a thousand walls stay cheap.
    constexpr float cell = 64;
    std::unordered_map<int64_t, std::vector<size_t>> grid;
    auto key = [](int64_t x, int64_t y) { return x * 100003 + y; };
    int64_t n = 0;
    for (size_t k = 0; k < recs.size(); k++) {
        const Rectangle r = recs[k];
        const int64_t x0 = static_cast<int64_t>(std::floor(r.x / cell)), x1 = static_cast<int64_t>(std::floor((r.x + r.width) / cell));
        const int64_t y0 = static_cast<int64_t>(std::floor(r.y / cell)), y1 = static_cast<int64_t>(std::floor((r.y + r.height) / cell));
        std::vector<size_t> cand;
        for (int64_t x = x0; x <= x1; x++)
            for (int64_t y = y0; y <= y1; y++) {
                auto it = grid.find(key(x, y));
                if (it != grid.end()) cand.insert(cand.end(), it->second.begin(), it->second.end());
            }
        std::sort(cand.begin(), cand.end());
        cand.erase(std::unique(cand.begin(), cand.end()), cand.end());
        for (size_t c : cand)
            if (CheckCollisionRecs(r, recs[c])) n++;
        for (int64_t x = x0; x <= x1; x++)
            for (int64_t y = y0; y <= y1; y++) grid[key(x, y)].push_back(k);
    }
    return n;
}

void play(int n) {
    for (int k = 0; k < n; k++) ASSERT_TRUE(runFrame());
    ASSERT_EQ(levels.size(), 1u);
}

// The exit stairs, walked up to and stood on in the real loop until the level
// changes (two seconds).
void climbstairs() {
    Vector2 st = cnt;
    bool found = false;
    for (const xtile &t : levels[levNum].etc)
        if (t.nm == "stairs") {
            st = makecnt(t.rec);
            found = true;
        }
    ASSERT_TRUE(found);
    const int64_t hp = pl.hp;
    auto stand = [](Vector2 p) {
        pl.cnt = p;
        upplayerrec();
        cams();
    };
    stand({st.x + b3, st.y});
    ASSERT_TRUE(runFrame());
    stand(st);
    const int64_t shown = levNumDis;
    const bool boss = bosson;
    for (int f = 1; f <= fps * 2; f++) {
        pl.hp = hp;
        ASSERT_TRUE(runFrame());
        const bool changed = levNumDis != shown || bosson != boss || baseon;
        if (changed) {
            ASSERT_EQ(f, fps * 2);
            return;
        }
    }
    FAIL() << "the stairs did not change the level";
}

// The camp's way to the dungeon: the figure walks right into "to the
// dungeon" and the portal plays in the real loop until the level takes over.
void leavecamp() {
    ASSERT_TRUE(baseon);
    size_t door = 0;
    while (door < base.nm.size() && base.nm[door] != "to the dungeon") door++;
    ASSERT_LT(door, base.nm.size());
    const Rectangle in = base.carec[door];
    pl2.cnt = {in.x - pl2.rec.width, in.y + in.height / 2};
    upplayerrec();
    rltest::live().keys[KEY_D] = true;
    for (int k = 0; k < 100 && !exitcollis; k++) ASSERT_TRUE(runFrame());
    rltest::live().keys[KEY_D] = false;
    ASSERT_TRUE(exitcollis);
    for (int k = 0; k < 600 && baseon; k++) ASSERT_TRUE(runFrame());
    ASSERT_FALSE(baseon);
}

// The boss's hit points run out and the boss update carries out its death in
// the next frame of the real loop: its number on the kill list, the stairs
// and the reward chest (whose items stay behind). No key has been won, so
// this one is the first and the game goes on.
void killboss() {
    bosskey1 = bosskey2 = bosskey3 = false;
    levels[levNum].enm[0].hp = 0;
    ASSERT_TRUE(runFrame());
    ASSERT_TRUE(levels[levNum].enm[0].off);
    EXPECT_TRUE(bosskey1);
    EXPECT_FALSE(bosskey2);
    bosskey1 = false;
}

bool hasline(const std::string &txt) {
    return std::any_of(msg.begin(), msg.end(), [&](const xmsg &m) { return m.txt == txt; });
}

bool samerec(Rectangle a, Rectangle c) {
    auto near = [](float x, float y) { return std::fabs(x - y) < 0.01f; };
    return near(a.x, c.x) && near(a.y, c.y) && near(a.width, c.width) && near(a.height, c.height);
}

void expecthitboxes(const char *nm, Rectangle marked, Rectangle crec, Rectangle carec) {
    SCOPED_TRACE(nm);
    xenm e;
    e.nm = nm;
    e.rec = {100, 200, 32, 32};
    e.carec = marked;
    makenemcollisrec(e);
    EXPECT_TRUE(samerec(e.crec, crec)) << e.crec.x << "," << e.crec.y << "," << e.crec.width << "," << e.crec.height;
    EXPECT_TRUE(samerec(e.carec, carec)) << e.carec.x << "," << e.carec.y << "," << e.carec.width << ","
                                         << e.carec.height;
}
