// What the renderer knows of a picture's pixels; see texinfo.h.
#include "texinfo.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace rlsdl::gpu {

namespace {

std::unordered_map<GLuint, xtexinfo> g_infos;
// Textures filtered other than by nearest texel: kept apart from their
// blocks, which a picture still loading is given only later.
std::unordered_set<GLuint> g_linear;

// The last texture asked about: a pass asks about the same one many times.
GLuint g_lastId = 0;
const xtexinfo *g_last = nullptr;

uint32_t load32(const unsigned char *p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

}  // namespace

xtexinfo measurePixels(const xpixels &px) {
    if (!px.data) return {};
    xtexinfo info;
    info.w = px.w;
    info.h = px.h;
    info.cols = (px.w + kTexBlock - 1) / kTexBlock;
    info.rows = (px.h + kTexBlock - 1) / kTexBlock;
    info.bright.assign(static_cast<size_t>(info.cols) * info.rows, 0);
    info.partial.assign(info.bright.size(), 0);
    for (int y = 0; y < px.h; y++) {
        const unsigned char *row = px.data + static_cast<size_t>(y) * px.pitch + px.offset;
        const size_t rowAt = static_cast<size_t>(y / kTexBlock) * info.cols;
        for (int x = 0; x < px.w; x++) {
            const uint32_t c = px.indexed ? px.palette[row[x]] : load32(row + static_cast<size_t>(x) * 4);  // RGBA8
            const unsigned r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF, a = c >> 24;
            if (a == 0) continue;
            const size_t at = rowAt + static_cast<size_t>(x / kTexBlock);
            info.bright[at] = static_cast<uint8_t>(std::max<unsigned>({info.bright[at], r, g, b}));
            if (a < 255) info.partial[at] = 1;
        }
    }
    return info;
}

void noteTexInfo(GLuint id, xtexinfo info) {
    g_lastId = 0;
    g_last = nullptr;
    if (info.bright.empty())
        g_infos.erase(id);
    else
        g_infos[id] = std::move(info);
}

void forgetAllTexInfo() {
    g_lastId = 0;
    g_last = nullptr;
    g_infos.clear();
    g_linear.clear();
}

// Nothing is known of its blocks from now on, which holds whatever its
// filter; a texture made again under the name is filtered by nearest texel.
void forgetTexInfo(GLuint id) {
    g_lastId = 0;
    g_last = nullptr;
    g_infos.erase(id);
    g_linear.erase(id);
}

void noteTexFilter(GLuint id, bool linear) {
    g_lastId = 0;
    g_last = nullptr;
    if (linear)
        g_linear.insert(id);
    else
        g_linear.erase(id);
}

bool texLinear(GLuint id) { return !g_linear.empty() && g_linear.count(id) != 0; }

namespace {

const xtexinfo *find(GLuint id) {
    if (id != g_lastId) {
        const auto it = g_infos.find(id);
        g_last = it == g_infos.end() || texLinear(id) ? nullptr : &it->second;
        g_lastId = id;
    }
    return g_last;
}

// What texels [x0, x1) x [y0, y1) of `t` may hold, from the blocks they
// fall in.
xregion blocksOver(const xtexinfo &t, int x0, int y0, int x1, int y1) {
    x0 = std::clamp(x0, 0, t.w - 1);
    y0 = std::clamp(y0, 0, t.h - 1);
    x1 = std::clamp(x1, x0 + 1, t.w);
    y1 = std::clamp(y1, y0 + 1, t.h);
    const int bx0 = x0 / kTexBlock, bx1 = (x1 - 1) / kTexBlock, by0 = y0 / kTexBlock, by1 = (y1 - 1) / kTexBlock;
    xregion r;
    r.bright = 0;
    r.partial = false;
    for (int by = by0; by <= by1; by++)
        for (int bx = bx0; bx <= bx1; bx++) {
            const size_t at = static_cast<size_t>(by) * t.cols + bx;
            r.bright = std::max<int>(r.bright, t.bright[at]);
            r.partial = r.partial || t.partial[at];
        }
    return r;
}

}  // namespace

xregion texRegionUV(GLuint id, float u0, float v0, float u1, float v1) {
    const xtexinfo *t = find(id);
    if (!t) return {};
    // Sampled at pixel centres, a quad reads texels strictly inside its span;
    // the slack keeps a span ending on a texel edge from taking the next one.
    // Past the edges the edge texels are read: the span is held to a texel
    // beyond them, so that it converts to int however far it reaches.
    if (std::isnan(u0) || std::isnan(u1) || std::isnan(v0) || std::isnan(v1)) return {};
    const float w = static_cast<float>(t->w), h = static_cast<float>(t->h);
    auto held = [](float x, float edge) { return std::clamp(x, -1.0f, edge + 1.0f); };
    const float x0 = held(std::min(u0, u1) * w, w), x1 = held(std::max(u0, u1) * w, w);
    const float y0 = held(std::min(v0, v1) * h, h), y1 = held(std::max(v0, v1) * h, h);
    const int tx0 = static_cast<int>(std::floor(x0 + 1e-3f)), ty0 = static_cast<int>(std::floor(y0 + 1e-3f));
    const int tx1 = std::max(tx0 + 1, static_cast<int>(std::ceil(x1 - 1e-3f)));
    const int ty1 = std::max(ty0 + 1, static_cast<int>(std::ceil(y1 - 1e-3f)));
    return blocksOver(*t, tx0, ty0, tx1, ty1);
}

}  // namespace rlsdl::gpu
