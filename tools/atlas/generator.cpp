// Entry point of the atlas generator: atlasgen <imgs.png> <layout.inc> <review dir>
#include <cstdio>
#include <string>

#include "canvas.h"
#include "painters.h"

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: atlasgen <imgs.png> <layout.inc> <review dir>\n");
        return 2;
    }
    // Until the layout lands: a sheet of every registered painter, frame by frame.
    std::vector<std::string> keys = painterKeys();
    Canvas c(64 * 12, 64 * int(keys.size() + 1));
    for (size_t k = 0; k < keys.size(); ++k)
        for (int f = 0; f < 12; ++f) paintCell(c, keys[k], f * 64, int(k) * 64, 64, 64, f, 12);
    if (!c.writePng(argv[1])) return 1;
    std::FILE *f = std::fopen(argv[2], "w");
    if (!f) return 1;
    std::fclose(f);
    return 0;
}
