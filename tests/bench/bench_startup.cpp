// Prints how long the real program takes from opening its window to the end
// of its first frame, how much of that is loading files, each step of the
// start-up, the memory held then, and the frame rate it holds over the next
// five seconds. Run it from the game folder, where the assets are:
//   bench_startup          one start-up, then the frame loop
//   bench_startup 5        five start-ups, each in a fresh process: every
//                          total and the steps of the median one
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "sdl/rl_sdl.h"
#include "shell/app.h"

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The process's peak resident memory so far, in MB.
double peakMB() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

// One start-up and its first frame; the report goes to `out`. Its total in seconds.
double startOnce(std::string &out) {
    const auto t0 = Clock::now();
    startGame();
    const auto t1 = Clock::now();
    runFrame();
    const auto t2 = Clock::now();
    const double total = since(t0, t2);
    char line[160];
    std::snprintf(line, sizeof line, "start-up to the end of the first frame: %.3f s, loading files %.3f s (%.0f%%)\n",
                  total, startupLoadSeconds(), total > 0 ? 100 * startupLoadSeconds() / total : 0.0);
    out += line;
    for (const xstartstep &s : startupSteps()) {
        std::snprintf(line, sizeof line, "  %-32s %7.1f ms\n", s.name, 1000 * s.seconds);
        out += line;
    }
    std::snprintf(line, sizeof line, "  %-32s %7.1f ms\n", "first frame", 1000 * since(t1, t2));
    out += line;
    std::snprintf(line, sizeof line, "peak resident memory %.0f MB, of it decoded sound effects %.1f MB\n", peakMB(),
                  static_cast<double>(rlsdl::soundBytes()) / (1 << 20));
    out += line;
    return total;
}

}  // namespace

int main(int argc, char **argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    if (runs == 1) {
        std::string report;
        startOnce(report);
        std::fputs(report.c_str(), stdout);
        // The intro's blank second, when the pictures still loading go up:
        // its longest frame shows what that costs.
        const int frames = 300;
        double longest = 0;
        const auto t3 = Clock::now();
        for (int i = 0; i < frames; i++) {
            const auto f0 = Clock::now();
            if (!runFrame()) break;
            if (i < 60) longest = std::max(longest, since(f0, Clock::now()));
        }
        const double run = since(t3, Clock::now());
        std::printf("frame loop: %d frames in %.2f s, %.1f frames a second; longest of the first 60: %.1f ms\n", frames,
                    run, frames / run, 1000 * longest);
        stopGame();
        return 0;
    }
    // Each start-up in a child of its own: a second one in the same process
    // would find the driver loaded and the memory touched.
    std::vector<std::pair<double, std::string>> results;
    for (int r = 0; r < runs; r++) {
        int fd[2];
        if (pipe(fd) != 0) return 1;
        std::fflush(stdout);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fd[0]);
            std::string report;
            const double total = startOnce(report);
            report = std::to_string(total) + "\n" + report;
            if (write(fd[1], report.data(), report.size()) < 0) _exit(1);
            _exit(0);  // the window and devices go with the process
        }
        close(fd[1]);
        std::string got;
        char buf[4096];
        for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
        close(fd[0]);
        waitpid(pid, nullptr, 0);
        const size_t eol = got.find('\n');
        if (eol == std::string::npos) continue;
        results.push_back({std::atof(got.c_str()), got.substr(eol + 1)});
        std::printf("run %d: %.3f s\n", r + 1, results.back().first);
    }
    if (results.empty()) return 1;
    std::sort(results.begin(), results.end());
    std::printf("median of %zu:\n%s", results.size(), results[results.size() / 2].second.c_str());
    return 0;
}
