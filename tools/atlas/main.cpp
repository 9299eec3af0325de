// The atlas generator: atlasgen <imgs.png> <layout.inc> <review dir>
//
// Lays out every picture (layout.cpp), then paints and writes the atlas, the
// table the game reads and the review sheets (generator.cpp).
#include <cstdio>
#include <string>

#include "generator.h"
#include "layout.h"

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: atlasgen <imgs.png> <layout.inc> <review dir>\n");
        return 2;
    }
    xlayout L;
    std::string err;
    if (!buildLayout(L, err)) {
        std::fprintf(stderr, "atlasgen: %s\n", err.c_str());
        return 1;
    }
    return runGenerator(L, argv[1], argv[2], argv[3]);
}
