#include "shell/shell.h"
#include "world/world.h"

std::vector<xfx> fx;

// stand-in until the world pass lands: the paused early return, nothing drawn.
void drawcam() {
    if (pause_) return;
}
