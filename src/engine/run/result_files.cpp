/*
 * Opens the two result files of a batch run and writes report text to them through plain POSIX
 * calls. The constructor makes the directory and creates both files. append_short and append_long
 * send text to one file each through a shared write loop, and the destructor closes both
 * descriptors. Every failure becomes an ActionError naming the path and the system's message.
 */
#include "engine/run/result_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/action_error.h"

namespace cytomarin {
namespace {

// Turns an errno value into an ActionError of the form "path: message".
[[noreturn]] void fail(const std::filesystem::path& path, int error) {
    throw ActionError(path.string() + ": " + std::strerror(error));
}

}  // namespace

ResultFiles::ResultFiles(const std::filesystem::path& results_directory, TDesignVariant variant,
                         RunOption option) {
    std::error_code error;
    std::filesystem::create_directories(results_directory, error);
    // The error_code overload is used so that a directory failure is reported in the same way as
    // the file errors.
    if (error) throw ActionError(results_directory.string() + ": " + error.message());
    const ResultFileNames names = result_file_names(variant, option);
    short_path_ = results_directory / names.short_file;
    long_path_ = results_directory / names.long_file;
    // The short file is created first, so it is the only descriptor open if the long one fails.
    short_file_ = create(short_path_);
    try {
        long_file_ = create(long_path_);
    } catch (...) {
        ::close(short_file_);
        // The short descriptor is closed before rethrowing, because no destructor runs for a
        // constructor that throws.
        throw;
    }
}

ResultFiles::~ResultFiles() {
    ::close(short_file_);
    ::close(long_file_);
}

int ResultFiles::create(const std::filesystem::path& path) {
    // O_TRUNC empties a file that is already there, and O_CLOEXEC keeps the descriptor out of
    // child processes.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) fail(path, errno);
    return file;
}

void ResultFiles::append(int file, const std::filesystem::path& path, std::string_view text) {
    // write may take only part of the text, so the loop moves past what was written until nothing
    // is left.
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        // An interrupted call is retried. Any other error throws, and the bytes already written
        // stay in the file.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail(path, errno);
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ResultFiles::append_short(std::string_view text) {
    append(short_file_, short_path_, text);
}

void ResultFiles::append_long(std::string_view text) {
    append(long_file_, long_path_, text);
}

}  // namespace cytomarin
