// The puffs that mark where something ended or appeared: the end puffs of
// shots in eight colours and a pineapple's burst, the nine boss death effects with their jittering
// glow, and the puffs of a summoned drop and an opened weapon crate. They
// only draw and step their strip once through.
#include <iterator>

#include "combat/remove.h"
#include "shell/imgs.h"
#include "shell/util.h"
#include "world/draw.h"
#include "world/fxcases.h"
#include "world/world.h"

namespace {

Color anycol() { return ranCol(); }

const xfxlook kends[] = {
    {"redWeapEnd", 179, 3, 20, ranRed, 0.3f, 0.5f},       {"greenWeapEnd", 179, 3, 20, ranGreen, 0.3f, 0.5f},
    {"brownWeapEnd", 179, 3, 20, ranBrown, 0.3f, 0.5f},   {"blueWeapEnd", 179, 3, 20, ranBlue, 0.3f, 0.5f},
    {"orangeWeapEnd", 179, 3, 20, ranOrange, 0.3f, 0.5f}, {"greyWeapEnd", 179, 3, 20, ranGrey, 0.3f, 0.5f},
    {"pinkWeapEnd", 179, 3, 20, ranPink, 0.3f, 0.5f},     {"yellowWeapEnd", 179, 3, 20, ranYellow, 0.3f, 0.5f},
    // A pineapple's burst on the enemy it strikes: the end puff of its own
    // shot's colour, over the grown shot.
    {"pineapple", 179, 3, 20, ranYellow, 0.3f, 0.5f},
    {"summonitem", 108, 4, 5, nullptr, 0.4f, 0.7f},       {"weaponcrate", 181, 5, 20, ranOrange, 0.4f, 0.7f},
};

// A boss's death, by the boss's number 1 to 9.
const xfxlook kdeaths[] = {
    {"icedthfx", 189, 2, 20, ranBlue, 0.2f, 0.5f},    {"frisbeedthfx", 190, 2, 20, ranYellow, 0.2f, 0.5f},
    {"spinnadthfx", 191, 2, 20, anycol, 0.5f, 0.7f},  {"spzmandthfx", 192, 2, 20, anycol, 0.5f, 0.7f},
    {"pyrodthfx", 193, 2, 20, ranOrange, 0.5f, 0.7f}, {"zombodthfx", 194, 2, 20, ranGreen, 0.5f, 0.7f},
    {"battydthfx", 195, 2, 20, ranRed, 0.5f, 0.7f},   {"musheedthfx", 196, 2, 20, ranRed, 0.5f, 0.7f},
    {"rollodthfx", 197, 2, 20, ranYellow, 0.2f, 0.5f},
};

void endpuff(size_t i) {
    const xfxlook *look = findlook(kends, std::size(kends), fxat(i).nm);
    drawlook(*look, i);
    steplookonce(*look, i);
}

void bossdeath(size_t i) {
    const xfxlook *look = findlook(kdeaths, std::size(kdeaths), fxat(i).nm);
    const Color col = drawlook(*look, i);
    const Rectangle at = brec(fxat(i).rec, 7);
    const float f = rF32(0.1f, 0.25f);
    drawsprite(fxat(i).img, at, Fade(col, f));
    steplookonce(*look, i);
}

}  // namespace

const std::vector<xfxentry> &puffcases() {
    static const std::vector<xfxentry> cases = [] {
        std::vector<xfxentry> out;
        for (const xfxlook &s : kends) out.push_back({s.nm, endpuff});
        for (const xfxlook &s : kdeaths) out.push_back({s.nm, bossdeath});
        return out;
    }();
    return cases;
}
