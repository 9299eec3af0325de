// Every page, shop and overlay at every offered screen size and shape, played
// by the real loop headlessly: what the screen-space and overlay passes draw
// (texts, solid shapes, pictures) lies inside the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "saves/scratch.h"
#include "support/pagetour.h"

namespace {

struct xoutside {
    std::string where;
    std::string what;
    Rectangle r;
};

bool samecamera(const Camera2D &a, const Camera2D &b) {
    return a.zoom == b.zoom && a.offset.x == b.offset.x && a.offset.y == b.offset.y && a.target.x == b.target.x &&
           a.target.y == b.target.y && a.rotation == b.rotation;
}

bool samerec(Rectangle a, Rectangle b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool inside(Rectangle r) {
    constexpr float slack = 0.5f;  // whole-pixel rounding of centred things
    return r.x >= -slack && r.y >= -slack && r.x + r.width <= scrWF32 + slack && r.y + r.height <= scrHF32 + slack;
}

std::string describe(Rectangle r) {
    std::ostringstream s;
    s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return s.str();
}

bool fromstrip(const rltest::TextureDraw &d, const xanim &strip) {
    return d.source.y == strip.rec.y && d.source.height == strip.rec.height;
}

// What need not stay inside: the world (cam2 shows a part of it by design),
// and the game's cursor, centred on the pointer wherever that is. And the
// pictures that move across the edges on purpose: the game-over picture,
// which turns and grows out of the dying hero until it covers everything;
// the logos of the second intro card, which slide in and out; the portal
// of the start screen, a whirl that fills the screen as it opens (its size
// in the largest class is past the screen's height); the camp's floor,
// which reaches past the camp's border (its last row lies below it, and a
// 16:10 screen shows less than its width), and the pigeon crossing it.
bool exempt(const rltest::TextureDraw &d) {
    if (d.inCamera && samecamera(d.camera, cam2)) return true;
    if (samerec(d.source, etc[7])) return true;
    if (gameover && fromstrip(d, anm[205])) return true;
    if (intro && introT1 <= 0 && introT2 > 0 && (samerec(d.source, etc[190]) || samerec(d.source, etc[191])))
        return true;
    if (startScreen && selSave != 0 && fromstrip(d, anm[204])) return true;
    if (baseon && d.inCamera && samecamera(d.camera, camBase)) {
        if (fromstrip(d, anm[73]) || fromstrip(d, anm[74])) return true;
        for (const xbgi &tile : baseBG)
            if (samerec(d.dest, tile.rec)) return true;
    }
    return false;
}

bool covers(Rectangle outer, Rectangle r) {
    return outer.x <= r.x && outer.y <= r.y && outer.x + outer.width >= r.x + r.width &&
           outer.y + outer.height >= r.y + r.height;
}

// Two different texts drawn over each other, unless a panel drawn between
// them hides the first where they meet; a text's own shadows and glows are
// copies of it and do not count.
bool overlapping(const rltest::TextDraw &a, const rltest::TextDraw &b) {
    if (a.text == b.text) return false;
    const Rectangle r = GetCollisionRec(rltest::screenBounds(a), rltest::screenBounds(b));
    if (r.width <= 2 || r.height <= 2) return false;
    const int lo = std::min(a.order, b.order), hi = std::max(a.order, b.order);
    for (const rltest::ShapeDraw &s : rltest::shapeDraws())
        if (s.filled && s.color.a >= 200 && s.order > lo && s.order < hi && covers(rltest::screenBounds(s), r))
            return false;
    return true;
}

// One frame of the page with every draw recorded; the things that drift
// across the edges on purpose are left out of it: the background squares
// and sprites that wrap round the screen, scan lines and pixel noise.
void collectoutside(const std::string &where, std::vector<xoutside> &out) {
    scanlines = pixels = false;
    pagetour::run(kPageFrames - 1);
    bgpix.clear();
    introbg.clear();
    rltest::recordTextsAndShapes(true);
    rltest::recordTextureDraws(true);
    runFrame();
    std::vector<rltest::TextDraw> texts;
    for (const rltest::TextDraw &d : rltest::textDraws()) {
        if (d.text.empty() || d.color.a == 0 || (d.inCamera && samecamera(d.camera, cam2))) continue;
        const Rectangle r = rltest::screenBounds(d);
        if (!inside(r)) out.push_back({where, "text \"" + d.text + "\"", r});
        // The developer read-out is a column laid over whatever the HUD has
        // at the left edge; it need only stay on the screen.
        for (const rltest::TextDraw &e : texts)
            if (!debug && overlapping(d, e)) out.push_back({where, "text \"" + d.text + "\" over \"" + e.text + "\"", r});
        texts.push_back(d);
    }
    for (const rltest::ShapeDraw &d : rltest::shapeDraws()) {
        if (d.color.a == 0 || (d.inCamera && samecamera(d.camera, cam2))) continue;
        // The menus' and shops' backdrops are twice the screen's height, so
        // they reach past its bottom under every camera.
        if (d.inCamera && (samerec(d.bounds, optionsRec) || samerec(d.bounds, storeRec))) continue;
        const Rectangle r = rltest::screenBounds(d);
        if (!inside(r)) out.push_back({where, "shape", r});
    }
    for (const rltest::TextureDraw &d : rltest::textureDraws()) {
        if (d.tint.a == 0 || exempt(d)) continue;
        const Rectangle r = rltest::screenBounds(d);
        if (!inside(r)) out.push_back({where, "picture " + describe(d.source), r});
    }
    rltest::recordTextsAndShapes(false);
    rltest::recordTextureDraws(false);
}

}  // namespace

TEST(Pages, EveryPageLiesInsideEveryOfferedScreen) {
    // The tour leaves the camp and builds levels, which save the store room.
    xscratch scratch;
    std::filesystem::create_directories("save");
    std::vector<xoutside> out;
    for (const xscreensize &z : screensizes) {
        rltest::setMonitorSize(z.w, z.h);
        rltest::releaseAll();
        seedrand(20261214);
        startGame();
        for (const xpage &p : collectpages()) {
            p.show();
            collectoutside(std::string(p.name) + " " + std::to_string(z.w) + "x" + std::to_string(z.h), out);
        }
        stopGame();
    }
    for (const xoutside &o : out) ADD_FAILURE() << o.where << ": " << o.what << " at " << describe(o.r);
}
