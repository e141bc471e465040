#include "engine/run/result_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../test_support.h"

namespace cytomarin {
namespace {

namespace fs = std::filesystem;

TEST(ResultFiles, CreatesTheDirectoryAndAppendsAtOnce) {
    const fs::path dir = testing::fresh_directory("results_ok") / "nested";
    ResultFiles files(dir, TDesignVariant::MammalNonSelective, RunOption::StepByStep);
    EXPECT_EQ(files.short_path(), dir / "StepByStep_Short_results_Nonsel_An.txt");
    files.append_short("one\r\n");
    // Flushed: another reader sees it while the run goes on.
    EXPECT_EQ(testing::read_text(files.short_path()), "one\r\n");
}

TEST(ResultFiles, FailuresEndWithTheSystemsMessage) {
    const fs::path dir = testing::fresh_directory("results_bad");
    fs::create_directories(dir);
    std::ofstream(dir / "plain_file") << "x";
    // A directory that cannot be made: its parent is a regular file.
    testing::expect_action_error(
        [&] {
            ResultFiles(dir / "plain_file" / "sub", TDesignVariant::PlantSelective,
                        RunOption::RegionSelected);
        },
        (dir / "plain_file" / "sub").string() + ": Not a directory");

    // A file whose every write fails: a link to /dev/full.
    const fs::path full_dir = testing::fresh_directory("results_full");
    fs::create_directories(full_dir);
    const auto names = result_file_names(TDesignVariant::PlantSelective, RunOption::RegionSelected);
    fs::create_symlink("/dev/full", full_dir / names.long_file);
    ResultFiles files(full_dir, TDesignVariant::PlantSelective, RunOption::RegionSelected);
    files.append_short("kept\r\n");
    testing::expect_action_error(
        [&] { files.append_long("lost\r\n"); },
        (full_dir / names.long_file).string() + ": No space left on device");
}

}  // namespace
}  // namespace cytomarin
