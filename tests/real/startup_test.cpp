// Start-ups that cannot succeed, tried on the real game executable as a child
// process: each must end quickly with a message and a failure code rather
// than hang. Without its atlas the game says so in one line and nothing else.
// Damaged sounds are named and the game plays on.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern char **environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path kGame = GAME_DIR;

struct xrun {
    bool exited = false;  // on its own, before the deadline
    int code = -1;
    double seconds = 0;
    std::string out;  // standard output and error together, as a terminal shows them
};

// The game run in `dir` with the tests' environment changed by `env`
// ("NAME=value" sets, "NAME" unsets). It is killed at `limit` seconds; once
// its output holds every one of `stopAt`, it is asked to quit (SIGTERM)
// instead.
xrun runGame(const fs::path &dir, const std::vector<std::string> &env, double limit,
             const std::vector<std::string> &stopAt = {}, const fs::path &exePath = kGame / "pockleby") {
    std::vector<std::string> vars;
    for (char **e = environ; *e; e++) {
        std::string v = *e;
        bool replaced = false;
        for (const std::string &change : env) {
            std::string name = change.substr(0, change.find('='));
            replaced = replaced || v.compare(0, name.size() + 1, name + "=") == 0;
        }
        if (!replaced) vars.push_back(v);
    }
    for (const std::string &change : env)
        if (change.find('=') != std::string::npos) vars.push_back(change);
    std::vector<char *> envp;
    for (std::string &v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    const std::string exe = exePath.string();

    int pipefd[2];
    if (pipe(pipefd) != 0) return {};
    const Clock::time_point t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipefd[1], 1);
        dup2(pipefd[1], 2);
        close(pipefd[0]);
        if (chdir(dir.c_str()) != 0) _exit(126);
        char *argv[] = {const_cast<char *>(exe.c_str()), nullptr};
        execve(exe.c_str(), argv, envp.data());
        _exit(127);
    }
    close(pipefd[1]);
    xrun r;
    bool asked = false, killed = false;
    for (;;) {
        double left = limit - std::chrono::duration<double>(Clock::now() - t0).count();
        if (left <= 0 && !killed) {
            kill(pid, SIGKILL);
            killed = true;
        }
        pollfd p{pipefd[0], POLLIN, 0};
        if (poll(&p, 1, killed ? 1000 : static_cast<int>(std::min(left, 0.2) * 1000) + 1) > 0) {
            char buf[4096];
            ssize_t n = read(pipefd[0], buf, sizeof buf);
            if (n <= 0) break;  // the child's output closed: it has ended
            r.out.append(buf, static_cast<size_t>(n));
        }
        bool all = !stopAt.empty();
        for (const std::string &s : stopAt) all = all && r.out.find(s) != std::string::npos;
        if (all && !asked) {
            kill(pid, SIGTERM);
            asked = true;
        }
    }
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    r.exited = !killed && WIFEXITED(status);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// A folder the game can run in: its assets linked from the game folder, with
// the files in `broken` (relative paths) cut to the given number of bytes
// (-1: left out).
struct xplayground {
    fs::path dir;
    explicit xplayground(const std::vector<std::pair<std::string, long>> &broken) {
        dir = fs::temp_directory_path() / ("pockleby_start_" + std::to_string(getpid()));
        fs::remove_all(dir);
        for (const char *folder : {"img", "img/raylib_logo", "img/boss", "fx", "music", "shaders", "save"}) {
            fs::create_directories(dir / folder);
            if (std::string(folder) == "save") continue;
            for (const auto &entry : fs::directory_iterator(kGame / folder))
                if (entry.is_regular_file()) fs::create_symlink(entry.path(), dir / folder / entry.path().filename());
        }
        for (const auto &[file, keep] : broken) {
            fs::remove(dir / file);
            if (keep < 0) continue;
            std::ifstream in(kGame / file, std::ios::binary);
            std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            bytes.resize(std::min(bytes.size(), static_cast<size_t>(keep)));
            std::ofstream(dir / file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
    ~xplayground() { fs::remove_all(dir); }
};

// The tests' own way to run unseen, which the failures below take away.
const std::vector<std::string> kUnseen = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};

}  // namespace

TEST(Startup, WithoutOpenGLOrADisplayEndsAtOnceWithAMessage) {
    const struct {
        const char *why;
        std::vector<std::string> env;
        const char *says;
    } cases[] = {
        {"no OpenGL 3.3", {"SDL_VIDEODRIVER=offscreen", "MESA_GL_VERSION_OVERRIDE=3.0"}, "OpenGL 3.3"},
        {"SDL cannot start", {"SDL_VIDEODRIVER=x11", "DISPLAY"}, "cannot start SDL"},
        // Wayland finds a compositor's socket through XDG_RUNTIME_DIR alone.
        {"no display", {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}, "no display"},
        {"a wrong display", {"SDL_VIDEODRIVER", "DISPLAY=:97", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}, "no display"},
    };
    // Not the game folder itself: should a case ever open its window, the
    // game would read and write the player's save/.
    xplayground here({});
    for (const auto &c : cases) {
        std::vector<std::string> env = c.env;
        env.push_back("SDL_AUDIODRIVER=dummy");
        xrun r = runGame(here.dir, env, 20);
        EXPECT_TRUE(r.exited) << c.why << ": still running after 20 s";
        EXPECT_NE(r.code, 0) << c.why;
        EXPECT_LT(r.seconds, 10) << c.why;  // well under one on an idle machine
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.why << ", it said: " << r.out;
        std::printf("%s: ended in %.2f s with code %d\n", c.why, r.seconds, r.code);
    }
}

namespace {

// Every line of `text` (its last ended by a line end).
std::vector<std::string> linesof(const std::string &text) {
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; at = end + 1, end = text.find('\n', at))
        lines.push_back(text.substr(at, end - at));
    if (at < text.size()) lines.push_back(text.substr(at) + " (no line end)");
    return lines;
}

}  // namespace

