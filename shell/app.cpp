// Program entry, start-up, the frame loop and shutdown.
#include "shell/app.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "camp/camp.h"
#include "camp/shops.h"
#include "camp/store.h"
#include "combat/combat.h"
#include "combat/harm_needs.h"
#include "content/content.h"
#include "enemies/enemies.h"
#include "items/enemy_needs.h"
#include "items/world_needs.h"
#include "items/artifacts.h"
#include "items/items.h"
#include "items/timers.h"
#include "level/level.h"
#include "raylib.h"
#include "shell/imgs.h"
#include "atlas_layout.inc"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/charscr.h"
#include "ui/hud.h"
#include "ui/pages.h"
#include "ui/saves.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

bool g_quit = false;
double g_loadSeconds = 0;
std::vector<xstartstep> g_steps;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

Clock::time_point g_stepStart;

// Notes how long the step that ends now took and starts the next one's clock.
void notestep(const char *name) {
    const Clock::time_point now = Clock::now();
    g_steps.push_back({name, std::chrono::duration<double>(now - g_stepStart).count()});
    g_stepStart = now;
}

// The start values of the shell's state and of the screen flags, so that a
// second start-up in the same process (tests) begins where the first did.
void resetstartvalues() {
    frames = 0;
    delta = 0;
    xxl = xl = lrg = med = false;
    cam2 = camStrucs = camMap = camInven = camBase = camBoss = camEnd = Camera2D{};
    pause_ = false;
    shaderon = false;
    levT = levSecs = levMins = 0;
    fadeblinkF = 0.7f;
    fadeblink = false;
    fadeblinkF2 = 1.0f;
    fadeblink2 = false;
    scopeon = false;
    scopeT = 0;
    scopeZmax = cam2Zorig = 0;
    inpL = inpR = mouseoff = false;
    mouseoffpos = gameCursor = cursorV2 = cursorV2cam = cursorV2Base = cursorV2camInven = cursorV2Strucs = {0, 0};
    controllerINITIAL = false;
    disconnectT = 0;
    currentMusic = 0;
    musicon = false;
    volume = 5;
    volumemax = 10;
    prevol = 5;
    dispMusic = 3;
    prevMusic = 3;
    audfx.clear();
    music.clear();
    // The atlas tables and the catalogues are appended to by their builders.
    etc.clear();
    rocksI.clear();
    flowers.clear();
    bgilist.clear();
    bgilist2.clear();
    floortiles.clear();
    walltiles.clear();
    splat.clear();
    raylibAnim.clear();
    anm.clear();
    weap.clear();
    itmlist.clear();
    invisItm.clear();
    crateitm.clear();
    enmlist.clear();
    msg.clear();
    intro = startScreen = gameover = endgame = false;
    charscr = helpon = options = credits = exit_ = loadon = false;
    invenInfo = inMenuOn = false;
    inMenuItm = blankint;
    invDisTxtT = 0;
    deadZ = 0.3f;
    stickMov = 0.55f;
    baseon = exiting = false;
    base = xbas{};
    storeItm.clear();
    storeunlocked = false;
    // What start-up relies on of a fresh program: no hero yet, no level played.
    pl = xplayer{};
    pl2 = xplayer{};
    levels.clear();
    levNumDis = 0;
    bosson = bosslevon = false;
    treasureroom = false;
    // The hero's item timers, artifacts and shots of an earlier start-up.
    slugT = sodaT = pistolT = intangibleT = 0;
    candycanenum = 4;
    beltnum = basketballnum = 0;
    mirror = twin = drillon = false;
    inquick = inchestslot = false;
    projPL.clear();
    projEn.clear();
    atkV2 = atkCNT = {0, 0};
    plroom = beltAtk = 0;
    vineon = vineon2 = false;
    poisongasCount = 0;
    resetartifacts();
    // The enemy pass's own values and the item state it reads.
    fireson = false;
    blackdotCount = 0;
    tvT = watchT = icecreamT = icelollyT = 0;
    ovenglovenum = 0;
    // What the world pass keeps and reads of the items.
    resetworldneeds();
    // What the item upkeep publishes each frame.
    nxQuikNum = nxInvnNum = blankint;
    maxWeapDmg = 0;
    scrapNum = 0;
    resetitemtimers(4);
    // The hits' and the hero's harm: the lightning, the revive and the
    // game-over page's values.
    lightningEnm.clear();
    reviveT = 0;
    resetharm();
    // The camp screen's flags, notices, effects and floor.
    resetcampscreen();
    // The shops' notices and their counts.
    resetshops();
    // The world pass's chest flags and teleporter pad.
    inchest = inchestslot = false;
    teleportPauseT = fps * 2;
    teleporting = false;
    // The save slots, the character screen and its menus.
    resetsaves();
    resetcharscr();
    // The intro, start screen, options and end pages and the display mode.
    resetpages();
    // The store room screen's menus and info view.
    resetstore();
    // What a fresh program has not yet met: no boss key won, no boss beaten
    // or chosen, no key handed out this fight, no track to restore, and the
    // HUD's blinkers, saving icon, cursor turn and sidebar at rest. Without
    // this a second game in the same process after an ended one starts with
    // every key and cannot be handed a key again.
    bosskey1 = bosskey2 = bosskey3 = false;
    bosskillist.clear();
    bossKeyChanged = false;
    bossnum = 0;
    musicNumPrev = 0;
    onoff15 = false;
    saveT = 0;
    curRo = 0;
    sideY = 0;
}

}  // namespace

