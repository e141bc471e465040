#pragma once

#include <filesystem>
#include <string_view>

#include "engine/run/result_sink.h"
#include "engine/run/run_kind.h"

namespace cytomarin {

// The two result files of a batch run in the results directory: the directory is made
// if missing, the files are created empty, every append goes to the system at once, in
// one write where the system allows, so that a run stopped even by force leaves whole
// records. Any failure ends the run with the system's message; what was written stays.
class ResultFiles : public ResultSink {
  public:
    ResultFiles(const std::filesystem::path& results_directory, TDesignVariant variant,
                RunOption option);
    ~ResultFiles() override;
    ResultFiles(const ResultFiles&) = delete;
    ResultFiles& operator=(const ResultFiles&) = delete;

    void append_short(std::string_view text) override;
    void append_long(std::string_view text) override;

    const std::filesystem::path& short_path() const { return short_path_; }
    const std::filesystem::path& long_path() const { return long_path_; }

  private:
    static int create(const std::filesystem::path& path);
    static void append(int file, const std::filesystem::path& path, std::string_view text);

    std::filesystem::path short_path_;
    std::filesystem::path long_path_;
    int short_file_ = -1;
    int long_file_ = -1;
};

}  // namespace cytomarin
