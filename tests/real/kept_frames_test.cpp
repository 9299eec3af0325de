// The renderer keeps each pass into the render target whole until it ends
// and leaves out what would come out the same (the drawing a frame repeats
// before anything moves, black under-layers over untouched pixels, the bloom
// over parts that hold nothing bright or did not change). None of it may
// change a pixel: the real loop plays the same scripted frames twice from
// the same seed, once keeping passes and once drawing every pass as it
// comes, and every frame on the screen must agree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "busy_scene.h"
#include "readback.h"
#include "raylib.h"
#include "rl_test.h"
#include "sdl/rl_sdl.h"
#include "shell/app.h"
#include "shell/util.h"

namespace {

std::vector<uint64_t> g_frames;

// Called by runFrame with the finished picture in the back buffer.
void hashscreen() {
    const std::vector<unsigned char> px = readframebuffer(0, GetRenderWidth(), GetRenderHeight());
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < px.size(); i += 4) {
        // The screen has no alpha of its own: only the colour is compared.
        for (size_t c = 0; c < 3; c++) h = (h ^ px[i + c]) * 1099511628211ull;
    }
    g_frames.push_back(h);
}

void run(int n) {
    for (int i = 0; i < n; i++) runFrame();
}

// A level standing still, walked through, fired into, left for the camp and
// back, with the scan lines and pixel noise of the larger screens on.
std::vector<uint64_t> play(bool keep) {
    g_frames.clear();
    rlsdl::keepPasses(keep);
    rlsdl::fixFrameTime(1.0f / 60);
    seedrand(97);
    startGame();
    SetTargetFPS(0);
    intro = startScreen = false;
    busy::buildlevel(0, 3);
    pause_ = false;
    cams();
    scanlines = pixels = true;
    setframetimes(nullptr, hashscreen);
    rltest::releaseAll();
    rltest::live().mouse = {cnt.x + 90, cnt.y - 40};
    run(30);  // standing: the floor is drawn once and kept
    rltest::live().keys[KEY_D] = true;
    run(20);  // walking: the camera moves every frame
    rltest::live().keys[KEY_D] = false;
    rltest::live().mouseButtons[MOUSE_BUTTON_LEFT] = true;
    run(40);  // firing: shots, effects and bright spots come and go
    rltest::releaseAll();
    run(20);
    baseon = true;  // the camp: the world pass stands still
    pause_ = true;
    run(30);
    baseon = false;
    pause_ = false;
    run(20);
    setframetimes(nullptr);
    stopGame();
    rlsdl::fixFrameTime(0);
    rlsdl::keepPasses(true);
    return g_frames;
}

}  // namespace

// The frames that differ between two plays, the first few named.
int differing(const std::vector<uint64_t> &a, const std::vector<uint64_t> &b, const char *what) {
    EXPECT_EQ(a.size(), b.size()) << what;
    int n = 0;
    for (size_t f = 0; f < std::min(a.size(), b.size()); f++) {
        if (a[f] == b[f]) continue;
        if (n++ < 5) ADD_FAILURE() << what << ": frame " << f << " differs";
    }
    return n;
}

// A second game in the same process (a new window, new textures and shaders
// under old names) keeps nothing of the first.
TEST(KeptFrames, EveryFrameAsIfEachPassWereDrawnWhole) {
    const std::vector<uint64_t> kept = play(true);
    const std::vector<uint64_t> whole = play(false);
    const std::vector<uint64_t> again = play(true);
    ASSERT_GT(whole.size(), 100u);
    EXPECT_EQ(differing(kept, whole, "kept"), 0);
    EXPECT_EQ(differing(again, whole, "kept again"), 0);
}
