/*
 * Holds the shared harm and game-over values; resetharm zeroes each of them for a fresh run.
 */
#include "combat/harm_needs.h"

int32_t lightningCount;
float gameoverfd;
float gameoverRo;
Rectangle gameoverRec;
bool gameoverreset;

void resetharm() {
    lightningCount = 0;
    gameoverfd = 0;
    gameoverRo = 0;
    gameoverRec = {0, 0, 0, 0};
    gameoverreset = false;
}
