// The two help pages: the controls first, then a short guide to the game.
#include "pictures.h"

#include "pic_shapes.h"
#include "pic_text.h"

namespace {

// The finished pages are 720 by 720 pixels.
const int kHalf = 360;  // drawn at half size, then doubled for a chunky look

// Left button pink and right cyan, the same colours as the pad's right and left triggers, which
// fire the same weapons.
void drawmouse(Canvas &c, int x, int y) {
    c.ellipse(x + 10, y + 15, 10, 14, pc::ink);
    c.ellipse(x + 10, y + 15, 9, 13, pc::white);
    c.ellipse(x + 12, y + 17, 7, 11, RGB(214, 208, 214));
    c.rect(x + 10, y + 2, 1, 12, pc::ink);
    c.rect(x + 1, y + 13, 19, 1, pc::ink);
    c.rect(x + 3, y + 4, 6, 8, pc::pink);      // left button: primary
    c.rect(x + 12, y + 4, 6, 8, pc::cyan);     // right button: secondary
}

// Each part is drawn in ink first, then refilled one pixel smaller, so the ink is left as a
// border; the pad fits in about 78 by 36 pixels.
void drawpad(Canvas &c, int x, int y) {
    // body with two grips
    c.disc(x + 16, y + 22, 13, pc::ink);
    c.disc(x + 64, y + 22, 13, pc::ink);
    c.rect(x + 14, y + 4, 52, 26, pc::ink);
    c.disc(x + 16, y + 22, 12, pc::greyd);
    c.disc(x + 64, y + 22, 12, pc::greyd);
    c.rect(x + 15, y + 5, 50, 24, pc::greyd);
    c.rect(x + 15, y + 5, 50, 3, pc::grey);
    // shoulder triggers
    c.rect(x + 12, y + 0, 14, 4, pc::cyan);
    c.rect(x + 54, y + 0, 14, 4, pc::pink);
    // d-pad
    c.rect(x + 13, y + 14, 12, 4, pc::ink);
    c.rect(x + 17, y + 10, 4, 12, pc::ink);
    // sticks
    c.disc(x + 30, y + 25, 4.5f, pc::ink);
    c.disc(x + 29, y + 24, 2.5f, pc::grey);
    c.disc(x + 50, y + 25, 4.5f, pc::ink);
    c.disc(x + 49, y + 24, 2.5f, pc::grey);
    // face buttons: up, left, down, right
    c.disc(x + 62, y + 10, 2.5f, pc::gold);
    c.disc(x + 57, y + 15, 2.5f, pc::cyan);
    c.disc(x + 62, y + 20, 2.5f, pc::green);
    c.disc(x + 67, y + 15, 2.5f, pc::red);
    // start
    c.rect(x + 43, y + 11, 4, 2, pc::ink);
}

// A control and what it does, one table row.
struct xline {
    const char *what;
    const char *does;
};

// Rows are 12 pixels apart, the control in the key colour and its action 100 pixels to the right
// in white. n must not exceed the array's length.
void drawrows(Canvas &c, int x, int y, const xline *rows, int n, rgba key) {
    for (int i = 0; i < n; i++) {
        drawtext(c, x, y + i * 12, rows[i].what, key, 1);
        drawtext(c, x + 100, y + i * 12, rows[i].does, pc::white, 1);
    }
}

// Builds the controls page at half size: a keyboard-and-mouse panel above a gamepad panel, each
// with pictures and a table of actions.
Canvas makecontrols() {
    Canvas c = Canvas(kHalf, kHalf);
    drawpanel(c, 4, 4, kHalf - 8, kHalf - 8, pc::night, pc::night2);
    drawtextcentred(c, kHalf / 2, 12, "controls", pc::pink, 3);

    // keyboard and mouse
    drawpanel(c, 14, 42, kHalf - 28, 140, mix(pc::night, pc::night2, 0.4f), pc::night2);
    // This panel runs from y 42 to 182; the seven rows from 96 end at 168.
    drawtext(c, 22, 48, "keyboard & mouse", pc::gold, 1);
    drawkey(c, 40, 62, 13, "w");
    drawkey(c, 26, 76, 13, "a");
    drawkey(c, 40, 76, 13, "s");
    drawkey(c, 54, 76, 13, "d");
    drawmouse(c, 92, 60);
    drawkey(c, 130, 64, 13, "1");
    drawkey(c, 144, 64, 13, "2");
    drawkey(c, 158, 64, 13, "3");
    drawkey(c, 172, 64, 13, "4");
    drawkey(c, 200, 64, 24, "tab");
    drawkey(c, 232, 64, 24, "esc");
    drawpockleby(c, 300, 60);
    const xline keys[] = {
        {"wasd / arrows", "walk"},
        {"mouse", "aim"},
        {"left button", "fire first weapon"},
        {"right button", "fire second weapon"},
        {"1 2 3 4", "use a quick slot"},
        {"tab", "character screen"},
        {"esc", "options"},
    };
    // 7 is the length of keys; change both together.
    drawrows(c, 24, 96, keys, 7, pc::cyan);

    // gamepad
    drawpanel(c, 14, 190, kHalf - 28, 156, mix(pc::night, pc::night2, 0.4f), pc::night2);
    // This panel runs from y 190 to 346; eight rows from 212 end at 296, leaving room for the two
    // menu lines at 316 and 328.
    drawtext(c, 22, 196, "gamepad", pc::gold, 1);
    drawpad(c, 250, 206);
    const xline pad[] = {
        {"left stick", "walk"},
        {"right stick", "move the cursor"},
        {"r trigger / a", "fire first weapon"},
        {"l trigger / x", "fire second weapon"},
        {"d-pad", "use a quick slot"},
        {"y", "character screen"},
        {"start", "options"},
        {"b", "close a shop"},
    };
    // 8 is the length of pad.
    drawrows(c, 24, 212, pad, 8, pc::cyan);
    drawtext(c, 24, 316, "in menus: click with the mouse,", pc::grey, 1);
    drawtext(c, 24, 328, "or with r trigger / a on the pad", pc::grey, 1);
    return scaled(c, 2);
}

// Little pictures beside the guide's lines.
void iconstairs(Canvas &c, int x, int y) {
    // Each step sits 3 pixels lower and further right and is 3 narrower, in alternating shades.
    // Icons are drawn at (2, 2) on a 16 by 16 canvas, so they must fit in 14 pixels.
    for (int i = 0; i < 4; i++) c.rect(x + i * 3, y + i * 3, 12 - i * 3, 3, i % 2 ? pc::greyd : pc::grey);
    c.rect(x, y, 1, 12, pc::ink);
}
void iconchest(Canvas &c, int x, int y) {
    c.rect(x, y + 2, 12, 9, pc::ink);
    c.rect(x + 1, y + 3, 10, 7, RGB(170, 100, 50));
    c.rect(x + 1, y + 6, 10, 1, pc::ink);
    c.rect(x + 5, y + 5, 2, 3, pc::gold);
}
void iconpotion(Canvas &c, int x, int y) {
    c.rect(x + 4, y, 4, 4, pc::ink);
    c.rect(x + 5, y + 1, 2, 3, pc::white);
    c.disc(x + 6, y + 8, 5, pc::ink);
    c.ball(x + 6, y + 8, 4, 4, pal::red);
}
void iconkey(Canvas &c, int x, int y) {
    c.disc(x + 3.5f, y + 6, 3.5f, pc::goldd);
    c.disc(x + 3.5f, y + 6, 1.2f, pc::night);
    c.rect(x + 6, y + 5, 7, 2, pc::goldd);
    c.rect(x + 10, y + 7, 1, 2, pc::goldd);
    c.rect(x + 12, y + 7, 1, 3, pc::goldd);
}
void icontent(Canvas &c, int x, int y) {
    // Seven rows widening by 2 form the tent, with the top three lighter.
    for (int i = 0; i < 7; i++) c.rect(x + 6 - i, y + 2 + i, 1 + 2 * i, 1, i < 3 ? pc::gold : pc::goldd);
    c.rect(x + 5, y + 6, 3, 3, pc::ink);
}
void iconheart(Canvas &c, int x, int y) {
    c.disc(x + 3.5f, y + 4, 3.5f, pc::red);
    c.disc(x + 8.5f, y + 4, 3.5f, pc::red);
    // Rows narrowing by 2 below the two discs draw the heart's point.
    for (int i = 0; i < 6; i++) c.rect(x + i, y + 5 + i, 12 - 2 * i, 1, pc::red);
    c.set(x + 3, y + 3, pc::white);
}

Canvas makehelp() {
    Canvas c = Canvas(kHalf, kHalf);
    drawpanel(c, 4, 4, kHalf - 8, kHalf - 8, pc::night, pc::night2);
    drawtextcentred(c, kHalf / 2, 12, "how to play", pc::gold, 3);
    // A tip: the icon to draw and its two text lines.
    struct xtip {
        void (*icon)(Canvas &, int, int);
        const char *a;
        const char *b;
    };
    const xtip tips[] = {
        {iconstairs, "find the stairs to go deeper.", "clear a level of enemies for bonus xp."},
        {iconchest, "break crates, open chests, pick up ore,", "scrap and mushrooms for the camp."},
        {iconpotion, "put potions and scrolls in the quick", "slots; scrolls cost mana."},
        {iconheart, "lose every heart and the run is over;", "a new run starts at the camp."},
        {icontent, "at the camp: upgrade weapons, brew potions,", "unlock items and keep loot in the store room."},
        {iconkey, "after every ten levels a boss waits. beat", "it for a boss key. three keys end the game."},
    };
    // Tips are 50 pixels apart, so the sixth starts at 298 and its 44-pixel panel ends at 342,
    // inside the page border.
    int y = 48;
    for (const xtip &t : tips) {
        drawpanel(c, 14, y, kHalf - 28, 44, mix(pc::night, pc::night2, 0.4f), pc::night2);
        // Each icon gets a fresh 16 by 16 canvas, doubled to 32 by 32 and placed at x 16, so the
        // text at x 54 clears it.
        Canvas icon(16, 16);
        t.icon(icon, 2, 2);
        c.blit(scaled(icon, 2), 0, 0, 32, 32, 16, y + 6, true);
        drawtext(c, 54, y + 10, t.a, pc::white, 1);
        drawtext(c, 54, y + 24, t.b, pc::white, 1);
        y += 50;
    }
    // The whole page is doubled too, so icons end up four times their drawn size.
    return scaled(c, 2);
}

}  // namespace

void makehelppages(const std::string &dir) {
    // Writes both pages under the img folder of dir.
    makecontrols().writePng(dir + "/img/controls.png");
    makehelp().writePng(dir + "/img/help.png");
}
