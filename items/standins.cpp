#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"

bool batty;
bool rollo;
float scopeZ = 2.0f;
bool onoff15;
int32_t clickT;
int32_t msgT;
int32_t teleportT;
int32_t slugT;
int32_t sodaT;
int32_t pistolT;
int32_t intangibleT;
int64_t candycanenum = 4;
int64_t beltnum;
int64_t basketballnum;
bool mirror;
bool twin;
bool drillon;

// stand-in until the timers land: the part that runs paused, and the message
// gate, which stands still with the world.
void timers() {
    if (frames % 15 == 0) onoff15 = !onoff15;
    if (clickT > 0) clickT--;
    if (pause_) return;
    if (msgT > 0) msgT--;
}

// stand-ins until the artifact rules and the chests land: nothing is taken.
void collectart(int64_t) {}
void collectfromchest(int64_t, int64_t) {}
