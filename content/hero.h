// The hero: `pl` in the dungeon, `pl2` the larger figure walked in the camp,
// and his attributes `stats`.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raylib.h"
#include "content/items.h"
#include "content/weapons.h"
#include "shell/anim.h"

// The hero's nine strips (standing, walking, attacking, pushing; right and
// left). There is one list: the hero and the camp figure both draw from it, so
// stepping a strip for the camp figure steps it for the hero too. makeplayer
// rebuilds it.
extern std::vector<xanim> heroStrips;

// A record's handle on a strip list it does not own. Copying the handle shares
// the strips; the zero handle has none.
struct xstrips {
    std::vector<xanim> *list = nullptr;

    std::size_t size() const { return list ? list->size() : 0; }
    bool empty() const { return size() == 0; }
    xanim &operator[](std::size_t i) const { return (*list)[i]; }
    xanim *begin() const { return list ? list->data() : nullptr; }
    xanim *end() const { return list ? list->data() + list->size() : nullptr; }
};

struct xstats {
    int64_t str = 0;   // strength 1..5
    int64_t luk = 0;   // luck
    int64_t dex = 0;   // dexterity
    int64_t int_ = 0;  // intelligence
    int64_t per = 0;   // perception
    int64_t str2 = 0;  // bases, restored when a timed boost ends
    int64_t luk2 = 0;
    int64_t dex2 = 0;
    int64_t int2 = 0;
    int64_t per2 = 0;
    int64_t crit = 0;  // critical-hit chance in sixths
    int64_t crit2 = 0; // its cap
};

struct xplayer {
    Vector2 cnt{};
    Rectangle rec{};      // body and drawing rectangle
    Rectangle crec{};     // collisions: rec narrowed 4 px each side
    Rectangle carec{};    // activation: rec grown half a block each side
    Rectangle perrec{};   // perception: carec grown by stats.per
    Rectangle bosseffectrec{};  // spinning-blade frame
    xstrips anim;         // the hero's strips, shared with the camp figure
    xweap wp1;            // primary input
    xweap wp2;            // secondary input
    std::vector<xitm> invn;  // backpack
    std::vector<xitm> quik;  // the four quick slots
    std::vector<xitm> art;   // artifacts, one entry per kind
    bool direc = false;   // faces left
    bool push = false;
    bool gameover = false;  // dead
    float spd = 0;        // current step
    float spd2 = 0;       // base step
    float spdmax = 0;
    float angl = 0;       // orbit angles of the tea orbiters and ninja stars
    float ro = 0;
    float angl2 = 0;
    float angl3 = 0;
    float angl4 = 0;
    Vector2 v1{}, v2{}, v3{}, v4{};  // those orbiters' centres
    int64_t hp = 0;
    int64_t hpmax = 0;
    int64_t aninum = 0;   // which strip is drawn
    int64_t xp = 0;
    int64_t mana = 0;
    int64_t manamax = 0;
    int64_t weapmax = 0;  // spare-weapon cells
    std::vector<xweap> weaps;  // spare weapons
    int32_t hpT = 0;      // hurt grace
    int32_t dampT = 0;
    int32_t burnT = 0;
    int32_t poisonT = 0;
    int32_t atkT = 0;
    int32_t pushT = 0;
    int32_t resFireT = 0;
    int32_t resPoisT = 0;
    int32_t invisT = 0;
    int32_t armorT = 0;
    int32_t enCollisT = 0;
    int32_t freezeT = 0;
    int32_t collectT = 0;
};

extern xplayer pl;
extern xplayer pl2;
extern xstats stats;
extern int64_t prevplayHP;  // hit points at the last damage check

// Builds the hero, the camp figure and the stats at cnt with their starting
// values. Expects pl to be the zero record (start-up, or just cleared by the
// new-run reset). Needs weap.
void makeplayer();
