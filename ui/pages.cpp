// The small pages: the exit question, the credits, the two help pages, game
// over and the end of the game; and the way the game quits.
#include <algorithm>
#include <cmath>
#include <string>

#include "camp/camp.h"
#include "combat/harm_needs.h"
#include "items/items.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "ui/hud.h"
#include "ui/pages.h"
#include "ui/ui.h"

bool help1;
// end1 turns true once endfd has faded the first picture in to 1, and end2 once it has faded back
// to 0; after end2 the island picture and its text are shown.
bool end1, end2;
// endfd drives the first picture's fade in and out; endfd2 fades the island picture and its lines
// up to 0.7.
float endfd, endfd2;
bool endgameclose;

const std::vector<std::string> creditlist = {
    "pixelmoth",   "tinlantern",  "quillfox",    "mossbyte",    "oddkettle",  "brambleworks", "fuzzwick",
    "copperloop",  "dustymitt",   "inkpuddle",   "lumenrat",    "nettlebox",  "plinkerton",   "rustyowl",
    "sootsprite",  "thimbleton",  "wobblehat",   "zestmonger",  "bitbadger",  "cragglepot",   "driftwool",
    "emberlark",   "figment",     "grumblebee",  "hollowreed",  "jinglecap",  "knucklebun",   "loomfinch",
    "muddlepaw",   "nimbuscrow",  "oakensnip",   "pebbledrum",  "quaverling", "riddlekin",    "sprocketeer",
    "tumblesea",   "umberling",   "vexelkit",    "wafflecrane", "yarrowisp",  "zigzagnut",    "blotchmoss",
    "crumbletoad", "dapplefern",  "echoplum",    "flickerpin",  "glimmerjar", "hushkettle",   "ivyclatter",
    "jottersnail", "kelpwhistle",
};

namespace {

constexpr Color magentaTone = MAGENTA;

// Draws the text three times: back shifted d1 left and down, mid shifted d2, top unshifted; with
// d1 larger than d2 this gives a layered shadow.
void drawthree(const std::string &text, int x, int y, int size, Color back, Color mid, Color top, int d1, int d2) {
    DrawText(text.c_str(), x - d1, y + d1, size, back);
    DrawText(text.c_str(), x - d2, y + d2, size, mid);
    DrawText(text.c_str(), x, y, size, top);
}

// Integer halving of the measured width: a 101-wide text centred on 400 starts at 350.
int centredx(const std::string &text, float cx, int size) {
    return static_cast<int>(cx) - MeasureText(text.c_str(), size) / 2;
}

void drawhelppage(Color fill, Texture2D picture) {
    DrawRectangle(0, 0, scrW32, scrH32, fill);
    const float a = scrHF32 - b4;
    // The 720 by 720 picture is drawn as a square whose side is the screen height less b4, centred
    // on cnt.
    DrawTexturePro(picture, {0, 0, 720, 720}, {cnt.x - a / 2, cnt.y - a / 2, a, a}, {0, 0}, 0, WHITE);
}

// One button of the exit page; true on a primary press on it.
bool drawexitbutton(const char *word, Rectangle r) {
    // The cursor is taken in the menu camera's world space, so r must be given in camInven
    // coordinates.
    const bool over = CheckCollisionPointRec(cursorV2camInven, r);
    const int x = static_cast<int>(r.x + r.width / 2) - MeasureText(word, tx4) / 2;
    const int y = static_cast<int>(r.y + r.height / 2) - tx4 / 2;
    if (over) {
        DrawRectangleRec(r, MAGENTA);
        DrawText(word, x - 1, y + 1, tx4, BLACK);
        // Drawn twice in black, one pixel apart, for a bolder word on the magenta fill.
        DrawText(word, x, y, tx4, BLACK);
    } else {
        DrawText(word, x, y, tx4, WHITE);
    }
    DrawRectangleLinesEx(r, 4, ORANGE);
    return over && inpL;
}

void drawendtext(float alpha) {
    const char *const lines[] = {
        "the last known picture of mr pockleby, taken from a passing hang glider.",
        "he had escaped the dungeon only to find himself on a desert island and",
        "is preparing to dive in and swim home - good luck mr pockleby!",
    };
    // Lines start half a block below endRec and step a quarter more than the text size: with tx3
    // at 20 each line sits 25 below the last.
    const float y0 = endRec.y + endRec.height + b / 2;
    const float step = static_cast<float>(tx3) + static_cast<float>(tx3) / 4;
    for (int i = 0; i < 3; i++) {
        const int x = centredx(lines[i], cnt.x, tx3);
        const int y = static_cast<int>(y0 + static_cast<float>(i) * step);
        drawthree(lines[i], x, y, tx3, Fade(magentaTone, alpha), Fade(BLACK, alpha), Fade(WHITE, alpha), 2, 1);
    }
}

}  // namespace