// Looked for before the window opens or anything else loads: the one line
// that says what is wrong and where to run is all the game prints. A damaged
// atlas is found when it loads, the first file of all: its loader's line and
// the game's, and nothing after.
TEST(Startup, WithoutItsAtlasSaysWhereToRunInOneLine) {
    const long whole = static_cast<long>(fs::file_size(kGame / "img/imgs.png"));
    const struct {
        const char *why;
        long keep;  // bytes of the atlas kept; -1 none
        const char *stands;  // what stands in its place instead, if anything
        const char *says;
    } cases[] = {
        {"missing", -1, "", "img/imgs.png is missing in "},
        {"empty", 0, "", "img/imgs.png is not a whole PNG picture in "},
        {"a folder in its place", -1, "folder", "img/imgs.png is not a file in "},
        {"another picture", -1, "img/help.png", "pixels, not the "},
        {"cut in half", whole / 2, "", "img/imgs.png is damaged in "},
    };
    const std::string tail = ": run it from " + kGame.string() + ", the folder that holds its img/, fx/, music/ and "
                             "shaders/ (cd " + kGame.string() + " && ./pockleby)";
    for (const auto &c : cases) {
        // A sound left out too: stopped before anything else loads, the game
        // never gets to name it.
        xplayground here({{"img/imgs.png", c.keep}, {"fx/07.ogg", -1}});
        const fs::path atlas = here.dir / "img/imgs.png";
        if (std::string(c.stands) == "folder") {
            fs::create_directory(atlas);
        } else if (*c.stands) {
            fs::create_symlink(kGame / c.stands, atlas);
        }
        xrun r = runGame(here.dir, kUnseen, 20);
        EXPECT_TRUE(r.exited) << c.why << ": still running after 20 s";
        EXPECT_NE(r.code, 0) << c.why;
        EXPECT_LT(r.seconds, 10) << c.why;
        const std::vector<std::string> lines = linesof(r.out);
        const size_t expected = c.keep > 0 ? 2 : 1;
        ASSERT_EQ(lines.size(), expected) << c.why << ", it said:\n" << r.out;
        if (expected == 2) {
            EXPECT_EQ(lines[0].rfind("TEXTURE: cannot load img/imgs.png: ", 0), 0u) << lines[0];
        }
        const std::string &last = lines.back();
        EXPECT_EQ(last.rfind("Mr Pockleby Dungeon Adventure cannot start: img/imgs.png ", 0), 0u) << last;
        EXPECT_NE(last.find(c.says), std::string::npos) << c.why << ": " << last;
        EXPECT_NE(last.find(" in " + here.dir.string() + tail), std::string::npos) << c.why << ": " << last;
    }
    // Run from somewhere else altogether: the same one line.
    xrun r = runGame(fs::temp_directory_path(), kUnseen, 20);
    EXPECT_NE(r.code, 0);
    EXPECT_EQ(r.out, "Mr Pockleby Dungeon Adventure cannot start: img/imgs.png is missing in " +
                         fs::temp_directory_path().string() + tail + "\n");
}

