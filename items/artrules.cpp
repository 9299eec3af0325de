/*
 * Maps each artifact name to a table row that says which value a unit raises, where it stops and
 * what else it does. findartrow finds the row, artroom measures how many more units fit, and
 * applyart raises the value and then runs the row's extra. takeoneart and takeartstack gate a take
 * on that room. creditart records taken units in pl.art and storeart puts refused units into the
 * backpack.
 */
#include "items/artrules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/content.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "shell/shell.h"
#include "shell/util.h"

// Held counts of the counter rows kept here. applyart adds the taken units before it runs the
// row's extra, so an extra always sees the new count.
int64_t pearlnum, magicianshatnum, sneakersnum, weaponcasenum, spacehelmetnum, teanum, ninjanum, lightbulbnum;
// Caps that artroom measures against: room is cap minus count, so with three pearls held the room
// is 5 - 3 = 2.
const int64_t pearlmax = 5, magicianshatmax = 5, sneakersmax = 4, weaponcasemax = 4, spacehelmetmax = 4,
              medikitmax = 1, beartrapmax = 5, flamingomax = 5, gasmaskmax = 5, garlicmax = 12,
              throwingknifemax = 8, basketballmax = 10, teamax = 2, ninjamax = 2, candycanemax = 12,
              deathbottlemax = 5, beltmax = 5, lightbulbmax = 5, ovenglovemax = 5, broccolimax = 6,
              cleavermax = 6, gascanmax = 6, toiletpapermax = 6, mugmax = 6, tenderisermax = 6;
// Flags of flag rows; once one is set artroom gives 0, so a second copy of that artifact is
// refused.
bool noodles, toaster, feather, umbrella, mappin, chestpin, spinna, pyroball, landmine, mrfrisbee, icecrystal,
    zombiehead;

