// Reading a frame back from the GPU for the frame tests that keep PNGs.
#pragma once

#include <epoxy/gl.h>

#include <stb_image_write.h>

#include <algorithm>
#include <string>
#include <vector>

#include "raylib.h"
#include "sdl/rl_sdl.h"
#include "shell/shell.h"

// The w x h RGBA pixels of framebuffer fbo as GL holds them, bottom row
// first, into `raw`, read after the batch is flushed; the binding in force is
// restored.
inline void readframebufferraw(unsigned int fbo, int w, int h, std::vector<unsigned char> &raw) {
    rlsdl::flushBatch();
    GLint current = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &current);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    raw.resize(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(current));
}

// The same, top row first.
inline std::vector<unsigned char> readframebuffer(unsigned int fbo, int w, int h) {
    std::vector<unsigned char> raw;
    readframebufferraw(fbo, w, h, raw);
    std::vector<unsigned char> px(raw.size());
    for (int y = 0; y < h; y++)
        std::copy_n(&raw[static_cast<size_t>(h - 1 - y) * w * 4], w * 4, &px[static_cast<size_t>(y) * w * 4]);
    return px;
}

// Pixels whose three channels add up to more than `floor`.
inline long countlit(const std::vector<unsigned char> &px, int floor = 30) {
    long n = 0;
    for (size_t i = 0; i < px.size(); i += 4) n += (px[i] + px[i + 1] + px[i + 2]) > floor;
    return n;
}

#ifdef FRAME_DIR
// Writes w x h RGBA pixels as FRAME_DIR/name, for a developer to look at.
inline void keeppng(const std::string &name, const std::vector<unsigned char> &px, int w, int h) {
    stbi_write_png((std::string(FRAME_DIR) + "/" + name).c_str(), w, h, 4, px.data(), w * 4);
}

// The game's screen-sized render target as it stands, kept as FRAME_DIR/name.
inline std::vector<unsigned char> keeptarget(const std::string &name) {
    std::vector<unsigned char> px = readframebuffer(renderTarget.id, scrW32, scrH32);
    keeppng(name, px, scrW32, scrH32);
    return px;
}
#endif
