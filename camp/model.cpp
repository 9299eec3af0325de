// The camp record: its fifteen structures, floor, pigeon and mouse, and the
// two step tests the camp screen asks every frame.
#include "camp/camp.h"
#include "content/content.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"

xbas base;
bool baseon;
bool exiting;
Rectangle baseBordRec;
std::vector<xbgi> baseBG;
std::vector<xitm> storeItm;
bool storeunlocked;
int64_t mushroomTimer;
int64_t mushroomTimerMax;
std::vector<xitm> potionList;
std::vector<xitm> scrollList;

namespace {

// Moves every edge outward by d, so the box grows by 2d in each dimension. For example, {10, 10,
// 20, 20} grown by 5 becomes {5, 5, 30, 30}. A negative d shrinks the box instead, as the tree
// uses it.
Rectangle grow(Rectangle r, float d) { return {r.x - d, r.y - d, r.width + 2 * d, r.height + 2 * d}; }

// One structure, appended to every list in the record's field order.
struct xstruc {
    // Upgrade level. Structures built at level 1 can be raised with scrap in screen.cpp; those at
    // level 0 never can.
    int64_t lev;
    const char *nm;
    Rectangle img;
    // The box that is drawn on screen.
    Rectangle rec;
    // The box that blocks movement, tested by hitsstructure for the figure and for the mouse.
    Rectangle crec;
    // The box that opens the structure when the figure's collision box overlaps it. It is often
    // crec grown a little, so touching the structure is enough to trigger it.
    Rectangle carec;
    bool unlock;
    const char *desc;
    int64_t cost;
    // Fade alpha. A structure that starts at 0 fades in by 0.02 per frame in drawunlocked once it
    // is unlocked.
    float fd;
};

// Keeps every vector of base the same length, so one index names one structure everywhere. The
// boss-key loop pushes in this same order by hand and must stay in step with it.
void addstruc(const xstruc &s) {
    base.lev.push_back(s.lev);
    base.nm.push_back(s.nm);
    base.img.push_back(s.img);
    base.rec.push_back(s.rec);
    base.crec.push_back(s.crec);
    base.carec.push_back(s.carec);
    base.unlock.push_back(s.unlock);
    base.desc.push_back(s.desc);
    base.cost.push_back(s.cost);
    base.fd.push_back(s.fd);
}

// The four corners, top-left first, each inside the border (half-open).
bool insideborder(Rectangle r) {
    // Because the right and bottom edges count as outside, a box whose far edge lands exactly on
    // the border's far edge is refused.
    const Vector2 corners[] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    for (const Vector2 &c : corners)
        if (!CheckCollisionPointRec(c, baseBordRec)) return false;
    return true;
}

bool hitsstructure(Rectangle r) {
    // Every structure blocks, whether it is locked or unlocked, including the boss keys.
    for (size_t i = 0; i < base.crec.size(); i++)
        if (CheckCollisionRecs(r, base.crec[i])) return true;
    return false;
}

}  // namespace

