// The command line's option parsing on arbitrary arguments (one per input line). Only
// the parsing runs: the app is built without its actions, so nothing reads or writes
// files.
#include <cstdint>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "cli/app.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words = {"cytomarin-cli"};
    std::string word;
    for (std::size_t i = 0; i < size && words.size() < 24; ++i) {
        if (data[i] == '\n') {
            words.push_back(word);
            word.clear();
        } else {
            word.push_back(static_cast<char>(data[i]));
        }
    }
    words.push_back(word);
    std::vector<char*> argv;
    for (auto& w : words)
        argv.push_back(w.data());

    CLI::App app{"fuzz", "cytomarin-cli"};
    cytomarin::cli::build_app(app, false);
    try {
        app.parse(static_cast<int>(argv.size()), argv.data());
    } catch (const CLI::Error&) {
        // Usage errors and --help/--version are answers too.
    }
    return 0;
}
