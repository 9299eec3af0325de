// Passes into a render texture kept whole until they end; see retained.h.
#include "retained.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "composite.h"
#include "sdl/rl_sdl.h"
#include "texinfo.h"

namespace rlsdl::gpu {

namespace {

// One thing the pass draws: a quad (four vertices from `first`) or a clear.
struct xitem {
    bool clear = false;
    Color colour{};       // of a clear
    GLuint texture = 0;   // of a quad, and what it is drawn with
    GLuint program = 0;
    uint32_t matrix = 0;  // index into the pass's transforms
    uint32_t first = 0;
};

struct xmatrix {
    rlx::Affine view;
    float mvp[16];
    uint64_t hash;
};

struct xpass {
    GLuint colour = 0;
    int w = 0, h = 0;
    std::vector<Vertex> verts;
    std::vector<xitem> items;
    std::vector<xmatrix> matrices;
    unsigned int matrixVersion = ~0u;  // the renderer's transform the last matrix holds
};

// The target as it stood after the first `length` items of an earlier pass,
// kept so that a pass beginning with the same items starts from it instead
// of drawing them again.
struct xsnapshot {
    GLuint texture = 0;
    GLuint colour = 0;  // the target it is a copy of
    int w = 0, h = 0;
    size_t length = 0;
    uint64_t prefix = 0;  // rolling hash of those items
};

// What the last pass into a target drew, item by item.
struct xhistory {
    GLuint colour = 0;
    int w = 0, h = 0;
    std::vector<uint64_t> hashes;
};

bool g_keep = true;
bool g_recording = false;
xpass g_pass;
xsnapshot g_snapshot;
xhistory g_history;
std::unordered_map<GLuint, uint32_t> g_textureVersions;
// Per program name, how many programs of that name have gone: a driver may
// give the name to a new program, whose uniforms count again from 0.
std::unordered_map<GLuint, uint32_t> g_programLives;
std::unordered_map<GLuint, std::unique_ptr<xpassinfo>> g_infos;

// ------------------------------------------------------------------ hashing

constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;

inline uint64_t mix(uint64_t h, uint64_t v) {
    h ^= v + kMul + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

uint64_t hashBytes(const void *data, size_t n, uint64_t h) {
    const unsigned char *p = static_cast<const unsigned char *>(data);
    for (; n >= 8; n -= 8, p += 8) {
        uint64_t v;
        std::memcpy(&v, p, 8);
        h = mix(h, v);
    }
    uint64_t tail = 0;
    std::memcpy(&tail, p, n);
    return mix(h, tail ^ n);
}

// What an item's texture and program put in its hash, looked up once for
// each run of items that share them, as most of a pass's items do.
struct xkeys {
    bool anyTexture = false, anyProgram = false;
    GLuint texture = 0, program = 0;
    uint64_t textureKey = 0, programKey = 0;
};

// Everything that decides an item's pixels, given the pixels under it.
uint64_t itemHash(const xpass &pass, const xitem &it, xkeys &keys) {
    if (it.clear) {
        uint32_t c;
        std::memcpy(&c, &it.colour, 4);
        return mix(0xC1EA2, c);
    }
    if (!keys.anyTexture || keys.texture != it.texture) {
        keys.anyTexture = true;
        keys.texture = it.texture;
        keys.textureKey = mix(it.texture, textureVersion(it.texture));
    }
    if (!keys.anyProgram || keys.program != it.program) {
        keys.anyProgram = true;
        keys.program = it.program;
        const auto p = g_r.programs.find(it.program);
        keys.programKey = (static_cast<uint64_t>(it.program) << 32) | (p == g_r.programs.end() ? 0u : p->second.version);
        const auto lives = g_programLives.find(it.program);
        if (lives != g_programLives.end()) keys.programKey = mix(keys.programKey, lives->second);
    }
    uint64_t h = mix(keys.textureKey, keys.programKey);
    h = mix(h, pass.matrices[it.matrix].hash);
    return hashBytes(&pass.verts[it.first], 4 * sizeof(Vertex), h);
}

// ------------------------------------------------------------------ copies

// Copies all of texture `from` into texture `to`, both w x h RGBA8: a copy of
// memory on a software renderer, no drawing.
void copyTexture(GLuint to, GLuint from, int w, int h) {
    flush();
    if (epoxy_gl_version() >= 43 || epoxy_has_gl_extension("GL_ARB_copy_image")) {
        glCopyImageSubData(from, GL_TEXTURE_2D, 0, 0, 0, 0, to, GL_TEXTURE_2D, 0, 0, 0, 0, w, h, 1);
        return;
    }
    GLuint fbos[2] = {0, 0};
    glGenFramebuffers(2, fbos);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbos[0]);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, from, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbos[1]);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, to, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, g_r.targetFbo);
    glDeleteFramebuffers(2, fbos);
}

