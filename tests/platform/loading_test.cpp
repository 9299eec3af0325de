// Assets that cannot be loaded whole are refused and named on stderr, whatever
// the log level: the game hides warnings, and a missing or damaged picture or
// sound must still show. Run from the game folder, whose own assets are cut
// up here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "raylib.h"
#include "rl_internal.h"

namespace {

namespace fs = std::filesystem;

std::vector<char> readAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// `from`'s first `keep` bytes (all of them when keep is negative) as `to`.
void writeCut(const std::string &from, const std::string &to, long keep) {
    std::vector<char> bytes = readAll(from);
    if (keep >= 0 && keep < static_cast<long>(bytes.size())) bytes.resize(static_cast<size_t>(keep));
    std::ofstream(to, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

long sizeOf(const std::string &path) { return static_cast<long>(fs::file_size(path)); }

// Where an Ogg file's last page starts: cut there, every page left is whole.
long lastPageAt(const std::string &path) {
    const std::vector<char> b = readAll(path);
    for (long p = static_cast<long>(b.size()) - 4; p > 0; p--)
        if (b[p] == 'O' && b[p + 1] == 'g' && b[p + 2] == 'g' && b[p + 3] == 'S') return p;
    return 0;
}

struct Loading : ::testing::Test {
    fs::path dir;
    void SetUp() override {
        dir = fs::temp_directory_path() / ("pockleby_loading_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        SetTraceLogLevel(LOG_NONE);
        InitWindow(320, 200, "loading");
        InitAudioDevice();
    }
    void TearDown() override {
        CloseAudioDevice();
        CloseWindow();
        SetTraceLogLevel(LOG_INFO);
        fs::remove_all(dir);
    }
    std::string at(const char *name) const { return (dir / name).string(); }
};

// What `load` wrote to stderr, and whether it loaded.
std::string stderrOf(const std::function<void()> &load) {
    ::testing::internal::CaptureStderr();
    load();
    return ::testing::internal::GetCapturedStderr();
}

}  // namespace

TEST_F(Loading, MissingEmptyAndCutAssetsAreRefusedAndNamed) {
    const long png = sizeOf("img/end.png"), fx = sizeOf("fx/00.ogg"), track = sizeOf("music/title.ogg");
    struct Case {
        const char *name;
        const char *from;
        long keep;  // -1: the file is not made at all
    } cases[] = {
        {"gone.png", "img/end.png", -1},        {"empty.png", "img/end.png", 0},
        {"half.png", "img/end.png", png / 2},   {"nearly.png", "img/end.png", png - 1},
        {"gone.ogg", "fx/00.ogg", -1},          {"empty.ogg", "fx/00.ogg", 0},
        {"head.ogg", "fx/00.ogg", 40},          {"half.ogg", "fx/00.ogg", fx / 2},
        {"nearly.ogg", "fx/00.ogg", fx - 1},    {"track_half.ogg", "music/title.ogg", track / 2},
        {"track_end.ogg", "music/title.ogg", track - 300},
        {"pages.ogg", "music/title.ogg", lastPageAt("music/title.ogg")},
    };
    for (const Case &c : cases) {
        const std::string file = at(c.name);
        if (c.keep >= 0) writeCut(c.from, file, c.keep);
        const bool picture = fs::path(c.name).extension() == ".png";
        bool loaded = true;
        std::string said;
        if (picture) {
            said = stderrOf([&] {
                Texture2D t = LoadTexture(file.c_str());
                loaded = IsTextureReady(t);
                Image img = LoadImage(file.c_str());
                loaded = loaded || img.data != nullptr;
            });
        } else {
            said = stderrOf([&] {
                Sound s = LoadSound(file.c_str());
                Music m = LoadMusicStream(file.c_str());
                loaded = IsSoundReady(s) || IsMusicReady(m);
            });
        }
        EXPECT_FALSE(loaded) << c.name;
        EXPECT_NE(said.find(file), std::string::npos) << c.name << " not named in: " << said;
    }
    std::string said = stderrOf([&] { LoadShader(nullptr, at("gone.fs").c_str()); });
    EXPECT_NE(said.find(at("gone.fs")), std::string::npos) << said;
}

TEST_F(Loading, EveryGameAssetLoadsWithoutAWord) {
    int checked = 0;
    for (const char *folder : {"img", "img/raylib_logo", "img/boss", "fx", "music", "shaders"})
        for (const auto &entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            const std::string file = entry.path().string();
            EXPECT_EQ(rlx::damage(file.c_str()), "") << file;
            checked++;
        }
    EXPECT_GT(checked, 190);
    std::string said = stderrOf([] {
        Texture2D t = LoadTexture("img/imgs.png");
        EXPECT_TRUE(IsTextureReady(t));
        UnloadTexture(t);
        Sound s = LoadSound("fx/00.ogg");
        EXPECT_TRUE(IsSoundReady(s));
        UnloadSound(s);
        Music m = LoadMusicStream("music/title.ogg");
        EXPECT_TRUE(IsMusicReady(m));
        UnloadMusicStream(m);
    });
    EXPECT_EQ(said, "");
}
