// A scratch working directory for tests that read and write save files: the
// game's asset folders are linked in, so the game can start there too.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

struct xscratch {
    std::filesystem::path home;
    std::filesystem::path dir;

    xscratch() {
        home = std::filesystem::current_path();
        std::string pattern = (std::filesystem::temp_directory_path() / "pockleby-saves-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        for (const char *sub : {"img", "fx", "music", "shaders"}) {
            std::error_code ec;
            std::filesystem::create_directory_symlink(home / sub, dir / sub, ec);
        }
        std::filesystem::current_path(dir);
    }
    ~xscratch() {
        std::filesystem::current_path(home);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    xscratch(const xscratch &) = delete;
    xscratch &operator=(const xscratch &) = delete;
};

inline void writefile(const std::string &path, const std::string &bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readfile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
