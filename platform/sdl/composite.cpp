// The full-screen pass of a render texture through a shader; see composite.h.
#include "composite.h"

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

#include "retained.h"
#include "sdl/rl_sdl.h"
#include "texinfo.h"

namespace rlsdl::gpu {

namespace {

// What shaders say of themselves, by program; the plain program, which
// changes nothing, needs no word.
std::unordered_map<GLuint, xstatement> g_stated;

xstatement statementFor(GLuint program) {
    if (program == g_r.defaultProgram) return {true, 255, 0};
    const auto it = g_stated.find(program);
    return it == g_stated.end() ? xstatement{} : it->second;
}

// The target and program drawn with, to come back to after drawing
// elsewhere.
struct xtarget {
    GLuint fbo;
    int w, h, viewportW, viewportH;
    Program *program;
};

xtarget saveTarget() {
    flush();
    return {g_r.targetFbo, g_r.targetW, g_r.targetH, g_r.viewportW, g_r.viewportH, g_r.program};
}

void restoreTarget(const xtarget &t) {
    g_r.program = t.program;
    setTarget(t.fbo, t.w, t.h, t.viewportW, t.viewportH);
}

// A whole number of at most three digits, no sign, within [0, most].
bool readNumber(const std::string &word, int most, int &out) {
    if (word.empty() || word.size() > 3) return false;
    out = 0;
    for (char ch : word) {
        if (ch < '0' || ch > '9') return false;
        out = out * 10 + (ch - '0');
    }
    return out <= most;
}

// The statement's words after "quiet:", exactly "at most N within R".
xstatement readStatementLine(const std::string &rest) {
    std::istringstream in(rest);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    xstatement st;
    if (words.size() != 5 || words[0] != "at" || words[1] != "most" || words[3] != "within") return {};
    if (!readNumber(words[2], 255, st.threshold) || !readNumber(words[4], kMaxReach, st.reach)) return {};
    st.ok = true;
    return st;
}

}  // namespace

xstatement readStatement(const char *source) {
    if (!source) return {};
    constexpr const char *kKey = "quiet:";
    xstatement found;
    int lines = 0;
    bool inBlock = false;  // within /* */ when the line begins
    for (const char *line = source; *line;) {
        const char *end = std::strchr(line, '\n');
        if (!end) end = line + std::strlen(line);
        if (!inBlock) {
            const char *p = line;
            while (p < end && (*p == ' ' || *p == '\t')) p++;
            if (end - p >= 2 && p[0] == '/' && p[1] == '/') {
                p += 2;
                while (p < end && (*p == ' ' || *p == '\t')) p++;
                const size_t key = std::strlen(kKey);
                if (static_cast<size_t>(end - p) >= key && std::strncmp(p, kKey, key) == 0) {
                    lines++;
                    found = readStatementLine(std::string(p + key, end));
                }
            }
        }
        // Where this line leaves a block comment; the rest of a line comment
        // opens none.
        for (const char *p = line; p + 1 < end; p++) {
            if (!inBlock && p[0] == '/' && p[1] == '/') break;
            if (!inBlock && p[0] == '/' && p[1] == '*') {
                inBlock = true;
                p++;
            } else if (inBlock && p[0] == '*' && p[1] == '/') {
                inBlock = false;
                p++;
            }
        }
        line = *end ? end + 1 : end;
    }
    return lines == 1 ? found : xstatement{};
}

void noteShaderStatement(GLuint program, const char *vertex, const char *fragment) {
    g_stated.erase(program);
    // Another vertex stage may move what the fragments are given: the
    // fragment stage's word cannot speak for it.
    if (vertex || !fragment) return;
    const xstatement st = readStatement(fragment);
    if (st.ok) g_stated[program] = st;
}

namespace {

// The brightest channel of each block of kMaskBlock x kMaskBlock texels of
// a picture, found by the renderer and read back: which parts of the picture
// are bright enough for the shader to change.
constexpr int kMaskBlock = 4;
// The full-screen pass is drawn in squares of kGrid pixels, plain or through
// the shader; finer than the cells, coarser than the blocks.
constexpr int kGrid = 32;
static_assert(kCell % kGrid == 0 && kGrid % kMaskBlock == 0);

const char *kMaskFragment = R"(#version 330
uniform sampler2D texture0;
out vec4 finalColor;
void main() {
    ivec2 last = textureSize(texture0, 0) - 1;
    ivec2 base = ivec2(gl_FragCoord.xy) * 4;
    float peak = 0.0;
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++) {
            vec3 c = texelFetch(texture0, min(base + ivec2(x, y), last), 0).rgb;
            peak = max(peak, max(c.r, max(c.g, c.b)));
        }
    finalColor = vec4(peak, 0.0, 0.0, 1.0);
}
)";

