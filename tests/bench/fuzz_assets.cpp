// The asset readers fed seeded mutations of small real files; aborts on a
// finding. Run from the game folder. Arguments: [inputs [seed [folder
// [sounds]]]] (1,000,000, 1, a folder under /dev/shm, and 1: sounds that pass
// the file check are decoded too; 0 leaves them out).
//
// The picture decoder is compiled in here and the Ogg decoder beside it
// (fuzz_vorbis.cpp), so that the sanitizer build watches their reads and
// writes too; the game's own build takes them from the system's library.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz_asset.h"

// The Ogg decoder leaks a codebook's code lengths when a damaged setup header
// fails after they were read (up to 16 MB once per such file, in stb_vorbis,
// not ours). That one leak is let pass by the function that allocates it;
// every other leak stays a finding.
extern "C" const char *__lsan_default_suppressions() { return "leak:setup_temp_malloc\n"; }

int main(int argc, char **argv) {
    const int64_t n = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::string dir = argc > 3 ? argv[3] : "/dev/shm/pockleby_fuzz_" + std::to_string(::getpid());
    const bool sounds = argc > 4 ? std::atoi(argv[4]) != 0 : true;
    SetTraceLogLevel(LOG_NONE);
    InitWindow(320, 200, "fuzz");
    InitAudioDevice();
    const auto t0 = std::chrono::steady_clock::now();
    const fuzzasset::xfuzzcount c = fuzzasset::runassetmutations(seed, n, dir, sounds);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    CloseAudioDevice();
    CloseWindow();
    std::filesystem::remove_all(dir);
    std::printf("asset readers%s: %lld inputs, seed %llu, no finding, %.1f s (%.0f inputs/s)\n"
                "  refused by the file check %lld, decoded %lld (pictures %lld), refused by the decoder %lld\n",
                sounds ? " with the Ogg decoder" : "", static_cast<long long>(c.inputs),
                static_cast<unsigned long long>(seed), s,
                static_cast<double>(c.inputs) / s, static_cast<long long>(c.refused),
                static_cast<long long>(c.decoded), static_cast<long long>(c.pictures),
                static_cast<long long>(c.undecoded));
    return 0;
}
