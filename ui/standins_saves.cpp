#include "items/timers.h"
#include "ui/ui.h"

// stand-in until the character screen lands.
void drawcharscr() {}
// stand-ins until the saves land: no slot is read or written.
void readsaves() {}
bool savestore() { return true; }
void clearsave(int64_t) {}
// stand-in until the new-run reset lands: only the item and artifact state.
void reset() { resetitemtimers(0); }
