// Boss state machine: the spzman.
#include "enemies/boss.h"

void upspzman() {}
