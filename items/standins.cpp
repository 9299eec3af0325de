#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"

bool batty;
bool rollo;
float scopeZ = 2.0f;
int64_t invMax = 27;
int64_t nxQuikNum = blankint;
int64_t nxInvnNum = blankint;
int64_t maxWeapDmg;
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

// stand-in until items and inventory land: every use succeeds, plays the
// plain item sound and takes one from the stack.
void useitm(int64_t num, int64_t inven0quik1) {
    std::vector<xitm> &list = inven0quik1 == 1 ? pl.quik : pl.invn;
    if (num < 0 || num >= static_cast<int64_t>(list.size())) return;
    xitm &it = list[static_cast<size_t>(num)];
    if (static_cast<size_t>(16) < audfx.size()) PlaySound(audfx[16]);
    if (it.numof < 2) {
        it = xitm{};
    } else {
        it.numof--;
    }
}

// stand-ins until items and inventory land: no cool-downs to count.
void upquik() {}
void upinven() {}

// stand-in until items and inventory land: only the part that runs paused.
void timers() {
    if (frames % 15 == 0) onoff15 = !onoff15;
    if (clickT > 0) clickT--;
}
