// What the renderer knows of a picture's pixels, by blocks of 8 x 8 texels:
// the brightest channel of any texel that is not fully transparent, and
// whether any texel is partly transparent. Found when the pixels are at hand
// (on the decoding thread for pictures loaded in the background), so a quad
// can be judged without reading its texels back.
#pragma once

#include <cstdint>
#include <vector>

#include "render_internal.h"
#include "sdl_internal.h"

namespace rlsdl::gpu {

struct xtexinfo {
    int w = 0, h = 0;      // texels
    int cols = 0, rows = 0;  // blocks
    std::vector<uint8_t> bright;  // per block: 0 to 255
    std::vector<uint8_t> partial;  // per block: 1 if any 0 < alpha < 255
};
constexpr int kTexBlock = 8;

// The blocks of decoded pixels (any thread).
xtexinfo measurePixels(const xpixels &px);
// Known from now on for texture `id`; forgotten when the texture goes or its
// pixels change otherwise.
void noteTexInfo(GLuint id, xtexinfo info);
void forgetTexInfo(GLuint id);
// The window closes with every texture.
void forgetAllTexInfo();
// Texture `id` is sampled with bilinear filtering (or not): a quad's texels
// near its edges blend in texels outside its span, so nothing is known of
// what it samples.
void noteTexFilter(GLuint id, bool linear);
bool texLinear(GLuint id);

// What the texels a quad with texture coordinates spanning [u0, u1] x
// [v0, v1] samples from texture `id` may hold, as far as known: the
// brightest channel (255 when unknown) and whether some are partly
// transparent (true when unknown).
struct xregion {
    int bright = 255;
    bool partial = true;
};
xregion texRegionUV(GLuint id, float u0, float v0, float u1, float v1);

}  // namespace rlsdl::gpu
