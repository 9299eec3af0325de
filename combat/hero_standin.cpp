#include "camp/camp.h"
#include "combat/combat.h"
#include "content/content.h"

Vector2 atkV2;
Vector2 atkCNT;
int64_t plroom;
int64_t beltAtk;
bool vineon;
bool vineon2;

// stand-in until the hero's update lands: the hero stands still.
void upplayer() {
    if (baseon) return;
}

// stand-in until the hero's update lands: nothing is walkable.
bool checkplayermove(int64_t) { return false; }
void pushcrate(int64_t, int64_t) {}

namespace {
Rectangle around(Vector2 c, Rectangle r) { return {c.x - r.width / 2, c.y - r.height / 2, r.width, r.height}; }
}  // namespace

// stand-in until the hero's update lands: the rectangles follow the centre.
void upplayerrec() {
    xplayer &p = baseon ? pl2 : pl;
    p.rec = around(p.cnt, p.rec);
    p.crec = {p.rec.x + 4, p.rec.y, p.rec.width - 8, p.rec.height};
    p.carec = around(p.cnt, p.carec);
    const float grow = static_cast<float>(stats.per) * 16.0f;
    pl.perrec = {pl.carec.x - grow, pl.carec.y - grow, pl.carec.width + 2 * grow, pl.carec.height + 2 * grow};
}