namespace {

// Cuts 25 from each crate item priced 35 or more, so no price it touches falls below 10; two space
// helmets run two passes, taking 70 to 45 to 20.
void costpass() {
    for (size_t i = 0; i < itmlist.size(); i++)
        if (!itmlist[i].nocrate && itmlist[i].cost >= 35) itmlist[i].cost -= 25;
}

// The five bosses' artifacts start their timers, a stack at seven seconds.
void starttimer(int32_t &t, int32_t single, bool stack) { t = stack ? fps * 7 : single; }

// Extra shared by both pet rows: one more max hp and one more current hp. k is ignored, as a flag
// row takes at most one unit.
void petextra(int64_t, int64_t, bool) {
    pl.hpmax++;
    pl.hp++;
}

const std::vector<xartrow> &artrows() {
    using K = xartkind;
    // Built on the first call and kept; findartrow returns the first row whose name matches.
    static const std::vector<xartrow> rows = {
        {"dumbbell", K::stat, &stats.str, &stats.str2},
        {"dice", K::stat, &stats.luk, &stats.luk2},
        {"basketball sneakers", K::stat, &stats.dex, &stats.dex2},
        {"brain", K::stat, &stats.int_, &stats.int2},
        {"eyeball", K::stat, &stats.per, &stats.per2},
        {"sunglasses", K::crit, &stats.crit, nullptr, &stats.crit2},
        {"pearl", K::counter, &pearlnum, nullptr, &pearlmax, nullptr,
         [](int64_t k, int64_t, bool) {
             pl.hpmax += k;
             pl.hp += k;
         }},
        {"magicians hat", K::counter, &magicianshatnum, nullptr, &magicianshatmax, nullptr,
         [](int64_t k, int64_t, bool) {
             pl.manamax += k;
             pl.mana += k;
         }},
        {"sneakers", K::counter, &sneakersnum, nullptr, &sneakersmax, nullptr,
         [](int64_t k, int64_t n, bool stack) {
             // A stack cut short at the cap jumps spd2 straight to spdmax. Otherwise spd2 climbs
             // by k up to spdmax, so 3 with spdmax 4 and k 2 gives 4; at the max, spd is left
             // alone.
             if (stack && k < n) {
                 pl.spd2 = pl.spdmax;
             } else if (pl.spd2 < pl.spdmax) {
                 pl.spd2 = std::min(pl.spd2 + static_cast<float>(k), pl.spdmax);
             } else {
                 return;
             }
             pl.spd = pl.spd2;
         }},
        {"backpack", K::backpack},
        {"weapon case", K::counter, &weaponcasenum, nullptr, &weaponcasemax, nullptr,
         [](int64_t k, int64_t, bool) {
             for (int64_t i = 0; i < k; i++) pl.weaps.push_back(xweap{});
         }},
        {"space helmet", K::counter, &spacehelmetnum, nullptr, &spacehelmetmax, nullptr,
         [](int64_t k, int64_t, bool) {
             for (int64_t i = 0; i < k; i++) costpass();
         }},
        {"medikit", K::counter, &medikitnum, nullptr, &medikitmax, nullptr,
         [](int64_t, int64_t, bool) { medikiton = true; }},
        {"bear trap", K::counter, &beartrapnum, nullptr, &beartrapmax, nullptr,
         [](int64_t, int64_t, bool) { beartrapT = fps * (12 - 2 * static_cast<int32_t>(beartrapnum)); }},
        {"flamingo", K::counter, &flamingonum, nullptr, &flamingomax, nullptr,
         [](int64_t, int64_t, bool) {
             // Started only when not running. The interval shrinks with the count, which applyart
             // has already raised: if fps is 60, two flamingos give 90 / 2 = 45 frames.
             if (flamingoT == 0) flamingoT = (fps + fps / 2) / static_cast<int32_t>(flamingonum);
         }},
        {"gas mask", K::counter, &gasmasknum, nullptr, &gasmaskmax, nullptr,
         [](int64_t, int64_t, bool) {
             // Eight seconds less one per mask, set only when not running: five masks give three
             // seconds.
             if (gasmaskT == 0) gasmaskT = fps * 8 - fps * static_cast<int32_t>(gasmasknum);
         }},
        {"garlic", K::counter, &garlicnum, nullptr, &garlicmax},
        {"throwing knife", K::counter, &throwingknifenum, nullptr, &throwingknifemax},
        {"basketball", K::counter, &basketballnum, nullptr, &basketballmax},
        {"mug of tea", K::counter, &teanum, nullptr, &teamax},
        {"ninja star", K::counter, &ninjanum, nullptr, &ninjamax},
        {"candy cane", K::counter, &candycanenum, nullptr, &candycanemax},
        {"bottle of death", K::counter, &deathbottlenum, nullptr, &deathbottlemax},
        {"belt of whipping", K::counter, &beltnum, nullptr, &beltmax},
        {"lightbulb", K::counter, &lightbulbnum, nullptr, &lightbulbmax},
        {"oven glove", K::counter, &ovenglovenum, nullptr, &ovenglovemax},
        {"broccoli", K::counter, &broccolinum, nullptr, &broccolimax},
        {"cleaver", K::counter, &cleavernum, nullptr, &cleavermax},
        {"gas can", K::counter, &gascannum, nullptr, &gascanmax},
        {"toilet paper", K::counter, &toiletpapernum, nullptr, &toiletpapermax},
        {"mugging", K::counter, &mugnum, nullptr, &mugmax},
        {"tenderiser", K::counter, &tenderisernum, nullptr, &tenderisermax},
        {"drill", K::flag, nullptr, nullptr, nullptr, &drillon},
        {"mirror", K::flag, nullptr, nullptr, nullptr, &mirror},
        {"noodles", K::flag, nullptr, nullptr, nullptr, &noodles},
        {"toaster", K::flag, nullptr, nullptr, nullptr, &toaster},
        {"feather", K::flag, nullptr, nullptr, nullptr, &feather},
        {"umbrella", K::flag, nullptr, nullptr, nullptr, &umbrella},
        {"tesla coil", K::flag, nullptr, nullptr, nullptr, &tesla},
        {"toxic sludge", K::flag, nullptr, nullptr, nullptr, &toxic},
        {"map exit pin", K::flag, nullptr, nullptr, nullptr, &mappin},
        {"map chest pin", K::flag, nullptr, nullptr, nullptr, &chestpin},
        {"ring of twin", K::flag, nullptr, nullptr, nullptr, &twin},
        {"ring of thorns", K::flag, nullptr, nullptr, nullptr, &thornson},
        {"ring of vine", K::flag, nullptr, nullptr, nullptr, &vineRing,
         [](int64_t, int64_t, bool) {
             if (pl.hp == 1) pl.hp = 2;
         }},
        {"amulet of disc", K::flag, nullptr, nullptr, nullptr, &frisbee},
        {"amulet of purple rain", K::flag, nullptr, nullptr, nullptr, &purplerain},
        {"cloak of sparks", K::flag, nullptr, nullptr, nullptr, &cloak},
        {"rollo", K::flag, nullptr, nullptr, nullptr, &rollo, petextra},
        {"batty", K::flag, nullptr, nullptr, nullptr, &batty, petextra},
        {"spinna", K::flag, nullptr, nullptr, nullptr, &spinna,
         [](int64_t, int64_t, bool) { spinnaT = fps * 7; }},
        {"pyroball", K::flag, nullptr, nullptr, nullptr, &pyroball,
         [](int64_t, int64_t, bool) { pyroballT = fps * 7; }},
        {"landmine", K::flag, nullptr, nullptr, nullptr, &landmine,
         [](int64_t, int64_t, bool) { landmineT = fps * 7; }},
        {"mr frisbee's frisbee", K::flag, nullptr, nullptr, nullptr, &mrfrisbee,
         [](int64_t, int64_t, bool) { mrfrisbeeT = fps * 7; }},
        {"ice crystal", K::flag, nullptr, nullptr, nullptr, &icecrystal,
         [](int64_t, int64_t, bool stack) { starttimer(icecrystalT, fps * 5, stack); }},
        {"zombie head", K::flag, nullptr, nullptr, nullptr, &zombiehead,
         [](int64_t, int64_t, bool) {
             // Two revives. The max drops by one and a full hero's hp drops with it, so 10 of 10
             // becomes 9 of 9 while 7 of 10 becomes 7 of 9.
             zombienum = 2;
             if (pl.hp == pl.hpmax) pl.hp--;
             pl.hpmax--;
         }},
    };
    return rows;
}

}  // namespace

