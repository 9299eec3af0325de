// Boss state machine: the iceman.
#include "enemies/boss.h"

void upiceman() {}
