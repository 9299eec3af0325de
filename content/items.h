// Item kinds and stacks: potions, scrolls, tools, artifacts, ores, food,
// mushrooms and boss items. Every item anywhere is a copy of a catalogue row
// and keeps that row's number in listNum (which is what a save slot stores).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

struct xitm {
    Rectangle rec{};      // where it lies; width and height are its size
    Rectangle img{};      // atlas source of the icon
    Vector2 cnt{};        // centre of a lying item
    int32_t dropT = 0;    // pick-up delay after a drop
    int32_t coolT = 0;    // reuse cool-down of the reusable kinds
    std::vector<int64_t> costPotion;  // apothecary recipe: six mushroom counts
    std::vector<int64_t> costScroll;  // apothecary recipe: paper, ink
    int64_t numof = 0;    // stack count
    int64_t mana = 0;     // mana price of a scroll
    int64_t cost = 0;     // xp price in the book of unlock things
    int64_t listNum = 0;  // catalogue row
    bool off = false;     // removal mark; in the artifact list: used up
    bool art = false;     // artifact
    bool notquick = false;     // never goes to a quick slot
    bool invis = false;        // hidden in a level until revealed
    bool unlok = false;        // unlocked: may come out of crates
    bool nocrate = false;      // never from crates, not in the book
    bool noChestMove = false;  // stays in the level's chest at a level change
    bool uniq = false;         // the five cool-down kinds; tested by nothing
    std::string nm;       // kind name: the key every rule compares
    std::string des;      // effect line
    std::string des2, des3, des4, des5, des6, des7;  // lore, rule line last
};

// The 131 item kinds; row k has listNum k.
extern std::vector<xitm> itmlist;
// The 32 kinds a regular level hides, copied as they stood at start-up.
extern std::vector<xitm> invisItm;
// Copies of the unlocked kinds that crates may drop, in row order.
extern std::vector<xitm> crateitm;
// How many kinds may ever come out of crates (the book's cell count).
extern int64_t crateItmLen;
// Entries of crateitm at its last rebuild.
extern int64_t unlockNum;

// Fills itmlist, then invisItm, crateItmLen and crateitm (all empty before).
// Needs be3, be5, etc and anm.
void makeitemsINITAL();
// Rebuilds crateitm and unlockNum from the rows' unlok and nocrate flags.
void upunlocks();
