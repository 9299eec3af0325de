// The atlas generator refuses a layout that asks for a picture no painter
// draws: it names each such strip once and writes nothing, so the build stops
// and no stand-in picture can reach the game.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "generator.h"
#include "layout.h"

namespace {

namespace fs = std::filesystem;

size_t count(const std::string &text, const std::string &what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

}  // namespace

TEST(Atlasgen, TheGamesLayoutHasAPainterForEveryPicture) {
    xlayout L;
    std::string err;
    ASSERT_TRUE(buildLayout(L, err)) << err;
    EXPECT_EQ(collectUnpainted(L), std::vector<std::string>{});
}

TEST(Atlasgen, AStripWithoutAPainterIsNamedAndNothingIsWritten) {
    xlayout L;
    std::string err;
    ASSERT_TRUE(buildLayout(L, err)) << err;
    // A creature's hit pictures facing both ways and another's walk strip,
    // in a block of their own.
    xblock extra;
    extra.name = "unpainted";
    extra.x = 0;
    extra.y = 0;
    extra.cells.push_back({0, 0, 22, 22, "enemy.nosuch.hit", 0, 1, false});
    extra.cells.push_back({22, 0, 22, 22, "enemy.nosuch.hit", 0, 1, true});
    for (int f = 0; f < 3; f++) extra.cells.push_back({44 + 16 * f, 0, 16, 16, "enemy.nothing.walk", f, 3, false});
    L.blocks.push_back(extra);
    EXPECT_EQ(collectUnpainted(L), (std::vector<std::string>{"enemy.nosuch.hit", "enemy.nothing.walk"}));

    const fs::path dir = fs::temp_directory_path() / ("atlasgen_test_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    testing::internal::CaptureStderr();
    const int code = runGenerator(L, (dir / "imgs.png").string(), (dir / "layout.inc").string(), dir.string());
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(code, 0);
    EXPECT_EQ(count(said, "enemy.nosuch.hit"), 1u) << said;
    EXPECT_EQ(count(said, "enemy.nothing.walk"), 1u) << said;
    EXPECT_EQ(count(said, "\n"), 2u) << said;
    EXPECT_TRUE(fs::is_empty(dir)) << "the generator wrote before refusing";
    fs::remove_all(dir);
}
