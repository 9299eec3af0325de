// The level generator: the current level record, the sequence of levels and
// every step that fills a level.
//
// A regular level is built in two phases. The first steps work on a record of
// their own that is not yet in `levels` and take it as `lev`; once the record is
// appended the later steps, the special levels and the whole game work on
// `levels[levNum]`. Every placement test is written once over a level passed in;
// the forms without a level ask it of the current one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "raylib.h"
#include "content/content.h"
#include "shell/imgs.h"
#include "ui/ui.h"  // treasureroom

// A thing placed in a level: wall and floor tiles, props and hazards ("crate",
// "water", "spiketrap", "flametrap", "teleporter", "switch", "stairs", "rock",
// and what play adds), the weapon crate.
struct xtile {
    Rectangle img{};      // atlas source; the current frame of animated kinds
    Rectangle img2{};     // second picture (the splat under water)
    Rectangle rec{};      // where it lies; what most tests look at
    Rectangle rec2{};     // second area (water splat, flame trap trigger)
    Rectangle crec{};     // a body that differs from rec (teleporter, weapon crate)
    Color color{};        // tint
    Color col2{};         // tint while the psychedelics run (walls, floors)
    float dirX = 0;       // motion per frame (moving blocks, a pushed crate)
    float dirY = 0;
    float spd = 0;        // speed of a moving block
    float fade = 0;
    float ro = 0;
    float angl = 0;       // turrets' aim
    bool off = false;     // removal mark
    bool spikes = false;  // a moving block that carries spikes
    bool onoff = false;   // switch pressed, trap firing or sprung
    bool solid = false;   // stops everything like a wall (crates)
    bool firework = false;  // a crate a firework shot has hit
    std::string nm;       // kind; empty for walls and floors
    std::vector<Rectangle> spikerecs;  // top, right, bottom, left spikes
    int64_t hp = 0;       // crates
    int64_t numType = 0;  // switch kind 1..6
    int64_t room = 0;     // the room a switch belongs to
    int32_t hpT = 0;      // a crate's hit flash
    int32_t moveT = 0;    // a pushed crate's slide; a turret's firing period
    int32_t T = 0;        // a switch's re-arm time
    Vector2 cnt{};
    Vector2 v2{};         // turrets' aim point
};

// A room of a regular level.
struct xinf {
    int64_t num = 0;
    int64_t numW = 0;  // size in blocks, 5 to 14
    int64_t numH = 0;
    float W = 0;       // size in pixels
    float H = 0;
    bool wallsadded = false;  // ring laid: later ring tiles keep out of it
    bool vis = false;         // the hero has been in it (minimap)
    Vector2 cnt{};
};

// How a room hangs on the room tree.
struct xdbg {
    int64_t conecRoom = 0;  // parent
    int64_t side = 0;       // 1 above, 2 right, 3 below, 4 left of it; 0 room 0
};

struct xchst {
    Rectangle rec{};
    Rectangle crec{};   // body: opening and placement tests
    Rectangle img{};    // current frame of the lid strip
    int64_t slots = 0;
    Vector2 cnt{};
    bool opn = false;
    bool aud = false;
    std::vector<xitm> itm;  // empty slot = empty name
};

struct xweapcrate {
    xtile i;
    int64_t weapnum = 0;  // row of weap, 1 to 18
    bool on = false;
};

// One level.
struct x1scr {
    std::vector<xtile> walls;
    std::vector<xtile> floors;
    std::vector<xtile> etc;
    std::vector<Rectangle> recs;      // room floor rectangles; room 0 the start
    std::vector<Rectangle> doors;     // doors[k]: into room k + 1
    std::vector<int64_t> doornums;    // k + 1
    std::vector<xinf> inf;
    std::vector<xdbg> dbg;
    std::vector<xchst> chst;          // chst[0] the level chest, when placed
    std::vector<xitm> itm;
    std::vector<xenm> enm;
    std::vector<xbgi> bgi;            // floor decals
    std::vector<xbgi> bgi2;           // wall decals
    std::vector<xbgi> flowers;
    xweapcrate weapcrate;
    std::vector<xweap> weaps;         // weapons lying on the floor
    int64_t enNum = 0;                // live enemies
};

// -------------------------------------------------------- the level sequence

// Replaces the current level with the next one of the sequence (regular level,
// boss level or treasure room) and settles what the old one leaves behind.
void makelevel();

extern std::vector<x1scr> levels;  // exactly one record while the game runs
extern int64_t levNum;             // index of the current level; always 0
extern int64_t levNumDis;          // shown level number; 0 in the boss level
extern bool bosslevon;             // the next level built is the boss level
extern bool bosson;                // a boss level is being played
extern bool bossKeyChanged;        // the boss update set it granting the key
extern int64_t musicNumPrev;       // the track to restore after the boss level
extern bool xpadded;               // the cleared-level bonus message waits
extern Rectangle floortile;        // this level's floor and wall pictures
extern Rectangle walltile;
extern int64_t exitRoomNum;        // room of the stairs (minimap pin)
extern int64_t chestRoomNum;       // room of the chest (minimap pin)
extern const std::vector<std::string> welcome;  // greetings of a regular level

// How often a regular level whose stairs found no place is built again before
// the stairs are forced onto a room centre.
inline constexpr int kLevelRebuilds = 50;
// Runs `build` (which replaces the level and reports whether its stairs found
// a place) until it succeeds, at most kLevelRebuilds times, then forces the
// stairs. Only the build repeats, never the level change around it.
void makeuntilexit(bool (*build)());

// ------------------------------------------------------ room tree and tiles

