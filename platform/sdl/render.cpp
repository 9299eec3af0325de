// The real backend's renderer: everything the game draws becomes triangles in
// one vertex stream (position, texcoord, colour) with one texture at a time.
// The stream is drawn only when the texture, shader, target or transform
// changes or the buffer is full, so a frame of thousands of sprites costs a
// handful of draw calls. Shapes and text share the font atlas, which carries
// a block of white texels, so interleaved UI text and panels stay in one
// batch; a shape drawn among sprites of a picture that has an opaque white
// texel of its own is drawn with that texel instead, so that health bars
// and particles between sprites do not break their batch either. Passes
// into a render texture are kept whole until they end (retained.h), and a
// render texture drawn over the whole screen through a shader is drawn in
// parts (composite.h): on a software renderer every pixel filled counts.
#include <epoxy/gl.h>
#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <vector>

#include "composite.h"
#include "render_internal.h"
#include "retained.h"
#include "texinfo.h"
#include "sdl/rl_sdl.h"
#include "sdl_internal.h"

namespace rlsdl::gpu {
Renderer g_r;
}  // namespace rlsdl::gpu

using namespace rlsdl::gpu;

namespace {

const char *kDefaultVertex = R"(#version 330
in vec3 vertexPosition;
in vec2 vertexTexCoord;
in vec4 vertexColor;
uniform mat4 mvp;
out vec2 fragTexCoord;
out vec4 fragColor;
void main() {
    fragTexCoord = vertexTexCoord;
    fragColor = vertexColor;
    gl_Position = mvp * vec4(vertexPosition, 1.0);
}
)";

// colDiffuse stays white in the default shader, so it is left out: every
// fragment of every frame goes through this one.
const char *kDefaultFragment = R"(#version 330
in vec2 fragTexCoord;
in vec4 fragColor;
uniform sampler2D texture0;
out vec4 finalColor;
void main() {
    finalColor = texture(texture0, fragTexCoord) * fragColor;
}
)";

}  // namespace

namespace rlsdl::gpu {

void bindTexture(GLuint id) {
    if (g_r.boundTexture == id) return;
    glBindTexture(GL_TEXTURE_2D, id);
    g_r.boundTexture = id;
}

void useProgram(GLuint id) {
    if (g_r.boundProgram == id) return;
    glUseProgram(id);
    g_r.boundProgram = id;
}


void flush() {
    if (!g_r.ready || g_r.count == 0) return;
    settlePicture(g_r.texture);  // a picture still loading goes up whole before it is drawn
    Program &p = *g_r.program;
    useProgram(p.id);
    if (p.matrixVersion != g_r.matrixVersion) {
        glUniformMatrix4fv(p.mvp, 1, GL_FALSE, g_r.mvp);
        p.matrixVersion = g_r.matrixVersion;
    }
    bindTexture(g_r.texture);
    glBindBuffer(GL_ARRAY_BUFFER, g_r.vbo);
    if (g_r.streamAt + g_r.count > kStreamVertices) {
        // Orphan: the driver hands out fresh storage and nothing waits for
        // the draws still reading the old one.
        glBufferData(GL_ARRAY_BUFFER, sizeof(Vertex) * kStreamVertices, nullptr, GL_STREAM_DRAW);
        g_r.streamAt = 0;
    }
    // Unsynchronised: this range has not been written since the last orphan.
    GLsizeiptr bytes = static_cast<GLsizeiptr>(sizeof(Vertex) * g_r.count);
    void *dst = glMapBufferRange(GL_ARRAY_BUFFER, static_cast<GLintptr>(sizeof(Vertex) * g_r.streamAt), bytes,
                                 GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
    if (dst) {
        std::memcpy(dst, g_r.vertices.data(), static_cast<size_t>(bytes));
        glUnmapBuffer(GL_ARRAY_BUFFER);
        glDrawElementsBaseVertex(GL_TRIANGLES, g_r.count / 4 * 6, GL_UNSIGNED_SHORT, nullptr, g_r.streamAt);
        g_r.streamAt += g_r.count;
    }
    g_r.count = 0;
    g_r.drawCalls++;
}

void updateTransform() {
    float w = static_cast<float>(std::max(1, g_r.targetW)), h = static_cast<float>(std::max(1, g_r.targetH));
    // Orthographic, y down: (0,0) is the target's top-left corner.
    float sx = 2.0f / w, sy = -2.0f / h;
    const rlx::Affine &v = g_r.view;
    float *m = g_r.mvp;
    std::fill(m, m + 16, 0.0f);
    m[0] = sx * v.a;
    m[1] = sy * v.b;
    m[4] = sx * v.c;
    m[5] = sy * v.d;
    m[10] = -1.0f;
    m[12] = sx * v.tx - 1.0f;
    m[13] = sy * v.ty + 1.0f;
    m[15] = 1.0f;
    g_r.matrixVersion++;
}

void setTarget(GLuint fbo, int w, int h, int viewportW, int viewportH) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    g_r.targetFbo = fbo;
    if (fbo == 0) {
        // The screen goes where the window shows it, scaled there in fullscreen.
        const SDL_Rect p = rlsdl::screenPicture();
        glViewport(p.x, GetRenderHeight() - p.y - p.h, p.w, p.h);
    } else {
        glViewport(0, 0, viewportW, viewportH);
    }
    g_r.viewportW = viewportW;
    g_r.viewportH = viewportH;
    g_r.targetW = w;
    g_r.targetH = h;
    g_r.view = {1, 0, 0, 1, 0, 0};
    updateTransform();
}

}  // namespace rlsdl::gpu

