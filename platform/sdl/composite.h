// The full-screen pass of a render texture through a shader (composite.cpp).
//
// A frame that draws its render texture over the whole screen, pixel for
// pixel, through a shader that only brightens near bright texels (a bloom)
// pays for the shader only where it can change something: the pass the
// texture was drawn by bounds how bright each part of it can be, the parts
// left in doubt are measured, and where nothing is bright enough the texture
// is copied as it stands. What the shader does is found out once by trying
// it on test pictures: how bright a texel must be to change anything, and
// how far from it the change reaches. When little of the picture changed
// since the last frame, the last frame's picture, kept, is drawn again only
// where a change lies within that reach and copied to the screen whole. A
// shader that does not behave that way is drawn over everything, as before.
#pragma once

#include "render_internal.h"

namespace rlsdl::gpu {

// Draws the quad itself if it is such a pass (true), else leaves it to the
// batch (false).
bool drawComposite(GLuint texture, const Vector2 p[4], float u0, float v0, float u1, float v1, Color c);
// A shader's uniforms changed or it went: what was found of it is void.
void forgetComposite(GLuint program);
// The kept picture of the last frames, and what was measured of the
// pictures before, are forgotten.
void forgetCompositePicture();
// The window closes: everything made for these passes goes with it.
void shutdownComposite();

}  // namespace rlsdl::gpu
