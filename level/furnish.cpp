// Furnishing of the rooms of a regular level: inner wall clusters, moving
// blocks, crates, water, traps and the teleporter.
#include "level/level.h"
#include "shell/anim.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

const Color kWhite{255, 255, 255, 255};
const Color kDarkBlue{0, 82, 172, 255};
constexpr int kTeleporterTries = 101;

// A spot must pass both the inner tile check and the etc check.
bool fits(Rectangle rec, const x1scr &lev) { return checkaddtilerecInner(rec, lev) && checkaddetc(rec, lev); }

// One block b: 1 up, 2 right, 3 down, 4 left; any other value leaves rec unchanged.
void step(Rectangle &rec, int64_t d) {
    switch (d) {
    case 1: rec.y -= b; break;
    case 2: rec.x += b; break;
    case 3: rec.y += b; break;
    case 4: rec.x -= b; break;
    default: break;
    }
}

// shape 1 to 4 gives up to that many blocks. The first corner lies at least edge inside each side:
// b2 for one block, b3 for more, leaving room for the steps. With shape 3 or 4 each later block
// gets its own col2.
void makecluster(x1scr &lev, Rectangle R) {
    xtile blok;
    blok.img = walltile;
    blok.color = kWhite;
    blok.col2 = ranCol();
    blok.fade = rF32(0.3f, 0.9f);
    const int64_t shape = rInt(1, 5);
    const float edge = shape == 1 ? b2 : b3;
    blok.rec = {rF32(R.x + edge, R.x + R.width - edge), rF32(R.y + edge, R.y + R.height - edge), b, b};
    if (checkaddtilerecInner(blok.rec, lev)) lev.walls.push_back(blok);
    if (shape == 1) return;

    // Every later block steps on from where the last one stood, placed or not.
    auto walk = [&](int64_t d) {
        step(blok.rec, d);
        if (checkaddtilerecInner(blok.rec, lev)) {
            if (shape > 2) blok.col2 = ranCol();
            lev.walls.push_back(blok);
        }
    };
    // The second step turns across the first, and the third goes either way along the first axis:
    // up, right, down gives a U, while up, right, up gives a zigzag.
    const int64_t d = rInt(1, 5);
    const bool vertical = d == 1 || d == 3;
    walk(d);
    if (shape == 2) return;
    if (vertical) walk(flipcoin() ? 2 : 4);
    else walk(flipcoin() ? 3 : 1);
    if (shape == 3) return;
    if (vertical) walk(flipcoin() ? 3 : 1);
    else walk(flipcoin() ? 2 : 4);
}

// Spiked half the time, its spikes being four copies of the central half. Only the inner tile and
// player checks apply, and the heading is drawn only once the block is kept.
void makemovingblok(x1scr &lev, Rectangle R) {
    xtile blok;
    blok.img = walltile;
    blok.col2 = ranCol();
    blok.color = kWhite;
    blok.fade = rF32(0.3f, 0.9f);
    blok.rec = {rF32(R.x + b, R.x + R.width - b), rF32(R.y + b, R.y + R.height - b), b, b};
    blok.spikes = flipcoin();
    if (blok.spikes) {
        const Rectangle mid{blok.rec.x + blok.rec.width / 4, blok.rec.y + blok.rec.height / 4, blok.rec.width / 2,
                            blok.rec.height / 2};
        blok.spikerecs.assign(4, mid);
    }
    if (!checkaddtilerecInner(blok.rec, lev) || !checkRecPlayer(blok.rec)) return;
    makeblokmove(blok);
    lev.walls.push_back(blok);
}

void makecrate(x1scr &lev, Rectangle R) {
    // Hit points by image: etc[1] 3, etc[2] 1, etc[3] 4, etc[4] 2; entry 0 is never read, since k
    // is 1 to 4.
    static const int64_t kCrateHp[5] = {0, 3, 1, 4, 2};
    const int64_t k = rInt(1, 5);
    xtile c;
    c.img = etc[static_cast<size_t>(k)];
    c.hp = kCrateHp[k];
    c.nm = "crate";
    c.solid = true;
    c.color = kWhite;
    c.fade = 1;
    c.rec = {rF32(R.x, R.x + R.width - b), rF32(R.y, R.y + R.height - b), be7, be7};
    if (!fits(c.rec, lev)) return;
    c.cnt = makecnt(c.rec);
    lev.etc.push_back(c);
}

