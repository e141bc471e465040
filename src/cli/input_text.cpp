#include "cli/input_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/action_error.h"
#include "engine/text/text_source.h"

namespace cytomarin::cli {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string read_input_text(const std::string& path) {
    if (path.empty() || path == "-") {
        FileSource input(stdin, "standard input");
        return read_all(input);
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw ActionError(path + ": " + std::strerror(errno));
    FileSource input(file.get(), path);
    return read_all(input);
}

}  // namespace cytomarin::cli
