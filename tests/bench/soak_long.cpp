// The long soak: the real loop under random play for many frames over
// several seeds, printing its speed, the peak length of every list, the peak
// resident memory and every broken rule.
//   cd build/game && nice ../tests/bench/soak_long [frames [seeds]]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "../support/soak.h"

int main(int argc, char **argv) {
    const long long frames = argc > 1 ? std::atoll(argv[1]) : 1'000'000;
    const long long seeds = argc > 2 ? std::atoll(argv[2]) : 4;
    if (frames <= 0 || seeds <= 0) {
        std::fprintf(stderr, "usage: soak_long [frames [seeds]]\n");
        return 2;
    }
    std::map<std::string, size_t> peaks;
    long long brokenTotal = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (long long k = 0; k < seeds; k++) {
        const long long share = frames / seeds + (k < frames % seeds ? 1 : 0);
        // Each seed in a fresh folder: its run does not depend on the slots
        // the seeds before it saved.
        xsoakdir dir;
        xsoak s;
        const uint64_t seed = 1000 + static_cast<uint64_t>(k);
        beginsoak(s, seed);
        const auto s0 = std::chrono::steady_clock::now();
        while (s.frame < share) stepsoak(s);
        endsoak(s);
        const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - s0).count();
        std::printf("seed %llu: %lld frames in %.1f s (%.0f frames/s), %lld restarts\n",
                    static_cast<unsigned long long>(seed), static_cast<long long>(s.frame), secs,
                    static_cast<double>(s.frame) / secs, static_cast<long long>(s.restarts));
        std::string seen;
        for (const std::string &v : s.visits) seen += (seen.empty() ? "" : ", ") + v;
        std::printf("  visited: %s\n", seen.c_str());
        std::string where;
        for (const auto &[place, n] : s.placeFrames) where += " " + place + " " + std::to_string(n) + ";";
        std::printf("  frames by place:%s\n", where.c_str());
        if (std::getenv("SOAK_MOVES")) {
            std::string moves;
            for (const auto &[m, n] : s.placeEntries) moves += " " + m + " " + std::to_string(n) + ";";
            std::printf("  moves:%s\n", moves.c_str());
        }
        std::string missing;
        for (const std::string &v : soakmustvisit())
            if (!s.visits.count(v)) missing += " [" + v + "]";
        for (const std::string &v : soakbosses())
            if (!s.visits.count(v)) missing += " [" + v + "]";
        std::printf("  not visited:%s\n", missing.empty() ? " none" : missing.c_str());
        // The same rule broken on many frames in a row is shown a few times.
        std::map<std::string, int> shown;
        for (const std::string &b : s.broken) {
            const std::string rule = b.substr(b.find(": ") + 2);
            if (shown[rule]++ < 3) std::printf("  BROKEN %s\n", b.c_str());
        }
        for (const auto &[rule, n] : shown)
            if (n > 3) std::printf("  BROKEN %d times in all: %s\n", n, rule.c_str());
        brokenTotal += static_cast<long long>(s.broken.size());
        for (const auto &[nm, n] : s.peaks) peaks[nm] = std::max(peaks[nm], n);
        std::fflush(stdout);
    }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("all: %lld frames over %lld seeds in %.1f s, %.0f frames/s\n", frames, seeds, secs,
                static_cast<double>(frames) / secs);
    std::printf("peak list lengths:");
    for (const auto &[nm, n] : peaks) std::printf(" %s %zu;", nm.c_str(), n);
    std::printf("\n");
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("peak resident memory: %.1f MB\n", static_cast<double>(ru.ru_maxrss) / 1024.0);
    std::printf("broken rules: %lld\n", brokenTotal);
    return brokenTotal == 0 ? 0 : 1;
}
