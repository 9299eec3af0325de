// The slot-file parser fed seeded mutations of slot files; aborts on a
// finding. Arguments: [inputs [seed]] (1,000,000 and 1 by default).
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "fuzz_slot.h"

#ifdef POCKLEBY_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    checkslotparse(std::string_view(reinterpret_cast<const char *>(data), size));
    return 0;
}
#else
int main(int argc, char **argv) {
    const int64_t n = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const auto t0 = std::chrono::steady_clock::now();
    const int64_t done = runslotmutations(seed, n);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("slot parser: %lld inputs, seed %llu, no finding, %.1f s\n", static_cast<long long>(done),
                static_cast<unsigned long long>(seed), s);
    return 0;
}
#endif