GLuint makeBlankTexture(int w, int h) {
    GLuint id = 0;
    glGenTextures(1, &id);
    bindTexture(id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return id;
}

void deleteBlankTexture(GLuint id) {
    if (!id) return;
    if (g_r.boundTexture == id) g_r.boundTexture = 0;
    glDeleteTextures(1, &id);
}

void dropSnapshot() {
    deleteBlankTexture(g_snapshot.texture);
    g_snapshot = xsnapshot{};
}

// ----------------------------------------------------------------- drawing

// Draws items [from, to) of the pass with the renderer's batch, but those
// flagged in `skip`.
void drawItems(const xpass &pass, size_t from, size_t to, const std::vector<uint8_t> &skip) {
    uint32_t matrix = ~0u;
    for (size_t i = from; i < to; i++) {
        const xitem &it = pass.items[i];
        if (skip[i]) continue;
        if (it.clear) {
            flush();
            glClearColor(it.colour.r / 255.0f, it.colour.g / 255.0f, it.colour.b / 255.0f, it.colour.a / 255.0f);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        Program *p = &g_r.programs[it.program];
        if (p != g_r.program) {
            flush();
            g_r.program = p;
        }
        if (it.matrix != matrix) {
            const xmatrix &m = pass.matrices[it.matrix];
            if (matrix == ~0u || std::memcmp(m.mvp, g_r.mvp, sizeof m.mvp) != 0) {
                flush();
                g_r.view = m.view;
                std::memcpy(g_r.mvp, m.mvp, sizeof m.mvp);
                g_r.matrixVersion++;
            }
            matrix = it.matrix;
        }
        std::memcpy(reserve(it.texture, 4), &pass.verts[it.first], 4 * sizeof(Vertex));
    }
    flush();
}

// The transform, program and view of the renderer as the pass leaves them
// (as they were when it ended), so whatever follows finds them unchanged.
struct xstate {
    Program *program;
    rlx::Affine view;
    float mvp[16];
    unsigned int matrixVersion;
};

xstate saveState() {
    xstate s{g_r.program, g_r.view, {}, g_r.matrixVersion};
    std::memcpy(s.mvp, g_r.mvp, sizeof s.mvp);
    return s;
}

void restoreState(const xstate &s) {
    flush();
    g_r.program = s.program;
    g_r.view = s.view;
    std::memcpy(g_r.mvp, s.mvp, sizeof s.mvp);
    g_r.matrixVersion = std::max(g_r.matrixVersion, s.matrixVersion) + 1;
}

xpassinfo &infoFor(GLuint colour) {
    std::unique_ptr<xpassinfo> &slot = g_infos[colour];
    if (!slot) slot = std::make_unique<xpassinfo>();
    return *slot;
}

// The pass is drawn as it was recorded; nothing is known of it, and the next
// pass into the target is not compared with it.
void drawAsRecorded() {
    if (g_history.colour == g_pass.colour) g_history = xhistory{};
    const xstate s = saveState();
    drawItems(g_pass, 0, g_pass.items.size(), std::vector<uint8_t>(g_pass.items.size(), 0));
    restoreState(s);
    xpassinfo &info = infoFor(g_pass.colour);
    info.known = false;
}

// Where a quad lands in the target's pixels: its corners' bounding box,
// held to a few pixels past the target's edges so that it converts to int
// however far out the quad reaches (a quad whose corners are not numbers
// may land anywhere).
struct xbounds {
    float x0, y0, x1, y1;
};

xbounds quadBounds(const xpass &pass, const xitem &it) {
    const rlx::Affine &m = pass.matrices[it.matrix].view;
    xbounds b{1e30f, 1e30f, -1e30f, -1e30f};
    for (int k = 0; k < 4; k++) {
        const Vertex &v = pass.verts[it.first + k];
        const float x = m.a * v.x + m.c * v.y + m.tx, y = m.b * v.x + m.d * v.y + m.ty;
        if (std::isnan(x) || std::isnan(y)) return {-2.0f, -2.0f, pass.w + 2.0f, pass.h + 2.0f};
        b.x0 = std::min(b.x0, x);
        b.x1 = std::max(b.x1, x);
        b.y0 = std::min(b.y0, y);
        b.y1 = std::max(b.y1, y);
    }
    const float w = static_cast<float>(pass.w) + 2.0f, h = static_cast<float>(pass.h) + 2.0f;
    return {std::clamp(b.x0, -2.0f, w), std::clamp(b.y0, -2.0f, h), std::clamp(b.x1, -2.0f, w), std::clamp(b.y1, -2.0f, h)};
}

// What the texels a quad samples may hold.
xregion quadTexels(const xpass &pass, const xitem &it) {
    const Vertex *v = &pass.verts[it.first];
    float u0 = v[0].u, u1 = v[0].u, v0 = v[0].v, v1 = v[0].v;
    for (int k = 1; k < 4; k++) {
        u0 = std::min(u0, v[k].u);
        u1 = std::max(u1, v[k].u);
        v0 = std::min(v0, v[k].v);
        v1 = std::max(v1, v[k].v);
    }
    return texRegionUV(it.texture, u0, v0, u1, v1);
}

// Pixels the items [from, to) may touch, summed over the items (overlaps
// counted again): what drawing them costs, roughly.
double itemsArea(const xpass &pass, size_t from, size_t to) {
    double area = 0;
    for (size_t i = from; i < to; i++) {
        const xitem &it = pass.items[i];
        if (it.clear) {
            area += static_cast<double>(pass.w) * pass.h;
            continue;
        }
        const xbounds b = quadBounds(pass, it);
        const float x0 = std::max(b.x0, 0.0f), y0 = std::max(b.y0, 0.0f);
        const float x1 = std::min(b.x1, static_cast<float>(pass.w)), y1 = std::min(b.y1, static_cast<float>(pass.h));
        if (x1 > x0 && y1 > y0) area += static_cast<double>(x1 - x0) * (y1 - y0);
    }
    return area;
}

bool beginsWithClear(const xpass &pass) { return !pass.items.empty() && pass.items[0].clear; }

// The cells of the pass info: what was drawn over each, in order, and the
// brightest any of its pixels can be. A quad blends its colour c (texel
// times tint) over the pixel's d with a weight w that is at most its tint's
// alpha: d + w (c - d), rounded, so the pixel can grow toward the quad's
// brightest channel by at most that weight, and by one more for the rounding
// unless every weight is exactly 0 or 1 (opaque tint, no partly transparent
// texel), when the pixel becomes c or stays d.
//
// Only a pass that begins with a clear says all of what the target holds,
// and only the renderer's own program draws a quad within its corners and
// no brighter than its texels times its tint: any other pass leaves nothing
// known, and the full-screen pass draws it whole.
void notePassInfo(const xpass &pass, const std::vector<uint64_t> &hashes) {
    xpassinfo &info = infoFor(pass.colour);
    info.known = beginsWithClear(pass);
    for (size_t i = 0; i < pass.items.size() && info.known; i++)
        info.known = pass.items[i].clear || pass.items[i].program == g_r.defaultProgram;
    if (!info.known) return;
    info.w = pass.w;
    info.h = pass.h;
    info.cols = (pass.w + kCell - 1) / kCell;
    info.rows = (pass.h + kCell - 1) / kCell;
    const size_t cells = static_cast<size_t>(info.cols) * info.rows;
    info.cellHash.assign(cells, 0x7A11);
    info.cellBright.assign(cells, 255);  // nothing known before the first clear
    for (size_t i = 0; i < pass.items.size(); i++) {
        const xitem &it = pass.items[i];
        if (it.clear) {
            const uint8_t c = std::max({it.colour.r, it.colour.g, it.colour.b});
            std::fill(info.cellBright.begin(), info.cellBright.end(), c);
            for (uint64_t &h : info.cellHash) h = mix(h, hashes[i]);
            continue;
        }
        const xbounds b = quadBounds(pass, it);
        const int cx0 = std::max(0, static_cast<int>(std::floor(b.x0)) / kCell);
        const int cy0 = std::max(0, static_cast<int>(std::floor(b.y0)) / kCell);
        const int cx1 = std::min(info.cols - 1, static_cast<int>(std::ceil(b.x1)) / kCell);
        const int cy1 = std::min(info.rows - 1, static_cast<int>(std::ceil(b.y1)) / kCell);
        if (b.x1 < 0 || b.y1 < 0 || cx0 > cx1 || cy0 > cy1) continue;
        const Vertex *v = &pass.verts[it.first];
        int tint = 0, alpha = 0;
        bool exact = true;
        for (int k = 0; k < 4; k++) {
            tint = std::max({tint, static_cast<int>(v[k].r), static_cast<int>(v[k].g), static_cast<int>(v[k].b)});
            alpha = std::max(alpha, static_cast<int>(v[k].a));
            exact = exact && (v[k].a == 0 || v[k].a == 255) && v[k].a == v[0].a;
        }
        const xregion r = quadTexels(pass, it);
        exact = exact && !r.partial;
        const int c = (r.bright * tint + 254) / 255;
        for (int cy = cy0; cy <= cy1; cy++)
            for (int cx = cx0; cx <= cx1; cx++) {
                const size_t at = static_cast<size_t>(cy) * info.cols + cx;
                info.cellHash[at] = mix(info.cellHash[at], hashes[i]);
                if (alpha == 0) continue;
                const int d = info.cellBright[at];
                int grown = exact ? std::max(d, c) : d + std::max(0, (alpha * (c - d) + 254) / 255) + 1;
                info.cellBright[at] = static_cast<uint8_t>(std::min(255, grown));
            }
    }
}

// The pixels a quad may light: those whose centre may lie inside it, with
// room for the rounding of its corners on the way (inclusive; x0 > x1 when
// none).
struct xpixrect {
    int x0, y0, x1, y1;
};

xpixrect possiblePixels(const xpass &pass, const xitem &it) {
    constexpr float kSlack = 0.01f;
    const xbounds b = quadBounds(pass, it);
    xpixrect r{static_cast<int>(std::ceil(b.x0 - 0.5f - kSlack)), static_cast<int>(std::ceil(b.y0 - 0.5f - kSlack)),
               static_cast<int>(std::floor(b.x1 - 0.5f + kSlack)), static_cast<int>(std::floor(b.y1 - 0.5f + kSlack))};
    r.x0 = std::max(r.x0, 0);
    r.y0 = std::max(r.y0, 0);
    r.x1 = std::min(r.x1, pass.w - 1);
    r.y1 = std::min(r.y1, pass.h - 1);
    return r;
}

// The pixels touched since the target's last clear, as the rectangles of the
// quads that touched them, filed under the cells they cross; a cell crossed
// by more than it can file counts as touched all over.
struct xtouched {
    static constexpr int kSlots = 8, kSide = 16;
    struct xslot {
        int16_t x0, y0, x1, y1;
    };
    int cols = 0, rows = 0;
    bool all = false;            // the whole target
    std::vector<uint8_t> count;  // kFull: the whole cell
    std::vector<xslot> slots;
    static constexpr uint8_t kFull = 255;

    void reset(int w, int h) {
        cols = (w + kSide - 1) / kSide;
        rows = (h + kSide - 1) / kSide;
        count.assign(static_cast<size_t>(cols) * rows, 0);
        slots.resize(count.size() * kSlots);
        all = false;
    }
    void add(const xpixrect &r) {
        for (int cy = r.y0 / kSide; cy <= r.y1 / kSide; cy++)
            for (int cx = r.x0 / kSide; cx <= r.x1 / kSide; cx++) {
                const size_t at = static_cast<size_t>(cy) * cols + cx;
                if (count[at] == kFull) continue;
                if (count[at] == kSlots) {
                    count[at] = kFull;
                    continue;
                }
                slots[at * kSlots + count[at]++] = {static_cast<int16_t>(r.x0), static_cast<int16_t>(r.y0),
                                                    static_cast<int16_t>(r.x1), static_cast<int16_t>(r.y1)};
            }
    }
    bool anyIn(const xpixrect &r) const {
        if (all) return true;
        for (int cy = r.y0 / kSide; cy <= r.y1 / kSide; cy++)
            for (int cx = r.x0 / kSide; cx <= r.x1 / kSide; cx++) {
                const size_t at = static_cast<size_t>(cy) * cols + cx;
                if (count[at] == kFull) return true;
                for (int k = 0; k < count[at]; k++) {
                    const xslot &o = slots[at * kSlots + k];
                    if (o.x0 <= r.x1 && r.x0 <= o.x1 && o.y0 <= r.y1 && r.y0 <= o.y1) return true;
                }
            }
        return false;
    }
};

// The quads that would change nothing: opaque black over pixels still black
// from the clear, cut from texels that are either opaque or clear (a tile's
// black under-layer, where nothing lies under it yet), drawn by the
// renderer's own program. Another program may draw a quad in any colour, and
// anywhere if it moves the corners itself: it is drawn, and taken to touch
// the whole target.
std::vector<uint8_t> findNoOps(const xpass &pass) {
    std::vector<uint8_t> skip(pass.items.size(), 0);
    static xtouched touched;
    touched.reset(pass.w, pass.h);
    bool cleanBlack = false;  // the target was cleared to opaque black
    for (size_t i = 0; i < pass.items.size(); i++) {
        const xitem &it = pass.items[i];
        if (it.clear) {
            cleanBlack = it.colour.r == 0 && it.colour.g == 0 && it.colour.b == 0 && it.colour.a == 255;
            touched.reset(pass.w, pass.h);
            continue;
        }
        if (it.program != g_r.defaultProgram) {
            touched.all = true;
            continue;
        }
        const xpixrect r = possiblePixels(pass, it);
        if (r.x0 > r.x1 || r.y0 > r.y1) {
            skip[i] = 1;  // lights no pixel of the target
            continue;
        }
        if (cleanBlack) {
            const Vertex *v = &pass.verts[it.first];
            bool black = true;
            for (int k = 0; k < 4 && black; k++) black = v[k].r == 0 && v[k].g == 0 && v[k].b == 0 && v[k].a == 255;
            if (black && !quadTexels(pass, it).partial && !touched.anyIn(r)) {
                skip[i] = 1;
                continue;
            }
        }
        touched.add(r);
    }
    return skip;
}

// The pass, drawn from the snapshot where it begins as one kept earlier, and
// a new snapshot taken where it stops being the same as the last pass, if
// what comes before that point is worth keeping.
void drawKept() {
    xpass &pass = g_pass;
    const size_t n = pass.items.size();
    std::vector<uint64_t> hashes(n);
    std::vector<uint64_t> rolling(n + 1);
    rolling[0] = 0x5EED;
    xkeys keys;
    for (size_t i = 0; i < n; i++) {
        hashes[i] = itemHash(pass, pass.items[i], keys);
        rolling[i + 1] = mix(rolling[i], hashes[i]);
    }
    // The snapshot holds what the target held after items that began with a
    // clear; a pass that does not begin with one draws over whatever the
    // target holds now, which no snapshot is a copy of.
    const bool fromClear = beginsWithClear(pass);
    const bool sameTarget = g_history.colour == pass.colour && g_history.w == pass.w && g_history.h == pass.h;
    size_t common = 0;
    if (sameTarget && fromClear)
        while (common < n && common < g_history.hashes.size() && hashes[common] == g_history.hashes[common]) common++;

    xsnapshot &snap = g_snapshot;
    const bool snapFits = snap.texture && snap.colour == pass.colour && snap.w == pass.w && snap.h == pass.h;
    size_t from = 0;
    if (fromClear && snapFits && snap.length <= n && rolling[snap.length] == snap.prefix) from = snap.length;
    // A new snapshot where this pass parts from the last one, when it spares
    // at least an eighth of the target's pixels more than the one held.
    size_t take = 0;
    if (common > from && itemsArea(pass, from, common) >= static_cast<double>(pass.w) * pass.h / 8) take = common;

    const std::vector<uint8_t> skip = findNoOps(pass);
    const xstate s = saveState();
    if (from > 0) copyTexture(pass.colour, snap.texture, pass.w, pass.h);
    if (take > 0) {
        drawItems(pass, from, take, skip);
        if (!snapFits) {
            dropSnapshot();
            snap.texture = makeBlankTexture(pass.w, pass.h);
        }
        copyTexture(snap.texture, pass.colour, pass.w, pass.h);
        snap.colour = pass.colour;
        snap.w = pass.w;
        snap.h = pass.h;
        snap.length = take;
        snap.prefix = rolling[take];
        drawItems(pass, take, n, skip);
    } else {
        drawItems(pass, from, n, skip);
    }
    restoreState(s);

    notePassInfo(pass, hashes);
    // A pass that does not begin with a clear leaves the history of the last
    // one that did, which the next such pass may share a beginning with.
    if (!fromClear) return;
    g_history.colour = pass.colour;
    g_history.w = pass.w;
    g_history.h = pass.h;
    g_history.hashes = std::move(hashes);
}

void resetPass() {
    g_pass.verts.clear();
    g_pass.items.clear();
    g_pass.matrices.clear();
    g_pass.matrixVersion = ~0u;
}

}  // namespace

bool recording() { return g_recording; }

void beginRetained(GLuint colour, int w, int h) {
    if (g_recording) interruptRetained();
    if (!g_keep) {
        // Drawn as it comes: a pass that samples the target later is not
        // the pass that sampled it before.
        forgetRetained(colour);
        touchTexture(colour);
        return;
    }
    resetPass();
    g_pass.colour = colour;
    g_pass.w = w;
    g_pass.h = h;
    g_recording = true;
}

Vertex *recordQuad(GLuint texture, int n) {
    xpass &p = g_pass;
    if (p.matrixVersion != g_r.matrixVersion || p.matrices.empty()) {
        xmatrix m{g_r.view, {}, 0};
        std::memcpy(m.mvp, g_r.mvp, sizeof m.mvp);
        m.hash = hashBytes(m.mvp, sizeof m.mvp, 0x3A7);
        p.matrices.push_back(m);
        p.matrixVersion = g_r.matrixVersion;
    }
    xitem it;
    it.texture = texture;
    it.program = g_r.program->id;
    it.matrix = static_cast<uint32_t>(p.matrices.size() - 1);
    it.first = static_cast<uint32_t>(p.verts.size());
    p.items.push_back(it);
    p.verts.resize(p.verts.size() + static_cast<size_t>(n));
    return &p.verts[it.first];
}

void recordClear(Color c) {
    xitem it;
    it.clear = true;
    it.colour = c;
    g_pass.items.push_back(it);
}

void endRetained() {
    if (!g_recording) return;
    g_recording = false;
    drawKept();
    touchTexture(g_pass.colour);
    resetPass();
}

void interruptRetained() {
    if (!g_recording) return;
    g_recording = false;
    drawAsRecorded();
    touchTexture(g_pass.colour);
    resetPass();
}

void forgetRetained(GLuint texture) {
    g_infos.erase(texture);
    if (g_snapshot.colour == texture || g_snapshot.texture == texture) dropSnapshot();
    if (g_history.colour == texture) g_history = xhistory{};
}

void forgetRetainedProgram(GLuint program) { g_programLives[program]++; }

void forgetAllRetained() {
    dropSnapshot();
    g_history = xhistory{};
    g_infos.clear();
}

void shutdownRetained() {
    g_recording = false;
    resetPass();
    forgetAllRetained();
    g_textureVersions.clear();
    g_programLives.clear();
}

uint32_t textureVersion(GLuint id) {
    const auto it = g_textureVersions.find(id);
    return it == g_textureVersions.end() ? 0 : it->second;
}

void touchTexture(GLuint id) { g_textureVersions[id]++; }

const xpassinfo *passInfo(GLuint colour) {
    const auto it = g_infos.find(colour);
    return it == g_infos.end() ? nullptr : it->second.get();
}

}  // namespace rlsdl::gpu

void rlsdl::keepPasses(bool on) {
    gpu::interruptRetained();
    gpu::g_keep = on;
    // Nothing kept before is trusted after: while passes go as they come,
    // their targets change unseen.
    if (!on) {
        gpu::forgetAllRetained();
        gpu::forgetCompositePicture();
    }
}
