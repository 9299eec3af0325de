// Run-wide item flags and counts: the pets' artifacts, the scope's zoom,
// the candy canes, and the belt, basketball, mirror, twin and drill effects.
#include "content/content.h"
#include "items/items.h"
#include "shell/shell.h"

bool batty;
bool rollo;
float scopeZ = 2.0f;
int64_t candycanenum = 4;
int64_t beltnum;
int64_t basketballnum;
bool mirror;
bool twin;
bool drillon;
