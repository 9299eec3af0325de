// Boss state machine: the spinna.
#include "enemies/boss.h"

void upspinna() {}
