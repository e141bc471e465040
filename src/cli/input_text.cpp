#include "cli/input_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/action_error.h"

namespace cytomarin::cli {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

[[noreturn]] void fail(const std::string& name, int error) {
    throw ActionError(name + ": " + std::strerror(error));
}

std::string read_all(std::FILE* file, const std::string& name) {
    std::string text;
    char buffer[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    if (std::ferror(file)) fail(name, errno);
    return text;
}

}  // namespace

std::string read_input_text(const std::string& path) {
    if (path.empty() || path == "-") return read_all(stdin, "standard input");
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) fail(path, errno);
    return read_all(file.get(), path);
}

}  // namespace cytomarin::cli
