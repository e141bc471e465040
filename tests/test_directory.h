#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace cytomarin::testing {

// An empty folder of this test process's own in the temporary directory: ctest runs test
// programs side by side, and they must not empty each other's folders.
inline std::filesystem::path fresh_directory(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("cytomarin_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace cytomarin::testing