// Run from its own folder, where it belongs, the game cannot be told to run
// elsewhere: the line names the atlas as missing or damaged and says that the
// build makes it, and how to get it back.
TEST(Startup, WithoutItsAtlasInItsOwnFolderSaysHowToGetItBack) {
    const struct {
        const char *why;
        long keep;  // bytes of the atlas kept; -1 none
        bool folder;  // a folder in its place
        const char *says;
    } cases[] = {
        {"missing", -1, false, "is missing in "},
        {"cut in half", static_cast<long>(fs::file_size(kGame / "img/imgs.png")) / 2, false, "is damaged in "},
        {"a folder in its place", -1, true, "is not a file in "},
    };
    const std::string build = "build the game again to get it back (./play.sh in " SOURCE_DIR ")";
    for (const auto &c : cases) {
        xplayground here({{"img/imgs.png", c.keep}});
        if (c.folder) fs::create_directory(here.dir / "img/imgs.png");
        // The game's own program, so that the folder it runs in is its own.
        fs::copy_file(kGame / "pockleby", here.dir / "pockleby");
        xrun r = runGame(here.dir, kUnseen, 20, {}, here.dir / "pockleby");
        EXPECT_TRUE(r.exited) << c.why;
        EXPECT_NE(r.code, 0) << c.why;
        const std::vector<std::string> lines = linesof(r.out);
        ASSERT_FALSE(lines.empty()) << c.why;
        const std::string want = std::string("Mr Pockleby Dungeon Adventure cannot start: img/imgs.png ") + c.says +
                                 here.dir.string() + ": the build makes it: " +
                                 (c.keep < 0 && !c.folder ? "" : "remove it and ") + build;
        EXPECT_EQ(lines.back(), want) << c.why;
        EXPECT_EQ(r.out.find("run it from"), std::string::npos) << c.why;
    }
}

// A fresh game's slots have never been written: nothing to say. A slot that
// is there and cannot be read is named, in one line, and the game plays on.
TEST(Startup, AFreshStartSaysNothingAndAnUnreadableSlotOneLine) {
    for (const bool unreadable : {false, true}) {
        xplayground here({});
        if (unreadable) fs::create_directory(here.dir / "save/2s.ave");
        xrun r = runGame(here.dir, kUnseen, 4);
        EXPECT_FALSE(r.exited) << "ended on its own, saying: " << r.out;
        EXPECT_EQ(r.out, unreadable ? "File reading error save/2s.ave: Is a directory\n" : "");
    }
}

TEST(Startup, DamagedSoundsAndTracksAreNamedAndTheGamePlaysOn) {
    const long track = static_cast<long>(fs::file_size(kGame / "music/camp.ogg"));
    xplayground here({{"fx/07.ogg", -1}, {"fx/08.ogg", 0}, {"fx/09.ogg", 100}, {"music/camp.ogg", track / 2}});
    const std::vector<std::string> named = {"fx/07.ogg", "fx/08.ogg", "fx/09.ogg", "music/camp.ogg"};
    xrun r = runGame(here.dir, kUnseen, 60, named);
    for (const std::string &file : named) EXPECT_NE(r.out.find(file), std::string::npos) << file << ": " << r.out;
    EXPECT_TRUE(r.exited) << "did not quit when asked";
    EXPECT_EQ(r.code, 0) << r.out;  // asked to quit, it quits cleanly
    EXPECT_EQ(r.out.find("fx/06.ogg"), std::string::npos) << "a whole sound was named: " << r.out;
}
