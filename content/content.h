// The content catalogues built once at start-up and the hero.
#pragma once

#include "content/enemies.h"
#include "content/hero.h"
#include "content/items.h"
#include "content/weapons.h"