struct xmask {
    GLuint program = 0;
    bool failed = false;
    GLuint texture = 0, fbo = 0;
    int w = 0, h = 0;  // blocks
    std::vector<unsigned char> peaks;  // block rows from the picture's bottom, as GL keeps them
    // Per cell of the pass info: what was drawn over it when its blocks were
    // measured (0: they were not), so that a cell drawn the same way since
    // need not be measured again.
    GLuint source = 0;
    std::vector<uint64_t> cellHash;
};
xmask g_mask;

// Sizes the block target for a w x h picture; false if it cannot be made.
bool sizeMask(int w, int h) {
    xmask &m = g_mask;
    if (m.failed) return false;
    if (!m.program) {
        m.program = linkFragment(kMaskFragment, "block peaks");
        m.failed = m.program == 0;
        if (m.failed) return false;
    }
    const int bw = (w + kMaskBlock - 1) / kMaskBlock, bh = (h + kMaskBlock - 1) / kMaskBlock;
    if (m.w == bw && m.h == bh) return true;
    if (m.fbo) glDeleteFramebuffers(1, &m.fbo);
    if (m.texture) {
        if (g_r.boundTexture == m.texture) g_r.boundTexture = 0;
        glDeleteTextures(1, &m.texture);
    }
    glGenTextures(1, &m.texture);
    bindTexture(m.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bw, bh, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &m.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, m.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m.texture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, g_r.targetFbo);
    m.w = bw;
    m.h = bh;
    m.peaks.assign(static_cast<size_t>(bw) * bh, 0);
    m.cellHash.clear();
    return true;
}

// The block rows (from the picture's bottom) that screen rows [y0, y1) of an
// h-high picture fall in.
void blockRows(int y0, int y1, int h, int &b0, int &b1) {
    b0 = (h - y1) / kMaskBlock;
    b1 = (h - 1 - y0) / kMaskBlock;
}

// Finds the block peaks of render texture `texture` (w x h) over the cells
// flagged in `cells` (cols per row of the pass info), into g_mask; the
// others keep what they held. False if it cannot be done.
bool readPeaks(GLuint texture, int w, int h, int cols, const std::vector<uint8_t> &cells) {
    xmask &m = g_mask;
    const xtarget old = saveTarget();
    setTarget(m.fbo, m.w, m.h, m.w, m.h);
    g_r.program = &g_r.programs[m.program];
    glDisable(GL_BLEND);
    // Runs of flagged cells, as quads over their blocks in the block target
    // (whose rows, like the picture's, run up: the quads are drawn in its
    // own y-down space, row r of blocks at y = m.h - 1 - r).
    const int rows = static_cast<int>(cells.size()) / cols;
    const float ftw = static_cast<float>(m.w), fth = static_cast<float>(m.h);
    for (int cy = 0; cy < rows; cy++) {
        int by0, by1;
        blockRows(cy * kCell, std::min(h, (cy + 1) * kCell), h, by0, by1);
        for (int cx = 0; cx < cols;) {
            if (!cells[static_cast<size_t>(cy) * cols + cx]) {
                cx++;
                continue;
            }
            int end = cx;
            while (end < cols && cells[static_cast<size_t>(cy) * cols + end]) end++;
            const int bx0 = cx * kCell / kMaskBlock, bx1 = (std::min(w, end * kCell) - 1) / kMaskBlock;
            const float l = static_cast<float>(bx0), r = static_cast<float>(bx1 + 1);
            const float t = fth - static_cast<float>(by1 + 1), b = fth - static_cast<float>(by0);
            Vertex *o = reserve(texture, 4);
            o[0] = {l, t, l / ftw, 1 - t / fth, 255, 255, 255, 255};
            o[1] = {l, b, l / ftw, 1 - b / fth, 255, 255, 255, 255};
            o[2] = {r, b, r / ftw, 1 - b / fth, 255, 255, 255, 255};
            o[3] = {r, t, r / ftw, 1 - t / fth, 255, 255, 255, 255};
            cx = end;
        }
    }
    flush();
    glEnable(GL_BLEND);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m.w, m.h, GL_RED, GL_UNSIGNED_BYTE, m.peaks.data());
    restoreTarget(old);
    return true;
}