void init() {
    float *const blocks[] = {&b2, &b3, &b4, &b5, &b6, &b7, &b8, &b9, &b10};
    int32_t *const texts[] = {&tx2, &tx3, &tx4, &tx5, &tx6, &tx7, &tx8, &tx9, &tx10};
    for (int k = 2; k <= 10; k++) {
        *blocks[k - 2] = static_cast<float>(k) * b;
        *texts[k - 2] = k * tx;
    }
    bq = b * 0.25f;
    bq3 = bq * 3;
    be = b * 0.125f;
    be3 = be * 3;
    be5 = be * 5;
    be7 = be * 7;
    introT1 = introT2 = introT3 = 2 * fps;
}

namespace {

// A size class: the lowest screen height it takes, its flag, the world zoom.
struct xsizeclass {
    int64_t minH;
    bool *flag;
    float zoom;
};

// The menu cameras of a size class: the shop and menu cameras' offset y as a
// divisor (of the screen height, or of the options panel's height where
// `ofPanel`), and the zooms of the shop, menu, minimap and ending cameras.
struct xmenucams {
    float strucsDiv;
    float invenDiv;
    bool invenOfPanel;
    float strucsZoom, invenZoom, mapZoom, endZoom;
};

}  // namespace

void makesizeclass() {
    const xsizeclass classes[] = {{2160, &xxl, 4}, {1440, &xl, 3},     {1051, &lrg, 2.5f},
                                  {900, &lrg, 2},  {720, &med, 1.75f}, {0, &med, 1}};
    xxl = xl = lrg = med = false;
    for (const xsizeclass &c : classes) {
        if (scrH >= c.minH) {
            *c.flag = true;
            cam2.zoom = c.zoom;
            return;
        }
    }
}

float findcampzoom(float W, float H) {
    // The camp is 1280 x 720: its zoom makes it fill the screen's height.
    // Below 720 the same formula keeps it whole.
    float zoom = (H - 720) / 720 + 1;
    // A screen narrower than 16:9 would lose the camp's sides, and the
    // structures along them: there it fits the width. A 16:10 screen keeps
    // the height, the camp moving its edge structures inward for it.
    if (!checksize1610(static_cast<int64_t>(W), static_cast<int64_t>(H)) && zoom > W / 1280) zoom = W / 1280;
    // The floor keeps it visible on any screen.
    return zoom < 0.25f ? 0.25f : zoom;
}

void makecameras() {
    const float W = scrWF32;
    const float H = scrHF32;
    const Vector2 centre{W * 0.5f, H * 0.5f};

    xmenucams m{2.7f, 5, true, 0.75f, 0.8f, 0.1f, 0.75f};  // med
    if (xxl) m = {0.89f, 0.89f, false, 2.25f, 2.25f, 0.2f, 2.5f};
    if (xl) m = {1.35f, 1.35f, false, 1.5f, 1.5f, 0.15f, 1.5f};
    if (lrg) m = {2, 4.05f, true, 1, 1, 0.1f, 1};
    camStrucs.target = cnt;
    camStrucs.offset = {W * 0.5f, H / m.strucsDiv};
    camStrucs.zoom = m.strucsZoom;
    camInven.target = cnt;
    camInven.offset = {W * 0.5f, (m.invenOfPanel ? optionsRec.height : H) / m.invenDiv};
    camInven.zoom = m.invenZoom;
    camMap.zoom = m.mapZoom;
    camEnd.zoom = m.endZoom;

    camBase.target = cnt;
    camBase.offset = centre;
    camBase.zoom = findcampzoom(W, H);

    camBoss.target = cnt;
    camBoss.offset = centre;
    camBoss.zoom = 3;

    camEnd.target = cnt;
    camEnd.offset = centre;
}

