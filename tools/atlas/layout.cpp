#include "layout.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "tables.h"

namespace {

constexpr int GAP = 1;  // clear pixels kept around every packed block
// The crocodile's left-facing strips: past the flowers and the decal right of
// its left hit image, the first free x of its band.
constexpr int CROCODILE_LEFT_X = 1920;

// Builds one block from left to right.
struct blockmaker {
    xblock b;
    int cur = 0;

    explicit blockmaker(std::string name) { b.name = std::move(name); }

    void cell(const std::string &key, int w, int h, int frame, int count, bool mirror, bool soft = false) {
        xcell c;
        c.dx = cur;
        c.w = w;
        c.h = h;
        c.key = key;
        c.frame = frame;
        c.count = count;
        c.mirror = mirror;
        c.soft = soft;
        b.cells.push_back(c);
        cur += w;
        b.w = std::max(b.w, cur);
        b.h = std::max(b.h, h);
    }
    // An anm strip (row >= 0) or a hero strip (hero >= 0). Forward strips hold
    // frames 0..n left to right; backward strips hold the mirrored frames with
    // frame 0 at the right end. `mirrored` paints a forward strip mirrored (a
    // left-facing strip that is still stepped forwards).
    int strip(const std::string &key, int row, int hero, int frames, int w, int h, bool backward,
              bool mirrored = false) {
        xstripref s;
        s.row = row;
        s.hero = hero;
        s.frames = frames;
        s.w = w;
        s.h = h;
        s.backward = backward;
        int n = frames + 1;
        int start = cur;
        for (int i = 0; i < n; ++i) {
            int f = backward ? frames - i : i;
            cell(key, w, h, f, n, backward || mirrored);
        }
        s.dx = backward ? start + frames * w : start;
        b.strips.push_back(s);
        return s.dx;
    }
    int row(const std::string &key, int r, bool backward, bool mirrored = false) {
        return strip(key, r, -1, ANM_DEF[r][0], ANM_DEF[r][1], ANM_DEF[r][2], backward, mirrored);
    }
    // The picture one step past a strip's end: a repeat of its last frame,
    // which is what a strip run past its end should go on showing.
    void pad(const std::string &key, int w, int h, int count, bool mirror) { cell(key, w, h, count - 1, count, mirror, true); }
    void etc(const std::string &key, int r) {
        b.etcRows.push_back({r, int(b.cells.size())});
        cell(key, ETC_SIZE[r][0], ETC_SIZE[r][1], 0, 1, false);
    }
    void skip(int px) {
        cur += px;
        b.w = std::max(b.w, cur);
    }
};

std::string anmKey(int r) { return "anm." + std::to_string(r); }

// A lone forward strip and the frame past its end.
xblock forwardStrip(const std::string &key, int r) {
    blockmaker m("anm " + std::to_string(r));
    m.row(key, r, false);
    m.pad(key, ANM_DEF[r][1], ANM_DEF[r][2], ANM_DEF[r][0] + 1, false);
    return m.b;
}

// A creature's strips in one band: the idle strip first (if any), then each
// right strip followed by its mirrored left strip, all one frame width apart,
// so any x that the stepping rules visit on the way between two of them is a
// frame of the creature.
xblock creatureBand(const std::string &name, const std::vector<std::pair<std::string, std::pair<int, int>>> &pairs,
                    const std::string &idleKey = "", int idleRow = -1) {
    blockmaker m(name);
    if (idleRow >= 0) m.row(idleKey, idleRow, false);
    for (auto &p : pairs) {
        m.row(p.first, p.second.first, false);
        if (p.second.second >= 0) m.row(p.first, p.second.second, true);
    }
    // A lone forward strip needs its step-past frame.
    if (pairs.size() == 1 && pairs[0].second.second < 0 && idleRow < 0) {
        int r = pairs[0].second.first;
        m.pad(pairs[0].first, ANM_DEF[r][1], ANM_DEF[r][2], ANM_DEF[r][0] + 1, false);
    }
    return m.b;
}

void addBlocks(std::vector<xblock> &B) {
    // Tile runs: floor and wall tiles along the top rows and the second runs.
    for (int k = 0; k < 2; ++k) {
        blockmaker f("floor run " + std::to_string(k));
        for (int i = 0; i < FLOOR_RUNS[k][2]; ++i) f.cell("floor." + std::to_string(k == 0 ? i : 56 + i), 16, 16, 0, 1, false);
        f.b.fx = FLOOR_RUNS[k][0];
        f.b.fy = FLOOR_RUNS[k][1];
        B.push_back(f.b);
        blockmaker w("wall run " + std::to_string(k));
        for (int i = 0; i < WALL_RUNS[k][2]; ++i) w.cell("wall." + std::to_string(k == 0 ? i : 16 + i), 16, 16, 0, 1, false);
        w.b.fx = WALL_RUNS[k][0];
        w.b.fy = WALL_RUNS[k][1];
        B.push_back(w.b);
    }
    {
        blockmaker s("splats");
        for (int i = 0; i < SPLAT_COUNT; ++i) s.cell("splat." + std::to_string(i), SPLAT_SIZE, SPLAT_SIZE, 0, 1, false);
        s.b.fx = 0;
        s.b.fy = SPLAT_Y;
        B.push_back(s.b);
    }
    auto fixedCells = [&](const char *prefix, const int (*t)[4], int n) {
        for (int i = 0; i < n; ++i) {
            blockmaker m(std::string(prefix) + " " + std::to_string(i));
            m.cell(std::string(prefix) + "." + std::to_string(i), t[i][2], t[i][3], 0, 1, false);
            m.b.fx = t[i][0];
            m.b.fy = t[i][1];
            B.push_back(m.b);
        }
    };
    fixedCells("rock", ROCKS_FIXED, 6);
    fixedCells("flower", FLOWERS_FIXED, 19);
    fixedCells("bgi", BGI_FIXED, 26);
    fixedCells("bgi2", BGI2_FIXED, 7);

    // The hero along y 118.
    {
        blockmaker m("hero");
        const char *keys[9] = {"hero.stand", "hero.stand", "hero.walk", "hero.walk", "hero.walkup",
                               "hero.attack", "hero.attack", "hero.push", "hero.push"};
        for (int k = 0; k < 9; ++k) m.strip(keys[k], -1, k, HERO_STRIPS[k][0], 32, 32, HERO_STRIPS[k][2] != 0);
        m.b.fx = 0;
        m.b.fy = HERO_Y;
        B.push_back(m.b);
    }
    // Potions: three strips to a band, six bands.
    for (int band = 0; band < 6; ++band) {
        blockmaker m("potions " + std::to_string(band));
        for (int k = 0; k < 3; ++k) m.row(anmKey(5 + band * 3 + k), 5 + band * 3 + k, false);
        m.pad(anmKey(7 + band * 3), 16, 16, 8, false);
        B.push_back(m.b);
    }

    using P = std::vector<std::pair<std::string, std::pair<int, int>>>;
    // Enemy kinds with an idle strip: idle, right, left.
    B.push_back(creatureBand("bluespike", P{{"enemy.bluespike.walk", {23, 24}}}, "enemy.bluespike.idle", 25));
    B.push_back(creatureBand("redeye", P{{"enemy.redeye.walk", {26, 27}}}, "enemy.redeye.idle", 28));
    B.push_back(creatureBand("redbomb", P{{"enemy.redbomb.walk", {29, 30}}}, "enemy.redbomb.idle", 31));
    B.push_back(creatureBand("pinkcart", P{{"enemy.pinkcart.walk", {40, 41}}}, "enemy.pinkcart.idle", 42));
    B.push_back(creatureBand("greenplant", P{{"enemy.greenplant.walk", {43, 44}}}, "enemy.greenplant.idle", 45));
    // The ghost's right and left strips lie two frames apart; the two frames
    // between them repeat the ghost so a step past either end still shows it.
    {
        blockmaker m("ghost");
        m.row("enemy.ghost.walk", 32, false);
        m.pad("enemy.ghost.walk", 18, 18, 4, false);
        m.pad("enemy.ghost.walk", 18, 18, 4, true);
        m.row("enemy.ghost.walk", 33, true);
        B.push_back(m.b);
    }
    // The redantenna's hit images sit between its strips, in its band.
    {
        blockmaker m("redantenna");
        m.row("enemy.redantenna.walk", 34, false);
        m.cell("enemy.redantenna.hit", 22, 22, 0, 1, false);
        m.cell("enemy.redantenna.hit", 22, 22, 0, 1, true);
        m.row("enemy.redantenna.walk", 35, true);
        B.push_back(m.b);
    }
    // The crocodile: walk strips, charge strips and hit images all in one band.
    // Its owners move it between them by x alone (a walk step sets y, but to
    // the same band), so the order along the band decides what a change of
    // strip shows. A forward strip entered from its right, or a backward strip
    // entered from its left, starts at its first frame at the next step;
    // entered from the other side, the copy walks one frame a step across
    // whatever lies between. Hence, left to right:
    //   walk right | charge right | hit right ... hit left ... charge left | walk left
    // The walk-right strip lies left of everything, the walk-left strip right of
    // everything, so any walk step from elsewhere starts a walk strip afresh;
    // each walk strip's step past its end falls on a charge strip's first frame.
    // The charge-right strip ends where the right hit image begins: after a
    // hit, the next charge step starts it afresh; a charge begun from the walk-
    // right strip is put on its first frame by the charge itself. The charge-
    // left strip lies right of both hit images and of the charge-right strip,
    // so a left charge from any of them starts it afresh. A left charge begun
    // on the walk-left strip walks out the walk frames left of it first, at
    // charge speed: no place in the band avoids that, as the charge only moves
    // x up to the charge-right strip's first frame; lying next to each other,
    // the walk-left frames lead straight into the charge-left strip.
    {
        blockmaker r("crocodile right");
        r.row("enemy.crocodile.walk", 38, false);
        r.row("enemy.crocodile.run", 58, false);
        r.cell("enemy.crocodile.hit", 32, 32, 0, 1, false);
        B.push_back(r.b);
        blockmaker h("crocodile hit left");
        h.cell("enemy.crocodile.hit", 32, 32, 0, 1, true);
        B.push_back(h.b);
        blockmaker l("crocodile left");
        l.pad("enemy.crocodile.run", 32, 32, 6, true);
        l.row("enemy.crocodile.run", 59, true);
        l.row("enemy.crocodile.walk", 39, true);
        l.b.fx = CROCODILE_LEFT_X;
        l.b.fy = HIT_CROCODILE_L[1];
        B.push_back(l.b);
    }
    // The bush: its hidden look (a sprite row) leads into its strips.
    {
        blockmaker m("bush");
        m.etc("enemy.bush.still", 151);
        m.row("enemy.bush.walk", 170, false);
        m.row("enemy.bush.walk", 171, true);
        B.push_back(m.b);
    }
    struct kindpair {
        const char *name, *key;
        int r, l;
    };
    const kindpair kinds[] = {
        {"balloon", "enemy.balloon.walk", 36, 37},     {"yellowdino", "enemy.yellowdino.walk", 46, 47},
        {"blackdot", "enemy.blackdot.walk", 49, 50},   {"worm", "enemy.worm.walk", 51, 52},
        {"fly", "enemy.fly.walk", 53, 54},             {"flamehead", "enemy.flamehead.walk", 63, 64},
        {"orange", "enemy.orange.walk", 65, 66},       {"skeleton", "enemy.skeleton.walk", 67, 68},
        {"redblob", "enemy.redblob.walk", 69, 70},     {"pigeon", "pigeon.walk", 73, 74},
        {"carrot", "enemy.carrot.walk", 156, 157},     {"greenpig", "enemy.greenpig.walk", 158, 159},
        {"robot", "enemy.robot.walk", 160, 161},       {"reddevil", "enemy.reddevil.walk", 162, 163},
        {"bird", "enemy.bird.walk", 164, 165},         {"jersey", "enemy.jersey.walk", 166, 167},
        {"boss 5", "boss.5.walk", 133, 134},           {"boss 6", "boss.6.walk", 138, 139},
        {"boss 9", "boss.9.walk", 153, 154},
    };
    for (const kindpair &k : kinds)
        B.push_back(creatureBand(k.name, P{{k.key, {k.r, k.l}}}));
    B.push_back(creatureBand("spike", P{{"enemy.spike.walk", {184, -1}}}));
    B.push_back(creatureBand("robot overlay", P{{"enemy.robot.active", {168, -1}}}));
    B.push_back(creatureBand("jersey overlay", P{{"enemy.jersey.active", {172, -1}}}));
    B.push_back(creatureBand("frog", P{{"frog.stand", {78, 79}}, {"frog.move", {80, 81}}}));
    // Boss 2 and boss 7: three bands each; boss 8: two. Their places are fixed.
    B.push_back(creatureBand("boss 2 idle", P{{"boss.2.idle", {110, 111}}}));
    B.push_back(creatureBand("boss 2 walk", P{{"boss.2.walk", {112, 113}}}));
    B.push_back(creatureBand("boss 2 attack", P{{"boss.2.attack", {114, 115}}}));
    B.push_back(creatureBand("boss 7 one", P{{"boss.7.pair1", {141, 142}}}));
    B.push_back(creatureBand("boss 7 two", P{{"boss.7.pair2", {143, 144}}}));
    B.push_back(creatureBand("boss 7 three", P{{"boss.7.pair3", {145, 146}}}));
    B.push_back(creatureBand("boss 8 one", P{{"boss.8.pair1", {148, 149}}}));
    B.push_back(creatureBand("boss 8 two", P{{"boss.8.pair2", {150, 151}}}));
    // Boss 3: walk right, walk left, the start of the attack running straight
    // into the attack strip (rows 121 and 122 are one strip), its step-past.
    {
        blockmaker m("boss 3");
        m.row("boss.3.walk", 118, false);
        m.row("boss.3.walk", 119, true);
        m.row("boss.3.attackstart", 120, false);
        m.row("boss.3.attack", 121, false);
        xstripref twin = m.b.strips.back();
        twin.row = 122;
        m.b.strips.push_back(twin);
        m.pad("boss.3.attack", 32, 32, 7, false);
        B.push_back(m.b);
    }
    // Boss 4: walk, attack and hit pairs side by side, one frame width apart.
    B.push_back(creatureBand("boss 4", P{{"boss.4.walk", {124, 125}}, {"boss.4.attack", {126, 127}}, {"boss.4.hit", {128, 129}}}));
    // The camp mouse: both strips step forwards; the left one holds mirrored frames.
    {
        blockmaker m("mouse");
        m.row("mouse.walk", 182, false);
        m.skip(ANM_DEF[183][3] - (ANM_DEF[182][3] + 4 * 16));
        m.row("mouse.walk", 183, false, true);
        m.pad("mouse.walk", 16, 16, 4, true);
        B.push_back(m.b);
    }
    // The chicken's fried eggs: a backward strip and a forward strip, each fixed.
    {
        blockmaker m("chicken left");
        m.pad(anmKey(102), 34, 34, 14, true);
        m.row(anmKey(102), 102, true);
        B.push_back(m.b);
    }
    // Every other strip: forward, alone, with its step-past frame.
    std::set<int> done;
    for (const xblock &b : B)
        for (const xstripref &s : b.strips)
            if (s.row >= 0) done.insert(s.row);
    for (int r = 0; r < ANM_ROWS; ++r)
        if (!done.count(r)) B.push_back(forwardStrip(anmKey(r), r));

    // Sprite rows: each its own block (151 lives with the bush).
    for (int r = 0; r < ETC_ROWS; ++r) {
        if (r == 151) continue;
        blockmaker m("etc " + std::to_string(r));
        m.etc("etc." + std::to_string(r), r);
        B.push_back(m.b);
    }
}

bool overlaps(const xrect &a, const xrect &b, int gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

// Anchor a block from whichever of its strips or cells has a fixed place;
// every fixed place in the block must agree.
bool anchor(xblock &b, std::string &err) {
    auto want = [&](int x, int y) {
        if (b.fx < 0) {
            b.fx = x;
            b.fy = y;
            return true;
        }
        if (b.fx != x || b.fy != y) {
            err = "block '" + b.name + "': fixed places disagree";
            return false;
        }
        return true;
    };
    for (const xstripref &s : b.strips)
        if (s.row >= 0 && ANM_DEF[s.row][3] >= 0)
            if (!want(ANM_DEF[s.row][3] - s.dx, ANM_DEF[s.row][4])) return false;
    const int *hits[] = {HIT_REDANTENNA_R, HIT_CROCODILE_R, HIT_CROCODILE_L};
    for (const xcell &c : b.cells) {
        if (c.key == "enemy.redantenna.hit" && !c.mirror) {
            if (!want(HIT_REDANTENNA_R[0] - c.dx, HIT_REDANTENNA_R[1])) return false;
        } else if (c.key == "enemy.crocodile.hit") {
            const int *h = c.mirror ? hits[2] : hits[1];
            if (!want(h[0] - c.dx, h[1])) return false;
        }
    }
    return true;
}

}  // namespace

bool buildLayout(xlayout &L, std::string &err) {
    L.blocks.clear();
    addBlocks(L.blocks);
    std::vector<xrect> used;  // hard cells placed so far
    std::vector<size_t> loose;
    for (size_t i = 0; i < L.blocks.size(); ++i) {
        xblock &b = L.blocks[i];
        if (!anchor(b, err)) return false;
        if (b.fx >= 0) {
            b.x = b.fx;
            b.y = b.fy;
            for (const xcell &c : b.cells)
                if (!c.soft) used.push_back({b.x + c.dx, b.y + c.dy, c.w, c.h});
        } else {
            loose.push_back(i);
        }
    }
    // A step-past frame of an anchored block yields to any fixed picture.
    for (xblock &b : L.blocks) {
        if (b.x < 0) continue;
        for (xcell &c : b.cells) {
            if (!c.soft) continue;
            xrect r{b.x + c.dx, b.y + c.dy, c.w, c.h};
            bool hit = false;
            for (const xrect &u : used) hit = hit || overlaps(r, u, 0);
            if (hit) c.key.clear();  // dropped: the fixed neighbour shows there
            else used.push_back(r);
        }
    }
    // The atlas is as wide as its fixed places need, and no wider: every
    // pixel column is decoded and uploaded at start-up, so the loose blocks
    // fill the free space between the fixed ones instead of widening it.
    int width = 0;
    for (const xblock &b : L.blocks) {
        if (b.x >= 0) width = std::max(width, b.x + b.w);
    }
    width = (width + 15) / 16 * 16;
    std::stable_sort(loose.begin(), loose.end(), [&](size_t a, size_t b) {
        const xblock &A = L.blocks[a], &Bk = L.blocks[b];
        if (A.h != Bk.h) return A.h > Bk.h;
        return A.w > Bk.w;
    });
    for (size_t i : loose) {
        xblock &b = L.blocks[i];
        std::set<int> ys{0};
        for (const xrect &u : used) ys.insert(u.y + u.h + GAP);
        bool placed = false;
        std::vector<xrect> band;
        for (int y : ys) {
            // Only what crosses this band can be in the way; scanning it in x
            // order lets each collision jump past the obstacle.
            band.clear();
            for (const xrect &u : used)
                if (u.y < y + b.h + GAP && y < u.y + u.h + GAP) band.push_back(u);
            std::sort(band.begin(), band.end(), [](const xrect &p, const xrect &q) { return p.x < q.x; });
            int x = 0;
            for (;;) {
                if (x + b.w > width) break;
                xrect r{x, y, b.w, b.h};
                int jump = -1;
                for (const xrect &u : band)
                    if (overlaps(r, u, GAP)) jump = std::max(jump, u.x + u.w + GAP);
                if (jump < 0) {
                    b.x = x;
                    b.y = y;
                    used.push_back(r);
                    placed = true;
                    break;
                }
                x = jump;
            }
            if (placed) break;
        }
        if (!placed) {
            err = "no room for block '" + b.name + "'";
            return false;
        }
    }
    // Results.
    L.width = width;
    int bottom = 0;
    for (const xblock &b : L.blocks) bottom = std::max(bottom, b.y + b.h);
    L.height = (bottom + 15) / 16 * 16;
    for (const xblock &b : L.blocks) {
        for (auto &er : b.etcRows) {
            const xcell &c = b.cells[er.second];
            L.etc[er.first] = {b.x + c.dx, b.y + c.dy, c.w, c.h};
        }
        for (const xstripref &s : b.strips) {
            xanimout a{s.frames, s.w, s.h, b.x + s.dx, b.y};
            if (s.row >= 0) L.anm[s.row] = a;
            if (s.hero >= 0) L.hero[s.hero] = a;
        }
    }
    // Every fixed first frame must have come out where it belongs.
    for (int r = 0; r < ANM_ROWS; ++r)
        if (ANM_DEF[r][3] >= 0 && (L.anm[r].x != ANM_DEF[r][3] || L.anm[r].y != ANM_DEF[r][4])) {
            err = "strip " + std::to_string(r) + " is not at its fixed place";
            return false;
        }
    return true;
}

bool writeLayoutInc(const xlayout &L, const std::string &path) {
    std::FILE *f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "// Generated by the atlas generator (tools/atlas): where each picture lies in\n"
                    "// img/imgs.png. Do not edit; rebuild instead.\n#pragma once\n\n");
    std::fprintf(f, "constexpr int ATLAS_WIDTH = %d;\nconstexpr int ATLAS_HEIGHT = %d;\n\n", L.width, L.height);
    std::fprintf(f, "// Sprite rows: {x, y, width, height}.\nconstexpr float ATLAS_ETC[%d][4] = {\n", ETC_ROWS);
    for (int r = 0; r < ETC_ROWS; ++r)
        std::fprintf(f, "    {%d, %d, %d, %d},  // %d\n", L.etc[r].x, L.etc[r].y, L.etc[r].w, L.etc[r].h, r);
    std::fprintf(f, "};\n\n// Strips: {frames, frame width, frame height, x of the first frame, y}.\n"
                    "constexpr float ATLAS_ANM[%d][5] = {\n", ANM_ROWS);
    for (int r = 0; r < ANM_ROWS; ++r)
        std::fprintf(f, "    {%d, %d, %d, %d, %d},  // %d\n", L.anm[r].frames, L.anm[r].w, L.anm[r].h, L.anm[r].x,
                     L.anm[r].y, r);
    std::fprintf(f, "};\n\n// The hero's strips: {frames, frame width, frame height, x of the first frame, y}.\n"
                    "constexpr float ATLAS_HERO[9][5] = {\n");
    for (int r = 0; r < 9; ++r)
        std::fprintf(f, "    {%d, %d, %d, %d, %d},\n", L.hero[r].frames, L.hero[r].w, L.hero[r].h, L.hero[r].x, L.hero[r].y);
    auto table = [&](const char *name, const int (*t)[4], int n) {
        std::fprintf(f, "};\n\nconstexpr float %s[%d][4] = {\n", name, n);
        for (int i = 0; i < n; ++i) std::fprintf(f, "    {%d, %d, %d, %d},\n", t[i][0], t[i][1], t[i][2], t[i][3]);
    };
    table("ATLAS_ROCKS", ROCKS_FIXED, 6);
    table("ATLAS_FLOWERS", FLOWERS_FIXED, 19);
    table("ATLAS_BGI", BGI_FIXED, 26);
    table("ATLAS_BGI2", BGI2_FIXED, 7);
    std::fprintf(f, "};\n");
    std::fclose(f);
    return true;
}