// Which squares of kGrid pixels the shader may change: those within its
// reach of a texel brighter than its threshold. The pass's bounds rule out
// most of the picture at once, by cells; the cells they leave in doubt are
// measured, unless they were measured before and drawn the same way since.
std::vector<uint8_t> loudSquares(GLuint texture, const xpassinfo &info, const xstatement &q) {
    const int cols = info.cols, w = info.w, h = info.h;
    const size_t cells = static_cast<size_t>(cols) * info.rows;
    std::vector<uint8_t> bright(cells);
    bool any = false;
    for (size_t i = 0; i < cells; i++) any |= bright[i] = info.cellBright[i] > q.threshold;
    if (!any) return std::vector<uint8_t>(static_cast<size_t>((w + kGrid - 1) / kGrid) * ((h + kGrid - 1) / kGrid), 0);
    bool measured = sizeMask(w, h);
    xmask &m = g_mask;
    if (measured) {
        // Blocks cut by a cell's edge would mix a measured cell with another.
        const bool keep = m.source == texture && m.cellHash.size() == cells && w % kMaskBlock == 0 && h % kMaskBlock == 0;
        if (!keep) m.cellHash.assign(cells, 0);
        m.source = texture;
        std::vector<uint8_t> fresh(cells, 0);
        bool anyFresh = false;
        for (size_t i = 0; i < cells; i++) {
            fresh[i] = bright[i] && m.cellHash[i] != info.cellHash[i];
            anyFresh |= fresh[i];
            m.cellHash[i] = bright[i] ? info.cellHash[i] : 0;
        }
        measured = !anyFresh || readPeaks(texture, w, h, cols, fresh);
        if (!measured) m.cellHash.assign(cells, 0);
    }
    const int gcols = (w + kGrid - 1) / kGrid, grows = (h + kGrid - 1) / kGrid;
    std::vector<uint8_t> loud(static_cast<size_t>(gcols) * grows, 0);
    for (int gy = 0; gy < grows; gy++)
        for (int gx = 0; gx < gcols; gx++) {
            const int x0 = std::max(0, gx * kGrid - q.reach), x1 = std::min(w, (gx + 1) * kGrid + q.reach);
            const int y0 = std::max(0, gy * kGrid - q.reach), y1 = std::min(h, (gy + 1) * kGrid + q.reach);
            bool hit = false;
            for (int y = y0 / kCell; y <= (y1 - 1) / kCell && !hit; y++)
                for (int x = x0 / kCell; x <= (x1 - 1) / kCell && !hit; x++) {
                    if (!bright[static_cast<size_t>(y) * cols + x]) continue;
                    if (!measured) {
                        hit = true;
                        break;
                    }
                    // The blocks of that bright cell within reach.
                    const int ux0 = std::max(x0, x * kCell), ux1 = std::min(x1, (x + 1) * kCell);
                    const int uy0 = std::max(y0, y * kCell), uy1 = std::min(y1, (y + 1) * kCell);
                    int by0, by1;
                    blockRows(uy0, uy1, h, by0, by1);
                    for (int by = by0; by <= by1 && !hit; by++)
                        for (int bx = ux0 / kMaskBlock; bx <= (ux1 - 1) / kMaskBlock && !hit; bx++)
                            hit = m.peaks[static_cast<size_t>(by) * m.w + bx] > q.threshold;
                }
            loud[static_cast<size_t>(gy) * gcols + gx] = hit;
        }
    return loud;
}