namespace {

// The game reads its assets relative to the folder it runs in; without its
// atlas it could only show a black screen, so it stops and says, in one line,
// where to run it, or, run from its own folder, how to get the atlas back: the
// build paints it (anew where it is missing; a damaged one it leaves alone).
// An atlas of another size (an older or a foreign picture) would put every
// sprite rectangle on the wrong pixels or past the picture's edge: refused too.
[[noreturn]] void failnoatlas(const std::string &what) {
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) home = "build/game";
    const bool athome = std::filesystem::equivalent(here, home, ec) && !ec;
    std::string todo;
    if (athome) {
        const std::filesystem::path source = POCKLEBY_SOURCE_DIR;
        const std::string build = std::filesystem::is_regular_file(source / "play.sh", ec)
                                      ? "./play.sh in " + source.string()
                                      : "the build in the game's source folder";
        todo = std::string("the build makes it: ") + (what == "is missing" ? "" : "remove it and ") +
               "build the game again to get it back (" + build + ")";
    } else {
        todo = "run it from " + home.string() + ", the folder that holds its img/, fx/, music/ and shaders/ (cd " +
               home.string() + " && ./pockleby)";
    }
    std::fprintf(stderr, "Mr Pockleby Dungeon Adventure cannot start: img/imgs.png %s in %s: %s\n", what.c_str(),
                 here.c_str(), todo.c_str());
    if (IsAudioDeviceReady()) CloseAudioDevice();
    if (IsWindowReady()) CloseWindow();
    std::exit(EXIT_FAILURE);
}

std::string checkatlassize(int64_t w, int64_t h) {
    if (w == ATLAS_WIDTH && h == ATLAS_HEIGHT) return "";
    return "is " + std::to_string(w) + "x" + std::to_string(h) + " pixels, not the " + std::to_string(ATLAS_WIDTH) +
           "x" + std::to_string(ATLAS_HEIGHT) + " of this game's atlas,";
}

// "" when the atlas file is there, a PNG picture, and of the size its
// rectangles were laid out for; else what is wrong with it. Asked before the
// window opens or anything loads: run from the wrong folder, every other file
// would be named missing before the one line that says what to do.
std::string checkatlasfile() {
    const char *path = "img/imgs.png";
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(st)) return "is missing";
    if (!std::filesystem::is_regular_file(st)) return "is not a file";
    unsigned char head[24] = {};
    std::FILE *f = std::fopen(path, "rb");
    if (f == nullptr) return "cannot be read";
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // The signature, then the header chunk's length and type, width, height.
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (got < sizeof head || std::memcmp(head, png, sizeof png) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return "is not a whole PNG picture";
    auto be32 = [&](int at) {
        return static_cast<int64_t>(head[at]) << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return checkatlassize(be32(16), be32(20));
}

// "" when the atlas loaded at the size its rectangles were laid out for.
std::string checkatlas(Texture2D atlas) {
    if (!IsTextureReady(atlas)) return "is damaged";
    return checkatlassize(atlas.width, atlas.height);
}

}  // namespace

void makeshaders() { shader = LoadShader(nullptr, med ? "shaders/bloom_sml.fs" : "shaders/bloom.fs"); }

void initialWindow() {
    SetExitKey(KEY_NULL);
    const Clock::time_point t0 = Clock::now();
    renderTarget = LoadRenderTexture(scrW32, scrH32);
    notestep("render target");
    imgs = LoadTexture("img/imgs.png");
    // Damaged (its loader has said how): stop before loading anything else.
    if (imgs.id == 0) failnoatlas("is damaged");
    notestep("atlas");
    endimg = LoadTexture("img/end.png");
    helpimg = LoadTexture("img/help.png");
    controlsimg = LoadTexture("img/controls.png");
    notestep("page pictures");
    shaderon = true;
    makeshaders();
    notestep("bloom shader");
    makeimgs();
    notestep("atlas tables and logo frames");
    g_loadSeconds = since(t0);
    cams();
    SetMousePosition(static_cast<int>(cnt.x + b2), static_cast<int>(cnt.y));
    introAnim = anm[204].rec;
    makeinitial();
    notestep("first values");
    const Clock::time_point t1 = Clock::now();
    makesound();
    notestep("sounds and music");
    g_loadSeconds += since(t1);
    makeweaponsINTIIAL();
    makeitemsINITAL();
    makeenemiesINITIAL();
    makeplayer();
    makebase();
    notestep("catalogues, hero and camp");
    makelevel();
    notestep("first level");
    makePotionList();
    makeScrollList();
    readsaves();
    notestep("save slots");
    controllerINITIAL = IsGamepadAvailable(0);
    SetMasterVolume(static_cast<float>(volume) / 10);
    SetMusicVolume(music[currentMusic], static_cast<float>(volume) / 10);
    PlayMusicStream(music[currentMusic]);
    musicon = true;
    exitmsg = exitTxt[static_cast<size_t>(rInt(0, static_cast<int64_t>(exitTxt.size())))];
    scanlines = true;
    pixels = true;
    if (med) {
        scanlines = false;
        pixels = false;
    }
    pause_ = true;
    intro = true;
    notestep("title music");
    // Checked last: the atlas decodes while everything above is built, and
    // asking waits for it.
    const Clock::time_point t2 = Clock::now();
    if (const std::string why = checkatlas(imgs); !why.empty()) failnoatlas(why);
    g_loadSeconds += since(t2);
    notestep("atlas decoded");
}

