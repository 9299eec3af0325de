// Every page, shop and overlay of the game, put on the screen one after the
// other in a running game the way play leaves them, busy enough to show
// their longest texts: for the programs that look at them at every offered
// screen size (the headless check that they fit, the real backend's PNGs).
// A page's `show` sets its state and runs the frames that lead to its
// picture; the caller then runs `kPageFrames` more and looks at the last.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "camp/camp.h"
#include "camp/shops.h"
#include "camp/store.h"
#include "combat/combat.h"
#include "combat/harm_needs.h"
#include "content/content.h"
#include "content/hero.h"
#include "enemies/enemies.h"
#include "items/artifacts.h"
#include "items/enemy_needs.h"
#include "items/items.h"
#include "items/timers.h"
#include "items/world_needs.h"
#include "level/level.h"
#include "rl_test.h"
#include "shell/anim.h"
#include "shell/app.h"
#include "shell/imgs.h"
#include "shell/shell.h"
#include "shell/util.h"
#include "ui/charscr.h"
#include "ui/hud.h"
#include "ui/pages.h"
#include "ui/saves.h"
#include "ui/ui.h"

struct xscreensize {
    int w, h;
};
// Every size class and shape the game is offered on: 16:9 at `med`, `lrg`,
// `xl` and `xxl`, 16:10, 5:4 and 4:3.
inline const std::vector<xscreensize> screensizes = {{1280, 720},  {1920, 1080}, {2560, 1440}, {3840, 2160},
                                                    {1920, 1200}, {1280, 1024}, {1024, 768}};

struct xpage {
    const char *name;
    void (*show)();
};

// Frames each page runs after its `show`, so the cursor has been seen and
// every hover drawn.
inline constexpr int kPageFrames = 3;