bool checkrecaddto1scr(Rectangle rec, const std::vector<Rectangle> &recs);
// All four corners of rec inside bound, by the point test (left and top
// edges inside, right and bottom outside).
bool checkcornersin(Rectangle rec, Rectangle bound);
Rectangle makedoor(int64_t side, Rectangle preRec, Rectangle rec);
// Room 0 and up to 100 tries at hanging further rooms on the tree.
void makeroomtree(x1scr &lev);
void makeleveltiles(x1scr &lev);
bool checkaddtilerec(Rectangle rec, const x1scr &lev);
void cleardoorblocks(x1scr &lev);
// One block at (x, y) with the tile's white tint, its psychedelic tint and a
// fade drawn from [fadeLo, fadeHi).
xtile maketile(Rectangle img, float x, float y, float fadeLo, float fadeHi);
// A floor tile on every block of every room, room by room, row by row.
void makefloortiles(x1scr &lev, Rectangle img);
bool overlapsany(Rectangle rec, const std::vector<Rectangle> &recs);

// ------------------------------------------------------------ placement tests

bool checkaddetc(Rectangle rec, const x1scr &lev);
bool checkaddtilerecInner(Rectangle rec, const x1scr &lev);
bool checkRecEtc(Rectangle rec);
bool checkRecDoors(Rectangle rec, const x1scr &lev);
bool checkRecDoors(Rectangle rec);
bool checkRecPlayer(Rectangle rec);

struct xfoundrec {
    Rectangle rec;
    bool found;
};
xfoundrec findranrecpos(Rectangle rec);
Vector2 findRanCntinRoom(Rectangle rec);
Vector2 findRanCnt();
Vector2 findRanCntLev(const x1scr &lev);
Vector2 findRanCntLevTreasureRoom(const x1scr &lev);

// ----------------------------------------------------------------- furnishing

void makeinnerbloksetc(x1scr &lev);
// Water a block inside room R, when its one spot is free.
void makewater(x1scr &lev, Rectangle R);
// A "spiketrap" or "flametrap" whose top-left is drawn from [lo, hi), when its
// one spot is free of walls, the hero and props. A `tinted` trap (the special
// levels' spike traps) takes its psychedelic tint with it, placed or not.
bool maketrapat(x1scr &lev, const char *nm, Vector2 lo, Vector2 hi, bool tinted = false);
// A moving block's speed and one of four directions.
void makeblokmove(xtile &blok);
void makeswitches(x1scr &lev);
// The treasure room's switches: 15 to 20 for num2 1, else 30 to 40.
void makeswitchesTreasureRoom(x1scr &lev, int64_t num2);
void makechest(x1scr &lev);
void makeitems(x1scr &lev);
bool makeexit();
// Puts the stairs on the first room centre past room 0, clearing what stands
// there: the way out of a level that every rebuild left without stairs.
void forceexit();
void makeweaponcrate();
void makebgi();
// One floor decal of side s, half a block or more inside room R; with
// `rowfirst` (the treasure room) its picture is drawn before its place.
void makefloordecal(x1scr &lev, Rectangle R, float s, bool rowfirst = false);
// n flowers at free spots of the current level.
void makeflowers(int64_t n);
void makerocks();
void makemushroomsink();
void makeenemies();
void makenemcollisrecs();
// Sets an enemy's body and awareness boxes from its rectangle by its kind.
void makenemcollisrec(xenm &e);

// Hidden-item kinds makeitems draws at most before it gives up on the rest.
inline constexpr int kItemRedraws = 100;

// ------------------------------------------------------------ special levels

// Boss number 1's own pictures (walk left and right, attack, idle), loaded
// each time that boss is made; empty textures until then.
extern Texture2D bossWALKL, bossWALKR, bossATK, bossIDL;
// The bound every side room of the boss arena and every alcove of the
// treasure room lies in.
extern Rectangle bossBordRec;
// The boss guarding the boss level, 1 to 9.
extern int64_t bossnum;

// The boss arena: a hall with side rooms, water, traps, a decal and flowers;
// the hero near the hall's bottom-right corner.
void makebosslev();
// Chooses a boss not beaten in this run and makes it enemy 0 and `boss`.
void makeboss();
// The treasure room, built again (never the level change around it) while
// its stairs find no place.
void maketreasureroom();
// One treasure room, installed as the current level; false when its stairs
// found no place.
bool buildtreasureroom();
// The treasure chest's item pool: the locked kinds from row 27 on that may
// come from crates, or, once every one of them is unlocked, all those kinds.
std::vector<int64_t> findtreasurepool();

// Shared by the boss arena and the treasure room.
// The level's floor and wall pictures, and bossBordRec.
void makespecialtiles();
// A hall of w x h blocks centred on cnt.
Rectangle makespecialhall(int64_t w, int64_t h);
// A room of w x h blocks against side `side` (1 top, 2 right, 3 bottom,
// 4 left) of the hall, k blocks along that side from its top or left end.
Rectangle makesideroom(Rectangle hall, int64_t side, int64_t w, int64_t h, int64_t k);
// A side room may join when it overlaps none of the side rooms before it (the
// hall, recs[0], is not asked: it touches it) and its corners lie in
// bossBordRec.
bool checkaddsideroom(Rectangle rec, const std::vector<Rectangle> &recs);
// 5 to 10 side rooms wanted, 100 proposals in all.
void makesiderooms(x1scr &lev, const std::function<Rectangle()> &propose);
// The ring of walls around every room, open wherever two rooms touch, then a
// floor tile on every block.
void makespecialwallsfloors(x1scr &lev);
// One floor decal in the hall and 2 to 8 flowers, on the installed level;
// `rowfirst` as for makefloordecal.
void makespecialdecor(bool rowfirst);
// The hero two blocks in from the hall's bottom-right corner, with his
// rectangles rebuilt.
void makeheroinhall(Rectangle hall);