// Appends to base without clearing it, so the structure indices 0 to 14 noted below hold only when
// base starts empty. Any structure code that matches by name relies on these names.
void makebase() {
    // The patch starts unripe. The screen draws it ripe only when the timer equals its maximum.
    mushroomTimerMax = 12;
    mushroomTimer = 0;

    xenm &m = base.mouse;
    m.img = anm[182].rec;
    // The second mouse sprite is picked by a coin flip, and onoff is set only in that case.
    if (flipcoin()) {
        m.img = anm[183].rec;
        m.onoff = true;
    }
    m.rec = {cnt.x - be5 / 2, cnt.y - be5 / 2, be5, be5};
    m.spd = 2;
    // Both components are drawn from -2..2, since spd is 2. Negating a value drawn from a
    // symmetric range leaves that range unchanged.
    const float mx = rF32(-2, 2);
    m.dirX = -mx;
    const float my = rF32(-m.spd, m.spd);
    m.dirY = -my;

    // The 1280x720 camp area is centred on cnt. Every structure, every tile, the figure and the
    // mouse are kept inside it.
    baseBordRec = {cnt.x - 640, cnt.y - 360, 1280, 720};
    const float L = baseBordRec.x, T = baseBordRec.y, W = baseBordRec.width, H = baseBordRec.height;

    {  // 0 tent
        const Rectangle r{cnt.x - 80, T, 160, 160};
        const Rectangle c{r.x + 40, T + 40, 80, 80};
        addstruc({0, "tent", etc[33], r, c, c, true, "", 0, 1});
    }
    {  // 1 book
        const Rectangle r{L + W * 9 / 16, T + H / 4, 80, 80};
        addstruc({0, "book of unlock things", etc[180], r, r, grow(r, b / 4), true, "", 0, 1});
    }
    {  // 2 weapon stand
        // The side is 320/3, about 106.7. The collision box loses b/4 on each side horizontally.
        const float side = 320.0f / 3;
        const Rectangle r{L + W * 6 / 16, T + H / 4, side, side};
        const Rectangle c{r.x + b / 4, r.y, side - b / 2, side};
        addstruc({0, "weapon stand", etc[213], r, c, grow(c, b / 4), false, "", 10, 1});
    }
    {  // 3 rocky outcrop
        Rectangle r{L + 16, T + H - 96, 80, 80};
        if (asp1610) r.x += 80;
        addstruc({0, "an attractive rocky outcrop", etc[39], r, r, r, true, "", 0, 1});
    }
    {  // 4 store room
        Rectangle r{L + b3, T + b / 4, 240, 240};
        if (asp1610) r.y += 30;
        const Rectangle c{r.x, r.y + 60, 240, 160};
        // Starts at fd 0, so it fades in once it is unlocked. Its trigger box is the collision box
        // grown by b/2.
        addstruc({0, "store room", etc[40], r, c, grow(c, b / 2), false, "", 10, 0});
    }
    {  // 5 the way out
        // The left edge sits 1920/7, about 274, in from the border's right side. The trigger box
        // is 15 wider than the collision box on each side and shares its top and height.
        Rectangle r{L + W - 1920.0f / 7, T + H - 320, 240, 240};
        if (asp1610) r.x -= 40;
        const Rectangle c{r.x + 60, r.y + 60, 120, 180};
        addstruc({0, "to the dungeon", etc[41], r, c, {r.x + 45, r.y + 60, 150, 180}, true, "", 0, 1});
    }
    {  // 6 weapon shed
        Rectangle r{L + W / 12, T + H / 2 - b2, 240, 240};
        if (asp1610) r.y += 20;
        const Rectangle c{r.x + 60, r.y + b / 2, 120, 160};
        addstruc({1, "weapon shed", etc[44], r, c, grow(c, b / 2), false, "", 10, 0});
    }
    {  // 7 apothecary
        const Rectangle r{L + W * 15 / 20, T + H / 9, 240, 240};
        const Rectangle c{r.x + 60, r.y + b / 2, 120, 210};
        addstruc({1, "apothecary", etc[45], r, c, grow(c, b / 4), false, "", 10, 0});
    }
    {  // 8 campfire stone
        const Rectangle r{L + W / 3 + b / 4, T + b3 - b / 8, 1.5f * b, 1.5f * b};
        addstruc({0, "campfire stone", etc[47], r, r, r, true, "", 0, 1});
    }
    {  // 9 campfire
        const Rectangle r{L + W / 3 + 2, T + b, b2, b2};
        addstruc({0, "campfire", anm[72].rec, r, r, r, true, "", 0, 1});
    }
    {  // 10 tree
        const Rectangle r{L + W * 7 / 12, T + b / 8, b5, b5};
        // A negative grow shrinks the tree's collision box by b5/8 on every side, so the figure
        // can walk under its edge.
        const Rectangle c = grow(r, -b5 / 8);
        addstruc({0, "a tree", etc[48], r, c, c, true, "", 0, 1});
    }
    {  // 11 mushroom patch
        const Rectangle r{L + W / 3, T + H / 2 + b4, b6, b6};
        addstruc({1, "mushroom patch", etc[49], r, r, grow(r, b / 4), false, "", 10, 0});
    }
    // 12 to 14: the boss keys, built locked whatever was won before.
    for (int k = 0; k < 3; k++) {
        // Three 50x50 keys spaced 60 apart, which leaves a 10-unit gap between them, about 67 up
        // from the bottom border.
        const Rectangle r{L + W / 2 + b3 + 60.0f * static_cast<float>(k), T + H - 200.0f / 3, 50, 50};
        // The screen code tests these names, "boss key 1" to "boss key 3", to draw the keys and to
        // keep them from being bought.
        const std::string nm = "boss key " + std::to_string(k + 1);
        // Pushed by hand because the name is a runtime std::string, which xstruc's const char*
        // field cannot hold for the call.
        base.lev.push_back(0);
        base.nm.push_back(nm);
        base.img.push_back(etc[189]);
        base.rec.push_back(r);
        base.crec.push_back(r);
        base.carec.push_back(r);
        base.unlock.push_back(false);
        base.desc.push_back("kill boss > unlocks ");
        base.cost.push_back(0);
        base.fd.push_back(1);
    }

    base.pigeon.img = anm[73].rec;
    // The pigeon starts 4 in from the top-left corner, moving right at 4 per step.
    base.pigeon.dirX = 4;
    base.pigeon.rec = {L + 4, T + 4, b, b};

    baseBG.clear();
    float x = L, y = T;
    // Lays b2 tiles left to right, wrapping to a new row when x reaches the right edge. It stops
    // once a row would start at or below the bottom edge.
    while (y < T + H) {
        xbgi tile;
        tile.img = etc[34];
        // On a roll of 6, roughly one tile in six swaps the plain grass for etc[34 + k].
        if (roll6() == 6) {
            const int64_t k = rInt(1, 5);
            tile.img = etc[static_cast<size_t>(34 + k)];
        }
        tile.rec = {x, y, b2, b2};
        baseBG.push_back(tile);
        x += b2;
        if (x >= L + W) {
            x = L;
            y += b2;
        }
    }
}

bool checkmovemouse() {
    const xenm &m = base.mouse;
    // Tests the box where the mouse would be after one more step in its current direction.
    const Rectangle r{m.rec.x + m.dirX, m.rec.y + m.dirY, m.rec.width, m.rec.height};
    return !hitsstructure(r) && insideborder(r);
}

// direc 1 is up, 2 right, 3 down and 4 left. Any other value tests the current spot. The probe
// moves by the full spd, while walkfigure steps only spd/2, so walls stop the figure half a speed
// early.
bool checkplayermoveBase(int64_t direc) {
    Rectangle r = pl2.crec;
    if (direc == 1) r.y -= pl2.spd;
    if (direc == 2) r.x += pl2.spd;
    if (direc == 3) r.y += pl2.spd;
    if (direc == 4) r.x -= pl2.spd;
    if (hitsstructure(r)) return false;
    return insideborder(r);
}
