#include "enemies/enemies.h"

xenm boss;
xenm rollocomp;
xenm batcomp;

// stand-ins until the bosses and pets land: nothing moves.
void upboss() {}
void upbatty() {}
void uprollo() {}