void unload() {
    UnloadShader(shader);
    UnloadRenderTexture(renderTarget);
    UnloadTexture(imgs);
    UnloadTexture(controlsimg);
    UnloadTexture(endimg);
    UnloadTexture(helpimg);
    UnloadTexture(bossATK);
    UnloadTexture(bossIDL);
    UnloadTexture(bossWALKL);
    UnloadTexture(bossWALKR);
    for (const Texture2D &t : raylibAnim) UnloadTexture(t);
    for (const Sound &s : audfx) UnloadSound(s);
    for (const Music &m : music) UnloadMusicStream(m);
}

void startGame() {
    g_quit = false;
    g_steps.clear();
    g_stepStart = Clock::now();
    resetstartvalues();
    init();
    if (const std::string why = checkatlasfile(); !why.empty()) failnoatlas(why);
    // No multisampling: the world is drawn into the single-sampled render
    // target, and the screen gets only that target as one full-screen quad
    // and the overlay's upright panels and text, which it leaves all but unchanged; on a
    // software renderer a 4x screen costs a third of the bloom pass and
    // 33 MB at 1920x1080.
    SetConfigFlags(FLAG_VSYNC_HINT);
    SetTraceLogLevel(LOG_ERROR);
    InitWindow(0, 0, "Mr Pockleby Dungeon Adventure");
    notestep("window");
    InitAudioDevice();
    notestep("audio device");
    SetWindowState(FLAG_BORDERLESS_WINDOWED_MODE);
    scrW = GetScreenWidth();
    scrH = GetScreenHeight();
    scrW32 = static_cast<int32_t>(scrW);
    scrH32 = static_cast<int32_t>(scrH);
    scrWF32 = static_cast<float>(scrW);
    scrHF32 = static_cast<float>(scrH);
    cnt = {scrWF32 * 0.5f, scrHF32 * 0.5f};
    optionsRec = {cnt.x - b10, 0, 2 * b10, 2 * scrHF32};
    makesizeclass();
    makecameras();
    notestep("window mode");
    initialWindow();
    SetTargetFPS(fps);
}

namespace {

// The frame benchmark's record of where the time goes, and its look at the
// finished picture; both unset in the game.
xframetimes *g_frametimes = nullptr;
void (*g_beforepresent)() = nullptr;

// Adds the time since `t` to `into` (when timing) and restarts `t`.
void lap(double xframetimes::*into, Clock::time_point &t) {
    if (!g_frametimes) return;
    const Clock::time_point now = Clock::now();
    g_frametimes->*into = std::chrono::duration<double>(now - t).count();
    t = now;
}

}  // namespace

bool runFrame() {
    if (g_quit || WindowShouldClose()) return false;
    delta = GetFrameTime();
    frames++;
    Clock::time_point t = g_frametimes ? Clock::now() : Clock::time_point{};
    BeginDrawing();
    ClearBackground(BLACK);
    if (shaderon) {
        BeginTextureMode(renderTarget);
        ClearBackground(BLACK);
        BeginMode2D(cam2);
        drawcam();
        EndMode2D();
        lap(&xframetimes::world, t);
        drawnocam();
        EndTextureMode();
        lap(&xframetimes::screen, t);
        BeginShaderMode(shader);
        const Texture2D &tex = renderTarget.texture;
        DrawTextureRec(tex, {0, 0, static_cast<float>(tex.width), -static_cast<float>(tex.height)}, {0, 0}, WHITE);
        EndShaderMode();
        lap(&xframetimes::bloom, t);
    } else {
        ClearBackground(BLACK);
        BeginMode2D(cam2);
        drawcam();
        EndMode2D();
        lap(&xframetimes::world, t);
        drawnocam();
        lap(&xframetimes::screen, t);
    }
    drawnoRender();
    lap(&xframetimes::overlay, t);
    up();
    lap(&xframetimes::update, t);
    if (g_beforepresent) g_beforepresent();
    if (g_frametimes) t = Clock::now();
    EndDrawing();
    lap(&xframetimes::present, t);
    return !g_quit;
}

void setframetimes(xframetimes *times, void (*beforepresent)()) {
    g_frametimes = times;
    g_beforepresent = beforepresent;
}

void stopGame() {
    unload();
    CloseAudioDevice();
    CloseWindow();
}

void requestQuit() { g_quit = true; }
bool quitRequested() { return g_quit; }
double startupLoadSeconds() { return g_loadSeconds; }
const std::vector<xstartstep> &startupSteps() { return g_steps; }
