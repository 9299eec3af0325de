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

// stand-ins until the artifact rules and the chests land: nothing is taken.
void collectart(int64_t) {}
void collectfromchest(int64_t, int64_t) {}
