// audiogen <game dir>: writes fx/00.ogg .. fx/128.ogg and the music tracks.
// Files are made in parallel; each is rendered from its own fixed seeds, so
// the order in which threads finish changes nothing in the bytes.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "audio.h"

namespace {

constexpr int fxRate = 22050;
constexpr int musicRate = 44100;
constexpr int fxRows = 129;

std::string fxName(int row) {
    char name[32];
    snprintf(name, sizeof name, "fx/%02d.ogg", row);
    return name;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <game dir>\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    const auto t0 = std::chrono::steady_clock::now();

    const std::vector<xeffect> &fx = effectTable();
    if (fx.size() != fxRows) {
        fprintf(stderr, "audiogen: %zu effect rows, want %d\n", fx.size(), fxRows);
        return 1;
    }
    for (int i = 0; i < fxRows; i++)
        if (fx[static_cast<size_t>(i)].row != i) {
            fprintf(stderr, "audiogen: effect row %d missing or doubled\n", i);
            return 1;
        }

    // The long tracks first, so the short effects fill the gaps at the end.
    const std::vector<xtrack> tracks = trackTable();
    std::vector<std::function<bool()>> jobs;
    for (size_t i = 0; i < tracks.size(); i++)
        jobs.push_back([&, i] {
            return writeOgg(dir + "/" + tracks[i].file, renderTrack(tracks[i], musicRate), 2, musicRate, 0.3f,
                            0x706f6b00 + static_cast<int>(i));
        });
    for (int row = 0; row < fxRows; row++)
        jobs.push_back([&, row] {
            return writeOgg(dir + "/" + fxName(row), renderEffect(fx[static_cast<size_t>(row)], fxRate), 1, fxRate,
                            0.4f, 0x706f6c00 + row);
        });

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; w++)
        pool.emplace_back([&] {
            for (size_t j = next++; j < jobs.size(); j = next++)
                if (!jobs[j]()) failed = true;
        });
    for (std::thread &t : pool) t.join();

    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (failed) {
        fprintf(stderr, "audiogen: could not write every file under %s\n", dir.c_str());
        return 1;
    }
    printf("audiogen: %d effects and %zu tracks in %.1f s on %u threads\n", fxRows, tracks.size(), secs, workers);
    return 0;
}
