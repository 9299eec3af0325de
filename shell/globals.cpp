// Definitions of the shell's module-level state, with their start values.
#include "shell/shell.h"

// Set by init() before the window opens: each bk holds k times b (b3 is 3 * b), bq and be are b /
// 4 and b / 8, and bq3, be3, be5, be7 their multiples.
float b2, b3, b4, b5, b6, b7, b8, b9, b10;
float bq, bq3, be, be3, be5, be7;
// Likewise txk is k * tx; the three intro timers start at 2 * fps.
int32_t tx2, tx3, tx4, tx5, tx6, tx7, tx8, tx9, tx10;
int32_t introT1, introT2, introT3;

// Read once the window is borderless; the narrower types are copies, and cnt is the screen's
// centre.
int64_t scrW, scrH;
int32_t scrW32, scrH32;
float scrWF32, scrHF32;
Vector2 cnt;
Rectangle optionsRec;
// makesizeclass sets one of these from scrH, first match from the top: a 1000-pixel-high screen
// gets lrg with cam2 zoom 2, a 1080 one lrg with 2.5.
bool xxl, xl, lrg, med;

Camera2D cam2, camStrucs, camMap, camInven, camBase, camBoss, camEnd;

float delta;
// frames counts runFrame calls; delta is the last frame's time in seconds.
int64_t frames;

RenderTexture2D renderTarget;
Shader shader;
bool shaderon;
Texture2D imgs, endimg, helpimg, controlsimg;

Rectangle introAnim;
bool pause_;
std::string exitmsg;
// Start-up picks exitmsg from here with an index from rInt over 0 to the list's size.
const std::vector<std::string> exitTxt = {
    "leaving so soon", "ready to go", "we'll miss you", "too much dungeoneering", "goodbye kind sir",
    "try and get some fresh air", "exit or not to exit that is the question", "i'll be waiting",
    "tell your friends", "a thousand likes for one dollar", "advertise here contact me", "we only just met",
    "slogans r us", "that's all folks",
};

int32_t levT, levSecs, levMins;
float fadeblinkF = 0.7f;
bool fadeblink;
float fadeblinkF2 = 1.0f;
bool fadeblink2;
bool scopeon;
int32_t scopeT;
float scopeZmax, cam2Zorig;
Rectangle screenBordRec, drawRec;

bool inpL, inpR;
bool mouseoff;
Vector2 mouseoffpos;
Vector2 gameCursor;
Vector2 cursorV2, cursorV2cam, cursorV2Base, cursorV2camInven, cursorV2Strucs;
bool controllerINITIAL;
int32_t disconnectT;

Rectangle endRec, gameoveranimRec;
float scanlineSpc;
std::vector<Vector2> scan;
Rectangle inRec, storeRec;
std::vector<std::string> res169, res1610, reslist;
bool asp169, asp1610;
int64_t currentres, prevres;
int64_t introbgimgnum;
std::vector<xbgpix> introbg, bgpix;

std::vector<Sound> audfx;
std::vector<Music> music;
int64_t currentMusic;
bool musicon;
// Start-up sets master and music volume to volume / 10, so 5 plays at half.
int64_t volume = 5, volumemax = 10, prevol = 5;
int64_t dispMusic = 3, prevMusic = 3;