const xartrow *findartrow(const std::string &nm) {
    for (const xartrow &r : artrows())
        if (nm == r.nm) return &r;
    return nullptr;
}

// How many more units of the row the hero can take.
int64_t artroom(const xartrow &r) {
    switch (r.kind) {
        // A stat stops at 5, so strength 3 leaves room 2. A value already past its limit gives a
        // negative room, which the callers treat as none.
        case xartkind::stat: return 5 - *r.num;
        case xartkind::crit: return stats.crit2 - stats.crit;
        case xartkind::counter: return *r.cap - *r.num;
        // Room for more slots is invMax minus the slots the backpack already has; applyart adds
        // one empty slot per unit.
        case xartkind::backpack: return invMax - static_cast<int64_t>(pl.invn.size());
        case xartkind::flag: return *r.flag ? 0 : 1;
    }
    return 0;
}

// k units taken (k within the room): the row's state and its extras.
void applyart(const xartrow &r, int64_t k, int64_t n, bool stack) {
    switch (r.kind) {
        case xartkind::stat:
            *r.num += k;
            *r.saved = *r.num;
            break;
        case xartkind::crit: stats.crit += k; break;
        case xartkind::counter: *r.num += k; break;
        case xartkind::backpack:
            for (int64_t i = 0; i < k; i++) pl.invn.push_back(xitm{});
            break;
        case xartkind::flag: *r.flag = true; break;
    }
    // The extra runs after the value is raised, so it reads the new count or flag.
    if (r.extra) r.extra(k, n, stack);
}

