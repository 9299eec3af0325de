#include "level/level.h"

int64_t levNum = 0;
int64_t levNumDis = 0;
bool bosslevon = false;
bool bosson = false;
bool bossKeyChanged = false;
int64_t musicNumPrev = 0;
bool xpadded = false;

void makelevel() {}
