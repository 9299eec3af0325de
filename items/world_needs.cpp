#include "items/world_needs.h"

#include "shell/shell.h"

int32_t psychedelicsT;
bool debug;
int32_t exitPauseT;
bool umbrella;
bool toaster;
bool feather;
int32_t bootsT;
int32_t lightningCount;

void resetworldneeds() {
    psychedelicsT = 0;
    debug = false;
    exitPauseT = fps * 2;
    umbrella = toaster = feather = false;
    bootsT = 0;
    lightningCount = 0;
}