void quitgame() {
    if (storeunlocked) savestore();
    // No track is stopped when currentMusic falls outside music's range.
    if (currentMusic >= 0 && currentMusic < static_cast<int64_t>(music.size())) {
        StopMusicStream(music[static_cast<size_t>(currentMusic)]);
    }
    // The shell ends the loop after this frame and frees everything in order,
    // outside any camera, texture or shader mode.
    requestQuit();
}

void drawexit() {
    DrawRectangleRec(optionsRec, BLACK);
    drawintrobg(false);
    // The page is laid out around the screen centre as seen through camInven, so it follows that
    // camera's zoom and offset.
    const Vector2 c = GetScreenToWorld2D({scrWF32 / 2, scrHF32 / 2}, camInven);
    DrawText(exitmsg.c_str(), centredx(exitmsg, c.x, tx5), static_cast<int>(c.y - b4), tx5, WHITE);
    const float top = c.y - b2;
    const float h = static_cast<float>(tx3) + b;
    // "yes" spans from b4 plus half a block left of centre to half a block left of it, and "no"
    // starts half a block right of it, leaving one block between them.
    if (drawexitbutton("yes", {c.x - b4 - b / 2, top, b4, h})) quitgame();
    if (drawexitbutton("no", {c.x + b / 2, top, b4, h})) {
        PlaySound(audfx[44]);
        exit_ = false;
    }
    const std::string note = "progress is saved up to last camp";
    DrawText(note.c_str(), centredx(note, c.x, tx2), static_cast<int>(top + h + b / 2), tx2, WHITE);
}

std::vector<Vector2> collectcreditplaces() {
    int left = static_cast<int>(storeRec.x);
    int right = static_cast<int>(storeRec.x + storeRec.width);
    // On a screen narrower than 16:9 the menu camera shows no more than the
    // list's own width: the rows keep a quarter block inside the screen's
    // edges, shadows included.
    const int lo = static_cast<int>(std::ceil(GetScreenToWorld2D({0, 0}, camInven).x + b / 4));
    const int hi = static_cast<int>(GetScreenToWorld2D({scrWF32, 0}, camInven).x - b / 4);
    left = std::max(left, lo);
    right = std::min(right, hi);
    int x = left;
    int y = 110;
    std::vector<Vector2> places;
    for (size_t i = 0; i < creditlist.size(); i++) {
        const int w = MeasureText(creditlist[i].c_str(), tx3);
        // A name that would cross the right edge starts the next row whole.
        if (x + w > right) {
            x = left;
            // Each new row sits a third of the text size below the last row's text.
            y += tx3 + tx3 / 3;
        }
        places.push_back({static_cast<float>(x), static_cast<float>(y)});
        // Names on a row are separated by twice the text size.
        x += w + 2 * tx3;
    }
    return places;
}

void drawcredits() {
    const std::string title = "thanks to all these people...";
    drawthree(title, centredx(title, cnt.x, tx5), 40, tx5, YELLOW, BLACK, MAGENTA, 4, 2);
    const std::vector<Vector2> places = collectcreditplaces();
    // places holds one entry per name, at the same index.
    for (size_t i = 0; i < places.size(); i++) {
        drawthree(creditlist[i], static_cast<int>(places[i].x), static_cast<int>(places[i].y), tx3, MAGENTA, BLACK,
                  WHITE, 2, 1);
    }
    // A press only counts once clickT is 0; drawendgame sets it to fps so the press that opened
    // these credits does not also close them.
    if (clickT != 0 || !(inpL || inpR)) return;
    // Credits reached from the end of the game quit; otherwise they close back to the options.
    if (endgameclose) quitgame();
    else credits = false;
}

