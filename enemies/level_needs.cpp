#include "enemies/enemies.h"

bool bosskey1 = false;
bool bosskey2 = false;
bool bosskey3 = false;
std::vector<int64_t> bosskillist;
