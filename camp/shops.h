// The apothecary, the weapon shed and the book of unlock things: recipes and
// brewing, weapon levels bought with ore, item kinds unlocked with xp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/items.h"
#include "content/weapons.h"
#include "raylib.h"

// ------------------------------------------------------------ shared notices

// Frames the open shop still shows its last notice; the store room, the
// apothecary and the weapon shed share this one count and only an open shop
// lowers it, so a notice cut short by closing comes back at the next visit.
extern int32_t storetxT;
// The shop whose notice the shared count runs for: the last of the three
// opened, by its camp structure's name. Another shop opening clears the count.
extern std::string storetxShop;
// The weapon shed's level notice and upgrade notice, its alone.
extern int32_t storetxT2;
extern int32_t storetxT3;
// The apothecary's last notice; it outlasts the screen and a new run.
extern std::string apothTxt;
// What the last bought weapon level gave, for the shed's upgrade notice.
extern std::string weapUpgTXT;

// --------------------------------------------------- materials held and paid

// Units of the kind named nm in the store room and the backpack together
// (the quick slots never pay for anything in the camp).
int64_t countheld(const std::string &nm);
// Takes n units of nm from the store room, slot 0 upward, then the backpack,
// emptying stacks in place and stopping once paid. Whatever the two places
// cannot cover stays unpaid, silently: callers test countheld first.
void payheld(const std::string &nm, int64_t n);

// ----------------------------------------------------------- recipes, brewing

// The mushroom kinds in the order of costPotion, and the scroll materials in
// the order of costScroll.
extern const char *const mushroomNames[6];
extern const char *const scrollMaterialNames[2];

bool checkaddpotion(int64_t num);
bool checkaddscroll(int64_t num);
bool addpotion(int64_t num);
bool addscroll(int64_t num);
// Brews one of potionList[num] / scrollList[num]: the room check, the
// recipe paid, the item placed; answers the apothecary's notice.
std::string makePotion(int64_t num);
std::string makeScroll(int64_t num);

// The level of the first camp structure named nm, 0 when there is none.
int64_t findstruclev(const std::string &nm);
// Whether the apothecary at level lev brews the potion or scroll named nm.
bool checkapothlevel(const std::string &nm, int64_t lev);
// The atlas strip a potion's icon runs along, or -1 for any other name.
int64_t findpotionstrip(const std::string &nm);

// ------------------------------------------------------------- weapon levels

// One level's price in its ore.
inline constexpr int64_t leadcost = 20;
inline constexpr int64_t bronzecost = 25;
inline constexpr int64_t silvercost = 30;
inline constexpr int64_t goldcost = 40;
inline constexpr int64_t platinumcost = 50;
// The ore and its price for buying level lev (2 to 6).
const char *findorename(int64_t lev);
int64_t findorecost(int64_t lev);
// The shed level that sells weapon level lev.
int64_t findshedgate(int64_t lev);

// Applies bought level newlev (2 to 6, above the current one) to weapon
// place num (0 wp1, 1 wp2, 2 to 5 the spare cells) and takes that one level's
// ore; skipped levels are neither applied nor charged.
void upWeapon(int64_t num, int64_t newlev);
// The weapon in place num, or nullptr when the place does not exist.
xweap *findweapplace(int64_t num);

// -------------------------------------------------------------------- screens

// The drifting squares behind every shop screen, one frame of them.
void drawshopbg();
// An atlas sprite, unrotated.
void drawshopsprite(Rectangle src, Rectangle dest, Color tint);
inline int shopint(float v) { return static_cast<int>(v); }
// A stock cell of side b2 at (x, y): the kind's icon, its total to the right
// and its label under it.
void drawshopstock(float x, float y, Rectangle icon, int64_t total, const char *label);
// The close box at the panel's top right; a click on it, or pad button 6,
// clears open.
void drawshopclose(bool &open);
// The shops' values of a fresh program.
void resetshops();
