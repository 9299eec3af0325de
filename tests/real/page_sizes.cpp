// Every page, shop and overlay drawn by the real backend at every offered
// screen size and shape, as the player sees it (bloom and overlay pass
// included), one PNG each: <page>_<w>x<h>.png in the out folder
// (build/tests/real/pages by default). Each size is a child process of its
// own that starts the game on a monitor of that size: SDL's offscreen driver
// keeps a window at the size it first opened with. A WxH given that is not
// offered (a 21:9 monitor, say) is drawn alone.
//   cd build/game && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ../tests/real/page_sizes [out folder [WxH]]
// Exit status 1 when a size fails to start or a page comes out blank.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "readback.h"
#include "saves/scratch.h"
#include "sdl/rl_sdl.h"
#include "support/pagetour.h"

namespace {

std::vector<unsigned char> g_shown;

// The finished frame, read before it is presented.
void keepshown() { g_shown = readframebuffer(0, scrW32, scrH32); }

// Writes one picture on a thread of its own while the next page is drawn.
struct xwriter {
    std::thread busy;
    void write(std::string file, std::vector<unsigned char> px, int w, int h) {
        wait();
        busy = std::thread([file = std::move(file), px = std::move(px), w, h] {
            stbi_write_png(file.c_str(), w, h, 4, px.data(), w * 4);
        });
    }
    void wait() {
        if (busy.joinable()) busy.join();
    }
};

int runsize(const std::string &out, xscreensize z) {
    rltest::setMonitorSize(z.w, z.h);
    seedrand(20261214);
    startGame();
    if (scrW != z.w || scrH != z.h) {
        std::fprintf(stderr, "%dx%d: the game started at %lldx%lld\n", z.w, z.h, static_cast<long long>(scrW),
                     static_cast<long long>(scrH));
        return 1;
    }
    // The pictures decode on helper threads and go up at the end of frames.
    for (int i = 0; i < 600 && rlsdl::picturesLoading() > 0; i++) {
        BeginDrawing();
        EndDrawing();
    }
    int failed = 0;
    xwriter writer;
    const std::string size = std::to_string(z.w) + "x" + std::to_string(z.h);
    for (const xpage &p : collectpages()) {
        p.show();
        pagetour::run(kPageFrames - 1);
        setframetimes(nullptr, keepshown);
        runFrame();
        setframetimes(nullptr, nullptr);
        for (size_t i = 3; i < g_shown.size(); i += 4) g_shown[i] = 255;
        const std::string file = out + "/" + p.name + "_" + size + ".png";
        if (countlit(g_shown) < static_cast<long>(z.w) * z.h / 200) {
            std::fprintf(stderr, "%s: nearly blank\n", file.c_str());
            failed = 1;
        }
        writer.write(file, std::move(g_shown), z.w, z.h);
    }
    writer.wait();
    stopGame();
    return failed;
}

}  // namespace

int main(int argc, char **argv) {
    const std::filesystem::path given = argc > 1 ? argv[1] : std::string(FRAME_DIR) + "/pages";
    std::filesystem::create_directories(given);
    const std::string out = std::filesystem::absolute(given).string();
    // Large pictures are many; a light compression keeps writing them quick.
    stbi_write_png_compression_level = 2;
    // Three sizes at a time, the largest first.
    constexpr size_t kAtOnce = 3;
    std::vector<xscreensize> sizes = screensizes;
    std::sort(sizes.begin(), sizes.end(), [](xscreensize a, xscreensize b) { return a.w * a.h > b.w * b.h; });
    int status = 0;
    std::vector<pid_t> running;
    auto reap = [&] {
        int st = 0;
        const pid_t done = wait(&st);
        if (done < 0) return;
        if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) status = 1;
        std::erase(running, done);
    };
    const std::string only = argc > 2 ? argv[2] : "";
    if (int w = 0, h = 0; std::sscanf(only.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0 &&
                          std::none_of(sizes.begin(), sizes.end(), [&](xscreensize z) { return z.w == w && z.h == h; }))
        sizes.push_back({w, h});
    size_t drawn = 0;
    for (const xscreensize &z : sizes) {
        if (!only.empty() && only != std::to_string(z.w) + "x" + std::to_string(z.h)) continue;
        drawn++;
        while (running.size() >= kAtOnce) reap();
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            int failed = 1;
            {
                // The tour leaves the camp and builds levels, which save the
                // store room: a scratch folder keeps the game's own slots.
                xscratch scratch;
                std::filesystem::create_directories("save");
                failed = runsize(out, z);
            }
            _exit(failed);
        }
        if (child < 0) {
            std::perror("fork");
            status = 1;
            continue;
        }
        running.push_back(child);
    }
    while (!running.empty()) reap();
    std::printf("%zu pages at %zu sizes in %s\n", collectpages().size(), drawn, out.c_str());
    return status;
}
