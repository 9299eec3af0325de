#include "ui/ui.h"

// stand-in until the character screen lands.
void drawcharscr() {}