void drawhelp() {
    // The first press turns from the controls page to the help page; the next closes help and
    // leaves help1 cleared for the next opening.
    if (!help1) {
        drawhelppage(MAGENTA, controlsimg);
        if (inpL || inpR) help1 = true;
        return;
    }
    drawhelppage(YELLOW, helpimg);
    if (inpL || inpR) {
        help1 = false;
        helpon = false;
    }
}

void drawgameover() {
    DrawRectangle(0, 0, scrW32, scrH32, Fade(BLACK, gameoverfd));
    // At 0.02 a frame the dark cover takes 50 frames to reach 1 from 0; from then on, or once the
    // camp is on, the game is paused.
    if (gameoverfd < 1 && !baseon) stepfade(gameoverfd, 0.02f, 1);
    else pause_ = true;
    const Vector2 c{scrWF32 / 2, scrHF32 / 2};
    // The rectangle is recentred every frame, so only its growth matters: its top reaches minus
    // half the screen once its height is twice the screen's, 2160 on a 1080-high screen, growing
    // 48 every other frame.
    gameoverRec.x = c.x - gameoverRec.width / 2;
    gameoverRec.y = c.y - gameoverRec.height / 2;
    if (!baseon) {
        const Rectangle dest{c.x, c.y, gameoverRec.width, gameoverRec.height};
        DrawTexturePro(imgs, gameoveranimRec, dest, {dest.width / 2, dest.height / 2}, gameoverRo, WHITE);
        gameoverRo += 12;
    }
    if (gameoverRec.y <= -scrHF32 / 2) {
        // gameoverreset keeps reset to a single call while the camp fades in.
        if (!gameoverreset) {
            reset();
            gameoverreset = true;
        }
        baseon = true;
    } else if (frames % 2 == 0) {
        gameoverRec.x -= 24;
        gameoverRec.y -= 24;
        gameoverRec.width += 48;
        gameoverRec.height += 48;
    }
    if (baseon) {
        // The cover then fades out at 0.01 a frame, taking 100 frames from 1, before game over
        // ends.
        if (gameoverfd > 0) stepfade(gameoverfd, -0.01f, 0);
        else gameover = false;
    }
    const xanim &strip = anm[205];
    // Steps one frame width along strip 205 each frame, going back to its first frame after the
    // last.
    gameoveranimRec.x += strip.W;
    if (gameoveranimRec.x > strip.X + strip.frames * strip.W) gameoveranimRec.x = strip.X;
}

void drawendgame() {
    if (!end1) {
        if (stepfade(endfd, 0.01f, 1)) end1 = true;
    } else if (!end2) {
        if (stepfade(endfd, -0.004f, 0)) end2 = true;
    }
    if (!end2) {
        const Rectangle src = etc[212];
        // A 5:4 screen is narrower than the picture at its class's scale:
        // there it keeps a block from each side.
        const float k = std::min(med ? 1.4f : 2.0f, (scrWF32 - b2) / src.width);
        const float w = src.width * k;
        const float h = src.height * k;
        DrawTexturePro(imgs, src, {cnt.x - w / 2, cnt.y - h / 2, w, h}, {0, 0}, 0, Fade(MAGENTA, endfd));
        return;
    }
    BeginMode2D(camEnd);
    DrawTexturePro(endimg, {0, 0, 800, 800}, endRec, {0, 0}, 0, Fade(WHITE, endfd2));
    drawendtext(endfd2);
    EndMode2D();
    // A press is only taken once the island picture has reached 0.7.
    if (!stepfade(endfd2, 0.01f, 0.7f)) return;
    if (!(inpL || inpR)) return;
    clickT = fps;
    pause_ = true;
    endgame = false;
    endgameclose = true;
    // Opening the options and credits with endgameclose set makes the credits' next press quit the
    // game.
    options = true;
    credits = true;
}

void resetpages() {
    // The intro waits 60 blank frames before its first card.
    gamestartT = 60;
    makerLogoRec = toolLogoRec = {0, 0, 0, 0};
    makerLogoF = 0;
    raylibFrameNum = 0;
    endIntro = false;
    introfd = introfd2 = 0;
    savenum = selSave = delsaveNum = 0;
    delsave = false;
    loadtxT = 0;
    windowType = prevWindowType = 0;
    help1 = false;
    end1 = end2 = false;
    endfd = endfd2 = 0;
    endgameclose = false;
}