// The full-screen pass's last pictures, kept to draw again where the pass
// would come out the same: when only a small part of the picture changed,
// drawing that part into the kept picture and copying it whole to the screen
// costs less than drawing all of it on the screen.
struct xcache {
    GLuint texture = 0, fbo = 0;
    int w = 0, h = 0;
    GLuint source = 0;
    std::vector<uint64_t> looks;  // per cell, what the kept picture shows there (0: nothing yet)
    std::vector<uint8_t> dirty;   // per square of the grid, to be drawn this frame
    std::vector<uint64_t> last;   // per cell, what the last frame showed, kept picture or not
};
xcache g_cache;
// Frames drawn through the kept picture, for tests.
int g_keptFrames = 0;

// What a pixel costs a software renderer, roughly, in a plain copy, through
// the shader, and in the copy of the kept picture to the screen.
constexpr double kPlainCost = 4.3, kShaderCost = 12.5, kCopyCost = 4.0;

void dropCache() {
    xcache &c = g_cache;
    if (c.fbo) glDeleteFramebuffers(1, &c.fbo);
    if (c.texture) {
        if (g_r.boundTexture == c.texture) g_r.boundTexture = 0;
        glDeleteTextures(1, &c.texture);
    }
    c = xcache{};
}

// Whether this frame goes through the kept picture; if so, g_cache.dirty
// holds the squares of the grid to draw into it, and its record is brought
// up to date.
bool useCache(GLuint texture, const xpassinfo &info, const std::vector<uint8_t> &loud,
              const std::vector<uint64_t> &looks) {
    xcache &c = g_cache;
    const bool fits = c.texture && c.w == info.w && c.h == info.h && c.source == texture && c.looks.size() == looks.size();
    const bool lastFits = c.last.size() == looks.size();
    // What this frame costs drawn whole, and what only its changes cost:
    // against the kept picture, and against the last frame. A kept picture
    // this frame has moved far from is worth drawing again whole when the
    // frames have come to rest since; judged against it alone, it would never
    // be used again once the picture changed all over.
    const int gcols = (info.w + kGrid - 1) / kGrid, grows = (info.h + kGrid - 1) / kGrid;
    double whole = 0, sinceKept = 0, sinceLast = 0;
    for (int gy = 0; gy < grows; gy++)
        for (int gx = 0; gx < gcols; gx++) {
            const double area = static_cast<double>(std::min(kGrid, info.w - gx * kGrid) * std::min(kGrid, info.h - gy * kGrid));
            const double cost = area * (loud[static_cast<size_t>(gy) * gcols + gx] ? kShaderCost : kPlainCost);
            const size_t cell = static_cast<size_t>(gy * kGrid / kCell) * info.cols + gx * kGrid / kCell;
            whole += cost;
            if (!fits || c.looks[cell] != looks[cell]) sinceKept += cost;
            if (!lastFits || c.last[cell] != looks[cell]) sinceLast += cost;
        }
    c.last = looks;
    const double copy = kCopyCost * info.w * info.h;
    if (sinceKept + copy >= whole && sinceLast + copy >= whole) return false;
    g_keptFrames++;
    if (!fits) {
        dropCache();
        glGenTextures(1, &c.texture);
        bindTexture(c.texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, info.w, info.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &c.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, c.fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, c.texture, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, g_r.targetFbo);
        c.w = info.w;
        c.h = info.h;
        c.source = texture;
        c.looks.assign(looks.size(), 0);
        c.last = looks;
    }
    c.dirty.assign(static_cast<size_t>(gcols) * grows, 0);
    for (int gy = 0; gy < grows; gy++)
        for (int gx = 0; gx < gcols; gx++) {
            const size_t cell = static_cast<size_t>(gy * kGrid / kCell) * info.cols + gx * kGrid / kCell;
            c.dirty[static_cast<size_t>(gy) * gcols + gx] = c.looks[cell] != looks[cell];
        }
    c.looks = looks;
    return true;
}

