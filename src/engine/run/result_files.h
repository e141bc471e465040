#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/run/result_sink.h"
#include "engine/run/run_kind.h"

namespace cytomarin {

// The two result files of a batch run in the results directory: the directory is made
// if missing, the files are created empty, every append is flushed at once. Any failure
// ends the run with the system's message; what was flushed before stays.
class ResultFiles : public ResultSink {
  public:
    ResultFiles(const std::filesystem::path& results_directory, TDesignVariant variant,
                RunOption option);

    void append_short(std::string_view text) override;
    void append_long(std::string_view text) override;

    const std::filesystem::path& short_path() const { return short_path_; }
    const std::filesystem::path& long_path() const { return long_path_; }

  private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, Closer>;

    static File create(const std::filesystem::path& path);
    static void append(std::FILE* file, const std::filesystem::path& path, std::string_view text);

    std::filesystem::path short_path_;
    std::filesystem::path long_path_;
    File short_file_;
    File long_file_;
};

}  // namespace cytomarin
