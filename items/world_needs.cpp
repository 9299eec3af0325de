#include "items/world_needs.h"

#include "shell/shell.h"

bool debug;
int32_t exitPauseT;

void resetworldneeds() {
    debug = false;
    exitPauseT = fps * 2;
    // The tests start each case from none of these either.
    psychedelicsT = bootsT = lightningCount = 0;
    umbrella = toaster = feather = false;
}