namespace {

void setScreenTarget() {
    setTarget(0, GetScreenWidth(), GetScreenHeight(), GetRenderWidth(), GetRenderHeight());
}

}  // namespace

namespace rlsdl::gpu {

Vertex *reserve(GLuint texture, int n) {
    if (recording()) {
        // The batch's texture still picks the white texel of shapes, so the
        // kept pass batches as it would have.
        if (texture != g_r.texture) settlePicture(texture);
        g_r.texture = texture;
        return recordQuad(texture, n);
    }
    if (g_r.screenClearHeld && g_r.targetFbo == 0) releaseScreenClear();
    if (texture != g_r.texture) {
        flush();
        g_r.texture = texture;
    }
    if (g_r.count + n > kMaxVertices) flush();
    Vertex *v = g_r.vertices.data() + g_r.count;
    g_r.count += n;
    return v;
}

void releaseScreenClear() {
    if (!g_r.screenClearHeld) return;
    g_r.screenClearHeld = false;
    flush();
    const Color c = g_r.screenClear;
    if (g_r.targetFbo != 0) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (g_r.targetFbo != 0) glBindFramebuffer(GL_FRAMEBUFFER, g_r.targetFbo);
}

}  // namespace rlsdl::gpu

namespace {

void uploadDecoded();
void dropPictures();

inline Vertex vert(float x, float y, float u, float v, Color c) { return Vertex{x, y, u, v, c.r, c.g, c.b, c.a}; }

// A quad from its corners in drawing order top-left, top-right,
// bottom-right, bottom-left, with texture coordinates spanning u0..u1, v0..v1.
void quad(GLuint texture, const Vector2 p[4], float u0, float v0, float u1, float v1, Color c) {
    if (!g_r.ready) return;
    if (drawComposite(texture, p, u0, v0, u1, v1, c)) return;
    Vertex *o = reserve(texture, 4);
    o[0] = vert(p[0].x, p[0].y, u0, v0, c);
    o[1] = vert(p[3].x, p[3].y, u0, v1, c);
    o[2] = vert(p[2].x, p[2].y, u1, v1, c);
    o[3] = vert(p[1].x, p[1].y, u1, v0, c);
}

// The texture a solid shape is drawn with and where its white texel is: the
// batch's own when it has one, else the font atlas.
struct WhiteAt {
    GLuint texture;
    float u, v;
};
WhiteAt whiteAt() {
    if (g_r.texture != g_r.font) {
        auto it = g_r.whiteTexel.find(g_r.texture);
        if (it != g_r.whiteTexel.end()) return {g_r.texture, it->second.x, it->second.y};
    }
    return {g_r.font, g_r.whiteU, g_r.whiteV};
}

void solidTriangle(Vector2 a, Color ca, Vector2 b, Color cb, Vector2 c, Color cc) {
    if (!g_r.ready) return;
    const WhiteAt w = whiteAt();
    Vertex *o = reserve(w.texture, 4);
    o[0] = vert(a.x, a.y, w.u, w.v, ca);
    o[1] = vert(b.x, b.y, w.u, w.v, cb);
    o[2] = vert(c.x, c.y, w.u, w.v, cc);
    o[3] = o[2];  // the quad's second triangle has no area
}

// The corners of `dest` placed so that `origin` (in dest units) lands on
// dest.x, dest.y and the rectangle turns `rotation` degrees clockwise about it.
void placedCorners(Rectangle dest, Vector2 origin, float rotation, Vector2 out[4]) {
    if (rotation == 0.0f) {
        float x = dest.x - origin.x, y = dest.y - origin.y;
        out[0] = {x, y};
        out[1] = {x + dest.width, y};
        out[2] = {x + dest.width, y + dest.height};
        out[3] = {x, y + dest.height};
        return;
    }
    float rad = rotation * 3.14159265358979f / 180.0f;
    float s = std::sin(rad), c = std::cos(rad);
    float dx = -origin.x, dy = -origin.y;
    auto at = [&](float px, float py) { return Vector2{dest.x + px * c - py * s, dest.y + px * s + py * c}; };
    out[0] = at(dx, dy);
    out[1] = at(dx + dest.width, dy);
    out[2] = at(dx + dest.width, dy + dest.height);
    out[3] = at(dx, dy + dest.height);
}

void solidQuad(const Vector2 p[4], Color c) {
    const WhiteAt w = whiteAt();
    quad(w.texture, p, w.u, w.v, w.u, w.v, c);
}

void solidRect(float x, float y, float w, float h, Color c) {
    Vector2 p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    solidQuad(p, c);
}

// raylib draws every circle as a 36-sided polygon whatever its size; the
// game's small circles were sized against that.
constexpr int kCircleSegments = 36;

// Calls f(from, to) for each chord of a circle's rim, clockwise on screen.
template <typename F>
void forEachChord(Vector2 centre, float radius, F f) {
    const int n = kCircleSegments;
    float step = 2.0f * 3.14159265358979f / static_cast<float>(n);
    Vector2 prev{centre.x + radius, centre.y};
    for (int i = 1; i <= n; i++) {
        float a = step * static_cast<float>(i);
        Vector2 next{centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius};
        f(prev, next);
        prev = next;
    }
}

// Remembers the first opaque white texel of RGBA8 pixels, if any. Sampled at
// its centre it reads exactly white whatever the filter, so a solid shape
// can be drawn from this picture without changing texture.
void noteWhiteTexel(GLuint id, int w, int h, int x, int y) {
    if (x < 0 || w <= 0 || h <= 0) return;
    g_r.whiteTexel[id] = {(static_cast<float>(x) + 0.5f) / static_cast<float>(w),
                          (static_cast<float>(y) + 0.5f) / static_cast<float>(h)};
}

// Where the first opaque white texel of decoded pixels lies (x < 0: none).
// Runs on the decoding thread for pictures loaded in the background.
void findWhite(const rlsdl::xpixels &px, int &wx, int &wy) {
    wx = wy = -1;
    for (int y = 0; y < px.h; y++) {
        const unsigned char *row = px.data + static_cast<size_t>(y) * px.pitch + px.offset;
        for (int x = 0; x < px.w; x++) {
            const bool white = px.indexed ? px.palette[row[x]] == 0xFFFFFFFFu
                                          : (row[x * 4] & row[x * 4 + 1] & row[x * 4 + 2] & row[x * 4 + 3]) == 255;
            if (!white) continue;
            wx = x;
            wy = y;
            return;
        }
    }
}

// What is known of tightly packed RGBA8 pixels given to a texture: its
// white texel and its blocks, found as for decoded pictures.
void notePixels(GLuint id, int w, int h, const unsigned char *px) {
    rlsdl::xpixels view;
    view.data = const_cast<unsigned char *>(px);
    view.w = w;
    view.h = h;
    view.pitch = static_cast<size_t>(w) * 4;
    int x = -1, y = -1;
    findWhite(view, x, y);
    noteWhiteTexel(id, w, h, x, y);
    noteTexInfo(id, measurePixels(view));
}

GLuint makeTexture(int w, int h, const void *pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    bindTexture(id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (pixels)
        notePixels(id, w, h, static_cast<const unsigned char *>(pixels));
    else
        forgetTexInfo(id);
    touchTexture(id);
    return id;
}

void deleteTexture(GLuint id) {
    if (id == 0) return;
    // A kept pass may sample it: drawn before it goes.
    interruptRetained();
    forgetRetained(id);
    forgetTexInfo(id);
    touchTexture(id);
    if (g_r.texture == id) flush();
    if (g_r.texture == id) g_r.texture = 0;
    if (g_r.boundTexture == id) g_r.boundTexture = 0;
    g_r.whiteTexel.erase(id);
    glDeleteTextures(1, &id);
}

void buildFontAtlas() {
    std::vector<unsigned char> px(static_cast<size_t>(kAtlasW) * kAtlasH * 4, 0);
    auto set = [&](int x, int y) {
        unsigned char *p = &px[(static_cast<size_t>(y) * kAtlasW + x) * 4];
        p[0] = p[1] = p[2] = p[3] = 255;
    };
    for (int c = 32; c < 127; c++) {
        const rlx::Glyph &g = rlx::glyph(c);
        int cell = c - 32, cx = (cell % kAtlasCols) * kCellW + 1, cy = (cell / kAtlasCols) * kCellH + 1;
        int ink = 0;
        for (int y = 0; y < rlx::kFontBase; y++)
            for (int x = 0; x < 16; x++)
                if (g.rows[y] & (1u << x)) {
                    set(cx + x, cy + y);
                    ink = std::max(ink, x + 1);
                }
        g_r.inkWidth[c] = ink;
    }
    int wx = (95 % kAtlasCols) * kCellW, wy = (95 / kAtlasCols) * kCellH;
    for (int y = 0; y < kCellH; y++)
        for (int x = 0; x < kCellW; x++) set(wx + x, wy + y);
    g_r.whiteU = (wx + kCellW * 0.5f) / kAtlasW;
    g_r.whiteV = (wy + kCellH * 0.5f) / kAtlasH;
    g_r.font = makeTexture(kAtlasW, kAtlasH, px.data());
}

// Whether a shader compiled (or a program linked); if not, says why on
// stderr, whatever the log level: a broken shader must not go unnoticed.
bool succeeded(GLuint object, bool isProgram, const std::string &what) {
    GLint ok = 0;
    char logText[2048] = {};
    if (isProgram) {
        glGetProgramiv(object, GL_LINK_STATUS, &ok);
        if (!ok) glGetProgramInfoLog(object, sizeof logText, nullptr, logText);
    } else {
        glGetShaderiv(object, GL_COMPILE_STATUS, &ok);
        if (!ok) glGetShaderInfoLog(object, sizeof logText, nullptr, logText);
    }
    if (!ok)
        std::fprintf(stderr, "SHADER: %s failed to %s, using the default shader:\n%s\n", what.c_str(),
                     isProgram ? "link" : "compile", logText);
    return ok;
}

GLuint compile(GLenum type, const char *source, const std::string &what) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    if (succeeded(s, false, what)) return s;
    glDeleteShader(s);
    return 0;
}

// A linked program with raylib's attribute names bound, or 0 (message on stderr).
GLuint link(const char *vs, const char *fs, const std::string &what) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, what + " (vertex)");
    GLuint f = v ? compile(GL_FRAGMENT_SHADER, fs, what + " (fragment)") : 0;
    if (!v || !f) {
        if (v) glDeleteShader(v);
        return 0;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glBindAttribLocation(p, 0, "vertexPosition");
    glBindAttribLocation(p, 1, "vertexTexCoord");
    glBindAttribLocation(p, 3, "vertexColor");
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    if (!succeeded(p, true, what)) {
        glDeleteProgram(p);
        return 0;
    }
    useProgram(p);
    glUniform1i(glGetUniformLocation(p, "texture0"), 0);
    glUniform4f(glGetUniformLocation(p, "colDiffuse"), 1, 1, 1, 1);
    Program &info = g_r.programs[p];
    info.id = p;
    info.mvp = glGetUniformLocation(p, "mvp");
    return p;
}

}  // namespace

