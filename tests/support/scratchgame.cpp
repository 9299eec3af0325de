// Linked into every test program that runs the game. Started in the game
// folder, the program moves before main into a scratch copy of it: the game
// saves the store room into save/, and the player's slots there must come out
// of a test run as they went in. The copy links every entry of the game
// folder but save/, which is its own and empty, and is a sibling of the game
// folder, so review pictures a test writes beside it ("../boss-review") land
// beside the game folder, never in it. Each process gets a folder of its
// own: ctest runs programs side by side, and several of them save. Its name
// carries the process id, so that a copy left by a run cut short (Ctrl+C, a
// timeout, a crash) is cleared by the next run once its process is gone.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr const char *kPrefix = "test-game-";

fs::path g_scratch;
pid_t g_owner = 0;

[[noreturn]] void failscratch(const std::string &what, const std::error_code &ec) {
    std::fprintf(stderr, "test scratch folder: %s: %s\n", what.c_str(), ec.message().c_str());
    std::_Exit(1);
}

// A forked child (a death test, say) that exits must leave the folder to
// the process that made it.
void removescratch() {
    if (getpid() != g_owner) return;
    std::error_code ec;
    fs::current_path(g_scratch.parent_path(), ec);
    // Links are removed, never followed: the game folder stays whole.
    fs::remove_all(g_scratch, ec);
}

// Whether a scratch copy beside the game folder is a leftover: its process
// has ended. A copy named without a process id was made before copies
// carried one; it is a leftover once an hour old.
bool checkleftover(const fs::directory_entry &entry) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(kPrefix, 0) != 0 || !entry.is_directory()) return false;
    const std::string rest = name.substr(std::string(kPrefix).size());
    const size_t dash = rest.find('-');
    if (dash == std::string::npos) {
        std::error_code ec;
        const fs::file_time_type made = fs::last_write_time(entry.path(), ec);
        return !ec && fs::file_time_type::clock::now() - made > std::chrono::hours(1);
    }
    char *end = nullptr;
    const long pid = std::strtol(rest.c_str(), &end, 10);
    if (end != rest.c_str() + dash || pid <= 0) return false;
    return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void clearleftovers(const fs::path &beside) {
    std::error_code ec;
    for (const fs::directory_entry &entry : fs::directory_iterator(beside, ec)) {
        if (!checkleftover(entry)) continue;
        std::error_code gone;
        // Links are removed, never followed: the game folder stays whole.
        fs::remove_all(entry.path(), gone);
    }
}

void movetoscratch() {
    const fs::path game = POCKLEBY_GAME_DIR;
    std::error_code ec;
    // Anywhere else (the scratch folder of a parent that re-ran this
    // program, a folder a test made) there is nothing to guard.
    if (!fs::equivalent(fs::current_path(ec), game, ec) || ec) return;
    clearleftovers(game.parent_path());
    std::string pattern = (game.parent_path() / (kPrefix + std::to_string(getpid()) + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) failscratch(pattern, std::error_code(errno, std::generic_category()));
    g_scratch = pattern;
    g_owner = getpid();
    std::atexit(removescratch);
    for (const fs::directory_entry &entry : fs::directory_iterator(game, ec)) {
        const fs::path name = entry.path().filename();
        if (name == "save") continue;
        fs::create_symlink(entry.path(), g_scratch / name, ec);
        if (ec) failscratch((g_scratch / name).string(), ec);
    }
    if (ec) failscratch(game.string(), ec);
    fs::create_directory(g_scratch / "save", ec);
    if (!ec) fs::current_path(g_scratch, ec);
    if (ec) failscratch(g_scratch.string(), ec);
}

// Before any test's own start-up code, which reads the folder it runs in.
[[maybe_unused]] const bool g_moved = (movetoscratch(), true);

}  // namespace
