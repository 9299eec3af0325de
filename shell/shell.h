// The game shell: units, screen size and size class, cameras, frame values,
// the render resources, the frame update, input state, screen layout, and the
// sound and music tables. Everything here is module-level state of the one
// game thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raylib.h"

// ---------------------------------------------------------------------- units

inline constexpr float b = 32.0f;  // the block, unit of every world and layout size
inline constexpr int32_t tx = 10;  // base text size
inline constexpr int32_t fps = 60; // frames per second; every timer counts these
inline constexpr int64_t blankint = 777777777;  // no free slot / nothing selected

extern float b2, b3, b4, b5, b6, b7, b8, b9, b10;
extern float bq, bq3, be, be3, be5, be7;
extern int32_t tx2, tx3, tx4, tx5, tx6, tx7, tx8, tx9, tx10;
// How long each intro card shows; the intro page counts them down.
extern int32_t introT1, introT2, introT3;

// Derives the units above (and resets the intro timers).
void init();

// ------------------------------------------------------------ screen globals

extern int64_t scrW, scrH;
extern int32_t scrW32, scrH32;
extern float scrWF32, scrHF32;
extern Vector2 cnt;  // screen centre, and the world point levels are built around
extern Rectangle optionsRec;

// Size class: exactly one is set once the window is open.
extern bool xxl, xl, lrg, med;

// Sets the size class and the world camera's zoom from scrH, then the start
// values of the six other cameras.
void makesizeclass();
void makecameras();
// The camp camera's zoom on a screen of W x H.
float findcampzoom(float W, float H);
// Whether w x h is one of the 16:10 rows the options offer.
bool checksize1610(int64_t w, int64_t h);

// -------------------------------------------------------------------- cameras

extern Camera2D cam2;       // the world
extern Camera2D camStrucs;  // the camp's shop screens
extern Camera2D camMap;     // the minimap
extern Camera2D camInven;   // options panel and character screen
extern Camera2D camBase;    // the camp
extern Camera2D camBoss;    // a fixed close view on the world centre, for the boss level
extern Camera2D camEnd;     // the end sequence

// ------------------------------------------------------------ frame globals

extern float delta;      // previous frame's duration in seconds
extern int64_t frames;   // frames drawn so far

// ---------------------------------------------------------- render resources

extern RenderTexture2D renderTarget;
extern Shader shader;
extern bool shaderon;
extern Texture2D imgs, endimg, helpimg, controlsimg;

// --------------------------------------------------------- start-up values

extern Rectangle introAnim;
extern bool pause_;  // the world stands still
extern std::string exitmsg;
extern const std::vector<std::string> exitTxt;

void initialWindow();
void makeshaders();
void unload();

// ---------------------------------------------------------- update, cameras

extern int32_t levT, levSecs, levMins;  // the level clock
extern float fadeblinkF;
extern bool fadeblink;
extern float fadeblinkF2;
extern bool fadeblink2;
extern bool scopeon;
extern int32_t scopeT;
extern float scopeZmax, cam2Zorig;
extern Rectangle screenBordRec;  // the world area cam2 shows
extern Rectangle drawRec;        // that area grown by b2: the world pass's culling

void up();
void cams();

// ---------------------------------------------------------------------- input

extern bool inpL, inpR;
extern bool mouseoff;
extern Vector2 mouseoffpos;
extern Vector2 gameCursor;
extern Vector2 cursorV2, cursorV2cam, cursorV2Base, cursorV2camInven, cursorV2Strucs;
extern bool controllerINITIAL;
extern int32_t disconnectT;

void inp();

// --------------------------------------------------------------------- layout

// A drifting menu particle: the big turning sprites behind the intro, start
// and exit pages (introbg) and the small squares behind the menus (bgpix).
struct xbgpix {
    Vector2 v2;
    Color col;
    float spd;
    float dirX;
    float dirY;
    float siz;
    float fd;
    float ro;
};

inline constexpr int64_t Wbloks = 58;
inline constexpr int64_t Hbloks = 31;

extern Rectangle endRec;
extern Rectangle gameoveranimRec;
extern float scanlineSpc;
extern std::vector<Vector2> scan;
extern Rectangle inRec;    // the playfield of every level
extern Rectangle storeRec;
extern std::vector<std::string> res169, res1610, reslist;
extern bool asp169, asp1610;
extern int64_t currentres, prevres;
extern int64_t introbgimgnum;
extern std::vector<xbgpix> introbg;
extern std::vector<xbgpix> bgpix;

void makeinitial();
void makeintroexitbg();
void makebgpix();
void makescan();

// ------------------------------------------------------------- sound, music

extern std::vector<Sound> audfx;  // 129 effects, row k from fx/<k>.ogg
extern std::vector<Music> music;  // title, boss, camp, treasure, three dungeon tracks
extern int64_t currentMusic;
extern bool musicon;
extern int64_t volume, volumemax, prevol;
extern int64_t dispMusic, prevMusic;

void makesound();
// The file of effect row k: "fx/05.ogg", "fx/100.ogg".
std::string fxfile(int64_t k);
// Stops the playing track and starts row `row` at the current music volume.
void switchmusic(int64_t row);
// The dungeon track the track option names: 0 draws one of the last three
// rows at random, 1 to 3 name rows 4 to 6.
int64_t dungeonmusic(int64_t choice);
