// A pass into a render texture, kept whole until it ends (retained.cpp).
//
// Everything drawn into a render texture between BeginTextureMode and
// EndTextureMode is recorded first and drawn when the pass ends. Knowing the
// whole pass, and the one before it, the renderer can leave out what would
// come out the same: the drawing that every frame repeats before anything
// moves, and black under-layers over pixels nothing has touched since the
// clear; and it can tell the full-screen pass that follows which parts of
// the picture changed and which hold nothing bright.
#pragma once

#include <cstdint>
#include <vector>

#include "render_internal.h"

namespace rlsdl::gpu {

// Whether draws go into a kept pass now.
bool recording();
// Starts keeping the pass into a render texture (its colour texture and
// size). The target is bound already.
void beginRetained(GLuint colour, int w, int h);
// Room for n vertices of a quad drawn with `texture`, in the kept pass.
Vertex *recordQuad(GLuint texture, int n);
void recordClear(Color c);
// The pass ends: it is drawn, and what it left is noted for the next one.
void endRetained();
// Something needs the target's pixels (or changes what its draws would
// sample) before the pass ends: what was kept is drawn now, the rest of the
// pass goes straight through, and nothing of it is kept.
void interruptRetained();
// A texture goes: whatever was kept of passes into it is forgotten.
void forgetRetained(GLuint texture);
// A program goes: its name may come back for another, whose draws are not
// the same draws.
void forgetRetainedProgram(GLuint program);
// Everything kept of every target is forgotten.
void forgetAllRetained();
// The window closes: everything kept goes with it.
void shutdownRetained();

// Pictures' contents change: draws that sample them are not the same draws.
uint32_t textureVersion(GLuint id);
void touchTexture(GLuint id);

// What a finished pass into a render texture leaves for a full-screen pass
// that draws that texture: per cell of kCell x kCell pixels (row by row, the
// cells cut by the right and bottom edges included), a hash of everything
// drawn over the cell in order, and the brightest any channel of it can be
// (0 to 255) after the pass.
constexpr int kCell = 32;
struct xpassinfo {
    int w = 0, h = 0;
    int cols = 0, rows = 0;
    bool known = false;  // false: drawn some other way; nothing is known
    std::vector<uint64_t> cellHash;
    std::vector<uint8_t> cellBright;
};
// The last finished pass into colour texture `colour`, or null.
const xpassinfo *passInfo(GLuint colour);

}  // namespace rlsdl::gpu
