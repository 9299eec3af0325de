// Linked into every test program that runs the game. Started in the game
// folder, the program moves before main into a scratch copy of it: the game
// saves the store room into save/, and the player's slots there must come out
// of a test run as they went in. The copy links every entry of the game
// folder but save/, which is its own and empty, and is a sibling of the game
// folder, so paths a test writes relative to it ("../atlas-review") land
// where they always did. Each process gets a folder of its own: ctest runs
// programs side by side, and several of them save.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Folders the tests write review pictures into, kept in the game folder
// itself so that they outlast the scratch copy.
const char *const kReviewFolders[] = {"boss-review"};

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

void movetoscratch() {
    const fs::path game = POCKLEBY_GAME_DIR;
    std::error_code ec;
    // Anywhere else (the scratch folder of a parent that re-ran this
    // program, a folder a test made) there is nothing to guard.
    if (!fs::equivalent(fs::current_path(ec), game, ec) || ec) return;
    for (const char *folder : kReviewFolders) fs::create_directories(game / folder, ec);
    std::string pattern = (game.parent_path() / "test-game-XXXXXX").string();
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
