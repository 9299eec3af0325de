#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"

std::vector<xweap> projPL;
std::vector<xweap> projEn;
int32_t reviveT;

// stand-in until the hero and combat land: the hero stands still.
void upplayer() {
    if (baseon) return;
}

namespace {
Rectangle around(Vector2 c, Rectangle r) { return {c.x - r.width / 2, c.y - r.height / 2, r.width, r.height}; }
}  // namespace

// stand-in until the hero and combat land: the rectangles follow the centre.
void upplayerrec() {
    xplayer &p = baseon ? pl2 : pl;
    p.rec = around(p.cnt, p.rec);
    p.crec = {p.rec.x + 4, p.rec.y, p.rec.width - 8, p.rec.height};
    p.carec = around(p.cnt, p.carec);
    const float grow = static_cast<float>(stats.per) * 16.0f;
    pl.perrec = {pl.carec.x - grow, pl.carec.y - grow, pl.carec.width + 2 * grow, pl.carec.height + 2 * grow};
}