GLuint rlsdl::gpu::linkFragment(const char *fs, const char *what) { return link(kDefaultVertex, fs, what); }

namespace {

bool readFile(const char *path, std::string &out) {
    if (!rlx::fileExists(path)) return false;
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return static_cast<bool>(in);
}

}  // namespace

namespace rlsdl {

void renderInit() {
    g_r = Renderer{};
    g_r.vertices.resize(kMaxVertices);
    glGenVertexArrays(1, &g_r.vao);
    glBindVertexArray(g_r.vao);
    glGenBuffers(1, &g_r.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, g_r.vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof(Vertex) * kStreamVertices, nullptr, GL_STREAM_DRAW);
    std::vector<unsigned short> indices(static_cast<size_t>(kMaxQuads) * 6);
    for (int q = 0; q < kMaxQuads; q++) {
        const unsigned short b = static_cast<unsigned short>(q * 4), pattern[6] = {0, 1, 2, 0, 2, 3};
        for (int k = 0; k < 6; k++) indices[static_cast<size_t>(q) * 6 + k] = static_cast<unsigned short>(b + pattern[k]);
    }
    glGenBuffers(1, &g_r.ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g_r.ibo);  // part of the vertex array's state
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(unsigned short)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void *>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void *>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void *>(offsetof(Vertex, r)));
    g_r.defaultProgram = link(kDefaultVertex, kDefaultFragment, "default");
    g_r.program = &g_r.programs[g_r.defaultProgram];
    glActiveTexture(GL_TEXTURE0);
    buildFontAtlas();
    g_r.texture = g_r.font;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (win().configFlags & FLAG_MSAA_4X_HINT) glEnable(GL_MULTISAMPLE);
    g_r.ready = true;
    setScreenTarget();
}

