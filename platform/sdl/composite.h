// The full-screen pass of a render texture through a shader (composite.cpp).
//
// A frame that draws its render texture over the whole screen, pixel for
// pixel, through a shader that only brightens near bright texels (a bloom)
// pays for the shader only where it can change something: the pass the
// texture was drawn by bounds how bright each part of it can be, the parts
// left in doubt are measured, and where nothing is bright enough the texture
// is copied as it stands. What the shader does is what it says of itself, in
// a line of its fragment source read when it is loaded:
//
//   // quiet: at most N within R
//
// which says: drawn over a texture a texel to a pixel, the shader gives at a
// pixel exactly what the plain copy gives (the texel times the vertex
// colour) wherever no texel up to R texels across and R down from it has a
// red, green or blue above N (of 255); and what it gives anywhere depends on
// those texels alone, not on where the pixel lies on the screen nor on how
// the quad over it is cut. When little of the picture changed since
// the last frame, the last frame's picture, kept, is drawn again only where a
// change lies within that reach and copied to the screen whole.
//
// A shader that says nothing, says it in any other shape (or twice), has a
// vertex stage of its own, or has had a uniform set since it was loaded, is
// drawn over everything, as it would be without this pass. A statement that
// does not hold shows as a picture that differs from the one drawn whole.
#pragma once

#include "render_internal.h"
#include "retained.h"

namespace rlsdl::gpu {

// The farthest reach a shader may state: a change must stay within the
// neighbouring cells of the pass info.
constexpr int kMaxReach = kCell;

// What a shader states: texels with no channel above `threshold` change
// nothing, and a change reaches `reach` texels from a brighter texel.
struct xstatement {
    bool ok = false;  // false: it states nothing that can be read
    int threshold = -1;
    int reach = 0;
};
// The statement in fragment source `source`, if it holds exactly one.
xstatement readStatement(const char *source);
// A shader was loaded as `program` from these sources (null: the layer's
// own stage): what it states, if anything, is noted for it.
void noteShaderStatement(GLuint program, const char *vertex, const char *fragment);
// Draws the quad itself if it is such a pass (true), else leaves it to the
// batch (false).
bool drawComposite(GLuint texture, const Vector2 p[4], float u0, float v0, float u1, float v1, Color c);
// A shader's uniforms changed or it went: what it stated is void.
void forgetComposite(GLuint program);
// The kept picture of the last frames, and what was measured of the
// pictures before, are forgotten.
void forgetCompositePicture();
// The window closes: everything made for these passes goes with it.
void shutdownComposite();

}  // namespace rlsdl::gpu
