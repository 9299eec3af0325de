#include "enemies/enemies.h"

// stand-ins until the pets land: nothing moves.
void upbatty() {}
void uprollo() {}
