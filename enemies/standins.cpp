#include "enemies/enemies.h"

xenm boss;
xenm rollocomp;
xenm batcomp;

// stand-ins until the enemies, bosses and pets land: nothing moves.
void upboss() {}
void upbatty() {}
void uprollo() {}
void upenm() {}
