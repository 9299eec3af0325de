// The character screen: the backpack, the spare weapons, the stack and pack
// buttons, the hint lines, the stats, the information panel and the two
// context menus. inMenuOn, inMenuItm, invenInfo and invDisTxtT (ui/ui.h) keep
// the meaning the store-room screen shares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

// Frames the "cannot be used" refusal replaces the hover hint.
extern int32_t cantmoveT;
// Click guard around the information panel: the screen's close box works
// only at 0, and it holds its value while the panel is open.
extern int32_t invInfoT;
// The information panel shows a spare weapon rather than a backpack item.
extern bool weapInfon;
// The weapon menu is open.
extern bool inWeapMenuOn;
// The rectangle of the menu opened last.
extern Rectangle inMenuRec;
// The two hint lines under the buttons: disTxt1 and disTxt2 (ui/ui.h).

// One context menu: the slot of its own list it was opened for (the item
// menu: pl.invn; the weapon menu: pl.weaps), where it is drawn, and the
// frames the cursor has been outside it.
struct xcharmenu {
    int64_t slot = 0;
    Rectangle rec{};
    int32_t exitT = 0;
};
extern xcharmenu itemMenu;
extern xcharmenu weapMenu;
// The slot the information panel shows, in pl.weaps or pl.invn by weapInfon.
extern int64_t infoSlot;

// Where the screen lays out its cells, buttons and boxes, in the panel
// camera's space.
struct xcharlayout {
    std::vector<Rectangle> invnCells;  // one per usable backpack slot
    std::vector<Rectangle> lockCells;  // the backpack's locked cells
    std::vector<Rectangle> weapCells;  // one per spare-weapon entry
    std::vector<Rectangle> weapLocks;  // the weapon row's locked cells
    Vector2 label{};                   // "<< weapons"
    Rectangle stackBtn{}, packBtn{};
    Rectangle closeBox{};
    Rectangle stats{};
    float hintY = 0;
};
xcharlayout makecharlayout();

// The rows a menu shows for its slot, top to bottom.
std::vector<std::string> collectitemrows(int64_t slot);
std::vector<std::string> collectweaprows();
// The hover band of row i of a menu drawn at rec.
Rectangle makerowrec(Rectangle rec, int64_t i);
// The text a weapon's special code adds in the information panel.
const char *findspectext(int64_t code);

// Sets the hint lines for two seconds.
void sethints(const std::string &first, const std::string &second);
// Opens a menu for a slot of its list; the other menu closes.
void openitemmenu(int64_t slot, Rectangle cell);
void openweapmenu(int64_t slot, Rectangle cell);
// Draws and runs the weapon menu, then the item menu, for one frame.
void drawcharmenus();

// The screen's start-up values.
void resetcharscr();
