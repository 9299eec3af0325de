// Real backend only: what the smoke test and the benchmark inspect. Game code
// never includes this header.
#pragma once

#include <cstddef>

namespace rlsdl {
// Draws what the batch holds now (so a test can read the pixels back).
void flushBatch();
// Draw calls issued during the last finished frame, and so far in this one.
int drawCallsLastFrame();
int drawCallsThisFrame();
// Textures loaded from files whose pixels are not all on the GPU yet.
int picturesLoading();
// Bytes of decoded sound samples held by the sounds loaded now.
size_t soundBytes();
// Every later frame reports `seconds` as its frame time, whatever it took,
// so that a benchmark plays the same frames on any machine; 0 goes back to
// the measured time.
void fixFrameTime(float seconds);
// Whether passes into render textures are kept whole and drawn at their end,
// leaving out what would come out the same (on by default); off, every pass
// is drawn as it comes, for a test to hold the two pictures side by side.
void keepPasses(bool on);
// Frames so far whose full-screen shader pass went through its kept picture,
// drawn again only where the frame changed.
int keptPictureFrames();
// What shader `id` says of itself for its full-screen pass: the brightest
// channel it leaves as it is, and how far from a brighter texel its change
// reaches; false when it says nothing, and the pass is drawn whole.
bool shaderStatement(unsigned int id, int &threshold, int &reach);
}  // namespace rlsdl
