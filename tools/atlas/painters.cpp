#include "painters.h"

#include <map>

namespace {
struct entry {
    Painter p;
    int rank = -1;
};
// Function-local so registrations from any translation unit's static
// initialisers find it constructed.
std::map<std::string, entry> &registry() {
    static std::map<std::string, entry> r;
    return r;
}

}  // namespace

PainterRegistration::PainterRegistration(const std::string &key, Painter p, int rank) {
    registerPainter(key, std::move(p), rank);
}

void registerPainter(const std::string &key, Painter p, int rank) {
    entry &e = registry()[key];
    if (rank >= e.rank) {
        e.p = std::move(p);
        e.rank = rank;
    }
}

const Painter *findPainter(const std::string &key) {
    auto it = registry().find(key);
    if (it == registry().end() || !it->second.p) return nullptr;
    return &it->second.p;
}

std::vector<std::string> painterKeys() {
    std::vector<std::string> keys;
    for (auto &kv : registry()) keys.push_back(kv.first);
    return keys;
}

void paintCell(Canvas &c, const std::string &key, int x, int y, int w, int h, int frame, int count) {
    c.clearClip();
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) c.set(i, j, pal::clear);
    c.clip(x, y, w, h);
    // A key without a painter stays clear; the generator refuses such keys
    // before it paints anything.
    if (const Painter *p = findPainter(key)) (*p)(c, x, y, w, h, frame, count);
    c.outline(x, y, w, h);
    c.clearClip();
}