namespace pagetour {

inline void run(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

// The mouse stands on a screen point; the input step reads it each frame.
inline void pointat(Vector2 screen) {
    mouseoff = false;
    rltest::live().mouse = screen;
}

inline xitm stack(const std::string &nm, int64_t n) {
    for (const xitm &row : itmlist)
        if (row.nm == nm) {
            xitm it = row;
            it.numof = n;
            return it;
        }
    return xitm{};
}

// Back to a running level with nothing open, whatever the last page left.
inline void leavepages() {
    intro = startScreen = gameover = endgame = false;
    charscr = helpon = options = credits = exit_ = loadon = false;
    baseon = storeon = bookon = weaponshedon = apothercaryon = false;
    exitcollis = exiting = false;
    inMenuOn = inWeapMenuOn = invenInfo = weapInfon = false;
    endgameclose = false;
    selSave = 0;
    introAnim = anm[204].rec;
    pause_ = false;
    debug = false;
    tvT = 0;
    saveT = 0;
    toptxT = 0;
    disconnectT = 0;
    rltest::releaseAll();
    gameCursor = cnt;
    pointat(cnt);
}

// The hero's possessions: a busy backpack, quick slots, both weapons with
// badges, spare weapons, a long artifact column and every stat raised.
inline void fillhero() {
    pl.invn.assign(pl.invn.size(), xitm{});
    const char *const kinds[] = {"resist poison quarter", "scrap", "hp potion full", "cook book", "mana potion half",
                                 "invisibility quarter", "lead", "map", "garlic", "dice"};
    for (size_t k = 0; k < pl.invn.size(); k++) pl.invn[k] = stack(kinds[k % 10], 1 + static_cast<int64_t>(k * 7 % 23));
    pl.quik[0] = stack("soda", 3);
    pl.quik[1] = stack("steroids", 1);
    pl.quik[1].coolT = fps * 4;
    pl.quik[2] = stack("bomb", 12);
    pl.wp1 = weap[3];
    pl.wp1.spec1 = 2;
    pl.wp1.spec2 = 5;
    pl.wp2 = weap[5];
    pl.wp2.spec1 = 7;
    pl.weapmax = 4;
    pl.weaps = {weap[7], weap[11], weap[2]};
    pl.weaps[0].level = 6;
    pl.weaps[0].spec1 = 1;
    pl.weaps[0].spec2 = 5;
    pl.art.clear();
    const char *const arts[] = {"dice", "brain", "eyeball", "sunglasses", "dumbbell", "ring of vine", "magicians hat"};
    for (int k = 0; k < 24; k++) pl.art.push_back(stack(arts[k % 7], k % 3 + 1));
    pl.art[2].off = true;
    pl.xp = 12345;
    stats.str = stats.luk = stats.dex = stats.int_ = stats.per = 5;
    stats.crit = 6;
}

// The store room stocked in every other cell, with the apothecary's stock.
inline void fillstore() {
    storeunlocked = true;
    const char *const kinds[] = {"hp potion full", "lead", "gold",      "scrap", "garlic", "dice", "map",
                                 "cook book",      "resist poison quarter", "platinum"};
    storeItm.assign(storeItm.size(), xitm{});
    for (size_t i = 0; i < 40; i++) storeItm[i * 2] = stack(kinds[i % 10], 1 + static_cast<int64_t>(i * 7 % 23));
    storeItm[1] = stack("amethyst mushroom", 40);
    storeItm[3] = stack("zircon mushroom", 40);
    storeItm[5] = stack("scroll paper", 40);
    storeItm[7] = stack("scroll ink", 40);
}

inline void incamp() {
    leavepages();
    baseon = true;
    pause_ = true;
    pl2.cnt = cnt;
    upplayerrec();
}

inline void inlevel() {
    leavepages();
    bosson = false;
}

inline void showintro1() {
    leavepages();
    intro = true;
    pause_ = true;
    gamestartT = 0;
    introT1 = introT2 = introT3 = 2 * fps;
    makerLogoF = 0.5f;
}
inline void showintro2() {
    leavepages();
    intro = true;
    pause_ = true;
    gamestartT = 0;
    introT1 = 3;
    introT2 = introT3 = 2 * fps;
    run(8);
}
inline void showintro3() {
    leavepages();
    intro = true;
    pause_ = true;
    introT1 = introT2 = 0;
    introT3 = 2 * fps;
    raylibFrameNum = 30;
}
inline void showtitle() {
    leavepages();
    intro = true;
    pause_ = true;
    introT1 = introT2 = introT3 = 0;
    introfd = 1;
    endIntro = false;
}
inline void showstart() {
    leavepages();
    startScreen = true;
    pause_ = true;
    introfd = 0;
    save1 = save3 = true;
    save2 = false;
    delsave = false;
    delsaveNum = 0;
    selSave = 0;
}
// The deletion armed, and the footer's longer gamepad wording.
inline void showstartdelete() {
    showstart();
    delsave = true;
    delsaveNum = 3;
    mouseoff = true;
    mouseoffpos = GetMousePosition();
    gameCursor = {4, 4};
}
inline void showportal() {
    showstart();
    selSave = 2;
    introAnim.x = anm[204].X + 4 * anm[204].W;
}
inline void showoptions() {
    inlevel();
    options = true;
    pause_ = true;
    makebgpix();
    disconnectT = 3 * fps;
    // the resolution row under the cursor, showing the screen's own size
    pointat(GetWorldToScreen2D({std::round(optionsRec.x) + 100, 328}, camInven));
}
inline void showhelp1() {
    leavepages();
    helpon = true;
    help1 = false;
    pause_ = true;
}
inline void showhelp2() {
    showhelp1();
    help1 = true;
}
inline void showcredits() {
    inlevel();
    options = credits = true;
    pause_ = true;
    clickT = 1000;
}
inline void showexit() {
    inlevel();
    options = exit_ = true;
    pause_ = true;
    exitmsg = "exit or not to exit that is the question";
    makeintroexitbg();
    pointat(cnt);
}
inline void showload() {
    inlevel();
    options = loadon = true;
    pause_ = true;
    savenum = 2;
    loadtxT = 100;
}
inline void showcharscr() {
    inlevel();
    fillhero();
    charscr = true;
    pause_ = true;
    makebgpix();
    const xcharlayout L = makecharlayout();
    // the menu of the backpack's last cell, opened where it was clicked
    const Rectangle last = L.invnCells.back();
    pointat(GetWorldToScreen2D({last.x + 20, last.y + 20}, camInven));
    run(2);
    openitemmenu(static_cast<int64_t>(L.invnCells.size()) - 1, last);
    sethints(pl.invn[0].nm, pl.invn[0].des);
}
inline void showcharweapons() {
    showcharscr();
    const xcharlayout L = makecharlayout();
    openweapmenu(static_cast<int64_t>(L.weapCells.size()) - 1, L.weapCells.back());
    // the swap button under the cursor, with its caption
    const float a = byclass(32, 56, 56, 128);
    const float gap = xxl ? 8 : 4;
    pointat({scrWF32 - 3 * (a + gap) - a / 4 + a / 2, scrHF32 - 1.25f * a + a / 2});
}
inline void showcharinfo() {
    showcharscr();
    inMenuOn = false;
    invenInfo = true;
    weapInfon = true;
    infoSlot = 0;
    invInfoT = fps;
}
inline void showhud() {
    inlevel();
    fillhero();
    pl.hpmax = 12;
    pl.hp = 7;
    pl.manamax = 8;
    pl.mana = 3;
    shrimpnum = 2;
    sodaT = slugT = watchT = orangeT = pistolT = fps * 40;
    pl.armorT = pl.resPoisT = fps * 12;
    toptx = "turtle shell > cooldown 12";
    toptxT = 1000;
    msg.clear();
    admsg("", WHITE);
    for (int i = 1; i <= 12; i++) admsg(i % 2 ? "inventory full > drop, stack or use" : "no free chest slots", GOLD);
    levMins = 105;
    levSecs = 7;
    run(1);  // the sidebar places the status column
    // the longest status row, under the cursor
    const float S = byclass(32, 64, 64, 96);
    float y = sideY;
    if (med) y -= 32;
    if (xxl) y += 64;
    pointat({scrWF32 - 1.25f * S + S / 2, y + 2 * (S + 8) + S / 2});
}
inline void showartifact() {
    showhud();
    // an artifact of the first column with a neighbour in the second
    const float e = byclass(32, 32, 48, 96);
    pointat({e / 4 + e / 2, e / 4 + e / 2});
}
inline void showboss() {
    leavepages();
    fillhero();
    bosskillist.clear();
    for (int64_t n = 1; n <= 9; n++)
        if (n != 2) bosskillist.push_back(n);  // the longest name: "mr frisbee"
    levNumDis = 10;
    makelevel();
    bosskillist.clear();
    saveT = fps * 2;
    tvT = fps * 3;
    run(2);
}
inline void showdebug() {
    inlevel();
    debug = true;
}
inline void showcamp() {
    incamp();
    fillstore();
    notenoughscrapT = 2 * fps;
    // a structure's caption with its price
    for (size_t i = 0; i < base.nm.size(); i++)
        if (base.nm[i] == "mushroom patch") pointat(GetWorldToScreen2D(makecnt(base.rec[i]), camBase));
}
inline void showstore() {
    incamp();
    fillhero();
    fillstore();
    makebgpix();
    storeon = true;
    run(2);
    // the menu of the store's last stack, opened where it was clicked
    const xstorelayout l = makestorelayout();
    pointat(GetWorldToScreen2D({l.storeCells[78].x + 20, l.storeCells[78].y + 20}, camStrucs));
    run(2);
    openstoremenu(false, 78, l.storeCells[78]);
}
inline void showstoreinfo() {
    showstore();
    run(2);
    invenInfo = true;
    storemenu.infoT = fps;
}
inline void showapothecary() {
    incamp();
    fillstore();
    makebgpix();
    makePotionList();
    makeScrollList();
    apothercaryon = true;
    apothTxt = "no room in the backpack > the store room is full";
    storetxT = 10 * fps;
    const float left = cnt.x - 15 * (b2 + 8) / 2 - b;
    pointat(GetWorldToScreen2D({left + 3 * (b3 + 24) + b3 / 2, b3 + b4 + b3 / 2}, camStrucs));
}
inline void showshed() {
    incamp();
    fillhero();
    fillstore();
    selnumWeap = 0;
    weapUpgTXT = "+3 dmg +crate fireworks +double xp";
    storetxT = 0;
    storetxT3 = 10 * fps;
    makebgpix();
    weaponshedon = true;
    pointat(GetWorldToScreen2D({cnt.x, 3 * b4 + tx6 + 20 + 24}, camStrucs));
}
// The book with a long name under the cursor, its price, a cook book held.
inline void showbook() {
    incamp();
    fillhero();
    pl.xp = 99999;
    makebgpix();
    bookon = true;
    int64_t cell = 0, longest = -1;
    size_t len = 0;
    for (const xitm &row : itmlist) cell += !row.nocrate && row.unlok;
    for (const xitm &row : itmlist) {
        if (row.nocrate || row.unlok) continue;
        if (row.nm.size() > len) {
            len = row.nm.size();
            longest = cell;
        }
        cell++;
    }
    const Rectangle c = findbookcell(longest < 0 ? 0 : longest);
    pointat({c.x + c.width / 2, c.y + c.height / 2});
}
inline void showgameover() {
    inlevel();
    gameover = true;
    pl.gameover = true;
    gameoverfd = 0;
    gameoverRo = 0;
    gameoverreset = false;
    // twenty growth steps in
    gameoverRec = {cnt.x - b2 - 480, cnt.y - b2 - 480, b4 + 960, b4 + 960};
    gameoverfd = 0.8f;
}
inline void showendpicture() {
    leavepages();
    endgame = true;
    pause_ = true;
    end1 = end2 = false;
    endfd = 0.6f;
}
inline void showendtext() {
    leavepages();
    endgame = true;
    pause_ = true;
    end1 = end2 = true;
    endfd = 0;
    endfd2 = 0.5f;
}

}  // namespace pagetour

// In the order shown: the run's own path first, the pages that end a run last.
inline const std::vector<xpage> &collectpages() {
    using namespace pagetour;
    static const std::vector<xpage> pages = {
        {"intro1", showintro1},
        {"intro2", showintro2},
        {"intro3", showintro3},
        {"title", showtitle},
        {"start", showstart},
        {"start_delete", showstartdelete},
        {"portal", showportal},
        {"camp", showcamp},
        {"store", showstore},
        {"store_info", showstoreinfo},
        {"apothecary", showapothecary},
        {"weapon_shed", showshed},
        {"book", showbook},
        {"hud", showhud},
        {"hud_artifact", showartifact},
        {"charscr", showcharscr},
        {"charscr_weapons", showcharweapons},
        {"charscr_info", showcharinfo},
        {"options", showoptions},
        {"help1", showhelp1},
        {"help2", showhelp2},
        {"credits", showcredits},
        {"exit", showexit},
        {"load", showload},
        {"debug", showdebug},
        {"boss", showboss},
        {"gameover", showgameover},
        {"end_picture", showendpicture},
        {"end_text", showendtext},
    };
    return pages;
}