void renderShutdown() {
    if (!g_r.ready) return;
    interruptRetained();
    shutdownRetained();
    shutdownComposite();
    forgetAllTexInfo();
    dropPictures();
    for (auto &[id, p] : g_r.programs) glDeleteProgram(id);
    glDeleteTextures(1, &g_r.font);
    glDeleteBuffers(1, &g_r.vbo);
    glDeleteBuffers(1, &g_r.ibo);
    glDeleteVertexArrays(1, &g_r.vao);
    g_r = Renderer{};
}

void renderBeginFrame() {
    if (!g_r.ready) return;
    interruptRetained();
    g_r.inTextureMode = false;
    setScreenTarget();
}

void renderEndFrame() {
    interruptRetained();
    releaseScreenClear();
    flush();
    // The first frame goes to the screen as soon as it is drawn; pictures
    // still loading go up from the next one on.
    if (win().frameCount > 0) uploadDecoded();
    g_r.lastDrawCalls = g_r.drawCalls;
    g_r.drawCalls = 0;
}

void flushBatch() {
    interruptRetained();
    releaseScreenClear();
    flush();
}
int drawCallsLastFrame() { return g_r.lastDrawCalls; }
int drawCallsThisFrame() { return g_r.drawCalls; }

}  // namespace rlsdl

// ------------------------------------------------------------ modes, targets

