#include "painters.h"

#include <algorithm>
#include <cmath>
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

// The stand-in creature: a shaded blob with eyes and feet that bobs and steps,
// coloured from its key, so the sheet stays readable until the real painter
// of that creature is registered.
void silhouette(Canvas &c, const std::string &key, int x, int y, int w, int h, int frame, int count) {
    uint32_t hv = 2166136261u;
    for (char ch : key) hv = (hv ^ uint8_t(ch)) * 16777619u;
    const ramp *ramps[] = {&pal::red, &pal::green, &pal::blue, &pal::purple, &pal::orange, &pal::teal, &pal::pink, &pal::brown};
    const ramp &r = *ramps[hv % 8];
    float t = count > 0 ? float(frame) / float(count) : 0.0f;
    float bob = std::sin(t * 6.2831853f) * float(h) * 0.05f;
    float cx = x + w * 0.5f, cy = y + h * 0.56f + bob;
    float rx = w * 0.34f, ry = h * 0.3f;
    // feet alternate
    float step = std::sin(t * 6.2831853f) * w * 0.08f;
    c.ellipse(cx - rx * 0.45f + step, y + h * 0.86f, w * 0.1f, h * 0.06f, r.shade);
    c.ellipse(cx + rx * 0.45f - step, y + h * 0.86f, w * 0.1f, h * 0.06f, r.shade);
    c.ball(cx, cy, rx, ry, r);
    float ex = cx + rx * 0.35f, ey = cy - ry * 0.25f, er = std::max(1.0f, w * 0.07f);
    c.disc(ex, ey, er, pal::white);
    c.disc(ex + er * 0.4f, ey, std::max(0.6f, er * 0.5f), pal::ink);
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
    if (const Painter *p = findPainter(key))
        (*p)(c, x, y, w, h, frame, count);
    else
        silhouette(c, key, x, y, w, h, frame, count);
    c.outline(x, y, w, h);
    c.clearClip();
}