// A rectangle of squares of the grid [x0, x1) x [y0, y1).
struct xspan {
    int x0, y0, x1, y1;
};

// The squares flagged in `todo` whose `loud` is `kind`, as rectangles: runs
// along each row, a run carried down while the rows below have the same run.
// Large rectangles leave whole tiles of the screen to one quad, which a
// software renderer fills faster than tiles cut by many.
std::vector<xspan> blocksOf(const std::vector<uint8_t> &todo, const std::vector<uint8_t> &loud, int kind, int cols,
                            int rows) {
    std::vector<xspan> done, open;
    for (int cy = 0; cy <= rows; cy++) {
        std::vector<xspan> runs;
        const size_t row = static_cast<size_t>(cy) * cols;
        for (int cx = 0; cy < rows && cx < cols;) {
            if (!todo[row + cx] || loud[row + cx] != kind) {
                cx++;
                continue;
            }
            int end = cx;
            while (end < cols && todo[row + end] && loud[row + end] == kind) end++;
            runs.push_back({cx, cy, end, cy + 1});
            cx = end;
        }
        std::vector<xspan> next;
        for (xspan &run : runs) {
            for (xspan &o : open)
                if (o.x0 == run.x0 && o.x1 == run.x1 && o.y1 == cy) {
                    run.y0 = o.y0;
                    o.y1 = -1;  // carried on
                    break;
                }
            next.push_back(run);
        }
        for (const xspan &o : open)
            if (o.y1 != -1) done.push_back(o);
        open = std::move(next);
    }
    return done;
}

bool isWhite(Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// Whether the quad covers the w x h target exactly, upright, with the whole
// texture flipped as a render texture is drawn back.
bool wholeFlipped(const Vector2 p[4], float u0, float v0, float u1, float v1, float w, float h) {
    const rlx::Affine &m = g_r.view;
    if (m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1 || m.tx != 0 || m.ty != 0) return false;
    return p[0].x == 0 && p[0].y == 0 && p[1].x == w && p[1].y == 0 && p[2].x == w && p[2].y == h && p[3].x == 0 &&
           p[3].y == h && u0 == 0 && u1 == 1 && v0 == 1 && v1 == 0;
}

// A quad over the pixels [x0, x1) x [y0, y1) of a w x h screen showing the
// same texels the whole flipped quad shows there.
void cellQuad(GLuint texture, int x0, int y0, int x1, int y1, int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float l = static_cast<float>(x0), r = static_cast<float>(x1);
    const float t = static_cast<float>(y0), b = static_cast<float>(y1);
    const float ul = l / fw, ur = r / fw, vt = 1.0f - t / fh, vb = 1.0f - b / fh;
    Vertex *o = reserve(texture, 4);
    o[0] = {l, t, ul, vt, 255, 255, 255, 255};
    o[1] = {l, b, ul, vb, 255, 255, 255, 255};
    o[2] = {r, b, ur, vb, 255, 255, 255, 255};
    o[3] = {r, t, ur, vt, 255, 255, 255, 255};
}

}  // namespace