void ClearBackground(Color c) {
    if (!g_r.ready) return;
    if (recording()) {
        recordClear(c);
        return;
    }
    flush();
    if (g_r.targetFbo == 0) {
        g_r.screenClearHeld = true;
        g_r.screenClear = c;
        return;
    }
    glClearColor(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void BeginMode2D(Camera2D camera) {
    if (!g_r.ready) return;
    flush();
    g_r.view = rlx::cameraMatrix(camera);
    updateTransform();
}

void EndMode2D() {
    if (!g_r.ready) return;
    flush();
    g_r.view = {1, 0, 0, 1, 0, 0};
    updateTransform();
}

void BeginTextureMode(RenderTexture2D target) {
    if (!g_r.ready || target.id == 0) return;
    g_r.inTextureMode = true;
    // Same y-down projection as the screen: the texture's first row holds the
    // bottom of the picture, so it is drawn back with a negative source height.
    interruptRetained();
    setTarget(target.id, target.texture.width, target.texture.height, target.texture.width, target.texture.height);
    beginRetained(target.texture.id, target.texture.width, target.texture.height);
}

void EndTextureMode() {
    if (!g_r.ready) return;
    endRetained();
    g_r.inTextureMode = false;
    setScreenTarget();
}

void BeginShaderMode(Shader shader) {
    if (!g_r.ready) return;
    auto it = g_r.programs.find(shader.id);
    Program *p = it == g_r.programs.end() ? &g_r.programs[g_r.defaultProgram] : &it->second;
    if (p == g_r.program) return;
    flush();
    g_r.program = p;
}

void EndShaderMode() {
    if (!g_r.ready) return;
    flush();
    g_r.program = &g_r.programs[g_r.defaultProgram];
}

// ------------------------------------------------------------------ textures

namespace {
// RGBA8 pixels of a picture file, or an image without data and the reason
// in `why`.
}  // namespace

Image LoadImage(const char *fileName) {
    std::string why;
    Image img = rlx::decodeImage(fileName, why);
    if (!img.data) rlx::reportLoadFailure("IMAGE", fileName, why);
    return img;
}

void UnloadImage(Image image) { stbi_image_free(image.data); }

Texture2D LoadTextureFromImage(Image image) {
    if (!g_r.ready || !image.data || image.width <= 0 || image.height <= 0) return Texture2D{};
    GLuint id = makeTexture(image.width, image.height, image.data);
    return Texture2D{id, image.width, image.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
}

namespace {

// A picture file's size from its header, or false if it is not a PNG.
bool pngSize(const char *fileName, int &w, int &h) {
    unsigned char head[24] = {};
    SDL_RWops *rw = SDL_RWFromFile(fileName, "rb");
    if (!rw) return false;
    const size_t got = SDL_RWread(rw, head, 1, sizeof head);
    SDL_RWclose(rw);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got != sizeof head || std::memcmp(head, signature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) return false;
    auto be32 = [](const unsigned char *p) { return static_cast<long>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; };
    const long pw = be32(head + 16), ph = be32(head + 20);
    // Larger than any GL texture: left to the decoder to refuse.
    if (pw <= 0 || ph <= 0 || pw > 16384 || ph > 16384) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
}

// A texture whose picture is still being decoded on a helper thread, or has
// been and is going up to the GPU a slice at a time between frames. Whatever
// draws it first waits for the rest (settlePicture).
struct xpicture {
    GLuint id = 0;
    int w = 0, h = 0;
    std::string file;
    rlsdl::JobPtr decode;
    // Written by the decode job.
    rlsdl::xpixels pixels;  // RGBA8, or palette indices
    std::string why;
    int rowsUp = 0;  // rows already on the GPU
    int whiteX = -1, whiteY = -1;  // found by the decode job
    rlsdl::gpu::xtexinfo info;      // measured by the decode job
};
std::vector<xpicture *> g_pictures;

// Rows of a picture sent up between frames: a couple of megabytes keeps each
// such frame short on a software renderer.
constexpr size_t kUploadBytesPerFrame = 2u << 20;

void uploadRows(xpicture &p, int rows) {
    bindTexture(p.id);
    touchTexture(p.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The first slice gives the texture its storage (which a software
    // renderer clears: the slow part for a large picture).
    // Its white texel is known from here on: whatever draws from the
    // picture sends the rest of it up first.
    if (p.rowsUp == 0) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, p.w, p.h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        noteWhiteTexel(p.id, p.w, p.h, p.whiteX, p.whiteY);
        noteTexInfo(p.id, std::move(p.info));
    }
    rows = std::min(rows, p.h - p.rowsUp);
    if (rows <= 0) return;
    const rlsdl::xpixels &px = p.pixels;
    if (!px.indexed) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, p.rowsUp, p.w, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        px.data + static_cast<size_t>(p.rowsUp) * px.pitch);
        p.rowsUp += rows;
        return;
    }
    // Palette pictures stay indices until now, a band at a time through a
    // small buffer, so their full colour is only ever held by the GPU.
    constexpr int kBand = 64;
    std::vector<uint32_t> band(static_cast<size_t>(p.w) * std::min(rows, kBand));
    for (int done = 0; done < rows;) {
        const int n = std::min(kBand, rows - done);
        for (int r = 0; r < n; r++) {
            const unsigned char *idx = px.data + static_cast<size_t>(p.rowsUp + done + r) * px.pitch + px.offset;
            uint32_t *o = &band[static_cast<size_t>(r) * p.w];
            for (int x = 0; x < p.w; x++) o[x] = px.palette[idx[x]];
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, p.rowsUp + done, p.w, n, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        done += n;
    }
    p.rowsUp += rows;
}

// Done with a picture: its decode finished (or dropped) and its memory freed.
void forgetPicture(size_t at) {
    xpicture *p = g_pictures[at];
    rlsdl::freePixels(p->pixels);
    delete p;
    g_pictures.erase(g_pictures.begin() + static_cast<std::ptrdiff_t>(at));
}

size_t findPicture(GLuint id) {
    for (size_t i = 0; i < g_pictures.size(); i++)
        if (g_pictures[i]->id == id) return i;
    return g_pictures.size();
}

// A picture that failed to decode is named now and left as one clear texel.
void failPicture(xpicture &p) {
    rlx::reportLoadFailure("TEXTURE", p.file.c_str(), p.why);
    static const unsigned char clear[4] = {0, 0, 0, 0};
    bindTexture(p.id);
    touchTexture(p.id);
    forgetTexInfo(p.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
}

}  // namespace

namespace rlsdl::gpu {

// The whole picture of texture `id` on the GPU, waiting for its decode if
// need be. Whether it decoded.
bool settlePicture(GLuint id) {
    const size_t at = findPicture(id);
    if (at == g_pictures.size()) return true;
    xpicture &p = *g_pictures[at];
    rlsdl::finishJob(p.decode);
    const bool decoded = p.pixels.data != nullptr;
    if (decoded)
        uploadRows(p, p.h);
    else
        failPicture(p);
    forgetPicture(at);
    return decoded;
}

}  // namespace rlsdl::gpu

namespace {

// Waits for the decode of texture `id` only; false (and named) if it failed.
bool settleDecode(GLuint id) {
    const size_t at = findPicture(id);
    if (at == g_pictures.size()) return true;
    rlsdl::finishJob(g_pictures[at]->decode);
    return g_pictures[at]->pixels.data ? true : settlePicture(id);
}

// Pictures not yet on the GPU when the window closes: dropped unfinished.
void dropPictures() {
    while (!g_pictures.empty()) {
        rlsdl::dropJob(g_pictures.back()->decode);
        forgetPicture(g_pictures.size() - 1);
    }
}

// Between frames: slices of the pictures already decoded go up, oldest first.
void uploadDecoded() {
    size_t budget = kUploadBytesPerFrame;
    for (size_t i = 0; i < g_pictures.size() && budget > 0;) {
        xpicture &p = *g_pictures[i];
        if (!rlsdl::jobDone(p.decode)) {
            i++;
            continue;
        }
        if (!p.pixels.data) {
            settlePicture(p.id);
            continue;
        }
        const size_t rowBytes = static_cast<size_t>(p.w) * 4;
        const int rows = static_cast<int>(std::max<size_t>(1, budget / rowBytes));
        uploadRows(p, rows);
        budget -= std::min(budget, static_cast<size_t>(rows) * rowBytes);
        if (p.rowsUp >= p.h) forgetPicture(i);
    }
}

}  // namespace

int rlsdl::picturesLoading() { return static_cast<int>(g_pictures.size()); }

Texture2D LoadTexture(const char *fileName) {
    if (!g_r.ready) {
        rlx::reportLoadFailure("TEXTURE", fileName, "no window yet");
        return Texture2D{};
    }
    int w = 0, h = 0;
    if (std::string why = rlx::damage(fileName); why.empty() && pngSize(fileName, w, h)) {
        auto *p = new xpicture{};
        p->id = makeTexture(0, 0, nullptr);
        p->w = w;
        p->h = h;
        p->file = fileName;
        p->decode = rlsdl::startJob([p] {
            rlsdl::xpixels px = rlsdl::decodePicture(p->file.c_str(), p->why);
            // A picture that is not the size its header gave is not what the game was handed.
            if (px.data && (px.w != p->w || px.h != p->h)) {
                rlsdl::freePixels(px);
                p->why = "its size differs from its header";
            }
            if (px.data) findWhite(px, p->whiteX, p->whiteY);
            if (px.data) p->info = rlsdl::gpu::measurePixels(px);
            p->pixels = px;
        });
        g_pictures.push_back(p);
        return Texture2D{p->id, w, h, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    }
    // Damaged, or another kind of picture: read here and now.
    std::string why;
    Image img = rlx::decodeImage(fileName, why);
    if (!img.data) {
        rlx::reportLoadFailure("TEXTURE", fileName, why);
        return Texture2D{};
    }
    Texture2D t = LoadTextureFromImage(img);
    UnloadImage(img);
    return t;
}

void UnloadTexture(Texture2D texture) {
    if (!g_r.ready) return;
    if (const size_t at = findPicture(texture.id); at < g_pictures.size()) {
        rlsdl::dropJob(g_pictures[at]->decode);
        forgetPicture(at);
    }
    deleteTexture(texture.id);
}
// A picture that turns out undecodable is not ready (and is named then).
bool IsTextureReady(Texture2D texture) { return texture.id != 0 && (!g_r.ready || settleDecode(texture.id)); }

void SetTextureFilter(Texture2D texture, int filter) {
    if (!g_r.ready || texture.id == 0) return;
    interruptRetained();
    touchTexture(texture.id);
    if (g_r.texture == texture.id) flush();
    bindTexture(texture.id);
    GLint f = filter == TEXTURE_FILTER_POINT ? GL_NEAREST : GL_LINEAR;
    noteTexFilter(texture.id, f == GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

RenderTexture2D LoadRenderTexture(int width, int height) {
    RenderTexture2D rt{};
    if (!g_r.ready || width <= 0 || height <= 0) return rt;
    flush();
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    // Colour only: nothing in 2D tests depth.
    GLuint color = makeTexture(width, height, nullptr);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Back to whatever target was being drawn to.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
    if (!complete) {
        rlx::log(LOG_WARNING, "FBO: render texture is incomplete");
        glDeleteFramebuffers(1, &fbo);
        deleteTexture(color);
        return rt;
    }
    rt.id = fbo;
    rt.texture = Texture2D{color, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8};
    return rt;
}

void UnloadRenderTexture(RenderTexture2D target) {
    if (!g_r.ready || target.id == 0) return;
    interruptRetained();
    flush();
    GLuint fbo = target.id;
    glDeleteFramebuffers(1, &fbo);
    deleteTexture(target.texture.id);
}

// ------------------------------------------------------------------- shaders

Shader LoadShaderFromMemory(const char *vsCode, const char *fsCode) {
    Shader fallback{g_r.defaultProgram, nullptr};
    if (!g_r.ready) return fallback;
    if (!vsCode && !fsCode) return fallback;
    GLuint p = link(vsCode ? vsCode : kDefaultVertex, fsCode ? fsCode : kDefaultFragment, "shader");
    if (p) noteShaderStatement(p, vsCode, fsCode);
    return p ? Shader{p, nullptr} : fallback;
}

Shader LoadShader(const char *vsFileName, const char *fsFileName) {
    Shader fallback{g_r.defaultProgram, nullptr};
    std::string vs, fs;
    for (auto [name, text] : {std::pair{vsFileName, &vs}, std::pair{fsFileName, &fs}}) {
        if (name && !readFile(name, *text)) {
            std::string why = rlx::damage(name);
            rlx::reportLoadFailure("SHADER", name, (why.empty() ? "cannot be read" : why) + "; using the default shader");
            return fallback;
        }
    }
    if (!g_r.ready) return fallback;
    if (!vsFileName && !fsFileName) return fallback;
    std::string what = fsFileName ? fsFileName : vsFileName;
    GLuint p = link(vsFileName ? vs.c_str() : kDefaultVertex, fsFileName ? fs.c_str() : kDefaultFragment, what);
    if (p) noteShaderStatement(p, vsFileName ? vs.c_str() : nullptr, fsFileName ? fs.c_str() : nullptr);
    return p ? Shader{p, nullptr} : fallback;
}

void UnloadShader(Shader shader) {
    if (!g_r.ready || shader.id == 0 || shader.id == g_r.defaultProgram) return;
    auto it = g_r.programs.find(shader.id);
    if (it == g_r.programs.end()) return;
    interruptRetained();
    forgetComposite(shader.id);
    if (g_r.program == &it->second) {
        flush();
        g_r.program = &g_r.programs[g_r.defaultProgram];
    }
    if (g_r.boundProgram == shader.id) useProgram(g_r.defaultProgram);
    glDeleteProgram(shader.id);
    g_r.programs.erase(it);
}

bool IsShaderReady(Shader shader) { return shader.id != 0; }

int GetShaderLocation(Shader shader, const char *uniformName) {
    if (!g_r.ready || shader.id == 0 || !uniformName) return -1;
    int loc = glGetUniformLocation(shader.id, uniformName);
    if (loc < 0) rlx::log(LOG_WARNING, std::string("SHADER: no uniform ") + uniformName);
    return loc;
}

void SetShaderValue(Shader shader, int locIndex, const void *value, int uniformType) {
    if (!g_r.ready || shader.id == 0 || locIndex < 0 || !value) return;
    if (!g_r.programs.count(shader.id)) return;
    // What is already batched or kept was meant to be drawn with the old value.
    interruptRetained();
    g_r.programs[shader.id].version++;
    forgetComposite(shader.id);
    if (g_r.program && g_r.program->id == shader.id) flush();
    useProgram(shader.id);
    const float *f = static_cast<const float *>(value);
    switch (uniformType) {
    case SHADER_UNIFORM_FLOAT: glUniform1fv(locIndex, 1, f); break;
    case SHADER_UNIFORM_VEC2: glUniform2fv(locIndex, 1, f); break;
    case SHADER_UNIFORM_VEC3: glUniform3fv(locIndex, 1, f); break;
    case SHADER_UNIFORM_VEC4: glUniform4fv(locIndex, 1, f); break;
    case SHADER_UNIFORM_INT: glUniform1iv(locIndex, 1, static_cast<const int *>(value)); break;
    default: break;
    }
}

// ------------------------------------------------------------ textured draws

void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation,
                    Color tint) {
    if (!g_r.ready || texture.id == 0 || texture.width <= 0 || texture.height <= 0) return;
    bool flipX = source.width < 0;
    if (flipX) source.width = -source.width;
    if (source.height < 0) source.y -= source.height;  // v runs from the bottom edge up: mirrored
    Vector2 p[4];
    placedCorners(dest, origin, rotation, p);
    float w = static_cast<float>(texture.width), h = static_cast<float>(texture.height);
    float u0 = source.x / w, u1 = (source.x + source.width) / w;
    if (flipX) std::swap(u0, u1);
    quad(texture.id, p, u0, source.y / h, u1, (source.y + source.height) / h, tint);
}

void DrawTexture(Texture2D t, int x, int y, Color tint) {
    DrawTextureEx(t, {static_cast<float>(x), static_cast<float>(y)}, 0, 1, tint);
}
void DrawTextureV(Texture2D t, Vector2 p, Color tint) { DrawTextureEx(t, p, 0, 1, tint); }
void DrawTextureEx(Texture2D t, Vector2 p, float rotation, float scale, Color tint) {
    float w = static_cast<float>(t.width), h = static_cast<float>(t.height);
    DrawTexturePro(t, {0, 0, w, h}, {p.x, p.y, w * scale, h * scale}, {0, 0}, rotation, tint);
}
void DrawTextureRec(Texture2D t, Rectangle src, Vector2 p, Color tint) {
    DrawTexturePro(t, src, {p.x, p.y, std::fabs(src.width), std::fabs(src.height)}, {0, 0}, 0, tint);
}

// -------------------------------------------------------------------- shapes

void DrawPixel(int x, int y, Color c) { solidRect(static_cast<float>(x), static_cast<float>(y), 1, 1, c); }
void DrawPixelV(Vector2 p, Color c) { solidRect(p.x, p.y, 1, 1, c); }

void DrawLineEx(Vector2 a, Vector2 b, float thick, Color c) {
    float dx = b.x - a.x, dy = b.y - a.y, len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0 || thick <= 0) return;
    float nx = -dy / len * thick * 0.5f, ny = dx / len * thick * 0.5f;
    Vector2 p[4] = {{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}};
    solidQuad(p, c);
}
void DrawLineV(Vector2 a, Vector2 b, Color c) { DrawLineEx(a, b, 1, c); }
void DrawLine(int x0, int y0, int x1, int y1, Color c) {
    // Through pixel centres, so a horizontal line fills exactly one row.
    DrawLineEx({x0 + 0.5f, y0 + 0.5f}, {x1 + 0.5f, y1 + 0.5f}, 1, c);
}

void DrawCircleGradient(int cx, int cy, float radius, Color inner, Color outer) {
    if (radius <= 0) return;
    Vector2 centre{static_cast<float>(cx), static_cast<float>(cy)};
    forEachChord(centre, radius, [&](Vector2 a, Vector2 b) { solidTriangle(centre, inner, b, outer, a, outer); });
}
void DrawCircleV(Vector2 center, float radius, Color c) {
    if (radius <= 0) return;
    forEachChord(center, radius, [&](Vector2 a, Vector2 b) { solidTriangle(center, c, b, c, a, c); });
}
void DrawCircle(int cx, int cy, float radius, Color c) {
    DrawCircleV({static_cast<float>(cx), static_cast<float>(cy)}, radius, c);
}
void DrawCircleLines(int cx, int cy, float radius, Color c) {
    if (radius <= 0) return;
    forEachChord({static_cast<float>(cx), static_cast<float>(cy)}, radius,
                 [&](Vector2 a, Vector2 b) { DrawLineEx(a, b, 1, c); });
}

void DrawRectangleRec(Rectangle r, Color c) { solidRect(r.x, r.y, r.width, r.height, c); }
void DrawRectangle(int x, int y, int w, int h, Color c) {
    solidRect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), c);
}
void DrawRectangleV(Vector2 p, Vector2 size, Color c) { solidRect(p.x, p.y, size.x, size.y, c); }
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color c) {
    Vector2 p[4];
    placedCorners(rec, origin, rotation, p);
    solidQuad(p, c);
}
void DrawRectangleLinesEx(Rectangle r, float thick, Color c) {
    if (thick > r.width || thick > r.height) {
        if (r.width > r.height)
            thick = r.height / 2;
        else if (r.width < r.height)
            thick = r.width / 2;
    }
    solidRect(r.x, r.y, r.width, thick, c);
    solidRect(r.x, r.y + r.height - thick, r.width, thick, c);
    solidRect(r.x, r.y + thick, thick, r.height - thick * 2, c);
    solidRect(r.x + r.width - thick, r.y + thick, thick, r.height - thick * 2, c);
}
void DrawRectangleLines(int x, int y, int w, int h, Color c) {
    DrawRectangleLinesEx({static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
                         1, c);
}

void DrawTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) { solidTriangle(a, color, b, color, c, color); }
void DrawTriangleLines(Vector2 a, Vector2 b, Vector2 c, Color color) {
    DrawLineEx(a, b, 1, color);
    DrawLineEx(b, c, 1, color);
    DrawLineEx(c, a, 1, color);
}

// ---------------------------------------------------------------------- text

void DrawText(const char *text, int posX, int posY, int fontSize, Color color) {
    if (!g_r.ready || !text) return;
    if (fontSize < rlx::kFontBase) fontSize = rlx::kFontBase;
    float scale = static_cast<float>(fontSize) / rlx::kFontBase;
    int spacing = fontSize / rlx::kFontBase;
    float x = static_cast<float>(posX), y = static_cast<float>(posY);
    for (const char *s = text; *s; s++) {
        int ch = static_cast<unsigned char>(*s);
        if (ch == '\n') {
            y += static_cast<float>(rlx::lineAdvance(fontSize));
            x = static_cast<float>(posX);
            continue;
        }
        if (ch < 32 || ch > 126) ch = '?';
        if (int ink = g_r.inkWidth[ch]; ink > 0) {
            int cell = ch - 32;
            float cx = static_cast<float>((cell % kAtlasCols) * kCellW + 1);
            float cy = static_cast<float>((cell / kAtlasCols) * kCellH + 1);
            float w = ink * scale, h = rlx::kFontBase * scale;
            Vector2 p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
            quad(g_r.font, p, cx / kAtlasW, cy / kAtlasH, (cx + ink) / kAtlasW, (cy + rlx::kFontBase) / kAtlasH, color);
        }
        x += static_cast<float>(rlx::glyph(ch).width) * scale + static_cast<float>(spacing);
    }
}

void DrawFPS(int posX, int posY) {
    int fps = GetFPS();
    Color c = fps < 15 ? RED : fps < 30 ? ORANGE : LIME;
    char text[32];
    std::snprintf(text, sizeof text, "%2i FPS", fps);
    DrawText(text, posX, posY, 20, c);
}
