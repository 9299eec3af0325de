/*
 * Defines run-wide artifact flags and counts; scope zoom starts at 2, candy canes at 4.
 */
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
