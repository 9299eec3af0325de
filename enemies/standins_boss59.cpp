#include "enemies/boss.h"

// stand-ins until bosses 5 to 9 land: they stand still.
void uppyropig() {}
void upzombo() {}
void upbattyboss() {}
void upmushee() {}
void uprolloboss() {}