namespace {

// Adds k to the hero's pl.art entry for the same item if there is one, else appends a copy holding
// k.
void addtoart(const xitm &src, int64_t k) {
    const xslotfound e = checkArtSameItm(src);
    if (e.found) {
        pl.art[static_cast<size_t>(e.num)].numof += k;
        return;
    }
    xitm copy = src;
    copy.numof = k;
    pl.art.push_back(copy);
}

// A free backpack slot, or blankint. The upkeep's index may be stale within a
// frame, so it is checked before use and looked up again when taken.
int64_t freeinvnslot() {
    for (int pass = 0; pass < 2; pass++) {
        if (nxInvnNum != blankint && nxInvnNum >= 0 && nxInvnNum < static_cast<int64_t>(pl.invn.size()) &&
            pl.invn[static_cast<size_t>(nxInvnNum)].nm.empty())
            return nxInvnNum;
        if (pass == 0) findnxinvnum();
    }
    return blankint;
}

}  // namespace

// Also clears the vine-ring and pet flags that the table points at. Counters this file does not
// define, such as beartrapnum, are not touched here.
void resetartrules() {
    pearlnum = magicianshatnum = sneakersnum = weaponcasenum = spacehelmetnum = teanum = ninjanum = 0;
    lightbulbnum = 0;
    noodles = toaster = feather = umbrella = mappin = chestpin = false;
    spinna = pyroball = landmine = mrfrisbee = icecrystal = zombiehead = false;
    vineRing = batty = rollo = false;
}

bool takeoneart(const xitm &src, bool saymax) {
    const xartrow *r = findartrow(src.nm);
    // A name with no row counts as taken with no effect, so the caller still credits it.
    if (!r) return true;
    if (artroom(*r) <= 0) {
        if (saymax && r->kind == xartkind::backpack) admsg("inventory max", RED);
        return false;
    }
    // One unit of one, not from a stack: the ice crystal gets its single 5-second timer and the
    // sneakers take the stepping path.
    applyart(*r, 1, 1, false);
    return true;
}

int64_t takeartstack(const xitm &src, int64_t n, bool saymax) {
    const xartrow *r = findartrow(src.nm);
    if (!r) return n;
    // k is the room clamped into 0..n: with three pearls held and four offered, k is 2.
    const int64_t k = std::clamp<int64_t>(artroom(*r), 0, n);
    if (saymax && r->kind == xartkind::backpack && k < n) admsg("inventory max", RED);
    if (k == 0) return 0;
    applyart(*r, k, n, true);
    // A partial take is recorded in pl.art here. A full take is left for the caller to credit with
    // its message.
    if (k < n) addtoart(src, k);
    return k;
}

void creditart(const xitm &src, int64_t k) {
    PlaySound(audfx[74]);
    addtoart(src, k);
    admsg("collected artifact " + src.nm, MAGENTA);
}

bool storeart(const xitm &src, int64_t m, bool gatemax, bool sound) {
    if (sound) PlaySound(audfx[121]);
    // With gatemax false this line always shows; otherwise it shows only while msgT is 0.
    if (!gatemax || msgT == 0) admsg("artifact > " + src.nm + " > max", RED);
    bool stored = false;
    const xslotfound same = checkInvnSameItm(src);
    if (same.found) {
        pl.invn[static_cast<size_t>(same.num)].numof += m;
        stored = true;
    } else if (const int64_t slot = freeinvnslot(); slot != blankint) {
        xitm copy = src;
        copy.numof = m;
        pl.invn[static_cast<size_t>(slot)] = copy;
        findnxinvnum();
        stored = true;
    }
    // The max line above does not close the gate, so when the gate was open both lines show
    // together; msgT = fps then holds back further lines for a second.
    if (msgT == 0) {
        if (stored)
            admsg("in backpack > store for next run", MAGENTA);
        else
            admsg("inventory full > drop, stack or use", RED);
        msgT = fps;
    }
    return stored;
}
