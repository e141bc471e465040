#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "../test_directory.h"

namespace cytomarin::testing {

struct Outcome {
    std::string out;
    std::string err;
    int status = -1;
};

inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs cytomarin-cli with `arguments` (shell words) and `input` on standard input.
inline Outcome run_cli(const std::string& arguments, const std::string& input = "") {
    // ctest runs tests in parallel processes: the file names must not meet.
    static int calls = 0;  // one counter for the whole test program
    const std::string stem =
        ::testing::TempDir() + "cli_" + std::to_string(getpid()) + "_" + std::to_string(++calls);
    const std::string in_path = stem + "_in.txt";
    const std::string err_path = stem + "_err.txt";
    std::ofstream(in_path, std::ios::binary) << input;
    const std::string command =
        std::string(CYTOMARIN_CLI) + " " + arguments + " <" + in_path + " 2>" + err_path;
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    std::size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        outcome.out.append(buffer, got);
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.err = slurp(err_path);
    std::remove(in_path.c_str());
    std::remove(err_path.c_str());
    return outcome;
}

// One word for the shell, whatever it holds: blanks, line breaks, quotes.
inline std::string shell_quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// How often `part` occurs in `text`.
inline std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace cytomarin::testing
