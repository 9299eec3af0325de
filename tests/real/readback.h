// Reading a frame back from the GPU for the frame tests that keep PNGs.
#pragma once

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "raylib.h"
#include "sdl/rl_sdl.h"

// The w x h RGBA pixels of framebuffer fbo, top row first (GL's first row is
// the bottom one), read after the batch is flushed; the binding in force is
// restored.
inline std::vector<unsigned char> readframebuffer(unsigned int fbo, int w, int h) {
    rlsdl::flushBatch();
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    std::vector<unsigned char> raw(static_cast<size_t>(w) * h * 4), px(raw.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
    for (int y = 0; y < h; y++)
        std::copy_n(&raw[static_cast<size_t>(h - 1 - y) * w * 4], w * 4, &px[static_cast<size_t>(y) * w * 4]);
    return px;
}
