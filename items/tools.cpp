// The bomb and the two turrets, set down where the hero stands, and the long
// range scope, which widens the world camera for a while. None is refused.
#include "content/content.h"
#include "items/items.h"
#include "items/usekinds.h"
#include "level/level.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "world/world.h"

namespace {

void makebomb() {
    xfx f;
    f.nm = "bomb";
    f.img = etc[123];
    f.rec = pl.rec;
    f.T = fps * 3;
    f.below = true;
    fx.push_back(f);
}

void maketurret(const char *nm, size_t img) {
    xtile t;
    t.img = etc[img];
    t.rec = {pl.cnt.x - bq3 / 2, pl.cnt.y - bq3 / 2, bq3, bq3};
    t.nm = nm;
    t.cnt = pl.cnt;
    t.v2 = {pl.cnt.x + b, pl.cnt.y - b};
    t.moveT = fps;
    levels[static_cast<size_t>(levNum)].etc.push_back(t);
}

void usescope(xitm &slot) {
    PlaySound(audfx[73]);
    admsg("enjoy the view", YELLOW);
    // While the view is still wide from an earlier use the zoom in hand is
    // not the size class's; keeping the stored one brings the view back.
    const bool wide = scopeon || cam2.zoom < cam2Zorig;
    if (!wide) cam2Zorig = cam2.zoom;
    scopeZmax = findscopezoom(cam2Zorig);
    scopeon = true;
    scopeT = fps;
    slot.coolT = fps * 10;
}

}  // namespace

float findscopezoom(float from) {
    const float z = from - scopeZ;
    return z < 0.5f ? 0.5f : z;
}

void usetool(xuse &, xitm &slot) {
    if (slot.nm == "bomb") {
        PlaySound(audfx[93]);
        makebomb();
    } else if (slot.nm == "ladybug") {
        PlaySound(audfx[84]);
        maketurret("ladybugturret", 112);
    } else if (slot.nm == "popcorn") {
        PlaySound(audfx[87]);
        maketurret("popcornturret", 122);
    } else if (slot.nm == "long range scope") {
        usescope(slot);
    }
}
