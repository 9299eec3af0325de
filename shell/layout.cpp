// The fixed screen furniture built at start-up: picture and panel rectangles,
// scan lines, the playfield, the empty store room, the pets' start records,
// the resolution lists, and the drifting menu particles.
#include <cstdio>

#include "camp/camp.h"
#include "enemies/enemies.h"
#include "shell/anim.h"
#include "shell/shell.h"
#include "shell/util.h"

namespace {

struct xres {
    int64_t w, h;
};

std::string restext(xres r) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld x %lld", static_cast<long long>(r.w), static_cast<long long>(r.h));
    return buf;
}

const xres sizes169[] = {{1280, 720}, {1366, 768}, {1600, 900}, {1760, 990}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
const xres sizes1610[] = {{1280, 800}, {1440, 900}, {1680, 1050}, {1920, 1200}, {2560, 1600}, {3840, 2400}};
// Offered to a monitor of neither shape, lowest first: the sizes both shapes
// scale to, without 1366 x 768, which suits only a panel of exactly that size.
const xres sizesother[] = {{1280, 720},  {1280, 800},  {1440, 900},  {1600, 900},  {1760, 990},  {1680, 1050},
                           {1920, 1080}, {1920, 1200}, {2560, 1440}, {2560, 1600}, {3840, 2160}, {3840, 2400}};

template <size_t N>
bool hassize(const xres (&list)[N]) {
    for (const xres &r : list) {
        if (r.w == scrW && r.h == scrH) return true;
    }
    return false;
}

// Appends the entries no higher than the screen; currentres becomes the one
// whose height is the screen's (the first such, for a monitor of neither shape).
template <size_t N>
void offer(const xres (&list)[N]) {
    bool found = false;
    for (const xres &r : list) {
        if (r.h > scrH) continue;
        if (r.h == scrH && !found) {
            currentres = static_cast<int64_t>(reslist.size());
            found = true;
        }
        reslist.push_back(restext(r));
    }
}

// A direction component of the rolling pet: redrawn until it is brisk enough.
float brisk(float spd) {
    float d;
    do {
        d = rF32(-spd, spd);
    } while (getabs(d) <= spd / 3);
    return d;
}

Rectangle square(Vector2 c, float side) { return {c.x - side / 2, c.y - side / 2, side, side}; }

void makeresolutions() {
    res169.clear();
    res1610.clear();
    reslist.clear();
    for (const xres &r : sizes169) res169.push_back(restext(r));
    for (const xres &r : sizes1610) res1610.push_back(restext(r));
    asp169 = asp1610 = false;
    if (hassize(sizes169)) {
        asp169 = true;
        asp1610 = false;
    }
    if (checksize1610(scrW, scrH)) {
        asp169 = false;
        asp1610 = true;
    }
    currentres = 0;
    if (asp1610) {
        offer(sizes1610);
    } else if (asp169) {
        offer(sizes169);
    } else {
        offer(sizesother);
    }
    if (reslist.empty()) {
        // A monitor lower than every entry would otherwise be offered nothing
        // to cycle through: it gets its own size as the one entry.
        reslist.push_back(restext({scrW, scrH}));
    }
    prevres = currentres;
}

}  // namespace

bool checksize1610(int64_t w, int64_t h) {
    for (const xres &r : sizes1610)
        if (r.w == w && r.h == h) return true;
    return false;
}

void makeinitial() {
    endRec = {cnt.x - 360, cnt.y - 360, 720, 720};
    endRec.y -= b2;
    gameoveranimRec = anm[205].rec;
    makeintroexitbg();
    makebgpix();
    makescan();
    inRec = {cnt.x - static_cast<float>(Wbloks) * b / 2, cnt.y - static_cast<float>(Hbloks) * b / 2,
             static_cast<float>(Wbloks) * b, static_cast<float>(Hbloks) * b};
    optionsRec = {cnt.x - b10, 0, 2 * b10, 2 * scrHF32};
    storeRec = {cnt.x - 2 * b10, 0, 4 * b10, 2 * scrHF32};
    storeItm.assign(90, xitm{});

    rollocomp = xenm{};
    rollocomp.img = anm[153].rec;
    rollocomp.cnt = cnt;
    rollocomp.rec = square(cnt, b / 2);
    rollocomp.spd = 4;
    rollocomp.dirX = brisk(rollocomp.spd);
    rollocomp.dirY = brisk(rollocomp.spd);
    rollocomp.atkT = fps * 7;

    batcomp = xenm{};
    batcomp.img = anm[141].rec;
    batcomp.cnt = cnt;
    batcomp.rec = square(cnt, b);
    batcomp.moveChangeT = fps * 3;
    batcomp.spd = 2;
    batcomp.dirX = rF32(-2, 2);
    batcomp.dirY = rF32(-batcomp.spd, batcomp.spd);
    batcomp.atkT = fps * 7;

    makeresolutions();
}

void makescan() {
    scan.clear();
    scanlineSpc = 5;
    if (med) scanlineSpc = 4;
    if (lrg) scanlineSpc = 8;
    if (xxl) scanlineSpc = 15;
    for (float y = -scanlineSpc; y <= scanlineSpc + scrHF32; y += scanlineSpc) scan.push_back({0, y});
}

void makeintroexitbg() {
    introbg.clear();
    introbgimgnum = 1 + randBelow(4);
    for (int i = 0; i < 20; i++) {
        xbgpix p{};
        p.fd = 0.15f;
        p.spd = 2;
        p.dirX = p.spd;
        if (flipcoin()) p.dirX = -p.dirX;
        p.dirY = p.spd;
        if (flipcoin()) p.dirY = -p.dirY;
        p.col = {255, 0, 130, 255};
        p.siz = b4;
        p.v2.x = rF32(0, scrWF32);
        p.v2.y = rF32(0, scrHF32);
        p.ro = 0;
        introbg.push_back(p);
    }
}

void makebgpix() {
    bgpix.clear();
    const float dirX = rF32(-b / 2, b / 2);
    const float dirY = rF32(-b / 2, b / 2);
    for (int i = 0; i < 100; i++) {
        xbgpix p{};
        p.col = ranCol();
        p.siz = rF32(2, 5);
        p.fd = rF32(0.5f, 1);
        p.v2.x = rF32(0, scrWF32);
        p.v2.y = rF32(0, scrHF32);
        p.dirX = dirX;
        p.dirY = dirY;
        bgpix.push_back(p);
    }
}
