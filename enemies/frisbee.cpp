// Boss state machine: mr frisbee.
#include "enemies/boss.h"

void upfrisbee() {}
