#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cytomarin {

// Runs a program found on the PATH from an argument vector, never through a shell, with
// its standard output and error written to files, and waits for it. Returns its exit
// status: 127 when it could not be started, 128 + N when signal N ended it.
int run_program(const std::vector<std::string>& arguments, const std::filesystem::path& output,
                const std::filesystem::path& errors);

}  // namespace cytomarin
