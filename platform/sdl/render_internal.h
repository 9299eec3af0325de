// Shared by the real backend's renderer files: the vertex stream and its
// batch (render.cpp), the passes into render textures kept whole until they
// end (retained.cpp), what is known of each picture's pixels (texinfo.cpp),
// and the full-screen shader pass of a render texture (composite.cpp).
#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "raylib.h"
#include "rl_internal.h"

namespace rlsdl::gpu {

struct Vertex {
    float x, y, u, v;
    unsigned char r, g, b, a;
};
// Everything is drawn as quads of four vertices and a shared index pattern
// (a triangle repeats its last vertex), so each corner is shaded once.
constexpr int kMaxQuads = 8192;  // one batch
constexpr int kMaxVertices = 4 * kMaxQuads;
// The GPU-side stream batches are appended to; it is orphaned only when full,
// every few frames, instead of once per batch. A software renderer keeps each
// orphaned store until the frames reading it are drawn, so it stays small.
constexpr int kStreamVertices = 4 * kMaxVertices;

struct Program {
    GLuint id = 0;
    GLint mvp = -1;
    unsigned int matrixVersion = ~0u;  // the transform last uploaded to it
    unsigned int version = 0;          // counts the changes of its uniforms
};

// The default font's atlas: one cell per printable character, a transparent
// border around each so that scaled text never bleeds, and the last cell
// (code 127) solid white for shapes.
constexpr int kCellW = 18, kCellH = 12, kAtlasCols = 16, kAtlasRows = 6;
constexpr int kAtlasW = kCellW * kAtlasCols, kAtlasH = kCellH * kAtlasRows;

struct Renderer {
    bool ready = false;
    GLuint vao = 0, vbo = 0, ibo = 0;
    int streamAt = 0;  // first free vertex in the stream
    std::vector<Vertex> vertices;
    int count = 0;
    GLuint texture = 0;  // the batch's texture
    Program *program = nullptr;
    GLuint defaultProgram = 0;
    std::unordered_map<GLuint, Program> programs;
    GLuint boundProgram = 0, boundTexture = 0;
    // Transform: projection of the current target times the 2D camera.
    GLuint targetFbo = 0;
    int targetW = 0, targetH = 0;
    int viewportW = 0, viewportH = 0;
    rlx::Affine view{1, 0, 0, 1, 0, 0};
    float mvp[16] = {};
    unsigned int matrixVersion = 0;
    bool inTextureMode = false;
    // Font atlas and the white texel shapes use.
    GLuint font = 0;
    float whiteU = 0, whiteV = 0;
    int inkWidth[128] = {};
    int drawCalls = 0, lastDrawCalls = 0;
    // Per picture: the centre of an opaque white texel, where it has one.
    std::unordered_map<GLuint, Vector2> whiteTexel;
    // The screen's clear, held back until something else is drawn on the
    // screen: a full-screen pass that covers every pixel makes it needless.
    bool screenClearHeld = false;
    Color screenClear{0, 0, 0, 255};
};
extern Renderer g_r;

// Draws what the batch holds.
void flush();
// Room for n more vertices drawn with `texture` (into the pass being kept,
// while one is).
Vertex *reserve(GLuint texture, int n);
void setTarget(GLuint fbo, int w, int h, int viewportW, int viewportH);
// The projection of the target times the view, for the draws to come.
void updateTransform();
void bindTexture(GLuint id);
void useProgram(GLuint id);
// The whole picture of texture `id` on the GPU (false: it failed to decode).
bool settlePicture(GLuint id);
// Issues the screen's held clear, if any.
void releaseScreenClear();
// A program of the default vertex stage and fragment source `fs`, or 0 (the
// reason on standard error).
GLuint linkFragment(const char *fs, const char *what);
// Counts one draw call of the frame.
inline void countDrawCall() { g_r.drawCalls++; }

}  // namespace rlsdl::gpu