bool drawComposite(GLuint texture, const Vector2 p[4], float u0, float v0, float u1, float v1, Color c) {
    if (recording() || g_r.targetFbo != 0 || !isWhite(c)) return false;
    // The pass writes its pixels as if over a black screen: only the held
    // clear of a screen nothing is drawn on yet says the screen is one.
    if (!g_r.screenClearHeld || g_r.screenClear.r != 0 || g_r.screenClear.g != 0 || g_r.screenClear.b != 0) return false;
    // Filtered, a cut quad may blend texels across the cut.
    if (texLinear(texture)) return false;
    const int w = g_r.targetW, h = g_r.targetH;
    if (!wholeFlipped(p, u0, v0, u1, v1, static_cast<float>(w), static_cast<float>(h))) return false;
    const xpassinfo *info = passInfo(texture);
    if (!info || !info->known || info->w != w || info->h != h) return false;
    if (GetRenderWidth() != w || GetRenderHeight() != h) return false;  // not a texel to a pixel
    Program *shader = g_r.program;
    // Drawn in parts only through a shader that says how it behaves.
    const xstatement q = statementFor(shader->id);
    if (!q.ok) return false;
    const int cols = info->cols, rows = info->rows;
    const int gcols = (w + kGrid - 1) / kGrid, grows = (h + kGrid - 1) / kGrid;
    // The plain program's threshold leaves no square loud.
    const std::vector<uint8_t> loud = loudSquares(texture, *info, q);

    // What the pass looks like over each cell: what was drawn within the
    // shader's reach of it, and by which shader.
    std::vector<uint64_t> looks(static_cast<size_t>(cols) * rows);
    for (int cy = 0; cy < rows; cy++)
        for (int cx = 0; cx < cols; cx++) {
            uint64_t hash = (static_cast<uint64_t>(shader->id) << 32) ^ shader->version ^ 0xC0DE;
            for (int y = std::max(0, cy - 1); y <= std::min(rows - 1, cy + 1); y++)
                for (int x = std::max(0, cx - 1); x <= std::min(cols - 1, cx + 1); x++)
                    hash = (hash ^ info->cellHash[static_cast<size_t>(y) * cols + x]) * 0x100000001B3ull;
            looks[static_cast<size_t>(cy) * cols + cx] = hash;
        }
    const bool cached = useCache(texture, *info, loud, looks);
    const std::vector<uint8_t> &todo = cached ? g_cache.dirty : std::vector<uint8_t>(loud.size(), 1);

    // Every pixel drawn is written once, its colour weighed by its own alpha
    // and nothing of what was under it: the same as over the cleared screen,
    // so the screen's clear is needless.
    flush();
    g_r.screenClearHeld = false;
    const xtarget screen = saveTarget();
    if (cached) setTarget(g_cache.fbo, w, h, w, h);
    glBlendFunc(GL_SRC_ALPHA, GL_ZERO);
    Program *plain = &g_r.programs[g_r.defaultProgram];
    for (int pass = 0; pass < 2; pass++) {
        g_r.program = pass == 0 ? plain : shader;
        for (const xspan &r : blocksOf(todo, loud, pass, gcols, grows))
            cellQuad(texture, r.x0 * kGrid, r.y0 * kGrid, std::min(w, r.x1 * kGrid), std::min(h, r.y1 * kGrid), w, h);
        flush();
    }
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    g_r.program = shader;
    if (cached) {
        restoreTarget(screen);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, g_cache.fbo);
        glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        countDrawCall();
    }
    return true;
}

void forgetComposite(GLuint program) {
    // Its word was given for the uniforms it was loaded with.
    g_stated.erase(program);
    // The kept picture was drawn by some program, perhaps this one, whose
    // name may come back with other code; and so may the passes'.
    dropCache();
    forgetRetainedProgram(program);
}

void forgetCompositePicture() {
    dropCache();
    g_mask.cellHash.clear();
}

void shutdownComposite() {
    xmask &m = g_mask;
    if (m.fbo) glDeleteFramebuffers(1, &m.fbo);
    if (m.texture) glDeleteTextures(1, &m.texture);
    m = xmask{};
    dropCache();
    g_stated.clear();
}

}  // namespace rlsdl::gpu

int rlsdl::keptPictureFrames() { return gpu::g_keptFrames; }

bool rlsdl::shaderStatement(unsigned int id, int &threshold, int &reach) {
    const gpu::xstatement st = gpu::statementFor(id);
    threshold = st.threshold;
    reach = st.reach;
    return st.ok;
}
