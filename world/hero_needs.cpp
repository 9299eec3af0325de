/*
 * Defines the hero's artifact counts and item timers; resetheroneeds zeroes all six.
 */
#include "world/hero_needs.h"

int64_t lightbulbnum;
int64_t ninjanum;
int64_t teanum;
int32_t spinnaT;
int32_t spinnaT2;
int32_t inflictT;

void resetheroneeds() {
    lightbulbnum = ninjanum = teanum = 0;
    spinnaT = spinnaT2 = inflictT = 0;
}
