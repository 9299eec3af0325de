// What the effect loops share with the files of their cases: the case table
// entries, the enemy rules every area effect applies, and the looks of the
// kinds that differ only in numbers.
//
// A case gets the index of its effect, never a reference: hits, deaths and
// the hero's harm append to `fx` and may move it, so a case looks its record
// up again after every such call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"
#include "world/world.h"

struct xenm;

using xfxcase = void (*)(size_t i);
struct xfxentry {
    const char *nm;
    xfxcase run;
};

// The cases of each family, by name.
const std::vector<xfxentry> &groundcases();
const std::vector<xfxentry> &itemcases();
const std::vector<xfxentry> &oneshotcases();
const std::vector<xfxentry> &puffcases();
const std::vector<xfxentry> &explodecases();
const std::vector<xfxentry> &freezecases();

// ------------------------------------------------------------- the records

xfx &fxat(size_t i);
void endfx(size_t i);
size_t encount();
xenm &enat(size_t k);

// ---------------------------------------------------------- enemy rules

// Repeated messages say themselves once a second at most.
void gatedmsg(const char *txt, Color col);
// A stun of s frames with its burst of stars.
void stunfor(xenm &e, int32_t s);
// The kinds every blow of an effect stuns: the crocodile and the red antenna.
bool stunkind(const std::string &nm);
// The kinds fire cannot set burning.
bool burnimmune(const std::string &nm);
// Burns a burnable enemy for three seconds unless it burns already; the
// immune ones say so.
void burnrule(xenm &e);
// Takes n hit points through the one enemy-damage step; true when this blow
// killed the enemy (not one dead already, and never the boss's copy).
bool hitfor(size_t k, int64_t n);

// ----------------------------------------------------------------- looks

// How a kind that only plays its strip is drawn: its shadow at d, then the
// body in its colour (White without one) at a fade between lo and hi, drawn
// anew each frame; the strip row it steps on its period.
struct xfxlook {
    const char *nm;
    int64_t row;
    int64_t period;
    float d;
    Color (*col)();
    float lo;
    float hi;
};
// A fade between lo and hi; a fixed one when they are equal (no draw).
float fadein(float lo, float hi);
// The shadow and body of effect i by its look; returns the body's colour
// (before its fade), which a glow copy reuses.
Color drawlook(const xfxlook &look, size_t i);
// The play-once step of the look's strip on its period; ends effect i after
// the last picture.
void steplookonce(const xfxlook &look, size_t i);
const xfxlook *findlook(const xfxlook *table, size_t n, const std::string &nm);
