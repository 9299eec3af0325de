// Writes the game's whole-screen pictures into the game folder given as the
// only argument. Deterministic: the same bytes on every run.
#include <cstdio>
#include <filesystem>

#include "pictures.h"

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <game folder>\n");
        return 2;
    }
    std::string dir = argv[1];
    for (const char *sub : {"/img", "/img/raylib_logo", "/img/boss"}) std::filesystem::create_directories(dir + sub);
    makehelppages(dir);
    makeendpicture(dir);
    makelogoframes(dir);
    makeicemanstrips(dir);
    return 0;
}
