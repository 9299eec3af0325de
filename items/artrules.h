// The artifact rules: what collecting each artifact kind does to the hero,
// one lookup shared by the floor, the chests and the camp. Taken units go to
// pl.art; refused ones to the backpack, carried home for a later run.
#pragma once

#include <cstdint>
#include <string>

#include "content/items.h"

// Counters of the artifacts held, with their caps (never changed).
extern int64_t pearlnum, magicianshatnum, sneakersnum, weaponcasenum, spacehelmetnum, teanum, ninjanum,
    lightbulbnum;
extern const int64_t pearlmax, magicianshatmax, sneakersmax, weaponcasemax, spacehelmetmax, medikitmax,
    beartrapmax, flamingomax, gasmaskmax, garlicmax, throwingknifemax, basketballmax, teamax, ninjamax,
    candycanemax, deathbottlemax, beltmax, lightbulbmax, ovenglovemax, broccolimax, cleavermax, gascanmax,
    toiletpapermax, mugmax, tenderisermax;
// Flags of the one-shot artifacts held.
extern bool noodles, toaster, feather, umbrella, mappin, chestpin, spinna, pyroball, landmine, mrfrisbee,
    icecrystal, zombiehead;

// One row of the table: the value a unit raises, where it stops, and what
// else a unit does (k units taken of n offered, from a stack or alone).
enum class xartkind { stat, crit, counter, backpack, flag };
using xextra = void (*)(int64_t k, int64_t n, bool stack);
struct xartrow {
    const char *nm;
    xartkind kind;
    int64_t *num = nullptr;    // stat or counter
    int64_t *saved = nullptr;  // a stat's saved copy
    const int64_t *cap = nullptr;
    bool *flag = nullptr;
    xextra extra = nullptr;
};
// The row of a name, or nullptr for a name the table does not know.
const xartrow *findartrow(const std::string &nm);
// How many more units of the row the hero can take (0 at its cap).
int64_t artroom(const xartrow &r);
// k units taken (k within the room): the row's value and its extras.
void applyart(const xartrow &r, int64_t k, int64_t n, bool stack);

// Clears the counters and flags above (the caps stay) for a new run.
void resetartrules();

// One unit of src's kind: true when taken (its effect applied), false when
// the hero is at the kind's limit (nothing changes but the "inventory max"
// line of "backpack", left out when saymax is false).
bool takeoneart(const xitm &src, bool saymax = true);
// n units of src's kind at once: returns k, the units taken (0 to n). When
// some but not all are taken they are credited to pl.art here, silently.
// "backpack" says "inventory max" for the units refused, unless saymax is false.
int64_t takeartstack(const xitm &src, int64_t n, bool saymax = true);
// k taken units go to pl.art, with the sound and the magenta line.
void creditart(const xitm &src, int64_t k);
// m refused units go to the backpack: onto its first stack of the name, else
// into the free slot. False when there was no room (nothing stored). The
// "> max" line is gated by msgT unless gatemax is false; the refusal sound
// plays unless sound is false.
bool storeart(const xitm &src, int64_t m, bool gatemax = true, bool sound = true);
