#include "engine/run/result_files.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/action_error.h"

namespace cytomarin {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
    throw ActionError(path.string() + ": " + std::strerror(error));
}

}  // namespace

ResultFiles::ResultFiles(const std::filesystem::path& results_directory, TDesignVariant variant,
                         RunOption option) {
    std::error_code error;
    std::filesystem::create_directories(results_directory, error);
    if (error) throw ActionError(results_directory.string() + ": " + error.message());
    const ResultFileNames names = result_file_names(variant, option);
    short_path_ = results_directory / names.short_file;
    long_path_ = results_directory / names.long_file;
    short_file_ = create(short_path_);
    long_file_ = create(long_path_);
}

ResultFiles::File ResultFiles::create(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) fail(path, errno);
    return file;
}

void ResultFiles::append(std::FILE* file, const std::filesystem::path& path,
                         std::string_view text) {
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fflush(file) != 0) {
        fail(path, errno);
    }
}

void ResultFiles::append_short(std::string_view text) {
    append(short_file_.get(), short_path_, text);
}

void ResultFiles::append_long(std::string_view text) {
    append(long_file_.get(), long_path_, text);
}

}  // namespace cytomarin
