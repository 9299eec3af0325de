// Until the save slots land: their state, empty.
#include <vector>

#include "content/items.h"

bool save1, save2, save3;
std::vector<xitm> savestore1, savestore2, savestore3;
int64_t currentSave;
