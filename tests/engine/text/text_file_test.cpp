/*
 * Checks write_text_file and read_text_file on real files in a fresh directory. A write replaces
 * old content byte for byte, NUL and high bytes included, and leaves the file with mode 0644 and
 * no extra file beside it. A failure throws an ActionError made of the path and the system's error
 * text, and the existing file stays as it was.
 */
#include "engine/text/text_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../test_support.h"
#include "engine/action_error.h"

namespace cytomarin {
namespace {

namespace fs = std::filesystem;

TEST(TextFile, WritesReplacesAndReadsBack) {
    const fs::path dir = testing::fresh_directory("text_file");
    const fs::path file = dir / "report.txt";
    write_text_file(file, "old\r\n");
    write_text_file(file, std::string_view("new\r\n\xb4\0x", 8));
    EXPECT_EQ(read_text_file(file), std::string("new\r\n\xb4\0x", 8));
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // 0644: the owner reads and writes, group and others only read.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(TextFile, FailuresNameThePathAndKeepTheOldFile) {
    const fs::path dir = testing::fresh_directory("text_file_failures");
    const fs::path kept = dir / "kept.txt";
    write_text_file(kept, "kept");
    fs::create_directory(dir / "folder");
    struct Case {
        fs::path path;
        std::string message;
    };
    const Case kCases[] = {
        {dir / "missing" / "x.txt",
         (dir / "missing" / "x.txt").string() + ": No such file or directory"},
        {dir / "folder", (dir / "folder").string() + ": Is a directory"},
        {kept / "x.txt", (kept / "x.txt").string() + ": Not a directory"},
    };
    for (const auto& c : kCases) {
        try {
            write_text_file(c.path, "text");
            ADD_FAILURE() << c.path;
        } catch (const ActionError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    try {
        read_text_file(dir / "none.txt");
        ADD_FAILURE();
    } catch (const ActionError& e) {
        EXPECT_EQ(std::string(e.what()),
                  (dir / "none.txt").string() + ": No such file or directory");
    }
    EXPECT_EQ(read_text_file(kept), "kept");
    // Only kept.txt and folder remain, so no failed write left a file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

}  // namespace
}  // namespace cytomarin
