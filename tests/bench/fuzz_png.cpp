// The real backend's PNG fast path against stb_image under seeded mutations;
// aborts on a finding. Arguments: [inputs [seed [kept input]]] (1,000,000, 1,
// fuzz_png_finding.png). stb_image is compiled in here, so that the sanitizer
// build watches the inflate the fast path borrows from it too.
#include "fuzz_png.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

// After the header, which takes stb_image's declarations alone.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

int main(int argc, char **argv) {
    const int64_t n = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::string keep = argc > 3 ? argv[3] : "fuzz_png_finding.png";
    const auto t0 = std::chrono::steady_clock::now();
    const fuzzpng::xpngcount c = fuzzpng::runpngmutations(seed, n, keep);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("PNG fast path against stb_image: %lld inputs, seed %llu, no finding, %.1f s (%.0f inputs/s)\n"
                "  passed the file check %lld, decoded by the fast path %lld, by stb_image %lld,\n"
                "  declined by the fast path and decoded by stb_image %lld\n",
                static_cast<long long>(c.inputs), static_cast<unsigned long long>(seed), s,
                static_cast<double>(c.inputs) / s, static_cast<long long>(c.checked), static_cast<long long>(c.fast),
                static_cast<long long>(c.stb), static_cast<long long>(c.fellback));
    return 0;
}