// At most one 80 square pad, in rooms 1 onward, given up after 101 refused spots; its crec is the
// middle third across.
void maketeleporter(x1scr &lev) {
    const int64_t n = static_cast<int64_t>(lev.recs.size());
    // The pad never stands in the start room; a level of one room has none.
    if (n < 2) return;
    for (int t = 0; t < kTeleporterTries; t++) {
        const Rectangle R = lev.recs[static_cast<size_t>(rInt(1, n))];
        xtile p;
        p.nm = "teleporter";
        p.img = anm[88].rec;
        p.rec = {R.x + b + rF32(0, R.width - b - 80), R.y + b + rF32(0, R.height - b - 80), 80, 80};
        if (!fits(p.rec, lev)) continue;
        p.crec = {p.rec.x + p.rec.width / 3, p.rec.y, p.rec.width / 3, p.rec.height};
        lev.etc.push_back(p);
        return;
    }
}

}  // namespace

// rec2 spreads the splat over a b2 square starting b/2 up and to the left of the water's b square.
void makewater(x1scr &lev, Rectangle R) {
    xtile w;
    w.nm = "water";
    w.img = anm[0].rec;
    w.color = kDarkBlue;
    w.fade = rF32(0.2f, 0.5f);
    w.rec = {rF32(R.x + b, R.x + R.width - b2), rF32(R.y + b, R.y + R.height - b2), b, b};
    w.img2 = splat[static_cast<size_t>(rInt(0, static_cast<int64_t>(splat.size())))];
    w.rec2 = {w.rec.x - b / 2, w.rec.y - b / 2, b2, b2};
    if (!fits(w.rec, lev)) return;
    w.cnt = makecnt(w.rec);
    lev.etc.push_back(w);
}


// Adds nothing and returns false when the spot does not fit; a flame trap gets rec2, a strip 32
// high starting 4.5 below its top.
bool maketrapat(x1scr &lev, const char *nm, Vector2 lo, Vector2 hi, bool tinted) {
    xtile t;
    t.nm = nm;
    t.img = t.nm == "flametrap" ? anm[2].rec : anm[1].rec;
    t.color = kWhite;
    t.fade = 1;
    t.rec = {rF32(lo.x, hi.x), rF32(lo.y, hi.y), b, b};
    if (tinted) t.col2 = ranCol();
    if (!fits(t.rec, lev)) return false;
    if (t.nm == "flametrap") t.rec2 = {t.rec.x, t.rec.y + 4.5f, t.rec.width, 32};
    t.cnt = makecnt(t.rec);
    lev.etc.push_back(t);
    return true;
}

// Moves along one axis only, picked by a coin toss, with the sign picked by another; the speed is
// b/12 to b/7.
void makeblokmove(xtile &blok) {
    blok.spd = rF32(b / 12, b / 7);
    if (flipcoin()) {
        blok.dirX = blok.spd;
        if (flipcoin()) blok.dirX = -blok.dirX;
    } else {
        blok.dirY = blok.spd;
        if (flipcoin()) blok.dirY = -blok.dirY;
    }
}

// For each room: a cluster only when it is more than 8 blocks each way, a moving block when roll6
// is above 4, a crate try always, and water and each trap at one draw in six. hi stops 1.5 b
// short, so a trap's far edge stays b/2 inside.
void makeinnerbloksetc(x1scr &lev) {
    for (size_t i = 0; i < lev.recs.size(); i++) {
        const Rectangle R = lev.recs[i];
        if (lev.inf[i].numW > 8 && lev.inf[i].numH > 8) makecluster(lev, R);
        if (roll6() > 4) makemovingblok(lev, R);
        makecrate(lev, R);
        const Vector2 lo{R.x + b / 2, R.y + b / 2};
        const Vector2 hi{R.x + R.width - 1.5f * b, R.y + R.height - 1.5f * b};
        if (rInt(0, 6) == 5) makewater(lev, R);
        if (rInt(0, 6) == 5) maketrapat(lev, "spiketrap", lo, hi);
        if (rInt(0, 6) == 5) maketrapat(lev, "flametrap", lo, hi);
    }
    maketeleporter(lev);
}
