/*
 * Builds the sprite tables by appending rectangles from the atlas layout rows, then the strip
 * table through makeanm, the tile and splat runs, and the 57 logo frame textures. A second call
 * appends again unless the tables were cleared first.
 */
#include "shell/imgs.h"

#include <string>

#include "atlas_layout.inc"

std::vector<Rectangle> etc;
std::vector<Rectangle> rocksI;
std::vector<Rectangle> flowers;
std::vector<xbgi> bgilist;
std::vector<xbgi> bgilist2;
std::vector<Rectangle> floortiles;
std::vector<Rectangle> walltiles;
std::vector<Rectangle> splat;
std::vector<Texture2D> raylibAnim;

static Rectangle rectOf(const float *r) { return Rectangle{r[0], r[1], r[2], r[3]}; }

void makeimgs() {
    for (const auto &r : ATLAS_ETC) etc.push_back(rectOf(r));

    for (const auto &r : ATLAS_ROCKS) rocksI.push_back(rectOf(r));
    for (const auto &r : ATLAS_FLOWERS) flowers.push_back(rectOf(r));
    for (int i = 0; i < 26; ++i) {
        xbgi t;
        t.img = rectOf(ATLAS_BGI[i]);
        t.sml = i < 4;  // the first four decals are the small ones
        bgilist.push_back(t);
    }
    for (const auto &r : ATLAS_BGI2) {
        xbgi t;
        t.img = rectOf(r);
        bgilist2.push_back(t);
    }

    makeanm();

    // Tile runs along atlas rows; x kept as a float and compared after the step.
    for (float x = 0; x < 896; x += 16) floortiles.push_back(Rectangle{x, 0, 16, 16});
    // The first floor run gives 56 tiles, this one 16 at y 1660; the wall runs give 16 and 7, and
    // the splat run 7 (x 0 to 768).
    for (float x = 0; x < 256; x += 16) floortiles.push_back(Rectangle{x, 1660, 16, 16});
    for (float x = 0; x < 256; x += 16) walltiles.push_back(Rectangle{x, 16, 16, 16});
    for (float x = 0; x < 112; x += 16) walltiles.push_back(Rectangle{x, 1676, 16, 16});
    // The splat run includes its bound.
    for (float x = 0; x <= 768; x += 128) splat.push_back(Rectangle{x, 772, 128, 128});

    // Names pad to two digits: frame 7 loads img/raylib_logo/07.png, frame 12 loads 12.png.
    for (int i = 0; i < 57; ++i) {
        std::string name = "img/raylib_logo/" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".png";
        raylibAnim.push_back(LoadTexture(name.c_str()));
    }
}
